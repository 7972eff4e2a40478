// gamepad_bridge: picks the pad in use, follows pads coming and going, turns
// the pad into simulated keys where the hero does not read it, and raises the
// shop-tutorial notice at room start.
#include "core/gamepad_bridge.h"

#include <array>
#include <string>

#include "core/player.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/overlay_kinds.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

// Stick: a light nudge moves the menus sideways; up and down, and sideways
// under a dialog over a level, need a firm push.
constexpr double k_stick_x = 0.3;
constexpr double k_stick_x_held_pause = 0.6;
constexpr double k_stick_y = 0.6;
constexpr int k_stick_pad = 0;  // the stick is read on pad 0, whichever pad is in use

// Shop-tutorial notice: stage s (0..2) shows texts 126 + 3s .. 128 + 3s under title 125.
constexpr int k_notice_title = 125;
constexpr int k_notice_first_text = 126;
constexpr int k_notice_lines = 3;
constexpr int k_last_notice_stage = 2;  // 3: the shop tutorial is done

struct ButtonKey { int button, key; };

// Buttons that stand for keys outside play, in the order their edges are simulated.
constexpr std::array<ButtonKey, 7> k_button_keys{{
    {rt::pad_button::dpad_right, rt::key::right},
    {rt::pad_button::dpad_left, rt::key::left},
    {rt::pad_button::dpad_up, rt::key::up},
    {rt::pad_button::dpad_down, rt::key::down},
    {rt::pad_button::face1, rt::key::space},
    {rt::pad_button::face3, rt::key::z},
    {rt::pad_button::face2, rt::key::z},
}};

// Start and select are the pause key in every state.
constexpr std::array<int, 2> k_pause_buttons{rt::pad_button::start, rt::pad_button::select};

// Every key the bridge may be holding down.
constexpr std::array<int, 7> k_bridge_keys{rt::key::right, rt::key::left, rt::key::up, rt::key::down,
                                           rt::key::space, rt::key::z, rt::key::p};

void release_buttons(rt::Input& in, int pad) {
    for (const ButtonKey& b : k_button_keys)
        if (in.pad_released(pad, b.button)) in.simulate_release(b.key);
}

// Presses `positive` at or past +threshold, `negative` at or past -threshold,
// and lets both go in between (so a resting stick also ends a d-pad push).
void stick_axis(rt::Input& in, int axis, double threshold, int positive, int negative) {
    const double v = in.pad_axis(k_stick_pad, axis);
    if (v >= threshold) {
        in.simulate_press(positive);
    } else if (v <= -threshold) {
        in.simulate_press(negative);
    } else {
        in.simulate_release(positive);
        in.simulate_release(negative);
    }
}

}  // namespace

BridgeState bridge_state() {
    if (!rt::exists<player>() || overlays::pause_menu.exists() || overlays::level_complete.exists())
        return BridgeState::outside_play;
    return global::pausa ? BridgeState::held_pause : BridgeState::in_play;
}

// ---- Pad in use: the lowest pad with any button held ----

void gamepad_bridge::on_begin_step() {
    const rt::Input& in = rt::input();
    for (int pad = 0; pad < rt::Input::k_pad_count; ++pad)
        for (int button = 0; button < rt::Input::k_pad_buttons; ++button)
            if (in.pad_held(pad, button)) {
                global::pad = pad;
                return;
            }
}

// ---- Pads coming and going ----

void gamepad_bridge::on_pad_connected(int pad) {
    global::pad = pad;
    global::gamepad = true;
}

// Any loss stops the simulation until the next discovery, even with another
// pad still connected. The keys the pad may hold down come up with it, so an
// unplugged pad leaves no arrow running the hero or Space held in a menu.
void gamepad_bridge::on_pad_lost(int pad) {
    if (global::gamepad) {
        rt::Input& in = rt::input();
        for (int key : k_bridge_keys)
            if (in.key_held(key)) in.simulate_release(key);
    }
    global::gamepad = false;
    global::pad = -1;
}

// ---- Pad to keys ----

void gamepad_bridge::on_step() {
    if (!global::gamepad) return;
    rt::Input& in = rt::input();
    const int pad = global::pad;

    switch (bridge_state()) {
        case BridgeState::outside_play:
            for (const ButtonKey& b : k_button_keys)
                if (in.pad_pressed(pad, b.button)) in.simulate_press(b.key);
            release_buttons(in, pad);
            stick_axis(in, 0, k_stick_x, rt::key::right, rt::key::left);
            stick_axis(in, 1, k_stick_y, rt::key::down, rt::key::up);
            break;
        case BridgeState::in_play:
            break;  // the hero reads the pad itself
        case BridgeState::held_pause:
            // Only face button 1 presses anything: Space answers the dialog's
            // Accept, so a player with just a pad can close it.
            if (in.pad_pressed(pad, rt::pad_button::face1)) in.simulate_press(rt::key::space);
            release_buttons(in, pad);
            stick_axis(in, 0, k_stick_x_held_pause, rt::key::right, rt::key::left);
            break;
    }

    for (int button : k_pause_buttons)
        if (in.pad_pressed(pad, button)) in.simulate_press(rt::key::p);
    for (int button : k_pause_buttons)
        if (in.pad_released(pad, button)) in.simulate_release(rt::key::p);
}

// ---- Shop-tutorial notice ----

void gamepad_bridge::on_room_start() {
    // The start-up room moves on in its first step; the room it leads to raises the notice.
    if (rt::room() == room::rom_init) return;

    int stage = -1;
    {
        SaveFile save;
        if (save.read(tile_key(world_level_tile(1)), 0) <= 0) return;  // tutorials not behind the player
        stage = checked_index(save.read(save_key::shop_tutorial, 0), -1, 0, k_last_notice_stage);
    }
    if (stage < 0) return;

    const int first = k_notice_first_text + k_notice_lines * stage;
    open_notice(localized_text(k_notice_title), localized_text(first), localized_text(first + 1), localized_text(first + 2));
}
