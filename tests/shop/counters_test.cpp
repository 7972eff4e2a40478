// The balance counters: the number each reads and draws, its font by the
// number's length, its anchor and dark copy, the coin counter's three forms
// (the shop, where it gives way to the skills list's star counter; the level
// select, drawn over everything; elsewhere) and the more-coins button with its
// video offer, through the portal's answer to the coins it credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/log.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shell/shop_stage.h"
#include "shell/yes_button.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "shop/ShopMore.h"
#include "shop/SkillsStarCounter.h"
#include "shop/coinshop.h"
#include "shop/reviveshop.h"
#include "shop/star_counter.h"
#include "tests/menus/menu_rig.h"

namespace {

constexpr int k_other_room = 90;
constexpr const char* k_other_room_name = "counters_room";
// 0x404040, the dark grey of the copy behind a number.
constexpr uint32_t k_grey = 4210752;
// Frames to wait after a dialog opens before its buttons are clicked, and after an answer before
// the result is checked.
constexpr int k_slide_in = 120;
constexpr int k_slide_out = 120;

// Puts the given instances into a room on a 1200 x 720 map and offers ways to read the last frame.
// The save is in place before the room is entered, so instances that read it when created find it.
// The closing frame gives the tests something drawn to look at straight away.
struct CountersRig : MenuRig {
    // `room` served with these instances, from a save that has seen the shop's notices.
    CountersRig(const std::string& room, const std::vector<Placed>& objects, const std::string& save = "") {
        reset_game_globals(true);
        set_save_text("[save1]\nshop tutorial=3\n" + save);
        // The test's own room has to be made known to the runtime first; the game's rooms are
        // entered by name without this.
        if (room == k_other_room_name) rt::room_add(k_other_room, k_other_room_name);
        EXPECT_TRUE(enter(room, test_map(room, 1200, 720, objects)));
        frames(1);
    }
    // Sets both copies of the page and the tab directly, without clicking the toggles. Page 1 with
    // tab 0 is the skills list. Run a frame afterwards for the counters to follow.
    void show(int page, int tab) {
        ShopChange& change = the<ShopChange>();
        change.image_index = page;
        change.shop = page;
        the<ShopButton>().image_index = tab;
    }
    // Commands of the last frame: the texts drawn at x, y, and the index of a sprite's first draw.
    std::vector<const rt::DrawCommand*> texts_at(double x, double y) {
        // The pointers lead into the backend's own frame, so use them before the next frame is
        // run.
        std::vector<const rt::DrawCommand*> out;
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::text && rt::eq(c.x, x) && rt::eq(c.y, y)) out.push_back(&c);
        return out;
    }
    // The index is the place in the drawing order, which lets tests compare what lies over what;
    // -1 means not drawn.
    int sprite_drawn_at(int sprite) {
        const std::vector<rt::DrawCommand>& f = backend.last_frame();
        for (size_t i = 0; i < f.size(); ++i)
            if (f[i].kind == rt::DrawCommand::Kind::sprite && f[i].sprite == sprite) return static_cast<int>(i);
        return -1;
    }
    bool drawn(const rt::Instance& i) { return sprite_drawn_at(i.sprite_index) >= 0; }
    int dialogs() { return rt::count<question>(); }
};

// The number a counter drew: its white copy at `front`, the dark one at `back`, one text each.
struct Drawn { std::string text; int font = -1; rt::HAlign align = rt::HAlign::left; };

