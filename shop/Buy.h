// Buy: the button of one catalogue row (room property "pos", 0..6). Row k
// serves item k of whichever of the hats, suits and powers lists shows: it
// shows the price and "Buy", "Equip" or "Equipped", equips a free or owned
// item, and asks the dialog box before coins are spent. A row past the end
// of the list showing (row 6 of the hats, rows 5 and 6 of the suits) is
// hidden there and does nothing; on the skills list every row is hidden.
#pragma once

#include <array>

#include "shell/ButtonScroll.h"
#include "shell/shop_stage.h"
#include "shop/catalogue.h"

class Buy final : public ButtonScroll, public ShopStage {
public:
    int pos = 0;               // the row
    double y0 = 0;             // rest y: placed y + 200 x pos
    double price = 0;          // of the row's item in the list showing; 0 free or owned
    double size = 0.7;         // scale of the price; 0 while the price is 0
    double current_coins = 0;  // "money" this step
    int hat = 0, suit = 0, bullet = 0;  // equipped rows, read while their list shows
    double viewy = 0;          // the list offset at the last global press
    static void fields(rt::Fields& f) { f.add("pos", &Buy::pos); }

    static constexpr int k_keyboard_event = 10;
    // Frames of the row's sprite, one per state.
    static constexpr int k_buy_frame = 0, k_equip_frame = 1, k_equipped_frame = 2;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_global_left_press() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_user(int n) override;
    void on_draw() override;

private:
    std::array<bool, 7> m_owned{};  // ownership of the rows of the list showing, read with it

    // The row has an item on the list showing (never on the skills list).
    bool on_list(ShopList list) const;
    // The row is out of sight and out of reach: past the end of a bought list.
    bool hidden(ShopList list) const;
    // Equip, ask to buy, or refuse; then the preview shows the worn items again.
    void activate();
    void ask_to_buy(ShopList list) const;
    void refuse() const;
};
