// The Smash T.V. board end to end on synthetic TMS34010 programs: the
// blitter drawing from the unpacked image memory, the palette, the display
// start, autoerase, the CPU window, the CMOS file, and the entries that
// start or refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/wms.h"
#include "boardvideo/wms.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/tms34010/tms34010.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/smashtv_scenes.h"
#include "support/williams_machine.h"

extern const GameEntry driver_smashtv;
extern const GameEntry driver_totcarn;
extern const GameEntry driver_narc;
extern const GameEntry driver_mk;
extern const GameEntry driver_mk2;
#include "drivers/smashtv.h"

namespace smashtv_test {

namespace {

using vt::ra;

constexpr uint32_t MIN_Y = 20;  // first visible line

using vt::wms_bits;
void store(vt::Tms34010Emitter& e, uint32_t at, uint32_t value) { vt::wms_store(e, at, value); }
void copy_word(vt::Tms34010Emitter& e, uint32_t from, uint32_t to) { vt::wms_copy_word(e, from, to); }
void blit(vt::Tms34010Emitter& e, const vt::WmsBlit& b) { vt::wms_blit(e, b); }

constexpr uint16_t RED = 0x7C00, GREEN = 0x03E0, BLUE = 0x001F, WHITE = 0x7FFF;
constexpr uint32_t rgb(uint16_t w) {
    const uint32_t r = (w >> 10) & 31, g = (w >> 5) & 31, b = w & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
}

vt::RegionImages images(const vt::Tms34010Emitter& e) {
    return vt::wms_images(&driver_smashtv, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}});
}

// The common start: display start 0xFFFF (row 0 on the first line), pens 1
// red, 2 green, 0x3F blue, bitmap plane with autoerase off.
vt::Tms34010Emitter program_start() {
    vt::Tms34010Emitter e(vt::WMS_CODE);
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

TEST(SmashTV, InputListsAndEntries) {
    struct List {
        const InputPortTemplate* list;
        int ports;
    };
    const List lists[] = {
        {input_ports_narc, 4},  {input_ports_smashtv, 10}, {input_ports_trog, 10},  {input_ports_strkforc, 10},
        {input_ports_mk, 10},   {input_ports_mkla, 10},    {input_ports_term2, 13}, {input_ports_mk2, 10},
        {input_ports_nbajam, 10},
    };
    for (const List& l : lists) {
        EXPECT_EQ(vt::input_list_problem(l.list, 2), "") << l.ports;
        EXPECT_EQ(vt::input_list_ports(l.list), l.ports);
    }
    for (const char* name : {"narc3", "smashtv6", "smashtv5", "smashtv4", "hiimpact", "shimpact", "trog", "trog3",
                             "trogp", "strkforc", "mkla1", "mkla2", "mkla3", "mkla4", "term2", "totcarnp", "mk2r32",
                             "mk2r14", "nbajam", "nbajamr2", "nbajamte"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
}

TEST(SmashTV, InputsCmosPagingAndTheFile) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    copy_word(e, 0x380002, 0x200100);      // ports 3 (high) and 2 (low)
    copy_word(e, 0x38000A, 0x200102);      // outside the five words
    store(e, 0x38000C, 0x0100);            // not an enable
    store(e, 0x280000, 0xAAAA);
    copy_word(e, 0x280000, 0x200104);
    store(e, 0x38000C, 0x0200);            // bit 9 is ignored: enables
    store(e, 0x280000, 0x1111);
    store(e, 0x3E0000, 0x70);              // page 1
    store(e, 0x280002, 0x2222);
    copy_word(e, 0x280002, 0x200106);
    store(e, 0x3E0000, 0x30);              // page 0
    copy_word(e, 0x280002, 0x200108);
    copy_word(e, 0x350000, 0x20010A);      // blitter status
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges = {{0, 0x200100, 0x20010F}};
    ro.dips = {{2, 0xFF, 0x5A}, {3, 0xFF, 0xA5}};
    ro.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\smashtv.nv";
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.word(0, 0x200100), 0xA55A);
    EXPECT_EQ(run.word(0, 0x200102), 0xFFFF);
    EXPECT_EQ(run.word(0, 0x200104), 0x0000);
    EXPECT_EQ(run.word(0, 0x200106), 0x2222);
    EXPECT_EQ(run.word(0, 0x200108), 0x0000);
    EXPECT_EQ(run.word(0, 0x20010A), 0x0000);
    ASSERT_EQ(run.fetched.size(), 0x8000u);
    EXPECT_EQ(run.fetched[0], 0x11);
    EXPECT_EQ(run.fetched[1], 0x11);
    EXPECT_EQ(run.fetched[0x2002], 0x22);
    EXPECT_EQ(run.fetched[0x2003], 0x22);
}

// The CPU window: a bitmap write takes the blitter's palette word into the
// high bytes; the colour-map plane reaches the high bytes alone.
TEST(SmashTV, CpuWindowPlanes) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    store(e, 0x302000 + 2 * 0x34, RED);    // pixel 0x0034
    store(e, 0x302000 + 2 * 0x652, GREEN); // pixel 0x5612
    store(e, 0x302000 + 2 * 0xB3B, WHITE); // pixel 0x0B7B (the colour-map write below)
    store(e, 0x340010, 0x5600);
    const uint32_t a = 5 * 512 + 10;
    store(e, a, 0x1234);
    store(e, a + 2, 0x7B7B);
    store(e, 0x3E0000, 0x10);              // colour-map plane
    store(e, a + 2, 0x0B00);               // pixel a + 3's high byte
    copy_word(e, a, 0x200100);
    store(e, 0x3E0000, 0x30);
    copy_word(e, a, 0x200102);
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges = {{0, 0x200100, 0x200103}};
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.word(0, 0x200100), 0x5600);
    EXPECT_EQ(run.word(0, 0x200102), 0x1234);
    EXPECT_EQ(run.rgb(10, MIN_Y + 5), rgb(RED));
    EXPECT_EQ(run.rgb(11, MIN_Y + 5), rgb(GREEN));
    EXPECT_EQ(run.rgb(13, MIN_Y + 5), rgb(WHITE));
}

