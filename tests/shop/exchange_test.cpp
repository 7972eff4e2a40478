// The exchange of coins for stars and revives: the six cards' confirmations and
// what their Yes trades, the not-enough-coins notice (only a sound in English,
// a box in the other languages), the revive counter's own default, the cards'
// silence under a dialog, the direct trade and the revive card's video offer
// outside the exchange room, and the card and heading pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/log.h"
#include "shell/accept.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/save_keys.h"
#include "shell/yes_button.h"
#include "shop/ReviveBuy.h"
#include "shop/StarsBuy.h"
#include "shop/WoodTop.h"
#include "shop/reviveshop.h"
#include "tests/menus/menu_rig.h"
#include "tests/shop/shop_map.h"

namespace {

constexpr int k_other_room = 90;
constexpr const char* k_other_room_name = "cards_room";
constexpr uint32_t k_grey = 4210752;
constexpr int k_slide_in = 120;
constexpr int k_slide_out = 120;

constexpr double k_column_x[] = {200, 600, 1000};
constexpr double k_stars_y = 250, k_revives_y = 560;

// The exchange screen as its layout has it: the band, the six cards and the counters.
std::string exchange_room() {
    // The band stands at x -628 because its heading is drawn 628 to the right of it: the two
    // cancel, and the heading is centred half a sprite's width from x 0.
    std::vector<shop_test::Piece> objects{{"WoodTop", -628, 0, "index", 1}, {"reviveshop", 60, 680}};
    for (int o = 0; o < 3; ++o) objects.push_back({"StarsBuy", k_column_x[o], k_stars_y, "offer", o});
    for (int o = 0; o < 3; ++o) objects.push_back({"ReviveBuy", k_column_x[o], k_revives_y, "offer", o});
    return shop_test::room_map("rm_iap", objects);
}

// Another room holding the star cards and one revive card (a revive card there places itself).
std::string other_room(int revive_offer) {
    std::vector<shop_test::Piece> objects;
    for (int o = 0; o < 3; ++o) objects.push_back({"StarsBuy", k_column_x[o], k_stars_y, "offer", o});
    objects.push_back({"ReviveBuy", 0, 0, "offer", revive_offer});
    return shop_test::room_map(k_other_room_name, objects);
}

// Holds one room with one save. The constructor settles globals, language and save before the room
// is entered, so the cards, counters and band are created against them; the finders below then
// read the live instances and the last drawn frame.
struct ExchangeRig : MenuRig {
    // rm_iap (the fixture, or the room file with `real_room`), or (revive_offer 0..2) the other
    // room with that revive card.
    explicit ExchangeRig(const std::string& save, int language = 0, int revive_offer = -1, bool real_room = false) {
        reset_game_globals(true);
        global::language = language;
        // The caller's text continues the save1 section, so it is plain key=value lines. A key
        // left out is missing from the save, which the revive counter test relies on.
        set_save_text("[save1]\nshop tutorial=3\n" + save);
        if (real_room) {
            // EXPECT and not ASSERT: a fatal assertion has to return from a void function and does
            // not compile in a constructor.
            EXPECT_TRUE(enter("rm_iap"));
        } else if (revive_offer < 0) {
            EXPECT_TRUE(enter("rm_iap", exchange_room()));
        } else {
            rt::room_add(k_other_room, k_other_room_name);
            EXPECT_TRUE(enter(k_other_room_name, other_room(revive_offer)));
        }
        // Draws the room once, so that texts can be looked up straight after construction. It also
        // moves the dropping revive card by one step, which its test counts on.
        frames(1);
    }
    // Visits the live cards of this type and keeps the one with this offer. A missing offer is
    // recorded as a failure, so the room file test uses a bare call as a presence check.
    template <class Card> Card& card(int offer) {
        Card* found = nullptr;
        rt::each<Card>([&](Card& c) { if (c.offer == offer) found = &c; });
        EXPECT_NE(found, nullptr) << "offer " << offer;
        return *found;
    }
    // The pointers lead into the backend's last frame, so use them before another frame is drawn.
    // They come in drawing order, and comparing two of them tells which was drawn first.
    std::vector<const rt::DrawCommand*> texts_at(double x, double y) {
        std::vector<const rt::DrawCommand*> out;
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::text && rt::eq(c.x, x) && rt::eq(c.y, y)) out.push_back(&c);
        return out;
    }
    // Gives an empty string for no text and also for two or more at the spot, so a number drawn
    // twice fails the comparison too.
    std::string text_at(double x, double y) {
        const std::vector<const rt::DrawCommand*> found = texts_at(x, y);
        return found.size() == 1 ? found[0]->text : "";
    }
};

