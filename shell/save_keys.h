// Every key of the save file "gamedata.ini", section "save1", spelled once.
// Fixed keys are named constants; keys with a number inside are built by the
// functions below. What each key means is written next to it.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr std::string_view k_save_file = "gamedata.ini";
inline constexpr std::string_view k_save_section = "save1";

namespace save_key {

// Level progress. Tile keys "1".."35" (tile_key) hold 0 locked, 1 open, 2-4 cleared
// with 1-3 stars; "36" is written once the last level is cleared.
inline constexpr std::string_view current_level = "current level";  // highest tile opened, only raised
inline constexpr std::string_view first_play_update = "first play update";  // 1 until the old layout is converted

// Wallets, lives and revive.
inline constexpr std::string_view money = "money";
inline constexpr std::string_view stars = "stars";
inline constexpr std::string_view revives = "revives";          // revive stock
inline constexpr std::string_view lives = "lives";              // lives carried into the next level start
inline constexpr std::string_view revive = "revive";            // 1: next start puts the hero at a checkpoint
inline constexpr std::string_view deathxpos = "deathxpos";
inline constexpr std::string_view deathypos = "deathypos";
inline constexpr std::string_view previous_revive = "previous revive";

// Classic run.
inline constexpr std::string_view easy = "easy";                // 1 free play, 0 classic run
inline constexpr std::string_view classic = "classic";          // 1 while a run can be resumed
inline constexpr std::string_view classic_level = "classic level";  // next level of the run, 1..30
inline constexpr std::string_view last_world = "last world";

// Shop, hero and upgrades. The owned-item keys are indexed by item number.
inline constexpr std::array<std::string_view, 6> hats{
    "basic hat", "classic hat", "santa hat", "ninja hat", "alien hat", "samurai hat"};
inline constexpr std::array<std::string_view, 5> suits{"basic", "santa", "ninja", "alien", "samurai"};
inline constexpr std::array<std::string_view, 7> powers{
    "fireball", "football", "kunai", "snowball", "tennis", "shuriken", "plasma"};
inline constexpr std::string_view hat = "hat";                  // equipped hat 0..5
inline constexpr std::string_view suit = "suit";                // equipped suit 0..4
inline constexpr std::string_view bullet = "bullet";            // equipped power 0..6
inline constexpr std::string_view player = "player";            // chosen hero 1..4
inline constexpr std::string_view jump_upgrade = "jump upgrade";  // skill levels 0..6
inline constexpr std::string_view run_upgrade = "run upgrade";
inline constexpr std::string_view fire_upgrade = "fire upgrade";
inline constexpr std::array<std::string_view, 3> upgrades{jump_upgrade, run_upgrade, fire_upgrade};  // by skill
inline constexpr std::string_view shop_tutorial = "shop tutorial";  // 0..3, stage of the first shop visit

// Settings and consent.
inline constexpr std::string_view mute = "mute";
inline constexpr std::string_view controls = "controls";        // touch layout 0 buttons, 1 stick
inline constexpr std::string_view language = "language";        // 0 en, 1 es, 2 no, 3 fr
inline constexpr std::string_view language_check = "language check";  // 1 once chosen from the device
inline constexpr std::string_view gdpr = "gdpr";                // -1 not given, 0 accepted
inline constexpr std::string_view under_age = "under age";
inline constexpr std::string_view review = "review";

// Written and never read.
inline constexpr std::string_view classic_lost = "classic lost";
inline constexpr std::string_view hp = "hp";
inline constexpr std::string_view shoot = "shoot";

// Read and never written.
inline constexpr std::string_view global_player = "global player";

}  // namespace save_key

// "1".."36": the state of level-select tile `tile` (36 is the key after the last tile).
std::string tile_key(int tile);
// "tutorial t best score", t = 1..5.
std::string tutorial_best_score_key(int t);
// "level n best score", world level n = 1..30.
std::string level_best_score_key(int n);
// "world w score" / "world w coins" / "world w highscore" / "world w completed", w = 1..6.
std::string world_score_key(int w);
std::string world_coins_key(int w);
std::string world_highscore_key(int w);
std::string world_completed_key(int w);
// "level n", n = 1..25: the older layout's level flags, read once by its conversion.
std::string old_level_key(int n);
