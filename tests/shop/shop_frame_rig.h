// The shop's frame entered headless: small stand-in maps of rm_shop and
// rm_iap that hold the frame (controller, tab bar, page toggle, exit, list
// drag), the seven list rows with their icons and the skill rows, laid out as
// the real rooms are; what has the focus, read as names; and the drags and
// presses that drive the list.
#pragma once

#include <string>
#include <vector>

#include "menus/LevelExit.h"
#include "menus/ShopGo.h"
#include "shell/Scroll.h"
#include "shell/globals.h"
#include "shell/save_keys.h"
#include "shop/Buy.h"
#include "shop/Costume.h"
#include "shop/Hat.h"
#include "shop/PlayerShop.h"
#include "shop/Powers.h"
#include "shop/ReviveBuy.h"
#include "shop/ShopBase.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "shop/ShopExit.h"
#include "shop/ShopPlayer.h"
#include "shop/StarsBuy.h"
#include "shop/Upgrade.h"
#include "shop/shop_list.h"
#include "shop/skills.h"
#include "tests/menus/menu_rig.h"
#include "tests/shop/shop_map.h"

namespace shop_test {

// Past the tutorials and the shop's first visit: no notices, no spotlight.
inline constexpr const char* k_done_save = "[save1]\nshop tutorial=3\n";
inline std::string stage_save(int stage) { return "[save1]\nshop tutorial=" + std::to_string(stage) + "\n"; }

struct ShopLayout {
    bool preview = true;  // a PlayerShop
};

inline std::vector<Piece> shop_pieces(ShopLayout layout = {}) {
    std::vector<Piece> p{
        {"ShopBase", 0, 0},
        {"ShopButton", 0, k_tab_bar_y},
        {"ShopChange", k_toggle_x, k_toggle_y},
        {"ShopExit", k_exit_x, k_exit_y},
        {"Scroll", 0, 0},
    };
    if (layout.preview) p.push_back({"PlayerShop", 60, 120});
    for (int row = 0; row < 7; ++row) p.push_back({"Buy", k_row_x, k_row_y, "pos", row});
    for (int row = 0; row < 6; ++row) p.push_back({"Hat", k_icon_x, k_row_y, "hat", row});
    for (int row = 0; row < 5; ++row) p.push_back({"Costume", k_icon_x, k_row_y, "suit", row});
    for (int row = 0; row < 7; ++row) p.push_back({"Powers", k_icon_x, k_row_y, "bullet", row});
    for (int s = 0; s < k_skill_count; ++s) {
        p.push_back({"ShopUpgrade", 680, k_row_y + 140 * s, "text", k_first_skill_label + s});
        p.push_back({"Upgrade", 1050, k_row_y + 140 * s, "text", k_first_skill_label + s});
    }
    return p;
}

inline std::vector<Piece> exchange_pieces() {
    std::vector<Piece> p{{"ShopBase", 0, 0}, {"LevelExit", 100, 640}, {"ShopGo", 1100, 640}};
    for (int offer = 0; offer < 3; ++offer) {
        p.push_back({"StarsBuy", 400 + 250.0 * offer, 250, "offer", offer});
        p.push_back({"ReviveBuy", 400 + 250.0 * offer, 480, "offer", offer});
    }
    return p;
}

struct ShopRig : MenuRig {
    struct Setup {
        std::string save = k_done_save;
        bool keyboard = true;  // keyboard-focus mode (a desktop); else a touch device
        bool exchange = false; // rm_iap instead of rm_shop
        ShopLayout layout = {};
        bool shipped = false;  // the room's own file, not the stand-in map
    };
    explicit ShopRig(Setup setup) {
        reset_game_globals(!setup.keyboard);
        set_save_text(setup.save);
        const std::string room = setup.exchange ? "rm_iap" : "rm_shop";
        if (setup.shipped) EXPECT_TRUE(enter(room));
        else EXPECT_TRUE(enter(room, room_map(room, setup.exchange ? exchange_pieces() : shop_pieces(setup.layout))));
        frames(2);  // the rows take their places and the first-step highlight is set
        backend.clear_sound_calls();
    }
    ShopRig() : ShopRig(Setup{}) {}

    ShopBase& base() { return the<ShopBase>(); }
    ShopChange& toggle() { return the<ShopChange>(); }
    ShopButton& tabs() { return the<ShopButton>(); }
    Scroll& scroller() { return the<Scroll>(); }
    Buy& row(int pos) {
        Buy* found = nullptr;
        rt::each<Buy>([&](Buy& b) { if (b.pos == pos) found = &b; });
        EXPECT_NE(found, nullptr) << "row " << pos;
        return *found;
    }
    int page() { return static_cast<int>(toggle().image_index); }
    int tab() { return static_cast<int>(tabs().image_index); }
    std::pair<int, int> cell() { return {base().h, base().v}; }

    // Everything with the focus: Buttons by kind ("Upgrade 0" for a skill row by its skill,
    // "StarsBuy 1" for a card by its offer), "Buy 3" for a list row, "ShopPlayer2" for a portrait.
    std::vector<std::string> focus() {
        std::vector<std::string> out;
        rt::each<Button>([&](Button& b) {
            if (!b.selected) return;
            std::string name = b.kind_name();
            if (const Upgrade* u = b.as<Upgrade>()) name += " " + std::to_string(skill_of_label(u->text).value_or(-1));
            if (const StarsBuy* s = b.as<StarsBuy>()) name += " " + std::to_string(s->offer);
            if (const ReviveBuy* r = b.as<ReviveBuy>()) name += " " + std::to_string(r->offer);
            out.push_back(name);
        });
        rt::each<Buy>([&](Buy& b) { if (b.selected) out.push_back("Buy " + std::to_string(b.pos)); });
        portrait_focus<ShopPlayer1>(out);
        portrait_focus<ShopPlayer2>(out);
        portrait_focus<ShopPlayer3>(out);
        portrait_focus<ShopPlayer4>(out);
        return out;
    }
    template <class P> void portrait_focus(std::vector<std::string>& out) {
        rt::each<P>([&](P& p) { if (p.selected) out.push_back(p.kind_name()); });
    }

    // Keys that went down together in one step, and up in the same step.
    void chord(const std::vector<int>& keys) {
        for (int k : keys) backend.key_down(k);
        for (int k : keys) backend.key_up(k);
        frames(1);
    }
    void taps(const std::vector<int>& keys) {
        for (int k : keys) tap(k);
    }

    // The list's drag: up and down.
    void drag(double x, double y, const std::vector<double>& moves) { MenuRig::drag(x, y, moves, true); }

    // The list offset, and whether every row and icon stands at its rest y plus it.
    double offset() const { return list_offset(); }
    bool rows_follow_offset() {
        bool all = true;
        const double off = offset();
        rt::each<Buy>([&](Buy& r) { all = all && rt::eq(r.y, r.y0 + off); });
        rt::each<Hat>([&](Hat& r) { all = all && rt::eq(r.y, r.y0 + off); });
        rt::each<Costume>([&](Costume& r) { all = all && rt::eq(r.y, r.y0 + off); });
        rt::each<Powers>([&](Powers& r) { all = all && rt::eq(r.y, r.y0 + off); });
        return all;
    }
};

}  // namespace shop_test