// The wording is English whatever the language. A notice is told from a confirmation by its flags:
// here reward is set, while the confirmations have purchase set and reward clear.
void expect_notice(const question& q, const std::string& last_line) {
    EXPECT_TRUE(q.reward);
    EXPECT_EQ(q.title, "Not enough coins");
    EXPECT_EQ(q.text, "Sorry, you don't");
    EXPECT_EQ(q.text2, "have enough coins");
    EXPECT_EQ(q.text3, last_line);
    EXPECT_EQ(q.text4, "");
    EXPECT_TRUE(q.playersprite) << "the fallen hero";
}

// One row drives both the success and the refusal test. The offer is the card's number and the pos
// its question carries; amount is what Yes adds and price what it takes.
struct Offer {
    bool star;
    int offer;
    double amount, price;
    std::string line2, line3, notice;
};
const std::vector<Offer> k_offers{
    {true, 0, 1, 1000, "buy one star", "for 1000 coins?", "to buy 1 star :("},
    {true, 1, 5, 3000, "buy five stars", "for 3000 coins?", "to buy 5 stars :("},
    {true, 2, 10, 5000, "buy ten stars", "for 5000 coins?", "to buy 10 stars :("},
    {false, 0, 1, 500, "buy one revive", "for 500 coins?", "to buy 1 revive :("},
    {false, 1, 5, 2000, "buy five revives", "for 2000 coins?", "to buy 5 revives :("},
    {false, 2, 10, 3000, "buy ten revive", "for 3000 coins?", "to buy 10 revives :("},
};

Button& card_of(ExchangeRig& rig, const Offer& o) {
    if (o.star) return rig.card<StarsBuy>(o.offer);
    return rig.card<ReviveBuy>(o.offer);
}

// The save holds exactly the price, the lowest sum that must pass. For five stars, 3000 coins and
// 3 stars become 0 and 8 while the 2 revives stay, so a trade that touched the wrong counter would
// show.
TEST(EconomyExchange, ExactlyThePriceOpensTheConfirmationAndYesTrades) {
    for (const Offer& o : k_offers) {
        SCOPED_TRACE(o.line2);
        ExchangeRig rig("money=" + rt::number_text(o.price) + "\nstars=3\nrevives=2\n");
        for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "logged: " << m;
        rig.click(card_of(rig, o));
        ASSERT_EQ(rig.dialogs(), 1);
        const question& q = *rt::first<question>();
        EXPECT_TRUE(q.purchase);
        EXPECT_FALSE(q.reward);
        EXPECT_EQ(q.title, "Confirm purchase");
        EXPECT_EQ(q.text, "Do you want to");
        EXPECT_EQ(q.text2, o.line2);
        EXPECT_EQ(q.text3, o.line3);
        EXPECT_EQ(q.text4, "");
        EXPECT_EQ(q.price, o.price);
        EXPECT_EQ(q.pos, o.offer);
        EXPECT_EQ(q.star, o.star);
        EXPECT_EQ(q.revive, !o.star);
        EXPECT_FALSE(q.skill || q.hat || q.suit || q.power_ || q.level);
        EXPECT_EQ(o.star ? q.stars : q.revives, o.star ? 3 : 2);
        EXPECT_FALSE(q.playersprite);
        rig.answer_yes();
        EXPECT_EQ(rig.saved(save_key::money), 0);
        EXPECT_EQ(rig.saved(save_key::stars), o.star ? 3 + o.amount : 3);
        EXPECT_EQ(rig.saved(save_key::revives), o.star ? 2 : 2 + o.amount);
    }
}

