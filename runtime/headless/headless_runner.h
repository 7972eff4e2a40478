// The headless runner's work, apart from its main(): parse the options, start
// a Runtime on the headless backend in the asked room, feed the input
// timeline, run the frames and print the final state as JSON. The game comes
// in through `register_game`, so tests can run it with their own kinds.
// Options and timeline actions are listed in k_runner_usage (and the README).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace rt {

class Runtime;

extern const char* const k_runner_usage;

struct RunnerSetup {
    std::function<void(Runtime&)> register_game;
    std::vector<std::string> asset_dirs;  // searched after any --assets directories
};

// Runs the options in `args` (without the program name). Exit status: 0 after the run,
// 1 when the start room does not exist, 2 for bad options or a bad timeline line.
int run_headless(const std::vector<std::string>& args, const RunnerSetup& setup, std::ostream& out,
                 std::ostream& err);

}  // namespace rt
