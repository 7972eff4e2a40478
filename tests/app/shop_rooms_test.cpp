// The shop and the exchange as their room files lay them out: what each holds
// and, in the shop, the one backdrop that the level controller shows.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/gamepad_bridge.h"
#include "menus/LevelExit.h"
#include "menus/ShopGo.h"
#include "menus/menu_music.h"
#include "runtime/log.h"
#include "shell/Scroll.h"
#include "shell/localization.h"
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
#include "shop/ShopMore.h"
#include "shop/ShopPlayer.h"
#include "shop/ShopUpgrade.h"
#include "shop/SkillsStarCounter.h"
#include "shop/StarsBuy.h"
#include "shop/Upgrade.h"
#include "shop/WoodTop.h"
#include "shop/coinshop.h"
#include "shop/reviveshop.h"
#include "shop/star_counter.h"
#include "tests/support/game_rig.h"

namespace {

// Opens a room with a fixed save and seed. Both are set before start(), so they already hold while
// the room is being created, and the log is cleared there too, so that later messages belong to
// this room. The two frames give the catalogue icons time to take their rows, which happens one
// step after creation.
struct ShopRoomRig : GameRig {
    explicit ShopRoomRig(const char* room, uint64_t seed = 1) {
        set_save_text("[save1]\n6=1\nshop tutorial=3\n");
        runtime->random().set_seed(seed);
        rt::clear_log();
        EXPECT_TRUE(start(room));
        frames(2);
    }
};

// The values of one room field over every instance of a kind.
template <class T, class F> std::multiset<F> values(F T::*field) {
    // A multiset keeps duplicates, so two objects for the same row show up as a difference, where
    // a set would hide them.
    std::multiset<F> out;
    rt::each<T>([&](T& t) { out.insert(t.*field); });
    return out;
}

template <class T> std::set<double> ys() {
    // A set this time: equal heights fold into one entry, so size 1 means that all instances of
    // the kind stand on one line.
    std::set<double> out;
    rt::each<T>([&](T& t) { out.insert(t.y); });
    return out;
}

TEST(ShopRoomFiles, TheShopHoldsItsFrameRowsAndCounters) {
    ShopRoomRig rig("rm_shop");
    EXPECT_EQ(rig.room(), "rm_shop");
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;

    EXPECT_EQ(rt::count<control>(), 1);
    EXPECT_EQ(rt::count<ShopBase>(), 1);
    EXPECT_EQ(rt::count<Scroll>(), 1);
    EXPECT_EQ(rt::count<ShopChange>(), 1);
    EXPECT_EQ(rt::count<ShopExit>(), 1);
    EXPECT_EQ(rt::count<PlayerShop>(), 1);
    EXPECT_EQ(rt::count<coinshop>(), 1);
    EXPECT_EQ(rt::count<SkillsStarCounter>(), 1);
    EXPECT_EQ(rt::count<ShopMore>(), 1);
    EXPECT_EQ(rt::count<gamepad_bridge>(), 1);
    EXPECT_EQ(rt::count<menu_music>(), 1);
    // Counted kind by kind, since a sum of 4 would also accept two of one kind and none of
    // another.
    for (int n : {rt::count<ShopPlayer1>(), rt::count<ShopPlayer2>(), rt::count<ShopPlayer3>(),
                  rt::count<ShopPlayer4>()})
        EXPECT_EQ(n, 1);

    // Has to be an ASSERT: without a button, the lines below would go through a null pointer.
    ASSERT_EQ(rt::count<ShopButton>(), 1);
    EXPECT_DOUBLE_EQ(rt::first<ShopButton>()->x, 0);
    EXPECT_DOUBLE_EQ(rt::first<ShopButton>()->y, 35);

    // One row object per row of each list, each row once.
    EXPECT_EQ(values(&Buy::pos), (std::multiset<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(values(&Hat::hat), (std::multiset<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(values(&Costume::suit), (std::multiset<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(values(&Powers::bullet), (std::multiset<int>{0, 1, 2, 3, 4, 5, 6}));
    // Built from the texts of the current language, so the test holds in whichever language the
    // rig runs. Comparing multisets ignores the order of creation but still wants each label
    // exactly once.
    const std::multiset<std::string> skills{localized_text(136), localized_text(137), localized_text(138)};
    EXPECT_EQ(values(&Upgrade::text), skills);
    EXPECT_EQ(values(&ShopUpgrade::text), skills);

    // The Buy rows stand at one placed y: each has moved 200 px per row from it.
    std::set<double> placed;
    // Takes the row's drop back out of its rest y: with y0 at 900, row 3 gives 300, and every
    // other row has to give 300 as well. A row that missed its drop, or took it twice, adds a
    // second value to the set.
    rt::each<Buy>([&](Buy& b) { placed.insert(b.y0 - 200 * b.pos); });
    EXPECT_EQ(placed.size(), 1u);
}

TEST(ShopRoomFiles, TheShopShowsExactlyOneBackdropAfterItsFirstStep) {
    // Collects the backdrop found under each seed, for the check after the loop.
    std::set<size_t> shown;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // A new rig for each seed, because the seed has to be in place before the room starts.
        ShopRoomRig rig("rm_shop", seed);
        std::vector<size_t> whole;
        for (size_t set = 0; set < k_shop_backdrops.size(); ++set) {
            int visible = 0;
            for (std::string_view layer : k_shop_backdrops[set]) {
                EXPECT_TRUE(rt::layer_exists(layer)) << layer;
                visible += rt::layer_visible(layer) ? 1 : 0;
            }
            // A backdrop is made of several layers that belong together: all of them show or none
            // does. A set of three with two visible fails here.
            EXPECT_TRUE(visible == 0 || visible == static_cast<int>(k_shop_backdrops[set].size())) << "set " << set;
            // One visible layer is enough to be listed, so a partly shown second backdrop also
            // breaks the count below.
            if (visible > 0) whole.push_back(set);
        }
        // Stops before whole[0] is read from an empty vector.
        ASSERT_EQ(whole.size(), 1u);
        shown.insert(whole[0]);
        // The list board and its bands over the rows always show.
        EXPECT_TRUE(rt::layer_visible("Frame"));
        EXPECT_TRUE(rt::layer_visible("FrameCover"));
        EXPECT_TRUE(rt::layer_visible("Instances"));
    }
    // Guards against a choice that ignores the seed: the same backdrop eight times would leave one
    // entry. Two different ones are enough; not every backdrop has to turn up.
    EXPECT_GT(shown.size(), 1u);
}

TEST(ShopRoomFiles, TheExchangeHoldsItsCardsButtonsAndCounters) {
    ShopRoomRig rig("rm_iap");
    EXPECT_EQ(rig.room(), "rm_iap");
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;

    ASSERT_EQ(rt::count<WoodTop>(), 1);
    EXPECT_EQ(rt::first<WoodTop>()->index, 1);
    EXPECT_EQ(values(&StarsBuy::offer), (std::multiset<int>{0, 1, 2}));
    EXPECT_EQ(values(&ReviveBuy::offer), (std::multiset<int>{0, 1, 2}));
    // Each kind's cards make one row, the stars above the revives.
    ASSERT_EQ(ys<StarsBuy>().size(), 1u);
    // Both sizes are asserted first, since the next line dereferences begin(), which an empty set
    // doesn't allow.
    ASSERT_EQ(ys<ReviveBuy>().size(), 1u);
    // y grows downwards, so the smaller value is the higher row.
    EXPECT_LT(*ys<StarsBuy>().begin(), *ys<ReviveBuy>().begin());
    for (int n : {rt::count<LevelExit>(), rt::count<ShopGo>(), rt::count<ShopBase>(), rt::count<coinshop>(),
                  rt::count<star_counter>(), rt::count<reviveshop>(), rt::count<gamepad_bridge>(),
                  rt::count<menu_music>()})
        EXPECT_EQ(n, 1);
    // The back button at the bottom left, the way to the shop at the bottom right.
    EXPECT_LT(rt::first<LevelExit>()->x, 600);
    // 600 is the middle of the 1200 px wide view, so the two buttons have to stand in opposite
    // halves.
    EXPECT_GT(rt::first<ShopGo>()->x, 600);
}

TEST(ShopRoomFiles, TheLevelSelectShowsTheCoinCounter) {
    ShopRoomRig rig("level_select");
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    // One counter exactly, which also makes the pointer used below valid.
    ASSERT_EQ(rt::count<coinshop>(), 1);
    EXPECT_TRUE(rt::layer_visible("Instances"));
    // A small y keeps the counter near the top edge of the screen.
    EXPECT_LT(rt::first<coinshop>()->y, 130);
}

}  // namespace
