/*
 * Passes each call straight to the backend's storage by file name and keeps nothing in memory, so
 * testing for a file or reading one line loads the whole file.
 */
#include "runtime/json_file.h"

#include "runtime/backend.h"

namespace rt {

bool JsonFiles::exists(const std::string& name) { return m_backend.load_file(name).has_value(); }

bool JsonFiles::remove(const std::string& name) { return m_backend.remove_file(name); }

bool JsonFiles::write_text(const std::string& name, const std::string& text) {
    return m_backend.save_file(name, text);
}

std::optional<std::string> JsonFiles::read_text(const std::string& name) { return m_backend.load_file(name); }

std::optional<std::string> JsonFiles::read_line(const std::string& name) {
    auto text = m_backend.load_file(name);
    if (!text) return std::nullopt;
    // "ab\r\ncd" gives "ab". Text without a break comes back whole; a leading break gives an empty
    // string, not nothing.
    size_t end = text->find_first_of("\r\n");
    if (end != std::string::npos) text->resize(end);
    return text;
}

}  // namespace rt
