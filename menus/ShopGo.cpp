/*
 * Leads to the shop through link_button's shared press and release handling.
 */
#include "menus/ShopGo.h"

#include "shell/rooms.h"

void ShopGo::act() { go_to(room::rm_shop); }
