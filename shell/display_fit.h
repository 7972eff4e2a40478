// Fitting the canvas to the browser window: the display controller's
// start-up (fm_start, fm_scale), its fit in every step (fm_step: on a resize,
// a room change or a refresh request, plus the mobile address-bar hide and the
// orientation detour through rm_flip) and the desktop block that keeps the
// canvas at the game's own size, centred. Settings: shell/display_settings.h.
#pragma once

// The display-fitting defaults, the page functions and scripts. Does nothing
// and returns true when the page reports a resize already (it was set up).
bool fm_start();
// On mobile: both largest scales become the screen-fit scale of the game.
void fm_scale();
// The display controller's fit, every step.
void fm_step();
// Every step on desktop: the canvas at the game's size (never larger), centred on the screen.
void fm_desktop_fit();

// The game's size: view 0's when views are on, else the room's.
double fm_game_width();
double fm_game_height();
// fm_scale, then the page's address-bar hide with the browser height of the last fit.
void fm_hide_adressbar();
// The canvas shown at w x h CSS px and drawn at that times the device pixel
// ratio (kept in the display controller's fm_dpi), view 0's port likewise.
void fm_set_size(double w, double h);
