// The instances of the running game: creation, destruction, kind change,
// iteration in instance order, activation and the position queries over the
// spatial index. Game code uses the free functions of runtime/instances.h and
// runtime/collision.h; the frame loop, the room loader and tests use World.
//
// Rules: a destroyed, replaced or deactivated instance is invisible to every
// query, iteration and existence test at once; memory goes after the frame.
// Iteration visits the members present when it began, in instance order,
// skipping any that died, were deactivated or changed out of the kind since.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/instance.h"
#include "runtime/kinds.h"
#include "runtime/spatial_grid.h"

namespace rt {

class Sprites;

class World {
public:
    World(Kinds& kinds, Sprites& sprites);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Kinds& kinds() { return m_kinds; }
    Sprites& sprites() { return m_sprites; }

    // ---- Lifecycle ----
    // New instance at x, y with its kind's defaults; runs its create handler. A kind id that is
    // not registered stops the program.
    Instance* create(KindId kind, double x, double y);
    // Two-step creation for rooms: register (queries see it) now, run create later with start().
    Instance* place(KindId kind, double x, double y);
    // Runs the create handler of a placed instance (once).
    void start(Instance& inst);
    // Runs the destroy handler now and removes the instance from every query.
    void destroy(Instance& inst);
    // Replaces the instance by a new one of `kind` with the same id and shared state; runs its create.
    // Always returns an object of `kind`: a dead stand-in when the instance is gone or going.
    Instance* change_kind(Instance& inst, KindId kind);

    // ---- Lookup ----
    // The active instance with that id, or null.
    Instance* find(Id id);
    // The living instance with that id, active or not, or null.
    Instance* find_any(Id id);
    // First active instance of the kind (descendants included) in instance order, or null.
    Instance* first(KindId kind);
    // Active instances of the kind (descendants included).
    int count(KindId kind) const;
    // Calls fn(Instance&) for every active instance of the kind in instance order.
    template <class Fn> void each(KindId kind, Fn&& fn);
    // Calls fn(Instance&) for every active instance in instance order.
    template <class Fn> void each_all(Fn&& fn) { each(-1, std::forward<Fn>(fn)); }
    // The frame loop's walk: fn(Instance&) for every instance active at the start whose kind
    // has one of the handler bits, skipping any gone or deactivated since (no touch).
    template <class Fn> void each_with(uint32_t handlers, Fn&& fn);
    // Raises an event, in the each_with walk, on the instances with one of the handler bits.
    // `event` is a handler (&Instance::on_step), or a function given `on` that makes several
    // calls per instance: on(&Instance::on_key_press, key). Every call goes through call() to
    // whatever holds the instance's id by then, so after a handler destroyed or replaced it the
    // rest of its calls go to the replacement, or nowhere.
    template <class Event> void dispatch(uint32_t handlers, Event&& event);
    // Every living instance, active or not, in instance order (may hold dead ones until the frame ends).
    const std::vector<Instance*>& all() const { return m_all; }
    // The active living instances in instance order, as of now (kept between changes, so a walk
    // over them never touches the deactivated ones). Valid until the next change of any instance.
    const std::vector<Instance*>& usable_all();
    // Active living instances.
    int active_count() const;

    // ---- Activation ----
    void set_active(Instance& inst, bool active);
    // Deactivates every instance but `keep` (may be null).
    void deactivate_all(const Instance* keep);
    void activate_all();
    void set_active_kind(KindId kind, bool active);
    // (De)activates instances whose box overlaps (inside) or misses (!inside) the rectangle;
    // the origin counts for instances without a box. `keep` is left alone.
    void set_active_region(double left, double top, double width, double height, bool inside, bool active,
                           const Instance* keep);

    // ---- Queries (active instances, descendants of kind included; kind -1 = any) ----
    bool meets(const Box& box, KindId kind, const Instance* exclude);
    Instance* first_meeting(const Box& box, KindId kind, const Instance* exclude);
    // All meeting, in instance order.
    void all_meeting(const Box& box, KindId kind, const Instance* exclude, std::vector<Instance*>& out);
    Instance* first_at_point(double px, double py, KindId kind, const Instance* exclude);
    // All whose box contains the point, in instance order.
    void all_at_point(double px, double py, KindId kind, std::vector<Instance*>& out);
    Instance* nearest(double px, double py, KindId kind, const Instance* exclude);
    // The box of an instance at a position; false without sprite or mask.
    bool box_of(const Instance& inst, double px, double py, Box& out) const;

