/*
 * Builds a JSON snapshot of the running game. state_json writes the game-wide values, then walks
 * the world's instances and turns each living one into an object, using the kind tables to find
 * readable fields and value_json to convert them.
 */
#include "runtime/state_dump.h"

#include <variant>

#include "runtime/runtime.h"

namespace rt {

namespace {
nlohmann::json value_json(const FieldValue& v) {
    // The lambda is instantiated for each type the variant can hold, so a new alternative must
    // convert to JSON or this stops compiling.
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}
}  // namespace

nlohmann::json state_json(Runtime& runtime, const std::vector<std::string>* fields) {
    nlohmann::json out;
    out["room"] = room_name();
    out["room_number"] = room();
    out["frame"] = runtime.frame();
    out["score"] = score();
    out["lives"] = lives();
    // What a break leaves behind: the sound the game set, and breaks still unanswered.
    out["master_gain"] = runtime.audio().master_gain();
    out["portal_pending"] = runtime.portal().pending();
    nlohmann::json list = nlohmann::json::array();
    Sprites& sprites = runtime.sprites();
    Kinds& kinds = runtime.kinds();
    for (Instance* i : runtime.world().all()) {
        if (!i->alive()) continue;
        nlohmann::json o;
        o["kind"] = i->kind_name();
        o["id"] = i->id();
        o["x"] = i->x;
        o["y"] = i->y;
        // def() would answer a bad index with the placeholder's data, so the range is tested here.
        const bool drawn = i->sprite_index >= 0 && i->sprite_index < sprites.count();
        o["sprite"] = drawn ? nlohmann::json(sprites.def(i->sprite_index).name) : nlohmann::json(nullptr);
        o["frame"] = drawn ? sprites.frame_of(i->sprite_index, i->image_index) : 0;
        o["depth"] = i->depth;
        o["visible"] = i->visible;
        o["active"] = i->active();
        // These come after the built-in keys, so a field of the same name replaces the value
        // written above.
        if (fields) {
            for (const std::string& f : *fields)
                if (const FieldDef* def = kinds.field(i->kind(), f); def && def->get) o[f] = value_json(def->get(*i));
        } else {
            for (const FieldDef& f : kinds.info(i->kind()).fields)
                if (f.get) o[f.name] = value_json(f.get(*i));
        }
        list.push_back(std::move(o));
    }
    out["instances"] = std::move(list);
    return out;
}

}  // namespace rt
