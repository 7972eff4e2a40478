/*
 * Shifts an icon twice, in start() and then in take_row(), which saves y0 last; row 2 adds 400.
 */
#include "shop/list_icon.h"

#include "shop/shop_list.h"

void list_icon::start(double dx, double dy, double scale, double speed) {
    x += dx;
    y += dy;
    image_xscale = image_yscale = scale;
    image_speed = speed;
    vis = false;
    read_shop_stage();
    alarm[0] = 1;
}

void list_icon::take_row(int row, int sprite) {
    if (sprite >= 0) sprite_index = sprite;
    y += k_list_row_height * row;
    y0 = y;
}
