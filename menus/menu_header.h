// The title panels of the world menus and the level select: the panel's own
// sprite, then its title in two tones, top-aligned and centred on the panel.
#pragma once

#include <string_view>

#include "runtime/runtime.h"

void draw_menu_header(const rt::Instance& panel, std::string_view title);
