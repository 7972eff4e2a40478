// A kind that lower game code acts on while a higher layer defines it: the goal
// opens the level complete panel, the hero's death the failed one. The lower
// layer declares a slot with the base class it relies on; the game's
// registration binds the slot to the class; Runtime::start stops with the
// slot's role when a slot was left unbound or its class unregistered.
//
//   inline rt::KindSlot<> level_failed{"level_failed: the level failed panel"};   // core
//   overlays::level_failed.bind<level_failed>();                                  // app
//   overlays::level_failed.create(0, 0);                                          // core
#pragma once

#include <type_traits>

#include "runtime/instances.h"

namespace rt {

class KindSlotBase {
public:
    explicit KindSlotBase(const char* role);
    ~KindSlotBase();
    KindSlotBase(const KindSlotBase&) = delete;
    KindSlotBase& operator=(const KindSlotBase&) = delete;
    const char* role() const { return m_role; }
    bool bound() const { return m_type_slot >= 0; }
    int type_slot() const { return m_type_slot; }
    // The bound kind's id; stops when unbound or unregistered.
    KindId id() const;

protected:
    int m_type_slot = -1;

private:
    const char* m_role;
};

template <class Base = Instance> class KindSlot final : public KindSlotBase {
public:
    using KindSlotBase::KindSlotBase;

    template <class T> void bind() {
        static_assert(std::is_base_of_v<Base, T>, "a slot binds a class derived from its base");
        m_type_slot = detail::type_slot<T>();
    }

    // New instance at x, y; its create handler has run.
    Base* create(double x, double y) const { return static_cast<Base*>(world().create(id(), x, y)); }
    bool exists() const { return world().first(id()) != nullptr; }
    // The first active instance in instance order, or null.
    Base* first() const {
        Instance* i = world().first(id());
        if (i) world().touch(*i);
        return static_cast<Base*>(i);
    }
    // Every active instance, in instance order.
    template <class Fn> void each(Fn&& fn) const {
        world().each(id(), [&fn](Instance& i) { fn(static_cast<Base&>(i)); });
    }
    void destroy_all() const {
        world().each(id(), [](Instance& i) { i.destroy(); });
    }
    void activate() const { world().set_active_kind(id(), true); }
    void deactivate() const { world().set_active_kind(id(), false); }
    void event_user_all(int n) const {
        world().each(id(), [n](Instance& i) { perform(i, user_event(n)); });
    }
};

// Stops with the role of the first slot that is unbound or bound to an unregistered class.
void check_kind_slots(const Kinds& kinds);

}  // namespace rt
