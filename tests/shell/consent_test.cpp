// The consent panel in the start-up room: it goes at once when the save settles
// consent, else holds the room until the player accepts and then routes; its
// speech bubble opens the privacy policy; its view fit; the ad controller's
// alarms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/accept.h"
#include "shell/ad_controller.h"
#include "shell/ctrl_tween.h"
#include "shell/fm_display.h"
#include "shell/gdpr.h"
#include "shell/privacy_page.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shell/start_up.h"
#include "tests/support/game_rig.h"

namespace {

// Runs the start-up room on a prepared save and judges the result by the room reached, the save
// keys and the instances left. ConsentRig has to be built first, since it sets the platform,
// display and save the room starts from; start_up() then enters the room and frames() moves time
// on. Tests that press something first wait k_settle steps so that the panel is at rest, then
// allow k_gone_within steps for it to leave and the next room to begin. The ad controller tests
// use the plain rig in a stubbed room and set an alarm by hand.
constexpr int k_settle = 300;     // steps the panel takes to come to rest, with room to spare
constexpr int k_gone_within = 60;  // steps an accepted panel takes to slide out

// A test may still change the rig between construction and start_up(), as the view-fit test does
// with the display size; after start_up() the panel has already been created.
struct ConsentRig : GameRig {
    // The real start-up room on this save ("" a fresh one); the rooms it may route to stubbed.
    explicit ConsentRig(const std::string& save, rt::OsKind os = rt::OsKind::windows) {
        backend.set_os(os);
        backend.set_display_size(1200, 720);
        // The section header is added here, so callers pass bare key=value lines. With an empty
        // string no save text is set at all.
        if (!save.empty()) set_save_text("[save1]\n" + save);
        // Goes through the game's own tutorial_room and room_name lookups, so the stubs follow a
        // renamed room. Both results are dereferenced unchecked: every number from 1 to
        // k_tutorial_count must have a room.
        for (int t = 1; t <= k_tutorial_count; ++t) stub_room_file(std::string(*room_name(*tutorial_room(t))));
        stub_room_file("menu");
    }
    bool start_up() { return start("rom_init"); }
    gdpr* panel() { return rt::first<gdpr>(); }
    // The release comes after the frame, so the game sees it only when the caller runs another
    // one.
    void tap(int key) {
        backend.key_down(key);
        frames(1);
        backend.key_up(key);
    }
    // Press and release each get a frame of their own, so a click costs two steps, against one for
    // tap().
    void click(double x, double y) {
        backend.mouse_down(0, x, y);
        frames(1);
        backend.mouse_up(0, x, y);
        frames(1);
    }
    // The button rides with the panel, so its place is read at the moment of the click. A failed
    // ASSERT leaves only this helper; the calling test carries on.
    void click_accept() {
        const accept* button = rt::first<accept>();
        ASSERT_NE(button, nullptr);
        click(button->x, button->y);
    }
    // A missing key and a stored -1 both read as -1 here.
    double key(std::string_view k) { return save().read(k, -1); }
};

TEST(Consent, ASaveThatSettlesConsentRemovesThePanelAtOnceAndRoutes) {
    struct Case { const char* save; const char* room; };
    // In the third row gdpr is still -1, yet under age=1 settles consent by itself, and the keys
    // 1=4 and 2=1 then lead to the second tutorial.
    const Case cases[] = {
        {"gdpr=0\n", "hd_tutorial"},
        {"under age=1\n", "hd_tutorial"},
        {"under age=1\ngdpr=-1\n1=4\n2=1\n", "hd_tutorial2"},
        {"gdpr=0\n1=4\n2=4\n3=4\n4=4\n5=2\n", "menu"},
        {"gdpr=0\n6=1\n", "menu"},  // the start-up room's later request decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        ConsentRig rig(c.save);
        ASSERT_TRUE(rig.start_up());
        // Checked before any further frame: the panel is gone by the time start_up() returns,
        // while the room change takes one step more.
        EXPECT_FALSE(rt::exists<gdpr>());
        EXPECT_FALSE(rt::exists<accept>());
        rig.frames(1);
        EXPECT_EQ(rig.room(), c.room);
    }
}

TEST(Consent, ASaveWithoutConsentIsHeldByThePanel) {
    // The third save has key 6 and all five tutorial keys set, which would lead to the menu if
    // consent were settled, so it shows that the panel comes before the routing.
    for (const char* save : {"", "gdpr=-1\nunder age=0\n", "under age=-1\n6=1\n1=4\n2=4\n3=4\n4=4\n5=4\n"}) {
        SCOPED_TRACE(save);
        ConsentRig rig(save);
        ASSERT_TRUE(rig.start_up());
        rig.frames(k_settle);
        EXPECT_EQ(rig.room(), "rom_init");
        EXPECT_TRUE(rt::exists<gdpr>());
        EXPECT_TRUE(rt::exists<accept>());
    }
}

TEST(Consent, OnTvOsThePanelGoesAtOnceAndTheStartUpRoomRoutes) {
    // On Windows this same save is held until the accept, as a later case shows, so the platform
    // alone makes the difference.
    ConsentRig rig("6=1\n", rt::OsKind::tvos);
    ASSERT_TRUE(rig.start_up());
    EXPECT_FALSE(rt::exists<gdpr>());
    rig.frames(1);
    EXPECT_EQ(rig.room(), "menu");
    EXPECT_EQ(rig.key(save_key::gdpr), -1) << "nothing was accepted";
}

TEST(Consent, AFreshSaveIsHeldUntilTheAcceptButtonAndThenGoesToTheFirstTutorial) {
    ConsentRig rig("");
    ASSERT_TRUE(rig.start_up());
    gdpr* p = rig.panel();
    ASSERT_NE(p, nullptr);
    // y is the panel's middle: minus half its height puts the lower edge at 0, and the target 360
    // is the middle of the 720-high room.
    EXPECT_NEAR(p->y, -p->panel_height() / 2, 1e-9) << "just above the room";
    EXPECT_NEAR(p->target_y, 360, 1e-9);
    EXPECT_NEAR(p->x, 600, 1e-9);
    const accept* button = rt::first<accept>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->panel, p->id());