// Runs on the room file itself, not on the layout built above, and is skipped while room_file
// gives nothing for it.
TEST(EconomyExchange, TheExchangeRoomHoldsTheSixOffersAndTrades) {
    if (room_file("rm_iap").empty()) GTEST_SKIP() << "no rm_iap room file yet";
    ExchangeRig rig("money=1000\nstars=3\n", 0, -1, true);
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "logged: " << m;
    EXPECT_EQ(rt::room(), 6);
    for (int o = 0; o < 3; ++o) {  // one card of each kind per offer
        rig.card<StarsBuy>(o);
        rig.card<ReviveBuy>(o);
    }
    EXPECT_EQ(rig.the<WoodTop>().index, 1);
    rig.click(rig.card<StarsBuy>(0));
    ASSERT_EQ(rig.dialogs(), 1);
    EXPECT_EQ(rt::first<question>()->text2, "buy one star");
    rig.answer_yes();
    EXPECT_EQ(rig.saved(save_key::money), 0);
    EXPECT_EQ(rig.saved(save_key::stars), 4);
}

// One coin below the price, for instance 999 for one star. In English the click still creates the
// dialog, but it is gone a frame later, so its texts have to be read before that frame runs.
TEST(EconomyExchange, ShortOfCoinsOnlyTheRefusalSoundInEnglish) {
    for (const Offer& o : k_offers) {
        SCOPED_TRACE(o.notice);
        ExchangeRig rig("money=" + rt::number_text(o.price - 1) + "\n");
        const std::string before = rig.save_text();
        rig.backend.clear_sound_calls();
        rig.click(card_of(rig, o));
        ASSERT_EQ(rig.dialogs(), 1);
        expect_notice(*rt::first<question>(), o.notice);
        rig.frames(1);
        EXPECT_EQ(rig.dialogs(), 0);
        int priority = 0;
        EXPECT_EQ(rig.plays("sfx_death", &priority), 1);
        EXPECT_EQ(priority, 10);
        EXPECT_EQ(rig.save_text(), before);
    }
}

// 999 coins are again one short. Here the box outlives its slide in, makes no refusal sound and
// goes once its accept button is clicked; money and stars are as they were.
TEST(EconomyExchange, ShortOfCoinsTheEnglishNoticeStaysInTheOtherLanguages) {
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        ExchangeRig rig("money=999\nstars=2\n", language);
        const std::string before = rig.save_text();
        rig.backend.clear_sound_calls();
        rig.click(rig.card<StarsBuy>(0));
        rig.frames(k_slide_in);
        ASSERT_EQ(rig.dialogs(), 1);
        expect_notice(*rt::first<question>(), "to buy 1 star :(");
        EXPECT_EQ(rig.plays("sfx_death"), 0);
        accept* ok = rt::first<accept>();
        ASSERT_NE(ok, nullptr);
        rig.click(*ok);
        rig.frames(k_slide_out);
        EXPECT_EQ(rig.dialogs(), 0);
        EXPECT_EQ(rig.saved(save_key::money), 999);
        EXPECT_EQ(rig.saved(save_key::stars), 2);
    }
}

