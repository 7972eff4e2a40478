// ShopPlayer1..ShopPlayer4: the shop's hero portraits. A press chooses that
// hero for the preview (free); the chosen one is drawn white, the others dark
// grey. The shop controller creates them at (0, 0): each portrait's sprite
// brings its place on the screen. Its focus grid calls on_left_press on Enter.
#pragma once

#include "runtime/runtime.h"
#include "shell/shop_stage.h"

class shop_portrait : public rt::Instance, public ShopStage {
public:
    bool selected = true;      // focused by the shop's grid
    bool old_selected = true;  // `selected` after the grid's previous step
    bool pressed = false;      // set by the grid while focused

    int hero() const { return m_hero; }

    void on_create() override;
    void on_step() override;
    void on_left_press() override;
    void on_draw() override;

protected:
    explicit shop_portrait(int hero) : m_hero(hero) {}

private:
    int m_hero;
};

class ShopPlayer1 final : public shop_portrait {
public:
    ShopPlayer1() : shop_portrait(1) {}
};
class ShopPlayer2 final : public shop_portrait {
public:
    ShopPlayer2() : shop_portrait(2) {}
};
class ShopPlayer3 final : public shop_portrait {
public:
    ShopPlayer3() : shop_portrait(3) {}
};
class ShopPlayer4 final : public shop_portrait {
public:
    ShopPlayer4() : shop_portrait(4) {}
};
