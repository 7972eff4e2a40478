/*
 * Turns a hex colour text into a number with red in the low byte. Malformed text is reported
 * through error() and gives 0, which is also the result for black, so the return value alone does
 * not tell the two apart.
 */
#include "shell/hex_to_decimal.h"

#include <cctype>
#include <string>

#include "shell/house_ads.h"

namespace {
constexpr size_t k_digits = 6;
constexpr int k_invalid_hex = 5;  // the error code of a bad colour text

// 0-15, or -1 for a character that is no hex digit.
int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

uint32_t hex_to_decimal(std::string_view colour) {
    std::string hex;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char c : colour)
        if (c != '#') hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (hex.size() != k_digits) {
        error(k_invalid_hex);
        return 0;
    }
    uint32_t rgb = 0;
    for (char c : hex) {
        const int v = digit_value(c);
        if (v < 0) {
            error(k_invalid_hex);
            return 0;
        }
        // Six digits of 4 bits fill 24 bits, so this cannot overflow.
        rgb = rgb * 16 + static_cast<uint32_t>(v);
    }
    // Swaps the outer bytes: "#FF8000" is read as 0xFF8000 and returned as 0x0080FF.
    const uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return (b << 16) | (g << 8) | r;
}
