// The web program's entry point, the browser counterpart of rt::run_headless:
// the game's main hands over its registration, the page's loader then calls
// brixo_start with the downloaded pack, and every animation frame drives the
// runtime's fixed time step.
#pragma once

namespace rt {

class Runtime;

struct WebSetup {
    void (*register_game)(Runtime&) = nullptr;
    // Test pages only: what else to register, and the room to start in when the page names none.
    void (*register_test)(Runtime&) = nullptr;
    const char* test_room = "";
};

// Keeps the setup for the page's start call; returns at once (the page drives the frames).
void run_web(const WebSetup& setup);

}  // namespace rt
