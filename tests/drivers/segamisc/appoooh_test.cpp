// Appoooh, Bank Panic and Dottori Kun: Appoooh's program bank (read and
// executed), its ADPCM reader (the end byte, the ROM's end) and MSM5205
// output, the flip and its redraws, the priorities, Bank Panic's scroll,
// priority and SN76496 tone, Dottori Kun's dots and colours, interrupts,
// inputs, the input lists, and golden pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "boardvideo/appoooh.h"
#include "core/cpuexec.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/appoooh.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sega_scenes.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

const GameEntry* game(const char* name) { return game_list[find_game(name)]; }

// Builds the region images from the scene first and lets `more` edit them afterwards, so a test's
// graphics, PROM bytes or samples win over what the scene put there. `frames` replaces whatever
// `ro.frames` held. The result check is an EXPECT, so a failed run is still returned and the
// caller's own checks go on.
RunResult run(const char* name, const SegaScene& s, int frames, const std::function<void(RegionImages&)>& more = {},
              RunOptions ro = {}) {
    ro.frames = frames;
    RegionImages images = sega_images(game(name), s);
    if (more) more(images);
    RunResult r = run_game(name, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Starts with one port write; tests append further writes to `port_writes`, so assigning that list
// anew would drop this one. Work RAM sits at 0xE000, which is where the checks on `s.ram + 2` look
// for the NMI count.
SegaScene scene(uint8_t out_port, uint8_t out_value) {
    SegaScene s;
    s.ram = 0xE000;
    s.port_writes = {{out_port, out_value}};
    return s;
}

// Character sets: every element of set `set` in pen `pen`.
void solid(RegionImages& images, const char* name, int set, int pen) {
    // The callback ignores code and position, so even character 0, which cleared video RAM shows,
    // comes out solid.
    encode_gfx_set(images, game(name), set, [pen](int, int, int) { return pen; });
}

TEST(Appoooh, ProgramBankIsReadAndExecuted) {
    // Reads of 0xA000 through the bank, and a routine at 0xA000 that
    // switches the bank under itself: the instruction after the OUT comes
    // from the other bank.
    for (int other = 0; other < 2; other++) {
        // The test supplies its own Z80 program, so it starts from blank regions and calls
        // run_game directly instead of going through `run`.
        RegionImages images = blank_regions(game("appoooh"));
        auto& rom = images[MEMREGION_CPU1];
        Z80Emitter z(0);
        z.di();
        z.ld_sp_nn(0xE400);
        // Bit 6 of port 4 picks what appears at 0xA000: clear gives region offset 0xA000, set
        // gives 0x10000. The read of 0xA010 must therefore return 0x11 or 0x22.
        z.ld_a_n(other ? 0x40 : 0x00);
        z.out_n_a(4);
        z.ld_a_mem(0xA010);
        z.ld_mem_a(0xE100);
        z.call("bank");
        z.label("stop");
        z.jr("stop");
        z.org(0xA000);
        z.label("bank");
        z.ld_a_n(other ? 0x00 : 0x40);  // switch to the other bank
        z.out_n_a(4);
        const std::vector<uint8_t> code = z.image();
        std::copy(code.begin(), code.begin() + 0x100, rom.begin());
        // The routine is LD A,n and OUT (n),A, four bytes in all. Both banks get a copy, so the
        // call works whichever one is mapped, and the bytes that differ begin at 0xA004.
        std::copy(code.begin() + 0xA000, code.begin() + 0xA004, rom.begin() + 0xA000);
        std::copy(code.begin() + 0xA000, code.begin() + 0xA004, rom.begin() + 0x10000);
        rom[0xA010] = 0x11, rom[0x10010] = 0x22;
        // At 0xA004 in each bank: LD A,n; LD (0xE101),A; RET.
        for (auto [base, mark] : {std::pair<int, uint8_t>{0xA004, 0x55}, {0x10004, 0x99}}) {
            // Only the mark differs between the banks. With `other` 0 the routine starts in the
            // bank at 0xA000, writes 0x40, and the fetch at 0xA004 then comes from 0x10004,
            // storing 0x99. An opcode fetch still using the old bank would store 0x55.
            const uint8_t tail[] = {0x3E, mark, 0x32, 0x01, 0xE1, 0xC9};
            std::copy(std::begin(tail), std::end(tail), rom.begin() + base);
        }
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game("appoooh", images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.mem(0xE100), other ? 0x22 : 0x11);
        // Starting in the region's own bank the routine switches to 0x10000 and goes on there.
        EXPECT_EQ(r.mem(0xE101), other ? 0x55 : 0x99);
    }
}

// Drives the reader by hand from the frame callback: appoooh_adpcm_w takes a page number (5 starts
// at 0x500) and each vclk call consumes one nibble, high half first. A state is saved after each
// step and checked once the run is over.
TEST(Appoooh, AdpcmReaderStopsAtTheEndByteAndTheRomsEnd) {
    std::vector<AppooohAdpcm> got;
    RunOptions ro;
    bool done = false;
    ro.on_frame = [&] {
        // The steps must run once only, because a second pass would add more states and fail the
        // size check below.
        if (done || current_frame_number() < 3) return;
        done = true;
        appoooh_adpcm_w(0, 5);  // 0x70 first: nibble 7, then stopped
        appoooh_adpcm_vclk(0);
        got.push_back(appoooh_adpcm_state());
        appoooh_adpcm_vclk(0);
        got.push_back(appoooh_adpcm_state());
        appoooh_adpcm_w(0, 6);  // 0x12, 0x70
        appoooh_adpcm_vclk(0);
        got.push_back(appoooh_adpcm_state());
        appoooh_adpcm_vclk(0);
        got.push_back(appoooh_adpcm_state());
        appoooh_adpcm_vclk(0);
        got.push_back(appoooh_adpcm_state());
        appoooh_adpcm_w(0, 0xA0);  // past the ROM: nothing plays
        appoooh_adpcm_vclk(0);
        got.push_back(appoooh_adpcm_state());
        appoooh_adpcm_w(0, 0x9F);  // the last page without an end byte: stops at the ROM's end
        // The page holds 256 bytes, or 512 nibbles; the 513th clock is the one that finds the end
        // of the ROM.
        for (int i = 0; i < 513; i++) appoooh_adpcm_vclk(0);
        got.push_back(appoooh_adpcm_state());
    };
    run("appoooh", scene(0x05, 0), 5,
        [](RegionImages& images) {
            auto& rom = images[MEMREGION_SOUND1];
            rom[0x500] = 0x70;
            rom[0x600] = 0x12, rom[0x601] = 0x70;
            // Filling the page with 0x33 keeps the end byte 0x70 out of it, so only the ROM's end
            // at 0xA000 can stop the reader.
            for (int i = 0x9F00; i < 0xA000; i++) rom[i] = 0x33;
        },
        ro);
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0].position, -1);
    // The end byte's high nibble is still delivered on the clock that stops the reader.
    EXPECT_EQ(got[0].last_nibble, 7);
    EXPECT_EQ(got[1].position, -1);
    EXPECT_EQ(got[2].last_nibble, 1);
    // `pending` keeps the whole byte while its low nibble waits, and goes back to -1 once that
    // nibble has been used.
    EXPECT_EQ(got[2].pending, 0x12);
    EXPECT_EQ(got[3].last_nibble, 2);
    EXPECT_EQ(got[3].pending, -1);
    EXPECT_EQ(got[4].last_nibble, 7);
    EXPECT_EQ(got[4].position, -1);
    EXPECT_EQ(got[5].position, -1);
    // The refused start leaves the last nibble as it was, here the 7 from the previous sample's
    // end byte.
    EXPECT_EQ(got[5].last_nibble, 7);
    EXPECT_EQ(got[6].position, -1);
    EXPECT_EQ(got[6].last_nibble, 3);
}

