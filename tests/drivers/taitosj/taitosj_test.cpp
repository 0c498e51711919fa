// The Taito SJ boards end to end: graphics decoded from character RAM only
// where it changed, the scrolled playfields, the PROM layer order, sprites
// and the collision registers, the graphics-ROM reader, the sound CPU's
// command NMI, timed IRQs, AY and DAC, the 68705 link, inputs, the golden
// picture and the eighteen sets with their input lists.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "boardlogic/taitosj.h"
#include "boardvideo/taitosj.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/taitosj.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6805_emitter.h"
#include "support/probes.h"
#include "support/taitosj_scenes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// Clears the board's and the video's static state first, so nothing from an earlier run, the
// decoded-element count included, leaks into this one. The result is checked with EXPECT because
// ASSERT cannot be used in a function that returns a value; callers still get the RunResult after
// a failure.
RunResult run_images(const char* name, const RegionImages& images, int frames, RunOptions ro = {}) {
    taitosj_reset_for_test();
    taitosj_video_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunResult run_scene(const char* name, const TaitosjScene& s, int frames = 8, RunOptions ro = {}) {
    return run_images(name, taitosj_images(game_list[find_game(name)], s), frames, ro);
}

// The address of copy i is worked out from the program of an empty scene, not from the one that
// ran, so this holds only while the place of the copies does not depend on the scene.
uint8_t copy_of(const RunResult& r, size_t i) { return r.mem(board_scene_copy(taitosj_program({}), i)); }

// Playfield n alone, scrolled, with cells (col * 3 + row) % 4.
struct ScrollCase {
    // Index from 0 to 2; the failure text and the comments count playfields from 1.
    int pf;
    // Flips both axes at once, by setting bits 0 and 1 of the video enable byte.
    bool flip;
};

TEST(TaitosjPlayfields, ScrollOffsetsAndColumnScrollFlippedAndNot) {
    for (const ScrollCase c : {ScrollCase{0, false}, ScrollCase{0, true}, ScrollCase{1, false}, ScrollCase{2, true}}) {
        TaitosjScene s;
        // Codes run through 0 to 3, and a step of one column (+3) or one row (+1) always changes
        // the code, so a layer placed one cell off along either axis shows up as differences.
        for (int i = 0; i < 0x400; i++) s.pf[c.pf][static_cast<size_t>(i)] = static_cast<uint8_t>(((i & 31) * 3 + (i >> 5)) % 4);
        // Each playfield owns 32 consecutive column-scroll bytes. Steps of 5 lines are not a
        // multiple of 8, so neighbouring columns also differ in their line within a cell.
        for (int i = 0; i < 32; i++) s.colscroll[static_cast<size_t>(32 * c.pf + i)] = static_cast<uint8_t>(i * 5);
        s.scroll[2 * c.pf] = 0x2D;
        s.scroll[2 * c.pf + 1] = 0x13;
        s.videoenable = static_cast<uint8_t>((0x10 << c.pf) | (c.flip ? 3 : 0));
        RunResult r = run_scene("junglek", s);
        // The fine part (low 3 bits, shifted by d) and the coarse part (multiple of 8) of the
        // scroll act separately. Playfield 1 unflipped: ((45 + 3) & 7) - 40 + 8 = -32. Flipped,
        // the coarse part changes sign: 40 + 0 + 8 = 48.
        const int sx = 0x2D, sy = 0x13, d = 3 - 2 * c.pf, o = 8 + 2 * c.pf;
        const int h = c.flip ? (sx & 0xF8) + ((sx + d) & 7) + o : ((sx + d) & 7) - (sx & 0xF8) + o;
        // Vertical offset of each column after the horizontal scroll is taken off, so the column
        // scroll travels with the layer and not with the screen. Column 4 unflipped moves by -4 *
        // 5 - 19 = -39 lines; flipped, the offsets are positive and the columns are stored in
        // reverse.
        int cols[32];
        for (int i = 0; i < 32; i++) {
            if (c.flip)
                cols[31 - i] = i * 5 + sy;
            else
                cols[i] = -i * 5 - sy;
        }
        // Playfields 1 and 2 take their colour bank from the low and high halves of colorbank[0],
        // playfield 3 from colorbank[1]. That last bank also supplies the background colour seen
        // through pen 0.
        const int bank = c.pf == 2 ? s.colorbank[1] & 7 : (s.colorbank[0] >> (4 * c.pf)) & 7;
        const auto want = [&](int x, int y) {
            const int px = ((x - h) % 256 + 256) % 256;
            const int py = ((y - cols[px / 8]) % 256 + 256) % 256;
            int col = px / 8, row = py / 8, u = px % 8, v = py % 8;
            if (c.flip) col = 31 - col, row = 31 - row, u = 7 - u, v = 7 - v;
            const int pen = taitosj_char_pen((col * 3 + row) % 4, u, v);
            return taitosj_colour(pen ? 8 * bank + pen : 8 * (s.colorbank[1] & 7));
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want,
                                      "playfield " + std::to_string(c.pf + 1) + (c.flip ? " flipped" : "")),
                  0);
    }
}

