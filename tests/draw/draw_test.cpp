// Draw: the commands a frame makes, the pass offset, state restore, alpha capping.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/draw.h"

namespace {

using Kind = rt::DrawCommand::Kind;

// Records draw calls as a list of commands and checks that list, so nothing here needs a window or
// a GPU. Fixture builds a small sprite table and the fonts, hands both to a Draw and opens a
// frame, after which a test can draw at once and read commands() back. Colour, alpha, font,
// alignment, blend, target, offset and scale are state held by Draw; a command takes its values
// when it is made, so the order of setters and draw calls decides the result. begin_frame()
// empties the list but keeps the blend mode.
struct Fixture {
    rt::Sprites sprites;
    rt::Fonts fonts;
    rt::Draw draw{sprites, fonts};
    int confetti, walker;
    Fixture() {
        sprites.set_log([](const std::string&) {});
        rt::SpriteDef c;
        c.name = "spr_confetti";
        c.frames = 12;
        confetti = sprites.add(c);
        rt::SpriteDef w;
        w.name = "sprWalkerA";
        w.number = 98;
        w.frames = 4;
        walker = sprites.add(w);
        draw.begin_frame();
    }
};

TEST(Draw, SpriteFrameIsWrappedIntoTheFrameCount) {
    Fixture f;
    // The frame is floored before it is wrapped into the 12 confetti frames: -12.5 floors to -13,
    // and -13 + 24 = 11. Truncating towards zero would give -12 and so frame 0.
    const struct { double frame; int expected; } cases[] = {{5.99, 5}, {13, 1}, {-1, 11}, {-12.5, 11}, {24, 0}};
    for (const auto& c : cases) f.draw.sprite(f.confetti, c.frame, 0, 0);
    ASSERT_EQ(f.draw.commands().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(f.draw.commands()[i].kind, Kind::sprite);
        EXPECT_EQ(f.draw.commands()[i].frame, cases[i].expected) << cases[i].frame;
    }
}

TEST(Draw, AlphaIsCappedWhereCommandsAreMade) {
    Fixture f;
    // NaN needs its own case because it fails every comparison, so a clamp written with plain
    // comparisons can let it through; it must draw as 0, fully transparent.
    const struct { double alpha, drawn; } cases[] = {{1.5, 1}, {-0.2, 0}, {0.4, 0.4}, {1, 1}, {NAN, 0}};
    for (const auto& c : cases) {
        f.draw.begin_frame();
        // The sprite gets its alpha as an argument while the rect and the text take theirs from
        // the state, so both routes to a command are checked for the cap.
        f.draw.sprite(f.walker, 0, 0, 0, 1, 1, 0, 0xFFFFFF, c.alpha);
        f.draw.set_alpha(c.alpha);
        f.draw.rect(0, 0, 1, 1);
        f.draw.text(0, 0, "a");
        ASSERT_EQ(f.draw.commands().size(), 3u);
        for (const auto& cmd : f.draw.commands()) EXPECT_DOUBLE_EQ(cmd.alpha, c.drawn) << c.alpha;
        // The state keeps what was set; only the drawing caps it.
        if (!std::isnan(c.alpha)) {
            // NaN is left out above because it never compares equal to itself, so this check would
            // fail even with the state intact.
            EXPECT_DOUBLE_EQ(f.draw.alpha(), c.alpha);
        }
    }
}

TEST(Draw, SpriteCarriesTransformColourAndPassOffset) {
    Fixture f;
    f.draw.set_target(rt::Surface::application);
    f.draw.set_offset(100, 50);
    // The offset is subtracted: 130 - 100 = 30 and 80 - 50 = 30. Frame 2.5 floors to 2, and the
    // negative xscale must survive as it is, since it mirrors the sprite.
    f.draw.sprite(f.walker, 2.5, 130, 80, -0.8, 0.8, 90, 0x0000FF, 0.5);
    f.draw.set_target(rt::Surface::overlay);
    // Changing target and offset now must leave the sprite command already in the list untouched;
    // only the rect that follows sees the new values.
    f.draw.set_offset(0, 0);
    f.draw.rect(10, 20, 30, 40, true);
    const auto& c = f.draw.commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].sprite, f.walker);
    EXPECT_EQ(c[0].frame, 2);
    EXPECT_EQ(c[0].surface, rt::Surface::application);
    EXPECT_DOUBLE_EQ(c[0].x, 30);
    EXPECT_DOUBLE_EQ(c[0].y, 30);
    EXPECT_DOUBLE_EQ(c[0].xscale, -0.8);
    EXPECT_DOUBLE_EQ(c[0].angle, 90);
    EXPECT_EQ(c[0].colour, 0x0000FFu);
    EXPECT_EQ(c[1].kind, Kind::rect_outline);
    EXPECT_EQ(c[1].surface, rt::Surface::overlay);
    // x2 and y2 are the opposite corner, not a width and height: the rect runs from 10, 20 to 30,
    // 40.
    EXPECT_DOUBLE_EQ(c[1].x2, 30);
    EXPECT_DOUBLE_EQ(c[1].y2, 40);
}

