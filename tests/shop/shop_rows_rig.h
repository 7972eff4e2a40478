// The stand-in shop room with every list row, entered with the keyboard's
// focus mode on, and the page and tab set directly: what the catalogue rows'
// and the preview's tests start from.
#pragma once

#include <string>

#include "shell/globals.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "tests/menus/menu_rig.h"
#include "tests/shop/shop_map.h"

namespace shop_test {

struct ShopRowsRig : MenuRig {
    explicit ShopRowsRig(const std::string& save = "") {
        global::mobile = false;
        global::gamepad = false;
        if (!save.empty()) set_save_text("[save1]\n" + save);
        EXPECT_TRUE(enter("rm_shop", shop_rows_map()));
        show(0, 0);  // the rows take their places in this first step
    }
    // The page (0 costumes, 1 skills) and tab (0 left, 1 right) on show from the next step.
    void show(int page, int tab) {
        ShopChange& change = the<ShopChange>();
        change.image_speed = 0;
        change.image_index = change.shop = page;
        ShopButton& bar = the<ShopButton>();
        bar.image_speed = 0;
        bar.image_index = tab;
        frames(1);
    }
};

}  // namespace shop_test
