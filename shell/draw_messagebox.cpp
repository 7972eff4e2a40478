#include "shell/draw_messagebox.h"

#include <algorithm>

namespace {
constexpr double k_gap_above = 4;   // paddings between the box and the target's top
constexpr double k_gap_below = 2;   // paddings between the target's bottom and the box
constexpr double k_outline_out = 2; // px the rounded outline stands outside the fill
constexpr double k_corner = 4;
}  // namespace

int draw_messagebox(const std::string& text, double width, double padding, const rt::Instance* target,
                    uint32_t background, bool force_below) {
    if (target == nullptr || text.empty()) return 1;
    rt::Draw& d = rt::draw();
    const rt::Box b = target->has_box() ? target->box() : rt::Box{target->x, target->y, target->x, target->y};
    const double box_w = width + 2 * padding;
    const double box_h = rt::fonts().string_height_ext(d.font(), text, -1, width) + 2 * padding;

    const double cx = (b.left + b.right) / 2;
    double left = cx - box_w / 2;
    left -= std::max(0.0, left + box_w - rt::room_width());
    const double right = left + box_w;

    double top = b.top - k_gap_above * padding - box_h;
    const bool below = force_below || top < 0;
    if (below) top = b.bottom + k_gap_below * padding;
    const double bottom = top + box_h;

    // The pointer's base stays on the box even where the box was pushed aside.
    const double px = std::clamp(cx, left + padding, std::max(left + padding, right - padding));
    const double base_y = below ? top : bottom;
    const double tip_y = below ? b.bottom : b.top;

    const rt::DrawState saved = d.state();
    d.set_colour(background);
    d.triangle(px - padding, base_y, px + padding, base_y, cx, tip_y);
    d.set_colour(saved.colour);
    d.round_rect_outline(left - k_outline_out, top - k_outline_out, right + k_outline_out, bottom + k_outline_out,
                         k_corner);
    d.set_colour(background);
    d.rect(left, top, right, bottom);
    d.set_colour(saved.colour);
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::top);
    d.text_ext(left + box_w / 2, top + padding, text, -1, width);
    d.set_state(saved);
    return 0;
}
