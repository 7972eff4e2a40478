/*
 * Finds a skill's index from its shown label, and its save key from that index.
 */
#include "shop/skills.h"

#include <array>

#include "runtime/check.h"
#include "shell/localization.h"
#include "shell/save_keys.h"

std::optional<int> skill_of_label(const std::string& label) {
    for (int s = 0; s < k_skill_count; ++s)
        if (label == localized_text(k_first_skill_text + s)) return s;
    return std::nullopt;
}

std::string_view skill_key(int skill) {
    static_assert(save_key::upgrades.size() == k_skill_count);
    // Checked before the cast, which would turn -1 into a huge index.
    RT_CHECK(skill >= 0 && skill < k_skill_count, "no such skill");
    return save_key::upgrades[static_cast<size_t>(skill)];
}
