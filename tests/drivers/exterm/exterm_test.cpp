// Exterminator's board on synthetic master programs: the background's two
// colour forms, the palette's colour-255 rule, the foreground written
// through the slave's host port (buffers, the hidden top lines), the slave's
// release, the disabled display, the 8-bit display's pens, the four idle-loop
// handlers, and the input list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/driver.h"
#include "core/romload.h"
#include "cpu/tms34010/tms34010.h"
#include "drivers/exterm.h"
#include "support/board_harness.h"
#include "support/exterm_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"

namespace {

constexpr uint32_t rgb(uint16_t w) {
    const uint32_t r = (w >> 10) & 31, g = (w >> 5) & 31, b = w & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
}

constexpr uint32_t IO = 0x18000000;
uint32_t bg(int x, int y) { return uint32_t(512 * y + 2 * x); }        // background byte address
uint32_t fg_bits(int buffer, int x, int y) { return uint32_t((buffer << 16 | y << 8 | x) << 3); }

vt::Tms34010Emitter program_start(bool display_on = true) {
    vt::Tms34010Emitter e(vt::EXTERM_CODE);
    vt::exterm_store(e, IO + 2 * TMS34010_DPYCTL, display_on ? 0x8000 : 0x0000);
    vt::exterm_store(e, 0x300002, 0x7C00);  // colour 1 red
    vt::exterm_store(e, 0x30000A, 0x001F);  // colour 5 blue
    vt::exterm_store(e, 0x30000C, 0x03E0);  // colour 6 green
    return e;
}

vt::RunResult run(vt::Tms34010Emitter& e, const char* png = nullptr, bool turned = false) {
    e.label("end");
    e.jrs(vt::CC_UC, "end");
    vt::RunOptions ro;
    ro.frames = 2;
    if (png) ro.png_device_path = png;
    ro.sound = false;
    ro.rotate_right = turned;
    return vt::run_game("exterm", vt::exterm_images({&e}, vt::EXTERM_CODE), ro);
}

// Turned with Rotate Screen Right, both layers stay where the game put them.
TEST(Exterm, StartsAndDrawsBothLayers) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        exterm_reset_board_state();
        vt::Tms34010Emitter e = program_start();
        vt::exterm_store(e, bg(10, 50), 0x8001);  // palette colour 1
        vt::exterm_store(e, bg(11, 50), 0xF001);  // bits 12-14 ignored: colour 1 too
        vt::exterm_store(e, bg(12, 50), 0x03E0);  // direct colour
        vt::exterm_store(e, 0x3001FE, 0);         // colour 255 written black
        vt::exterm_store(e, 0x3001FC, 0);         // colour 254 stays black
        vt::exterm_store(e, bg(13, 50), 0x80FF);
        vt::exterm_store(e, bg(14, 50), 0x80FE);
        vt::exterm_store(e, bg(20, 30), 0x8001);
        // Foreground: two auto-incremented words in buffer 0 (pixels 40-43 of
        // line 100), one in buffer 1, and one above line 40 that never shows.
        vt::exterm_host_words(e, fg_bits(0, 40, 100), {0x0505, 0x0606});
        vt::exterm_host_words(e, fg_bits(1, 50, 100), {0x0505});
        vt::exterm_host_words(e, fg_bits(0, 20, 30), {0x0505});
        vt::exterm_start_slave(e);
        const vt::RunResult r = run(e, turned ? nullptr : "\\exterm.png", turned);
        ASSERT_EQ(r.result, 0) << r.output;
        if (!turned) {
            EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/exterm_golden.png"), "");
        }
        EXPECT_EQ(r.rgb(10, 50), rgb(0x7C00));
        EXPECT_EQ(r.rgb(11, 50), rgb(0x7C00));
        EXPECT_EQ(r.rgb(12, 50), rgb(0x03E0));
        EXPECT_EQ(r.rgb(13, 50), rgb(0x0400));  // very dark red
        EXPECT_EQ(r.rgb(14, 50), 0u);
        for (int x : {40, 41}) EXPECT_EQ(r.rgb(x, 100), rgb(0x001F)) << x;
        for (int x : {42, 43}) EXPECT_EQ(r.rgb(x, 100), rgb(0x03E0)) << x;
        EXPECT_EQ(r.rgb(44, 100), 0u);
        EXPECT_EQ(r.rgb(50, 100), 0u);          // buffer 1 is not shown
        EXPECT_EQ(r.rgb(20, 30), rgb(0x7C00));  // the background, not the foreground
    }
}

