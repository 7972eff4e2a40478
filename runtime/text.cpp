/*
 * Turns UTF-8 text into measured lines and positioned glyphs. Fonts are read from JSON or built
 * from fallback metrics, and add() works out their advances once. The string measurements and
 * layout() all go through break_lines(), so widths, heights and glyph positions agree on where a
 * line ends. It leaves its result in the shared scratch m_lines, which holds good only until the
 * next such call on the same Fonts. The constructor and load() both leave the three standard fonts
 * in the table, which is why a bad index can fall back to font 0.
 */
#include "runtime/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "runtime/json_list.h"

namespace rt {

namespace {

// Metrics used while a font has no baked glyphs (unit tests without fonts.json),
// chosen so that measurements stay defined and stable.
constexpr double k_fallback_advance = 0.55;  // x size
constexpr double k_fallback_line = 1.2;      // x size

// The game's fonts and the sizes they fall back to.
struct StandardFont { const char* name; int size; };
constexpr StandardFont k_standard_fonts[] = {
    {"font_cookies", 28}, {"font_cookies_big", 40}, {"font_cookies_biggest", 56}};

constexpr uint32_t k_replacement = 0xFFFD;
// Also keeps the casts to int in parse_font() within range, and whole numbers up to this size are
// exact in a float.
constexpr double k_max_metric = 1 << 24;  // px; a font's sizes and glyph rects stay far below

// Leaves the glyph list as FontDef makes it; the metrics follow from the size alone, so size 40
// gives a line height of 48 and an ascent of 32.
FontDef fallback_font(const char* name, int size) {
    FontDef d;
    d.name = name;
    d.size = size;
    d.line_height = static_cast<float>(size * k_fallback_line);
    d.ascent = static_cast<float>(size * 0.8);
    return d;
}

// Reads one font entry; false with what is wrong with it on bad data.
bool parse_font(const nlohmann::json& j, FontDef& out, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = what;
        return false;
    };
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return fail("missing name");
    out.name = j["name"].get<std::string>();
    // Metrics are floats and sizes ints: anything beyond those ranges is refused, not cast.
    auto num = [&](const char* key, double fallback, double& dst) -> bool {
        if (!j.contains(key)) { dst = fallback; return true; }
        if (!j[key].is_number()) return false;
        dst = j[key].get<double>();
        return std::isfinite(dst) && std::fabs(dst) <= k_max_metric;
    };
    double size, line, ascent, page;
    // The size comes first because the defaults for line height and ascent are derived from it:
    // size 20 without a line_height gives 24.
    if (!num("size", 16, size) || size <= 0) return fail(out.name + ": bad size");
    if (!num("line_height", size * k_fallback_line, line) || line <= 0) return fail(out.name + ": bad line_height");
    if (!num("ascent", size * 0.8, ascent)) return fail(out.name + ": bad ascent");
    if (!num("page", 0, page)) return fail(out.name + ": bad page");
    out.size = static_cast<int>(size);
    out.line_height = static_cast<float>(line);
    out.ascent = static_cast<float>(ascent);
    out.page = static_cast<int>(page);
    // How the page is drawn, not what the text measures: a bad value draws as a plain page.
    double texel_scale = 1;
    // Written as !(x > 0) so that a NaN is caught as well as zero and negative values.
    if (!num("texel_scale", 1, texel_scale) || !(texel_scale > 0)) texel_scale = 1;
    out.texel_scale = static_cast<float>(texel_scale);
    out.sdf = j.contains("sdf") && j["sdf"].is_boolean() && j["sdf"].get<bool>();
    out.glyphs.clear();
    if (j.contains("glyphs")) {
        const auto& g = j["glyphs"];
        if (!g.is_object()) return fail(out.name + ": glyphs is not an object");
        for (auto it = g.begin(); it != g.end(); ++it) {
            const std::string& key = it.key();
            uint32_t cp = 0;
            // The whole key must be a decimal number: "65" is accepted, while "65a" stops early at
            // the 'a' and "-1" does not parse as unsigned.
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), cp);
            if (key.empty() || ec != std::errc() || end != key.data() + key.size() || cp > 0x10FFFF)
                return fail(out.name + ": bad code point \"" + key + "\"");
            const auto& v = it.value();
            if (!v.is_array() || v.size() != 7) return fail(out.name + ": glyph " + key + " is not 7 numbers");
            double n[7];
            for (size_t k = 0; k < 7; ++k) {
                n[k] = v[k].is_number() ? v[k].get<double>() : NAN;
                // A value that is not a number was turned into NAN above, and NAN fails every
                // comparison, so this one negated test refuses both wrong types and values out of
                // range.
                if (!(std::fabs(n[k]) <= k_max_metric)) return fail(out.name + ": glyph " + key + " is not 7 numbers");
            }
            GlyphDef gd;
            gd.x = static_cast<int>(n[0]); gd.y = static_cast<int>(n[1]);
            gd.w = static_cast<int>(n[2]); gd.h = static_cast<int>(n[3]);
            gd.xoff = static_cast<float>(n[4]); gd.yoff = static_cast<float>(n[5]);
            gd.advance = static_cast<float>(n[6]);
            out.glyphs.emplace_back(static_cast<uint32_t>(cp), gd);
        }
        // JSON keys come in string order, which puts "100" before "65"; find_glyph() searches by
        // halves and needs numeric order.
        std::sort(out.glyphs.begin(), out.glyphs.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return true;
}

// Binary search, so the glyphs must be sorted by code point. The pointer leads into d and is null
// when the font lacks the glyph.
const GlyphDef* find_glyph(const FontDef& d, uint32_t cp) {
    auto it = std::lower_bound(d.glyphs.begin(), d.glyphs.end(), cp,
                               [](const auto& g, uint32_t c) { return g.first < c; });
    return (it != d.glyphs.end() && it->first == cp) ? &it->second : nullptr;
}

}  // namespace

