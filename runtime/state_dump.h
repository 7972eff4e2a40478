// The running game's state as JSON: the current room, the counters and every
// living instance in instance order (deactivated ones too). The headless
// runner prints it; a test page can hand it to a browser test.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rt {

class Runtime;

// {"room","room_number","frame","score","lives","master_gain","portal_pending","instances":[{"kind",
// "id","x","y","sprite","frame","depth","visible","active", fields...}]}. `fields` names the extra fields to print
// where a kind has them (built-ins too); null prints every readable field of each kind's own.
nlohmann::json state_json(Runtime& runtime, const std::vector<std::string>* fields);

}  // namespace rt
