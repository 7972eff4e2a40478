// The instances of the running game: lifecycle, order, activation, queries.
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/check.h"
#include "runtime/screen.h"
#include "runtime/sprites.h"

namespace rt {

namespace {
// Ids are dense: make hands them out in steps of one and appends one slot to m_by_id each time, so
// the slot is id - k_first_id (id 100003 is slot 2). Slots are set to null but not removed, or the
// later ids would point at the wrong instance.
constexpr Id k_first_id = 100001;
}

// The grid starts at screen size; set_bounds lays it out again for another area.
World::World(Kinds& kinds, Sprites& sprites) : m_kinds(kinds), m_sprites(sprites), m_next_id(k_first_id) {
    m_grid.reset(k_screen_width, k_screen_height);
}

World::~World() = default;

// ---- Lifecycle ----

Instance* World::make(KindId kind, double x, double y) {
    if (kind < 0 || kind >= m_kinds.count()) {
        const std::string message = "create: kind id " + std::to_string(kind) + " is not a registered kind";
        RT_CHECK(false, message.c_str());
    }
    // The kind has to be in range by now, since it is used to look up the factory and the sprite
    // data.
    const KindInfo& info = m_kinds.resolve_sprites(kind, m_sprites);
    std::unique_ptr<Instance> obj = info.make();
    Instance* i = obj.get();
    i->m_world = this;
    // The id and the push onto m_by_id below belong together: without one of them, every later id
    // would miss its slot.
    i->m_id = m_next_id++;
    i->m_kind = kind;
    i->m_handlers = info.handlers;
    // The order only grows here, so a new instance is the youngest and link can append it without
    // searching.
    i->m_order = m_next_order++;
    i->x = i->xstart = i->xprevious = x;
    i->y = i->ystart = i->yprevious = y;
    i->sprite_index = info.sprite;
    i->mask_index = info.mask;
    i->depth = info.props.depth;
    i->visible = info.props.visible;
    i->persistent = info.props.persistent;
    m_owned.push_back(std::move(obj));
    m_by_id.push_back(i);
    // These three come last because they read what was set above: link needs the kind and order,
    // grid_update the position, scale, sprite and mask. on_create has not run yet; that is left to
    // start.
    link(i);
    grid_update(*i);
    depth_join(i);
    return i;
}

// Only queues the instance; the next depth_order sorts it in. Already being listed or queued makes
// this a no-op, so an instance is never drawn twice.
void World::depth_join(Instance* inst) {
    if (inst->m_depth_slot >= 0 || inst->m_depth_pending) return;
    inst->m_depth_pending = true;
    m_depth_new.push_back(inst);
}

void World::depth_leave(Instance* inst) {
    if (inst->m_depth_slot >= 0) {
        // The entry is nulled, not erased, so the slots stored in the other instances stay right
        // until depth_order closes the gaps.
        m_depth_list[inst->m_depth_slot] = nullptr;
        inst->m_depth_slot = -1;
    }
    if (inst->m_depth_pending) {
        m_depth_new.erase(std::find(m_depth_new.begin(), m_depth_new.end(), inst));
        inst->m_depth_pending = false;
    }
}

// Highest depth first, and the older instance first among equals. The result is the live list, not
// a copy: an instance that leaves afterwards becomes a null entry in it, which a caller walking
// the list must expect.
const std::vector<Instance*>& World::depth_order() {
    // NaN counts as depth 0. Compared as it is, it would be neither before nor after any number,
    // and the sorts need a consistent order.
    auto key = [](double d) { return std::isnan(d) ? 0.0 : d; };
    auto before = [&](const Instance* a, const Instance* b) {
        double da = key(a->depth), db = key(b->depth);
        return da > db || (da == db && a->m_order < b->m_order);
    };
    // The nulls left by depth_leave must go first, because the comparison dereferences its
    // arguments.
    m_depth_list.erase(std::remove(m_depth_list.begin(), m_depth_list.end(), nullptr), m_depth_list.end());
    // Depths change rarely and by little: insertion sort is linear on nearly sorted data.
    for (size_t a = 1; a < m_depth_list.size(); ++a) {
        Instance* v = m_depth_list[a];
        size_t b = a;
        // Depths 5, 3, 4 show one pass: 4 moves ahead of 3, then stops behind 5, giving 5, 4, 3.
        for (; b > 0 && before(v, m_depth_list[b - 1]); --b) m_depth_list[b] = m_depth_list[b - 1];
        m_depth_list[b] = v;
    }
    if (!m_depth_new.empty()) {
        std::sort(m_depth_new.begin(), m_depth_new.end(), before);
        // Marks where the old entries end and the new ones begin. Both runs are sorted by now,
        // which inplace_merge requires.
        size_t kept = m_depth_list.size();
        for (Instance* i : m_depth_new) i->m_depth_pending = false;
        m_depth_list.insert(m_depth_list.end(), m_depth_new.begin(), m_depth_new.end());
        m_depth_new.clear();
        std::inplace_merge(m_depth_list.begin(), m_depth_list.begin() + kept, m_depth_list.end(), before);
    }
    // Any entry may have moved, so every slot is written again; depth_leave trusts these numbers
    // to null the right entry.
    for (size_t n = 0; n < m_depth_list.size(); ++n) m_depth_list[n]->m_depth_slot = static_cast<int>(n);
    return m_depth_list;
}

void World::link(Instance* inst) {
    // Kinds may have been registered since the last link. Until then m_lists can be shorter than
    // the kind table, which is why the lookups by kind take an index past its end as "no
    // instances".
    if (m_lists.size() < static_cast<size_t>(m_kinds.count())) m_lists.resize(m_kinds.count());
    insert_ordered(m_all, inst);
    usable_changed();
    // The instance enters the list of each kind in its chain, so a query for one kind reads a
    // single list.
    for (KindId k : m_kinds.info(inst->m_kind).chain) insert_ordered(m_lists[k].members, inst);
}

void World::unlink_kind_lists(Instance* inst) {
    for (KindId k : m_kinds.info(inst->m_kind).chain) erase_from(m_lists[k].members, inst);
}

// Keeps the list sorted by m_order, on which the binary searches in this class depend. New
// instances take the append path; attached or changed ones can be older. With orders 4 and 9 in
// the list, 6 goes in before 9.
void World::insert_ordered(std::vector<Instance*>& list, Instance* inst) {
    if (list.empty() || list.back()->m_order < inst->m_order) {
        list.push_back(inst);
        return;
    }
    auto it = std::lower_bound(list.begin(), list.end(), inst->m_order,
                               [](const Instance* a, uint64_t o) { return a->m_order < o; });
    list.insert(it, inst);
}

void World::erase_from(std::vector<Instance*>& list, Instance* inst) {
    auto it = std::lower_bound(list.begin(), list.end(), inst->m_order,
                               [](const Instance* a, uint64_t o) { return a->m_order < o; });
    // The search finds the order, but the pointer decides: entries of equal order are walked until
    // this very instance turns up. If it is not there, the list stays as it is.
    while (it != list.end() && (*it)->m_order == inst->m_order) {
        if (*it == inst) {
            list.erase(it);
            return;
        }
        ++it;
    }
}

// Makes the instance without running on_create, so a caller can place several before any of them
// starts.
Instance* World::place(KindId kind, double x, double y) { return make(kind, x, y); }

void World::start(Instance& inst) {
    if (inst.m_created || !inst.m_alive) return;
    // Set before the handler runs, so a start from within on_create does not run it a second time.
    inst.m_created = true;
    call(inst, [](Instance& i) { i.on_create(); });
}

// on_create has already run when the caller gets the pointer. Fields the caller sets after that
// reach the grid because touch has the next sync look at the instance again.
Instance* World::create(KindId kind, double x, double y) {
    Instance* i = make(kind, x, y);
    start(*i);
    touch(*i);  // the creator sets fields next
    return i;
}

void World::destroy(Instance& inst) {
    if (!inst.m_alive || inst.m_destroying) return;
    // Keeps a destroy from within the two handlers from starting over. m_alive stays true until
    // both are done, so find_any still returns the instance to them.
    inst.m_destroying = true;
    call(inst, [](Instance& i) { i.on_destroy(); });
    call(inst, [](Instance& i) { i.on_clean_up(); });
    inst.m_alive = false;
    usable_changed();
    grid_remove(inst);
    depth_leave(&inst);
    // The object itself stays in m_owned and m_all until free_dead, so pointers to it remain valid
    // until then and walks over the lists have to skip the dead.
    m_dead_pending = true;
}

// An object cannot change its type, so a new one of the asked kind takes over the id and the place
// in the lists, while the old one is left dead for free_dead. Callers must go on with the returned
// pointer.
Instance* World::change_kind(Instance& old, KindId kind) {
    if (kind < 0 || kind >= m_kinds.count()) {
        // The caller would write through a pointer of the wrong type.
        const std::string message =
            "change of \"" + m_kinds.info(old.m_kind).name + "\" into a kind that is not registered";
        RT_CHECK(false, message.c_str());
    }
    // An instance on its way out (destroyed, in its destroy or clean-up) gets no new life and no create.
    if (!old.m_alive || old.m_destroying) return stand_in(old, kind);
    const KindInfo& info = m_kinds.resolve_sprites(kind, m_sprites);
    // Grid and depth list hold pointers to the old object, so it leaves both before the new one
    // takes its place.
    grid_remove(old);
    depth_leave(&old);
    std::unique_ptr<Instance> obj = info.make();
    Instance* n = obj.get();
    // Everything the two kinds share is kept: the common ancestor's part (its fields and the
    // built-in state), or the built-in state alone.
    KindId common = m_kinds.common_ancestor(old.m_kind, kind);
    if (common >= 0 && m_kinds.info(common).assign) m_kinds.info(common).assign(*n, old);
    else static_cast<Instance&>(*n) = old;
    const KindInfo& old_info = m_kinds.info(old.m_kind);
    // The copy above also brought over the old object's bookkeeping. It has to be reset: a copied
    // m_touched, for instance, would make touch skip the new object although only the old one is
    // in the list.
    n->m_kind = kind;
    n->m_handlers = info.handlers;
    n->sprite_index = info.sprite;
    n->mask_index = info.mask;
    n->m_created = false;
    n->m_destroying = false;
    n->m_touched = false;
    n->m_in_grid = false;
    n->m_depth_slot = -1;
    n->m_depth_pending = false;
    old.m_alive = false;
    usable_changed();
    m_dead_pending = true;

    m_by_id[old.m_id - k_first_id] = n;
    // Swapped in place, so the new object keeps the old one's position in the creation order.
    auto it = std::lower_bound(m_all.begin(), m_all.end(), old.m_order,
                               [](const Instance* a, uint64_t o) { return a->m_order < o; });
    if (it != m_all.end() && *it == &old) *it = n;
    if (m_lists.size() < static_cast<size_t>(m_kinds.count())) m_lists.resize(m_kinds.count());
    const auto& new_chain = info.chain;
    // Lists of kinds in both chains get the pointer swapped, those only in the old chain lose it,
    // and those only in the new chain gain it below. Going from chain A, P to chain B, P swaps in
    // P, erases from A and inserts into B.
    for (KindId k : old_info.chain) {
        auto& list = m_lists[k].members;
        if (std::find(new_chain.begin(), new_chain.end(), k) != new_chain.end()) {
            auto p = std::lower_bound(list.begin(), list.end(), old.m_order,
                                      [](const Instance* a, uint64_t o) { return a->m_order < o; });
            if (p != list.end() && *p == &old) *p = n;
        } else {
            erase_from(list, &old);
        }
    }
    for (KindId k : new_chain)
        if (std::find(old_info.chain.begin(), old_info.chain.end(), k) == old_info.chain.end())
            insert_ordered(m_lists[k].members, n);
    // Handed over before on_create runs, so the world already owns the object if that handler
    // destroys it.
    m_owned.push_back(std::move(obj));
    grid_update(*n);
    if (n->m_active) depth_join(n);
    // An inactive instance is marked as created without running on_create, so a later start does
    // nothing for it.
    if (n->m_active) start(*n);
    else n->m_created = true;
    touch(*n);
    return n;
}

Instance* World::stand_in(const Instance& old, KindId kind) {
    // The old object already fits the asked type, so the caller can write to it directly.
    if (m_kinds.is_a(old.m_kind, kind)) return const_cast<Instance*>(&old);
    // Code after a refused change writes to the object it is handed: give it one of the asked
    // kind, dead from the start and freed with the frame, like a create that destroyed itself.
    std::unique_ptr<Instance> obj = m_kinds.resolve_sprites(kind, m_sprites).make();
    Instance* n = obj.get();
    // The copy shares the old id but is entered neither in m_by_id nor in the lists, so lookups by
    // id or kind do not find it.
    static_cast<Instance&>(*n) = old;
    n->m_kind = kind;
    n->m_alive = false;
    n->m_in_grid = n->m_touched = n->m_depth_pending = false;
    n->m_depth_slot = -1;
    m_owned.push_back(std::move(obj));
    m_dead_pending = true;
    return n;
}

// ---- Lookup ----

Instance* World::find_any(Id id) {
    size_t idx = static_cast<size_t>(id - k_first_id);
    // An id below the first one wraps to a huge index, and both ends are tested before the vector
    // is read.
    if (id < k_first_id || idx >= m_by_id.size()) return nullptr;
    Instance* i = m_by_id[idx];
    return i && i->m_alive ? i : nullptr;
}

// Hides deactivated instances, which find_any still returns.
Instance* World::find(Id id) {
    Instance* i = find_any(id);
    return i && i->m_active ? i : nullptr;
}

// A negative kind means all instances. The lists are in creation order, so the first usable entry
// is also the oldest.
Instance* World::first(KindId kind) {
    if (kind >= static_cast<int>(m_lists.size())) return nullptr;
    const auto& list = kind < 0 ? m_all : m_lists[kind].members;
    for (Instance* i : list)
        if (usable(i)) return i;
    return nullptr;
}

int World::count(KindId kind) const {
    if (kind >= static_cast<int>(m_lists.size())) return 0;
    const auto& list = kind < 0 ? m_all : m_lists[kind].members;
    int n = 0;
    for (const Instance* i : list) n += usable(i);
    return n;
}

int World::active_count() const { return count(-1); }

// The list is rebuilt only after something has changed who is usable. The reference is to the
// member itself, so a later rebuild changes what the caller sees.
const std::vector<Instance*>& World::usable_all() {
    if (m_usable_dirty) make_usable_list();
    return m_usable;
}

void World::make_usable_list() {
    m_usable.clear();
    m_usable_handlers.clear();
    for (Instance* i : m_all) {
        if (!usable(i)) continue;
        m_usable.push_back(i);
        // Both vectors are filled in step: the handlers at index n belong to the instance at index
        // n.
        m_usable_handlers.push_back(i->m_handlers);
    }
    m_usable_dirty = false;
}

// Ids are stored instead of pointers, so a loop can look each one up again and notice that an
// earlier step destroyed it. Each nested call takes the next vector, which leaves the outer loop's
// ids alone, and the unique_ptr keeps references valid when m_snapshots grows.
std::vector<Id>& World::push_snapshot(KindId kind) {
    if (m_snapshot_depth >= static_cast<int>(m_snapshots.size()))
        m_snapshots.push_back(std::make_unique<std::vector<Id>>());
    std::vector<Id>& ids = *m_snapshots[m_snapshot_depth++];
    ids.clear();
    // The level is already taken here, so an empty result has to be given back like any other.
    if (kind >= static_cast<int>(m_lists.size())) return ids;
    const auto& list = kind < 0 ? m_all : m_lists[kind].members;
    for (const Instance* i : list)
        if (usable(i)) ids.push_back(i->m_id);
    return ids;
}

// ---- Activation ----

void World::set_active(Instance& inst, bool active) {
    if (!inst.m_alive || inst.m_active == active) return;
    // Set before the calls below, because grid_update takes an instance that is not usable out of
    // the grid.
    inst.m_active = active;
    usable_changed();
    inst.m_hover = false;
    if (active) grid_update(inst), depth_join(&inst);
    else grid_remove(inst), depth_leave(&inst);
}

void World::deactivate_all(const Instance* keep) {
    // set_active runs no handlers and leaves m_all alone, so the list can be walked directly. A
    // null keep spares nobody.
    for (Instance* i : m_all)
        if (i != keep) set_active(*i, false);
}

void World::activate_all() {
    for (Instance* i : m_all) set_active(*i, true);
}

void World::set_active_kind(KindId kind, bool active) {
    if (kind >= static_cast<int>(m_lists.size())) return;
    const auto& list = kind < 0 ? m_all : m_lists[kind].members;
    for (Instance* i : list) set_active(*i, active);
}

void World::set_active_region(double left, double top, double width, double height, bool inside, bool active,
                              const Instance* keep) {
    // Boxes store edges, not sizes: left 20 and width 100 give a right edge of 120.
    Box region{left, top, left + width, top + height};
    for (Instance* i : m_all) {
        if (!i->m_alive || i->m_active == active || i == keep) continue;
        Box b;
        // A box lies in the region if it overlaps it or has its top left corner in it; an instance
        // without a box is judged by its position. Boxes are computed from the current fields, so
        // no sync is needed first.
        bool lies = box_of(*i, i->x, i->y, b) ? b.overlaps(region) || region.contains(b.left, b.top)
                                              : region.contains(i->x, i->y);
        if (lies == inside) set_active(*i, active);
    }
}

// ---- Queries ----

bool World::box_of(const Instance& inst, double px, double py, Box& out) const {
    // The mask, when set, replaces the sprite for collisions. Without either there is no box, and
    // the instance cannot be met.
    int s = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    if (s == Sprites::none) return false;
    const SpriteDef& d = m_sprites.def(s);
    double xs = inst.image_xscale, ys = inst.image_yscale;
    double l = px + (d.bbox[0] - d.xorigin) * xs;
    // bbox[2] is the last column inside the box, hence the + 1 for the edge. With columns 2 to 9,
    // origin 4, x 100 and scale 1, the box runs from 98 to 106.
    double r = px + (d.bbox[2] + 1 - d.xorigin) * xs;
    double t = py + (d.bbox[1] - d.yorigin) * ys;
    double b = py + (d.bbox[3] + 1 - d.yorigin) * ys;
    // A negative scale mirrors the box and swaps its edges: the same example at scale -1 gives 102
    // and 94, put back in order here.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    out = Box{l, t, r, b};
    return true;
}

bool World::meets(const Box& box, KindId kind, const Instance* exclude) {
    // Handlers write positions directly, so the grid can lag behind until sync brings it up to
    // date. Every query that visits the grid starts this way.
    sync();
    bool found = false;
    m_grid.visit(box, [&](Instance* i) {
        if (i == exclude || !usable(i) || (kind >= 0 && !m_kinds.is_a(i->m_kind, kind))) return false;
        Box b;
        // The grid only offers candidates from nearby cells; the exact box decides.
        if (box_of(*i, i->x, i->y, b) && b.overlaps(box)) found = true;
        return found;
    });
    return found;
}

Instance* World::first_meeting(const Box& box, KindId kind, const Instance* exclude) {
    sync();
    Instance* best = nullptr;
    m_grid.visit(box, [&](Instance* i) {
        // Cells are not visited in creation order, so the oldest hit is tracked. Anything younger
        // than the best so far is dropped before the costlier kind and box tests.
        if (i == exclude || !usable(i) || (best && best->m_order < i->m_order)) return false;
        if (kind >= 0 && !m_kinds.is_a(i->m_kind, kind)) return false;
        Box b;
        if (box_of(*i, i->x, i->y, b) && b.overlaps(box)) best = i;
        return false;
    });
    return best;
}

void World::all_meeting(const Box& box, KindId kind, const Instance* exclude, std::vector<Instance*>& out) {
    sync();
    out.clear();
    // An instance spanning several cells can be offered more than once. A fresh stamp per query
    // marks those already seen without clearing anything between queries.
    uint32_t stamp = ++m_stamp;
    m_grid.visit(box, [&](Instance* i) {
        if (i->m_stamp == stamp || i == exclude || !usable(i)) return false;
        // Stamped before the remaining tests, so a rejected instance is not tested again from its
        // next cell either.
        i->m_stamp = stamp;
        if (kind >= 0 && !m_kinds.is_a(i->m_kind, kind)) return false;
        Box b;
        if (box_of(*i, i->x, i->y, b) && b.overlaps(box)) out.push_back(i);
        return false;
    });
    // Makes the result independent of how the cells were walked: oldest first.
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->m_order < b->m_order; });
}

