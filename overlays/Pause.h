// Pause: the in-level pause button in the screen overlay.
#pragma once

#include "runtime/runtime.h"

class Pause final : public rt::Instance {};
