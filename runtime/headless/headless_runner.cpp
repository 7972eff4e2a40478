/*
 * Turns command-line options into one repeatable run of the game and prints the state it ends in.
 * run_headless gathers every option and timeline event first, then builds the backend and the
 * Runtime on top of it, starts the room, and lets play_timeline feed events ahead of each step and
 * draw. Events from a file and from single options go through the same parse_event into one list.
 * check_event judges an event both when it is parsed and when it is applied, so a timeline built
 * in code is held to the same rules as one read from text.
 */
#include "runtime/headless/headless_runner.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "runtime/state_dump.h"

namespace rt {

// This text is kept by hand: an action added to k_actions, or an option added to run_headless,
// shows up here only when it is written in.
const char* const k_runner_usage = R"(usage: brixo_headless [options]
  --room NAME|NUMBER|FILE.tmj  start room (default: the first room in room order)
  --frames N                   frames to run (default 60)
  --input FILE                 input timeline, one event a line
  --event "FRAME ACTION ..."   one timeline event (repeatable)
  --save PATH                  keep "gamedata.ini" in this file
  --storage DIR                keep the other files in this directory
  --fields a,b,c               instance fields to print besides the standard ones
  --seed N                     fixed random seed (default 1)
  --assets DIR                 look for assets here first (repeatable)
  --window WxH                 browser window size (default 1920x1080)
  --dev                        developer keys on
timeline actions (FRAME counts from 0; the event reaches the game in that frame):
  key_down CODE | key_up CODE | key_tap CODE (down in FRAME, up in FRAME+1)
  mouse_down X Y [right] | mouse_up X Y [right] | mouse_move X Y | mouse_leave
  touch_down P X Y | touch_move P X Y | touch_up P X Y
  pad_connect P | pad_disconnect P | pad_button P B 0|1 | pad_axis P A VALUE
  window W H
)";

