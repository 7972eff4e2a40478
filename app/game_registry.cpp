// Registration list of the game: every kind by the name room data uses,
// grouped by family, then the room table in room order and the room codes.
#include "app/game.h"

#include "core/block.h"
#include "core/brick_1up.h"
#include "core/brick_poweruphd.h"
#include "core/brickhd.h"
#include "core/brickhd_star.h"
#include "core/brokenblock.h"
#include "core/brokenblock2.h"
#include "core/candy_explosion.h"
#include "core/checkpoint.h"
#include "core/CloudLevel.h"
#include "core/coinblockhd.h"
#include "core/coinblockhd_powerup.h"
#include "core/coinhd.h"
#include "core/coinuphd.h"
#include "core/control.h"
#include "core/Controls.h"
#include "core/create_buttons.h"
#include "core/deactivate_laser.h"
#include "core/emptyhd.h"
#include "core/enemy_kinds.h"
#include "core/explosion.h"
#include "core/falling_brick.h"
#include "core/fireball.h"
#include "core/FrameSkip.h"
#include "core/gamepad_bridge.h"
#include "core/goal.h"
#include "core/hard_brick.h"
#include "core/hit.h"
#include "core/instadeath.h"
#include "core/laser.h"
#include "core/laser_crash.h"
#include "core/mole.h"
#include "core/movingh.h"
#include "core/movinghsaw.h"
#include "core/movingv.h"
#include "core/movingvsaw.h"
#include "core/npc.h"
#include "core/npc_death.h"
#include "core/one_up.h"
#include "core/oneway.h"
#include "core/player.h"
#include "core/pet.h"
#include "core/player_death.h"
#include "core/powerup_hd.h"
#include "core/powerup_shoot.h"
#include "core/Pumbo_Ninja.h"
#include "core/solid.h"
#include "core/spring.h"
#include "core/star.h"
#include "core/tomb.h"
#include "core/torch.h"
#include "core/touch_buttons.h"
#include "core/touch_stick.h"
#include "core/turnaround.h"
#include "core/tutorialBox.h"
#include "core/TutorialPlayer.h"
#include "core/TutorialText.h"
#include "core/Recorder.h"
#include "core/Tutorial.h"
#include "core/hint_rooms.h"
#include "enemies/alien_fireball.h"
#include "enemies/dinamite.h"
#include "enemies/attackers.h"
#include "enemies/bee.h"
#include "enemies/beetle.h"
#include "enemies/miner.h"
#include "enemies/mole_states.h"
#include "enemies/piranha.h"
#include "enemies/plant.h"
#include "enemies/rock.h"
#include "enemies/rockpiece.h"
#include "enemies/snowball.h"
#include "enemies/snowman.h"
#include "enemies/spike.h"
#include "enemies/turtle.h"
#include "enemies/walker_kinds.h"
#include "menus/Achievements.h"
#include "menus/Classic.h"
#include "menus/Cloud.h"
#include "menus/Facebook.h"
#include "menus/LanguageButton.h"
#include "menus/Leaderboards.h"
#include "menus/Level.h"
#include "menus/LevelExit.h"
#include "menus/Levels.h"
#include "menus/LevelsBase.h"
#include "menus/MoreGames.h"
#include "menus/Rate.h"
#include "menus/ScrollRight.h"
#include "menus/Settings.h"
#include "menus/Shop.h"
#include "menus/ShopGo.h"
#include "menus/Stars.h"
#include "menus/Title.h"
#include "menus/Twitter.h"
#include "menus/WorldsBase.h"
#include "menus/credits.h"
#include "menus/go_button.h"
#include "menus/menu_music.h"
#include "menus/next_previous.h"
#include "menus/world_button.h"
#include "menus/PlayerMenu.h"
#include "overlays/advertising_callbacks.h"
#include "overlays/continue_button.h"
#include "overlays/double_coins.h"
#include "overlays/FadingText.h"
#include "overlays/level_complete.h"
#include "overlays/level_failed.h"
#include "overlays/menu_button.h"
#include "overlays/Mute.h"
#include "overlays/MuteSettings.h"
#include "overlays/ObjectRipple.h"
#include "overlays/Pause.h"
#include "overlays/PauseMenu.h"
#include "overlays/restart.h"
#include "overlays/revive.h"
#include "overlays/shop_menu.h"
#include "runtime/runtime.h"
#include "shell/accept.h"
#include "shell/ad_controller.h"
#include "shell/Button.h"
#include "shell/ButtonBasic.h"
#include "shell/ButtonScroll.h"
#include "shell/ButtonScrollRight.h"
#include "shell/ClassicScroll.h"
#include "shell/ctrl_tween.h"
#include "shell/fadein.h"
#include "shell/fadeout.h"
#include "shell/dummy.h"
#include "shell/core_kinds.h"
#include "shell/fm_display.h"
#include "shell/gdpr.h"
#include "shell/globals.h"
#include "shell/menu_kinds.h"
#include "shell/no_button.h"
#include "shell/overlay_kinds.h"
#include "shell/ParentScroll.h"
#include "shell/ParentScrollRight.h"
#include "shell/Scroll.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/shop_kinds.h"
#include "shell/Rotate.h"
#include "shell/start_text.h"
#include "shell/start_up.h"
#include "shell/transition.h"
#include "shell/yes_button.h"
#include "shop/Buy.h"
#include "shop/Costume.h"
#include "shop/Hat.h"
#include "shop/PlayerShop.h"
#include "shop/Powers.h"
#include "shop/ReviveBuy.h"
#include "shop/ShopBase.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "shop/ShopExit.h"
#include "shop/ShopMore.h"
#include "shop/ShopPlayer.h"
#include "shop/ShopUpgrade.h"
#include "shop/SkillsStarCounter.h"
#include "shop/StarsBuy.h"
#include "shop/Upgrade.h"
#include "shop/WoodTop.h"
#include "shop/coinshop.h"
#include "shop/reviveshop.h"
#include "shop/star_counter.h"

