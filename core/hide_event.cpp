/*
 * Sends the same user event to three kinds and leaves the response to each.
 */
#include "core/hide_event.h"

#include "core/Controls.h"
#include "core/control.h"
#include "shell/overlay_kinds.h"

void hide_level_play() {
    rt::event_user_all<Controls>(k_hide_event);
    overlays::pause_button.event_user_all(k_hide_event);
    rt::event_user_all<control>(k_hide_event);
}