// Sprites 0 and 1 over a playfield 1 character, sprite 16 beside them.
TaitosjScene sprite_scene(uint8_t priority, bool flip) {
    TaitosjScene s;
    s.priority = priority;
    // 0x10 enables playfield 1 and 0x80 the sprites; the low two bits flip the screen.
    s.videoenable = static_cast<uint8_t>(0x90 | (flip ? 3 : 0));
    for (int i = 0; i < 0x400; i++) s.pf[0][static_cast<size_t>(i)] = 3;
    // ((13 + 3) & 7) - 8 + 8 = 0 unflipped. Flipped, the same byte moves the layer by 16, which
    // the probes have to allow for.
    s.scroll[0] = 13;  // horizontal scroll 0 with playfield 1's offsets
    // The eight left columns get blank character 0, leaving plain background where sprite 16 lies,
    // so it would be visible there if it were drawn.
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 8; col++) s.pf[0][static_cast<size_t>(row * 32 + col)] = 0;
    // Bytes are x, y, attribute and code. A sprite's box starts at (x - 1, 240 - y), so 100, 150
    // puts sprite 0 at (99, 90). Attribute 0x05 gives sprite 1 colour code 1 and a flip in x.
    const uint8_t spr[][4] = {{100, 150, 0, 8}, {140, 150, 0x05, 9}};
    for (int k = 0; k < 2; k++) std::copy(spr[k], spr[k] + 4, s.sprites.begin() + 4 * k);
    const uint8_t hidden[4] = {30, 150, 0, 8};
    std::copy(hidden, hidden + 4, s.sprites.begin() + 4 * 16);
    return s;
}

TEST(TaitosjSprites, PromOrderByPriorityFlipsAndSprites16To23NeverDrawn) {
    struct Case {
        uint8_t priority;
        bool flip;
    } cases[] = {{0, false}, {1, false}, {0, true}};
    for (const Case& c : cases) {
        RunResult r = run_scene("junglek", sprite_scene(c.priority, c.flip));
        const std::string what = "priority " + std::to_string(c.priority) + (c.flip ? " flipped" : "");
        // 24 is pen 0 of bank 3, the background; 8 + 6 is pen 6 of playfield 1's bank 1.
        const uint32_t bg = taitosj_colour(24), pf = taitosj_colour(8 + 6);
        // Sprite 0 (solid pen 3, colour code 0) and sprite 1 (code 9 in
        // colour code 1, flipped in x by its attribute).
        int x0 = 99, y0 = 90, x1 = 139, y1 = 90;
        // The flip takes a box corner (x, y) to (238 - x, 242 - y): 99 becomes 139 and 90 becomes
        // 152, so the two sprites change places.
        if (c.flip) x0 = 139, y0 = 152, x1 = 99, y1 = 152;
        // Priority 0 has the sprites above playfield 1; priority 1 has the playfield cover them,
        // so both sprite probes then expect its colour.
        const uint32_t s0 = c.priority ? pf : taitosj_colour(3);
        // Sprite 1's element pixel (0, 0): attr flip x, and the screen flips.
        const int px = c.flip ? x1 : x1 + 15, py = c.flip ? y1 + 15 : y1;
        const uint32_t s1_corner = c.priority ? pf : taitosj_colour(8 + 7);
        expect_probes(r,
                      {{x0 + 8, y0 + 8, s0},
                       {px, py, s1_corner},
                       {c.flip ? 255 - 40 : 40, c.flip ? 152 + 8 : 98, bg}},
                      what);
    }
}

