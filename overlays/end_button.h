// end_button: what the end panels' buttons share. Each one keeps its slot
// beside whichever panel is shown (the failed panel's place wins when both
// are), draws its picture again in the draw-end pass so that it stands in
// front of the panel, and acts on a counted release: no dialog open and the
// button armed. The buttons act once: while a room change is under way (a
// Transition lives until the room goes), every press on any of them is ignored,
// so a second press adds no life, writes nothing and asks for no other break.
#pragma once

#include <string>

#include "shell/Button.h"

class end_button : public Button {
public:
    void on_create() override;
    void on_step() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_draw_end() override;

    // True once a room change is under way: these buttons do nothing any more.
    bool room_change_started() const;

protected:
    struct Slot { double dx = 0, dy = 0; };
    // Offset from the level complete panel and from the level failed panel.
    virtual Slot complete_slot() const { return {}; }
    virtual Slot failed_slot() const { return complete_slot(); }
    // The button's work on a counted release, after the rest look.
    virtual void act() {}
    // What the draw-end picture's body is mixed toward.
    virtual uint32_t body_tint() const { return rt::c_white; }

    // The room change: a Transition from here to room `rm`; from then on no end button acts.
    void change_room(int rm);
    // The caption of revive and double coins, centred on the button at `scale`, turned with it.
    void draw_caption(const std::string& text, double scale) const;

    // The level controller's play mode: a classic run unless it says free play (none: free play).
    static bool classic_run();
    // The runtime lives counter is above 0.
    static bool lives_left();
    // "6" above 0: the first world level is open, so the tutorials are behind the player.
    static bool tutorials_done();
    // A classic run left for a menu: "classic" 0 when `end_run`; in a world level its world becomes
    // "last world", its highscore rises to the score and its running score and coins go back to 0.
    static void close_world_run(bool end_run);
    // A classic level played again: its world keeps the score and the level's coins (world levels only).
    static void keep_world_run();
};
