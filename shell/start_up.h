// Room codes of the title (rm_press), the start-up room (rom_init) and the
// main menu, and the start-up routing: the main menu once the tutorials are
// behind the player, else the tutorial that comes next.
#pragma once

#include <array>

class SaveFile;

// The tutorial keys "1".."5" as the routing reads them (default 0): above 1 cleared, 1 open, 0 locked.
struct TutorialProgress {
    std::array<double, 5> key{};  // key[t - 1] holds tutorial t
};
TutorialProgress read_tutorial_progress(SaveFile& save);
// The first tutorial not cleared yet, or menu once the fifth is cleared.
int next_tutorial_room(const TutorialProgress& progress);

// The room rom_init sends the player to, by the save: menu or hd_tutorial..hd_tutorial5.
int start_up_route(SaveFile& save);

// rm_press: the mobile flag from the OS, the interstitial count cleared.
void rm_press_code();
// rom_init: the globals reset, then straight on (no fade) to start_up_route's room, unless a
// consent panel holds the room for a save without consent: its going routes then.
void rom_init_code();
// menu: a fresh random sequence for the menu's figure and clouds.
void menu_code();
