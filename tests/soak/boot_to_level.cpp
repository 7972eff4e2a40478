/*
 * Takes the game from its first room into a level by looking at the screen, not by a fixed script.
 * In each pass of boot_to_level, next_key reads the current room and the focused button or tile
 * and names one key, tap presses it and lets it go, and a pause passes before the next look. A
 * screen that is not ready yields 0, which just lets a frame run. The trip ends once in_level
 * finds the hero in a level room. play_a_little looks at nothing and feeds keys by frame count
 * alone.
 */
#include "tests/soak/boot_to_level.h"

#include "core/player.h"
#include "menus/Classic.h"
#include "menus/Level.h"
#include "menus/Levels.h"
#include "menus/LevelsBase.h"
#include "menus/go_button.h"
#include "shell/gdpr.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/start_text.h"
#include "tests/support/game_rig.h"

namespace {

constexpr int k_key_pause = 20;     // frames between two keys: each screen sees one at a time
constexpr int k_first_world_tile = 6;
constexpr int k_tile_column = 2;    // tile 6: the lower tile of the third column

bool in_level(const GameRig& rig) {
    const std::optional<int> n = room_number(rig.room());
    return n && is_level_room(*n) && rt::exists<player>();
}

template <class T> bool focused() {
    const T* b = rt::first<T>();
    return b && b->selected;
}

// The key that takes this screen a step along the way, or 0 to wait.
int next_key(const std::string& room, Way way) {
    // Checked before the room, since either one takes Enter wherever it turns up.
    if (rt::exists<question>() || rt::exists<gdpr>()) return rt::key::enter;  // notices, the consent panel
    if (room == "rm_press") return rt::exists<StartText>() ? rt::key::enter : 0;
    if (room == "menu") {
        const bool ready = way == Way::levels ? focused<Levels>() : focused<Classic>();
        return ready ? rt::key::enter : rt::key::down;  // the buttons stand in one column
    }
    if (room == "level_select") {
        const LevelsBase* nav = rt::first<LevelsBase>();
        if (!nav) return 0;
        // Back and shop rows are left first, then the column is set, then the row: with h2 at 0 on
        // the upper row, right is asked for until h2 is 2, then down, then Enter once tile 6 is
        // selected.
        if (nav->v == LevelsBase::k_back_row) return rt::key::right;
        if (nav->v == LevelsBase::k_shop_row) return rt::key::down;
        if (nav->h2 < k_tile_column) return rt::key::right;
        if (nav->h2 > k_tile_column) return rt::key::left;
        if (nav->v == LevelsBase::k_upper_row) return rt::key::down;
        bool ready = false;
        rt::each<Level>([&](Level& tile) { ready = ready || (tile.level == k_first_world_tile && tile.selected); });
        return ready ? rt::key::enter : 0;
    }
    if (menu_room_world(room_number(room).value_or(-1))) return focused<go_button>() ? rt::key::enter : 0;
    return 0;
}

void tap(GameRig& rig, int key) {
    rig.backend.key_down(key);
    rig.frames(1);
    rig.backend.key_up(key);
    rig.frames(1);
}

}  // namespace

std::string Trip::path() const {
    std::string out;
    for (const std::string& r : rooms) out += (out.empty() ? "" : " > ") + r;
    return out;
}

Trip boot_to_level(GameRig& rig, Way way, int frame_limit) {
    Trip trip;
    if (!rig.start()) return trip;
    trip.rooms.push_back(rig.room());
    int wait = 0;
    for (int f = 0; f < frame_limit; ++f) {
        // Noted before the level check, so the level's own room ends the list.
        if (trip.rooms.back() != rig.room()) trip.rooms.push_back(rig.room());
        if (in_level(rig)) {
            trip.reached = true;
            return trip;
        }
        const int key = wait > 0 ? 0 : next_key(rig.room(), way);
        if (key != 0) {
            tap(rig, key);
            wait = k_key_pause;
        } else {
            rig.frames(1);
            if (wait > 0) --wait;
        }
    }
    return trip;
}

void play_a_little(GameRig& rig, int frames) {
    rig.backend.key_down(rt::key::right);
    for (int f = 0; f < frames; ++f) {
        // Space is held for 20 of every 40 frames and z for 2 of every 30, so shots at frames 0
        // and 30 start with space up, those at 60 and 90 with it down.
        if (f % 40 == 10) rig.backend.key_down(rt::key::space);
        if (f % 40 == 30) rig.backend.key_up(rt::key::space);
        if (f % 30 == 0) rig.backend.key_down(rt::key::z);
        if (f % 30 == 2) rig.backend.key_up(rt::key::z);
        rig.frames(1);
    }
    rig.backend.key_up(rt::key::right);
}
