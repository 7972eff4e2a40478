// ParentScroll: the family that the shop's list scroller moves with view 1's y,
// so that the fixed parts of the shop screen keep their place. No behaviour.
#pragma once

#include "runtime/runtime.h"

class ParentScroll : public rt::Instance {};