// On an 8-bit display (the game asks for 16) the pens come from the 3-3-2
// cube: palette, direct and foreground colours alike take the pen of their
// colour's top bits.
TEST(Exterm, EightBitDisplayUsesTheSmallCube) {
    exterm_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    vt::exterm_store(e, 0x30000E, 0x7FFF);     // colour 7 white
    vt::exterm_store(e, bg(10, 50), 0x8001);  // palette colour 1
    vt::exterm_store(e, bg(11, 50), 0x03E0);  // direct colour
    vt::exterm_store(e, bg(12, 50), 0x8007);
    vt::exterm_store(e, bg(13, 50), 0x4210);  // direct mid grey
    vt::exterm_host_words(e, fg_bits(0, 40, 100), {0x0705});
    vt::exterm_start_slave(e);
    e.label("end");
    e.jrs(vt::CC_UC, "end");
    vt::RunOptions ro;
    ro.frames = 2;
    ro.sound = false;
    ro.color_depth = 8;
    const vt::RunResult r = vt::run_game("exterm", vt::exterm_images({&e}, vt::EXTERM_CODE), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(r.depth, 8);
    const struct {
        int x, y;
        uint16_t colour;
    } cases[] = {{10, 50, 0x7C00}, {11, 50, 0x03E0}, {12, 50, 0x7FFF}, {13, 50, 0x4210}, {40, 100, 0x001F},
                 {41, 100, 0x7FFF}};
    for (const auto& c : cases) {
        const uint32_t r5 = (c.colour >> 10) & 31, g5 = (c.colour >> 5) & 31, b5 = c.colour & 31;
        EXPECT_EQ(r.pen(c.x, c.y), (r5 >> 2) << 5 | (g5 >> 2) << 2 | (b5 >> 3)) << c.x << "," << c.y;
    }
}

// Slave DPYSTRT bit 11 picks foreground buffer 1.
TEST(Exterm, SlaveDisplayStartPicksTheBuffer) {
    exterm_reset_board_state();
    vt::Tms34010Emitter e = program_start();
    vt::exterm_host_words(e, fg_bits(0, 40, 100), {0x0505});
    vt::exterm_host_words(e, fg_bits(1, 50, 100), {0x0606});
    // The slave's own I/O register, written through the host port.
    vt::exterm_host_words(e, (IO + 2 * TMS34010_DPYSTART) << 3, {0x0800});
    vt::exterm_start_slave(e);
    const vt::RunResult r = run(e);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(40, 100), 0u);
    EXPECT_EQ(r.rgb(50, 100), rgb(0x03E0));
}

// Colour 0 is drawn as the transparent pen (black here), whatever the game
// programs into it: a disabled master display shows nothing else, and on an
// enabled one a background pixel of colour 0 is black while the
// foreground's pixels of colour 0 let the background through.
TEST(Exterm, ColourZeroIsTheTransparentPen) {
    for (bool display_on : {false, true}) {
        SCOPED_TRACE(display_on ? "display on" : "display off");
        exterm_reset_board_state();
        vt::Tms34010Emitter e = program_start(display_on);
        vt::exterm_store(e, 0x300000, 0x001F);    // colour 0 programmed blue
        vt::exterm_store(e, bg(10, 50), 0x8001);  // colour 1
        vt::exterm_store(e, bg(11, 50), 0x8000);  // colour 0
        vt::exterm_store(e, bg(40, 100), 0x8001);
        vt::exterm_store(e, bg(41, 100), 0x8001);
        vt::exterm_host_words(e, fg_bits(0, 40, 100), {0x0500});  // colour 0, then colour 5
        vt::exterm_start_slave(e);
        const vt::RunResult r = run(e);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(10, 50), display_on ? rgb(0x7C00) : 0u);
        EXPECT_EQ(r.rgb(11, 50), 0u);
        EXPECT_EQ(r.rgb(40, 100), display_on ? rgb(0x7C00) : 0u);
        EXPECT_EQ(r.rgb(41, 100), display_on ? rgb(0x001F) : 0u);
    }
}

