// The Williams boards end to end on synthetic programs: the blitter's pixel
// rules in all four sets, the bitmap's layout and palette, the video edges
// on the PIAs, Defender's banks and I/O page, the video RAM select, the
// input handlers, the sound command and the DAC and speech in the PCM,
// Blaster's line colours and erase, the second generation's tiles, edges and
// palette RAM, Joust 2's CVSD latch, the CMOS file and the input lists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "boardlogic/williams.h"
#include "boardvideo/williams.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/timer.h"
#include "drivers/williams.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "support/williams_boards_scenes.h"

namespace {

using namespace vt;

RunResult run(const char* game, const WilliamsScene& s, int frames = 8, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game(game, williams_images(game, s), ro);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

// One blit per case, each onto its own column, all in one run of each set.
struct BlitCase {
    const char* what;
    std::vector<uint8_t> source;
    std::vector<uint8_t> before;  // destination bytes first written
    uint8_t control, solid, width, height;
    std::vector<uint8_t> after;
};

const std::vector<BlitCase>& blit_cases() {
    static const std::vector<BlitCase> cases = {
        {"width register = XOR value: one byte", {0xAB, 0xCD}, {0x00, 0x00}, 0x00, 0, 1, 1, {0xAB, 0x00}},
        {"bits 6 and 7 together: nothing", {0x12, 0x34}, {0x55, 0x55}, 0xC0, 0, 2, 1, {0x55, 0x55}},
        {"shifted copy", {0x12, 0x34}, {0, 0, 0}, 0x20, 0, 2, 1, {0x01, 0x23, 0x40}},
        {"shifted, even pixels suppressed", {0x12, 0x34}, {0, 0, 0}, 0xA0, 0, 2, 1, {0x00, 0x20, 0x40}},
        {"shifted transparent", {0x10, 0x04}, {0, 0, 0}, 0x28, 0, 2, 1, {0x01, 0x00, 0x40}},
        {"transparent solid", {0x0F}, {0x99}, 0x18, 0x56, 1, 1, {0x96}},
        {"shifted solid", {0xFF}, {0, 0}, 0x30, 0x56, 1, 1, {0x05, 0x60}},
        {"two rows", {0x11, 0x22, 0x33, 0x44}, {0, 0, 0, 0}, 0x00, 0, 2, 2, {0x11, 0x22, 0x33, 0x44}},
    };
    return cases;
}

TEST(WilliamsBlitter, EdgeCasesInAllFourSets) {
    const struct {
        const char* game;
        uint8_t xor_value;
        uint16_t regs;
    } sets[] = {{"robotron", 4, 0xCA00}, {"sinistar", 4, 0xCA00}, {"blaster", 0, 0xCA00}, {"mysticm", 0, 0xC880}};
    for (const auto& set : sets) {
        WilliamsScene s;
        s.irqs = false;
        const auto& cases = blit_cases();
        for (size_t i = 0; i < cases.size(); i++) {
            const BlitCase& c = cases[i];
            const uint16_t src = static_cast<uint16_t>(0xA000 + 16 * i);
            const uint16_t dst = static_cast<uint16_t>(0x2010 + 0x100 * i);
            for (size_t k = 0; k < c.source.size(); k++) s.pokes.push_back({static_cast<uint16_t>(src + k), c.source[k]});
            for (size_t k = 0; k < c.before.size(); k++) s.pokes.push_back({static_cast<uint16_t>(dst + k), c.before[k]});
            const uint8_t regs[8] = {0, c.solid, static_cast<uint8_t>(src >> 8), static_cast<uint8_t>(src),
                                     static_cast<uint8_t>(dst >> 8), static_cast<uint8_t>(dst),
                                     static_cast<uint8_t>((c.width == 1 ? 0 : c.width) ^ set.xor_value),
                                     static_cast<uint8_t>((c.height == 1 ? 0 : c.height) ^ set.xor_value)};
            for (int k = 1; k < 8; k++) s.pokes.push_back({static_cast<uint16_t>(set.regs + k), regs[k]});
            s.pokes.push_back({set.regs, c.control});
            for (size_t k = 0; k < c.after.size(); k++) s.reads.push_back(static_cast<uint16_t>(dst + k));
        }
        RunResult r = run(set.game, s, 4);
        size_t at = 0;
        for (const BlitCase& c : cases)
            for (size_t k = 0; k < c.after.size(); k++, at++)
                EXPECT_EQ(r.cpu_mem(0, WMS_COPIES + at), c.after[k]) << set.game << ": " << c.what << " byte " << k;
    }
}

// Width 0xFF XOR the XOR value copies 256 bytes a row.
TEST(WilliamsBlitter, WidthFFCopies256) {
    WilliamsScene s;
    s.irqs = false;
    s.pokes = {{0xA000, 0x77}, {0xA0FF, 0x66}, {0xA100, 0x55}, {0xCA02, 0xA0}, {0xCA03, 0x00}, {0xCA04, 0x30},
               {0xCA05, 0x00}, {0xCA06, 0xFF ^ 4}, {0xCA07, 0x04}, {0xCA00, 0x00}};
    s.reads = {0x3000, 0x30FF, 0x3100};
    RunResult r = run("robotron", s, 4);
    EXPECT_EQ(r.cpu_mem(0, WMS_COPIES), 0x77);
    EXPECT_EQ(r.cpu_mem(0, WMS_COPIES + 1), 0x66);
    EXPECT_EQ(r.cpu_mem(0, WMS_COPIES + 2), 0x00) << "the 257th byte is not copied";
}

// A blit onto the blitter's own registers stores its bytes there, but the
// byte landing on the start register starts no blit of its own: this one
// would start itself again without end. The next blit runs as usual.
TEST(WilliamsBlitter, BlitOntoItsOwnRegistersStartsNothing) {
    WilliamsScene s;
    s.irqs = false;
    s.pokes = {{0xA000, 0x00}, {0xCA02, 0xA0}, {0xCA03, 0x00}, {0xCA04, 0xCA}, {0xCA05, 0x00},
               {0xCA06, 0x01 ^ 4}, {0xCA07, 0x01 ^ 4}, {0xCA00, 0x00},
               {0xA001, 0x5A}, {0xCA03, 0x01}, {0xCA04, 0x30}, {0xCA00, 0x00}};
    s.reads = {0x3000};
    RunResult r = run("robotron", s, 4);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, WMS_COPIES), 0x5A);
}

