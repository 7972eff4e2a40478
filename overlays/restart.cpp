/*
 * A press reaches act(), which tests the kind of run and the lives before it asks for the current
 * room again; a refusal leaves the panel standing, with a text and a sound. The creation and step
 * handlers run end_button's own work first and then empty msg.
 */
#include "overlays/restart.h"

#include "overlays/FadingText.h"
#include "shell/portal_calls.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {
constexpr double k_complete_dx = -30, k_failed_dx = 220, k_slot_dy = 200;
constexpr int k_refusal_priority = 10;
constexpr int k_revive_event = 10;
constexpr double k_default_lives = 2;
}  // namespace

end_button::Slot restart::complete_slot() const { return {k_complete_dx, k_slot_dy}; }
end_button::Slot restart::failed_slot() const { return {k_failed_dx, k_slot_dy}; }

void restart::on_create() {
    end_button::on_create();
    msg.clear();
}

void restart::on_step() {
    end_button::on_step();
    msg.clear();
}

void restart::act() {
    const bool classic = classic_run();
    // Lives matter only in a classic run: free play passes on the first test and restarts even
    // with none left.
    if (!classic || lives_left()) {
        change_room(rt::room());
        commercial_break();
    } else {
        rt::create<FadingText>(0, 0);  // it stands in the middle of the view
        play_sound("sfx_death", k_refusal_priority);
    }
    // Reached after a refusal too, so a classic run keeps its world score and coins either way.
    if (classic) keep_world_run();
}

void restart::on_user(int n) {
    if (n != k_revive_event || room_change_started()) return;
    {
        SaveFile save;
        const double lives = save.read(save_key::lives, k_default_lives);
        save.write(save_key::revive, 1);
        save.write(save_key::lives, lives + 1);
    }
    change_room(rt::room());
    keep_world_run();
}

void restart::dialog_answer(std::string_view id, bool accepted) {
    if (id != msg || accepted || room_change_started()) return;
    change_room(room::menu);
    close_world_run(true);
}