TEST(TaitosjSprites, GoldenPicture) {
    TaitosjScene s = sprite_scene(0, false);
    // A step of 7 does not divide the 32 columns, so the marks shift from row to row: columns 0,
    // 7, 14 in row 0, then 3, 10, 17 in row 1.
    for (int i = 0; i < 0x400; i += 7) s.pf[1][static_cast<size_t>(i)] = 2;
    s.videoenable = 0xB0;
    RunOptions ro;
    ro.png_device_path = "\\taitosj.png";
    RunResult r = run_scene("junglek", s, 8, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/taitosj_golden.png"), "");
}

// Sprites 2 and 3 overlap in pixels, 2 and 4 only in their boxes, 17 over 2
// never counts, 25 lies on a playfield 1 block.
TaitosjScene collision_scene() {
    TaitosjScene s;
    s.videoenable = 0xB0;
    for (int row = 17; row < 20; row++)
        for (int col = 24; col < 28; col++) s.pf[0][static_cast<size_t>(row * 32 + col)] = 1;
    // Boxes of 16 x 16 from (x - 1, 240 - y): sprite 2 covers x 49-64, y 40-55 and sprite 3 x
    // 57-72, y 44-59. Sprite 4 ends at (56, 45), so it meets only the top left corner of sprite
    // 2's box, where its own image must be empty.
    const struct {
        int k;
        uint8_t b[4];
    } spr[] = {{2, {50, 200, 0, 8}}, {3, {58, 196, 0, 10}}, {4, {42, 210, 0, 10}}, {17, {52, 198, 0, 8}},
               {25, {200, 100, 0, 8}}};
    for (const auto& e : spr) std::copy(e.b, e.b + 4, s.sprites.begin() + 4 * e.k);
    return s;
}

TEST(TaitosjCollisions, AccumulateUntilResetAndSkipSprites16To23) {
    struct Case {
        bool reset;
        // 0x0C is bits 2 and 3, for sprites 2 and 3 touching each other. Bit 0 of register 3
        // stands for a sprite on playfield 1, here sprite 25.
        uint8_t reg0, reg3;
    } cases[] = {{false, 0x0C, 0x01}, {true, 0, 0}};
    for (const Case& c : cases) {
        TaitosjScene s = collision_scene();
        // At the third IRQ sprites 3 and 25 move off the screen.
        s.late_pokes = {{0xD100 + 4 * 3 + 1, 0x50}, {0xD100 + 4 * 25 + 1, 0x50}};
        // The reset comes after the moves, when nothing touches any longer, so no collision sets
        // the bits again. Without it the bits must outlast the contact that set them.
        if (c.reset) s.late_pokes.push_back({0xD508, 0});
        s.late_frame = 6;
        RunResult r = run_scene("junglek", s, 12);
        EXPECT_EQ(copy_of(r, TAITOSJ_COPY_COLLISION + 0), c.reg0) << c.reset;
        EXPECT_EQ(copy_of(r, TAITOSJ_COPY_COLLISION + 1), 0) << c.reset;
        EXPECT_EQ(copy_of(r, TAITOSJ_COPY_COLLISION + 2), 0) << c.reset;
        EXPECT_EQ(copy_of(r, TAITOSJ_COPY_COLLISION + 3), c.reg3) << c.reset;
    }
}

TEST(TaitosjGraphics, OnlyChangedCharacterRamIsDecodedAgain) {
    struct Case {
        uint16_t address;
        // Address 0 means no poke. That case must stay first, as it supplies the baseline that the
        // other decode counts are compared with.
        uint8_t value;
        int extra;
    } cases[] = {{0, 0, 0}, {0x9000, 0, 0}, {0x9000, 0xFF, 2}, {0xA800, 0x01, 2}};
    int baseline = -1;
    for (const Case& c : cases) {
        TaitosjScene s;
        s.videoenable = 0x10;
        s.scroll[0] = 13;
        if (c.address) s.late_pokes = {{c.address, c.value}};
        RunResult r = run_scene("junglek", s, 10);
        if (baseline < 0) baseline = taitosj_decoded_elements;
        // Writing 0 over the blank character's 0 must cost no decoding; a byte that really changes
        // costs two elements.
        EXPECT_EQ(taitosj_decoded_elements, baseline + c.extra) << std::hex << c.address << " " << int(c.value);
        // Character 0 fills playfield 1: its row 0 is pen 1 after 0xFF.
        const uint32_t row0 = c.address == 0x9000 && c.value ? taitosj_colour(8 + 1) : taitosj_colour(24);
        EXPECT_EQ(r.rgb(40, 16), row0) << std::hex << c.address;
        EXPECT_EQ(r.rgb(40, 17), taitosj_colour(24)) << std::hex << c.address;
    }
}

TEST(TaitosjGraphics, RomReaderAdvancesPastTheEndAndWraps) {
    Z80Emitter z(0);
    // The program has no interrupt handler, so interrupts stay disabled and the closing HALT loop
    // just idles.
    z.di();
    z.ld_sp_nn(0x8400);
    const uint16_t out = 0x8100;
    // Sets the reader's 16-bit pointer, low byte at 0xD509 and high byte at 0xD50A. Each read of
    // 0xD404 then returns one byte and advances it.
    const auto set_pointer = [&z](uint16_t p) {
        z.ld_a_n(static_cast<uint8_t>(p));
        z.ld_mem_a(0xD509);
        z.ld_a_n(static_cast<uint8_t>(p >> 8));
        z.ld_mem_a(0xD50A);
    };
    set_pointer(0x7FFE);
    for (uint16_t i = 0; i < 3; i++) z.ld_a_mem(0xD404), z.ld_mem_a(static_cast<uint16_t>(out + i));
    z.ld_a_mem(0xD509), z.ld_mem_a(static_cast<uint16_t>(out + 3));  // unmapped for reads
    set_pointer(0xFFFF);
    for (uint16_t i = 4; i < 6; i++) z.ld_a_mem(0xD404), z.ld_mem_a(static_cast<uint16_t>(out + i));
    z.label("loop");
    z.halt();
    z.jr("loop");
    TaitosjScene s;
    RegionImages images = taitosj_images(game_list[find_game("junglek")], s);
    // Replaces the scene's main program; the region has to be at least as long as the emitted
    // image, since std::copy does not check.
    std::copy(z.image().begin(), z.image().end(), images[MEMREGION_CPU1].begin());
    const std::vector<uint8_t>& gfx = images[MEMREGION_GFX1];
    RunResult r = run_images("junglek", images, 3);
    EXPECT_EQ(r.mem(out), gfx[0x7FFE]);
    EXPECT_EQ(r.mem(out + 1), gfx[0x7FFF]);
    // The third read is at 0x8000, just past the graphics ROM, and gives 0.
    EXPECT_EQ(r.mem(out + 2), 0);
    EXPECT_EQ(r.mem(out + 4), 0);  // 0xFFFF
    EXPECT_EQ(r.mem(out + 5), gfx[0]);  // the pointer wrapped to 0
    // The pointer registers move with the reads: from 0xFFFF, two reads leave 0x0001.
    EXPECT_EQ(r.cpu_mem(0, 0xD509), 1);
    EXPECT_EQ(r.cpu_mem(0, 0xD50A), 0);
}

TEST(TaitosjSound, CommandNmiUnlessMaskedTimedIrqsAndTheAyTone) {
    for (uint8_t mask : {0, 1}) {
        TaitosjScene s;
        s.command = 0x40;
        s.nmi_mask = mask;
        RunResult r = run_scene("junglek", s, 60);
        // The mask stops only the NMI: the command still reaches the sound CPU, as the next check
        // shows.
        EXPECT_EQ(r.cpu_mem(1, TAITOSJ_SOUND_NMIS), mask ? 0 : 1);
        EXPECT_EQ(r.cpu_mem(1, TAITOSJ_SOUND_LAST), 0x40);
        const int irqs = r.cpu_mem(1, TAITOSJ_SOUND_IRQS) | r.cpu_mem(1, TAITOSJ_SOUND_IRQS + 1) << 8;
        // One timed IRQ every 27.3 ms, or 81,920 cycles at 3 MHz, so about 36.6 in 60 frames.
        EXPECT_NEAR(irqs, r.frames_run / 60.0 / 0.027306667, 1.5);
        // Chip 1's tone A at 1.5 MHz / (16 x 0x40).
        const double want = r.pcm_rate * 16.0 * 0x40 / 1500000.0;
        // Only the second half of the recording is measured, leaving out the start-up. 1.5 MHz /
        // 1,024 is about 1,465 Hz.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, 0.3) << "mask " << int(mask);
    }
}

TEST(TaitosjSound, ChipOnePortADrivesTheDac) {
    TaitosjScene s;
    s.dac = true;
    RunResult r = run_scene("junglek", s, 30);
    // Taking off the constant level first keeps a steady DAC output from passing as loudness.
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2, r.pcm.size());
    EXPECT_GT(rms(ac), 1000.0);
    // About 3,400 cycles of the 3 MHz CPU a period.
    const double ms = 1000.0 * mean_period(ac, 0, ac.size()) / r.pcm_rate;
    EXPECT_GT(ms, 0.8);
    EXPECT_LT(ms, 1.6);
}

