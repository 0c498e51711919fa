// The Cosmic boards end to end on synthetic sets: the bitmap (colour map,
// flip, redraws), the sprites and No Man's Land's background, Cosmic
// Guerilla's CRU inputs, interrupt and sound bits on the TMS9980A, the Z80
// boards' interrupts, sound and inputs, golden pictures and the entries.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardsound/cosmic.h"
#include "boardvideo/cosmic.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/cosmic.h"
#include "support/board_harness.h"
#include "support/cosmic_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Kept at file scope because observe has to fit a plain observer hook and carries no state of its
// own. Entries stay in the order the samples started, so a test can compare the whole sequence.
std::vector<std::pair<int32_t, int32_t>> starts;
void observe(int32_t channel, int32_t sample) { starts.push_back({channel, sample}); }

// Holds the sample hook for one scope. Build it before run, since starts made earlier are not
// recorded; the constructor empties the list, so an earlier test or loop pass leaves nothing
// behind. The destructor unhooks even when an ASSERT leaves the test early.
struct Observer {
    Observer() {
        starts.clear();
        sample_start_observer = observe;
    }
    ~Observer() { sample_start_observer = nullptr; }
};

// The index is used unchecked. find_game gives a negative number for an unknown name, so a caller
// unsure of the name must test it first, as the entry loop at the end does.
const GameEntry* game(const char* name) { return game_list[find_game(name)]; }

// The frames argument replaces whatever ro.frames held. A failed start is reported with EXPECT, so
// the caller still gets the result and its own checks run too.
RunResult run(const char* name, const CosmicImages& c, int frames, RunOptions ro = {}) {
    // Board state such as cosmic_flipscreen lives in globals that the tests also write directly,
    // and several tests run a game more than once in one process. The reset has to come before
    // run_game so that no run inherits the last one's state.
    cosmic_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, cosmic_images(game(name), c), ro);
    EXPECT_EQ(r.result, 0) << name << ": " << r.output;
    return r;
}

uint8_t pen1(int, int, int) { return 1; }
uint8_t pen2(int, int, int) { return 2; }

// Video RAM offset of the byte holding pixel (x, y).
uint16_t vbyte(int x, int y) { return uint16_t(y * 32 + x / 8); }

// ---------------------------------------------------------------------------
// Bitmap.

TEST(CosmicBitmap, Byte0x81LightsItsOuterPixelsInTheMappedColour) {
    // Only bits 7 and 0 of 0x81 are set, and bit 7 is the leftmost pixel, so the byte at x 80
    // lights x 80 and x 87 and leaves 81 to 86 in colour 0.
    CosmicgScene s;
    s.video[vbyte(80, 100)] = 0x81;
    // Every map byte is the same, so the expected colour does not depend on how a screen position
    // is turned into a map address.
    RunResult r = run("cosmicg", {cosmicg_program(s), std::vector<uint8_t>(0x400, 0x05), {}, {}}, 3);
    EXPECT_EQ(r.mem(0x2000 + vbyte(80, 100)), 0x81);
    EXPECT_EQ(r.rgb(80, 100), cosmicg_colour(5));
    EXPECT_EQ(r.rgb(87, 100), cosmicg_colour(5));
    for (int x = 81; x <= 86; x++) EXPECT_EQ(r.rgb(x, 100), cosmicg_colour(0)) << x;
}

// Panic's map byte 0x35: colour 5 in the low nibble, 3 in the high one.
CosmicImages panic_picture(const CosmicZ80Scene& s) {
    // One byte value fills the map, so a change from colour 5 to colour 3 can come only from the
    // nibble chosen, not from the place probed.
    return {cosmic_z80_program(s, 0x4000), std::vector<uint8_t>(0x800, 0x35), {}, {}};
}

