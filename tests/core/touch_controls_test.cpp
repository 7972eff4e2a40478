// The touch controls: which layout the save builds (and nothing off mobile),
// the keys a finger holds in each layout and when, the hide event's fade and
// dropped regions, a re-layout that leaves only the new regions, the places on
// a 2:1 display, the self-polling twins on scaled and unscaled screens, and
// the hero's rebuilds when the browser's size changes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Controls.h"
#include "core/create_buttons.h"
#include "core/hide_event.h"
#include "core/player.h"
#include "core/touch_buttons.h"
#include "core/touch_stick.h"
#include "shell/globals.h"
#include "shell/overlay_kinds.h"
#include "shell/save_keys.h"
#include "tests/support/game_rig.h"

namespace {

// Only these four keys are looked at by held(), so a region holding some other key would show up
// in regions() alone.
constexpr int k_left = 37, k_right = 39, k_space = 32, k_z = 90;
constexpr int k_finger = 1;  // not pointer 0, which is also the mouse

using Keys = std::set<int>;

// An empty level room on a mobile device whose view (and overlay and surface) is w x h at vx, vy.
struct Touch : GameRig {
    // Save text and pixel ratio are set before the room starts, the view and the mobile flag after
    // it. No control exists yet when the constructor ends, so a test can still put a finger down
    // or change the flag before it calls build().
    explicit Touch(const std::string& save = "", int w = 1200, int h = 720, double dpr = 1, double vx = 0,
                   double vy = 0) {
        backend.set_device_pixel_ratio(dpr);
        // With an empty string no save text is set at all, which is how the tests get the layout
        // of a save without a controls entry.
        if (!save.empty()) set_save_text("[save1]\n" + save);
        serve_room("hd_level", test_map("hd_level", 4000, 2000));
        // ASSERT macros return from the function and cannot be used in a constructor, so a failed
        // start is reported here and the test body still runs.
        EXPECT_TRUE(start("hd_level"));
        rt::View& v = rt::view();
        v.enabled = true;
        v.x = vx, v.y = vy, v.width = w, v.height = h, v.port_width = w, v.port_height = h;
        rt::set_app_surface_size(w, h);
        global::mobile = true;
    }
    // The flag is a global that outlives the rig. Without the reset, later tests would start as if
    // on a phone.
    ~Touch() { global::mobile = false; }

