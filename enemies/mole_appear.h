// mole_appear: a state of the mole.
#pragma once

#include "core/mole.h"

class mole_appear final : public mole {};
