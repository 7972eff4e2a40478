/*
 * Shares k_gone_below with brokenblock, so changing it moves the removal limit of both.
 */
#include "core/brokenblock2.h"

#include "core/brokenblock.h"

void brokenblock2::on_step() {
    if (y > rt::room_height() + brick_burst::k_gone_below) destroy();
}
