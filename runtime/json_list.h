// The lists of the runtime's asset files ({"sprites":[...]}, {"fonts":[...]},
// {"sounds":[...]}): one reader for the document and its list, the caller's for
// each entry. Messages name the entry ("sprite 3: coin: frames below 1"), not the
// file: whoever read the file puts its name in front, once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rt {

// Calls read(entry, error) for each entry of the list under `key`, in order, until one returns
// false. False, with `error` set, when the text is not JSON, holds no such list, or an entry
// failed ("<entry_name> <index>: " and what read wrote).
bool read_json_list(std::string_view text, const char* key, const char* entry_name,
                    const std::function<bool(const nlohmann::json& entry, std::string& error)>& read,
                    std::string& error);
// The same over a document already parsed (not JSON: a discarded value).
bool read_parsed_json_list(const nlohmann::json& doc, const char* key, const char* entry_name,
                    const std::function<bool(const nlohmann::json& entry, std::string& error)>& read,
                    std::string& error);

// The "pages" list of an asset document: its image files in page order ("" for an entry that
// is not a string); empty when there is none.
std::vector<std::string> read_json_pages(const nlohmann::json& doc);

}  // namespace rt