// Autoerase on: every line shown is refilled from row 510, so the second
// frame shows row 510 everywhere.
TEST(SmashTV, AutoeraseRefillsFromRow510) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    blit(e, {0x800C, 0, 0, 100, 30, 1, 0, 1});  // a red bar that the erase removes
    blit(e, {0x800C, 0, 0, 510, 400, 1, 0, 2}); // row 510 green
    store(e, 0x3E0000, 0x20);                   // autoerase on
    finish(e);
    vt::RunOptions ro;
    ro.frames = 3;
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    for (uint32_t y : {MIN_Y, MIN_Y + 100, 275u})
        for (int x : {0, 200, 395}) EXPECT_EQ(run.rgb(x, int(y)), rgb(GREEN)) << x << "," << y;
}

// Blitter forms: a clipped row still steps the source by the whole width;
// 0x8022 and 0x8032 draw as 0x8002 and 0x8012; 0x0000 clears the size; a
// source outside the image memory reads 0; every command raises X1.
TEST(SmashTV, BlitterEdges) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    blit(e, {0x8002, 40, 500, 100, 20, 2});     // rows read 40-51, then 60-71
    blit(e, {0x8022, 124, 10, 200, 8, 1});      // bytes 124-131: 2,2,2,2,1,1,0,0
    blit(e, {0x8032, 131, 10, 201, 8, 1});      // the same bytes backward
    blit(e, {0x800C, 0, 10, 203, 8, 1, 0, 2});  // green under the out-of-range read
    blit(e, {0x800C, 0, 10, 202, 8, 1, 0, 2});  // green under the next one
    store(e, 0x340000, 0x0000);                 // clears width, height, colour, palette
    store(e, 0x340000, 0x800C);                 // so this draws nothing
    copy_word(e, 0x18000000 + 2 * TMS34010_INTPEND, 0x200100);
    store(e, 0x340006, 0xFFFF);                 // far outside the image memory
    store(e, 0x340004, 0);
    store(e, 0x34000C, 4), store(e, 0x34000E, 1), store(e, 0x340008, 10), store(e, 0x34000A, 203);
    store(e, 0x340000, 0x8003);                 // writes palette OR 0
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges = {{0, 0x200100, 0x200101}};
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_NE(run.word(0, 0x200100) & TMS34010_INT_X1, 0);
    const uint32_t R = rgb(RED), G = rgb(GREEN);
    const uint32_t forward[8] = {G, G, G, G, R, R, 0, 0};
    for (int x = 0; x < 8; x++) {
        EXPECT_EQ(run.rgb(10 + x, MIN_Y + 200), forward[x]) << x;
        EXPECT_EQ(run.rgb(10 + x, MIN_Y + 201), forward[7 - x]) << x;
    }
    EXPECT_EQ(run.rgb(10, MIN_Y + 202), G);
    EXPECT_EQ(run.rgb(10, MIN_Y + 203), 0u);
    EXPECT_EQ(run.rgb(14, MIN_Y + 203), G);
}

// Each blitter command raises one external interrupt: three commands, three
// passes through the X1 routine.
TEST(SmashTV, OneBlitterInterruptPerCommand) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    e.movi(wms_bits(0x21F000), vt::TReg{15, 0});
    store(e, 0x18000000 + 2 * TMS34010_INTENB, TMS34010_INT_X1);
    e.w(0x0D60);  // EINT
    blit(e, {0x800C, 0, 10, 10, 4, 1, 0, 1});
    blit(e, {0x800C, 0, 10, 11, 4, 1, 0, 1});
    blit(e, {0x8002, 0, 10, 12, 4, 1});
    finish(e);
    e.label("isr");
    e.w(0x05B0).l(wms_bits(0x200100));  // MOVE @count,B0
    e.k(0x1000, 1, vt::rb(0));          // ADDK 1,B0
    e.w(0x0590).l(wms_bits(0x200100));
    e.movi(0, vt::rb(1));
    e.w(0x0591).l(wms_bits(0x18000000 + 2 * TMS34010_INTPEND));
    e.w(0x0940);  // RETI
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges = {{0, 0x200100, 0x200101}};
    const vt::RunResult run = vt::run_game(
        "smashtv", vt::wms_images(&driver_smashtv, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE},
                                                         {TMS34010_VECTOR_X1, e.address_of("isr")}}),
        ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.word(0, 0x200100), 3);
}

