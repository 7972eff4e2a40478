// The game's six calls to the web portal's advertising service. The portal
// answers every break exactly once, later, through the runtime's portal
// handler (the advertising callbacks); play goes on meanwhile.
#pragma once

// An interstitial: the title press, end-screen restart and continue.
void commercial_break();
// Play starts (hero created, pause resumed) / stops (pause, end screens).
void gameplay_start();
void gameplay_stop();
// Rewarded videos: 250 coins from the shop offer; double coins and revive (unreached).
void rewarded_break_coins();
void rewarded_break_double_coins();
void rewarded_break_revive();
// The hook for moments of success (level complete 1, a purchase 0.5); it does nothing.
void happy_moment(double intensity);
