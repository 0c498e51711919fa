// Terra Cresta board end to end on a synthetic 68000 program whose level-1
// routine counts frames and copies the inputs: background, characters and
// sprites by probes, the scroll's blanking bit, the sound command as the Z80
// receives it, and the YM2203 machine through a test entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <algorithm>

#include "boardvideo/terracre.h"
#include "core/machine.h"
#include "core/memory.h"
#include "video/gfxdecode.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "drivers/terracre.h"
#include "support/board_harness.h"
#include "support/m68000_emitter.h"
#include "support/z80_emitter.h"

extern const GameEntry driver_terracre;

namespace {

using E = vt::M68kEmitter;

uint32_t colour_rgb(int c) {
    auto level = [](int v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); };
    return uint32_t(level(c & 15)) << 16 | uint32_t(level(c >> 4)) << 8;
}

// With `rewrite`, the main loop keeps writing the marker cell's high byte
// unchanged, and from frame 5 on puts tile 1 into column 3, row 3 as well.
std::vector<uint8_t> main_program(uint16_t scroll, bool rewrite = false) {
    E e(0);
    e.long_word(0x022000);  // SSP: the top of bank 2
    e.long_word(0x400);
    e.org(25 * 4);
    e.long_word(0x600);
    e.org(0x400);
    e.move(E::W, E::imm(0x1001), E::absl(0x022086));  // tile 1, colour code 2 at column 2, row 3
    e.move(E::W, E::imm(scroll), E::absl(0x026002));
    e.move(E::W, E::imm(1), E::absl(0x028000 + 2 * (32 * 16 + 16)));  // character 1 at (128, 128)
    e.move(E::W, E::imm(112), E::absl(0x020000));  // sprite 0: y 128
    e.move(E::W, E::imm(1), E::absl(0x020002));    // code 1
    e.move(E::W, E::imm(1), E::absl(0x020004));    // x bit 8
    e.move(E::W, E::imm(8), E::absl(0x020006));    // x 136
    e.move(E::W, E::imm(0x00A1), E::absl(0x02600C));  // sound command 0xA1
    e.move_to_sr(0x2000);
    e.label("wait");
    if (rewrite) {
        e.move(E::B, E::imm(0x10), E::absl(0x022086));
        e.cmpi(E::W, 5, E::absl(0x020200));
        e.bcc(E::CS, "wait");
        e.move(E::W, E::imm(0x1001), E::absl(0x0220C6));
    }
    e.bra("wait");
    // Level 1: count the frame, copy the four input words and one past them.
    e.org(0x600);
    e.addq(E::W, 1, E::absl(0x020200));
    for (uint32_t i = 0; i < 4; i++) e.move(E::W, E::absl(0x024000 + 2 * i), E::absl(0x020202 + 2 * i));
    e.rte();
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x20000, 0);
    return rom;
}

