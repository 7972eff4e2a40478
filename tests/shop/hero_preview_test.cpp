// The shop's hero preview, the four portraits that choose the hero, the row
// icons with their try-on, and a saved hat or suit outside the table, which
// leaves the figure without that layer (on the preview and the level hero).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/player.h"
#include "shell/globals.h"
#include "shell/hero_looks.h"
#include "shell/question.h"
#include "shell/save_keys.h"
#include "shop/Buy.h"
#include "shop/Costume.h"
#include "shop/Hat.h"
#include "shop/PlayerShop.h"
#include "shop/Powers.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "shop/ShopPlayer.h"
#include "shop/shop_list.h"
#include "tests/core/hero_rig.h"
#include "tests/menus/menu_rig.h"
#include "tests/shop/shop_rows_rig.h"

namespace {

constexpr uint32_t k_dark_grey = 4210752;

struct ShopRig : shop_test::ShopRowsRig {
    using ShopRowsRig::ShopRowsRig;
    PlayerShop& preview() { return the<PlayerShop>(); }
    // The overloads of row_of at the end of the struct choose the field that holds the row for
    // this icon type, so one finder serves hats, suits and powers.
    template <class T> T& icon(int row) {
        T* found = nullptr;
        rt::each<T>([&](T& i) { if (row_of(i) == row) found = &i; });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    Buy& row(int pos) {
        Buy* found = nullptr;
        rt::each<Buy>([&](Buy& b) { if (b.pos == pos) found = &b; });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // A press on an instance's box, let go again in the next step.
    void press(const rt::Instance& i) {
        const rt::Box b = i.box();
        click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    // Calls the handler directly, so the portrait's own guards are what is tested, not the mouse
    // routing. The frame after it makes the last drawn frame show the new state.
    template <class P> void press_portrait() { the<P>().on_left_press(); frames(1); }
    std::vector<shop_portrait*> portraits() {
        return {&the<ShopPlayer1>(), &the<ShopPlayer2>(), &the<ShopPlayer3>(), &the<ShopPlayer4>()};
    }
    // Sprites drawn in the last frame, by name.
    int drawn(const char* sprite) const {
        // Counts over the whole frame, whoever drew the sprite, so a caller must reckon with a
        // hair or body shown both on the preview and in a list row.
        int n = 0;
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == rt::sprite(sprite)) ++n;
        return n;
    }
    bool drawn_text(const std::string& text) const {
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::text && c.text == text) return true;
        return false;
    }

    static int row_of(const Hat& i) { return i.hat; }
    static int row_of(const Costume& i) { return i.suit; }
    static int row_of(const Powers& i) { return i.bullet; }
};

// The preview's three costume layers: hat, suit body, suit arm.
std::vector<int> costume_layers(const PlayerShop& p) { return {p.costumeheadidle, p.costumeidle, p.costumearmidle}; }

// ---- The preview and the portraits

TEST(HeroPreview, AFreshSaveShowsBrixoInHisOwnHairWithPortraitOneWhite) {
    ShopRig shop;
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    PlayerShop& p = shop.preview();
    EXPECT_EQ(p.player, 1);
    EXPECT_EQ(p.x, 200 + 141);
    EXPECT_EQ(p.y, 250 + 256);
    EXPECT_DOUBLE_EQ(p.image_speed, 0.15);
    // 7, 63 and 5 are the body, hair and arm that the row-zero try-on test lists for hero 1. The
    // two empty places are the suit body and suit arm, since a fresh save wears no suit.
    EXPECT_EQ(pose_layers(p, HeroPose::idle).layers, (std::array<int, 6>{7, k_empty_layer, 6, 63, 5, k_empty_layer}));
    EXPECT_TRUE(shop.drawn_text("Brixo"));
    EXPECT_EQ(shop.drawn("sprBrixoIdle"), 1) << "the body layer; the preview's own sprite is not drawn";
    EXPECT_EQ(shop.drawn("sprHairIdle"), 2) << "on the preview and on the hats list's row 0";
    EXPECT_EQ(shop.the<ShopPlayer1>().image_blend, rt::c_white);
    EXPECT_EQ(shop.the<ShopPlayer2>().image_blend, k_dark_grey);
    EXPECT_EQ(shop.the<ShopPlayer3>().image_blend, k_dark_grey);
    EXPECT_EQ(shop.the<ShopPlayer4>().image_blend, k_dark_grey);
}

// The save wears hat 4 and suit 3, and hat 1 is tried on before the portrait is pressed. The press
// must set the hero, drop the tried hat and go back to the worn outfit.
TEST(HeroPreview, APortraitChoosesItsHeroInTheWornItemsAndClicks) {
    struct Case { int hero; const char* name; };
    for (const Case c : {Case{1, "Brixo"}, Case{2, "Rundo"}, Case{3, "Mirabo"}, Case{4, "Tilu"}}) {
        SCOPED_TRACE(c.name);
        ShopRig shop("player=1\nhat=4\nsuit=3\n");
        shop.press(shop.icon<Hat>(1));  // a hat tried on first
        ASSERT_EQ(shop.preview().costumeheadidle, 95);
        {
            // The inner block ends the SaveFile's life before the portrait is pressed, so the
            // object is no longer alive when the shop reloads.
            SaveFile s = shop.save();
            s.write(save_key::player, 3);  // the reload must not re-read the hero
        }
        shop.backend.clear_sound_calls();
        switch (c.hero) {
        case 1: shop.press_portrait<ShopPlayer1>(); break;
        case 2: shop.press_portrait<ShopPlayer2>(); break;
        case 3: shop.press_portrait<ShopPlayer3>(); break;
        default: shop.press_portrait<ShopPlayer4>(); break;
        }
        PlayerShop& p = shop.preview();
        EXPECT_EQ(p.player, c.hero);
        EXPECT_EQ(pose_layers(p, HeroPose::idle).layers, pose_layers(hero_layers(c.hero, 4, 3), HeroPose::idle).layers)
            << "the worn alien outfit, not the tried classic hat";
        EXPECT_TRUE(shop.drawn_text(c.name));
        int priority = 0;
        EXPECT_EQ(shop.plays("sfx_click", &priority), 1);
        EXPECT_EQ(priority, 1);
        for (const shop_portrait* portrait : shop.portraits())
            EXPECT_EQ(portrait->image_blend, portrait->hero() == c.hero ? rt::c_white : k_dark_grey) << portrait->hero();
        EXPECT_EQ(shop.saved(save_key::player), 3) << "only the exit button saves the hero";
    }
}

// Two blocks on a portrait are tried: an open dialog, and a save with shop tutorial=1. Hero 2 is
// pressed because a fresh save has hero 1, so a press that got through would change the preview.
TEST(HeroPreview, PortraitsIgnorePressesUnderADialogAndInTutorialStageOne) {
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "dialog" : "stage 1");
        ShopRig shop(dialog ? "" : "shop tutorial=1\n");
        if (dialog) rt::create<question>(0, 0);
        shop.backend.clear_sound_calls();
        shop.press_portrait<ShopPlayer2>();
        EXPECT_EQ(shop.preview().player, 1);
        EXPECT_EQ(shop.plays("sfx_click"), 0);
    }
}

