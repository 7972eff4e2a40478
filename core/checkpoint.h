// checkpoint: a marker post; a revived hero starts at the one nearest its saved
// place of death.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class checkpoint final : public rt::Instance {};