    rig.frames(k_settle);
    EXPECT_EQ(rig.room(), "rom_init") << "the start-up room waits under the panel";
    // The slide need only come close, hence 1e-3. The button is placed from wherever the panel
    // stands, so its offsets below hold to 1e-9.
    EXPECT_NEAR(p->y, 360, 1e-3);
    EXPECT_NEAR(p->alpha, 0.75, 1e-9);
    EXPECT_NEAR(button->x, p->x - 40, 1e-9);
    EXPECT_NEAR(button->y, p->y + 260, 1e-9);

    rig.click_accept();
    EXPECT_EQ(rig.key(save_key::gdpr), 0);
    EXPECT_TRUE(p->pressed);
    // The button sends the panel 1.2 heights up, the keyboard only one height, as the Enter test
    // shows.
    EXPECT_NEAR(p->target_y, -1.2 * p->panel_height(), 1e-9);
    EXPECT_TRUE(rt::exists<ad_controller>());
    // p is not read after this loop, because the panel does not outlive the room change.
    int steps = 0;
    while (rig.room() == "rom_init" && steps < k_gone_within) rig.frames(1), ++steps;
    EXPECT_EQ(rig.room(), "hd_tutorial");
}

TEST(Consent, APlayerWithOnlyAPadAcceptsThroughTheGamepadBridge) {
    ConsentRig rig("");
    ASSERT_TRUE(rig.start_up());
    rig.frames(k_settle);
    // The pad appears only once the panel is at rest, and gets a frame to be noticed before its
    // button goes down.
    rig.backend.pad_connect(0);
    rig.frames(1);
    rig.backend.set_pad_button(0, rt::pad_button::face1, true);
    rig.frames(1);
    rig.backend.set_pad_button(0, rt::pad_button::face1, false);
    rig.frames(1);  // the bridge's key reaches the game at the next sampling
    EXPECT_EQ(rig.key(save_key::gdpr), 0) << "the bridge stays awake under the panel and turns the pad into Space";
    int steps = 0;
    while (rig.room() == "rom_init" && steps < k_gone_within) rig.frames(1), ++steps;
    EXPECT_EQ(rig.room(), "hd_tutorial");
}

