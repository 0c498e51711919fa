// The Tank Battalion board end to end: characters and bullets, the NMI once
// enabled and the IRQ while a coin goes in, bit-addressed inputs, the sound
// enable with a sample set installed by the test, the ROM list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/tankbatt.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/tankbatt_scenes.h"

namespace {

using namespace vt;

using Scene = TankbattScene;
// NMIS and IRQS are the low bytes of 16-bit counters in the board's memory; START_BIT and COIN_BIT
// are single bytes where the inputs read are left.
constexpr uint16_t NMIS = TANKBATT_NMIS, IRQS = TANKBATT_IRQS, START_BIT = TANKBATT_START_BIT,
                   COIN_BIT = TANKBATT_COIN_BIT;

uint32_t colour(int k) { return tankbatt_colour_rgb(k); }
RegionImages images(const Scene& s) { return tankbatt_images(s); }

// The driver's state outlives a run, so it is reset before the start. The `frames` argument
// replaces whatever `ro.frames` held.
RunResult run(const Scene& s, int frames = 10, RunOptions ro = {}) {
    tankbatt_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("tankbatt", images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint16_t word(const RunResult& r, uint16_t a) { return static_cast<uint16_t>(r.mem(a) | r.mem(a + 1) << 8); }

TEST(TankbattScreen, CharactersTakeTheirCodesColourAndBulletsColour63) {
    Scene s;
    // Cell 0x0A5 is 5 * 32 + 5, column 5 of row 5, hence the probe at (43, 43); 0x1C7 is column 7
    // of row 14.
    s.video[0x0A5] = 4;   // colour code 1: colour 2
    s.video[0x1C7] = 4;
    s.bullets = {{100, 50}, {200, 120}, {250, 10}, {0, 200}};  // the last two off the visible area
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(8 * 5 + 3, 8 * 5 + 3), colour(2));
    EXPECT_EQ(r.rgb(8 * 7 + 3, 8 * 14 + 3), colour(2));
    EXPECT_EQ(r.rgb(8 * 6 + 3, 8 * 5 + 3), 0u);
    // A bullet is given as its y byte, then its x byte, with y counted upwards: 100 puts the top
    // row at 253 - 100 = 153. The black pixels just right of and below the square pin its size to
    // 3 by 3.
    for (const auto& [yb, xb] : {std::pair<int, int>{100, 50}, {200, 120}}) {
        const int y = 253 - yb;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) EXPECT_EQ(r.rgb(xb + j, y + i), colour(64)) << xb << "," << y;
        EXPECT_EQ(r.rgb(xb + 3, y), 0u);
        EXPECT_EQ(r.rgb(xb, y + 3), 0u);
    }
    EXPECT_EQ(colour(64), 0xFFFFFFu);
}

TEST(TankbattScreen, GoldenPicture) {
    Scene s;
    // As 3 and 64 share no factor, all 64 multiples of 4 occur as codes; the largest is 252, so
    // the cast loses nothing.
    for (int i = 0; i < 0x400; i += 3) s.video[static_cast<size_t>(i)] = static_cast<uint8_t>(4 * (i % 64));
    s.bullets = {{60, 30}, {90, 60}, {120, 90}, {150, 120}, {180, 150}, {210, 180}, {230, 210}, {40, 240}};
    RunOptions ro;
    ro.png_device_path = "\\tankbatt.png";
    RunResult r = run(s, 10, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tankbatt_golden.png"), "");
}

TEST(TankbattBoard, NmiOnceEnabledAndAnIrqInsteadWhileACoinGoesIn) {
    RunResult quiet = run(Scene{}, 20);
    EXPECT_EQ(word(quiet, NMIS), 0);
    EXPECT_EQ(word(quiet, IRQS), 0);

    Scene s;
    s.pokes = {{0x0C0F, 1}};
    // Indexed by frame number, with entry 0 unused; -1 marks a frame that was not sampled.
    std::vector<int> nmis(31, -1), irqs(31, -1);
    RunOptions ro;
    ro.keys = {{15, VK_COIN1, true}, {25, VK_COIN1, false}, {18, VK_START1, true}};
    ro.on_frame = [&] {
        const int f = current_frame_number();
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        // The callback can come before the CPU's memory region exists, and frames past 30 would
        // overrun the vectors.
        if (f < 1 || f > 30 || !ram) return;
        nmis[static_cast<size_t>(f)] = ram[NMIS] | ram[NMIS + 1] << 8;
        irqs[static_cast<size_t>(f)] = ram[IRQS] | ram[IRQS + 1] << 8;
    };
    RunResult r = run(s, 30, ro);
    // One interrupt per frame after the start-up: two of them IRQs (the coin's
    // two-frame impulse), the rest NMIs.
    EXPECT_EQ(irqs[29], 2);
    // The sum of both counters must grow by exactly one a frame, so a coin's IRQ takes the place
    // of that frame's NMI and is neither added to it nor lost.
    for (size_t f = 5; f < 30; f++)
        EXPECT_EQ(nmis[f] + irqs[f] - nmis[f - 1] - irqs[f - 1], 1) << "frame " << f;
    EXPECT_EQ(tankbatt_nmi_enable, 1);
    EXPECT_EQ(r.mem(COIN_BIT) & 0x80, 0x80) << "coin released";
}

TEST(TankbattBoard, InputsReadOneBitPerAddress) {
    Scene s;
    s.pokes = {{0x0C0F, 1}};
    RunResult idle = run(s, 12);
    // The whole byte is compared, not just bit 7, so the other seven bits must read as 0.
    EXPECT_EQ(idle.mem(START_BIT), 0x80) << "start 1 released (active low)";
    RunOptions ro;
    ro.keys = {{8, VK_START1, true}};
    RunResult held = run(s, 12, ro);
    EXPECT_EQ(held.mem(START_BIT), 0x00);
    EXPECT_EQ(input_list_problem(input_ports_tankbatt), "");
}

TEST(TankbattSound, EnableGatesTheSamplesAndADisableStopsTheEngine) {
    std::vector<int> playing;
    RunOptions ro;
    int step = 0;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        // The steps must run once, in the middle of a running game, because they replace the
        // machine's samples; `step` keeps a second callback for frame 5 from repeating them.
        if (f != 5 || step) return;
        step = 1;
        // A sample set of four silent-but-long clips.
        auto* set = new SampleSet;
        set->total = 4;
        for (int i = 0; i < 4; i++) {
            auto smp = std::make_unique<Sample>();
            // The length is in bytes, two for each of the 44100 samples. At 11025 Hz a clip lasts
            // four seconds, so a channel found idle during these steps was stopped or never
            // started, not played out.
            smp->length = 2 * 44100;
            smp->frequency = 11025;
            smp->resolution = 16;
            smp->samples16 = std::make_unique<int16_t[]>(44100);
            for (int k = 0; k < 44100; k++) smp->samples16[static_cast<size_t>(k)] = static_cast<int16_t>(k * 37);
            set->sample.push_back(std::move(smp));
        }
        Machine->samples = set;
        tankbatt_engine_w(0, 1);
        playing.push_back(sample_playing(2));  // blocked: the enable starts at 0
        tankbatt_nmi_disable_w(0, 0);
        tankbatt_engine_w(0, 1);
        playing.push_back(sample_playing(2));
        // A nonzero value closes the gate and 0 opens it. The shots written while it is closed
        // must not start, nor may they be held back until it opens.
        tankbatt_nmi_disable_w(0, 3);
        playing.push_back(sample_playing(2));  // stopped at once
        tankbatt_fire_w(0, 1);
        tankbatt_explosion_w(0, 1);
        playing.push_back(sample_playing(0) + sample_playing(1));
        tankbatt_nmi_disable_w(0, 0);
        tankbatt_fire_w(0, 1);
        tankbatt_explosion_w(0, 1);
        playing.push_back(sample_playing(0) + sample_playing(1));
    };
    run(Scene{}, 8, ro);
    // Had frame 5 never come, the list would be empty and the comparison would fail.
    EXPECT_EQ(playing, (std::vector<int>{0, 1, 0, 0, 2}));
}

TEST(TankbattFamily, RomListChecksAndRefusesAMissingFile) {
    RunResult r = run(Scene{}, 3);
    // The synthetic images do not match the listed checksum, which is reported without stopping
    // the game. The text searched for ends before the found value, as that depends on the test's
    // own data.
    EXPECT_NE(r.output.find("tb1-1.bin    WRONG CRC (expected: 278a0b8c found: "), std::string::npos) << r.output;
    EXPECT_EQ(missing_file_problem("tankbatt", images(Scene{}), "tankbatt.clr"), "");
}

}  // namespace
