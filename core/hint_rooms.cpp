#include "core/hint_rooms.h"

#include "core/control.h"
#include "runtime/runtime.h"
#include "shell/globals.h"

void hint_room_code() {
    global::hdgraphics = true;
    // The level set-up object has made the controller by now.
    if (control* c = rt::first<control>()) c->ingame = true;
}
