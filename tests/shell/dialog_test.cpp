// The dialog box: its buttons, what Yes, No and Accept carry out, the
// short-of-money rule, the hold it keeps on the room, the still copies in the
// shop, and that each dialog answers and closes only itself, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/Level.h"
#include "shell/accept.h"
#include "shell/ctrl_tween.h"
#include "shell/dummy.h"
#include "shell/gdpr.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/no_button.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "shell/yes_button.h"
#include "shop/ShopBase.h"
#include "tests/support/game_rig.h"

namespace {

// Opens dialogs in a stubbed room, answers them by click or key, and checks what reaches the save,
// which sounds play and which instances remain. A question is created first and its fields are
// filled in afterwards; its buttons come a step later and are reached through the ids it keeps. An
// answer takes effect in the steps of the click itself, while the box needs more time to slide
// out, so tests read the save at once but wait k_gone_within steps before they expect the dialog
// gone, the pause lifted or the shop awake.
constexpr int k_gone_within = 60;  // steps a closing dialog takes to leave, with room to spare

// Starts straight in the named room, so whatever the boot room would have made has to be supplied
// here. The save text and the room stub must be in place before start().
struct DialogRig : GameRig {
    explicit DialogRig(const std::string& room = "rm_settings", const std::string& save = "") {
        if (!save.empty()) set_save_text(save);
        stub_room_file(room);
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(start(room));
        // Persistent, so that it also survives the tests that change rooms.
        rt::create<Ctrl_tween>(0, 0)->persistent = true;  // the boot room's runner
        global::mobile = true;  // the pointer drives; tests that need the keyboard focus say so
        frames(1);
    }
    // A confirmation, its buttons made.
    question* confirmation() {
        // The frame lets the buttons appear, so the yes and no ids are usable on return. Callers
        // set the kind, pos and price only afterwards, which is in time because they are acted on
        // at Yes. Clearing text4 removes the default speech bubble.
        question* q = rt::create<question>(0, 0);
        q->purchase = true;
        q->text4.clear();
        frames(1);
        return q;
    }
    // A click on one of a dialog's buttons where it stands now.
    void click(rt::Id button) {
        const rt::Instance* b = rt::find(button);
        ASSERT_NE(b, nullptr);
        // Copied so that press and release hit the same spot, and b is not touched after a frame
        // that may have removed it.
        const double x = b->x, y = b->y;
        backend.mouse_down(0, x, y);
        frames(1);
        backend.mouse_up(0, x, y);
        frames(1);
    }
    // A missing key reads 0 unless the caller says otherwise; tests that must tell missing from 0
    // pass -1.
    double key(std::string_view k, double fallback = 0) { return save().read(k, fallback); }
};

TEST(Dialog, MakesItsButtonsOneStepLaterAndFollowsItsOwnSlide) {
    DialogRig rig;
    question* q = rt::create<question>(0, 0);
    EXPECT_EQ(rt::count<yes_button>(), 0);
    EXPECT_NEAR(q->y, -q->panel_height(), 1e-9) << "starts just above the view";
    EXPECT_NEAR(q->target_y, 360, 1e-9);
    rig.frames(1);
    const yes_button* yes = rt::find<yes_button>(q->yes);
    const no_button* no = rt::find<no_button>(q->no);
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(rt::count<accept>(), 0);
    EXPECT_EQ(yes->text, localized_text(38));
    EXPECT_EQ(no->text, localized_text(39));
    // Looks in the middle of the slide, so the offsets show the buttons following the box and not
    // just meeting it at the end.
    rig.frames(10);
    EXPECT_NEAR(yes->y, q->y + 260, 1e-9);
    EXPECT_NEAR(no->y, q->y + 260, 1e-9);
    EXPECT_NEAR(yes->x - q->x, 200, 1e-9);
    EXPECT_NEAR(no->x - q->x, -280, 1e-9);
    // One step before the buttons were checked and ten since: 11 * 0.025 = 0.275.
    EXPECT_NEAR(q->alpha, 11 * 0.025, 1e-9) << "the dimming rises 0.025 a step";

    // Opened while the first question is still up; its button is found through accept_id.
    question* notice = open_notice("t", "a", "b", "c");
    rig.frames(2);
    const accept* ok = rt::find<accept>(notice->accept_id);
    ASSERT_NE(ok, nullptr);
    EXPECT_NEAR(ok->x, notice->x - 40, 1e-9);
    EXPECT_NEAR(ok->y, notice->y + 260, 1e-9);
    EXPECT_TRUE(ok->selected) << "Accept always glows";
}

TEST(Dialog, ShortOfMoneyOffersCloseOneStepLaterInEveryLanguage) {
    for (int language = 0; language < k_language_count; ++language) {
        for (int title : {28, 102}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", title " << title);
            DialogRig rig;
            global::language = language;
            question* q = rt::create<question>(0, 0);
            // The title is set after creation but before the first step, which is when the box
            // compares it and closes.
            q->title = localized_text(title);
            rig.frames(1);
            EXPECT_EQ(rt::count<question>(), 0);
            EXPECT_EQ(rt::count<yes_button>() + rt::count<no_button>(), 0) << "its buttons go with it";
            int priority = 0;
            EXPECT_EQ(rig.plays("sfx_death", &priority), 1);
            EXPECT_EQ(priority, 10);
            EXPECT_FALSE(global::pausa);
        }
        // The literal English title closes only in English.
        DialogRig rig;
        // The comparison uses the texts of the current language, so elsewhere the English words
        // are an ordinary title and the box stays.
        global::language = language;
        rt::create<question>(0, 0)->title = "Not enough coins";
        rig.frames(1);
        EXPECT_EQ(rt::count<question>(), language == 0 ? 0 : 1) << "language " << language;
        // Puts the shared setting back, so that the last language tried does not linger.
        global::language = 0;
    }
}

