// The catalogue rows of the shop's hats, suits and powers lists: their prices
// and states from the save file, what a release or Enter on a row does (equip,
// the confirmation dialog, the refusal), the drag and pointer-band tests of a
// release, the swapped ownership keys of powers rows 2 and 4, and the rows that
// hide past a list's end and on the skills list.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/save_keys.h"
#include "shell/shop_stage.h"
#include "shop/Buy.h"
#include "shop/Costume.h"
#include "shop/Hat.h"
#include "shop/PlayerShop.h"
#include "shop/Powers.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "shop/ShopPlayer.h"
#include "shop/shop_list.h"
#include "tests/menus/menu_rig.h"
#include "tests/shop/shop_rows_rig.h"

namespace {

// Adds to the shop rig what the row tests share: finding a row by its position, acting on it by
// pointer or by Enter, changing the save under a running shop, and reading back states, prices and
// labels. The inherited constructor takes the save text, so a case starts from the keys it lists.
struct RowsRig : shop_test::ShopRowsRig {
    using ShopRowsRig::ShopRowsRig;
    Buy& row(int pos) {
        Buy* found = nullptr;
        // Looks the row up by pos on each call, as the order in which the runtime visits the
        // instances says nothing about rows.
        rt::each<Buy>([&](Buy& b) { if (b.pos == pos) found = &b; });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // A release on the row at pointer y (its own y when none), after a press there.
    void click_row(int pos, std::optional<double> at = std::nullopt) {
        const Buy& b = row(pos);
        click(b.x, at.value_or(b.y));
    }
    // Enter while the focus grid holds the row.
    void enter_on(int pos) {
        Buy& b = row(pos);
        b.pressed = true;
        // Raises the event directly, without pointer or frame. A test that wants to see what a
        // dialog does next must run frames itself.
        b.event_user(Buy::k_keyboard_event);
    }
    void write(std::string_view key, double value) {
        // The SaveFile lives only for this call, so it is gone before the next frame runs.
        SaveFile s = save();
        s.write(key, value);
    }
    // What the developer key K does: ownership of rows 1 and up gone, the equipped keys as they were.
    void reset_ownership() {
        SaveFile s = save();
        // The loops start at 1 because row 0 is free: its price is 0 with or without a key.
        for (size_t k = 1; k < save_key::hats.size(); ++k) s.write(save_key::hats[k], 0);
        for (size_t k = 1; k < save_key::suits.size(); ++k) s.write(save_key::suits[k], 0);
        for (size_t k = 1; k < save_key::powers.size(); ++k) s.write(save_key::powers[k], 0);
    }
    std::vector<int> states(int rows) {
        std::vector<int> out;
        // Converted to int so that a whole list can be compared with a table of B, E and Q. Ask
        // only for the list's own rows; those past its end are hidden.
        for (int r = 0; r < rows; ++r) out.push_back(static_cast<int>(row(r).image_index));
        return out;
    }
    std::vector<double> prices(int rows) {
        std::vector<double> out;
        for (int r = 0; r < rows; ++r) out.push_back(row(r).price);
        return out;
    }
    // The labels drawn in the last frame (each row draws its label twice: light, then dark).
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::text && (c.text == "Buy" || c.text == "Equip" || c.text == "Equipped"))
                out.push_back(c.text);
        return out;
    }
};

// Short names keep the state tables below readable: one letter per row, from row 0 down.
constexpr int B = Buy::k_buy_frame, E = Buy::k_equip_frame, Q = Buy::k_equipped_frame;

// ---- Prices and states

