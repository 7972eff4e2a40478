// MuteSettings: the settings screen's sound toggle, placed by the room. It
// keeps the master gain on save key "mute" and flips it on a release (also
// the one the screen's focus grid performs on Enter or Space), except while
// a dialog box is open. The shared rules are in overlays/Mute.h.
#pragma once

#include "shell/Button.h"

class MuteSettings final : public Button {
public:
    int mute = 0;  // 1 sound off, 0 sound on

    void on_create() override;
    void on_step() override;
    void on_left_release() override;
};
