/*
 * Loads one object's stage copy from the save and rewrites the copies held by existing instances.
 */
#include "shell/shop_stage.h"

#include "runtime/runtime.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

void ShopStage::read_shop_stage() {
    SaveFile save;
    const double stage = save.read(save_key::shop_tutorial, 0);
    // Any other saved value, such as 4 or 1.5, becomes 0, which blocks nothing.
    shop_tutorial = stage == 1 ? 1 : stage == 2 ? 2 : stage == 3 ? 3 : 0;
}

void set_shop_stage_copies(int stage) {
    for (rt::Instance* i : rt::world().all())
        if (auto* copy = dynamic_cast<ShopStage*>(i)) copy->shop_tutorial = stage;
}
