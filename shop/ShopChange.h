// ShopChange: the shop's page toggle (frame 0 outfits, 1 powers and skills).
#pragma once

#include "runtime/runtime.h"

class ShopChange final : public rt::Instance {};
