// One access to the save file "gamedata.ini", section "save1": opens at
// construction and closes at destruction, so an access lives inside one
// handler. Nothing is cached; the INI store keeps the document in memory, so
// an access is cheap enough to run several times a frame. A key that was never
// written reads as the default the caller passes.
#pragma once

#include <string_view>

namespace rt { class IniStore; }

class SaveFile {
public:
    // Open on the runtime's INI store.
    SaveFile();
    // Open on a given store (tests, tools).
    explicit SaveFile(rt::IniStore& store);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // The stored number, or `fallback` when the key is missing or not a number.
    double read(std::string_view key, double fallback);
    // True when the key is stored, whatever it holds.
    bool has(std::string_view key);
    // The key holds `value` from now on (stored at the close).
    void write(std::string_view key, double value);
    // Counter change within this one access: writes and returns read + `delta`.
    double add(std::string_view key, double delta, double fallback);
    // Raise the key to `value` when it holds less (never lowers); returns what it holds after.
    double raise(std::string_view key, double value, double fallback);
    // A value that indexes a table: a whole number in lo..hi, else `fallback`
    // (out of range, fractional, or not a number: the save is outside input).
    int read_index(std::string_view key, int fallback, int lo, int hi);

private:
    rt::IniStore& m_store;
};

// The range check of read_index on its own.
int checked_index(double value, int fallback, int lo, int hi);

// Readers of the keys that index the game's tables, each with its default.
int read_language(SaveFile& save);   // "language": 0..3, default 0
int read_player(SaveFile& save);     // "player": hero 1..4, default 1
// What read_hat and read_suit give for a stored value outside the table: no hat or
// suit at all, so the figure shows empty layers there (never hero 1's own hair).
inline constexpr int k_no_look = -1;
int read_hat(SaveFile& save);        // "hat": 0..5, default 0; stored outside the table k_no_look
int read_suit(SaveFile& save);       // "suit": 0..4, default 0; stored outside the table k_no_look
int read_bullet(SaveFile& save);     // "bullet": power 0..6, default 0
int read_upgrade(SaveFile& save, std::string_view key);  // "jump/run/fire upgrade": 0..6, default 0

// "current level" (default 1) raised to `tile`, never lowered.
void raise_current_level(SaveFile& save, int tile);
