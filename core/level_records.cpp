/*
 * Turns a finished level into save-file writes in two stages: write_level_records first, then
 * write_classic_books for a classic run. Both find the room's place through level_place, whose
 * `tile` keys the level states and unlocks while `level` keys the best scores. The order matters
 * at a world's end, where the second stage resets the "classic" key that the first one sets.
 */
#include "core/level_records.h"

#include <algorithm>

#include "runtime/numbers.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

constexpr double k_life_bonus = 10000;  // per life left, in a world's highscore

bool free_play(double easy) { return rt::eq(easy, 1); }
bool classic_run(double easy) { return rt::eq(easy, 0); }

// Level state k as the rating says, opened next key, raised "current level". Returns the old state.
double clear_tile(SaveFile& save, int k, int rating) {
    raise_current_level(save, k + 1);
    // Read before the write, because the caller pays the star wallet only for the gain over this
    // old state.
    double old = save.read(tile_key(k), 0);
    // A worse replay leaves the better state in place.
    if (old < rating) save.write(tile_key(k), rating);
    return old;
}

// The next key becomes 1 when below 1 (a cleared state 2-4 stays). True when it was opened now.
bool open_tile(SaveFile& save, int k) {
    if (save.read(tile_key(k), 0) < 1) {
        save.write(tile_key(k), 1);
        return true;
    }
    return false;
}

}  // namespace

LevelPlace level_place(int room_number) {
    LevelPlace p;
    if (auto t = room_tutorial(room_number)) {
        p.tutorial = *t;
        p.tile = *t;
    } else if (auto n = room_world_level(room_number)) {
        p.level = *n;
        p.tile = world_level_tile(*n);
        p.world = level_world(*n);
        // Level 10, for example, is the fifth of world 2 and so ends that world.
        p.world_final = level_in_world(*n) == k_levels_per_world;
    }
    return p;
}

int star_rating(bool hero_exists, double shoot, double hp) {
    int rating = 2;
    if (hero_exists) {
        if (shoot > 0) ++rating;
        if (hp > 0) ++rating;
    }
    return rating;
}

LevelPosts write_level_records(SaveFile& save, const LevelResult& r, int rating, bool android) {
    LevelPosts posts;
    // Without a hero the stored shoot and hp keep their earlier values.
    if (r.hero) {
        save.write(save_key::shoot, r.shoot);
        save.write(save_key::hp, r.hp);
    }
    save.write(save_key::lives, r.lives);
    double wallet = save.read(save_key::stars, 0);

    LevelPlace place = level_place(r.room);
    if (place.tile == 0) return posts;  // not a level room: no level keys, wallet untouched
    int k = place.tile;
    double old = 0;

    if (place.tutorial) {
        old = clear_tile(save, k, rating);
        open_tile(save, k + 1);  // the fifth tutorial opens "6", the first level of world 1
        save.raise(tutorial_best_score_key(place.tutorial), r.score, 0);
    } else if (!place.world_final) {
        if (classic_run(r.easy)) save.write(save_key::classic_level, place.level + 1);
        old = clear_tile(save, k, rating);
        open_tile(save, k + 1);
        if (free_play(r.easy)) save.raise(level_best_score_key(place.level), r.score, 0);
    } else {
        std::string best_key = level_best_score_key(place.level);
        double stored_best = save.read(best_key, 0);
        if (classic_run(r.easy)) save.write(world_completed_key(place.world), 1);
        old = clear_tile(save, k, rating);
        if (place.world < k_world_count || android) posts.achievement_world = place.world;
        if (free_play(r.easy) && r.score > stored_best) save.write(best_key, r.score);
        if (place.world == k_world_count) {
            posts.last_level_post = true;
            // A classic score is not stored as a best but still counts here: with 5000 stored and
            // 7000 scored, 7000 is posted while the key stays at 5000.
            posts.last_level_score = std::max(r.score, stored_best);
        }
        // write_classic_books sets this back to 0 when it handles the same room afterwards.
        if (classic_run(r.easy)) save.write(save_key::classic, 1);
        posts.request_review = open_tile(save, k + 1);  // "36" after world 6: no level uses it
    }

    // Only the improvement is paid. A level opened at 1 and cleared with 3 adds 2 stars, a later 4
    // adds 1 more, and an equal or worse replay adds nothing.
    if (old < rating) save.write(save_key::stars, wallet + rating - old);
    return posts;
}

void write_classic_books(SaveFile& save, int room, double score, double coins, double lives) {
    LevelPlace place = level_place(room);
    if (place.world == 0) return;  // tutorials keep no run books
    int w = place.world;
    if (!place.world_final) {
        save.write(world_score_key(w), score);
        save.write(world_coins_key(w), coins);
        return;
    }
    double stored = save.read(world_highscore_key(w), 0);
    double sum = 0;
    for (int n = world_first_level(w); n <= world_first_level(w) + k_levels_per_world - 1; ++n)
        sum += save.read(level_best_score_key(n), 0);
    // The `score` argument plays no part at a world's end: stored bests of 20000 in total and 3
    // lives give 50000.
    double highscore = sum + k_life_bonus * lives;
    if (highscore > stored) save.write(world_highscore_key(w), highscore);
    save.write(world_score_key(w), 0);
    save.write(world_coins_key(w), 0);
    // The last world has no successor, so the value stops at k_world_count.
    save.write(save_key::last_world, std::min(w + 1, k_world_count));
    save.write(save_key::classic, 0);
}
