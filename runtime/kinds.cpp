// Kind registry: names, the class hierarchy found from prototypes, fields.
#include "runtime/kinds.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <optional>

#include "runtime/check.h"
#include "runtime/numbers.h"
#include "runtime/sprites.h"

namespace rt {

namespace detail {

// Gives a class its number on first use. If two threads draw 5 and 6 for the same slot and the
// first exchange wins, the other fails, finds 5 in `expected` and returns that, so both agree.
int claim_type_slot(std::atomic<int>& slot) {
    static std::atomic<int> next{0};
    int expected = -1;
    const int mine = next++;
    // A number lost to a race is only a gap in the registries' slot tables.
    return slot.compare_exchange_strong(expected, mine, std::memory_order_acq_rel) ? mine : expected;
}

// Like the other setters here, returns an empty string on success, or a message with the target
// left unchanged.
std::string set_number(double& to, const FieldValue& v) {
    if (auto* d = std::get_if<double>(&v)) return to = *d, "";
    if (auto* i = std::get_if<int64_t>(&v)) return to = static_cast<double>(*i), "";
    return std::string("expected a number, got ") + field_type_name(v);
}

std::string set_int(int& to, const FieldValue& v) {
    std::optional<int> n;
    if (auto* i = std::get_if<int64_t>(&v)) {
        // 3000000000 is above INT_MAX, so `n` stays empty and the range message below is returned
        // instead of a wrapped value.
        if (*i >= INT_MIN && *i <= INT_MAX) n = static_cast<int>(*i);
    } else if (auto* d = std::get_if<double>(&v); d && std::floor(*d) == *d) {
        // Only whole values get here: 3.0 does, while 3.5 and NaN fail the floor test and get the
        // type message.
        n = checked_int(*d);
    } else {
        return std::string("expected an int, got ") + field_type_name(v);
    }
    if (!n) return "beyond the int range";
    to = *n;
    return "";
}

std::string set_colour(uint32_t& to, const FieldValue& v) {
    // Takes integers from 0 to 0xFFFFFF only. A whole float such as 255.0 is refused, unlike in
    // set_int, and an integer out of range gets the same message as a wrong type.
    if (auto* i = std::get_if<int64_t>(&v); i && *i >= 0 && *i <= 0xFFFFFF) return to = static_cast<uint32_t>(*i), "";
    return std::string("expected a colour, got ") + field_type_name(v);
}

std::string set_bool(bool& to, const FieldValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return to = *b, "";
    return std::string("expected a bool, got ") + field_type_name(v);
}

std::string set_text(std::string& to, const FieldValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return to = *s, "";
    return std::string("expected a string, got ") + field_type_name(v);
}

}  // namespace detail

const char* field_type_name(const FieldValue& v) {
    // The numbers are positions in the variant, so reordering its alternatives means reordering
    // these cases.
    switch (v.index()) {
        case 0: return "bool";
        case 1: return "int";
        case 2: return "float";
        default: return "string";
    }
}

namespace {

// The member's type V selects the setter, the getter and the type name together, so the three
// can't disagree.
template <class V> FieldDef builtin(std::string name, V Instance::*member) {
    return {std::move(name), detail::type_of<V>(), {&detail::set_member<V>, member}, {&detail::get_member<V>, member}};
}

// The bound value is the alarm's number, used as the array index.
std::string set_alarm(const FieldSet::Bound& b, Instance& i, const FieldValue& v) {
    return detail::set_int(i.alarm[b.as<int>()], v);
}

FieldValue get_alarm(const FieldGet::Bound& b, const Instance& i) {
    return FieldValue{static_cast<int64_t>(i.alarm[b.as<int>()])};
}

}  // namespace

Kinds::Kinds() {
    m_builtin = {
        builtin("x", &Instance::x),
        builtin("y", &Instance::y),
        builtin("depth", &Instance::depth),
        builtin("visible", &Instance::visible),
        builtin("persistent", &Instance::persistent),
        builtin("image_speed", &Instance::image_speed),
        builtin("image_index", &Instance::image_index),
        builtin("image_xscale", &Instance::image_xscale),
        builtin("image_yscale", &Instance::image_yscale),
        builtin("image_angle", &Instance::image_angle),
        builtin("image_blend", &Instance::image_blend),
        builtin("image_alpha", &Instance::image_alpha),
        builtin("hspeed", &Instance::hspeed),
        builtin("vspeed", &Instance::vspeed),
        builtin("gravity", &Instance::gravity),
        builtin("gravity_direction", &Instance::gravity_direction),
        builtin("sprite_index", &Instance::sprite_index),
        builtin("mask_index", &Instance::mask_index),
    };
    // An array element has no member pointer, so alarms bind their number and use their own
    // accessors.
    for (int n = 0; n < k_alarm_count; ++n) {
        m_builtin.push_back({"alarm" + std::to_string(n), "int", {&set_alarm, n}, {&get_alarm, n}});
    }
}

Kinds::~Kinds() = default;

Fields& Fields::add_def(const char* name, const char* type, FieldSet set, FieldGet get) {
    RT_CHECK(name != nullptr, "a field has a name");
    m_defs.push_back({name, type, set, get});
    return *this;
}

// Holds the partner's type slot, not its kind id, because the partner may be registered later;
// add_info turns slots into ids.
Collisions& Collisions::add_def(int other_slot, CollisionCall call) {
    m_defs.push_back({other_slot, call});
    return *this;
}

KindId Kinds::add_kind(const char* name, const KindProps& props, const KindHooks& hooks) {
    RT_CHECK(name != nullptr, "a kind is registered with a name");
    auto info = std::make_unique<KindInfo>();
    info->name = name;
    // Building a std::string from null is undefined, so null becomes empty, which resolve_sprites
    // reads as no sprite or no mask.
    const auto text = [](const char* t) { return std::string(t ? t : ""); };
    info->props = {text(props.sprite), text(props.mask), props.depth, props.visible, props.persistent};
    info->make = hooks.make;
    info->assign = hooks.assign;
    info->test = hooks.test;
    info->handlers = hooks.handlers;
    if (hooks.fields) {
        Fields f;
        hooks.fields(f);
        info->fields = std::move(f.defs());
    }
    if (hooks.collisions) {
        Collisions c;
        hooks.collisions(c);
        info->collisions = std::move(c.defs());
        // Set only when the hook really added a collision, so an empty list doesn't mark the kind
        // as having one.
        if (!info->collisions.empty()) info->handlers |= h_collision;
    }
    return add_info(std::move(info), hooks.slot());
}

KindId Kinds::find(std::string_view name) const {
    auto it = m_by_name.find(std::string(name));
    return it == m_by_name.end() ? -1 : it->second;
}

KindId Kinds::add_info(std::unique_ptr<KindInfo> info, int slot) {
    if (m_by_name.count(info->name)) {
        const std::string message = "kind \"" + info->name + "\" registered twice";
        RT_CHECK(false, message.c_str());
    }
    // The table reaches only to the highest slot registered so far, so the size test must come
    // before the lookup.
    if (slot < static_cast<int>(m_by_slot.size()) && m_by_slot[slot] >= 0) {
        const std::string message = "kind \"" + info->name + "\": this class is already registered as \"" +
                                    m_kinds[m_by_slot[slot]]->name + "\"";
        RT_CHECK(false, message.c_str());
    }
    // The id is the index the kind will have in m_kinds, so it is taken before the push_back
    // below.
    KindId id = static_cast<KindId>(m_kinds.size());
    info->id = id;
    info->prototype = info->make();
    m_by_name[info->name] = id;
    // With 3 entries and slot 5, the table grows to 6, and the skipped slots 3 and 4 hold -1 for
    // unregistered.
    if (slot >= static_cast<int>(m_by_slot.size())) m_by_slot.resize(slot + 1, -1);
    m_by_slot[slot] = id;
    m_kinds.push_back(std::move(info));

    // The class hierarchy decides the parents: a kind's ancestors are the registered kinds its
    // prototype is an instance of; its parent is the deepest of them. Registration order is free:
    // only the pairs with the new kind are tested (each list stays in id order), then every parent
    // and chain is recomputed. Testing every pair on every add made start-up take a third of a second.
    const int n = count();
    auto& ancestors = m_ancestors;
    ancestors.emplace_back();
    // Both directions are tested because a parent class may be registered after its child. The new
    // id is the highest, so appending it keeps the older lists sorted.
    for (int a = 0; a < id; ++a) {
        if (m_kinds[a]->test(*m_kinds[id]->prototype)) ancestors[id].push_back(a);
        if (m_kinds[id]->test(*m_kinds[a]->prototype)) ancestors[a].push_back(id);
    }
    for (int k = 0; k < n; ++k) {
        KindId parent = -1;
        size_t best = 0;
        // The deepest ancestor is the one with the most ancestors itself. For A, B deriving from A
        // and C deriving from B, C's candidates are A with 0 and B with 1, so B wins. The sizes
        // are right only once the loop above has finished every list.
        for (KindId a : ancestors[k])
            if (parent < 0 || ancestors[a].size() > best) parent = a, best = ancestors[a].size();
        m_kinds[k]->parent = parent;
    }
    // A separate pass, since walking up from one kind needs the final parents of all those above
    // it.
    for (int k = 0; k < n; ++k) {
        std::vector<KindId> chain;
        // Inserting at the front puts the root first and the kind itself last, the order
        // common_ancestor relies on.
        for (KindId c = k; c >= 0; c = m_kinds[c]->parent) chain.insert(chain.begin(), c);
        m_kinds[k]->chain = std::move(chain);
    }
    // Resolve collision partners whose kinds are known now.
    for (auto& kind : m_kinds) {
        // Rebuilt from empty on every registration, otherwise pairs found earlier would be listed
        // again.
        kind->collision_kinds.clear();
        for (size_t c = 0; c < kind->collisions.size(); ++c) {
            KindId other = slot_kind(kind->collisions[c].other_slot);
            // `c` is the index into the kind's own collisions. A partner not yet registered is
            // left out until a later registration runs this loop again.
            if (other >= 0) kind->collision_kinds.push_back({other, c});
        }
    }
    return id;
}

KindId Kinds::common_ancestor(KindId a, KindId b) const {
    if (a < 0 || b < 0) return -1;
    const auto& ca = m_kinds[a]->chain;
    const auto& cb = m_kinds[b]->chain;
    KindId common = -1;
    // Chains {0, 1, 3} and {0, 1, 4} agree up to 1, which is the result. Different roots give -1,
    // and a kind compared with itself gives itself.
    for (size_t i = 0; i < ca.size() && i < cb.size() && ca[i] == cb[i]; ++i) common = ca[i];
    return common;
}

const KindInfo& Kinds::resolve_sprites(KindId kind, Sprites& sprites) {
    KindInfo& info = *m_kinds[kind];
    // The names are looked up once, on the first call for the kind; later calls return the stored
    // indices whatever `sprites` they pass.
    if (!info.sprites_resolved) {
        info.sprite = info.props.sprite.empty() ? Sprites::none : sprites.index(info.props.sprite);
        info.mask = info.props.mask.empty() ? -1 : sprites.index(info.props.mask);
        info.sprites_resolved = true;
    }
    return info;
}

const FieldDef* Kinds::field(KindId kind, std::string_view name) const {
    // Built-ins come first, so a kind's field with the same name is never reached, and they are
    // found even for kind -1.
    for (const auto& f : m_builtin)
        if (f.name == name) return &f;
    if (kind < 0) return nullptr;
    // The kind's own table holds its parents' fields when it calls the parent's fields() first;
    // otherwise look up the chain.
    for (KindId k = kind; k >= 0; k = m_kinds[k]->parent)
        for (const auto& f : m_kinds[k]->fields)
            if (f.name == name) return &f;
    return nullptr;
}

}  // namespace rt
