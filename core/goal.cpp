#include "core/goal.h"

#include <string>

#include "core/coinhd.h"
#include "core/control.h"
#include "core/enemy_kinds.h"
#include "core/hide_event.h"
#include "core/level_records.h"
#include "core/mole.h"
#include "shell/overlay_kinds.h"
#include "core/player.h"
#include "core/npc.h"
#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

constexpr double k_rise_speed = 0.2;  // frames a step while the flag rises
constexpr double k_top_frame = 5;
constexpr int k_books_delay = 90;     // classic books and the screen
constexpr int k_watchdog = 100;       // the screen if none came

// Alarms (k_watchdog_alarm is in goal.h)
constexpr int k_books_alarm = 0;
constexpr int k_clock_alarm = 1;      // lowers `time` once a second; nothing arms it

// Game-service identifiers (settings of this build).
const std::string k_world_achievement_prefix = "brixo.world";   // + world number 1..6
const std::string k_last_level_leaderboard = "brixo.level30";
const std::string k_coin_leaderboard = "brixo.coins";

double play_mode() {
    control* c = rt::first<control>();
    return c ? c->easy : 1;  // without a controller the level counts as free play
}

}  // namespace

void goal::on_create() {
    image_speed = 0;
    image_index = 0;
}

void goal::on_step() {
    if (activated == 0 && place_meeting<player>(x, y)) touch();
    if (rt::eq(image_index, k_top_frame) && alarm[k_watchdog_alarm] < 0) alarm[k_watchdog_alarm] = k_watchdog;
}

void goal::touch() {
    image_speed = k_rise_speed;
    activated = 1;
    alarm[k_books_alarm] = k_books_delay;
    // Enemies the hero's culling holds inactive are left alone
    rt::each<npc>([](npc& e) {
        e.death = 1;
        e.dead = 1;
    });
    rt::each<mole>([](mole& m) { m.death = 1; });
    enemies::rock.destroy_all();  // each bursts as it goes
    if (player* hero = rt::first<player>()) hero->stopcontrol = 1;
    rt::audio().set_pitch(rt::sound("song_pumbo_ninja"), 1);
}

void goal::on_animation_end() {
    image_speed = 0;
    image_index = k_top_frame;
    rt::activate<coinhd>();  // also the coins the hero's culling holds

    player* hero = rt::first<player>();
    stars = star_rating(hero != nullptr, hero ? hero->shoot : 0, hero ? hero->hp : 0);

    LevelResult result;
    result.room = rt::room();
    result.easy = play_mode();
    result.score = rt::score();
    result.lives = rt::lives();
    result.hero = hero != nullptr;
    if (hero) result.shoot = hero->shoot, result.hp = hero->hp;

    rt::GameService& service = rt::game_service();
    bool android = rt::system().os_kind() == rt::OsKind::android;
    {
        SaveFile save;
        LevelPosts posts = write_level_records(save, result, stars, android);
        if (posts.achievement_world > 0 && service.available())
            service.post_achievement(k_world_achievement_prefix + std::to_string(posts.achievement_world), 100);
        if (posts.last_level_post && service.available())
            service.post_score(k_last_level_leaderboard, posts.last_level_score);
        // The file stays in use across the request: writes before and after it reach the file
        if (posts.request_review) service.request_review();
    }

    hide_level_play();

    double money = 0;
    {
        SaveFile save;
        money = save.read(save_key::money, 0);
    }
    if (rt::system().os_kind() == rt::OsKind::ios && service.available()) service.post_score(k_coin_leaderboard, money);
}

void goal::on_alarm(int n) {
    switch (n) {
    case k_books_alarm: {
        if (rt::eq(play_mode(), 1)) {
            create_level_complete();
            return;
        }
        global::games += 1;
        {
            SaveFile save;
            write_classic_books(save, rt::room(), rt::score(), global::coins, rt::lives());
        }
        // In a tutorial the watchdog opens the screen
        if (level_place(rt::room()).level > 0) create_level_complete();
        break;
    }
    case k_clock_alarm:
        alarm[k_clock_alarm] = static_cast<int>(rt::room_speed());
        time -= 1;
        break;
    case k_watchdog_alarm:
        if (!overlays::level_complete.exists()) create_level_complete();
        break;
    default: break;
    }
}

void goal::create_level_complete() {
    overlays::level_complete.create(x, y);
}
