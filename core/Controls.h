// Controls: the parent of the on-screen touch controls. The hide event fades
// them out; removing every instance removes the touch layout.
// A control never moves the hero: it binds rectangles of the screen overlay to
// keys (virtual keys), so touch feeds the same key path as the keyboard. It is
// centred at guiX, guiY in the overlay, which it sizes to the level view, and
// draws only in the overlay pass.
#pragma once

#include "runtime/runtime.h"

class Controls : public rt::Instance {
public:
    int dissapear = 0;            // 1 after the hide event: fades out and holds no region any more
    double scale = 1;             // drawn size and every box
    double guiX = 0, guiY = 0;    // centre in overlay coordinates
    double gridwidth = 1, gridheight = 1;  // factors of every box width and height
    int kleft = -1, kright = -1, kspace = -1, kz = -1;  // virtual key handles, -1 none

    // The centre in the state query (the browser tests find the controls by it).
    static void fields(rt::Fields& f) { f.add("guiX", &Controls::guiX).add("guiY", &Controls::guiY); }

    void on_create() override;
    void on_begin_step() override;
    void on_user(int n) override;
    void on_destroy() override;
    void on_draw() override {}
    // Its frame at its centre, scale and alpha.
    void on_draw_gui() override;

protected:
    // Registers the key region whose top-left lies (dx, dy)·scale from the centre, w x h times scale.
    void add_region(int key, double dx, double dy, double w, double h);
    // Removes every region the control holds; a removed one stays removed.
    void drop_regions();
    // True when touch point `point` went down this step strictly inside the same box taken
    // from the overlay into the room by the view's top-left corner.
    bool touch_down_in(int point, double dx, double dy, double w, double h) const;
    // The self-polling twins' own read of the touch points: a point going down in the square
    // of half-size `half` about the centre presses `key` (`pressed` 1, `device` that point);
    // the lifting of `device` releases it (`pressed` 0).
    enum class Poll { none, pressed, released };
    Poll poll_key(int key, double half, int& pressed, int& device) const;

private:
    int& handle_of(int key);
};
