// The display controller's canvas fit on desktop and mobile, the address-bar
// hide, the orientation detour through rm_flip and back, the rotate overlay and
// the page functions it defines, all on the headless page: "width", "height",
// "dpi_scale", "resized" and "timer" answer as a page would, the other calls are
// recorded. On the web the screen is the browser window, so the mobile cases
// set both to one size.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/player.h"
#include "runtime/keys.h"
#include "shell/Rotate.h"
#include "shell/display_settings.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/start_text.h"
#include "tests/support/game_rig.h"

namespace {

struct DisplayRig : GameRig {
    // The screen and the browser at once, as on the web; a change raises the page's resize flag.
    void browser(int w, int h) {
        backend.set_display_size(w, h);
        backend.set_window_size(w, h);
    }
    void mobile(int w, int h, double dpr = 1) {
        backend.set_os(rt::OsKind::android);
        backend.set_device_pixel_ratio(dpr);
        browser(w, h);
    }
    void desktop(int w, int h, double dpr = 1) {
        backend.set_os(rt::OsKind::windows);
        backend.set_device_pixel_ratio(dpr);
        backend.set_display_size(w, h);
        backend.set_window_size(w, h);
    }
    // From the boot room to the title: the display controller's first step is behind.
    void boot() {
        ASSERT_TRUE(start());
        frames(1);
        ASSERT_EQ(room(), "rm_press");
    }
    int calls(const std::string& name) const {
        int n = 0;
        for (const auto& c : backend.page_calls()) n += c.name == name;
        return n;
    }
    std::vector<double> last_args(const std::string& name) const {
        for (auto it = backend.page_calls().rbegin(); it != backend.page_calls().rend(); ++it)
            if (it->name == name) return it->args;
        return {};
    }
    // Any instance of T, awake or frozen.
    template <class T> rt::Instance* any() {
        for (rt::Instance* i : rt::world().all())
            if (i->alive() && i->is<T>()) return i;
        return nullptr;
    }
};

// The canvas as the page shows it: CSS size, drawing-buffer size, place.
struct Canvas { double css_w, css_h; int draw_w, draw_h; double left, top; };

void expect_canvas(const DisplayRig& rig, const Canvas& want) {
    EXPECT_EQ(rig.last_args("set_size"), (std::vector<double>{want.css_w, want.css_h})) << "CSS px";
    EXPECT_EQ(rig.backend.canvas_width(), want.draw_w) << "drawing buffer";
    EXPECT_EQ(rig.backend.canvas_height(), want.draw_h);
    EXPECT_DOUBLE_EQ(rig.backend.canvas_left(), want.left);
    EXPECT_DOUBLE_EQ(rig.backend.canvas_top(), want.top);
    EXPECT_EQ(rt::view().port_width, want.draw_w) << "view 0's port follows the drawing size";
    EXPECT_EQ(rt::view().port_height, want.draw_h);
}

TEST(DisplayFit, DesktopKeepsTheGameSizeCentredAndNeverLarger) {
    struct Case { int w, h; double dpr; const char* room; Canvas canvas; };
    const Case cases[] = {
        {1920, 1080, 1, "rm_press", {1200, 720, 1200, 720, 360, 180}},
        {1024, 768, 1, "rm_press", {1024, 614, 1024, 614, 0, 77}},       // scale 0.8533
        {1920, 1080, 2, "rm_press", {1200, 720, 2400, 1440, 360, 180}},  // device pixels
        {1280, 720, 1, "rm_press", {1200, 720, 1200, 720, 40, 0}},
        // In a level the hero sizes the view to the screen's shape: 1280 x 720, 1200 x 900.
        {1920, 1080, 1, "hd_level", {1280, 720, 1280, 720, 320, 180}},
        {1024, 768, 1, "hd_level", {1024, 768, 1024, 768, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.dpr << " in " << c.room);
        DisplayRig rig;
        rig.desktop(c.w, c.h, c.dpr);
        rig.boot();
        if (std::string(c.room) != "rm_press") rt::room_goto(c.room);
        rig.frames(3);
        ASSERT_EQ(rig.room(), c.room);
        expect_canvas(rig, c.canvas);
        EXPECT_DOUBLE_EQ(rt::first<fm_display>()->fm_dpi, c.dpr);
    }
}

TEST(DisplayFit, MobileFitsTheScreenAndRefitsOnAResize) {
    DisplayRig rig;
    rig.mobile(800, 400, 2);
    rig.boot();
    rig.frames(2);
    // Both scales limited to 400 / 720; 667 x 400 CSS px, twice that drawn, centred across.
    EXPECT_NEAR(global::fm_maxscalex, 400.0 / 720, 1e-9);
    EXPECT_NEAR(global::fm_maxscaley, 400.0 / 720, 1e-9);
    expect_canvas(rig, {667, 400, 1334, 800, 66.5, 1});
    EXPECT_EQ(rig.last_args("hide_adrbar"), (std::vector<double>{400}));

    // A level, and a resize in the middle of it: the same rules for the new size.
    rt::room_goto("hd_level");
    rig.frames(3);
    ASSERT_EQ(rig.room(), "hd_level");
    ASSERT_EQ(rt::view().width, 1440) << "the hero's view at the screen's 2:1";
    expect_canvas(rig, {800, 400, 1600, 800, 0, 1});
    rig.browser(1000, 500);
    rig.frames(1);
    expect_canvas(rig, {1000, 500, 2000, 1000, 0, 1});
    EXPECT_EQ(rig.last_args("hide_adrbar"), (std::vector<double>{500}));
    rig.browser(1000, 600);  // the view keeps its 2:1 until the next level: the height limits it
    rig.frames(1);
    expect_canvas(rig, {1000, 500, 2000, 1000, 0, 51});
}

TEST(DisplayFit, TheFirstStepFitsNothingTheSecondFitsWithoutAResize) {
    DisplayRig rig;
    rig.mobile(800, 400);
    ASSERT_TRUE(rig.start());
    rig.frames(1);
    EXPECT_EQ(rig.calls("set_size"), 0);
    EXPECT_EQ(rig.calls("hide_adrbar"), 0);
    rig.frames(1);
    EXPECT_EQ(rig.calls("set_size"), 1);
    EXPECT_EQ(rig.calls("hide_adrbar"), 1);
    rig.frames(10);
    EXPECT_EQ(rig.calls("set_size"), 1) << "nothing changed: no fit";
}

TEST(DisplayFit, TheAddressBarIsHiddenAgainAfterItsIntervalOrWhenTheClockRunsBack) {
    // The page's clock is cut to a signed 32-bit number of ms.
    const double cycle = 4294967296.0 * 400;
    const double calm = cycle + 1e9, at_wrap = cycle + 2147483647.0 - 100;
    struct Case { double fit_at, later; bool hides; };
    const Case cases[] = {
        {calm, 500, false}, {calm, 501, true}, {calm, -1, true},
        {at_wrap, 200, true},  // the clock wrapped to a negative number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.later << " ms later");
        DisplayRig rig;
        rig.mobile(800, 400);
        rig.boot();
        rig.backend.set_time_ms(c.fit_at);
        rig.frames(1);
        ASSERT_EQ(rig.calls("hide_adrbar"), 1) << "the fit hides it";
        rig.backend.set_time_ms(c.fit_at + c.later);
        rig.frames(1);
        EXPECT_EQ(rig.calls("hide_adrbar"), c.hides ? 2 : 1);
        EXPECT_EQ(rig.calls("set_size"), 1) << "a hide is no fit";
    }
}

TEST(DisplayFit, OnMobileABrowserThatIsNotWiderThanTallLeadsToTheFlipRoom) {
    struct Case { bool mobile; int w, h; const char* room; };
    const Case cases[] = {
        {true, 800, 400, "rm_press"},
        {true, 600, 600, "rm_flip"},  // a square counts as portrait
        {true, 400, 800, "rm_flip"},
        {false, 600, 600, "rm_press"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mobile ? "mobile " : "desktop ") << c.w << " x " << c.h);
        DisplayRig rig;
        if (c.mobile) rig.mobile(c.w, c.h);
        else rig.desktop(c.w, c.h);
        rig.boot();
        rig.frames(5);
        EXPECT_EQ(rig.room(), c.room);
    }
}

TEST(DisplayFit, TheFlipRoomDetourKeepsTheLevelAsItWasLeft) {
    DisplayRig rig;
    rig.mobile(1440, 720);  // 2:1, so the hero's view is not the room's own 1200 x 720
    rig.boot();
    rt::room_goto("hd_level");
    rig.frames(40);
    rig.backend.key_down(rt::key::right);
    rig.frames(30);
    rig.backend.key_up(rt::key::right);
    rig.frames(30);
    ASSERT_EQ(rig.room(), "hd_level");
    const player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr);
    const rt::Id hero_id = hero->id();
    const double hero_x = hero->x;
    ASSERT_GT(hero_x, hero->xstart + 100) << "the hero ran";
    const int score = rt::score();
    EXPECT_FALSE(rt::room_persistent());

