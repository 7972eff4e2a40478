// level_failed: the level failed panel the dying hero opens.
#pragma once

#include "runtime/runtime.h"

class level_failed final : public rt::Instance {};
