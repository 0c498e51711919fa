// Super Locomotive: the tile conversion through the lookup PROM, the row
// scroll (plain and flipped), priority-1 tiles over the sprites, skipped
// sprite records, the sound command and both SN76496 tones, the input list
// and the entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "boardvideo/suprloco.h"
#include "core/cpuexec.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/suprloco.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sega_scenes.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"
#include "video/gfxdecode.h"

namespace suprloco_test {

namespace {

using namespace vt;

const GameEntry* suprloco() { return game_list[find_game("suprloco")]; }

// The sound program: NMIs counted at 0x8000, the latch copied to 0x8002;
// tone 0 of the chip at `chip` set to period 0x100 at full volume.
std::vector<uint8_t> sound_program(uint16_t chip) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8800);
    z.jp("main");
    z.org(0x38);
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(0x8000);
    z.inc_hl();
    z.ld_mem_hl(0x8000);
    z.ld_a_mem(0xE000);
    z.ld_mem_a(0x8002);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0x8000);
    for (uint8_t b : {uint8_t{0x80}, uint8_t{0x10}, uint8_t{0x90}}) {
        z.ld_a_n(b);
        z.ld_mem_a(chip);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x8000);
    return rom;
}

// Row 5's band of sprite 0 (colour code 1, pixel 1: red) across x 8-247 on
// lines 40-47, and a priority-1 tile at row 5, column 10.
SegaScene band_scene() {
    SegaScene s;
    s.ram = 0xF800;
    std::vector<uint8_t> rec(16, 0);
    rec[0] = 39, rec[1] = 47, rec[2] = 8, rec[3] = 1;
    std::vector<uint8_t> sprites(0x200, 0);
    for (int n = 1; n < 32; n++) sprites[16 * n + 2] = 255;  // skipped
    std::copy(rec.begin(), rec.end(), sprites.begin());
    s.blocks.push_back({0xC000, sprites});
    s.blocks.push_back({static_cast<uint16_t>(0xF000 + 5 * 64 + 10 * 2 + 1), {0x20}});
    return s;
}

void band_images(RegionImages& images) {
    auto& rom = images[MEMREGION_GFX2];
    for (int i = 0; i < 120; i++) rom[i] = 0x11;
    rom[120] = 0xFF;
    images[MEMREGION_PROMS][17] = 0x07;  // colour 17: red
    images[MEMREGION_CPU2] = sound_program(0xA000);
}

// The first x of the black gap in the red band on row y, or -1.
int gap_start(const RunResult& r, int y) {
    for (int x = 9; x < 247; x++)
        if (r.rgb(x - 1, y) == 0xFF0000u && r.rgb(x, y) == 0u) return x;
    return -1;
}

RunResult run(const SegaScene& s, int frames = 4, const std::function<void(RegionImages&)>& more = band_images,
              RunOptions ro = {}) {
    ro.frames = frames;
    RegionImages images = sega_images(suprloco(), s);
    if (more) more(images);
    RunResult r = run_game("suprloco", images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(Suprloco, TilesAreConvertedThroughTheLookupProm) {
    std::vector<uint8_t> pens;
    int second_group = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const GraphicsSet* set = Machine->gfx[0];
        if (pens.empty() && set) pens.assign(set->gfxdata, set->gfxdata + 16), second_group = set->gfxdata[8 * 64 + 8];
    };
    SegaScene scene;
    scene.ram = 0xF800;
    run(scene, 3,
        [](RegionImages& images) {
            auto& g = images[MEMREGION_GFX1];
            g[0x0000] = 0xF0, g[0x2000] = 0xCC, g[0x4000] = 0xAA;  // tile 0 row 0: pixel x has v = 7 - x
            g[0x0041] = 0x80;  // byte 0x41 (tile 8, row 1) uses the PROM's second group: pixel 0 has v = 4
            auto& p = images[MEMREGION_PROMS];
            for (int v = 0; v < 8; v++) p[0x200 + v] = static_cast<uint8_t>((v * 5 + 3) & 15);
            p[0x208 + 4] = 0x0B;
        },
        ro);
    ASSERT_EQ(pens.size(), 16u);
    for (int x = 0; x < 8; x++) EXPECT_EQ(pens[x], ((7 - x) * 5 + 3) & 15) << x;
    EXPECT_EQ(pens[8], 3);  // row 1 of tile 0: v = 0
    EXPECT_EQ(second_group, 0x0B);
}

TEST(Suprloco, RowScrollPlainAndFlipped) {
    int plain0 = 0, plain = 0, flip0 = 0, flipped = 0;
    for (int flip = 0; flip < 2; flip++)
        for (int scroll = 0; scroll < 2; scroll++) {
            SegaScene s = band_scene();
            if (flip) s.blocks.push_back({0xE801, {0x80}});
            if (scroll) s.blocks.push_back({0xF7E5, {0x30}});
            RunResult r = run(s);
            const int at = gap_start(r, flip ? 180 : 44);
            (flip ? (scroll ? flipped : flip0) : (scroll ? plain : plain0)) = at;
        }
    // The priority-1 tile covers the band: 8 black pixels at column 10 unscrolled.
    EXPECT_EQ(plain0, 80);
    EXPECT_EQ(std::abs(plain - plain0), 0x28);
    EXPECT_GE(flip0, 0);
    EXPECT_EQ(std::abs(flipped - flip0), 0x38);
}

TEST(Suprloco, PriorityOneTilesCoverSpritesAndSkippedRecordsDrawNothing) {
    SegaScene s = band_scene();
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(79, 44), 0xFF0000u);
    EXPECT_EQ(r.rgb(80, 44), 0u);
    EXPECT_EQ(r.rgb(87, 44), 0u);
    EXPECT_EQ(r.rgb(88, 44), 0xFF0000u);
    // Priority 0: the sprite stays on top.
    s.blocks.back().second = {0x00};
    RunResult o = run(s);
    EXPECT_EQ(o.rgb(84, 44), 0xFF0000u);
    // Every other record has byte 2 = 255: nothing else is drawn.
    EXPECT_EQ(o.rgb(100, 60), 0u);
}

