// The facing rule of the enemies that stand and watch the hero (the idle plant,
// the throwing mole, the snowman, the miner).
#pragma once

#include "runtime/runtime.h"

// Turns `dir` toward the hero when he stands on the other side (an equal x
// changes nothing), then mirrors the art by it, with or without a hero.
void face_hero(rt::Instance& self, int& dir);