    // ---- Frame support ----
    // Marks an instance whose position or look game code may have changed (index kept current).
    void touch(Instance& inst);
    // Brings the spatial index up to date for touched instances (queries call it).
    void sync();
    // Re-checks every instance against the index.
    void sync_all();
    // Runs a handler of an instance with the index kept current around it.
    void run(Instance& inst, const std::function<void(Instance&)>& handler);
    template <class Fn> void call(Instance& inst, Fn&& fn);
    // Frees destroyed and replaced instances (end of frame).
    void free_dead();
    // Removes every instance for which keep() is false, running clean-up; no destroy handlers.
    void clear(const std::function<bool(Instance&)>& keep);
    // Takes the instances out of the world without events (persistent rooms) / puts them back.
    std::vector<std::unique_ptr<Instance>> detach(const std::function<bool(Instance&)>& which);
    void attach(std::vector<std::unique_ptr<Instance>> instances);
    // Sets the area the spatial index covers (room size); rebuilds it.
    void set_bounds(double width, double height);
    // Layer an instance was placed on.
    int layer_of(const Instance& inst) const { return inst.m_layer; }
    void set_layer(Instance& inst, int layer) { inst.m_layer = layer; }
    // Pointer-over flag for mouse-leave tracking.
    bool hover(const Instance& inst) const { return inst.m_hover; }
    void set_hover(Instance& inst, bool h) { inst.m_hover = h; }
    // Active instances by depth (larger first), ties in instance order; kept across frames
    // and repaired, since it is nearly sorted from one frame to the next.
    const std::vector<Instance*>& depth_order();
    // Instance order key.
    uint64_t order_of(const Instance& inst) const { return inst.m_order; }

private:
    struct KindList { std::vector<Instance*> members; };  // instance order; may hold dead ones
    Instance* make(KindId kind, double x, double y);
    Instance* stand_in(const Instance& old, KindId kind);
    void link(Instance* inst);
    void unlink_kind_lists(Instance* inst);
    void insert_ordered(std::vector<Instance*>& list, Instance* inst);
    void erase_from(std::vector<Instance*>& list, Instance* inst);
    void grid_update(Instance& inst);
    void grid_remove(Instance& inst);
    std::vector<Id>& push_snapshot(KindId kind);
    void pop_snapshot() { --m_snapshot_depth; }
    static bool usable(const Instance* i) { return i && i->m_alive && i->m_active; }
    // An instance was made, freed, replaced, (de)activated, or left or joined m_all.
    void usable_changed() { m_usable_dirty = true; }
    void make_usable_list();
    void depth_join(Instance* inst);
    void depth_leave(Instance* inst);

    Kinds& m_kinds;
    Sprites& m_sprites;
    std::vector<std::unique_ptr<Instance>> m_owned;  // every object not yet freed
    std::vector<Instance*> m_all;                    // instance order
    std::vector<Instance*> m_usable;                 // the usable of m_all (see usable_all)
    std::vector<uint32_t> m_usable_handlers;         // and their handler bits
    bool m_usable_dirty = true;
    std::vector<KindList> m_lists;                   // per kind, descendants included
    std::vector<Instance*> m_by_id;                  // id - k_first_id -> current object
    std::vector<Instance*> m_touched;
    std::vector<Instance*> m_running;                // instances whose handler is on the stack
    std::vector<std::unique_ptr<std::vector<Id>>> m_snapshots;
    std::vector<std::unique_ptr<std::vector<Instance*>>> m_pointer_snapshots;
    int m_snapshot_depth = 0;
    int m_pointer_depth = 0;
    bool m_dead_pending = false;
    uint64_t m_next_order = 1;
    Id m_next_id;
    std::vector<Instance*> m_depth_list;  // sorted at the last depth_order(); nulls where instances left
    std::vector<Instance*> m_depth_new;   // joined since
    SpatialGrid m_grid;
    uint32_t m_stamp = 0;
};

template <class Fn> void World::each(KindId kind, Fn&& fn) {
    std::vector<Id>& ids = push_snapshot(kind);
    for (size_t i = 0; i < ids.size(); ++i) {
        Instance* inst = find(ids[i]);
        if (!inst || (kind >= 0 && !m_kinds.is_a(inst->kind(), kind))) continue;
        touch(*inst);
        fn(*inst);
    }
    pop_snapshot();
}

template <class Fn> void World::each_with(uint32_t handlers, Fn&& fn) {
    if (m_pointer_depth >= static_cast<int>(m_pointer_snapshots.size()))
        m_pointer_snapshots.push_back(std::make_unique<std::vector<Instance*>>());
    std::vector<Instance*>& list = *m_pointer_snapshots[m_pointer_depth++];
    list.clear();
    if (m_usable_dirty) make_usable_list();
    for (size_t n = 0; n < m_usable.size(); ++n)
        if (m_usable_handlers[n] & handlers) list.push_back(m_usable[n]);
    // Objects are freed only at the end of the frame, so the pointers stay valid; a replaced
    // (kind-changed) one reads as dead and is skipped.
    for (size_t n = 0; n < list.size(); ++n)
        if (usable(list[n])) fn(*list[n]);
    --m_pointer_depth;
}

template <class Event> void World::dispatch(uint32_t handlers, Event&& event) {
    if constexpr (std::is_member_function_pointer_v<std::decay_t<Event>>) {
        // One call: the walk has just checked the instance.
        each_with(handlers, [&](Instance& i) { call(i, [&](Instance& x) { (x.*event)(); }); });
    } else {
        each_with(handlers, [&](Instance& first) {
            const Id id = first.id();
            auto on = [&](auto handler, auto... args) {
                if (Instance* i = find(id)) call(*i, [&](Instance& x) { (x.*handler)(args...); });
            };
            event(on);
        });
    }
}

template <class Fn> void World::call(Instance& inst, Fn&& fn) {
    m_running.push_back(&inst);
    fn(inst);
    m_running.pop_back();
    if (!m_running.empty()) return touch(inst);
    grid_update(inst);
    if (!m_touched.empty()) sync();
}

}  // namespace rt