// sinistar's clip (video RAM select bit 2) stops writes at 0x7400; a Blaster
// blit to 0x9700 reaches the RAM of the map, a first-generation one video RAM.
TEST(WilliamsBlitter, ClipAndBlasterRouting) {
    WilliamsScene clip;
    clip.irqs = false;
    clip.pokes = {{0xC900, 0x04}, {0xA000, 0x12}, {0xA001, 0x34}, {0xCA02, 0xA0}, {0xCA03, 0x00}, {0xCA04, 0x73},
                  {0xCA05, 0xFF}, {0xCA06, 0x02 ^ 4}, {0xCA07, 0x00 ^ 4}, {0xCA00, 0x00}};
    clip.reads = {0x73FF, 0x7400};
    RunResult r = run("sinistar", clip, 4);
    EXPECT_EQ(r.cpu_mem(0, WMS_COPIES), 0x12) << "0x73FF is written";
    EXPECT_EQ(r.cpu_mem(0, WMS_COPIES + 1), 0x00) << "0x7400 is not";

    for (const char* game : {"blaster", "robotron"}) {
        const uint8_t x = std::string(game) == "blaster" ? 0 : 4;
        WilliamsScene s;
        s.irqs = false;
        s.pokes = {{0xA000, 0xAB}, {0xCA02, 0xA0}, {0xCA03, 0x00}, {0xCA04, 0x97}, {0xCA05, 0x00},
                   {0xCA06, x},    {0xCA07, x},    {0xCA00, 0x00}};
        s.reads = {0x9700};
        RunResult g = run(game, s, 4);
        EXPECT_EQ(g.cpu_mem(0, WMS_COPIES), 0xAB) << game;
        EXPECT_EQ(g.cpu_mem(0, 0x9700), std::string(game) == "blaster" ? 0xAB : 0x00) << game << ": map RAM";
    }
}

