/*
 * Runs the consent panel from creation to routing. Creation reads the save and either destroys the
 * panel at once or freezes the room and parks the panel above it. Steps then ease y towards
 * target_y, and accepting only moves that target above the room, so the step handler notices the
 * exit, wakes the room and destroys the panel. The destroy handler is the single place that picks
 * the next room, which is why the early exits in on_create route as well.
 */
#include "shell/gdpr.h"

#include "shell/accept.h"
#include "shell/ad_controller.h"
#include "shell/approach.h"
#include "shell/ctrl_tween.h"
#include "shell/core_kinds.h"
#include "shell/fm_display.h"
#include "shell/modal_backdrop.h"
#include "shell/privacy_page.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/two_tone_text.h"
#include "shell/view_fit.h"

namespace {
constexpr double k_slide = 0.05;          // of the gap to target_y, each step
constexpr double k_dim_max = 0.75;
constexpr double k_dim_step = 0.025;
constexpr double k_enter_height = -1;     // target_y after Enter or Space, times the drawn height
constexpr double k_accept_height = -1.2;  // after the accept button
// Must stay nearer the room than both exit targets, or the panel would never reach it and the room
// would stay frozen. For a drawn height of 600 the panel is gone at -400, while the targets are
// -600 and -720. It must also lie above the starting place, here -300, so that the entrance is not
// taken for an exit.
constexpr double k_gone_height = -2.0 / 3.0;
constexpr int k_fit_alarm = 9, k_centre_alarm = 10;
constexpr int k_accept_event = 0;         // raised by its accept button
// The speech bubble a left press opens the privacy policy on, from the centre.
constexpr double k_link_left = -600, k_link_right = -350, k_link_top = -50, k_link_bottom = 50;

// Drawing, from the panel's centre.
constexpr double k_title_dy = -212, k_title_drop = 4;
constexpr double k_text_dx = -20, k_text_drop = 4;
constexpr double k_line_dy[] = {-110, 0, 110};
constexpr std::string_view k_lines[] = {"To start Super Brixo's", "adventure, you must accept", "our terms of service."};
constexpr double k_figure_dx = -500, k_figure_scale = 2;
constexpr double k_bubble_left = -570, k_bubble_right = -350, k_bubble_top = -40, k_bubble_bottom = 50;
// Three x, y pairs, the corners of one triangle.
constexpr double k_tail[] = {-540, 30, -490, 40, -530, 85};  // below the bubble's left part
constexpr double k_bubble_drop = 2;
constexpr double k_bubble_text_dx = -460, k_bubble_text_dy = 5, k_bubble_text_scale = 0.5;
constexpr std::string_view k_bubble_text = "Tap here\nto visit our\nprivacy policy!";

const uint32_t k_title_colour = rt::make_colour_rgb(64, 11, 3);
const uint32_t k_title_shadow = rt::make_colour_rgb(217, 117, 80);
const uint32_t k_text_shadow = rt::make_colour_rgb(54, 54, 54);
const uint32_t k_bubble_colour = rt::make_colour_rgb(103, 31, 7);
const uint32_t k_bubble_shadow = rt::make_colour_rgb(79, 22, 4);

void bubble(rt::Draw& d, double x, double y, uint32_t colour) {
    d.set_colour(colour);
    d.ellipse(x + k_bubble_left, y + k_bubble_top, x + k_bubble_right, y + k_bubble_bottom);
    d.triangle(x + k_tail[0], y + k_tail[1], x + k_tail[2], y + k_tail[3], x + k_tail[4], y + k_tail[5]);
}
}  // namespace

// A key absent from the save is read as -1, so two absent keys leave consent open. The 0 that
// give_consent writes is enough to settle it.
bool consent_settled(double gdpr_key, double under_age_key) {
    return rt::ge(gdpr_key, 0) || rt::eq(under_age_key, 1);
}

// Gives 0 without a sprite, so no lookup is made with a negative index.
double gdpr::panel_height() const {
    return sprite_index >= 0 ? k_panel_scale * rt::sprites().height(sprite_index) : 0;
}

