/*
 * Removes a piece once it falls past the room's bottom: beyond y 650 in a room 600 high.
 */
#include "core/brokenblock.h"

void brokenblock::on_step() {
    if (y > rt::room_height() + brick_burst::k_gone_below) destroy();
}