// A blit marks N lines dirty from the destination's low byte (W + W x H
// for a row-ordered destination, H for a column-ordered one), even when
// control bits 6 and 7 together keep it from changing anything.
TEST(WilliamsBlitter, DirtyLinesEvenWhenNothingIsWritten) {
    std::vector<int> marked;
    RunOptions ro;
    ro.on_frame = [&] {
        if (!marked.empty() || current_frame_number() < 2) return;
        uint8_t* dirty = williams_line_dirty();
        uint8_t* vram = williams_videoram();
        ASSERT_NE(dirty, nullptr);
        for (uint8_t control : {0xC0, 0xC2}) {
            std::memset(dirty, 0, 256);
            const uint8_t before = vram[0x2010];
            williams_blit(control, 0, 0xA000, 0x2010, 0x02 ^ 4, 0x01 ^ 4);  // W 2, H 1
            int n = 0;
            for (int l = 0; l < 256; l++) n += dirty[l];
            marked.push_back(n);
            marked.push_back(dirty[0x10]);
            EXPECT_EQ(vram[0x2010], before);
        }
    };
    WilliamsScene s;
    s.irqs = false;
    run("robotron", s, 4, ro);
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(marked[0], 2 + 2 * 1) << "row-ordered: W + W x H lines";
    EXPECT_EQ(marked[1], 1);
    EXPECT_EQ(marked[2], 1) << "column-ordered: H lines";
}

// After a reset the board's timers are armed once again, not twice. The
// core keeps armed timers across a reset, and a second chain would fire on
// the same lines as the first (the PIA sees no extra edge), so the test resets
// on 120 frames running (each reset lands at the next time slice, in the
// middle of a frame with the timers armed): chains left behind would fill the
// timer pool. Afterwards the program restarts and counts four edges a frame
// (the frame counter starts again at the reset too).
TEST(WilliamsFirstGeneration, ResetKeepsOneSetOfTimers) {
    constexpr int RESETS = 120;
    int shown = 0, resets = 0, failures = 0;
    std::vector<std::pair<int, int>> samples;  // (frame since the last reset, CB1 edge count)
    RunOptions ro;
    ro.on_frame = [&] {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        if (!ram) return;
        failures = std::max(failures, static_cast<int>(timer_arm_failures()));
        if (++shown >= 20 && resets < RESETS) {
            resets++;
            request_machine_reset();
            return;
        }
        const int f = current_frame_number();
        if (resets == RESETS && (f == 10 || f == 30) && (samples.empty() || samples.back().first != f))
            samples.push_back({f, ram[WMS_EDGE_B]});
    };
    WilliamsScene s;
    run("robotron", s, 20 + RESETS + 40, ro);
    EXPECT_EQ(resets, RESETS);
    EXPECT_EQ(failures, 0) << "timers refused: the board's chains pile up at each reset";
    ASSERT_EQ(samples.size(), 2u);
    for (const auto& [f, edges] : samples) EXPECT_NEAR(edges, 4 * f, 6) << "frame " << f;
}

// Start 1 held reaches the program through PIA 0 port A.
TEST(WilliamsInputs, ScriptedKeyReachesRam) {
    WilliamsScene s;
    s.irqs = false;
    s.reads = {0xC804};
    RunOptions ro;
    ro.keys = {{2, VK_START1, true}};
    EXPECT_EQ(run("robotron", s, 8, ro).cpu_mem(0, WMS_COPIES) & 0x10, 0x10);
}

// The video counter reads the scanline with its low two bits clear: line
// 130 reads 128; every multiple of 4 of the frame shows up, nothing else.
TEST(WilliamsFirstGeneration, VideoCounter) {
    for (const char* game : {"robotron", "defender", "mysticm"}) {
        WilliamsScene s;
        s.irqs = false;
        s.counter_marks = true;
        RunResult r = run(game, s, 10);
        int seen = 0, odd = 0;
        for (int v = 0; v < 256; v++) {
            if (!r.cpu_mem(0, WMS_COUNTER_SEEN + v)) continue;
            seen++;
            if (v & 3) odd++;
        }
        EXPECT_EQ(odd, 0) << game;
        EXPECT_EQ(r.cpu_mem(0, WMS_COUNTER_SEEN + 128), 1) << game << ": lines 128-131";
        EXPECT_EQ(r.cpu_mem(0, WMS_COUNTER_SEEN + 130), 0) << game;
        EXPECT_GE(seen, 60) << game;
    }
}

