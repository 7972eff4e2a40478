// mole_idle: a state of the mole.
#pragma once

#include "core/mole.h"

class mole_idle final : public mole {};
