/*
 * Assigns the globals again by hand, since their initialisers in the header run once per process.
 * A global added there needs a line here too, or its value carries over into the next game.
 */
#include "shell/globals.h"

#include "shell/display_settings.h"

void reset_game_globals(bool mobile) {
    global::skip_mouse_forward = false;
    global::desktop_scale = 1;
    global::force_xratio = 1;
    global::audio_stage = 0;
    global::loop_vol = 0.2;
    fm_defaults();
    global::mobile = mobile;
    global::games = 0;
    global::gamepad = false;
    global::pad = -1;
    global::revive_double_coins = false;
    global::interstitial_loaded = false;
    global::rewarded_loaded = false;
    global::external_links = false;
    global::hdgraphics = false;
    global::hideAds = false;
    // Writes through the reference to game_language()'s static, so text lookups return to English
    // as well.
    global::language = 0;
    global::pausa = false;
    global::coins = 0;
    global::global_player = 1;
    global::particles = -1;
    global::partTypeConfetti = -1;
    global::partTypeMoreConfetti = -1;
}
