// Room table, room changes at the end of the frame, persistent rooms.
#include "runtime/room_manager.h"

#include <filesystem>

#include "runtime/check.h"
#include "runtime/log.h"
#include "runtime/runtime_internal.h"

namespace rt {

// Keeps the ordered room table and the current room, and moves the game from one room to another.
// A room change asked for during a frame is only recorded; process_request() later runs leave()
// and then enter(), while enter_index() and enter_file() do the same at once. leave() either
// stashes a persistent room or lets its instances go, and enter() either resumes a stash of that
// name or builds the room from its file. Stashes, creation code and table entries are all matched
// by room name. Until a first room is entered, the current room is an empty one of screen size.
RoomManager::RoomManager(Runtime& runtime) : m_rt(runtime) {
    m_current.width = k_screen_width;
    m_current.height = k_screen_height;
}

RoomManager::~RoomManager() = default;

void RoomManager::add(int number, std::string name, std::string file) {
    // Names must be unique, but any number of rooms may share a negative number, which stands for
    // "no number".
    if (index_of_name(name) >= 0 || (number >= 0 && index_of_number(number) >= 0)) {
        const std::string message =
            "room table: room " + name + " (" + std::to_string(number) + ") registered twice";
        RT_CHECK(false, message.c_str());
    }
    m_table.push_back({number, std::move(name), std::move(file)});
}

// Setting code again for the same room replaces the earlier function. The name need not be in the
// table; enter() looks it up when the room is built.
void RoomManager::set_code(std::string_view room, std::function<void()> code) { m_code[std::string(room)] = std::move(code); }

int RoomManager::index_of_number(int number) const {
    // Without this, a search for -1 would find the first unnumbered room.
    if (number < 0) return -1;
    for (size_t i = 0; i < m_table.size(); ++i)
        if (m_table[i].number == number) return static_cast<int>(i);
    return -1;
}

int RoomManager::index_of_name(std::string_view name) const {
    for (size_t i = 0; i < m_table.size(); ++i)
        if (m_table[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index is not checked here, so callers pass only a valid table position. A room "hd_level2"
// with no file gives "rooms/hd_level2.tmj".
std::string RoomManager::path_of(int index) const {
    const RoomDef& d = m_table[index];
    return d.file.empty() ? "rooms/" + d.name + ".tmj" : d.file;
}

// ---- Requests ----

void RoomManager::request_index(int index) {
    // A bad index changes nothing, so an earlier request stays pending.
    if (index < 0 || index >= static_cast<int>(m_table.size())) return;
    m_request = Request{Request::Kind::index, index, {}};
}

void RoomManager::request_file(std::string path) { m_request = Request{Request::Kind::file, -1, std::move(path)}; }

// Nothing about the room is recorded: the current room is looked up when the request is carried
// out.
void RoomManager::request_restart() { m_request = Request{Request::Kind::restart, -1, {}}; }

bool RoomManager::process_request() {
    if (!m_request) return false;
    // A copy is needed because leave() clears m_request after the room-end handlers. A request
    // made later, by a create or room-start handler of the new room, survives and waits for the
    // next call.
    Request r = *m_request;
    m_request.reset();
    switch (r.kind) {
        case Request::Kind::index:
            leave(false);
            return enter(m_table[r.index].name, path_of(r.index), r.index, false);
        case Request::Kind::file:
            leave(false);
            return enter("", r.path, -1, false);
        case Request::Kind::restart: {
            // enter() takes references and overwrites m_current and m_current_path while still
            // using its arguments, so these must be copies, not the members themselves.
            std::string name = m_current.name, path = m_current_path;
            int index = m_index;
            leave(true);
            return enter(name, path, index, true);
        }
    }
    return false;
}

bool RoomManager::enter_index(int index) {
    if (index < 0 || index >= static_cast<int>(m_table.size())) return false;
    // A room entered by path may have index -1, so the path is tested too; both are unset only
    // before the first room.
    if (m_index >= 0 || !m_current_path.empty()) leave(false);
    return enter(m_table[index].name, path_of(index), index, false);
}

bool RoomManager::enter_file(const std::string& path) {
    if (m_index >= 0 || !m_current_path.empty()) leave(false);
    return enter("", path, -1, false);
}

RoomLoadResult RoomManager::load(const std::string& room_name, const std::string& path) const {
    auto text = RuntimeInternal::backend(m_rt).read_asset(path);
    if (!text) {
        // A missing file gives a result with an error and no content, which enter() reports as not
        // found.
        RoomLoadResult r;
        r.room.name = room_name;
        r.errors.push_back({room_name, -1, "file \"" + path + "\" not found"});
        return r;
    }
    return load_room(room_name, *text, m_rt.kinds(), m_rt.sprites());
}

// ---- Leaving and entering ----

void RoomManager::leave(bool restarting) {
    World& world = m_rt.world();
    // Room-end handlers run before m_persistent is read, so a handler can still decide whether the
    // room is kept.
    world.dispatch(h_room_end, &Instance::on_room_end);
    m_rt.input().clear_virtual_keys();
    const std::string name = m_current.name;
    if (restarting) {
        m_stashes.erase(name);
    } else if (m_persistent) {
        // The room resumes as it was left: its own instances wait, without events, for the return.
        Stash stash;
        // The copy includes what changed during play, such as the room speed and hidden layers.
        stash.data = m_current;
        // Ownership of the room's own instances moves to the stash, and this must happen before
        // the world is cleared below.
        stash.instances = world.detach([](Instance& i) { return !i.persistent; });
        stash.screen = RuntimeInternal::screen_state(m_rt);
        m_stashes[name] = std::move(stash);
    }
    world.clear([](Instance& i) { return i.persistent; });
    m_request.reset();  // a request from a room-end handler does not outlive the room
}

bool RoomManager::enter(const std::string& table_name, const std::string& path, int index, bool restarting) {
    World& world = m_rt.world();
    std::string name = table_name.empty() ? std::filesystem::path(path).stem().string() : table_name;

    // leave() has already run, so going to the persistent room one is in stashes it and resumes it
    // here. Resuming reads no file and runs neither create handlers nor creation code.
    auto stash = m_stashes.find(name);
    if (!restarting && stash != m_stashes.end()) {
        m_current = std::move(stash->second.data);
        m_current_path = path;
        auto instances = std::move(stash->second.instances);
        const RuntimeInternal::ScreenState screen = stash->second.screen;
        m_stashes.erase(stash);
        m_index = index;
        m_number = index >= 0 ? m_table[index].number : -1;
        // Only persistent rooms are stashed, and the flag in the room data may differ because
        // set_persistent() changes m_persistent alone.
        m_persistent = true;
        world.set_bounds(m_current.width, m_current.height);
        world.attach(std::move(instances));
        // The order matters: this sets the background but also resets the view, the view 1 offsets
        // and the surface sizes, which restore_screen() then puts back as they were.
        RuntimeInternal::apply_room_view(m_rt, m_current);
        RuntimeInternal::restore_screen(m_rt, screen);
        world.dispatch(h_room_start, &Instance::on_room_start);
        return true;
    }

    RoomLoadResult loaded = load(name, path);
    for (const RoomLoadError& e : loaded.errors) log_message(e.text());
    // Tested before the room is moved out. Errors alone do not count as failure: a map with one
    // bad object and one good layer is found, and so is an empty map without errors.
    bool found = !(loaded.room.layers.empty() && loaded.room.instances.empty() && !loaded.errors.empty());
    m_current = std::move(loaded.room);
    // The old room is already gone, so even a failed load must leave a usable room: an empty one
    // of screen size.
    if (m_current.width <= 0) m_current.width = k_screen_width;
    if (m_current.height <= 0) m_current.height = k_screen_height;
    // The table's name wins over the map's "name" property, so later lookups by name find this
    // room.
    if (!table_name.empty()) m_current.name = table_name;
    // A room entered by path takes its number and place in the order from the table if its name is
    // registered.
    if (index < 0) {
        int known = index_of_name(m_current.name);
        if (known >= 0) index = known;
    }
    m_current_path = path;
    m_index = index;
    m_number = index >= 0 ? m_table[index].number : -1;
    m_persistent = m_current.persistent;
    world.set_bounds(m_current.width, m_current.height);
    RuntimeInternal::apply_room_view(m_rt, m_current);

    // Every placed instance is in the world before any create runs, so creates can query the room.
    std::vector<Instance*> placed;
    placed.reserve(m_current.instances.size());
    for (const PlacedInstance& p : m_current.instances) {
        Instance* i = world.place(p.kind, p.x, p.y);
        if (!i) continue;
        i->image_xscale = p.xscale;
        i->image_yscale = p.yscale;
        i->image_angle = p.angle;
        world.set_layer(*i, p.layer);
        world.touch(*i);
        placed.push_back(i);
    }
    world.sync();
    for (size_t n = 0; n < placed.size(); ++n) {
        Instance* i = placed[n];
        world.start(*i);
        // Room data overrides what the create handler set, on the object that now holds the id.
        Instance* now = world.find_any(i->id());
        if (!now) continue;
        const PlacedInstance& p = m_current.instances[n];
        for (const PlacedField& f : p.fields) {
            // A create handler that changed the kind leaves an object the checked field may not
            // belong to: set it only where the new kind has a field of that name.
            const FieldDef* def = f.def;
            if (now->kind() != p.kind) def = m_rt.kinds().field(now->kind(), f.def->name);
            // The value was checked against the original field's type, so a field of the same name
            // but another type is left alone. The type names are compared as text.
            if (!def || std::string_view(def->type) != f.def->type) continue;
            // An empty string means success; a failure is logged and the remaining fields are
            // still set.
            std::string error = def->set(*now, f.value);
            if (!error.empty())
                log_message(RoomLoadError{m_current.name, p.object_id, "field \"" + f.def->name + "\": " + error}
                                .text());
        }
        world.touch(*now);
    }
    world.sync();
    // All creates and field overrides are done by now, so the creation code sees the finished
    // room, and room start follows it.
    auto code = m_code.find(m_current.name);
    if (code != m_code.end() && code->second) code->second();
    world.dispatch(h_room_start, &Instance::on_room_start);
    return found;
}

// ---- Layers ----

int RoomManager::layer_index(std::string_view name) const {
    // If layers share a name, the first one is found.
    for (size_t i = 0; i < m_current.layers.size(); ++i)
        if (m_current.layers[i].name == name) return static_cast<int>(i);
    return -1;
}

bool RoomManager::layer_visible(int layer) const {
    // An index outside the list, -1 included, counts as visible, so instances without a layer are
    // still drawn.
    return layer < 0 || layer >= static_cast<int>(m_current.layers.size()) || m_current.layers[layer].visible;
}

void RoomManager::set_layer_visible(int layer, bool visible) {
    if (layer >= 0 && layer < static_cast<int>(m_current.layers.size())) m_current.layers[layer].visible = visible;
}

// ---- Free functions for game code ----

void room_add(int number, std::string name, std::string file) {
    runtime().rooms().add(number, std::move(name), std::move(file));
}
void room_set_code(std::string_view room, std::function<void()> code) { runtime().rooms().set_code(room, std::move(code)); }
int room() { return runtime().rooms().number(); }
const std::string& room_name() { return runtime().rooms().name(); }
double room_width() { return runtime().rooms().width(); }
double room_height() { return runtime().rooms().height(); }
double room_speed() { return runtime().rooms().speed(); }
void room_set_speed(double speed) {
    // Zero, negative and NaN speeds are ignored. The frame loop treats speeds below 1 as 1, though
    // room_speed() still returns the value set.
    if (speed > 0) runtime().rooms().set_speed(speed);
}
int room_number(std::string_view name) {
    RoomManager& r = runtime().rooms();
    int i = r.index_of_name(name);
    // A registered room without a number gives -1 as well, so -1 does not prove the name unknown.
    return i < 0 ? -1 : r.table()[i].number;
}
bool room_exists(int number) { return runtime().rooms().index_of_number(number) >= 0; }

void room_goto(int number) {
    RoomManager& r = runtime().rooms();
    int i = r.index_of_number(number);
    if (i < 0) return log_message("room_goto: no room number " + std::to_string(number));
    r.request_index(i);
}

void room_goto(std::string_view name) {
    RoomManager& r = runtime().rooms();
    int i = r.index_of_name(name);
    if (i < 0) return log_message("room_goto: no room \"" + std::string(name) + "\"");
    r.request_index(i);
}

void room_goto_next() {
    RoomManager& r = runtime().rooms();
    // "Next" follows registration order, not numbers: with rooms 5 and 2 added in that order, 2
    // comes after 5. A current room that is not in the table has no next room.
    int i = r.index_of_name(r.name());
    if (i < 0 || i + 1 >= static_cast<int>(r.table().size())) return log_message("room_goto_next: no next room");
    r.request_index(i + 1);
}

void room_restart() { runtime().rooms().request_restart(); }
void room_set_persistent(bool persistent) { runtime().rooms().set_persistent(persistent); }
bool room_persistent() { return runtime().rooms().persistent(); }

bool layer_exists(std::string_view name) { return runtime().rooms().layer_index(name) >= 0; }
bool layer_visible(std::string_view name) {
    RoomManager& r = runtime().rooms();
    int i = r.layer_index(name);
    // The index check is needed because the manager calls layer -1 visible, while an unknown name
    // must answer false here.
    return i >= 0 && r.layer_visible(i);
}
void layer_set_visible(std::string_view name, bool visible) {
    RoomManager& r = runtime().rooms();
    // An unknown name gives -1, which set_layer_visible() ignores.
    r.set_layer_visible(r.layer_index(name), visible);
}

}  // namespace rt
