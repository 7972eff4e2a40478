/*
 * Opens the INI store for the life of a SaveFile object and reads or writes numbers in one fixed
 * section. Values that index the game's tables pass through checked_index, so a damaged save
 * yields a chosen fallback instead of a bad index. The free functions at the end work on an access
 * the caller has already opened.
 */
#include "shell/save_file.h"

#include <cmath>
#include <string>

#include "runtime/runtime.h"
#include "shell/localization.h"
#include "shell/save_keys.h"

namespace {
// The hat, suit and power counts equal the sizes of the key lists in save_keys.h, but nothing
// links them, so a new item must change both.
constexpr int k_hero_count = 4;
constexpr int k_hat_count = 6;
constexpr int k_suit_count = 5;
constexpr int k_power_count = 7;
constexpr int k_upgrade_max = 6;

const std::string& section() {
    static const std::string text(k_save_section);
    return text;
}
}  // namespace

SaveFile::SaveFile() : SaveFile(rt::ini()) {}

SaveFile::SaveFile(rt::IniStore& store) : m_store(store) { m_store.open(std::string(k_save_file)); }

SaveFile::~SaveFile() { m_store.close(); }

double SaveFile::read(std::string_view key, double fallback) {
    return m_store.read_real(section(), std::string(key), fallback);
}

bool SaveFile::has(std::string_view key) { return m_store.key_exists(section(), std::string(key)); }

void SaveFile::write(std::string_view key, double value) {
    m_store.write_real(section(), std::string(key), value);
}

double SaveFile::add(std::string_view key, double delta, double fallback) {
    double value = read(key, fallback) + delta;
    write(key, value);
    return value;
}

double SaveFile::raise(std::string_view key, double value, double fallback) {
    double stored = read(key, fallback);
    // A missing key counts as the fallback, so raising to that value or less writes nothing and
    // the key stays missing.
    if (value > stored) {
        write(key, value);
        return value;
    }
    return stored;
}

int SaveFile::read_index(std::string_view key, int fallback, int lo, int hi) {
    return checked_index(read(key, fallback), fallback, lo, hi);
}

int checked_index(double value, int fallback, int lo, int hi) {
    // The cast comes last because converting a double that does not fit an int is undefined. With
    // a range of 0..5, both 2.5 and 6 give the fallback.
    if (!std::isfinite(value) || value != std::floor(value) || value < lo || value > hi) return fallback;
    return static_cast<int>(value);
}

int read_language(SaveFile& save) { return save.read_index(save_key::language, 0, 0, k_language_count - 1); }
int read_player(SaveFile& save) { return save.read_index(save_key::player, 1, 1, k_hero_count); }
namespace {
// A missing look is the plain one (0); a stored one outside the table is no look at all.
int read_look(SaveFile& save, std::string_view key, int count) {
    // Asked first because read_index cannot tell a missing key from a bad value: with six hats, a
    // stored 9 gives -1 but no entry gives 0.
    if (!save.has(key)) return 0;
    return save.read_index(key, k_no_look, 0, count - 1);
}
}  // namespace

int read_hat(SaveFile& save) { return read_look(save, save_key::hat, k_hat_count); }
int read_suit(SaveFile& save) { return read_look(save, save_key::suit, k_suit_count); }
int read_bullet(SaveFile& save) { return save.read_index(save_key::bullet, 0, 0, k_power_count - 1); }
int read_upgrade(SaveFile& save, std::string_view key) { return save.read_index(key, 0, 0, k_upgrade_max); }

void raise_current_level(SaveFile& save, int tile) { save.raise(save_key::current_level, tile, 1); }
