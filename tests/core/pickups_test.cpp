// Pickups: what each one does to the hero, the score, the coins, the wallet and
// the lives when the hero touches it (one table); a shot through a row of
// coins; candies and extra lives popping together; the shot power-up's look;
// the popping coin; and how candies and stars move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/candy_explosion.h"
#include "core/coinhd.h"
#include "core/coinuphd.h"
#include "core/fireball.h"
#include "core/one_up.h"
#include "core/powerup_hd.h"
#include "core/powerup_shoot.h"
#include "core/star.h"
#include "runtime/ini.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// Used by the cases that need a touch. A pickup made at (k_hx - 32, k_ground - 64) starts at x
// 968, so it lies over the hero from the frame it is made and needs no travel.
constexpr double k_hx = 1000;  // the hero's feet at (k_hx, k_ground)

// The table fills these by position, so the order matters: a row {1, 1, 1, 0, 30} is a big hero
// with the shot, damaged, not invincible, with 30 steps left on the blink alarm. An alarm0 of -1
// is an alarm that is not running.
struct HeroState { int hp, shoot, damaged, invincible, alarm0; };

struct TouchCase {
    const char* name;
    const char* kind;
    double px, py;     // where the pickup is made, overlapping the hero
    HeroState before;
    HeroState after;
    double score;
    // One number serves both checks because the wallet and the level's counter both start at zero
    // in a new Level.
    int coins;         // level coins and wallet
    int lives;         // change of the runtime's lives
    const char* sound;
};

// Each row runs in its own Level, so the expected score, coins and lives are totals from a fresh
// start and not sums over the rows before.
TEST(Pickups, TouchEffectsOnTheHero) {
    const HeroState plain{1, 1, 0, 0, -1};
    const HeroState small{0, 1, 0, 0, -1};
    const HeroState no_shot{1, 0, 0, 0, -1};
    const HeroState starred{1, 1, 1, 1, 500};
    const std::vector<TouchCase> cases{
        {"coin", "coinhd", k_hx - 32, k_ground - 64, plain, plain, 100, 1, 0, "sfx_coin"},
        {"candy, small hero", "powerup_hd", k_hx - 32, k_ground - 64, small, {1, 1, 1, 0, 30}, 1000, 0, 0, "sfx_coin"},
        {"candy, big hero", "powerup_hd", k_hx - 32, k_ground - 64, plain, {1, 1, 1, 0, 30}, 1000, 0, 0, "sfx_coin"},
        // The candy's 30 steps replace the star's: the star power ends with them.
        {"candy under a star", "powerup_hd", k_hx - 32, k_ground - 64, starred, {1, 1, 1, 1, 30}, 1000, 0, 0,
         "sfx_coin"},
        {"shot power-up", "powerup_shoot", k_hx - 32, k_ground - 80, no_shot, plain, 2000, 0, 0, "sfx_coin"},
        {"star", "star", k_hx - 32, k_ground - 64, plain, {1, 1, 1, 1, 900}, 1000, 0, 0, "sfx_coin"},
        {"star under a star", "star", k_hx - 32, k_ground - 64, starred, {1, 1, 1, 1, 900}, 1000, 0, 0, "sfx_coin"},
        {"extra life", "one_up", k_hx, k_ground - 10, small, small, 1000, 0, 1, "sfx_1up"},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        player* hero = l.hero(k_hx);
        // The hero gets one frame first; the row's starting state is then written over whatever
        // its creation and that frame left in the fields.
        l.frames();
        hero->hp = c.before.hp;
        hero->shoot = c.before.shoot;
        hero->damaged = c.before.damaged;
        hero->invincible = c.before.invincible;
        hero->alarm[player::k_blink_alarm] = c.before.alarm0;
        rt::create(c.kind, c.px, c.py);
        // Earlier sounds are dropped here, so the count of one further down covers just the frame
        // of the touch.
        l.backend.clear_sound_calls();
        l.frames();

        EXPECT_EQ(rt::world().count(rt::kinds().find(c.kind)), 0) << "taken";
        EXPECT_EQ(hero->hp, c.after.hp);
        EXPECT_EQ(hero->shoot, c.after.shoot);
        EXPECT_EQ(hero->damaged, c.after.damaged);
        EXPECT_EQ(hero->invincible, c.after.invincible);
        // The alarm is compared right after the touch frame, so it must still hold the full number
        // the pickup set: 900 for a star even when 500 steps were left, not 1400 and not 899.
        EXPECT_EQ(hero->alarm[player::k_blink_alarm], c.after.alarm0);
        EXPECT_EQ(rt::score(), c.score);
        EXPECT_EQ(global::coins, c.coins);
        EXPECT_EQ(l.money(), c.coins);
        // A new Level starts with 2 lives, so the extra life row expects 3 and the others 2.
        EXPECT_EQ(rt::lives(), 2 + c.lives);
        int priority = 0;
        EXPECT_EQ(l.plays(c.sound, &priority), 1);
        EXPECT_EQ(priority, 10);
        const double pitch = l.backend.sound_pitch(rt::sound("song_pumbo_ninja"));
        // The star under a star row expects 1.04 too, so a second star does not raise the pitch
        // again. The candy under a star row expects 1, the normal pitch.
        EXPECT_DOUBLE_EQ(pitch, std::string(c.kind) == "star" ? 1.04 : 1);
    }
}

