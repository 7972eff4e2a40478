// The INI store against any stored file. Whatever the file holds, the store
// reads it without failing; what it stores of it reads back as the same text
// with the same values; and a write of any section, key, text and number reads
// back exactly, before the store and after a fresh load of what was stored.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/check.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/ini.h"
#include "shell/save_keys.h"

namespace {

const std::string k_file(k_save_file);
constexpr double k_absent = -7.25;  // the fallback of every number read
constexpr char k_byte_order_mark[] = "\xEF\xBB\xBF";

struct Key { std::string section, key; };

// Every key the game reads or writes, in the files it keeps.
std::vector<Key> game_keys() {
    const std::string save(k_save_section);
    std::vector<Key> keys;
    auto add = [&](std::string_view key) { keys.push_back({save, std::string(key)}); };
    for (std::string_view key :
         {save_key::current_level, save_key::first_play_update, save_key::money, save_key::stars, save_key::revives,
          save_key::lives, save_key::revive, save_key::deathxpos, save_key::deathypos, save_key::previous_revive,
          save_key::easy, save_key::classic, save_key::classic_level, save_key::last_world, save_key::hat,
          save_key::suit, save_key::bullet, save_key::player, save_key::shop_tutorial, save_key::mute,
          save_key::controls, save_key::language, save_key::language_check, save_key::gdpr, save_key::under_age,
          save_key::review, save_key::classic_lost, save_key::hp, save_key::shoot, save_key::global_player})
        add(key);
    for (std::string_view key : save_key::hats) add(key);
    for (std::string_view key : save_key::suits) add(key);
    for (std::string_view key : save_key::powers) add(key);
    for (std::string_view key : save_key::upgrades) add(key);
    for (int n = 1; n <= 36; ++n) add(tile_key(n));
    for (int n = 1; n <= 5; ++n) add(tutorial_best_score_key(n));
    for (int n = 1; n <= 30; ++n) add(level_best_score_key(n));
    for (int n = 1; n <= 25; ++n) add(old_level_key(n));
    for (int w = 1; w <= 6; ++w)
        for (const std::string& key :
             {world_score_key(w), world_coins_key(w), world_highscore_key(w), world_completed_key(w)})
            add(key);
    keys.push_back({"Ad", "Newest"});
    return keys;
}

// A store over storage of its own that holds `text` as the save file, opened.
struct Stored {
    rt::HeadlessBackend backend;
    rt::IniStore store{backend};
    explicit Stored(const std::string& text) {
        backend.save_file(k_file, text);
        store.open(k_file);
    }
    std::string file() const { return backend.files().at(k_file); }
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void check_same_reads(rt::IniStore& a, rt::IniStore& b, const Key& k) {
    RT_CHECK(a.key_exists(k.section, k.key) == b.key_exists(k.section, k.key), "a key comes or goes in a store");
    RT_CHECK(a.read_string(k.section, k.key, "") == b.read_string(k.section, k.key, ""), "a text changes in a store");
    RT_CHECK(same_bits(a.read_real(k.section, k.key, k_absent), b.read_real(k.section, k.key, k_absent)),
             "a number changes in a store");
}

// Line `n` of the text without its line break, "" past the end.
std::string line_of(const std::string& text, int n) {
    size_t start = 0;
    for (; n > 0 && start <= text.size(); --n) {
        const size_t end = text.find('\n', start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    if (start > text.size()) return "";
    const size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Key> keys = game_keys();
    const std::string text(reinterpret_cast<const char*>(data), size);

    Stored original(text);
    const std::string stored = original.store.text_of(k_file);
    Stored again(stored);
    RT_CHECK(again.store.text_of(k_file) == stored, "a stored text does not read back as itself");
    for (const Key& k : keys) check_same_reads(original.store, again.store, k);
    // A text editor's byte-order mark in front changes nothing (one mark; two are no editor's).
    const std::string mark = k_byte_order_mark;
    if (text.rfind(mark + mark, 0) != 0) {
        Stored other(text.rfind(mark, 0) == 0 ? text.substr(mark.size()) : mark + text);
        RT_CHECK(other.store.text_of(k_file) == stored, "a byte-order mark changes what a file holds");
    }

    // The written names and text are the input's first lines as they stand (brackets,
    // quotes, escapes, blanks and all); the number is its last eight bytes, so NaN,
    // the infinities, -0 and subnormals come up as well.
    const Key text_key{line_of(text, 0), line_of(text, 1)};
    const Key number_key{text_key.section, text_key.key + " number"};
    const std::string value = line_of(text, 2);
    double number = 0;
    if (size >= sizeof number) std::memcpy(&number, data + size - sizeof number, sizeof number);
    const double number_read = std::isnan(number) ? k_absent : number;  // NaN is stored as text, not as a number

    rt::IniStore& store = original.store;
    store.write_string(text_key.section, text_key.key, value);
    store.write_real(number_key.section, number_key.key, number);
    RT_CHECK(store.read_string(text_key.section, text_key.key, "") == value, "a written text does not read back");
    RT_CHECK(same_bits(store.read_real(number_key.section, number_key.key, k_absent), number_read),
             "a written number does not read back");
    store.close();

    Stored reloaded(original.file());
    RT_CHECK(reloaded.store.read_string(text_key.section, text_key.key, "") == value,
             "a written text does not read back after a load");
    RT_CHECK(same_bits(reloaded.store.read_real(number_key.section, number_key.key, k_absent), number_read),
             "a written number does not read back after a load");
    for (const Key& k : keys) check_same_reads(store, reloaded.store, k);
    check_same_reads(store, reloaded.store, text_key);
    RT_CHECK(reloaded.store.text_of(k_file) == store.text_of(k_file), "a stored document does not load as itself");
    return 0;
}
