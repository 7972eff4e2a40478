// The read-only state query of test pages: the same JSON as the headless
// runner prints (room, instances with their registered fields, save text).
#pragma once

#include <string>

namespace rt {
class Runtime;
}

// {"room":..., "frame":..., "instances":[{"id","kind","x","y",...fields}], "save":"<gamedata.ini text>"}
std::string state_json(rt::Runtime& runtime);
