// How a font's page is drawn ("sdf", "texel_scale"): read when sound, the plain
// page otherwise, and never a reason to refuse the font or change its layout.
#include <gtest/gtest.h>

#include <string>

#include "runtime/text.h"

namespace {

struct FieldCase { const char* keys; float texel_scale; bool sdf; };

TEST(FontField, ReadsSoundKeysAndDefaultsTheRest) {
    const FieldCase cases[] = {
        {"", 1, false},
        {R"("sdf": true, "texel_scale": 2.25,)", 2.25f, true},
        {R"("sdf": false, "texel_scale": 0.5,)", 0.5f, false},
        {R"("sdf": 1, "texel_scale": 0,)", 1, false},
        {R"("sdf": "true", "texel_scale": -2,)", 1, false},
        {R"("sdf": null, "texel_scale": "2",)", 1, false},
        {R"("sdf": [true], "texel_scale": 1e300,)", 1, false},
        {R"("sdf": true, "texel_scale": null,)", 1, true},
        {R"("sdf": true, "texel_scale": {"x": 2},)", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::string text = std::string(R"({"fonts": [{"name": "f", "size": 20, "line_height": 25, )") +
                                 c.keys + R"( "glyphs": {"65": [1, 2, 30, 40, -4, 3, 12.5]}}]})";
        rt::Fonts fonts;
        std::string error;
        ASSERT_TRUE(fonts.load(text, &error)) << error;
        const int f = fonts.find("f");
        const rt::FontDef& def = fonts.def(f);
        EXPECT_FLOAT_EQ(def.texel_scale, c.texel_scale);
        EXPECT_EQ(def.sdf, c.sdf);
        // Layout reads the advances and line height only.
        EXPECT_DOUBLE_EQ(fonts.string_width(f, "AA"), 25);
        EXPECT_DOUBLE_EQ(fonts.line_height(f), 25);
    }
}

}  // namespace
