/*
 * Checks the shape of a JSON document before the caller's reader sees an entry, and reports bad
 * input through the return value and `error`.
 */
#include "runtime/json_list.h"

#include <nlohmann/json.hpp>

namespace rt {

bool read_json_list(std::string_view text, const char* key, const char* entry_name,
                    const std::function<bool(const nlohmann::json& entry, std::string& error)>& read,
                    std::string& error) {
    // The last argument turns parse exceptions off: a syntax error yields a discarded value, which
    // the call below tests first.
    return read_parsed_json_list(nlohmann::json::parse(text, nullptr, false), key, entry_name, read, error);
}

bool read_parsed_json_list(const nlohmann::json& doc, const char* key, const char* entry_name,
                    const std::function<bool(const nlohmann::json& entry, std::string& error)>& read,
                    std::string& error) {
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    // The order matters: on a const document, operator[] needs a key known to exist.
    if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
        error = std::string("no \"") + key + "\" list";
        return false;
    }
    const nlohmann::json& list = doc[key];
    for (size_t i = 0; i < list.size(); ++i) {
        std::string what;
        // The first failure ends the loop, but whatever `read` stored for earlier entries stays.
        if (!read(list[i], what)) {
            error = std::string(entry_name) + " " + std::to_string(i) + ": " + what;
            return false;
        }
    }
    return true;
}

std::vector<std::string> read_json_pages(const nlohmann::json& doc) {
    std::vector<std::string> names;
    if (!doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array()) return names;
    // A non-string still takes its place, so positions keep matching page numbers.
    for (const auto& p : doc["pages"]) names.push_back(p.is_string() ? p.get<std::string>() : std::string());
    return names;
}

}  // namespace rt