// The clipped blit lies past the visible 396 columns: its rows are read
// back through the CPU window.
TEST(SmashTV, ClippedRowStepsTheWholeWidth) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    blit(e, {0x8002, 40, 500, 100, 20, 2});
    copy_word(e, 100 * 512 + 510, 0x200100);   // row 100: bytes 50, 51 -> 1, 1
    copy_word(e, 101 * 512 + 502, 0x200102);   // row 101: bytes 62, 63 -> 1, 1
    copy_word(e, 101 * 512 + 504, 0x200104);   // row 101: bytes 64, 65 -> 2, 2
    copy_word(e, 101 * 512 + 510, 0x200106);   // row 101: bytes 70, 71 -> 2, 2
    copy_word(e, 102 * 512, 0x200108);         // nothing wrapped onto the next row
    finish(e);
    vt::RunOptions ro;
    ro.frames = 1;
    ro.capture_ranges = {{0, 0x200100, 0x200109}};
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.word(0, 0x200100), 0x0101);
    EXPECT_EQ(run.word(0, 0x200102), 0x0101);
    EXPECT_EQ(run.word(0, 0x200104), 0x0202);
    EXPECT_EQ(run.word(0, 0x200106), 0x0202);
    EXPECT_EQ(run.word(0, 0x200108), 0x0000);
}

// A frame loop: the idle read at the game's idle-loop PC finds an empty
// display list and suspends the CPU until the display interrupt; the
// interrupt counts one frame each and the loop draws again.
TEST(SmashTV, IdleReadSuspendsUntilTheDisplayInterrupt) {
    wms_reset_board_state();
    const vt::WmsFrameLoop loop = vt::wms_frame_loop(4, 100);
    vt::RunOptions ro;
    ro.frames = 6;
    ro.capture_ranges = {{0, 0x200200, 0x200203}};
    ro.png_device_path = "\\smashtv.png";
    const vt::RunResult run = vt::run_game("smashtv", vt::wms_frame_loop_images(&driver_smashtv, loop), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    const int counted = run.word(0, 0x200200);
    EXPECT_GE(counted, run.frames_run - 1);
    EXPECT_LE(counted, run.frames_run + 1);
    EXPECT_LE(run.word(0, 0x200202), counted + 1);  // one pass a frame: the rest slept
    EXPECT_EQ(run.rgb(16, MIN_Y + 8), rgb(RED));
    EXPECT_EQ(run.rgb(200, MIN_Y + 100), rgb(GREEN));
    EXPECT_EQ(vt::compare_with_golden(run.png, std::string(VORN_FIXTURE_DIR) + "/smashtv_golden.png"), "");
}

// The display interrupt at line 100 converts the lines above it with the
// old display start; its routine flips the start between rows 0 and 256
// (red and green halves of video RAM), so every frame shows one colour
// above the interrupt's line and the other below.
TEST(SmashTV, DisplayStartChangeSplitsThePicture) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    const uint32_t io = 0x18000000;
    e.movi(wms_bits(0x21F000), vt::TReg{15, 0});
    blit(e, {0x800C, 0, 0, 0, 400, 256, 0, 1});
    blit(e, {0x800C, 0, 0, 256, 400, 255, 0, 2});
    store(e, io + 2 * TMS34010_VTOTAL, 287);
    store(e, io + 2 * TMS34010_VEBLNK, 19);
    store(e, io + 2 * TMS34010_VSBLNK, 275);
    store(e, io + 2 * TMS34010_DPYINT, 100);
    store(e, io + 2 * TMS34010_DPYCTL, 0x8010);
    store(e, io + 2 * TMS34010_INTENB, TMS34010_INT_DI);
    e.w(0x0D60);  // EINT
    finish(e);
    e.label("isr");
    e.w(0x05B0).l(wms_bits(io + 2 * TMS34010_DPYSTART));  // MOVE @DPYSTART,B0
    e.w(0x0BD0).l(0x1000);                                 // XORI 0x1000,B0
    e.w(0x0590).l(wms_bits(io + 2 * TMS34010_DPYSTART));
    e.movi(0, vt::rb(1));
    e.w(0x0591).l(wms_bits(io + 2 * TMS34010_INTPEND));
    e.w(0x0940);  // RETI
    vt::RunOptions ro;
    ro.frames = 4;
    const vt::RunResult run = vt::run_game(
        "smashtv", vt::wms_images(&driver_smashtv, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE},
                                                         {TMS34010_VECTOR_DI, e.address_of("isr")}}),
        ro);
    ASSERT_EQ(run.result, 0) << run.output;
    const uint32_t top = run.rgb(50, MIN_Y), bottom = run.rgb(50, 275);
    EXPECT_TRUE(top == rgb(RED) || top == rgb(GREEN));
    EXPECT_TRUE(bottom == rgb(RED) || bottom == rgb(GREEN));
    EXPECT_NE(top, bottom);
    int split = -1;
    for (int y = MIN_Y + 1; y <= 275; y++)
        if (run.rgb(50, y) != run.rgb(50, y - 1)) {
            EXPECT_EQ(split, -1) << "a second change at line " << y;
            split = y;
        }
    EXPECT_GE(split, 75);
    EXPECT_LE(split, 105);
}

