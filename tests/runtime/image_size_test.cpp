// Page sizes come from the file's header alone, for every header the asset build or a
// browser-made page can have, and nothing else passes for an image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/image_size.h"

namespace {

// Builds small PNG and WebP headers byte by byte and checks that the page size is read from them,
// or that the data is refused. The helpers nest: this one turns numbers into raw bytes, zeros
// included, the next ones add byte order and container, and the last ones place width and height
// where each format keeps them. No pixel data follows, so a size can come only from the header.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

std::string le32(uint32_t v) { return bytes({int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24)}); }

std::string png(uint32_t w, uint32_t h) {
    auto be = [](uint32_t v) { return bytes({int(v >> 24), int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)}); };
    // Width starts at byte 16 and height at byte 20, so a reader needs 24 bytes.
    return bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}) + be(13) + "IHDR" + be(w) + be(h) + bytes({8, 6, 0, 0, 0});
}

std::string riff(const std::string& chunk, const std::string& body) {
    // The outer size counts the body plus 12 bytes: "WEBP", the chunk name and the chunk's own
    // size.
    std::string s = "RIFF" + le32(uint32_t(body.size() + 12)) + "WEBP" + chunk + le32(uint32_t(body.size())) + body;
    // The zeros lie outside both sizes. A lossless body ends at byte 25, and the tests below
    // expect even 29 bytes to be refused.
    return s + std::string(s.size() < 40 ? 40 - s.size() : 0, '\0');
}

// Lossless: the signature byte, then 14 bits of width - 1 and 14 of height - 1.
std::string vp8l(uint32_t w, uint32_t h) { return riff("VP8L", bytes({0x2F}) + le32((w - 1) | (h - 1) << 14 | 1u << 28)); }

std::string vp8x(uint32_t w, uint32_t h) {
    auto le24 = [](uint32_t v) { return bytes({int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF)}); };
    // Sizes are stored less one in three bytes, low byte first: 1200 becomes 1199, or AF 04 00.
    return riff("VP8X", bytes({0x10, 0, 0, 0}) + le24(w - 1) + le24(h - 1));
}

std::string vp8(uint32_t w, uint32_t h) {
    // Here the size is stored as it is, in two bytes each: 640 becomes 80 02.
    return riff("VP8 ", bytes({0, 0, 0, 0x9D, 0x01, 0x2A, int(w & 0xFF), int(w >> 8), int(h & 0xFF), int(h >> 8)}));
}

TEST(ImageSize, ReadsEveryKindOfHeader) {
    struct Case { const char* what; std::string data; int w, h; };
    const Case cases[] = {
        {"PNG", png(2048, 1024), 2048, 1024},
        {"lossless WebP, largest", vp8l(16384, 16384), 16384, 16384},
        {"lossless WebP", vp8l(2048, 700), 2048, 700},
        {"lossless WebP, 1 x 1", vp8l(1, 1), 1, 1},
        {"extended WebP", vp8x(1200, 100), 1200, 100},
        {"lossy WebP", vp8(640, 480), 640, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int w = 0, h = 0;
        ASSERT_TRUE(rt::image_size(c.data, w, h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST(ImageSize, RefusesWhatIsNoImageOrTooBig) {
    std::string lossless = vp8l(64, 64);
    std::string bad_signature = lossless;
    // The chunk's body starts at byte 20, so this replaces the signature byte.
    bad_signature[20] = 0x2E;
    std::string not_webp = lossless;
    not_webp.replace(8, 4, "WAVE");
    std::string bad_start_code = vp8(64, 64);
    // The start code fills bytes 23 to 25; this changes the middle one.
    bad_start_code[24] = 0x02;
    struct Case { const char* what; std::string data; };
    const Case cases[] = {
        {"empty", ""},
        {"PNG cut short", png(64, 64).substr(0, 23)},
        {"PNG of width 0", png(0, 64)},
        {"PNG too wide", png(16385, 64)},
        {"PNG of height 2^31", png(64, 0x80000000u)},
        {"WebP cut short", lossless.substr(0, 29)},
        {"lossless WebP without its signature byte", bad_signature},
        {"a RIFF file of another kind", not_webp},
        {"lossy WebP without its start code", bad_start_code},
        {"lossy WebP of width 0", vp8(0, 64)},
        {"WebP with an unknown first chunk", riff("ALPH", "xxxxxxxxxx")},
        {"text", std::string(64, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal must leave both outputs untouched, and -7 shows any write, even of 0.
        int w = -7, h = -7;
        EXPECT_FALSE(rt::image_size(c.data, w, h));
        EXPECT_EQ(w, -7);
        EXPECT_EQ(h, -7);
    }
}

}  // namespace