TEST(TaitosjBoard, OneIrqAFrameAndScriptedInputsReachRam) {
    TaitosjScene s;
    RunOptions ro;
    ro.keys = {{3, VK_LEFT, true}, {3, VK_COIN1, true}};
    RunResult r = run_scene("junglek", s, 20, ro);
    const int irqs = r.mem(0x8002) | r.mem(0x8003) << 8;
    EXPECT_GE(irqs, r.frames_run - 6);  // the first frames go to the block copies
    EXPECT_LE(irqs, r.frames_run);
    // Inputs are active low, so a pressed key clears its bit. The copies are not in port order:
    // the third is port 5 and the fourth port 2.
    EXPECT_EQ(copy_of(r, TAITOSJ_COPY_INPUTS + 0), 0xFE);  // port 0: left
    EXPECT_EQ(copy_of(r, TAITOSJ_COPY_INPUTS + 1), 0xFF);
    EXPECT_EQ(copy_of(r, TAITOSJ_COPY_INPUTS + 2), 0x7F);  // port 5: the dip defaults
    EXPECT_EQ(copy_of(r, TAITOSJ_COPY_INPUTS + 3), 0xFF & ~0x20);  // port 2: coin 1
}

// The Z80 leaves 0x77 at 0x8110, reads the status, sends 0x41 and waits for
// the answer. The 68705 takes the byte, answers it plus one, writes 0x5A and
// 0x5B from address 0x81FF (the low byte wraps), reads 0x8110 and writes what
// it read to 0x8130.
TEST(TaitosjMcu, BytesThroughTheLatchAndMainMemoryThroughPortB) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8400);
    // Stored before the command is sent, so the byte is in place by the time the 68705 reads
    // 0x8110.
    z.ld_a_n(0x77);
    z.ld_mem_a(0x8110);
    z.ld_a_mem(0x8801);
    z.ld_mem_a(0x8200);
    z.ld_a_n(0x41);
    z.ld_mem_a(0x8800);
    z.label("wait");
    z.ld_a_mem(0x8801);
    z.byte(0xE6), z.byte(0x02);  // AND 2: set once the answer is there
    z.jp_z("wait");
    z.ld_a_mem(0x8800);
    z.ld_mem_a(0x8201);
    z.ld_a_mem(0x8801);
    z.ld_mem_a(0x8202);
    z.label("loop");
    z.halt();
    z.jr("loop");

    using namespace m05;
    M6805Emitter m(0x80);
    // A strobe is a low pulse on one port B line: 0x02 writes 0xFD, then 0xFF to release it.
    const auto port_b = [&m](uint8_t strobe) {
        m.imm(LDA, static_cast<uint8_t>(~strobe)), m.dir(STA, 0x01);
        m.imm(LDA, 0xFF), m.dir(STA, 0x01);
    };
    const auto out_a = [&m](uint8_t v) { m.imm(LDA, v), m.dir(STA, 0x00); };
    m.label("reset");
    // All strobe lines start high, so the first pulse is a real falling edge.
    m.imm(LDA, 0xFF), m.dir(STA, 0x01);
    m.label("wait");
    m.brclr(0, 0x02, "wait");  // zaccept
    // Strobe 0x02 puts the Z80's byte on port A; 0x04 below hands port A back as the answer, 0x41
    // + 1 = 0x42.
    port_b(0x02);
    m.dir(LDA, 0x00);
    m.imm(ADD, 1);
    m.dir(STA, 0x00);
    port_b(0x04);
    // Strobes 0x80 and 0x40 latch the high and low address bytes from port A, 0x10 writes port A
    // to that address and 0x20 reads from it. The first write goes to 0x81FF and steps only the
    // low byte, so the second lands at 0x8100.
    out_a(0x81), port_b(0x80);
    out_a(0xFF), port_b(0x40);
    out_a(0x5A), port_b(0x10);
    out_a(0x5B), port_b(0x10);
    out_a(0x10), port_b(0x40);
    port_b(0x20);
    out_a(0x30), port_b(0x40);
    // Port A's output still holds the address byte 0x30, so the byte read from memory is loaded
    // from the input side and stored back before the write strobe.
    m.dir(LDA, 0x00), m.dir(STA, 0x00);
    port_b(0x10);
    m.label("done");
    m.branch(BRA, "done");
    m.vector(0x7FE, "reset");

    TaitosjScene s;
    RegionImages images = taitosj_images(game_list[find_game("elevator")], s);
    std::copy(z.image().begin(), z.image().end(), images[MEMREGION_CPU1].begin());
    std::vector<uint8_t>& mcu = images[MEMREGION_CPU3];
    // Addresses below 0x80 are the 68705's ports and RAM, so only the ROM part of the image is
    // copied.
    std::copy(m.image().begin() + 0x80, m.image().end(), mcu.begin() + 0x80);
    RunResult r = run_images("elevator", images, 4);
    EXPECT_EQ(r.mem(0x8200), 0xFD);  // zready 1, zaccept 0
    EXPECT_EQ(r.mem(0x8201), 0x42);
    // Bit 1, which the wait loop tested, is clear again once the answer has been read.
    EXPECT_EQ(r.mem(0x8202), 0xFD);  // zready set again by the read
    EXPECT_EQ(r.mem(0x81FF), 0x5A);
    EXPECT_EQ(r.mem(0x8100), 0x5B);
    EXPECT_EQ(r.mem(0x8130), 0x77);
}