namespace {

// px each way: as big as a browser canvas gets; 0 is a frame hidden altogether.
constexpr int k_min_window = 0, k_max_window = 16384;

// The whole text as a number, or nullopt (no "+", blanks or leftovers; from_chars: the stoi family throws).
template <class T> std::optional<T> whole_number(const std::string& text) {
    T v{};
    // from_chars stops at the first character it cannot use, so "12x" yields 12 with `end` short
    // of the text's end; only the comparison with the end refuses it. A value too large for T
    // comes back as an error in `ec`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Both bounds are allowed values.
std::optional<int> int_in(const std::string& text, int lo, int hi) {
    std::optional<int> v = whole_number<int>(text);
    return v && *v >= lo && *v <= hi ? v : std::nullopt;
}

// from_chars also reads "inf" and "nan" as doubles, so these have to be refused separately.
std::optional<double> finite_number(const std::string& text) {
    std::optional<double> v = whole_number<double>(text);
    return v && std::isfinite(*v) ? v : std::nullopt;
}

// The arguments of each action: i an int, n a number, s a window size, r an optional word "right".
struct Action { const char* name; const char* args; };
// Each letter stands for one word after the action. `r` has to stay last, because check_event
// stops at a missing `r` without looking at what follows. A new action also needs its branch in
// apply_timeline_event, or applying it throws.
constexpr Action k_actions[] = {
    {"key_down", "i"},     {"key_up", "i"},         {"key_tap", "i"},
    {"mouse_down", "nnr"}, {"mouse_up", "nnr"},     {"mouse_move", "nn"},  {"mouse_leave", ""},
    {"touch_down", "inn"}, {"touch_move", "inn"},   {"touch_up", "inn"},
    {"pad_connect", "i"},  {"pad_disconnect", "i"}, {"pad_button", "iin"}, {"pad_axis", "iin"},
    {"window", "ss"},
};

// What is wrong with an event's action and arguments; "" when nothing.
std::string check_event(const TimelineEvent& e) {
    // Needs at least one word; both callers test for an empty list first.
    const std::string& name = e.words[0];
    const Action* action = nullptr;
    for (const Action& a : k_actions)
        if (name == a.name) action = &a;
    if (!action) return "unknown action " + name;
    // `n` walks the words in step with the letters, starting behind the action. For "mouse_down 10
    // 20" the letters are "nnr": 10 and 20 pass, then `r` finds n = 3 with only 3 words and ends
    // the loop, leaving nothing over.
    size_t n = 1;
    for (const char* kind = action->args; *kind; ++kind, ++n) {
        if (n >= e.words.size()) {
            if (*kind == 'r') break;
            return "missing argument";
        }
        const std::string& w = e.words[n];
        switch (*kind) {
            case 'i': if (!int_in(w, INT_MIN, INT_MAX)) return "not a whole number: " + w; break;
            case 'n': if (!finite_number(w)) return "not a number: " + w; break;
            case 's':
                if (!int_in(w, k_min_window, k_max_window))
                    return "not a window size from " + std::to_string(k_min_window) + " to " + std::to_string(k_max_window) +
                           ": " + w;
                break;
            case 'r': if (w != "right") return "expected \"right\", got " + w; break;
        }
    }
    // After the loop `n` is the number of words accounted for, so a larger word count means
    // leftovers, such as the 5 in "mouse_leave 5".
    if (n < e.words.size()) return "too many arguments";
    return "";
}

// Appends to `out` only once the whole event has passed its checks, so a refused line adds
// nothing.
bool parse_event(const std::string& text, int line, std::vector<TimelineEvent>& out, std::string& error) {
    std::istringstream in(text);
    TimelineEvent e;
    e.line = line;
    std::string word;
    std::optional<int> frame = (in >> word) ? int_in(word, 0, INT_MAX - 1) : std::nullopt;  // key_tap adds one
    if (!frame) {
        error = "line " + std::to_string(line) + ": expected a frame number";
        return false;
    }
    e.frame = *frame;
    while (in >> word) e.words.push_back(word);
    if (e.words.empty()) {
        error = "line " + std::to_string(line) + ": no action";
        return false;
    }
    if (std::string problem = check_event(e); !problem.empty()) {
        error = "line " + std::to_string(line) + ": " + problem;
        return false;
    }
    // key_tap exists only in the text form: "5 key_tap 65" becomes key_down 65 in frame 5 and
    // key_up 65 in frame 6, both carrying the same line number. apply_timeline_event has no branch
    // for it and throws if handed one directly.
    if (e.words[0] == "key_tap") {
        TimelineEvent up = e;
        e.words[0] = "key_down";
        up.words[0] = "key_up";
        up.frame += 1;
        out.push_back(e);
        out.push_back(up);
        return true;
    }
    out.push_back(e);
    return true;
}

}  // namespace

void apply_timeline_event(HeadlessBackend& b, const TimelineEvent& e) {
    if (e.words.empty()) throw std::runtime_error("no action");
    // The lambdas below dereference their results untested; this check is what guarantees that the
    // words exist and parse.
    if (std::string problem = check_event(e); !problem.empty()) throw std::runtime_error(problem);
    const std::string& a = e.words[0];
    auto i = [&](size_t n) { return *whole_number<int>(e.words[n]); };
    auto num = [&](size_t n) { return *finite_number(e.words[n]); };
    // Worked out for every action but used only by mouse_down and mouse_up, whose fourth word is
    // the optional "right".
    const int button = e.words.size() > 3 && e.words[3] == "right" ? 1 : 0;
    if (a == "key_down") b.key_down(i(1));
    else if (a == "key_up") b.key_up(i(1));
    else if (a == "mouse_down") b.mouse_down(button, num(1), num(2));
    else if (a == "mouse_up") b.mouse_up(button, num(1), num(2));
    else if (a == "mouse_move") b.mouse_move(num(1), num(2));
    else if (a == "mouse_leave") b.mouse_leave();
    else if (a == "touch_down") b.touch_down(i(1), num(2), num(3));
    else if (a == "touch_move") b.touch_move(i(1), num(2), num(3));
    else if (a == "touch_up") b.touch_up(i(1), num(2), num(3));
    else if (a == "pad_connect") b.pad_connect(i(1));
    else if (a == "pad_disconnect") b.pad_disconnect(i(1));
    else if (a == "pad_button") b.set_pad_button(i(1), i(2), num(3) != 0);
    else if (a == "pad_axis") b.set_pad_axis(i(1), i(2), num(3));
    else if (a == "window") b.set_window_size(i(1), i(2));
    else throw std::runtime_error("action " + a + " is not applied");  // listed in k_actions but not here
}

namespace {

// Empty parts are dropped, so "a,,b" gives a and b, and an empty text gives an empty list.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        if (!part.empty()) out.push_back(part);
    return out;
}

}  // namespace

void play_timeline(HeadlessBackend& backend, Runtime& runtime, const std::vector<TimelineEvent>& timeline,
                   int frames) {
    // A multimap keeps entries with equal keys in the order they were inserted, so events of one
    // frame stay in timeline order even when the timeline itself is not sorted by frame. The
    // entries point into `timeline`, which must not change during the run.
    std::multimap<int, const TimelineEvent*> by_frame;
    for (const TimelineEvent& e : timeline) by_frame.insert({e.frame, &e});
    for (int f = 0; f < frames; ++f) {
        // Only frames below `frames` are looked up; an event set for a later frame is neither
        // delivered nor reported.
        auto [lo, hi] = by_frame.equal_range(f);
        for (auto it = lo; it != hi; ++it) {
            try {
                apply_timeline_event(backend, *it->second);
            } catch (const std::exception& e) {
                throw std::runtime_error("timeline line " + std::to_string(it->second->line) + ": " + e.what());
            }
        }
        // Events come before the step because the backend hands queued input over at the next
        // poll.
        runtime.step();
        runtime.draw();
    }
}

