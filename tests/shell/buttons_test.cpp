// Buttons: a release acts only after a press on the same button or while a
// navigator holds the focus on it; the focus loop's ticks, activations and rest
// looks; the list bases' differences; the button picture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shell/Button.h"
#include "shell/ButtonBasic.h"
#include "shell/ButtonScroll.h"
#include "shell/ButtonScrollRight.h"
#include "shell/ctrl_tween.h"
#include "shell/focus_navigation.h"
#include "shell/globals.h"
#include "shell/shop_kinds.h"
#include "tests/support/game_rig.h"

namespace {

// Shared by all probes and outlives a rig, so the ButtonRig constructor empties it before a test
// or case begins.
std::vector<rt::Id> g_acted;  // releases that acted, in order

struct probe_button final : Button {
    int cell = 0;  // the navigator's column
    // A release on a button that is not armed stops here, so g_acted records only the releases
    // that went on to the base.
    void on_left_release() override {
        if (!pressed) return;
        Button::on_left_release();
        g_acted.push_back(id());
    }
};

// One row of cells, each holding the probe buttons of its column.
struct probe_navigator final : rt::Instance {
    int h = 0, columns = 2;
    // Writes the flag on every probe, so all buttons that share the column gain or lose the focus
    // together.
    void select() {
        clear_button_focus();
        rt::each<probe_button>([&](probe_button& b) { b.selected = b.cell == h; });
    }
    void on_create() override {
        if (!keyboard_focus_mode()) return;
        select();
        // Makes the starting focus look like an old one, so the focus loop sees no gain and plays
        // no tick for it. The buttons must therefore exist, with their cells set, before the
        // navigator is created.
        rt::each<probe_button>([](probe_button& b) { b.old_selected = b.selected; });
    }
    void on_step() override {
        if (!keyboard_focus_mode()) return;
        // The cell moves first and the flags follow, so the loop at the end works on this step's
        // focus.
        h = move_focus_cell(h, columns, true);
        select();
        run_focus_loop();
    }
    void on_draw() override {}
};

struct basic_probe final : ButtonBasic {
    int raised = 0;
    // Only user event 0 counts: n == 0 adds 1 and other numbers add 0.
    void on_user(int n) override { raised += n == 0; }
};

// This kind and the next add nothing to their bases. They exist so that the two list bases can be
// registered and created.
struct scroll_row final : ButtonScroll {};
struct map_tile final : ButtonScrollRight {};

// The buttons stand 600 apart on one row, which leaves x = 600 between them as a place that hits
// neither.
constexpr double k_ax = 300, k_bx = 900, k_row = 360;

struct ButtonRig : GameRig {
    // Registration is turned off in GameRig and done here, so that the probe kinds can be added
    // before the room starts.
    ButtonRig() : GameRig({.registered = false}) {
        register_game();
        runtime->kinds().add<probe_button>("probe_button", {.sprite = "spr_button_base"});
        runtime->kinds().add<probe_navigator>("probe_navigator");
        runtime->kinds().add<basic_probe>("basic_probe", {.sprite = "spr_button_base"});
        runtime->kinds().add<scroll_row>("scroll_row", {.sprite = "spr_button_base"});
        runtime->kinds().add<map_tile>("map_tile", {.sprite = "spr_button_base"});
        stub_room_file("rm_settings");
        // An expect rather than an assert, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(start("rm_settings"));
        rt::create<Ctrl_tween>(0, 0);  // the boot room's runner, which a room started directly lacks
        frames(1);
        g_acted.clear();
    }
    probe_button* button(double x, int cell = 0) {
        probe_button* b = rt::create<probe_button>(x, k_row);
        b->cell = cell;
        return b;
    }
    // Press and release each get a frame of their own, and their positions may differ, so one call
    // can press one button and release over another.
    void click(double down_x, double up_x) {
        backend.mouse_down(0, down_x, k_row);
        frames(1);
        backend.mouse_up(0, up_x, k_row);
        frames(1);
    }
    void tap_key(int key) {
        backend.key_down(key);
        frames(1);
        backend.key_up(key);
        frames(1);
    }
};

TEST(Buttons, AReleaseActsOnlyAfterAPressOnTheSameButtonOrUnderTheFocus) {
    struct Case { const char* what; bool focus_mode; double down_x, up_x; int acts_a, acts_b; };
    const Case cases[] = {
        {"press A, release on B", false, k_ax, k_bx, 0, 0},
        {"press and release on A", false, k_ax, k_ax, 1, 0},
        {"press beside, release on A", false, 600, k_ax, 0, 0},
        {"focus on A, press beside, release on A", true, 600, k_ax, 1, 0},
        {"focus on A, press and release on B", true, k_bx, k_bx, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonRig rig;
        // The mobile flag turns the keyboard focus off. It has to be set before the navigator is
        // created, whose on_create already asks for the mode.
        global::mobile = !c.focus_mode;
        probe_button* a = rig.button(k_ax, 0);
        probe_button* b = rig.button(k_bx, 1);
        const rt::Id a_id = a->id(), b_id = b->id();
        rt::create<probe_navigator>(0, 0);
        // Lets the navigator's loop run once, which arms the focused button. That is why a release
        // on A acts even when the press was beside it.
        rig.frames(1);
        rig.click(c.down_x, c.up_x);
        EXPECT_EQ(std::count(g_acted.begin(), g_acted.end(), a_id), c.acts_a);
        EXPECT_EQ(std::count(g_acted.begin(), g_acted.end(), b_id), c.acts_b);
        EXPECT_FALSE(rt::find<probe_button>(b_id)->pressed) << "every release disarms";
    }
}

TEST(Buttons, TheFocusTicksOnEachGainButNotOnTheFirstAndEnterActsOnTheWholeCell) {
    ButtonRig rig;
    probe_button* a1 = rig.button(k_ax, 0);
    // Shares column 0 with the first button, so a single cell holds two buttons.
    probe_button* a2 = rig.button(k_ax + 50, 0);
    rig.button(k_bx, 1);
    const rt::Id first = a1->id(), second = a2->id();
    rt::create<probe_navigator>(0, 0);
    rig.frames(2);
    EXPECT_EQ(rig.plays("sfx_doublejump"), 0) << "the first focus is silent";
    EXPECT_TRUE(a1->selected && a2->selected && a1->pressed);

    rig.tap_key(rt::key::right);
    int priority = 0;
    EXPECT_EQ(rig.plays("sfx_doublejump", &priority), 1);
    EXPECT_EQ(priority, 2);
    // The count is a running total: the move to the second column gave 1 tick, and the return to
    // the first gives 2 more.
    rig.tap_key(rt::key::right);  // wraps back to the first column
    EXPECT_EQ(rig.plays("sfx_doublejump"), 3) << "both buttons of the cell gain the focus";

    rig.backend.clear_sound_calls();
    rig.tap_key(rt::key::enter);
    EXPECT_EQ(g_acted, (std::vector<rt::Id>{first, second})) << "both act, in instance order";
    EXPECT_EQ(rig.plays("sfx_coin", &priority), 2);
    EXPECT_EQ(priority, 2);
}

TEST(Buttons, UnfocusedButtonsRestartTheirRestTweensWithoutPilingUpRecords) {
    ButtonRig rig;
    for (int i = 0; i < 6; ++i) rig.button(100 + 150 * i, i);
    // One column for each button. The focus stays on the first, so the other five are the ones
    // that keep restarting their rest look.
    rt::create<probe_navigator>(0, 0)->columns = 6;
    const Ctrl_tween* runner = rt::first<Ctrl_tween>();
    ASSERT_NE(runner, nullptr);
    // Ten frames let the list settle before its size is taken as the measure for the next
    // thousand.
    rig.frames(10);
    const size_t early = runner->tween_list.size();
    rig.frames(1000);
    EXPECT_EQ(runner->tween_list.size(), early) << "cancelled looks are dropped as fast as they are made";
    EXPECT_LE(early, 6u * 4) << "a live and a cancelled scale and blend tween a button at most";
}

TEST(Buttons, APressShrinksAndLightensAndTheRestLookBringsItBack) {
    ButtonRig rig;
    global::mobile = true;  // no navigator takes the look away
    probe_button* a = rig.button(k_ax);
    a->image_blend = rt::make_colour_rgb(0, 0, 255);
    // Called again by hand, because the blend was changed after the button had been created. Blue
    // merged a quarter of the way to white has red and green near 64 and blue still at 255.
    a->on_create();  // the highlight comes from the creation colour
    EXPECT_EQ(a->highlight, rt::merge_colour(rt::make_colour_rgb(0, 0, 255), rt::c_white, 0.25));
    rig.backend.mouse_down(0, k_ax, k_row);
    rig.frames(1);
    int priority = 0;
    EXPECT_EQ(rig.plays("sfx_click", &priority), 1);
    EXPECT_EQ(priority, 2);
    rig.frames(40);  // longer than the 400 ms look
    EXPECT_NEAR(a->image_xscale, 0.9, 1e-9);
    EXPECT_NEAR(a->image_yscale, 0.9, 1e-9);
    EXPECT_EQ(a->image_blend, a->highlight);
    rig.backend.mouse_up(0, k_ax, k_row);
    rig.frames(40);
    EXPECT_NEAR(a->image_xscale, 1, 1e-9);
    EXPECT_EQ(a->image_blend, rt::c_white) << "rest is white, whatever the creation colour";
}

// Sprite commands of the last frame that draw `sprite`.
std::vector<rt::DrawCommand> sprite_draws(const ButtonRig& rig, int sprite) {
    std::vector<rt::DrawCommand> out;
    for (const rt::DrawCommand& c : rig.backend.last_frame())
        if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == sprite) out.push_back(c);
    return out;
}

TEST(Buttons, TheButtonPictureIsShadowGlowAndBody) {
    ButtonRig rig;
    global::mobile = true;
    probe_button* a = rig.button(k_ax);
    rig.frames(1);
    std::vector<rt::DrawCommand> drawn = sprite_draws(rig, a->sprite_index);
    ASSERT_EQ(drawn.size(), 2u) << "shadow and body at rest";
    EXPECT_NEAR(drawn[0].x, k_ax + 5, 1e-9);
    EXPECT_NEAR(drawn[0].y, k_row + 5, 1e-9);
    EXPECT_EQ(drawn[0].colour, rt::c_black);
    EXPECT_NEAR(drawn[0].alpha, 0.75, 1e-9);
    EXPECT_NEAR(drawn[1].x, k_ax, 1e-9);
    EXPECT_EQ(drawn[1].colour, rt::c_white);

    a->selected = true;
    rig.frames(1);
    drawn = sprite_draws(rig, a->sprite_index);
    ASSERT_EQ(drawn.size(), 22u) << "twenty glow copies between shadow and body";
    for (int i = 1; i <= 20; ++i) {
        // The copies stand 18 degrees apart on a circle of radius 12. i = 1 lies to the right of
        // the button, and i = 6 is at 90 degrees, above it, because y grows downwards and the sine
        // is subtracted.
        const double angle = (i - 1) * 18 * M_PI / 180;
        EXPECT_NEAR(drawn[i].x, k_ax + 12 * std::cos(angle), 1e-9);
        EXPECT_NEAR(drawn[i].y, k_row - 12 * std::sin(angle), 1e-9);
        EXPECT_NEAR(drawn[i].alpha, 0.25, 1e-9);
    }
}

TEST(Buttons, ListBasesStayOutOfTheFocusLoopAndGoDarkOnTheSkillsPage) {
    ButtonRig rig;
    scroll_row* row = rt::create<scroll_row>(k_ax, k_row);
    map_tile* tile = rt::create<map_tile>(k_bx, k_row);
    row->selected = tile->selected = true;
    rig.tap_key(rt::key::enter);
    // This test creates no navigator, so it runs the loop itself.
    run_focus_loop();
    EXPECT_FALSE(row->pressed) << "a loop over Buttons never reaches a list row";
    EXPECT_EQ(rig.plays("sfx_coin"), 0);

    rig.backend.mouse_down(0, k_bx, k_row);
    rig.frames(1);
    EXPECT_EQ(rig.plays("sfx_click"), 0) << "list bases press without a sound";
    EXPECT_TRUE(tile->pressed);
    // Released away from both, so the tile must be disarmed by a release that did not happen on
    // it.
    rig.backend.mouse_up(0, 10, 10);
    rig.frames(1);
    EXPECT_FALSE(tile->pressed || tile->selected || tile->old_selected) << "a tile loses the focus on any release";
    EXPECT_TRUE(row->selected) << "a row keeps it";

    // The shop's skills page (page 1, left tab) shows no rows.
    EXPECT_EQ(sprite_draws(rig, row->sprite_index).size(), 4u);
    rt::Instance* page = shop::shop_change.create(0, 0);
    rt::Instance* tab = shop::shop_button.create(0, 0);
    // Stops the animation, so the frame numbers that select the page and the tab stay put during
    // the next frame.
    page->image_speed = tab->image_speed = 0;
    page->image_index = 1;
    rig.frames(1);
    EXPECT_EQ(sprite_draws(rig, row->sprite_index).size(), 2u) << "only the tile is drawn";
}

TEST(Buttons, AButtonBasicRaisesItsEventOnAReleaseAfterAPressOnIt) {
    ButtonRig rig;
    basic_probe* b = rt::create<basic_probe>(k_ax, k_row);
    // The press lands where no button stands, so the release on the button must raise nothing.
    rig.click(k_bx, k_ax);
    EXPECT_EQ(b->raised, 0);
    rig.backend.mouse_down(0, k_ax, k_row);
    rig.frames(1);
    // The picture shows frame 1 while the button is held and returns to frame 0 with the release.
    EXPECT_EQ(b->image_index, 1);
    rig.backend.mouse_up(0, k_ax, k_row);
    rig.frames(1);
    EXPECT_EQ(b->raised, 1);
    EXPECT_EQ(b->image_index, 0);
    EXPECT_FALSE(b->pressed);
}

}  // namespace
