/*
 * Fits the canvas to the browser window or, on desktop, to the screen. fm_step calls fit when the
 * room changed or a resize or refresh is flagged; fit records what it measured, has the scale
 * limits renewed, then turns scales into a size and a position. Both routes end in fm_set_size,
 * which sets the canvas, the view port and the page size together. Settings and the last fit's
 * measurements are shared through global, so the order of writes in fit matters.
 */
#include "shell/display_fit.h"

#include <algorithm>
#include <cmath>

#include "runtime/runtime.h"
#include "shell/display_settings.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/page_functions.h"
#include "shell/rooms.h"

namespace {

// A portrait game keeps its full width when that is at most this much above the height fit.
constexpr double k_near_fit_width = 0.10416667;

// A square or a zero height counts as portrait.
bool landscape(double width, double height) { return height > 0 && width / height > 1; }

bool in_flip_room() { return rt::room() == room::rm_flip; }

// 1 becomes 2 and 2 becomes 1; 0 (each axis on its own) stays.
void swap_priority() {
    if (global::fm_priority != 0) global::fm_priority = 3 - global::fm_priority;
}

// Leaves a room held the wrong way for rm_flip, keeping it as it is, and comes back from rm_flip.
void orientation_detour() {
    // A room come back to from rm_flip is still persistent; clearing that here lets it end
    // normally when next left.
    if (!in_flip_room()) rt::room_set_persistent(false);
    if (!global::fm_showflip) return;
    // Swapped on the way out and again on the way back, so 1 goes to 2 and returns to 1.
    swap_priority();
    if (!in_flip_room()) {
        global::fm_fliproom = rt::room_name();
        rt::room_set_persistent(true);
        rt::room_goto("rm_flip");
    } else {
        rt::room_goto(global::fm_fliproom);
    }
}

double limited(double value, double most, double least) {
    // 0 means no limit; the lower limit is applied last, so it wins if the two conflict.
    if (most != 0) value = std::min(value, most);
    if (least != 0) value = std::max(value, least);
    return value;
}

void fit(double now, double browser_w, double browser_h) {
    using namespace global;
    fm_refresh = false;
    fm_br_width = browser_w;
    fm_br_height = browser_h;
    fm_br_room = rt::room();
    // Needs fm_br_height set above, and on mobile it renews the upper limits that the scales below
    // are held to.
    fm_hide_adressbar();
    fm_bar_time = now;

    const double w0 = fm_game_width(), h0 = fm_game_height();
    fm_showflip = landscape(browser_w, browser_h) != landscape(w0, h0);
    if (fm_mobile()) orientation_detour();

    double xs = browser_w / w0, ys = browser_h / h0;
    if (fm_priority == 1) ys = xs;
    else if (fm_priority == 2) xs = ys;
    xs = limited(xs, fm_maxscalex, fm_minscalex);
    ys = limited(ys, fm_maxscaley, fm_minscaley);
    double w = w0 * xs, h = h0 * ys;
    if (fm_maxwidth != 0) w = std::min(w, fm_maxwidth);
    if (fm_maxheight != 0) h = std::min(h, fm_maxheight);
    // Ratios are taken again from the capped sizes, so a cap on one axis shrinks both in the
    // proportional case. Without limits, 640 x 960 in 800 x 960 gives 1.25 and 1, hence 1 for
    // both.
    xs = w / w0;
    ys = h / h0;
    if (fm_proportional) xs = ys = std::min(xs, ys);
    w = rt::round_half_away(w0 * xs);
    h = rt::round_half_away(h0 * ys);

    double left = fm_halign / 2 * (browser_w - w);
    double top = 1 + fm_valign / 2 * (browser_h - h);
    // Positive keeps the left edge from going below 0, negative keeps the right edge within the
    // browser width.
    if (fm_hrestrict > 0) left = std::max(left, 0.0);
    else if (fm_hrestrict < 0) left = std::min(left, fm_br_width - w);
    if (fm_vrestrict > 0) top = std::max(top, 0.0);
    else if (fm_vrestrict < 0) top = std::min(top, fm_br_height - h);

    rt::set_canvas_position(left, top);
    fm_set_size(w, h);
}

// The whole part of a product that exact arithmetic makes whole (1200 x 1024 / 1200).
double whole_part(double v) { return std::floor(v + rt::k_epsilon); }

}  // namespace

