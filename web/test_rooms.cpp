/*
 * Supplies two scenes for pages under test: one that turns input and platform answers into
 * readable state, and one that loads the renderer. In the first, key presses and callbacks write
 * plain members at once, while held keys, pad, touch and sound states are polled again each step;
 * both reach the test through the registered fields. The second fills its room once on creation,
 * then adds particles every step and redraws its ground and text every frame. Registration has to
 * come before either room is entered.
 */
#include "web/test_rooms.h"

#include <cmath>
#include <string>

#include "runtime/runtime.h"

namespace {

// ---- browser_probe ---------------------------------------------------------
// Draws fixed shapes the tests look for in the canvas' pixels, moves with the
// arrow keys, counts pointer presses, holds key V through a virtual key, and
// keeps a counter in the save (S adds one).

constexpr int k_key_save = 'S';
// Not handled in on_key_press: on_step polls it as a held key, so a finger resting on the virtual
// key shows for as long as it stays down.
constexpr int k_key_virtual = 'V';
constexpr int k_key_break = 'B';
constexpr int k_key_bridge = 'J';
constexpr int k_key_sound = 'M';
constexpr int k_key_url = 'U';
constexpr int k_key_voice_cap = 'K';
constexpr int k_key_pitch = 'H';
// Taken from the audio code so that the K check still fills every voice when the cap changes.
constexpr int k_voice_cap = rt::Audio::k_voice_cap;
constexpr double k_probe_speed = 4;
// Overlay rectangle of the virtual key.
constexpr double k_vkey_x = 1000, k_vkey_y = 520, k_vkey_w = 160, k_vkey_h = 160;

class browser_probe final : public rt::Instance {
public:
    int last_key = 0;
    int key_presses = 0;
    bool virtual_held = false;
    int left_presses = 0, right_presses = 0;
    // Stays at -1 until the first left press, and keeps its value after the button is released.
    double press_x = -1, press_y = -1;  // room position of the last left press
    int touches_held = 0;
    double saved = 0;                   // the save's counter
    int portal_answers = 0;             // answers to rewarded breaks asked with B
    bool portal_watched = false;
    std::string portal_kind;
    double bridge_result = 0;           // a page function's answer (J)
    bool sound_playing = false;         // the sound started with M still plays
    // Both start as the reverse of the expected outcome, so they can't read as a success before K
    // has been pressed.
    bool cap_low_played = true, cap_high_played = false;  // K: voices past the cap
    bool fast_playing = false;          // H: a 1.18 s sound at four times the pitch
    int os = -1;                        // rt::OsKind
    std::string language;
    bool dev = false;
    int pads_found = 0, pads_lost = 0;  // gamepad events
    bool pad_button = false;            // pad 0, button 0 (A) held
    double pad_axis = 0;                // pad 0, left stick x

    // The strings are the keys a test reads in the JSON, so renaming one breaks its readers. A new
    // member stays unseen until it is added here.
    static void fields(rt::Fields& f) {
        f.add("last_key", &browser_probe::last_key);
        f.add("key_presses", &browser_probe::key_presses);
        f.add("virtual_held", &browser_probe::virtual_held);
        f.add("left_presses", &browser_probe::left_presses);
        f.add("right_presses", &browser_probe::right_presses);
        f.add("press_x", &browser_probe::press_x);
        f.add("press_y", &browser_probe::press_y);
        f.add("touches_held", &browser_probe::touches_held);
        f.add("saved", &browser_probe::saved);
        f.add("portal_answers", &browser_probe::portal_answers);
        f.add("portal_watched", &browser_probe::portal_watched);
        f.add("portal_kind", &browser_probe::portal_kind);
        f.add("bridge_result", &browser_probe::bridge_result);
        f.add("sound_playing", &browser_probe::sound_playing);
        f.add("cap_low_played", &browser_probe::cap_low_played);
        f.add("cap_high_played", &browser_probe::cap_high_played);
        f.add("fast_playing", &browser_probe::fast_playing);
        f.add("os", &browser_probe::os);
        f.add("language", &browser_probe::language);
        f.add("dev", &browser_probe::dev);
        f.add("pads_found", &browser_probe::pads_found);
        f.add("pads_lost", &browser_probe::pads_lost);
        f.add("pad_button", &browser_probe::pad_button);
        f.add("pad_axis", &browser_probe::pad_axis);
    }

    void on_create() override {
        // Uses the same constants as the rectangle in on_draw_gui, which keeps the touch area and
        // its picture aligned.
        rt::input().add_virtual_key(k_vkey_x, k_vkey_y, k_vkey_w, k_vkey_h, k_key_virtual);
        rt::IniStore& ini = rt::ini();
        ini.open("gamedata.ini");
        // A save without this entry gives 0, so a first visit starts counting from there.
        saved = ini.read_real("browser", "counter", 0);
        ini.close();
        os = int(rt::system().os_kind());
        language = rt::system().language();
        dev = rt::dev_mode();
        // The handler keeps the id instead of a pointer to this object, because an answer can
        // arrive after the instance is gone. The lookup then finds nothing and the answer is
        // dropped.
        rt::Id me = id();
        rt::portal().set_handler([me](const rt::PortalAnswer& a) {
            if (auto* p = rt::find<browser_probe>(me)) {
                ++p->portal_answers;
                p->portal_watched = a.watched;
                p->portal_kind = a.kind;
            }
        });
    }

