// The lists of the runtime's asset files ({"sprites":[...]}, {"fonts":[...]},
// {"sounds":[...]}): one reader for the document and its list, the caller's for
// each entry. Messages name the entry ("sprite 3: coin: frames below 1"), not the
// file: whoever read the file puts its name in front, once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace rt {

// Calls read(entry, error) for each entry of the list under `key`, in order, until one returns
// false. False, with `error` set, when the text is not JSON, holds no such list, or an entry
// failed ("<entry_name> <index>: " and what read wrote).
bool read_json_list(std::string_view text, const char* key, const char* entry_name,
                    const std::function<bool(const nlohmann::json& entry, std::string& error)>& read,
                    std::string& error);

}  // namespace rt
