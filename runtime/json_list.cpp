#include "runtime/json_list.h"

#include <nlohmann/json.hpp>

namespace rt {

bool read_json_list(std::string_view text, const char* key, const char* entry_name,
                    const std::function<bool(const nlohmann::json& entry, std::string& error)>& read,
                    std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
        error = std::string("no \"") + key + "\" list";
        return false;
    }
    const nlohmann::json& list = doc[key];
    for (size_t i = 0; i < list.size(); ++i) {
        std::string what;
        if (!read(list[i], what)) {
            error = std::string(entry_name) + " " + std::to_string(i) + ": " + what;
            return false;
        }
    }
    return true;
}

}  // namespace rt
