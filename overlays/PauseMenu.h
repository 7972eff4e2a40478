// PauseMenu: the pause menu. At its creation it leaves still copies of the
// level's moving and decorative objects; one step later it freezes the level
// (everything but the copies, the hero, the controller, the gamepad bridge and
// the touch controls) and brings in the sound toggle. It offers resume,
// restart, the other touch layout and exit, by pointer or by keyboard focus.
// After resume it flies up and goes. Only the pause button creates it, at (0, 0).
//
// Entry points: user event 0 (the resume work, once), user event 10 (the
// focused option, raised by Enter or Space).
#pragma once

#include "runtime/runtime.h"

class PauseMenu final : public rt::Instance {
public:
    double target_y = 0;     // rest position of the top edge: the view's top at opening
    bool activate = false;   // the resume work has run
    double alpha2 = 0;       // the black dimming, 0..0.75
    bool ac = true;          // the dimming grows (open), else fades (after resume)
    int h = 1;               // focus column: 0 the sound toggle, 1 the options, 2 none
    int v = 0;               // focus row among the options, 0..3
    int option = 0;          // focused or glowing option: 0 resume, 1 restart, 2 controls, 3 exit
    bool selected = true, old_selected = true;  // the options have the focus; last step's value

    // In front of the level and its HUD; the sound toggle stands one step nearer.
    static constexpr double k_depth = -1000;

    void on_create() override;
    void on_alarm(int n) override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void on_user(int n) override;
    void on_destroy() override;
    void on_left_release() override;
    void on_global_left_release() override;
    void on_draw() override;
    void on_draw_end() override;

private:
    void freeze();
    void resume_work();
    void pointer_focus();
    void navigate();
    // Carries out an option while the menu holds the level on its first frame.
    void carry_out(int choice, bool by_key);
    void restart_level();
    void switch_controls();
    void draw_captions(double lift) const;

    int m_pause_sprite = -1, m_glow_sprite = -1;
};
