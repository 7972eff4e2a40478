// restart: the end panels' restart button. It plays the level again and asks
// the portal for a commercial break; a classic run keeps the world's score and
// coins for the new start, and without lives left it refuses with the no-lives
// message instead. Two handlers are reached by nothing in the game: an
// asynchronous dialog answer named `msg` and user event 10 (a revive).
#pragma once

#include <string>
#include <string_view>

#include "overlays/end_button.h"

class restart final : public end_button {
public:
    std::string msg;  // the dialog answer waited for; emptied every step

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    // A declined answer named `msg` ends the run and leaves for the main menu.
    void dialog_answer(std::string_view id, bool accepted);

protected:
    Slot complete_slot() const override;
    Slot failed_slot() const override;
    void act() override;
};