TEST(Appoooh, Msm5205PlaysTheSampleRom) {
    auto images = [](RegionImages& i) {
        auto& rom = i[MEMREGION_SOUND1];
        // Eight bytes, or 16 nibbles, go one way before the direction changes: nibble 7 is the
        // largest upward step, while 9 has the sign bit set. Neither byte equals the end byte, so
        // the sample runs from 0x100 to 0x4000.
        for (int k = 0x100; k < 0x4000; k++) rom[k] = (k & 8) ? 0x77 : 0x99;  // swings up, then down
        rom[0x4000] = 0x70;
    };
    RunResult on = run("appoooh", scene(0x03, 0x01), 20, images);
    // The control run uses the same ROM but writes port 5, which starts no sample, so sound in the
    // first run must come from the write to port 3.
    RunResult off = run("appoooh", scene(0x05, 0x01), 20, images);
    EXPECT_GT(rms(ac_part(on.pcm, on.pcm.size() / 4)), 300.0);
    EXPECT_LT(rms(ac_part(off.pcm, off.pcm.size() / 4)), 10.0);
}

TEST(Appoooh, FlipRedrawsBothLayersOnlyOnAChange) {
    std::vector<AppooohLayers> got;
    auto images = [](RegionImages& i) {
        encode_gfx_set(i, game("appoooh"), 0, [](int code, int x, int y) { return code == 1 && x == 0 && y == 0 ? 1 : 0; });
        // The first 32 PROM bytes are the palette, with red in bits 0-2 and green in bits 3-5. The
        // lookup from pen to palette entry follows at 32, so both writes are needed before pen 1
        // shows red.
        i[MEMREGION_PROMS][1] = 0x07;
        i[MEMREGION_PROMS][32 + 1] = 1;
    };
    SegaScene s = scene(0x04, 0x01);
    s.blocks.push_back({0xF020 + 5 * 32 + 3, {0x01}});  // foreground cell (3, 5): pixel (0, 0) red
    RunResult plain = run("appoooh", s, 4, images);
    EXPECT_EQ(plain.rgb(24, 40), 0xFF0000u);
    RunOptions ro;
    ro.on_frame = [&] {
        // By frame 4 both layers have been drawn and nothing is dirty, so any count seen here
        // comes from the calls below. The run lasts 6 frames to leave time for the flipped picture
        // to be drawn.
        if (current_frame_number() != 4) return;
        appoooh_out_w(0, 0x01);  // the same flip
        got.push_back(appoooh_layers());
        // Bit 1 is the flip; bit 0 stays set so that the NMI remains enabled.
        appoooh_out_w(0, 0x03);
        got.push_back(appoooh_layers());
    };
    RunResult r = run("appoooh", s, 6, images, ro);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].background_dirty, 0);
    EXPECT_EQ(got[0].foreground_dirty, 0);
    // 992 is 31 rows of 32 cells, the whole layer.
    EXPECT_EQ(got[1].background_dirty, 992);
    EXPECT_EQ(got[1].foreground_dirty, 992);
    // Flipped: the cell at ((31 - 3) x 8, (31 - 5) x 8), its pixel (0, 0) at the far corner.
    EXPECT_EQ(r.rgb(224 + 7, 208 + 7), 0xFF0000u);
    // The old position must be black again, which shows that the layer was redrawn and not merely
    // added to.
    EXPECT_EQ(r.rgb(24, 40), 0u);
}

