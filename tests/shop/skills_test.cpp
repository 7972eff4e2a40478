// The skill rows of the shop: the price and the three half or full stars that
// follow each skill's saved level, the labels in every language, the purchase
// through the dialog box (confirmation, the short-of-stars refusal, the top
// level) and the rows' silence on the other lists and under a dialog.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/log.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/save_keys.h"
#include "shell/yes_button.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "shop/ShopUpgrade.h"
#include "shop/Upgrade.h"
#include "tests/menus/menu_rig.h"
#include "tests/shop/shop_map.h"

namespace {

// Expected colour of the price's shadow copy, the text that price_shown looks for 2 below the
// white one.
constexpr uint32_t k_grey = 4210752;
// Tests that send an answer or press under a dialog wait this long first, so the box is no longer
// moving when the input arrives.
constexpr int k_slide_in = 120;   // steps a dialog takes to settle, with room to spare
constexpr int k_slide_out = 120;  // and to leave

// Indexed by skill: 0 jump, 1 run, 2 fire. The rig tells rows apart by y alone, so the three
// values must stay distinct. Separate from the single shop_test::k_row_y.
constexpr double k_row_y[] = {230, 370, 510};
constexpr double k_button_x = 1050, k_label_x = 680;

// The skills page of the shop: the tab bar, the page toggle and the three rows.
std::string skills_room() {
    // Each skill gets two instances at the same y: an Upgrade that carries the price and takes the
    // click, and a ShopUpgrade that shows label and level. Both receive the same text number, 136
    // to 138 for skills 0 to 2.
    std::vector<shop_test::Piece> objects{{"ShopButton", 0, 35}, {"ShopChange", 70, 660}};
    for (int s = 0; s < 3; ++s) {
        objects.push_back({"Upgrade", k_button_x, k_row_y[s], "text", 136 + s});
        objects.push_back({"ShopUpgrade", k_label_x, k_row_y[s], "text", 136 + s});
    }
    return shop_test::room_map("rm_shop", objects);
}

// Tests pass their save keys to the constructor, act through click or rt::perform, then read
// instance fields or the draw commands of the last frame. What is drawn is therefore current only
// after a step has run.
struct SkillsRig : MenuRig {
    // The shop with the keys of `save` (the shop notices behind), in `language`, on the skills list.
    explicit SkillsRig(const std::string& save = "", int language = 0) {
        // The language is set after the reset, so the reset cannot overwrite it, and both language
        // and save text are in place before the room is entered and its instances are created.
        reset_game_globals(true);
        global::language = language;
        // The caller's keys land in the same [save1] section, so they must be whole lines that end
        // in a newline and must not open a section of their own.
        set_save_text("[save1]\nshop tutorial=3\n" + save);
        EXPECT_TRUE(enter("rm_shop", skills_room()));
        show(1, 0);
    }
    // Page and tab on show from the next step.
    void show(int page, int tab) {
        // The page is held in two fields of the toggle, the frame it shows and shop, and both are
        // set so that they agree. The step that follows gives the rows a chance to react and
        // produces a new frame to inspect.
        ShopChange& change = the<ShopChange>();
        change.image_index = page;
        change.shop = page;
        the<ShopButton>().image_index = tab;
        frames(1);
    }
    // The returned reference is to the live instance, so a test can read fields that change after
    // a purchase or set pressed by hand.
    Upgrade& button(int skill) {
        Upgrade* found = nullptr;
        rt::each<Upgrade>([&](Upgrade& u) { if (rt::eq(u.y, k_row_y[skill])) found = &u; });
        EXPECT_NE(found, nullptr) << "skill " << skill;
        return *found;
    }
    ShopUpgrade& label(int skill) {
        ShopUpgrade* found = nullptr;
        rt::each<ShopUpgrade>([&](ShopUpgrade& u) { if (rt::eq(u.y, k_row_y[skill])) found = &u; });
        EXPECT_NE(found, nullptr) << "skill " << skill;
        return *found;
    }
    // The frames of the star icons drawn on a row's level display, left to right (none: not drawn).
    std::vector<int> stars_of(int skill) {
        const ShopUpgrade& row = label(skill);
        std::vector<int> out;
        // Looping over the slots on the outside puts the result in slot order whatever the draw
        // order. For a label at x 680 the slots are 780, 855 and 930. A star drawn twice in one
        // slot appears twice, so comparing with three frames also catches duplicates.
        for (double dx : {100, 175, 250})
            for (const rt::DrawCommand& c : backend.last_frame())
                if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == rt::sprite("sprShopStar") &&
                    rt::eq(c.x, row.x + dx) && rt::eq(c.y, row.y))
                    out.push_back(c.frame);
        return out;
    }
    // Texts drawn last frame at x, y.
    std::vector<const rt::DrawCommand*> texts_at(double x, double y) {
        // The pointers refer to commands of the last frame: read them before stepping the rig
        // again.
        std::vector<const rt::DrawCommand*> out;
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::text && rt::eq(c.x, x) && rt::eq(c.y, y)) out.push_back(&c);
        return out;
    }
    // The price drawn on a row's button: "" when none is.
    std::string price_shown(int skill) {
        const Upgrade& b = button(skill);
        const std::vector<const rt::DrawCommand*> front = texts_at(b.x + 70, b.y);
        const std::vector<const rt::DrawCommand*> back = texts_at(b.x + 70, b.y + 2);
        // A shadow without its front text gives a non-empty result, so a test that expects "" for
        // a hidden price still fails.
        if (front.empty()) return back.empty() ? "" : "shadow only";
        EXPECT_EQ(front.size(), 1u);
        EXPECT_EQ(back.size(), 1u);
        // EXPECT_EQ records a failure and carries on, so this return is needed before back[0] is
        // read.
        if (back.empty()) return front[0]->text;
        EXPECT_EQ(front[0]->colour, rt::c_white);
        EXPECT_EQ(back[0]->colour, k_grey);
        EXPECT_EQ(back[0]->text, front[0]->text);
        for (const rt::DrawCommand* c : {front[0], back[0]}) {
            EXPECT_EQ(c->font, rt::font("font_cookies"));
            EXPECT_EQ(c->xscale, 0.5);
        }
        return front[0]->text;
    }
    // The icon shares its x, 70 right of the button, with the price. At 1120 it is well clear of
    // the label's three star slots, so the two kinds of star cannot be confused.
    bool star_icon_on_button(int skill) {
        const Upgrade& b = button(skill);
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == rt::sprite("sprShopStar") &&
                rt::eq(c.x, b.x + 70) && rt::eq(c.y, b.y) && c.frame == 2)
                return true;
        return false;
    }
};

