// The Mole Attack board end to end on a 6502 board scene: the write-only
// tile RAM with its bank byte, the blanking write to 0x83FF, which writes
// redraw, the IRQ and inputs, the AY tone and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/mole.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/mole.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6502_board_scene.h"
#include "support/mole_scenes.h"

namespace {

using namespace vt;

// Describes each case as a list of 6502 writes, runs it on the whole board and reads back pixels,
// RAM, PCM or the count of cells drawn. scene() gives the empty program at 0xD000, the tests add
// steps for start-up and for the idle loop, and run() resets the global mole state before it
// starts the game. The tile writes depend on order, because a cell takes the bank byte in force
// when it is written.
M6502BoardScene scene() {
    M6502BoardScene s;
    s.origin = 0xD000;
    s.irq_steps = {};
    return s;
}

RunResult run(const M6502BoardScene& s, int frames, RunOptions ro = {}) {
    mole_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("mole", mole_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// For tests that look only at the picture or the redraw count; the tone test must not use it, as
// it needs the PCM.
RunOptions quiet() {
    RunOptions ro;
    ro.sound = false;
    return ro;
}

TEST(MoleTiles, TheBankByteChoosesElementAndSetAnd0x83FFBlanksTheLayer) {
    for (bool blank : {false, true}) {
        M6502BoardScene s = scene();
        // Each bank write applies to the cells written after it: cell 5 keeps bank 0, cell 6 takes
        // bank 1, and cell 47, at row 1, column 7 of the 40-column layer, takes bank 2.
        s.steps = {step_write(0x8000 + 5, 1), step_write(0x8400, 1), step_write(0x8000 + 6, 1),
                   step_write(0x8400, 2), step_write(0x8000 + 47, 3)};
        if (blank) s.steps.push_back(step_write(0x83FF, 0x55));
        // The layer has 40 * 25 = 1,000 cells, so 999 is the last one and offset 1000 the first
        // beyond it.
        s.steps.push_back(step_write(0x8000 + 1000, 1));  // past the layer: ignored
        RunResult r = run(s, 2, quiet());
        if (blank) {
            for (int i : {5, 6, 47, 999}) EXPECT_EQ(r.rgb((i % 40) * 8 + 3, (i / 40) * 8 + 3), 0xFF0000u) << i;
        } else {
            EXPECT_EQ(r.rgb(5 * 8 + 3, 3), 0x0000FFu) << "bank 0: tile 1";
            EXPECT_EQ(r.rgb(6 * 8 + 3, 3), 0xFF00FFu) << "bank 1: element 0x101";
            EXPECT_EQ(r.rgb(7 * 8 + 3, 8 + 3), 0x00FF00u) << "bank 2: set 1";
            EXPECT_EQ(r.rgb(0 * 8 + 3, 3), 0xFF0000u) << "unwritten cells: tile 0";
        }
    }
}

TEST(MoleTiles, WithABankTheSameByteTwiceRedrawsItsCell) {
    const struct {
        uint8_t bank;
        uint32_t redraws;
    } cases[] = {{0, 0}, {1, 1}};
    for (const auto& c : cases) {
        M6502BoardScene s = scene();
        s.steps = {step_write(0x8400, c.bank), step_write(0x8000 + 9, 1)};
        s.loop_on_irq = true;
        s.late_steps = {};
        // The idle loop writes the same byte after every IRQ.
        s.loop_steps = {step_write(0x8000 + 9, 1)};
        uint32_t before = 0;
        RunOptions ro = quiet();
        // The callback runs during the game and splits the count at frame 2. With bank 1 the total
        // is 1,002 there and 1,005 after frame 5; with bank 0 it stays at 1,000.
        ro.on_frame = [&before] {
            if (current_frame_number() == 2) before = mole.cells_drawn;
        };
        RunResult r = run(s, 5, ro);
        EXPECT_EQ(before, 1000u + 2 * c.redraws) << "every cell, then the rewritten one each frame";
        EXPECT_EQ(mole.cells_drawn - before, c.redraws * 3) << "bank " << int(c.bank);
    }
}

TEST(MoleBoard, IrqsInputsAndTheAyTone) {
    M6502BoardScene s = scene();
    // 0x8C01 selects an AY register and 0x8C00 then writes it, so each pair must keep its order.
    // Registers 0 and 1 form period 120, 0x3E in register 7 enables only tone A, and register 8
    // sets its full volume.
    s.steps = {step_write(0x8C01, 0), step_write(0x8C00, 120), step_write(0x8C01, 1), step_write(0x8C00, 0),
               step_write(0x8C01, 7), step_write(0x8C00, 0x3E), step_write(0x8C01, 8), step_write(0x8C00, 15)};
    s.loop_on_irq = true;
    s.loop_steps = {step_copy(0x8D00, 0x0210)};
    RunResult r = run(s, 12);
    EXPECT_GE(r.mem(m6502_irq_count(s)), 10);
    EXPECT_EQ(r.mem(0x0210), 0xC0) << "the switches' defaults";
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    // An AY tone cycle is 16 clocks times the period: 16 * 120 = 1,920 clocks at 2 MHz, about 42.3
    // samples at a rate of 44,100.
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 120 / 2000000.0, 0.3);
    EXPECT_EQ(input_list_problem(input_ports_mole, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_mole), 4);
}

TEST(MoleBoard, GoldenPicture) {
    M6502BoardScene s = scene();
    for (int i = 0; i < 1000; i += 3) {
        // The bank goes out before each cell and follows the row modulo 3: cell 45 is in row 1, so
        // it gets bank 1, and since 45 has bit 2 set, byte 3.
        s.steps.push_back(step_write(0x8400, uint8_t((i / 40) % 3)));
        s.steps.push_back(step_write(uint16_t(0x8000 + i), uint8_t((i & 4) ? 3 : 1)));
    }
    RunOptions ro = quiet();
    ro.png_device_path = "\\mole.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mole_golden.png"), "");
}

}  // namespace
