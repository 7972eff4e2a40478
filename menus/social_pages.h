// The studio's pages on two social networks, opened by the Facebook and
// Twitter buttons. These are settings of the release, not of the player.
#pragma once

#include <string_view>

inline constexpr std::string_view k_facebook_page = "https://www.facebook.com/superbrixogame";
inline constexpr std::string_view k_twitter_page = "https://twitter.com/superbrixogame";
