// A seeded storm of player input for the whole game: keys held and let go,
// mouse moves, presses and drags, several touch points, pads plugged in and
// out with their buttons and sticks, and window resizes, with spells of
// plain play (running right, jumping, shooting) between. Each frame's events
// are drawn from the seed and from what the screen shows (a press often lands
// on something drawn in the view), so one seed replays one run exactly. Every
// event goes through the headless runner's timeline vocabulary and is kept as
// a timeline line, so a failing run can be fed to the runner as it was played.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/headless/headless_runner.h"

class InputStorm {
public:
    InputStorm(rt::HeadlessBackend& backend, uint64_t seed);
    // The events of frame `frame`, handed to the backend before that frame's step.
    void play_frame(int frame);
    // Every event played so far, one timeline line each ("FRAME ACTION ARGS").
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    struct Hold { int until; std::vector<std::string> release; };
    struct Point { double x, y; };

    void apply(int frame, std::vector<std::string> words);
    void play(int frame);
    void hold_key(int frame, int key, int frames);
    void keys(int frame);
    void pointer(int frame);
    void press_pointer(int frame, bool right);
    void touches(int frame);
    void pads(int frame);
    void window(int frame);
    void release_due(int frame);
    // A window position: on something drawn in the view, anywhere in the canvas, or off it.
    Point target();
    Point room_to_window(double x, double y) const;
    bool chance(double p);
    // A chance of the storm's wilder input, damped while it plays.
    bool now(double p);
    int below(int n);
    double between(double lo, double hi);

    rt::HeadlessBackend& m_backend;
    std::mt19937_64 m_random;
    bool m_playing = false;
    int m_mood_until = 0;
    std::vector<Hold> m_holds;
    std::vector<std::string> m_lines;
    bool m_key_held[256] = {};
    bool m_mouse_held[2] = {};
    bool m_touch_held[4] = {};
    bool m_pad_connected[4] = {};
    Point m_mouse_at{0, 0};
    Point m_touch_at[4] = {};
};

// The same seed on every machine for the same name (FNV-1a).
uint64_t seed_of(std::string_view name);
