// By-name operations on kinds that may not be registered yet.
#include "core/named_kinds.h"

#include "runtime/runtime.h"

namespace {

// A negative id means the name is unregistered, and each function below tests for that before it
// touches the world. The name is looked up on every call, so a kind registered later is found from
// then on.
rt::KindId kind_named(std::string_view name) { return rt::kinds().find(name); }

}  // namespace

bool exists_named(std::string_view name) {
    const rt::KindId k = kind_named(name);
    return k >= 0 && rt::world().first(k) != nullptr;
}

void create_named(std::string_view name, double x, double y) {
    const rt::KindId k = kind_named(name);
    if (k >= 0) rt::world().create(k, x, y);
}

void destroy_named(std::string_view name) {
    const rt::KindId k = kind_named(name);
    if (k >= 0) rt::world().each(k, [](rt::Instance& i) { i.destroy(); });
}

void activate_named(std::string_view name) {
    const rt::KindId k = kind_named(name);
    // Switches the kind as a whole, since a walk over active instances would miss the ones to
    // wake.
    if (k >= 0) rt::world().set_active_kind(k, true);
}

void event_user_named(std::string_view name, int n) {
    const rt::KindId k = kind_named(name);
    if (k >= 0) rt::world().each(k, [n](rt::Instance& i) { rt::perform(i, rt::user_event(n)); });
}
