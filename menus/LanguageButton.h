// LanguageButton: one per language on the settings screen. A counted release
// sets the game's language, saves it and returns to the main menu. Its label
// names the language in itself (not from the text table) over the button's
// flag emblem, the frame of its language.
// Room property: "language" (0 English, the default; 1 Spanish, 2 Norwegian, 3 French).
#pragma once

#include <string>
#include <string_view>

#include "menus/link_button.h"

class LanguageButton final : public link_button {
public:
    int language = 0;
    std::string label = "English";
    static void fields(rt::Fields& f) { f.add("language", &LanguageButton::language); }

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;

protected:
    void act() override;
};

// The label of language `language` (0..3), named in itself; "" for another number.
std::string_view language_name(int language);
