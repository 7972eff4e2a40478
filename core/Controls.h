// Controls: the parent of the on-screen touch controls. The hide event fades
// them out; removing every instance removes the touch layout.
#pragma once

#include "runtime/runtime.h"

class Controls : public rt::Instance {};