// On an 8-bit display the pens come from the 3-3-2 cube: white is pen 0xFF.
TEST(SmashTV, EightBitDisplayUsesTheSmallCube) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    store(e, 0x302006, WHITE);
    blit(e, {0x800C, 0, 30, 30, 4, 4, 0, 3});
    blit(e, {0x800C, 0, 40, 30, 4, 4, 0, 1});
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    ro.color_depth = 8;
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    ASSERT_EQ(run.depth, 8);
    EXPECT_EQ(run.pen(30, MIN_Y + 30), 0xFFu);
    EXPECT_EQ(run.pen(40, MIN_Y + 30), 0xE0u);  // 0x7C00: red 7, green 0, blue 0
}

// Total Carnage: the first-generation board with the ADPCM sound board
// starts from its set and draws.
TEST(SmashTV, TotalCarnageStartsAndDraws) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    blit(e, {0x8002, 0, 100, 50, 16, 4});
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    const vt::RunResult run = vt::run_game(
        "totcarn", vt::wms_images(&driver_totcarn, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}}), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.rgb(100, 27 + 50), rgb(RED));
    EXPECT_EQ(run.rgb(115, 27 + 53), rgb(RED));
}

// Narc: the 8,192-colour palette sets a word's pen under all eight values
// of pixel bits 13-15; input word 2 carries port 5 and the talkback latch.
TEST(SmashTV, NarcStartsWithItsPaletteAndInputs) {
    wms_reset_board_state();
    clear_sound_latch3_w(0, 0);  // the latches outlive a game: a talkback test may have left one
    vt::Tms34010Emitter e(vt::WMS_CODE);
    store(e, 0x18000000 + 2 * TMS34010_DPYSTART, 0xFFFF);
    store(e, 0x3000AA, RED);                           // word 0x55: pens 0x55, 0x2055 .. 0xE055
    store(e, 0x3E0000, 0x30);
    // The 8-bit image memory takes the quarters byte by byte: bytes 0, 4, 8
    // .. are 0x55, the rest 0.
    blit(e, {0x8002, 0, 100, 50, 16, 4, 0xE0});        // palette byte 0xE0: pixels 0xE055
    blit(e, {0x8002, 0, 200, 50, 16, 4, 0x20});        // pixels 0x2055
    copy_word(e, 0x380000, 0x200100);
    copy_word(e, 0x380004, 0x200102);
    copy_word(e, 0x380006, 0x200104);                  // not an input word on this board
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges = {{0, 0x200100, 0x200105}};
    ro.dips = {{0, 0xFF, 0x12}, {1, 0xFF, 0x34}};
    const vt::RunResult run = vt::run_game(
        "narc", vt::wms_images(&driver_narc, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}}), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.rgb(100, 27 + 50), rgb(RED));
    EXPECT_EQ(run.rgb(204, 27 + 53), rgb(RED));
    EXPECT_EQ(run.rgb(205, 27 + 53), 0u);
    EXPECT_EQ(run.word(0, 0x200100), 0x3412);
    EXPECT_EQ(run.word(0, 0x200102) & 0xFF, 0x00);     // nothing talked back yet
    EXPECT_EQ(run.word(0, 0x200104), 0xFFFF);
}

