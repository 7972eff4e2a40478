// The records a finished level leaves in the save file: the star rating, the
// level state, the next level's unlock, "current level", best scores, the star
// wallet, world completion and the classic-run books. The goal calls these at
// its animation end and its books alarm; they take the save file and plain values
// so that every rule can be checked without a running level.
#pragma once

class SaveFile;

// Where a room stands in the level order.
struct LevelPlace {
    int tile = 0;              // level state key k: "1".."35"; 0 outside the level rooms
    int tutorial = 0;          // 1..5 in a tutorial room, else 0
    int level = 0;             // world level N 1..30, else 0
    int world = 0;             // 1..6 in a world level, else 0
    bool world_final = false;  // the world's fifth level
};

// The place of a room number (nothing set outside rooms 14..48).
LevelPlace level_place(int room_number);

// Stars as the level state stores them: 2, +1 when the hero can shoot, +1 when big (2 without a hero).
int star_rating(bool hero_exists, double shoot, double hp);

// What the goal knows at its animation end.
struct LevelResult {
    int room = -1;           // current room number
    double easy = 1;         // control.easy: 1 free play, 0 classic run
    double score = 0;
    double lives = 0;
    bool hero = false;       // a hero exists
    double shoot = 0, hp = 0;  // the hero's, when it exists
};

// What the records ask of the game service and the store (the goal makes the calls).
struct LevelPosts {
    int achievement_world = 0;    // world whose achievement is earned (0 none)
    bool last_level_post = false; // post last_level_score to the last level's leaderboard
    double last_level_score = 0;
    bool request_review = false;  // first clear of a world's fifth level
};

// The animation end's writes, in one access: "shoot"/"hp", "lives", the room's block and the wallet.
// Returns what to post; `android` gates world 6's achievement.
LevelPosts write_level_records(SaveFile& save, const LevelResult& result, int rating, bool android);

// The goal's books alarm in a classic run (any easy but 1): the world's running score and coins, and at a
// world's end its highscore, "last world" and "classic" 0. Tutorials write nothing.
void write_classic_books(SaveFile& save, int room, double score, double coins, double lives);
