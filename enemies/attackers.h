// The walkers that turn into an attack form when they touch the hero: kong,
// yeti, scorpion and t_rex, with their forms.
// Room data: the built-ins.
#pragma once

#include "enemies/attack_form.h"
#include "enemies/walker_table.h"

class kong_attack;
class yeti_attack;
class scorpion_attack;
class t_rex_attack;

class kong final : public striker<kong_attack> {
public:
    kong() : striker(walker_table::kong) {}
};
class yeti final : public striker<yeti_attack> {
public:
    yeti() : striker(walker_table::yeti) {}
};
class scorpion final : public striker<scorpion_attack> {
public:
    scorpion() : striker(walker_table::scorpion) {}
};
class t_rex final : public striker<t_rex_attack> {
public:
    t_rex() : striker(walker_table::t_rex) {}
};

class kong_attack final : public attack_form<kong> {
public:
    kong_attack() : attack_form(0.3) {}
};
class yeti_attack final : public attack_form<yeti> {
public:
    yeti_attack() : attack_form(0.3) {}
};
// It strikes facing right at one and a half size, whichever way the scorpion faced.
class scorpion_attack final : public attack_form<scorpion> {
public:
    scorpion_attack() : attack_form(0.7) {}
    void on_create() override {
        attack_form::on_create();
        image_xscale = image_yscale = 1.5;
    }
};
class t_rex_attack final : public attack_form<t_rex> {
public:
    t_rex_attack() : attack_form(0.3) {}
};
