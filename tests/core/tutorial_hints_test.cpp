// The tutorial hints: trigger boxes, the placer's table of texts and spots, the
// pulsing and fading text, the developer recorder and its snapshot file, the
// snapshot reader and the ghost replay it would feed, and the hints of the
// first tutorial and the first level met on their recorded runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FrameSkip.h"
#include "core/Recorder.h"
#include "core/Tutorial.h"
#include "core/TutorialPlayer.h"
#include "core/TutorialText.h"
#include "core/control.h"
#include "core/hero_snapshots.h"
#include "core/player.h"
#include "core/tutorialBox.h"
#include "runtime/headless/headless_runner.h"
#include "shell/localization.h"
#include "tests/core/play_rig.h"

namespace {

constexpr int k_key_d = 'D', k_key_u = 'U', k_key_y = 'Y';
// The top edge of the solid ground. The hero is placed at this height, and the box test stretches
// its box down to it.
constexpr double k_ground = 640;
constexpr double k_text_half_w = 215;  // a hint text at 0.75 of font_cookies, widest language

// The result of localization() is dereferenced unchecked, so the id must be one that has a text.
std::string text(int id) { return std::string(*localization(id)); }

// The pointers belong to the room and are good only until a step removes a text. Take a new list
// after running frames, or keep the id instead.
std::vector<TutorialText*> texts() {
    std::vector<TutorialText*> out;
    rt::each<TutorialText>([&out](TutorialText& t) { out.push_back(&t); });
    return out;
}

// A level room with ground, and the hero when asked, as a new save (or `save`) starts it.
struct Hints : PlayRig {
    // The ground and the room are only 2400 wide. Some hints are placed far beyond that, at 5150
    // for example, which does not matter because the tests read the position from the text itself.
    bool enter_level(const std::string& room = "hd_level", const std::string& save = "", bool hero = false) {
        std::vector<Placed> objects{{"solid", 0, k_ground, 2400, 64}};
        if (hero) objects.push_back({"player", 300, k_ground});
        return enter(room, save, objects, 2400);
    }
    // Costs exactly one step, run with the key down. The release is first seen by whatever step
    // the caller runs next. The record counts further down depend on this.
    void press(int key) {
        backend.key_down(key);
        frames(1);
        backend.key_up(key);
    }
};

TEST(TutorialHints, PlacerShowsItsHintsTextOneStepLater) {
    struct Case {
        int hint;
        bool mobile;
        std::string save;
        int text;  // 0: no text
        double x, y;
    };
    // Hints 1 and 7 choose their text by device: 3 on a desktop, 2 on mobile. A non-zero entry for
    // 2 in the save silences hints 7 and 8 but not hint 2, and an entry of 0 silences nothing.
    // Hints 0 and 9 stand for numbers outside the table and must place no text.
    const std::vector<Case> cases{
        {1, false, "", 3, 2280, 500},       {1, true, "", 2, 2280, 500},
        {7, false, "", 3, 1630, 400},       {7, true, "2=0\n", 2, 1630, 400},
        {7, false, "2=1\n", 0, 0, 0},       {8, false, "", 5, 5150, 400},
        {8, false, "2=3\n", 0, 0, 0},       {2, false, "2=1\n", 4, 1240, 320},
        {4, true, "", 6, 3260, 350},        {6, false, "", 8, 1630, 470},
        {0, false, "", 0, 0, 0},            {9, false, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hint " + std::to_string(c.hint) + (c.mobile ? " mobile " : " desktop ") + c.save);
        Hints g;
        // Mobile comes from the reported system here, chosen before the room starts, instead of
        // from writing the global flag as the touch tests do.
        if (c.mobile) g.backend.set_os(rt::OsKind::android);
        ASSERT_TRUE(g.enter_level("hd_level", c.save));
        // Setting the hint after creation is early enough, because the placer acts only in the
        // next step. Placing the text at creation would miss this value.
        rt::create<TutorialPlayer>(100, 100)->tutorial = c.hint;
        EXPECT_TRUE(texts().empty()) << "not before the next step";
        g.frames(1);
        EXPECT_FALSE(rt::exists<TutorialPlayer>()) << "the placer lives one step";
        const std::vector<TutorialText*> shown = texts();
        if (c.text == 0) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // An ASSERT, since the lines below index the list.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text, text(c.text));
        EXPECT_EQ(shown[0]->x, c.x);
        EXPECT_EQ(shown[0]->y, c.y);
    }
}

TEST(TutorialHints, BoxFadesTheShownHintAndPlacesItsOwn) {
    struct Case { int box; int text; };  // text 0: none comes
    // Box -1 has no hint of its own and only clears the one on show. Box 2 clears it and also
    // places text 4.
    for (const Case& c : std::vector<Case>{{-1, 0}, {2, 4}}) {
        SCOPED_TRACE("box " + std::to_string(c.box));
        Hints g;
        ASSERT_TRUE(g.enter_level("hd_level", "", true));
        g.frames(2);
        TutorialText* old = rt::create<TutorialText>(600, 300);
        // The id is kept because the pointer is no longer valid once the text has faded out.
        const rt::Id old_id = old->id();
        tutorialBox* box = rt::create<tutorialBox>(280, 0);
        // 640 / 64 gives a scale of 10.
        box->image_yscale = k_ground / 64;  // from the top down to the ground, over the hero
        box->tutorial = c.box;
        g.frames(1);
        EXPECT_FALSE(rt::exists<tutorialBox>()) << "a box acts once";
        // In the step of the touch the old text is only marked. It is still there to be found, and
        // goes when its fade ends.
        EXPECT_TRUE(rt::find<TutorialText>(old_id)->destroy);
        // Enough for any text: even from the top of the pulse, 1.5 / 0.025 = 60 steps. The new
        // hint must survive the same stretch, unmarked.
        g.frames(60);
        EXPECT_FALSE(rt::exists(old_id)) << "faded out";
        std::vector<TutorialText*> shown = texts();
        if (c.text == 0) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->text, text(c.text));
            EXPECT_FALSE(shown[0]->destroy);
        }
    }
}

