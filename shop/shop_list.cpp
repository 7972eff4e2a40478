/*
 * Reads page and tab from two buttons' frames, and moves four kinds of row together with view 1.
 */
#include "shop/shop_list.h"

#include "shell/shop_kinds.h"
#include "shop/Buy.h"
#include "shop/Costume.h"
#include "shop/Hat.h"
#include "shop/Powers.h"

namespace {
// A missing instance, or a frame other than 1, counts as 0.
int frame_of(const rt::Instance* i) { return i && rt::eq(i->image_index, 1) ? 1 : 0; }
}  // namespace

int shop_page() { return frame_of(shop::shop_change.first()); }
int shop_tab() { return frame_of(shop::shop_button.first()); }
ShopList shop_list() { return shop_list_of(shop_page(), shop_tab()); }
double list_offset() { return rt::view1().y; }

void reset_list() { scroll_list_to(0); }

void scroll_list_to(double d) {
    // Set from y0 rather than shifted, so repeated calls don't add up: y0 500 with d 120 gives
    // 380.
    rt::each<Buy>([d](Buy& r) { r.y = r.y0 - d; });
    rt::each<Hat>([d](Hat& r) { r.y = r.y0 - d; });
    rt::each<Costume>([d](Costume& r) { r.y = r.y0 - d; });
    rt::each<Powers>([d](Powers& r) { r.y = r.y0 - d; });
    rt::view1().y = -d;
}