// The glow needs the focus; macOS and tvOS then show it without a gamepad, Windows with one. It is
// drawn as 20 additive copies beside the one normal portrait, so the sprite counts 21 with the
// glow and 1 without.
TEST(HeroPreview, TheFocusGlowsOnMacAndTvOrWithAGamepad) {
    struct Case { rt::OsKind os; bool gamepad, focused, glows; };
    const Case cases[] = {
        {rt::OsKind::macos, false, true, true},     {rt::OsKind::tvos, false, true, true},
        {rt::OsKind::windows, true, true, true},    {rt::OsKind::windows, false, true, false},
        {rt::OsKind::linux_os, false, true, false}, {rt::OsKind::macos, false, false, false},
        {rt::OsKind::windows, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.os) * 10 + c.gamepad);
        ShopRig shop;
        // System, gamepad and focus change after the shop is built, so the portrait has to look at
        // them while drawing and not keep what held at its creation.
        shop.backend.set_os(c.os);
        global::gamepad = c.gamepad;
        for (shop_portrait* p : shop.portraits()) p->selected = p->hero() == 2 && c.focused;
        shop.frames(1);
        int glow = 0;
        for (const rt::DrawCommand& d : shop.backend.last_frame())
            if (d.kind == rt::DrawCommand::Kind::sprite && d.sprite == rt::sprite("spr_shop_player2") &&
                d.blend == rt::BlendMode::additive)
                ++glow;
        EXPECT_EQ(glow, c.glows ? 20 : 0);
        EXPECT_EQ(shop.drawn("spr_shop_player2"), c.glows ? 21 : 1);
        // The global outlives this rig, so it is put back for the tests that run later.
        global::gamepad = false;
    }
}

// ---- A saved hat or suit outside the table