// The pulse runs 0 -> 1.5 -> 0 over 240 steps; a text told to go fades by 0.025 a step
// from wherever the pulse stands, so one at its top stays drawn opaque for 20 steps more.
TEST(TutorialHints, TextPulsesAndFadesFromItsCurrentValue) {
    struct Case {
        int pulse_steps;        // before it is told to go
        double alpha;           // the pulse value then
        int opaque_steps;       // steps of the fade still drawn at full opacity
        int fade_steps;         // steps until it is gone
    };
    // The pulse climbs 1.5 in 120 steps, 0.0125 a step. So 80 steps give 1.0, 200 give 1.5 - 80 *
    // 0.0125 = 0.5, and 280 are 40 steps into the second pulse, again 0.5. Dividing by 0.025 gives
    // the fades of 60, 40, 20 and 20 steps. From 1.5 the first 20 fade steps stay at or above 1.0,
    // while from 1.0 the very first one drops to 0.975.
    for (const Case& c : std::vector<Case>{{120, 1.5, 20, 60}, {80, 1.0, 0, 40}, {200, 0.5, 0, 20}, {280, 0.5, 0, 20}}) {
        SCOPED_TRACE(c.pulse_steps);
        Hints g;
        ASSERT_TRUE(g.enter_level());
        TutorialText* t = rt::create<TutorialText>(600, 300);
        const rt::Id id = t->id();
        EXPECT_EQ(t->text, text(1)) << "a text shows the welcome unless told otherwise";
        g.frames(c.pulse_steps);
        EXPECT_NEAR(t->alpha, c.alpha, 1e-9);
        t->destroy = true;
        int opaque = 0, steps = 0;
        // The loop asks by id, as the pointer cannot be used once the text is gone. The limit of
        // 200 ends it if the fade never finishes, and the step count then fails.
        while (rt::exists(id) && steps < 200) {
            g.frames(1);
            ++steps;
            for (const rt::DrawCommand& d : g.backend.last_frame())
                if (d.kind == rt::DrawCommand::Kind::text && d.text == text(1) && d.alpha > 0.999) ++opaque;
        }
        EXPECT_EQ(steps, c.fade_steps);
        EXPECT_EQ(opaque, c.opaque_steps);
    }
}

