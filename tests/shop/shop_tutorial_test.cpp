// The shop's side of the first-visit tour: at stage 1 only the page toggle
// answers (with the keys on it from the start), the cover rises behind it,
// using it writes stage 2 and frees every other control at once, and the
// skills notice follows ten steps later, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "tests/shop/shop_frame_rig.h"

namespace {

using namespace shop_test;
namespace key = rt::key;

constexpr int k_close_dialog = 4;  // the dialog's Accept entry point
constexpr int k_dialog_gone = 60;  // steps a closing dialog takes to leave, with room to spare
constexpr int k_notice_delay = 10;

// The stage copy of every instance that keeps one.
std::vector<int> stage_copies() {
    std::vector<int> out;
    for (rt::Instance* i : rt::world().all())
        if (const auto* copy = dynamic_cast<const ShopStage*>(i)) out.push_back(copy->shop_tutorial);
    return out;
}

// The notice that follows the step gone again, as its Accept would take it.
void close_notice(ShopRig& rig) {
    rig.frames(k_notice_delay);
    question* q = rt::first<question>();
    ASSERT_NE(q, nullptr);
    q->event_user(k_close_dialog);
    rig.frames(k_dialog_gone);
    ASSERT_FALSE(rt::exists<question>());
}

struct Attempt {
    const char* what;
    std::function<void(ShopRig&)> act;
    std::function<bool(ShopRig&)> answered;
};

// What stage 1 blocks, tried on the costumes page.
const std::vector<Attempt>& attempts() {
    static const std::vector<Attempt> list{
        {"the tab bar", [](ShopRig& r) { r.click(1000, k_tab_y); }, [](ShopRig& r) { return r.tab() == 1; }},
        {"the list drag", [](ShopRig& r) { r.drag(k_drag_x, 600, {-100}); },
         [](ShopRig& r) { return r.offset() < 0 && r.rows_follow_offset(); }},
        {"the exit", [](ShopRig& r) { r.click(r.the<ShopExit>()); },
         [](ShopRig& r) { return !r.transitions().empty() && r.saved(save_key::player) == 1; }},
        {"a portrait",
         [](ShopRig& r) {
             const rt::Box b = r.the<ShopPlayer2>().box();
             r.click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
         },
         [](ShopRig& r) { return rt::eq(r.the<PlayerShop>().player, 2); }},
        {"a list row", [](ShopRig& r) { r.click(k_row_x, k_row_y); },  // the free first hat
         [](ShopRig& r) { return r.saved(save_key::hat) == 0; }},
    };
    return list;
}

TEST(ShopTutorial, StageOneBlocksEveryControlButTheToggleAndTheStepFreesThemAtOnce) {
    for (const Attempt& a : attempts()) {
        SCOPED_TRACE(a.what);
        {
            ShopRig rig(ShopRig::Setup{.save = stage_save(1), .keyboard = false});
            a.act(rig);
            EXPECT_FALSE(a.answered(rig)) << "blocked at stage 1";
        }
        {
            ShopRig rig(ShopRig::Setup{.save = stage_save(1), .keyboard = false});
            rig.click(rig.toggle());  // the skills page, stage 2
            EXPECT_EQ(rig.saved(save_key::shop_tutorial), 2);
            rig.click(rig.toggle());  // back to the costumes; no second step
            close_notice(rig);
            EXPECT_EQ(rig.page(), 0);
            a.act(rig);
            EXPECT_TRUE(a.answered(rig)) << "free in the same visit";
        }
    }
}

TEST(ShopTutorial, TheStepRewritesEveryStageCopy) {
    ShopRig rig(ShopRig::Setup{.save = stage_save(1), .keyboard = false});
    const std::vector<int> copies = stage_copies();
    EXPECT_GE(copies.size(), 20u) << "controller, tabs, toggle, exit, drag, portraits, rows, icons";
    EXPECT_EQ(copies, std::vector<int>(copies.size(), 1));
    rig.click(rig.toggle());
    EXPECT_EQ(stage_copies(), std::vector<int>(copies.size(), 2));
}

TEST(ShopTutorial, TheKeysStayOnTheToggleAtStageOneAndMoveAfterTheStep) {
    ShopRig rig(ShopRig::Setup{.save = stage_save(1)});
    EXPECT_EQ(rig.cell(), std::make_pair(1, 1));
    EXPECT_EQ(rig.focus(), std::vector<std::string>{"ShopChange"});
    EXPECT_TRUE(rig.toggle().pressed);
    rig.taps({key::left, key::right, key::up, key::down});
    EXPECT_EQ(rig.cell(), std::make_pair(1, 1));
    EXPECT_EQ(rig.focus(), std::vector<std::string>{"ShopChange"});
    EXPECT_EQ(rig.plays("sfx_doublejump"), 0) << "the toggle had the focus from the start, without the tick";

    rig.tap(key::enter);
    EXPECT_EQ(rig.page(), 1);
    EXPECT_EQ(rig.saved(save_key::shop_tutorial), 2);
    EXPECT_EQ(rig.cell(), std::make_pair(4, 0)) << "the Skills list's first row, JUMP";
    rig.tap(key::left);
    EXPECT_EQ(rig.cell(), std::make_pair(3, 0)) << "the arrows move at once";
}

TEST(ShopTutorial, TheCoverRisesOnlyAtStageOneAndOnlyWithoutADialog) {
    struct Case {
        int stage;
        bool dialog_first;  // a dialog open for the first 20 steps
        double alpha;       // after 40 steps
    };
    // The rig's two set-up steps count: 0.05 before the dialog.
    const Case cases[] = {{1, false, 0.75}, {1, true, 0.55}, {0, false, 0}, {2, false, 0}, {3, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.dialog_first ? " under a dialog" : ""));
        ShopRig rig(ShopRig::Setup{.save = stage_save(c.stage), .keyboard = false});
        EXPECT_EQ(rig.toggle().ac, c.stage == 1);
        if (c.dialog_first) {
            const double before = rig.toggle().alpha;
            open_notice("t", "a", "b", "c");
            rig.frames(20);
            EXPECT_EQ(rig.toggle().alpha, before) << "not changed under the dialog";
            rt::destroy_all<question>();
        } else {
            rig.frames(20);
        }
        rig.frames(20);
        EXPECT_NEAR(rig.toggle().alpha, c.alpha, 1e-9);
    }
}

