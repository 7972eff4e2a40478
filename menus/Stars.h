// Stars: the star badge under an open level-select tile.
#pragma once

#include "shell/ParentScrollRight.h"

class Stars final : public ParentScrollRight {
public:
};
