// The web game: the real game with the browser backend. The page loader starts
// it once the pack is downloaded (runtime/web/web_main.h); a test page also
// gets the browser tests' own kinds and rooms.
#include "app/game.h"
#include "runtime/web/web_main.h"
#include "web/test_rooms.h"

int main() {
    rt::WebSetup setup;
    setup.register_game = brixo_register;
    setup.register_test = register_test_rooms;
    setup.test_room = k_browser_test_room;
    rt::run_web(setup);
    return 0;
}
