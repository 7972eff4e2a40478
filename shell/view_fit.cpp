/*
 * Derives one size from the display's aspect and gives it to view, port, surface and overlay
 * alike, so their sizes agree.
 */
#include "shell/view_fit.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace {
constexpr double k_min_aspect = 4.0 / 3.0;
constexpr double k_wide_aspect = 5.0 / 3.0;
constexpr int k_fit_width = 1200, k_fit_height = 720;
}  // namespace

ViewSize fit_view_to_display() {
    // The inner max keeps a display height of 0 from dividing by zero.
    const double aspect =
        std::max(static_cast<double>(rt::display_width()) / std::max(1, rt::display_height()), k_min_aspect);
    ViewSize s{k_fit_width, k_fit_height};
    // 1920 x 1080 gives 1280 x 720 and 1024 x 768 gives 1200 x 900; at exactly 5:3 both branches
    // give 1200 x 720.
    if (rt::ge(aspect, k_wide_aspect)) s.width = static_cast<int>(rt::round_half_away(k_fit_height * aspect));
    else s.height = static_cast<int>(rt::round_half_away(k_fit_width / aspect));
    rt::View& v = rt::view();
    v.width = s.width;
    v.height = s.height;
    v.port_width = s.width;
    v.port_height = s.height;
    rt::set_app_surface_size(s.width, s.height);
    rt::set_overlay_size(s.width, s.height);
    return s;
}