// The aim counters count on each read of their port while a key is held:
// aim left from 0 wraps to 63, both keys together leave the counter, and a
// rising output-port bit clears it.
TEST(Exterm, AimCounters) {
    struct Case {
        uint16_t keys;  // port 1 bits 0-1 (0 = held)
        uint16_t first, second, after_clear;
    };
    const Case cases[] = {
        {0x02, 63, 62, 63},  // aim left
        {0x01, 1, 2, 1},     // aim right
        {0x00, 0, 0, 0},     // both
    };
    for (const Case& c : cases) {
        exterm_reset_board_state();
        vt::Tms34010Emitter e = program_start();
        auto read_to = [&e](uint32_t to) {
            e.w(0x05A1).l(0x280000u << 3);  // MOVE @port,A1
            e.w(0x0581).l(to << 3);         // MOVE A1,@to
        };
        read_to(0x190100);
        read_to(0x190102);
        vt::exterm_store(e, 0x2A0000, 0x0000);
        vt::exterm_store(e, 0x2A0000, 0x0001);  // bit 0 rising clears counter 0
        read_to(0x190104);
        e.label("end");
        e.jrs(vt::CC_UC, "end");
        vt::RunOptions ro;
        ro.frames = 2;
        ro.sound = false;
        ro.dips = {{1, 0x03, c.keys}};
        ro.capture_ranges = {{0, 0x190100, 0x190105}};
        const vt::RunResult r = vt::run_game("exterm", vt::exterm_images({&e}, vt::EXTERM_CODE), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, 0x190100), 0x8000 | c.first << 8 | 0xFF) << c.keys;
        EXPECT_EQ((r.word(0, 0x190102) >> 8) & 0x3F, c.second) << c.keys;
        EXPECT_EQ((r.word(0, 0x190104) >> 8) & 0x3F, c.after_clear) << c.keys;
    }
}

// Both sound CPUs run from their own ROMs: the DAC CPU holds a DAC level,
// the other keys a YM2151 tone through the register/data select port.
std::vector<uint8_t> spin(std::vector<uint8_t> code) {
    const uint16_t here = uint16_t(0x8000 + code.size());
    code.insert(code.end(), {0x4C, uint8_t(here), uint8_t(here >> 8)});  // JMP to itself
    return code;
}

TEST(Exterm, SoundCpusReachTheDacsAndTheYm2151) {
    exterm_reset_board_state();
    std::vector<uint8_t> dac = spin({0xA9, 0xF0, 0x8D, 0x00, 0x80});  // LDA #$F0, STA $8000
    std::vector<uint8_t> ym;
    auto reg = [&ym](uint8_t r, uint8_t v) {
        ym.insert(ym.end(), {0xA9, 0x00, 0x8D, 0x00, 0xA0, 0xA9, r, 0x8D, 0x00, 0x40,     // register
                             0xA9, 0x80, 0x8D, 0x00, 0xA0, 0xA9, v, 0x8D, 0x00, 0x40});  // data
    };
    reg(0x20, 0xC7);  // channel 0 to both sides, all operators out
    reg(0x28, 0x4A);  // key code
    reg(0x40, 0x01);
    reg(0x60, 0x00);  // loudest
    reg(0x80, 0x1F);  // fastest attack
    reg(0xE0, 0x0F);
    reg(0x08, 0x78);  // key on, all operators
    ym = spin(ym);
    const std::vector<uint8_t> idle = spin({});
    auto pcm_of = [](const std::vector<uint8_t>& d, const std::vector<uint8_t>& y) {
        exterm_reset_board_state();
        vt::Tms34010Emitter e = program_start();
        e.label("end");
        e.jrs(vt::CC_UC, "end");
        vt::RegionImages images = vt::exterm_images({&e}, vt::EXTERM_CODE);
        for (auto [region, code] : {std::pair{MEMREGION_CPU3, &d}, std::pair{MEMREGION_CPU4, &y}}) {
            std::vector<uint8_t>& rom = images[region];
            for (size_t i = 0; i < code->size(); i++) rom[0x8000 + i] = (*code)[i];
            rom[0x8100] = 0x40;  // RTI for the NMI timer
            rom[0xFFFA] = 0x00, rom[0xFFFB] = 0x81, rom[0xFFFC] = 0x00, rom[0xFFFD] = 0x80;
        }
        vt::RunOptions ro;
        ro.frames = 4;
        return vt::run_game("exterm", images, ro);
    };
    const vt::RunResult silent = pcm_of(idle, idle);
    const vt::RunResult dac_on = pcm_of(dac, idle);
    const vt::RunResult tone = pcm_of(idle, ym);
    for (const vt::RunResult* r : {&silent, &dac_on, &tone}) ASSERT_EQ(r->result, 0) << r->output;
    ASSERT_FALSE(silent.pcm.empty());
    auto spread = [](const std::vector<int16_t>& pcm) {
        int lo = 32767, hi = -32768;
        for (size_t i = pcm.size() / 2; i < pcm.size(); i++) lo = std::min<int>(lo, pcm[i]), hi = std::max<int>(hi, pcm[i]);
        return std::pair{lo, hi};
    };
    const auto [slo, shi] = spread(silent.pcm);
    const auto [dlo, dhi] = spread(dac_on.pcm);
    const auto [tlo, thi] = spread(tone.pcm);
    EXPECT_EQ(slo, shi);                  // nothing plays
    EXPECT_GT(dlo, shi);                  // the DAC level lifts the output
    EXPECT_GT(thi - tlo, 1000);           // the tone swings
}

