// The shell's room files load cleanly: every kind and field they name is
// registered, and each holds what the start-up relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_rig.h"

namespace {

TEST(RoomData, ShellRoomsLoadWithoutProblems) {
    struct Case { const char* room; std::vector<std::string> kinds; };
    const Case cases[] = {
        {"rm_boot", {"fm_display", "Ctrl_tween"}},
        {"rm_press", {"PlayerMenu", "StartText"}},
        {"rom_init", {}},
        {"menu", {"PlayerMenu"}},
    };
    GameRig rig;
    rig.runtime->load_assets();  // tile layers name sprites
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        std::string text = room_file(c.room);
        ASSERT_FALSE(text.empty());
        rt::RoomLoadResult result = rt::load_room(c.room, text, rig.runtime->kinds(), rig.runtime->sprites());
        for (const rt::RoomLoadError& e : result.errors) ADD_FAILURE() << e.text();
        EXPECT_EQ(result.room.name, c.room);
        EXPECT_EQ(result.room.width, 1200);
        EXPECT_EQ(result.room.height, 720);
        ASSERT_EQ(result.room.instances.size(), c.kinds.size());
        for (size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(rig.runtime->kinds().info(result.room.instances[i].kind).name, c.kinds[i]);
    }
}

TEST(RoomData, BootRoomComesRightBeforeTheTitle) {
    GameRig rig;
    rt::clear_log();
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(rig.room(), "rm_boot");
    EXPECT_EQ(rt::room(), -1);
    rig.frames(1);
    EXPECT_EQ(rt::room(), 0);
    EXPECT_EQ(rig.room(), "rm_press");
    rig.frames(2);
    for (const std::string& message : rt::log_messages()) ADD_FAILURE() << message;
}

}  // namespace
