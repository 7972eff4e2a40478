// A menu screen entered headless the way the player comes to it, with the
// pointer and the keys that drive it and the focus, room changes and save
// keys that its tests look at. Each screen's rig derives and adds its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/Button.h"
#include "shell/ctrl_tween.h"
#include "shell/question.h"
#include "shell/transition.h"
#include "shell/yes_button.h"
#include "runtime/log.h"
#include "tests/support/game_rig.h"

struct MenuRig : GameRig {
    // Enters `room` (served from `map` when given) with the problem log cleared, and gives it the
    // tween runner that the boot room brings on the real way in.
    bool enter(const std::string& room, const std::string& map = "") {
        if (!map.empty()) serve_room(room, map);
        rt::clear_log();
        const bool started = start(room);
        rt::create<Ctrl_tween>(0, 0)->persistent = true;
        return started;
    }
    // A key pressed and released within one frame.
    void tap(int key) {
        backend.key_down(key);
        backend.key_up(key);
        frames(1);
    }
    // A press at x, y in one frame and its release there in the next.
    void click(double x, double y, int button = 0) {
        backend.mouse_down(button, x, y);
        frames(1);
        backend.mouse_up(button, x, y);
        frames(1);
    }
    void click(const rt::Instance& i) { click(i.x, i.y); }
    // Press at x, y, hold while the pointer moves by each of `moves` (one step each) along x,
    // or along y when `along_y`, and release where it is.
    void drag(double x, double y, const std::vector<double>& moves, bool along_y = false) {
        backend.mouse_down(0, x, y);
        frames(1);
        for (double d : moves) {
            (along_y ? y : x) += d;
            backend.mouse_move(x, y);
            frames(1);
        }
        backend.mouse_up(0, x, y);
        frames(1);
    }
    template <class T> T& the() {
        T* t = rt::first<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // Kind names of the Buttons that have the focus, in instance order.
    std::vector<std::string> focused() const {
        std::vector<std::string> out;
        rt::each<Button>([&](Button& b) { if (b.selected) out.push_back(b.kind_name()); });
        return out;
    }
    // The target of every Transition alive, running or held still by a dialog.
    std::vector<int> transitions() const {
        std::vector<int> out;
        for (rt::Instance* i : rt::world().all())
            if (i->alive() && i->is<Transition>()) out.push_back(i->as<Transition>()->rm);
        return out;
    }
    double saved(std::string_view key, double fallback = -1) { return save().read(key, fallback); }
    int dialogs() const { return rt::count<question>(); }
    // The dialog's Yes once the box has slid in, then the frames it takes to slide out and go.
    void answer_yes(int slide_frames = 120) {
        frames(slide_frames);
        yes_button* yes = rt::first<yes_button>();
        ASSERT_NE(yes, nullptr);
        click(*yes);
        frames(slide_frames);
        ASSERT_EQ(dialogs(), 0);
    }
};
