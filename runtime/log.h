// One log for the runtime's run-time problems (bad room data, missing art):
// printed to stderr and kept, so that tests can assert that nothing was logged.
#pragma once

#include <string>
#include <vector>

namespace rt {

// Record a message (also printed to stderr unless quiet).
void log_message(const std::string& message);
// Every message since the last clear.
const std::vector<std::string>& log_messages();
void clear_log();
// Stop printing to stderr (tests that expect messages).
void set_log_quiet(bool quiet);

}  // namespace rt
