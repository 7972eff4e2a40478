// The shell's room files load cleanly: every kind and field they name is
// registered, and each holds what the start-up relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/gamepad_bridge.h"
#include "shell/rooms.h"
#include "tests/support/game_rig.h"

namespace {

TEST(RoomData, ShellRoomsLoadWithoutProblems) {
    struct Case { const char* room; std::vector<std::string> kinds; };
    const Case cases[] = {
        {"rm_boot", {"fm_display", "Ctrl_tween"}},
        {"rm_press", {"PlayerMenu", "StartText"}},
        {"rom_init", {"gamepad_bridge", "gdpr"}},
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

// The orientation room is portrait, the other rooms landscape: the display fit
// leaves it as soon as the browser is wider than tall. It holds no code and no
// instance, only its turn-your-phone picture, laid out as tiles in frame order
// and centred in the room.
TEST(RoomData, TheFlipRoomIsPortraitAndShowsItsPicture) {
    GameRig rig;
    rig.runtime->load_assets();
    std::string text = room_file("rm_flip");
    ASSERT_FALSE(text.empty());
    rt::RoomLoadResult result = rt::load_room("rm_flip", text, rig.runtime->kinds(), rig.runtime->sprites());
    for (const rt::RoomLoadError& e : result.errors) ADD_FAILURE() << e.text();
    const rt::RoomData& r = result.room;
    EXPECT_EQ(r.name, "rm_flip");
    EXPECT_LT(r.width, r.height);
    EXPECT_TRUE(r.instances.empty());
    EXPECT_TRUE(r.view.enabled) << "the fit takes the game's size from view 0";
    EXPECT_EQ(r.view.width, r.width);
    EXPECT_EQ(r.view.height, r.height);

    const int picture = rt::sprite("spr_flip_phone");
    double left = r.width, right = 0, top = r.height, bottom = 0;
    std::vector<int> frames;
    for (const rt::RoomLayer& layer : r.layers)
        for (const rt::Tile& t : layer.tiles) {
            ASSERT_EQ(t.sprite, picture);
            EXPECT_EQ(t.frame, (t.row - r.layers[0].tiles[0].row) * 4 + t.column - r.layers[0].tiles[0].column);
            frames.push_back(t.frame);
            left = std::min(left, double(t.column * layer.tile_width));
            top = std::min(top, double(t.row * layer.tile_height));
            right = std::max(right, double((t.column + 1) * layer.tile_width));
            bottom = std::max(bottom, double((t.row + 1) * layer.tile_height));
        }
    EXPECT_EQ(frames.size(), 16u);
    EXPECT_EQ(rig.runtime->sprites().frames(picture), 16);
    EXPECT_DOUBLE_EQ((left + right) / 2, r.width / 2);
    EXPECT_DOUBLE_EQ((top + bottom) / 2, r.height / 2);
}

// Pad input and the shop-tutorial notice matter in the menus, the shop, the
// start-up room and every level; the boot, title and flip rooms go without a
// bridge. Each room is checked as soon as its file is in the repository.
TEST(RoomData, GamepadBridgeStandsInTheRoomsThatNeedIt) {
    auto wants_bridge = [](int n) {
        return n == room::rom_init || n == room::menu || n == room::rm_settings || n == room::rm_shop ||
               n == room::rm_iap || n == room::level_select ||
               (n >= room::world1_menu && n < room::world1_menu + k_world_count) || is_level_room(n);
    };
    struct Expected { std::string room; int bridges; };
    std::vector<Expected> rooms{{std::string(k_boot_room_name), 0}};
    for (int n = 0; n < room::count; ++n) rooms.push_back({std::string(*room_name(n)), wants_bridge(n) ? 1 : 0});
    EXPECT_EQ(rooms[1 + room::rm_press].bridges, 0);
    EXPECT_EQ(rooms[1 + room::rm_flip].bridges, 0);

    GameRig rig;
    rig.runtime->load_assets();
    const rt::KindId bridge = rt::kind_of<gamepad_bridge>();
    int checked = 0;
    for (const Expected& e : rooms) {
        std::string text = room_file(e.room);
        if (text.empty()) continue;
        SCOPED_TRACE(e.room);
        rt::RoomLoadResult result = rt::load_room(e.room, text, rig.runtime->kinds(), rig.runtime->sprites());
        int found = 0;
        for (const rt::PlacedInstance& p : result.room.instances) found += p.kind == bridge;
        EXPECT_EQ(found, e.bridges);
        ++checked;
    }
    EXPECT_GE(checked, 6);  // rm_boot, rm_press, rom_init, menu, hd_tutorial, hd_level at least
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