// Events of the good lines before a bad one stay in `out`, so a caller should drop the list on
// failure.
bool parse_timeline(std::istream& in, std::vector<TimelineEvent>& out, std::string& error) {
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the one a text
        // editor shows.
        ++n;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!parse_event(line, n, out, error)) return false;
    }
    return true;
}

int run_headless(const std::vector<std::string>& args, const RunnerSetup& setup, std::ostream& out,
                 std::ostream& err) {
    std::string room, save, storage;
    int frames = 60;
    uint64_t seed = 1;
    bool dev = false;
    int window_w = 1920, window_h = 1080;
    std::vector<std::string> fields, asset_dirs;
    std::vector<TimelineEvent> timeline;
    std::string error;
    int lines = 0;

    for (size_t a = 0; a < args.size(); ++a) {
        const std::string& arg = args[a];
        try {
            // Moves `a` on to the option's value, so the loop does not read that value as an
            // option. `arg` still refers to the option itself, which is why the catch below can
            // name it.
            auto value = [&]() -> const std::string& {
                if (a + 1 >= args.size()) throw std::runtime_error("needs a value");
                return args[++a];
            };
            if (arg == "--help" || arg == "-h") {
                out << k_runner_usage;
                return 0;
            } else if (arg == "--room") {
                room = value();
                // A room made only of digits is meant as a number and must fit an int; any other
                // text is passed on to start as it is.
                bool digits = !room.empty() && room.find_first_not_of("0123456789") == std::string::npos;
                if (digits && !whole_number<int>(room)) throw std::runtime_error("no room number is that large");
            } else if (arg == "--frames") {
                std::optional<int> n = int_in(value(), 0, INT_MAX);
                if (!n) throw std::runtime_error("expected a whole number from 0 to " + std::to_string(INT_MAX));
                frames = *n;
            } else if (arg == "--save") save = value();
            else if (arg == "--storage") storage = value();
            else if (arg == "--fields") fields = split(value(), ',');
            else if (arg == "--seed") {
                std::optional<uint64_t> n = whole_number<uint64_t>(value());
                if (!n) throw std::runtime_error("expected a whole number from 0 to " + std::to_string(UINT64_MAX));
                seed = *n;
            } else if (arg == "--assets") asset_dirs.push_back(value());
            else if (arg == "--dev") dev = true;
            else if (arg == "--window") {
                const std::string& size = value();
                size_t x = size.find('x');
                auto side = [&](std::string text) { return int_in(text, k_min_window, k_max_window); };
                std::optional<int> w = x == std::string::npos ? std::nullopt : side(size.substr(0, x));
                std::optional<int> h = x == std::string::npos ? std::nullopt : side(size.substr(x + 1));
                if (!w || !h)
                    throw std::runtime_error("expected WxH, each from " + std::to_string(k_min_window) + " to " +
                                             std::to_string(k_max_window));
                window_w = *w, window_h = *h;
            } else if (arg == "--event") {
                if (!parse_event(value(), ++lines, timeline, error)) throw std::runtime_error(error);
            } else if (arg == "--input") {
                const std::string& path = value();
                std::ifstream in(path);
                if (!in) throw std::runtime_error("cannot read " + path);
                if (!parse_timeline(in, timeline, error)) throw std::runtime_error(path + ": " + error);
            } else {
                err << "unknown option " << arg << "\n" << k_runner_usage;
                return 2;
            }
        } catch (const std::exception& e) {
            err << arg << ": " << e.what() << "\n";
            return 2;
        }
    }

    // Declared before the Runtime, which holds on to it, so that it is destroyed after it.
    HeadlessBackend backend;
    // The backend searches directories in the order added, so those from the command line win over
    // those of the setup.
    for (const std::string& d : asset_dirs) backend.add_asset_dir(d);
    for (const std::string& d : setup.asset_dirs) backend.add_asset_dir(d);
    if (!save.empty()) backend.set_save_file(save);
    if (!storage.empty()) backend.set_storage_dir(storage);
    backend.set_window_size(window_w, window_h);

    Runtime runtime(backend);
    runtime.set_dev_mode(dev);
    if (setup.register_game) setup.register_game(runtime);
    // Seeded before start, so that random draws made while the room is set up also follow the
    // seed.
    random_set_seed(seed);
    if (!runtime.start(room)) {
        err << "cannot start in room \"" << room << "\"\n";
        return 1;
    }

    // Catches whatever standard exception a step or draw throws as well as bad events; in either
    // case no state is printed.
    try {
        play_timeline(backend, runtime, timeline, frames);
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 2;
    }
    // Writes out ini changes the game has not closed yet; destroying the store does not save them.
    runtime.ini().flush_all();
    // With its default handler dump throws on text that is not valid UTF-8; `replace` puts a
    // substitute character there instead.
    out << state_json(runtime, &fields).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace rt