TEST(Consent, TheAcceptRoutesByTheTutorialKeysReadAtCreation) {
    struct Case { const char* save; const char* room; };
    // In these rows a tutorial key of 2, 3 or 4 counts as passed and 1 or a missing key does not.
    // With 1=2, 2=3, 3=2 and 4=4 the first four are passed and key 5 is missing, so the fifth
    // tutorial is next; with 5=3 as well nothing remains but the menu.
    const Case cases[] = {
        {"1=4\n2=1\n", "hd_tutorial2"},
        {"1=2\n2=3\n3=2\n4=4\n", "hd_tutorial5"},
        {"1=4\n2=4\n3=4\n4=4\n5=3\n", "menu"},
        {"6=1\n", "hd_tutorial"},  // the panel's own rules have no world-level rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        ConsentRig rig(c.save);
        ASSERT_TRUE(rig.start_up());
        rig.frames(k_settle);
        // Had the keys been read at the accept, the first three rows would start again at the
        // first tutorial. The last row expects that room anyway and cannot tell the two apart.
        rig.save().write(tile_key(1), 0);  // read at creation: a later change does not route
        rig.tap(rt::key::enter);
        rig.frames(k_gone_within);
        EXPECT_EQ(rig.room(), c.room);
        EXPECT_EQ(rig.key(save_key::gdpr), 0);
    }
}

TEST(Consent, EnterTwiceWritesConsentAgainAndThePanelLeavesOnce) {
    ConsentRig rig("");
    ASSERT_TRUE(rig.start_up());
    rig.frames(k_settle);
    gdpr* p = rig.panel();
    rig.tap(rt::key::enter);
    EXPECT_EQ(rig.key(save_key::gdpr), 0);
    EXPECT_NEAR(p->target_y, -p->panel_height(), 1e-9);
    EXPECT_FALSE(rt::exists<ad_controller>()) << "only the accept button makes one";
    // Without this reset the 0 from the first press would still be there and the second write
    // could not be seen.
    rig.save().write(save_key::gdpr, -1);
    // Two steps are too few for the panel to leave, so Space still meets it on its way out.
    rig.frames(2);
    rig.tap(rt::key::space);
    EXPECT_EQ(rig.key(save_key::gdpr), 0) << "written again";
    EXPECT_EQ(rig.room(), "rom_init");
    rig.frames(k_gone_within);
    EXPECT_EQ(rig.room(), "hd_tutorial");
    EXPECT_FALSE(rt::exists<gdpr>());
}

TEST(Consent, TheSpeechBubbleOpensThePrivacyPolicyOnlyBeforeTheAccept) {
    ConsentRig rig("");
    ASSERT_TRUE(rig.start_up());
    rig.frames(k_settle);
    const gdpr* p = rig.panel();
    rig.click(p->x, p->y);  // the lines, not the bubble
    // With the panel at 600, 360 the bubble is drawn from x 30 to 250 and y 320 to 410. This click
    // lands at x 260, just right of it, and the next at y 420, just below.
    rig.click(p->x - 340, p->y);
    rig.click(p->x - 470, p->y + 60);
    EXPECT_TRUE(rig.backend.opened_urls().empty());
    rig.click(p->x - 460, p->y + 5);
    // Lands at 5, 315, outside the drawn ellipse, and still opens the page: the area that answers
    // is larger than the picture.
    rig.click(p->x - 595, p->y - 45);
    EXPECT_EQ(rig.backend.opened_urls(),
              (std::vector<std::string>{std::string(k_privacy_page), std::string(k_privacy_page)}));
    EXPECT_FALSE(p->pressed) << "the bubble does not accept";

    rig.click_accept();
    ASSERT_TRUE(p->pressed);
    // The panel is already moving up, so the bubble's place is worked out again from its present
    // position.
    rig.click(p->x - 460, p->y + 5);
    EXPECT_EQ(rig.backend.opened_urls().size(), 2u) << "a press after the accept opens nothing";
}

