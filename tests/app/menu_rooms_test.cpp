// Every menu screen's room, entered as the player enters it: it loads without
// a problem and plays the menu music.
#include <gtest/gtest.h>

#include "menus/menu_music.h"
#include "runtime/log.h"
#include "tests/support/game_rig.h"

namespace {

TEST(MenuRooms, EachLoadsCleanlyWithTheMenuMusic) {
    for (const char* room : {"menu", "rm_settings", "level_select", "world1_menu", "world2_menu", "world3_menu",
                             "world4_menu", "world5_menu", "world6_menu", "rm_shop", "rm_iap"}) {
        SCOPED_TRACE(room);
        GameRig rig;
        rig.set_save_text("[save1]\n6=1\nshop tutorial=3\n");
        rt::clear_log();
        ASSERT_TRUE(rig.start(room));
        rig.frames(3);
        EXPECT_EQ(rig.room(), room);
        for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
        EXPECT_TRUE(rt::exists<menu_music>());
        EXPECT_TRUE(rt::audio().is_playing(rt::sound("menu_loop")));
    }
}

}  // namespace