// Checks that the two copies agree in text and font, then works out the alignment from the glyphs,
// as that is what reaches the screen. For a text 40 px wide, a first pen at -20 means centred, at
// -40 right aligned and at 0 left aligned.
Drawn number_at(CountersRig& rig, double fx, double fy, double bx, double by) {
    const std::vector<const rt::DrawCommand*> front = rig.texts_at(fx, fy);
    const std::vector<const rt::DrawCommand*> back = rig.texts_at(bx, by);
    EXPECT_EQ(front.size(), 1u);
    EXPECT_EQ(back.size(), 1u);
    // The checks above do not end the function, so it returns here before using a missing entry.
    // The caller then gets an empty text and font -1.
    if (front.size() != 1 || back.size() != 1) return {};
    const rt::DrawCommand& f = *front[0];
    EXPECT_EQ(f.colour, rt::c_white);
    EXPECT_EQ(back[0]->colour, k_grey);
    EXPECT_EQ(back[0]->text, f.text);
    EXPECT_EQ(back[0]->font, f.font);
    // Alignment from where the first glyph's pen stands: at the anchor, half or all the width before it.
    const double width = rt::fonts().string_width(f.font, f.text);
    const double pen = f.glyphs.empty() ? 0 : f.glyphs.front().gx;
    rt::HAlign align = rt::HAlign::left;
    if (rt::eq(pen, -width / 2)) align = rt::HAlign::centre;
    else if (rt::eq(pen, -width)) align = rt::HAlign::right;
    else EXPECT_EQ(pen, 0) << "no alignment matches";
    return {f.text, f.font, align};
}

const std::vector<Placed> k_counters{
    {"coinshop", 300, 100}, {"reviveshop", 300, 300}, {"star_counter", 300, 500}, {"ShopMore", 900, 600}};

TEST(EconomyCounters, AFreshSaveShowsNoCoinsNoStarsAndTenRevives) {
    CountersRig rig(k_other_room_name, k_counters);
    // A problem the runtime merely logs while building the room would otherwise go unnoticed, so a
    // logged message fails the test.
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "logged: " << m;
    const coinshop& coins = rig.the<coinshop>();
    const reviveshop& revives = rig.the<reviveshop>();
    const star_counter& stars = rig.the<star_counter>();
    EXPECT_EQ(coins.x, 290) << "10 px left of its place";
    EXPECT_EQ(coins.image_speed, 0.125);
    EXPECT_EQ(revives.image_xscale, 0.5);
    EXPECT_EQ(stars.y, 498) << "2 px up";
    EXPECT_EQ(stars.image_xscale, 0.8);
    EXPECT_EQ(stars.image_index, 2);
    EXPECT_EQ(stars.image_speed, 0);

    // The offsets count from the place the counter moved itself to, here 290 and not 300. The dark
    // copy lies 2 px up and to the right for coins and stars, but up and to the left for revives.
    const Drawn c = number_at(rig, 290 + 147, 100 + 34, 290 + 149, 100 + 32);
    EXPECT_EQ(c.text, "0");
    EXPECT_EQ(c.align, rt::HAlign::centre);
    const Drawn r = number_at(rig, 300 + 27, 300, 300 + 25, 298);
    EXPECT_EQ(r.text, "10");
    EXPECT_EQ(r.align, rt::HAlign::left);
    const Drawn s = number_at(rig, 300 - 27, 498 + 2, 300 - 25, 498);
    EXPECT_EQ(s.text, "0");
    EXPECT_EQ(s.align, rt::HAlign::right);
    for (const rt::Instance* i : std::vector<const rt::Instance*>{&coins, &revives, &stars})
        EXPECT_TRUE(rig.drawn(*i)) << i->kind_name();
}

