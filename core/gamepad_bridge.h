// gamepad_bridge: the game's one gamepad object, one per room (placed by the
// room data of the menu, shop, level and start-up rooms). It keeps the
// globals `pad` and `gamepad`, turns the pad into simulated keys wherever the
// hero is not in control, lets start and select press P in every state, and
// shows the shop-tutorial notice at room start until that tutorial is done.
#pragma once

#include "runtime/runtime.h"

class gamepad_bridge final : public rt::Instance {
public:
    void on_begin_step() override;
    void on_step() override;
    void on_room_start() override;
    void on_pad_connected(int pad) override;
    void on_pad_lost(int pad) override;
    void on_draw() override {}
};

// Where the game stands for the bridge.
enum class BridgeState { outside_play, in_play, held_pause };
BridgeState bridge_state();
