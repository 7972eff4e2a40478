// The platform's game service (leaderboards, achievements, store review).
// The base class is the stub every platform gets by default: it reports the
// service unavailable and does nothing. What would have been posted or shown
// goes to the notes (runtime/log.h), one note a call, never to the player and
// never to the problem log. A platform that has a service derives.
#pragma once

#include <string>

#include "runtime/log.h"
#include "runtime/numbers.h"

namespace rt {

class GameService {
public:
    virtual ~GameService() = default;

    // True when the platform offers a game service now.
    virtual bool available() { return false; }
    // True when the player is signed in to it.
    virtual bool signed_in() { return false; }
    // Ask the service to sign the player in (answers later, if at all).
    virtual void sign_in() {}
    // Post a score to the leaderboard with that identifier.
    virtual void post_score(const std::string& leaderboard, double score) {
        log_note("game service unavailable: score " + number_text(score) + " not posted to " + leaderboard);
    }
    // Post an achievement's progress in percent (100 = earned).
    virtual void post_achievement(const std::string& achievement, double percent) {
        log_note("game service unavailable: achievement " + achievement + " not posted");
    }
    // Show the service's leaderboards screen.
    virtual void show_leaderboards() { log_note("game service unavailable: no leaderboards to show"); }
    // Show the service's achievements screen.
    virtual void show_achievements() { log_note("game service unavailable: no achievements to show"); }
    // Ask the store to show its review prompt; returns at once.
    virtual void request_review() {}
};

}  // namespace rt
