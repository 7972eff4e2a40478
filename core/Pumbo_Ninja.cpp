#include "core/Pumbo_Ninja.h"

#include "core/CloudLevel.h"
#include "core/control.h"
#include "shell/fadein.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr double k_cloud_spacing = 250;     // one cloud per this much room width
constexpr int k_last_cloudy_level = 15;     // worlds 4 to 6 have no clouds
constexpr double k_cloud_depth = 10000000;
constexpr int k_music_priority = 1;
}  // namespace

int level_cloud_count(int room_number, double room_width) {
    bool cloudy = room_tutorial(room_number).has_value();
    if (auto n = room_world_level(room_number)) cloudy = *n <= k_last_cloudy_level;
    return cloudy ? static_cast<int>(rt::round_half_away(room_width / k_cloud_spacing)) : 0;
}

void Pumbo_Ninja::on_create() {
    rt::create<fadein>(x, y);
    rt::create<control>(x, y);

    {
        SaveFile save;
        mute = save.read(save_key::mute, 0);
    }

    // Every level room loops the same track
    song = is_level_room(rt::room()) ? rt::sound("song_pumbo_ninja") : -1;
    int clouds = level_cloud_count(rt::room(), rt::room_width());
    for (int i = 0; i < clouds; ++i) {
        CloudLevel* cloud = rt::create<CloudLevel>(x, y);
        if (cloud && cloud->alive()) cloud->depth = k_cloud_depth;
    }

    // A restart or the next level keeps the music going without a gap
    rt::Audio& audio = rt::audio();
    if (song >= 0 && !audio.is_playing(song)) {
        audio.stop_all();
        audio.play(song, true, k_music_priority);
    }
    audio.set_master_gain(rt::eq(mute, 1) ? 0 : 1);
}
