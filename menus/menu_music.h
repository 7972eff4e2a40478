// menu_music: starts the menu music unless it already plays, and applies the saved mute.
#pragma once

#include "runtime/runtime.h"

class menu_music final : public rt::Instance {
public:
};
