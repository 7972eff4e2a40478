// The headless runner's work, apart from its main(): parse the options, start
// a Runtime on the headless backend in the asked room, feed the input
// timeline, run the frames and print the final state as JSON. The game comes
// in through `register_game`, so tests can run it with their own kinds.
// Options and timeline actions are listed in k_runner_usage (and the README).
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace rt {

class HeadlessBackend;
class Runtime;

extern const char* const k_runner_usage;

struct RunnerSetup {
    std::function<void(Runtime&)> register_game;
    std::vector<std::string> asset_dirs;  // searched after any --assets directories
};

// One event of an input timeline: its frame, its action and arguments, its line.
struct TimelineEvent {
    int frame = 0;
    std::vector<std::string> words;
    int line = 0;
};

// Reads a timeline in the --input format (`FRAME ACTION ARGS` a line, `#` starts
// a comment; key_tap becomes its down and up) onto `out`; false and `error` on a bad line.
bool parse_timeline(std::istream& in, std::vector<TimelineEvent>& out, std::string& error);
// Hands the event to the backend's input; throws std::runtime_error for a bad action or argument.
void apply_timeline_event(HeadlessBackend& backend, const TimelineEvent& event);
// Runs frames 0 .. frames - 1, each frame's events reaching the backend in timeline order before
// its step and draw; throws std::runtime_error ("timeline line N: ...") for a bad event.
void play_timeline(HeadlessBackend& backend, Runtime& runtime, const std::vector<TimelineEvent>& timeline,
                   int frames);

// Runs the options in `args` (without the program name). Exit status: 0 after the run,
// 1 when the start room does not exist, 2 for bad options or a bad timeline line.
int run_headless(const std::vector<std::string>& args, const RunnerSetup& setup, std::ostream& out,
                 std::ostream& err);

}  // namespace rt