TEST(EconomySkillRows, AFreshSaveShowsEmptyStarsAndPriceOneAndZeroStarsOnlyRefuse) {
    SkillsRig rig;
    // A message logged while the room was loaded or stepped counts as a failure.
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "logged: " << m;
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(rig.button(s).price, 1);
        EXPECT_EQ(rig.stars_of(s), (std::vector<int>{0, 0, 0}));
        EXPECT_TRUE(rig.star_icon_on_button(s));
        EXPECT_EQ(rig.price_shown(s), "1");
    }
    const std::string before = rig.save_text();
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        // Cleared for each row, so the count of 1 below belongs to this click and not to the
        // previous row's.
        rig.backend.clear_sound_calls();
        rig.click(rig.button(s));
        rig.frames(1);
        int priority = 0;
        EXPECT_EQ(rig.plays("sfx_death", &priority), 1);
        EXPECT_EQ(priority, 10);
        EXPECT_EQ(rig.dialogs(), 0) << "the refusal box is only its sound";
    }
    EXPECT_EQ(rig.save_text(), before);
}

TEST(EconomySkillRows, TheShopRoomHoldsTheThreeRows) {
    MenuRig rig;
    reset_game_globals(true);
    global::language = 1;
    rig.set_save_text("[save1]\nshop tutorial=3\njump upgrade=2\nrun upgrade=4\nfire upgrade=6\n");
    ASSERT_TRUE(rig.enter("rm_shop"));
    rig.frames(1);
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "logged: " << m;
    std::vector<std::pair<std::string, double>> buttons, labels;
    rt::each<Upgrade>([&](Upgrade& u) { buttons.emplace_back(u.text, u.price); });
    rt::each<ShopUpgrade>([&](ShopUpgrade& u) { labels.emplace_back(u.text, u.upgrade); });
    using Rows = std::vector<std::pair<std::string, double>>;
    // Whole lists are compared, so a missing, extra or reordered row fails. Levels 2, 4 and 6 give
    // prices 5, 9 and 0, where 0 marks the top level.
    EXPECT_EQ(buttons, (Rows{{"SALTO", 5}, {"CORRER", 9}, {"PODER", 0}}));
    EXPECT_EQ(labels, (Rows{{"SALTO", 2}, {"CORRER", 4}, {"PODER", 6}}));
}