// The number of digits decides: coins keep the big font up to three, stars and revives for one
// only. The pairs 999 and 1000 and 9 and 10 sit on either side of the change.
TEST(EconomyCounters, TheFontFollowsTheNumbersLength) {
    struct Case { std::string key; double value; const char* font; };
    const std::vector<Case> cases{
        {"money", 999, "font_cookies_big"}, {"money", 1000, "font_cookies"}, {"money", 25000, "font_cookies"},
        {"stars", 9, "font_cookies_big"},   {"stars", 10, "font_cookies"},
        {"revives", 9, "font_cookies_big"}, {"revives", 10, "font_cookies"}, {"revives", 0, "font_cookies_big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + rt::number_text(c.value));
        CountersRig rig(k_other_room_name, k_counters, c.key + "=" + rt::number_text(c.value) + "\n");
        Drawn d;
        // The same points as in the test above, already added up: 300 - 10 + 147 = 437 for the
        // coins and 300 - 27 = 273 for the stars.
        if (c.key == "money") d = number_at(rig, 437, 134, 439, 132);
        if (c.key == "stars") d = number_at(rig, 273, 500, 275, 498);
        if (c.key == "revives") d = number_at(rig, 327, 300, 325, 298);
        EXPECT_EQ(d.text, rt::number_text(c.value));
        EXPECT_EQ(d.font, rt::font(c.font));
    }
}

TEST(EconomyCounters, AChangedBalanceShowsOnTheNextFrame) {
    CountersRig rig(k_other_room_name, k_counters, "money=5\nstars=2\nrevives=3\n");
    {
        // The block ends the SaveFile's life before the frame that has to show the new values.
        SaveFile save = rig.save();
        save.write(save_key::money, 1234);
        save.write(save_key::stars, 11);
        save.write(save_key::revives, 0);
    }
    rig.frames(1);
    EXPECT_EQ(number_at(rig, 437, 134, 439, 132).text, "1234");
    EXPECT_EQ(number_at(rig, 273, 500, 275, 498).text, "11");
    EXPECT_EQ(number_at(rig, 327, 300, 325, 298).text, "0");
}

// The shop's bottom right: the coin counter and the skills list's star counter in one place.
const std::vector<Placed> k_shop_counters{
    {"ShopButton", 0, 35}, {"ShopChange", 70, 660}, {"coinshop", 700, 620}, {"SkillsStarCounter", 690, 620}};

// coinshop is placed at 700 and moves itself 10 px left, so both counters stand at 690, 620.
// Exactly one may draw, or the two would lie on top of each other.
TEST(EconomyCounters, InTheShopTheSkillsListShowsStarsInsteadOfCoins) {
    CountersRig rig("rm_shop", k_shop_counters, "money=70\nstars=4\n");
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "logged: " << m;
    const coinshop& coins = rig.the<coinshop>();
    const SkillsStarCounter& stars = rig.the<SkillsStarCounter>();
    EXPECT_EQ(stars.image_index, 2);
    // Sprite and number must both be there to count as shown.
    auto coins_shown = [&] { return rig.drawn(coins) && !rig.texts_at(690 + 147, 620 + 34).empty(); };
    auto stars_shown = [&] { return rig.drawn(stars) && !rig.texts_at(690 + 108, 620 + 6).empty(); };
    EXPECT_TRUE(coins_shown());
    EXPECT_FALSE(stars_shown());

    struct Case { int page, tab; bool skills; };
    // The order enters and leaves the skills list more than once. Powers shares its page and hats
    // its tab, so neither value alone can decide.
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{1, 0, true}, Case{0, 0, false},
                          Case{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " tab " << c.tab);
        rig.show(c.page, c.tab);
        rig.frames(1);
        EXPECT_EQ(coins_shown(), !c.skills);
        EXPECT_EQ(stars_shown(), c.skills);
        if (c.skills) {
            const Drawn d = number_at(rig, 798, 626, 800, 624);
            EXPECT_EQ(d.text, "4");
            // star_counter would draw a single digit in the big font; this counter does not.
            EXPECT_EQ(d.font, rt::font("font_cookies")) << "whatever the length";
            EXPECT_EQ(d.align, rt::HAlign::centre);
        } else {
            EXPECT_EQ(number_at(rig, 837, 654, 839, 652).text, "70");
        }
    }
}

TEST(EconomyCounters, TheSkillsStarCounterReadsOnlyWhileTheSkillsListShows) {
    CountersRig rig("rm_shop", k_shop_counters, "stars=4\n");
    rig.frames(2);
    // The save holds 4, so the 0 shows that the key was not read yet, not that there are no stars.
    EXPECT_EQ(rig.the<SkillsStarCounter>().stars, 0) << "not read on the hats list";
    rig.show(1, 0);
    rig.frames(1);
    EXPECT_EQ(rig.the<SkillsStarCounter>().stars, 4);
    EXPECT_EQ(number_at(rig, 798, 626, 800, 624).text, "4");
    {
        SaveFile save = rig.save();
        save.write(save_key::stars, 123456);
    }
    rig.frames(1);
    const Drawn d = number_at(rig, 798, 626, 800, 624);
    EXPECT_EQ(d.text, "123456");
    EXPECT_EQ(d.font, rt::font("font_cookies"));
}

