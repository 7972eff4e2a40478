// The shop's list drag: the rows follow the pointer's raw movement on the
// right half of the room, within the bound of the list on show and the rest
// position; a flick glides on a tenth of its last step, a pixel less each
// step; a dialog holds it; a release on the left half is not seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/question.h"
#include "tests/shop/shop_frame_rig.h"

namespace {

using namespace shop_test;

constexpr int k_glide_out = 60;  // steps any glide needs to stop, with room to spare

ShopRig touch_shop() { return ShopRig(ShopRig::Setup{.keyboard = false}); }

// Drags that take the list as far up as it goes, each ending still (no glide).
void pull_to_the_top(ShopRig& rig) {
    for (int i = 0; i < 3; ++i) rig.drag(k_drag_x, 700, {-650, 0});
}

TEST(ShopListDrag, TheRowsFollowThePointersRawMovement) {
    struct Case {
        int canvas_w, canvas_h;  // window pixels showing the 1200 x 720 room
        double moved;            // raw pixels in one step
    };
    const Case cases[] = {{1200, 720, -120}, {600, 360, -120}, {2400, 1440, -120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "canvas " << c.canvas_w << " x " << c.canvas_h);
        ShopRig rig(ShopRig::Setup{.keyboard = false});
        rt::set_canvas_size(c.canvas_w, c.canvas_h);
        const double to_window = c.canvas_w / 1200.0;
        const double x = k_drag_x * to_window, y = 600 * to_window;
        rig.backend.mouse_down(0, x, y);
        rig.frames(1);
        rig.backend.mouse_move(x, y + c.moved);
        rig.frames(1);
        EXPECT_EQ(rig.offset(), c.moved) << "window pixels, not room units";
        EXPECT_TRUE(rig.rows_follow_offset());
        EXPECT_EQ(rig.row(2).y, rig.row(2).y0 + c.moved);
        rig.backend.mouse_up(0, x, y + c.moved);
        rig.frames(1);
    }
}

TEST(ShopListDrag, ADownwardDragMovesTheRowsDownAsFarAsTheirRest) {
    ShopRig rig = touch_shop();
    rig.drag(k_drag_x, 600, {-200, 0});  // up 200, no glide
    ASSERT_EQ(rig.offset(), -200);
    const double row3 = rig.row(3).y;
    rig.drag(k_drag_x, 300, {80, 0});
    EXPECT_EQ(rig.row(3).y, row3 + 80);
    EXPECT_EQ(rig.offset(), -120);
    rig.drag(k_drag_x, 100, {500, 0});
    EXPECT_EQ(rig.offset(), 0) << "the greatest offset: the room's height less view 0's";
    EXPECT_TRUE(rig.rows_follow_offset());
    EXPECT_EQ(rig.row(3).y, rig.row(3).y0);
}

// The least offset by the list on show; the skills list keeps the bound of the list before it.
TEST(ShopListDrag, TheBoundFollowsTheListOnShow) {
    struct Case {
        const char* what;
        std::vector<double> clicks_x;  // presses on the tab bar (x) or the toggle (0), in order
        double bound;
    };
    const Case cases[] = {
        {"hats", {}, -780},
        {"suits", {1000}, -600},
        {"powers", {1000, 0}, -950},
        {"skills after powers", {1000, 0, 700}, -950},
        {"skills after hats", {0}, -780},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopRig rig = touch_shop();
        for (double x : c.clicks_x) {
            if (x == 0) rig.click(rig.toggle());
            else rig.click(x, k_tab_y);
            rig.frames(1);
        }
        pull_to_the_top(rig);
        EXPECT_EQ(rig.offset(), c.bound);
        EXPECT_EQ(rig.scroller().maxy, c.bound);
        EXPECT_TRUE(rig.rows_follow_offset());
    }
}

TEST(ShopListDrag, OutsideTheShopTheBoundIs780) {
    ShopRig rig = touch_shop();
    rig.serve_room("rm_iap", room_map("rm_iap", {{"Scroll", 0, 0}, {"ShopChange", 400, 650}, {"ShopButton", 0, 35},
                                                  {"Buy", k_row_x, k_row_y, "pos", 3}}));
    rt::room_goto("rm_iap");
    rig.frames(3);
    rig.tabs().image_index = 1;  // the suits' -600 would apply in the shop
    pull_to_the_top(rig);
    EXPECT_EQ(rig.offset(), -780);
    EXPECT_EQ(rig.row(3).y, rig.row(3).y0 - 780);
}

// A glide starts at |d / 10| rounded (halves away from zero) and slows by a pixel a step.
TEST(ShopListDrag, AFlickGlidesOnByATenthOfItsLastStep) {
    struct Case {
        std::vector<double> moves;
        double offset;  // once the glide is over
    };
    const Case cases[] = {
        {{-150}, -150 - 120},          // 15 + 14 + ... + 1
        {{-150, 0}, -150},             // the last step did not move: no glide
        {{-25}, -25 - 6},              // 2.5 rounds to 3
        {{-24}, -24 - 3},              // 2.4 to 2
        {{-15}, -15 - 3},              // 1.5 to 2
        {{-4}, -4},                    // 0.4 to 0
        {{-300, 100}, -200 + 55},      // the glide follows the last step's way: down by 10 + 9 + ...
        {{-700}, -780},                // stopped by the bound
        {{-100, 90}, 0},               // stopped at rest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moves.size() << " moves, then " << c.offset);
        ShopRig rig = touch_shop();
        rig.drag(k_drag_x, 700, c.moves);
        rig.frames(k_glide_out);
        EXPECT_EQ(rig.offset(), c.offset);
        EXPECT_EQ(rig.scroller().momentum, 0);
        EXPECT_TRUE(rig.rows_follow_offset());
    }
}

TEST(ShopListDrag, TheGlideSlowsByAPixelAStep) {
    ShopRig rig = touch_shop();
    rig.drag(k_drag_x, 700, {-50});  // the release step does not glide yet
    std::vector<double> steps;
    for (int i = 0; i < 7; ++i) {
        const double before = rig.offset();
        rig.frames(1);
        steps.push_back(rig.offset() - before);
    }
    EXPECT_EQ(steps, (std::vector<double>{-5, -4, -3, -2, -1, 0, 0}));
}

TEST(ShopListDrag, ADialogHoldsTheGlideUntilItGoes) {
    ShopRig rig = touch_shop();
    rig.drag(k_drag_x, 700, {-150});
    rig.frames(3);  // 15 + 14 + 13
    ASSERT_EQ(rig.offset(), -192);
    open_notice("t", "a", "b", "c");
    rig.frames(20);
    EXPECT_EQ(rig.offset(), -192);
    rig.drag(k_drag_x, 700, {-100});
    EXPECT_EQ(rig.offset(), -192) << "no drag under a dialog either";
    rt::destroy_all<question>();
    rig.frames(k_glide_out);
    EXPECT_EQ(rig.offset(), -270) << "the glide resumes where it stopped";
}

TEST(ShopListDrag, NothingMovesOnTheLeftHalfAndAReleaseThereIsNotSeen) {
    ShopRig rig = touch_shop();
    rig.drag(500, 700, {-200});
    EXPECT_EQ(rig.offset(), 0) << "a drag begun on the left half";

    rig.backend.mouse_down(0, k_drag_x, 600);
    rig.frames(1);
    rig.backend.mouse_move(k_drag_x, 500);
    rig.frames(1);
    ASSERT_EQ(rig.offset(), -100);
    rig.backend.mouse_move(300, 450);
    rig.frames(1);
    rig.backend.mouse_up(0, 300, 450);
    rig.frames(5);
    EXPECT_TRUE(rig.scroller().scroll) << "the drag is still under way";
    EXPECT_EQ(rig.offset(), -100);
    rig.backend.mouse_down(0, k_drag_x, 400);  // held again, back on the right half
    rig.frames(1);
    EXPECT_EQ(rig.offset(), -200) << "the whole difference from the last recorded height";
    EXPECT_TRUE(rig.rows_follow_offset());
}

}  // namespace
