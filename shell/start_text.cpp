#include "shell/start_text.h"

#include "shell/approach.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/portal_calls.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/transition.h"

namespace {
constexpr int k_press_text = 52;
constexpr double k_pulse_step = 0.0125;  // 0 -> 1.5 in 120 steps
constexpr double k_pulse_top = 1.5;
constexpr double k_pulse_swing = 2.5;    // falling heads for 1.5 - 2.5 = -1, turning at 0
constexpr double k_fade_out_step = 0.025;
constexpr int k_pads_read = 3;           // gamepad slots 0..2
}  // namespace

int language_from_device(std::string_view code) {
    if (code == "es") return 1;
    if (code == "no") return 2;
    if (code == "fr") return 3;
    return 0;
}

void StartText::on_create() {
    {
        SaveFile save;
        double checked = save.read(save_key::language_check, 0);
        global::language = read_language(save);
        if (rt::eq(checked, 0)) global::language = language_from_device(rt::system().language());
        save.write(save_key::language_check, 1);
        save.write(save_key::language, global::language);
    }
    alpha = 0;
    alpha_change = 0;
    destroy_flag = false;
    text = localized_text(k_press_text);
}

void StartText::on_step() {
    // Pulse; the running sum misses 1.5 and 0 by rounding, so the turns compare tolerantly.
    alpha = approach(alpha, k_pulse_top - k_pulse_swing * alpha_change, k_pulse_step);
    if (rt::eq(alpha, k_pulse_top)) alpha_change = 1;
    if (rt::eq(alpha, 0)) alpha_change = 0;

    if (destroy_flag) {
        image_alpha = approach(image_alpha, 0, k_fade_out_step);
        // Removal is deferred: the pad test below still runs this step.
        if (rt::eq(image_alpha, 0)) destroy();
    } else {
        image_alpha = alpha;
    }

    // Every held button starts one more Transition, every step, until the room changes.
    for (int pad = 0; pad < k_pads_read; ++pad)
        for (int button = 0; button < rt::Input::k_pad_buttons; ++button)
            if (rt::input().pad_held(pad, button)) start_transition(room::rom_init);
}

void StartText::on_global_left_press() {
    start_transition(room::rom_init);
    commercial_break();
}

void StartText::on_any_key_press() {
    start_transition(room::rom_init);
    commercial_break();
}

void StartText::on_draw() {
    rt::Draw& d = rt::draw();
    rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_colour(rt::c_white);
    d.set_alpha(image_alpha);
    d.text(x, y, text);
    d.set_state(saved);
}