// The 4 KB at 0x500000 is kept in the NVRAM file: a second run reads what
// the first wrote before its own write; a file of another length is ignored.
TEST(Exterm, NvramSurvivesASecondRun) {
    exterm_reset_board_state();
    const vt::TempRoot root;
    vt::Tms34010Emitter e = program_start();
    e.w(0x05A1).l(0x500FFEu << 3);  // MOVE @last word,A1
    e.w(0x0581).l(0x190100u << 3);
    vt::exterm_store(e, 0x500FFE, 0x1234);
    e.label("end");
    e.jrs(vt::CC_UC, "end");
    const vt::RegionImages images = vt::exterm_images({&e}, vt::EXTERM_CODE);
    vt::RunOptions ro;
    ro.frames = 2;
    ro.sound = false;
    ro.root = root.string();
    ro.capture_ranges = {{0, 0x190100, 0x190101}};
    ro.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\exterm.nv";
    const vt::RunResult first = vt::run_game("exterm", images, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, 0x190100), 0x0000);
    ASSERT_EQ(first.fetched.size(), 0x1000u);
    EXPECT_EQ(first.fetched[0xFFE], 0x34);
    EXPECT_EQ(first.fetched[0xFFF], 0x12);
    ro.settings_saved = true;
    const vt::RunResult second = vt::run_game("exterm", images, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, 0x190100), 0x1234);
    const std::filesystem::path file = root.nvram_file("exterm");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 0xFFF);
    const vt::RunResult third = vt::run_game("exterm", images, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, 0x190100), 0x0000);
}

// The benchmark's frame loop: the master wakes from its idle read at each
// display interrupt and draws; the slave and both sound CPUs sleep in their
// idle loops and the master still reaches the slave's memory.
TEST(Exterm, FrameLoopIdlesAndDraws) {
    exterm_reset_board_state();
    const vt::ExtermFrameLoop loop = vt::exterm_frame_loop(4);
    vt::RunOptions ro;
    ro.frames = 4;
    ro.capture_ranges = {{0, 0x190000, 0x190001}};
    const vt::RunResult r = vt::run_game("exterm", vt::exterm_frame_loop_images(loop), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.word(0, 0x190000), 3);
    EXPECT_EQ(r.rgb(37, 53), rgb(0x7C00));   // word 1: palette colour 1
    EXPECT_EQ(r.rgb(0, 100), rgb(0x001F));   // the foreground row
}

// The slave starts halted: a program loaded into its memory runs only once
// the master clears the halt bit of its host control register.
TEST(Exterm, SlaveRunsOnlyOnceReleased) {
    for (bool release : {false, true}) {
        exterm_reset_board_state();
        vt::Tms34010Emitter slave(0xFF800000);
        slave.movi(0x5A5A, vt::ra(0));
        slave.w(0x0580).l(0x1FF10000u << 3);  // MOVE A0,@marker
        slave.label("spin");
        slave.jrs(vt::CC_UC, "spin");
        vt::Tms34010Emitter e = program_start();
        vt::exterm_host_words(e, 0xFF800000, {});
        for (uint16_t w : slave.words()) vt::exterm_store(e, 0x240000, w);
        vt::exterm_host_words(e, 0xFFFFFFE0, {0x0000, 0xFF80});
        if (release) vt::exterm_store(e, 0x260000, 0x0000);
        e.label("end");
        e.jrs(vt::CC_UC, "end");
        vt::RunOptions ro;
        ro.frames = 2;
        ro.sound = false;
        ro.capture_ranges = {{1, 0x1FF10000, 0x1FF10001}};
        const vt::RunResult r = vt::run_game("exterm", vt::exterm_images({&e}, vt::EXTERM_CODE), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(1, 0x1FF10000), release ? 0x5A5A : 0x0000) << release;
    }
}