// The second-generation blitter on Mortal Kombat's board: packed 3-bit
// pixels from bit offset 5, and a compressed row whose skips move and
// shorten it. The program writes the image bytes through the CPU window.
TEST(SmashTV, SecondGenerationPackedBlits) {
    wms_reset_board_state();
    vt::Tms34010Emitter e(vt::WMS_CODE);
    store(e, 0x18000000 + 2 * TMS34010_DPYSTART, 0xFFFF);
    store(e, 0x300002, RED);     // pen 1
    store(e, 0x30000A, GREEN);   // pen 5
    store(e, 0x300006, BLUE);    // pen 3
    store(e, 0x3E0000, 0x20);
    store(e, 0x400100, 0x0BA0);  // bits 5-7 of 0xA0: 5; then 0x0B: 3, 1
    store(e, 0x400200, 0x0123);  // skips 3 (x2) and 2, then pixels 1, 5
    store(e, 0x400202, 0x0005);
    auto regs = [&](uint32_t source_bits, uint32_t x, uint32_t y, uint32_t w, uint32_t cmd) {
        store(e, 0x350004, source_bits & 0xFFFF);
        store(e, 0x350006, source_bits >> 16);
        store(e, 0x350008, x), store(e, 0x35000A, y), store(e, 0x35000C, w), store(e, 0x35000E, 1);
        store(e, 0x350010, 0), store(e, 0x35001A, 511);
        store(e, 0x350002, cmd);
    };
    regs(0x100 * 8 + 5, 60, 10, 3, 0xB002);
    copy_word(e, 0x350000, 0x200100);  // status after a command
    regs(0x200 * 8, 100, 20, 10, 0x8182);
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges = {{0, 0x200100, 0x200101}};
    const vt::RunResult run =
        vt::run_game("mk", vt::wms_images(&driver_mk, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}}), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.rgb(60, 10), rgb(GREEN));
    EXPECT_EQ(run.rgb(61, 10), rgb(BLUE));
    EXPECT_EQ(run.rgb(62, 10), rgb(RED));
    EXPECT_EQ(run.rgb(105, 20), 0u);
    EXPECT_EQ(run.rgb(106, 20), rgb(RED));
    EXPECT_EQ(run.rgb(107, 20), rgb(GREEN));
    EXPECT_EQ(run.rgb(108, 20), 0u);
    EXPECT_EQ(run.word(0, 0x200100), 0);
}

// Mortal Kombat II's image windows: 0x44F2 moves the CPU's window 4 MB up
// (its top reading 0xFF), 0x4472 moves it back; reads of 0x800000 show
// image byte 0x800000.
TEST(SmashTV, SecondGenerationImageWindows) {
    wms_reset_board_state();
    vt::Tms34010Emitter e(vt::WMS_CODE);
    store(e, 0x400000, 0x1111);  // image byte 0
    store(e, 0x800000, 0x2222);  // image byte 0x400000 (writes go through the first window)
    store(e, 0xC00000, 0x3333);  // image byte 0x800000
    copy_word(e, 0x800000, 0x200100);
    store(e, 0x360000, 0x44F2);
    copy_word(e, 0x400000, 0x200102);
    copy_word(e, 0xC00000, 0x200104);
    store(e, 0x360000, 0x4472);
    copy_word(e, 0x400000, 0x200106);
    copy_word(e, 0xC00000, 0x200108);
    finish(e);
    vt::RunOptions ro;
    ro.frames = 1;
    ro.capture_ranges = {{0, 0x200100, 0x200109}};
    const vt::RunResult run =
        vt::run_game("mk2", vt::wms_images(&driver_mk2, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}}), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.word(0, 0x200100), 0x3333);
    EXPECT_EQ(run.word(0, 0x200102), 0x2222);
    EXPECT_EQ(run.word(0, 0x200104), 0xFFFF);
    EXPECT_EQ(run.word(0, 0x200106), 0x1111);
    EXPECT_EQ(run.word(0, 0x200108), 0x3333);
}

