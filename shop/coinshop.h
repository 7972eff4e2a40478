// coinshop: the coin balance ("money") with its coin icon. In the shop it
// gives way to the star counter on the skills list; on the level select it
// draws in the draw-end pass, over everything else, with the number left-aligned.
#pragma once

#include "runtime/runtime.h"

class coinshop final : public rt::Instance {
public:
    void on_create() override;
    void on_draw() override;
    void on_draw_end() override;

private:
    // The icon and the number, centred or (level select) left-aligned.
    void draw_counter(bool left_aligned) const;
};
