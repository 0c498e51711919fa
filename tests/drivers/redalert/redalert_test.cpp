// The Red Alert board end to end: bitmap cells recoloured by the colour
// register, characters redefined in RAM and redrawn once, the coin NMI, the
// sound command's NMI and the AY behind its latches, the 8085A's RST 7.5,
// the golden picture and the entry.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/redalert.h"
#include "boardvideo/redalert.h"
#include "core/driver.h"
#include "drivers/redalert.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/redalert_scenes.h"

namespace {

using namespace vt;

// Expected screen colours as 0xRRGGBB. BACKGROUND is what a cell shows with nothing lit in it, as
// cell 35 does in the first test.
constexpr uint32_t BACKGROUND = 0x4080FF, MAGENTA = 0xFF00FF, YELLOW = 0xFFFF00;

// The board's logic and video state outlives a run, so both are reset before each start and tests
// may still read it afterwards. A failed start is only an EXPECT, so the caller goes on with
// whatever result came back.
RunResult run_scene(const RedalertScene& s, int frames = 3, RunOptions ro = {}) {
    redalert_logic_reset_for_test();
    redalert_video_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("redalert", redalert_images(game_list[find_game("redalert")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Cell i lies at x = 248 - 8 (i >> 5), y = 8 (i & 31).
int cell_x(int i) { return 248 - 8 * (i >> 5); }
// Cell 33 is at x 240, y 8 and cell 34 right below it at y 16: numbers run down the screen, and 32
// more moves one column left.
int cell_y(int i) { return 8 * (i & 31); }

// Queues the cell's eight bitmap rows; cell 33 takes 0x2108-0x210F. The colour comes from the last
// 0xC150 step queued before it, so the order of steps matters.
void fill_cell(RedalertScene& s, int cell, uint8_t byte) {
    for (int row = 0; row < 8; row++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x2000 + 8 * cell + row), byte));
}

TEST(RedalertVideo, AnUnchangedByteAfterAColourChangeRecoloursItsCell) {
    RedalertScene s;
    s.main.steps.push_back(step_write(0xC150, 2));  // magenta
    fill_cell(s, 33, 0xFF);
    fill_cell(s, 34, 0xFF);
    s.main.steps.push_back(step_write(0xC150, 0x0D));  // 5 (AND 7): yellow
    // This is address 0x210B. A write handler that skipped equal bytes would leave the cell
    // magenta.
    s.main.steps.push_back(step_write(0x2000 + 8 * 33 + 3, 0xFF));  // one row of cell 33 rewritten as it was
    RunResult r = run_scene(s);
    // The second probe is in row 7 while only row 3 was rewritten, so it shows that the whole cell
    // takes the new colour. Cell 34, not rewritten, keeps the old one.
    expect_probes(r, {{cell_x(33), cell_y(33), YELLOW}, {cell_x(33) + 7, cell_y(33) + 7, YELLOW},
                      {cell_x(34), cell_y(34), MAGENTA}, {cell_x(35), cell_y(35), BACKGROUND}},
                  "recolour");
}

TEST(RedalertVideo, ARedefinedCharacterRedrawsEveryCellShowingItOnce) {
    RedalertScene s;
    for (int cell : {40, 41, 75}) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4000 + cell), 5));
    // The 40 here is code 5 times 8 rows, not cell 40.
    for (int row = 0; row < 8; row++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4800 + 40 + row), 0xFF));
    // The first frame's loop turns row 0 off; later passes write it unchanged.
    s.main.loop_on_irq = true;
    s.main.loop_steps = {step_write(0x4800 + 40, 0x00)};
    RunResult r = run_scene(s, 4);
    // Three cells show the character and the loop repeats its write, yet two decodes are expected;
    // decoding per cell or per unchanged write would raise the count.
    EXPECT_EQ(redalert_video.char_decodes, 2u);
    for (int cell : {40, 41, 75}) {
        EXPECT_EQ(r.rgb(cell_x(cell) + 3, cell_y(cell) + 0), BACKGROUND) << cell << ": row 0 redefined";
        EXPECT_EQ(r.rgb(cell_x(cell) + 3, cell_y(cell) + 1), YELLOW) << cell;
    }
}

TEST(RedalertVideo, CharactersFromOneNinetyTwoLieBehindTheBitmap) {
    RedalertScene s;
    // Character 200 (two planes: pen 3) in cells 36 and 37; cell 37's bitmap lit.
    for (int row = 0; row < 8; row++) {
        // Codes from 128 up have a plane at 0x4400 and one at 0x4C00. Code 200 is entry 72 there
        // (200 - 128), so its rows start at 0x4640 and 0x4E40.
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4400 + 72 * 8 + row), 0xFF));
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4C00 + 72 * 8 + row), 0xFF));
    }
    s.main.steps.push_back(step_write(0x4000 + 36, 200));
    s.main.steps.push_back(step_write(0x4000 + 37, 200));
    s.main.steps.push_back(step_write(0xC150, 2));
    fill_cell(s, 37, 0xFF);
    RunResult r = run_scene(s);
    // Colour code 3 of the two-bit table, pen 3: colour 1 (blue).
    EXPECT_EQ(r.rgb(cell_x(36) + 2, cell_y(36) + 2), 0x0000FFu);
    EXPECT_EQ(r.rgb(cell_x(37) + 2, cell_y(37) + 2), MAGENTA);
}