// Two defaults meet for a missing key: the counter shows 10, while the card starts from 0. Buying
// one therefore writes 0 + 1 = 1, not 11, and the counter drops from 10 to 1.
TEST(EconomyExchange, WithoutARevivesKeyTheCounterShowsTenAndOneRevivePurchaseWritesOne) {
    ExchangeRig rig("money=500\n");
    const reviveshop& counter = rig.the<reviveshop>();
    EXPECT_EQ(rig.text_at(counter.x + 27, counter.y), "10");
    rig.click(rig.card<ReviveBuy>(0));
    ASSERT_EQ(rig.dialogs(), 1);
    EXPECT_EQ(rt::first<question>()->revives, 0) << "the exchange's own default";
    rig.answer_yes();
    EXPECT_EQ(rig.saved(save_key::revives), 1);
    EXPECT_EQ(rig.saved(save_key::money), 0);
    EXPECT_EQ(rig.text_at(counter.x + 27, counter.y), "1");
}

// 9000 coins cover both cards tried, at 5000 and 2000, so a silent card cannot be put down to a
// lack of money. Language 3 is one in which the coin notice stays open instead of closing a frame
// later.
TEST(EconomyExchange, UnderADialogACardNeitherSquashesNorOpensAnything) {
    ExchangeRig rig("money=9000\n", 3);
    open_notice("Note", "a", "b", "c");
    rig.frames(k_slide_in);
    for (Button* card : std::vector<Button*>{&rig.card<StarsBuy>(2), &rig.card<ReviveBuy>(1)}) {
        rig.backend.clear_sound_calls();
        rig.backend.mouse_down(0, card->x, card->y);
        rig.frames(5);
        EXPECT_FALSE(card->pressed);
        EXPECT_EQ(card->image_xscale, 1);
        EXPECT_EQ(rig.plays("sfx_click"), 0);
        rig.backend.mouse_up(0, card->x, card->y);
        rig.frames(1);
        card->pressed = true;  // even a navigator's mark
        // Sends the release straight to the card, past the mouse handling, so the release handler
        // itself must see the dialog. The one dialog counted next is still the notice from above.
        rt::perform(*card, rt::Event::left_release);
        EXPECT_EQ(rig.dialogs(), 1);
    }
    EXPECT_EQ(rig.saved(save_key::money), 9000);
}

TEST(EconomyExchange, ANavigatorsEnterOnAFocusedCardOpensTheConfirmation) {
    ExchangeRig rig("money=3000\n");
    StarsBuy& card = rig.card<StarsBuy>(1);
    card.selected = card.pressed = true;
    rt::perform(card, rt::Event::left_release);
    ASSERT_EQ(rig.dialogs(), 1);
    EXPECT_EQ(rt::first<question>()->text2, "buy five stars");
}

// Passing revive offer 0 puts the cards in the other room. The card then skips the question: 3500
// - 3000 leaves 500 coins and 2 + 5 gives 7 stars. The second click, now 500 short, still has to
// open the notice.
TEST(EconomyExchange, OutsideTheExchangeRoomACardTradesAtOnce) {
    ExchangeRig rig("money=3500\nstars=2\n", 0, 0);
    rig.backend.clear_sound_calls();
    rig.click(rig.card<StarsBuy>(1));
    EXPECT_EQ(rig.dialogs(), 0);
    EXPECT_EQ(rig.saved(save_key::stars), 7);
    EXPECT_EQ(rig.saved(save_key::money), 500);
    EXPECT_EQ(rig.plays("sfx_click"), 1);
    EXPECT_EQ(rig.backend.sound_calls().size(), 1u) << "no sound beyond the press click";

    rig.click(rig.card<StarsBuy>(0));  // 500 coins: the notice, as in the exchange room
    ASSERT_EQ(rig.dialogs(), 1);
    expect_notice(*rt::first<question>(), "to buy 1 star :(");
    EXPECT_EQ(rig.saved(save_key::money), 500);
}

