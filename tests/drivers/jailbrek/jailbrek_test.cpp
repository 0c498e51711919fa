// The Jail Break board end to end: the interrupt gates the reset clears, the
// row scroll wrapping in the double-width field, the full refresh, the
// speech lines and status, sprites, inputs, the golden picture and the ROM
// set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/jailbrek.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/romload.h"
#include "drivers/jailbrek.h"
#include "soundchips/vlm5030.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/jailbrek_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// The frames argument replaces ro.frames, so a value set in the options by a caller has no effect.
// The result check is not fatal: after a bad start the output is printed and the tests go on with
// whatever the run returned.
RunResult run(const JailbrekScene& s, int frames = 4, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game("jailbrek", jailbrek_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The 6809 stores words high byte first, so the byte at the lower address is shifted up: 0x01 then
// 0xF4 reads as 500.
int count16(const RunResult& r, uint16_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }

TEST(JailbrekBoard, NoInterruptUntil2044GetsBit0ForNmisOrBit1ForTheIrq) {
    struct Case {
        uint8_t enable;
        bool nmi, irq;
    };
    for (const Case& c : {Case{0x00, false, false}, Case{0x01, true, false}, Case{0x02, false, true}}) {
        JailbrekScene s;
        // The 0x00 case writes nothing at all, so it tests the state the reset leaves, not a
        // written zero.
        if (c.enable) s.steps.push_back(step_write(0x2044, c.enable));
        RunResult r = run(s, 24);
        const M6809BoardScene m = jailbrek_program(s);
        const int nmis = count16(r, m6809_nmi_count(m)), irqs = count16(r, m6809_irq_count(m));
        // The NMI is expected 500 times a second whatever the frame rate: 24 frames at 60 a second
        // would give 200. The margins allow for the time before the enable is written and for the
        // frame in which the run stops.
        EXPECT_NEAR(nmis, c.nmi ? 500.0 * r.frames_run / 60.0 : 0.0, 10.0) << int(c.enable);
        EXPECT_NEAR(irqs, c.irq ? r.frames_run : 0, 2) << int(c.enable);
    }
}

TEST(JailbrekScreen, RowScroll0134WrapsInThe512PixelField) {
    // Row 6 at -0x134: column 40 (x 320) comes to x 12, column 0 to x 204.
    // Row 7 stays still.
    JailbrekScene s;
    s.cell(6, 40, 1, 2), s.cell(6, 0, 1, 2), s.cell(7, 2, 1, 2);
    // The low byte of row 6's scroll goes to 0x2000 + row and its ninth bit to 0x2020 + row, here
    // 0x34 and 0x01 for 0x134, or 308. Column 40 then lands at 320 - 308 = 12 and column 0 at 0 -
    // 308 + 512 = 204.
    s.steps.push_back(step_write(0x2006, 0x34));
    s.steps.push_back(step_write(0x2026, 0x01));
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(12, 48), jailbrek_char_rgb(2, 3));
    EXPECT_EQ(r.rgb(204, 48), jailbrek_char_rgb(2, 3));
    EXPECT_EQ(r.rgb(16, 56), jailbrek_char_rgb(2, 3));
    // The scrolled cell covers x 12 to 19, so x 20 is the first pixel past it and must show the
    // empty background.
    EXPECT_EQ(r.rgb(20, 50), jailbrek_char_rgb(0, 0));
}

TEST(JailbrekScreen, AFullRefreshRedrawsAll2048Cells) {
    std::vector<int> result;
    RunOptions ro;
    ro.on_frame = [&] {
        // The hook is called again on later frames; the results already stored keep the experiment
        // to one go, and it waits until the board has its bitmap and video RAM.
        if (!result.empty() || !video_temp_bitmap || !videoram) return;
        Bitmap* t = video_temp_bitmap;
        auto pen = [t](int x, int y) -> uint32_t {
            // A line holds 16-bit pens in a 16-bit bitmap and single bytes otherwise, so the depth
            // decides how x is scaled.
            return t->depth == 16 ? reinterpret_cast<uint16_t*>(t->line[y])[x] : t->line[y][x];
        };
        Bitmap* dest = host_bitmap_alloc(256, 256, t->depth);
        if (!dest) return;
        const uint32_t before = pen(0, 0);
        // The codes change behind the driver's back with the marks cleared, so a normal update has
        // no reason to redraw a cell.
        for (int n = 0; n < 0x800; n++) videoram[n] = 2, video_dirty_cells[n] = 0;  // no cell marked
        jailbrek_video_update(dest, 0);
        int unchanged = 0;
        for (int n = 0; n < 0x800; n++) unchanged += pen(8 * (n % 64), 8 * (n / 64)) == before;
        result.push_back(unchanged);
        // The second argument asks for the full refresh, which must redraw every cell although
        // none is marked.
        jailbrek_video_update(dest, 1);
        const uint32_t after = pen(0, 0);
        int redrawn = 0;
        // Looking three pixels into each cell, not at its corner, also shows that the inside of
        // the character was drawn.
        for (int n = 0; n < 0x800; n++) redrawn += pen(8 * (n % 64) + 3, 8 * (n / 64) + 3) == after;
        result.push_back(redrawn);
        // Without this the two counts could both reach 2048 with a character that looks the same
        // as the old one.
        result.push_back(after != before);
        host_bitmap_free(dest);
    };
    run(JailbrekScene{}, 3, ro);
    EXPECT_EQ(result, (std::vector<int>{2048, 2048, 1}));
}

TEST(JailbrekSound, ThePhraseLatchedAt5000StartsWhenBit1OfThe4000WriteFalls) {
    struct Case {
        uint8_t phrase;
        bool fall;
        bool speaks;
    };
    for (const Case& c : {Case{2, true, true}, Case{2, false, false}, Case{0, true, false}}) {
        JailbrekScene s;
        s.steps = {step_write(0x2044, 0x02)};
        s.reads = {0x6000};
        s.late_steps = {step_write(0x5000, c.phrase), step_write(0x4000, 0x02)};
        // Bit 1 was raised by the write before, so this zero makes the falling edge. The case
        // without it leaves phrase 2 latched and must stay silent.
        if (c.fall) s.late_steps.push_back(step_write(0x4000, 0x00));
        bool busy_seen = false;
        // The address comes from the finished program, so it is worked out after the last step has
        // been added.
        const uint16_t copy = m6809_copy(jailbrek_program(s), 0);
        RunOptions ro;
        // The speech chip is busy only while it talks, so the program's copy of 0x6000 is looked
        // at on each frame; its value at the end of the run could be idle again.
        ro.on_frame = [&] {
            const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
            if (ram && ram[copy] == 1) busy_seen = true;
        };
        RunResult r = run(s, 20, ro);
        const double level = rms(ac_part(r.pcm, 0));
        if (c.speaks) {
            EXPECT_GT(level, 20.0) << int(c.phrase);
            EXPECT_TRUE(busy_seen);
        } else {
            EXPECT_LT(level, 1.0) << int(c.phrase) << " " << c.fall;
        }
    }
}

TEST(JailbrekBoard, InputsReachRamAndTheListHolds) {
    JailbrekScene s;
    s.steps = {step_write(0x2044, 0x02)};
    s.reads = {0x3300, 0x3301, 0x3303, 0x3100};
    RunOptions ro;
    ro.keys = {{2, VK_LEFT, true}, {2, VK_COIN1, true}};
    RunResult r = run(s, 6, ro);
    const M6809BoardScene m = jailbrek_program(s);
    // Pressed inputs read as 0: each held key pulls bit 0 of its port low, giving 0xFE, while the
    // third port has neither key and stays 0xFF.
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 0)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 1)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 3)), 0x7D);
    EXPECT_EQ(input_list_problem(input_ports_jailbrek), "");
}

