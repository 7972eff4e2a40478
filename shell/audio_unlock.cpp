#include "shell/audio_unlock.h"

#include "runtime/runtime.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/sound_scripts.h"

namespace {
// Mobile browsers take a little longer to let the page's sound out after the gesture.
constexpr int k_mobile_unlock_stage = 10;
}  // namespace

void audio_unlock_step() {
    int& stage = global::audio_stage;
    if (stage >= 1) {
        ++stage;
        if (!fm_mobile() || stage >= k_mobile_unlock_stage) {
            stage = -1;
            sound_start();
        }
    }
    const rt::Input& in = rt::input();
    if (stage == 0 && (in.mouse_released(rt::MouseButton::left) || in.mouse_released(rt::MouseButton::right)))
        stage = 1;
}
