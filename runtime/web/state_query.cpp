#include "runtime/web/state_query.h"

#include <nlohmann/json.hpp>

#include "runtime/runtime.h"
#include "runtime/state_dump.h"

// The headless runner's state, so a browser test reads the same keys; a test
// page has no --fields, so every readable field of each kind is printed.
namespace rt {

std::string test_page_state(Runtime& runtime) {
    nlohmann::json out = state_json(runtime, nullptr);
    out["save"] = runtime.ini().text_of("gamedata.ini");
    out["log"] = rt::log_messages();
    // Where the screen shows the room and where the pointer lies in it: a test
    // checks that the pointer lands where the player touches.
    const View& v = runtime.view();
    out["view"] = {{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}, {"enabled", v.enabled}};
    out["mouse"] = {{"x", runtime.input().mouse_room_x()}, {"y", runtime.input().mouse_room_y()}};
    // A save with stray bytes must not make dump() throw (no exceptions in the browser).
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rt
