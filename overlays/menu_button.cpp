#include "overlays/menu_button.h"

#include "core/control.h"
#include "shell/rooms.h"

namespace {
constexpr double k_slot_dx = -280, k_slot_dy = 200;
}  // namespace

end_button::Slot menu_button::complete_slot() const { return {k_slot_dx, k_slot_dy}; }

void menu_button::act() {
    if (!tutorials_done()) {
        change_room(room::menu);
        return;
    }
    if (!rt::exists<control>()) return;
    if (!classic_run()) {
        change_room(rt::room() == room::hd_tutorial5 ? room::menu : room::level_select);
        return;
    }
    change_room(room::menu);
    // The books close whatever the lives: the world's menu is where the next run starts.
    close_world_run(!lives_left());
}