constexpr uint8_t test_palette[16] = {0x00, 0x07, 0x38, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F};

WilliamsScene picture_scene(uint16_t palette_at = 0xC000) {
    WilliamsScene s;
    s.fill = true;
    for (int k = 0; k < 16; k++) s.pokes.push_back({static_cast<uint16_t>(palette_at + k), test_palette[k]});
    return s;
}

// Byte column x 256 + line holds pixels 2 x column (upper nibble) and the
// next; the pens are the palette bytes at 0xC000-0xC00F. The main CPU takes
// four CB1 edges (lines 32, 96, 160, 224) and one CA1 edge (line 240) a frame.
TEST(WilliamsFirstGeneration, BitmapPaletteAndEdges) {
    for (const char* game : {"robotron", "defender"}) {
        RunResult r = run(game, picture_scene(), 40);
        WilliamsScene counting;  // no fill: the interrupts are on from the first frame
        RunResult c = run(game, counting, 40);
        EXPECT_EQ(r.rgb(2 * 0x12, 20), 0xFF0000u) << game << ": pen 1";
        EXPECT_EQ(r.rgb(2 * 0x12 + 1, 20), 0x00FF00u) << game << ": pen 2";
        EXPECT_EQ(r.rgb(2 * 0x30, 20), 0x0000DEu) << game << ": pen 3";
        EXPECT_EQ(r.rgb(2 * 0x30 + 1, 20), 0x000000u) << game;
        EXPECT_EQ(r.rgb(2 * 0x2F + 1, 20), 0xFFFF00u) << game << ": pen 15";
        EXPECT_EQ(r.rgb(2 * 0x12, 100), 0x000000u) << game << ": below the filled lines";
        const int frames = c.frames_run;
        EXPECT_NEAR(c.cpu_mem(0, WMS_EDGE_B), (4 * frames) & 0xFF, 6) << game;
        EXPECT_NEAR(c.cpu_mem(0, WMS_EDGE_A), frames & 0xFF, 2) << game;
    }
}

TEST(WilliamsFirstGeneration, GoldenPictures) {
    for (const char* game : {"defender", "robotron"}) {
        RunOptions ro;
        ro.png_device_path = "\\shot.png";
        RunResult r = run(game, picture_scene(), 40, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        const std::string machine = std::string(game) == "defender" ? "defender" : "williams";
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + machine + "_golden.png"), "");
    }
}

// Bank 0 and 4 select the I/O page (palette and PIAs), bank 1 a ROM whose
// writes are dropped.
TEST(WilliamsDefender, BanksAndIoPage) {
    const struct {
        std::vector<std::pair<uint16_t, uint8_t>> pokes;
        uint8_t want;
    } cases[] = {
        {{{0xD000, 4}}, 0x04},                                // PIA 0 control B
        {{{0xD000, 1}}, 0x5A},                                // ROM bank 1
        {{{0xD000, 1}, {0xCC07, 0x3C}, {0xD000, 4}}, 0x04},   // the ROM write reached no PIA
        {{{0xD000, 7}}, 0xB7},                                // bank 7
    };
    for (const auto& c : cases) {
        WilliamsScene s;
        s.irqs = false;
        s.region_bytes = {{0x10C07, 0x5A}, {0x13C07, 0xB7}};
        s.pokes = c.pokes;
        s.reads = {0xCC07};
        EXPECT_EQ(run("defender", s, 4).cpu_mem(0, WMS_COPIES), c.want);
    }
    WilliamsScene s = picture_scene();
    s.pokes.insert(s.pokes.begin(), {0xD000, 0});
    RunResult r = run("defender", s, 30);
    EXPECT_EQ(r.cpu_mem(0, 0xC001), 0x07) << "the page keeps the byte";
    EXPECT_EQ(r.rgb(2 * 0x11, 20), 0xFF0000u) << "and the palette has it";
}

