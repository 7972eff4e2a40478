// The shop tutorial's stage as one shop object saw it at its creation: every
// control that the first visit blocks keeps its own copy of "shop tutorial"
// and tests only that, so the page toggle's step to stage 2 frees them all at
// once by rewriting the copies.
#pragma once

class ShopStage {
public:
    int shop_tutorial = 0;  // "shop tutorial" read at creation (default 0)

    // Reads "shop tutorial" into the copy (one access to the save file).
    void read_shop_stage();
    // Stage 1: the spotlight is on the page toggle and this control ignores input.
    bool shop_blocked() const { return shop_tutorial == 1; }

protected:
    ~ShopStage() = default;
};

// Writes `stage` into the copy of every instance that keeps one.
void set_shop_stage_copies(int stage);
