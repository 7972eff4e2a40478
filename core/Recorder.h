// Recorder: the developer's run recorder (Y toggles recording, U shows a ghost).
#pragma once

#include "runtime/runtime.h"

class Recorder final : public rt::Instance {};
