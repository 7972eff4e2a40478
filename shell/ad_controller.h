// ad_controller: the consent panel's companion; the hero keeps it active.
#pragma once

#include "runtime/runtime.h"

class ad_controller final : public rt::Instance {};