    void on_key_press(int key) override {
        // Recorded for every key, including those with no action below. The action keys all
        // differ, so one press runs at most one of the blocks.
        last_key = key;
        ++key_presses;
        if (key == k_key_save) {
            // Counts on from the value read in on_create without reading the file again, so the
            // stored counter is overwritten with this instance's own.
            saved += 1;
            rt::IniStore& ini = rt::ini();
            ini.open("gamedata.ini");
            ini.write_real("browser", "counter", saved);
            ini.close();
        }
        // Only asks for the break; the outcome comes later through the handler set in on_create.
        if (key == k_key_break) rt::portal().rewarded_break_coins();
        if (key == k_key_bridge) {
            // The function must be defined before it is called. With 21 as x it returns 42, which
            // lands in bridge_result. The separate run call leaves a trace on window: the first
            // press makes it 1, the second 2.
            rt::page().define("brixo_probe_double", {"x"}, "return x * 2;");
            bridge_result = rt::page().call("brixo_probe_double", {21});
            rt::page().run("window.brixo_probe_ran = (window.brixo_probe_ran || 0) + 1;");
        }
        if (key == k_key_sound) rt::audio().play(rt::sound("sfx_coin"), false, 10);
        if (key == k_key_url) rt::system().open_url("https://example.com/privacy");
        if (key == k_key_voice_cap) {
            rt::Audio& a = rt::audio();
            // Starts from silence so that exactly k_voice_cap coin voices are playing before the
            // two contests. This also cuts off sounds started with M or H.
            a.stop_all();
            // Looped, so no coin voice can end by itself and free a place; the priority of 5 lies
            // between the 1 and the 9 tried next.
            for (int v = 0; v < k_voice_cap; ++v) a.play(rt::sound("sfx_coin"), true, 5);
            a.play(rt::sound("sfx_jump"), false, 1);  // below everything playing: not played
            cap_low_played = a.is_playing(rt::sound("sfx_jump"));
            a.play(rt::sound("sfx_damage"), false, 9);  // above: a coin voice gives way
            // The coin must still be heard too: the louder claim may take a voice, but not silence
            // all the others.
            cap_high_played = a.is_playing(rt::sound("sfx_damage")) && a.is_playing(rt::sound("sfx_coin"));
            a.stop_all();
        }
        if (key == k_key_pitch) {
            rt::audio().play(rt::sound("sfx_death"), false, 10);
            // At four times the speed the 1.18 s sound ends after about 0.3 s, so a test can tell
            // from how soon fast_playing drops whether the pitch took effect.
            rt::audio().set_pitch(rt::sound("sfx_death"), 4);
        }
    }

    void on_step() override {
        rt::Input& in = rt::input();
        // Codes 37 to 40 are left, up, right and down. Opposite keys held together cancel out: 4 *
        // (1 - 1) = 0.
        x += k_probe_speed * ((in.key_held(39) ? 1 : 0) - (in.key_held(37) ? 1 : 0));
        y += k_probe_speed * ((in.key_held(40) ? 1 : 0) - (in.key_held(38) ? 1 : 0));
        virtual_held = in.key_held(k_key_virtual);
        if (in.mouse_pressed(rt::MouseButton::left)) {
            ++left_presses;
            press_x = in.mouse_room_x();
            press_y = in.mouse_room_y();
        }
        if (in.mouse_pressed(rt::MouseButton::right)) ++right_presses;
        // Polled by sound, not by voice, so any playing coin counts. K leaves no trace here, since
        // it stops everything before it returns.
        sound_playing = rt::audio().is_playing(rt::sound("sfx_coin"));
        fast_playing = rt::audio().is_playing(rt::sound("sfx_death"));
        pad_button = in.pad_held(0, 0);
        pad_axis = in.pad_axis(0, 0);
        // Cleared first, as this is the number of touches held now and not a running total.
        touches_held = 0;
        for (int t = 0; t < rt::Input::k_touch_count; ++t) touches_held += in.touch_held(t) ? 1 : 0;
    }

    void on_pad_connected(int) override { ++pads_found; }
    void on_pad_lost(int) override { ++pads_lost; }

