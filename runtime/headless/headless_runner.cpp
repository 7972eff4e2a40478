#include "runtime/headless/headless_runner.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "runtime/state_dump.h"

namespace rt {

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

bool parse_event(const std::string& text, int line, std::vector<TimelineEvent>& out, std::string& error) {
    std::istringstream in(text);
    TimelineEvent e;
    e.line = line;
    std::string word;
    if (!(in >> e.frame) || e.frame < 0) {
        error = "line " + std::to_string(line) + ": expected a frame number";
        return false;
    }
    while (in >> word) e.words.push_back(word);
    if (e.words.empty()) {
        error = "line " + std::to_string(line) + ": no action";
        return false;
    }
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

double num(const TimelineEvent& e, size_t i) {
    if (i >= e.words.size()) throw std::runtime_error("missing argument");
    size_t used = 0;
    double v = std::stod(e.words[i], &used);
    if (used != e.words[i].size()) throw std::runtime_error("not a number: " + e.words[i]);
    return v;
}

}  // namespace

void apply_timeline_event(HeadlessBackend& b, const TimelineEvent& e) {
    const std::string& a = e.words[0];
    auto i = [&](size_t n) { return static_cast<int>(num(e, n)); };
    auto button = [&] { return e.words.size() > 3 && e.words[3] == "right" ? 1 : 0; };
    if (a == "key_down") b.key_down(i(1));
    else if (a == "key_up") b.key_up(i(1));
    else if (a == "mouse_down") b.mouse_down(button(), num(e, 1), num(e, 2));
    else if (a == "mouse_up") b.mouse_up(button(), num(e, 1), num(e, 2));
    else if (a == "mouse_move") b.mouse_move(num(e, 1), num(e, 2));
    else if (a == "mouse_leave") b.mouse_leave();
    else if (a == "touch_down") b.touch_down(i(1), num(e, 2), num(e, 3));
    else if (a == "touch_move") b.touch_move(i(1), num(e, 2), num(e, 3));
    else if (a == "touch_up") b.touch_up(i(1), num(e, 2), num(e, 3));
    else if (a == "pad_connect") b.pad_connect(i(1));
    else if (a == "pad_disconnect") b.pad_disconnect(i(1));
    else if (a == "pad_button") b.set_pad_button(i(1), i(2), num(e, 3) != 0);
    else if (a == "pad_axis") b.set_pad_axis(i(1), i(2), num(e, 3));
    else if (a == "window") b.set_window_size(i(1), i(2));
    else throw std::runtime_error("unknown action " + a);
}

namespace {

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
    std::multimap<int, const TimelineEvent*> by_frame;
    for (const TimelineEvent& e : timeline) by_frame.insert({e.frame, &e});
    for (int f = 0; f < frames; ++f) {
        auto [lo, hi] = by_frame.equal_range(f);
        for (auto it = lo; it != hi; ++it) {
            try {
                apply_timeline_event(backend, *it->second);
            } catch (const std::exception& e) {
                throw std::runtime_error("timeline line " + std::to_string(it->second->line) + ": " + e.what());
            }
        }
        runtime.step();
        runtime.draw();
    }
}

bool parse_timeline(std::istream& in, std::vector<TimelineEvent>& out, std::string& error) {
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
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
            auto value = [&]() -> const std::string& {
                if (a + 1 >= args.size()) throw std::runtime_error("needs a value");
                return args[++a];
            };
            if (arg == "--help" || arg == "-h") {
                out << k_runner_usage;
                return 0;
            } else if (arg == "--room") room = value();
            else if (arg == "--frames") frames = std::stoi(value());
            else if (arg == "--save") save = value();
            else if (arg == "--storage") storage = value();
            else if (arg == "--fields") fields = split(value(), ',');
            else if (arg == "--seed") seed = std::stoull(value());
            else if (arg == "--assets") asset_dirs.push_back(value());
            else if (arg == "--dev") dev = true;
            else if (arg == "--window") {
                if (std::sscanf(value().c_str(), "%dx%d", &window_w, &window_h) != 2)
                    throw std::runtime_error("bad size");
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

    HeadlessBackend backend;
    for (const std::string& d : asset_dirs) backend.add_asset_dir(d);
    for (const std::string& d : setup.asset_dirs) backend.add_asset_dir(d);
    if (!save.empty()) backend.set_save_file(save);
    if (!storage.empty()) backend.set_storage_dir(storage);
    backend.set_window_size(window_w, window_h);

    Runtime runtime(backend);
    runtime.set_dev_mode(dev);
    if (setup.register_game) setup.register_game(runtime);
    random_set_seed(seed);
    if (!runtime.start(room)) {
        err << "cannot start in room \"" << room << "\"\n";
        return 1;
    }

    try {
        play_timeline(backend, runtime, timeline, frames);
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 2;
    }
    runtime.ini().flush_all();
    out << state_json(runtime, &fields).dump(2) << "\n";
    return 0;
}

}  // namespace rt