TEST(BadSavedLook, LeavesTheHatOrSuitLayersEmptyOnThePreviewAndTheLevelHero) {
    // An absent value means the key is not written at all, which differs from a bad one: no hat
    // key gives hero 1's own hair, layer 63, while 9, 2.5 or -3 gives an empty layer. The layers
    // are in the order hat, suit body, suit arm.
    struct Case { std::optional<double> hat, suit; std::vector<int> layers; };
    const Case cases[] = {
        {9, 2, {k_empty_layer, 49, 48}},
        {2.5, 2, {k_empty_layer, 49, 48}},
        {-3, 0, {k_empty_layer, k_empty_layer, k_empty_layer}},
        {1, 7, {95, k_empty_layer, k_empty_layer}},
        {1, -1, {95, k_empty_layer, k_empty_layer}},
        {std::nullopt, 1, {63, 57, 56}},  // a missing hat is the hero's own hair
    };
    auto write = [](SaveFile& s, const Case& c) {
        if (c.hat) s.write(save_key::hat, *c.hat);
        if (c.suit) s.write(save_key::suit, *c.suit);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hat.value_or(-99) << " " << c.suit.value_or(-99));
        {
            ShopRig shop;
            {
                SaveFile s = shop.save();
                write(s, c);
            }
            // The save changed after the preview was created, so the reload event is sent for it
            // to read the hat and suit anew.
            shop.preview().event_user(PlayerShop::k_reload_event);
            EXPECT_EQ(costume_layers(shop.preview()), c.layers);
            // Hat 1 and a missing hat are valid looks and are left out. With a hat outside the
            // table no row of the list may carry the equipped frame, not even row 0.
            if (c.hat && *c.hat != 1) {
                shop.frames(1);
                for (int r = 0; r < 6; ++r) EXPECT_NE(shop.row(r).image_index, Buy::k_equipped_frame) << r;
            }
        }
        hero_test::Level level("hd_level", [&](SaveFile& s) { write(s, c); });
        level.ground();
        const player* hero = level.hero(600);
        EXPECT_EQ((std::vector<int>{hero->costumeheadidle, hero->costumeidle, hero->costumearmidle}), c.layers);
        EXPECT_EQ(hero->costumeheadjump == k_empty_layer, c.layers[0] == k_empty_layer);
    }
}

// ---- The row icons and the try-on

