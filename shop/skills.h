// The three skills of the shop's skill rows, told apart by their label in the
// current language (texts 136 "JUMP", 137 "RUN", 138 "FIRE").
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int k_skill_count = 3;
inline constexpr int k_first_skill_text = 136;

// The skill (0 jump, 1 run, 2 fire) whose label is `label`, or nothing.
std::optional<int> skill_of_label(const std::string& label);
// The save key of skill 0..2.
std::string_view skill_key(int skill);
