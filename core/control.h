// control: the level controller and HUD. The level set-up object creates one in
// every level room. It sets the play mode, the lives, the starting score and
// coins and the room's best score, makes the confetti particles the level
// complete screen bursts, opens the level under a second fade-in and draws the
// HUD in the draw-end pass. The hide event (core/hide_event.h) fades the HUD out.
// Where one stands in a menu room it draws no HUD; in rm_shop it picks a backdrop.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime.h"

// The six backdrops of the shop room, each a set of its layers, hidden in the room file.
extern const std::array<std::vector<std::string_view>, 6> k_shop_backdrops;

class control final : public rt::Instance {
public:
    double easy = 1;          // "easy": 1 free play, 0 classic run
    double best_score = 0;    // the room's best score (0 without one)
    std::string level_text;   // localised level title ("" outside the level rooms)
    int dissapear = 0;        // 1 after the hide event: the HUD fades out for good
    double side_inset = 0;    // 20 on displays wider than 1.9:1
    bool ingame = false;      // set by the tutorial rooms' codes, read by nothing
    int noted_width = 0, noted_height = 0;  // the browser size of the last canvas refit

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_end() override;
    void on_clean_up() override;

private:
    double room_best_score() const;
    void note_browser();
    void show_shop_backdrop();

    bool m_first_step = true;
    bool m_room_started = false;
    int m_system = -1, m_confetti = -1, m_more_confetti = -1;  // own particle handles
};

// The confetti settings of the level complete burst (two types, one system).
void setup_confetti_type(rt::ParticleType& t, bool more, int sprite);
