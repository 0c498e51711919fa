// I, Robot end to end on a synthetic 6809 program and encoded math box
// microcode: the status port, banks, lamps and windows, the polygon
// generator's dots, vectors and polygons with their clipping, the alpha
// layer, the math box's done timer and FIRQ, and the NVRAM.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "boardvideo/irobot.h"
#include "ceshell/platform.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/irobot.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/irobot_scenes.h"
#include "support/temp_root.h"

namespace {

using vt::irobot_coord;
using vt::step_write;

// Tests compare counters such as polygen_starts and firqs with exact values, so the global state
// must start fresh for each of them.
class Irobot : public ::testing::Test {
protected:
    void SetUp() override { irobot_reset_state(); }
};

uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Registers driven directly once the machine runs; the program reads the
// status right after reset.
TEST_F(Irobot, StatusBanksLampsAndWindows) {
    vt::M6809BoardScene s;
    s.steps = {vt::step_copy(0x1080, 0x0040)};
    // Values are gathered while the machine runs and checked after it ends. The bank pointers are
    // only compared as addresses then, never read through.
    struct Seen {
        uint8_t* bank2_after_page1 = nullptr;
        uint8_t* bank2_after_keep = nullptr;
        int window = -1, rom = -1, alpha = -1;
        uint8_t* bank1_after_2 = nullptr;
        uint8_t* bank1_after_keep = nullptr;
        int led0 = -1, led1 = -1;
        uint32_t mirror = 0;
        uint8_t rom_byte_before = 0, rom_byte_after = 1;
        uint8_t* region81 = nullptr;
        int starts_after_two = -1, starts_after_restart = -1, busy_after_restart = -1;
    } seen;
    bool done = false;
    int busy_later = -1, check_frame = 0;
    vt::RunOptions ro;
    ro.frames = 8;
    ro.sound = false;
    ro.on_frame = [&] {
        const int frame = current_frame_number();
        // This check stands before the early return, which would otherwise skip it once done is
        // set. Two frames after the restart the generator's 10 ms must be over.
        if (done && frame == check_frame) busy_later = irobot_state.polygen_busy;
        if (done || frame < 2) return;
        done = true;
        check_frame = frame + 2;
        seen.region81 = memory_region_base(MEMREGION_CPU1);
        irobot_out0_w(0, 0x20);
        seen.bank2_after_page1 = memory_bank_base[2];
        // Bits 5 and 6 hold 3 here, a page that leaves bank 2 where page 1 put it. The other
        // fields are 0x18 >> 3 = 3 for the window, 0x06 >> 1 = 3 for the ROM and bit 7 for the
        // alpha map.
        irobot_out0_w(0, 0x60 | 0x18 | 0x06 | 0x80);
        seen.bank2_after_keep = memory_bank_base[2];
        seen.window = irobot_state.window_mode, seen.rom = irobot_state.rom_select, seen.alpha = irobot_state.alpha_map;
        irobot_rom_banksel_w(0, 2 << 1);
        seen.bank1_after_2 = memory_bank_base[1];
        // The bank number sits above bit 0: 2 << 1 maps 0x14000, while 6 << 1 must keep that
        // mapping. Bits 4 and 5 light the two lamps in the same write.
        irobot_rom_banksel_w(0, 6 << 1 | 0x30);
        seen.bank1_after_keep = memory_bank_base[1];
        seen.led0 = platform_led_state(0), seen.led1 = platform_led_state(1);
        irobot_out0_w(0, 0x10);  // window mode 2
        irobot_sharedmem_w(0x0010, 0xAB);
        seen.mirror = irobot_sharedmem_r(0x1010);
        irobot_out0_w(0, 0x00);  // window mode 0: writes change nothing
        seen.rom_byte_before = uint8_t(irobot_sharedmem_r(0x0010));
        // Writing the complement means that a write getting through would change the byte,
        // whatever it held.
        irobot_sharedmem_w(0x0010, uint8_t(~seen.rom_byte_before));
        seen.rom_byte_after = uint8_t(irobot_sharedmem_r(0x0010));
        // The generator starts on a rising bit 2 only; a start while busy
        // restarts its 10 ms.
        irobot_statwr_w(0, 0x04);
        // Bit 2 is already high, so this write is no edge and the count stays at 1. Dropping it to
        // 0 and raising it again below makes the second start.
        irobot_statwr_w(0, 0x04);
        seen.starts_after_two = irobot_state.polygen_starts;
        irobot_statwr_w(0, 0x00);
        irobot_statwr_w(0, 0x04);
        seen.starts_after_restart = irobot_state.polygen_starts;
        seen.busy_after_restart = irobot_state.polygen_busy;
    };
    vt::RunResult r = vt::run_game("irobot", vt::irobot_images(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Without this, a callback that never acted would leave the checks below comparing default
    // values.
    ASSERT_TRUE(done);
    EXPECT_EQ(r.cpu_mem(0, 0x0040), 0x20);
    EXPECT_EQ(seen.bank2_after_page1, seen.region81 + 0x1C800);
    EXPECT_EQ(seen.bank2_after_keep, seen.region81 + 0x1C800);
    EXPECT_EQ(seen.window, 3);
    EXPECT_EQ(seen.rom, 3);
    EXPECT_EQ(seen.alpha, 1);
    EXPECT_EQ(seen.bank1_after_2, seen.region81 + 0x14000);
    EXPECT_EQ(seen.bank1_after_keep, seen.region81 + 0x14000);
    EXPECT_EQ(seen.led0, 1);
    EXPECT_EQ(seen.led1, 1);
    EXPECT_EQ(seen.mirror, 0xABu);
    EXPECT_EQ(seen.rom_byte_after, seen.rom_byte_before);
    EXPECT_EQ(seen.starts_after_two, 1);
    EXPECT_EQ(seen.starts_after_restart, 2);
    EXPECT_EQ(seen.busy_after_restart, 1);
    EXPECT_EQ(busy_later, 0);
}

// Dots (one at x 256, dropped), a vector with y1 = y2 (one slope step
// long), a polygon from x -20 to 300 clipped to 0-255, a skipped type-0
// index and a character of colour code 1 over the picture; the picture is
// drawn into A (select 0), then shown (select 1).
TEST_F(Irobot, PolygonGeneratorAndAlphaLayerPicture) {
    vt::M6809BoardScene s;
    // The window must be opened before any list word is written, since writes in window mode 0
    // change nothing.
    s.steps.push_back(step_write(0x1180, 0x10));  // window mode 2
    // The top two bits give the type (2 dots, 3 vector, 1 polygon, 0 skipped) and the low bits the
    // word where the list starts, which must match the bases 16, 32, 64 and 100 used below. 0xFFFF
    // ends the index.
    const uint16_t index[] = {0x8000 | 16, 0xC000 | 32, 0x4000 | 64, 0x0000 | 100, 0xFFFF};
    for (int i = 0; i < 5; i++) vt::irobot_poly_word(s.steps, i, index[i]);
    // Each dot is two words, x and then y, with the colour in the y word. The last dot, at (20,
    // 10), uses colour 0.
    const uint16_t dots[] = {irobot_coord(10), irobot_coord(10, 1), irobot_coord(256), irobot_coord(20, 1),
                             irobot_coord(20), irobot_coord(10, 0), 0xFFFF};
    for (int i = 0; i < 7; i++) vt::irobot_poly_word(s.steps, 16 + i, dots[i]);
    // The words are the two line numbers, the second with the colour, then the slope and the
    // starting x. A slope of 20 pixels from x 30 colours 30 to 50, so 51 must stay untouched.
    const uint16_t vector[] = {irobot_coord(50), irobot_coord(50, 2), 20 << 7, irobot_coord(30), 0xFFFF};
    for (int i = 0; i < 5; i++) vt::irobot_poly_word(s.steps, 32 + i, vector[i]);
    const uint16_t poly[] = {90, irobot_coord(300), irobot_coord(-20), irobot_coord(100, 4), 0, irobot_coord(120),
                             0xFFFF, 0xFFFF};
    for (int i = 0; i < 8; i++) vt::irobot_poly_word(s.steps, 64 + i, poly[i]);
    const uint16_t left[] = {0, irobot_coord(120), 0, irobot_coord(200)};
    for (int i = 0; i < 4; i++) vt::irobot_poly_word(s.steps, 90 + i, left[i]);
    // If the type-0 entry were drawn as dots, it would leave a white one at (5, 5).
    const uint16_t skipped[] = {irobot_coord(5), irobot_coord(5, 7), 0xFFFF};
    for (int i = 0; i < 3; i++) vt::irobot_poly_word(s.steps, 100 + i, skipped[i]);
    s.steps.push_back(step_write(0x1800, 0x00));  // colour 0: grey 168
    // 0x04 raises bit 2 and starts the generator with the select bit, bit 1, at 0. 0x06 then
    // changes only the select, and since bit 2 stays high nothing is drawn again.
    for (uint8_t v : {0x01, 0x00, 0x04, 0x06}) s.steps.push_back(step_write(0x1140, v));
    // Row 25, column 5 covers pixels (40, 200) to (47, 207), the two corners probed below.
    s.steps.push_back(step_write(0x1C00 + 25 * 32 + 5, 0x41));
    vt::RunOptions ro;
    ro.frames = 6;
    ro.png_device_path = "\\irobot.png";
    vt::RunResult r = vt::run_game("irobot", vt::irobot_images(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(10, 10), rgb(255, 0, 0));
    EXPECT_EQ(r.rgb(20, 10), rgb(168, 168, 168));
    EXPECT_NE(r.rgb(5, 5), rgb(255, 255, 255));
    for (int x = 30; x <= 50; x++) EXPECT_EQ(r.rgb(x, 50), rgb(0, 255, 0)) << x;
    EXPECT_NE(r.rgb(51, 50), rgb(0, 255, 0));
    for (auto [x, y] : {std::pair{0, 100}, {255, 100}, {0, 119}, {255, 119}}) EXPECT_EQ(r.rgb(x, y), rgb(0, 0, 255)) << x << "," << y;
    EXPECT_NE(r.rgb(0, 120), rgb(0, 0, 255));
    EXPECT_NE(r.rgb(0, 99), rgb(0, 0, 255));
    EXPECT_EQ(r.rgb(40, 200), rgb(144, 144, 144));
    EXPECT_EQ(r.rgb(47, 207), rgb(144, 144, 144));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/irobot_golden.png"), "");
}

// Lists that run to the buffer's last word read past it as list ends.
TEST_F(Irobot, ListsRunningToTheLastWordStayInTheBuffer) {
    bool done = false;
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 2) return;
        done = true;
        uint16_t* p = reinterpret_cast<uint16_t*>(memory_region_base(MEMREGION_CPU2) + 0xE000);
        // The filler is not 0xFFFF, so no list finds an end of its own before the buffer's last
        // word, 2047.
        for (int i = 0; i < 2048; i++) p[i] = irobot_coord(10, 1);
        // A vector takes four words, so the one at 2045 needs word 2048, and the polygon at 2047
        // has only its first word inside. The dot at 2046 just fits, but the search for the next
        // one does not.
        p[0] = 0x4000 | 2040, p[1] = 0xC000 | 2045, p[2] = 0x8000 | 2046, p[3] = 0x4000 | 2047, p[4] = 0xFFFF;
        p[2044] = 0, p[2045] = irobot_coord(250);  // right edge entries run off the end
        irobot_run_polygon_generator();
    };
    vt::RunResult r = vt::run_game("irobot", vt::irobot_images({}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(done);
}

// An op 0 that ends the run arms the done timer at 0; a start while busy
// restarts it at 200 ns a cycle, and the FIRQ comes once.
TEST_F(Irobot, MathboxDoneTimerAndOneFirq) {
    // Flags 0x30 mark the last op of both programs; here that is op 0 itself, so no cycles are
    // counted.
    std::vector<vt::MbOp> ends_at_once(1);
    ends_at_once[0].flags = 0x40 | 0x30;
    std::vector<vt::MbOp> five_cycles(2);
    five_cycles[0].cycle_code = 3, five_cycles[0].flags = 0x40 | 0x04 | 0x08;
    five_cycles[1].cycle_code = 0, five_cycles[1].flags = 0x40 | 0x04 | 0x08 | 0x30;
    struct Case {
        const std::vector<vt::MbOp>* code;
        double first, restart;
    };
    // For five cycles the first start expects 5 / 12 MHz, about 0.42 microseconds, and the restart
    // 5 * 200 ns = 1 microsecond. Zero cycles give 0 both ways.
    for (const Case c : {Case{&ends_at_once, 0.0, 0.0}, Case{&five_cycles, 5 / 12e6, 5 * 2e-7}}) {
        // SetUp runs once per test, but this loop runs two machines, and firqs must be 1 for each.
        irobot_reset_state();
        double first = -1, restart = -1;
        bool done = false;
        vt::RunOptions ro;
        ro.frames = 5;
        ro.sound = false;
        ro.on_frame = [&] {
            if (done || current_frame_number() < 2) return;
            done = true;
            irobot_statwr_w(0, 0x10);
            first = irobot_state.last_done_delay;
            // Bit 4 has to fall before it can start the math box again. All three writes happen in
            // one callback, so the first run still counts as busy.
            irobot_statwr_w(0, 0x00);
            irobot_statwr_w(0, 0x10);
            restart = irobot_state.last_done_delay;
        };
        vt::RunResult r = vt::run_game("irobot", vt::irobot_images({}, *c.code), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_DOUBLE_EQ(first, c.first);
        EXPECT_DOUBLE_EQ(restart, c.restart);
        EXPECT_EQ(irobot_state.firqs, 1);
        EXPECT_EQ(irobot_state.mathbox_busy, 0);
    }
}

// The nibbles survive a second run; a file of 255 bytes is ignored.
TEST_F(Irobot, NvramSurvivesASecondRunAndAShortFileIsIgnored) {
    // All three runs share this root, which is how the file written by one reaches the next.
    const vt::TempRoot root;
    vt::RunOptions o;
    o.root = root.string();
    o.frames = 4;
    o.sound = false;
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\irobot.nv";
    vt::M6809BoardScene writer;
    // Only the low nibble is kept, so 0x5A comes back as 0x0A. The two addresses are the first and
    // last of the 256 bytes.
    writer.steps = {step_write(0x1200, 0x5A), step_write(0x12FF, 0x0C)};
    vt::RunResult first = vt::run_game("irobot", vt::irobot_images(writer), o);
    ASSERT_EQ(first.fetched.size(), 256u);
    EXPECT_EQ(first.fetched[0], 0x0A);
    EXPECT_EQ(first.fetched[0xFF], 0x0C);
    o.settings_saved = true;
    vt::M6809BoardScene reader;
    reader.reads = {0x1200, 0x12FF};
    vt::RunResult second = vt::run_game("irobot", vt::irobot_images(reader), o);
    EXPECT_EQ(second.cpu_mem(0, vt::m6809_copy(reader, 0)), 0x0A);
    EXPECT_EQ(second.cpu_mem(0, vt::m6809_copy(reader, 1)), 0x0C);
    const std::filesystem::path file = root.nvram_file("irobot");
    // The cut removes only the last byte, so the first still holds 0x0A. Reading 0x00 in the third
    // run therefore shows that none of the short file was loaded.
    std::filesystem::resize_file(file, 255);
    errorlog_capture(true);
    // Lines captured earlier are dropped, so the message found below must come from the third run.
    errorlog_clear_captured();
    vt::RunResult third = vt::run_game("irobot", vt::irobot_images(reader), o);
    errorlog_capture(false);
    EXPECT_EQ(third.cpu_mem(0, vt::m6809_copy(reader, 0)), 0x00);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);
}

// The suite has its own name because GoogleTest does not allow TEST and TEST_F to share one. Both
// helpers return an empty string when they find no problem.
TEST(IrobotEntry, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_irobot), "");
    EXPECT_EQ(vt::missing_file_problem("irobot", vt::irobot_images({}), "ir111.bin"), "");
}

}  // namespace
