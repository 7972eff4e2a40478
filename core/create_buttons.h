// create_buttons: builds the touch layout chosen in the save on a mobile device.
// On creation it makes the layout of "controls" (0 the four buttons, 1 the
// stick) and removes itself; any other value builds nothing. Off mobile it
// stays in the room and does nothing.
#pragma once

#include "runtime/runtime.h"

class create_buttons final : public rt::Instance {
public:
    void on_create() override;
};
