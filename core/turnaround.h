// turnaround: an invisible marker at which moving platforms, saws and walking
// enemies reverse. The hero's culling keeps every marker active.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class turnaround final : public rt::Instance {};