// The order matters: the save is read before either exit that depends on it, and the room is
// frozen only once the panel is sure to stay.
void gdpr::on_create() {
    if (rt::system().os_kind() == rt::OsKind::tvos) {
        destroy();
        return;
    }
    rt::create<Ctrl_tween>(x, y);  // a second runner removes itself
    {
        // The block ends the SaveFile's lifetime before the code below can destroy the panel and
        // route.
        SaveFile save;
        consent = save.read(save_key::gdpr, -1);
        tutorials = read_tutorial_progress(save);
        under_age = save.read(save_key::under_age, -1);
    }
    if (consent_settled(consent, under_age)) {
        destroy();  // routes, in the start-up room
        return;
    }

    // Hold the room. The display controller stays awake: it alone sizes the canvas, and
    // frozen it would leave it at the last room's size while the view fit below resizes the
    // view (and answer no rotation of a phone).
    rt::deactivate_all_but(*this);
    // The freeze above also caught the tween runner created a moment ago, so it is woken along
    // with the other controllers the panel needs.
    rt::activate<Ctrl_tween>();
    rt::activate<fm_display>();
    core_kinds::level_controller.activate();
    core_kinds::gamepad_bridge.activate();

    pressed = false;
    alpha = 0;
    ac = true;
    x = rt::room_width() / 2;
    // Half the drawn height, as panel_height() already includes the scale: a sprite 300 high is
    // drawn 600 high and starts with its centre at -300, its lower edge on the room's top.
    y = -panel_height() / k_panel_scale;  // just above the room
    target_y = rt::room_height() / 2;
    image_xscale = image_yscale = k_panel_scale;
    // Created after the freeze, which therefore does not put it to sleep, and tied to this panel
    // by id.
    accept* button = rt::create<accept>(x + question::k_accept_dx, y + question::k_button_dy);  // where it follows
    button->panel = id();
    if (rt::room() == room::rom_init) alarm[k_fit_alarm] = 1;
}

void gdpr::on_alarm(int n) {
    if (n == k_fit_alarm) {
        fit_view_to_display();
        alarm[k_centre_alarm] = 1;
    }
    // Alarm 10 centres the window: the page keeps the canvas centred itself.
}

void gdpr::on_step() {
    // The same easing serves entrance and exit; only target_y differs.
    y = smooth_approach(y, target_y, k_slide);
    if (y <= k_gone_height * panel_height()) {
        // Wakes the room before the panel goes, as nothing else here undoes the freeze. The return
        // keeps the rest of the step from running on a destroyed panel.
        rt::activate_all();
        rt::destroy_all<gdpr>();
        return;
    }
    // From 0 to 0.75 in steps of 0.025 takes 30 steps, and as many back to 0 once ac is false.
    alpha = approach(alpha, ac ? k_dim_max : 0, k_dim_step);
    const rt::Input& in = rt::input();
    if (in.key_pressed(rt::key::enter) || in.key_pressed(rt::key::space)) {
        give_consent();
        target_y = k_enter_height * panel_height();
    }
}

void gdpr::on_user(int n) {
    // Once accepted, further presses of the button neither save again nor change the exit target.
    if (n != k_accept_event || pressed) return;
    give_consent();
    target_y = k_accept_height * panel_height();
    if (!rt::exists<ad_controller>()) rt::create<ad_controller>(0, 0);
}

void gdpr::give_consent() {
    SaveFile save;
    // Saved at the moment of accepting, not when the panel has slid out, so quitting during the
    // slide keeps the consent.
    save.write(save_key::gdpr, 0);
    ac = false;
    pressed = true;
}

void gdpr::on_global_left_press() {
    if (pressed) return;
    // Measured from the panel's centre, so the link area slides along with the panel. With x at
    // 640 it spans room x 40 to 290.
    const double mx = rt::input().mouse_room_x() - x, my = rt::input().mouse_room_y() - y;
    if (mx >= k_link_left && mx <= k_link_right && my >= k_link_top && my <= k_link_bottom)
        rt::system().open_url(std::string(k_privacy_page));
}

void gdpr::on_destroy() {
    // Only the start-up room routes; opened elsewhere, the panel just closes and leaves the player
    // in the same room.
    if (rt::room() == room::rom_init) rt::room_goto(next_tutorial_room(tutorials));
    rt::destroy_all<accept>();
}

void gdpr::on_draw_end() {
    rt::Draw& d = rt::draw();
    // Font, alignment and colour change below, so the state is kept and put back at the end for
    // whatever draws next.
    const rt::DrawState saved = d.state();

    draw_modal_backdrop(*this, alpha, k_panel_scale);

    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_font(rt::font("font_cookies_big"));
    draw_two_tone_text(x, y + k_title_dy, k_consent_title, k_title_colour, k_title_shadow, 0, k_title_drop);
    d.set_font(rt::font("font_cookies"));
    for (int i = 0; i < 3; ++i)
        draw_two_tone_text(x + k_text_dx, y + k_line_dy[i], k_lines[i], rt::c_white, k_text_shadow, 0, k_text_drop);

    // Body, head and hat share one position and are drawn in this order, so the hat ends up on
    // top.
    for (std::string_view layer : {"sprBrixoJump", "sprBrixoHeadJump", "sprHatJump"})
        d.sprite(rt::sprite(layer), 0, x + k_figure_dx, y, k_figure_scale, k_figure_scale, 0, rt::c_white,
                 image_alpha);

    // The shadow goes first and 2 px lower, so the bubble drawn over it leaves only a thin rim
    // showing.
    bubble(d, x, y + k_bubble_drop, k_bubble_shadow);
    bubble(d, x, y, k_bubble_colour);
    draw_two_tone_text(x + k_bubble_text_dx, y + k_bubble_text_dy, k_bubble_text, rt::c_white, k_text_shadow, 0,
                       k_bubble_drop, k_bubble_text_scale);
    d.set_state(saved);
}