// Mortal Kombat's frame loop: packed blits every frame, the three-list idle
// handler suspending the CPU until the display interrupt.
TEST(SmashTV, MortalKombatFrameLoop) {
    wms_reset_board_state();
    const vt::WmsFrameLoop loop = vt::wms_frame_loop(6, 100, vt::WMS_MK_IDLE, true);
    vt::RunOptions ro;
    ro.frames = 4;
    ro.capture_ranges = {{0, 0x200200, 0x200203}};
    ro.png_device_path = "\\mk.png";
    const vt::RunResult run = vt::run_game("mk", vt::wms_frame_loop_images(&driver_mk, loop), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    const int counted = run.word(0, 0x200200);
    EXPECT_GE(counted, run.frames_run - 1);
    EXPECT_LE(run.word(0, 0x200202), counted + 1);
    EXPECT_EQ(run.rgb(254, 100), rgb(GREEN));
    EXPECT_EQ(vt::compare_with_golden(run.png, std::string(VORN_FIXTURE_DIR) + "/mk_golden.png"), "");
}

// A non-zero idle word, or the idle word read from another PC, only gives
// the word back: the loop runs on instead of sleeping.
TEST(SmashTV, IdleReadElsewhereOrNonZeroDoesNotSleep) {
    for (const bool other_pc : {false, true}) {
        wms_reset_board_state();
        vt::WmsIdle idle = vt::WMS_SMASHTV_IDLE;
        if (other_pc) idle.pc += 0x100;
        vt::WmsFrameLoop loop = vt::wms_frame_loop(1, 100, idle);
        vt::Tms34010Emitter start(vt::wms_rom_bits(0xF0000));
        if (!other_pc) vt::wms_store(start, 0x210CEC, 1);
        start.w(0xC080).l(vt::WMS_CODE);  // JAUC to the loop
        vt::RunOptions ro;
        ro.frames = 3;
        ro.capture_ranges = {{0, 0x200200, 0x200203}};
        const vt::RunResult run = vt::run_game(
            "smashtv",
            vt::wms_images(&driver_smashtv, {&loop.main, &loop.idle, &start},
                           {{TMS34010_VECTOR_RESET, start.origin()}, {TMS34010_VECTOR_DI, loop.main.address_of("isr")}}),
            ro);
        ASSERT_EQ(run.result, 0) << run.output;
        EXPECT_GT(run.word(0, 0x200202), 4 * run.word(0, 0x200200) + 4) << other_pc;
    }
}

// The CVSD link: the command's bit 9 reaches the board as bit 8 (the
// edge that interrupts the sound CPU), its bit 8 does not. The sound CPU
// runs the CVSD board's test program, which keeps the last command taken.
TEST(SmashTV, CvsdCommandBitNineBecomesBitEight) {
    struct Case {
        uint32_t command;
        uint8_t taken;
    };
    for (const Case& c : {Case{0x3A5, 0xA5}, Case{0x1A5, 0x00}}) {
        wms_reset_board_state();
        vt::Tms34010Emitter e = program_start();
        e.movi(100000, vt::ra(2));  // a few frames, for the sound program to set its PIA up
        e.label("wait");
        e.dsjs(vt::ra(2), "wait");
        store(e, 0x3C0000, c.command);
        finish(e);
        vt::RegionImages r = images(e);
        r[MEMREGION_CPU2] = vt::williams_cvsd_images()[MEMREGION_CPU2];
        vt::RunOptions ro;
        ro.frames = 6;
        const vt::RunResult run = vt::run_game("smashtv", r, ro);
        ASSERT_EQ(run.result, 0) << run.output;
        EXPECT_EQ(run.cpu_mem(1, vt::CVSD_LAST_COMMAND), c.taken) << std::hex << c.command;
    }
}

// Narc's link: a command with bit 9 clear interrupts the master sound CPU
// (whose test program keeps the command it took); bit 9 set does not.
TEST(SmashTV, NarcCommandBitNineRaisesTheSoundIrq) {
    struct Case {
        uint32_t command;
        uint8_t taken;
    };
    for (const Case& c : {Case{0x1A5, 0xA5}, Case{0x3A5, 0x00}}) {
        wms_reset_board_state();
        vt::Tms34010Emitter e(vt::WMS_CODE);
        e.movi(100000, vt::ra(2));
        e.label("wait");
        e.dsjs(vt::ra(2), "wait");
        store(e, 0x3C0000, c.command);
        finish(e);
        vt::RegionImages r = vt::wms_images(&driver_narc, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}});
        vt::RegionImages board = vt::williams_narc_images();
        r[MEMREGION_CPU2] = board[MEMREGION_CPU2];
        r[MEMREGION_CPU3] = board[MEMREGION_CPU3];
        vt::RunOptions ro;
        ro.frames = 6;
        const vt::RunResult run = vt::run_game("narc", r, ro);
        ASSERT_EQ(run.result, 0) << run.output;
        EXPECT_EQ(run.cpu_mem(1, vt::NARC_MASTER_COMMAND), c.taken) << std::hex << c.command;
    }
}

// Narc's talkback: a byte the master sound CPU writes at 0x2800 reaches the
// low byte of input word 2.
TEST(SmashTV, NarcTalkbackReachesInputWord2) {
    wms_reset_board_state();
    vt::Tms34010Emitter e(vt::WMS_CODE);
    e.movi(100000, vt::ra(2));
    e.label("wait");
    e.dsjs(vt::ra(2), "wait");
    copy_word(e, 0x380004, 0x200100);
    finish(e);
    vt::RegionImages r = vt::wms_images(&driver_narc, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}});
    vt::RegionImages board = vt::williams_narc_images();
    r[MEMREGION_CPU2] = board[MEMREGION_CPU2];
    r[MEMREGION_CPU3] = board[MEMREGION_CPU3];
    // The master sound CPU's reset: LDA #$5A, STA $2800, then its idle loop.
    const uint8_t talk[] = {0x86, 0x5A, 0xB7, 0x28, 0x00, 0x7E, uint8_t(vt::NARC_VECTOR >> 8), uint8_t(vt::NARC_VECTOR)};
    std::copy(std::begin(talk), std::end(talk), r[MEMREGION_CPU2].begin() + 0x2C000 + 0x3F00);
    r[MEMREGION_CPU2][0x2C000 + 0x3FFE] = 0xFF;
    r[MEMREGION_CPU2][0x2C000 + 0x3FFF] = 0x00;
    vt::RunOptions ro;
    ro.frames = 4;
    ro.capture_ranges = {{0, 0x200100, 0x200101}};
    const vt::RunResult run = vt::run_game("narc", r, ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.word(0, 0x200100) & 0xFF, 0x5A);
}