TEST(TutorialHints, TextIsDrawnWhiteCentredAtThreeQuarters) {
    Hints g;
    ASSERT_TRUE(g.enter_level());
    rt::create<TutorialText>(600, 300);
    // After 100 steps the pulse stands at 1.25, so the text is well in view when the frame is
    // examined.
    g.frames(100);
    int drawn = 0;
    for (const rt::DrawCommand& d : g.backend.last_frame()) {
        if (d.kind != rt::DrawCommand::Kind::text || d.text != text(1)) continue;
        ++drawn;
        EXPECT_EQ(d.font, rt::font("font_cookies"));
        EXPECT_EQ(d.colour, rt::c_white);
        EXPECT_EQ(d.xscale, 0.75);
        EXPECT_EQ(d.yscale, 0.75);
        // Glyph positions are relative to the text's own point. Starting from far-off extremes,
        // the loop finds the outermost ones, and centred text must have glyphs on both sides of 0.
        double left = 1e9, right = -1e9, top = 1e9;
        for (const rt::DrawCommand::Glyph& gl : d.glyphs) {
            left = std::min<double>(left, gl.gx), right = std::max<double>(right, gl.gx);
            top = std::min<double>(top, gl.gy);
        }
        EXPECT_LT(left, 0) << "centred across its x";
        EXPECT_GT(right, 0);
        EXPECT_LT(top, 0) << "and across its y";
    }
    // Also guards the checks inside the loop, which would pass unseen if no command matched.
    EXPECT_EQ(drawn, 1);
}

// ---- The developer recorder ----

std::optional<nlohmann::json> stored_recording(const Hints& g) {
    auto it = g.backend.files().find(k_recording_file);
    if (it == g.backend.files().end()) return std::nullopt;
    return nlohmann::json::parse(it->second);
}

TEST(TutorialHints, RecorderWritesEachRunOverTheLast) {
    Hints g;
    g.runtime->set_dev_mode(true);
    ASSERT_TRUE(g.enter_level("hd_level", "", true));
    // The records below are compared with the hero's position after the run, which works only if
    // he stands still throughout it.
    g.frames(30);  // the hero lands
    Recorder* rec = rt::create<Recorder>(0, 0);
    const player* hero = rt::first<player>();

    g.press(k_key_y);   // on: this step is the first record
    // The press already recorded one step, so eight more make nine. The second press stops the
    // recording before that step adds a record.
    g.frames(8);
    g.press(k_key_y);   // off: written
    EXPECT_FALSE(rec->ghostRecord);
    EXPECT_EQ(rec->ghostRecordFrames, 9);
    std::optional<nlohmann::json> first = stored_recording(g);
    ASSERT_TRUE(first);
    // Checked with an ASSERT before the size and the loop, which make sense only for an array.
    ASSERT_TRUE((*first)["root"].is_array());
    ASSERT_EQ((*first)["root"].size(), 9u);
    for (const nlohmann::json& r : (*first)["root"]) {
        EXPECT_EQ(r.size(), 6u);
        EXPECT_EQ(r["x"], hero->x);
        EXPECT_EQ(r["y"], hero->y);
        EXPECT_EQ(r["xscale"], 1);
        EXPECT_EQ(r["yscale"], 1);
        EXPECT_EQ(r["sprite"], hero->spriteidle) << "the standing hero's body";
        EXPECT_TRUE(r["image"].is_number());
    }
    EXPECT_EQ(g.backend.files().at(k_recording_file).find('\n'), std::string::npos) << "one line";

    // The second run starts its counter again at 1, and its file replaces the first.
    g.press(k_key_y);
    // The first run left the counter equal to its records, but a restart begins at 1, so from the
    // second run on it is one ahead: 1 + 3 = 4 records in the file and a counter of 5.
    EXPECT_EQ(rec->ghostRecordFrames, 2) << "restarted at 1, then this step's record";
    g.frames(3);
    g.press(k_key_y);
    EXPECT_EQ(rec->ghostRecordFrames, 5);
    std::optional<nlohmann::json> second = stored_recording(g);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["root"].size(), 4u);
}

