// The events an instance can be given by number, for perform() (navigators run
// a button's release handler, tweens name an event to run at their end).
#pragma once

#include <cstdint>

namespace rt {

enum class Event : uint8_t {
    create, destroy, clean_up,
    begin_step, step, end_step,
    alarm_0, alarm_1, alarm_2, alarm_3, alarm_4, alarm_5,
    alarm_6, alarm_7, alarm_8, alarm_9, alarm_10, alarm_11,
    left_press, right_press, left_release, mouse_leave,
    global_left_press, global_left_release,
    user_0, user_1, user_2, user_3, user_4, user_5, user_6, user_7,
    user_8, user_9, user_10, user_11, user_12, user_13, user_14, user_15,
    room_start, room_end, animation_end,
    draw, draw_end, draw_gui,
};

inline constexpr int k_alarm_count = 12;
inline constexpr int k_user_event_count = 16;

// Alarm n (0..11) as an event.
constexpr Event alarm_event(int n) { return static_cast<Event>(static_cast<int>(Event::alarm_0) + n); }
// User event n (0..15) as an event.
constexpr Event user_event(int n) { return static_cast<Event>(static_cast<int>(Event::user_0) + n); }

}  // namespace rt
