// checkpoint: a marker; a revived hero starts at the one nearest its saved place of death.
// Minimal so far: only the kind.
#pragma once

#include "runtime/runtime.h"

class checkpoint final : public rt::Instance {};
