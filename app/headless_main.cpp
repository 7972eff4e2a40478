// brixo_headless: the real game without a window. Starts in a room, feeds a
// scripted input timeline, runs N frames and prints the final state as JSON.
// Usage: the README's "The headless runner" (and --help).
#include <iostream>
#include <string>
#include <vector>

#include "runtime/headless/headless_runner.h"
#include "app/game.h"

int main(int argc, char** argv) {
    rt::RunnerSetup setup;
    setup.register_game = brixo_register;
    setup.asset_dirs = {BRIXO_ASSET_OUT_DIR, std::string(BRIXO_SOURCE_DIR) + "/assets"};
    return rt::run_headless(std::vector<std::string>(argv + 1, argv + argc), setup, std::cout, std::cerr);
}
