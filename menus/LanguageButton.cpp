/*
 * Creation shows the English name and arms a one-step alarm, and the alarm then swaps in the name
 * and picture frame for the language the room has assigned. A click stores that number in the
 * running game and in the save file before it leaves for the menu.
 */
#include "menus/LanguageButton.h"

#include <array>

#include "menus/button_label.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr std::array<std::string_view, k_language_count> k_names = {"English", "Español", "Norsk", "Français"};
constexpr int k_label_alarm = 0;  // one step: the room has set the language by then
constexpr LabelOffsets k_label_at{2, 2, 0, 0};
}  // namespace

std::string_view language_name(int language) {
    // The range test comes before the index, so -1 gives an empty name instead of a read outside
    // the table.
    return language >= 0 && language < k_language_count ? k_names[language] : std::string_view();
}

void LanguageButton::on_create() {
    link_button::on_create();
    language = 0;
    label = k_names[0];
    // With the animation stopped, the frame chosen in on_alarm stays put.
    image_speed = 0;
    alarm[k_label_alarm] = 1;
}

void LanguageButton::on_alarm(int n) {
    if (n != k_label_alarm) return;
    const std::string_view name = language_name(language);
    if (name.empty()) return;  // a number the table has no column for keeps the English look
    label = name;
    image_index = language;
}

void LanguageButton::on_draw() {
    Button::on_draw();
    draw_button_label(*this, label, "font_cookies", k_label_at);
}

void LanguageButton::act() {
    global::language = language;
    SaveFile save;
    save.write(save_key::language, language);
    go_to(room::menu);
}
