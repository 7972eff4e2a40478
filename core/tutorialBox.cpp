/*
 * Marks every hint already in the room through its `destroy` field before creating the box's own,
 * so that the loops cannot mark the new one too.
 */
#include "core/tutorialBox.h"

#include "core/TutorialPlayer.h"
#include "core/TutorialText.h"
#include "core/player.h"

namespace {
constexpr int k_clear_only = -1;
}

void tutorialBox::collisions(rt::Collisions& c) { c.add(&tutorialBox::on_player); }

void tutorialBox::on_player(player&) {
    rt::each<TutorialPlayer>([](TutorialPlayer& p) { p.destroy = true; });
    rt::each<TutorialText>([](TutorialText& t) { t.destroy = true; });
    if (tutorial != k_clear_only) rt::create<TutorialPlayer>(x, y)->tutorial = tutorial;
    destroy();
}
