// ParentScroll: the family that the shop's list drag (Scroll) moves with view
// 1's y: the catalogue rows and their icons, so they slide with the list. No
// behaviour.
#pragma once

#include "runtime/runtime.h"

class ParentScroll : public rt::Instance {};
