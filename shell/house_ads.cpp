/*
 * Keeps the state of a house ad on the HouseAd passed in and its newest-ad mark in an ini file.
 * adInitSave must run before the other save functions, since it sets the fname they open. Both of
 * those open and close the store themselves, so calls do not nest.
 */
#include "shell/house_ads.h"

#include <array>
#include <cmath>
#include <string_view>

#include "shell/globals.h"

namespace {
constexpr std::string_view k_file = "ads.ini";
const std::string k_section = "Ad";
const std::string k_key = "Newest";

constexpr int k_no_ad = -1;

constexpr std::array<std::string_view, 6> k_messages{{
    "The occurences of ad opening tags and ad closing tags are different",
    "",  // code 1 names its tag
    "Failed to connect to the website",
    "Failed to load image",
    "Image size does not meet your requirements. The image may have been deleted, the size entered may have been "
    "invalid, or your bandwidth has been exceeded. For this reason, ads are disabled for the rest of this game "
    "session.\n    ",
    "Hexadecimal is invalid",
}};
}  // namespace

void error(int code, const std::string& extra) {
    // Guards the array index below; -1 or 6 returns without logging.
    if (code < 0 || code >= static_cast<int>(k_messages.size())) return;
    const std::string message = code == 1 ? "Tag " + extra + " could not be split" : std::string(k_messages[code]);
    rt::log_message("ERROR: " + message);
}

void adInitSave(HouseAd& self) {
    self.fname = k_file;
    self.rememberNew = "";
    // Writes only when the file is missing, as the mark was just cleared and saving it would wipe
    // a stored one. The read that follows then restores the mark in memory.
    if (!rt::ini().file_exists(self.fname)) adSaveUpdate(self);
    adSaveRead(self);
}

void adSaveUpdate(HouseAd& self) {
    rt::IniStore& ini = rt::ini();
    ini.open(self.fname);
    ini.write_string(k_section, k_key, self.rememberNew);
    ini.close();
}

void adSaveRead(HouseAd& self) {
    rt::IniStore& ini = rt::ini();
    ini.open(self.fname);
    self.rememberNew = ini.read_string(k_section, k_key, "");
    ini.close();
}

void adAnimation(HouseAd& self) {
    self.slide = rt::view().height;
    // Alarms count steps, so the room speed in steps per second makes one second: 60 steps at
    // speed 60.
    self.alarm[HouseAd::k_slide_alarm] = static_cast<int>(std::lround(rt::room_speed()));
    self.alpha = 0;
    self.in = 0;
}

void showAd(HouseAd& self) { self.current = k_no_ad; }

void hideAd() { global::hideAds = true; }
