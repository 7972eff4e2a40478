/*
 * Captures the hero's movement for a later replay and writes it to a file. The key handler flips
 * ghostRecord, on_step appends one snapshot while it is set, and switching it off hands the list
 * to save_recording. Saving drops the list, which is how on_step knows to begin a new one.
 */
#include "core/Recorder.h"

#include "core/TutorialPlayer.h"
#include "core/player.h"

namespace {
constexpr double k_dot_x = 40, k_dot_y = 10, k_dot_radius = 5;
constexpr double k_count_x = 60, k_count_y = 10;
constexpr uint32_t k_red = 0x0000FF;
}  // namespace

void Recorder::on_key_press(int key) {
    if (!rt::dev_mode()) return;
    if (key == rt::key::y) {
        ghostRecord = !ghostRecord;
        // The list is missing if an earlier save dropped it and no step with a hero has run since;
        // then there is nothing to write.
        if (!ghostRecord && ghostRecordList) save_recording();
    } else if (key == rt::key::u) {
        if (!rt::exists<TutorialPlayer>()) rt::create<TutorialPlayer>(x, y);
    }
}

void Recorder::save_recording() {
    rt::JsonFiles& files = rt::json_files();
    if (files.exists(k_recording_file)) files.remove(k_recording_file);
    files.write_text(k_recording_file, write_hero_snapshots(*ghostRecordList));
    ghostRecordList.reset();
}

void Recorder::on_step() {
    if (!ghostRecord) return;
    const player* hero = rt::first<player>();
    if (!hero) return;
    if (!ghostRecordList) {
        ghostRecordFrames = 1;
        ghostRecordList.emplace();
    }
    const rt::Sprites& sprites = rt::sprites();
    // The sprite is stored as its definition's number, not as sprite_index; TutorialPlayer
    // compares that number with the bodies it may draw.
    ghostRecordList->push_back({hero->x, hero->y, hero->image_xscale, hero->image_yscale,
                                static_cast<double>(sprites.def(hero->sprite_index).number), hero->image_index});
    ++ghostRecordFrames;
}

void Recorder::on_draw_gui() {
    if (!ghostRecord) return;
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_colour(k_red);
    d.set_alpha(1);
    d.circle(k_dot_x, k_dot_y, k_dot_radius);
    d.text(k_count_x, k_count_y, rt::number_text(ghostRecordFrames));
    d.set_state(saved);
}
