// ad_controller: the consent panel's companion, made by the panel after an
// accept; the hero keeps it active. Its alarms would ask the age question
// (or open the consent panel again), but nothing arms them.
#pragma once

#include "runtime/runtime.h"

class ad_controller final : public rt::Instance {
public:
    double gdpr = 0;  // -1: alarm 1 opens the consent panel, else the age question; nothing sets it

    void on_alarm(int n) override;
    void on_draw() override {}
};