TEST(CatalogueRows, PricesAndStatesComeFromTheSaveAndEquippedWinsOverEquip) {
    // State and price are derived separately. The equipped key decides the state first, then
    // ownership picks Equip or Buy, while the price falls to 0 by ownership alone. So suits row 4
    // with suit=4 shows Equipped in both halves of its case, but costs 0 while samurai is set and
    // 5000 after the reset.
    struct Case {
        const char* list;
        int page, tab;
        const char* save;
        std::vector<int> states;
        std::vector<double> prices;
        std::vector<int> states_after_reset;  // every ownership key back to 0, the equipped key kept
        std::vector<double> prices_after_reset;
    };
    // In the last case hat=1 is equipped without being owned, so row 1 shows Equipped at its full
    // price of 250 from the start, and the reset changes nothing.
    const Case cases[] = {
        {"hats", 0, 0, "classic hat=1\nsanta hat=1\nhat=2\n", {E, E, Q, B, B, B}, {0, 0, 0, 1000, 2000, 5000},
         {E, B, Q, B, B, B}, {0, 250, 500, 1000, 2000, 5000}},
        {"suits", 0, 1, "ninja=1\nsamurai=1\nsuit=4\n", {E, B, E, B, Q}, {0, 750, 0, 2500, 0},
         {E, B, B, B, Q}, {0, 750, 1500, 2500, 5000}},
        // Row 2 (the tennis ball) is owned under "kunai", row 4 (the kunai) under "tennis".
        {"powers", 1, 1, "kunai=1\nbullet=4\n", {E, B, E, B, Q, B, B}, {0, 100, 0, 500, 750, 1000, 2000},
         {E, B, B, B, Q, B, B}, {0, 100, 250, 500, 750, 1000, 2000}},
        {"a bought row 0 key changes nothing", 0, 0, "basic hat=1\nhat=1\n", {E, Q, B, B, B, B},
         {0, 250, 500, 1000, 2000, 5000}, {E, Q, B, B, B, B}, {0, 250, 500, 1000, 2000, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        RowsRig shop(c.save);
        shop.show(c.page, c.tab);
        const int rows = static_cast<int>(c.states.size());
        EXPECT_EQ(shop.states(rows), c.states);
        EXPECT_EQ(shop.prices(rows), c.prices);
        // The size follows the price and not the state: an equipped row that is not owned still
        // has 0.7.
        for (int r = 0; r < rows; ++r) EXPECT_EQ(shop.row(r).size, c.prices[r] > 0 ? 0.7 : 0) << r;
        EXPECT_EQ(shop.labels().size(), 2u * rows) << "the rows past the list's end are hidden";

        shop.reset_ownership();
        // One frame is enough: the rows take the changed keys from the save without being created
        // again.
        shop.frames(1);
        EXPECT_EQ(shop.states(rows), c.states_after_reset);
        EXPECT_EQ(shop.prices(rows), c.prices_after_reset);
    }
}

TEST(CatalogueRows, OnTheSkillsListEveryRowIsHiddenAndEnterOnlyReloadsThePreview) {
    RowsRig shop("money=5000\nhat=2\n");
    // A marker value. A reload of the preview would replace it with the number for the hat in the
    // save, so it tells whether one took place.
    shop.the<PlayerShop>().costumeheadidle = 47;  // a ninja hat tried on
    shop.show(1, 0);
    EXPECT_TRUE(shop.labels().empty());
    // Labels and row sprites are counted separately, since a row could lose its text and still
    // draw its frame.
    int drawn_rows = 0;
    for (const rt::DrawCommand& c : shop.backend.last_frame())
        if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == rt::sprite("spr_shop_buy")) ++drawn_rows;
    EXPECT_EQ(drawn_rows, 0);

    shop.backend.clear_sound_calls();
    shop.click_row(0);
    EXPECT_EQ(shop.plays("sfx_click"), 0) << "a press is ignored";
    EXPECT_EQ(shop.the<PlayerShop>().costumeheadidle, 47);
    shop.enter_on(0);
    EXPECT_EQ(shop.the<PlayerShop>().costumeheadidle, 55) << "the worn santa hat again";
    shop.frames(2);
    EXPECT_FALSE(rt::exists<question>());
    // Had Enter acted as on the hats list, free row 0 would now be equipped and the key would read
    // 0.
    EXPECT_EQ(shop.saved(save_key::hat), 2);
    EXPECT_EQ(shop.saved(save_key::money), 5000);
}

// The rows are the same seven instances for the lists tested here: powers fills them all, hats
// leaves row 6 over and suits rows 5 and 6. With 99999 coins a refusal for lack of money cannot be
// the reason that nothing happens.
TEST(CatalogueRows, RowsPastTheListsEndAreHiddenAndDoNothing) {
    struct Case { const char* list; int page, tab; std::vector<int> hidden; };
    for (const Case& c : {Case{"hats", 0, 0, {6}}, Case{"suits", 0, 1, {5, 6}}}) {
        SCOPED_TRACE(c.list);
        RowsRig shop("money=99999\n");
        shop.show(c.page, c.tab);
        for (int r : c.hidden) {
            shop.the<PlayerShop>().costumeheadidle = 47;  // a hat tried on
            // Rows stand 200 px apart, so a scroll of 200 x r puts row r where it could be seen
            // and clicked if it were not hidden.
            scroll_list_to(200.0 * r);                     // up where row 0 stands at rest
            shop.frames(1);
            int drawn = 0;
            // The band from 100 to 400 takes in the place of row 0 at y 230 and leaves out the
            // neighbours, which stand 200 px away at 30 and 430.
            for (const rt::DrawCommand& d : shop.backend.last_frame())
                if (d.kind == rt::DrawCommand::Kind::sprite && d.sprite == rt::sprite("spr_shop_buy") &&
                    d.y > 100 && d.y < 400)
                    ++drawn;
            EXPECT_EQ(drawn, 0) << r;
            shop.backend.clear_sound_calls();
            shop.click_row(r);
            EXPECT_FALSE(shop.row(r).pressed);
            EXPECT_EQ(shop.plays("sfx_click"), 0);
            // Enter does less here than on the skills list, where it still reloads the preview.
            shop.enter_on(r);
            shop.frames(1);
            EXPECT_FALSE(rt::exists<question>()) << r;
            EXPECT_EQ(shop.the<PlayerShop>().costumeheadidle, 47) << "not even the reload";
            reset_list();
        }
        // saved gives -1 for a key that the save does not hold, so these two were never written.
        EXPECT_EQ(shop.saved(save_key::hat), -1);
        EXPECT_EQ(shop.saved(save_key::suit), -1);
        EXPECT_EQ(shop.saved(save_key::money), 99999);
    }
}

// ---- Activation

TEST(CatalogueRows, ABalanceEqualToThePriceAsksAndOneCoinLessIsRefused) {
    // Row 1 costs 250, so the two balances stand on either side of the comparison: equal is
    // enough, one less is not.
    for (const double money : {250.0, 249.0}) {
        SCOPED_TRACE(money);
        RowsRig shop("money=" + rt::number_text(money) + "\n");
        shop.the<PlayerShop>().costumeheadidle = 47;  // a hat tried on
        shop.backend.clear_sound_calls();
        shop.click_row(1);
        // With no hat in the save the reload gives 63. It takes place in both cases, before the
        // balance makes a difference.
        EXPECT_EQ(shop.the<PlayerShop>().costumeheadidle, 63) << "the worn items again, whatever came of it";
        int priority = 0;
        EXPECT_EQ(shop.plays("sfx_click", &priority), 1);
        EXPECT_EQ(priority, 2);
        if (money == 250) {
            const question* q = rt::first<question>();
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->title, "Confirm purchase");
            EXPECT_EQ(q->text3, "250 coins?");
            EXPECT_TRUE(q->purchase && q->hat && !q->suit && !q->power_);
            EXPECT_EQ(q->price, 250);
            EXPECT_EQ(q->pos, 1);
            // Three frames separate the two dialogs: the confirmation is still there after them,
            // while the refusal has closed and played its sound.
            shop.frames(3);
            EXPECT_TRUE(rt::exists<question>()) << "it waits for an answer";
            EXPECT_EQ(shop.plays("sfx_death"), 0);
        } else {
            shop.frames(3);
            EXPECT_FALSE(rt::exists<question>()) << "the refusal closes itself at once";
            EXPECT_EQ(shop.plays("sfx_death", &priority), 1);
            EXPECT_EQ(priority, 10);
        }
        // Opening the confirmation takes no coins and writes no key; that is left to its Yes.
        EXPECT_EQ(shop.saved(save_key::money), money);
        EXPECT_EQ(shop.saved(save_key::hat), -1);
        EXPECT_EQ(shop.saved(save_key::hats[1]), -1);
    }
}

