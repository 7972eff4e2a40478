#include "shell/start_up.h"

#include "runtime/runtime.h"
#include "shell/fm_display.h"
#include "shell/gdpr.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr double k_cleared = 1;           // a tile key above this is cleared
}  // namespace

TutorialProgress read_tutorial_progress(SaveFile& save) {
    TutorialProgress progress;
    for (int t = 1; t <= k_tutorial_count; ++t) progress.key[t - 1] = save.read(tile_key(t), 0);
    return progress;
}

int next_tutorial_room(const TutorialProgress& progress) {
    for (int t = 1; t <= k_tutorial_count; ++t)
        if (rt::le(progress.key[t - 1], k_cleared)) return *tutorial_room(t);
    return room::menu;
}

int start_up_route(SaveFile& save) {
    const TutorialProgress tutorials = read_tutorial_progress(save);
    const double first_world_level = save.read(tile_key(k_tutorial_count + 1), 0);
    if (rt::gt(first_world_level, 0)) return room::menu;
    return next_tutorial_room(tutorials);
}

void rm_press_code() {
    global::mobile = fm_mobile();
    global::games = 0;
}

void rom_init_code() {
    global::games = 0;
    // A pad already plugged in counts as connected: browsers report a pad once,
    // usually at its first press on the title, which holds no gamepad bridge.
    global::pad = -1;
    for (int p = rt::Input::k_pad_count - 1; p >= 0; --p)
        if (rt::input().pad_connected(p)) global::pad = p;
    global::gamepad = global::pad >= 0;
    global::revive_double_coins = false;
    global::external_links = false;
    global::mobile = fm_mobile();
    global::interstitial_loaded = false;
    global::rewarded_loaded = false;
    rt::randomize();
    rt::input().set_double_tap_right_click(false);
    int target = room::menu;
    bool consent_missing = false;
    {
        SaveFile save;
        target = start_up_route(save);
        consent_missing = !consent_settled(save.read(save_key::gdpr, -1), save.read(save_key::under_age, -1));
    }
    // The panel routes when it goes; with consent on file it went at its creation, and this
    // later request decides.
    if (consent_missing && rt::exists<gdpr>()) return;
    rt::room_goto(target);
}

void menu_code() { rt::randomize(); }
