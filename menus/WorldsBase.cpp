#include "menus/WorldsBase.h"

#include "menus/menu_header.h"
#include "shell/localization.h"

namespace {
constexpr int k_text_title = 45;
}

void WorldsBase::on_create() { image_speed = 0; }  // the frame is the room's world, not an animation

void WorldsBase::on_draw() { draw_menu_header(*this, localized_text(k_text_title)); }