// The revive card ignores the 0, 0 it was created at: x becomes 0.88 * 1200 = 1056, and y starts
// above the view and eases down.
TEST(EconomyExchange, OutsideTheExchangeRoomTheReviveCardDropsInAndDrawsLast) {
    ExchangeRig rig("money=2400\n", 0, 1);
    ReviveBuy& card = rig.card<ReviveBuy>(1);
    EXPECT_EQ(card.x, 0.88 * 1200) << "placed by the view";
    // The rig's own frame has moved the card once: 5% of the 360 between start and target brings
    // it from -360 to -342.
    const double start = -360 + 0.05 * 360;  // one step from above the view toward target 0
    EXPECT_NEAR(card.y, start, 1e-9);
    card.target_y = 600;  // clear of the star cards
    rig.frames(400);
    // Easing by 5% of the gap would still leave about a millionth after 400 steps, so the exact
    // match needs the card to land on its target at the end.
    EXPECT_EQ(card.y, 600);

    // Drawn in the draw-end pass: after the star cards, drawn in the normal pass at any depth.
    rig.card<StarsBuy>(0).depth = -1e9;
    rig.frames(1);
    const std::vector<rt::DrawCommand>& f = rig.backend.last_frame();
    // Positions in the command list are drawing order, and -1 means not found. The check that the
    // star index is at least 0 is needed, because any revive icon found would beat -1.
    int star_card = -1, revive_icon = -1;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i].kind != rt::DrawCommand::Kind::sprite) continue;
        if (f[i].sprite == rt::sprite("sprShopStar") && star_card < 0) star_card = static_cast<int>(i);
        if (f[i].sprite == rt::sprite("sprLifeDestroy")) revive_icon = static_cast<int>(i);
    }
    EXPECT_GE(star_card, 0);
    EXPECT_GT(revive_icon, star_card);

    rig.click(card);
    EXPECT_EQ(rig.dialogs(), 0);
    EXPECT_EQ(rig.saved(save_key::revives), 5) << "no key: from 0";
    EXPECT_EQ(rig.saved(save_key::money), 400);
}

// 100 coins do not pay for one revive at 500, and outside the exchange that brings an offer
// instead of the notice. The title is the notice's, so the flags tell them apart: purchase and
// rewarded are set, reward is clear.
TEST(EconomyExchange, OutsideTheExchangeRoomTheReviveCardOffersAVideoThatAsksForNothing) {
    for (int language : {0, 3}) {
        SCOPED_TRACE(language);
        ExchangeRig rig("money=100\n", language, 0);
        ReviveBuy& card = rig.card<ReviveBuy>(0);
        card.target_y = 600;  // clear of the star cards
        rig.frames(400);
        rig.backend.clear_sound_calls();
        rig.click(card);
        ASSERT_EQ(rig.dialogs(), 1);
        const question& q = *rt::first<question>();
        EXPECT_TRUE(q.purchase);
        EXPECT_FALSE(q.reward);
        EXPECT_TRUE(q.rewarded);
        EXPECT_EQ(q.title, "Not enough coins");
        EXPECT_EQ(q.text, "Would you like");
        EXPECT_EQ(q.text2, "to watch a video");
        EXPECT_EQ(q.text3, "for 250 coins?");
        EXPECT_EQ(q.text4, "");
        if (language == 0) {
            rig.frames(1);
            EXPECT_EQ(rig.dialogs(), 0);
            EXPECT_EQ(rig.plays("sfx_death"), 1);
            continue;
        }
        rig.answer_yes();
        EXPECT_TRUE(rig.backend.portal_calls().empty()) << "its third line is not this language's text 33";
        EXPECT_EQ(rig.saved(save_key::money), 100);
        EXPECT_EQ(rig.saved(save_key::revives, -1), -1);
    }
}

