// Internal: the room table, the current room, requests and persistent rooms.
// Game code uses the free functions of runtime/rooms.h.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/room_loader.h"
#include "runtime/rooms.h"
#include "runtime/runtime_internal.h"

namespace rt {

class Runtime;
class Instance;

class RoomManager {
public:
    explicit RoomManager(Runtime& runtime);
    ~RoomManager();

    // ---- Table ----
    void add(int number, std::string name, std::string file);
    void set_code(std::string_view room, std::function<void()> code);
    const std::vector<RoomDef>& table() const { return m_table; }
    // Position in room order by number / name, -1 unknown.
    int index_of_number(int number) const;
    int index_of_name(std::string_view name) const;

    // ---- Current room ----
    const RoomData& current() const { return m_current; }
    int number() const { return m_number; }
    const std::string& name() const { return m_current.name; }
    double width() const { return m_current.width; }
    double height() const { return m_current.height; }
    double speed() const { return m_current.speed; }
    void set_speed(double s) { m_current.speed = s; }
    bool persistent() const { return m_persistent; }
    void set_persistent(bool p) { m_persistent = p; }

    // ---- Requests ----
    void request_index(int index);
    void request_file(std::string path);
    void request_restart();
    bool has_request() const { return m_request.has_value(); }
    // Carries out the pending request (end of frame). True when a room was entered.
    bool process_request();
    // Enters a room at once (start): by table index or by asset path.
    bool enter_index(int index);
    bool enter_file(const std::string& path);

    // ---- Layers ----
    int layer_index(std::string_view name) const;
    bool layer_visible(int layer) const;
    void set_layer_visible(int layer, bool visible);
    std::vector<RoomLayer>& layers() { return m_current.layers; }

    // ---- Loading ----
    // Loads and checks a room file without entering it (tests: every room in assets/rooms/).
    RoomLoadResult load(const std::string& room_name, const std::string& path) const;

private:
    struct Request { enum class Kind { index, file, restart } kind; int index = -1; std::string path; };
    struct Stash {
        RoomData data;
        std::vector<std::unique_ptr<Instance>> instances;
        RuntimeInternal::ScreenState screen;
    };
    void leave(bool restarting);
    bool enter(const std::string& name, const std::string& path, int index, bool restarting);
    std::string path_of(int index) const;

    Runtime& m_rt;
    std::vector<RoomDef> m_table;
    std::map<std::string, std::function<void()>, std::less<>> m_code;
    std::map<std::string, Stash, std::less<>> m_stashes;   // persistent rooms left behind
    RoomData m_current;
    std::string m_current_path;
    int m_index = -1;      // position in room order, -1 for a room entered by path
    int m_number = -1;
    bool m_persistent = false;
    std::optional<Request> m_request;
};

}  // namespace rt
