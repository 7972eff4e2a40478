// Collision boxes (half-open, scaled about the origin, mirrored by negative
// scales, rotation ignored) and the position queries over the spatial index.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "runtime/spatial_grid.h"
#include "tests/runtime/rig.h"

namespace {

// Checks that position queries treat instances as half-open boxes, and that the spatial index
// behind them gives the answers a plain scan would. The fixture starts an empty room; each test
// then places its own instances and queries them at once, without a frame in between. The later
// tests compare the index with a full scan while instances move, and drive a grid directly with
// extreme room sizes.
struct ground final : rt::Instance {};
struct hero final : rt::Instance {};
struct ring final : rt::Instance {};  // centred 32x32 sprite

struct Collision : ::testing::Test {
    test::Rig rig;
    void SetUp() override {
        rig.runtime.kinds().add<ground>("ground", {.sprite = "box16"});
        rig.runtime.kinds().add<hero>("hero", {.sprite = "box16"});
        rig.runtime.kinds().add<ring>("ring", {.sprite = "centred32"});
        rig.room(0, "field", test::map({}, "", 100, 100));
        ASSERT_TRUE(rig.runtime.start());
    }
};

struct BoxCase {
    const char* what;
    bool centred;
    // x and y are the position asked about, not where the instance stands: it is created at 0,0
    // and stays there.
    double xscale, yscale, angle, x, y;
    bool meets;  // against ground at 0,16 (box 0..16 x 16..32)
};
// Test names show the case, not its bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

// Collision already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BoxMeets : public Collision, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxMeets, AgainstGround) {
    rt::create<ground>(0, 16);
    const BoxCase& c = GetParam();
    // The cast gives both branches a common type, since ring* and hero* do not convert to each
    // other.
    rt::Instance* h = c.centred ? static_cast<rt::Instance*>(rt::create<ring>(0, 0)) : rt::create<hero>(0, 0);
    h->image_xscale = c.xscale;
    h->image_yscale = c.yscale;
    h->image_angle = c.angle;
    // Both queries must agree, one as a yes or no and the other as a pointer.
    EXPECT_EQ(h->place_meeting<ground>(c.x, c.y), c.meets) << c.what;
    EXPECT_EQ(h->instance_place<ground>(c.x, c.y) != nullptr, c.meets) << c.what;
}

// Boxes that only share an edge do not meet. Mirrored at x 16, the box covers 0..16 and meets the
// ground; at x 0 it covers -16..0 and only touches it. The centred sprite at 8,0 covers -8..24 by
// -16..16, so its bottom just reaches the ground's top at 16; one pixel lower it overlaps.
INSTANTIATE_TEST_SUITE_P(
    HalfOpen, BoxMeets,
    ::testing::Values(BoxCase{"standing on it", false, 1, 1, 0, 0, 0, false},
                      BoxCase{"one pixel into it", false, 1, 1, 0, 0, 1, true},
                      BoxCase{"touching its left side", false, 1, 1, 0, -16, 16, false},
                      BoxCase{"one pixel into its left side", false, 1, 1, 0, -15, 16, true},
                      BoxCase{"touching its right side", false, 1, 1, 0, 16, 16, false},
                      BoxCase{"double width reaches in", false, 2, 1, 0, -31, 16, true},
                      BoxCase{"double width just short", false, 2, 1, 0, -32, 16, false},
                      BoxCase{"mirrored extends left of the origin", false, -1, 1, 0, 16, 16, true},
                      BoxCase{"mirrored at the left edge", false, -1, 1, 0, 0, 16, false},
                      BoxCase{"mirrored one pixel in", false, -1, 1, 0, 1, 16, true},
                      BoxCase{"flipped upside down rises from the origin", false, 1, -1, 0, 0, 32, true},
                      BoxCase{"flipped upside down below it", false, 1, -1, 0, 0, 48, false},
                      BoxCase{"rotation does not change the box", false, 1, 1, 45, 0, 0, false},
                      BoxCase{"centred half scale just above", true, 0.5, 0.5, 0, 8, 8, false},
                      BoxCase{"centred half scale one in", true, 0.5, 0.5, 0, 8, 9, true},
                      BoxCase{"centred full scale", true, 1, 1, 0, 8, 0, false},
                      BoxCase{"centred full scale one in", true, 1, 1, 0, 8, 1, true}));

TEST_F(Collision, TheCallerIsExcludedAndTheFirstInInstanceOrderIsFound) {
    auto* h = rt::create<hero>(0, 0);
    // The hero is the only one of its kind and overlaps itself, so a true here would mean the
    // caller was not left out.
    EXPECT_FALSE(h->place_meeting<hero>(0, 0));
    auto* g1 = rt::create<ground>(8, 0);
    rt::create<ground>(4, 0);
    // Both grounds overlap the hero's 0..16 box. The one at 8 wins because it was created first,
    // although the other is closer.
    EXPECT_EQ(h->instance_place<ground>(0, 0), g1);
    EXPECT_TRUE(h->place_meeting(0, 0));  // any kind
    g1->destroy();
    // No frame has run since destroy(), yet the query must already pass over the destroyed
    // instance.
    EXPECT_EQ(h->instance_place<ground>(0, 0)->x, 4);
}

TEST_F(Collision, PointAndRectangleQueriesAreHalfOpen) {
    auto* g = rt::create<ground>(100, 100);
    EXPECT_EQ(rt::instance_position<ground>(100, 100), g);
    EXPECT_EQ(rt::instance_position<ground>(115.9, 115.9), g);
    EXPECT_EQ(rt::instance_position<ground>(116, 110), nullptr);
    // The third argument is left out of the search, and no other ground covers the point.
    EXPECT_EQ(rt::collision_point<ground>(105, 105, g), nullptr);
    EXPECT_EQ(rt::collision_rectangle<ground>(90, 90, 100, 100), nullptr);
    EXPECT_EQ(rt::collision_rectangle<ground>(120, 120, 90, 90), g);  // corners in any order
    EXPECT_TRUE(rt::rectangle_meets<ground>(110, 0, 111, 1000));
}