namespace {

// Smaller depths draw in front of larger ones, so of these values k_dialog_button_depth at
// -1000000 is nearest the viewer and k_cloud_depth at 10000000 farthest back. A kind registered
// without a depth keeps the default of the options type, so a new kind needs one of these only
// when it must sit in front of or behind the ordinary figures.
constexpr double k_cover_depth = -100000;  // fades cover every instance
constexpr double k_dialog_depth = -100000;        // the dialog box in front of the room
// Kept apart from the box's own depth on purpose of order: with equal depths, nothing in this list
// would decide whether a button or the box behind it is drawn last.
constexpr double k_dialog_button_depth = -1000000; // its buttons in front of it
// Lies between the figures and the dialogs: at -10 a spark covers a figure, while a question box
// at -100000 still covers the spark.
constexpr double k_effect_depth = -10;       // sparks, pops and pieces in front of the figures
// A tomb at 100 is behind the figures but still well in front of the clouds at 10000000, so the
// two kinds of background cannot swap places.
constexpr double k_decoration_depth = 100;   // tombs and torches behind them
constexpr double k_cloud_depth = 10000000;   // behind the ground tiles

// Ties each class to the string that room data looks it up by. Renaming a class leaves the rooms
// alone as long as its string stays, while changing a string cuts off the rooms that place the
// kind under it. The options are designated initializers: a field left out keeps its default, and
// C++ requires the named ones to follow the order in which the struct declares them, so sprite
// comes before mask, visible and depth.
void register_kinds(rt::Kinds& kinds) {
    // ---- Shell: start-up and title
    kinds.add<fm_display>("fm_display", {.persistent = true});
    // With no options the kind has no registered art, so anything it shows has to come from its
    // own code. The same goes for the other entries that give only a name.
    kinds.add<StartText>("StartText");

    // ---- Shell: transitions, fades and tweens
    kinds.add<Transition>("Transition");
    // Both fades take their depth from one constant, so they move together. At the default depth a
    // fade would be drawn among the figures, and whatever lay in front of it would stay visible
    // through the change of room.
    kinds.add<fadein>("fadein", {.depth = k_cover_depth});
    kinds.add<fadeout>("fadeout", {.depth = k_cover_depth});
    // The boot room places one persistent runner, so every room has one; the
    // runners that dialogs and end screens create stay in their room.
    kinds.add<Ctrl_tween>("Ctrl_tween");

    // ---- Shell: buttons and still copies
    kinds.add<Button>("Button");
    kinds.add<ButtonScroll>("ButtonScroll");
    kinds.add<ButtonScrollRight>("ButtonScrollRight");
    kinds.add<ClassicScroll>("ClassicScroll");
    kinds.add<ButtonBasic>("ButtonBasic");
    kinds.add<ParentScroll>("ParentScroll");
    kinds.add<ParentScrollRight>("ParentScrollRight");
    kinds.add<dummy>("dummy");

    // ---- Shell: dialog box, rotate overlay, consent
    kinds.add<question>("question", {.sprite = "spr_question", .depth = k_dialog_depth});
    // At -1000000 the button is drawn over the question box at -100000. A button added to a dialog
    // needs this depth too, or the box can hide it.
    kinds.add<yes_button>("yes_button", {.sprite = "spr_yes_button", .depth = k_dialog_button_depth});
    kinds.add<no_button>("no_button", {.sprite = "spr_no_button", .depth = k_dialog_button_depth});
    kinds.add<accept>("accept", {.sprite = "spr_accept_button", .depth = k_dialog_button_depth});
    // The panel shares the question box's depth and accept shares the depth of the yes and no
    // buttons, so the same two layers serve both dialogs.
    kinds.add<gdpr>("gdpr", {.sprite = "spr_gdpr", .depth = k_dialog_depth});
    kinds.add<Rotate>("Rotate", {.sprite = "spr_rotate"});
    kinds.add<ad_controller>("ad_controller");

    // ---- Hero
    kinds.add<player>("player", {.sprite = "sprBrixoIdle", .mask = "spr_player_mask"});
    // The hero's death is a kind of its own, not a state of player. The level solver relies on
    // that: as soon as an instance of player_death exists, it ends the run as a death.
    kinds.add<player_death>("player_death", {.sprite = "sprBrixoDeath"});
    kinds.add<fireball>("fireball", {.sprite = "sprFireball"});
    // Uses the same sprite as the yeti enemy further down, so a change to that art alters both
    // kinds.
    kinds.add<pet>("pet", {.sprite = "spr_yeti_idle"});

    // ---- Blocks and platforms
    kinds.add<solid>("solid", {.sprite = "spr_solid"});
    kinds.add<oneway>("oneway", {.sprite = "spr_oneway"});
    // Not drawn, but still an instance in the room that other code can find. Its sprite stays
    // registered although play does not show it.
    kinds.add<turnaround>("turnaround", {.sprite = "spr_turnaround", .visible = false});
    kinds.add<checkpoint>("checkpoint", {.sprite = "spr_checkpoint"});
    kinds.add<block>("block");
    kinds.add<coinblockhd>("coinblockhd", {.sprite = "spr_coinblockhd"});
    kinds.add<brickhd>("brickhd", {.sprite = "spr_brickhd"});
    kinds.add<hard_brick>("hard_brick", {.sprite = "spr_hard_brick"});
    kinds.add<brick_poweruphd>("brick_poweruphd", {.sprite = "spr_brick_poweruphd"});
    kinds.add<coinblockhd_powerup>("coinblockhd_powerup", {.sprite = "spr_coinblockhd_powerup"});
    kinds.add<brick_1up>("brick_1up", {.sprite = "spr_brick_1up"});
    kinds.add<brickhd_star>("brickhd_star", {.sprite = "spr_brickhd_star"});
    kinds.add<emptyhd>("emptyhd", {.sprite = "spr_emptyhd"});
    // The pieces get the effect depth so that they fly in front of the figures. At the default
    // depth, their order against a figure would not be settled here.
    kinds.add<brokenblock>("brokenblock", {.sprite = "spr_brokenbrickhd", .depth = k_effect_depth});
    kinds.add<brokenblock2>("brokenblock2", {.sprite = "spr_brokenbrick2hd", .depth = k_effect_depth});
    kinds.add<falling_brick>("falling_brick", {.sprite = "spr_falling_brick"});
    kinds.add<movingh>("movingh", {.sprite = "spr_movingh"});
    kinds.add<movingv>("movingv", {.sprite = "spr_movingv"});
    // Both saws name their mask outright, and it is the same sprite as their art. The player
    // differs: its mask is a separate sprite from the one it shows.
    kinds.add<movinghsaw>("movinghsaw", {.sprite = "spr_saw", .mask = "spr_saw"});
    kinds.add<movingvsaw>("movingvsaw", {.sprite = "spr_saw", .mask = "spr_saw"});
    kinds.add<spring>("spring", {.sprite = "spr_spring"});
    kinds.add<deactivate_laser>("deactivate_laser", {.sprite = "spr_deactivate_laser"});
    kinds.add<laser>("laser", {.sprite = "spr_laser"});
    kinds.add<laser_crash>("laser_crash", {.sprite = "spr_laser_crash"});
    kinds.add<instadeath>("instadeath", {.sprite = "spr_instadeath"});
    // Tombs and torches share the decoration depth, so a figure walking past is drawn over them.
    kinds.add<tomb>("tomb", {.sprite = "spr_tomb", .depth = k_decoration_depth});
    kinds.add<torch>("torch", {.sprite = "spr_torch", .depth = k_decoration_depth});

    // ---- Pickups
    kinds.add<coinhd>("coinhd", {.sprite = "spr_coinhd"});
    kinds.add<coinuphd>("coinuphd", {.sprite = "spr_coinuphd"});
    kinds.add<powerup_hd>("powerup_hd", {.sprite = "spr_powerup_hd"});
    kinds.add<one_up>("one_up", {.sprite = "spr_one_up"});
    // Shares its picture with the hero's fireball and with the Powers entry of the shop, so
    // replacing sprFireball changes all three.
    kinds.add<powerup_shoot>("powerup_shoot", {.sprite = "sprFireball"});
    kinds.add<star>("star", {.sprite = "spr_star"});

    // ---- Hazards
    kinds.add<spike>("spike", {.sprite = "spr_spike"});
    kinds.add<snowball>("snowball", {.sprite = "spr_snowball"});
    kinds.add<dinamite>("dinamite", {.sprite = "spr_dinamite"});
    kinds.add<rock>("rock", {.sprite = "spr_rock"});
    kinds.add<rockpiece>("rockpiece", {.sprite = "spr_rockpiece", .depth = k_effect_depth});
    kinds.add<alien_fireball>("alien_fireball", {.sprite = "spr_alien_fireball"});
    kinds.add<hit>("hit", {.sprite = "spr_hit", .depth = k_effect_depth});
    kinds.add<candy_explosion>("candy_explosion", {.sprite = "spr_candy_explosion", .depth = k_effect_depth});
    kinds.add<explosion>("explosion", {.sprite = "spr_explosion", .depth = k_effect_depth});

    // ---- Level: set-up, controller and HUD, clouds, goal
    kinds.add<Pumbo_Ninja>("Pumbo_Ninja");
    // Also bound to core_kinds::level_controller further down, which is how lower layers reach it
    // under another name.
    kinds.add<control>("control");
    // The largest depth in the list, which keeps the clouds behind the tombs and torches as well
    // as behind the ground.
    kinds.add<CloudLevel>("CloudLevel", {.sprite = "spr_cloud_level", .depth = k_cloud_depth});
    // The level solver takes the first goal in the room and counts the level as won once its
    // activated field is 1. In a room without a goal, the solver can never report success.
    kinds.add<goal>("goal", {.sprite = "spr_goal"});

    // ---- Input: touch controls, gamepad bridge
    kinds.add<Controls>("Controls");
    kinds.add<create_buttons>("create_buttons");
    // Each touch control whose name ends in 1 has a twin below without the digit that uses the
    // same sprite, as ButtonLeft1 and ButtonLeft both use spr_touch_left. New art for one
    // therefore shows on the other.
    kinds.add<ButtonLeft1>("ButtonLeft1", {.sprite = "spr_touch_left"});
    kinds.add<ButtonRight1>("ButtonRight1", {.sprite = "spr_touch_right"});
    kinds.add<ButtonShoot1>("ButtonShoot1", {.sprite = "spr_touch_shoot"});
    kinds.add<ButtonJump1>("ButtonJump1", {.sprite = "spr_touch_jump"});
    kinds.add<controller1>("controller1", {.sprite = "spr_touch_stick"});
    kinds.add<button_a1>("button_a1", {.sprite = "spr_touch_a"});
    kinds.add<button_b1>("button_b1", {.sprite = "spr_touch_b"});
    // The self-polling twins: nothing creates them
    kinds.add<ButtonLeft>("ButtonLeft", {.sprite = "spr_touch_left"});
    kinds.add<ButtonRight>("ButtonRight", {.sprite = "spr_touch_right"});
    kinds.add<ButtonShoot>("ButtonShoot", {.sprite = "spr_touch_shoot"});
    kinds.add<ButtonJump>("ButtonJump", {.sprite = "spr_touch_jump"});
    kinds.add<controller>("controller", {.sprite = "spr_touch_stick"});
    kinds.add<button_a>("button_a", {.sprite = "spr_touch_a"});
    kinds.add<button_b>("button_b", {.sprite = "spr_touch_b"});
    kinds.add<gamepad_bridge>("gamepad_bridge");

    // ---- Enemy base and corpse
    kinds.add<npc>("npc");
    // No sprite is registered for the corpse, so its picture cannot be found in this list and has
    // to be set on the instance.
    kinds.add<npc_death>("npc_death");
    // The plain mole has no art of its own here; the four kinds that show it appearing, idling,
    // attacking and digging are registered further down with a sprite each.
    kinds.add<mole>("mole");

    // ---- Walkers (a walker's create picks its art by the ground test; the kind's art shows in the editor)
    kinds.add<snail>("snail", {.sprite = "spr_snail_idle"});
    kinds.add<prehistoricman2>("prehistoricman2", {.sprite = "spr_prehistoricman2_idle"});
    kinds.add<mummy>("mummy", {.sprite = "spr_mummy_idle"});
    kinds.add<skeleton>("skeleton", {.sprite = "spr_skeleton_idle"});
    kinds.add<skeleton2>("skeleton2", {.sprite = "spr_skeleton2_idle"});
    kinds.add<warrior>("warrior", {.sprite = "spr_warrior_idle"});
    // Registered with the same idle sprite as warrior, so the two look alike wherever the kind's
    // art is shown.
    kinds.add<warrior2>("warrior2", {.sprite = "spr_warrior_idle"});
    kinds.add<slime>("slime", {.sprite = "spr_slime"});
    kinds.add<slime2>("slime2", {.sprite = "spr_slime2"});
    kinds.add<blue_snail>("blue_snail", {.sprite = "spr_blue_snail_idle"});
    kinds.add<shroom>("shroom", {.sprite = "spr_shroom"});
    kinds.add<shroom2>("shroom2", {.sprite = "spr_shroom2"});
    kinds.add<penguin>("penguin", {.sprite = "spr_penguin_idle"});
    kinds.add<rat>("rat", {.sprite = "spr_rat_idle"});
    kinds.add<piranha>("piranha", {.sprite = "spr_piranha"});
    kinds.add<penguinpink>("penguinpink", {.sprite = "spr_penguinpink_idle"});
    kinds.add<boar>("boar", {.sprite = "spr_boar_idle"});
    kinds.add<golem2>("golem2", {.sprite = "spr_golem2_idle"});
    // Registered with the boar's idle sprite, so the kind's art alone does not tell these two
    // apart.
    kinds.add<triceratops>("triceratops", {.sprite = "spr_boar_idle"});
    kinds.add<beetle>("beetle", {.sprite = "spr_beetle_idle"});
    kinds.add<prehistoricman>("prehistoricman", {.sprite = "spr_prehistoricman_idle"});
    kinds.add<turtle>("turtle", {.sprite = "spr_turtle"});
    kinds.add<kong>("kong", {.sprite = "spr_kong_idle"});
    kinds.add<yeti>("yeti", {.sprite = "spr_yeti_idle"});
    kinds.add<scorpion>("scorpion", {.sprite = "spr_scorpion"});
    kinds.add<t_rex>("t_rex", {.sprite = "spr_t_rex_idle"});
    // ---- Flyers (they show their kind's art)
    kinds.add<bee>("bee", {.sprite = "spr_bee"});
    // For flyers the sprite named here is what the player sees, so changing it changes the game
    // and not just the editor, unlike the walkers above.
    kinds.add<vulture>("vulture", {.sprite = "spr_vulture"});
    kinds.add<pterosautio>("pterosautio", {.sprite = "spr_pterosautio"});
    kinds.add<bat2>("bat2", {.sprite = "spr_bat2"});
    kinds.add<bat>("bat", {.sprite = "spr_bat"});
    // ---- Attack forms
    kinds.add<kong_attack>("kong_attack", {.sprite = "spr_kong_attack"});
    // An attack is a separate kind beside the plain enemy, with its own name and sprite. Code that
    // looks for yeti by its registered name must therefore consider yeti_attack as well.
    kinds.add<yeti_attack>("yeti_attack", {.sprite = "spr_yeti_attack"});
    kinds.add<scorpion_attack>("scorpion_attack", {.sprite = "spr_scorpion_attack"});
    kinds.add<t_rex_attack>("t_rex_attack", {.sprite = "spr_t_rex_attack"});
    kinds.add<beetle_attack>("beetle_attack", {.sprite = "spr_beetle_attack"});
    kinds.add<bee_attack>("bee_attack", {.sprite = "spr_bee_attack"});
    // ---- Stationary enemies
    kinds.add<plant>("plant");
    // The plant's phases are four kinds, each with its own sprite, and the plain plant above has
    // none. A new phase needs an entry here as well as a class.
    kinds.add<plant_idle>("plant_idle", {.sprite = "spr_plant"});
    kinds.add<plant_hide>("plant_hide", {.sprite = "spr_plant_hide"});
    kinds.add<plant_appear>("plant_appear", {.sprite = "spr_plant_appear"});
    kinds.add<plant_attack>("plant_attack", {.sprite = "spr_plant_attack"});
    kinds.add<mole_appear>("mole_appear", {.sprite = "spr_mole_appear"});
    kinds.add<mole_idle>("mole_idle", {.sprite = "spr_mole_idle"});
    kinds.add<mole_attack>("mole_attack", {.sprite = "spr_mole_attack"});
    kinds.add<mole_dig>("mole_dig", {.sprite = "spr_mole_dig"});
    kinds.add<snowman>("snowman", {.sprite = "spr_snowman_idle"});
    kinds.add<snowman_death>("snowman_death", {.sprite = "spr_snowman_death"});
    kinds.add<miner>("miner", {.sprite = "spr_miner_idle"});
    kinds.add<miner_death>("miner_death", {.sprite = "spr_miner_death"});

    // ---- Level overlays
    kinds.add<Pause>("Pause", {.sprite = "sprPause"});
    kinds.add<PauseMenu>("PauseMenu", {.sprite = "spr_pause_menu"});
    kinds.add<Mute>("Mute", {.sprite = "spr_mute"});
    // Shares spr_mute with Mute, though the two are separate classes, so edits to that sprite
    // reach both the level overlay and this button.
    kinds.add<MuteSettings>("MuteSettings", {.sprite = "spr_mute"});
    kinds.add<FrameSkip>("FrameSkip");

    // ---- Tutorial hints
    kinds.add<tutorialBox>("tutorialBox", {.sprite = "spr_tutorial_box", .visible = false});
    kinds.add<TutorialPlayer>("TutorialPlayer");
    kinds.add<TutorialText>("TutorialText");
    kinds.add<Recorder>("Recorder");
    // Uses the dialog depth, which puts the panel in front of the level and its effects. It is
    // level with the question box, so depth does not decide between those two.
    kinds.add<Tutorial>("Tutorial", {.sprite = "spr_tutorial_panel", .depth = k_dialog_depth});
    kinds.add<level_complete>("level_complete", {.sprite = "spr_level_complete"});
    kinds.add<level_failed>("level_failed", {.sprite = "spr_level_failed"});
    kinds.add<ObjectRipple>("ObjectRipple", {.sprite = "spr_ripple"});
    kinds.add<end_button>("end_button");
    kinds.add<menu_button>("menu_button", {.sprite = "spr_menu_button"});
    kinds.add<restart>("restart", {.sprite = "spr_restart_button"});
    kinds.add<shop_menu>("shop_menu", {.sprite = "spr_shop_button"});
    kinds.add<continue_button>("continue_button", {.sprite = "spr_continue_button"});
    kinds.add<revive>("revive", {.sprite = "spr_revive_button"});
    kinds.add<double_coins>("double_coins", {.sprite = "spr_double_coins_button"});
    kinds.add<FadingText>("FadingText");

    // ---- Menus
    kinds.add<PlayerMenu>("PlayerMenu", {.sprite = "sprBrixoIdle"});
    // Main menu
    kinds.add<Title>("Title", {.sprite = "spr_title"});
    kinds.add<menu_music>("menu_music");
    kinds.add<Classic>("Classic", {.sprite = "spr_button_classic"});
    kinds.add<Levels>("Levels", {.sprite = "spr_button_levels"});
    kinds.add<Shop>("Shop", {.sprite = "spr_button_shop"});
    // A depth of 50 puts the cloud behind anything with a smaller depth, but in front of kinds at
    // the decoration depth of 100.
    kinds.add<Cloud>("Cloud", {.sprite = "spr_menu_cloud", .depth = 50});
    kinds.add<Rate>("Rate", {.sprite = "spr_rate"});
    kinds.add<Leaderboards>("Leaderboards", {.sprite = "spr_leaderboards"});
    kinds.add<Achievements>("Achievements", {.sprite = "spr_achievements"});
    kinds.add<Facebook>("Facebook", {.sprite = "spr_facebook"});
    kinds.add<Twitter>("Twitter", {.sprite = "spr_twitter"});
    kinds.add<MoreGames>("MoreGames", {.sprite = "sprMoreGames"});
    // World menus
    kinds.add<WorldsBase>("WorldsBase", {.sprite = "spr_worlds_base"});
    kinds.add<world_button>("world_button", {.sprite = "spr_world_button"});
    kinds.add<go_button>("go_button", {.sprite = "spr_go_button"});
    kinds.add<next_previous>("next_previous", {.sprite = "spr_world_arrow"});
    // Level select
    kinds.add<Level>("Level", {.sprite = "spr_level_tile"});
    kinds.add<Stars>("Stars", {.sprite = "spr_level_stars"});
    kinds.add<ScrollRight>("ScrollRight");
    kinds.add<LevelsBase>("LevelsBase", {.sprite = "spr_levels_base"});
    // Settings, back and shop buttons, credits
    kinds.add<LevelExit>("LevelExit", {.sprite = "spr_back_button"});
    kinds.add<ShopGo>("ShopGo", {.sprite = "spr_shop_go"});
    kinds.add<Settings>("Settings", {.sprite = "spr_settings_button"});
    kinds.add<LanguageButton>("LanguageButton", {.sprite = "spr_language_button"});
    kinds.add<credits>("credits");

    // ---- Shop
    kinds.add<ShopBase>("ShopBase");
    // The shop is stacked by plain numbers: the hero preview at -10, the tabs and the wooden top
    // at -20, and the exit, arrows and counters at -30 in front. The cards, such as Buy and Hat,
    // name no depth. Move one of these values only with the others in view.
    kinds.add<ShopButton>("ShopButton", {.sprite = "spr_shop_tabs", .depth = -20});
    kinds.add<ShopChange>("ShopChange", {.sprite = "spr_shop_change", .depth = -30});
    kinds.add<ShopExit>("ShopExit", {.sprite = "spr_back_button", .depth = -30});
    kinds.add<Scroll>("Scroll");
    kinds.add<ShopPlayer1>("ShopPlayer1", {.sprite = "spr_shop_player1", .depth = -30});
    kinds.add<ShopPlayer2>("ShopPlayer2", {.sprite = "spr_shop_player2", .depth = -30});
    kinds.add<ShopPlayer3>("ShopPlayer3", {.sprite = "spr_shop_player3", .depth = -30});
    kinds.add<ShopPlayer4>("ShopPlayer4", {.sprite = "spr_shop_player4", .depth = -30});
    // At -10 the preview stays behind the tabs and the wooden top at -20, so those cover it where
    // they overlap.
    kinds.add<PlayerShop>("PlayerShop", {.sprite = "sprBrixoIdle", .depth = -10});
    kinds.add<Buy>("Buy", {.sprite = "spr_shop_buy"});
    kinds.add<Hat>("Hat", {.sprite = "sprHatIdle"});
    kinds.add<Costume>("Costume", {.sprite = "sprBrixoIdle"});
    kinds.add<Powers>("Powers", {.sprite = "sprFireball"});
    kinds.add<Upgrade>("Upgrade", {.sprite = "spr_shop_upgrade"});
    kinds.add<ShopUpgrade>("ShopUpgrade");
    kinds.add<coinshop>("coinshop", {.sprite = "spr_coin_counter", .depth = -30});
    kinds.add<reviveshop>("reviveshop", {.sprite = "spr_revive_counter", .depth = -30});
    kinds.add<star_counter>("star_counter", {.sprite = "sprShopStar", .depth = -30});
    kinds.add<SkillsStarCounter>("SkillsStarCounter", {.sprite = "spr_star_counter", .depth = -30});
    kinds.add<ShopMore>("ShopMore", {.sprite = "spr_shop_more", .depth = -30});
    kinds.add<StarsBuy>("StarsBuy", {.sprite = "spr_exchange_card"});
    // Uses the same card art as StarsBuy but is a class of its own, and it is the one that the
    // level-failed panel looks up by its offer below.
    kinds.add<ReviveBuy>("ReviveBuy", {.sprite = "spr_exchange_card"});
    kinds.add<WoodTop>("WoodTop", {.sprite = "spr_wood_top", .depth = -20});
}

// Kinds that lower layers act on without seeing their classes.
void bind_kind_slots() {
    // Each slot is filled with a concrete class here because this file includes all the headers,
    // while the code that uses a slot needs only the slot. The names need not match: pause_button
    // stands for Pause, level_tile for Level and level_controller for control. A new slot has to
    // be bound here before code can act through it.
    overlays::pause_button.bind<Pause>();
    overlays::pause_menu.bind<PauseMenu>();
    overlays::level_complete.bind<level_complete>();
    overlays::level_failed.bind<level_failed>();
    overlays::restart.bind<restart>();
    overlays::menu_button.bind<menu_button>();
    overlays::continue_button.bind<continue_button>();
    overlays::double_coins.bind<double_coins>();
    menus::level_tile.bind<Level>();
    shop::player_shop.bind<PlayerShop>();
    shop::shop_base.bind<ShopBase>();
    shop::shop_button.bind<ShopButton>();
    shop::shop_change.bind<ShopChange>();
    // The level-failed panel's navigator reaches a revive card placed beside it by its offer.
    level_failed::revive_buy_card = [](int offer) -> Button* {
        // Stays null when no card carries the offer, and the function then returns null, so its
        // caller has to allow for that.
        ReviveBuy* found = nullptr;
        // The callback returns nothing and so cannot end the walk early; the test on found keeps
        // the first match instead. If two cards both had offer 2, the one visited first would be
        // returned and the other ignored. The search runs on each call, so it also finds cards
        // created long after the binding.
        rt::each<ReviveBuy>([&](ReviveBuy& card) { if (!found && card.offer == offer) found = &card; });
        // The conversion to Button* compiles only because ReviveBuy derives from Button and its
        // full class is visible here. The panel gets a pointer to a card in the room, which it
        // does not own and should not keep beyond the card's life.
        return found;
    };
    // These slots belong to the core and enemy layers, so the code there can work with the level
    // controller, the bridge, the piranha and the rock without including their headers.
    core_kinds::level_controller.bind<control>();
    core_kinds::gamepad_bridge.bind<gamepad_bridge>();
    enemies::piranha.bind<piranha>();
    enemies::rock.bind<rock>();
}

// Builds the room table first and then attaches code to rooms by name. It takes no runtime
// argument, because the rt room functions it calls are free functions.
void register_rooms() {
    // The boot room holds the display controller and must come right before rm_press.
    rt::room_add(-1, std::string(k_boot_room_name));
    // Numbers run from 0 to room::count - 1 and follow the boot room's -1, so room 0 is the one
    // entered after it in room order. The result of room_name is dereferenced without a test, so
    // every number below the count must have a name; raise the count and the name list together.
    for (int number = 0; number < room::count; ++number) rt::room_add(number, std::string(*room_name(number)));

    // The code is found by the room's name, so a room renamed in the table needs the same new
    // string here. The functions are passed, not called: nothing in them runs during registration.
    rt::room_set_code("rm_press", rm_press_code);
    rt::room_set_code("rom_init", rom_init_code);
    rt::room_set_code("menu", menu_code);
    for (const char* name : {"hd_tutorial", "hd_tutorial2", "hd_tutorial3", "hd_tutorial4", "hd_tutorial5",
                             "hd_level", "hd_level21", "hd_level22"})
        rt::room_set_code(name, hint_room_code);
}

}  // namespace

// Puts the globals in their start state and then fills in the kinds, the slots, the rooms and the
// advertising callbacks. Only the kinds and the desktop test go through the runtime argument; the
// other steps work on state outside it. The level solver runs its registration hook for every game
// it builds, often several in one process, so each step here has to bear being repeated.
void brixo_register(rt::Runtime& runtime) {
    // Globals start with their start-up values in every run of the game.
    reset_game_globals(!runtime.system().is_desktop());
    // Kinds come before the slots and rooms, so the classes that the slots point to and the names
    // that room data uses are registered by the time those are set up.
    register_kinds(runtime.kinds());
    bind_kind_slots();
    register_rooms();
    // Comes last, once the kinds and rooms are in place, and still before the runtime is started
    // by the caller.
    connect_advertising_callbacks();
}
