// A speech-box note pinned to an instance: the text in a filled box above it
// (below it near the room's top), with a pointer to it. Nothing in the game
// draws one.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/runtime.h"

// Draws `text` wrapped at `width` in a box `padding` wider on every side, filled
// with `background`, its bottom 4 * padding above `target`'s box and moved left
// into the room; below the target (2 * padding under it) when it would leave the
// room at the top or `force_below` is set. Outline and text take the drawing
// colour. Returns 1 and draws nothing without a target or text, else 0.
int draw_messagebox(const std::string& text, double width, double padding, const rt::Instance* target,
                    uint32_t background, bool force_below);

// The same, pinned to the first instance of T.
template <class T>
int draw_messagebox(const std::string& text, double width, double padding, uint32_t background, bool force_below) {
    return draw_messagebox(text, width, padding, rt::first<T>(), background, force_below);
}
