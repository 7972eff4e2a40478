/*
 * Maps alarms to panels: alarms 1 and 2 can both end in the age question, told apart by its
 * purchase flag, while alarm 0 just re-arms itself.
 */
#include "shell/ad_controller.h"

#include "shell/gdpr.h"
#include "shell/question.h"

namespace {
constexpr int k_repeat_steps = 1000;  // alarm 0 runs again this often, for good once started

void ask_age(bool purchase) {
    question* q = rt::create<question>(0, 0);
    q->age = true;
    q->title = std::string(k_consent_title);
    q->text = "Before starting the";
    q->text2 = "game we need to know";
    q->text3 = "if you are over 16";
    q->text4.clear();
    q->purchase = purchase;
}
}  // namespace

void ad_controller::on_alarm(int n) {
    switch (n) {
    case 0: alarm[0] = k_repeat_steps; break;
    case 1:
        // The field hides the type of the same name here, hence the leading colons.
        if (rt::eq(gdpr, -1)) rt::create<::gdpr>(0, 0);
        else ask_age(false);
        break;
    case 2: ask_age(true); break;
    default: break;
    }
}
