// Every level room loads cleanly, holds what a level needs (its tutorial hints
// in order and in open air, ground the hero can reach, enemies placed where they
// work), and is played to its goal by the timeline beside it
// (assets/rooms/<room>.run.txt); the first world level's run shoots one enemy and
// stomps another (the timeline the browser plays too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/goal.h"
#include "core/player.h"
#include "core/player_death.h"
#include "enemies/walker_kinds.h"
#include "runtime/headless/headless_runner.h"
#include "runtime/room_loader.h"
#include "shell/save_file.h"
#include "tests/core/play_rig.h"

namespace {

constexpr double k_hero_height = 98, k_hero_half_w = 20;  // the hero's box (spr_player_mask)
constexpr double k_hint_half_w = 215, k_hint_half_h = 52;  // a hint text at 0.75 of font_cookies
constexpr int k_min_checkpoints = 3;                       // the start and two more on the way
// The hero's reach on a fresh save: a full jump and the air jump at its top rise 355 px; walking,
// the two carry it seven cells across.
constexpr double k_reach_up = 355, k_reach_across = 448;
constexpr double k_mole_ground = 160, k_mole_air = 64;  // a mole's ground to its left, open air over it
constexpr double k_walk_probe = 16;                     // step of the walk along a walker's ground
constexpr double k_cell = 64;

constexpr int k_level1_frames = 2200;
constexpr int k_timeline_slack = 600;  // frames a run may take beyond its timeline's last event

std::vector<rt::TimelineEvent> room_timeline(const std::string& room, std::string& error) {
    std::istringstream text(test::read_file(BRIXO_SOURCE_DIR "/assets/rooms/" + room + ".run.txt"));
    std::vector<rt::TimelineEvent> timeline;
    if (!rt::parse_timeline(text, timeline, error)) timeline.clear();
    return timeline;
}

// The level rooms shipped now, found when the tests are listed: a room joins as it arrives.
std::vector<std::string> level_rooms() {
    std::vector<std::string> rooms;
    for (const auto& entry : std::filesystem::directory_iterator(BRIXO_SOURCE_DIR "/assets/rooms"))
        if (entry.path().extension() == ".tmj" && entry.path().stem().string().rfind("hd_", 0) == 0)
            rooms.push_back(entry.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

std::string room_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// What some rooms hold besides what every level holds.
struct RoomExtras {
    std::vector<std::pair<double, double>> hint_spots;  // where its tutorial hints' texts stand
    std::vector<int> hint_boxes;                        // its hint boxes' numbers in file order
    std::vector<std::string> kinds;                     // kinds it must hold
};
const std::map<std::string, RoomExtras> k_extras{
    {"hd_tutorial", {{{600, 250}, {2280, 500}}, {1, -1},
                     {"coinblockhd", "coinblockhd_powerup", "brickhd", "oneway", "coinhd", "spring", "movingh"}}},
    {"hd_tutorial2", {{{1240, 320}, {2130, 350}, {3260, 350}}, {3, 4, 2, -1, -1, -1},
                      {"coinblockhd", "brickhd", "coinblockhd_powerup"}}},
    {"hd_tutorial3", {{{2500, 450}}, {5, -1}, {"movingh", "movingv"}}},
    {"hd_tutorial4", {{{1630, 470}}, {-1, 6}, {"snail", "turnaround"}}},
    {"hd_tutorial5", {{}, {}, {"movingh", "snail", "shroom"}}},
    {"hd_level", {{{1630, 400}, {5150, 400}}, {8, -1, -1, 7},
                  {"oneway", "turnaround", "coinblockhd", "brickhd", "hard_brick", "brick_poweruphd",
                   "coinblockhd_powerup", "brick_1up", "brickhd_star", "emptyhd", "movingh", "movingv", "movinghsaw",
                   "movingvsaw", "falling_brick", "deactivate_laser", "laser", "laser_crash", "spring",
                   "instadeath", "tomb", "torch", "coinhd", "one_up"}}},
};

// Enemies that stay where they are placed or fly: the rest walk and must turn before a drop.
const std::vector<std::string> k_not_walking{"bee", "vulture", "bat", "bat2", "pterosautio", "plant_idle",
                                             "snowman", "miner", "mole", "piranha"};

// A placed instance's box in room pixels, from its kind's sprite, origin and scale.
struct Placed {
    std::string kind;
    double x, y, x0, y0, x1, y1;
    bool covers(double px, double py) const { return px >= x0 && px < x1 && py >= y0 && py < y1; }
};

// The walkable tops of the ground: each solid's top edge where no other solid lies just over it.
struct Surface { double x0, x1, y; };
std::vector<Surface> surfaces(const std::vector<const Placed*>& ground) {
    std::vector<Surface> out;
    for (const Placed* g : ground) {
        double start = -1;
        for (double x = g->x0; x <= g->x1; x += k_walk_probe) {
            bool open = x < g->x1;
            for (const Placed* o : ground)
                if (open && o != g && o->covers(x + k_walk_probe / 2, g->y0 - 1)) open = false;
            if (open && start < 0) start = x;
            if (!open && start >= 0) out.push_back({start, x, g->y0}), start = -1;
        }
    }
    std::sort(out.begin(), out.end(), [](const Surface& a, const Surface& b) { return a.x0 < b.x0; });
    return out;
}

class LevelRoom : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelRoom, LoadsCleanlyAndHoldsALevelThatCanBePlayed) {
    const std::string& room = GetParam();
    const auto found = k_extras.find(room);
    const RoomExtras extras = found == k_extras.end() ? RoomExtras{} : found->second;
    PlayRig rig;
    rig.runtime->load_assets();
    const rt::Kinds& kinds = rig.runtime->kinds();
    const rt::Sprites& sp = rig.runtime->sprites();
    rt::RoomLoadResult r = rt::load_room(room, room_file(room), kinds, rig.runtime->sprites());
    for (const rt::RoomLoadError& e : r.errors) ADD_FAILURE() << e.text();
    EXPECT_EQ(r.room.name, room);
    EXPECT_GE(r.room.height, 720) << "fills the 1200 x 720 view";
    EXPECT_TRUE(r.room.view.enabled);

    std::map<std::string, int> count;
    std::vector<int> hint_boxes;
    std::vector<Placed> placed;
    for (const rt::PlacedInstance& p : r.room.instances) {
        const rt::KindInfo& info = kinds.info(p.kind);
        ++count[info.name];
        if (info.name == "tutorialBox")
            for (const rt::PlacedField& f : p.fields)
                if (f.def->name == "tutorial" && std::holds_alternative<int64_t>(f.value))
                    hint_boxes.push_back(int(std::get<int64_t>(f.value)));
        int s = info.props.sprite.empty() ? -1 : sp.find(info.props.sprite);
        if (s < 0) continue;  // set-up objects
        double x0 = p.x - sp.xorigin(s) * p.xscale, y0 = p.y - sp.yorigin(s) * p.yscale;
        double x1 = x0 + sp.width(s) * p.xscale, y1 = y0 + sp.height(s) * p.yscale;
        placed.push_back(
            {info.name, p.x, p.y, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
    }
    EXPECT_EQ(count["Pumbo_Ninja"], 1);
    EXPECT_EQ(count["player"], 1);
    EXPECT_EQ(count["goal"], 1);
    EXPECT_EQ(count["gamepad_bridge"], 1);
    EXPECT_GE(count["solid"], 1);
    EXPECT_GE(count["checkpoint"], k_min_checkpoints);
    for (const std::string& k : extras.kinds) EXPECT_GE(count[k], 1) << k;
    EXPECT_EQ(hint_boxes, extras.hint_boxes) << "the hint boxes' numbers in the order the room code sets them";

    auto is = [&](const Placed& p, const char* kind) { return kinds.is_a(kinds.find(p.kind), kinds.find(kind)); };
    std::vector<const Placed*> ground, markers, blocks, helpers, drawn;
    for (const Placed& p : placed) {
        if (p.kind == "solid") ground.push_back(&p);
        if (p.kind == "turnaround") markers.push_back(&p);
        if (is(p, "block")) blocks.push_back(&p);
        // What carries the hero where the ground alone does not.
        if (p.kind == "movingh" || p.kind == "movingv" || p.kind == "spring" || p.kind == "falling_brick" ||
            p.kind == "oneway")
            helpers.push_back(&p);
        if (kinds.info(kinds.find(p.kind)).props.visible) drawn.push_back(&p);
    }
    auto ground_at = [&](double px, double py) {
        return std::any_of(ground.begin(), ground.end(), [&](const Placed* g) { return g->covers(px, py); });
    };

    // A hint's text (up to three lines, the widest language 426 x 101 px) stands in open air.
    for (auto [hx, hy] : extras.hint_spots)
        for (const Placed* b : drawn) {
            bool covers = b->x1 > hx - k_hint_half_w && b->x0 < hx + k_hint_half_w && b->y1 > hy - k_hint_half_h &&
                          b->y0 < hy + k_hint_half_h;
            EXPECT_FALSE(covers) << b->kind << " at " << b->x0 << "," << b->y0 << " under the hint text at " << hx
                                 << "," << hy;
        }

    // Walking under a one-way platform the hero's box must stay clear of it, or the hero
    // counts as inside the platform and falls through the floor it walks on.
    for (const Placed* o : drawn) {
        if (o->kind != "oneway") continue;
        for (const Placed* f : drawn) {
            bool floor = is(*f, "solid") && f->kind != "oneway" && f->kind != "movingh" && f->kind != "movingv";
            bool below = f->x1 + k_hero_half_w > o->x0 && f->x0 - k_hero_half_w < o->x1 && f->y0 >= o->y1;
            if (floor && below) {
                EXPECT_GE(f->y0 - o->y1, k_hero_height) << "one-way platform at " << o->x0 << "," << o->y0;
            }
        }
    }

    // From the end of every stretch of ground the hero reaches ground that goes on further: ahead
    // across a gap, up a climb or down below, unless a platform, a spring or a bridge helps there.
    std::vector<Surface> tops = surfaces(ground);
    for (const Surface& t : tops) {
        bool further = false, reached = false;
        for (const Surface& u : tops) {
            if (u.x1 <= t.x1 + k_walk_probe) continue;
            further = true;
            reached |= u.x0 - t.x1 <= k_reach_across && t.y - u.y <= k_reach_up;
        }
        bool helped = std::any_of(helpers.begin(), helpers.end(), [&](const Placed* h) {
            return h->x1 > t.x1 - 3 * k_cell && h->x0 < t.x1 + k_reach_across + k_cell;
        });
        EXPECT_TRUE(!further || reached || helped) << "no ground within the hero's reach from x " << t.x1 << " y "
                                                   << t.y;
    }

    for (const Placed& p : placed) {
        if (p.kind == "piranha") {
            bool on_block =
                std::any_of(blocks.begin(), blocks.end(), [&](const Placed* b) { return b->covers(p.x, p.y + 1); });
            EXPECT_TRUE(on_block) << "the piranha at " << p.x << "," << p.y << " stands on no block";
        }
        if (p.kind == "mole") {
            EXPECT_TRUE(ground_at(p.x - k_mole_ground, p.y + 1)) << "no ground left of the mole at " << p.x;
            EXPECT_FALSE(ground_at(p.x, p.y - k_mole_air)) << "ground over the mole at " << p.x;
        }
        if (!is(p, "npc") || std::find(k_not_walking.begin(), k_not_walking.end(), p.kind) != k_not_walking.end())
            continue;
        // A walker turns at a marker or a wall on either side before its ground ends (a snail
        // turns at every drop by itself).
        for (double dir : {-1.0, 1.0}) {
            for (double wx = p.x;; wx += dir * k_walk_probe) {
                bool marker = std::any_of(markers.begin(), markers.end(),
                                          [&](const Placed* m) { return m->covers(wx, p.y + 1); });
                if (marker || ground_at(wx, p.y - 20) || p.kind == "snail") break;
                if (!ground_at(wx, p.y + 1)) {
                    ADD_FAILURE() << p.kind << " at " << p.x << "," << p.y << " walks off its ground at x " << wx;
                    break;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LevelRooms, LevelRoom, ::testing::ValuesIn(level_rooms()), room_name);

// Every level room proves it can be finished: the timeline beside it plays it on a fresh save from
// its start to its goal, the hero never dying, in about the time it was recorded in. One test a
// room, so that they run side by side.
class EveryLevelRoom : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLevelRoom, PlaysToItsGoalByTheTimelineBesideIt) {
    const std::string& room = GetParam();
    std::string error;
    std::vector<rt::TimelineEvent> timeline = room_timeline(room, error);
    ASSERT_FALSE(timeline.empty()) << room << " has no timeline to its goal in assets/rooms/" << room << ".run.txt"
                                   << (error.empty() ? "" : ": " + error) << " (brixo_solve --room " << room
                                   << " records one)";
    int last = 0;
    for (const rt::TimelineEvent& e : timeline) last = std::max(last, e.frame);
    PlayRig rig;
    ASSERT_TRUE(rig.start(room));
    const double lives = rt::lives();
    std::multimap<int, const rt::TimelineEvent*> by_frame;
    for (const rt::TimelineEvent& e : timeline) by_frame.insert({e.frame, &e});
    double x = 0, y = 0;
    int frame = 0;
    bool reached = false;
    std::string fell;  // how the run went wrong
    for (; frame <= last + k_timeline_slack; ++frame) {
        auto [lo, hi] = by_frame.equal_range(frame);
        for (auto it = lo; it != hi; ++it) rt::apply_timeline_event(rig.backend, *it->second);
        rig.runtime->step();
        rig.runtime->draw();
        goal* flag = rt::first<goal>();
        if (flag && flag->activated == 1) {
            reached = true;  // done: the rest of the level's end is the goal's own tests
            break;
        }
        player* hero = rt::first<player>();
        if (!hero || rt::exists<player_death>() || rt::lives() < lives) {
            fell = "the hero died";
            break;
        }
        x = hero->x, y = hero->y;
    }
    EXPECT_TRUE(reached) << room << ": " << (fell.empty() ? "no goal by frame " : fell + " at frame ") << frame
                         << ", the hero last at x " << std::lround(x) << " y " << std::lround(y);
}

INSTANTIATE_TEST_SUITE_P(LevelRooms, EveryLevelRoom, ::testing::ValuesIn(level_rooms()), room_name);

TEST(LevelRooms, FirstWorldLevelPlaysToItsGoal) {
    std::string error;
    std::vector<rt::TimelineEvent> timeline = room_timeline("hd_level", error);
    ASSERT_FALSE(timeline.empty()) << error;
    PlayRig rig;
    ASSERT_TRUE(rig.start("hd_level"));
    rig.play(timeline, k_level1_frames);
    player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr) << "the hero died on the way";
    goal* flag = rt::first<goal>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->activated, 1) << "the hero stopped at x " << hero->x;
    EXPECT_EQ(rt::lives(), 3) << "the extra life runs ahead of the hero early on and is caught";
    int shrooms = 0, snails = 0;  // deactivated ones far behind the hero too
    for (const rt::Instance* i : rt::world().all()) {
        shrooms += i->alive() && i->is<shroom>();
        snails += i->alive() && i->is<snail>();
    }
    EXPECT_EQ(shrooms, 0) << "stomped";
    EXPECT_EQ(snails, 2) << "the shot snail is gone; the one on the ledge and the one under the spring walk on";

    StoredSave save(rig.save_text());
    EXPECT_GE(save.read("6", 0), 2);
    EXPECT_GE(save.read("7", 0), 1);
    EXPECT_EQ(save.read("level 1 best score", 0), rt::score());
}

}  // namespace
