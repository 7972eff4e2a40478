// TutorialText: a hint's slowly pulsing text.
#pragma once

#include <string>

#include "runtime/runtime.h"

class TutorialText final : public rt::Instance {
public:
    std::string text;
    double alpha = 0;
    bool destroy = false;

    static void fields(rt::Fields& f) {
        f.add("alpha", &TutorialText::alpha);
        f.add("destroy", &TutorialText::destroy);
    }
};