TEST(Draw, ShapesUseTheCurrentColourAndOffset) {
    Fixture f;
    f.draw.set_offset(10, 20);
    f.draw.set_colour(0x030B40);
    f.draw.ellipse(0, 0, 100, 50);
    f.draw.triangle(0, 0, 10, 0, 5, 5);
    f.draw.round_rect_outline(0, 0, 40, 40, 8);
    f.draw.circle(50, 50, 5);
    f.draw.circle(50, 50, 5, true);
    f.draw.line(0, 0, 10, 10, 3);
    const auto& c = f.draw.commands();
    const Kind kinds[] = {Kind::ellipse, Kind::triangle, Kind::round_rect_outline,
                          Kind::circle, Kind::ellipse_outline, Kind::line};
    ASSERT_EQ(c.size(), std::size(kinds));
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].kind, kinds[i]);
        EXPECT_EQ(c[i].colour, 0x030B40u);
        // Index 3 is the filled circle, whose x is its centre: 50 - 10 = 40. Index 4 is the
        // outlined circle, stored as an ellipse in a bounding box, so its x is the left edge: 50 -
        // 5 - 10 = 35. The other shapes start at 0 and land on -10.
        EXPECT_DOUBLE_EQ(c[i].x, i == 3 ? 40 : i == 4 ? 35 : -10);
    }
    EXPECT_DOUBLE_EQ(c[1].y3, -15);
    // The field a depends on the kind: corner radius for the round rect, radius for the circle,
    // thickness for the line.
    EXPECT_DOUBLE_EQ(c[2].a, 8);
    EXPECT_DOUBLE_EQ(c[3].a, 5);
    EXPECT_DOUBLE_EQ(c[4].x2, 45);
    EXPECT_DOUBLE_EQ(c[5].a, 3);
}

// A view half the surface's size: positions and sizes double after the offset.
TEST(Draw, PassScaleStretchesPositionsAndSizes) {
    Fixture f;
    f.draw.set_offset(100, 50);
    f.draw.set_scale(2, 2);
    // The offset comes off first and the scale multiplies what is left: (110 - 100) * 2 = 20. The
    // sprite's own scale is multiplied too, so -1 becomes -2 and 0.5 becomes 1.
    f.draw.sprite(f.walker, 0, 110, 60, -1, 0.5);
    f.draw.rect(100, 50, 110, 55);
    f.draw.circle(105, 55, 3);
    f.draw.line(100, 50, 101, 51, 1.5);
    f.draw.text(120, 70, "Hi");
    f.draw.set_scale(2, 3);  // stretched unevenly: a circle can only be an ellipse
    f.draw.circle(105, 55, 3);
    const auto& c = f.draw.commands();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_DOUBLE_EQ(c[0].x, 20);
    EXPECT_DOUBLE_EQ(c[0].y, 20);
    EXPECT_DOUBLE_EQ(c[0].xscale, -2);
    EXPECT_DOUBLE_EQ(c[0].yscale, 1);
    EXPECT_DOUBLE_EQ(c[1].x2, 20);
    EXPECT_DOUBLE_EQ(c[1].y2, 10);
    EXPECT_DOUBLE_EQ(c[2].x, 10);
    // Lengths are scaled but not offset: radius 3 becomes 6, and the line's thickness 1.5 becomes
    // 3.
    EXPECT_DOUBLE_EQ(c[2].a, 6);
    EXPECT_DOUBLE_EQ(c[3].a, 3);
    EXPECT_DOUBLE_EQ(c[4].x, 40);
    EXPECT_DOUBLE_EQ(c[4].xscale, 2);
    EXPECT_EQ(c[5].kind, Kind::ellipse);
    // The ellipse's box is scaled per axis: left is (105 - 3 - 100) * 2 = 4 and bottom is (55 + 3
    // - 50) * 3 = 24.
    EXPECT_DOUBLE_EQ(c[5].x, 4);
    EXPECT_DOUBLE_EQ(c[5].y2, 24);
}

