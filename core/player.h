// player: the hero the player steers. Room data places one in every level;
// it runs, jumps (one air jump), cuts jumps short, stomps, bumps blocks,
// rides platforms, bounces on springs, shoots, and turns into player_death.
// Other objects meet it through its public fields (check that a hero exists
// first: rt::first<player>() is null in the frames after its death).
// Room data: no properties of its own.
#pragma once

#include "shell/hero_looks.h"
#include "runtime/runtime.h"

class player final : public rt::Instance, public HeroLayers {
public:
    // ---- Motion
    double hsp = 0;        // horizontal move of this step, from motionspd
    double motionspd = 0;  // running speed, -walksp..walksp
    double shootspd = 0;   // recoil push, shrinking by 0.85 a step
    double walksp = 8;     // top speed: truesp, x1.3 while Z is held
    double truesp = 8;     // 8 + run upgrade / 2
    double accel = 0.4;    // acceleration a step, also the stop threshold
    double vsp = 0;        // vertical speed, down positive
    double jumpsp = -25;   // -25 - jump upgrade / 1.5
    double grav = 1.4;     // 0 while standing on a vertical platform
    int jumps = 1;         // air jumps granted on landing and by a spring
    int jumps_used = 1;    // air jumps still available
    int grounded = 0;      // set by this step's landing test
    int thrown = 0;        // a bounce is under way: no air jump, no jump cut
    int dir = 1;           // 1 right, 0 left
    // ---- State others write
    int hp = 1;            // 1 big, 0 small, below 0 dead
    int shoot = 1;         // 1: can fire shots
    int damaged = 0;       // blinks and takes no contact damage
    int invincible = 0;    // star power
    int stopcontrol = 0;   // 1: direction, jump and shot input are ignored
    int death = 0;         // 1: dies at the end of this step
    int hero = 1;          // marks the hero
    int shoot_alarm = 0;   // steps before the next shot
    double animsp = 0.15;  // idle animation speed
    int vswitch = 0;       // blink phase of a damaged hero
    // ---- Looks and start (read from the save file at creation)
    int player_choice = 1;  // hero 1-4 (save key "player"); a member cannot share the class name
    int head_costume = 0;   // hat 0-5
    int costume = 0;        // suit 0-4
    int jump_upgrade = 0, run_upgrade = 0;
    int trueshoot = 1, truehp = 1;  // shot and size at level start
    double posx = 0, posy = 0;      // saved place of death
    int revive = 0;                 // 1: this start is a revive
    // ---- View sizing
    int base_size = 1200, base_width = 1200, base_height = 720;
    int ideal_width = 1200, ideal_height = 720;
    double aspect_ratio = 1200.0 / 720.0;

    // Ends a hit's, a candy's or a star's blinking (and the star power); the pickups arm it.
    static constexpr int k_blink_alarm = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_draw() override;

    // An enemy's blow: a hit point lost, the shot power gone and a blink, unless
    // the hero is blinking already or has the star.
    void hurt();

private:
    void display_upkeep();
    void cull();
    void size_view();
    void revive_clean_up();
    void set_pose_sprite(int sprite_number, bool restart);
};

// Pose of the hero's current sprite: run, idle or jump; anything else draws nothing.
bool hero_pose_of(const player& hero, HeroPose& pose);
