// Operating system, device language, web addresses, ending the game and the
// clock: thin wrappers over the backend, with the checks the game relies on.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

class Backend;

enum class OsKind : uint8_t { windows, macos, linux_os, ios, android, tvos };

class System {
public:
    explicit System(Backend& backend) : m_backend(backend) {}

    // The operating system the game runs on.
    OsKind os_kind() const;
    // True on Windows, macOS and Linux.
    bool is_desktop() const;
    // The device language as a lower-case primary subtag ("en", "es", "no", "fr"); "nb"/"nn" read as "no".
    std::string language() const;
    // Open a web address in the browser; anything but is_web_address is refused (false).
    bool open_url(const std::string& url);
    // Show a text in the platform's message box without waiting for it.
    void show_message(const std::string& text);
    // End the game (the page decides what that means on the web).
    void end_game();
    // Wall clock in milliseconds since the Unix epoch.
    double now_ms() const;
    // Whether the device may dim and sleep while the game runs. No backend keeps a device
    // awake (a web page would have to ask the browser for a wake lock, and none does), so
    // switching it off changes nothing; it is kept so that what a game asks for reads back.
    void set_power_saving(bool on) { m_power_saving = on; }
    bool power_saving() const { return m_power_saving; }

    // The language normalisation on its own ("nb-NO" -> "no", "EN_us" -> "en").
    static std::string normalise_language(const std::string& tag);
    // An absolute http(s) address or a page of the game's own site.
    static bool is_web_address(const std::string& url);
    // True for an absolute http:// or https:// address without control characters.
    static bool is_absolute_web_address(const std::string& url);
    // True for a plain page name beside the game's page ("privacy.html"): no scheme, no folder.
    static bool is_own_page(const std::string& url);

private:
    Backend& m_backend;
    bool m_power_saving = true;
};

}  // namespace rt
