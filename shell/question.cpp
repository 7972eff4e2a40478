/*
 * Runs a modal dialog from its slide-in to its removal. Creation fills in default texts, the
 * preview sprites and the saved ownership; alarm 0 then adds the buttons, and each step holds the
 * game back while the panel eases towards target_y. Closing only moves that target above the
 * screen, and the step code destroys the dialog once it is far enough up. Destruction wakes what
 * was held back and may open follow-up dialogs.
 */
#include "shell/question.h"

#include "shell/accept.h"
#include "shell/approach.h"
#include "shell/ctrl_tween.h"
#include "shell/dummy.h"
#include "shell/gdpr.h"
#include "shell/globals.h"
#include "shell/hero_looks.h"
#include "shell/localization.h"
#include "shell/no_button.h"
#include "shell/overlay_kinds.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/shop_kinds.h"
#include "shell/view_fit.h"
#include "shell/sounds.h"
#include "shell/transition.h"
#include "shell/yes_button.h"

namespace {
constexpr double k_slide = 0.05;          // of the gap to target_y, each step
constexpr double k_dim_max = 0.75;
constexpr double k_dim_step = 0.025;
// This target must lie beyond the line set by k_gone_height, because easing covers only part of
// the gap each step and would never quite arrive. With a drawn height of 600 the panel heads for
// -720 and counts as gone at -400.
constexpr double k_close_height = -1.2;   // times the drawn height
constexpr double k_gone_height = -1.5;    // drawn height over this: gone
constexpr int k_title_rule_priority = 10;
constexpr int k_follow_up_priority = 2;
constexpr int k_display_alarm = 9, k_centre_alarm = 10;
constexpr int k_preview_hat = 1;          // the classic hat of the default preview
constexpr std::string_view k_instances_layer = "Instances_1";  // level_select's layer shown under a dialog
constexpr std::string_view k_age_no_label = "No";

bool in_shop_rooms() { return rt::room() == room::rm_shop || rt::room() == room::rm_iap; }

void show_level_select_layer(bool visible) {
    if (rt::room() == room::level_select && rt::layer_exists(k_instances_layer))
        rt::layer_set_visible(k_instances_layer, visible);
}
}  // namespace

// Without a sprite the height is 0, which puts both the closing target and the gone line at y = 0.
double question::panel_height() const { return sprite_index >= 0 ? rt::sprites().height(sprite_index) : 0; }

// Nothing is destroyed here; on_step does the slide, the fade and the removal. Clearing `ac` turns
// the fade towards 0.
void question::close() {
    target_y = k_close_height * k_panel_scale * panel_height();
    ac = false;
    pressed = true;
}

// Setting `reward` makes alarm 0 create a single accept button. The bubble text is cleared because
// on_create has filled it with a default. The caller may still set fields on the returned dialog
// before that alarm runs.
question* open_notice(const std::string& title, const std::string& text, const std::string& text2,
                      const std::string& text3) {
    question* q = rt::create<question>(0, 0);
    q->reward = true;
    q->title = title;
    q->text = text;
    q->text2 = text2;
    q->text3 = text3;
    q->text4.clear();
    return q;
}

// `reward` is left alone, so alarm 0 takes its yes/no branch unless the caller sets that flag.
question* open_offer(const std::string& title, const std::string& text, const std::string& text2,
                     const std::string& text3, const std::string& bubble) {
    question* q = rt::create<question>(0, 0);
    q->purchase = true;
    q->title = title;
    q->text = text;
    q->text2 = text2;
    q->text3 = text3;
    q->text4 = bubble;
    return q;
}

