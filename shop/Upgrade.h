// Upgrade: the buy button of one skill row (JUMP, RUN or FIRE; room property
// "text", the text id of the label, looked up in the current language). It
// shows the next level's price in stars and asks the dialog box to buy it.
// It answers and shows only on the skills list; the shop's navigator may mark
// it on the other lists, where its release does nothing.
#pragma once

#include <string>

#include "shell/Button.h"

class Upgrade final : public Button {
public:
    std::string text;    // the skill's label in the current language
    double upgrade = 0;  // the skill's level, read every step
    double price = 0;    // the next level's price in stars
    void set_text_id(int id);
    static void fields(rt::Fields& f) { f.add("text", &Upgrade::set_text_id); }

    void on_step() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_draw() override;

private:
    void buy(int skill) const;
};
