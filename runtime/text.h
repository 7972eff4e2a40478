// Fonts, UTF-8 and text layout. Lengths count code points, not bytes (the
// Norwegian " drakter" is 8 long). Layout follows the classic draw_text_ext:
// "\n" breaks a line, a wrap width breaks at spaces, a line separation of -1
// means the font's own line height, a width of -1 means no wrapping.
//
// Glyph positions: gx is the pen position from the text's x, gy the top of the
// glyph's line from the text's y, both before scale and rotation. A backend
// draws glyph g of font f with its bitmap at (gx + xoff, gy + yoff), so the
// font baker writes yoff relative to the line's top.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"
#include "runtime/draw_command.h"

namespace rt {

// ---- UTF-8 ---------------------------------------------------------------

// Decodes the code point at byte `pos` and advances `pos`; a malformed byte reads as U+FFFD.
uint32_t utf8_next(std::string_view s, size_t& pos);
// Appends the UTF-8 bytes of one code point.
void utf8_append(std::string& out, uint32_t codepoint);
// Number of code points.
size_t utf8_length(std::string_view s);
// The code points from `start` (0-based) on, at most `count` of them.
std::string utf8_substr(std::string_view s, size_t start, size_t count = std::string_view::npos);

// ---- Fonts ---------------------------------------------------------------

enum class HAlign : uint8_t { left, centre, right };
enum class VAlign : uint8_t { top, middle, bottom };

class Fonts {
public:
    // Holds the game's three fonts with fallback metrics until load() replaces them.
    Fonts();
    // Replaces the fonts with those of a "fonts.json" text (index = file order); any of the
    // game's three fonts missing from the file is appended with fallback metrics. False on bad data.
    [[nodiscard]] bool load(std::string_view json_text, std::string* error = nullptr);
    // Appends a font (or replaces the one of the same name) and returns its index.
    int add(FontDef def);
    // Index of a font by name ("font_cookies", "font_cookies_big", "font_cookies_biggest"), -1 if none.
    int find(std::string_view name) const;
    // Number of fonts.
    int count() const;
    // The font page files of the loaded table, in page order (FontDef::page).
    const std::vector<std::string>& pages() const { return m_pages; }
    // The definition of a font (font 0 for a bad index).
    const FontDef& def(int font) const;
    // True when the font carries baked glyphs; false means the monospace fallback metric.
    bool has_metrics(int font) const;
    // Horizontal advance of one code point (fallback: size * 0.55; unknown glyphs advance as '?').
    double advance(int font, uint32_t codepoint) const;
    // Default distance between lines (fallback: size * 1.2).
    double line_height(int font) const;

    // Widest line of a text, "\n" breaking lines, unscaled pixels.
    double string_width(int font, std::string_view text) const;
    // Height of a text: lines x line height.
    double string_height(int font, std::string_view text) const;
    // Widest line when wrapped at width w (-1: no wrapping) with line separation sep (-1: font's).
    double string_width_ext(int font, std::string_view text, double sep, double w) const;
    // Height when wrapped at width w with line separation sep: lines x separation.
    double string_height_ext(int font, std::string_view text, double sep, double w) const;
    // Lays a text out into positioned glyphs (spaces and line breaks emit none); `out` is cleared first.
    void layout(int font, std::string_view text, HAlign halign, VAlign valign, double sep, double w,
                std::vector<DrawCommand::Glyph>& out) const;

private:
    struct Line { size_t begin, end; double width; };
    struct Face {
        FontDef def;
        bool metrics = false;
        double ascii_advance[128] = {};
        double missing_advance = 0;
    };
    const Face& face(int font) const;
    void break_lines(const Face& f, std::string_view text, double w, std::vector<Line>& lines) const;
    double face_advance(const Face& f, uint32_t codepoint) const;

    std::vector<Face> m_faces;
    std::vector<std::string> m_pages;
    std::map<std::string, int, std::less<>> m_by_name;
    mutable std::vector<Line> m_lines;  // scratch, reused so layout does not allocate per call
};

}  // namespace rt