TEST(Pickups, CoinGoesIntoTheStoredWalletAtOnce) {
    Level l;
    l.ground();
    l.hero(k_hx);
    // Starting from 41 shows that the coin adds to the stored amount: 41 + 1 = 42. A wallet that
    // was overwritten with the level's count would read 1.
    l.save().write(save_key::money, 41);
    rt::create<coinhd>(k_hx - 32, k_ground - 64);
    l.frames();
    const auto& files = l.backend.files();
    ASSERT_TRUE(files.count("gamedata.ini"));
    // The file's text is handed to a second backend and parsed afresh, so the value read comes
    // from what was written out and not from something the running game still holds in memory.
    rt::HeadlessBackend reader;
    reader.save_file("gamedata.ini", files.at("gamedata.ini"));
    rt::IniStore stored(reader);
    EXPECT_EQ(SaveFile(stored).read(save_key::money, 0), 42) << files.at("gamedata.ini");
}

// The shot starts at x 500 and moves 12 px a frame, so 30 frames take it to 860, past the last
// coin at 750.
TEST(Pickups, AShotThroughThreeCoinsTakesAllAndFliesOn) {
    Level l;
    fireball* shot = rt::create<fireball>(500, 500);
    shot->hspeed = 12;
    // The id is kept because the shot may be gone after the run; looking the id up then gives
    // null, where the old pointer could not be tested.
    const rt::Id id = shot->id();
    for (double x : {550, 650, 750}) rt::create<coinhd>(x, 468);
    l.frames(30);
    EXPECT_EQ(rt::count<coinhd>(), 0);
    EXPECT_EQ(global::coins, 3);
    EXPECT_EQ(rt::score(), 300);
    EXPECT_EQ(l.money(), 3);
    EXPECT_NE(rt::find<fireball>(id), nullptr) << "the coins do not stop the shot";
}

// Hero and shot both overlap the coin in the same frame. A coin that paid once for each toucher
// would leave 2 in both counts.
TEST(Pickups, CoinCountsOnceWhenTheHeroAndAShotTouchItTogether) {
    Level l;
    l.ground();
    l.hero(k_hx);
    rt::create<fireball>(k_hx, k_ground - 40);
    rt::create<coinhd>(k_hx - 32, k_ground - 64);
    l.frames();
    EXPECT_EQ(global::coins, 1);
    EXPECT_EQ(l.money(), 1);
}

// The touched candy pays 1000 and the other pops without paying, so two explosions go with a score
// of 1000, not 2000.
TEST(Pickups, TouchingOneCandyPopsEveryCandy) {
    Level l;
    l.ground();
    l.hero(k_hx, 0);
    rt::create<powerup_hd>(k_hx - 32, k_ground - 64);
    rt::create<powerup_hd>(2000, k_ground - 64);  // inside the hero's active window
    l.frames();
    EXPECT_EQ(rt::count<powerup_hd>(), 0);
    EXPECT_EQ(rt::count<candy_explosion>(), 2);
    EXPECT_EQ(rt::score(), 1000);
    // The pop stands still, plays once at 0.4 (8 frames, 20 steps) and goes.
    candy_explosion* pop = rt::first<candy_explosion>();
    ASSERT_NE(pop, nullptr);
    EXPECT_DOUBLE_EQ(pop->hspeed, 0);
    EXPECT_DOUBLE_EQ(pop->gravity, 0);
    // The end of the pop is bracketed: both are still there after 18 more frames and gone after
    // 20.
    l.frames(18);
    EXPECT_EQ(rt::count<candy_explosion>(), 2);
    l.frames(2);
    EXPECT_EQ(rt::count<candy_explosion>(), 0);
}

// Three extra lives give two explosions and one life: the taken one vanishes without a pop, unlike
// a touched candy, and the popped ones pay nothing.
TEST(Pickups, TakingAnExtraLifePopsTheOthersAndLiftsLivesAboveTwo) {
    Level l;
    l.ground();
    l.hero(k_hx);
    rt::create<one_up>(k_hx, k_ground - 10);
    rt::create<one_up>(1800, k_ground - 10);
    rt::create<one_up>(2200, k_ground - 10);
    l.frames();
    EXPECT_EQ(rt::count<one_up>(), 0);
    EXPECT_EQ(rt::count<candy_explosion>(), 2);
    EXPECT_EQ(rt::lives(), 3);
}

