// coinshop: the coin balance ("money") with its coin icon. In the shop it
// gives way to the star counter on the skills list; on the level select it
// draws in the draw-end pass, over everything else.
#pragma once

#include "runtime/runtime.h"

class coinshop final : public rt::Instance {};
