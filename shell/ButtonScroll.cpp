#include "shell/ButtonScroll.h"

#include "shell/shop_kinds.h"

namespace {
// The skills page shows no catalogue rows: page 1 with the left tab.
bool skills_page_shown() {
    const rt::Instance* page = shop::shop_change.first();
    const rt::Instance* tab = shop::shop_button.first();
    return page && tab && rt::eq(page->image_index, 1) && rt::eq(tab->image_index, 0);
}
}  // namespace

void ButtonScroll::on_draw() {
    if (!skills_page_shown()) ButtonFace::on_draw();
}
