// Title: the main menu's logo, which drops in and plays its animation every few seconds.
#pragma once

#include "runtime/runtime.h"

class Title final : public rt::Instance {
public:
};
