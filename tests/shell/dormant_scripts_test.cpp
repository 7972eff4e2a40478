// The scripts nothing in the game calls: the colour-text parser and the error
// log it reports to, the house-ad mark in "ads.ini", the pinned message box,
// the background row and the shadowed drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/draw_bg_row.h"
#include "shell/draw_messagebox.h"
#include "shell/draw_shadows.h"
#include "shell/dummy.h"
#include "shell/hex_to_decimal.h"
#include "shell/house_ads.h"
#include "tests/support/game_rig.h"

namespace {

using Kind = rt::DrawCommand::Kind;

// Expected positions below depend on this width: four 300-wide tiles cover 1000, and a message box
// pushed left ends at exactly 1000.
constexpr double k_room_w = 1000, k_room_h = 800;
const std::string k_invalid = "ERROR: Hexadecimal is invalid";

// The log's messages from `fn`, kept off stderr.
template <class Fn> std::vector<std::string> logged(Fn&& fn) {
    // Quiet mode goes on before `fn` runs, and the first clear drops messages left by earlier
    // code, so the result holds just what `fn` logged. The list is copied out before the second
    // clear empties it.
    rt::set_log_quiet(true);
    rt::clear_log();
    fn();
    std::vector<std::string> out = rt::log_messages();
    rt::clear_log();
    rt::set_log_quiet(false);
    return out;
}

// A bare room of its own size, and draw calls made outside the frame loop.
struct DrawRig : GameRig {
    // Offset 0 and scale 1 make the recorded coordinates equal the ones passed to the draw calls,
    // so tests can compare them directly.
    DrawRig() {
        serve_room("rm_dormant", test_map("rm_dormant", k_room_w, k_room_h));
        rt::room_add(90, "rm_dormant");
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(start("rm_dormant"));
        rt::Draw& d = rt::draw();
        d.set_target(rt::Surface::application);
        d.set_offset(0, 0);
        d.set_scale(1, 1);
        d.begin_frame();
    }
    // Returns the sprite's index. The box edges are inclusive pixels, hence the minus one: a 40 by
    // 60 sprite gets the box 0, 0, 39, 59.
    int add_sprite(const std::string& name, int w, int h, double xo, double yo) {
        rt::SpriteDef def;
        def.name = name;
        def.width = w, def.height = h, def.xorigin = xo, def.yorigin = yo;
        def.bbox = {0, 0, w - 1, h - 1};
        return runtime->sprites().add(def);
    }
    const std::vector<rt::DrawCommand>& drawn() const { return rt::draw().commands(); }
    // Gives the earliest command of that kind, or null if there is none. The pointer leads into
    // the live command list, so use it before drawing again or starting a new frame.
    const rt::DrawCommand* first(Kind kind) const {
        for (const auto& c : drawn())
            if (c.kind == kind) return &c;
        return nullptr;
    }
};

TEST(HexToDecimal, ReadsRrggbbAsBlueHighAndRefusesAnythingButSixHexDigits) {
    // Red sits in the low byte: FF8000 becomes 0x0080FF, which is 33023, and 0000FF becomes
    // 0xFF0000, which is 16711680. Hash signs are dropped wherever they stand. "#-12345" and "#FF
    // 800" still have six characters after that, so they prove that digits are checked as well as
    // length.
    const struct { const char* text; uint32_t value; bool valid; } cases[] = {
        {"#FF8000", 33023, true},   {"ff8000", 33023, true},     {"#F#F80#00", 33023, true},
        {"#0000fF", 16711680, true}, {"#000000", 0, true},
        {"#FF80", 0, false},        {"#FF80001", 0, false},      {"", 0, false},
        {"#GG8000", 0, false},      {"#FF 800", 0, false},       {"#-12345", 0, false},
    };
    for (const auto& c : cases) {
        // Starts at 1 so that an expected 0 must come from the call.
        uint32_t value = 1;
        const auto log = logged([&] { value = hex_to_decimal(c.text); });
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(log, c.valid ? std::vector<std::string>{} : std::vector<std::string>{k_invalid}) << c.text;
    }
}

TEST(HouseAds, ErrorLogsTheCodesMessage) {
    const auto log = logged([] {
        error(1, "<ad>");
        error(2);
        error(4);
        error(9);  // no such code
    });
    // Four calls, three messages: the unknown code 9 logs nothing. The check is fatal because the
    // lines below index the log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "ERROR: Tag <ad> could not be split");
    EXPECT_EQ(log[1], "ERROR: Failed to connect to the website");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(log[2].rfind("ERROR: Image size does not meet your requirements.", 0), 0u);
    // The message's trailing line break and four spaces are part of the expected text.
    EXPECT_EQ(log[2].substr(log[2].find("session.")), "session.\n    ");
}

TEST(HouseAds, InitSaveCreatesAnEmptyMarkOnAFreshDeviceAndKeepsAStoredOne) {
    {
        GameRig rig;
        HouseAd ad;
        // A leftover value shows that initialising overwrites the field with the empty mark.
        ad.rememberNew = "stale";
        adInitSave(ad);
        EXPECT_EQ(ad.fname, "ads.ini");
        EXPECT_EQ(ad.rememberNew, "");
        ASSERT_TRUE(rig.backend.files().count("ads.ini"));
        // A second store on the same backend sees only what was really written. The default
        // "missing" tells an absent key from one stored as empty.
        rt::IniStore next_start(rig.backend);
        next_start.open("ads.ini");
        EXPECT_EQ(next_start.read_string("Ad", "Newest", "missing"), "");
        next_start.close();
        EXPECT_FALSE(rig.backend.files().count("gamedata.ini")) << "the save file is not touched";
    }
    {
        GameRig rig;
        rig.backend.save_file("ads.ini", "[Ad]\nNewest=\"summer sale\"\n");
        HouseAd ad;
        adInitSave(ad);
        EXPECT_EQ(ad.rememberNew, "summer sale");
        // Reading a stored mark must leave the file unchanged, byte for byte.
        EXPECT_EQ(rig.backend.files().at("ads.ini"), "[Ad]\nNewest=\"summer sale\"\n");

        ad.rememberNew = "winter";
        adSaveUpdate(ad);
        // Clearing the field first means "winter" can only have come back from the file.
        ad.rememberNew.clear();
        adSaveRead(ad);
        EXPECT_EQ(ad.rememberNew, "winter");
    }
}

TEST(DrawMessagebox, DrawsNothingWithoutTextOrTarget) {
    DrawRig rig;
    dummy* target = rt::create<dummy>(500, 400);
    // The return value is 1 when nothing is drawn and 0 after a drawn box, as the next test shows.
    EXPECT_EQ(draw_messagebox("", 200, 10, target, rt::c_white, false), 1);
    EXPECT_EQ(draw_messagebox("Hi", 200, 10, nullptr, rt::c_white, false), 1);
    // With the sole dummy destroyed, the template form, which looks its target up by type, finds
    // none.
    rt::destroy(target->id());
    EXPECT_EQ(draw_messagebox<dummy>("Hi", 200, 10, rt::c_white, false), 1);
    EXPECT_TRUE(rig.drawn().empty());
}

TEST(DrawMessagebox, StandsAboveInsideTheRoomAndGoesBelowAtTheTop) {
    DrawRig rig;
    constexpr double k_width = 200, k_pad = 10;
    const int art = rig.add_sprite("spr_note_target", 40, 60, 20, 60);  // origin at the feet
    enum class Place { above, below };
    // With the origin at the feet, y 400 puts the target's top at 340, so the box ends at 300. At
    // y 60 the top is 0 and the box would end at -40, outside the room. At x 980 a centred box 220
    // wide would reach 1090, so it moves left to end at 1000.
    const struct { double x, y; bool force_below; Place place; bool pushed_left; } cases[] = {
        {500, 400, false, Place::above, false},
        {980, 400, false, Place::above, true},
        {500, 60, false, Place::below, false},  // no room above its top at 0
        {500, 400, true, Place::below, false},
    };
    for (const auto& c : cases) {
        // A new frame per case keeps first() from finding the previous case's commands.
        rt::draw().begin_frame();
        dummy* target = rt::create<dummy>(c.x, c.y);
        target->sprite_index = art;
        // The box is read while the target exists. Destroying the target afterwards leaves the
        // next case's dummy as the one the lookup finds.
        const rt::Box b = target->box();
        rt::draw().set_colour(rt::c_black);
        EXPECT_EQ(draw_messagebox<dummy>("Mind the gap", k_width, k_pad, 0x3366CC, c.force_below), 0);
        rt::destroy(target->id());

        const rt::DrawCommand* box = rig.first(Kind::rect);
        const rt::DrawCommand* text = rig.first(Kind::text);
        ASSERT_TRUE(box && text && rig.first(Kind::triangle) && rig.first(Kind::round_rect_outline)) << c.x;
        EXPECT_EQ(box->colour, 0x3366CCu);
        EXPECT_DOUBLE_EQ(box->x2 - box->x, k_width + 2 * k_pad);
        // Compares the edge facing the target: four paddings away when above, two when below.
        const double edge = c.place == Place::above ? box->y2 : box->y;
        EXPECT_DOUBLE_EQ(edge, c.place == Place::above ? b.top - 4 * k_pad : b.bottom + 2 * k_pad) << c.x << "," << c.y;
        if (c.pushed_left) {
            EXPECT_DOUBLE_EQ(box->x2, k_room_w);
        } else {
            EXPECT_DOUBLE_EQ((box->x + box->x2) / 2, (b.left + b.right) / 2);
        }
        EXPECT_DOUBLE_EQ(text->x, (box->x + box->x2) / 2) << "centred in the box";
        EXPECT_DOUBLE_EQ(text->y, box->y + k_pad) << "top-aligned inside the padding";
        // The text takes the current drawing colour, not the box colour passed in.
        EXPECT_EQ(text->colour, rt::c_black);
    }
    EXPECT_EQ(rt::draw().halign(), rt::HAlign::left) << "the drawing state is given back";
}

TEST(DrawBgRow, TilesAcrossTheRoomWidthIncludingTheEdge) {
    DrawRig rig;
    // The count is the room width divided by the tile width, rounded down, plus one: 1000 / 300
    // gives 3 + 1. At 250 the fifth copy starts a full room width along. The x offset of 7 does
    // not change the count, and a zero width must end after one copy.
    const struct { int width; int copies; } cases[] = {{300, 4}, {250, 5}, {1000, 2}, {1200, 1}, {0, 1}};
    for (const auto& c : cases) {
        rt::draw().begin_frame();
        const int art = rig.add_sprite("spr_row" + std::to_string(c.width), c.width, 16, 0, 0);
        BgRow row;
        draw_bg_row(row, art, 7, 30);
        EXPECT_EQ(row.k, c.copies) << c.width;
        ASSERT_EQ(rig.drawn().size(), static_cast<size_t>(c.copies)) << c.width;
        EXPECT_DOUBLE_EQ(rig.drawn().back().x, 7 + (c.copies - 1) * c.width) << c.width;
        EXPECT_DOUBLE_EQ(rig.drawn().back().y, 30);
    }
}

TEST(DrawShadows, FaintCopiesAroundThenTheThingInItsOwnColour) {
    DrawRig rig;
    const int art = rig.add_sprite("spr_shadowed", 32, 32, 16, 16);
    draw_sprite_shadow_ext(art, 0, 100, 50, 2, 2, 0, 0x00FF00, 0.5, 0x101010, 1);
    // The text form takes its colour and alpha from the drawing state, so both are set to values
    // its shadow does not use.
    rt::draw().set_colour(0xABCDEF);
    rt::draw().set_alpha(0.75);
    draw_text_ext_shadow(300, 60, "one#two", -1, 400, 0x202020, 1);

    const auto& c = rig.drawn();
    // Two calls of ten commands: nine shadow copies, then the thing itself at index 9 or 19.
    ASSERT_EQ(c.size(), 20u);
    for (size_t block : {0u, 10u}) {
        double min_dx = 1e9, max_dx = -1e9;
        for (size_t i = block; i < block + 9; ++i) {
            // The shadow's alpha is the same for both calls although the things have 0.5 and 0.75.
            EXPECT_DOUBLE_EQ(c[i].alpha, 0.02);
            // Offsets are measured from the thing, so one check serves both positions.
            min_dx = std::min(min_dx, c[i].x - c[block + 9].x);
            max_dx = std::max(max_dx, c[i].x - c[block + 9].x);
        }
        EXPECT_DOUBLE_EQ(min_dx, -2);
        EXPECT_DOUBLE_EQ(max_dx, 2);
    }
    EXPECT_EQ(c[0].colour, 0x101010u);
    EXPECT_EQ(c[9].colour, 0x00FF00u);
    EXPECT_DOUBLE_EQ(c[9].alpha, 0.5);
    EXPECT_EQ(c[10].colour, 0x202020u);
    EXPECT_EQ(c[19].colour, 0xABCDEFu);
    EXPECT_DOUBLE_EQ(c[19].alpha, 0.75);
    EXPECT_EQ(c[19].text, "one\ntwo") << "# breaks the line";
    // The shadow pass changes colour and alpha, and both must be back afterwards.
    EXPECT_EQ(rt::draw().colour(), 0xABCDEFu);
    EXPECT_DOUBLE_EQ(rt::draw().alpha(), 0.75);
}

}  // namespace
