// The privacy policy the consent panel's speech bubble opens: a page of the
// game's own site, beside the game's page. A setting of the release.
#pragma once

#include <string_view>

inline constexpr std::string_view k_privacy_page = "privacy.html";
