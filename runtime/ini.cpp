/*
 * Keeps ini files as parsed documents in memory and writes them back through the backend as whole
 * texts. The first use of a file loads and parses it; from then on reads and writes work on that
 * cached document, and a change only marks it dirty. Dirty documents are stored on close, on
 * opening another file, or by flush_all. Escaping on the way out and unescaping on the way in
 * mirror each other, so names and values survive the round trip.
 */
#include "runtime/ini.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "runtime/backend.h"

namespace rt {

namespace {

// `number` means something only while `is_number` is true; after text that is not a number it may
// hold an older value.
struct Value {
    std::string text;
    double number = 0;
    bool is_number = false;
};

// Insertion-ordered so that the stored text keeps a stable, readable order.
struct Section {
    // Maps a key to its position in `entries` rather than to a pointer, because the vector moves
    // its elements as it grows. For the same reason a Value pointer or reference is good only
    // until the next insert.
    std::unordered_map<std::string, size_t> index;
    std::vector<std::pair<std::string, Value>> entries;

    Value* find(const std::string& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    Value& insert(const std::string& key) {
        auto [it, fresh] = index.try_emplace(key, entries.size());
        if (fresh) entries.emplace_back(key, Value{});
        return entries[it->second].second;
    }
};

bool is_space(char c) { return c == ' ' || c == '\t'; }

// Trim surrounding blanks, but keep a trailing blank that a backslash escapes.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && is_space(s[b])) ++b;
    while (e > b && is_space(s[e - 1])) {
        // An odd run of backslashes means the last one escapes the blank. A key "a " is stored as
        // a, backslash, blank and keeps its blank; after two backslashes the blank is plain
        // padding and goes.
        size_t slashes = 0;
        for (size_t i = e - 1; i > b && s[i - 1] == '\\'; --i) ++slashes;
        if (slashes % 2 == 1) break;
        --e;
    }
    return s.substr(b, e - b);
}

// Section names and keys: escape what the line syntax gives a meaning to.
std::string escape_name(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Blanks matter only at the ends, where trim would remove them; inside a name they stay as
        // they are.
        bool edge = (i == 0 || i + 1 == s.size());
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '=': case ']': case '[': case '"': out += '\\'; out += c; break;
            // These start a comment only as the first character of a line, so elsewhere they need
            // no escape.
            case ';': case '#': if (i == 0) out += '\\'; out += c; break;
            case ' ': case '\t': if (edge) out += '\\'; out += c; break;
            default: out += c;
        }
    }
    return out;
}

// An unknown escape yields the character itself, which undoes the escaped '=', brackets, quotes
// and blanks of escape_name. A lone backslash at the end is kept.
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string escape_value(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out + '"';
}

// Index of the first '=' that no backslash escapes, or npos.
size_t find_separator(const std::string& line) {
    // Steps over the character after a backslash, so in a\=b=1 the second '=' is found and the key
    // is "a=b".
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') ++i;
        else if (line[i] == '=') return i;
    }
    return std::string::npos;
}

// Index of the ']' that closes a section header, or npos.
size_t find_section_end(const std::string& line) {
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\') ++i;
        else if (line[i] == ']') return i;
    }
    return std::string::npos;
}

std::string parse_value(const std::string& raw) {
    // Unquoted text, as written by hand, is taken literally: its backslashes are not escapes.
    if (raw.empty() || raw[0] != '"') return raw;
    std::string out;
    for (size_t i = 1; i < raw.size(); ++i) {
        char c = raw[i];
        // Whatever follows the closing quote is ignored.
        if (c == '"') return out;
        if (c == '\\' && i + 1 < raw.size()) {
            char n = raw[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
        } else {
            out += c;
        }
    }
    return out;  // unterminated quote: take the rest
}

// Works out the numeric reading along with the text, so that read_real also answers for values
// written as strings, "2.5" giving 2.5.
void set_text(Value& v, std::string text) {
    v.is_number = IniStore::parse_real(text, v.number);
    v.text = std::move(text);
}

}  // namespace

// One file in memory. `order` lists the section names as first seen and grows together with
// `sections`, so each name in it can be looked up. `dirty` means changes not yet stored;
// `in_storage` means the backend has held this file, by a load or a successful save.
struct IniStore::Document {
    std::unordered_map<std::string, Section> sections;
    std::vector<std::string> order;
    std::string name;
    bool dirty = false;
    bool in_storage = false;

    Section* find(const std::string& name) {
        auto it = sections.find(name);
        return it == sections.end() ? nullptr : &it->second;
    }
    Section& insert(const std::string& name) {
        auto [it, fresh] = sections.try_emplace(name);
        if (fresh) order.push_back(name);
        return it->second;
    }

    // Anything unreadable is skipped line by line: a damaged file keeps what it can.
    void parse(const std::string& text) {
        Section* current = nullptr;
        // A text editor may put a UTF-8 byte-order mark in front of the first section.
        size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        // The last line sets `start` to size + 1, which ends the loop whether or not the text ends
        // in a newline.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            line = trim(line);
            if (line.empty() || line[0] == ';' || line[0] == '#') continue;
            if (line[0] == '[') {
                size_t close = find_section_end(line);
                // Keys under a broken header are skipped rather than added to the section before
                // it.
                if (close == std::string::npos) { current = nullptr; continue; }
                current = &insert(unescape(line.substr(1, close - 1)));
                continue;
            }
            size_t eq = find_separator(line);
            if (eq == std::string::npos || current == nullptr) continue;
            // Trimmed before unescaping; the other way round, an escaped blank at the edge would
            // be lost.
            std::string key = unescape(trim(line.substr(0, eq)));
            // A repeated key takes the later value but keeps its first place; a repeated section
            // header adds to the same section.
            set_text(current->insert(key), parse_value(trim(line.substr(eq + 1))));
        }
    }

    // Built from sections and entries alone, so comments and unreadable lines of the loaded text
    // are not in the result. Values are always quoted, numbers too.
    std::string serialise() const {
        std::string out;
        for (const std::string& name : order) {
            out += '[' + escape_name(name) + "]\n";
            for (const auto& [key, value] : sections.at(name).entries)
                out += escape_name(key) + '=' + escape_value(value.text) + '\n';
        }
        return out;
    }
};