// The 68705 machine on random bytes: the MCU's port-B strobes reach main
// memory at whatever addresses its program makes up.
TEST(TaitosjMcu, RandomRomsRunAndEnd) {
    RegionImages images = blank_regions(game_list[find_game("elevator")]);
    // A fixed seed makes every run use the same bytes, so a failure can be repeated.
    std::mt19937 random(65);
    for (auto& [region, bytes] : images)
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    RunResult r = run_images("elevator", images, 120);
    EXPECT_GE(r.frames_run, 120);
}

TEST(TaitosjFamily, EighteenSetsStartOnTheirMachinesWithTheirInputLists) {
    MachineDescription* const sj = &machine_taitosj;
    MachineDescription* const mcu = &machine_taitosj_mcu;
    // An empty parent stands for a set that is no clone; its clone_of entry must still exist, with
    // a null name.
    struct Row {
        const char* name;
        const char* parent;
        MachineDescription* machine;
        const InputPortTemplate* ports;
        uint32_t flags;
    } rows[] = {
        {"spaceskr", "", sj, input_ports_spaceskr, 3},       {"junglek", "", sj, input_ports_junglek, 0},
        {"junglkj2", "junglek", sj, input_ports_junglek, 0}, {"jungleh", "junglek", sj, input_ports_junglek, 0},
        {"alpine", "", sj, input_ports_alpine, 6},           {"alpinea", "alpine", sj, input_ports_alpinea, 6},
        {"timetunl", "", sj, input_ports_timetunl, 0},       {"wwestern", "", sj, input_ports_wwestern, 6},
        {"wwester1", "wwestern", sj, input_ports_wwestern, 6}, {"frontlin", "", mcu, input_ports_frontlin, 6},
        {"elevator", "", mcu, input_ports_elevator, 0},      {"elevatob", "elevator", sj, input_ports_elevator, 0},
        {"tinstar", "", mcu, input_ports_tinstar, 0},        {"waterski", "", sj, input_ports_waterski, 6},
        {"bioatack", "", sj, input_ports_bioatack, 6},       {"sfposeid", "", mcu, input_ports_sfposeid, 0},
        {"hwrace", "", sj, input_ports_hwrace, 6},           {"kikstart", "", mcu, input_ports_junglek, GAME_BROKEN},
    };
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        // Must stop the test: -1 would index before the start of the game list.
        ASSERT_GE(i, 0) << row.name;
        EXPECT_STREQ(game_list[i]->clone_of->name ? game_list[i]->clone_of->name : "", row.parent);
        EXPECT_EQ(game_list[i]->drv, row.machine) << row.name;
        EXPECT_EQ(game_list[i]->input_ports, row.ports) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_EQ(input_list_problem(row.ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(row.ports), 8) << row.name;
        RunResult r = run_scene(row.name, TaitosjScene{}, 2);
        EXPECT_GE(r.frames_run, 2) << row.name;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << row.name;
    }
}

}  // namespace
