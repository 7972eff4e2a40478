/*
 * All the work happens at creation: fit the overlay, read the saved layout, create its controls at
 * this object's position, then destroy itself. Off mobile it returns before any of that.
 */
#include "core/create_buttons.h"

#include "core/Controls.h"
#include "core/overlay_fit.h"
#include "core/touch_buttons.h"
#include "core/touch_stick.h"
#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

constexpr int k_four_buttons = 0;
constexpr int k_stick = 1;

}  // namespace

void create_buttons::on_create() {
    if (!global::mobile) return;
    fit_overlay_to_view();
    // A broken value reads as the default layout: without controls a phone player could not move.
    const int layout =
        checked_index(SaveFile().read(save_key::controls, k_four_buttons), k_four_buttons, k_four_buttons, k_stick);
    if (layout == k_four_buttons) {
        rt::create<ButtonRight1>(x, y);
        rt::create<ButtonLeft1>(x, y);
        rt::create<ButtonShoot1>(x, y);
        rt::create<ButtonJump1>(x, y);
    } else if (layout == k_stick) {
        rt::create<button_a1>(x, y);
        rt::create<button_b1>(x, y);
        rt::create<controller1>(x, y);
    }
    destroy();
}