// ---- UTF-8 ---------------------------------------------------------------

uint32_t utf8_next(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) { ++pos; return b0; }
    int extra;
    uint32_t cp, min;
    // The lead byte gives the number of continuation bytes and the top bits of the code point; min
    // is the smallest value that needs this length. For C3 A9, cp starts as 3 and becomes (3 << 6)
    // | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; min = 0x10000; }
    else { ++pos; return k_replacement; }
    // A truncated or broken sequence consumes only its lead byte, so the next
    // valid character is not swallowed.
    if (pos + extra >= s.size()) { ++pos; return k_replacement; }
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80) { ++pos; return k_replacement; }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, values past the Unicode range and surrogates. C0 80 decodes to 0,
    // below min 0x80, so it reads as two replacement characters, one for each byte.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++pos; return k_replacement; }
    pos += extra + 1;
    return cp;
}

void utf8_append(std::string& out, uint32_t cp) {
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, so the replacement character
    // is written in their place.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = k_replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Six bits go into each continuation byte and the rest into the lead: U+20AC becomes E2 82
        // AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t utf8_length(std::string_view s) {
    size_t n = 0;
    // Counts by decoding, so the result matches the steps that utf8_substr() takes; a malformed
    // byte counts as one.
    for (size_t pos = 0; pos < s.size(); ++n) utf8_next(s, pos);
    return n;
}

std::string utf8_substr(std::string_view s, size_t start, size_t count) {
    size_t pos = 0;
    // A start past the end leaves pos at the end and gives an empty string. The bytes are copied
    // as they stand, so malformed ones are not replaced.
    for (size_t i = 0; i < start && pos < s.size(); ++i) utf8_next(s, pos);
    size_t begin = pos;
    for (size_t i = 0; i < count && pos < s.size(); ++i) utf8_next(s, pos);
    return std::string(s.substr(begin, pos - begin));
}