TEST(CosmicBitmap, FlipMirrorsAWriteAtOnce) {
    CosmicZ80Scene s;
    s.blocks = {{uint16_t(0x4000 + vbyte(80, 100)), {0x81}}};
    RunOptions ro;
    // Flip set behind the board's back (no redraw follows): only the
    // write made after it lands mirrored.
    ro.on_frame = [] {
        if (current_frame_number() == 3) {
            cosmic_flipscreen = 1;
            // Bit 7 alone lights only the leftmost pixel of the byte, (16, 60). Mirrored it lands
            // at (255 - 16, 255 - 60) = (239, 195), while (16, 60) itself must stay colour 0.
            cosmic_videoram_w(vbyte(16, 60), 0x80);
        }
    };
    RunResult r = run("panic", panic_picture(s), 6, ro);
    EXPECT_EQ(r.rgb(80, 100), panic_colour(5));     // drawn unflipped, not redrawn
    EXPECT_EQ(r.rgb(255 - 16, 255 - 60), panic_colour(5));  // the mirrored write
    EXPECT_EQ(r.rgb(16, 60), panic_colour(0));
}

// The byte put in video RAM at frame 3 never goes through the write handler, so it can reach the
// picture only through a full redraw. The frame 4 action then decides whether one happens: a new
// register value or a flip shows the byte, and no action or a repeated value leaves the pixel at
// colour 0.
TEST(CosmicBitmap, ColourRegisterOrFlipChangeRedrawsEverythingNextFrameAnUnchangedValueNothing) {
    enum Change { NONE, SAME_REGISTER, REGISTER, FLIP };
    for (Change change : {NONE, SAME_REGISTER, REGISTER, FLIP}) {
        CosmicZ80Scene s;
        RunOptions ro;
        ro.on_frame = [change] {
            const int f = current_frame_number();
            if (f == 3) videoram[vbyte(120, 120)] = 0xFF;  // behind the board's back
            if (f == 4) {
                // The register already holds 0 at this point, so this write changes nothing and
                // must not ask for a redraw.
                if (change == SAME_REGISTER) cosmic_color_register_w(1, 0x00);
                if (change == REGISTER) cosmic_color_register_w(1, 0x80);
                if (change == FLIP) cosmic_flip_w(0, 1);
            }
        };
        RunResult r = run("panic", panic_picture(s), 8, ro);
        const bool redrawn = change == REGISTER || change == FLIP;
        // 0xFF lights x 120 to 127, and 123 lies inside that run. After the flip the same pixel is
        // at (255 - 123, 255 - 120) = (132, 135).
        const int x = change == FLIP ? 255 - 123 : 123, y = change == FLIP ? 255 - 120 : 120;
        EXPECT_EQ(r.rgb(x, y), redrawn ? panic_colour(change == REGISTER ? 3 : 5) : panic_colour(0)) << change;
        // The redraw request must be used up by the end of the run; if it stayed set, the whole
        // picture would be drawn again each frame.
        EXPECT_EQ(cosmic_redraw, 0) << change;
    }
}

// The map has 0x400 bytes, offsets 0 to 0x3FF, so base 0x400 puts the first lookup just past its
// end. Such a lookup counts as 0xFF: nibble 15, and 15 modulo 8 is colour 7, white. A base that
// was ignored or wrapped would find 0x11 and draw colour 1 instead.
TEST(CosmicBitmap, CosmicaMapBasePastTheMapDrawsColour7AndLogsOnce) {
    CosmicZ80Scene s;
    s.blocks = {{uint16_t(0x4000 + vbyte(64, 120)), {0xFF}}};
    s.pokes = {{0x700E, 0x80}, {0x700D, 0x80}, {0x700D, 0x00}};  // base 0x400; the nibble twice
    // Lines captured by an earlier test would spoil the count, so the list is emptied before
    // capture starts. It is emptied again below, but only after the lines have been counted.
    errorlog_clear_captured();
    errorlog_capture(true);
    RunResult r = run("cosmica", {cosmic_z80_program(s, 0x4000), std::vector<uint8_t>(0x400, 0x11), {}, {}}, 3);
    errorlog_capture(false);
    int lines = 0;
    for (const auto& l : errorlog_captured()) lines += l.find("colour-map base") != std::string::npos;
    errorlog_clear_captured();
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(cosmic_color_base, 0x400);
    EXPECT_EQ(r.rgb(66, 120), 0xFFFFFFu);  // colour 15 of the 0xFF read, modulo 8
}

