// Dig Dug's picture and sound on the synthetic program: the background map
// and colour bank chosen by the latches under 1-bit characters (codes whose
// low seven bits are all 1 leave the tile uncovered), the background off,
// 16 x 16 and 32 x 32 sprites with the x wrap, and the wavetable tone.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/digdug.h"
#include "boardvideo/digdug.h"
#include "boardvideo/namco_cells.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/namco3z80_scenes.h"
#include "support/namco3z80_video.h"

namespace {

using namespace vt;

uint8_t sprite_lookup(int j) { return static_cast<uint8_t>((j * 3 + 1) % 16); }
uint8_t tile_lookup(int j) { return static_cast<uint8_t>((j * 7 + 5) % 16); }

// Character codes: 0x7F and 0xFF leave the tile alone; 0x10 and 0x30 cover its
// left half (pen 1), 0x00 covers nothing visible (all pen 0).
uint8_t char_code(int offs) {
    static const uint8_t codes[5] = {0x7F, 0x10, 0xFF, 0x30, 0x00};
    return codes[offs % 5];
}
int char_colour(int k) { return (k >> 5) | ((k >> 4) & 1); }
uint8_t map_code(int map, int offs) { return static_cast<uint8_t>((offs * (map + 3) + map) & 0xFF); }

struct Latches {
    int map, bank;
    bool off;
};

using Sprite = Namco3Sprite;

RegionImages digdug_images(Latches l, const std::vector<Sprite>& sprites) {
    Namco3Scene s;
    s.game = "digdug";
    s.stop_frame = 0;
    std::vector<uint8_t> video(0x400);
    for (int o = 0; o < 0x400; o++) video[o] = char_code(o);
    s.blocks = {{0x8000, video}};
    for (DataBlock& b : galaga_sprite_blocks(sprites)) s.blocks.push_back(b);
    // The map select goes through 3 then the wanted bits: "3, then 0" on
    // offsets 0 and 1 leaves map 1 when the wanted map is 1.
    s.setup = {{0xA000, 3}, {0xA001, 3}, {0xA000, uint8_t(l.map & 1)}, {0xA001, uint8_t(l.map >> 1)},
               {0xA003, uint8_t(l.off ? 1 : 0)}, {0xA004, uint8_t(l.bank & 1)}, {0xA005, uint8_t(l.bank >> 1)}};
    RegionImages r = namco3_images(s);
    std::vector<uint8_t> half(64, 0);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 4; x++) half[y * 8 + x] = 1;
    for (int code : {0x10, 0x30, 0x7F, 0xFF}) encode_pens(r[MEMREGION_GFX1], digdug_char_format(), code & 0x7F, half);
    encode_solid(r[MEMREGION_GFX1], digdug_char_format(), 0x7F, 1);  // never drawn
    for (int t = 0; t < 256; t++) encode_solid(r[MEMREGION_GFX3], bosco_char_format(), t, 1 + t % 3);
    for (int m = 0; m < 4; m++)
        for (int o = 0; o < 0x400; o++) r[MEMREGION_GFX4][static_cast<size_t>(m * 0x400 + o)] = map_code(m, o);
    for (int base : {0x04, 0x84}) encode_sprite_pieces(r[MEMREGION_GFX2], base);
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[i] = static_cast<uint8_t>((i * 41 + 3) & 0xFF);
    for (int j = 0; j < 0x100; j++) {
        prom[0x20 + j] = sprite_lookup(j);
        prom[0x120 + j] = tile_lookup(j);
    }
    return r;
}

