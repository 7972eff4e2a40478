// gdpr: the consent panel. The dialog box opens it after the age question; its
// accept button gives consent through user event 0.
#pragma once

#include "runtime/runtime.h"

class gdpr final : public rt::Instance {};
