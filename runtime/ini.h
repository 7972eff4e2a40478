// INI key-value files ("gamedata.ini", "ads.ini") over the backend's storage.
// Every file is one in-memory document, loaded on its first open and kept
// current from then on: callers open, read/write and close many times a frame,
// so open and close are cheap, reads are hash lookups, and a document is
// written back only when something changed. Re-opening a file that is still
// open loses nothing, and a bad or missing file just reads as defaults.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace rt {

class Backend;

class IniStore {
public:
    explicit IniStore(Backend& backend);
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // Make `file` the current document (loaded from storage on first use); reads and
    // writes go to the last opened document, and switching files stores the previous one.
    void open(const std::string& file);
    // Store the current document if it changed since it was last stored.
    void close();
    // True while an open has not been matched by a close.
    bool is_open() const;
    // True when the file is in storage (or has been stored by this store).
    bool file_exists(const std::string& file);

    // The stored number, or `fallback` when the file, section or key is missing or not a number.
    double read_real(const std::string& section, const std::string& key, double fallback);
    // True when the key is in the section, whatever it holds.
    bool key_exists(const std::string& section, const std::string& key);
    // The stored text, or `fallback` when the file, section or key is missing.
    std::string read_string(const std::string& section, const std::string& key, const std::string& fallback);
    // Set the key in the current document; it reads back exactly and is stored at the next close.
    void write_real(const std::string& section, const std::string& key, double value);
    void write_string(const std::string& section, const std::string& key, const std::string& value);

    // Store every document that changed (the web page is being hidden or the program ends).
    void flush_all();

    // The INI text of a document as it would be stored (tests, debugging).
    std::string text_of(const std::string& file);

    // Format/parse helpers shared with tests: shortest text that reads back as the same double.
    static std::string format_real(double value);
    // Parse a whole value text as a number; false for anything that is not one (NaN included).
    static bool parse_real(const std::string& text, double& out);

private:
    struct Document;
    Document& document(const std::string& file);
    void store(Document& doc);

    Backend& m_backend;
    std::unordered_map<std::string, std::unique_ptr<Document>> m_documents;
    Document* m_current = nullptr;
    int m_open_depth = 0;
};

}  // namespace rt