// The sound program: waits for the command, keeps it, clears the latch
// through port 4 and reads again; optionally starts a YM2203 SSG tone.
std::vector<uint8_t> sound_program(bool ssg_tone) {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xD000);
    if (ssg_tone) {
        const uint8_t regs[][2] = {{0, 0x40}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
        for (const auto& r : regs) z.ld_a_n(r[0]), z.out_n_a(0), z.ld_a_n(r[1]), z.out_n_a(1);
    }
    z.label("wait");
    z.byte(0xDB), z.byte(0x06), z.byte(0xB7);  // IN A,(6); OR A
    z.byte(0xCA), z.word(z.address_of("wait"));
    z.ld_mem_a(0xC000);
    z.byte(0xDB), z.byte(0x04);
    z.byte(0xDB), z.byte(0x06), z.ld_mem_a(0xC001);
    z.label("idle");
    z.jr("idle");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

void fill(std::vector<uint8_t>& v, size_t at, size_t n, int pen) {
    for (size_t i = 0; i < n && at + i < v.size(); i++) v[at + i] = uint8_t(pen * 0x11);
}

vt::RegionImages regions(uint16_t scroll, bool ssg_tone = false, bool rewrite = false) {
    vt::RegionImages r;
    r[MEMREGION_CPU1] = main_program(scroll, rewrite);
    r[MEMREGION_CPU2] = sound_program(ssg_tone);
    std::vector<uint8_t> chars(0x2000, 0);
    fill(chars, 0, 32, 15);  // character 0 transparent (pen 15)
    fill(chars, 32, 32, 1);
    r[MEMREGION_GFX1] = chars;
    std::vector<uint8_t> bg(0x10000, 0);
    fill(bg, 128, 128, 3);
    r[MEMREGION_GFX2] = bg;
    std::vector<uint8_t> sp(0x10000, 0);  // element 0 all pen 0 (transparent)
    fill(sp, 64, 64, 2), fill(sp, 0x8000 + 64, 64, 2);
    r[MEMREGION_GFX3] = sp;
    std::vector<uint8_t> proms(0x500, 0);
    for (int c = 0; c < 256; c++) proms[c] = uint8_t(c & 15), proms[0x100 + c] = uint8_t(c >> 4);
    for (int j = 0; j < 256; j++) proms[0x300 + j] = uint8_t(j & 15);
    proms[0x400] = 1;
    r[MEMREGION_PROMS] = proms;
    return r;
}

class TerraCresta : public ::testing::Test {
protected:
    void SetUp() override { terracre_reset_state(); }
};

TEST_F(TerraCresta, SyntheticProgramDrawsCountsAndCommands) {
    vt::RunOptions ro;
    ro.frames = 20;
    ro.capture_ranges = {{0, 0x020200, 0x02020F}};
    vt::RunResult r = vt::run_game("terracre", regions(16), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    EXPECT_NEAR(r.word(0, 0x020200), r.frames_run, 1);
    EXPECT_EQ(r.word(0, 0x020202), 0x00FFu);  // port 0
    EXPECT_EQ(r.word(0, 0x020204), 0x00FFu);  // port 1
    EXPECT_EQ(r.word(0, 0x020206), 0xFF00u);  // port 2 in the high byte
    EXPECT_EQ(r.word(0, 0x020208), 0xFFDFu);  // the two dip ports

    // Background tile (colour code 2, pen 3) scrolled 16 pixels left.
    EXPECT_EQ(r.rgb(20, 50), colour_rgb(192 + 3 + 0x20));
    EXPECT_EQ(r.rgb(36, 50), colour_rgb(192));
    // Character 1 (colour 1) over the sprite at (136, 128), whose colour
    // comes through the palette bank PROM.
    EXPECT_EQ(r.rgb(130, 130), colour_rgb(1));
    EXPECT_EQ(r.rgb(140, 140), colour_rgb(0x92));
    EXPECT_EQ(r.rgb(134, 140), colour_rgb(192));

    // Bit 7 lost, bit 0 set; read once, then the latch is clear.
    EXPECT_EQ(r.cpu_mem(1, 0xC000), 0x43);
    EXPECT_EQ(r.cpu_mem(1, 0xC001), 0x00);
}

TEST_F(TerraCresta, ScrollBit13BlanksOnlyTheBackground) {
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    vt::RunResult r = vt::run_game("terracre", regions(0x2010), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(20, 50), colour_rgb(0));
    EXPECT_EQ(r.rgb(36, 50), colour_rgb(0));
    EXPECT_EQ(r.rgb(130, 130), colour_rgb(1));
    EXPECT_EQ(r.rgb(140, 140), colour_rgb(0x92));
}

// Once the marker is painted, background tile 1's decoded pixels are changed
// to pen 5: a cell repainted from then on shows it. The unchanged byte
// written over and over repaints nothing; the new cell does.
TEST_F(TerraCresta, UnchangedBackgroundByteRepaintsNothing) {
    vt::RunOptions ro;
    ro.frames = 10;
    ro.sound = false;
    ro.on_frame = [] {
        const uint8_t* counter = cpu_address_host_pointer(0, 0x020200);
        GraphicsSet* g = Machine->gfx[1];
        if (!counter || !g || (counter[0] | counter[1] << 8) < 2) return;
        std::fill(g->gfxdata + g->char_modulo, g->gfxdata + 2 * g->char_modulo, uint8_t(5));
    };
    vt::RunResult r = vt::run_game("terracre", regions(0, false, true), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(36, 50), colour_rgb(192 + 3 + 0x20));  // column 2: painted once, before the change
    EXPECT_EQ(r.rgb(52, 50), colour_rgb(192 + 5 + 0x20));  // column 3: painted after it
}

TEST(TerraCrestaIo, InputOffsetsOtherThanTheFourWordsReadAllOnes) {
    for (uint32_t offset : {1u, 3u, 5u, 7u, 8u, 0xEu}) EXPECT_EQ(terracre_input_r(offset), 0xFFFFu) << offset;
}

TEST(TerraCrestaIo, OutputKeepsTheScrollByTheKeepMask) {
    terracre_reset_state();
    terracre_output_w(2, 0x1234);
    terracre_output_w(2, 0xFF000056);  // low byte only
    EXPECT_EQ(terracre_scroll, 0x1256);
}

TEST(TerraCrestaYm2203, TheYm2203MachinePlays) {
    MachineDescription drv = machine_terracre_ym2203;
    GameEntry game = stub_game_entry("terracre", "tcym2203", "Terra Cresta YM2203 Test", &drv, driver_terracre.rom);
    game.input_ports = input_ports_terracre;
    const GameEntry* list[] = {&game, nullptr};
    game_list = list;
    vt::RunOptions ro;
    ro.frames = 10;
    ro.capture_memory = false;
    vt::RunResult r = vt::run_game("tcym2203", regions(16, true), ro);
    game_list = program_game_list;
    ASSERT_EQ(r.result, 0) << r.output;
    int peak = 0;
    for (size_t i = r.pcm.size() / 2 + 1; i < r.pcm.size(); i++)
        peak = std::max(peak, std::abs(int(r.pcm[i]) - int(r.pcm[i - 1])));
    EXPECT_GT(peak, 200);
}

TEST(TerraCrestaEntries, EntriesWithoutRomListRefuseToStart) {
    for (const char* name : {"terracrb", "terracra"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
}

}  // namespace