TEST(Suprloco, SoundCommandAndBothTones) {
    SegaScene s = band_scene();
    s.blocks.push_back({0xE800, {0x5A}});
    RunResult r = run(s, 20);
    EXPECT_EQ(cpu_word(r, 1, 0x8000), 1);
    EXPECT_EQ(r.cpu_mem(1, 0x8002), 0x5A);
    // Chip 0 at 2 MHz: 244 Hz; chip 1 at 4 MHz: 488 Hz.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), 11025.0 / (2000000.0 / 32 / 256), 0.5);
    RunResult r1 = run(s, 20, [](RegionImages& images) {
        band_images(images);
        images[MEMREGION_CPU2] = sound_program(0xC000);
    });
    EXPECT_NEAR(tone_period(r1.pcm, r1.pcm.size() / 2, r1.pcm.size()), 11025.0 / (4000000.0 / 32 / 256), 0.5);
}

TEST(Suprloco, InputListAndInterrupts) {
    EXPECT_EQ(input_list_problem(input_ports_suprloco), "");
    SegaScene s = band_scene();
    s.frame_loads = {0xD000};
    RunOptions ro;
    ro.keys = {{3, VK_LEFT, true}};
    RunResult r = run(s, 8, band_images, ro);
    EXPECT_NEAR(r.mem(s.ram) | r.mem(s.ram + 1) << 8, r.frames_run, 1);
    EXPECT_EQ(r.mem(sega_load_copy(s, 0)), 0xFD);  // port 1: left held
}

// Eight sprites of different colours, strides and directions, some flipped
// in their reading (source bit 15), over the (black) tilemap.
TEST(Suprloco, GoldenPicture) {
    SegaScene s = band_scene();
    std::vector<uint8_t> sprites(0x200, 0);
    for (int n = 0; n < 32; n++) sprites[16 * n + 2] = 255;
    for (int n = 0; n < 8; n++) {
        uint8_t* b = &sprites[16 * n];
        const uint16_t src = static_cast<uint16_t>((n & 1 ? 0x8000 + 0x1000 : 0) + 0x40 * n);
        const uint16_t stride = 16;
        b[0] = static_cast<uint8_t>(20 + 22 * n), b[1] = static_cast<uint8_t>(40 + 22 * n), b[2] = static_cast<uint8_t>(20 + 25 * n);
        b[3] = static_cast<uint8_t>(n), b[4] = stride & 0xFF, b[5] = stride >> 8, b[6] = src & 0xFF, b[7] = src >> 8;
    }
    s.blocks[0].second = sprites;
    RunOptions ro;
    ro.png_device_path = "\\suprloco_golden.png";
    RunResult r = run(s, 4,
                      [](RegionImages& images) {
                          band_images(images);
                          auto& rom = images[MEMREGION_GFX2];
                          for (size_t i = 0; i < rom.size(); i++)
                              rom[i] = (i % 16 == 15) ? 0xFF : static_cast<uint8_t>(((i / 16) % 7 + 1) * 0x11 + (i % 3));
                          auto& p = images[MEMREGION_PROMS];
                          for (int i = 0; i < 0x80; i++) p[i] = static_cast<uint8_t>(i * 29 + 7);
                      },
                      ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/suprloco_golden.png"), "");
}

}  // namespace

}  // namespace suprloco_test
