// The enemy base lives with the enemies; this include keeps older includes working.
#pragma once

#include "enemies/npc.h"
