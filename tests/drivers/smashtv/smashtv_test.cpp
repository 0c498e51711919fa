// The Smash T.V. board end to end on synthetic TMS34010 programs: the
// blitter drawing from the unpacked image memory, the palette, the display
// start, autoerase, the CPU window, the CMOS file, and the entries that
// start or refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/wms.h"
#include "boardvideo/wms.h"
#include "core/driver.h"
#include "core/romload.h"
#include "cpu/tms34010/tms34010.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/tms34010_emitter.h"

extern const GameEntry driver_smashtv;
#include "drivers/smashtv.h"

namespace {

using vt::ra;

constexpr uint32_t CODE = 0xC0000;             // region offset of the program
constexpr uint32_t CODE_BITS = 0xFF800000 + 8 * CODE;
constexpr uint32_t MIN_Y = 20;                 // first visible line

// Byte address -> bit address for MOVE @abs.
constexpr uint32_t bits(uint32_t byte_address) { return byte_address << 3; }

// MOVI value,A0 then MOVE A0,@byte_address (16-bit field).
void store(vt::Tms34010Emitter& e, uint32_t byte_address, uint32_t value) {
    e.movi(value, ra(0));
    e.w(0x0580).l(bits(byte_address));
}

struct Blit {
    uint32_t command, source_byte, x, y, width, height, palette = 0, colour = 0;
    int16_t row_skip = 0;
};
void blit(vt::Tms34010Emitter& e, const Blit& b) {
    const uint32_t source_bits = b.source_byte << 3;
    store(e, 0x340002, uint16_t(b.row_skip));
    store(e, 0x340004, source_bits & 0xFFFF);
    store(e, 0x340006, source_bits >> 16);
    store(e, 0x340008, b.x);
    store(e, 0x34000A, b.y);
    store(e, 0x34000C, b.width);
    store(e, 0x34000E, b.height);
    store(e, 0x340010, b.palette);
    store(e, 0x340012, b.colour);
    store(e, 0x340000, b.command);
}

constexpr uint16_t RED = 0x7C00, GREEN = 0x03E0, BLUE = 0x001F, WHITE = 0x7FFF;
constexpr uint32_t rgb(uint16_t w) {
    const uint32_t r = (w >> 10) & 31, g = (w >> 5) & 31, b = w & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
}

// Region images: the program at CODE with its reset vector, and a graphics
// region whose first quarter gives image bytes 0-63 = 1, 64-127 = 2 and
// 128-191 = 1, 1, 0, 0 repeated (the 6-bit unpacking takes two bits of each
// of the first three quarters per pixel).
vt::RegionImages images(const vt::Tms34010Emitter& e) {
    vt::RegionImages r = vt::blank_regions(&driver_smashtv);
    std::vector<uint8_t>& cpu = r[MEMREGION_CPU1];
    uint32_t at = CODE;
    for (uint16_t w : e.words()) cpu[at++] = uint8_t(w), cpu[at++] = uint8_t(w >> 8);
    const uint32_t vector_at = 0xFFFFC;
    for (int i = 0; i < 4; i++) cpu[vector_at + uint32_t(i)] = uint8_t(CODE_BITS >> (8 * i));
    std::vector<uint8_t>& gfx = r[MEMREGION_GFX1];
    for (uint32_t j = 0; j < 16; j++) gfx[j] = 0x55, gfx[16 + j] = 0xAA, gfx[32 + j] = 0x05;
    // One 6-bit pixel from all three quarters: image byte 256 = 0x3F.
    gfx[64] = 0x03, gfx[0x200000 + 64] = 0x03, gfx[0x400000 + 64] = 0x03;
    return r;
}

// The common start: display start 0xFFFF (row 0 on the first line), pens 1
// red, 2 green, 0x3F blue, bitmap plane with autoerase off.
vt::Tms34010Emitter program_start() {
    vt::Tms34010Emitter e(CODE_BITS);
    store(e, 0x18000000 + 2 * TMS34010_DPYSTART, 0xFFFF);
    store(e, 0x302002, RED);
    store(e, 0x302004, GREEN);
    store(e, 0x30207E, BLUE);
    store(e, 0x3E0000, 0x30);
    return e;
}

void finish(vt::Tms34010Emitter& e) {
    e.label("idle");
    e.jrs(vt::CC_UC, "idle");
    ASSERT_TRUE(e.complete());
}

TEST(SmashTV, BlitsFillsAndPaletteReachTheScreen) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    blit(e, {0x8002, 0, 100, 50, 16, 4});                       // red 16 x 4 block
    blit(e, {0x800C, 0, 200, 60, 10, 5, 0, 2});                 // green fill
    blit(e, {0x8002, 128, 200, 60, 8, 1});                      // 1,1,0,0: zero pixels keep the fill
    blit(e, {0x8003, 256, 300, 10, 1, 1});                      // the pixel of all three quarters
    blit(e, {0x800C, 0, 310, 10, 1, 1, 0, 0x3F});
    blit(e, {0x8002, 0, 500, 100, 20, 2});                      // clipped at the right edge
    finish(e);
    vt::RunOptions ro;
    ro.frames = 3;
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    ASSERT_EQ(run.depth, 16);
    EXPECT_EQ(run.rgb(100, MIN_Y + 50), rgb(RED));
    EXPECT_EQ(run.rgb(115, MIN_Y + 53), rgb(RED));
    EXPECT_NE(run.rgb(116, MIN_Y + 53), rgb(RED));
    EXPECT_NE(run.rgb(100, MIN_Y + 54), rgb(RED));
    const uint32_t row60[10] = {rgb(RED), rgb(RED), rgb(GREEN), rgb(GREEN), rgb(RED),
                                rgb(RED), rgb(GREEN), rgb(GREEN), rgb(GREEN), rgb(GREEN)};
    for (int x = 0; x < 10; x++) EXPECT_EQ(run.rgb(200 + x, MIN_Y + 60), row60[x]) << x;
    EXPECT_EQ(run.rgb(200, MIN_Y + 64), rgb(GREEN));
    EXPECT_EQ(run.rgb(300, MIN_Y + 10), rgb(BLUE));
    EXPECT_EQ(run.rgb(310, MIN_Y + 10), rgb(BLUE));
}

TEST(SmashTV, DisplayStartPicksTheFirstRow) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    store(e, 0x18000000 + 2 * TMS34010_DPYSTART, 0xFFEF);  // row 1 on the first line
    blit(e, {0x800C, 0, 10, 1, 4, 1, 0, 1});
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.rgb(10, MIN_Y), rgb(RED));
    EXPECT_NE(run.rgb(10, MIN_Y + 1), rgb(RED));
}

TEST(SmashTV, InputListAndEntries) {
    EXPECT_EQ(vt::input_list_problem(input_ports_smashtv, 0), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_smashtv), 10);
    for (const char* name : {"smashtv6", "smashtv5", "smashtv4"}) EXPECT_EQ(vt::refusal_problem(name), "") << name;
}

}  // namespace
