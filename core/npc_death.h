// npc_death: the falling corpse an enemy leaves; its creator sets its art and scales.
// Minimal so far: only the kind.
#pragma once

#include "runtime/runtime.h"

class npc_death final : public rt::Instance {};