// 0x05 reads ROM at 0x0000-0x97FF, 0x02 video RAM.
TEST(WilliamsFirstGeneration, VideoRamSelect) {
    for (uint8_t v : {0x05, 0x02}) {
        WilliamsScene s;
        s.irqs = false;
        s.region_bytes = {{0x0110, 0x77}};
        s.pokes = {{0x0110, 0x33}, {0xC900, v}};
        s.reads = {0x0110};
        EXPECT_EQ(run("robotron", s, 4).cpu_mem(0, WMS_COPIES), v == 5 ? 0x77 : 0x33) << int(v);
    }
}

// The coded stick, the multiplexed ports and Turkey Shoot's Gray code, read
// through the PIAs by the program.
TEST(WilliamsInputs, HandlersThroughThePias) {
    WilliamsScene s;
    s.irqs = false;
    s.reads = {0xC804};
    EXPECT_EQ(run("sinistar", s, 4).cpu_mem(0, WMS_COPIES), 0x77) << "both stick ports at 0x38";

    // splat: with CB2 high the multiplexer reads player 1 on ports 3 and 4.
    bool checked = false;
    RunOptions ro;
    ro.on_frame = [&] {
        if (checked || current_frame_number() < 2) return;
        checked = true;
        williams_input_select_w(0, 1);
        EXPECT_EQ(williams_mux_input_0_r(0), static_cast<int>(read_input_port(3)));
        EXPECT_EQ(williams_mux_input_1_r(0), static_cast<int>(read_input_port(4)));
        williams_input_select_w(0, 0);
        EXPECT_EQ(williams_mux_input_0_r(0), static_cast<int>(read_input_port(0)));
    };
    WilliamsScene splat;
    splat.irqs = false;
    splat.pokes = {{0xC807, 0x3C}};
    splat.reads = {0xC804};
    ro.keys = {{2, VK_UP, true}};
    RunResult r = run("splat", splat, 6, ro);
    EXPECT_TRUE(checked);
}

// tshoot's gun port reads bits 0-5 in Gray code, 6 and 7 as they are. Bit 6
// (unused) and bit 7 (button 1, released) always read 1 on the game's path,
// so a stick value of 0x3F, which codes to 0x20, reads 0xE0 there.
TEST(WilliamsInputs, TshootGunPortGrayCode) {
    const struct {
        int key;  // held from frame 2 until the stick stops at its end
        uint8_t stick, want;
    } cases[] = {{0, 0x20, 0xF0}, {VK_DOWN, 0x3F, 0xE0}, {VK_UP, 0x00, 0xC0}};
    for (const auto& c : cases) {
        WilliamsScene t;
        t.irqs = false;
        t.reads = {0xC984};
        RunOptions ro;
        if (c.key) ro.keys = {{2, c.key, true}};
        int port = -1;
        ro.on_frame = [&] {
            if (memory_region_base(MEMREGION_CPU1)) port = static_cast<int>(read_input_port(0));
        };
        RunResult r = run("tshoot", t, 30, ro);
        EXPECT_EQ(port, 0xC0 | c.stick) << "key " << c.key;
        EXPECT_EQ(r.cpu_mem(0, WMS_COPIES), c.want) << "stick " << int(c.stick);
    }
}

// The stick's right (port 3 bit 0x02) reports thrust, or reverse (0x40)
// while the heading byte at 0xA0BB is 0xFD.
TEST(WilliamsInputs, DefenderReverseWithHeadingFD) {
    for (uint8_t heading : {0x00, 0xFD}) {
        int got = -1, stick = -1;
        RunOptions ro;
        ro.keys = {{2, VK_RIGHT, true}};
        ro.on_frame = [&] {
            core_options.cheats_enabled = 1;  // the stick bits are cheat-only
            if (current_frame_number() != 4) return;
            stick = static_cast<int>(read_input_port(3));
            got = defender_input_port_0_r(0);
        };
        WilliamsScene s;
        s.irqs = false;
        s.pokes = {{0xA0BB, heading}};
        run("defender", s, 6, ro);
        core_options.cheats_enabled = 0;
        ASSERT_EQ(stick & 0x42, 0x02);
        EXPECT_EQ(got & 0x42, heading == 0xFD ? 0x40 : 0x02) << int(heading);
    }
}

