// The machines whose listed games refuse for want of their files, run under
// test-only entries on their layouts: Trog's (256-colour palette, 4-bit
// image memory, CVSD sound) and Terminator 2's (analog input select, depth
// bucket idle handler).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/wms.h"
#include "core/driver.h"
#include "core/romload.h"
#include "cpu/tms34010/tms34010.h"
#include "drivers/smashtv.h"
#include "support/board_harness.h"
#include "support/smashtv_scenes.h"

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

const RomModule trog_layout[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1), ROM_LOAD("t.81.1", 0xC0001, 0x20000 | ALT, 0),
    ROM_LOAD("t.81.0", 0xC0000, 0x20000 | ALT, 0), ROM_REGION(0x70000, MEMREGION_CPU2),
    ROM_LOAD("t.82", 0x10000, 0x60000, 0), ROM_REGION(0x800000, MEMREGION_GFX1), ROM_LOAD("t.89", 0, 0x800000, 0),
    ROM_LIST_END(),
};
const RomModule term2_layout[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1), ROM_LOAD("t.81.1", 0x80001, 0x40000 | ALT, 0),
    ROM_LOAD("t.81.0", 0x80000, 0x40000 | ALT, 0), ROM_REGION(0x50000, MEMREGION_CPU2),
    ROM_LOAD("t.82", 0x10000, 0x40000, 0), ROM_REGION(0x800000, MEMREGION_GFX1), ROM_LOAD("t.89", 0, 0x800000, 0),
    ROM_REGION(0xC0000, MEMREGION_SOUND1), ROM_LOAD("t.92", 0, 0xC0000, 0), ROM_LIST_END(),
};

const GameEntry trog_test = {"smashtv",        &driver_root, "wmstrog", "Trog layout test", "1990", "test",
                             &machine_wms_trog, input_ports_trog, trog_init, trog_layout, GAME_PREFERS_16BIT};
const GameEntry term2_test = {"smashtv",         &driver_root, "wmsterm2", "Terminator 2 layout test", "1991", "test",
                              &machine_wms_term2, input_ports_term2, term2_init, term2_layout, GAME_PREFERS_16BIT};

class WmsLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        list_ = vt::program_list_with({&trog_test, &term2_test});
        saved_ = game_list;
        game_list = list_.data();
        wms_reset_board_state();
    }
    void TearDown() override { game_list = saved_; }
    std::vector<const GameEntry*> list_;
    const GameEntry* const* saved_ = nullptr;
};

constexpr uint32_t rgb(uint16_t w) {
    const uint32_t r = (w >> 10) & 31, g = (w >> 5) & 31, b = w & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
}

// Trog's palette: word i shows pixels whose bits 0-3 are i's bits 0-3 and
// bits 12-15 its bits 4-7, whatever bits 4-11 hold. Its 4-bit image memory
// doubles each pixel into both nibbles.
TEST_F(WmsLayouts, TrogPaletteAndFourBitImage) {
    vt::Tms34010Emitter e(vt::WMS_CODE);
    vt::wms_store(e, 0x18000000 + 2 * TMS34010_DPYSTART, 0xFFFF);
    vt::wms_store(e, 0x303E00 + 2 * 0x21, 0x7C00);  // word 0x21: pixels 0x2?01 .. with any bits 4-11
    vt::wms_store(e, 0x303E00 + 2 * 0x11, 0x03E0);  // word 0x11: pixel 0x1011 (the image's 0x11 under 0x10)
    vt::wms_store(e, 0x3E0000, 0x30);
    vt::wms_blit(e, {0x800C, 0, 10, 10, 4, 1, 0x2A, 0x01});  // pixel 0x2A01
    vt::wms_blit(e, {0x8002, 0, 20, 10, 4, 1, 0x10});         // image bytes 0x11 under palette 0x10
    vt::wms_copy_word(e, 0x380004, 0x200100);
    e.label("idle");
    e.jrs(vt::CC_UC, "idle");
    vt::RunOptions ro;
    ro.frames = 2;
    const vt::RunResult run =
        vt::run_game("wmstrog", vt::wms_images(&trog_test, {&e}, {{TMS34010_VECTOR_RESET, vt::WMS_CODE}}), ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.rgb(10, 30), rgb(0x7C00));
    EXPECT_EQ(run.rgb(20, 30), rgb(0x03E0));
}

// Terminator 2: input word 2 carries the analog port the sound write's
// bits 12-13 chose; the idle read with no buckets (n = 0) sleeps.
TEST_F(WmsLayouts, Term2AnalogSelectAndIdleSleep) {
    const vt::WmsIdle idle{0x215408, 0xFFCDC270};
    vt::WmsFrameLoop loop = vt::wms_frame_loop(1, 100, idle, false, vt::WMS_304_LINES);
    vt::Tms34010Emitter start(vt::wms_rom_bits(0xF0000));
    vt::wms_store(start, 0x3C0000, 0x3200);  // select 3: port 12; bit 9 set, so no sound IRQ
    vt::wms_copy_word(start, 0x380004, 0x200100);
    vt::wms_store(start, 0x3C0000, 0x1200);  // select 1: port 10
    vt::wms_copy_word(start, 0x380004, 0x200102);
    start.w(0xC080).l(vt::WMS_CODE);
    vt::RunOptions ro;
    ro.frames = 4;
    ro.capture_ranges = {{0, 0x200100, 0x200103}, {0, 0x200200, 0x200203}};
    ro.dips = {{5, 0xFF, 0x77}, {10, 0xFF, 0x5A}, {12, 0xFF, 0xC3}};
    const vt::RunResult run = vt::run_game(
        "wmsterm2",
        vt::wms_images(&term2_test, {&loop.main, &loop.idle, &start},
                       {{TMS34010_VECTOR_RESET, start.origin()}, {TMS34010_VECTOR_DI, loop.main.address_of("isr")}}),
        ro);
    ASSERT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(run.word(0, 0x200100), 0x77C3);
    EXPECT_EQ(run.word(0, 0x200102), 0x775A);
    const int counted = run.word(0, 0x200200);
    EXPECT_GE(counted, run.frames_run - 1);
    EXPECT_LE(run.word(0, 0x200202), counted + 1);
}

}  // namespace
