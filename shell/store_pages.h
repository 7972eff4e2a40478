// The game's store pages, opened by the review prompt's Yes on phones. These
// are settings of the release, not of the player.
#pragma once

#include <string_view>

inline constexpr std::string_view k_android_store_page = "https://play.google.com/store/apps/details?id=com.superbrixo.game";
inline constexpr std::string_view k_ios_store_page = "https://apps.apple.com/app/super-brixo/id0000000000";
