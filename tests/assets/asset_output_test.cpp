// What the asset build wrote is what the runtime can load: the sprite table and
// fonts parse with the runtime's own loaders, every atlas rect lies on its page,
// every language's letters are baked, and the pack holds exactly those files.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/image_size.h"
#include "runtime/sprites.h"
#include "runtime/text.h"
#include "tests/support/read_file.h"

namespace {

const std::string k_out = BRIXO_ASSET_OUT_DIR;

using test::read_file;

struct Size { int w = 0, h = 0; };

Size image_size(const std::string& path) {
    Size s;
    rt::image_size(read_file(path), s.w, s.h);
    return s;
}

TEST(AssetBuild, SpriteTableLoadsAndRectsLieOnTheirPages) {
    const std::string text = read_file(k_out + "/sprites.json");
    ASSERT_FALSE(text.empty()) << "brixo_assets has not run";
    rt::Sprites sprites;
    std::string error;
    ASSERT_TRUE(sprites.load(text, &error)) << error;

    auto doc = nlohmann::json::parse(text);
    std::vector<Size> pages;
    for (const auto& p : doc["pages"]) pages.push_back(image_size(k_out + "/" + p.get<std::string>()));
    std::set<std::string> names;
    std::set<int> numbers;
    for (const auto& s : doc["sprites"]) {
        const std::string name = s["name"];
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second);
        if (s.contains("number")) EXPECT_TRUE(numbers.insert(s["number"].get<int>()).second);
        const int w = s["width"], h = s["height"];
        ASSERT_EQ(s["atlas"].size(), s["frames"].get<size_t>());
        for (const auto& r : s["atlas"]) {
            ASSERT_EQ(r.size(), 7u);
            const int page = r[0], x = r[1], y = r[2], rw = r[3], rh = r[4], ox = r[5], oy = r[6];
            ASSERT_LT(page, static_cast<int>(pages.size()));
            // The shown part of the frame, inside it
            EXPECT_TRUE(rw >= 1 && rh >= 1 && ox >= 0 && oy >= 0 && ox + rw <= w && oy + rh <= h);
            EXPECT_GE(x, 1);  // a padding ring round every frame
            EXPECT_GE(y, 1);
            EXPECT_LE(x + rw + 1, pages[page].w);
            EXPECT_LE(y + rh + 1, pages[page].h);
        }
        const auto& b = s["bbox"];
        EXPECT_TRUE(b[0] <= b[2] && b[1] <= b[3] && b[0] >= 0 && b[1] >= 0 && b[2] < w && b[3] < h);
    }
}

TEST(AssetBuild, BaseArtKeepsItsShape) {
    rt::Sprites sprites;
    ASSERT_TRUE(sprites.load(read_file(k_out + "/sprites.json")));
    struct Case { const char* name; int w, h, frames; double xo, yo; };
    for (Case c : {Case{"spr_ground", 64, 64, 1, 0, 0}, Case{"spr_coin", 64, 64, 6, 32, 32},
                   Case{"spr_loading", 100, 100, 12, 0, 0}, Case{"spr_logo", 760, 300, 1, 380, 150}}) {
        SCOPED_TRACE(c.name);
        int i = sprites.find(c.name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(sprites.width(i), c.w);
        EXPECT_EQ(sprites.height(i), c.h);
        EXPECT_EQ(sprites.frames(i), c.frames);
        EXPECT_EQ(sprites.xorigin(i), c.xo);
        EXPECT_EQ(sprites.yorigin(i), c.yo);
    }
    // A tile's mask is the whole tile; a coin's is its tight shape inside the frame.
    const auto& ground = sprites.def(sprites.find("spr_ground"));
    EXPECT_EQ(ground.bbox, (std::array<int, 4>{0, 0, 63, 63}));
    const auto& coin = sprites.def(sprites.find("spr_coin"));
    EXPECT_GT(coin.bbox[0], 0);
    EXPECT_LT(coin.bbox[2], 63);
    EXPECT_EQ(image_size(k_out + "/loading_strip.png").w, 1200);
}

TEST(AssetBuild, FontsCoverEveryLanguage) {
    const std::string text = read_file(k_out + "/fonts.json");
    rt::Fonts fonts;
    std::string error;
    ASSERT_TRUE(fonts.load(text, &error)) << error;
    const std::string letters = "ñáéíóúüçèêàâîôûùëïœåæøÑÁÉÍÓÚÜÇÈÊÀÂÎÔÛÙËÏŒÅÆØ¡¿«»’…";
    for (const char* name : {"font_cookies", "font_cookies_big", "font_cookies_biggest"}) {
        SCOPED_TRACE(name);
        int f = fonts.find(name);
        ASSERT_GE(f, 0);
        EXPECT_TRUE(fonts.has_metrics(f));
        const rt::FontDef& def = fonts.def(f);
        std::set<uint32_t> have;
        for (const auto& [cp, g] : def.glyphs) have.insert(cp);
        for (uint32_t cp = 32; cp < 127; ++cp) EXPECT_TRUE(have.count(cp)) << cp;
        for (size_t pos = 0; pos < letters.size();) {
            uint32_t cp = rt::utf8_next(letters, pos);
            EXPECT_TRUE(have.count(cp)) << cp;
        }
        EXPECT_GT(def.line_height, def.ascent);
        EXPECT_GT(fonts.advance(f, 'W'), fonts.advance(f, 'i'));
    }
    // The sizes step up: standard, big, biggest.
    EXPECT_LT(fonts.line_height(fonts.find("font_cookies")), fonts.line_height(fonts.find("font_cookies_big")));
    EXPECT_LT(fonts.line_height(fonts.find("font_cookies_big")), fonts.line_height(fonts.find("font_cookies_biggest")));
    // The longest standard-font line of the consent panel fits the 1200 px view with room to spare.
    EXPECT_LT(fonts.string_width(fonts.find("font_cookies"), "adventure, you must accept"), 800);
}

// The three sizes draw one distance-field bake: every glyph's page rect is the same in each, and
// each font scales it by its own size over the bake's.
TEST(AssetBuild, FontSizesShareOneFieldBake) {
    const auto config = nlohmann::json::parse(read_file(std::string(BRIXO_SOURCE_DIR) + "/assets/fonts/fonts.json"));
    const int bake_size = config.at("sdf").at("size").get<int>();
    rt::Fonts fonts;
    ASSERT_TRUE(fonts.load(read_file(k_out + "/fonts.json")));
    const rt::FontDef& base = fonts.def(fonts.find("font_cookies"));
    for (const char* name : {"font_cookies", "font_cookies_big", "font_cookies_biggest"}) {
        SCOPED_TRACE(name);
        const rt::FontDef& def = fonts.def(fonts.find(name));
        EXPECT_TRUE(def.sdf);
        EXPECT_FLOAT_EQ(def.texel_scale, static_cast<float>(def.size) / bake_size);
        EXPECT_EQ(def.page, base.page);
        ASSERT_EQ(def.glyphs.size(), base.glyphs.size());
        for (size_t i = 0; i < def.glyphs.size(); ++i) {
            const rt::GlyphDef& g = def.glyphs[i].second;
            const rt::GlyphDef& b = base.glyphs[i].second;
            EXPECT_EQ(def.glyphs[i].first, base.glyphs[i].first);
            EXPECT_EQ((std::array<int, 4>{g.x, g.y, g.w, g.h}), (std::array<int, 4>{b.x, b.y, b.w, b.h}))
                << def.glyphs[i].first;
        }
    }
}

}  // namespace
