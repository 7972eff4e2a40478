// brixo_solve: a developer tool that finds a keyboard timeline playing a level
// room from its start to its goal on a fresh save, and writes it beside the
// room (assets/rooms/<room>.run.txt) for the level-room test to replay.
// Usage: tools/README.md's "Levels: proving a room finishable" (and --help).
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/level_solver.h"
#include "runtime/headless/headless_runner.h"

namespace {

constexpr int k_slack_frames = 2;  // a key a player could press: it still works this much early or late

// The defaults quoted here are set elsewhere and have to be kept in step by hand: Setup holds the
// seed 1, the 600 seconds (10 minutes) and the 4 plays, and main builds the default output path.
constexpr const char* k_usage =
    "usage: brixo_solve --room NAME [--out FILE] [--seed N] [--max-minutes M] [--from TIMELINE] [--jobs N] [--quiet]\n"
    "  --room NAME        the level room to play (hd_tutorial, hd_level2, ...)\n"
    "  --out FILE         where the timeline goes (default assets/rooms/NAME.run.txt in the source tree)\n"
    "  --seed N           the game's random seed (default 1, as the tests play)\n"
    "  --max-minutes M    give up after this long (default 10)\n"
    "  --from TIMELINE    start from this timeline and repair it from where it first fails\n"
    "  --jobs N           plays run side by side (default 4)\n"
    "  --quiet            no search log on stderr\n";

// False always comes with a reason for the caller to print: this function words it when the file
// can't be opened, and rt::parse_timeline is handed `error` for the rest.
bool read_timeline(const std::string& path, std::vector<rt::TimelineEvent>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    return rt::parse_timeline(in, out, error);
}

}  // namespace

// Exit codes: 0 when the timeline was written or help was asked for, 2 for bad arguments or an
// unusable --from timeline, 1 when the search, the replay check or the writing fails.
int main(int argc, char** argv) {
    solver::Setup setup;
    setup.register_game = brixo_register;
    setup.asset_dirs = {BRIXO_ASSET_OUT_DIR, std::string(BRIXO_SOURCE_DIR) + "/assets"};
    setup.verbose = true;
    std::string out_path, from;
    for (int a = 1; a < argc; ++a) {
        std::string arg = argv[a];
        // Moves `a` on to the option's value, so the loop doesn't read that value as an option. It
        // must be called just once per option, and it ends the program when the command line stops
        // short.
        auto value = [&]() -> std::string {
            if (a + 1 >= argc) {
                std::cerr << arg << ": needs a value\n" << k_usage;
                std::exit(2);
            }
            return argv[++a];
        };
        // A repeated option takes its last value. Minutes may be fractions (0.5 gives 30 seconds),
        // and --jobs is raised to at least 1, so 0 or a word that isn't a number plays one at a
        // time.
        if (arg == "--room") setup.room = value();
        else if (arg == "--out") out_path = value();
        else if (arg == "--seed") setup.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--max-minutes") setup.max_seconds = 60 * std::atof(value().c_str());
        else if (arg == "--from") from = value();
        else if (arg == "--jobs") setup.parallel = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--quiet") setup.verbose = false;
        else if (arg == "--help" || arg == "-h") {
            std::cout << k_usage;
            return 0;
        } else {
            std::cerr << "unknown option " << arg << "\n" << k_usage;
            return 2;
        }
    }
    if (setup.room.empty()) {
        std::cerr << "--room is needed\n" << k_usage;
        return 2;
    }
    // Waits until the loop is over because the default needs the room's name, and --room may come
    // after other options.
    if (out_path.empty()) out_path = std::string(BRIXO_SOURCE_DIR) + "/assets/rooms/" + setup.room + ".run.txt";

    solver::Plan start;
    std::string error;
    if (!from.empty()) {
        std::vector<rt::TimelineEvent> timeline;
        // The plan is only built once the timeline has been read, so `error` belongs to whichever
        // step failed.
        if (!read_timeline(from, timeline, error) || !solver::plan_from_timeline(timeline, start, error)) {
            std::cerr << from << ": " << error << "\n";
            return 2;
        }
    }

    const auto t0 = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return static_cast<int>(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    };
    // Without --from, `start` is still empty here, which means Right held from frame 0.
    solver::Result r = solver::solve(setup, start);
    if (!r.solved) {
        std::cerr << setup.room << ": no way to the goal found in " << seconds() << " s ("
                  << r.tried << " plays); the furthest try ended in " << solver::kind_name(r.outcome.kind)
                  << " at frame " << r.outcome.frame << ", x " << r.outcome.x << " (furthest " << r.outcome.best_x
                  << ")\n";
        return 1;
    }

    // Keys that only work on their very frame are swapped for ones that work a little early or late.
    solver::Plan loose = solver::loosen(setup, r.plan, k_slack_frames);
    // The loosened plan has to reach the goal itself before it is taken. Plan and outcome are
    // replaced together, since the outcome's frame later ends the timeline and appears in its
    // header.
    solver::Outcome loose_end = solver::play(setup, loose);
    if (loose_end.kind == solver::Outcome::goal) {
        r.plan = loose;
        r.outcome = loose_end;
    }

    // Measured after that choice, so the spots listed belong to the plan that gets written.
    std::vector<int> tight = solver::tight_spots(setup, r.plan, k_slack_frames);
    std::ostringstream made, spots;
    // The play count is the search's alone, while the seconds also cover the loosening and the
    // tight-spot check.
    made << "Made by brixo_solve" << (from.empty() ? "" : " from " + from) << " (seed " << setup.seed << ", "
         << r.tried << " plays, " << seconds() << " s).";
    if (tight.empty()) spots << "Every key still works " << k_slack_frames << " frames early or late.";
    else spots << "Keys that go wrong when " << k_slack_frames << " frames early or late, at frames";
    for (int f : tight) spots << " " << f;
    const std::vector<std::string> header{
        setup.room + " played with the keyboard from its start to its goal, reached at frame " +
            std::to_string(r.outcome.frame) + ", on a fresh save, without a hit.",
        made.str(),
        spots.str(),
        "Re-record after changing the room: tools/README.md, \"Levels: proving a room finishable\".",
        "Frames count from the room's first step. Keys: 39 Right, 37 Left, 32 Space, 90 Z.",
    };
    std::string text = solver::timeline_text(r.plan, header, r.outcome.frame);

    // The file as written, played back as the tests play it.
    std::vector<rt::TimelineEvent> written;
    // Reads back the text in memory, header included, before the output file is opened. A failed
    // check therefore leaves an earlier recording as it was.
    std::istringstream in(text);
    solver::Plan replay;
    if (!rt::parse_timeline(in, written, error) || !solver::plan_from_timeline(written, replay, error)) {
        std::cerr << "the written timeline does not read back: " << error << "\n";
        return 1;
    }
    solver::Outcome check = solver::play(setup, replay);
    if (check.kind != solver::Outcome::goal) {
        std::cerr << "the written timeline does not replay to the goal: " << solver::kind_name(check.kind)
                  << " at frame " << check.frame << "\n";
        return 1;
    }
    std::ofstream file(out_path);
    // A file that could not be opened fails this test too, so one message serves both cases.
    if (!(file << text)) {
        std::cerr << "cannot write " << out_path << "\n";
        return 1;
    }
    std::cout << setup.room << ": goal at frame " << r.outcome.frame << ", " << written.size() << " key events, "
              << r.tried << " plays in " << seconds() << " s; written to " << out_path << "\n  " << spots.str()
              << "\n";
    return 0;
}
