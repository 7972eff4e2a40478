// question: the game's one modal dialog box. A creator makes it and sets its
// texts and kind flags in the same step; the dialog slides in from above, dims
// the room, pauses a level (or freezes the shop behind a still copy), makes its
// buttons one step later, runs its kind's action once when a button answers,
// slides out and goes. While one exists every screen stays inert under it.
//
//   question* q = rt::create<question>(0, 0);
//   q->reward = true;  q->title = "Rewarded Video";  q->text = ...;  q->text4 = "";
//
// Entry points, raised by its own buttons: user event 0 (Yes, first),
// 1 (No, first), 2 (Yes, second: the confirmation), 3 (No, second), 4 (Accept).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/runtime.h"

class question final : public rt::Instance {
public:
    // ---- Set by the creator right after creation
    std::string title, text, text2, text3;  // title and three lines (texts 23-26 by default)
    std::string text4;                      // speech bubble beside the hero; "" hides it (text 27)
    bool reward = false;     // notice with one Accept; else Yes and No
    bool purchase = false;   // Yes runs the confirmation (event 2), No closes (event 3)
    bool age = false;        // the age question
    bool review = false;     // the store-review prompt
    // Kind flags of a confirmation: what Yes carries out.
    bool hat = false, suit = false, power_ = false, skill = false, star = false, revive = false, level = false;
    double pos = 0;          // item index within the kind
    double price = 0;        // coins for outfits, stars for skills
    double upgrade = 0;      // the skill's current level
    double stars = 0;        // the creator's star balance
    double revives = 0;      // the creator's revive balance
    std::string nivel;       // save key of the level to unlock (level kind)
    bool playersprite = false;  // draw the fallen hero instead of the outfit preview
    int spritehat = -1;         // hat layer of the preview (jump classic hat by default), -1 none
    int spritecostume = -1;     // costume layer of the preview, -1 none
    bool rewarded = false;      // marks a video offer; nothing reads it

    // ---- The dialog's own
    int spritebase = -1, spritehead = -1;  // body and head of the preview: the shop's hero, or hero 1
    double current_coins = 0;              // "money" at creation
    std::array<bool, 6> owned_hats{};      // ownership keys at creation
    std::array<bool, 5> owned_suits{};
    std::array<bool, 7> owned_powers{};
    double target_y = 0;
    double alpha = 0;          // the dimming, 0..0.75
    bool ac = true;            // dimming fades in (else out)
    bool pressed = false;      // an action has closed it: nothing acts any more
    bool create_question = false, create_message = false, create_gdpr = false;  // follow-ups at destruction
    rt::Id yes = rt::noone, no = rt::noone, accept_id = rt::noone;  // its own buttons
    std::vector<rt::Id> copies;  // the still copies it left

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_user(int n) override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_end() override;

    static constexpr double k_panel_scale = 2;
    // Where its buttons stand, from its centre: Yes, No and Accept on one row.
    static constexpr double k_button_dy = 260;
    static constexpr double k_yes_dx = 200, k_no_dx = -280, k_accept_dx = -40;

    // Panel height at scale 1 (the panel is drawn at k_panel_scale).
    double panel_height() const;
    // Starts the slide-out; no action runs after it.
    void close();

private:
    void confirm();       // user event 2
    void review_yes();    // user event 0
    void decline();       // user event 3
};

// A notice (one Accept) titled `title` with three lines, no speech bubble.
question* open_notice(const std::string& title, const std::string& text, const std::string& text2,
                      const std::string& text3);
// A box with Yes and No (Yes runs the confirmation of the kind the creator sets) titled
// `title` with three lines and the speech bubble `bubble` ("" none).
question* open_offer(const std::string& title, const std::string& text, const std::string& text2,
                     const std::string& text3, const std::string& bubble = "");