IniStore::IniStore(Backend& backend) : m_backend(backend) {}
IniStore::~IniStore() = default;

// A file that cannot be loaded becomes an empty document, cached like any other. Documents live on
// the heap, so m_current and the returned reference stay good when the map grows.
IniStore::Document& IniStore::document(const std::string& file) {
    auto it = m_documents.find(file);
    if (it != m_documents.end()) return *it->second;
    auto doc = std::make_unique<Document>();
    doc->name = file;
    if (auto text = m_backend.load_file(file)) {
        doc->parse(*text);
        doc->in_storage = true;
    }
    Document& ref = *doc;
    m_documents.emplace(file, std::move(doc));
    return ref;
}

void IniStore::store(Document& doc) {
    if (!doc.dirty) return;
    // A refused write stays dirty and is tried again at the next close.
    if (m_backend.save_file(doc.name, doc.serialise())) {
        doc.dirty = false;
        doc.in_storage = true;
    }
}

// Opening the current file again stores nothing and only raises the depth.
void IniStore::open(const std::string& file) {
    Document& doc = document(file);
    // Switching files is an implicit close of the previous one.
    if (m_current != nullptr && m_current != &doc) store(*m_current);
    m_current = &doc;
    ++m_open_depth;
}

// Stores at every close, not just the outermost. m_current stays set, so reads and writes after it
// still reach the last opened file; the depth serves is_open alone.
void IniStore::close() {
    if (m_current != nullptr) store(*m_current);
    if (m_open_depth > 0) --m_open_depth;
}

bool IniStore::is_open() const { return m_open_depth > 0; }

// A document that was opened but never saved does not count; the backend is asked instead.
bool IniStore::file_exists(const std::string& file) {
    auto it = m_documents.find(file);
    if (it != m_documents.end() && it->second->in_storage) return true;
    return m_backend.load_file(file).has_value();
}

// The fallback covers three cases: no file opened yet, no such key, and text that does not read as
// a number.
double IniStore::read_real(const std::string& section, const std::string& key, double fallback) {
    if (m_current == nullptr) return fallback;
    Section* s = m_current->find(section);
    Value* v = s ? s->find(key) : nullptr;
    return v && v->is_number ? v->number : fallback;
}

bool IniStore::key_exists(const std::string& section, const std::string& key) {
    if (m_current == nullptr) return false;
    Section* s = m_current->find(section);
    return s && s->find(key);
}

std::string IniStore::read_string(const std::string& section, const std::string& key,
                                  const std::string& fallback) {
    if (m_current == nullptr) return fallback;
    Section* s = m_current->find(section);
    Value* v = s ? s->find(key) : nullptr;
    return v ? v->text : fallback;
}

void IniStore::write_real(const std::string& section, const std::string& key, double value) {
    if (m_current == nullptr) return;
    Value& v = m_current->insert(section).insert(key);
    // Unchanged bits: nothing to store (NaN never compares equal and so is always written).
    if (v.is_number && std::memcmp(&v.number, &value, sizeof value) == 0) return;
    v.text = format_real(value);
    v.number = value;
    v.is_number = !std::isnan(value);
    m_current->dirty = true;
}

void IniStore::write_string(const std::string& section, const std::string& key, const std::string& value) {
    if (m_current == nullptr) return;
    Section& s = m_current->insert(section);
    // A new entry starts with empty text, so without this flag writing "" to a new key would look
    // unchanged and never be stored.
    bool fresh = s.find(key) == nullptr;
    Value& v = s.insert(key);
    if (!fresh && v.text == value) return;
    set_text(v, value);
    m_current->dirty = true;
}

void IniStore::flush_all() {
    for (auto& [name, doc] : m_documents) store(*doc);
}

// Includes changes not stored yet, and loads the file if it was not in memory.
std::string IniStore::text_of(const std::string& file) { return document(file).serialise(); }

std::string IniStore::format_real(double value) {
    char buf[40];
    // Whole numbers are written without a point or exponent: 3.0 becomes "3". Below 1e15 the
    // digits are exact and fit the buffer.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    // Takes the fewest digits that read back as the same double: 0.1 passes at 15, 1/3 needs 16,
    // and 17 are enough for any finite value. NaN never matches and leaves the loop with its text
    // from the last round.
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

// Leaves `out` untouched when it returns false.
bool IniStore::parse_real(const std::string& text, double& out) {
    std::string t = trim(text);
    if (t.empty()) return false;
    size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    std::string rest = t.substr(i);
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (rest != "inf" && rest != "infinity") {
        // Plain decimal notation only: no hex, no words, at least one digit.
        bool digit = false;
        // Without this filter strtod would also accept hexadecimal such as "0x10".
        for (char c : rest) {
            if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
            else if (c != '.' && c != 'e' && c != '+' && c != '-') return false;
        }
        if (!digit) return false;
    }
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // The filter lets through misplaced signs and points, as in "1-2"; strtod stops early on
    // those, so the whole text must have been used.
    if (end != t.c_str() + t.size() || std::isnan(v)) return false;
    out = v;
    return true;
}

}  // namespace rt
