// ShopUpgrade: the label and three-star level display of one skill row (room
// property "text", the text id of the label, looked up in the current language).
// Each star stands for two levels: half at an odd level, full at the even one.
// Shown only on the skills list; it takes no input.
#pragma once

#include <string>

#include "runtime/runtime.h"

class ShopUpgrade final : public rt::Instance {
public:
    std::string text;    // the skill's label in the current language
    double upgrade = 0;  // the skill's level, read every step
    double scale = 1;    // the label's size: 0.8 once it is longer than 4 characters
    void set_text_id(int id);
    static void fields(rt::Fields& f) { f.add("text", &ShopUpgrade::set_text_id); }

    void on_step() override;
    void on_draw() override;
};
