// PauseMenu: the pause menu; play is frozen while it exists.
#pragma once

#include "runtime/runtime.h"

class PauseMenu final : public rt::Instance {};
