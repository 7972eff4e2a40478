// Sprite table: lookup by name and number, definitions, frame wrapping, the placeholder.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/sprites.h"
#include "tests/draw/fixture_file.h"

namespace {

using test::read_fixture;

// Loads a sprite table from a JSON fixture and checks lookups, fields, frame wrapping and the
// handling of bad data. A sprite has an index, which is its position in the table, and a separate
// number; both names and numbers resolve to an index, which the other calls take. The log is
// hooked up before loading, so a test can also check that nothing was reported.
struct Loaded {
    rt::Sprites sprites;
    std::vector<std::string> log;
    Loaded() {
        sprites.set_log([this](const std::string& m) { log.push_back(m); });
        std::string error;
        // EXPECT rather than ASSERT, because the fatal macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(sprites.load(read_fixture("sprites.json"), &error)) << error;
    }
};

struct WrapCase { double frame; int frames; int expected; };

// Flooring comes before the modulo, so -0.5 becomes -1 and wraps to 11. A frame count of 0 gives 0
// instead of dividing by zero, and so do NaN, infinity and 1e300, which have no valid conversion
// to int.
TEST(SpriteFrame, FloorModuloFrameCount) {
    const WrapCase cases[] = {
        {0, 12, 0},    {5.99, 12, 5}, {13, 12, 1},  {12, 12, 0},   {11.999, 12, 11},
        {-1, 12, 11},  {-0.5, 12, 11}, {-13, 12, 11}, {-24, 12, 0}, {25 * 0.2, 8, 5},
        {7, 1, 0},     {3, 0, 0},     {NAN, 12, 0}, {INFINITY, 12, 0}, {1e300, 12, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::wrap_frame(c.frame, c.frames), c.expected) << c.frame;
}

TEST(SpriteTable, LooksUpByGameNumberAndName) {
    Loaded t;
    struct { int number; const char* name; } cases[] = {
        {1, "sprBrixoArmRun"}, {11, "sprEmptyLayer"}, {96, "sprHatJump"},
        {98, "sprWalkerA"},    {198, "sprWalkerLast"},
    };
    for (const auto& c : cases) {
        int i = t.sprites.index_of_number(c.number);
        ASSERT_GE(i, 0) << c.number;
        EXPECT_EQ(t.sprites.def(i).name, c.name);
        EXPECT_EQ(t.sprites.index(c.name), i);
    }
    EXPECT_EQ(t.sprites.index("spr_confetti"), 0);  // index is the file position
    // find_number() reports a miss as -1 and logs nothing, as the empty log below confirms;
    // index_of_number() would return the placeholder and log it.
    EXPECT_EQ(t.sprites.find_number(2), -1);
    EXPECT_TRUE(t.log.empty());
}

TEST(SpriteTable, DefinitionFields) {
    Loaded t;
    int w = t.sprites.index("sprWalkerA");
    EXPECT_EQ(t.sprites.width(w), 64);
    EXPECT_EQ(t.sprites.height(w), 64);
    EXPECT_DOUBLE_EQ(t.sprites.xorigin(w), 32);
    EXPECT_DOUBLE_EQ(t.sprites.yorigin(w), 64);
    EXPECT_EQ(t.sprites.frames(w), 4);
    EXPECT_EQ(t.sprites.def(w).bbox, (std::array<int, 4>{8, 10, 55, 63}));
    ASSERT_EQ(t.sprites.def(w).atlas.size(), 4u);
    EXPECT_EQ(t.sprites.def(w).atlas[2].x, 128);
    // 5.5 floors to 5, and 5 modulo 4 frames is 1.
    EXPECT_EQ(t.sprites.frame_of(w, 5.5), 1);
    // Without a bbox the whole sprite is the box.
    EXPECT_EQ(t.sprites.def(t.sprites.index("sprWalkerLast")).bbox, (std::array<int, 4>{0, 0, 63, 63}));
}

TEST(SpriteTable, MissingSpriteIsAPlaceholderLoggedOnce) {
    Loaded t;
    int a = t.sprites.index("spr_nothing");
    int b = t.sprites.index("spr_nothing");
    int n = t.sprites.index_of_number(150);
    t.sprites.index_of_number(150);
    EXPECT_EQ(a, rt::Sprites::placeholder);
    EXPECT_EQ(b, rt::Sprites::placeholder);
    EXPECT_EQ(n, rt::Sprites::placeholder);
    EXPECT_TRUE(t.sprites.is_placeholder(a));
    EXPECT_FALSE(t.sprites.is_placeholder(rt::Sprites::none));
    // count() is one past the last valid index; an index outside the table counts as a
    // placeholder, but none does not.
    EXPECT_TRUE(t.sprites.is_placeholder(t.sprites.count()));
    // Four failed lookups leave two messages, one for the name and one for the number.
    ASSERT_EQ(t.log.size(), 2u);
    EXPECT_NE(t.log[0].find("spr_nothing"), std::string::npos);
    EXPECT_NE(t.log[1].find("150"), std::string::npos);
    EXPECT_GT(t.sprites.width(a), 1);
    EXPECT_EQ(t.sprites.frames(a), 1);
    EXPECT_EQ(t.sprites.find("spr_nothing"), -1);
}

TEST(SpriteTable, BadDataIsRejectedAndKeepsTheTable) {
    Loaded t;
    // In order: a parse error, a list of the wrong type, no name, zero frames, fewer atlas entries
    // than frames, and a bbox with three values instead of four.
    const char* bad[] = {
        "not json",
        "{\"sprites\": 3}",
        "{\"sprites\": [{\"width\": 3}]}",
        "{\"sprites\": [{\"name\": \"s\", \"frames\": 0}]}",
        "{\"sprites\": [{\"name\": \"s\", \"frames\": 2, \"atlas\": [[0,0,0,1,1]]}]}",
        "{\"sprites\": [{\"name\": \"s\", \"bbox\": [0, 0, 1]}]}",
    };
    for (const char* text : bad) {
        // Declared inside the loop so that a message from an earlier text cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(t.sprites.load(text, &error)) << text;
        EXPECT_FALSE(error.empty());
        // A failed load must leave the six sprites loaded before it in place.
        EXPECT_EQ(t.sprites.count(), 6);
    }
}

}  // namespace
