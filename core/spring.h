// spring: bounces the hero up; it plays its bounce once when the hero sets its animation speed.
// Minimal so far: only the kind.
#pragma once

#include "runtime/runtime.h"

class spring final : public rt::Instance {};
