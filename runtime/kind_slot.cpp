/*
 * Keeps a list of the live slots, which each slot joins when constructed and leaves when
 * destroyed, so that one check can visit them all once binding and registration are done.
 */
#include "runtime/kind_slot.h"

#include <string>
#include <vector>

#include "runtime/check.h"

namespace rt {

namespace {

// Slots are globals of the game's headers; a function-local list is there before any of them.
std::vector<const KindSlotBase*>& slots() {
    // Built inside the first slot's constructor, so for global slots it is also destroyed after
    // them and their destructors can still erase from it.
    static std::vector<const KindSlotBase*> list;
    return list;
}

}  // namespace

KindSlotBase::KindSlotBase(const char* role) : m_role(role) { slots().push_back(this); }

KindSlotBase::~KindSlotBase() { std::erase(slots(), this); }

KindId KindSlotBase::id() const {
    KindId k = bound() ? kinds().slot_kind(m_type_slot) : -1;
    if (k < 0) {
        const std::string message = std::string("kind slot \"") + m_role + "\" is not bound to a registered kind";
        RT_CHECK(false, message.c_str());
    }
    return k;
}

void check_kind_slots(const Kinds& kinds) {
    for (const KindSlotBase* slot : slots()) {
        // Unbound is tested first because such a slot holds -1, which stands for no class to look
        // up.
        const char* problem = !slot->bound() ? "was never bound"
                              : kinds.slot_kind(slot->type_slot()) < 0 ? "is bound to a class that is not registered"
                                                                        : nullptr;
        if (problem) {
            const std::string message = std::string("kind slot \"") + slot->role() + "\" " + problem;
            RT_CHECK(false, message.c_str());
        }
    }
}

}  // namespace rt
