// The game's answers to the portal's advertising service. Every break gets
// exactly one answer, later, also when it fails or times out (runtime/portal.h);
// each answer ends by setting the sound back from the "mute" setting and
// waking every instance, so a break never leaves the game silent or frozen.
#pragma once

#include <string>

namespace rt { struct PortalAnswer; }

// A commercial break ended.
void my_callback_script();
// Rewarded videos: `watched` to the end, `kind` "RewardedBreak" for these answers.
void callback_script_coins(bool watched, const std::string& kind);
void callback_script_double_coins(bool watched, const std::string& kind);
void callback_script_revive(bool watched, const std::string& kind);
// Routes one portal answer to its callback by the break that asked.
void answer_portal(const rt::PortalAnswer& answer);
// Makes answer_portal the current runtime's portal handler.
void connect_advertising_callbacks();