// A command reaches the sound PIA as data OR 0xC0 with one IRQ; the 6808's
// DAC level is in the PCM.
TEST(WilliamsSound, CommandAndDac) {
    WilliamsScene quiet, loud;
    quiet.dac = 0x00;
    loud.dac = 0xF0;
    loud.command = 0x05;
    RunResult q = run("robotron", quiet, 20);
    RunResult l = run("robotron", loud, 20);
    EXPECT_EQ(l.cpu_mem(1, WMS_SOUND_COMMAND), 0xC5);
    EXPECT_EQ(l.cpu_mem(1, WMS_SOUND_IRQS), 1);
    ASSERT_GT(l.pcm.size(), 1000u);
    long long sq = 0, sl = 0;
    for (size_t i = l.pcm.size() / 2; i < l.pcm.size(); i++) sl += l.pcm[i];
    for (size_t i = q.pcm.size() / 2; i < q.pcm.size(); i++) sq += q.pcm[i];
    EXPECT_GT(sl / static_cast<long long>(l.pcm.size() / 2), sq / static_cast<long long>(q.pcm.size() / 2) + 1000);
}

TEST(WilliamsSound, SinistarSpeechBitsReachTheHc55516) {
    WilliamsScene plain, speech;
    speech.speech = true;
    RunResult p = run("sinistar", plain, 20);
    RunResult s = run("sinistar", speech, 20);
    const double quiet = rms(ac_part(p.pcm, p.pcm.size() / 2));
    const double voiced = rms(ac_part(s.pcm, s.pcm.size() / 2));
    EXPECT_LT(quiet, 50.0);
    EXPECT_GT(voiced, 200.0);
}

// Line 50's flag starts its own colour (the complement of its colour byte)
// for pixel value 0, carried to the following lines; line 100's colour
// byte 0xFF goes back to entry 0. The erase clears lines 24 on.
TEST(WilliamsBlaster, LineColoursAndErase) {
    WilliamsScene s;
    s.irqs = false;
    s.pokes = {{0xC000, 0x00}, {0xBC00 + 50, 1}, {0xBB00 + 50, 0xF8}, {0xBC00 + 100, 1}, {0xBB00 + 100, 0xFF},
               {0xC9C0, 0x01}};
    RunResult r = run("blaster", s, 20);
    EXPECT_EQ(r.rgb(100, 40), 0x000000u);
    EXPECT_EQ(r.rgb(100, 50), 0xFF0000u);
    EXPECT_EQ(r.rgb(100, 60), 0xFF0000u);
    EXPECT_EQ(r.rgb(100, 110), 0x000000u);

    WilliamsScene e;
    e.fill = true;
    e.irqs = false;
    e.pokes = {{0xC9C0, 0x02}};
    e.reads = {0x1210, 0x1217, 0x1218, 0x1230};
    RunResult er = run("blaster", e, 30);
    EXPECT_EQ(er.cpu_mem(0, WMS_COPIES), 0x12);
    EXPECT_EQ(er.cpu_mem(0, WMS_COPIES + 1), 0x12) << "line 23 is kept";
    EXPECT_EQ(er.cpu_mem(0, WMS_COPIES + 2), 0x00) << "line 24 is erased";
    EXPECT_EQ(er.cpu_mem(0, WMS_COPIES + 3), 0x00);

    RunOptions ro;
    ro.png_device_path = "\\shot.png";
    WilliamsScene g = picture_scene();
    g.pokes.push_back({0xBC00 + 150, 1});
    g.pokes.push_back({0xBB00 + 150, 0xC7});
    g.pokes.push_back({0xC9C0, 0x01});
    RunResult gr = run("blaster", g, 30, ro);
    EXPECT_EQ(compare_with_golden(gr.png, std::string(VORN_FIXTURE_DIR) + "/blaster_golden.png"), "");
}