TEST(Consent, HoldsTheRoomButKeepsTheDisplayControllerAndTheTweenRunnerAwake) {
    ConsentRig rig("");
    ASSERT_TRUE(rig.start());  // the boot room: the display controller and the runner come along
    rig.frames(1);
    // Enters from the boot room instead of starting here, because the two instances checked below
    // are brought along from there.
    rt::room_goto(room::rom_init);
    rig.frames(1);
    ASSERT_EQ(rig.room(), "rom_init");
    ASSERT_TRUE(rt::exists<gdpr>());
    // rt::exists passes over frozen instances, so these checks prove that both are awake and not
    // merely present.
    EXPECT_TRUE(rt::exists<fm_display>());
    EXPECT_TRUE(rt::exists<Ctrl_tween>());
    rig.frames(k_settle);
    rig.tap(rt::key::enter);
    rig.frames(k_gone_within);
    EXPECT_EQ(rig.room(), "hd_tutorial");
    EXPECT_TRUE(rt::exists<fm_display>());
}

TEST(Consent, FitsTheViewToTheDisplayOneStepAfterItsCreation) {
    struct Case { int display_w, display_h, w, h; };
    // A display wider than 5:3 keeps the height 720 and widens the view: 1920 x 1080 gives 720 *
    // 16 / 9 = 1280. A narrower one keeps the width 1200 and grows in height: 1024 x 768 gives
    // 1200 * 3 / 4 = 900.
    const Case cases[] = {
        {1024, 768, 1200, 900}, {1920, 1080, 1280, 720}, {1200, 720, 1200, 720},
        {800, 800, 1200, 900},  // narrower than 4:3 counts as 4:3
        {2400, 1000, 1728, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display_w) + "x" + std::to_string(c.display_h));
        ConsentRig rig("");
        rig.backend.set_display_size(c.display_w, c.display_h);
        ASSERT_TRUE(rig.start_up());
        EXPECT_EQ(rt::view().width, 1200) << "the room's own view until the alarm";
        rig.frames(1);
        EXPECT_EQ(rt::view().width, c.w);
        EXPECT_EQ(rt::view().height, c.h);
        EXPECT_EQ(rt::view().port_width, c.w);
        EXPECT_EQ(rt::view().port_height, c.h);
        EXPECT_EQ(rt::app_surface_width(), c.w);
        EXPECT_EQ(rt::app_surface_height(), c.h);
        EXPECT_EQ(rt::overlay_width(), c.w);
        EXPECT_EQ(rt::overlay_height(), c.h);
    }
}

