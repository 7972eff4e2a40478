/*
 * Prints the place, message and condition on one line, flushed because abort() need not write out
 * buffers.
 */
#include "runtime/check.h"

#include <cstdio>
#include <cstdlib>

namespace rt::detail {

void check_failed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace rt::detail
