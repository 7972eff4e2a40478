/*
 * Draws a centred hint whose alpha swings up and down until destroy is set, which replaces the
 * pulse with a straight fade-out.
 */
#include "core/TutorialText.h"

#include "shell/approach.h"
#include "shell/localization.h"

namespace {
constexpr int k_welcome_text = 1;
constexpr double k_pulse_step = 0.0125;
constexpr double k_pulse_top = 1.5;     // above 1: the text holds fully visible a while
constexpr double k_pulse_bottom = -1;   // the goal on the way down; the turn comes at 0
constexpr double k_fade_step = 0.025;
constexpr double k_text_scale = 0.75;
}  // namespace

// Runs during creation, so the text TutorialPlayer assigns afterwards replaces this one.
void TutorialText::on_create() { text = localized_text(k_welcome_text); }

void TutorialText::on_step() {
    if (destroy) {
        // From the peak of 1.5 this takes 60 steps, the first 20 without visible change while
        // alpha is above 1.
        alpha = approach(alpha, 0, k_fade_step);
        // Qualified because the field destroy hides the inherited method.
        if (rt::le(alpha, 0)) rt::Instance::destroy();
        return;
    }
    alpha = approach(alpha, pulse_down ? k_pulse_bottom : k_pulse_top, k_pulse_step);
    if (rt::ge(alpha, k_pulse_top)) pulse_down = true;
    else if (rt::le(alpha, 0)) pulse_down = false;
}

void TutorialText::on_draw() {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.text_full(x, y, text, -1, -1, k_text_scale, k_text_scale, 0, rt::c_white, alpha);
    d.set_state(saved);
}
