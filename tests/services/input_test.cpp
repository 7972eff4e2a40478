// Input: simulated-key latching, virtual keys held by touches, the pointer,
// and gamepad queries on missing pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/input.h"

namespace {

// Each code goes unchanged to the backend's key_down and to the input's simulate_press, so both
// ways in must agree on one numbering.
constexpr int k_left = 37, k_right = 39, k_space = 32, k_z = 90;

// The backend is where raw events are queued, and the input is the object under test. A new Rig
// for each case keeps held keys from leaking into the next one.
struct Rig {
    rt::HeadlessBackend backend;
    rt::Input input;
    // Takes one sample: everything the backend queued since the last step reaches the input
    // together. Simulated keys bypass the backend and wait inside the input, but they too show
    // only after this call.
    void step() {
        std::vector<rt::InputEvent> events;
        // One state for each pad from 0 to 3, which makes 4 the first index past the end in the
        // gamepad test.
        rt::PadState pads[4];
        backend.poll_input(events, pads);
        input.sample(events, pads);
    }
};

// One action between two samples: simulated or real edges of one key.
enum class Act { sim_press, sim_release, real_down, real_up };

// held, pressed and released are what the queries must return after the acts are sampled. pressed
// and released are edges of the step, so both can be true at once.
struct LatchCase {
    const char* name;
    std::vector<Act> before;  // acted and sampled first (sets the starting state)
    std::vector<Act> acts;    // acted during the step under test
    bool held, pressed, released;
};

// The simulated acts call the input directly, while the real ones go through the backend and
// arrive with the next step. All four drive k_right, so a case can mix both sources on one key.
void act(Rig& rig, Act a) {
    switch (a) {
        case Act::sim_press: rig.input.simulate_press(k_right); break;
        case Act::sim_release: rig.input.simulate_release(k_right); break;
        case Act::real_down: rig.backend.key_down(k_right); break;
        case Act::real_up: rig.backend.key_up(k_right); break;
    }
}

TEST(InputLatching, SimulatedAndRealKeysShareOneState) {
    using A = Act;
    // The three flags read held, pressed, released. For press, release, press from an up key, the
    // last act leaves it held, and both edges are true because it went down and also came up
    // within the step.
    const LatchCase cases[] = {
        {"simulated press", {}, {A::sim_press}, true, true, false},
        {"press and release in one step is one fresh press", {}, {A::sim_press, A::sim_release}, false, true, true},
        {"press, release, press", {}, {A::sim_press, A::sim_release, A::sim_press}, true, true, true},
        {"press of a simulated-held key is no fresh press", {A::sim_press}, {A::sim_press}, true, false, false},
        {"press of a real-held key is no fresh press", {A::real_down}, {A::sim_press}, true, false, false},
        {"simulated release of a real key", {A::real_down}, {A::sim_release}, false, false, true},
        {"real release of a simulated key", {A::sim_press}, {A::real_up}, false, false, true},
        {"release of a key that is up", {}, {A::sim_release}, false, false, false},
        {"keyboard repeat is no fresh press", {A::real_down}, {A::real_down}, true, false, false},
        {"simulated press then real release, same step", {}, {A::sim_press, A::real_up}, false, true, true},
        {"held stays held without events", {A::sim_press}, {}, true, false, false},
    };
    for (const LatchCase& c : cases) {
        Rig rig;
        for (Act a : c.before) act(rig, a);
        rig.step();
        // Taken after the starting state is sampled, so the comparison below shows that the acts
        // alone change nothing.
        bool was_held = rig.input.key_held(k_right);
        for (Act a : c.acts) act(rig, a);
        // A second key is pressed in every case, so even a case with no acts checks that a
        // simulated press waits for the sample.
        rig.input.simulate_press(k_space);
        EXPECT_EQ(rig.input.key_held(k_right), was_held) << c.name << ": nothing changes before the sample";
        EXPECT_FALSE(rig.input.key_held(k_space)) << c.name;
        rig.step();
        EXPECT_EQ(rig.input.key_held(k_right), c.held) << c.name;
        EXPECT_EQ(rig.input.key_pressed(k_right), c.pressed) << c.name;
        EXPECT_EQ(rig.input.key_released(k_right), c.released) << c.name;
        // Counts k_right only, because k_space is also in the pressed list and would spoil a check
        // on the list's size.
        auto events_of = [](const std::vector<int>& list) { return std::count(list.begin(), list.end(), k_right); };
        EXPECT_EQ(events_of(rig.input.keys_pressed()), c.pressed ? 1 : 0) << c.name << ": one key-press event";
        EXPECT_EQ(events_of(rig.input.keys_released()), c.released ? 1 : 0) << c.name;
        // A step with no new acts: the edges must go while the held state stays as the acts left
        // it.
        rig.step();
        EXPECT_FALSE(rig.input.key_pressed(k_right)) << c.name << ": edges last one step";
        EXPECT_FALSE(rig.input.key_released(k_right)) << c.name;
        EXPECT_EQ(rig.input.key_held(k_right), c.held) << c.name;
    }
}

TEST(InputLatching, StickHeldPastThresholdGivesOneFreshPressPerDeflection) {
    // The gamepad bridge presses the arrow every step while the stick is out.
    Rig rig;
    int fresh = 0;
    // Five presses with no release between them: the first step finds the key up and counts 1, the
    // other four find it held and add 0.
    for (int i = 0; i < 5; ++i) {
        rig.input.simulate_press(k_right);
        rig.step();
        fresh += rig.input.key_pressed(k_right);
    }
    EXPECT_EQ(fresh, 1);
    rig.input.simulate_release(k_right);
    rig.step();
    EXPECT_TRUE(rig.input.key_released(k_right));
    EXPECT_FALSE(rig.input.any_key_held());
}

TEST(InputLatching, AnyKeyAndEventOrder) {
    Rig rig;
    rig.backend.key_down(k_z);
    // Called after the backend's key_down, yet expected first in the list below: the order comes
    // from the source of the edge, not from the order of the calls.
    rig.input.simulate_press(k_space);
    rig.step();
    EXPECT_TRUE(rig.input.any_key_pressed());
    EXPECT_TRUE(rig.input.any_key_held());
    // An assert, because the two lines below index the list and must not run if it is shorter.
    ASSERT_EQ(rig.input.keys_pressed().size(), 2u);
    EXPECT_EQ(rig.input.keys_pressed()[0], k_space) << "simulated edges of the last frame come first";
    EXPECT_EQ(rig.input.keys_pressed()[1], k_z);
    // Codes outside the key range, below and above, must read as not held.
    EXPECT_FALSE(rig.input.key_held(-1));
    EXPECT_FALSE(rig.input.key_held(1000));
}

// Virtual keys ---------------------------------------------------------------

struct TouchCase {
    const char* name;
    // Window position of the touch. No overlay mapping is set in this test, so the rectangles are
    // compared with these numbers as they stand.
    double x, y;
    bool left, right;
};

TEST(VirtualKeys, TouchesInsideRectanglesHoldTheirKeys) {
    // Four-button layout on a 720-high overlay: Left -30..230, Right 170..430, y 490..750.
    const TouchCase cases[] = {
        {"inside left", 50, 600, true, false},
        {"overlap holds both", 200, 600, true, true},
        {"inside right", 400, 600, false, true},
        {"above both", 200, 400, false, false},
        {"right edge is outside (half-open)", 430, 600, false, false},
        {"left edge is inside", 170, 600, true, true},
    };
    for (const TouchCase& c : cases) {
        Rig rig;
        // The arguments are x, y, width, height. The left key ends at -30 + 260 = 230 and the
        // right one spans 170 to 430, so a touch at 170 or 200 holds both, and one at 430 holds
        // neither.
        rig.input.add_virtual_key(-30, 490, 260, 260, k_left);
        rig.input.add_virtual_key(170, 490, 260, 260, k_right);
        rig.backend.touch_down(1, c.x, c.y);
        rig.step();
        EXPECT_EQ(rig.input.key_held(k_left), c.left) << c.name;
        EXPECT_EQ(rig.input.key_held(k_right), c.right) << c.name;
        EXPECT_EQ(rig.input.key_pressed(k_left), c.left) << c.name << ": raises the key-press event";
        rig.backend.touch_up(1, c.x, c.y);
        rig.step();
        EXPECT_FALSE(rig.input.key_held(k_left)) << c.name;
        EXPECT_FALSE(rig.input.key_held(k_right)) << c.name;
        EXPECT_EQ(rig.input.key_released(k_left), c.left) << c.name << ": raises the key-release event";
    }
}

TEST(VirtualKeys, FollowsFingersAcrossRectanglesAndMapping) {
    Rig rig;
    // Window pixels are twice overlay pixels (device pixel ratio 2).
    rig.input.set_overlay_mapping(0.5, 0.5, 0, 0);
    // The returned handle is what removes this one key later on.
    int jump = rig.input.add_virtual_key(900, 500, 200, 200, k_space);
    rig.backend.touch_down(2, 2000, 1200);  // overlay (1000, 600)
    rig.step();
    EXPECT_TRUE(rig.input.key_held(k_space));
    rig.backend.touch_move(2, 2000, 800);  // overlay (1000, 400): slid out
    rig.step();
    EXPECT_FALSE(rig.input.key_held(k_space));
    EXPECT_TRUE(rig.input.key_released(k_space));
    rig.backend.touch_move(2, 2000, 1200);  // slid back in
    rig.step();
    // The finger never left the screen, so it is entering the rectangle that gives the fresh
    // press, not the start of the touch.
    EXPECT_TRUE(rig.input.key_pressed(k_space));
    rig.input.remove_virtual_key(jump);
    EXPECT_TRUE(rig.input.key_held(k_space)) << "removal shows at the next sample";
    rig.step();
    EXPECT_FALSE(rig.input.key_held(k_space));
    EXPECT_EQ(rig.input.virtual_key_count(), 0);
}

TEST(VirtualKeys, MouseTapsAndKeyboardShareTheKey) {
    Rig rig;
    rig.input.add_virtual_key(0, 0, 100, 100, k_z);
    // A mouse click that goes down and up within one step still presses once.
    rig.backend.mouse_down(0, 50, 50);
    rig.backend.mouse_up(0, 50, 50);
    rig.step();
    EXPECT_TRUE(rig.input.key_pressed(k_z));
    // The release edge is expected one sample after the press, although the button was already up
    // when the first sample was taken.
    rig.step();
    EXPECT_TRUE(rig.input.key_released(k_z));

    // The keyboard still holds Z after the finger lifts.
    rig.backend.key_down(k_z);
    rig.backend.touch_down(0, 50, 50);
    rig.step();
    // Lifting the finger removes one of two holders. The key stays down until the keyboard lets go
    // as well.
    rig.backend.touch_up(0, 50, 50);
    rig.step();
    EXPECT_TRUE(rig.input.key_held(k_z));
    rig.backend.key_up(k_z);
    rig.step();
    EXPECT_FALSE(rig.input.key_held(k_z));

    // Clearing (room end) releases what the virtual keys held.
    rig.backend.touch_down(0, 50, 50);
    rig.step();
    // The finger is still down here, so only the removal of its rectangle can release the key.
    rig.input.clear_virtual_keys();
    rig.step();
    EXPECT_FALSE(rig.input.key_held(k_z));
}

// Pointer ----------------------------------------------------------------------

TEST(Pointer, MouseAndFirstTouchArePointerZero) {
    Rig rig;
    // Scale 1 with the view's corner added: window (100, 200) becomes room (100 + 300, 200 + 40) =
    // (400, 240), while the window coordinate stays 100.
    rig.input.set_room_mapping(1, 1, 300, 40);  // view 0 at (300, 40)
    rig.backend.touch_down(0, 100, 200);
    rig.step();
    EXPECT_TRUE(rig.input.mouse_pressed(rt::MouseButton::left));
    EXPECT_TRUE(rig.input.touch_pressed(0));
    EXPECT_DOUBLE_EQ(rig.input.mouse_room_x(), 400);
    EXPECT_DOUBLE_EQ(rig.input.mouse_room_y(), 240);
    EXPECT_DOUBLE_EQ(rig.input.mouse_window_x(), 100);
    // The right button goes down in the step in which the touch lifts, so the left button's
    // release must not disturb it.
    rig.backend.mouse_down(1, 10, 10);
    rig.backend.touch_up(0, 100, 200);
    rig.step();
    EXPECT_TRUE(rig.input.mouse_released(rt::MouseButton::left));
    EXPECT_TRUE(rig.input.mouse_held(rt::MouseButton::right));
    EXPECT_FALSE(rig.input.touch_held(0));
    // Point 3 is the last of the four, so this is the upper edge of the valid range.
    rig.backend.touch_down(3, 5, 6);
    rig.backend.touch_down(7, 5, 6);  // beyond the four points: ignored
    rig.step();
    EXPECT_TRUE(rig.input.touch_pressed(3));
    EXPECT_FALSE(rig.input.touch_held(7));
    EXPECT_FALSE(rig.input.touch_held(-1));
    rig.backend.mouse_leave();
    rig.step();
    EXPECT_FALSE(rig.input.pointer_in_window());
}

// Gamepads ---------------------------------------------------------------------

TEST(Gamepads, MissingOrDisconnectedPadsReadAsNothing) {
    Rig rig;
    rig.backend.pad_connect(2);
    rig.backend.set_pad_button(2, 0, true);
    rig.backend.set_pad_axis(2, 0, 0.7);
    // A button set on a pad that was never connected must neither raise a connection event nor
    // read as held.
    rig.backend.set_pad_button(1, 0, true);  // pad 1 is not connected
    rig.step();
    ASSERT_EQ(rig.input.pad_events().size(), 1u);
    EXPECT_EQ(rig.input.pad_events()[0].pad, 2);
    EXPECT_TRUE(rig.input.pad_events()[0].connected);
    EXPECT_TRUE(rig.input.pad_held(2, 0));
    EXPECT_TRUE(rig.input.pad_pressed(2, 0));
    EXPECT_DOUBLE_EQ(rig.input.pad_axis(2, 0), 0.7);
    struct Query { int pad, button; };
    // In turn: a pad below the range, a pad that is not connected, a pad past the last one, and a
    // button past each end of the range on the connected pad.
    for (Query q : {Query{-1, 0}, Query{1, 0}, Query{4, 0}, Query{2, 16}, Query{2, -1}}) {
        EXPECT_FALSE(rig.input.pad_held(q.pad, q.button)) << q.pad << "/" << q.button;
        EXPECT_FALSE(rig.input.pad_pressed(q.pad, q.button)) << q.pad << "/" << q.button;
    }
    EXPECT_EQ(rig.input.pad_axis(-1, 0), 0);
    EXPECT_FALSE(rig.input.pad_connected(-1));

    // Nothing changed since the last sample. The button is still down, but its press edge and the
    // connection event must be gone.
    rig.step();
    EXPECT_TRUE(rig.input.pad_events().empty()) << "events are for one frame";
    EXPECT_FALSE(rig.input.pad_pressed(2, 0));
    rig.backend.set_pad_button(2, 0, false);
    rig.step();
    EXPECT_TRUE(rig.input.pad_released(2, 0));

    // The axis was left at 0.7, so the 0 read below comes from the disconnection and not from the
    // stick returning to rest.
    rig.backend.pad_disconnect(2);
    rig.step();
    ASSERT_EQ(rig.input.pad_events().size(), 1u);
    EXPECT_FALSE(rig.input.pad_events()[0].connected);
    EXPECT_FALSE(rig.input.pad_connected(2));
    EXPECT_EQ(rig.input.pad_axis(2, 0), 0);
}

}  // namespace