    void build() { rt::create<create_buttons>(0, 0); }
    Keys held() const {
        Keys k;
        for (int key : {k_left, k_right, k_space, k_z})
            if (rt::input().key_held(key)) k.insert(key);
        return k;
    }
    // Counts the regions of the whole room, not just those of the controls. A pause button adds
    // its own, which the hero test at the end allows for.
    int regions() const { return rt::input().virtual_key_count(); }
};

// Gives only the line for the controls key. Touch puts the section header in front, so more lines
// can be appended to the result.
std::string layout(int value) { return std::string(save_key::controls) + "=" + std::to_string(value) + "\n"; }

enum class Layout { buttons, stick, none, mixed };

// Names the layout from the live instances. The count of the base kind Controls must agree with
// the counts of the seven listed kinds, so one leftover of the other layout, or a self-polling
// twin, turns the answer into mixed.
Layout built() {
    const int buttons = rt::count<ButtonLeft1>() + rt::count<ButtonRight1>() + rt::count<ButtonShoot1>() +
                        rt::count<ButtonJump1>();
    const int stick = rt::count<controller1>() + rt::count<button_a1>() + rt::count<button_b1>();
    if (buttons == 4 && stick == 0 && rt::count<Controls>() == 4) return Layout::buttons;
    if (stick == 3 && buttons == 0 && rt::count<Controls>() == 3) return Layout::stick;
    return rt::exists<Controls>() ? Layout::mixed : Layout::none;
}

TEST(TouchControls, DesktopBuildsNothingAndTheFactoryStays) {
    Touch t;
    // Has to come after the constructor, which turns the flag on, and before build().
    global::mobile = false;
    t.build();
    t.frames(3);
    EXPECT_TRUE(rt::exists<create_buttons>());
    EXPECT_FALSE(rt::exists<Controls>());
    EXPECT_EQ(t.regions(), 0);
}

TEST(TouchControls, TheSaveChoosesTheLayout) {
    struct Case { std::string save; Layout layout; };
    const std::vector<Case> cases{
        {"", Layout::buttons},
        {"controls=0\n", Layout::buttons},
        {"controls=1\n", Layout::stick},
        {"controls=%s\n", Layout::buttons},
        {"controls=%s\n", Layout::buttons},
        {"controls=%s\n", Layout::buttons},
        {"controls=%s\n", Layout::buttons},
    };
    // Each case gets its own rig, so the factory works from that save and no control of the case
    // before is left.
    for (const Case& c : cases) {
        Touch t(c.save);
        t.build();
        EXPECT_FALSE(rt::exists<create_buttons>()) << c.save << ": the factory removes itself on mobile";
        EXPECT_EQ(built(), c.layout) << c.save;
        // Two steps are enough to register the regions, though a resting finger turns into a key
        // only in the third. The stick layout also comes to four: two for the halves of the stick,
        // one each for A and B.
        t.frames(2);
        EXPECT_EQ(t.regions(), c.layout == Layout::none ? 0 : 4) << c.save;
    }
}

// A finger resting from the creation on holds its keys from the third step on.
TEST(TouchControls, FingersHoldTheKeysOfTheirRegions) {
    struct Case { const char* name; int layout, w; double x, y; Keys keys; };
    // The right-hand buttons keep their distance from the right edge: shoot and jump overlap at
    // 1200 - 200 = 1000 and, on the wider display, at 1440 - 200 = 1240. The left pair overlaps at
    // 200 on both. A point in an overlap holds both keys at once, while the gap between the
    // stick's halves holds none.
    const std::vector<Case> cases{
        {"left button", 0, 1200, 100, 680, {k_left}},
        {"overlap of left and right", 0, 1200, 200, 680, {k_left, k_right}},
        {"right button", 0, 1200, 400, 520, {k_right}},
        {"overlap of shoot and jump at W-200", 0, 1200, 1000, 680, {k_z, k_space}},
        {"middle of the screen", 0, 1200, 600, 680, {}},
        {"above the buttons", 0, 1200, 100, 480, {}},
        {"2:1 overlap of left and right", 0, 1440, 200, 620, {k_left, k_right}},
        {"2:1 overlap of shoot and jump", 0, 1440, 1240, 620, {k_z, k_space}},
        {"stick left half", 1, 1200, 100, 560, {k_left}},
        {"stick right half", 1, 1200, 300, 560, {k_right}},
        {"between the stick's halves", 1, 1200, 195, 560, {}},
        {"A", 1, 1200, 1080, 600, {k_space}},
        {"B", 1, 1200, 830, 550, {k_z}},
        {"beside A's region", 1, 1200, 1080, 480, {}},
    };
    for (const Case& c : cases) {
        Touch t(layout(c.layout), c.w);
        t.backend.touch_down(k_finger, c.x, c.y);
        t.build();
        t.frames(2);
        EXPECT_EQ(t.held(), Keys{}) << c.name << ": no region in the first two steps";
        t.frames(1);
        EXPECT_EQ(t.held(), c.keys) << c.name;
        t.backend.touch_up(k_finger, c.x, c.y);
        // One step after the lift is enough for a region to let its key go.
        t.frames(1);
        EXPECT_EQ(t.held(), Keys{}) << c.name;
    }
}

TEST(TouchControls, HideDropsTheRegionsAndFadesOut) {
    struct Case { int layout; double x, y; int fade_steps; };
    // Both points lie in the region for the left key, so the same expectation serves both layouts.
    // The last number is the step after the hide event in which the alpha reaches 0.
    for (const Case& c : {Case{0, 100, 680, 90}, Case{1, 100, 560, 50}}) {
        Touch t(layout(c.layout));
        t.backend.touch_down(k_finger, c.x, c.y);
        t.build();
        t.frames(3);
        // Makes sure the key is really down first. Otherwise finding no key after the hide event
        // would prove nothing.
        ASSERT_EQ(t.held(), Keys{k_left}) << c.layout;
        hide_level_play();
        t.frames(1);
        EXPECT_EQ(t.regions(), 0) << c.layout << ": regions gone in the next step";
        // The finger is never lifted in this test. The key must come up because its region is
        // gone, one step after the region itself.
        t.frames(1);
        EXPECT_EQ(t.held(), Keys{}) << c.layout;

        // A key pressed during the fade neither glows a button nor brings A or B back.
        t.backend.key_down(k_z);
        t.frames(1);
        // This is the third step after the hide event. Going from 0.5 to 0 in 50 steps means 0.01
        // a step, so B should stand near 0.47, below the limit of 0.48. A press that brought it
        // back would lift it above that.
        if (c.layout == 0) EXPECT_EQ(rt::first<ButtonShoot1>()->pressed, 0);
        else EXPECT_LT(rt::first<button_b1>()->image_alpha, 0.5 - 0.02);
        t.backend.key_up(k_z);

        // Three steps have run since the hide event, so this reaches the last step before the end:
        // for 90, 3 + 86 = 89, still visible. The single step after it is number 90, where the
        // alpha must be 0.
        t.frames(c.fade_steps - 4);
        rt::each<Controls>([&](Controls& k) { EXPECT_TRUE(rt::gt(k.image_alpha, 0)) << c.layout << " " << k.kind_name(); });
        t.frames(1);
        rt::each<Controls>([&](Controls& k) { EXPECT_TRUE(rt::eq(k.image_alpha, 0)) << c.layout << " " << k.kind_name(); });
        // Runs on past the end of the fade, to catch an alpha that climbs again or a region that
        // is registered anew.
        t.frames(20);
        rt::each<Controls>([&](Controls& k) {
            EXPECT_TRUE(rt::eq(k.image_alpha, 0)) << c.layout << " " << k.kind_name() << ": stays gone";
            EXPECT_EQ(k.dissapear, 1);
        });
        EXPECT_EQ(t.regions(), 0);
    }
}

// As the hero's resize path and the pause menu's switch do it: every control destroyed, a new factory.
TEST(TouchControls, ReLayoutLeavesOnlyTheNewLayoutsRegions) {
    struct Case { int first, second; bool stage_placed; };
    // Covers both directions of the switch and rebuilding the same layout. The last two cases
    // destroy the controls after a single step, so a registration still under way must not finish
    // later for a control that is gone.
    const std::vector<Case> cases{{0, 1, true}, {1, 0, true}, {0, 0, true}, {1, 1, false}, {0, 1, false}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.first) + " then " + std::to_string(c.second);
        Touch t(layout(c.first));
        t.build();
        t.frames(c.stage_placed ? 3 : 1);  // regions registered, or still being placed
        rt::destroy_all<Controls>();
        // Checked without a step in between: destroying a control has to take its region along at
        // once.
        EXPECT_EQ(t.regions(), 0) << name;
        // The save is changed before the new factory is built, because the factory picks the
        // layout from it.
        t.save().write(save_key::controls, c.second);
        t.build();
        t.frames(3);
        EXPECT_EQ(built(), c.second == 0 ? Layout::buttons : Layout::stick) << name;
        // Exactly four. Regions left over from the first layout would raise the count.
        EXPECT_EQ(t.regions(), 4) << name;
        // Inside the four buttons' Left, below the stick.
        t.backend.touch_down(k_finger, 100, 700);
        t.frames(1);
        EXPECT_EQ(t.held(), c.second == 0 ? Keys{k_left} : Keys{}) << name;
    }
}

