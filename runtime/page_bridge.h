// The bridge to the web page's script: define a function from text, call it by
// name, run a script once, hand the page a named number. Only texts written
// into the program may pass: PageText accepts string literals and nothing
// built at run time, so no outside input can ever become page script.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Backend;

class PageText {
public:
    // From a string literal only (checked at compile time).
    template <std::size_t N>
    consteval PageText(const char (&text)[N]) : m_text(text, N - 1) {}
    std::string_view view() const { return m_text; }
    std::string str() const { return std::string(m_text); }

private:
    std::string_view m_text;
};

class PageBridge {
public:
    explicit PageBridge(Backend& backend) : m_backend(backend) {}

    // Define (or redefine) the page function `name` with these parameter names and body.
    void define(PageText name, std::initializer_list<PageText> params, PageText body);
    // Call the page function; its numeric result, 0 when it is not defined or returns no number.
    double call(PageText name, std::initializer_list<double> args = {});
    // Run a page script once.
    void run(PageText script);
    // Hand the page a named number ("mouse_x", "mouse_y").
    void set_value(PageText name, double value);

private:
    Backend& m_backend;
};

}  // namespace rt