void World::all_at_point(double px, double py, KindId kind, std::vector<Instance*>& out) {
    sync();
    out.clear();
    uint32_t stamp = ++m_stamp;
    // A box of no size picks the cells at the point; contains then does the exact test.
    m_grid.visit(Box{px, py, px, py}, [&](Instance* i) {
        if (i->m_stamp == stamp || !usable(i)) return false;
        i->m_stamp = stamp;
        if (kind >= 0 && !m_kinds.is_a(i->m_kind, kind)) return false;
        Box b;
        if (box_of(*i, i->x, i->y, b) && b.contains(px, py)) out.push_back(i);
        return false;
    });
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->m_order < b->m_order; });
}

Instance* World::first_at_point(double px, double py, KindId kind, const Instance* exclude) {
    sync();
    Instance* best = nullptr;
    m_grid.visit(Box{px, py, px, py}, [&](Instance* i) {
        // As in first_meeting, the oldest hit wins whatever the order of the cells.
        if (i == exclude || !usable(i) || (best && best->m_order < i->m_order)) return false;
        if (kind >= 0 && !m_kinds.is_a(i->m_kind, kind)) return false;
        Box b;
        if (box_of(*i, i->x, i->y, b) && b.contains(px, py)) best = i;
        return false;
    });
    return best;
}

