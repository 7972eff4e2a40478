#include "web/state_query.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "runtime/room_manager.h"
#include "runtime/runtime.h"

std::string state_json(rt::Runtime& runtime) {
    nlohmann::json out;
    out["room"] = runtime.rooms().name();
    out["frame"] = runtime.frame();
    nlohmann::json list = nlohmann::json::array();
    rt::Kinds& kinds = runtime.kinds();
    for (rt::Instance* i : runtime.world().all()) {
        if (!i->alive()) continue;
        nlohmann::json e;
        e["id"] = i->id();
        e["kind"] = i->kind_name();
        e["x"] = i->x;
        e["y"] = i->y;
        e["active"] = i->active();
        for (const rt::FieldDef& f : kinds.info(i->kind()).fields) {
            if (!f.get) continue;
            std::visit([&](const auto& v) { e[f.name] = v; }, f.get(*i));
        }
        list.push_back(std::move(e));
    }
    out["instances"] = std::move(list);
    out["save"] = runtime.ini().text_of("gamedata.ini");
    out["log"] = rt::log_messages();
    return out.dump();
}
