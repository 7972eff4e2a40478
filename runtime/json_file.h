// JSON text files ("recording.json", the tutorial ghost runs) on the backend's
// storage. The text is the caller's: these functions only move it.
#pragma once

#include <optional>
#include <string>

namespace rt {

class Backend;

class JsonFiles {
public:
    explicit JsonFiles(Backend& backend) : m_backend(backend) {}

    // True when a file of that name is in storage.
    bool exists(const std::string& name);
    // Remove the file; false when there was none.
    bool remove(const std::string& name);
    // Replace the file's whole content with `text`; false when storage refused it.
    bool write_text(const std::string& name, const std::string& text);
    // The whole content, or nothing when the file is missing.
    std::optional<std::string> read_text(const std::string& name);
    // The content up to the first line break, or nothing when the file is missing.
    std::optional<std::string> read_line(const std::string& name);

private:
    Backend& m_backend;
};

}  // namespace rt