// ---------------------------------------------------------------------------
// Sprites and background.

uint8_t panic_sprite_pen(int code, int, int) { return code == 38 ? 1 : 0; }
// One code in the set has a visible pen, as in panic_sprite_pen, and the two use different pens.
// The colour at a probe therefore tells both which code and which set was drawn.
uint8_t panic_set2_pen(int code, int, int) { return code == 7 ? 2 : 0; }

// The table turns index 9 into code 38 of set 0 and index 56 into code 7 of set 2. The x byte
// counts from the right: 160 puts the left edge at 256 - 160 = 96. The probes sit 8 pixels in from
// each corner.
TEST(CosmicSprites, PanicSpriteTablePicksCodeAndSet) {
    CosmicZ80Scene s;
    // Sprite RAM: {index, y, x, attributes}; attributes 7: colour 0.
    s.blocks = {{0x6000, {9, 100, 160, 7, 56, 140, 160, 7}}};
    std::vector<uint8_t> prom(0x20, 0);
    prom[1] = 1, prom[2] = 2;  // colour 0: pen 1 red, pen 2 green
    CosmicImages c{cosmic_z80_program(s, 0x4000), std::vector<uint8_t>(0x800, 0), prom,
                   {panic_sprite_pen, nullptr, panic_set2_pen}};
    RunResult r = run("panic", c, 3);
    EXPECT_EQ(r.rgb(96 + 8, 100 + 8), panic_colour(1));  // index 9: code 38 of set 0
    EXPECT_EQ(r.rgb(96 + 8, 140 + 8), panic_colour(2));  // index 56: code 7 of set 2
}

TEST(CosmicSprites, NomnlndTreesAndMovingWaterOnlyWithTheBackgroundOn) {
    for (int on : {0, 1}) {
        CosmicZ80Scene s;
        s.pokes = {{0x4807, uint8_t(on)}};
        // The map is all zero, so the bitmap adds no colour. The third graphics set is solid pen 1
        // and the fourth solid pen 2, which tells trees from water. At four pens a colour, the
        // tree is 8 * 4 + 1 = 33 and the water 9 * 4 + 2 = 38, taken modulo 16 as 1 and 6.
        CosmicImages c{cosmic_z80_program(s, 0x6000), std::vector<uint8_t>(0x400, 0), {}, {nullptr, nullptr, pen1, pen2}};
        RunResult r = run("nomnlnd", c, 10);
        EXPECT_EQ(r.rgb(66 + 5, 63 + 5), on ? magspot2_colour(33 % 16) : 0u) << on;  // tree, colour 8 pen 1
        EXPECT_EQ(r.rgb(160 + 3, 96 + 3), on ? magspot2_colour(38 % 16) : 0u) << on;  // water, colour 9 pen 2
        // The counter steps once a frame while the background shows (the
        // water's code is the counter / 8).
        if (on) EXPECT_GE(nomnlnd_water_counter, r.frames_run) << on;
        else EXPECT_EQ(nomnlnd_water_counter, 0) << on;
    }
}

// ---------------------------------------------------------------------------
// DACs.

TEST(CosmicSound, Magspot2AndNomnlndDacLevelsReachThePcm) {
    // The two bytes are 0x40 = 64 and 0xC0 = 192, so a DAC that is linear from zero gives levels
    // in the ratio 3. An offset or a signed reading of the byte would break that ratio even if the
    // second level were still the higher.
    for (auto [name, address] : {std::pair<const char*, uint16_t>{"magspot2", 0x4800}, {"nomnlnd", 0x480A}}) {
        int16_t levels[2] = {};
        for (int i = 0; i < 2; i++) {
            CosmicZ80Scene s;
            s.pokes = {{address, uint8_t(i ? 0xC0 : 0x40)}};
            RunResult r = run(name, {cosmic_z80_program(s, 0x6000), {}, {}, {}}, 6);
            ASSERT_GT(r.pcm.size(), 1000u) << name;
            levels[i] = r.pcm.back();
            // The byte is written once and must be held, so the second half of the sound is flat;
            // the first half is left out because it holds the step. ASSERT stops at the first bad
            // sample instead of reporting thousands.
            for (size_t k = r.pcm.size() / 2; k < r.pcm.size(); k++) ASSERT_EQ(r.pcm[k], levels[i]) << name;
        }
        EXPECT_GT(levels[1], levels[0]) << name;
        EXPECT_NEAR(double(levels[1]) / levels[0], 3.0, 0.1) << name;
    }
}

