// The game-wide globals. Every one starts with the value the start-up room
// rom_init gives it, so nothing reads an unset global before rom_init runs;
// reset_game_globals puts them back (a new game in the same process).
#pragma once

#include "shell/localization.h"

namespace global {

// Display controller (set again at its creation).
inline bool skip_mouse_forward = false;   // false: the mouse position goes to the page every begin step
inline double desktop_scale = 1;          // upper bound of the desktop canvas scale
inline double force_xratio = 1;           // 1: near-fit width rule of the mobile scale
inline int audio_stage = 0;               // audio unlock: 0 waiting, 1.. counting, -1 done
inline double loop_vol = 0.2;             // gain of the unlock sound

// Start-up room (rom_init); the title room sets mobile and games too.
inline bool mobile = false;               // true unless the OS is Windows, macOS or Linux
inline int games = 0;                     // levels played since the last interstitial
inline bool gamepad = false;              // true while a gamepad is connected
inline int pad = -1;                      // gamepad slot in use, -1 none
inline bool revive_double_coins = false;  // never changed: double coins and the revive video stay off
inline bool interstitial_loaded = false;  // never set: the end screens' interstitials stay off
inline bool rewarded_loaded = false;      // read only by the ad controller, which nothing runs
inline bool external_links = false;       // never changed: game-service and social buttons remove themselves

// Set by the tutorial rooms' codes and read by nothing.
inline bool hdgraphics = false;
// Set by the house-ad module's hideAd and read by nothing.
inline bool hideAds = false;

// The text table's column (0 English, 1 Spanish, 2 Norwegian, 3 French).
inline int& language = game_language();

// Play.
inline bool pausa = false;                // true while a pause menu or dialog holds the room
inline int coins = 0;                     // the level's coins
inline int global_player = 1;             // the shop's hero, from "global player"

// Confetti, made at each level start by the level controller (-1: none).
inline int particles = -1;
inline int partTypeConfetti = -1;
inline int partTypeMoreConfetti = -1;

}  // namespace global

// Every global back to its start value; `mobile` as the operating system gives it.
void reset_game_globals(bool mobile);