// Command bit 8 clear raises the master sound CPU's NMI: with the NMI vector
// on the command routine, 0x2A5 (no IRQ) is still taken.
TEST(SmashTV, NarcCommandBitEightRaisesTheSoundNmi) {
    wms_reset_board_state();
    vt::Tms34010Emitter e(vt::WMS_CODE);
    e.movi(100000, vt::ra(2));
    e.label("wait");
    e.dsjs(vt::ra(2), "wait");
    store(e, 0x3C0000, 0x2A5);
    finish(e);
    vt::RegionImages r = vt::wms_images(&driver_narc, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}});
    vt::RegionImages board = vt::williams_narc_images();
    r[MEMREGION_CPU2] = board[MEMREGION_CPU2];
    r[MEMREGION_CPU3] = board[MEMREGION_CPU3];
    r[MEMREGION_CPU2][0x2C000 + 0x3FFC] = 0xE0;  // NMI vector: the IRQ routine
    r[MEMREGION_CPU2][0x2C000 + 0x3FFD] = 0x00;
    vt::RunOptions ro;
    ro.frames = 6;
    const vt::RunResult run = vt::run_game("narc", r, ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.cpu_mem(1, vt::NARC_MASTER_COMMAND), 0xA5);
}

// A second control write of 0x00 changes nothing: the colour-map plane's
// handlers, installed by the first, are not installed again.
TEST(SmashTV, SecondControlZeroInstallsNothing) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    store(e, 0x3E0000, 0x00);
    e.movi(300000, vt::ra(2));
    e.label("wait");
    e.dsjs(vt::ra(2), "wait");
    store(e, 0x3E0000, 0x00);
    store(e, 0x3E0000, 0x30);             // back to the bitmap plane
    store(e, 0x200100, 0x5A5A);           // done
    finish(e);
    std::vector<uint32_t> generations;
    vt::RunOptions ro;
    ro.frames = 14;
    ro.capture_ranges = {{0, 0x200100, 0x200101}};
    ro.on_frame = [&generations] { generations.push_back(memory_map_generation); };
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    ASSERT_EQ(run.word(0, 0x200100), 0x5A5A);
    // After the frame of the first 0x00 (and the machine's set-up), only the
    // return to 0x30 changes the map: its read and its write handlers.
    size_t first = 1;
    while (first < generations.size() && generations[first] == generations[first - 1]) first++;
    ASSERT_LT(first, generations.size());
    EXPECT_EQ(generations.back() - generations[first], 2u);
}

// Shift-register transfers reach as far as the board's video RAM: 512 KB
// (rows 0-511) on Smash T.V., 1 MB on Mortal Kombat. Smash T.V. started after
// Mortal Kombat, whose machine start sets the larger size, keeps its own.
TEST(SmashTV, ShiftRegisterReachesTheBoardsVideoRam) {
    wms_reset_board_state();
    struct Case {
        const char* game;
        const GameEntry* entry;
        uint32_t row;
        uint16_t read_back;  // 0: the transfer was refused
    };
    const Case cases[] = {
        {"smashtv", &driver_smashtv, 511, 0x1234}, {"smashtv", &driver_smashtv, 600, 0},
        {"mk", &driver_mk, 600, 0x1234},           {"smashtv", &driver_smashtv, 600, 0},
    };
    for (const Case& c : cases) {
        vt::Tms34010Emitter e(vt::WMS_CODE);
        finish(e);
        uint16_t back = 0xFFFF;
        vt::RunOptions ro;
        ro.frames = 2;
        ro.on_frame = vt::at_frames({{1, [&] {
                                         std::vector<uint16_t> out(1024, 0x1234), in(1024, 0);
                                         wms_from_shiftreg(c.row * 512 * 8, out.data());
                                         wms_to_shiftreg(c.row * 512 * 8, in.data());
                                         back = in[0];
                                     }}});
        const vt::RunResult run =
            vt::run_game(c.game, vt::wms_images(c.entry, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}}), ro);
        ASSERT_EQ(run.result, 0) << c.game << run.output;
        EXPECT_EQ(back, c.read_back) << c.game << " row " << c.row;
    }
}

// A machine reset keeps the image memory as the program left it: the
// image is not unpacked again. The program reads an image word into scratch
// RAM, then overwrites it; after the reset it reads the overwritten word.
TEST(SmashTV, NoImageRebuildAfterAReset) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    copy_word(e, 0x400000, 0x200100);
    store(e, 0x400000, 0x1234);
    finish(e);
    vt::RunOptions ro;
    ro.frames = 8;
    ro.capture_ranges = {{0, 0x200100, 0x200101}};
    bool reset = false;
    ro.on_frame = [&reset] {
        if (reset || current_frame_number() < 3) return;
        reset = true;
        request_machine_reset();
    };
    const vt::RunResult run = vt::run_game("smashtv", images(e), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    ASSERT_TRUE(reset);
    EXPECT_EQ(run.word(0, 0x200100), 0x1234);
}