// A counter at the lowest depth is normally drawn last within its pass. Coins that come after it
// must therefore belong to a later pass, whatever their own depth.
TEST(EconomyCounters, OnTheLevelSelectTheCoinsAreLeftAlignedOverEverything) {
    CountersRig rig("level_select", {{"coinshop", 40, 20}, {"star_counter", 600, 600}}, "money=2500\n");
    // A counter of the normal pass moved in front of everything: the coins still come after it.
    rig.the<star_counter>().depth = -1e9;
    rig.frames(1);
    // The index is that of the sprite's first draw, so a larger number means drawn later and on
    // top.
    const int coins = rig.sprite_drawn_at(rig.the<coinshop>().sprite_index);
    const int front = rig.sprite_drawn_at(rig.the<star_counter>().sprite_index);
    ASSERT_GE(coins, 0);
    EXPECT_GT(coins, front) << "drawn in the draw-end pass";
    const Drawn d = number_at(rig, 30 + 65, 20 + 34, 30 + 67, 20 + 32);
    EXPECT_EQ(d.text, "2500");
    EXPECT_EQ(d.align, rt::HAlign::left);

    // At scale 2 the front offset of 65, 34 becomes 130, 68 and the dark copy's 67, 32 becomes
    // 134, 64.
    rig.the<coinshop>().image_xscale = 2;  // the offsets grow with the scale
    rig.frames(1);
    EXPECT_EQ(number_at(rig, 30 + 130, 20 + 68, 30 + 134, 20 + 64).text, "2500");
}

// The opposite of the level select: with the same depth set on the star counter, the coins now
// come before it, and their number is centred 147 px from the counter instead of left aligned at
// 65.
TEST(EconomyCounters, ElsewhereTheCoinsDrawInTheNormalPass) {
    CountersRig rig(k_other_room_name, {{"coinshop", 40, 20}, {"star_counter", 600, 600}}, "money=2500\n");
    rig.the<star_counter>().depth = -1e9;
    rig.frames(1);
    EXPECT_LT(rig.sprite_drawn_at(rig.the<coinshop>().sprite_index),
              rig.sprite_drawn_at(rig.the<star_counter>().sprite_index));
    EXPECT_EQ(number_at(rig, 30 + 147, 54, 30 + 149, 52).align, rt::HAlign::centre);
}

// ---- The more-coins button

const std::vector<Placed> k_more{{"ShopMore", 1130, 650}};

// rewarded marks the offer and reward the thanks that follow a watched video, so the two flags
// tell these dialogs apart.
void expect_offer(const question& q) {
    EXPECT_TRUE(q.purchase);
    EXPECT_FALSE(q.reward);
    EXPECT_TRUE(q.rewarded);
    EXPECT_EQ(q.title, "Rewarded Video");
    EXPECT_EQ(q.text, "Would you like");
    EXPECT_EQ(q.text2, "to watch a video");
    EXPECT_EQ(q.text3, "for 250 coins?");
    EXPECT_EQ(q.text4, "");
    EXPECT_FALSE(q.playersprite);
}

// Stage 1 alone blocks the button; stage 0 counts as open, like 2 and 3.
TEST(EconomyMoreCoins, StillDuringTheFirstVisitUntilThePageToggleMovesTheTutorialOn) {
    struct Case { std::string stage; bool blocked; };
    for (const Case& c : {Case{"0", false}, Case{"1", true}, Case{"2", false}, Case{"3", false}}) {
        SCOPED_TRACE("stage " + c.stage);
        CountersRig rig("rm_shop", k_more);
        {
            SaveFile save = rig.save();
            save.write(save_key::shop_tutorial, std::stod(c.stage));
        }
        // The room's own button was created while the save still said stage 3, so it is replaced
        // by one that starts from the stage under test.
        rt::destroy_all<ShopMore>();
        ShopMore* more = rt::create<ShopMore>(1130, 650);  // reads the stage at its creation
        rig.frames(1);
        rig.backend.clear_sound_calls();
        rig.click(*more);
        EXPECT_EQ(rig.plays("sfx_click"), c.blocked ? 0 : 1);
        EXPECT_EQ(rig.dialogs(), c.blocked ? 0 : 1);
        if (!c.blocked) {
            expect_offer(*rt::first<question>());
            continue;
        }
        // Changes the stage the living button goes by. It is not created again, which is how the
        // same visit is tested.
        set_shop_stage_copies(2);  // the page toggle's step of the tutorial
        rig.click(*more);
        ASSERT_EQ(rig.dialogs(), 1) << "it works in the same visit";
        expect_offer(*rt::first<question>());
    }
}

