// The tween runner Ctrl_tween and the tween functions. A tween moves one
// property of one instance (position, scale, angle, alpha, blend colour) from a
// start to an end value over a duration in milliseconds, turned into steps at
// the room speed of its creation, along an easing (shell/easing.h).
//
// Handles pair a record slot with the tween's serial; every operation checks
// both, so a stale handle never touches a newer tween in a reused slot, and
// the empty handle (what buttons hold before their first tween, and what
// tween_create gives with no active runner) is ignored by all of them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/runtime.h"
#include "shell/easing.h"

struct TweenHandle {
    int slot = -1;
    int serial = -1;
    bool empty() const { return slot < 0; }
};
inline constexpr TweenHandle k_no_tween{};

// What a tween moves.
enum TweenType : int {
    tween_x = 0, tween_y = 1, tween_xscale = 2, tween_yscale = 3, tween_angle = 4,
    tween_monitor_only = 5,  // nothing on the instance; the monitor gets the value
    tween_blend = 6,         // blend colour, each channel mixed by easing(0, 1, t, d)
    tween_alpha = 7, tween_scale = 8,
};

// Events a tween may perform at its end (tween_add_userevent), by number.
inline constexpr int k_tween_event_room_start = 4;
inline constexpr int k_tween_event_room_end = 5;
inline constexpr int k_tween_event_animation_end = 7;
inline constexpr int k_tween_event_user_first = 10;  // + n: user event n (0..15)

struct TweenRecord;
using TweenCallback = std::function<void(double data)>;
using TweenMonitor = std::function<void(double value, double data, TweenRecord& record)>;

struct TweenRecord {
    int id = 0;                  // serial: the runner's counter at creation
    rt::Id object = rt::noone;   // the instance whose property moves
    TweenType type = tween_x;
    double old_value = 0, new_value = 0;
    double duration = 0;         // steps, not rounded
    double timer = 0;            // steps elapsed
    Easing easing = EaseLinear;
    bool dead = false;
    // Set by the tween_add_* functions and tween_monitor; absent until set.
    std::optional<Easing> reverse;            // present: back and forth for ever
    bool repeat = false;                      // restart from the start value at each end
    TweenCallback callback;
    double callback_data = 0;
    std::optional<rt::Id> event_instance;     // instance given an event at the end
    std::optional<rt::KindId> event_kind;     // or every instance of a kind
    int end_event = 0;                        // a k_tween_event_* number; others perform nothing
    TweenMonitor monitor;
    double monitor_data = 0;
};

class Ctrl_tween final : public rt::Instance {
public:
    // Slots of live records in creation order.
    std::vector<int> tween_list;
    int tween_id = 0;            // serial of the next tween; 0 again at every room end
    int precision = 0;
    BackEaseCaches caches;

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_room_end() override;
    void on_user(int n) override;

    // The record a handle names (slot and serial), or null.
    TweenRecord* record(TweenHandle handle);
    TweenHandle add(TweenRecord record);

private:
    TweenRecord* live(int slot);
    void free_all();
    std::vector<std::optional<TweenRecord>> m_slots;
};

// Start a tween of `instance`'s property; the empty handle with no active runner.
TweenHandle tween_create(rt::Instance& instance, TweenType type, double old_value, double new_value,
                         double milliseconds, Easing easing);
// Stop it; the property keeps the value last applied.
void tween_cancel(TweenHandle handle);
// True while the handle names a record (also one ended or cancelled and not yet removed).
bool tween_exists(TweenHandle handle);
// Set the elapsed time to duration x fraction (not clamped).
void tween_set_progress(TweenHandle handle, double fraction);
// Elapsed time / duration; nothing when the handle names no record.
std::optional<double> tween_get_progress(TweenHandle handle);
// Go back and forth for ever, the way back with `easing`.
void tween_add_reverse(TweenHandle handle, Easing easing);
// Start again from the start value at every end, for ever.
void tween_add_repeat(TweenHandle handle);
// Call `callback(data)` when the tween ends.
void tween_add_callback(TweenHandle handle, TweenCallback callback, double data);
// Perform event `event_number` (a k_tween_event_* number) on an instance / every instance of a kind at the end.
void tween_add_userevent(TweenHandle handle, rt::Id instance, int event_number);
void tween_add_userevent_kind(TweenHandle handle, rt::KindId kind, int event_number);
// For tween_monitor_only: call `monitor(value, data, record)` every step.
void tween_monitor(TweenHandle handle, TweenMonitor monitor, double data);
// Create a runner with Back-easing caches of `precision` steps, unless one exists.
void tween_init(int precision);
// Destroy the runner and every tween.
void tween_free();
