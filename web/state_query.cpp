/*
 * Builds one JSON snapshot of the running game on each call and changes nothing in it. Room and
 * score values come from global functions, the rest from the runtime passed in, and live instances
 * are listed in the world's order.
 */
#include "web/state_query.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "runtime/runtime.h"

// Keep the keys in step with the headless runner's state (app/headless_main.cpp);
// a test page has no --fields, so every readable field of each kind is printed.
std::string state_json(rt::Runtime& runtime) {
    nlohmann::json out;
    out["room"] = rt::room_name();
    out["room_number"] = rt::room();
    out["frame"] = runtime.frame();
    out["score"] = rt::score();
    out["lives"] = rt::lives();
    nlohmann::json list = nlohmann::json::array();
    rt::Sprites& sprites = runtime.sprites();
    rt::Kinds& kinds = runtime.kinds();
    for (rt::Instance* i : runtime.world().all()) {
        if (!i->alive()) continue;
        nlohmann::json o;
        o["kind"] = i->kind_name();
        o["id"] = i->id();
        o["x"] = i->x;
        o["y"] = i->y;
        // A negative index means no sprite: the name becomes null and the frame 0, so the sprite
        // table is never asked for entry -1.
        o["sprite"] = i->sprite_index >= 0 ? nlohmann::json(sprites.def(i->sprite_index).name) : nlohmann::json(nullptr);
        o["frame"] = i->sprite_index >= 0 ? sprites.frame_of(i->sprite_index, i->image_index) : 0;
        o["depth"] = i->depth;
        o["visible"] = i->visible;
        o["active"] = i->active();
        for (const rt::FieldDef& f : kinds.info(i->kind()).fields) {
            // Fields without a getter are left out. A field named like a key above, such as "x",
            // would replace it.
            if (f.get) o[f.name] = std::visit([](const auto& v) { return nlohmann::json(v); }, f.get(*i));
        }
        list.push_back(std::move(o));
    }
    out["instances"] = std::move(list);
    out["save"] = runtime.ini().text_of("gamedata.ini");
    out["log"] = rt::log_messages();
    return out.dump();
}
