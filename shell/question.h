// question: the modal dialog box. While one exists every screen stays inert
// under it (the paused hero keeps its animation).
#pragma once

#include "runtime/runtime.h"

class question final : public rt::Instance {};