Instance* World::nearest(double px, double py, KindId kind, const Instance* exclude) {
    if (kind >= static_cast<int>(m_lists.size())) return nullptr;
    const auto& list = kind < 0 ? m_all : m_lists[kind].members;
    Instance* best = nullptr;
    double best_d = 0;
    for (Instance* i : list) {
        if (i == exclude || !usable(i)) continue;
        double d = std::hypot(i->x - px, i->y - py);
        // Distance is measured to the instance's position, not its box. The strict comparison
        // keeps the older one on a tie: distances 5, 3, 3 yield the second.
        if (!best || d < best_d) best = i, best_d = d;
    }
    return best;
}

// ---- Spatial index upkeep ----

void World::grid_remove(Instance& inst) {
    if (!inst.m_in_grid) return;
    // m_cells must still be the range that insert filled in, or entries would stay behind in other
    // cells.
    m_grid.remove(&inst, inst.m_cells);
    inst.m_in_grid = false;
}

void World::grid_update(Instance& inst) {
    if (!usable(&inst)) {
        grid_remove(inst);
        return;
    }
    // Most handlers move nothing: compare the inputs of the box before computing it.
    if (inst.m_in_grid && inst.m_sync[0] == inst.x && inst.m_sync[1] == inst.y &&
        inst.m_sync[2] == inst.image_xscale && inst.m_sync[3] == inst.image_yscale &&
        inst.m_sync_sprite == inst.sprite_index && inst.m_sync_mask == inst.mask_index)
        return;
    // These are the fields of the instance that box_of reads. A new input there has to be saved
    // and compared here too, or a change to it would leave the old box in the grid.
    inst.m_sync[0] = inst.x, inst.m_sync[1] = inst.y, inst.m_sync[2] = inst.image_xscale, inst.m_sync[3] = inst.image_yscale;
    inst.m_sync_sprite = inst.sprite_index, inst.m_sync_mask = inst.mask_index;
    Box b;
    // A box with a NaN edge belongs to no cell, so such an instance is kept out of the grid until
    // its numbers are usable again.
    if (!box_of(inst, inst.x, inst.y, b) || std::isnan(b.left) || std::isnan(b.top)) {
        grid_remove(inst);
        return;
    }
    if (inst.m_in_grid) {
        const Box& g = inst.m_grid_box;
        if (g.left == b.left && g.top == b.top && g.right == b.right && g.bottom == b.bottom) return;
        int cells[4];
        m_grid.cells_of(b, cells);
        // Small moves mostly end here: the cells hold pointers, so the same cell range needs no
        // change to the grid.
        if (std::equal(cells, cells + 4, inst.m_cells)) {
            inst.m_grid_box = b;  // moved within the same cells
            return;
        }
        // Has to come before insert, which overwrites m_cells with the new range.
        m_grid.remove(&inst, inst.m_cells);
    }
    inst.m_grid_box = b;
    m_grid.insert(&inst, b, inst.m_cells);
    inst.m_in_grid = true;
}