TEST(Pickups, ShotPowerUpShowsTheEquippedLookFacingTheHero) {
    enum class Facing { none, right, left };
    // A bullet of -1 means that the key is not written at all, which must give the same look as
    // power 0.
    struct Case { const char* name; double bullet; Facing hero; const char* sprite; double xscale; };
    const std::vector<Case> cases{
        {"no key, hero right", -1, Facing::right, "sprFireball", 0.8},
        {"football, hero left", 1, Facing::left, "sprFootball", -1},
        {"kunai, no hero", 4, Facing::none, "sprKunai", 1},
        {"tennis, hero left", 2, Facing::left, "sprTennis", -0.8},
        {"plasma, hero right", 6, Facing::right, "sprPlasma", 0.8},
        {"out of range reads power 0", 9, Facing::right, "sprFireball", 0.8},
        {"fraction reads power 0", 2.5, Facing::left, "sprFireball", -0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        if (c.bullet >= 0) l.save().write(save_key::bullet, c.bullet);
        // The hero stands at 400, far left of the power-up, in both facings, so the sign of the
        // scale can come just from dir and not from the side the hero is on.
        if (c.hero != Facing::none) l.hero(400)->dir = c.hero == Facing::right ? 1 : 0;
        powerup_shoot* p = rt::create<powerup_shoot>(1997, 631);
        // Creation moves the power-up by (32, 30): 1997 + 32 = 2029 and 631 + 30 = 661.
        EXPECT_DOUBLE_EQ(p->x, 2029);
        EXPECT_DOUBLE_EQ(p->y, 661);
        EXPECT_EQ(p->sprite_index, rt::sprite(c.sprite));
        EXPECT_DOUBLE_EQ(p->image_xscale, c.xscale);
        // The mirroring is horizontal, so the height keeps a positive scale of the same size.
        EXPECT_DOUBLE_EQ(p->image_yscale, std::abs(c.xscale));
        l.frames(10);
        EXPECT_DOUBLE_EQ(p->x, 2029) << "stands still";
    }
}

TEST(Pickups, PoppingCoinPaysAtCreationAndGoesAfterItsAnimation) {
    Level l;
    rt::create<coinuphd>(1000, 500);
    // No frame has run yet, so the payment must come from the creation itself.
    EXPECT_EQ(global::coins, 1);
    EXPECT_EQ(rt::score(), 100);
    EXPECT_EQ(l.money(), 1);
    EXPECT_EQ(l.plays("sfx_coin"), 0) << "the coin block plays the sound";
    // The animation needs 8 / 0.4 = 20 steps: after 19 the coin is still there, and the next frame
    // removes it.
    l.frames(19);  // 8 frames at 0.4
    EXPECT_EQ(rt::count<coinuphd>(), 1);
    l.frames();
    EXPECT_EQ(rt::count<coinuphd>(), 0);
}

TEST(Pickups, CandyAndExtraLifeMoveRightFallToTheGroundAndPassThroughWalls) {
    struct Case { const char* name; const char* kind; double feet; };  // feet: box bottom below the origin
    const std::vector<Case> cases{{"candy", "powerup_hd", 64}, {"extra life", "one_up", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        l.wall(1200, k_ground - 64, 64, 64);
        rt::Instance* p = rt::create(c.kind, 1000, 800);
        l.frames(100);
        // The wall covers x 1200 to 1264 and 100 steps of 3.5 px end at 1350, so a pickup that was
        // stopped or turned by the wall would miss this value.
        EXPECT_DOUBLE_EQ(p->x, 1000 + 3.5 * 100);
        EXPECT_DOUBLE_EQ(p->vspeed, 0);
        EXPECT_DOUBLE_EQ(p->gravity, 0);
        EXPECT_NEAR(p->y + c.feet, k_ground, 16) << "rests on the ground";
        l.frames(1000);
        EXPECT_TRUE(p->alive()) << "never removed unless taken";
    }
}

// Y grows downwards, so a rising star has a falling y. The loop counts frames that lowered y and
// leaves at the first that did not; the limit of 40 ends it if the star never turns.
TEST(Pickups, StarRisesSixteenStepsThenFallsThroughEverything) {
    Level l;
    l.ground();
    star* s = rt::create<star>(1000, 800);
    EXPECT_DOUBLE_EQ(s->image_xscale, 0.75);
    int rising = 0;
    for (double before = s->y; rising < 40; ++rising) {
        l.frames();
        if (s->y >= before) break;
        before = s->y;
    }
    EXPECT_EQ(rising, 16);
    l.frames(60);
    EXPECT_GT(s->y, k_ground) << "no collision with ground";
}

}  // namespace
