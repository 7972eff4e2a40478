/*
 * Keeps the menu loop running across menu screens and sets the master gain from the saved mute.
 */
#include "menus/menu_music.h"

#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr int k_music_priority = 1;
}  // namespace

void menu_music::on_create() {
    {
        SaveFile save;
        mute = save.read(save_key::mute, 0);
    }
    rt::Audio& audio = rt::audio();
    const int song = rt::sound("menu_loop");
    if (!audio.is_playing(song)) {
        audio.stop_all();
        audio.play(song, true, k_music_priority);
    }
    // Set even when the song kept playing, so a changed mute takes effect.
    audio.set_master_gain(rt::eq(mute, 1) ? 0 : 1);
}
