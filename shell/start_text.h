// StartText: the title's pulsing "press to start". On the very first start it
// picks the language from the device; any key, left press or held gamepad
// button leads through a Transition to the start-up room rom_init.
#pragma once

#include <string>

#include "runtime/runtime.h"

class StartText final : public rt::Instance {
public:
    std::string text;        // text 52, in the language of the title's creation
    double alpha = 0;        // pulse value, 0..1.5 (opaque from 1)
    int alpha_change = 0;    // 0 rising, 1 falling
    bool destroy_flag = false;  // true: fade out, then remove itself (nothing sets it)

    void on_create() override;
    void on_step() override;
    void on_global_left_press() override;
    void on_any_key_press() override;
    void on_draw() override;
};

// The language number for a device language code: "es" 1, "no" 2, "fr" 3, else 0.
int language_from_device(std::string_view code);
