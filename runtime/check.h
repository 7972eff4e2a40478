// Programmer errors: a broken promise of the code itself (a kind that was never
// registered, a handle used after its end). RT_CHECK stops the program with the
// message and the place, in every build; what can fail at run time (bad room
// data, a missing asset) is logged and falls back instead.
#pragma once

namespace rt::detail {
[[noreturn]] void check_failed(const char* condition, const char* message, const char* file, int line);
}  // namespace rt::detail

#define RT_CHECK(condition, message)                                                       \
    do {                                                                                   \
        if (!(condition)) ::rt::detail::check_failed(#condition, (message), __FILE__, __LINE__); \
    } while (false)