TEST(EconomySkillRows, PriceAndStarsFollowTheSavedLevel) {
    // Level as saved -> price, the three stars (0 empty, 1 half, 2 full), the number drawn.
    // A value that is no whole level 0..6 reads as level 0.
    struct Case { std::string level; double price; std::vector<int> stars; std::string shown; };
    // Each level fills half a star from the left: level 3 is one full and one half star, {2, 1,
    // 0}, and level 5 is {2, 2, 1}. Level 6 has price 0 and no number drawn.
    const std::vector<Case> cases{
        {"0", 1, {0, 0, 0}, "1"},  {"1", 3, {1, 0, 0}, "3"},   {"2", 5, {2, 0, 0}, "5"},
        {"3", 7, {2, 1, 0}, "7"},  {"4", 9, {2, 2, 0}, "9"},   {"5", 12, {2, 2, 1}, "12"},
        {"6", 0, {2, 2, 2}, ""},   {"7", 1, {0, 0, 0}, "1"},   {"2.5", 1, {0, 0, 0}, "1"},
        {"-1", 1, {0, 0, 0}, "1"}, {"lots", 1, {0, 0, 0}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + c.level);
        // All three skills get the same level, so one expected row of the table serves for each of
        // them.
        SkillsRig rig("jump upgrade=" + c.level + "\nrun upgrade=" + c.level + "\nfire upgrade=" + c.level + "\n");
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(rig.button(s).price, c.price);
            EXPECT_EQ(rig.stars_of(s), c.stars);
            EXPECT_EQ(rig.price_shown(s), c.shown);
            EXPECT_TRUE(rig.star_icon_on_button(s)) << "the icon stays at the top level";
        }
    }
}

TEST(EconomySkillRows, EachRowReadsItsOwnSkillInEveryLanguage) {
    // Levels 1, 3 and 5 show the half star in the first, second and third slot; the labels
    // longer than four characters are drawn at 0.8.
    struct Case { int language; std::vector<std::string> labels; std::vector<double> scales; };
    // The limit is tested on both sides: FART with four characters keeps scale 1, HOPPE with five
    // drops to 0.8.
    const std::vector<Case> cases{
        {0, {"JUMP", "RUN", "FIRE"}, {1, 1, 1}},
        {1, {"SALTO", "CORRER", "PODER"}, {0.8, 0.8, 0.8}},
        {2, {"HOPPE", "FART", "MAKT"}, {0.8, 1, 1}},
        {3, {"SAUT", "COURSE", "TIR"}, {1, 0.8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SkillsRig rig("jump upgrade=1\nrun upgrade=3\nfire upgrade=5\n", c.language);
        // The three skills have different levels, so a row that read another skill's key would
        // show the wrong stars and price.
        const std::vector<std::vector<int>> stars{{1, 0, 0}, {2, 1, 0}, {2, 2, 1}};
        const std::vector<double> prices{3, 7, 12};
        for (int s = 0; s < 3; ++s) {
            const ShopUpgrade& row = rig.label(s);
            EXPECT_EQ(row.text, c.labels[s]);
            EXPECT_EQ(row.scale, c.scales[s]);
            // The label text is drawn 4 below the row's own y, while the stars sit exactly on it.
            const std::vector<const rt::DrawCommand*> drawn = rig.texts_at(row.x, row.y + 4);
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0]->text, c.labels[s]);
            EXPECT_EQ(drawn[0]->xscale, c.scales[s]);
            EXPECT_EQ(drawn[0]->font, rt::font("font_cookies"));
            EXPECT_EQ(drawn[0]->colour, 0x040924u) << "dark brown";
            EXPECT_EQ(rig.stars_of(s), stars[s]);
            EXPECT_EQ(rig.button(s).price, prices[s]);
        }
    }
}

