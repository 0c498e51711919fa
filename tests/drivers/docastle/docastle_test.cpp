// The Do! Castle boards end to end: the shared-buffer handshake between the
// two Z80s, the character layer drawn behind and in front of the sprites on
// both machines, the pen-15 holes, the flip driven by the second CPU, its
// eight IRQs a frame and its four SN76496, the golden picture and the ten
// ROM sets with their five input lists.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/docastle.h"
#include "boardvideo/docastle.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/docastle.h"
#include "support/board_harness.h"
#include "support/docastle_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// The link buffers and the flip are globals that outlive a run, as the check of docastle_buffer1
// after run_docastle shows, so both are reset first or one test's state would reach the next. The
// frames argument overwrites ro.frames, and a bad result is reported without stopping the test.
RunResult run_docastle(const char* name, const RegionImages& images, int frames, RunOptions ro = {}) {
    docastle_reset_buffers_for_test();
    docastle_reset_flip_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunResult run_scene(const char* name, const DocastleScene& s, int frames = 4, RunOptions ro = {}) {
    return run_docastle(name, docastle_images(game_list[find_game(name)], s), frames, ro);
}

// A hand-written main CPU program replaces the scene's own, while the second CPU keeps the one
// from docastle_images. The main program leaves its findings in work RAM, which is read back after
// the run.
TEST(DocastleLink, OnlyOffset8ParksTheMainCpuUntilTheSecondCpuWritesA8) {
    for (const char* game : {"docastle", "dorunrun"}) {
        const bool runrun = std::string(game) == "dorunrun";
        const uint16_t ram = runrun ? 0x2000 : 0x8000;
        // F is a 16-bit interrupt count that also takes the byte at ram + 0x101, so the one-byte
        // results begin at ram + 0x102.
        const uint16_t F = ram + 0x100, M1 = ram + 0x102, V = ram + 0x103, F1 = ram + 0x104, F2 = ram + 0x105;
        Z80Emitter z(0);
        z.di();
        z.ld_sp_nn(static_cast<uint16_t>(ram + 0x400));
        z.im(1);
        z.jp("main");
        // Interrupt mode 1 enters at 0x38. The handler keeps AF and HL because it can break in
        // between any load and store of the main code.
        z.org(0x38);
        z.push_af();
        z.push_hl();
        z.ld_hl_mem(F);
        z.inc_hl();
        z.ld_mem_hl(F);
        z.pop_hl();
        z.pop_af();
        z.ei();
        z.reti();
        z.org(0x100);
        z.label("main");
        // Clearing F and filling the result cells happens with interrupts still off. The 0xEE is
        // none of the expected values, so a cell the program never reaches fails its check.
        z.ld_hl_nn(0);
        z.ld_mem_hl(F);
        z.ld_a_n(0xEE);
        for (uint16_t a : {M1, V, F1, F2}) z.ld_mem_a(a);
        z.ei();
        // This loop runs in the emitter, so the Z80 gets eight load and store pairs in a row,
        // putting 0 at 0xA000 up to 7 at 0xA007.
        for (uint8_t i = 0; i < 8; i++) {
            z.ld_a_n(i);
            z.ld_mem_a(static_cast<uint16_t>(0xA000 + i));
        }
        // Only the low byte of F is copied. It is still 0 if no interrupt arrived during the eight
        // writes, which a parked CPU could not manage.
        z.ld_a_mem(F);
        z.ld_mem_a(M1);
        z.halt(), z.halt(), z.halt();
        z.ld_a_mem(0xA008);  // the NMI to the second CPU, then parked until its 40th IRQ
        z.ld_mem_a(V);
        z.ld_a_mem(0xA000);  // the second CPU's IRQ count
        z.ld_mem_a(F1);
        z.ld_a_n(0x33);
        z.ld_mem_a(0xA008);  // parked until its 80th IRQ
        z.ld_a_mem(0xA000);
        z.ld_mem_a(F2);
        z.label("loop");
        z.halt();
        z.jr("loop");
        DocastleScene s;
        s.dorunrun_map = runrun;
        RegionImages images = docastle_images(game_list[find_game(game)], s);
        // Only the start of the region is overwritten, as far as the emitted program reaches.
        std::copy(z.image().begin(), z.image().end(), images[MEMREGION_CPU1].begin());
        // At eight IRQs a frame the 80th comes after 10 frames, so 14 leave room for the last
        // result to be stored.
        RunResult r = run_docastle(game, images, 14);
        EXPECT_EQ(r.mem(M1), 0) << game;     // B[0]-B[7] in the first frame, never parked
        EXPECT_EQ(r.mem(V), 0x11) << game;   // the A[8] of the read, written while nobody waited
        EXPECT_EQ(r.mem(F1), 40) << game;    // restarted by the second CPU's 40th IRQ
        EXPECT_EQ(r.mem(F2), 80) << game;    // and by its 80th
        EXPECT_EQ(r.cpu_mem(1, DOCASTLE_SUB_NMIS), 1) << game;
        EXPECT_EQ(r.cpu_mem(1, DOCASTLE_SUB_B3), 3) << game;
        EXPECT_EQ(docastle_buffer1[8], 0x33) << game;
    }
}

// Rows 4-27: pen-3 characters on the left half, pen-10 ones on the right, in
// colours of their own; a marker at (5, 6) and code 257 at (20, 8).
DocastleScene layered(bool runrun) {
    DocastleScene s;
    s.dorunrun_map = runrun;
    for (int c = 4 * 32; c < 28 * 32; c++) {
        s.video[static_cast<size_t>(c)] = static_cast<uint8_t>(c % 32 < 16 ? 1 : 2);
        // Colours change every five cells and, as 5 does not divide 32, the bands shift from row
        // to row. The modulo keeps bit 0x20 clear, which would otherwise select another character.
        s.colour[static_cast<size_t>(c)] = static_cast<uint8_t>((c / 5) % 32);
    }
    s.video[6 * 32 + 5] = 3;
    // Bit 0x20 of the colour byte adds 8 x 0x20 = 256 to the code, so code 1 becomes 257 while its
    // colour stays 276 / 5 % 32 = 23.
    s.video[8 * 32 + 20] = 1, s.colour[8 * 32 + 20] |= 0x20;
    // {Y, X, attr, code}: solid sprites over each half, a holed one over each
    // half, and one without any pen above 7.
    const uint8_t spr[] = {80, 100, 5, 1, 80, 136, 6, 1, 120, 60, 7, 2, 120, 180, 8, 2, 160, 100, 9, 3};
    std::copy(std::begin(spr), std::end(spr), s.sprites.begin());
    return s;
}

struct CharPixel {
    int pen, colour;
};

CharPixel layered_char(const DocastleScene& s, int x, int y) {
    // Pixel (165, 70) falls in column 20, row 8, which is cell 276, the one with code 257.
    const int cell = (y / 8) * 32 + x / 8;
    const int code = s.video[static_cast<size_t>(cell)] + 8 * (s.colour[static_cast<size_t>(cell)] & 0x20);
    return {docastle_char_pen(code, x % 8, y % 8), s.colour[static_cast<size_t>(cell)] & 0x1F};
}

// Models one pixel from the scene data alone: the character first, then the sprites unless the
// character covers them. It must follow the drawing order of the board, since every compared pixel
// rests on it.
uint32_t expected_rgb(const DocastleScene& s, bool runrun, bool flip, int x, int y) {
    const CharPixel c = flip ? layered_char(s, 255 - x, 255 - y) : layered_char(s, x, y);
    // Bit 3 of the pen decides priority and not colour: pen 10 takes palette entry 8 x colour + 2,
    // just as pen 2 would.
    const uint32_t char_rgb = docastle_colour(8 * c.colour + (c.pen & 7));
    // Pens below 8 cover the sprites with the dorunrun rule and pens from 8 up with the other, so
    // in the layered scene the pen-3 left half is in front in one case and the pen-10 right half
    // in the other.
    if (runrun ? c.pen < 8 : c.pen >= 8) return char_rgb;
    int pen = 0, colour = 0;
    for (size_t o = 0; o < 0x200; o += 4) {
        int sx = s.sprites[o + 1], sy = s.sprites[o];
        const uint8_t a = s.sprites[o + 2];
        int fx = (a >> 6) & 1;
        // A 16-pixel sprite at X 100 covers 100 to 115. Mirrored it must cover 140 to 155, hence
        // 240 - 100 = 140 and not 255 - 100.
        if (flip) sx = 240 - sx, sy = 240 - sy, fx = !fx;
        if (x < sx || x >= sx + 16 || y < sy || y >= sy + 16) continue;
        const int p = docastle_sprite_pen(s.sprites[o + 3], fx ? 15 - (x - sx) : x - sx, y - sy);
        // Later entries overwrite earlier ones, and pens below 8 leave what was there. A pen 15 is
        // stored too, so it can cut a hole in an earlier sprite.
        if (p >= 8) pen = p, colour = a & 0x1F;
    }
    // Pen 0 means that no sprite touched the pixel. For the rest, pens 8 to 14 map to the first
    // seven entries of the sprite's colour: colour 5 with pen 9 gives entry 41.
    if (pen == 0 || pen == 15) return char_rgb;
    return docastle_colour(8 * colour + pen - 8);
}

TEST(DocastleScreen, ForegroundPensCoverSpritesPen15ShowsTheBackgroundAndTheFlipTurnsAll) {
    struct Case {
        const char* game;
        bool flip;
    } cases[] = {{"docastle", false}, {"docastle", true}, {"dorunrun", false}, {"dorunruc", false}};
    for (const Case& c : cases) {
        // dorunruc runs on the docastle machine.
        const bool runrun_pens = std::string(c.game) == "dorunrun";
        const bool runrun_map = std::string(c.game) == "dorunrun";
        DocastleScene s = layered(runrun_map);
        s.flip = c.flip;
        RunResult r = run_scene(c.game, s);
        const auto want = [&](int x, int y) { return expected_rgb(s, runrun_pens, c.flip, x, y); };
        EXPECT_EQ(picture_differences(r, {8, 248, 1, 32, 224, 1}, want, std::string(c.game) + (c.flip ? " flipped" : "")),
                  0);
    }
}

TEST(DocastleBoard, SecondCpuTakesEightIrqsAFrameReadsTheInputsAndDrivesFourSnChips) {
    for (int chip = 0; chip < 4; chip++) {
        DocastleScene s;
        // Even chips are tried on the docastle map with period 0x80, odd ones on the dorunrun map
        // with 0x100.
        s.dorunrun_map = chip % 2 == 1;
        s.tone_chip = chip;
        s.tone_period = static_cast<uint16_t>(0x80 << (chip % 2));
        RunOptions ro;
        ro.keys = {{3, VK_LEFT, true}, {3, VK_COIN1, true}};
        const char* game = s.dorunrun_map ? "dorunrun" : "docastle";
        RunResult r = run_scene(game, s, 30, ro);
        // The count is stored low byte first. For 30 frames the bounds below allow 240 to 248.
        const int irqs = r.cpu_mem(1, DOCASTLE_SUB_IRQS) | r.cpu_mem(1, DOCASTLE_SUB_IRQS + 1) << 8;
        EXPECT_GE(irqs, 8 * r.frames_run) << chip;
        EXPECT_LE(irqs, 8 * (r.frames_run + 1)) << chip;  // with the frame the run stops in
        // The inputs are active low, so a held key clears its bit: left leaves 0xFB here and the
        // coin 0xDF on port 2.
        EXPECT_EQ(r.cpu_mem(1, DOCASTLE_SUB_PORT0), 0xFF & ~0x04) << chip;
        EXPECT_EQ(r.cpu_mem(1, DOCASTLE_SUB_PORT2), 0xFF & ~0x20) << chip;
        // An SN76496 tone lasts 32 x period clocks, here at 4 MHz. Period 0x80 gives 11.29 samples
        // at 11025 Hz and 0x100 gives 22.58. Measuring in the second half skips the start-up.
        const double want = 11025.0 * 32 * s.tone_period / 4000000;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, 0.3) << "chip " << chip;
    }
}