// Palette RAM through bank 3: entry e is red/green in byte 0, blue and the
// intensity (scaled by the table) in byte 1.
WilliamsScene second_scene(int tile_byte = 1) {
    WilliamsScene s;
    s.fill = true;
    s.tile_byte = tile_byte;
    s.pokes = {{0xC800, 3},
               {0x8002, 0x0F}, {0x8003, 0xF0},   // entry 1: red 15 x 17
               {0x8004, 0xF0}, {0x8005, 0xF0},   // entry 2: green
               {0x8006, 0x00}, {0x8007, 0xF5},   // entry 3: blue 5 x 17
               {0x8022, 0x08}, {0x8023, 0x78},   // entry 17: red 8 x 9, blue 8 x 9
               {0x8062, 0x0F}, {0x8063, 0xF0},   // entries 49 and 50 as 1 and 2 (row colour 3)
               {0x8064, 0xF0}, {0x8065, 0xF0},
               {0x8082, 0x08}, {0x8083, 0x78},   // entry 65 as 17
               {0xC800, 0}};
    return s;
}

// 13 tiles 24 pixels apart under the bitmap's non-zero pixels; the scroll
// bytes move them (joust2 two pixels right of the others).
TEST(WilliamsSecondGeneration, TilesUnderTheBitmap) {
    const struct {
        const char* game;
        uint8_t scroll;
        int red_end;  // last red pixel of the first whole tile
    } cases[] = {{"tshoot", 0, 11}, {"joust2", 0, 13}, {"tshoot", 3, 8}, {"inferno", 0x80 | 2, 3}};
    for (const auto& c : cases) {
        WilliamsScene s = second_scene();
        s.pokes.push_back({0xCB40, c.scroll});
        RunResult r = run(c.game, s, 40);
        const int x = c.red_end + 24;
        EXPECT_EQ(r.rgb(x, 100), 0xFF0000u) << c.game << " " << int(c.scroll);
        EXPECT_EQ(r.rgb(x + 1, 100), 0x00FF00u) << c.game << " " << int(c.scroll);
        EXPECT_EQ(r.rgb(x + 24, 100), 0xFF0000u) << c.game << ": the next tile";
        EXPECT_EQ(r.rgb(2 * 0x30, 20), 0x000055u) << c.game << ": bitmap pen 3 over the tiles";
        EXPECT_EQ(r.rgb(2 * 0x12 + 1, 20), 0x00FF00u) << c.game << ": bitmap pen 2";
    }
}

TEST(WilliamsSecondGeneration, EdgesOnPia0Cb1AndPia1Ca1) {
    WilliamsScene s;
    RunResult r = run("mysticm", s, 40);
    EXPECT_NEAR(r.cpu_mem(0, WMS_EDGE_B), (4 * r.frames_run) & 0xFF, 6);
    EXPECT_NEAR(r.cpu_mem(0, WMS_EDGE_A), (4 * r.frames_run) & 0xFF, 6);
}

// Foreground bank 1 maps colour 1 to entry 17; background bank 1 moves the
// tiles' colour 65 (row colour 3, pen 1) from entry 49 to entry 65.
TEST(WilliamsSecondGeneration, ForegroundAndBackgroundBanks) {
    for (int fg : {0, 1}) {
        WilliamsScene s = second_scene();
        if (fg) s.pokes.push_back({0xCB00, 1}), s.pokes.push_back({0xCB20, 1});
        RunResult r = run("tshoot", s, 40);
        const uint32_t want = fg ? 0x480048u : 0xFF0000u;
        EXPECT_EQ(r.rgb(2 * 0x12, 20), want) << "bitmap pen 1, bank " << fg;
        EXPECT_EQ(r.rgb(30, 100), want) << "tile pen 1, bank " << fg;
    }
}

TEST(WilliamsSecondGeneration, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\shot.png";
    WilliamsScene s = second_scene();
    s.pokes.push_back({0xCB40, 5});
    RunResult r = run("mysticm", s, 40, ro);
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/williams2_golden.png"), "");
}

// joust2's CB1 write sets bit 8 of the latch passed to the CVSD board.
TEST(WilliamsSecondGeneration, Joust2CvsdLatch) {
    std::vector<int> got;
    RunOptions ro;
    ro.on_frame = [&] {
        if (!got.empty() || current_frame_number() < 2) return;
        joust2_pia_3_cb1_w(0, 1);
        joust2_snd_cmd_w(0, 0x34);
        got.push_back(joust2_sound_latch());
        joust2_pia_3_cb1_w(0, 0);
        joust2_snd_cmd_w(0, 0x34);
        got.push_back(joust2_sound_latch());
    };
    WilliamsScene s;
    run("joust2", s, 4, ro);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], 0x134);
    EXPECT_EQ(got[1], 0x034);
}

