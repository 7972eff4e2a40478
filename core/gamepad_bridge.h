// gamepad_bridge: turns the pad in use into simulated keys outside play; the
// hero keeps it active.
#pragma once

#include "runtime/runtime.h"

class gamepad_bridge final : public rt::Instance {};
