// Tile layers in a scrolled view: exactly the tiles that reach into the view are
// drawn, row by row and left to right as the layer holds them, mirrored ones
// included, wherever the view stands (edges, part tiles, beyond the room).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/runtime/rig.h"

namespace {

constexpr int k_columns = 90, k_rows = 40, k_tile = 32;
constexpr double k_view_w = 320, k_view_h = 240;
constexpr uint32_t k_flip_x = 0x80000000u;

// Cell (c, r) holds tile 1..4 unless the pattern leaves it empty; some are mirrored.
uint32_t cell(int c, int r) {
    if ((c * 7 + r * 3) % 5 == 0) return 0;
    uint32_t gid = 1 + static_cast<uint32_t>((c + r) % 4);
    return (c + 2 * r) % 9 == 0 ? gid | k_flip_x : gid;
}

std::string tile_room() {
    std::ostringstream data;
    for (int r = 0; r < k_rows; ++r)
        for (int c = 0; c < k_columns; ++c) data << (r || c ? "," : "") << cell(c, r);
    std::ostringstream layer;
    layer << R"({"type":"tilelayer","name":"Ground","visible":true,"width":)" << k_columns << R"(,"height":)" << k_rows
          << R"(,"data":[)" << data.str() << "]}";
    const std::string view = test::prop("view_enabled", "bool", "true") + "," +
                             test::prop("view_w", "float", std::to_string(k_view_w)) + "," +
                             test::prop("view_h", "float", std::to_string(k_view_h));
    return test::map({}, view, k_columns, k_rows, layer.str());
}

using Drawn = std::tuple<int, int, int, bool>;  // column, row, frame, mirrored

// Every non-empty cell whose square reaches into the view, in the layer's order.
std::vector<Drawn> expected(double vx, double vy) {
    std::vector<Drawn> out;
    for (int r = 0; r < k_rows; ++r)
        for (int c = 0; c < k_columns; ++c) {
            const uint32_t g = cell(c, r);
            if (!g) continue;
            const double x = c * k_tile, y = r * k_tile;
            if (x + k_tile <= vx || x >= vx + k_view_w || y + k_tile <= vy || y >= vy + k_view_h) continue;
            out.emplace_back(c, r, static_cast<int>((g & ~k_flip_x) - 1), (g & k_flip_x) != 0);
        }
    return out;
}

TEST(TileView, OnlyTheTilesReachingIntoTheViewAreDrawnInLayerOrder) {
    test::Rig rig;
    rig.room(0, "tiles", tile_room());
    ASSERT_TRUE(rig.runtime.start("tiles"));
    const int tiles = rt::sprite("tiles");
    const struct { double x, y; } views[] = {
        {0, 0},           {32, 64},        {16.5, 40.25},  // on tile edges, and between them
        {1500, 700},      {2560, 1040},                    // the room's far corner
        {-100, -50},      {3000, 1400},    {-400, 600},    // partly or wholly beyond the room
        {31.999, 31.999}, {2559.5, 0},
    };
    for (const auto& v : views) {
        rt::view().x = v.x;
        rt::view().y = v.y;
        rig.frames(1);
        // The view fills the application surface: commands are in its pixels.
        const double sx = rt::app_surface_width() / k_view_w, sy = rt::app_surface_height() / k_view_h;
        std::vector<Drawn> drawn;
        for (const rt::DrawCommand& c : rig.backend.last_frame()) {
            if (c.kind != rt::DrawCommand::Kind::sprite || c.sprite != tiles) continue;
            const bool mirrored = c.xscale < 0;
            const double left = c.x / sx + v.x - (mirrored ? k_tile : 0), top = c.y / sy + v.y;
            drawn.emplace_back(static_cast<int>(std::lround(left / k_tile)), static_cast<int>(std::lround(top / k_tile)),
                               c.frame, mirrored);
        }
        EXPECT_EQ(drawn, expected(v.x, v.y)) << "view at " << v.x << ", " << v.y;
    }
    EXPECT_TRUE(rt::log_messages().empty());
}

}  // namespace