TEST(Draw, StateRestoresEverythingAndBlendChangesAreCommands) {
    Fixture f;
    rt::DrawState saved = f.draw.state();
    f.draw.set_colour(0x404040);
    f.draw.set_alpha(0.25);
    f.draw.set_font(2);
    f.draw.set_halign(rt::HAlign::centre);
    f.draw.set_valign(rt::VAlign::bottom);
    f.draw.set_blend(rt::BlendMode::additive);
    f.draw.set_blend(rt::BlendMode::additive);  // no change, no command
    f.draw.sprite(f.walker, 0, 0, 0);
    // Restoring the state also has to emit a blend command, or the second sprite would still be
    // drawn additively by whoever plays the list in order.
    f.draw.set_state(saved);
    f.draw.sprite(f.walker, 0, 0, 0);
    EXPECT_EQ(f.draw.colour(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(f.draw.alpha(), 1);
    EXPECT_EQ(f.draw.font(), 0);
    EXPECT_EQ(f.draw.halign(), rt::HAlign::left);
    EXPECT_EQ(f.draw.valign(), rt::VAlign::top);
    EXPECT_EQ(f.draw.blend(), rt::BlendMode::normal);
    const auto& c = f.draw.commands();
    // Two blend changes and two sprites make four commands; the colour, alpha, font and alignment
    // setters add none, as their values travel inside the commands that use them.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::set_blend);
    EXPECT_EQ(c[0].blend, rt::BlendMode::additive);
    EXPECT_EQ(c[1].blend, rt::BlendMode::additive);
    EXPECT_EQ(c[2].kind, Kind::set_blend);
    EXPECT_EQ(c[2].blend, rt::BlendMode::normal);
    EXPECT_EQ(c[3].blend, rt::BlendMode::normal);
}

TEST(Draw, AFrameStartsInNormalBlendingUnlessStateSaysOtherwise) {
    Fixture f;
    f.draw.set_blend(rt::BlendMode::additive);
    f.draw.begin_frame();
    // The set_blend from before begin_frame() is gone with the old list; this one was added by
    // begin_frame() itself, because a new frame is taken to start in normal blending and the state
    // is still additive.
    ASSERT_EQ(f.draw.commands().size(), 1u);
    EXPECT_EQ(f.draw.commands()[0].kind, Kind::set_blend);
    EXPECT_EQ(f.draw.commands()[0].blend, rt::BlendMode::additive);
    f.draw.set_blend(rt::BlendMode::normal);
    f.draw.begin_frame();
    EXPECT_TRUE(f.draw.commands().empty());
}

TEST(Draw, MissingSpriteDrawsAMagentaBoxAndNoneDrawsNothing) {
    Fixture f;
    std::vector<std::string> log;
    // Replaces the fixture's silent log so that the messages can be counted.
    f.sprites.set_log([&](const std::string& m) { log.push_back(m); });
    f.draw.sprite(rt::Sprites::none, 0, 0, 0);
    EXPECT_TRUE(f.draw.commands().empty());
    int missing = f.sprites.index("spr_gone");
    f.draw.sprite(missing, 0, 100, 100, 2, 2);
    // Index 57 is far beyond the two sprites in the table. Both calls still draw a box; only the
    // log message is limited to one.
    f.draw.sprite(57, 0, 0, 0);
    f.draw.sprite(57, 0, 0, 0);
    const auto& c = f.draw.commands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].kind, Kind::rect);
    EXPECT_EQ(c[0].colour, 0xFF00FFu);
    double half = f.sprites.width(missing);  // scale 2 about the centred origin
    EXPECT_DOUBLE_EQ(c[0].x, 100 - half);
    EXPECT_DOUBLE_EQ(c[0].x2, 100 + half);
    EXPECT_EQ(log.size(), 2u);  // the name once, index 57 once
}

