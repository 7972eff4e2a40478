// ShopButton: the shop's tab button (frame 0 left tab, 1 right tab).
#pragma once

#include "runtime/runtime.h"

class ShopButton final : public rt::Instance {};