TEST(TutorialHints, RecorderShowsItsCountAndKeysNeedDeveloperMode) {
    // The same key presses run in both modes, and every expectation is simply the mode itself: in
    // play nothing is recorded, drawn, created or written.
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "developer mode" : "play");
        Hints g;
        g.runtime->set_dev_mode(dev);
        ASSERT_TRUE(g.enter_level("hd_level", "", true));
        Recorder* rec = rt::create<Recorder>(0, 0);
        g.press(k_key_y);
        // The press and these four steps make five records, the "5" looked for in the drawn text.
        g.frames(4);
        EXPECT_EQ(rec->ghostRecord, dev);
        bool dot = false, count = false;
        for (const rt::DrawCommand& d : g.backend.last_frame()) {
            dot = dot || (d.kind == rt::DrawCommand::Kind::circle && d.surface == rt::Surface::overlay &&
                          d.x == 40 && d.y == 10 && d.a == 5 && d.colour == 0x0000FF);
            count = count || (d.kind == rt::DrawCommand::Kind::text && d.text == "5" && d.x == 60 && d.y == 10);
        }
        EXPECT_EQ(dot, dev);
        EXPECT_EQ(count, dev);
        // The placer made by U carries no hint. It is still there after the step of the press and
        // goes in the next one without leaving a text.
        g.press(k_key_u);
        EXPECT_EQ(rt::exists<TutorialPlayer>(), dev) << "U shows a placer";
        g.frames(1);
        EXPECT_FALSE(rt::exists<TutorialPlayer>()) << "with no hint it goes one step later";
        EXPECT_TRUE(texts().empty());
        // Ends the recording in developer mode, which is what writes the file.
        g.press(k_key_y);
        EXPECT_EQ(g.backend.files().count(k_recording_file), dev ? 1u : 0u);
    }
}

// ---- Snapshot files and the ghost replay ----

const std::string k_bad_snapshots = test::read_file(BRIXO_SOURCE_DIR "/tests/fixtures/bad_snapshots.json");

TEST(TutorialHints, SnapshotReaderSkipsBrokenRecords) {
    std::optional<HeroSnapshots> read = read_hero_snapshots(k_bad_snapshots);
    ASSERT_TRUE(read);
    // Broken records are dropped one by one and the rest keep their order. The indexes below count
    // whole records, not entries of the file.
    ASSERT_EQ(read->size(), 3u) << "the three whole records";
    EXPECT_EQ((*read)[0].x, 100);
    EXPECT_EQ((*read)[1].sprite, 99);
    EXPECT_EQ((*read)[2].image, 2.5);

    // Here the file as a whole is unusable: empty, not JSON, cut short, or without an array under
    // "root". The last entry shows that the name is case-sensitive. Such a file gives no value,
    // unlike one whose records are merely broken.
    for (const char* bad : {"", "not json", "[1,2]", "{}", "{\"root\":5}", "{\"root\":[", "{\"Root\":[]}"})
        EXPECT_FALSE(read_hero_snapshots(bad)) << bad;
    // An empty list is a valid recording of no steps, so the reader returns a value with nothing
    // in it. Callers can tell it from an unusable file.
    std::optional<HeroSnapshots> none = read_hero_snapshots("{\"root\":[]}");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // Written and read back, a run must keep its negative scale and its fractional image. The
    // fields stand in the order x, y, xscale, yscale, sprite, image.
    const HeroSnapshots run{{10, 20, -0.8, 0.8, 8, 3.5}, {11, 21, 1, 1, 4, 0}};
    std::optional<HeroSnapshots> back = read_hero_snapshots(write_hero_snapshots(run));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].xscale, -0.8);
    EXPECT_EQ((*back)[0].image, 3.5);
    EXPECT_EQ((*back)[1].sprite, 4);
}