bool fm_start() {
    if (fm_was_resized()) return true;
    fm_defaults();
    define_page_functions();
    if (fm_display* d = rt::first<fm_display>()) d->fm_dpi = 1;
    rt::page().set_value("mouse_x", rt::input().mouse_room_x());
    rt::page().set_value("mouse_y", rt::input().mouse_room_y());
    run_page_scripts();
    return false;
}

void fm_scale() {
    if (!fm_mobile()) return;
    const double game_w = fm_game_width(), game_h = fm_game_height();
    const double xratio = rt::display_width() / game_w, yratio = rt::display_height() / game_h;
    global::fm_maxscalex = std::min(xratio, yratio);
    // Game 800 x 1200 on 880 x 1260: ratios 1.1 and 1.05 differ by 0.05, so 1.1 is taken and the
    // height may reach 1320, past the display.
    if (rt::eq(global::force_xratio, 1) && yratio < xratio && game_w < game_h && !in_flip_room() &&
        rt::le(xratio - yratio, k_near_fit_width))
        global::fm_maxscalex = xratio;
    global::fm_maxscaley = global::fm_maxscalex;
}

void fm_step() {
    using namespace global;
    // While this counts down, neither the fit nor the bar timer runs.
    if (fm_noflipsteps > 0) {
        --fm_noflipsteps;
        return;
    }
    const double now = fm_timer();
    const double browser_w = rt::window_width(), browser_h = rt::window_height();
    // The flag is read (and so cleared) in every step.
    const bool resized = fm_was_resized();
    if (resized || rt::room() != fm_br_room || fm_refresh) fit(now, browser_w, browser_h);
    // A clock that ran back or wrapped hides the bar again at once.
    if (now - fm_bar_time > fm_bar_int || fm_bar_time > now) {
        fm_hide_adressbar();
        fm_bar_time = now;
    }
}

void fm_desktop_fit() {
    const double base_w = fm_game_width(), base_h = fm_game_height();
    const int screen_w = rt::display_width(), screen_h = rt::display_height();
    // 640 x 960 on 1920 x 1080 with desktop_scale 1 stays at scale 1, placed at 640, 60.
    const double scale = std::min({screen_w / base_w, screen_h / base_h, global::desktop_scale});
    const double w = whole_part(base_w * scale), h = whole_part(base_h * scale);
    fm_set_size(w, h);
    rt::set_canvas_position((screen_w - static_cast<int>(w)) / 2, (screen_h - static_cast<int>(h)) / 2);
}

double fm_game_width() { return rt::view().enabled ? rt::view().width : rt::room_width(); }
double fm_game_height() { return rt::view().enabled ? rt::view().height : rt::room_height(); }

void fm_hide_adressbar() {
    fm_scale();
    page_hide_adrbar(global::fm_br_height);
}

void fm_set_size(double w, double h) {
    double m = page_dpi_scale();
    if (!(m > 0)) m = 1;  // never a canvas of nothing
    if (fm_display* d = rt::first<fm_display>()) d->fm_dpi = m;
    // The drawing surface is scaled by m while the page size isn't: 640 x 960 at m = 2 draws 1280
    // x 1920.
    const int draw_w = static_cast<int>(rt::round_half_away(w * m));
    const int draw_h = static_cast<int>(rt::round_half_away(h * m));
    rt::set_canvas_size(draw_w, draw_h);
    rt::view().port_width = draw_w;
    rt::view().port_height = draw_h;
    page_set_size(w, h);
}
