/*
 * Puts the shared fitting globals back to their start values, including the record of the last
 * fit: room -1 and a true refresh flag both force a new one.
 */
#include "shell/display_settings.h"

void fm_defaults() {
    using namespace global;
    fm_maxwidth = fm_maxheight = 0;
    fm_minwidth = fm_minheight = 0;
    fm_maxscalex = fm_maxscaley = 0;
    fm_minscalex = fm_minscaley = 0;
    fm_br_width = fm_br_height = 0;
    fm_br_room = -1;
    fm_noflipsteps = 1;
    fm_refresh = true;
    fm_proportional = false;
    fm_hrestrict = 1;
    fm_vrestrict = 0;
    fm_priority = 1;
    fm_halign = 1;
    fm_valign = 1;
    fm_bar_int = 500;
    fm_bar_time = 0;
    fm_showflip = false;
    fm_fliproom.clear();
    fm_fliproom_pr = 0;
}
