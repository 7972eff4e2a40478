/*
 * Looks the name up on each call and plays it unlooped; the short overload only adds the priority.
 */
#include "shell/sounds.h"

#include "runtime/runtime.h"

namespace {
constexpr int k_sound_priority = 10;  // every effect but the explosion's
}  // namespace

void play_sound(std::string_view name) { play_sound(name, k_sound_priority); }

void play_sound(std::string_view name, int priority) { rt::audio().play(rt::sound(name), false, priority); }
