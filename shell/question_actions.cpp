// The dialog's answers to its buttons: user events 0 to 4. Every action acts
// only while the dialog is open (`pressed` false) and ends by closing it, so a
// dialog acts once however often its buttons are clicked on the way out.
#include "shell/question.h"

#include "shell/localization.h"
#include "shell/portal_calls.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/shop_kinds.h"
#include "shell/menu_kinds.h"
#include "shell/sounds.h"
#include "shell/store_pages.h"

namespace {
constexpr int k_trade_priority = 2;
constexpr double k_purchase_moment = 0.5;
constexpr double k_level_price = 2500;

// Coins for stars and for revives: {amount bought, coins paid} by offer 0..2.
struct Exchange { double amount, cost; };
constexpr Exchange k_star_offers[] = {{1, 1000}, {5, 3000}, {10, 5000}};
constexpr Exchange k_revive_offers[] = {{1, 500}, {5, 2000}, {10, 3000}};

// Buy or equip item `pos` of one outfit list: an owned item is equipped; a new one
// is marked owned and equipped (item 0, the free one, is only marked).
template <size_t N>
void trade_outfit(SaveFile& save, const std::array<std::string_view, N>& keys, const std::array<bool, N>& owned,
                  std::string_view equipped_key, int pos) {
    if (pos < 0 || pos >= static_cast<int>(N)) return;
    if (owned[pos]) {
        save.write(equipped_key, pos);
        return;
    }
    save.write(keys[pos], 1);
    if (pos > 0) save.write(equipped_key, pos);
}

// The item index a dialog names, -1 when it names none.
int item_index(double pos, int count) { return checked_index(pos, -1, 0, count - 1); }
}  // namespace

void question::on_user(int n) {
    if (pressed) return;
    switch (n) {
        case 0: if (review) review_yes(); break;
        case 1: if (review) close(); break;
        case 2: if (purchase) confirm(); break;
        case 3: decline(); break;
        case 4: close(); break;
        default: break;
    }
}

void question::review_yes() {
    {
        SaveFile save;
        save.write(save_key::review, 1);
    }
    close();
    const rt::OsKind os = rt::system().os_kind();
    if (os == rt::OsKind::android) rt::system().open_url(std::string(k_android_store_page));
    else if (os == rt::OsKind::ios) rt::system().open_url(std::string(k_ios_store_page));
}

void question::confirm() {
    // The balances as they stand now: a reward that came in while the dialog was
    // open is kept, and a balance that no longer covers the price buys nothing.
    double money, stars_now, revives_now;
    {
        SaveFile save;
        money = save.read(save_key::money, 0);
        stars_now = save.read(save_key::stars, 0);
        revives_now = save.read(save_key::revives, 0);
    }
    bool short_of_money = false;
    auto pay = [&](double balance, double cost) {
        if (balance >= cost) return true;
        short_of_money = true;
        return false;
    };

    auto buy_outfit = [&](const auto& keys, const auto& owned, std::string_view equipped_key) {
        if (!pay(money, price)) return;
        SaveFile save;
        save.write(save_key::money, money - price);
        trade_outfit(save, keys, owned, equipped_key, item_index(pos, static_cast<int>(keys.size())));
        happy_moment(k_purchase_moment);
    };
    if (hat) buy_outfit(save_key::hats, owned_hats, save_key::hat);
    if (suit) buy_outfit(save_key::suits, owned_suits, save_key::suit);
    if (power_) buy_outfit(save_key::powers, owned_powers, save_key::bullet);
    if (skill && pay(stars_now, price)) {
        SaveFile save;
        const int which = item_index(pos, static_cast<int>(save_key::upgrades.size()));
        if (which >= 0) save.write(save_key::upgrades[static_cast<size_t>(which)], upgrade + 1);
        save.write(save_key::stars, stars_now - price);
        happy_moment(k_purchase_moment);
    }
    auto exchange = [&](const Exchange (&offers)[3], std::string_view key, double balance) {
        const int offer = item_index(pos, 3);
        if (offer < 0 || !pay(money, offers[offer].cost)) return;
        SaveFile save;
        save.write(key, balance + offers[offer].amount);
        save.write(save_key::money, money - offers[offer].cost);
    };
    if (star) exchange(k_star_offers, save_key::stars, stars_now);
    if (revive) exchange(k_revive_offers, save_key::revives, revives_now);
    if (level) {
        if (money >= k_level_price) {
            SaveFile save;
            if (!nivel.empty()) save.write(nivel, 1);
            save.write(save_key::money, money - k_level_price);
            play_sound("sfx_coin", k_trade_priority);
        } else {
            short_of_money = true;
        }
        menus::level_tile.each([](rt::Instance& tile) { tile.alarm[0] = 1; });
    }
    if (short_of_money) {
        create_question = true;
        play_sound("sfx_death", k_trade_priority);
    }
    if (text3 == localized_text(33)) {
        rewarded_break_coins();
        rt::audio().set_master_gain(0);
    }
    if (age) {
        create_gdpr = true;
        SaveFile save;
        save.write(save_key::under_age, 0);
    }
    shop::player_shop.event_user_all(0);
    close();
}

void question::decline() {
    if (age) {
        {
            SaveFile save;
            save.write(save_key::under_age, 1);
        }
        close();
        create_gdpr = true;
    }
    if (purchase && !pressed) close();
}