TEST(Appoooh, InterruptsFollowTheEnableAndInputsReachRam) {
    SegaScene s = scene(0x04, 0x01);
    s.frame_reads = {0x00, 0x01};
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    RunResult r = run("appoooh", s, 8, {}, ro);
    // The program counts NMIs in a single byte, which cannot wrap in a run this short; the
    // tolerance of 1 allows for the frames at either end.
    EXPECT_NEAR(r.mem(s.ram + 2), r.frames_run, 1);  // NMIs
    EXPECT_EQ(r.mem(sega_frame_copy(s, 1)), 0x20);   // port 1: Start 1 (active high)
    RunResult off = run("appoooh", scene(0x04, 0x00), 8);
    EXPECT_EQ(off.mem(s.ram + 2), 0);
}

TEST(Appoooh, PrioritiesOrderForegroundAndSprites) {
    // A foreground cell of pen 1 (red) at (10, 10) and sprite 0 of set 2 (pen 2, green) over it.
    for (uint8_t pri : {uint8_t{0x00}, uint8_t{0x10}}) {
        SegaScene s = scene(0x04, static_cast<uint8_t>(0x01 | pri));
        s.blocks.push_back({static_cast<uint16_t>(0xF020 + 10 * 32 + 10), {0x01}});
        s.blocks.push_back({0xF000, {static_cast<uint8_t>(240 - 80), 0x04, 0x00, 80}});  // code 1 at (80, 80)
        // Code 0 is blank in both sets, so only the one cell and the one sprite carry colour.
        // Pixel (82, 82) lies inside both, and its colour tells which was drawn last.
        RunResult r = run("appoooh", s, 4, [](RegionImages& i) {
            encode_gfx_set(i, game("appoooh"), 0, [](int code, int, int) { return code == 1 ? 1 : 0; });
            encode_gfx_set(i, game("appoooh"), 2, [](int code, int, int) { return code == 1 ? 2 : 0; });
            auto& p = i[MEMREGION_PROMS];
            p[1] = 0x07, p[2] = 0x38;
            p[32 + 1] = 1, p[32 + 2] = 2;
        });
        EXPECT_EQ(r.rgb(82, 82), pri ? 0xFF0000u : 0x00FF00u) << int(pri);
    }
}