TEST(EconomyMoreCoins, StillUnderADialog) {
    CountersRig rig("rm_shop", k_more);
    open_notice("Note", "a", "b", "c");
    // Waits until the notice has settled, so the button is tested under a resting dialog and not
    // during the slide.
    rig.frames(k_slide_in);
    ShopMore& more = rig.the<ShopMore>();
    rig.backend.clear_sound_calls();
    rig.backend.mouse_down(0, more.x, more.y);
    // The button is held down without a release to show that not even the press is taken: no flag,
    // no change of scale, no sound.
    rig.frames(5);
    EXPECT_FALSE(more.pressed);
    EXPECT_EQ(more.image_xscale, 1);
    EXPECT_EQ(rig.plays("sfx_click"), 0);
    rig.backend.mouse_up(0, more.x, more.y);
    rig.frames(1);
    // The one dialog is the notice itself; an offer on top would make two.
    EXPECT_EQ(rig.dialogs(), 1);
}

// Follows the offer from the button through Yes and the portal's answer to the coins: 40 + 250 =
// 290. The thanks dialog replaces the offer, so one dialog is open at the end.
TEST(EconomyMoreCoins, AWatchedVideoAddsTwoHundredFiftyCoinsOnce) {
    CountersRig rig("rm_shop", k_more, "money=40\n");
    rig.click(rig.the<ShopMore>());
    rig.frames(k_slide_in);
    yes_button* yes = rt::first<yes_button>();
    ASSERT_NE(yes, nullptr);
    // Cleared just before Yes, so a gain of 0 found below comes from the request and not from
    // earlier sounds.
    rig.backend.clear_sound_calls();
    rig.click(*yes);  // the portal answers at the next poll
    int asked = 0;
    // The comparison adds 1 for a matching call, which makes this a count; a second request would
    // show as 2.
    for (rt::PortalOp op : rig.backend.portal_calls()) asked += op == rt::PortalOp::rewarded_break_coins;
    EXPECT_EQ(asked, 1);
    bool silenced = false;
    for (const auto& call : rig.backend.sound_calls())
        silenced |= call.kind == rt::HeadlessBackend::SoundCall::Kind::master_gain && call.value == 0;
    EXPECT_TRUE(silenced) << "silent until the portal answers";
    rig.frames(k_slide_out);
    EXPECT_EQ(rig.saved(save_key::money), 290);
    EXPECT_EQ(rig.backend.master_gain(), 1);
    ASSERT_EQ(rig.dialogs(), 1);
    const question& thanks = *rt::first<question>();
    EXPECT_TRUE(thanks.reward);
    EXPECT_EQ(thanks.text, "Thanks for watching");
    // Long enough for a repeated credit to show up in later steps while the thanks dialog is open.
    rig.frames(300);
    EXPECT_EQ(rig.saved(save_key::money), 290) << "credited once";
}

TEST(EconomyMoreCoins, NoAsksForNothing) {
    CountersRig rig("rm_shop", k_more, "money=40\n");
    rig.click(rig.the<ShopMore>());
    rig.frames(k_slide_in);
    question* offer = rt::first<question>();
    ASSERT_NE(offer, nullptr);
    // The offer keeps its No button as an id, so it is looked up and checked before use.
    rt::Instance* no = rt::find(offer->no);
    ASSERT_NE(no, nullptr);
    rig.click(*no);
    rig.frames(k_slide_out);
    // No call at all may have reached the portal, not just none for coins.
    EXPECT_TRUE(rig.backend.portal_calls().empty());
    EXPECT_EQ(rig.dialogs(), 0);
    EXPECT_EQ(rig.saved(save_key::money), 40);
}

}  // namespace