// Every entry starts on its synthetic set and runs its program with the
// video edges interrupting; the two unlisted ones through a test game list.
TEST(WilliamsEntries, EveryEntryRuns) {
    const std::vector<const GameEntry*> list = program_list_with({&driver_defndjeu, &driver_defcomnd});
    const GameEntry* const* saved = game_list;
    game_list = list.data();
    int count = 0;
    for (const GameEntry* const* g = game_list; *g; g++) {
        if (std::string((*g)->source_file) != "williams") continue;
        count++;
        WilliamsScene s;
        s.reads = {0xB100};
        RunResult r = run((*g)->name, s, 10);
        if (std::string((*g)->name) == "defndjeu")  // no game init: its PIAs are not wired
            EXPECT_EQ(r.cpu_mem(0, WMS_EDGE_B), 0);
        else
            EXPECT_GT(r.cpu_mem(0, WMS_EDGE_B), 10) << (*g)->name << ": the program runs with its interrupts";
    }
    game_list = saved;
    EXPECT_EQ(count, 28);
}

// CMOS: zero without a file; a second run reads what the first stored; a
// short file is not taken.
TEST(WilliamsCmos, SecondRunReadsTheFirst) {
    const vt::TempRoot root;
    WilliamsScene first;
    first.irqs = false;
    first.reads = {0xCC10};
    first.pokes = {{0xCC20, 0xA5}, {0xCC05, 0x3C}};
    RunOptions ro;
    ro.root = root.string();
    RunResult a = run("robotron", first, 4, ro);
    EXPECT_EQ(a.cpu_mem(0, WMS_COPIES), 0x00);
    WilliamsScene second;
    second.irqs = false;
    second.reads = {0xCC20};
    ro.settings_saved = true;
    RunResult b = run("robotron", second, 4, ro);
    EXPECT_EQ(b.cpu_mem(0, WMS_COPIES), 0xA5);
    // A shorter file is not taken at all: the CMOS starts at zero and the
    // user's file is kept as "robotron.nv.bad".
    const std::filesystem::path file = root.nvram_file("robotron");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 1024u);
    std::filesystem::resize_file(file, 16);
    second.reads = {0xCC05, 0xCC20};
    RunResult c = run("robotron", second, 4, ro);
    EXPECT_EQ(c.cpu_mem(0, WMS_COPIES), 0x00);
    EXPECT_EQ(c.cpu_mem(0, WMS_COPIES + 1), 0x00);
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".bad"), 16u);
}

// Every machine on regions of seeded random bytes runs and ends: banks,
// blits and palette writes from any data stay inside their buffers.
TEST(WilliamsEntries, EveryMachineOnRandomRegions) {
    for (const char* game : {"defender", "colony7", "robotron", "joust", "splat", "sinistar", "blaster", "mysticm",
                             "tshoot", "inferno", "joust2"}) {
        RegionImages images = blank_regions(game_list[find_game(game)]);
        std::mt19937 random(7);
        for (auto& [region, bytes] : images)
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        RunOptions o;
        o.frames = 200;
        o.capture_memory = false;
        const RunResult r = run_game(game, images, o);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_GE(r.frames_run, o.frames - 1) << game;
    }
}

TEST(WilliamsInputLists, EveryTemplateIsSound) {
    const struct {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    } lists[] = {
        {"defender", input_ports_defender, 4}, {"colony7", input_ports_colony7, 3},
        {"stargate", input_ports_stargate, 4}, {"robotron", input_ports_robotron, 3},
        {"joust", input_ports_joust, 4},       {"bubbles", input_ports_bubbles, 3},
        {"splat", input_ports_splat, 5},       {"sinistar", input_ports_sinistar, 5},
        {"blaster", input_ports_blaster, 5},   {"mysticm", input_ports_mysticm, 3},
        {"tshoot", input_ports_tshoot, 4},     {"inferno", input_ports_inferno, 4},
        {"joust2", input_ports_joust2, 4},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(input_list_problem(l.list, 1), "") << l.name;
        EXPECT_EQ(input_list_ports(l.list), l.ports) << l.name;
    }
}

}  // namespace
