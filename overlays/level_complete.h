// level_complete: the level complete panel the goal opens.
#pragma once

#include "runtime/runtime.h"

class level_complete final : public rt::Instance {};