TEST(JailbrekScreen, SpritesAndGoldenPicture) {
    JailbrekScene s;
    // Every third row gets a cell every five columns, starting at row % 5, with codes 1 and 2 in
    // turn and the colour following the column.
    for (int row = 1; row < 31; row += 3)
        for (int col = row % 5; col < 64; col += 5) s.cell(row, col, static_cast<uint8_t>(1 + (col / 5) % 2), static_cast<uint8_t>(col % 16));
    // Row 4 moves by 32 pixels and row 10 by 0x134, so the golden picture also holds a short
    // scroll and one that wraps.
    s.steps.push_back(step_write(0x2004, 0x20));
    s.steps.push_back(step_write(0x200A, 0x34)), s.steps.push_back(step_write(0x202A, 0x01));
    const uint8_t sprites[][4] = {{1, 0x03, 60, 80}, {2, 0x04, 66, 86}, {1, 0x95, 0x10, 120}, {1, 0x06, 200, 200}};
    // Sprites lie four bytes apart from 0x1000, so sprite 2 starts at 0x1008.
    for (int n = 0; n < 4; n++)
        for (int b = 0; b < 4; b++) s.steps.push_back(step_write(static_cast<uint16_t>(0x1000 + 4 * n + b), sprites[n][b]));
    RunOptions ro;
    ro.png_device_path = "\\jailbrek.png";
    RunResult r = run(s, 4, ro);
    EXPECT_EQ(r.rgb(62, 82), jailbrek_sprite_rgb(3, 2));
    // The point is 13 pixels right of sprite 0's left edge and 7 right of sprite 1's, so both
    // cover it and sprite 0 shows through.
    EXPECT_EQ(r.rgb(73, 92), jailbrek_sprite_rgb(3, 2));  // sprite 1's pen 9 is see-through
    EXPECT_EQ(r.rgb(79, 92), jailbrek_char_rgb(0, 0));
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/jailbrek_golden.png"), "");
}

TEST(JailbrekFamily, TheSetWithoutChecksumsStartsWithNoGoodDumpKnown) {
    // The run helper also expects a result of 0, so the missing checksums may cause a message but
    // must not stop the start.
    RunResult r = run(JailbrekScene{}, 2);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
    EXPECT_EQ(undumped_file_problem("jailbrek", jailbrek_images(JailbrekScene{}), "jailb8c.bin"), "");
}

}  // namespace
