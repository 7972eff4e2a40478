/*
 * Paints in back-to-front order, and resets the shared drawing alpha before the sprite so the dim
 * level cannot linger.
 */
#include "shell/modal_backdrop.h"

void draw_modal_backdrop(const rt::Instance& panel, double dim, double scale) {
    rt::Draw& d = rt::draw();
    d.set_colour(rt::c_black);
    d.set_alpha(dim);
    d.rect(0, 0, rt::room_width(), rt::room_height());
    d.set_alpha(1);
    d.sprite(panel.sprite_index, panel.image_index, panel.x, panel.y, scale, scale, 0, rt::c_white,
             panel.image_alpha);
}
