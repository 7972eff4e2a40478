// Two channels, both printed to stderr (the browser console on the web) and
// kept for tests:
// - the problem log (log_message): run-time problems such as bad room data or
//   missing art; tests assert that it stays empty;
// - notes (log_note): things worth knowing that are no problem, such as a
//   platform hook that does nothing on this platform.
#pragma once

#include <string>
#include <vector>

namespace rt {

// Record a problem (also printed to stderr unless quiet).
void log_message(const std::string& message);
// Every problem since the last clear.
const std::vector<std::string>& log_messages();
// Record a note (also printed to stderr unless quiet); never among the problems.
void log_note(const std::string& message);
// Every note since the last clear.
const std::vector<std::string>& log_notes();
// Forget the problems and the notes.
void clear_log();
// Stop printing to stderr (tests that expect messages).
void set_log_quiet(bool quiet);

}  // namespace rt