TEST(Dialog, TheLevelUnlockTakes2500CoinsAndEveryTileLooksAgain) {
    // The two balances lie on either side of the price: exactly 2500 is enough and leaves 0, while
    // 2499 buys nothing and stays as it is.
    for (double money : {2500.0, 2499.0}) {
        SCOPED_TRACE(money);
        DialogRig rig("level_select", "[save1]\nmoney=" + std::to_string(money) + "\n");
        for (int i = 0; i < 3; ++i) rt::create<Level>(100 + 200 * i, 600);
        question* q = rig.confirmation();
        q->level = true;
        // The text itself is the save key that the purchase sets to 1.
        q->nivel = "12";
        q->price = 2500;
        rig.click(q->yes);
        // Stands before the split on the balance: the tiles look again whether or not the level
        // was bought.
        rt::each<Level>([](Level& tile) { EXPECT_EQ(tile.alarm[0], 1); });
        const bool enough = money >= 2500;
        EXPECT_EQ(rig.key("12"), enough ? 1 : 0);
        EXPECT_EQ(rig.key(save_key::money), enough ? 0 : 2499);
        EXPECT_EQ(rig.plays("sfx_coin"), enough ? 1 : 0);
        rig.frames(k_gone_within);
        EXPECT_EQ(rt::count<question>(), 0) << "the follow-up offer closes at once too";
        EXPECT_EQ(rig.plays("sfx_death"), enough ? 0 : 3) << "at Yes, at the follow-up, at its close";
    }
}

TEST(Dialog, OutsideTheShopItHoldsRoomChangesAndPausesTheRoom) {
    DialogRig rig;
    start_transition(room::rm_press);
    question* notice = open_notice("t", "a", "b", "c");
    // A fade completes within 25 steps when nothing holds it, as the shop test shows, so 40 steps
    // prove the hold.
    rig.frames(40);
    EXPECT_EQ(rig.room(), "rm_settings") << "the fade waits for the dialog";
    EXPECT_TRUE(global::pausa);
    rig.click(notice->accept_id);
    rig.frames(k_gone_within);
    EXPECT_FALSE(global::pausa);
    EXPECT_EQ(rig.room(), "rm_press") << "and completes once it has gone";
}

TEST(Dialog, InTheShopItFreezesTheControllerBehindAStillCopy) {
    DialogRig rig("rm_shop");
    rt::Instance* base = rt::create<ShopBase>(300, 200);
    // The copy takes over sprite, depth and place, so the original gets values that can be
    // recognised in it.
    base->sprite_index = rt::sprite("spr_button_base");
    base->image_speed = 0;
    base->depth = 7;
    start_transition(room::rm_press);
    question* notice = open_notice("t", "a", "b", "c");
    rig.frames(3);
    EXPECT_FALSE(global::pausa);
    // The controller is frozen, not destroyed: rt::exists no longer finds it, yet base can still
    // be read below.
    EXPECT_FALSE(rt::exists<ShopBase>());
    // Three steps have passed, so a copy made every step would show up here as more than one.
    ASSERT_EQ(rt::count<dummy>(), 1) << "copied once";
    const dummy* copy = rt::first<dummy>();
    EXPECT_EQ(copy->sprite_index, base->sprite_index);
    EXPECT_EQ(copy->depth, 7);
    EXPECT_NEAR(copy->x, 300, 1e-9);
    // With the three steps above this makes 25, enough for the fade although the dialog is still
    // open.
    rig.frames(22);
    EXPECT_EQ(rig.room(), "rm_press") << "room changes are not held in the shop";
    (void)notice;
}

