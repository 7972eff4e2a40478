// Every room the game ships, played for thousands of frames by a seeded storm
// of keys, pointer, touches, pads and window resizes, as the programs run the
// game: on a desktop with a new save, on a phone with a save well into the
// game, and on a desktop whose save holds values no table has. The game may
// change rooms as it likes; the run follows. It passes when nothing crashes or
// trips a sanitizer, no frame hangs and the problem log stays clean. The rooms
// are listed when the program starts, so a room added to assets/rooms joins at
// the next build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/log.h"
#include "shell/rooms.h"
#include "tests/soak/input_storm.h"
#include "tests/soak/run_watch.h"
#include "tests/support/game_rig.h"

namespace {

constexpr int k_frames_per_leg = 1700;     // three legs a room: about half a minute of play each
constexpr double k_frame_limit_s = 20;     // one frame this long is a hang, even at -O0 under the sanitizers
constexpr int k_failures_shown = 5;
// The room a phone held the wrong way detours to, and the frames the display takes to notice.
constexpr std::string_view k_flip_room = "rm_flip";
constexpr int k_detour_frames = 10;

struct Leg {
    const char* name;
    rt::OsKind os;
    int window_w, window_h;
    bool boot_first;   // false: the room is the first room, as a test page's address asks for it;
                       // true: the game boots and shows its title (the device's globals) first, and
                       // enters a room it only detours to by that detour
    const char* save;  // "" for a new save
};

const Leg k_legs[] = {
    {"desktop", rt::OsKind::windows, 1920, 1080, false, ""},
    {"phone", rt::OsKind::ios, 915, 412, true,
     "[save1]\ngdpr=0\n1=4\n2=4\n3=4\n4=4\n5=4\n6=3\ncurrent level=6\nmoney=60000\nstars=120\nrevives=3\n"
     "shop tutorial=3\nlanguage check=1\nlanguage=2\nclassic=0\nlast world=1\n"},
    {"hostile", rt::OsKind::macos, 1280, 720, true,
     "[save1]\ngdpr=0\n1=4\n2=4\n3=4\n4=4\n5=4\n6=2.5\n7=1e300\ncurrent level=1e300\nmoney=1e300\nstars=-inf\n"
     "revives=nan\nshop tutorial=3\nlanguage check=1\nlanguage=7\nplayer=1e300\nhat=-1\nsuit=2.5\nbullet=inf\n"
     "jump upgrade=nan\nrun upgrade=1e10\nfire upgrade=-3\ncontrols=2.5\nlives=-1e300\nmute=0.5\nclassic=1\n"
     "classic level=1e10\nlast world=inf\nworld 1 coins=1e10\nworld 1 score=inf\nglobal player=1e300\n"
     "basic hat=inf\nninja=-1\nplasma=nan\n"},
};

// A longer hunt on demand: BRIXO_SOAK_FRAMES frames a leg, BRIXO_SOAK_SALT mixed into every seed,
// and BRIXO_SOAK_KINDS set lists the kinds each run met.
int frames_per_leg() {
    const char* v = std::getenv("BRIXO_SOAK_FRAMES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : k_frames_per_leg;
}
std::string seed_salt() {
    const char* v = std::getenv("BRIXO_SOAK_SALT");
    return v ? v : "";
}

std::vector<std::string> shipped_rooms() {
    std::vector<std::string> rooms;
    for (const auto& e : std::filesystem::directory_iterator(BRIXO_SOURCE_DIR "/assets/rooms"))
        if (e.path().extension() == ".tmj") rooms.push_back(e.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// Problems a storm may rightly cause, each with the reason it is no fault.
// - A room of the room table whose file is not shipped yet: the game goes where its table says
//   (the next level after a flag, a classic run's next level) and the runtime says the file is missing.
bool allowed(const std::string& message, const std::vector<std::string>& shipped) {
    const std::string missing_head = ": file \"rooms/", missing_tail = ".tmj\" not found";
    const size_t head = message.find(missing_head), tail = message.rfind(missing_tail);
    if (message.rfind("room ", 0) == 0 && head != std::string::npos && tail != std::string::npos &&
        tail + missing_tail.size() == message.size()) {
        const std::string room = message.substr(head + missing_head.size(), tail - head - missing_head.size());
        return std::find(shipped.begin(), shipped.end(), room) == shipped.end();
    }
    return false;
}

// The run's timeline in the runner's --input format, for replaying a failure.
std::string keep_timeline(const std::string& run, const InputStorm& storm) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("soak_" + run + ".txt");
    std::ofstream out(path);
    for (const std::string& line : storm.lines()) out << line << '\n';
    return path.string();
}

// One leg: the game started in `room` on the leg's device and save, stormed for frames_per_leg()
// frames. Where the game leaves for a room that is not shipped (an empty room that holds nothing to
// try), the leg starts again in its room with the storm's next seed: a new life.
void play_leg(const std::string& room, const Leg& leg, const std::vector<std::string>& shipped) {
    const std::string run = room + "_" + leg.name;
    const int frames = frames_per_leg();
    int frame = 0;
    for (int life = 0; frame < frames; ++life) {
        const std::string life_run = run + "_" + std::to_string(life);
        const uint64_t seed = seed_of(seed_salt() + life_run);
        SCOPED_TRACE(life_run + " seed " + std::to_string(seed));
        GameRig rig;
        rig.backend.set_os(leg.os);
        rig.backend.set_window_size(leg.window_w, leg.window_h);
        if (*leg.save) rig.set_save_text(leg.save);
        rt::random_set_seed(seed);
        rt::clear_log();
        const bool phone = leg.os == rt::OsKind::ios || leg.os == rt::OsKind::android;
        if (leg.boot_first && room == k_flip_room && phone) {
            // The game enters it only by its detour for a phone held the wrong way: turn the phone.
            ASSERT_TRUE(rig.start());
            rig.frames(1);
            rig.backend.set_window_size(leg.window_h, leg.window_w);
            for (int f = 0; f < k_detour_frames && rig.room() != room; ++f) rig.frames(1);
        } else if (leg.boot_first && room != k_boot_room_name && room != k_flip_room) {
            ASSERT_TRUE(rig.start());
            rig.frames(1);  // on the title
            rt::room_goto(room);
            rig.frames(1);
        } else {
            ASSERT_TRUE(rig.start(room));
        }
        ASSERT_EQ(rig.room(), room);

        InputStorm storm(rig.backend, seed);
        RunWatch watch(life_run, seed, k_frame_limit_s);
        std::vector<std::string> rooms{rig.room()};
        std::set<std::string> kinds_met;
        size_t seen = 0;
        int failures = 0;
        for (int f = 0; frame < frames && failures < k_failures_shown; ++f, ++frame) {
            watch.begin_frame(f);
            storm.play_frame(f);
            rig.frames(1);
            watch.end_frame();
            if (rooms.back() != rig.room()) rooms.push_back(rig.room());
            if (f % 10 == 0)
                for (const rt::Instance* i : rt::world().all()) kinds_met.insert(i->kind_name());
            const std::vector<std::string>& log = rt::log_messages();
            for (; seen < log.size(); ++seen)
                if (!allowed(log[seen], shipped) && failures++ < k_failures_shown)
                    ADD_FAILURE() << watch.where() << " in " << rig.room() << ": " << log[seen];
            if (std::find(shipped.begin(), shipped.end(), rig.room()) == shipped.end()) {
                ++frame;
                break;
            }
        }
        std::string path;
        for (const std::string& r : rooms) path += (path.empty() ? "" : " > ") + r;
        std::printf("[ soak ] %s: slowest frame %d (%.0f ms); %zu kinds met; rooms %s\n", life_run.c_str(),
                    watch.slowest_frame(), watch.slowest_ms(), kinds_met.size(), path.c_str());
        if (std::getenv("BRIXO_SOAK_KINDS"))
            for (const std::string& k : kinds_met) std::printf("[ soak ]   %s\n", k.c_str());
        if (failures > 0) {
            ADD_FAILURE() << "timeline kept in " << keep_timeline(life_run, storm);
            return;
        }
    }
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, SurvivesAStormOfInput) {
    const std::vector<std::string> shipped = shipped_rooms();
    const auto begun = std::chrono::steady_clock::now();
    for (const Leg& leg : k_legs) play_leg(GetParam(), leg, shipped);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::printf("[ soak ] %s: %d frames in %.1f s\n", GetParam().c_str(),
                frames_per_leg() * static_cast<int>(std::size(k_legs)), seconds);
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rooms, Soak, ::testing::ValuesIn(shipped_rooms()), test_name);

}  // namespace
