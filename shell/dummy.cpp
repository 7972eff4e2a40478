/*
 * Preserves the look of a visible instance by copying its drawing fields into a new dummy; a
 * hidden one yields null, which callers must expect.
 */
#include "shell/dummy.h"

dummy* place_dummy(const rt::Instance& inst) {
    if (!inst.visible) return nullptr;
    dummy* copy = rt::create<dummy>(inst.x, inst.y);
    copy->sprite_index = inst.sprite_index;
    copy->image_index = inst.image_index;
    copy->image_xscale = inst.image_xscale;
    copy->image_yscale = inst.image_yscale;
    copy->image_angle = inst.image_angle;
    copy->image_alpha = inst.image_alpha;
    copy->image_blend = inst.image_blend;
    copy->depth = inst.depth;
    return copy;
}
