#include "overlays/advertising_callbacks.h"

#include <optional>

#include "core/control.h"
#include "overlays/double_coins.h"
#include "runtime/runtime.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "shell/transition.h"

namespace {
constexpr std::string_view k_rewarded_kind = "RewardedBreak";
constexpr double k_video_coins = 250;
constexpr double k_default_lives = 2;
constexpr int k_1up_priority = 10;

// The notices are fixed English texts.
constexpr const char* k_notice_title = "Rewarded Video";

void thank_you_notice(const std::string& last_line) {
    open_notice(k_notice_title, "Thanks for watching", "the video, you have", last_line);
}

void try_again_notice() {
    question* q = open_notice(k_notice_title, "You must watch the full", "video to receive your",
                              "reward, try again :)");
    q->playersprite = true;  // the fallen hero
}

// Every answer ends here, whatever the break brought: sound as the player
// left it, and nothing still frozen by the break.
void back_from_break() {
    double mute = 0;
    {
        SaveFile save;
        mute = save.read(save_key::mute, 0);
    }
    rt::audio().set_master_gain(rt::eq(mute, 0) ? 1 : 0);
    rt::activate_all();
}

// The revive's world keys: only a classic run keeps a running score per world.
void write_classic_run() {
    const control* c = rt::first<control>();
    if (!c || !rt::eq(c->easy, 0)) return;
    std::optional<int> n = room_world_level(rt::room());
    if (!n) return;  // tutorials have no world
    const int w = level_world(*n);
    SaveFile save;
    save.write(world_score_key(w), rt::score());
    save.write(world_coins_key(w), global::coins);
}

// A rewarded video's answer: the reward when it was watched to its end, the
// try-again notice when not; answers of another kind bring nothing but the way back.
template <class Reward> void answer_rewarded(bool watched, const std::string& kind, Reward reward) {
    if (kind == k_rewarded_kind) {
        if (watched) reward();
        else try_again_notice();
    }
    back_from_break();
}
}  // namespace

void my_callback_script() { back_from_break(); }

void callback_script_coins(bool watched, const std::string& kind) {
    answer_rewarded(watched, kind, [] {
        thank_you_notice("received 250 coins :)");
        SaveFile save;
        save.add(save_key::money, k_video_coins, 0);
    });
}

void callback_script_double_coins(bool watched, const std::string& kind) {
    answer_rewarded(watched, kind, [] {
        // The button that asked holds the amount; there is only ever one.
        const double_coins* asked = rt::first<double_coins>();
        const double amount = asked ? asked->amount : 0;
        thank_you_notice("received " + rt::number_text(amount) + " coins :)");
        {
            SaveFile save;
            save.add(save_key::money, amount, 0);
        }
        // Each button doubles the level's coins once and is marked paid.
        rt::each<double_coins>([](double_coins& b) {
            global::coins *= 2;
            b.amount = 1;
        });
    });
}

void callback_script_revive(bool watched, const std::string& kind) {
    answer_rewarded(watched, kind, [] {
        {
            SaveFile save;
            const double lives = save.read(save_key::lives, k_default_lives);
            rt::lives() = lives;
            save.write(save_key::revive, 1);
            save.write(save_key::lives, lives + 1);
        }
        // The restart puts the hero at the checkpoint nearest the saved death.
        start_transition(rt::room());
        write_classic_run();
        play_sound("sfx_1up", k_1up_priority);
    });
}

void answer_portal(const rt::PortalAnswer& answer) {
    switch (answer.op) {
    case rt::PortalOp::commercial_break: my_callback_script(); break;
    case rt::PortalOp::rewarded_break_coins: callback_script_coins(answer.watched, answer.kind); break;
    case rt::PortalOp::rewarded_break_double_coins: callback_script_double_coins(answer.watched, answer.kind); break;
    case rt::PortalOp::rewarded_break_revive: callback_script_revive(answer.watched, answer.kind); break;
    // Signals, not breaks: the portal never answers them.
    case rt::PortalOp::gameplay_start:
    case rt::PortalOp::gameplay_stop: break;
    }
}

void connect_advertising_callbacks() { rt::portal().set_handler(answer_portal); }
