// emptyhd: the used block that bumped power-up blocks and coin blocks leave behind.
// Minimal so far: only the kind (the hero's culling keeps every one active).
#pragma once

#include "core/block.h"

class emptyhd final : public block {};
