#include "menus/ScrollRight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "menus/Level.h"
#include "shell/ParentScrollRight.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr int k_start_column = 2;        // the column of "current level" rests where column 2 lies at rest
constexpr int k_start_max_columns = 14;  // the start shift stops at -2800
constexpr int k_highest_level = 36;      // "current level" after the last level

// The trail from each tile to the next: a dot every so many px, tinted by region.
constexpr double k_trail_depth = 100;    // under the tiles and badges
constexpr double k_trail_spacing = 30;
constexpr double k_flag_dx = -100, k_flag_dy = 40;  // a region's flag in the gap left of its first tile

int region_of(int tile) { return tile <= k_tutorial_count ? 0 : level_world(tile - k_tutorial_count); }
bool first_of_region(int tile) { return tile == 1 || (tile > k_tutorial_count && (tile - 1) % k_levels_per_world == 0); }
}  // namespace

double level_map_offset() { return rt::view1().x; }

void slide_level_map(double dx) {
    if (dx == 0) return;
    rt::each<ParentScrollRight>([dx](ParentScrollRight& member) { member.x += dx; });
    rt::view1().x += dx;
}

double level_map_start_shift(double current_level) {
    const int c = checked_index(current_level, 0, 1, k_highest_level);
    if (c == 0) return 0;
    const int columns = std::clamp((c - 1) / 2 - k_start_column, 0, k_start_max_columns);
    return -k_map_column_width * columns;
}

void ScrollRight::on_create() {
    depth = k_trail_depth;
    scroll = false;
    prevx = 0;
    momentum = 0;
    scrolldir = false;
    usemomentum = true;
    double c;
    {
        SaveFile save;
        c = save.read(save_key::current_level, 1);
    }
    level = checked_index(c, 1, 1, k_highest_level);
    slide_level_map(level_map_start_shift(c));
}

void ScrollRight::on_step() {
    const rt::Input& in = rt::input();
    if (rt::exists<question>()) scroll = false;

    const double offset = level_map_offset();
    if (scroll) {
        // The raw pointer (device pixels), not room units.
        if (in.mouse_held(rt::MouseButton::left)) {
            const double rawx = in.mouse_window_x();
            const double dx = rawx - prevx;
            momentum = static_cast<int>(std::abs(rt::round_half_away(dx / 2)));
            scrolldir = dx > 0;
            const double to = std::clamp(offset + dx, k_map_left_bound, k_map_right_bound);
            slide_level_map(to - offset);
            prevx = rawx;
        }
        if (in.mouse_released(rt::MouseButton::left)) {
            prevx = 0;
            scroll = false;
        }
    }
    if (!scroll) {
        if (in.mouse_pressed(rt::MouseButton::left)) {
            scroll = true;
            prevx = in.mouse_window_x();
        }
        if (usemomentum && momentum > 0) {
            const double from = level_map_offset();
            double to = from + (scrolldir ? momentum : -momentum);
            if (to <= k_map_left_bound || to >= k_map_right_bound) {
                to = std::clamp(to, k_map_left_bound, k_map_right_bound);
                momentum = 0;
            }
            slide_level_map(to - from);
            momentum = std::max(0, momentum - 1);
        }
    }
}

// Never raised in the game as built: the map back to rest (the tiles at their x0, the
// badges under them, the offset 0), then to the column of `level`.
void ScrollRight::on_user(int n) {
    if (n != k_recentre_event) return;
    scroll = false;
    prevx = 0;
    momentum = 0;
    scrolldir = false;
    usemomentum = true;
    slide_level_map(-level_map_offset());
    slide_level_map(-k_map_column_width * std::min(k_start_max_columns, (level - 1) / 2));
}

void ScrollRight::on_draw() {
    struct Stop { int tile; double x, y; };
    std::vector<Stop> stops;
    rt::each<Level>([&stops](Level& tile) { stops.push_back({tile.level, tile.x, tile.y}); });
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.tile < b.tile; });

    rt::Draw& d = rt::draw();
    const int dot = rt::sprite("spr_level_map_trail");
    const int flag = rt::sprite("spr_level_map_flag");
    const rt::RoomArea seen = rt::view_area();
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const Stop& a = stops[i];
        const Stop& b = stops[i + 1];
        if (std::max(a.x, b.x) < seen.x - k_map_column_width || std::min(a.x, b.x) > seen.x + seen.width + k_map_column_width)
            continue;
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const int dots = std::max(1, static_cast<int>(std::round(length / k_trail_spacing)));
        for (int k = 0; k < dots; ++k) {
            const double t = static_cast<double>(k) / dots;
            d.sprite(dot, region_of(a.tile), a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        }
    }
    for (const Stop& s : stops)
        if (first_of_region(s.tile)) d.sprite(flag, region_of(s.tile), s.x + k_flag_dx, s.y + k_flag_dy);
}