TEST(RedalertInterrupts, AHeldCoinGivesOneNmiThenIrqs) {
    RedalertScene s;
    RunOptions ro;
    // No release is listed, so the coin stays down to the end; an NMI repeated while it is held
    // would push the count past 1.
    ro.keys = {{1, VK_COIN1, true}};
    RunResult r = run_scene(s, 8, ro);
    EXPECT_EQ(r.mem(m6502_nmi_count(s.main)), 1);
    EXPECT_GE(r.mem(m6502_irq_count(s.main)), 5);
}

TEST(RedalertSound, CommandsReachTheAyPortAndOnlyClearBit7Interrupts) {
    for (uint8_t command : {uint8_t{0x85}, uint8_t{0x05}}) {
        RedalertScene s;
        s.main.steps.push_back(step_write(0xC160, command));
        // Each audio IRQ reads AY port A through the latches.
        s.sound.irq_steps = {step_write(0x1001, 14), step_write(0x1000, 3), step_write(0x1000, 1),
                             step_copy(0x1001, 0x0090)};
        // Tone A has period 100. In register 7, 0x3E enables tone A alone and leaves port A an
        // input, which the read of register 14 needs.
        s.ay(0, 100);
        s.ay(1, 0);
        s.ay(7, 0x3E);
        s.ay(8, 15);
        RunResult r = run_scene(s, 20);
        const std::vector<uint8_t>& audio = r.cpu_memory.at(1);
        EXPECT_EQ(audio.at(0x0090), command);
        EXPECT_EQ(audio.at(m6502_nmi_count(s.sound)), command & 0x80 ? 0 : 1) << int(command);
        // The count is 16 bits, low byte first; 300 would not fit in one byte.
        EXPECT_GE(audio.at(m6502_irq_count(s.sound)) | audio.at(m6502_irq_count(s.sound) + 1) << 8, 300);
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        // One AY tone cycle is 16 * 100 clocks at 2 MHz, or 800 microseconds, here converted to
        // samples.
        EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 100 / 2000000.0, 0.3);
    }
}

TEST(RedalertThirdCpu, CountsItsRst75EntriesAndTheCommandIsKept) {
    RedalertScene s;
    // Every frame a command with bit 7: an interrupt, and 0x25 kept.
    s.main.irq_steps = {step_write(0xC130, 0xA5)};
    RunResult r = run_scene(s, 6);
    const int irqs = r.mem(m6502_irq_count(s.main));
    EXPECT_GE(irqs, 4);
    // Each main IRQ sends one command with bit 7 set, so the two counts must match exactly.
    EXPECT_EQ(r.cpu_memory.at(2).at(REDALERT_RST75_COUNT), irqs);
    EXPECT_EQ(redalert_8085_command_r(0), 0x25u);
}

TEST(RedalertFamily, GoldenPicture) {
    RedalertScene s;
    for (int c = 0; c < 8; c++) {
        s.main.steps.push_back(step_write(0xC150, static_cast<uint8_t>(c)));
        // Colour c fills four cells of column 4 + c, from x 216 for colour 0 to x 160 for colour
        // 7, alternating two patterns.
        for (int k = 0; k < 4; k++) fill_cell(s, 32 * (4 + c) + 8 + k, static_cast<uint8_t>(k & 1 ? 0xAA : 0xF0));
    }
    for (int row = 0; row < 8; row++) {
        // The edge bits stay while a third bit steps right over four rows (0xC1, 0xA1, 0x91,
        // 0x89), so a mirrored character would differ.
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4800 + 8 + row), static_cast<uint8_t>(0x81 | (0x40 >> (row & 3)))));
        // With 0xCC in the other plane, 0xF0 gives each of the four pens two pixels in every row.
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4400 + 8 + row), 0xF0));
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4C00 + 8 + row), 0xCC));
    }
    for (int k = 0; k < 12; k++) {
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4000 + 32 * 20 + 4 + k), 1));
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4000 + 32 * 22 + 4 + k), 129));
    }
    RunOptions ro;
    ro.png_device_path = "\\redalert.png";
    RunResult r = run_scene(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/redalert_golden.png"), "");
}

TEST(RedalertFamily, TheEntryStartsWithItsInterrupts) {
    const int i = find_game("redalert");
    // Must stop the test here, since a negative index would be used on game_list below.
    ASSERT_GE(i, 0);
    EXPECT_EQ(game_list[i]->drv, &machine_redalert);
    EXPECT_EQ(game_list[i]->flags, 0x96u);
    RedalertScene s;
    // The inputs are copied again on every IRQ, so RAM ends with the values read after the key
    // went down in frame 1.
    s.main.irq_steps = {step_copy(0xC110, 0x0300), step_copy(0xC100, 0x0301)};
    RunOptions ro;
    ro.keys = {{1, VK_START1, true}};
    RunResult r = run_scene(s, 3, ro);
    EXPECT_GE(r.frames_run, 3);
    EXPECT_EQ(r.mem(0x0300), 0x01);  // start 1, active high
    EXPECT_EQ(r.mem(0x0301), 0x10);  // the switches' defaults
    EXPECT_EQ(input_list_problem(input_ports_redalert, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_redalert), 5);
}

}  // namespace