// The cover and the lit toggle over it in the draw-end pass at stage 1; gone at once at stage 2.
TEST(ShopTutorial, TheCoverVanishesAtOnceWithTheStep) {
    ShopRig rig(ShopRig::Setup{.save = stage_save(1), .keyboard = false});
    rig.frames(40);
    auto cover_drawn = [&] {
        bool cover = false, toggle_over_it = false;
        for (const rt::DrawCommand& d : rig.backend.last_frame()) {
            if (d.kind == rt::DrawCommand::Kind::rect && d.colour == rt::c_black && d.x == 0 && d.y == 0 &&
                d.x2 == 1200 && d.y2 == 720 && d.alpha > 0)
                cover = true;
            if (cover && d.kind == rt::DrawCommand::Kind::sprite && d.sprite == rig.toggle().sprite_index)
                toggle_over_it = true;
        }
        return cover && toggle_over_it;
    };
    EXPECT_TRUE(cover_drawn());
    rig.click(rig.toggle());
    EXPECT_GT(rig.toggle().alpha, 0) << "the cover's opacity falls, but it is no longer drawn";
    EXPECT_FALSE(cover_drawn());
}

TEST(ShopTutorial, TheSkillsNoticeOpensTenStepsAfterTheStepAndOnlyOnce) {
    ShopRig rig(ShopRig::Setup{.save = stage_save(1), .keyboard = false});
    rig.click(rig.toggle());
    rig.frames(k_notice_delay - 3);
    rig.click(rig.toggle());  // back before the notice opens: the file reads 2, no second step
    EXPECT_EQ(rig.page(), 0);
    EXPECT_EQ(rig.saved(save_key::shop_tutorial), 2);
    EXPECT_FALSE(rt::exists<question>());
    rig.frames(1);
    ASSERT_EQ(rt::count<question>(), 1);
    const question& q = rig.the<question>();
    EXPECT_TRUE(q.reward);
    EXPECT_EQ(q.title, localized_text(125));
    EXPECT_EQ(q.text, localized_text(132));
    EXPECT_EQ(q.text2, localized_text(133));
    EXPECT_EQ(q.text3, localized_text(134));
    EXPECT_EQ(q.text4, "");
    rig.frames(30);
    EXPECT_EQ(rt::count<question>(), 1);
}

TEST(ShopTutorial, AShopEnteredAtStageZeroBlocksNothingAndKeepsTheStage) {
    ShopRig rig(ShopRig::Setup{.save = stage_save(0), .keyboard = false});
    rig.click(1000, k_tab_y);
    EXPECT_EQ(rig.tab(), 1);
    rig.click(rig.toggle());
    EXPECT_EQ(rig.page(), 1);
    rig.frames(k_notice_delay + 2);
    EXPECT_FALSE(rt::exists<question>());
    EXPECT_EQ(rig.saved(save_key::shop_tutorial), 0);
}

TEST(ShopTutorial, FaceButtonTwoLeavesAtStageOneAndTheStageStays) {
    ShopRig rig(ShopRig::Setup{.save = stage_save(1), .keyboard = false});
    rig.backend.pad_connect(0);
    global::pad = 0;
    rig.frames(1);
    rig.backend.set_pad_button(0, rt::pad_button::face2, true);
    rig.frames(40);
    EXPECT_EQ(rig.room(), "menu");
    EXPECT_EQ(rig.saved(save_key::shop_tutorial), 1);
}

}  // namespace
