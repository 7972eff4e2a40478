// credits: the panel that credits the music of the six worlds. It only draws:
// the heading at the room's top centre and, from its own position down, one
// line per world (menus/credit_lines.h), each broken once after the track.
#pragma once

#include "runtime/runtime.h"

class credits final : public rt::Instance {
public:
    void on_draw() override;
};