// The ghost a hint would replay (the placer goes before it starts in the game),
// loaded by hand from a file with broken records.
struct Ghost : Hints {
    // Owned by the room. When load() fails the ghost has already removed itself, so this pointer
    // must not be used then.
    TutorialPlayer* ghost = nullptr;
    std::set<int> layers;  // runtime indices of the ghost's layer sprites
    // The file has to be stored before load_ghost() reads it. The result is false when the room
    // does not start as well as when the file is unusable.
    bool load(const std::string& file_text) {
        if (!enter_level()) return false;
        backend.save_file("jump.json", file_text);
        ghost = rt::create<TutorialPlayer>(0, 0);
        ghost->alarm[0] = -1;  // no placing: the replay runs instead
        ghost->ghostFileName = "jump.json";
        // Collects the sprites of all three poses, skipping empty layers. Pose layers hold sprite
        // numbers, while draw commands carry runtime indices, hence the conversion before the two
        // are compared.
        for (HeroPose p : {HeroPose::idle, HeroPose::run, HeroPose::jump}) {
            PoseLayers l = pose_layers(*ghost, p);
            for (int i = 0; i < l.count; ++i)
                if (l.layers[i] != k_empty_layer) layers.insert(rt::sprites().index_of_number(l.layers[i]));
        }
        return ghost->load_ghost();
    }
    // Picks the ghost's own sprites out of the last frame, so that nothing else drawn in the room
    // is counted.
    std::vector<rt::DrawCommand> drawn() {
        std::vector<rt::DrawCommand> out;
        for (const rt::DrawCommand& d : backend.last_frame())
            if (d.kind == rt::DrawCommand::Kind::sprite && layers.count(d.sprite)) out.push_back(d);
        return out;
    }
};

TEST(TutorialHints, GhostReplaysOnlyWholeRecordsOfItsOwnPoses) {
    Ghost g;
    ASSERT_TRUE(g.load(k_bad_snapshots));
    EXPECT_EQ(g.ghost->spriteidle, 7) << "hero 1";
    EXPECT_EQ(g.ghost->costumeheadidle, 87) << "samurai hat";
    EXPECT_EQ(g.ghost->costumeidle, 89) << "samurai suit";

    g.frames(1);  // idle at (100, 600)
    std::vector<rt::DrawCommand> idle = g.drawn();
    ASSERT_EQ(idle.size(), 6u);
    for (const rt::DrawCommand& d : idle) {
        // The sprite is drawn from its left edge, 64 left of and 128 above the recorded point:
        // (36, 472) for (100, 600).
        EXPECT_EQ(d.x, 100 - 64);
        EXPECT_EQ(d.y, 600 - 128);
        EXPECT_NEAR(d.alpha, 0.025, 1e-9);
    }
    // The fade-in goes on through a step that draws nothing. Its 0.025 a step shows as 0.025 in
    // the first step and 0.075 in the third.
    g.frames(1);  // a record of another sprite: nothing
    EXPECT_TRUE(g.drawn().empty());
    g.frames(1);  // running, small and facing left at (120, 600): the arms use the common offset
    std::vector<rt::DrawCommand> run = g.drawn();
    ASSERT_EQ(run.size(), 6u);
    for (const rt::DrawCommand& d : run) {
        // Facing left, the drawing starts at the other side: 120 + 64 * 0.8 = 171.2, with the
        // negative scale running it back to the left.
        EXPECT_EQ(d.x, 120 + 64 * 0.8);
        EXPECT_EQ(d.xscale, -0.8);
        // The record holds image 2.5, and the drawn frame drops the fraction.
        EXPECT_EQ(d.frame, 2);
        EXPECT_NEAR(d.alpha, 0.075, 1e-9);
    }
    // Past the last record it fades and then starts over.
    g.frames(3);
    EXPECT_EQ(g.ghost->ghostFrame, 0);
    g.frames(1);
    EXPECT_EQ(g.ghost->ghostFrame, 1);

    // The same key is pressed twice, with only the mode changed in between, so the removal can be
    // put down to developer mode.
    g.press(k_key_d);
    EXPECT_TRUE(rt::exists<TutorialPlayer>()) << "D is a developer key";
    g.runtime->set_dev_mode(true);
    g.press(k_key_d);
    EXPECT_FALSE(rt::exists<TutorialPlayer>());
}

