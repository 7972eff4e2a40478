// FrameSkip: an object without behaviour, made when play resumes from the pause
// menu or the tutorial panel closes and removed by the pause key; the hero keeps
// it active.
#pragma once

#include "runtime/runtime.h"

class FrameSkip final : public rt::Instance {};
