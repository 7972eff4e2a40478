// Text: UTF-8 code points, measuring, line breaks, wrapping and alignment.
#include <gtest/gtest.h>

#include "runtime/text.h"
#include "tests/draw/fixture_file.h"

namespace {

using test::read_fixture;

// A font without baked glyphs: advance 5.5, line height 12.
int add_mono(rt::Fonts& fonts) {
    rt::FontDef d;
    d.name = "mono10";
    d.size = 10;
    d.line_height = 12;
    // The returned index is the handle that the width, height and layout calls below take as their
    // first argument.
    return fonts.add(d);
}

struct LengthCase { const char* text; size_t length; };

TEST(Utf8, LengthCountsCodePoints) {
    // Invalid input counts too, and a byte that starts no complete character counts as one. The
    // cut-off three-byte lead is one and the continuation byte after it is another, hence 2. The
    // long row is eight letters and seven spaces. "a\xFF" "b" is two literals because a hex escape
    // swallows every hex digit after it, and b is one.
    const LengthCase cases[] = {
        {"", 0},
        {" drakter", 8},
        {"\xC3\xB1 \xC3\xA7 \xC3\xA5 \xC3\xB8 \xC2\xA1 \xC2\xBF \xC2\xAB \xC2\xBB", 15},  // ñ ç å ø ¡ ¿ « »
        {"Tr\xC3\xA6ningsmodus", 13},
        {"\xF0\x9F\x98\x80", 1},     // a four-byte character
        {"\xC3", 1},                 // truncated: one replacement
        {"\xE2\x82", 2},             // truncated lead and a stray continuation byte
        {"a\xFF" "b", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::utf8_length(c.text), c.length) << c.text;
}

TEST(Utf8, DecodesAndEncodesTheGameLetters) {
    const std::string text = "\xC3\xB1\xC3\xA7\xC3\xA5\xC3\xB8\xC2\xA1\xC2\xBF\xC2\xAB\xC2\xBB\xC3\x89";
    const uint32_t expected[] = {0xF1, 0xE7, 0xE5, 0xF8, 0xA1, 0xBF, 0xAB, 0xBB, 0xC9};
    // utf8_next takes the position by reference and moves it past what it decoded, so the loop
    // walks the text without computing offsets itself.
    size_t pos = 0;
    std::string again;
    for (uint32_t cp : expected) {
        // Stops the test before a decoder that ran too far is asked to read beyond the end.
        ASSERT_LT(pos, text.size());
        EXPECT_EQ(rt::utf8_next(text, pos), cp);
        rt::utf8_append(again, cp);
    }
    // Nine two-byte letters make 18 bytes. Ending exactly there shows that nothing was skipped or
    // left over, and the re-encoded copy must match byte for byte.
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(again, text);
}

TEST(Utf8, RejectsOverlongAndSurrogates) {
    // The first pair would spell '/' (0x2F) in two bytes where one is enough. The second would be
    // 0xD800, a surrogate half, which UTF-8 does not allow.
    const char* bad[] = {"\xC0\xAF", "\xED\xA0\x80"};
    for (const char* b : bad) {
        size_t pos = 0;
        EXPECT_EQ(rt::utf8_next(b, pos), 0xFFFDu);
        // One byte is consumed, not the whole sequence, so decoding resumes at the very next byte.
        EXPECT_EQ(pos, 1u);
    }
}

// Start and count are in code points. The leading two-byte mark is index 0, so "Hola" starts at 1
// although it sits at byte 2. Without a count the rest of the text is taken, and a start past the
// end gives an empty string.
TEST(Utf8, SubstrCutsAtCodePoints) {
    EXPECT_EQ(rt::utf8_substr("\xC2\xA1Hola!", 1, 4), "Hola");
    EXPECT_EQ(rt::utf8_substr("\xC2\xA1Hola!", 0, 1), "\xC2\xA1");
    EXPECT_EQ(rt::utf8_substr("\xC3\xA5p", 1), "p");
    EXPECT_EQ(rt::utf8_substr("ab", 5), "");
}

// A sep of -1 means the font's own line height, and a w of -1 means no wrapping.
struct MeasureCase { const char* text; double sep, w; double width, height; };

TEST(TextMeasure, FallbackMetricWidthsHeightsAndWrapping) {
    rt::Fonts fonts;
    int f = add_mono(fonts);
    // Width is the longest line's code points times 5.5, and height is the number of lines times
    // the separation. "aa bb cc" within 30: "aa bb" takes 5 * 5.5 = 27.5 and fits, while all eight
    // would take 44, so there are two lines, 2 * 20 = 40 high. "\r\n" is a single break, and even
    // an empty text is one line high.
    const MeasureCase cases[] = {
        {"", -1, -1, 0, 12},
        {"abc", -1, -1, 16.5, 12},
        {"Score: ", -1, -1, 38.5, 12},                // trailing space counts
        {"ab\nabcd", -1, -1, 22, 24},
        {"ab\r\nabcd", -1, -1, 22, 24},
        {"ab\n", -1, -1, 11, 24},                     // a final break starts an empty line
        {"aa bb cc", 20, 30, 27.5, 40},              // "aa bb" | "cc"
        {"aa bb cc", 20, -1, 44, 20},                // no wrapping
        {"aa bb cc", -1, 100, 44, 12},               // fits
        {"abcdefghij k", -1, 20, 55, 24},            // a long word stays whole
        {"aa\nbb cc dd", 10, 30, 27.5, 30},          // "aa" | "bb cc" | "dd"
        {"\xC3\xB1\xC3\xB1", -1, -1, 11, 12},        // two code points, not four bytes
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fonts.string_width_ext(f, c.text, c.sep, c.w), c.width) << c.text;
        EXPECT_DOUBLE_EQ(fonts.string_height_ext(f, c.text, c.sep, c.w), c.height) << c.text;
    }
    // The short forms must agree with the extended ones called with -1 for both options.
    EXPECT_DOUBLE_EQ(fonts.string_width(f, "ab\nabcd"), 22);
    EXPECT_DOUBLE_EQ(fonts.string_height(f, "ab\nabcd"), 24);
}

TEST(TextMeasure, GameFontsExistWithoutFontsJson) {
    rt::Fonts fonts;
    for (const char* name : {"font_cookies", "font_cookies_big", "font_cookies_biggest"}) {
        int f = fonts.find(name);
        ASSERT_GE(f, 0) << name;
        EXPECT_FALSE(fonts.has_metrics(f));
        double size = fonts.def(f).size;
        // The fallback advance is 0.55 of the font size for each character, and a line is 1.2 of
        // it.
        EXPECT_DOUBLE_EQ(fonts.string_width(f, "ab"), 2 * size * 0.55);
        EXPECT_NEAR(fonts.string_height(f, "a\nb"), 2 * size * 1.2, 1e-4);
    }
    EXPECT_LT(fonts.def(fonts.find("font_cookies")).size, fonts.def(fonts.find("font_cookies_big")).size);
    // Callers can tell a missing font by -1, since valid indices start at 0.
    EXPECT_EQ(fonts.find("nope"), -1);
}

TEST(TextMeasure, BakedMetricsFromFontsJson) {
    rt::Fonts fonts;
    ASSERT_TRUE(fonts.load(read_fixture("fonts.json")));
    int big = fonts.find("font_cookies_big");
    EXPECT_EQ(big, 0);  // file order
    ASSERT_TRUE(fonts.has_metrics(big));
    EXPECT_GE(fonts.find("font_cookies"), 0);
    EXPECT_GE(fonts.find("font_cookies_biggest"), 0);
    EXPECT_DOUBLE_EQ(fonts.string_width(big, "AB"), 38);
    // The space has a baked advance of its own: 48 - 38 = 10.
    EXPECT_DOUBLE_EQ(fonts.string_width(big, "A B"), 48);
    EXPECT_DOUBLE_EQ(fonts.string_width(big, "\xC3\xB1"), 16);  // ñ
    EXPECT_DOUBLE_EQ(fonts.string_width(big, "Z"), 15);         // not baked: advances as '?'
    EXPECT_DOUBLE_EQ(fonts.string_width(big, "\xC3\xA5"), 15);  // å not baked either
    // Two lines make 88, so this font's baked line height is 44.
    EXPECT_DOUBLE_EQ(fonts.string_height(big, "A\nB"), 88);
}

TEST(TextMeasure, BadFontsJsonKeepsTheFonts) {
    rt::Fonts fonts;
    std::string error;
    // The glyph entry has just two numbers, and that is enough to refuse the load. The error text
    // has to name the font at fault.
    EXPECT_FALSE(fonts.load("{\"fonts\": [{\"name\": \"x\", \"glyphs\": {\"65\": [1,2]}}]}", &error));
    EXPECT_NE(error.find("x"), std::string::npos);
    EXPECT_FALSE(fonts.load("not json", &error));
    // Both failed loads leave the three built-in fonts in place, and nothing of "x" is half added.
    EXPECT_EQ(fonts.count(), 3);
    EXPECT_EQ(fonts.find("x"), -1);
}

// x0 and y0 are where the first line's first glyph belongs, x1 and y1 the second line's, relative
// to the point the text is drawn at.
struct AlignCase { rt::HAlign h; rt::VAlign v; float x0, x1, y0, y1; };

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    rt::Fonts fonts;
    int f = add_mono(fonts);
    // "ab" (11 wide) over "abcd" (22 wide), 12 apart: 24 high.
    const AlignCase cases[] = {
        {rt::HAlign::left, rt::VAlign::top, 0, 0, 0, 12},
        {rt::HAlign::centre, rt::VAlign::middle, -5.5f, -11, -12, 0},
        {rt::HAlign::right, rt::VAlign::bottom, -11, -22, -24, -12},
    };
    std::vector<rt::DrawCommand::Glyph> glyphs;
    for (const auto& c : cases) {
        // The same vector goes into each round, so a size of 6 also shows that layout replaces the
        // old glyphs instead of adding to them. The line break makes no glyph.
        fonts.layout(f, "ab\nabcd", c.h, c.v, -1, -1, glyphs);
        ASSERT_EQ(glyphs.size(), 6u);
        EXPECT_EQ(glyphs[0].codepoint, uint32_t('a'));
        EXPECT_FLOAT_EQ(glyphs[0].gx, c.x0);
        EXPECT_FLOAT_EQ(glyphs[0].gy, c.y0);
        EXPECT_FLOAT_EQ(glyphs[1].gx, c.x0 + 5.5f);
        EXPECT_EQ(glyphs[2].codepoint, uint32_t('a'));
        EXPECT_FLOAT_EQ(glyphs[2].gx, c.x1);
        EXPECT_FLOAT_EQ(glyphs[2].gy, c.y1);
        EXPECT_EQ(glyphs[5].codepoint, uint32_t('d'));
        // The fourth letter of the second line stands three advances in: 3 * 5.5 = 16.5.
        EXPECT_FLOAT_EQ(glyphs[5].gx, c.x1 + 16.5f);
    }
}

TEST(TextLayout, WrappedLinesUseTheSeparationAndDropTheBreakingSpace) {
    rt::Fonts fonts;
    int f = add_mono(fonts);
    std::vector<rt::DrawCommand::Glyph> glyphs;
    fonts.layout(f, "aa bb cc", rt::HAlign::centre, rt::VAlign::top, 30, 30, glyphs);
    ASSERT_EQ(glyphs.size(), 6u);  // spaces make no glyphs
    EXPECT_FLOAT_EQ(glyphs[0].gx, -13.75f);  // "aa bb" is 27.5 wide
    // The first 'b' comes after two letters and a space, 3 * 5.5 = 16.5. The space makes no glyph
    // but still moves the pen.
    EXPECT_FLOAT_EQ(glyphs[2].gx, -13.75f + 16.5f);
    EXPECT_FLOAT_EQ(glyphs[4].gx, -5.5f);    // "cc" centred alone, no leading space
    EXPECT_FLOAT_EQ(glyphs[4].gy, 30);
}

}  // namespace
