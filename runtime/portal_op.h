// What the game asks of the portal's advertising service, and the answer a break gets.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

enum class PortalOp : uint8_t {
    commercial_break, rewarded_break_coins, rewarded_break_double_coins,
    rewarded_break_revive, gameplay_start, gameplay_stop,
};

// One answer to a break. Backends deliver exactly one per break, and never
// inside the call that asked for it.
struct PortalAnswer {
    PortalOp op = PortalOp::commercial_break;
    bool watched = false;
    std::string kind;  // "RewardedBreak" for rewarded breaks
};

}  // namespace rt
