// oneway: a platform the hero passes from below and sideways and lands on from
// above (the hero's own rules); ground like any solid for everything else.
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class oneway final : public solid {};
