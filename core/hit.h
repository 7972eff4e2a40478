// hit: the spark a shot leaves where it goes.
// Minimal so far: only the kind.
#pragma once

#include "runtime/runtime.h"

class hit final : public rt::Instance {};
