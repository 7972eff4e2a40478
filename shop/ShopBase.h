// ShopBase: the shop controller of the shop rooms.
#pragma once

#include "runtime/runtime.h"

class ShopBase final : public rt::Instance {};
