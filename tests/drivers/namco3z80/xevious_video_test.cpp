// Xevious's picture, terrain reads and sound on the synthetic program: the
// scrolled background tilemap (latch offset 1, data 0x10: scroll x 0x124),
// the foreground text over the sprites, single and doubled sprites (a
// double-width one with flip y 16 lines higher), the terrain map read through
// CPU 0 (with the bootleg's bit order restored) and the wavetable tone.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/xevious.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/namco3z80_scenes.h"
#include "support/namco3z80_video.h"
#include "support/probes.h"

namespace xevious_video_test {

namespace {

using namespace vt;

uint8_t bg_code(int i) { return static_cast<uint8_t>((i * 7) & 0x7F); }
uint8_t bg_attr(int i) { return static_cast<uint8_t>(((i / 64) % 16) << 2); }
int bg_pen(int code) { return 1 + code % 3; }
constexpr int FG_ROW = 10;
constexpr uint8_t FG_ATTR = 0x14;  // colour 5

struct Sprite {
    uint8_t code, colour, attr, x, y;
};

uint8_t gun(uint8_t v) {
    return static_cast<uint8_t>(0x0E * (v & 1) + 0x1F * ((v >> 1) & 1) + 0x43 * ((v >> 2) & 1) + 0x8F * ((v >> 3) & 1));
}
uint32_t palette(const std::vector<uint8_t>& prom, int c) {
    return uint32_t{gun(prom[c] & 15)} << 16 | uint32_t{gun(prom[0x100 + c] & 15)} << 8 | gun(prom[0x200 + c] & 15);
}
int bg_entry(const std::vector<uint8_t>& prom, int j) { return ((prom[0x500 + j] & 15) << 4) | (prom[0x300 + j] & 15); }
int sprite_entry(const std::vector<uint8_t>& prom, int j) {
    const int a = ((prom[0x900 + j] & 15) << 4) | (prom[0x700 + j] & 15);
    return a & 0x7F;
}

RegionImages xevious_images(const std::vector<Sprite>& sprites, const std::string& game = "xevious") {
    Namco3Scene s;
    s.game = game;
    s.stop_frame = 0;
    std::vector<uint8_t> fgc(0x800), fga(0x800), bgc(0x800), bga(0x800);
    for (int i = 0; i < 0x800; i++) {
        bgc[i] = bg_code(i);
        bga[i] = bg_attr(i);
        fgc[i] = i / 64 == FG_ROW ? 1 : 0;
        fga[i] = FG_ATTR;
    }
    std::vector<uint8_t> s1(128, 0), s2(128, 0), s3(128, 0);
    for (int i = 0; i < 64; i++) s1[2 * i + 1] = 0x40;  // hidden
    for (size_t i = 0; i < sprites.size(); i++) {
        s1[2 * i] = sprites[i].code;
        s1[2 * i + 1] = sprites[i].colour;
        s2[2 * i] = sprites[i].y;
        s2[2 * i + 1] = sprites[i].x;
        s3[2 * i] = sprites[i].attr;
    }
    s.blocks = {{0xB000, fga}, {0xB800, bga}, {0xC000, fgc}, {0xC800, bgc}, {0xA780, s1}, {0x8780, s2}, {0x9780, s3}};
    s.setup = {{0xD001, 0x10}, {0xD020, 0}, {0xD010, 0}, {0xD030, 0}};
    RegionImages r = namco3_images(s);
    encode_solid(r[MEMREGION_GFX1], xevious_char_format(), 1, 1);
    for (int t = 0; t < 128; t++) encode_solid(r[MEMREGION_GFX2], xevious_tile_format(), t, bg_pen(t));
    const GfxFormat sf = xevious_sprite_format(2);
    for (int k = 0; k < 4; k++) encode_solid(r[MEMREGION_GFX3], sf, 0x10 + k, 1 + k);
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int c = 0; c < 0x100; c++) {
        prom[c] = static_cast<uint8_t>((c * 5 + 1) & 15);
        prom[0x100 + c] = static_cast<uint8_t>((c * 3 + 7) & 15);
        prom[0x200 + c] = static_cast<uint8_t>((c * 11 + 2) & 15);
    }
    for (int j = 0; j < 0x200; j++) {
        prom[0x300 + j] = static_cast<uint8_t>((j * 3 + 1) & 15);
        prom[0x500 + j] = static_cast<uint8_t>((j >> 2) & 7);
        prom[0x700 + j] = static_cast<uint8_t>((j * 5 + 2) & 15);
        prom[0x900 + j] = static_cast<uint8_t>(j % 8 == 0 ? 0 : 8 | ((j >> 3) & 7));
    }
    return r;
}

RunResult run_xevious(const RegionImages& images, const std::string& png = "", const char* game = "xevious") {
    xevious_reset_kept_state();
    RunOptions ro;
    ro.frames = 8;
    ro.png_device_path = png;
    RunResult r = run_game(game, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Background colour at a screen pixel: the map pixel (x + 0x124, y + 16).
uint32_t background(const std::vector<uint8_t>& prom, int x, int y) {
    const int mx = (x + 0x124) % 512, my = (y + 16) % 256;
    const int i = mx / 8 + 64 * (my / 8);
    const int code = bg_code(i);
    const int colour = ((bg_attr(i) & 0x3C) >> 2) | ((code & 0x80) >> 3) | ((bg_attr(i) & 3) << 5);
    return palette(prom, bg_entry(prom, 4 * colour + bg_pen(code)));
}

TEST(XeviousScreen, ScrolledBackgroundUnderTheForegroundText) {
    RegionImages images = xevious_images({});
    RunResult r = run_xevious(images);
    const std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    const auto want = [&](int x, int y) {
        // Foreground row 10 at scroll (32, 18) covers screen rows 62-69.
        const bool text = y >= FG_ROW * 8 - 18 && y < FG_ROW * 8 - 10;
        return text ? palette(prom, 5) : background(prom, x, y);
    };
    EXPECT_EQ(picture_differences(r, {2, 288, 7, 1, 224, 3}, want, "background"), 0);
}

TEST(XeviousScreen, SingleAndDoubledSprites) {
    const std::vector<Sprite> sprites = {
        {0x10, 3, 0x03, 100, 100},  // 32 x 32 at x 60, y 123
        {0x10, 4, 0x01, 150, 160},  // double width at x 110, y 63: under the text row 62-69
        {0x12, 4, 0x09, 200, 100},  // double width, flip y: 16 lines higher
        {0x13, 2, 0x00, 230, 30},   // single at x 190, y 193
    };
    RegionImages images = xevious_images(sprites);
    RunResult r = run_xevious(images);
    const std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    auto spr = [&](int colour, int pen) { return palette(prom, sprite_entry(prom, 8 * colour + pen)); };
    struct Probe {
        int x, y;
        uint32_t want;
    };
    // 32 x 32 of code 0x10: code+3 (pen 4) at (x+16, y), code+1 (pen 2) at (x+16, y-16),
    // code+2 (pen 3) at (x, y), code (pen 1) at (x, y-16).
    const Probe probes[] = {{76, 123, spr(3, 4)}, {76, 107, spr(3, 2)}, {60, 123, spr(3, 3)}, {60, 107, spr(3, 1)},
                            {91, 138, spr(3, 4)}, {110, 70, spr(4, 1)}, {126, 75, spr(4, 2)}, {110, 63, palette(prom, 5)},
                            {160, 107, spr(4, 3)}, {176, 107, spr(4, 4)}, {191, 122, spr(4, 4)}, {190, 193, spr(2, 4)}};
    for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.want) << p.x << "," << p.y;
    // Below the flipped double-width sprite lies background.
    EXPECT_EQ(r.rgb(165, 124), background(prom, 165, 124));
    EXPECT_EQ(r.rgb(59, 123), background(prom, 59, 123));
}

TEST(XeviousScreen, GoldenPicture) {
    RegionImages images = xevious_images({{0x10, 3, 0x03, 100, 100}, {0x12, 4, 0x09, 200, 100}});
    RunResult r = run_xevious(images, "\\xevious.png");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/xevious_golden.png"), "");
}

// Map ROM bytes as the bootleg stores them: new bit n = old bit order[n] on
// loading, so the stored byte has old bit order[n] = wanted bit n.
uint8_t bootleg_byte(uint8_t wanted, const int (&order)[8]) {
    uint8_t stored = 0;
    for (int n = 0; n < 8; n++) stored = static_cast<uint8_t>(stored | (((wanted >> n) & 1) << order[n]));
    return stored;
}

TEST(XeviousMap, TerrainReadsThroughCpu0AndTheBootlegBitOrder) {
    const std::vector<std::pair<uint8_t, uint8_t>> latches = {{0x03, 0x00}, {0x00, 0x00}, {0x01, 0x00},
                                                              {0x5A, 0x3C}, {0xFF, 0x7F}, {0x80, 0x01}};
    for (const char* game : {"xevious", "xevios"}) {
        Namco3Scene s;
        s.game = game;
        s.map_reads = latches;
        RegionImages images = namco3_images(s);
        std::vector<uint8_t>& maps = images[MEMREGION_GFX4];
        std::vector<uint8_t> m1(0x1000), m2(0x2000), m3(0x1000);
        for (int i = 0; i < 0x1000; i++) m1[i] = static_cast<uint8_t>(i * 13 + 5);
        for (int i = 0; i < 0x2000; i++) m2[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
        for (int i = 0; i < 0x1000; i++) m3[i] = static_cast<uint8_t>(i * 29 + 3);
        static const int map_order[8] = {0, 4, 6, 2, 1, 5, 7, 3};
        const bool bootleg = std::string(game) == "xevios";
        for (int i = 0; i < 0x1000; i++) maps[i] = bootleg ? bootleg_byte(m1[i], map_order) : m1[i];
        for (int i = 0; i < 0x2000; i++) maps[0x1000 + i] = m2[i];
        for (int i = 0; i < 0x1000; i++) maps[0x3000 + i] = m3[i];
        RunResult r = run_xevious(images, "", game);
        const auto c = namco3_counters(game);
        for (size_t i = 0; i < latches.size(); i++)
            for (uint32_t odd : {0u, 1u}) {
                const uint32_t want =
                    xevious_map_read(m1.data(), m2.data(), m3.data(), latches[i].first, latches[i].second, odd);
                EXPECT_EQ(r.mem(static_cast<uint16_t>(c.map_reads() + 2 * i + odd)), want) << game << " " << i;
            }
    }
    // The first case worked out by hand: L0 = 3, L1 = 0 reads map 1 byte 0's high nibble.
    std::vector<uint8_t> m1(0x1000, 0), m2(0x2000, 0), m3(0x1000, 0);
    m1[0] = 0x50;
    m2[1] = 0x34;
    m3[0xCD0] = 0x99;
    EXPECT_EQ(xevious_map_read(m1.data(), m2.data(), m3.data(), 0x03, 0x00, 1), 0x99u);
}

TEST(XeviousSound, WavetableTone) {
    Namco3Scene s;
    s.game = "xevious";
    RegionImages images = namco3_images(s);
    xevious_reset_kept_state();
    RunOptions ro;
    ro.frames = 60;
    RunResult r = run_game("xevious", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const double period = r.pcm_rate / (s.frequency * 96000.0 / 1048576.0);
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), period, period * 0.01);
}

}  // namespace

}  // namespace xevious_video_test
