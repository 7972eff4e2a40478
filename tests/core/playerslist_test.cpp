// The older hero set-up: heroes 1 and 2 get the movement fields from the saved
// upgrades, hero 1 also its body sprites and box; any other hero is left alone.
#include <gtest/gtest.h>

#include "core/player.h"
#include "core/playerslist.h"
#include "shell/globals.h"
#include "tests/support/game_rig.h"

namespace {

// Every field playerslist may set, off its value.
void scramble(player& p) {
    // Neither 99 nor, further down, 5 is a value the test expects for hero 1 or 2, so a field that
    // still holds its mark was not written. A field added to playerslist needs its mark here too.
    p.walksp = p.truesp = p.jumpsp = p.grav = p.animsp = p.accel = 99;
    p.jumps_used = p.death = p.hero = p.thrown = p.stopcontrol = p.damaged = 5;
    p.spriteidle = p.spritejump = p.spriterun = p.spritedead = 26;
    p.mask_index = -1;
}

TEST(Playerslist, SetsHeroesOneAndTwoFromTheUpgradesAndLeavesOthersAlone) {
    GameRig rig;
    rig.set_save_text("[save1]\njump upgrade=3\nrun upgrade=2\n");
    // No room is started. The save text goes in first, then the assets load, and each player is a
    // plain object on the stack.
    rig.runtime->load_assets();
    const HeroLayers first = hero_layers(1, 0, 0);
    const int saved_choice = global::global_player;

    // A new scrambled player for each choice keeps the values of heroes 1 and 2 from leaking into
    // the cases where nothing may change.
    for (int chosen : {1, 2, 0, 3, 4}) {
        global::global_player = chosen;
        player hero;
        scramble(hero);
        playerslist(hero);
        const bool set = chosen == 1 || chosen == 2;
        EXPECT_DOUBLE_EQ(hero.walksp, set ? 8 : 99) << chosen;
        EXPECT_DOUBLE_EQ(hero.truesp, set ? 8 : 99) << chosen;
        EXPECT_DOUBLE_EQ(hero.jumpsp, set ? -27 : 99) << chosen;
        EXPECT_DOUBLE_EQ(hero.grav, set ? 1.4 : 99) << chosen;
        EXPECT_DOUBLE_EQ(hero.animsp, set ? 0.15 : 99) << chosen;
        EXPECT_DOUBLE_EQ(hero.accel, set ? 0.4 : 99) << chosen;
        EXPECT_EQ(hero.jumps_used, set ? 1 : 5) << chosen;
        // Choosing hero 2 also leaves 1 in this field, so it does not mirror global_player.
        EXPECT_EQ(hero.hero, set ? 1 : 5) << chosen;
        for (int flag : {hero.death, hero.thrown, hero.stopcontrol, hero.damaged}) EXPECT_EQ(flag, set ? 0 : 5);

        const bool looks = chosen == 1;
        EXPECT_EQ(hero.spriteidle, looks ? first.spriteidle : 26) << chosen;
        EXPECT_EQ(hero.spritejump, looks ? first.spritejump : 26) << chosen;
        EXPECT_EQ(hero.spriterun, looks ? first.spriterun : 26) << chosen;
        EXPECT_EQ(hero.spritedead, looks ? first.spritedead : 26) << chosen;
        EXPECT_EQ(hero.mask_index, looks ? rt::sprite("spr_player_mask") : -1) << chosen;
    }
    // The global outlives the rig. The checks above are EXPECTs, which do not return, so this line
    // runs even after a failed one.
    global::global_player = saved_choice;
}

}  // namespace