    ASSERT_EQ(rt::view().width, 1440);
    const double view_x = rt::view().x;

    // Turned upright: the level waits in rm_flip, which fits a portrait browser by its height.
    rig.browser(720, 1440);
    rig.frames(1);
    ASSERT_EQ(rig.room(), "rm_flip");
    EXPECT_EQ(global::fm_priority, 2);
    EXPECT_EQ(global::fm_fliproom, "hd_level");
    rig.frames(1);
    expect_canvas(rig, {720, 1200, 720, 1200, 0, 121});
    rig.frames(60);
    EXPECT_EQ(rig.room(), "rm_flip") << "still upright";

    // Turned back: the level again, its Rotate overlay removes itself and play goes on.
    rig.browser(1440, 720);
    rig.frames(1);
    ASSERT_EQ(rig.room(), "hd_level");
    EXPECT_EQ(rt::view().width, 1440) << "the view as the hero sized it";
    EXPECT_EQ(rt::view().height, 720);
    EXPECT_DOUBLE_EQ(rt::view().x, view_x);
    EXPECT_EQ(global::fm_priority, 1);
    ASSERT_NE(rig.any<Rotate>(), nullptr) << "made by the controller as the level was left";
    rig.frames(1);
    EXPECT_EQ(rig.any<Rotate>(), nullptr);
    EXPECT_FALSE(rt::room_persistent()) << "not persistent again after the fit";
    hero = rt::first<player>();
    ASSERT_NE(hero, nullptr) << "awake";
    EXPECT_EQ(hero->id(), hero_id);
    EXPECT_NEAR(hero->x, hero_x, 1e-9);
    EXPECT_EQ(rt::score(), score);
    EXPECT_TRUE(rt::exists<control>());
    expect_canvas(rig, {1440, 720, 1440, 720, 0, 1});
    rig.backend.key_down(rt::key::right);
    rig.frames(20);
    EXPECT_GT(rt::first<player>()->x, hero_x + 50) << "the level goes on";
}

