// The audio unlock, run by the display controller in every step after the
// canvas fit. global::audio_stage: 0 waits for the first release of the left
// or right mouse button (a touch counts as the left one), 1 and up counts the
// steps since, -1 is done. A release in step n plays unlock_sound in step n+1
// on desktop and n+9 on mobile, once per start of the game.
#pragma once

void audio_unlock_step();