TEST(Appoooh, GoldenPicture) {
    // 0x21 sets bit 5 where the priority test sets bit 4, so the picture covers an order that test
    // does not reach.
    SegaScene s = scene(0x04, 0x21);
    std::vector<uint8_t> fg(0x3E0), fgc(0x3E0), bg(0x3E0), bgc(0x3E0);
    for (size_t i = 0; i < fg.size(); i++) {
        // Every fifth cell gets its own code, and the colour runs from 0 to 31. Codes wrap at 256.
        fg[i] = (i % 5 == 0) ? static_cast<uint8_t>(i) : 0, fgc[i] = static_cast<uint8_t>(i / 64 + (i & 0x10));
        bg[i] = static_cast<uint8_t>(i * 3), bgc[i] = static_cast<uint8_t>((i / 32) % 16);
    }
    s.blocks = {{0xF020, fg}, {0xF420, fgc}, {0xF820, bg}, {0xFC20, bgc}};
    std::vector<uint8_t> spr(32);
    for (int n = 0; n < 8; n++) {
        // The first byte is 240 minus the y position and the code sits above bit 1. Sprite 3
        // becomes 140, 0x11, 3, 104: code 4 with bit 0 set, at (104, 100).
        spr[4 * n] = static_cast<uint8_t>(200 - 20 * n), spr[4 * n + 1] = static_cast<uint8_t>((n + 1) << 2 | (n & 1));
        spr[4 * n + 2] = static_cast<uint8_t>(n), spr[4 * n + 3] = static_cast<uint8_t>(20 + 28 * n);
    }
    s.blocks.push_back({0xF000, spr});
    RunOptions ro;
    ro.png_device_path = "\\appoooh_golden.png";
    RunResult r = run("appoooh", s, 4,
                      [](RegionImages& i) {
                          for (int set = 0; set < 2; set++)
                              encode_gfx_set(i, game("appoooh"), set, [set](int code, int x, int y) {
                                  // Set 0 leaves pen 0 between its diagonals so that what lies
                                  // beneath can show, while set 1 fills its cells with 4 x 4
                                  // blocks of all eight pens.
                                  return set == 0 ? ((x + y) % 4 == 0 ? 1 + code % 7 : 0) : (x / 4 + y / 4 + code) % 8;
                              });
                          encode_gfx_set(i, game("appoooh"), 2, [](int code, int x, int y) {
                              return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 49 ? 1 + code % 7 : 0;
                          });
                          auto& p = i[MEMREGION_PROMS];
                          for (int k = 0; k < 32; k++) p[k] = static_cast<uint8_t>(k * 53 + 9);
                          for (int k = 0; k < 512; k++) p[32 + k] = static_cast<uint8_t>(k * 7);
                      },
                      ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/appoooh_golden.png"), "");
}

// Bank Panic: foreground pen 1 (red), background pen 1 (green) everywhere.
void bankp_layers(RegionImages& i) {
    solid(i, "bankp", 0, 1);
    // Only the left half of background character 0 has pen 1, so one cell shows both cases: x 0-3
    // can cover the foreground and x 4-7 cannot.
    encode_gfx_set(i, game("bankp"), 1, [](int code, int x, int) { return code == 0 && x < 4 ? 1 : 0; });
    auto& p = i[MEMREGION_PROMS];
    p[1] = 0x07, p[2] = 0x38;
    p[32 + 1] = 1;   // foreground colour 0 pen 1 -> 1
    // The background's lookup starts 256 entries after the foreground's: 32 + 256 = 288.
    p[288 + 1] = 2;  // background colour 0 pen 1 -> 2
}

TEST(BankPanic, PriorityTwoPutsTheBackgroundOnTop) {
    for (uint8_t pri : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
        // The priority is in bits 0-1 of port 7, and the loop tries all four values, since only 2
        // may bring the background forward.
        RunResult r = run("bankp", scene(0x07, static_cast<uint8_t>(0x10 | pri)), 4, bankp_layers);
        EXPECT_EQ(r.rgb(40, 40), pri == 2 ? 0x00FF00u : 0xFF0000u) << int(pri);
        EXPECT_EQ(r.rgb(44, 40), 0xFF0000u) << int(pri);  // background pen 0: the foreground
    }
}

TEST(BankPanic, ForegroundScrollWraps) {
    SegaScene s = scene(0x07, 0x10);
    s.port_writes.push_back({0x05, 12});
    s.blocks.push_back({static_cast<uint16_t>(0xF000 + 10 * 32 + 10), {0x01}});  // cell (10, 10): character 1
    RunResult r = run("bankp", s, 4, [](RegionImages& i) {
        encode_gfx_set(i, game("bankp"), 0, [](int code, int, int) { return code == 1 ? 1 : 0; });
        i[MEMREGION_PROMS][1] = 0x07;
        i[MEMREGION_PROMS][32 + 1] = 1;
    });
    // The cell covers x 80-87 and a scroll of 12 moves it left to 68-75. Both corners are checked,
    // then x 76, just past its right edge.
    EXPECT_EQ(r.rgb(80 - 12, 80), 0xFF0000u);
    EXPECT_EQ(r.rgb(87 - 12, 87), 0xFF0000u);
    EXPECT_EQ(r.rgb(88 - 12, 80), 0u);
}

TEST(BankPanic, ToneFlipInterruptsAndInputs) {
    // Chip 0 tone 0 period 0x100: 3,867,120 / (32 x 256) = 472 Hz.
    SegaScene s = scene(0x07, 0x10);
    // The order matters: 0x80 selects tone 0 and its low four bits, 0x10 then supplies the upper
    // bits (0x10 << 4 = 0x100), and 0x90 sets the attenuation to 0, full volume.
    for (uint8_t b : {uint8_t{0x80}, uint8_t{0x10}, uint8_t{0x90}}) s.port_writes.push_back({0x00, b});
    s.frame_reads = {0x01};
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    RunResult r = run("bankp", s, 20, bankp_layers, ro);
    // At 11,025 samples a second, 472 Hz gives a period of about 23.4 samples.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), 11025.0 / (3867120.0 / 32 / 256), 0.5);
    EXPECT_NEAR(r.mem(s.ram + 2), r.frames_run, 1);
    // Copy 0 is port 1 here because it is the only port in `frame_reads`; the index follows that
    // list, not the port number.
    EXPECT_EQ(r.mem(sega_frame_copy(s, 0)), 0x20);
    // Flipped: background pen 1 (x 0-3 of each cell) lands on x 4-7; priority 2.
    RunResult f = run("bankp", scene(0x07, 0x32), 4, bankp_layers);
    EXPECT_EQ(f.rgb(44, 40), 0x00FF00u);
    // The background has pen 0 here after the flip, so the foreground shows even at priority 2.
    EXPECT_EQ(f.rgb(40, 40), 0xFF0000u);
}

TEST(BankPanic, GoldenPicture) {
    SegaScene s = scene(0x07, 0x10);
    // 20 is two and a half cells, so the picture also covers a scroll that is not a multiple of 8.
    s.port_writes.push_back({0x05, 20});
    std::vector<uint8_t> fg(0x400), fgc(0x400), bg(0x400), bgc(0x400);
    for (size_t i = 0; i < fg.size(); i++) {
        // The row number goes into bits 3-7 of the colour byte, leaving bits 0-2 clear.
        fg[i] = (i % 3 == 0) ? static_cast<uint8_t>(i) : 0, fgc[i] = static_cast<uint8_t>((i / 32) << 3);
        bg[i] = static_cast<uint8_t>(i * 7), bgc[i] = static_cast<uint8_t>(((i / 32) % 16) << 4);
    }
    s.blocks = {{0xF000, fg}, {0xF400, fgc}, {0xF800, bg}, {0xFC00, bgc}};
    RunOptions ro;
    ro.png_device_path = "\\bankp_golden.png";
    RunResult r = run("bankp", s, 4,
                      [](RegionImages& i) {
                          // Each character is a cross in pens 1 to 3 on pen 0, which lets the
                          // background appear around it.
                          encode_gfx_set(i, game("bankp"), 0, [](int code, int x, int y) { return (x == y || x == 7 - y) ? 1 + code % 3 : 0; });
                          encode_gfx_set(i, game("bankp"), 1, [](int code, int x, int y) { return (x / 2 + y / 2 + code) % 8; });
                          auto& p = i[MEMREGION_PROMS];
                          for (int k = 0; k < 32; k++) p[k] = static_cast<uint8_t>(k * 41 + 3);
                          for (int k = 0; k < 512; k++) p[32 + k] = static_cast<uint8_t>(k * 5);
                      },
                      ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bankp_golden.png"), "");
}

TEST(DottoriKun, DotsAndColours) {
    SegaScene s;
    s.ram = 0x8400;
    s.port_writes = {{0x00, 0x3A}};  // colour 0: (0x3A >> 3) bits = 1,1,1 -> white; colour 1: 0,1,0 -> green
    // A row is 16 bytes, so 0x8010 begins the second row. Each bit is drawn as 2 x 2 pixels, and
    // bit 7 therefore covers x 0-1, y 2-3. Set bits take colour 1, clear bits colour 0.
    s.blocks.push_back({0x8010, {0x80}});
    s.frame_reads = {0x00};
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    RunResult r = run("dotrikun", s, 6, {}, ro);
    for (int y = 2; y < 4; y++) {
        EXPECT_EQ(r.rgb(0, y), 0x00FF00u);
        EXPECT_EQ(r.rgb(1, y), 0x00FF00u);
        for (int x = 2; x < 16; x++) EXPECT_EQ(r.rgb(x, y), 0xFFFFFFu) << x;
    }
    // This board is checked through the 16-bit interrupt count at `s.ram`, not the NMI byte at
    // `s.ram + 2` used for the other two.
    EXPECT_NEAR(r.mem(s.ram) | r.mem(s.ram + 1) << 8, r.frames_run, 1);
    // Start 1 is bit 6 and active low, so holding it clears that bit and leaves the others high.
    EXPECT_EQ(r.mem(sega_frame_copy(s, 0)), 0xBF);
}

TEST(DottoriKun, GoldenPicture) {
    SegaScene s;
    s.ram = 0x8400;
    s.port_writes = {{0x00, 0x0C}};  // colour 0 red (bit 3), colour 1 blue (bit 2)
    std::vector<uint8_t> dots(0x600);
    // Solid half bytes form diagonals that repeat every 8 bytes and 8 rows; elsewhere only the
    // outer bits 7 and 0 can be set. Byte 0 is on a diagonal and gets 0xF0, byte 1 gets 0x25 &
    // 0x81 = 0x01.
    for (size_t i = 0; i < dots.size(); i++) dots[i] = static_cast<uint8_t>(((i / 16) % 8 == (i % 16) % 8) ? 0xF0 : (i * 37) & 0x81);
    s.blocks.push_back({0x8000, dots});
    RunOptions ro;
    ro.png_device_path = "\\dotrikun_golden.png";
    RunResult r = run("dotrikun", s, 4, {}, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/dotrikun_golden.png"), "");
}

TEST(SegaSmallBoards, InputListsAndEntries) {
    for (const InputPortTemplate* list : {input_ports_appoooh, input_ports_bankp, input_ports_dotrikun})
        EXPECT_EQ(input_list_problem(list), "");
    for (const char* name : {"appoooh", "bankp", "dotrikun", "dotriku2"}) {
        RunOptions ro;
        ro.frames = 3;
        // The regions hold no test program, so this covers only that each entry sets up, runs its
        // frames and ends without an error.
        RunResult r = run_game(name, blank_regions(game(name)), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 3) << name;
    }
}

}  // namespace
