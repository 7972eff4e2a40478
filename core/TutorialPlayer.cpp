#include "core/TutorialPlayer.h"

#include <array>
#include <optional>

#include "core/TutorialText.h"
#include "core/movingh.h"
#include "shell/approach.h"
#include "shell/fm_display.h"
#include "shell/localization.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

constexpr int k_place_alarm = 0;
constexpr int k_place_delay = 1;

// The ghost's fixed look.
constexpr int k_ghost_hero = 1, k_ghost_hat = 5, k_ghost_suit = 4;
constexpr double k_ghost_peak = 0.7;
constexpr double k_ghost_fade = 0.025;
constexpr double k_ghost_leave_fade = 0.05;
constexpr double k_layer_ox = 64, k_layer_oy = 128;  // the ghost's run arms use the common offset too
// hd_tutorial3: the recorded run drifts left with the scenery from this record on.
constexpr int k_drift_from = 91;
constexpr int k_drift_every = 5;
// hd_tutorial3's hint 5 waits for the moving platform here, heading left.
constexpr int k_platform_hint = 5;
constexpr double k_platform_start_x = 2640;

constexpr int k_jump_wording = 0;  // text 2 on mobile (the on-screen button), else 3 (Space)
constexpr int k_jump_text_mobile = 2, k_jump_text_keys = 3;

struct Hint {
    const char* ghost_file;
    double x, y;   // where the text stands
    int text;      // localised text id, or k_jump_wording
    bool first_level;  // shown only while the second tutorial is locked
};

// By hint number 1..8.
constexpr std::array<Hint, 8> k_hints{{
    {"jump.json", 2280, 500, k_jump_wording, false},
    {"hit_blocks.json", 1240, 320, 4, false},
    {"second_jump.json", 2130, 350, 5, false},
    {"double_jump.json", 3260, 350, 6, false},
    {"moving_platforms.json", 2500, 450, 7, false},
    {"shoot_enemies.json", 1630, 470, 8, false},
    {"jump_level1.json", 1630, 400, k_jump_wording, true},
    {"double_jump_level1.json", 5150, 400, 5, true},
}};

bool in_tutorial3() { return rt::room() == room::hd_tutorial3; }

}  // namespace

void TutorialPlayer::on_create() {
    image_speed = 0;  // the records set the frame
    look_up_layers(*this, k_ghost_hero, k_ghost_hat, k_ghost_suit);
    SaveFile save;
    tutorial_completed = save.read(tile_key(2), 0);
    alarm[k_place_alarm] = k_place_delay;
}

void TutorialPlayer::on_alarm(int n) {
    if (n != k_place_alarm) return;
    place_hint();
    // The placer's work ends with the text, so the replay never starts.
    rt::Instance::destroy();
}

void TutorialPlayer::place_hint() {
    if (tutorial < 1 || tutorial > static_cast<int>(k_hints.size())) return;
    const Hint& hint = k_hints[tutorial - 1];
    ghostFileName = hint.ghost_file;
    if (hint.first_level && !rt::eq(tutorial_completed, 0)) return;
    const int id = hint.text != k_jump_wording ? hint.text : fm_mobile() ? k_jump_text_mobile : k_jump_text_keys;
    rt::create<TutorialText>(hint.x, hint.y)->text = localized_text(id);
}

void TutorialPlayer::on_key_press(int key) {
    if (rt::dev_mode() && key == rt::key::d) rt::Instance::destroy();
}

// ---- Ghost replay ----

bool TutorialPlayer::load_ghost() {
    std::optional<std::string> line = rt::json_files().read_line(ghostFileName);
    std::optional<HeroSnapshots> frames = line ? read_hero_snapshots(*line) : std::nullopt;
    if (!frames) {
        rt::Instance::destroy();
        return false;
    }
    m_frames = std::move(*frames);
    m_loaded = true;
    ghostFrame = 0;
    ghostAlpha = 0;
    ghostStart = false;
    return true;
}

bool TutorialPlayer::ready_to_start() const {
    if (tutorial != k_platform_hint || !in_tutorial3()) return true;
    bool ready = false;
    rt::each<movingh>([&ready](movingh& m) { ready = ready || (rt::eq(m.x, k_platform_start_x) && m.xmov < 0); });
    return ready;
}

void TutorialPlayer::on_step() {
    if (!m_loaded) return;
    if (destroy) {
        ghostAlpha = approach(ghostAlpha, 0, k_ghost_leave_fade);
        if (rt::le(ghostAlpha, 0)) rt::Instance::destroy();
        return;
    }
    if (!ghostStart) {
        ghostStart = ready_to_start();
        if (!ghostStart) return;
    }
    if (ghostFrame < static_cast<int>(m_frames.size())) {
        ghostAlpha = approach(ghostAlpha, k_ghost_peak, k_ghost_fade);
        if (in_tutorial3() && ghostFrame >= k_drift_from && ghostFrame % k_drift_every == 0) ++ghostDrift;
        const HeroSnapshot& s = m_frames[ghostFrame];
        x = s.x - ghostDrift;
        y = s.y;
        image_xscale = s.xscale;
        image_yscale = s.yscale;
        ghostSprite = s.sprite;
        image_index = s.image;
        ++ghostFrame;
        return;
    }
    ghostAlpha = approach(ghostAlpha, 0, k_ghost_fade);
    if (!rt::le(ghostAlpha, 0)) return;
    if (in_tutorial3()) rt::Instance::destroy();
    else ghostFrame = 0;
}

bool TutorialPlayer::ghost_pose(HeroPose& pose) const {
    // Records come from a file: only the look's own idle, run and jump bodies draw.
    for (HeroPose p : {HeroPose::idle, HeroPose::run, HeroPose::jump})
        if (rt::eq(ghostSprite, pose_body(*this, p))) {
            pose = p;
            return true;
        }
    return false;
}

void TutorialPlayer::on_draw() {
    HeroPose pose;
    if (!ghostStart || !ghost_pose(pose)) return;
    const PoseLayers p = pose_layers(*this, pose);
    rt::Sprites& sprites = rt::sprites();
    rt::Draw& draw = rt::draw();
    for (int i = 0; i < p.count; ++i) {
        if (p.layers[i] == k_empty_layer) continue;
        draw.sprite(sprites.index_of_number(p.layers[i]), image_index, x - k_layer_ox * image_xscale,
                    y - k_layer_oy * image_yscale, image_xscale, image_yscale, 0, rt::c_white, ghostAlpha);
    }
}