TEST(TutorialHints, GhostWithoutAUsableFileGoes) {
    for (const char* bad : {"", "{\"root\":{}}", "{\"frames\":[]}", "\x01\x02"}) {
        SCOPED_TRACE(bad);
        Ghost g;
        EXPECT_FALSE(g.load(bad));
        // The ghost removes itself during the load, before any step runs.
        EXPECT_FALSE(rt::exists<TutorialPlayer>());
        // Runs the room on after the removal, in case anything still refers to the ghost.
        g.frames(2);
    }
    // Here the file was never stored at all, so the steps of load() are done by hand without
    // saving one. A missing file must end like an unusable one, with false.
    Ghost missing;
    ASSERT_TRUE(missing.enter_level());
    TutorialPlayer* p = rt::create<TutorialPlayer>(0, 0);
    p->ghostFileName = "jump.json";
    EXPECT_FALSE(p->load_ghost());
}

TEST(TutorialHints, GhostLeavesByFadingOut) {
    Ghost g;
    ASSERT_TRUE(g.load(k_bad_snapshots));
    // Three steps at 0.025 each. Fading out at 0.05, the first step leaves 0.025 and the ghost
    // stays, and the second takes it to the end.
    g.frames(3);  // at 0.075
    g.ghost->destroy = true;
    g.frames(1);
    EXPECT_TRUE(rt::exists<TutorialPlayer>()) << "0.05 a step";
    g.frames(1);
    EXPECT_FALSE(rt::exists<TutorialPlayer>());
}

// ---- The message panel ----

TEST(TutorialHints, PanelHoldsTheRoomUntilPressedThenLeavesUpward) {
    Hints g;
    ASSERT_TRUE(g.enter("hd_level", "", {{"solid", 0, k_ground, 1200, 64}}, 1200));
    g.frames(1);
    Tutorial* panel = rt::create<Tutorial>(0, 0);
    const rt::Id id = panel->id();
    // Set after creation and before the first step, like the placer's hint.
    panel->text = "One#two";
    EXPECT_EQ(panel->x, 600);
    EXPECT_EQ(panel->y, -720) << "above the view";
    g.frames(1);
    // The control object is only switched off, not destroyed: rt::exists passes over inactive
    // instances, and the same check succeeds again once the panel is closed.
    EXPECT_FALSE(rt::exists<control>()) << "the room stands still";
    g.frames(90);
    EXPECT_NEAR(panel->y, 360, 0.001) << "slid down to rest";
    bool drawn = false;
    for (const rt::DrawCommand& d : g.backend.last_frame())
        drawn = drawn || (d.kind == rt::DrawCommand::Kind::text && d.text == "One\ntwo" && d.x == 600 &&
                          d.y == panel->y && d.colour == rt::make_colour_rgb(36, 9, 4));
    EXPECT_TRUE(drawn) << "its text, # breaking the line";

    // The press lands on the panel's resting place in the middle of the view, so the slide has to
    // be over before it.
    g.backend.mouse_down(0, 600, 360);
    g.frames(1);
    g.backend.mouse_up(0, 600, 360);
    EXPECT_TRUE(panel->close);
    EXPECT_TRUE(rt::exists<control>()) << "the room runs again";
    // Counted right after the press and again when the panel has gone. Both must be 1, as a panel
    // making one in each step of its way out would pile them up.
    EXPECT_EQ(rt::count<FrameSkip>(), 1);
    // The limit keeps a panel that never leaves from hanging the test. The check after the loop
    // then reports it.
    int steps = 0;
    while (rt::exists(id) && steps < 120) g.frames(1), ++steps;
    EXPECT_FALSE(rt::exists(id)) << "gone once above -750";
    EXPECT_EQ(rt::count<FrameSkip>(), 1) << "made once";
}

// ---- The rooms' hints on their recorded runs ----

struct Seen {
    std::string text;
    double x, y;
    // Edges in room coordinates, taken after the step in which the text was first seen. They show
    // whether it was placed outside the view.
    double view_left, view_right;  // the view's edges when the text came
    bool gone = false;
};

