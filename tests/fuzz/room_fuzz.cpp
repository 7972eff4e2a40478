// The room loader against any map text, with the whole game registered the way
// its programs register it (every kind with its fields, the built sprite
// table). Whatever the text holds, load_room returns a room and its problems:
// it never fails, and what it returns only names kinds, layers, fields and
// sprites that exist, since the room manager uses them without asking again.
#include <cstdint>
#include <string_view>

#include "runtime/check.h"
#include "runtime/room_loader.h"
#include "tests/support/game_rig.h"

namespace {

GameRig& game() {
    static GameRig* rig = [] {
        auto* r = new GameRig();
        r->runtime->load_assets();
        RT_CHECK(r->runtime->sprites().count() > 0, "no sprite table: build brixo_assets first");
        return r;
    }();
    return *rig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::Runtime& runtime = *game().runtime;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const rt::RoomLoadResult result = rt::load_room("fuzz", text, runtime.kinds(), runtime.sprites());

    const rt::RoomData& room = result.room;
    const int layers = static_cast<int>(room.layers.size());
    for (const rt::PlacedInstance& p : room.instances) {
        RT_CHECK(p.kind >= 0 && p.kind < runtime.kinds().count(), "a placed instance of no kind");
        RT_CHECK(p.layer >= -1 && p.layer < layers, "a placed instance on no layer");
        for (const rt::PlacedField& f : p.fields) RT_CHECK(f.def != nullptr, "a placed field without its definition");
    }
    RT_CHECK(room.view.follow >= -1 && room.view.follow < runtime.kinds().count(), "the view follows no kind");
    for (const rt::RoomLayer& layer : room.layers)
        for (const rt::Tile& tile : layer.tiles)
            RT_CHECK(tile.sprite >= -1 && tile.sprite < runtime.sprites().count(), "a tile of no sprite");
    return 0;
}