TEST(Dialog, TheShopCopyGoesWithTheDialogAndTheControllerWakes) {
    DialogRig rig("rm_shop");
    rt::Instance* hidden = rt::create<ShopBase>(0, 0);
    hidden->visible = false;
    EXPECT_EQ(place_dummy(*hidden), nullptr) << "an invisible instance leaves no copy";
    // Removed so that the only controller left for the dialog to copy is the visible one made
    // next.
    hidden->destroy();
    rt::create<ShopBase>(300, 200)->sprite_index = rt::sprite("spr_button_base");
    rt::Instance* pause_copy = place_dummy(*rt::first<ShopBase>());  // a copy another screen left
    question* notice = open_notice("t", "a", "b", "c");
    rig.frames(2);
    EXPECT_EQ(rt::count<dummy>(), 2);
    rig.click(notice->accept_id);
    rig.frames(k_gone_within);
    // Found again, which means it is awake again.
    EXPECT_TRUE(rt::exists<ShopBase>());
    EXPECT_EQ(rt::count<dummy>(), 1) << "it removes only the copies it made";
    EXPECT_NE(rt::find(pause_copy->id()), nullptr);
}

// What Yes on an outfit, skill or exchange confirmation writes, from a save of 5000 coins and 10 stars.
TEST(Dialog, YesCarriesOutTheTradeOfItsKind) {
    enum class Kind { hat, suit, power, skill, star, revive };
    struct Case {
        const char* what;
        Kind kind;
        int pos;
        double price;
        std::string owned;  // an ownership key already 1, "" none
        std::vector<std::pair<std::string, double>> expect;
    };
    // A new hat at 1200 leaves 5000 - 1200 = 3800, is marked as owned and is put on; an owned one
    // is only put on. A skill is paid in stars, 10 - 4 = 6, and its key becomes upgrade + 1 = 3.
    // The star and revive rows carry price 0 and still cost 5000 and 2000 coins, so there the cost
    // follows the offer number in pos: 10 stars become 20, and 3 revives become 8.
    const Case cases[] = {
        {"new hat", Kind::hat, 3, 1200, "", {{"ninja hat", 1}, {"hat", 3}, {"money", 3800}}},
        {"owned hat", Kind::hat, 3, 0, "ninja hat", {{"hat", 3}, {"money", 5000}}},
        {"free hat 0, not owned", Kind::hat, 0, 0, "", {{"basic hat", 1}, {"hat", -1}}},
        {"owned hat 0", Kind::hat, 0, 0, "basic hat", {{"hat", 0}}},
        {"new suit", Kind::suit, 4, 2000, "", {{"samurai", 1}, {"suit", 4}, {"money", 3000}}},
        {"new power", Kind::power, 6, 3000, "", {{"plasma", 1}, {"bullet", 6}, {"money", 2000}}},
        {"owned power", Kind::power, 1, 0, "football", {{"bullet", 1}, {"football", 1}}},
        {"skill", Kind::skill, 1, 4, "", {{"run upgrade", 3}, {"stars", 6}, {"money", 5000}}},
        {"stars offer 2", Kind::star, 2, 0, "", {{"stars", 20}, {"money", 0}}},
        {"revives offer 1", Kind::revive, 1, 0, "", {{"revives", 8}, {"money", 3000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string save = "[save1]\nmoney=5000\nstars=10\nrevives=3\nhat=-1\n";
        if (!c.owned.empty()) save += c.owned + "=1\n";
        DialogRig rig("rm_shop", save);
        question* q = rig.confirmation();
        q->pos = c.pos;
        q->price = c.price;
        // Set for every row, though only the skill row expects a value that comes from it.
        q->upgrade = 2;
        switch (c.kind) {
            case Kind::hat: q->hat = true; break;
            case Kind::suit: q->suit = true; break;
            case Kind::power: q->power_ = true; break;
            case Kind::skill: q->skill = true; break;
            case Kind::star: q->star = true; break;
            case Kind::revive: q->revive = true; break;
        }
        rig.click(q->yes);
        // With -1 as the fallback, a key that was not written cannot pass for a stored 0.
        for (const auto& [key, value] : c.expect) EXPECT_EQ(rig.key(key, -1), value) << key;
        rig.frames(k_gone_within);
        EXPECT_EQ(rt::count<question>(), 0) << "an affordable trade opens no follow-up";
    }
}

TEST(Dialog, YesReadsTheBalanceAnewSoARewardMeanwhileIsKept) {
    struct Case { const char* what; double money_at_yes; double money_after; bool bought; };
    // The price is 500. From the balance at Yes, 1250 - 500 leaves 750, while the 1000 seen at
    // opening would leave 500 and lose the reward. In the second row 1000 would have been enough,
    // but the 300 at Yes is not.
    const Case cases[] = {
        {"a reward came in", 1250, 750, true},
        {"the balance fell short", 300, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogRig rig("rm_shop", "[save1]\nmoney=1000\n");
        question* q = rig.confirmation();
        q->hat = true;
        q->pos = 2;
        q->price = 500;
        EXPECT_EQ(q->current_coins, 1000);
        // Changes the save behind the open dialog, whose current_coins still holds the 1000 from
        // its creation.
        rig.save().write(save_key::money, c.money_at_yes);
        rig.click(q->yes);
        EXPECT_EQ(rig.key(save_key::money), c.money_after);
        EXPECT_EQ(rig.key("santa hat"), c.bought ? 1 : 0);
        EXPECT_EQ(rig.plays("sfx_death"), c.bought ? 0 : 1);
        EXPECT_EQ(q->create_question, !c.bought) << "short: the coins offer follows";
    }
}

TEST(Dialog, EachDialogAnswersAndClosesOnlyItself) {
    DialogRig rig("rm_shop", "[save1]\nmoney=5000\n");
    question* first = rig.confirmation();
    first->hat = true, first->pos = 1, first->price = 100;
    // Lets the first box come to rest, so the second one's buttons are still above the view when
    // the first Yes is clicked.
    rig.frames(40);
    question* second = rig.confirmation();  // opens while the first is up, its buttons still above
    second->suit = true, second->pos = 1, second->price = 200;
    // Ids are kept because a lookup by id can report that an instance has gone, which a pointer
    // cannot.
    const rt::Id second_id = second->id(), second_yes = second->yes;
    rig.click(first->yes);
    EXPECT_EQ(rig.key("classic hat"), 1);
    EXPECT_EQ(rig.key("santa"), 0) << "the other dialog's trade does not run";
    // The same wait also brings the second box down, so that its Yes can be clicked.
    rig.frames(k_gone_within);
    ASSERT_NE(rt::find<question>(second_id), nullptr) << "the other dialog stays open";
    ASSERT_NE(rt::find<yes_button>(second_yes), nullptr) << "with its buttons";
    rig.click(second_yes);
    EXPECT_EQ(rig.key("santa"), 1);
    // 5000 - 100 - 200 = 4700. Had the second trade used the balance from its opening, 4800 would
    // be left.
    EXPECT_EQ(rig.key(save_key::money), 4700) << "each from the balance at its Yes";
}

TEST(Dialog, ADialogActsOnceWhateverIsClickedOnItsWayOut) {
    DialogRig rig("rm_shop", "[save1]\nmoney=5000\n");
    question* q = rig.confirmation();
    q->hat = true, q->pos = 1, q->price = 100;
    const rt::Id yes = q->yes, no = q->no;
    rig.click(yes);
    EXPECT_TRUE(q->pressed);
    // click() fails when its button is missing, so these two clicks also show that the buttons
    // stay until the box has gone. A second trade would leave 4800.
    rig.click(no);
    rig.click(yes);
    EXPECT_EQ(rig.key(save_key::money), 4900);
}

TEST(Dialog, TheAgeQuestionRecordsTheAnswerAndOpensTheConsentPanel) {
    struct Case { const char* what; bool yes; bool purchase; double under_age; bool consent; };
    // Without purchase, Yes leaves under age unwritten, so it reads the fallback -1, and opens no
    // consent panel.
    const Case cases[] = {
        {"No", false, false, 1, true},
        {"Yes, with purchase", true, true, 0, true},
        {"Yes, without purchase", true, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogRig rig;
        question* q = rt::create<question>(0, 0);
        q->age = true;
        q->purchase = c.purchase;
        rig.frames(1);
        EXPECT_EQ(rt::find<no_button>(q->no)->text, "No");
        rig.click(c.yes ? q->yes : q->no);
        EXPECT_EQ(rig.key(save_key::under_age, -1), c.under_age);
        rig.frames(k_gone_within);
        // Under 16, the consent panel the dialog opens goes again at once.
        EXPECT_EQ(rt::exists<gdpr>(), c.consent && c.under_age != 1);
        // The fallback here is 0, so reading -1 proves that the key was written.
        EXPECT_EQ(rig.key(save_key::gdpr), c.consent ? -1 : 0);
        if (!c.consent) {
            EXPECT_EQ(rt::count<question>(), 1) << "nothing closes it";
        }
    }
}

TEST(Dialog, AcceptClosesTheNoticeAndFinishesTheShopTutorialAtItsLastStage) {
    // Only stage 2 moves on, to 3; stage 1 stays as it is.
    for (double stage : {1.0, 2.0}) {
        SCOPED_TRACE(stage);
        DialogRig rig("rm_shop", "[save1]\nshop tutorial=" + std::to_string(stage) + "\n");
        question* notice = open_notice("t", "a", "b", "c");
        rig.frames(1);
        rig.click(notice->accept_id);
        EXPECT_TRUE(notice->pressed);
        EXPECT_EQ(rig.key(save_key::shop_tutorial), stage == 2 ? 3 : stage);
    }
}

TEST(Dialog, TheKeyboardAnswersYesOrNoWithArrowsAndSpace) {
    DialogRig rig("rm_shop", "[save1]\nmoney=5000\n");
    // The rig turns pointer mode on, which would keep the keyboard from taking the focus.
    global::mobile = false;
    question* q = rig.confirmation();
    q->hat = true, q->pos = 1, q->price = 100;
    rig.frames(1);
    const yes_button* yes = rt::find<yes_button>(q->yes);
    const no_button* no = rt::find<no_button>(q->no);
    EXPECT_TRUE(yes->selected);
    EXPECT_EQ(rig.plays("sfx_doublejump"), 0) << "Yes takes the first focus silently";
    rig.backend.key_down(rt::key::right);
    rig.frames(1);
    rig.backend.key_up(rt::key::right);
    EXPECT_FALSE(yes->selected);
    EXPECT_TRUE(no->selected);
    EXPECT_EQ(rig.plays("sfx_doublejump"), 1);
    rig.backend.key_down(rt::key::space);
    rig.frames(1);
    EXPECT_TRUE(q->pressed);
    // The hat costs 100 and 5000 coins are there, so the untouched balance comes from the answer
    // and not from a lack of money.
    EXPECT_EQ(rig.key(save_key::money), 5000) << "No closed it without a trade";
    // No plays the coin sound as well, so the sound alone does not show that something was bought.
    EXPECT_EQ(rig.plays("sfx_coin"), 1);
}

TEST(Dialog, TheCoinsVideoOfferAsksThePortalAndSilencesTheGame) {
    DialogRig rig("rm_shop");
    // The portal gives no answer, which holds the game in the state where it waits for the video,
    // silenced.
    rig.backend.set_portal_behaviour({.answer = false});
    question* q = rig.confirmation();
    // These two texts are what mark the box as the video offer; none of the trade flags is set.
    q->title = localized_text(34);
    q->text3 = localized_text(33);
    rig.click(q->yes);
    ASSERT_EQ(rig.backend.portal_calls().size(), 1u);
    EXPECT_EQ(rig.backend.portal_calls()[0], rt::PortalOp::rewarded_break_coins);
    EXPECT_EQ(rt::audio().master_gain(), 0);
}

// Commands of the last frame's draw-end pass from the dialog, in order.
TEST(Dialog, DrawsTheDimmingOverTheRoomThePanelTextsAndTheBubble) {
    DialogRig rig;
    question* q = rt::create<question>(0, 0);
    q->title = "Title";
    rig.frames(30);
    auto count = [&](rt::DrawCommand::Kind kind) {
        int n = 0;
        for (const rt::DrawCommand& c : rig.backend.last_frame()) n += c.kind == kind;
        return n;
    };
    // Points into the last frame's commands, so it is read before the next frames() call replaces
    // them.
    const rt::DrawCommand* dim = nullptr;
    for (const rt::DrawCommand& c : rig.backend.last_frame())
        if (c.kind == rt::DrawCommand::Kind::rect && c.colour == rt::c_black) dim = &c;
    ASSERT_NE(dim, nullptr);
    EXPECT_NEAR(dim->x2 - dim->x, 1200, 1e-9);
    EXPECT_NEAR(dim->y2 - dim->y, 720, 1e-9);
    EXPECT_NEAR(dim->alpha, q->alpha, 1e-9);
    EXPECT_EQ(count(rt::DrawCommand::Kind::ellipse), 2) << "the default bubble text shows the bubble";
    EXPECT_GE(count(rt::DrawCommand::Kind::text), 2 + 6 + 2 + 4) << "title, lines, bubble and button labels";
    // The open box looks at text4 whenever it draws, so the bubble is gone in the very next frame.
    q->text4.clear();
    rig.frames(1);
    EXPECT_EQ(count(rt::DrawCommand::Kind::ellipse), 0);
}

}  // namespace