// ---- Fonts ---------------------------------------------------------------

Fonts::Fonts() {
    for (const auto& f : k_standard_fonts) add(fallback_font(f.name, f.size));
}

bool Fonts::load(std::string_view json_text, std::string* error) {
    std::vector<FontDef> defs;
    std::string err;
    // Entries are collected in defs and the members stay untouched until the whole list has been
    // read, so bad data leaves the current fonts in place.
    auto read = [&defs](const nlohmann::json& entry, std::string& what) {
        return parse_font(entry, defs.emplace_back(), what);
    };
    // With exceptions turned off, a syntax error gives a discarded value, which is passed on to
    // the list reader.
    const nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
    if (!read_parsed_json_list(doc, "fonts", "font", read, err)) {
        if (error) *error = err;
        return false;
    }
    m_pages = read_json_pages(doc);
    m_faces.clear();
    m_by_name.clear();
    for (auto& d : defs) add(std::move(d));
    // Runs after the file's fonts are added, so the appended ones do not shift the file's indices.
    for (const auto& f : k_standard_fonts)
        if (find(f.name) < 0) add(fallback_font(f.name, f.size));
    return true;
}

int Fonts::add(FontDef def) {
    Face f;
    // Must be read before def is moved from on the next line. The glyphs in def must already be
    // sorted by code point, as add() does not sort them.
    f.metrics = !def.glyphs.empty();
    f.def = std::move(def);
    if (f.metrics) {
        const GlyphDef* q = find_glyph(f.def, '?');
        // Characters the font lacks advance like its '?', or by the fallback share of the size if
        // it has no '?' either.
        f.missing_advance = q ? q->advance : f.def.size * k_fallback_advance;
        for (uint32_t c = 0; c < 128; ++c) {
            // The table spares the common ASCII characters a glyph search each time they are
            // measured.
            const GlyphDef* g = find_glyph(f.def, c);
            f.ascii_advance[c] = g ? g->advance : f.missing_advance;
        }
    } else {
        f.missing_advance = f.def.size * k_fallback_advance;
        std::fill(std::begin(f.ascii_advance), std::end(f.ascii_advance), f.missing_advance);
    }
    auto it = m_by_name.find(f.def.name);
    if (it != m_by_name.end()) {
        // Replacing in place keeps the index, so font numbers handed out earlier stay valid.
        m_faces[static_cast<size_t>(it->second)] = std::move(f);
        return it->second;
    }
    int index = static_cast<int>(m_faces.size());
    // The name is copied into the map before f is moved into the list.
    m_by_name.emplace(f.def.name, index);
    m_faces.push_back(std::move(f));
    return index;
}

int Fonts::find(std::string_view name) const {
    auto it = m_by_name.find(name);
    return it == m_by_name.end() ? -1 : it->second;
}

int Fonts::count() const { return static_cast<int>(m_faces.size()); }

const Fonts::Face& Fonts::face(int font) const {
    // front() needs a non-empty table.
    return (font >= 0 && font < count()) ? m_faces[static_cast<size_t>(font)] : m_faces.front();
}

const FontDef& Fonts::def(int font) const { return face(font).def; }
bool Fonts::has_metrics(int font) const { return face(font).metrics; }

double Fonts::face_advance(const Face& f, uint32_t cp) const {
    if (cp < 128) return f.ascii_advance[cp];
    if (!f.metrics) return f.missing_advance;
    const GlyphDef* g = find_glyph(f.def, cp);
    return g ? g->advance : f.missing_advance;
}

double Fonts::advance(int font, uint32_t cp) const { return face_advance(face(font), cp); }
double Fonts::line_height(int font) const { return face(font).def.line_height; }