// Offsets and sizes are scaled together. At 0.9 the count of the ten-star card moves from 29 to
// 26.1 left of the card's x, and its size is 0.9 / 1.5 = 0.6.
TEST(EconomyExchange, TheCardsLetteringFollowsTheSquash) {
    ExchangeRig rig("");
    for (double s : {1.0, 0.9}) {
        SCOPED_TRACE(s);
        for (Button* card : std::vector<Button*>{&rig.card<StarsBuy>(2), &rig.card<ReviveBuy>(0)}) {
            card->image_xscale = card->image_yscale = s;
        }
        rig.frames(1);
        struct Case { const Button* card; std::string count, title, price; double count_dx, count_dy; };
        const Case cases[] = {
            {&rig.card<StarsBuy>(2), "10x", "Ten Stars", "5000\ncoins", -29, -16},
            {&rig.card<ReviveBuy>(0), "1x", "1 Revive", "500\ncoins", -25, -23},
        };
        for (const Case& c : cases) {
            const double x = c.card->x, y = c.card->y;
            struct Line { std::string text; double dx, dy, size; };
            for (const Line& l : {Line{c.count, c.count_dx, c.count_dy, s / 1.5}, Line{c.title, 0, -60, s / 2},
                                  Line{c.price, 0, 22, s / 2}}) {
                SCOPED_TRACE(l.text);
                const std::vector<const rt::DrawCommand*> front = rig.texts_at(x + l.dx * s, y + l.dy * s);
                const std::vector<const rt::DrawCommand*> back = rig.texts_at(x + l.dx * s, y + (l.dy + 2) * s);
                ASSERT_EQ(front.size(), 1u);
                ASSERT_EQ(back.size(), 1u);
                EXPECT_EQ(front[0]->text, l.text);
                EXPECT_EQ(back[0]->text, l.text);
                EXPECT_EQ(front[0]->colour, rt::c_white);
                EXPECT_EQ(back[0]->colour, k_grey);
                EXPECT_NEAR(front[0]->xscale, l.size, 1e-9);
                EXPECT_EQ(front[0]->font, rt::font("font_cookies"));
            }
        }
        bool star = false, life = false;
        for (const rt::DrawCommand& cmd : rig.backend.last_frame()) {
            if (cmd.kind != rt::DrawCommand::Kind::sprite) continue;
            const Button& stars = rig.card<StarsBuy>(2);
            const Button& revive = rig.card<ReviveBuy>(0);
            if (cmd.sprite == rt::sprite("sprShopStar") && rt::eq(cmd.x, stars.x + 25 * s) &&
                rt::eq(cmd.y, stars.y - 10 * s) && rt::eq(cmd.xscale, s))
                star = true;
            if (cmd.sprite == rt::sprite("sprLifeDestroy") && rt::eq(cmd.x, revive.x + 25 * s) &&
                rt::eq(cmd.y, revive.y - 10 * s) && rt::eq(cmd.xscale, s / 2))
                life = true;
        }
        EXPECT_TRUE(star);
        EXPECT_TRUE(life);
    }
}

TEST(EconomyExchange, TheBandsHeadingIsDrawnOverEverything) {
    ExchangeRig rig("");
    rig.card<StarsBuy>(0).depth = -1e9;  // a card in front of everything of the normal pass
    rig.frames(1);
    const WoodTop& band = rig.the<WoodTop>();
    EXPECT_EQ(band.image_speed, 0);
    const double w = rt::sprites().width(band.sprite_index), h = rt::sprites().height(band.sprite_index);
    // Both lookup points are the centre of the band's sprite plus an offset. The dark copy is 2
    // right of and 2 above the white one, 630 against 628 and 19 against 21.
    const std::vector<const rt::DrawCommand*> front = rig.texts_at(band.x + 628 + w / 2, band.y + 21 + h / 2);
    const std::vector<const rt::DrawCommand*> back = rig.texts_at(band.x + 630 + w / 2, band.y + 19 + h / 2);
    ASSERT_EQ(front.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(front[0]->text, "Stars/Revives");
    EXPECT_EQ(front[0]->font, rt::font("font_cookies_big"));
    EXPECT_EQ(front[0]->colour, rt::c_white);
    EXPECT_EQ(back[0]->colour, k_grey);
    EXPECT_GT(front[0], back[0]) << "the white over the dark copy";
    for (const rt::DrawCommand& c : rig.backend.last_frame())
        if (c.kind == rt::DrawCommand::Kind::text && c.text == "One Star") {
            EXPECT_LT(&c, back[0]);
        }
}

}  // namespace
