/*
 * Sets the global whether or not a controller exists, then flags each controller.
 */
#include "core/level_room_code.h"

#include "core/control.h"
#include "shell/globals.h"

void level_room_code() {
    global::hdgraphics = true;
    rt::each<control>([](control& c) { c.ingame = 1; });
}
