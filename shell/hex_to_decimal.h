// A colour text "#RRGGBB" as the game's colour number (blue in the high byte).
// Nothing in the game calls it.
#pragma once

#include <cstdint>
#include <string_view>

// Every "#" dropped and the rest read case-blind as RRGGBB: 65536 * BB + 256 * GG + RR.
// Anything but exactly six hex digits logs error 5 and gives 0.
uint32_t hex_to_decimal(std::string_view colour);