    void on_draw() override {
        rt::Draw& d = rt::draw();
        d.set_alpha(1);
        // Colours are written blue, green, red from the high byte down, so red sits in the lowest
        // byte.
        d.set_colour(0x0000FF);  // red
        // The second corner is the last pixel covered: 100 to 299 gives a square 200 pixels wide.
        d.rect(100, 100, 299, 299);
        d.set_colour(0x00FF00);  // green
        d.rect(400, 100, 599, 299);
        d.set_colour(0xFF0000);  // blue
        d.circle(800, 200, 100);
        // Additive: dark red plus red makes a brighter red.
        d.set_colour(0x000040);
        d.rect(100, 420, 299, 519);
        d.set_blend(rt::BlendMode::additive);
        // Red 0x40 already drawn plus 0x80 gives 0xC0. Without additive blending the second
        // rectangle would simply replace the first and leave 0x80.
        d.set_colour(0x000080);
        d.rect(100, 420, 299, 519);
        // Has to be restored before the sprite, or everything drawn after it would be added to the
        // background as well.
        d.set_blend(rt::BlendMode::normal);
        d.sprite(rt::sprite("spr_brickhd"), 0, 1000, 150, 2, 2);
        d.set_colour(0xFFFFFF);
        d.set_font(rt::font("font_cookies"));
        d.text(400, 420, "Brixo 123");
        d.set_colour(0x00FFFF);  // yellow: the probe itself
        d.rect(x - 20, y - 20, x + 19, y + 19);
    }

    void on_draw_gui() override {
        rt::Draw& d = rt::draw();
        // Shows the state from the latest on_step, so the picture and the virtual_held field
        // agree.
        d.set_colour(virtual_held ? 0x00FF00 : 0xFFFFFF);
        d.rect(k_vkey_x, k_vkey_y, k_vkey_x + k_vkey_w - 1, k_vkey_y + k_vkey_h - 1, !virtual_held);
    }
};

// ---- browser_crowd / browser_mover -------------------------------------------
// A busy scene for the benchmark: a ground of bricks, a crowd of spinning
// coins bouncing about, confetti, and a line of text, like a full level.

constexpr int k_crowd_size = 600;
constexpr int k_ground_columns = 20;

// Turns back at the edges of the area. The speed never changes in size, so one reversed move
// brings a coin back inside: at 3 per step it goes from 1199 to 1202, flips, and returns to 1199.
// A slower return would leave it outside and flip it again.
class browser_mover final : public rt::Instance {
public:
    void on_step() override {
        if (x < 0 || x > 1200) hspeed = -hspeed;
        if (y < 0 || y > 660) vspeed = -vspeed;
        image_angle += 3;
    }
};

class browser_crowd final : public rt::Instance {
public:
    // Handles filled in by on_create and used by on_step for each burst.
    int system = -1, confetti = -1;

    void on_create() override {
        int coin = rt::sprite("spr_coinhd");
        for (int i = 0; i < k_crowd_size; ++i) {
            auto* m = rt::create<browser_mover>(rt::random_range(0, 1200), rt::random_range(0, 600));
            // The mover has no setup of its own, so its sprite, speed and animation are given here
            // right after creation.
            m->sprite_index = coin;
            m->hspeed = rt::random_range(-3, 3);
            m->vspeed = rt::random_range(-3, 3);
            m->image_speed = 0.25;
        }
        rt::Particles& p = rt::particles();
        system = p.system_create(-100);
        confetti = p.type_create();
        // A reference, so the settings below go straight into the registered type that the bursts
        // use.
        rt::ParticleType& t = p.type(confetti);
        t.sprite = rt::sprite("spr_confetti");
        t.speed_min = 2;
        t.speed_max = 6;
        t.dir_min = 45;
        t.dir_max = 135;
        t.gravity = 0.2;
        t.life_min = 60;
        t.life_max = 90;
        t.orient_incr = 5;
    }

    // Four particles a step with lives of 60 to 90 steps settle at roughly 240 to 360 alive at
    // once.
    void on_step() override { rt::particles().burst(system, confetti, 600, 600, 4); }

    void on_draw() override {
        rt::Draw& d = rt::draw();
        int brick = rt::sprite("spr_brickhd");
        // Twenty columns of 64 pixels cover 1280 across, in two rows 64 apart, which makes 40
        // sprite draws a frame.
        for (int c = 0; c < k_ground_columns; ++c) {
            d.sprite(brick, 0, c * 64, 656);
            d.sprite(brick, 0, c * 64, 592);
        }
        d.set_colour(0x000000);
        d.set_alpha(0.5);
        d.rect(10, 10, 400, 70);
        // Back to opaque before the text, which would otherwise be half transparent like the panel
        // behind it.
        d.set_alpha(1);
        d.set_colour(0xFFFFFF);
        d.set_font(rt::font("font_cookies"));
        // The frame number stands in for a score, so the string differs from one frame to the next
        // and the text can't be reused.
        d.text(20, 20, "Score " + std::to_string(rt::runtime().frame()));
    }
};

}  // namespace

// browser_crowd creates browser_mover instances, so the two kinds belong together. The first
// room's name has to match k_browser_test_room, which a test page starts in.
void register_test_rooms(rt::Runtime& runtime) {
    rt::Kinds& kinds = runtime.kinds();
    kinds.add<browser_probe>("browser_probe");
    kinds.add<browser_crowd>("browser_crowd");
    kinds.add<browser_mover>("browser_mover");
    rt::room_add(-1, "browser_test", "rooms/browser_test.tmj");
    rt::room_add(-1, "browser_busy", "rooms/browser_busy.tmj");
}
