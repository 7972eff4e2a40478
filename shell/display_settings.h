// The display fitting's settings and state, game-wide globals as the display
// controller and its fit read them (shell/display_fit.h). fm_defaults() gives
// every one its start value; fm_start runs it once at start-up.
#pragma once

#include <string>


namespace global {

// Limits of the canvas (0: none).
inline double fm_maxwidth = 0, fm_maxheight = 0;    // largest canvas size, px
inline double fm_minwidth = 0, fm_minheight = 0;    // set and never used
inline double fm_maxscalex = 0, fm_maxscaley = 0;   // largest scales; on mobile fm_scale sets both
inline double fm_minscalex = 0, fm_minscaley = 0;   // smallest scales

// The last fit.
inline double fm_br_width = 0, fm_br_height = 0;    // browser size; the height also goes to the address-bar hide
inline int fm_br_room = -1;                         // its room: another room forces a fit
inline int fm_noflipsteps = 1;                      // steps skipped before the first fit
inline bool fm_refresh = true;                      // true forces a fit in the next step

// How the canvas is fitted.
inline bool fm_proportional = false;  // the smaller scale on both axes
inline double fm_hrestrict = 1;       // > 0: left edge at 0 or more; < 0: right edge inside the browser
inline double fm_vrestrict = 0;       // the same for the top and bottom edges
inline int fm_priority = 1;           // the axis that decides: 1 width, 2 height, 0 each on its own
inline double fm_halign = 1;          // left = fm_halign / 2 x free width
inline double fm_valign = 1;          // top = 1 + fm_valign / 2 x free height

// The mobile address bar.
inline double fm_bar_int = 500;       // ms between two hides
inline double fm_bar_time = 0;        // page time of the last hide

// The orientation detour (mobile).
inline bool fm_showflip = false;      // the browser's orientation differs from the game's (each fit)
inline std::string fm_fliproom;        // the room to return to from rm_flip (its name)
inline double fm_fliproom_pr = 0;     // never set, only cleared

}  // namespace global

// Every fm_ setting back to its start value.
void fm_defaults();
