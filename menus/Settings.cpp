/*
 * Starts the transition to the settings room once link_button counts a release.
 */
#include "menus/Settings.h"

#include "shell/rooms.h"

void Settings::act() { go_to(room::rm_settings); }
