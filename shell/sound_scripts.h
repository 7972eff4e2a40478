// The small sound scripts of the audio unlock (shell/audio_unlock.h). Web
// browsers keep a page silent until the player has used it; the display
// controller plays unlock_sound once after the first mouse release and turns
// the sound on. The rest of the game plays through rt::audio() and play_sound.
#pragma once

// loop_vol = 0.2, and unlock_sound's gain with it.
void sound_init();
// A sound's gain, at once.
void sound_vol(int sound, double gain);
// unlock_sound once (its loop flag loop_vol counts as false), then the master
// gain as the saved "mute" leaves it: a muted player stays silent.
void sound_start();
// Master gain 1 when `on` is true (above 0.5), else 0.
void sound_toggle(double on);
// Plays a sound, looped when `loop` is true (above 0.5): at `priority` on iOS,
// at the standard priority 10 everywhere else.
void sound(int sound, int priority, double loop);
