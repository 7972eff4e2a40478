/*
 * Keeps two separate message lists, each in a function-local static built on first use, so that
 * logging also works while other statics are still being constructed. A message is printed first,
 * unless quiet, and then stored.
 */
#include "runtime/log.h"

#include <cstdio>

namespace rt {

namespace {
constexpr size_t k_kept = 10000;  // a runaway loop must not eat the memory

struct Channel {
    std::vector<std::string> kept;
    void add(const std::string& message);
};

bool g_quiet = false;

void Channel::add(const std::string& message) {
    if (!g_quiet) std::fprintf(stderr, "%s\n", message.c_str());
    // Past the limit a message is still printed but no longer kept.
    if (kept.size() < k_kept) kept.push_back(message);
}

Channel& problems() {
    static Channel channel;
    return channel;
}

Channel& notes() {
    static Channel channel;
    return channel;
}
}  // namespace

void log_message(const std::string& message) { problems().add(message); }
const std::vector<std::string>& log_messages() { return problems().kept; }
void log_note(const std::string& message) { notes().add(message); }
const std::vector<std::string>& log_notes() { return notes().kept; }

void clear_log() {
    problems().kept.clear();
    notes().kept.clear();
}

void set_log_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace rt