RunResult run_digdug(const RegionImages& images, const std::string& png = "") {
    digdug_reset_kept_state();
    digdug_video_reset_kept_state();
    RunOptions ro;
    ro.frames = 8;
    ro.png_device_path = png;
    RunResult r = run_game("digdug", images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint32_t palette(const std::vector<uint8_t>& prom, int i) { return namco_prom_rgb(prom[31 - i]); }

TEST(DigdugScreen, MapAndBankUnderCharactersAndTheBackgroundOff) {
    for (Latches l : {Latches{1, 2, false}, Latches{3, 0, false}, Latches{0, 1, true}}) {
        RegionImages images = digdug_images(l, {});
        RunResult r = run_digdug(images);
        const std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
        int wrong = 0;
        for (int offs = 0; offs < 0x400; offs++) {
            const NamcoCell c = namco_36x28_cell(offs, false);
            if (c.row < 0 || c.row > 27) continue;
            const int k = char_code(offs);
            const int t = map_code(l.map, offs);
            for (int dx : {1, 6}) {
                const bool char_pen = dx < 4 && k != 0x00;
                const bool solid = (k & 0x7F) == 0x7F;  // drawn only without a map
                uint32_t want;
                if (l.off) {
                    want = palette(prom, char_pen || solid ? 31 - 2 * char_colour(k) : 0);
                } else if (char_pen && (k & 0x7F) != 0x7F) {
                    want = palette(prom, 31 - 2 * char_colour(k));
                } else {
                    const int colour = (l.bank << 4) + (t >> 4);
                    want = palette(prom, 31 - tile_lookup(4 * colour + 1 + t % 3));
                }
                if (r.rgb(8 * c.col + dx, 8 * c.row + 3) != want && wrong++ < 5)
                    ADD_FAILURE() << "map " << l.map << " bank " << l.bank << " off " << l.off << " offset " << offs
                                  << " dx " << dx;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(DigdugScreen, SpritePiecesAndTheXWrap) {
    // 32 x 32 sprites (code 0x81: base 0x84), unflipped and flipped both ways,
    // and single sprites at x registers 47 (x 263) and 48 (x 8).
    const std::vector<Sprite> sprites = {{0x81, 3, 0, 100, 100},
                                         {0x81, 3, 3, 140, 100},
                                         {0x04, 5, 0, 47, 60},
                                         {0x04, 5, 0, 48, 60}};
    RegionImages images = digdug_images({0, 0, true}, sprites);
    RunResult r = run_digdug(images);
    const std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    auto spr = [&](int colour, int pen) { return palette(prom, 15 - sprite_lookup(4 * colour + pen)); };
    struct Probe {
        int x, y;
        uint32_t want;
    };
    // No flips: base+2 (pen 3) at (x, y), base+3 (split) at (x+16, y), base (pen 1)
    // at (x, y-16), base+1 (pen 2) at (x+16, y-16), with x = 60, y = 124.
    // Both flips: base+1 at (x, y), base at (x+16, y), base+3 at (x, y-16), base+2 at (x+16, y-16).
    // The split piece has pen 1 over pen 2 (turned over by flip y).
    const Probe probes[] = {{60, 124, spr(3, 3)},  {76, 124, spr(3, 1)},  {76, 139, spr(3, 2)},
                            {60, 108, spr(3, 1)},  {76, 108, spr(3, 2)},  {100, 124, spr(3, 2)},
                            {116, 124, spr(3, 1)}, {100, 108, spr(3, 2)}, {100, 123, spr(3, 1)},
                            {116, 108, spr(3, 3)}, {263, 164, spr(5, 1)}, {278, 179, spr(5, 1)},
                            {8, 164, spr(5, 1)},   {23, 179, spr(5, 1)}};
    for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST(DigdugScreen, GoldenPicture) {
    RegionImages images = digdug_images({1, 2, false}, {{0x81, 3, 0, 100, 100}, {0x04, 5, 1, 180, 60}});
    RunResult r = run_digdug(images, "\\digdug.png");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/digdug_golden.png"), "");
}

TEST(DigdugSound, WavetableTone) {
    Namco3Scene s;
    s.game = "digdug";
    RegionImages images = namco3_images(s);
    digdug_reset_kept_state();
    RunOptions ro;
    ro.frames = 60;
    RunResult r = run_game("digdug", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const double period = r.pcm_rate / (s.frequency * 96000.0 / 1048576.0);
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), period, period * 0.01);
}

}  // namespace
