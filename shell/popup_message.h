// A text in the platform's own message box; the game goes on without waiting.
// Nothing in the game calls it.
#pragma once

#include <string>

void popup_message(const std::string& text);