// For an instance changed outside its own handler: it is listed once, and the next sync compares
// its fields with the grid.
void World::touch(Instance& inst) {
    if (inst.m_touched) return;
    inst.m_touched = true;
    m_touched.push_back(&inst);
}

void World::sync() {
    // An instance whose handler is still running may already have moved itself, and queries made
    // by that handler should see it.
    for (Instance* i : m_running) grid_update(*i);
    for (Instance* i : m_touched) grid_update(*i);
    // While a handler runs it may still change what it was handed, so the list stays until it returns.
    if (m_running.empty()) {
        // Flags and list are cleared together; a flag left set would make touch ignore the
        // instance from then on.
        for (Instance* i : m_touched) i->m_touched = false;
        m_touched.clear();
    }
}

// Also catches instances that were moved without a touch, at the cost of a walk over all of them.
void World::sync_all() {
    for (Instance* i : m_all) grid_update(*i);
    sync();
}

void World::run(Instance& inst, const std::function<void(Instance&)>& handler) { call(inst, handler); }

void World::free_dead() {
    // Call this with no handler running: only then does sync empty m_touched, which could
    // otherwise keep pointers to objects freed below.
    sync();
    if (!m_dead_pending) return;
    m_dead_pending = false;
    auto dead = [](const Instance* i) { return !i->m_alive; };
    // Every list of plain pointers drops the dead before m_owned frees them.
    m_all.erase(std::remove_if(m_all.begin(), m_all.end(), dead), m_all.end());
    usable_changed();
    for (auto& l : m_lists) l.members.erase(std::remove_if(l.members.begin(), l.members.end(), dead), l.members.end());
    for (auto& o : m_owned) {
        if (o->m_alive) continue;
        Instance*& slot = m_by_id[o->m_id - k_first_id];
        if (slot == o.get()) slot = nullptr;
        grid_remove(*o);
        depth_leave(o.get());
    }
    m_owned.erase(std::remove_if(m_owned.begin(), m_owned.end(), [](const auto& o) { return !o->m_alive; }),
                  m_owned.end());
}

