// Rooms and kinds that only the browser tests and the browser benchmark use.
// They are registered only when the page address carries the test flag, and
// their room files come in a separate pack that only such a page downloads.
#pragma once

namespace rt {
class Runtime;
}

// The room a test page starts in ("browser_test"; "?room=browser_busy" picks the busy one).
inline constexpr const char* k_browser_test_room = "browser_test";

// Registers browser_probe, browser_crowd, browser_mover and the two test rooms.
void register_test_rooms(rt::Runtime& runtime);