// Started in the level itself (no display controller): only the overlay acts.
struct RotateRig : DisplayRig {
    void enter_level(int w, int h) {
        mobile(w, h);
        serve_room("hd_level", test_map("hd_level", 1200, 720,
                                        {{"Pumbo_Ninja", 0, 0}, {"solid", 0, 640, 1200, 80}, {"player", 200, 640}}));
        ASSERT_TRUE(start("hd_level"));
    }
};

TEST(RotateOverlay, HoldsTheLevelWhileTheBrowserIsTallerThanWide) {
    RotateRig rig;
    rig.enter_level(500, 800);
    rig.frames(30);
    EXPECT_EQ(rt::count<Rotate>(), 1) << "one at a time: it freezes the controller that makes it";
    ASSERT_NE(rig.any<control>(), nullptr);
    EXPECT_FALSE(rig.any<control>()->active());
    EXPECT_FALSE(rig.any<player>()->active());

    // Its screen: dark grey over everything, the picture at the view's centre, text 53 below.
    const rt::View& v = rt::view();
    bool backdrop = false, picture = false, text = false;
    for (const rt::DrawCommand& c : rig.backend.last_frame()) {
        if (c.surface != rt::Surface::overlay) continue;
        if (c.kind == rt::DrawCommand::Kind::rect && c.colour == rt::make_colour_rgb(42, 42, 42) && c.x <= 0 &&
            c.y <= 0 && c.x2 >= v.width && c.y2 >= v.height)
            backdrop = true;
        if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == rt::sprite("spr_rotate")) {
            picture = true;
            EXPECT_DOUBLE_EQ(c.x, v.width / 2);
            EXPECT_DOUBLE_EQ(c.y, v.height / 2);
        }
        if (c.kind == rt::DrawCommand::Kind::text && c.text == localized_text(53)) {
            text = true;
            EXPECT_EQ(c.colour, rt::c_white);
            EXPECT_DOUBLE_EQ(c.y, v.height * 0.7);
        }
    }
    EXPECT_TRUE(backdrop);
    EXPECT_TRUE(picture);
    EXPECT_TRUE(text);

    rig.browser(600, 600);  // square: no longer taller than wide
    rig.frames(2);
    EXPECT_EQ(rig.any<Rotate>(), nullptr);
    EXPECT_TRUE(rig.any<control>()->active());
    EXPECT_TRUE(rig.any<player>()->active());
}

