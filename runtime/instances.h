// What game code does with instances: create, find, iterate, destroy, change
// kind, (de)activate and run handlers, all on the current Runtime's world.
// Typed helpers never hand out a missing instance: they return null or skip.
//
// "kind.field" reads take first<kind>(); writes go through each<kind>().
#pragma once

#include <string_view>
#include <utility>

#include "runtime/instance.h"
#include "runtime/kinds.h"
#include "runtime/world.h"

namespace rt {

// The current runtime's world and kind registry (runtime/runtime.h sets them).
World& world();
Kinds& kinds();

// The kind id of T; stops the program, naming T, when T was never registered.
template <class T> KindId kind_of();

// ---- Create and destroy ----
// New T at x, y: its create handler has run when this returns; set fields on the result.
template <class T> T* create(double x, double y);
// New instance of a kind given by name (null and logged when unknown).
Instance* create(std::string_view kind_name, double x, double y);
// Destroys the instance with that id, if active.
void destroy(Id id);
// Destroys every active T.
template <class T> void destroy_all();

// ---- Find and iterate ----
// True while an active instance has that id.
bool exists(Id id);
// True when an active T exists.
template <class T> bool exists();
// Number of active T.
template <class T> int count();
// First active T in instance order, or null.
template <class T> T* first();
// The active instance with that id if it is a T, or null.
template <class T = Instance> T* find(Id id);
// Calls fn(T&) for every active T in instance order (tolerates changes during the loop).
template <class T, class Fn> void each(Fn&& fn);

// ---- Handlers ----
// Runs the instance's handler for an event now (overrides resolved).
void perform(Instance& inst, Event event);
// Raises user event n on every active T in instance order.
template <class T> void event_user_all(int n);

// ---- Activation (takes effect at once) ----
void deactivate_all();
// Every instance but `keep`.
void deactivate_all_but(const Instance& keep);
void activate_all();
template <class T> void deactivate() { world().set_active_kind(kind_of<T>(), false); }
template <class T> void activate() { world().set_active_kind(kind_of<T>(), true); }
void deactivate(Instance& inst);
void activate(Instance& inst);
// Deactivates instances lying in (inside) or outside (!inside) the rectangle; `keep` stays.
void deactivate_region(double left, double top, double width, double height, bool inside,
                       const Instance* keep = nullptr);
// Activates the deactivated instances lying in (inside) or outside (!inside) the rectangle.
void activate_region(double left, double top, double width, double height, bool inside);

// ---- Templates ----

// The kind registered for a class's type slot; `signature` (kind_of's own) names the class
// when there is none.
KindId kind_of_slot(int slot, const char* signature);

template <class T> KindId kind_of() {
    if constexpr (std::is_same_v<T, Instance>) return -1;
    else return kind_of_slot(detail::type_slot<T>(), __PRETTY_FUNCTION__);
}

template <class T> T* create(double x, double y) {
    return static_cast<T*>(world().create(kind_of<T>(), x, y));
}

template <class T> void destroy_all() {
    world().each(kind_of<T>(), [](Instance& i) { i.destroy(); });
}

template <class T> bool exists() { return world().first(kind_of<T>()) != nullptr; }
template <class T> int count() { return world().count(kind_of<T>()); }

template <class T> T* first() {
    Instance* i = world().first(kind_of<T>());
    if (i) world().touch(*i);
    return static_cast<T*>(i);
}

template <class T> T* find(Id id) {
    Instance* i = world().find(id);
    if (!i) return nullptr;
    if constexpr (!std::is_same_v<T, Instance>) {
        if (!kinds().is_a(i->kind(), kind_of<T>())) return nullptr;
    }
    world().touch(*i);
    return static_cast<T*>(i);
}

template <class T, class Fn> void each(Fn&& fn) {
    world().each(kind_of<T>(), [&fn](Instance& i) { fn(static_cast<T&>(i)); });
}

template <class T> void event_user_all(int n) {
    world().each(kind_of<T>(), [n](Instance& i) { perform(i, user_event(n)); });
}

// ---- Instance member templates ----

template <class T> bool Instance::is() const {
    if constexpr (std::is_same_v<T, Instance>) return true;
    else return kinds().is_a(m_kind, kind_of<T>());
}

template <class T> T* Instance::as() { return is<T>() ? static_cast<T*>(this) : nullptr; }

template <class T> T* Instance::change_to() {
    return static_cast<T*>(m_world->change_kind(*this, kind_of<T>()));
}

}  // namespace rt
