// walker: the base of the walking and flying enemy kinds. A kind is a `final`
// class that hands its row of walker_table.h to this base; the base's create
// and step run the walker step with it (the flyer form where the row says so).
// Room data: the built-ins (a placed scale stays where the row sets none).
#pragma once

#include "core/npc.h"
#include "enemies/walker_step.h"

class walker : public npc {
public:
    explicit walker(const WalkerValues& values) : m_values(&values) {}

    void on_create() override { walker_create(*this, *m_values); }
    void on_step() override {
        walker_move(*this, *m_values);
        walker_death(*this, *m_values);
    }

private:
    const WalkerValues* m_values;
};
