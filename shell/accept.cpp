/*
 * Ties the button to whichever owner still exists: each step copies the owner's position plus a
 * fixed offset, and an armed release is passed on to it as a user event. Both owners are looked up
 * by id again every time, so one that has gone is simply passed over.
 */
#include "shell/accept.h"

#include "shell/focus_navigation.h"
#include "shell/gdpr.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr int k_close_event = 4;
constexpr int k_consent_event = 0;
constexpr double k_tutorial_last_notice = 2, k_tutorial_done = 3;
}  // namespace

void accept::on_create() {
    Button::on_create();
    take_first_focus();
}

void accept::on_alarm(int n) {
    if (n == k_press_look_alarm) press_look();
}

void accept::on_step() {
    constexpr double dx = question::k_accept_dx, dy = question::k_button_dy;  // the consent panel's too
    if (const gdpr* consent = rt::find<gdpr>(panel)) x = consent->x + dx, y = consent->y + dy;
    if (const question* q = dialog_box()) x = q->x + dx, y = q->y + dy;
    selected = true;  // Accept always glows
    if (keyboard_focus_mode()) run_focus_loop({.tick_on_gain = false});
}

void accept::on_left_release() {
    if (!pressed) return;
    Button::on_left_release();
    if (gdpr* consent = rt::find<gdpr>(panel)) consent->event_user(k_consent_event);
    if (question* q = dialog_box()) q->event_user(k_close_event);
    SaveFile save;
    // Only a stored 2 moves on to 3; a missing key reads as 0 and nothing is written.
    if (rt::eq(save.read(save_key::shop_tutorial, 0), k_tutorial_last_notice))
        save.write(save_key::shop_tutorial, k_tutorial_done);
}

std::string accept::label() const { return localized_text(22); }
