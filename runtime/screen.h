// The surfaces the game draws to and the device around them. The web backend
// does the real work; headless these read and record settings.
#pragma once

namespace rt {

// The game's screen: the application surface and the overlay start at this size, and a
// room or a view that names no size of its own takes it.
inline constexpr int k_screen_width = 1200;
inline constexpr int k_screen_height = 720;

// Application surface (room passes) and screen-overlay layer sizes.
void set_app_surface_size(int width, int height);
void set_overlay_size(int width, int height);
int app_surface_width();
int app_surface_height();
int overlay_width();
int overlay_height();
// The device's screen and the browser window (CSS px), and the device pixel ratio. On
// the web the screen is the window's inner size: a page can only show in its window,
// and a phone turned on its side keeps its screen width. Headless keeps both apart.
int display_width();
int display_height();
int window_width();
int window_height();
double device_pixel_ratio();
// The canvas's drawing-buffer size (device px) and position in the page (CSS px, from the
// padding edge of the element that holds it). Once the game calls either, it owns the
// canvas: the web page's own fit (the canvas filling the window at the game's aspect) stops.
void set_canvas_size(int width, int height);
void set_canvas_position(double left, double top);

}  // namespace rt
