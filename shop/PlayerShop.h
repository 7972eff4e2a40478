// PlayerShop: the shop's hero preview.
#pragma once

#include "shell/hero_preview.h"

class PlayerShop final : public hero_preview {};
