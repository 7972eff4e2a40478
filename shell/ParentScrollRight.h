// ParentScrollRight: the family the level-map scroller slides with view 1's x:
// the level tiles (through ButtonScrollRight) and their badges. No behaviour.
#pragma once

#include "runtime/runtime.h"

class ParentScrollRight : public rt::Instance {};
