// Inflate (raw deflate, RFC 1951) for the asset pack: small, no allocation
// beyond the output, every read checked so a damaged pack fails cleanly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

// Appends the inflated bytes of a raw deflate stream to `out`; false (with a reason) on bad data.
bool inflate_raw(const uint8_t* data, size_t size, std::string& out, std::string* error = nullptr);

}  // namespace rt