TEST(CatalogueRows, AFreeOrOwnedRowIsEquippedAtOnceWithNoDialog) {
    struct Case { const char* what; int page, tab, row; const char* save; std::string_view key; };
    // The saved number differs from the row clicked, or is absent, so finding the row's own number
    // afterwards proves a write. No case has a money key, which also shows that the balance plays
    // no part.
    const Case cases[] = {
        {"hats row 0 with no coins", 0, 0, 0, "hat=3\n", save_key::hat},
        {"an owned hat", 0, 0, 1, "classic hat=1\n", save_key::hat},
        {"suits row 0", 0, 1, 0, "suit=2\n", save_key::suit},
        {"powers row 0", 1, 1, 0, "bullet=5\n", save_key::bullet},
        {"an owned power", 1, 1, 1, "football=1\n", save_key::bullet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowsRig shop(c.save);
        shop.show(c.page, c.tab);
        shop.click_row(c.row);
        EXPECT_FALSE(rt::exists<question>());
        EXPECT_EQ(shop.saved(c.key), c.row);
        EXPECT_EQ(shop.saved(save_key::money), -1) << "no coins taken";
        // The key is written during the click, but the row's frame is checked only after one more
        // step has let it follow the save.
        shop.frames(1);
        EXPECT_EQ(shop.row(c.row).image_index, Q);
    }
}

// An outfit has the same pair of pictures as hat and as suit, though suits rows come one earlier:
// santa is hats row 2 and suits row 1, both 58 and 59. The classic hat and the powers keep the
// dialog's own picture. Text 120 is the common bubble; the santa hat has 121 and the santa suit
// 122.
TEST(CatalogueRows, TheConfirmationNamesTheItemAndDressesTheHeroInItsOutfit) {
    struct Case {
        const char* what;
        int page, tab, row;
        const char* line;
        int bubble;
        int spritehat, spritecostume;  // the dialog's own picture: 96 and none
    };
    const Case cases[] = {
        {"classic hat", 0, 0, 1, "buy this hat for", 120, 96, -1},
        {"santa hat", 0, 0, 2, "buy this hat for", 121, 58, 59},
        {"ninja hat", 0, 0, 3, "buy this hat for", 120, 45, 46},
        {"alien hat", 0, 0, 4, "buy this hat for", 120, 80, 81},
        {"samurai hat", 0, 0, 5, "buy this hat for", 120, 90, 91},
        {"santa suit", 0, 1, 1, "buy this suit for", 122, 58, 59},
        {"ninja suit", 0, 1, 2, "buy this suit for", 120, 45, 46},
        {"alien suit", 0, 1, 3, "buy this suit for", 120, 80, 81},
        {"samurai suit", 0, 1, 4, "buy this suit for", 120, 90, 91},
        {"football", 1, 1, 1, "buy this power for", 120, 96, -1},
        {"plasma", 1, 1, 6, "buy this power for", 120, 96, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowsRig shop("money=99999\n");
        shop.show(c.page, c.tab);
        shop.enter_on(c.row);  // Enter acts wherever the pointer is
        const question* q = rt::first<question>();
        ASSERT_NE(q, nullptr);
        // Read after show, so shop_list already names the list on screen and the row indexes its
        // own prices.
        const double price = list_prices(shop_list())[c.row];
        EXPECT_EQ(q->title, localized_text(103));
        EXPECT_EQ(q->text, "Do you want to");
        EXPECT_EQ(q->text2, c.line);
        EXPECT_EQ(q->text3, rt::number_text(price) + " coins?");
        EXPECT_EQ(q->text4, localized_text(c.bubble));
        EXPECT_EQ(q->hat, c.page == 0 && c.tab == 0);
        EXPECT_EQ(q->suit, c.page == 0 && c.tab == 1);
        // Page 1 is enough here because the table has no case on the skills list, which is on that
        // page too.
        EXPECT_EQ(q->power_, c.page == 1);
        EXPECT_EQ(q->price, price);
        EXPECT_EQ(q->pos, c.row);
        EXPECT_EQ(q->spritehat, c.spritehat);
        EXPECT_EQ(q->spritecostume, c.spritecostume);
    }
}

// The swap has to hold in three places at once: the key the purchase writes, the key the row reads
// for its state and price, and the bullet key, which takes the plain row number. Buying row 2 sets
// kunai and bullet=2, and row 2 then shows Equipped at price 0.
TEST(CatalogueRows, PowersRowsTwoAndFourAreBoughtUnderEachOthersKey) {
    struct Case { int row; double price; std::string_view key, other; };
    for (const Case& c : {Case{2, 250, "kunai", "tennis"}, Case{4, 750, "tennis", "kunai"}}) {
        SCOPED_TRACE(c.key);
        // Exactly the price, so the balance after the purchase must be 0.
        RowsRig shop("money=" + rt::number_text(c.price) + "\n");
        shop.show(1, 1);
        shop.enter_on(c.row);
        question* q = rt::first<question>();
        ASSERT_NE(q, nullptr);
        q->event_user(2);  // its Yes
        shop.frames(1);
        EXPECT_EQ(shop.saved(c.key), 1);
        // The key that the row's item would suggest stays absent.
        EXPECT_EQ(shop.saved(c.other), -1);
        EXPECT_EQ(shop.saved(save_key::bullet), c.row);
        EXPECT_EQ(shop.saved(save_key::money), 0);
        EXPECT_EQ(shop.row(c.row).image_index, Q);
        EXPECT_EQ(shop.row(c.row).price, 0);
        EXPECT_EQ(shop.row(0).image_index, E);
    }
}

// ---- What a release needs

TEST(CatalogueRows, AReleaseAfterADragOfThreePixelsDoesNothingAndTwoPixelsActs) {
    // The limit lies between 2 and 3 px in both directions. The hat is owned, so a release that
    // counts equips it at once and the save alone gives the result.
    struct Case { double drag; bool acts; };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{-2, true}, Case{3, false}, Case{-3, false},
                         Case{40, false}}) {
        SCOPED_TRACE(c.drag);
        RowsRig shop("classic hat=1\n");
        const Buy& b = shop.row(1);
        // Copied before the scroll: b refers to the live row, whose y moves with the list, while
        // the pointer has to stay where it was pressed.
        const double px = b.x, py = b.y;
        shop.backend.mouse_down(0, px, py);
        // A frame after each input lets the row see the press, the move and the release as
        // separate steps.
        shop.frames(1);
        scroll_list_to(c.drag);  // the list moves under the held pointer
        shop.frames(1);
        shop.backend.mouse_up(0, px, py);
        shop.frames(1);
        EXPECT_EQ(shop.saved(save_key::hat), c.acts ? 1 : -1);
    }
}