TEST(EconomySkillRows, ExactlyEnoughStarsOpenTheConfirmation) {
    struct Case { int skill; std::string key; int level; double price; std::string line, bubble; int hat, suit; };
    // The levels 0, 2 and 5 cost 1, 5 and 12, and the save holds exactly that many stars. A check
    // that asked for more stars than the price would refuse here.
    const std::vector<Case> cases{
        {0, "jump upgrade", 0, 1, "upgrade jump skill", "Jump to\nthe moon!", 80, 81},
        {1, "run upgrade", 2, 5, "upgrade run skill", "Be as\nfast as\nlightning!!", 45, 46},
        {2, "fire upgrade", 5, 12, "upgrade fire skill", "Increase\nyour powers\ndamage!", 90, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SkillsRig rig(c.key + "=" + std::to_string(c.level) + "\nstars=" + rt::number_text(c.price) + "\n");
        rig.click(rig.button(c.skill));
        ASSERT_EQ(rig.dialogs(), 1);
        const question& q = *rt::first<question>();
        EXPECT_TRUE(q.purchase);
        EXPECT_FALSE(q.reward);
        EXPECT_EQ(q.title, "Confirm purchase");
        EXPECT_EQ(q.text, "Do you want to");
        EXPECT_EQ(q.text2, c.line);
        EXPECT_EQ(q.text3, "for " + rt::number_text(c.price) + " stars?");
        EXPECT_EQ(q.text4, c.bubble);
        EXPECT_TRUE(q.skill);
        // The dialog is told what is being bought by one flag, so the flags of the other purchases
        // must stay off.
        EXPECT_FALSE(q.hat || q.suit || q.power_ || q.star || q.revive || q.level);
        EXPECT_EQ(q.price, c.price);
        EXPECT_EQ(q.pos, c.skill);
        // The dialog carries the level before the purchase, not the one being bought: 5 for the
        // fire row, although Yes would lead to 6.
        EXPECT_EQ(q.upgrade, c.level);
        EXPECT_EQ(q.stars, c.price);
        EXPECT_EQ(q.spritehat, c.hat);
        EXPECT_EQ(q.spritecostume, c.suit);
        EXPECT_FALSE(q.playersprite);
        rig.frames(5);
        EXPECT_EQ(rig.dialogs(), 1) << "it stays for an answer";
    }
}

TEST(EconomySkillRows, YesAtLevelFiveBuysTheTopLevelAndThenNothingMore) {
    // Level 5 costs 12, so 13 stars leave 1.
    SkillsRig rig("jump upgrade=5\nstars=13\n");
    rig.click(rig.button(0));
    rig.answer_yes();
    EXPECT_EQ(rig.saved(save_key::jump_upgrade), 6);
    EXPECT_EQ(rig.saved(save_key::stars), 1);
    EXPECT_EQ(rig.button(0).price, 0);
    EXPECT_EQ(rig.stars_of(0), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(rig.star_icon_on_button(0));
    EXPECT_EQ(rig.price_shown(0), "");
    EXPECT_EQ(rig.stars_of(1), (std::vector<int>{0, 0, 0})) << "the other rows keep theirs";

    // At the top level the price is 0 and one star is left, so a comparison of stars with price
    // alone would open a dialog. The click must also stay without the refusal sound heard when
    // stars are short.
    const std::string before = rig.save_text();
    rig.backend.clear_sound_calls();
    rig.click(rig.button(0));
    rig.frames(1);
    EXPECT_EQ(rig.dialogs(), 0);
    EXPECT_EQ(rig.plays("sfx_death"), 0);
    EXPECT_EQ(rig.save_text(), before);
}

TEST(EconomySkillRows, NoChangesNothing) {
    // Three stars are exactly the price at level 1, so the dialog opens and a wrongly accepted No
    // would show as level 2 with 0 stars.
    SkillsRig rig("run upgrade=1\nstars=3\n");
    rig.click(rig.button(1));
    rig.frames(k_slide_in);
    // Stops the test here if no dialog opened, since the next line dereferences the pointer.
    ASSERT_NE(rt::first<question>(), nullptr);
    rt::first<question>()->event_user(3);  // the No button's entry point
    rig.frames(k_slide_out);
    EXPECT_EQ(rig.dialogs(), 0);
    EXPECT_EQ(rig.saved(save_key::run_upgrade), 1);
    EXPECT_EQ(rig.saved(save_key::stars), 3);
}

TEST(EconomySkillRows, OnTheOtherListsTheRowsAreHiddenAndDoNothing) {
    struct Case { int page, tab; };
    // The three combinations other than page 1 with tab 0, which is the skills list.
    for (const Case& c : {Case{0, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " tab " << c.tab);
        // With 50 stars a purchase would be affordable, so a missing dialog is due to the hidden
        // list and not to the price.
        SkillsRig rig("stars=50\n");
        rig.show(c.page, c.tab);
        for (int s = 0; s < 3; ++s) {
            EXPECT_TRUE(rig.stars_of(s).empty());
            EXPECT_FALSE(rig.star_icon_on_button(s));
            EXPECT_TRUE(rig.texts_at(rig.label(s).x, rig.label(s).y + 4).empty());
            for (const rt::DrawCommand& cmd : rig.backend.last_frame())
                EXPECT_FALSE(cmd.kind == rt::DrawCommand::Kind::sprite && cmd.sprite == rig.button(s).sprite_index);
        }
        rig.backend.clear_sound_calls();
        rig.click(rig.button(0));
        EXPECT_EQ(rig.plays("sfx_click"), 0);
        EXPECT_EQ(rig.dialogs(), 0);
        // The navigator's mark and Enter: the row is armed and released.
        Upgrade& jump = rig.button(0);
        jump.pressed = true;
        // Sends the release straight to the row without a mouse position, so the release code
        // itself has to refuse on a hidden list.
        rt::perform(jump, rt::Event::left_release);
        EXPECT_EQ(rig.dialogs(), 0);
    }
}

TEST(EconomySkillRows, TheNavigatorsEnterOnTheSkillsListOpensTheSameConfirmation) {
    SkillsRig rig("stars=1\n");
    Upgrade& jump = rig.button(0);
    // Unlike the hidden-list test, selected is set as well as pressed. One star is exactly the
    // price at level 0.
    jump.selected = jump.pressed = true;  // what the shop's navigator keeps on its focused row
    rt::perform(jump, rt::Event::left_release);
    ASSERT_EQ(rig.dialogs(), 1);
    const question& q = *rt::first<question>();
    EXPECT_EQ(q.title, "Confirm purchase");
    EXPECT_EQ(q.text3, "for 1 stars?");
    EXPECT_TRUE(q.skill);
}

TEST(EconomySkillRows, UnderADialogPressesAndReleasesDoNothing) {
    SkillsRig rig("stars=50\n");
    open_notice("Note", "a", "b", "c");
    rig.frames(k_slide_in);
    Upgrade& jump = rig.button(0);
    rig.backend.clear_sound_calls();
    // The button is held down across the next steps, so both the press and any later squash of the
    // row can be observed before the release.
    rig.backend.mouse_down(0, jump.x, jump.y);
    rig.frames(1);
    EXPECT_FALSE(jump.pressed);
    EXPECT_EQ(rig.plays("sfx_click"), 0);
    rig.frames(10);
    EXPECT_EQ(jump.image_xscale, 1) << "no squash";
    rig.backend.mouse_up(0, jump.x, jump.y);
    rig.frames(1);
    // The one dialog is the notice opened above; a second would mean that the release had reached
    // the row.
    EXPECT_EQ(rig.dialogs(), 1);
    // The press was ignored, so the mouse release above met an unarmed row. Arming it by hand
    // shows that the release is refused under a dialog too.
    jump.pressed = true;
    rt::perform(jump, rt::Event::left_release);
    EXPECT_EQ(rig.dialogs(), 1);
}

}  // namespace