TEST_F(Collision, NearestAndDistances) {
    auto* a = rt::create<ground>(0, 0);
    auto* b = rt::create<ground>(100, 0);
    auto* h = rt::create<hero>(40, 0);
    EXPECT_EQ(rt::nearest<ground>(40, 0), a);
    EXPECT_EQ(rt::nearest<ground>(60, 0), b);
    EXPECT_EQ(rt::nearest<ground>(50, 0), a);  // a tie goes to the first in instance order
    // The distance runs between box edges, from the right side of a at 16 to the left side of h at
    // 40. With h at 10 the boxes overlap and the distance is 0.
    EXPECT_DOUBLE_EQ(h->distance_to(*a), 24);  // 16 .. 40
    EXPECT_DOUBLE_EQ(h->distance_to<ground>(), 24);
    h->x = 10;
    EXPECT_DOUBLE_EQ(h->distance_to(*a), 0);
    // No ring exists, so this large number is the answer for "none found".
    EXPECT_EQ(h->distance_to<ring>(), 1000000);
}

// The index must answer exactly what a scan of every instance answers, while
// instances move, change scale, die and are created during handlers.
struct drifter final : rt::Instance {
    double seed = 0;
    // The seed gives each drifter its own path. The new x feeds into y, so the order of these two
    // lines shapes the path.
    void on_step() override {
        x += std::sin(seed * 7 + y) * 40;
        y += std::cos(seed * 3 + x) * 40;
        // Whole seeds divisible by 5 flip sides and grow by a tenth each step, so their boxes keep
        // changing size as well as place; 20 steps make them about 6.7 times as wide.
        if (std::fmod(seed, 5) < 1) image_xscale = -image_xscale * 1.1;
    }
};

TEST_F(Collision, TheIndexAgreesWithAFullScanWhileThingsMove) {
    rig.runtime.kinds().add<drifter>("drifter", {.sprite = "centred32"});
    // The fixed seed makes the generator repeat its sequence, so a failure can be run again.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> pos(-200, 3400);
    std::vector<drifter*> all;
    for (int i = 0; i < 400; ++i) {
        auto* d = rt::create<drifter>(pos(gen), pos(gen));
        d->seed = i;
    }
    for (int frame = 0; frame < 20; ++frame) {
        rig.frames(1);
        for (int q = 0; q < 50; ++q) {
            rt::Box probe{pos(gen), pos(gen), 0, 0};
            probe.right = probe.left + 90;
            probe.bottom = probe.top + 60;
            rt::Instance* expected = nullptr;
            // Stopping at the first hit matters: the index must return the same instance as the
            // scan, not just one that also overlaps.
            for (rt::Instance* i : rt::world().all())
                if (i->active() && i->is<drifter>() && i->box().overlaps(probe)) {
                    expected = i;
                    break;
                }
            EXPECT_EQ(rt::collision_rectangle<drifter>(probe.left, probe.top, probe.right, probe.bottom), expected);
        }
        // Move some directly, kill some, create some: the next query must see it all.
        int n = 0;
        // Destroying happens while each() is still walking the drifters. In the first round, with
        // 400 of them, 10 are destroyed and 36 are shifted.
        rt::each<drifter>([&](drifter& d) {
            if (++n % 37 == 0) d.destroy();
            else if (n % 11 == 0) d.x += 500;
        });
        rt::create<drifter>(pos(gen), pos(gen))->seed = frame;
        // Other drifters may also cover 1600,1600, but the first in instance order wins, so the
        // expected answer is certain.
        rt::Instance* moved = rt::first<drifter>();
        moved->x = 1600;
        moved->y = 1600;
        EXPECT_EQ(rt::instance_position<drifter>(1600, 1600), moved);
    }
}

TEST_F(Collision, TheSpatialIndexStaysBoundedForAnyRoomSizeAndStillFindsEveryone) {
    rt::Instance* near = rt::create<hero>(10, 10);
    // Lies far outside most of the sizes below, so the grid must also keep instances that are
    // beyond its room.
    rt::Instance* far = rt::create<hero>(5e6, 3e6);
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Size { double width, height; } sizes[] = {
        {6.4e6, 6.4e6}, {1e300, 1}, {1, 1e300}, {137438953472.0, 64}, {inf, inf}, {nan, nan}, {-5, -5}, {0, 0}};
    for (const Size& s : sizes) {
        rt::SpatialGrid grid;
        grid.reset(s.width, s.height);
        // insert() fills in the cells and remove() needs the same four numbers back, so the caller
        // has to keep them in between.
        int near_cells[4], far_cells[4];
        grid.insert(near, near->box(), near_cells);
        grid.insert(far, far->box(), far_cells);
        for (rt::Instance* wanted : {near, far}) {
            bool found = false;
            // The callback returns what it assigns. A true must end the visit, or a later instance
            // would set found back to false.
            grid.visit(wanted->box(), [&](rt::Instance* i) { return found = i == wanted; });
            EXPECT_TRUE(found) << s.width << " x " << s.height;
        }
        grid.remove(far, far_cells);
        bool still_there = false;
        grid.visit(far->box(), [&](rt::Instance* i) { return still_there = i == far; });
        EXPECT_FALSE(still_there) << s.width << " x " << s.height;
    }
}

}  // namespace