// Plays a recorded run and notes every hint text: what, where, and whether it was gone by the end.
std::vector<Seen> hints_on_the_run(const char* room, const char* run, int frames, const std::string& save = "") {
    std::istringstream file(test::read_file(std::string(BRIXO_SOURCE_DIR "/assets/rooms/") + run));
    std::vector<rt::TimelineEvent> timeline;
    std::string error;
    EXPECT_TRUE(rt::parse_timeline(file, timeline, error)) << error;
    PlayRig rig;
    if (!save.empty()) rig.set_save_text("[save1]\n" + save);
    EXPECT_TRUE(rig.start(room));
    // Seen texts are told apart by id, since the same words could appear twice. The map finds them
    // and the separate list keeps the order in which they came.
    std::map<rt::Id, Seen> seen;
    std::vector<rt::Id> order;
    size_t next = 0;
    for (int f = 0; f < frames; ++f) {
        std::vector<rt::TimelineEvent> now;
        // The events must be sorted by frame: one with a frame already passed would stop this loop
        // for good, and nothing after it would be played.
        while (next < timeline.size() && timeline[next].frame == f) {
            now.push_back(timeline[next++]);
            // Each pass plays a timeline of one frame, so its events are moved to frame 0. An
            // event recorded at frame 120 is handed over in pass 120 as the first frame.
            now.back().frame = 0;
        }
        rt::play_timeline(rig.backend, *rig.runtime, now, 1);
        for (TutorialText* t : texts())
            if (!seen.count(t->id())) {
                const rt::RoomArea v = rt::view_area();
                // Text and place are copied, because the instance may be gone by the time the
                // results are read.
                seen[t->id()] = {t->text, t->x, t->y, v.x, v.x + v.width};
                order.push_back(t->id());
            }
    }
    std::vector<Seen> out;
    for (rt::Id id : order) {
        seen[id].gone = true;  // culled (inactive) ones count as still there
        // Walks all instances instead of asking rt::exists, which does not count inactive ones. A
        // text that was merely culled is therefore not reported as gone.
        for (const rt::Instance* i : rt::world().all())
            if (i->id() == id && i->alive()) seen[id].gone = false;
        out.push_back(seen[id]);
    }
    return out;
}

TEST(TutorialHints, FirstTutorialWelcomesThenShowsTheJumpBeforeItsWall) {
    std::vector<Seen> seen = hints_on_the_run("hd_tutorial", "hd_tutorial.run.txt", 1700);
    // Exactly two, so a hint that came up twice fails here, before the list is indexed.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, text(1)) << "the welcome, there from the start";
    // The whole width has to fit, not just the centre: half a text on each side of its x must lie
    // within the view.
    EXPECT_GE(seen[0].x - k_text_half_w, seen[0].view_left) << "in the first screen";
    EXPECT_LE(seen[0].x + k_text_half_w, seen[0].view_right);
    EXPECT_EQ(seen[1].text, text(3));
    EXPECT_EQ(seen[1].x, 2280);
    EXPECT_EQ(seen[1].y, 500);
    // The left end of this text is at 2280 - 215 = 2065, so the view's right edge must still be
    // short of that when the text is made, and the player never sees it pop up.
    EXPECT_LT(seen[1].view_right, seen[1].x - k_text_half_w) << "placed before it comes into view";
    EXPECT_TRUE(seen[0].gone);
    EXPECT_TRUE(seen[1].gone) << "cleared past the wall";
}

TEST(TutorialHints, FirstLevelShowsItsHintsOnlyWhileTheSecondTutorialIsLocked) {
    std::vector<Seen> seen = hints_on_the_run("hd_level", "hd_level.run.txt", 2200);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, text(3));
    // The places and texts of hints 7 and 8 on a desktop, as in the placer's table above. Their
    // left ends are at 1415 and 4935.
    EXPECT_EQ(seen[0].x, 1630);
    EXPECT_EQ(seen[0].y, 400);
    EXPECT_EQ(seen[1].text, text(5));
    EXPECT_EQ(seen[1].x, 5150);
    EXPECT_EQ(seen[1].y, 400);
    for (const Seen& s : seen) {
        EXPECT_LT(s.view_right, s.x - k_text_half_w) << s.text << ": placed before it comes into view";
        EXPECT_TRUE(s.gone) << s.text << ": cleared further on";
    }
    // The same run with a save that has 2=1 must place nothing, not even for a moment, since any
    // text seen after any step would be in the list.
    EXPECT_TRUE(hints_on_the_run("hd_level", "hd_level.run.txt", 2200, "2=1\n").empty());
}

}  // namespace
