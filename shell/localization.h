// The game's localisation table: 141 numbered texts in English, Spanish, Norwegian
// and French, built into the program. Texts are UTF-8 and may hold line breaks and
// leading or trailing spaces that callers rely on when they join a number to them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int k_text_count = 141;     // ids run from 1 to 141
inline constexpr int k_language_count = 4;   // 0 English, 1 Spanish, 2 Norwegian, 3 French

// The game-wide language number; the shell's `language` global is this variable (starts at 0).
int& game_language();

// Text `id` in the current language; no text (never English) for an id or language out of range.
std::optional<std::string_view> localization(int id);
// Text `id` in `language`; no text when either is out of range.
std::optional<std::string_view> localization(int id, int language);
// Text `id` in the current language as a string to keep; "" when there is none.
std::string localized_text(int id);

// Number of characters (code points, not bytes) of a UTF-8 text, as callers measure captions.
std::size_t text_length(std::string_view text);