void World::clear(const std::function<bool(Instance&)>& keep) {
    // Collected first, because a clean-up handler may create instances and so change m_all during
    // the walk. Those newcomers are not in the list and stay.
    std::vector<Instance*> leaving;
    for (Instance* i : m_all)
        if (i->m_alive && !keep(*i)) leaving.push_back(i);
    for (Instance* i : leaving) {
        // An earlier clean-up may have destroyed this one. The pointer is still valid, since
        // nothing is freed before the end.
        if (!i->m_alive) continue;
        grid_remove(*i);
        depth_leave(i);
        // Only on_clean_up runs here, not on_destroy, and the flag turns a destroy call from
        // within it into a no-op.
        i->m_destroying = true;
        call(*i, [](Instance& inst) { inst.on_clean_up(); });
        i->m_alive = false;
        usable_changed();
        m_dead_pending = true;
    }
    free_dead();
}

std::vector<std::unique_ptr<Instance>> World::detach(const std::function<bool(Instance&)>& which) {
    // Besides freeing the dead, this syncs, so m_touched keeps no pointer to an instance about to
    // leave.
    free_dead();
    std::vector<std::unique_ptr<Instance>> out;
    std::vector<std::unique_ptr<Instance>> stay;
    for (auto& o : m_owned) {
        // The test must not create instances: make appends to m_owned, which is being walked here.
        if (o->m_alive && which(*o)) {
            Instance* i = o.get();
            grid_remove(*i);
            depth_leave(i);
            erase_from(m_all, i);
            usable_changed();
            unlink_kind_lists(i);
            // The slot is kept empty, so the id finds nothing for now and attach can fill it
            // again.
            m_by_id[i->m_id - k_first_id] = nullptr;
            i->m_hover = false;
            out.push_back(std::move(o));
        } else {
            stay.push_back(std::move(o));
        }
    }
    m_owned = std::move(stay);
    return out;
}

void World::attach(std::vector<std::unique_ptr<Instance>> instances) {
    for (auto& o : instances) {
        Instance* i = o.get();
        // The slot must exist already, so only instances that got their id from this world can
        // come back.
        m_by_id[i->m_id - k_first_id] = i;
        // The instance still has its old order, so it returns to its old place: order 3 goes
        // between 1 and 7. m_created is kept as well, so start will not run on_create again.
        link(i);
        m_owned.push_back(std::move(o));
        grid_update(*i);
        if (i->m_active) depth_join(i);
    }
}

void World::set_bounds(double width, double height) {
    m_grid.reset(width, height);
    for (Instance* i : m_all) {
        // The stored cells refer to the old layout. Clearing the flag skips both the removal and
        // the shortcut for unmoved instances, so each usable one with a box is inserted afresh.
        i->m_in_grid = false;
        grid_update(*i);
    }
}

}  // namespace rt
