/*
 * Runs an end panel's button from creation to its action, and holds the save bookkeeping for a run
 * that is left or replayed. Each step reads the panel's position anew, so the button slides along
 * with it. A press and its release pass the same two guards before act() is reached; the
 * Transition that change_room() starts then closes the guards for its sibling buttons too.
 */
#include "overlays/end_button.h"

#include "core/control.h"
#include "core/level_records.h"
#include "overlays/level_complete.h"
#include "overlays/level_failed.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/transition.h"

namespace {
constexpr double k_depth = -1000;  // in front of the failed panel, which draws in the same pass
constexpr int k_tutorials_done_tile = 6;

const uint32_t k_caption_shadow = rt::make_colour_rgb(255, 176, 98);
const uint32_t k_caption_colour = rt::make_colour_rgb(64, 11, 3);
constexpr double k_caption_shadow_offset = 3;

// The world (1..6) of the room being played, 0 outside the world levels.
int current_world() { return level_place(rt::room()).world; }
}  // namespace

void end_button::on_create() {
    Button::on_create();
    depth = k_depth;
}

// Without a panel the button stays where it is. With a complete panel at x 640 and a slot dx of
// 220 it stands at 860.
void end_button::on_step() {
    const auto place = [this](const rt::Instance& panel, Slot slot) {
        x = panel.x + slot.dx;
        y = panel.y + slot.dy;
    };
    if (const level_complete* panel = rt::first<level_complete>()) place(*panel, complete_slot());
    if (const level_failed* panel = rt::first<level_failed>()) place(*panel, failed_slot());
}

bool end_button::room_change_started() const {
    // Any Transition, also the revive video's and one a dialog keeps inactive: it lives
    // until the room changes.
    for (const rt::Instance* i : rt::world().all())
        if (i->alive() && i->is<Transition>()) return true;
    return false;
}

void end_button::on_left_press() {
    if (rt::exists<question>() || room_change_started()) return;
    Button::on_left_press();
}

// The guards are tested again because a dialog or a room change may have begun since the press.
// act() comes last, after the base handler has used the button.
void end_button::on_left_release() {
    if (rt::exists<question>() || !pressed || room_change_started()) return;
    Button::on_left_release();
    act();
}

void end_button::on_draw_end() { draw_button_picture(*this, selected, body_tint()); }

void end_button::change_room(int rm) { start_transition(rm, x, y); }

void end_button::draw_caption(const std::string& text, double scale) const {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_colour(k_caption_shadow);
    // The shadow's distance follows the scale: 3 px at 1, 1.5 px at 0.5. It is drawn first so that
    // the caption covers it.
    const double off = k_caption_shadow_offset * scale;
    d.text_transformed(x + off, y + off, text, scale, scale, image_angle);
    d.set_colour(k_caption_colour);
    d.text_transformed(x, y, text, scale, scale, image_angle);
    d.set_state(saved);
}

bool end_button::classic_run() {
    const control* c = rt::first<control>();
    // A value other than 1 counts as classic; no controller gives false.
    return c && !rt::eq(c->easy, 1);
}

bool end_button::lives_left() { return rt::gt(rt::lives(), 0); }

bool end_button::tutorials_done() {
    SaveFile save;
    return save.read(tile_key(k_tutorials_done_tile), 0) > 0;
}

void end_button::close_world_run(bool end_run) {
    SaveFile save;
    // Written before the world check, so leaving a tutorial can end the run too.
    if (end_run) save.write(save_key::classic, 0);
    const int w = current_world();
    if (w == 0) return;  // a tutorial has no world books
    save.write(save_key::last_world, w);
    save.raise(world_highscore_key(w), rt::score(), 0);
    save.write(world_score_key(w), 0);
    save.write(world_coins_key(w), 0);
}

void end_button::keep_world_run() {
    const int w = current_world();
    if (w == 0) return;
    SaveFile save;
    save.write(world_score_key(w), rt::score());
    save.write(world_coins_key(w), global::coins);
}