// Returns the base type, so that one function type in the table can serve all seven kinds. It
// looks the control up anew on each call.
template <class T> const Controls* control_of() { return rt::first<T>(); }

TEST(TouchControls, PlacesOnATwoToOneDisplay) {
    struct Case { const char* kind; int layout; std::function<const Controls*()> get; double x, y, scale; };
    // The right-hand controls are placed from the right edge: 1440 - 300 = 1140 for shoot and 1440
    // - 100 = 1340 for jump, mirroring left and right at 100 and 300. A and B stand 120 and 370
    // from the edge, which on a 1200 wide view gives the 1080 and 830 used as touch points
    // elsewhere.
    const std::vector<Case> cases{
        {"ButtonLeft1", 0, control_of<ButtonLeft1>, 100, 620, 1},
        {"ButtonRight1", 0, control_of<ButtonRight1>, 300, 620, 1},
        {"ButtonShoot1", 0, control_of<ButtonShoot1>, 1140, 620, 1},
        {"ButtonJump1", 0, control_of<ButtonJump1>, 1340, 620, 1},
        {"controller1", 1, control_of<controller1>, 200, 560, 2},
        {"button_b1", 1, control_of<button_b1>, 1070, 550, 2},
        {"button_a1", 1, control_of<button_a1>, 1320, 600, 2},
    };
    for (const Case& c : cases) {
        Touch t(layout(c.layout), 1440, 720);
        t.build();
        if (c.layout == 1 && std::string(c.kind) == "controller1") {
            // Read before any step has run. The stick is created at 160 with scale 2.2 and moves
            // to its lasting place, 200 with scale 2, within the next two steps, so code that
            // reads it right after creation sees the first values.
            EXPECT_EQ(c.get()->guiX, 160) << "first placement";
            EXPECT_EQ(c.get()->scale, 2.2);
        }
        t.frames(2);
        const Controls* k = c.get();
        ASSERT_NE(k, nullptr) << c.kind;
        EXPECT_EQ(k->guiX, c.x) << c.kind;
        EXPECT_EQ(k->guiY, c.y) << c.kind;
        EXPECT_EQ(k->scale, c.scale) << c.kind;
        EXPECT_EQ(rt::overlay_width(), 1440) << c.kind;
        EXPECT_EQ(rt::overlay_height(), 720) << c.kind;
        bool drawn_in_room = false;
        for (const rt::DrawCommand& d : t.backend.last_frame())
            drawn_in_room = drawn_in_room || d.surface == rt::Surface::application;
        EXPECT_FALSE(drawn_in_room) << c.kind << ": the controls draw in the overlay only";
    }
}

