// The level solver behind brixo_solve: finds a keyboard timeline (Right,
// Left, Space, Z) that plays a level room from its start to its goal on a
// fresh save without the hero dying or being hurt. The game is deterministic,
// so a plan is tried by playing it; a failing plan is fixed by trying small
// changes (a jump, an air jump, a wait, a step back, a shot, a run) shortly
// before the frame where it went wrong, keeping the one that gets furthest and
// backtracking from dead ends. Candidates run in forked copies of the game
// stopped at the branch frame, a few at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/headless/headless_runner.h"

namespace solver {

// A key held over frames [from, to). Right is held all the time except over
// its pauses, so a plan's Right presses are the gaps between its pauses.
struct Press {
    int key = 0;
    int from = 0, to = 0;
};

struct Plan {
    std::vector<Press> presses;  // Space, Z and Left
    std::vector<Press> pauses;   // Right released
    std::string why;             // the last change, for the log

    // The plan with everything that starts at `frame` or later taken out.
    Plan before(int frame) const;
    // Frame where the latest pause begun before `frame` ends (0 when none).
    int waiting_until(int frame) const;
    // The plan as timeline events, in frame order.
    std::vector<rt::TimelineEvent> events() const;
};

// What a played plan came to.
struct Outcome {
    enum Kind { goal, death, hurt, stuck, out_of_time };
    Kind kind = out_of_time;
    int frame = 0;       // the goal's touch, or where it went wrong (a stuck hero: its last progress)
    double best_x = 0;   // furthest the hero got
    double x = 0, y = 0; // where the hero was at `frame`
};
const char* kind_name(Outcome::Kind kind);

struct Setup {
    std::string room;
    std::vector<std::string> asset_dirs;
    std::function<void(rt::Runtime&)> register_game;
    unsigned long long seed = 1;
    double max_seconds = 600;
    int max_frames = 20000;
    int parallel = 4;
    bool verbose = false;
};

struct Result {
    bool solved = false;
    Plan plan;
    Outcome outcome;
    int tried = 0;       // candidate plans played
    double seconds = 0;
};

// Plays `plan` from the room's start in this process.
Outcome play(const Setup& setup, const Plan& plan);
// Searches from `start` (an empty plan: Right held from frame 0).
Result solve(const Setup& setup, const Plan& start);

// Frames of the plan's presses and pauses that go wrong soon after when moved `shift` frames
// earlier or later on their own: the frame-tight spots a player would find hard.
std::vector<int> tight_spots(const Setup& setup, const Plan& plan, int shift);

// The plan with each of those spots replaced, where one is found, by a fix that reaches the goal
// and is not tight itself.
Plan loosen(const Setup& setup, const Plan& plan, int shift);

// A timeline in the --input format made into a plan; false and `error` for keys
// other than Right, Left, Space and Z.
bool plan_from_timeline(const std::vector<rt::TimelineEvent>& timeline, Plan& plan, std::string& error);
// The plan's timeline text, its header comment lines first, ending at frame `last`.
std::string timeline_text(const Plan& plan, const std::vector<std::string>& header, int last);

}  // namespace solver
