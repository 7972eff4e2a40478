// The base of every object kind. A kind is a `final` class deriving from
// Instance (or from its parent kind) that overrides only the handlers it uses
// and holds its typed fields, with defaults, in the class body. The runtime
// calls the handlers; a child calls its parent's handler explicitly.
//
// Kinds register once by name (runtime/kinds.h). Keep instance ids (id()),
// not pointers, across frames: pointers stay valid to the end of the frame.
// Game code includes runtime/runtime.h, which defines the member templates.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/events.h"

namespace rt {

using Id = int;      // stable instance handle, never reused
using KindId = int;  // index of a registered kind, -1 none
inline constexpr Id noone = -4;

class World;

// Half-open box [left, right) x [top, bottom) in room pixels.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
};

class Instance {
public:
    Instance();
    virtual ~Instance() = default;
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = default;

    // ---- Built-in state (read and written directly by game code) ----
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;         // position at creation
    double xprevious = 0, yprevious = 0;   // position at the start of this step
    double hspeed = 0, vspeed = 0;         // automatic motion, px a step, applied after the step
    double gravity = 0;                    // added to the speeds after the move
    double gravity_direction = 270;        // degrees, 270 = down
    int sprite_index = -1;                 // runtime sprite index (Sprites), -1 none
    double image_index = 0;                // real frame index; drawn frame = floor mod frame count
    double image_speed = 1;                // frames a step
    double image_xscale = 1, image_yscale = 1;  // negative mirrors (the box too)
    double image_angle = 0;                // degrees counterclockwise; the box ignores it
    uint32_t image_blend = 0xFFFFFF;
    double image_alpha = 1;                // drawn capped to 0..1
    double depth = 0;                      // larger is further behind
    bool visible = true;
    int mask_index = -1;                   // sprite whose bbox gives the box; -1: own sprite
    bool persistent = false;               // survives room changes
    std::array<int, k_alarm_count> alarm;  // steps left, -1 off

    // ---- Identity ----
    Id id() const { return m_id; }
    KindId kind() const { return m_kind; }
    const std::string& kind_name() const;
    // True while not destroyed (and not replaced by a kind change).
    bool alive() const { return m_alive; }
    // True while alive and not deactivated.
    bool active() const { return m_alive && m_active; }
    // True when this instance is a T or a descendant of T.
    template <class T> bool is() const;
    // This instance as a T, or null.
    template <class T> T* as();

    // ---- Lifecycle ----
    // Runs the destroy handler now; the instance leaves every query; freed after the frame.
    void destroy();
    // Turns this instance into a T in place (same id and state, T's sprite, T's create runs).
    // Returns the new object: code after the call acts on it, not on `this`.
    template <class T> T* change_to();
    // Raises user event n (0..15) on this instance.
    void event_user(int n);

    // ---- Motion helpers (over hspeed/vspeed) ----
    double speed() const;
    double direction() const;
    void set_speed(double speed);
    void set_direction(double direction);
    // Sets speed and direction at once.
    void motion_set(double direction, double speed);
    // Heads for a point at a speed.
    void move_towards_point(double px, double py, double speed);

    // ---- Box and position ----
    // Collision box at the current position (mask or sprite bbox, scaled about the origin).
    Box box() const;
    // The box as if the instance stood at px, py.
    Box box_at(double px, double py) const;
    // False without a sprite or mask: such an instance meets nothing.
    bool has_box() const;
    // Scaled sprite size (absolute).
    double sprite_width() const;
    double sprite_height() const;
    // Box-to-box distance to another instance (0 when overlapping).
    double distance_to(const Instance& other) const;
    // Box distance to the nearest active T other than this; 1000000 when there is none.
    template <class T> double distance_to() const;
    // Distance from the box to a point (0 inside).
    double distance_to_point(double px, double py) const;

    // ---- Collision queries (active instances, this one excluded, descendants included) ----
    // True when the box at px, py meets a T.
    template <class T = Instance> bool place_meeting(double px, double py) const;
    // The first T (instance order) the box at px, py meets, or null.
    template <class T = Instance> T* instance_place(double px, double py) const;

    // ---- Drawing ----
    // Draws the sprite at the instance's frame, position, scales, angle, blend and alpha.
    void draw_self() const;

    // ---- Event handlers (empty unless said otherwise) ----
    virtual void on_create() {}           // at create(); the creator sets fields after it
    virtual void on_destroy() {}          // at destroy(), at once
    virtual void on_clean_up() {}         // when the instance is freed: destroyed or left behind by a room change
    virtual void on_begin_step() {}
    virtual void on_alarm(int n) {}       // alarm n ran out (already -1: set it again to re-arm)
    virtual void on_key_press(int key) {}    // once per key that went down this step
    virtual void on_key_release(int key) {}  // once per key that came up this step
    virtual void on_any_key_press() {}       // once in a step where any key went down
    virtual void on_any_key_release() {}     // once in a step where any key came up
    virtual void on_left_press() {}       // pointer 0 left press over the box
    virtual void on_right_press() {}      // pointer 0 right press over the box
    virtual void on_left_release() {}     // pointer 0 left release over the box
    virtual void on_mouse_leave() {}      // pointer 0 left the box
    virtual void on_global_left_press() {}    // left press anywhere (after the per-instance ones)
    virtual void on_global_left_release() {}  // left release anywhere (after the per-instance ones)
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_animation_end() {}    // the frame index wrapped past the last frame
    virtual void on_user(int n) {}        // user event n (0..15), raised by game code
    virtual void on_room_start() {}       // every instance after the room is built (persistent ones too)
    virtual void on_room_end() {}         // every instance when the room is left
    virtual void on_draw() { draw_self(); }  // draw pass, by depth
    virtual void on_draw_end() {}         // draw-end pass, by depth
    virtual void on_draw_gui() {}         // screen-overlay pass, overlay coordinates, by depth
    virtual void on_pad_connected(int pad) {}  // a gamepad was discovered (async, frame start)
    virtual void on_pad_lost(int pad) {}       // a gamepad was lost (async, frame start)

private:
    friend class World;
    friend class Runtime;
    World* m_world = nullptr;
    Id m_id = noone;
    KindId m_kind = -1;
    uint32_t m_handlers = 0; // the kind's HandlerBit set
    uint64_t m_order = 0;   // instance order: placed in file order, then creation order
    int m_layer = -1;       // room layer it was placed on, -1 none
    bool m_alive = true;
    bool m_active = true;
    bool m_created = false; // create handler has run
    bool m_destroying = false;
    bool m_hover = false;   // pointer 0 was over the box last step
    // Spatial index bookkeeping
    bool m_in_grid = false;
    bool m_touched = false;
    Box m_grid_box;
    double m_sync[4] = {0, 0, 0, 0};  // x, y, xscale, yscale at the last index update
    int m_sync_sprite = -3, m_sync_mask = -3;
    int m_cells[4] = {0, 0, -1, -1};
    uint32_t m_stamp = 0;
    uint32_t m_draw_mark = 0;
    int m_depth_slot = -1;       // place in the world's depth order, -1 none
    bool m_depth_pending = false;
};

}  // namespace rt
