/*
 * Sets up and plays the unlock sound, then sets the master gain from the saved mute flag;
 * sound_start reads the loop_vol that sound_init stores.
 */
#include "shell/sound_scripts.h"

#include "runtime/runtime.h"
#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr double k_loop_vol = 0.2;
constexpr int k_standard_priority = 10;
constexpr int k_unlock_priority = 1;
}  // namespace

void sound_init() {
    global::loop_vol = k_loop_vol;
    sound_vol(rt::sound("unlock_sound"), global::loop_vol);
}

void sound_vol(int sound, double gain) { rt::audio().set_gain(sound, gain); }

void sound_start() {
    sound(rt::sound("unlock_sound"), k_unlock_priority, global::loop_vol);
    double mute = 0;
    {
        SaveFile save;
        mute = save.read(save_key::mute, 0);
    }
    // A save without the key reads 0, so a new player gets master gain 1; a saved 1 gives 0.
    sound_toggle(rt::eq(mute, 0) ? 1 : 0);
}

void sound_toggle(double on) { rt::audio().set_master_gain(rt::truthy(on) ? 1 : 0); }

void sound(int sound, int priority, double loop) {
    const bool ios = rt::system().os_kind() == rt::OsKind::ios;
    // Off iOS the caller's priority is dropped: unlock_sound's 1 becomes 10.
    rt::audio().play(sound, rt::truthy(loop), ios ? priority : k_standard_priority);
}
