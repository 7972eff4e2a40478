// mole_dig: a state of the mole.
#pragma once

#include "core/mole.h"

class mole_dig final : public mole {};
