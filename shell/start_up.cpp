#include "shell/start_up.h"

#include "runtime/runtime.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

int start_up_route(SaveFile& save) {
    // The consent keys are read but do not change the route.
    save.read(save_key::gdpr, -1);
    double tutorial[6] = {};
    for (int t = 1; t <= 5; ++t) tutorial[t] = save.read(tile_key(t), 0);
    double first_world_level = save.read(tile_key(6), 0);
    save.read(save_key::under_age, -1);

    // Above 1 means cleared, 1 open, 0 locked.
    if (rt::gt(first_world_level, 0)) return room::menu;
    if (rt::le(tutorial[1], 1)) return room::hd_tutorial;
    for (int t = 2; t <= 5; ++t)
        if (rt::gt(tutorial[t - 1], 1) && rt::le(tutorial[t], 1)) return *tutorial_room(t);
    return room::menu;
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
    int target = room::menu;
    {
        SaveFile save;
        target = start_up_route(save);
    }
    rt::room_goto(target);
}

void menu_code() { rt::randomize(); }