TEST(RotateOverlay, LeavesTheDisplayControllerAwake) {
    // On desktop it never goes: the display controller under it still fits the canvas.
    DisplayRig rig;
    rig.desktop(1920, 1080);
    rig.boot();
    rt::create<Rotate>(0, 0);
    rig.frames(3);
    ASSERT_NE(rig.any<StartText>(), nullptr);
    EXPECT_FALSE(rig.any<StartText>()->active());
    ASSERT_NE(rig.any<fm_display>(), nullptr);
    EXPECT_TRUE(rig.any<fm_display>()->active());
    rig.desktop(1024, 768);
    rig.frames(1);
    expect_canvas(rig, {1024, 614, 1024, 614, 0, 77});
}

TEST(PageBridge, TheGameDefinesItsPageFunctionsAndRunsItsScriptsOnce) {
    DisplayRig rig;
    rig.boot();
    rig.frames(10);
    std::set<std::string> names;
    for (const auto& d : rig.backend.page_definitions()) {
        EXPECT_TRUE(names.insert(d.name).second) << d.name << " defined twice";
        if (d.name == "set_size") {
            EXPECT_EQ(d.params, (std::vector<std::string>{"w", "h"}));
            EXPECT_NE(d.body.find("getElementById('canvas')"), std::string::npos) << "the canvas named in the body";
        }
        if (d.name == "hide_adrbar") EXPECT_EQ(d.params, std::vector<std::string>{"height"});
    }
    EXPECT_EQ(names, (std::set<std::string>{"hide_adrbar", "orientation", "installed", "timer", "resized", "width",
                                            "height", "dpi_scale", "set_size"}));
    const std::vector<std::string>& scripts = rig.backend.page_scripts();
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_NE(scripts[0].find("game_holder"), std::string::npos) << "the page set-up first";
    EXPECT_NE(scripts[1].find("loading_screen"), std::string::npos);
    EXPECT_NE(scripts[2].find("FlurryAgent"), std::string::npos);
}

TEST(PageBridge, TheMousePositionGoesToThePageEveryBeginStep) {
    // 800 x 400 at a ratio of 2: the canvas is 1334 x 800 device px at (133, 2).
    DisplayRig rig;
    rig.mobile(800, 400, 2);
    rig.boot();
    rig.frames(2);
    rig.backend.mouse_move(133 + 667, 2 + 400);  // the room's centre
    rig.frames(1);
    EXPECT_NEAR(*rig.backend.page_value("mouse_x"), 600 * 2, 1e-6) << "room x times the pixel ratio";
    EXPECT_NEAR(*rig.backend.page_value("mouse_y"), 360 * 2, 1e-6);

    global::skip_mouse_forward = true;
    rig.backend.mouse_move(133, 2);
    rig.frames(1);
    EXPECT_NEAR(*rig.backend.page_value("mouse_x"), 600 * 2, 1e-6) << "skipped";
}

}  // namespace
