// The web page's side of the display fitting: the nine page functions the game
// defines at start-up, the three scripts it runs once after them, and the
// game-side calls of the functions. The page keeps its resize flag and
// orientation in the global `brixo_page` that the first script makes.
#pragma once

// Defines "hide_adrbar", "orientation", "installed", "timer", "resized",
// "width", "height", "dpi_scale" and "set_size".
void define_page_functions();
// The page set-up, the hiding of the debug console and loading screen, and
// the stand-in analytics object, in that order.
void run_page_scripts();

// "timer": page time in ms, cut to a signed 32-bit number (it wraps).
double fm_timer();
// "resized": the page's resize flag, cleared by the call.
bool fm_was_resized();
// "installed", "orientation", "width", "height": nothing calls them.
double fm_installed();
double fm_orientation();
double fm_screen_width();
double fm_screen_height();

// "dpi_scale": the device pixel ratio, 1 when the page gives none.
double page_dpi_scale();
// "hide_adrbar": the canvas holder becomes height + 128 px tall, then the page scrolls to (0, 1).
void page_hide_adrbar(double height);
// "set_size": the canvas element's displayed size in CSS px.
void page_set_size(double width, double height);
