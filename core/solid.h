// solid: ground, walls and ceilings. Every kind the hero stands on (one-way
// platforms, blocks, moving platforms) derives from it.
// Minimal so far: only the kind; its level data and art are still to come.
#pragma once

#include "runtime/runtime.h"

class solid : public rt::Instance {};