// The four idle-loop handlers: each CPU loops over its idle access, then a
// count in its RAM. At the idle PC with the idle value the CPU sleeps until
// an interrupt (none comes here), so the count stops at once; at another PC,
// or with another value, the access only reads or stores as memory would.
struct IdleCase {
    const char* what;
    bool at_idle_pc;     // every CPU's loop placed at its idle PC
    uint16_t master_word;  // 0x19001C
    uint8_t dac_byte;      // DAC CPU byte 0x07
    uint8_t ym[6];         // YM2151 CPU bytes 0x2B6, 0xBB, 0xBC, 0x92, 0x93, 0x04
    bool master_sleeps, slave_sleeps, dac_sleeps, ym_sleeps;
};

constexpr uint16_t YM_BYTES[6] = {0x02B6, 0x00BB, 0x00BC, 0x0092, 0x0093, 0x0004};

// A 6502 program: the setup stores, then the loop at `loop`: LDA idle byte,
// STA $20, a 16-bit count at $10-$11, JMP back.
void put_6502(std::vector<uint8_t>& rom, std::vector<std::pair<uint16_t, uint8_t>> stores, uint16_t idle,
              uint16_t loop) {
    std::vector<uint8_t> setup;
    for (auto [at, v] : stores) setup.insert(setup.end(), {0xA9, v, 0x8D, uint8_t(at), uint8_t(at >> 8)});
    setup.insert(setup.end(), {0x4C, uint8_t(loop), uint8_t(loop >> 8)});
    std::copy(setup.begin(), setup.end(), rom.begin() + 0x8000);
    const uint8_t body[] = {0xAD, uint8_t(idle), uint8_t(idle >> 8), 0x85, 0x20, 0xE6, 0x10, 0xD0, 0x02, 0xE6, 0x11,
                            0x4C, uint8_t(loop), uint8_t(loop >> 8)};
    std::copy(std::begin(body), std::end(body), rom.begin() + loop);
    rom[0xFFFC] = 0x00, rom[0xFFFD] = 0x80;
}

// The TMS34010 loop at `loop`: the idle access, then a 16-bit count at
// byte `count`, JAUC back. `idle` is MOVE @0x19001C,A1 / MOVE A1,@copy or
// MOVE A0,@0x1FFFFF72.
vt::Tms34010Emitter tms_loop(uint32_t loop, bool master, uint32_t count) {
    vt::Tms34010Emitter e(loop);
    if (master) {
        e.w(0x05A1).l(0x19001Cu << 3);  // MOVE @0x19001C,A1
        e.w(0x0581).l(0x190104u << 3);  // MOVE A1,@copy
    } else {
        e.w(0x0580).l(0x1FFFFF72u << 3);  // MOVE A0,@0x1FFFFF72
    }
    e.w(0x05B0).l(count << 3);  // MOVE @count,B0
    e.k(0x1000, 1, vt::rb(0));  // ADDK 1,B0
    e.w(0x0590).l(count << 3);  // MOVE B0,@count
    e.w(0xC080).l(loop);        // JAUC loop
    return e;
}

