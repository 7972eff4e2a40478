// oneway: a platform the hero passes from below and sideways and lands on from above.
// Minimal so far: only the kind.
#pragma once

#include "core/solid.h"

class oneway : public solid {};
