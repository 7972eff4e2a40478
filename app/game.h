// The one entry point through which the game registers itself with a runtime:
// every kind, the room table and the room creation codes. The backends' main
// programs and the headless runner call it before Runtime::start().
#pragma once

namespace rt {
class Runtime;
}

// Registers the whole game with the runtime.
void brixo_register(rt::Runtime& runtime);
