// Registration list of the game: every kind by the name room data uses,
// grouped by family, then the room table in room order and the room codes.
#include "shell/game.h"

#include "core/fireball.h"
#include "core/player.h"
#include "core/player_death.h"
#include "runtime/runtime.h"
#include "shell/ctrl_tween.h"
#include "shell/fadein.h"
#include "shell/fadeout.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/player_menu.h"
#include "shell/rooms.h"
#include "shell/start_text.h"
#include "shell/start_up.h"
#include "shell/transition.h"

namespace {

constexpr double k_cover_depth = -100000;  // fades cover every instance

void register_kinds(rt::Kinds& kinds) {
    // ---- Shell: start-up and title
    kinds.add<fm_display>("fm_display", {.persistent = true});
    kinds.add<StartText>("StartText");

    // ---- Shell: transitions, fades and tweens
    kinds.add<Transition>("Transition");
    kinds.add<fadein>("fadein", {.depth = k_cover_depth});
    kinds.add<fadeout>("fadeout", {.depth = k_cover_depth});
    // The boot room places one persistent runner, so every room has one; the
    // runners that dialogs and end screens create stay in their room.
    kinds.add<Ctrl_tween>("Ctrl_tween");

    // ---- Hero
    kinds.add<player>("player", {.sprite = "sprBrixoIdle", .mask = "spr_player_mask"});
    kinds.add<player_death>("player_death", {.sprite = "sprBrixoDeath"});
    kinds.add<fireball>("fireball", {.sprite = "sprFireball"});

    // ---- Menus
    kinds.add<PlayerMenu>("PlayerMenu", {.sprite = "sprBrixoIdle"});
}

void register_rooms() {
    // The boot room holds the display controller and must come right before rm_press.
    rt::room_add(-1, std::string(k_boot_room_name));
    for (int number = 0; number < room::count; ++number) rt::room_add(number, std::string(*room_name(number)));

    rt::room_set_code("rm_press", rm_press_code);
    rt::room_set_code("rom_init", rom_init_code);
    rt::room_set_code("menu", menu_code);
}

}  // namespace

void brixo_register(rt::Runtime& runtime) {
    // Globals start with their start-up values in every run of the game.
    reset_game_globals(!runtime.system().is_desktop());
    register_kinds(runtime.kinds());
    register_rooms();
}
