#include "overlays/double_coins.h"

#include "overlays/revive.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/portal_calls.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "shell/transition.h"

namespace {
constexpr double k_slot_dx = -30, k_slot_dy = 350;
constexpr double k_video_below = 500;  // coins from which no video is offered
constexpr int k_refusal_priority = 1;
constexpr int k_caption_text = 20;     // "2x coins!"
constexpr int k_cancel_alarm = 0;      // drops a room change and the revive mark; nothing arms it
}  // namespace

end_button::Slot double_coins::complete_slot() const { return {k_slot_dx, k_slot_dy}; }

void double_coins::on_create() {
    end_button::on_create();
    amount = 0;
    rt::destroy_all<revive>();  // they share the slot
}

void double_coins::act() {
    amount = global::coins;
    if (amount < k_video_below) rewarded_break_double_coins();
    else play_sound("sfx_death", k_refusal_priority);
}

void double_coins::on_alarm(int n) {
    if (n != k_cancel_alarm) return;
    rt::destroy_all<Transition>();
    SaveFile save;
    save.write(save_key::revive, 0);
}

void double_coins::on_draw_end() {
    end_button::on_draw_end();
    draw_caption(localized_text(k_caption_text), image_xscale);
}