// ---------------------------------------------------------------------------
// Cosmic Guerilla.

TEST(Cosmicg, CruByte0IsTheCounterOrThePortsTopNibble) {
    // The test program sets a mark at COSMICG_MARKS plus each value it reads, so the marks show
    // which values ever appeared. Start 1 goes down at frame 2 and pulls bit 4 low, turning 0xF0
    // into 0xE0. The 0xF0 marks are set in both runs because the frames before the press already
    // made them.
    for (bool start : {false, true}) {
        RunOptions ro;
        if (start) ro.keys = {{2, VK_START1, true}};
        RunResult r = run("cosmicg", {cosmicg_program({}), {}, {}, {}}, 6, ro);
        // Every counter value with the top nibble 0xF0 (nothing pressed),
        // then 0xE0 (start 1 held).
        for (int v = 0; v < 16; v++) EXPECT_EQ(r.mem(COSMICG_MARKS + 0xF0 + v), 1) << start << " " << v;
        for (int v = 0; v < 16; v++) EXPECT_EQ(r.mem(COSMICG_MARKS + 0xE0 + v), start ? 1 : 0) << start << " " << v;
        EXPECT_EQ(r.mem(COSMICG_MARKS + 0xD0), 0) << start;
    }
}

TEST(Cosmicg, HeldCoinAssertsLevel4AtTheWrapAndAReleaseClearsIt) {
    // The -1 marks a frame that was never sampled, so it cannot pass for a count of 0.
    std::vector<int> counts(20, -1);  // by game frame
    RunOptions ro;
    ro.keys = {{4, VK_COIN1, true}, {8, VK_COIN1, false}};
    ro.on_frame = [&counts] {
        const uint8_t* m = memory_region_base(MEMREGION_CPU1);
        const int f = current_frame_number();
        // The count is a big-endian word, high byte first, as the TMS9980A stores it. The null and
        // range checks keep the callback from reading a region that is not there or writing
        // outside counts.
        if (m && f >= 0 && f < 20) counts[size_t(f)] = m[COSMICG_LEVEL4_COUNT] << 8 | m[COSMICG_LEVEL4_COUNT + 1];
    };
    RunResult r = run("cosmicg", {cosmicg_program({}), {}, {}, {}}, 14, ro);
    EXPECT_EQ(counts[3], 0);
    EXPECT_GT(counts[7], counts[5]);  // taken again and again while held
    EXPECT_GT(counts[5], 0);
    // The release comes at frame 8. By frame 10 the wrap has cleared the level, so the count must
    // stand still through frame 13, the last of the 14 frames.
    EXPECT_EQ(counts[10], counts[13]);  // cleared at the first wrap after the release
    EXPECT_EQ(r.mem(COSMICG_LEVEL4_COUNT + 1), counts[13] & 0xFF);
}

TEST(Cosmicg, SoundBitsGateTheDacAndPickTheMarchSample) {
    Observer o;
    CosmicgScene s;
    // Each pair is a CRU bit and its value, written in this order, and the order is the test. Bit
    // 12 switches the sound on, bits 3 and 5 set the march selection to 5, and bit 2 then starts
    // that sample on channel 0. Bit 6 accounts for sample 8 on channel 1, the last start before
    // bit 12 goes back to 0.
    s.cru = {{1, 1}, {2, 1},                   // ignored: sound off
             {12, 1}, {1, 1},                  // DAC full scale
             {3, 1}, {5, 1}, {2, 1},           // march sample 5
             {14, 1}, {13, 1},                 // the gun sample (12)
             {6, 1}, {12, 0}, {2, 1}, {9, 1}}; // sound off again: nothing more
    RunResult r = run("cosmicg", {cosmicg_program(s), {}, {}, {}}, 6);
    EXPECT_EQ(starts, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {8, 12}, {1, 8}}));
    EXPECT_EQ(cosmicg_march_select, 5);
    ASSERT_GT(r.pcm.size(), 1000u);
    // The DAC level set while the sound was on is still held after bit 12 goes to 0: switching off
    // blocks later writes but does not silence the DAC.
    EXPECT_GT(r.pcm.back(), 0);
    for (size_t k = r.pcm.size() / 2; k < r.pcm.size(); k++) ASSERT_EQ(r.pcm[k], r.pcm.back());
}