TEST(DocastleScreen, GoldenPicture) {
    DocastleScene s = layered(false);
    RunOptions ro;
    ro.png_device_path = "\\docastle.png";
    RunResult r = run_scene("docastle", s, 4, ro);
    // Without a picture the comparison would say nothing useful, so the test stops here and shows
    // the run's output.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/docastle_golden.png"), "");
}

TEST(DocastleFamily, TenSetsStartOnTheirMachinesWithFiveInputLists) {
    struct Row {
        const char* name;
        const char* parent;
        MachineDescription* machine;
        const InputPortTemplate* ports;
        uint32_t flags;
    } rows[] = {
        {"docastle", "", &machine_docastle, input_ports_docastle, 6},
        {"docastl2", "docastle", &machine_docastle, input_ports_docastle, 6},
        {"douni", "docastle", &machine_docastle, input_ports_docastle, 6},
        {"dorunrun", "", &machine_dorunrun, input_ports_dorunrun, 0},
        {"dorunru2", "dorunrun", &machine_dorunrun, input_ports_dorunrun, 0},
        {"dorunruc", "dorunrun", &machine_docastle, input_ports_dorunrun, 0},
        {"spiero", "dorunrun", &machine_dorunrun, input_ports_dorunrun, 0},
        {"dowild", "", &machine_dorunrun, input_ports_dowild, 0},
        {"jjack", "", &machine_dorunrun, input_ports_jjack, 6},
        {"kickridr", "", &machine_dorunrun, input_ports_kickridr, 0},
    };
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        // A negative index would read outside game_list below, so this has to be fatal.
        ASSERT_GE(i, 0) << row.name;
        // A set without a parent still has a clone_of entry, whose name is null and is compared as
        // an empty string.
        EXPECT_STREQ(game_list[i]->clone_of->name ? game_list[i]->clone_of->name : "", row.parent);
        EXPECT_EQ(game_list[i]->drv, row.machine) << row.name;
        EXPECT_EQ(game_list[i]->input_ports, row.ports) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_EQ(input_list_problem(row.ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(row.ports), 5) << row.name;
        DocastleScene s;
        // The map follows the machine and not the parent: dorunruc is a clone of dorunrun but
        // needs the docastle map.
        s.dorunrun_map = row.machine == &machine_dorunrun;
        RunResult r = run_scene(row.name, s, 2);
        EXPECT_GE(r.frames_run, 2) << row.name;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << row.name << ": " << r.output;
    }
}

}  // namespace
