/*
 * Hands requests on to the backend and puts some plain string logic in front of it. The device
 * language is cut down to its primary subtag before the game sees it, and an address reaches the
 * backend only once one of two static tests accepts it. The static functions use no backend, so
 * they can be called without a System.
 */
#include "runtime/system.h"

#include <cctype>
#include <string_view>

#include "runtime/backend.h"

namespace rt {

OsKind System::os_kind() const { return m_backend.os_kind(); }

bool System::is_desktop() const {
    OsKind os = m_backend.os_kind();
    return os == OsKind::windows || os == OsKind::macos || os == OsKind::linux_os;
}

std::string System::language() const { return normalise_language(m_backend.language()); }

bool System::open_url(const std::string& url) {
    // Only web pages: a "javascript:" or "file:" address would run or expose something.
    if (!is_web_address(url)) return false;
    m_backend.open_url(url);
    return true;
}

void System::end_game() { m_backend.end_game(); }

double System::now_ms() const { return m_backend.now_ms(); }

std::string System::normalise_language(const std::string& tag) {
    std::string primary;
    // Stops at the first separator, so "zh-Hant-TW" gives "zh"; an empty tag gives an empty
    // string.
    for (char c : tag) {
        if (c == '-' || c == '_') break;
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Norwegian Bokmål and Nynorsk both count as Norwegian.
    if (primary == "nb" || primary == "nn") return "no";
    return primary;
}

bool System::is_web_address(const std::string& url) { return is_absolute_web_address(url) || is_own_page(url); }

bool System::is_own_page(const std::string& url) {
    // A plain file name beside the game's page: no scheme, no folder, nothing hidden.
    constexpr std::string_view k_suffix = ".html";
    // Something must stand before the suffix, so ".html" alone is refused.
    if (url.size() <= k_suffix.size() || url[0] == '.') return false;
    if (url.compare(url.size() - k_suffix.size(), k_suffix.size(), k_suffix) != 0) return false;
    // Leaving out ':' and '/' is what rules out a scheme or a folder.
    for (char c : url)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

void System::show_message(const std::string& text) { m_backend.show_message(text); }

bool System::is_absolute_web_address(const std::string& url) {
    auto starts = [&](const char* prefix) {
        size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!starts("https://") && !starts("http://")) return false;
    // 0x20 is below the limit, so a space is refused too.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    return true;
}

}  // namespace rt
