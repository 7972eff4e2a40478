// WoodTop: the heading band of a shop screen (room property "index"; 1 the
// exchange's "Stars/Revives", drawn over everything in the draw-end pass).
#pragma once

#include "runtime/runtime.h"

class WoodTop final : public rt::Instance {
public:
    int index = 0;
    static void fields(rt::Fields& f) { f.add("index", &WoodTop::index); }

    void on_create() override;
    void on_draw_end() override;
};
