// Stand-in rooms for the shop's tests: a 1200 x 720 Tiled map built from a
// list of placed pieces, the layout of the real shop room, and the shop room
// the catalogue and preview tests share.
#pragma once

#include <string>
#include <vector>

namespace shop_test {

// The layout of the real room.
inline constexpr double k_row_x = 1060, k_row_y = 230;  // every Buy row is placed here; pos moves it down
inline constexpr double k_icon_x = 650;
inline constexpr double k_toggle_x = 420, k_toggle_y = 650;
inline constexpr double k_exit_x = 120, k_exit_y = 650;
inline constexpr double k_tab_bar_y = 35, k_tab_y = 80;
inline constexpr double k_tab_line = 880;  // 0 + 630 + 500 / 2
inline constexpr double k_drag_x = 1180;   // right half, clear of the rows
inline constexpr int k_first_skill_label = 136;

// One placed instance with at most one room field (an int).
struct Piece {
    std::string kind;
    double x = 0, y = 0;
    std::string field = {};
    int value = 0;
};

// A 1200 x 720 Tiled map named `name` with view 0 as large as the room, as the real rooms have it.
inline std::string room_map(const std::string& name, const std::vector<Piece>& pieces) {
    std::string list;
    int id = 1;
    for (const Piece& p : pieces) {
        if (!list.empty()) list += ",";
        list += "{\"id\":" + std::to_string(id++) + ",\"type\":\"" + p.kind + "\",\"x\":" + std::to_string(p.x) +
                ",\"y\":" + std::to_string(p.y) + ",\"width\":0,\"height\":0";
        if (!p.field.empty())
            list += ",\"properties\":[{\"name\":\"" + p.field + "\",\"type\":\"int\",\"value\":" +
                    std::to_string(p.value) + "}]";
        list += "}";
    }
    return "{\"type\":\"map\",\"orientation\":\"orthogonal\",\"width\":150,\"height\":90,\"tilewidth\":8,"
           "\"tileheight\":8,\"properties\":[{\"name\":\"name\",\"type\":\"string\",\"value\":\"" + name + "\"},"
           "{\"name\":\"view_enabled\",\"type\":\"bool\",\"value\":true},"
           "{\"name\":\"view_w\",\"type\":\"float\",\"value\":1200},{\"name\":\"view_h\",\"type\":\"float\",\"value\":720},"
           "{\"name\":\"port_w\",\"type\":\"int\",\"value\":1200},{\"name\":\"port_h\",\"type\":\"int\",\"value\":720}],"
           "\"layers\":[{\"id\":1,\"name\":\"Instances\",\"type\":\"objectgroup\",\"objects\":[" + list + "]}],"
           "\"tilesets\":[]}";
}

// rm_shop with the page toggle, the tab bar, the preview, the four portraits
// and every list row with its icon at the shop's placed positions.
inline std::string shop_rows_map() {
    std::vector<Piece> pieces{{"ShopChange", 150, 650}, {"ShopButton", 0, k_tab_bar_y}, {"PlayerShop", 200, 250}};
    for (int h = 1; h <= 4; ++h) pieces.push_back({"ShopPlayer" + std::to_string(h), 0, 0});
    for (int r = 0; r < 7; ++r) pieces.push_back({"Buy", k_row_x, k_row_y, "pos", r});
    for (int r = 0; r < 6; ++r) pieces.push_back({"Hat", k_icon_x, k_row_y, "hat", r});
    for (int r = 0; r < 5; ++r) pieces.push_back({"Costume", k_icon_x, k_row_y, "suit", r});
    for (int r = 0; r < 7; ++r) pieces.push_back({"Powers", k_icon_x, k_row_y, "bullet", r});
    return room_map("rm_shop", pieces);
}

}  // namespace shop_test
