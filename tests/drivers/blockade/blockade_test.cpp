// Blockade boards end to end: an 8080 program split into 4-bit ROMs, a coin
// that restarts the CPU with its latch kept, video RAM writes that stall the
// CPU outside the vertical blank, green and white palettes; every entry
// starts and every input list is sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/blockade.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/i8080_emitter.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;
using E = I8080Emitter;

// The program: counts its boots at 0xFF00; at boot n reads port 1 into
// 0xFF00 + 16n, writes 0x80 to port 1 and reads again (twice); then writes
// character 1 to cell 0x21 in a loop, counting the writes at 0xFFF0.
std::vector<uint8_t> program() {
    E e(0);
    e.lda(0xFF00), e.inr(E::A), e.sta(0xFF00);
    e.byte(0x07), e.byte(0x07), e.byte(0x07), e.byte(0x07);  // RLC x 4
    e.mov(E::L, E::A), e.mvi(E::H, 0xFF);
    e.in(1), e.mov(E::M, E::A), e.inx(E::HL);
    for (int i = 0; i < 2; i++) e.mvi(E::A, 0x80), e.out(1), e.in(1), e.mov(E::M, E::A), e.inx(E::HL);
    e.lxi(E::HL, 0), e.shld(0xFFF0);
    e.label("loop");
    e.mvi(E::A, 1), e.sta(0xE021);
    e.lhld(0xFFF0), e.inx(E::HL), e.shld(0xFFF0);
    e.jmp("loop");
    std::vector<uint8_t> p = e.image();
    p.resize(0x800, 0);
    return p;
}

RegionImages images(const GameEntry* game) {
    RegionImages r = blank_regions(game);
    const std::vector<uint8_t> p = program();
    std::vector<uint8_t>& cpu = r[MEMREGION_CPU1];
    for (uint32_t kb = 0; kb < 2; kb++)
        for (uint32_t i = 0; i < 0x400; i++) {
            cpu[0x1000 + 0x800 * kb + i] = p[0x400 * kb + i] >> 4;
            cpu[0x1400 + 0x800 * kb + i] = p[0x400 * kb + i] & 0x0F;
        }
    // Character 1: the left half solid, the right half's top row.
    std::vector<uint8_t>& gfx = r[MEMREGION_GFX1];
    const size_t half = gfx.size() / 2;
    for (int row = 0; row < 8; row++) gfx[8 + row] = 0x0F;  // the low nibble
    gfx[half + 8] = 0x0F;
    return r;
}

uint16_t ram_word(uint16_t a) {
    const uint8_t* m = memory_region_base(MEMREGION_CPU1);
    return static_cast<uint16_t>(m[a] | m[a + 1] << 8);
}

TEST(Blockade, CoinRestartsTheCpuWithItsLatchAndVideoWritesStall) {
    blockade_reset_state();
    std::vector<int> writes;
    RunOptions ro;
    ro.keys = {{20, VK_COIN1, true}, {21, VK_COIN1, false}};
    ro.png_device_path = "\\blockade.png";
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == 10 || f == 14 || f == 30 || f == 34) writes.push_back(ram_word(0xFFF0));
    };
    ro.frames = 36;
    RunResult r = run_game("blockade", images(game_list[find_game("blockade")]), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Two boots: power-up and the coin.
    EXPECT_EQ(r.cpu_mem(0, 0xFF00), 2);
    const uint8_t first[3] = {0xFF, 0xFF, 0xFF}, after_coin[3] = {0xFF, 0x7F, 0xFF};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(r.cpu_mem(0, 0xFF10 + i), first[i]) << i;
        EXPECT_EQ(r.cpu_mem(0, 0xFF20 + i), after_coin[i]) << i;
    }
    // Writes in the 2,500 us vertical blank run on (67 cycles each); the first
    // one after it stalls the CPU until the next frame.
    ASSERT_EQ(writes.size(), 4u);
    const double per_frame = 2500e-6 * 2079000 / 67 + 1;
    EXPECT_NEAR((writes[1] - writes[0]) / 4.0, per_frame, 4);
    EXPECT_NEAR((writes[3] - writes[2]) / 4.0, per_frame, 4);
    EXPECT_LT(writes[2], writes[1]);  // counting again from the restart
    // Green palette: character 1 at cell 0x21.
    EXPECT_EQ(r.rgb(9, 9), 0x00FF00u);
    EXPECT_EQ(r.rgb(13, 8), 0x00FF00u);  // the right half 256 bytes on: its top row
    EXPECT_EQ(r.rgb(13, 9), 0u);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/blockade_golden.png"), "");
}

TEST(Blockade, EveryEntryStartsWithItsPalette) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"blockade", 0x00FF00}, {"comotion", 0xFFFFFF}, {"blasto", 0xFFFFFF}, {"hustle", 0x00FF00}};
    for (const auto& [name, colour] : cases) {
        blockade_reset_state();
        RunOptions ro;
        ro.frames = 6;
        RunResult r = run_game(name, images(game_list[find_game(name)]), ro);
        ASSERT_EQ(r.result, 0) << name << r.output;
        EXPECT_EQ(r.rgb(9, 9), colour) << name;
        EXPECT_EQ(r.cpu_mem(0, 0xFF00), 1) << name;
        if (std::string(name) != "blockade") {
            EXPECT_EQ(r.cpu_mem(0, 0x4000), r.cpu_mem(0, 0)) << name;
        }
    }
    for (const InputPortTemplate* const* l = blockade_input_lists; *l; l++) EXPECT_EQ(input_list_problem(*l), "");
}

}  // namespace