// ---------------------------------------------------------------------------
// Z80 boards.

TEST(Cosmica, CounterSteps0To62AndTheCoinNmiComesAtTheWrap) {
    // The program polls 0x6803 and marks each value at 0x4100 plus that value. Only even values
    // may appear, 0 to 62, so the odd marks stay 0. A coin held for one frame must give exactly
    // one NMI, not one for each wrap.
    for (bool coin : {false, true}) {
        CosmicZ80Scene s;
        s.poll = 0x6803;
        RunOptions ro;
        if (coin) ro.keys = {{4, VK_COIN1, true}, {5, VK_COIN1, false}};
        RunResult r = run("cosmica", {cosmic_z80_program(s, 0x4000), {}, {}, {}}, 10, ro);
        for (int v = 0; v < 64; v++) EXPECT_EQ(r.mem(0x4100 + v), v % 2 == 0 ? 1 : 0) << v;
        EXPECT_EQ(r.mem(0x4002), coin ? 1 : 0);  // NMIs
        EXPECT_EQ(r.mem(0x4000), 0);             // no IRQ
    }
}

TEST(Panic, SoundEnableZeroStartsNothingNotEvenTheCoin) {
    for (int enable : {1, 0}) {
        // Built inside the loop, so the pass with sound disabled starts from an empty list and not
        // with the three starts of the first pass.
        Observer o;
        CosmicZ80Scene s;
        s.im = 0;
        // The enable at 0x700B is written first because it gates the two sound writes after it.
        // With it set, those two and the coin make three starts, the coin being sample 10 on
        // channel 0.
        s.pokes = {{0x700B, uint8_t(enable)}, {0x7000, 1}, {0x7009, 1}};
        RunOptions ro;
        ro.keys = {{4, VK_COIN1, true}, {5, VK_COIN1, false}};
        RunResult r = run("panic", panic_picture(s), 8, ro);
        if (enable) {
            EXPECT_EQ(starts.size(), 3u);
            EXPECT_NE(std::find(starts.begin(), starts.end(), std::pair<int32_t, int32_t>{0, 10}), starts.end());
        } else {
            EXPECT_TRUE(starts.empty());
        }
        // Both interrupts of each frame (RST 08, RST 10).
        EXPECT_GE(r.mem(0x4001), 6);
        // The two counters may differ by one because the run can stop between the two interrupts
        // of a frame.
        EXPECT_LE(r.mem(0x4000) - r.mem(0x4001), 1);
    }
}

// The program counts IRQs at 0x6000 and NMIs at 0x6002. Checking both for each coin shows that a
// coin raises its own interrupt once and never the other one.
TEST(Magspot2, Coin1GivesAnIrqCoin2AnNmi) {
    for (int coin : {1, 2}) {
        CosmicZ80Scene s;
        RunOptions ro;
        const int key = coin == 1 ? VK_COIN1 : VK_COIN2;
        ro.keys = {{4, key, true}, {5, key, false}};
        RunResult r = run("magspot2", {cosmic_z80_program(s, 0x6000), {}, {}, {}}, 8, ro);
        EXPECT_EQ(r.mem(0x6000), coin == 1 ? 1 : 0) << coin;
        EXPECT_EQ(r.mem(0x6002), coin == 2 ? 1 : 0) << coin;
    }
}

