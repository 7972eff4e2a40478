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
    static constexpr std::array<std::string_view, k_skill_count> keys{
        save_key::jump_upgrade, save_key::run_upgrade, save_key::fire_upgrade};
    RT_CHECK(skill >= 0 && skill < k_skill_count, "no such skill");
    return keys[static_cast<size_t>(skill)];
}