// Greedy wrapping in one pass; lines hold byte offsets into text, not copies. With an advance of
// 11 and w = 40, "ab cd" reaches 44 at 'c', so the line "ab" of width 22 is stored, and 44 - 33
// leaves 11 for the 'c' that starts the next line.
void Fonts::break_lines(const Face& f, std::string_view text, double w, std::vector<Line>& lines) const {
    lines.clear();
    size_t pos = 0, line_begin = 0;
    double width = 0;
    // Last space of the current line: where it starts, and the line's width before and after it.
    size_t space_at = std::string_view::npos;
    double before_space = 0, after_space = 0;
    while (pos < text.size()) {
        size_t at = pos;
        uint32_t cp = utf8_next(text, pos);
        if (cp == '\n') {
            // Leaves the '\r' of a "\r\n" out of the line.
            size_t end = (at > line_begin && text[at - 1] == '\r') ? at - 1 : at;
            lines.push_back({line_begin, end, width});
            line_begin = pos;
            width = 0;
            space_at = std::string_view::npos;
            continue;
        }
        if (cp == '\r') continue;  // only ever part of "\r\n"
        double adv = face_advance(f, cp);
        if (cp == ' ') {
            // A space never triggers a break itself, only the next visible character does, so
            // spaces at the end of a text may reach past w.
            space_at = at;
            before_space = width;
            width += adv;
            after_space = width;
            continue;
        }
        width += adv;
        // Break at the last space; a word longer than the width stays whole on its own line.
        if (w >= 0 && width > w && space_at != std::string_view::npos) {
            lines.push_back({line_begin, space_at, before_space});
            // The space at the break is one byte long and belongs to neither line.
            line_begin = space_at + 1;
            width -= after_space;
            space_at = std::string_view::npos;
        }
    }
    // Always adds the last line, so an empty text has one line of width 0, and a text ending in
    // "\n" has an empty line after it.
    lines.push_back({line_begin, text.size(), width});
}

double Fonts::string_width(int font, std::string_view text) const {
    return string_width_ext(font, text, -1, -1);
}

double Fonts::string_height(int font, std::string_view text) const {
    return string_height_ext(font, text, -1, -1);
}

double Fonts::string_width_ext(int font, std::string_view text, double sep, double w) const {
    break_lines(face(font), text, w, m_lines);
    double widest = 0;
    for (const auto& l : m_lines) widest = std::max(widest, l.width);
    return widest;
}

double Fonts::string_height_ext(int font, std::string_view text, double sep, double w) const {
    const Face& f = face(font);
    break_lines(f, text, w, m_lines);
    // Any negative separation selects the font's own line height; 0 is kept and puts all lines on
    // top of each other.
    double line = sep < 0 ? f.def.line_height : sep;
    return static_cast<double>(m_lines.size()) * line;
}

void Fonts::layout(int font, std::string_view text, HAlign halign, VAlign valign, double sep, double w,
                   std::vector<DrawCommand::Glyph>& out) const {
    out.clear();
    const Face& f = face(font);
    break_lines(f, text, w, m_lines);
    double line = sep < 0 ? f.def.line_height : sep;
    double total = static_cast<double>(m_lines.size()) * line;
    // The block is aligned as a whole: two lines of 20 px start at 0, -20 or -40 for top, middle
    // and bottom.
    double y = valign == VAlign::top ? 0 : valign == VAlign::middle ? -total / 2 : -total;
    for (const auto& l : m_lines) {
        // Each line is aligned by its own width, so lines of different lengths are centred
        // separately.
        double x = halign == HAlign::left ? 0 : halign == HAlign::centre ? -l.width / 2 : -l.width;
        size_t pos = l.begin;
        while (pos < l.end) {
            uint32_t cp = utf8_next(text, pos);
            if (cp == '\r') continue;
            if (cp != ' ') out.push_back({cp, static_cast<float>(x), static_cast<float>(y)});
            // Spaces emit no glyph but still move the pen.
            x += face_advance(f, cp);
        }
        y += line;
    }
}

}  // namespace rt
