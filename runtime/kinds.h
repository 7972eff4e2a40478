// The kind registry: every object kind registered once by the name room data
// uses. The parent of a kind is found from the C++ class hierarchy, so a kind
// query (exists, count, each, first, activate by kind) includes descendants.
//
//   kinds.add<player>("player", {.sprite = "sprBrixoIdle", .depth = -10});
//
// A kind may declare, as static members (a child calls its parent's first):
//   static void fields(rt::Fields& f)          { f.add("tutorial", &tutorialBox::tutorial); }
//   static void collisions(rt::Collisions& c)  { c.add(&player::on_coin); }  // void on_coin(coinhd&)
// Fields are what room data may set on a placed instance; collisions are the
// kinds whose overlap raises a handler in the collision phase.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/bound_call.h"
#include "runtime/instance.h"

namespace rt {

namespace detail {
// Gives `slot` its number unless another thread just did; returns the number it holds.
int claim_type_slot(std::atomic<int>& slot);
// A process-wide number per C++ type (registries map it to their KindId). A constant-initialised
// atomic rather than a guarded static: there are two hundred of these in the download.
template <class T> int type_slot() {
    static std::atomic<int> slot{-1};
    const int s = slot.load(std::memory_order_acquire);
    return s >= 0 ? s : claim_type_slot(slot);
}
}  // namespace detail

// Defaults of a kind: what an instance starts with, and takes on a kind change (sprite, mask).
// Plain texts, copied by the registry (KindDefaults): the two hundred registrations then make
// no string code of their own.
struct KindProps {
    const char* sprite = "";   // sprite name, "" none
    const char* mask = "";     // mask sprite name, "" the own sprite
    double depth = 0;
    bool visible = true;
    bool persistent = false;
};

// KindProps as the registry keeps them.
struct KindDefaults {
    std::string sprite;
    std::string mask;
    double depth = 0;
    bool visible = true;
    bool persistent = false;
};

// A value from room data: Tiled bool, int, float, string (colours arrive as int).
using FieldValue = std::variant<bool, int64_t, double, std::string>;

// Text of a field value's type for messages ("int", "float", "bool", "string").
const char* field_type_name(const FieldValue& v);

// Sets a field; returns an error text ("" on success).
using FieldSet = BoundCall<std::string(Instance&, const FieldValue&)>;
// Reads a field back.
using FieldGet = BoundCall<FieldValue(const Instance&)>;

struct FieldDef {
    std::string name;
    const char* type = "";  // what it accepts
    FieldSet set;
    FieldGet get;           // null for setter-only fields
};

class Fields {
public:
    // A member field settable from room data: double, int, bool, uint32_t (colour) or std::string.
    template <class T, class V> Fields& add(const char* name, V T::*member);
    // A setter method taking double, int, bool or std::string (computed labels and the like).
    template <class T, class V> Fields& add(const char* name, void (T::*setter)(V));
    std::vector<FieldDef>& defs() { return m_defs; }

private:
    // Out of line: the templates only pick the accessors.
    Fields& add_def(const char* name, const char* type, FieldSet set, FieldGet get);
    std::vector<FieldDef> m_defs;
};

using CollisionCall = BoundCall<void(Instance& self, Instance& other)>;

struct CollisionDef {
    int other_slot = -1;  // type slot of the other kind
    CollisionCall call;
};

class Collisions {
public:
    // Self's handler for overlapping an Other (or a descendant of it).
    template <class Self, class Other> Collisions& add(void (Self::*handler)(Other&));
    std::vector<CollisionDef>& defs() { return m_defs; }

private:
    Collisions& add_def(int other_slot, CollisionCall call);
    std::vector<CollisionDef> m_defs;
};

// Handlers a kind overrides (its own or a parent's); the frame loop skips the rest.
enum HandlerBit : uint32_t {
    h_begin_step = 1u << 0, h_step = 1u << 1, h_end_step = 1u << 2, h_alarm = 1u << 3,
    h_key_press = 1u << 4, h_key_release = 1u << 5, h_any_key_press = 1u << 6, h_any_key_release = 1u << 7,
    h_global_left_press = 1u << 8, h_global_left_release = 1u << 9, h_animation_end = 1u << 10,
    h_draw = 1u << 11, h_draw_end = 1u << 12, h_draw_gui = 1u << 13, h_pad = 1u << 14,
    h_room_start = 1u << 15, h_room_end = 1u << 16, h_collision = 1u << 17,
    h_all = ~0u,
};

namespace detail {
template <class T> constexpr uint32_t handler_bits() {
#define RT_BIT(fn, bit) (std::is_same_v<decltype(&T::fn), decltype(&Instance::fn)> ? 0u : static_cast<uint32_t>(bit))
    return RT_BIT(on_begin_step, h_begin_step) | RT_BIT(on_step, h_step) | RT_BIT(on_end_step, h_end_step) |
           RT_BIT(on_alarm, h_alarm) | RT_BIT(on_key_press, h_key_press) | RT_BIT(on_key_release, h_key_release) |
           RT_BIT(on_any_key_press, h_any_key_press) | RT_BIT(on_any_key_release, h_any_key_release) |
           RT_BIT(on_global_left_press, h_global_left_press) |
           RT_BIT(on_global_left_release, h_global_left_release) | RT_BIT(on_animation_end, h_animation_end) |
           RT_BIT(on_draw, h_draw) | RT_BIT(on_draw_end, h_draw_end) | RT_BIT(on_draw_gui, h_draw_gui) |
           RT_BIT(on_pad_connected, h_pad) | RT_BIT(on_pad_lost, h_pad) | RT_BIT(on_room_start, h_room_start) |
           RT_BIT(on_room_end, h_room_end);
#undef RT_BIT
}
}  // namespace detail

struct KindInfo {
    std::string name;
    KindId id = -1;
    KindId parent = -1;
    std::vector<KindId> chain;  // root .. this kind
    KindDefaults props;
    uint32_t handlers = 0;      // HandlerBit set
    int sprite = -1, mask = -1; // resolved sprite indices (Kinds::resolve_sprites)
    bool sprites_resolved = false;
    std::unique_ptr<Instance> (*make)() = nullptr;
    void (*assign)(Instance& to, const Instance& from) = nullptr;  // copies this kind's part (kind change)
    bool (*test)(const Instance&) = nullptr;                       // is the object a this-kind
    std::unique_ptr<Instance> prototype;
    std::vector<FieldDef> fields;
    std::vector<CollisionDef> collisions;
    std::vector<std::pair<KindId, size_t>> collision_kinds;  // resolved other kind per collision
};

// The class-specific part of a kind, one constant per class (Kinds::add<T> only picks it).
struct KindHooks {
    std::unique_ptr<Instance> (*make)();
    void (*assign)(Instance& to, const Instance& from);  // null for kinds that can't be copied
    bool (*test)(const Instance&);
    void (*fields)(Fields&);          // null when the kind has no fields
    void (*collisions)(Collisions&);  // null when the kind has no collisions
    int (*slot)();                    // detail::type_slot<T>
    uint32_t handlers;
};

class Sprites;

class Kinds {
public:
    Kinds();
    ~Kinds();
    // Registers T under a name and returns its id; a name or class registered twice stops the program.
    template <class T> KindId add(const char* name, const KindProps& props = {});
    // Id by name, -1 unknown.
    KindId find(std::string_view name) const;
    // Id of a C++ kind, -1 when it was never registered.
    template <class T> KindId id_of() const { return slot_kind(detail::type_slot<T>()); }
    KindId slot_kind(int slot) const { return slot >= 0 && slot < (int)m_by_slot.size() ? m_by_slot[slot] : -1; }
    const KindInfo& info(KindId kind) const { return *m_kinds[kind]; }
    KindInfo& info(KindId kind) { return *m_kinds[kind]; }
    int count() const { return static_cast<int>(m_kinds.size()); }
    // True when `kind` is `ancestor` or descends from it.
    bool is_a(KindId kind, KindId ancestor) const {
        if (kind < 0 || ancestor < 0 || kind >= count() || ancestor >= count()) return false;
        const auto& c = m_kinds[kind]->chain;
        const auto& a = m_kinds[ancestor]->chain;
        return a.size() <= c.size() && c[a.size() - 1] == ancestor;
    }
    // Deepest kind both descend from, -1 when none.
    KindId common_ancestor(KindId a, KindId b) const;
    // Looks up a kind's sprite and mask by name, once (again after the sprite table reloads).
    const KindInfo& resolve_sprites(KindId kind, Sprites& sprites);
    // Fields of a kind by name (built-ins first), null when unknown.
    const FieldDef* field(KindId kind, std::string_view name) const;
    // Settable built-in fields (depth, visible, image_speed, ...).
    const std::vector<FieldDef>& builtin_fields() const { return m_builtin; }

private:
    KindId add_kind(const char* name, const KindProps& props, const KindHooks& hooks);
    KindId add_info(std::unique_ptr<KindInfo> info, int slot);
    std::vector<std::unique_ptr<KindInfo>> m_kinds;
    std::unordered_map<std::string, KindId> m_by_name;
    std::vector<KindId> m_by_slot;
    std::vector<std::vector<KindId>> m_ancestors;  // by kind: the registered kinds it is an instance of
    std::vector<FieldDef> m_builtin;
};

// ---- Templates ----

namespace detail {
std::string set_number(double& to, const FieldValue& v);
std::string set_int(int& to, const FieldValue& v);
std::string set_colour(uint32_t& to, const FieldValue& v);
std::string set_bool(bool& to, const FieldValue& v);
std::string set_text(std::string& to, const FieldValue& v);
template <class V> constexpr const char* type_of() {
    if constexpr (std::is_same_v<V, double>) return "float";
    else if constexpr (std::is_same_v<V, int>) return "int";
    else if constexpr (std::is_same_v<V, uint32_t>) return "color";
    else if constexpr (std::is_same_v<V, bool>) return "bool";
    else return "string";
}
template <class V> std::string set_value(V& to, const FieldValue& v) {
    if constexpr (std::is_same_v<V, double>) return set_number(to, v);
    else if constexpr (std::is_same_v<V, int>) return set_int(to, v);
    else if constexpr (std::is_same_v<V, uint32_t>) return set_colour(to, v);
    else if constexpr (std::is_same_v<V, bool>) return set_bool(to, v);
    else {
        static_assert(std::is_same_v<V, std::string>, "room fields are double, int, uint32_t, bool or std::string");
        return set_text(to, v);
    }
}
template <class V> FieldValue get_value(const V& v) {
    if constexpr (std::is_same_v<V, double> || std::is_same_v<V, bool> || std::is_same_v<V, std::string>) return v;
    else return static_cast<int64_t>(v);
}

// The accessors take the member as one of Instance (the kinds derive from it), so one per
// field type serves every kind.
template <class V> std::string set_member(const FieldSet::Bound& b, Instance& i, const FieldValue& v) {
    return set_value(i.*b.as<V Instance::*>(), v);
}
template <class V> FieldValue get_member(const FieldGet::Bound& b, const Instance& i) {
    return get_value(i.*b.as<V Instance::*>());
}
template <class V> std::string call_setter(const FieldSet::Bound& b, Instance& i, const FieldValue& v) {
    std::remove_cvref_t<V> value{};
    std::string error = set_value(value, v);
    if (error.empty()) (i.*b.as<void (Instance::*)(V)>())(value);
    return error;
}
template <class Other> void call_handler(const CollisionCall::Bound& b, Instance& self, Instance& other) {
    (self.*b.as<void (Instance::*)(Other&)>())(static_cast<Other&>(other));
}

template <class T> std::unique_ptr<Instance> make_kind() { return std::unique_ptr<Instance>(new T()); }
template <class T> void assign_kind(Instance& to, const Instance& from) {
    static_cast<T&>(to) = static_cast<const T&>(from);
}
template <class T> bool is_kind(const Instance& i) { return dynamic_cast<const T*>(&i) != nullptr; }
template <class T> void fields_of(Fields& f) { T::fields(f); }
template <class T> void collisions_of(Collisions& c) { T::collisions(c); }

template <class T> constexpr KindHooks hooks_for() {
    KindHooks h{&make_kind<T>, nullptr, &is_kind<T>, nullptr, nullptr, &type_slot<T>, handler_bits<T>()};
    if constexpr (std::is_copy_assignable_v<T>) h.assign = &assign_kind<T>;
    if constexpr (requires(Fields& f) { T::fields(f); }) h.fields = &fields_of<T>;
    if constexpr (requires(Collisions& c) { T::collisions(c); }) h.collisions = &collisions_of<T>;
    return h;
}
template <class T> inline constexpr KindHooks kind_hooks = hooks_for<T>();
}  // namespace detail

template <class T, class V> Fields& Fields::add(const char* name, V T::*member) {
    const auto m = static_cast<V Instance::*>(member);
    return add_def(name, detail::type_of<V>(), {&detail::set_member<V>, m}, {&detail::get_member<V>, m});
}

template <class T, class V> Fields& Fields::add(const char* name, void (T::*setter)(V)) {
    return add_def(name, detail::type_of<std::remove_cvref_t<V>>(),
                   {&detail::call_setter<V>, static_cast<void (Instance::*)(V)>(setter)}, nullptr);
}

template <class Self, class Other> Collisions& Collisions::add(void (Self::*handler)(Other&)) {
    return add_def(detail::type_slot<Other>(),
                   {&detail::call_handler<Other>, static_cast<void (Instance::*)(Other&)>(handler)});
}

template <class T> KindId Kinds::add(const char* name, const KindProps& props) {
    static_assert(std::is_base_of_v<Instance, T>, "a kind derives from rt::Instance");
    static_assert(std::is_default_constructible_v<T>, "a kind is default constructible");
    return add_kind(name, props, detail::kind_hooks<T>);
}

}  // namespace rt