void question::on_create() {
    title = localized_text(23);
    text = localized_text(24);
    text2 = localized_text(25);
    text3 = localized_text(26);
    text4 = localized_text(27);

    // The preview dresses the hero the shop shows, or hero 1.
    int hero = 1;
    if (const hero_preview* shown = shop::player_shop.first())
        hero = checked_index(shown->player, 1, 1, k_hero_count);
    const HeroLayers looks = hero_layers(hero, k_preview_hat, 0);
    spritebase = looks.spritejump;
    spritehead = looks.spriteheadjump;
    // The hat comes from hero 1's looks whichever hero is shown, unlike the body and head sprites.
    spritehat = hero_layers(1, k_preview_hat, 0).costumeheadjump;
    spritecostume = -1;

    rt::create<Ctrl_tween>(x, y);  // a second runner removes itself
    pressed = false;
    alpha = 0;
    ac = true;

    const double h = panel_height();
    const int r = rt::room();
    if (r == room::rm_iap || r == room::rm_shop || r == room::menu) {
        x = rt::room_width() / 2;
        y = -h;
        target_y = rt::room_height() / 2;
    } else {
        const rt::RoomArea v = rt::view_area();
        x = v.x + v.width / 2;
        y = v.y - h;
        target_y = v.y + v.height / 2;
    }
    // Here the view's left edge is left out: a view at x 300 and 800 wide gives 400, where the
    // branch above gives 700.
    if (r == room::level_select) x = rt::view_area().width / 2;
    image_xscale = image_yscale = k_panel_scale;
    // The buttons wait for an alarm because their choice depends on `reward`, `age` and `title`,
    // which the creator sets only after on_create has run.
    alarm[0] = 1;

    {
        SaveFile save;
        current_coins = save.read(save_key::money, 0);
        // A missing entry reads as 0, so it counts as not owned; only a stored 1 counts as owned.
        for (size_t i = 0; i < owned_hats.size(); ++i) owned_hats[i] = rt::eq(save.read(save_key::hats[i], 0), 1);
        for (size_t i = 0; i < owned_suits.size(); ++i) owned_suits[i] = rt::eq(save.read(save_key::suits[i], 0), 1);
        for (size_t i = 0; i < owned_powers.size(); ++i)
            owned_powers[i] = rt::eq(save.read(save_key::powers[i], 0), 1);
    }

    show_level_select_layer(true);
    if (r == room::rom_init) alarm[k_display_alarm] = 1;
}

void question::on_alarm(int n) {
    if (n == 0) {
        if (!reward) {
            yes_button* y_button = rt::create<yes_button>(x + k_yes_dx, y + k_button_dy);
            y_button->dialog = id();
            yes = y_button->id();
            no_button* n_button = rt::create<no_button>(x + k_no_dx, y + k_button_dy);
            n_button->dialog = id();
            // Replaces the label that the button's own on_create has just set, so it must follow
            // the creation.
            if (age) n_button->text = std::string(k_age_no_label);
            no = n_button->id();
        } else {
            accept* a = rt::create<accept>(x + k_accept_dx, y + k_button_dy);
            a->dialog = id();
            accept_id = a->id();
        }
        // The short-of-money offers close at once, whatever their kind.
        if (title == localized_text(28) || title == localized_text(102)) {
            destroy();
            play_sound("sfx_death", k_title_rule_priority);
        }
    } else if (n == k_display_alarm) {
        fit_view_to_display();
        alarm[k_centre_alarm] = 1;
    }
    // Alarm 10 centres the window: the page keeps the canvas centred itself.
}

void question::on_step() {
    if (!in_shop_rooms()) {
        rt::deactivate<Transition>();  // a room change under way waits for the dialog
        global::pausa = true;
    } else {
        shop::shop_base.each([this](rt::Instance& base) {
            if (dummy* copy = place_dummy(base)) copies.push_back(copy->id());
        });
        shop::shop_base.deactivate();
    }

    y = smooth_approach(y, target_y, k_slide);
    if (y <= k_panel_scale * panel_height() / k_gone_height) {
        // This also wakes the Transition put to sleep above, which on_destroy does not name. The
        // return keeps the fade from running on a destroyed dialog.
        rt::activate_all();
        destroy();  // only this dialog: another one open keeps its own course
        return;
    }
    // A full fade takes 30 steps, 0.75 / 0.025, in either direction.
    alpha = approach(alpha, ac ? k_dim_max : 0, k_dim_step);
}

void question::on_destroy() {
    // A dialog makes either the yes/no pair or the accept button, so this loop also passes ids
    // that were never assigned.
    for (rt::Id button : {yes, no, accept_id}) rt::destroy(button);
    overlays::level_complete.activate();
    overlays::restart.activate();
    overlays::menu_button.activate();
    overlays::continue_button.activate();
    overlays::double_coins.activate();
    for (rt::Id copy : copies) rt::destroy(copy);
    // Cleared before any follow-up opens; outside the shop rooms the new dialog's on_step sets it
    // again.
    global::pausa = false;
    shop::shop_button.activate();
    shop::shop_base.activate();

    // The three flags are tested separately, so one closing dialog can open several follow-ups.
    // This one carries text 28 as its title, so its own alarm 0 closes it again.
    if (create_question) {
        question* q = open_offer(localized_text(28), localized_text(29), localized_text(32), localized_text(33));
        q->rewarded = true;
        q->playersprite = true;
        play_sound("sfx_death", k_follow_up_priority);
    }
    if (create_message) {
        question* q = open_notice(localized_text(34), localized_text(35), localized_text(36), localized_text(37));
        q->rewarded = true;
        q->playersprite = true;
        play_sound("sfx_death");
    }
    if (create_gdpr) {
        SaveFile save;
        save.write(save_key::gdpr, -1);
        rt::create<gdpr>(0, 0);
    }
    show_level_select_layer(false);
}