TEST(Exterm, IdleHandlersSuspendOnlyAtTheirPcAndValue) {
    const IdleCase cases[] = {
        {"idle loops", true, 0, 0, {0, 0, 0, 0, 0, 0}, true, true, true, true},
        {"other PCs", false, 0, 0, {0, 0, 0, 0, 0, 0}, false, false, false, false},
        {"busy values", true, 5, 5, {0x80, 0, 0, 0, 0, 0}, false, true, false, false},
        {"bit 7 only", true, 0, 0, {0x7F, 0x33, 0x33, 0, 0, 0x7F}, true, true, true, true},
        {"0xBB != 0xBC", true, 0, 0, {0, 1, 0, 0, 0, 0}, true, true, true, false},
        {"0x92 set", true, 0, 0, {0, 0, 0, 1, 0, 0}, true, true, true, false},
        {"0x93 set", true, 0, 0, {0, 0, 0, 0, 1, 0}, true, true, true, false},
        {"0x04 bit 7", true, 0, 0, {0, 0, 0, 0, 0, 0x80}, true, true, true, false},
    };
    for (const IdleCase& c : cases) {
        exterm_reset_board_state();
        // At the idle PCs the access's instruction ends there.
        const uint32_t master_loop = c.at_idle_pc ? 0xFFF4D9B0 - 48 : 0xFFF4D000;
        const uint32_t slave_loop = c.at_idle_pc ? 0xFFFFF050 - 48 : 0xFFFFE000;
        vt::Tms34010Emitter e = program_start();
        vt::exterm_store(e, 0x19001C, c.master_word);
        vt::Tms34010Emitter entry(0xFF800000);
        entry.movi(0x1234, vt::ra(0));
        entry.w(0xC080).l(slave_loop);  // JAUC
        for (const vt::Tms34010Emitter& code : {entry, tms_loop(slave_loop, false, 0x1FF10000)}) {
            vt::exterm_host_words(e, code.origin(), {});
            for (uint16_t w : code.words()) vt::exterm_store(e, 0x240000, w);
        }
        vt::exterm_host_words(e, 0xFFFFFFE0, {0x0000, 0xFF80});
        vt::exterm_store(e, 0x260000, 0x0000);  // release the slave
        e.w(0xC080).l(master_loop);
        const vt::Tms34010Emitter master = tms_loop(master_loop, true, 0x190102);
        vt::RegionImages images = vt::exterm_images({&e, &master}, vt::EXTERM_CODE);
        put_6502(images[MEMREGION_CPU3], {{0x07, c.dac_byte}}, 0x0007, c.at_idle_pc ? 0x8E79 - 3 : 0x8E00);
        std::vector<std::pair<uint16_t, uint8_t>> ym;
        for (int i = 0; i < 6; i++) ym.push_back({YM_BYTES[i], c.ym[i]});
        put_6502(images[MEMREGION_CPU4], ym, 0x02B6, c.at_idle_pc ? 0x8179 - 3 : 0x8100);
        vt::RunOptions ro;
        ro.frames = 3;
        ro.capture_ranges = {{0, 0x190102, 0x190105}, {1, 0x1FF10000, 0x1FF10001}, {1, 0x1FFFFF72, 0x1FFFFF73}};
        const vt::RunResult r = vt::run_game("exterm", images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        auto sound_count = [&r](size_t cpu) { return r.cpu_mem(cpu, 0x10) | r.cpu_mem(cpu, 0x11) << 8; };
        const struct {
            const char* cpu;
            int count;
            bool sleeps;
        } counts[] = {{"master", r.word(0, 0x190102), c.master_sleeps},
                      {"slave", r.word(1, 0x1FF10000), c.slave_sleeps},
                      {"DAC CPU", sound_count(2), c.dac_sleeps},
                      {"YM2151 CPU", sound_count(3), c.ym_sleeps}};
        for (const auto& k : counts) {
            if (k.sleeps) {
                EXPECT_LE(k.count, 1) << c.what << ": " << k.cpu;
            } else {
                EXPECT_GT(k.count, 100) << c.what << ": " << k.cpu;
            }
        }
        // The accesses read and store as plain memory (a sleeper never
        // reaches its copy).
        if (!c.master_sleeps) {
            EXPECT_EQ(r.word(0, 0x190104), c.master_word) << c.what;
        }
        EXPECT_EQ(r.word(1, 0x1FFFFF72), 0x1234) << c.what;
        if (!c.dac_sleeps) {
            EXPECT_EQ(r.cpu_mem(2, 0x20), c.dac_byte) << c.what;
        }
        if (!c.ym_sleeps) {
            EXPECT_EQ(r.cpu_mem(3, 0x20), c.ym[0]) << c.what;
        }
    }
}

TEST(Exterm, InputList) {
    EXPECT_EQ(vt::input_list_problem(input_ports_exterm, 2), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_exterm), 5);
}

}  // namespace
