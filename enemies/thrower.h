// thrower: the base of the snowman and the miner, which stand facing the hero
// and throw at him on a timer. They are enemies of the `npc` family, so the
// shot, the stomp, the saws and the goal reach them; once one is dead, every
// one of its kind dies with it.
#pragma once

#include "core/npc.h"
#include "enemies/hero_facing.h"
#include "shell/sounds.h"

class thrower : public npc {
public:
    static constexpr int k_throw_alarm = 0;

    int spr_throw = -1;  // runtime sprite indices of its two looks
    int spr_idle = -1;

protected:
    // The start values both kinds share: facing right, 5 hit points, animating at 0.2.
    void start(const char* throw_art, const char* idle_art, int first_throw);
    // The throw timer: with a hero the throw starts and the timer is set again; without
    // one it is not, and the thrower throws no more.
    void throw_timer(int every);
    // Facing, then the death rule: true when this kind died, every instance of it at once.
    template <class Kind, class Death> bool face_and_die();
};

template <class Kind, class Death> bool thrower::face_and_die() {
    face_hero(*this, dir);
    if (rt::le(hp, 0)) death = 1;
    if (death != 1) return false;
    rt::each<Kind>([](Kind& k) {
        k.template change_to<Death>();
        play_sound("sfx_death");
    });
    return true;
}
