// What is left of a house-advertisement module: its error log, the mark of the
// newest house ad seen (kept in "ads.ini", section "Ad", key "Newest") and the
// set-up of its slide-in. Nothing in the game creates an ad instance or calls
// these; they act on the instance that runs them.
#pragma once

#include <string>

#include "runtime/runtime.h"

// The fields the module keeps on the instance that runs its scripts. Nothing
// registers a kind of it: a kind that shows house ads derives from it.
class HouseAd : public rt::Instance {
public:
    std::string fname;        // the module's file, "ads.ini"
    std::string rememberNew;  // mark of the newest house ad seen, "" none
    int current = -1;         // the ad on show, -1 none
    // The slide-in
    double slide = 0;         // distance still to slide, px
    double alpha = 1;
    int in = 0;               // 1 once the ad has slid in

    // The slide-in starts when it runs out.
    static constexpr int k_slide_alarm = 0;
};

// Writes "ERROR: " and the message of `code` (0-5; `extra` is the tag of code 1) to the
// debug log. Other codes log nothing.
void error(int code, const std::string& extra = "");

// Names the file, forgets the mark, creates the file with an empty mark when it does
// not exist yet, then reads the mark back.
void adInitSave(HouseAd& self);
// Stores `rememberNew` as the mark (one access to `fname`).
void adSaveUpdate(HouseAd& self);
// `rememberNew` = the stored mark, "" when there is none (one access to `fname`).
void adSaveRead(HouseAd& self);
// Prepares a slide-in from view 0's height: the alarm in one second, transparent, not in.
void adAnimation(HouseAd& self);
// Picks the ad to show. The module's chooser is gone, so there is none: `current` = -1.
void showAd(HouseAd& self);
// Sets global::hideAds, which nothing reads.
void hideAd();
