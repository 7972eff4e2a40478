// turnaround: an invisible marker at which platforms, saws and walking enemies reverse.
// Minimal so far: only the kind.
#pragma once

#include "runtime/runtime.h"

class turnaround final : public rt::Instance {};
