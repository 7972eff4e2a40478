// level_failed: the level failed panel the dying hero opens. It slides down
// onto the view, counts the failure for the advertisement pacing, raises the
// room's best score, shows the title, three empty star slots, the score and
// coins, makes its menu, restart, shop and revive buttons and in
// keyboard-focus mode moves the focus over them. While a dialog box is open it
// neither slides nor listens to keys. It draws in the draw-end pass, behind
// its buttons (they stand in front at their own depth in the same pass).
#pragma once

#include <functional>

#include "runtime/runtime.h"

class Button;

class level_failed final : public rt::Instance {
public:
    // Focused cell: column 0..2 with row 0 (menu, shop, restart) or 1 (revive);
    // column 3 holds the coins-for-revives cards, rows -2..0 (offers 0..2).
    int h = 2, v = 0;

    // The coins-for-revives card of an offer (0..2) standing in the room, or null.
    // The cards belong to the shop, above this layer, which binds this; no level
    // room holds one, so in play column 3 never opens.
    static inline std::function<Button*(int offer)> revive_buy_card;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override;

private:
    void navigate();
    void select_cell();
};
