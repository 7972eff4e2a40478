// Rotate: the overlay that asks a player on a phone held upright to turn it.
#pragma once

#include "runtime/runtime.h"

class Rotate final : public rt::Instance {};
