// Key codes (the classic browser key codes the game's input speaks) and the
// buttons of the standard gamepad layout.
#pragma once

namespace rt {

namespace key {
inline constexpr int backspace = 8;
inline constexpr int enter = 13;
inline constexpr int space = 32;
inline constexpr int left = 37, up = 38, right = 39, down = 40;
inline constexpr int d = 68;
inline constexpr int i = 73;
inline constexpr int k = 75;
inline constexpr int o = 79;
inline constexpr int p = 80;
inline constexpr int u = 85;
inline constexpr int y = 89;
inline constexpr int z = 90;
}  // namespace key

namespace pad_button {
inline constexpr int face1 = 0;  // bottom (A)
inline constexpr int face2 = 1;  // right (B)
inline constexpr int face3 = 2;  // left (X)
inline constexpr int face4 = 3;  // top (Y)
inline constexpr int select = 8;
inline constexpr int start = 9;
inline constexpr int dpad_up = 12, dpad_down = 13, dpad_left = 14, dpad_right = 15;
}  // namespace pad_button

}  // namespace rt