TEST(Draw, TextCommandHoldsLayoutStyleAndString) {
    Fixture f;
    int big = f.fonts.find("font_cookies_big");
    f.draw.set_font(big);
    f.draw.set_halign(rt::HAlign::centre);
    f.draw.set_valign(rt::VAlign::middle);
    f.draw.set_offset(100, 0);
    // The last argument is an alpha of 2, which must arrive capped to 1. The colour and alpha
    // given here are used instead of the state's.
    f.draw.text_full(160, 40, "Hi\nyou", -1, -1, 0.5, 0.5, 10, 0x363636, 2);
    f.draw.set_font(99);
    f.draw.text(0, 0, "x");
    f.draw.text(0, 0, "");  // nothing to draw
    const auto& c = f.draw.commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].kind, Kind::text);
    EXPECT_EQ(c[0].font, big);
    EXPECT_EQ(c[0].text, "Hi\nyou");
    EXPECT_DOUBLE_EQ(c[0].x, 60);
    EXPECT_DOUBLE_EQ(c[0].xscale, 0.5);
    EXPECT_DOUBLE_EQ(c[0].angle, 10);
    EXPECT_EQ(c[0].colour, 0x363636u);
    EXPECT_DOUBLE_EQ(c[0].alpha, 1);
    std::vector<rt::DrawCommand::Glyph> expected;
    // The same layout call made directly gives the expected glyphs. They are compared without the
    // 0.5 scale, which the command carries separately in xscale.
    f.fonts.layout(big, "Hi\nyou", rt::HAlign::centre, rt::VAlign::middle, -1, -1, expected);
    ASSERT_EQ(c[0].glyphs.size(), expected.size());
    EXPECT_FLOAT_EQ(c[0].glyphs[0].gx, expected[0].gx);
    EXPECT_LT(c[0].glyphs[0].gy, 0);  // middle: the first line is above y
    EXPECT_EQ(c[1].font, 0);          // a bad font index draws in font 0
}

TEST(Draw, FramesReuseCommandStorage) {
    Fixture f;
    // 200 characters do not fit the small buffer inside a std::string, so data() points to the
    // heap and an equal address later means that the allocation was reused.
    const std::string long_text(200, 'a');
    f.draw.text(0, 0, long_text);
    const char* text_storage = f.draw.commands()[0].text.data();
    const void* glyph_storage = f.draw.commands()[0].glyphs.data();

    // Presenting commands() and starting the next frame.
    f.draw.begin_frame();
    f.draw.text(0, 0, long_text);
    ASSERT_EQ(f.draw.commands().size(), 1u);
    EXPECT_EQ(f.draw.commands()[0].text.data(), text_storage);
    EXPECT_EQ(f.draw.commands()[0].glyphs.data(), glyph_storage);

    // Taking the list out: the next take hands the taker's old list back for reuse.
    std::vector<rt::DrawCommand> taken;
    f.draw.take_commands(taken);
    EXPECT_TRUE(f.draw.commands().empty());
    ASSERT_EQ(taken.size(), 1u);
    // The swap runs both ways: Draw gets the list with the old text back, and taken receives the
    // empty list Draw was holding. The next text therefore lands in the first allocation again.
    f.draw.take_commands(taken);
    EXPECT_TRUE(taken.empty());
    f.draw.text(0, 0, long_text);
    EXPECT_EQ(f.draw.commands()[0].text.data(), text_storage);
}

TEST(Draw, ReusedStorageCarriesNothingOfAnEarlierFrame) {
    Fixture f;
    rt::Fonts& fonts = f.fonts;
    // Counts the glyphs with a fresh vector, independent of reused storage. Font 0, left, top must
    // match the fixture's default state, or the counts would not be comparable.
    auto glyphs_of = [&](const std::string& s) {
        std::vector<rt::DrawCommand::Glyph> g;
        fonts.layout(0, s, rt::HAlign::left, rt::VAlign::top, -1, -1, g);
        return g.size();
    };
    // Frames with more texts, then fewer, then more again, mixed with other commands.
    const std::vector<std::vector<std::string>> frames{
        {"Score 1200", "Coins 35", "Lives 3"}, {"x"}, {}, {"a longer line of text than before", "b c"}};
    for (const auto& texts : frames) {
        f.draw.begin_frame();
        f.draw.sprite(f.walker, 1, 5, 5);
        for (const std::string& t : texts) {
            f.draw.text(0, 0, t);
            f.draw.rect(0, 0, 4, 4);
        }
        const auto& c = f.draw.commands();
        // One sprite, then a text and a rect per string: text i sits at 1 + 2i and its rect at 2 +
        // 2i, so three strings give seven commands.
        ASSERT_EQ(c.size(), 1 + 2 * texts.size());
        EXPECT_EQ(c[0].kind, Kind::sprite);
        EXPECT_TRUE(c[0].text.empty() && c[0].glyphs.empty());
        for (size_t i = 0; i < texts.size(); ++i) {
            const rt::DrawCommand& text = c[1 + 2 * i];
            EXPECT_EQ(text.kind, Kind::text);
            EXPECT_EQ(text.text, texts[i]);
            EXPECT_EQ(text.glyphs.size(), glyphs_of(texts[i])) << texts[i];
            const rt::DrawCommand& rect = c[2 + 2 * i];
            EXPECT_EQ(rect.kind, Kind::rect);
            // A rect that kept text or glyphs would show that a recycled command was not cleared
            // before use.
            EXPECT_TRUE(rect.text.empty() && rect.glyphs.empty());
        }
    }
}

}  // namespace