// More of the second-generation blitter: skips that leave no pixels draw
// two; a row above the clip window consumes its fields; 0x0000 sets width 1
// and keeps the palette; a source past the image memory draws nothing.
TEST(SmashTV, SecondGenerationSkipsClipsAndReset) {
    wms_reset_board_state();
    vt::Tms34010Emitter e(vt::WMS_CODE);
    store(e, 0x18000000 + 2 * TMS34010_DPYSTART, 0xFFFF);
    store(e, 0x300002, RED);            // pen 1
    store(e, 0x30000A, GREEN);          // pen 5
    store(e, 0x300000 + 2 * 0x2300, BLUE);
    store(e, 0x3E0000, 0x20);
    store(e, 0x400300, 0x0155);         // skips 5 and 5, then pixels 1, 5
    store(e, 0x400302, 0x0005);
    store(e, 0x400400, 0x0505);         // row 40: 5, 5 (clipped); row 41: 1, 1
    store(e, 0x400402, 0x0101);
    auto regs = [&](uint32_t source, uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t top) {
        store(e, 0x350004, (source * 8) & 0xFFFF), store(e, 0x350006, (source * 8) >> 16);
        store(e, 0x350008, x), store(e, 0x35000A, y), store(e, 0x35000C, w), store(e, 0x35000E, h);
        store(e, 0x350010, 0), store(e, 0x350018, top), store(e, 0x35001A, 511);
    };
    regs(0x300, 100, 30, 10, 1, 0);
    store(e, 0x350002, 0x8082);
    regs(0x400, 200, 40, 2, 2, 41);
    store(e, 0x350002, 0x8002);
    regs(0, 300, 50, 5, 1, 0);
    store(e, 0x350010, 0x2300);
    store(e, 0x350002, 0x0000);         // width 1, height 0, colour 0
    store(e, 0x35000E, 1);
    store(e, 0x350002, 0x800C);
    regs(0, 350, 60, 4, 1, 0);
    store(e, 0x350012, 1);
    store(e, 0x350006, 0xFFFF);         // far past the image memory
    store(e, 0x350002, 0x800C);
    finish(e);
    vt::RunOptions ro;
    ro.frames = 2;
    const vt::RunResult run =
        vt::run_game("mk", vt::wms_images(&driver_mk, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}}), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.rgb(104, 30), 0u);
    EXPECT_EQ(run.rgb(105, 30), rgb(RED));
    EXPECT_EQ(run.rgb(106, 30), rgb(GREEN));
    EXPECT_EQ(run.rgb(107, 30), 0u);
    EXPECT_EQ(run.rgb(200, 40), 0u);
    EXPECT_EQ(run.rgb(200, 41), rgb(RED));
    EXPECT_EQ(run.rgb(201, 41), rgb(RED));
    EXPECT_EQ(run.rgb(300, 50), rgb(BLUE));
    EXPECT_EQ(run.rgb(301, 50), 0u);
    EXPECT_EQ(run.rgb(350, 60), 0u);
}

// Control 0x00 from the display interrupt at line 100: the lines already
// passed are converted before autoerase comes on, so on the next frame they
// still show the picture while the lines below show row 510.
TEST(SmashTV, AutoeraseSwitchConvertsThePassedLinesFirst) {
    wms_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    const uint32_t io = 0x18000000;
    e.movi(wms_bits(0x21F000), vt::TReg{15, 0});
    blit(e, {0x800C, 0, 0, 0, 400, 256, 0, 1});    // red picture
    blit(e, {0x800C, 0, 0, 510, 400, 1, 0, 2});    // green erase row
    store(e, io + 2 * TMS34010_VTOTAL, 287);
    store(e, io + 2 * TMS34010_VEBLNK, 19);
    store(e, io + 2 * TMS34010_VSBLNK, 275);
    store(e, io + 2 * TMS34010_DPYINT, 100);
    store(e, io + 2 * TMS34010_DPYCTL, 0x8010);
    store(e, io + 2 * TMS34010_INTENB, TMS34010_INT_DI);
    e.w(0x0D60);  // EINT
    finish(e);
    // The second interrupt switches (the first frame is converted again
    // whole by the update, its pens being new).
    e.label("isr");
    e.w(0x05B0).l(wms_bits(0x200300));  // MOVE @count,B0
    e.k(0x1000, 1, vt::rb(0));          // ADDK 1,B0
    e.w(0x0590).l(wms_bits(0x200300));
    e.k(0x1400, 2, vt::rb(0));          // SUBK 2,B0
    e.jrs(vt::CC_NE, "isr_done");
    e.w(0x0590).l(wms_bits(0x3E0000));  // MOVE B0,@control: 0x00
    e.label("isr_done");
    e.movi(0, vt::rb(1));
    e.w(0x0591).l(wms_bits(io + 2 * TMS34010_INTPEND));
    e.w(0x0940);  // RETI
    vt::RunOptions ro;
    ro.frames = 3;
    const vt::RunResult run = vt::run_game(
        "smashtv", vt::wms_images(&driver_smashtv, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE},
                                                         {TMS34010_VECTOR_DI, e.address_of("isr")}}),
        ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.rgb(50, MIN_Y), rgb(RED));
    EXPECT_EQ(run.rgb(50, 275), rgb(GREEN));
    int split = -1;
    for (int y = MIN_Y + 1; y <= 275; y++)
        if (run.rgb(50, y) != run.rgb(50, y - 1)) {
            EXPECT_EQ(split, -1) << "a second change at line " << y;
            split = y;
        }
    EXPECT_GE(split, 75);
    EXPECT_LE(split, 105);
}
}  // namespace

}  // namespace smashtv_test
