// The read-only state query of test pages: the same JSON as the headless
// runner prints (room, instances with their registered fields, save text).
#pragma once

#include <string>

namespace rt {

class Runtime;

// {"room", "room_number", "frame", "score", "lives", "master_gain", "portal_pending",
//  "instances":[{"kind","id","x","y","sprite","frame","depth","visible","active", ...fields}],
//  "save": the "gamedata.ini" text, "log": runtime messages,
//  "view": view 0 {"x","y","width","height","enabled"}, "mouse": the pointer in the room {"x","y"}}
std::string test_page_state(Runtime& runtime);

}  // namespace rt