TEST(Nomnlnd, JoystickReadsFFWithBothFireBitsZero) {
    for (bool fire : {false, true}) {
        CosmicZ80Scene s;
        // The two ports are copied to 0x6008 and 0x6009. Left is held in both runs and pulls bit 1
        // low, giving 0xFD; with both fire bits at 0 the port gives 0xFF and the held direction is
        // hidden. The second port has nothing pressed and reads 0xFF either way.
        s.copies = {0x5000, 0x5001};
        RunOptions ro;
        ro.keys = {{2, VK_LEFT, true}};
        if (fire) ro.dips = {{3, 0xC0, 0x00}};
        RunResult r = run("nomnlnd", {cosmic_z80_program(s, 0x6000), {}, {}, {}}, 5, ro);
        EXPECT_EQ(r.mem(0x6008), fire ? 0xFF : 0xFD) << fire;
        EXPECT_EQ(r.mem(0x6009), 0xFF) << fire;
    }
}

// ---------------------------------------------------------------------------
// Pictures, input lists and entries.

TEST(CosmicScreen, GoldenPictures) {
    {
        CosmicgScene s;
        for (size_t n = 32 * 40; n < 32 * 150; n++) s.video[n] = uint8_t(n * 37 >> 3);
        std::vector<uint8_t> map(0x400);
        // The low nibble runs from 1 to 15 and never 0, so no lit pixel takes colour 0 and
        // vanishes into the background.
        for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(1 + i % 15);
        RunOptions ro;
        ro.png_device_path = "\\cosmicg.png";
        RunResult r = run("cosmicg", {cosmicg_program(s), map, {}, {}}, 8, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cosmicg_golden.png"), "");
    }
    {
        CosmicZ80Scene s;
        std::vector<uint8_t> video(0x1800);
        for (size_t n = 0; n < video.size(); n++) video[n] = uint8_t(n * 29 >> 2);
        // The block starts at 0x4400, 32 rows into video RAM, because the test program keeps its
        // counters from 0x4000 on. Its 0x1800 bytes cover rows 32 to 223.
        s.blocks = {{0x4400, video}, {0x6000, {9, 100, 160, 7, 56, 140, 120, 0x0A}}};
        std::vector<uint8_t> map(0x800), prom(0x20);
        for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(0x10 + i % 7);
        for (size_t i = 0; i < prom.size(); i++) prom[i] = uint8_t(i % 16);
        RunOptions ro;
        ro.png_device_path = "\\panic.png";
        RunResult r = run("panic", {cosmic_z80_program(s, 0x4000), map, prom, {panic_sprite_pen, pen1, panic_set2_pen}},
                          3, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/panic_golden.png"), "");
    }
}

TEST(CosmicFamily, InputListsAndEveryEntryStarts) {
    const struct {
        const InputPortTemplate* list;
        int ports;
    } lists[] = {{input_ports_cosmicg, 3},  {input_ports_cosmica, 4}, {input_ports_panic, 4},
                 {input_ports_magspot2, 6}, {input_ports_devzone, 6}, {input_ports_nomnlnd, 6}};
    for (const auto& l : lists) {
        EXPECT_EQ(input_list_problem(l.list, 2), "");
        EXPECT_EQ(input_list_ports(l.list), l.ports);
    }
    for (const char* name :
         {"cosmicg", "cosmica", "cosmica2", "panic", "panica", "panicger", "magspot2", "devzone", "nomnlnd", "nomnlndg"}) {
        // This has to be an ASSERT: game would use a negative index on the next line if the name
        // were missing.
        ASSERT_GE(find_game(name), 0) << name;
        const GameEntry* g = game(name);
        const bool tms = std::string(name) == "cosmicg";
        CosmicImages c;
        // The one TMS9980A board needs its own program. The others share the Z80 one, with the
        // scratch address looked up by name because their RAM is not all in the same place.
        if (tms) c.program = cosmicg_program({});
        else c.program = cosmic_z80_program({}, cosmic_scratch(name));
        RunResult r = run(name, c, 2);
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << name << r.output;
        EXPECT_EQ(g->flags & 7, 6u) << name;
    }
}

}  // namespace
