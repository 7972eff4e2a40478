/*
 * Gives a failed attempt another go through the save file: act() writes the revive marks and one
 * more life, then restarts the room. Creation fixes whether this panel may revive for free, and
 * each step refreshes the stock that act() tests.
 */
#include "overlays/revive.h"

#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/portal_calls.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {
constexpr double k_slot_dx = -30, k_slot_dy = 350;
constexpr double k_revives_at_creation = 5;  // the stock's defaults as read at creation and every step
constexpr double k_revives_every_step = 10;
constexpr double k_default_lives = 2;
constexpr int k_refusal_priority = 1;
constexpr int k_caption_text = 21;        // "Revive!"
constexpr std::size_t k_caption_fit = 9;  // longer captions are drawn smaller
constexpr double k_long_caption_scale = 0.8;
constexpr uint32_t k_greyed = 4210752;
}  // namespace

end_button::Slot revive::complete_slot() const { return {k_slot_dx, k_slot_dy}; }

void revive::on_create() {
    end_button::on_create();
    if (rt::count<revive>() >= 2) destroy();  // the first one has already taken the key
    SaveFile save;
    revives = save.read(save_key::revives, k_revives_at_creation);
    // Read and then reset at once, so a refusal lasts for one panel: act() stores 1, the next
    // panel reads it and writes 0, and the one after that reads 0.
    previous_revive = save.read(save_key::previous_revive, 0) != 0;
    save.write(save_key::previous_revive, 0);
}

void revive::on_step() {
    end_button::on_step();
    SaveFile save;
    revives = save.read(save_key::revives, k_revives_every_step);
}

void revive::act() {
    // Tested ahead of previous_revive, so with the global set or no stock even a greyed button
    // asks for the rewarded break.
    if (global::revive_double_coins || rt::eq(revives, 0)) {
        rewarded_break_revive();
        return;
    }
    if (previous_revive) {
        play_sound("sfx_death", k_refusal_priority);
        return;
    }
    {
        SaveFile save;
        const double lives = save.read(save_key::lives, k_default_lives);
        save.write(save_key::revive, 1);
        save.write(save_key::previous_revive, 1);
        save.write(save_key::lives, lives + 1);
    }
    change_room(rt::room());  // the new hero starts at the checkpoint nearest the death
}

uint32_t revive::body_tint() const { return previous_revive ? k_greyed : rt::c_white; }

void revive::on_draw_end() {
    end_button::on_draw_end();
    const std::string caption = localized_text(k_caption_text);
    const double t = image_xscale;
    // With image_xscale 0.5, a caption of length 9 is drawn at 0.5 and one of length 10 at 0.4.
    draw_caption(caption, text_length(caption) > k_caption_fit ? k_long_caption_scale * t : t);
}