// A twin polls from its first step where the pixel ratio is not 1 (its key is down a step
// after the touch), and otherwise holds its key only through its region, from the third
// step. The view stands away from the room's corner: polling works in room coordinates.
TEST(TouchControls, SelfPollingTwinsOnScaledScreens) {
    struct Case {
        const char* kind;
        std::function<void()> create;
        double dpr;
        int point;
        double x, y;
        int key;
        bool second, third;  // key held after steps 2 and 3
    };
    // Turns a type into a function that creates it. The type_identity tag carries the type as an
    // argument, so no twin has to be constructed just to name it.
    auto make = [](auto tag) { return [] { rt::create<typename decltype(tag)::type>(0, 0); }; };
    auto shoot = make(std::type_identity<ButtonShoot>{});
    auto left = make(std::type_identity<ButtonLeft>{});
    auto jump = make(std::type_identity<ButtonJump>{});
    auto stick = make(std::type_identity<controller>{});
    auto a = make(std::type_identity<button_a>{});
    auto b = make(std::type_identity<button_b>{});
    // The button_a cases touch (1080, 480), the point that holds nothing in the region test above.
    // At ratio 2 its key can therefore come only from polling, and at ratio 1 it must stay up.
    // ButtonShoot has no region of its own, so at ratio 1 it holds nothing in either step.
    const std::vector<Case> cases{
        {"ButtonShoot, ratio 2", shoot, 2, 1, 900, 620, k_z, true, true},
        {"ButtonShoot, ratio 1: no region, nothing", shoot, 1, 1, 900, 620, k_z, false, false},
        {"ButtonLeft, ratio 2", left, 2, 2, 100, 620, k_left, true, true},
        {"ButtonLeft, ratio 1", left, 1, 2, 100, 620, k_left, false, true},
        {"ButtonJump, ratio 1.5", jump, 1.5, 3, 1100, 620, k_space, true, true},
        {"controller right half, ratio 2", stick, 2, 1, 300, 560, k_right, true, true},
        {"controller left half, ratio 2", stick, 2, 0, 100, 560, k_left, true, true},
        {"controller right half, ratio 1", stick, 1, 1, 300, 560, k_right, false, true},
        {"button_a outside its region, ratio 2", a, 2, 1, 1080, 480, k_space, true, true},
        {"button_a outside its region, ratio 1", a, 1, 1, 1080, 480, k_space, false, false},
        {"button_b, ratio 3", b, 3, 2, 830, 550, k_z, true, true},
    };
    for (const Case& c : cases) {
        // With the view at (1000, 720), a finger at (900, 620) is at (1900, 1340) in the room. A
        // twin that compared raw screen positions with room positions would miss it.
        Touch t("", 1200, 720, c.dpr, 1000, 720);
        t.backend.touch_down(c.point, c.x, c.y);
        c.create();
        t.frames(2);
        // Looks for the case's own key only. Other held keys do not matter until the last check,
        // where the whole set must be empty.
        EXPECT_EQ(t.held().count(c.key) == 1, c.second) << c.kind;
        t.frames(1);
        EXPECT_EQ(t.held().count(c.key) == 1, c.third) << c.kind;
        t.backend.touch_up(c.point, c.x, c.y);
        // Two steps rather than one, since a polled key follows the finger a step late.
        t.frames(2);
        EXPECT_EQ(t.held(), Keys{}) << c.kind << ": lifting the finger lets go";
    }
}

}  // namespace

// The hero builds the layout at its creation and again whenever the browser's size changes.
TEST(TouchControls, AMobileHeroRebuildsOneLayout) {
    Touch t("controls=1\n");
    // build() is not called here, so whatever controls appear were made by the hero.
    rt::create<player>(400, 500);
    for (int resize = 0; resize < 3; ++resize) {
        // The first pass leaves the size alone and tests the layout made at creation. The next two
        // set widths of 1100 and 1200, each different from the one before, so every one counts as
        // a change.
        if (resize > 0) t.backend.set_window_size(1000 + 100 * resize, 600);
        t.frames(6);
        EXPECT_EQ(built(), Layout::stick) << resize;
        // The pause button has a region of its own when it exists, so the total is then 5 instead
        // of 4. Regions surviving from a replaced layout would push it higher.
        const int pause_key = overlays::pause_button.exists() ? 1 : 0;
        EXPECT_EQ(t.regions(), 4 + pause_key) << resize << ": no region left by the layouts the hero replaced";
    }
}
