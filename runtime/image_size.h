#pragma once
// The pixel size of a PNG or WebP from its header, without decoding it: the renderer makes
// its textures before the browser has decoded the pages.
#include <string_view>

namespace rt {

// False (w and h untouched) for anything but a PNG or WebP header, or a size outside 1-16384.
bool image_size(std::string_view bytes, int& w, int& h);

}  // namespace rt