TEST(TryOn, ARowZeroIconIsTheChosenHeroAndTriesOnHisOwnLook) {
    struct Case {
        int hero;
        const char *head, *hair;  // hats row 0 (nullptr: no hair layer)
        int hat_layer;            // its try-on
        const char *body, *arm;   // suits row 0
        int body_layer, arm_layer;
    };
    const Case cases[] = {
        {1, "sprBrixoHeadIdle", "sprHairIdle", 63, "sprBrixoIdle", "sprBrixoArmIdle", 7, 5},
        {2, "sprHero2HeadIdle", nullptr, k_empty_layer, "sprHero2Idle", "sprHero2ArmIdle", 26, 24},
        {3, "sprHero3HeadIdle", "sprHair3Idle", 73, "sprHero3Idle", "sprHero3ArmIdle", 12, 13},
        {4, "sprHero4HeadIdle", "sprHair4Idle", 66, "sprHero4Idle", "sprHero4ArmIdle", 40, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        ShopRig shop("hat=3\nsuit=2\n");  // the preview wears the ninja outfit, no hair
        // The hero is set on the preview, not in the save, and the reload keeps it while reading
        // the hat and suit. The hero is still this one when the icon and the try-on are checked.
        shop.preview().player = c.hero;
        shop.frames(1);
        shop.preview().event_user(PlayerShop::k_reload_event);
        shop.frames(1);  // the icon follows from the next frame
        EXPECT_EQ(shop.icon<Hat>(0).sprite_index, rt::sprite(c.head));
        for (const char* hair : {"sprHairIdle", "sprHair3Idle", "sprHair4Idle"})
            EXPECT_EQ(shop.drawn(hair), c.hair && std::string(c.hair) == hair ? 1 : 0) << hair;
        shop.press(shop.icon<Hat>(0));
        EXPECT_EQ(shop.preview().costumeheadidle, c.hat_layer);

        shop.show(0, 1);
        shop.frames(1);
        EXPECT_EQ(shop.icon<Costume>(0).sprite_index, rt::sprite(c.body));
        EXPECT_GE(shop.drawn(c.arm), 1);
        shop.press(shop.icon<Costume>(0));
        // A tried suit row 0 puts the hero's own body and arm into the suit layers, 7 and 5 for
        // hero 1, whereas a saved suit 0 leaves those layers empty. The hat layer stays from the
        // first press.
        EXPECT_EQ(costume_layers(shop.preview()), (std::vector<int>{c.hat_layer, c.body_layer, c.arm_layer}));
    }
}

TEST(TryOn, EveryHatAndSuitTriesOnAndAPowerOnlyClicks) {
    // Page 0 has hats on tab 0 and suits on tab 1; page 1 tab 1 has the powers. Hats 1 to 5 change
    // the first layer, suits 1 to 4 the other two, and the power leaves the fresh look.
    struct Case { int page, tab, row; std::vector<int> layers; };
    const int own = k_empty_layer;
    const Case cases[] = {
        {0, 0, 1, {95, own, own}}, {0, 0, 2, {55, own, own}}, {0, 0, 3, {47, own, own}}, {0, 0, 4, {78, own, own}},
        {0, 0, 5, {87, own, own}}, {0, 1, 1, {63, 57, 56}},   {0, 1, 2, {63, 49, 48}},   {0, 1, 3, {63, 79, 77}},
        {0, 1, 4, {63, 89, 88}},   {1, 1, 6, {63, own, own}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << c.tab << " row " << c.row);
        ShopRig shop;
        shop.show(c.page, c.tab);
        scroll_list_to(200.0 * c.row);  // the row up where row 0 stands at rest
        shop.frames(1);
        shop.backend.clear_sound_calls();
        const rt::Instance& icon = c.page == 1 ? static_cast<const rt::Instance&>(shop.icon<Powers>(c.row))
                                   : c.tab == 0 ? static_cast<const rt::Instance&>(shop.icon<Hat>(c.row))
                                                : static_cast<const rt::Instance&>(shop.icon<Costume>(c.row));
        shop.press(icon);
        EXPECT_EQ(costume_layers(shop.preview()), c.layers);
        int priority = 0;
        EXPECT_EQ(shop.plays("sfx_click", &priority), 1);
        EXPECT_EQ(priority, 1);
        // A key that is not there reads as -1, so a try-on that wrote even hat 0 would fail here.
        EXPECT_EQ(shop.saved(save_key::hat), -1) << "nothing is saved";
        EXPECT_EQ(shop.saved(save_key::suit), -1);
    }
}

TEST(TryOn, AnIconOffItsListOrUnderADialogNeitherTriesOnNorClicks) {
    struct Case { const char* when; int page, tab; bool dialog, own_handler; };
    const Case cases[] = {
        {"on the skills list, where no icon shows", 1, 0, false, false},
        {"the hat icon's own press while the suits list shows", 0, 1, false, true},
        {"on the hats list under a dialog", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        ShopRig shop;
        shop.show(c.page, c.tab);
        if (c.dialog) rt::create<question>(0, 0);
        shop.backend.clear_sound_calls();
        Hat& hat = shop.icon<Hat>(1);
        // A mouse press also depends on where the icon stands and what takes the click; calling
        // the handler directly leaves the icon's own check as the one thing that can refuse.
        if (c.own_handler) hat.on_left_press();
        else shop.press(hat);
        EXPECT_EQ(costume_layers(shop.preview()), (std::vector<int>{63, k_empty_layer, k_empty_layer}));
        EXPECT_EQ(shop.plays("sfx_click"), 0);
    }
}

TEST(TryOn, SurvivesATabOrPageChangeAndEndsAtAnyRowActivationOrPortraitPress) {
    struct Case { const char* ender; std::function<void(ShopRig&)> act; };
    const Case cases[] = {
        {"the equipped row released", [](ShopRig& s) { s.show(0, 0); s.press(s.row(0)); }},
        {"a row short of coins released", [](ShopRig& s) { s.show(0, 1); s.press(s.row(1)); }},
        {"Enter on a row on the skills list",
         [](ShopRig& s) {
             s.show(1, 0);
             // The press mark is set on the row by hand and the keyboard event sent to it, so the
             // try-on must end on this path as well as after a mouse release.
             s.row(0).pressed = true;
             s.row(0).event_user(Buy::k_keyboard_event);
         }},
        {"the chosen hero's portrait", [](ShopRig& s) { s.press_portrait<ShopPlayer1>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ender);
        ShopRig shop;
        // Hat 1 gives layer 95 and suit 1 layers 57 and 56. The later visits to page 1 leave both
        // lists, and the tried look must hold through them, so it may not depend on the list on
        // show.
        shop.press(shop.icon<Hat>(1));
        shop.show(0, 1);
        shop.press(shop.icon<Costume>(1));
        shop.show(1, 1);
        shop.show(1, 0);
        EXPECT_EQ(costume_layers(shop.preview()), (std::vector<int>{95, 57, 56})) << "kept over the changes";
        // The portrait pressed in the last case is that of the hero already chosen, so the return
        // to the worn look cannot come from a change of hero.
        c.act(shop);
        EXPECT_EQ(costume_layers(shop.preview()), (std::vector<int>{63, k_empty_layer, k_empty_layer}));
    }
}

}  // namespace