TEST(Consent, DrawsTheDimmingThePanelItsTextsTheHeroAndTheBubble) {
    ConsentRig rig("");
    ASSERT_TRUE(rig.start_up());
    rig.frames(k_settle);
    const gdpr* p = rig.panel();
    const double x = p->x, y = p->y;
    struct Text { std::string text; double x, y; uint32_t colour; double scale; };
    const uint32_t grey = rt::make_colour_rgb(54, 54, 54);
    // Each text is drawn twice, the lower copy first so that the front one covers it: 4 lower at
    // full scale, 2 lower in the bubble at half scale. The order of this list is the order of
    // drawing.
    const std::vector<Text> wanted = {
        {"FIRST THINGS FIRST!", x, y - 208, rt::make_colour_rgb(217, 117, 80), 1},
        {"FIRST THINGS FIRST!", x, y - 212, rt::make_colour_rgb(64, 11, 3), 1},
        {"To start Super Brixo's", x - 20, y - 106, grey, 1},
        {"To start Super Brixo's", x - 20, y - 110, rt::c_white, 1},
        {"adventure, you must accept", x - 20, y + 4, grey, 1},
        {"adventure, you must accept", x - 20, y, rt::c_white, 1},
        {"our terms of service.", x - 20, y + 114, grey, 1},
        {"our terms of service.", x - 20, y + 110, rt::c_white, 1},
        {"Tap here\nto visit our\nprivacy policy!", x - 460, y + 7, grey, 0.5},
        {"Tap here\nto visit our\nprivacy policy!", x - 460, y + 5, rt::c_white, 0.5},
    };
    std::vector<Text> texts;
    bool dimmed = false, panel = false, bubble = false;
    std::vector<int> figure;
    // The flags are assigned, not accumulated, so the last matching command of the frame decides
    // each of them.
    for (const rt::DrawCommand& c : rig.backend.last_frame()) {
        if (c.kind == rt::DrawCommand::Kind::text) texts.push_back({c.text, c.x, c.y, c.colour, c.xscale});
        if (c.kind == rt::DrawCommand::Kind::rect && c.colour == rt::c_black && c.x2 - c.x == 1200 &&
            c.y2 - c.y == 720)
            dimmed = std::abs(c.alpha - 0.75) < 1e-9;
        if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == rt::sprite("spr_gdpr"))
            panel = c.xscale == 2 && c.yscale == 2 && std::abs(c.y - y) < 1e-9;
        // The hero's parts share one x, and are collected in drawing order: body, head, then hat
        // on top.
        if (c.kind == rt::DrawCommand::Kind::sprite && std::abs(c.x - (x - 500)) < 1e-9 && c.xscale == 2)
            figure.push_back(c.sprite);
        if (c.kind == rt::DrawCommand::Kind::ellipse && c.colour == rt::make_colour_rgb(103, 31, 7))
            bubble = std::abs(c.x - (x - 570)) < 1e-9 && std::abs(c.x2 - (x - 350)) < 1e-9 &&
                     std::abs(c.y - (y - 40)) < 1e-9 && std::abs(c.y2 - (y + 50)) < 1e-9;
    }
    EXPECT_TRUE(dimmed);
    EXPECT_TRUE(panel);
    EXPECT_TRUE(bubble);
    EXPECT_EQ(figure, (std::vector<int>{rt::sprite("sprBrixoJump"), rt::sprite("sprBrixoHeadJump"),
                                        rt::sprite("sprHatJump")}));
    // Stops the test before the loop could index past the end of texts.
    ASSERT_GE(texts.size(), wanted.size()) << "the accept button's label follows";
    for (size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE(wanted[i].text);
        EXPECT_EQ(texts[i].text, wanted[i].text);
        EXPECT_NEAR(texts[i].x, wanted[i].x, 1e-9);
        EXPECT_NEAR(texts[i].y, wanted[i].y, 1e-9);
        EXPECT_EQ(texts[i].colour, wanted[i].colour);
        EXPECT_NEAR(texts[i].scale, wanted[i].scale, 1e-9);
    }
}

TEST(AdController, ItsAlarmsAskTheAgeQuestionOrOpenTheConsentPanel) {
    struct Case { int alarm; double field; bool panel; bool purchase; };
    const Case cases[] = {{1, 0, false, false}, {2, 0, false, true}, {1, -1, true, false}};
    for (const Case& c : cases) {
        // Gives each row its own number: 10, 20 and 9.
        SCOPED_TRACE(c.alarm * 10 + c.field);
        GameRig rig;
        rig.stub_room_file("rm_settings");
        ASSERT_TRUE(rig.start("rm_settings"));
        ad_controller* ads = rt::create<ad_controller>(0, 0);
        // Set after creation and before the alarm fires, since the value picks between the
        // question and the panel.
        ads->gdpr = c.field;
        ads->alarm[c.alarm] = 1;
        rig.frames(1);
        EXPECT_EQ(rt::exists<gdpr>(), c.panel);
        const question* q = rt::first<question>();
        ASSERT_EQ(q != nullptr, !c.panel);
        // The panel row has no question to look into.
        if (!q) continue;
        EXPECT_TRUE(q->age);
        EXPECT_EQ(q->purchase, c.purchase);
        EXPECT_EQ(q->title, "FIRST THINGS FIRST!");
        EXPECT_EQ(q->text, "Before starting the");
        EXPECT_EQ(q->text2, "game we need to know");
        EXPECT_EQ(q->text3, "if you are over 16");
        EXPECT_EQ(q->text4, "");
    }
}

TEST(AdController, AlarmZeroRunsAgainEveryThousandSteps) {
    GameRig rig;
    rig.stub_room_file("rm_settings");
    ASSERT_TRUE(rig.start("rm_settings"));
    ad_controller* ads = rt::create<ad_controller>(0, 0);
    EXPECT_EQ(ads->alarm[0], -1) << "nothing arms it";
    ads->alarm[0] = 1;
    rig.frames(1);
    // Reads the full 1000 right after the frame in which it fired, so that frame does not count
    // towards the next round.
    EXPECT_EQ(ads->alarm[0], 1000);
}

}  // namespace
