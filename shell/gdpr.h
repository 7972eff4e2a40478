// gdpr: the consent panel. Placed in the start-up room (and opened by the
// dialog box after the age question), it asks once for the terms of service:
// with consent on file it removes itself at creation; otherwise it freezes the
// room, slides in from above and holds until the player accepts (its accept
// button raises user event 0; Enter or Space work too), then slides out, wakes
// the room and, in the start-up room, routes to the tutorial that comes next or
// the main menu. Its speech bubble opens the privacy policy.
#pragma once

#include <string_view>

#include "runtime/runtime.h"
#include "shell/start_up.h"

// The consent panel's title, which the age question shares.
inline constexpr std::string_view k_consent_title = "FIRST THINGS FIRST!";

// True when the save settles consent: "gdpr" given (0 or more) or "under age" 1.
bool consent_settled(double gdpr_key, double under_age_key);

class gdpr final : public rt::Instance {
public:
    bool pressed = false;   // accepted: the bubble and the accept act no more
    double alpha = 0;       // the dimming, 0..0.75
    bool ac = true;         // dimming fades in (else out)
    double target_y = 0;    // the room's centre, then above the room once accepted
    // The save as read at creation; the routing uses it.
    TutorialProgress tutorials;
    double consent = -1, under_age = -1;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_user(int n) override;
    void on_global_left_press() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_end() override;

    static constexpr double k_panel_scale = 2;

    // The panel's height as drawn (twice its sprite's).
    double panel_height() const;

private:
    void give_consent();
};
