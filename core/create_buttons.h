// create_buttons: builds the touch layout chosen in the save on a mobile device.
#pragma once

#include "runtime/runtime.h"

class create_buttons final : public rt::Instance {};