// Both ends are exclusive: 130 and 540 are refused, 131 and 539 accepted. The pointer's y is
// tested and not the row's, since row 1 has its centre on 130 and still acts at 131.
TEST(CatalogueRows, AReleaseActsOnlyWithThePointerStrictlyInsideTheListsBand) {
    struct Case { int row; double scroll, y; bool acts; };
    const Case cases[] = {
        {1, 300, 130, false}, {1, 300, 131, true},  // row 1 moved up to y 130
        {2, 100, 540, false}, {2, 100, 539, true},  // row 2 moved up to y 530
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " at y " << c.y);
        // Both rows are owned, so an accepted release writes the row number at once; hat=5 is what
        // remains after a refused one.
        RowsRig shop("classic hat=1\nsanta hat=1\nhat=5\n");
        scroll_list_to(c.scroll);
        shop.frames(1);
        shop.click_row(c.row, c.y);
        EXPECT_EQ(shop.saved(save_key::hat), c.acts ? c.row : 5);
    }
}

// Blocking concerns input alone. A change in the save still reaches the rows, so the list does not
// show an old state behind a dialog or during the tutorial.
TEST(CatalogueRows, RowsAnswerNothingInTutorialStageOneOrUnderADialogYetKeepTheirState) {
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "stage 1");
        RowsRig shop(dialog ? "hat=3\n" : "hat=3\nshop tutorial=1\n");
        if (dialog) rt::create<question>(0, 0);
        shop.click_row(0);
        shop.enter_on(0);
        shop.frames(1);
        EXPECT_EQ(shop.saved(save_key::hat), 3);
        // Written straight to the save, as the rows cannot do it while blocked. Row 1 is not owned
        // here; the equipped key is enough for its state.
        shop.write(save_key::hat, 1);
        shop.frames(1);
        EXPECT_EQ(shop.row(1).image_index, Q) << "the state follows the save";
        // The rest is about leaving stage 1, which has no counterpart in the dialog case.
        if (dialog) continue;
        set_shop_stage_copies(2);  // the page toggle moves the tutorial on
        // The same row instance answers now, so the stage is not fixed when the row is created.
        shop.click_row(0);
        EXPECT_EQ(shop.saved(save_key::hat), 0);
    }
}

}  // namespace
