// The Ninja-Kid II board end to end on synthetic programs: the ROM bank and
// its restart, the background bitmap with its enable and scrolls, the
// foreground, sprites (the x wrap, overdraw), the PCM samples cut from the
// sample ROM, the audio CPU's split opcode ROM, inputs and the ROM lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/ninjakd2.h"
#include "core/cpuexec.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/ninjakd2.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/ninjakd2_scenes.h"

namespace ninjakd2_test {

namespace {

using namespace vt::ninjakd2;

constexpr uint16_t RED = 0xF00, GREEN = 0x0F0, WHITE = 0xFFF;
constexpr uint16_t REGS = 0xC200, RAM = 0xE000;

vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    vt::RunResult r = vt::run_game(s.game, regions(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint8_t copy(const vt::RunResult& r, size_t i) { return r.mem(uint16_t(RAM + 4 + i)); }

// Bank n (data AND 7) at 0x10000 + n x 0x4000; the bank register reads back
// the value written; a new run starts from the CPU's own memory even when it
// writes the last run's value first.
TEST(Ninjakd2, BankSwitchReadBackAndRestart) {
    Scene s;
    s.pokes = {{REGS + 2, 3}};
    s.late_pokes = {{REGS + 2, 8}};
    s.reads = {0x8000, REGS + 2};
    s.late_frame = 2;
    vt::RunResult r = run(s, 4);
    EXPECT_EQ(copy(r, 0), 0x40) << "8 selects bank 0";
    EXPECT_EQ(copy(r, 1), 8);
    EXPECT_EQ(ninjakd2_bank, 8);

    Scene again;
    again.pokes = {{REGS + 2, 8}};
    again.reads = {0x8000};
    vt::RunResult second = run(again, 2);
    EXPECT_EQ(copy(second, 0), 0x40) << "the repeated value still switches";
    Scene three;
    three.pokes = {{REGS + 2, 3}, {REGS + 2, 3}};
    three.reads = {0x8000};
    EXPECT_EQ(copy(run(three, 2), 0), 0x43);
}

// Writing the selected bank again switches nothing; another value switches
// once (each switch moves the memory map's generation).
TEST(Ninjakd2, TheSameBankTwiceSwitchesOnce) {
    std::vector<uint32_t> switches;
    vt::RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 1) return;
        for (uint32_t value : {3u, 3u, 5u, 5u, 3u}) {
            const uint32_t before = memory_map_generation;
            ninjakd2_bankselect_w(0, value);
            switches.push_back(memory_map_generation - before);
        }
    };
    Scene s;
    s.pokes = {{REGS + 2, 3}};
    run(s, 3, ro);
    EXPECT_EQ(switches, (std::vector<uint32_t>{0, 0, 1, 0, 1}));
}

// Background cell i at ((i AND 31) x 16, (i >> 5) x 16), colour b1 AND 15,
// drawn only while enabled; disabling fills the bitmap with the black pen,
// enabling again redraws every cell. The scroll words move it.
TEST(Ninjakd2, BackgroundEnableAndScroll) {
    Scene s;
    s.colours = {{16 * 2 + 1, RED}, {512 + 16 * 3 + 1, WHITE}};
    s.pokes = {{0xD800 + 2 * (3 * 32 + 1), 1}, {0xD800 + 2 * (3 * 32 + 1) + 1, 0x02}, {REGS + 0x0C, 1},
               // Foreground cell (5, 6), element 3 in colour 3.
               {0xD000 + 2 * (6 * 32 + 5), 3}, {0xD000 + 2 * (6 * 32 + 5) + 1, 0x03}};
    vt::RunResult on = run(s, 3);
    EXPECT_EQ(on.rgb(16, 48), rgb_of(RED));
    EXPECT_EQ(on.rgb(31, 63), rgb_of(RED));
    EXPECT_EQ(on.rgb(40, 48), rgb_of(WHITE));
    EXPECT_EQ(on.rgb(44, 48), 0u) << "foreground pen 15 is clear";

    Scene off = s;
    off.late_pokes = {{REGS + 0x0C, 0}};
    vt::RunResult dark = run(off, 4);
    EXPECT_EQ(dark.rgb(16, 48), 0u);

    Scene back = s;
    back.late_pokes = {{REGS + 0x0C, 0}};
    back.late_frame = 2;
    back.pokes.push_back({REGS + 0x0C, 1});  // unchanged: nothing happens
    vt::RunResult again = run(back, 3);
    EXPECT_EQ(again.rgb(16, 48), 0u);
    back.late_pokes.push_back({REGS + 0x0C, 2});
    vt::RunResult redrawn = run(back, 4);
    EXPECT_EQ(redrawn.rgb(16, 48), rgb_of(RED));

    Scene scrolled = s;
    scrolled.pokes.insert(scrolled.pokes.end(), {{REGS + 8, 0x08}, {REGS + 9, 0x02}, {REGS + 10, 0x10}, {REGS + 11, 0}});
    vt::RunResult moved = run(scrolled, 3);
    // x word 0x208 AND 0x1FF = 8, y 16: the cell at (8, 32).
    EXPECT_EQ(moved.rgb(8, 32), rgb_of(RED));
    EXPECT_EQ(moved.rgb(23, 47), rgb_of(RED));
    EXPECT_EQ(moved.rgb(24, 48), 0u);
}

// Sprite bytes from 11 of each 16: y, x, attribute, code, colour. Attribute
// bit 1 shows it, bit 0 takes 256 from x; in overdraw mode sprites pile up.
TEST(Ninjakd2, SpritesWrapAndOverdraw) {
    Scene s;
    s.colours = {{256 + 16 * 1 + 1, GREEN}};
    s.pokes = {{REGS + 0x0C, 1}};
    s.sprites = {{100, 0x10, 0x03, 1, 1}, {100, 0x50, 0x02, 1, 1}, {140, 0x60, 0x00, 1, 1}};
    vt::RunResult r = run(s, 3);
    EXPECT_EQ(r.rgb(16, 100), 0u) << "x 0x10 - 256 = -240";
    EXPECT_EQ(r.rgb(0x50, 100), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(0x5F, 115), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(0x60, 140), 0u) << "bit 1 clear";

    s.late_pokes = {{uint16_t(0xFA00 + 16 + 12), 0x90}};  // sprite 1 moves right
    vt::RunResult moved = run(s, 5);
    EXPECT_EQ(moved.rgb(0x50, 100), 0u);
    EXPECT_EQ(moved.rgb(0x90, 100), rgb_of(GREEN));
    s.pokes.push_back({REGS + 3, 1});
    vt::RunResult piled = run(s, 5);
    EXPECT_EQ(piled.rgb(0x50, 100), rgb_of(GREEN)) << "under overdraw the earlier place stays";
    EXPECT_EQ(piled.rgb(0x90, 100), rgb_of(GREEN));
}

// The eight samples are cut from the sample ROM at 16 kHz; 0x27 plays
// sample 2, 0xF0 stops channel 0, a value outside the table plays nothing.
TEST(Ninjakd2, PcmSamplesFromTheSampleRom) {
    static std::vector<std::pair<int, int>> started;
    started.clear();
    std::vector<int> playing;
    std::vector<int8_t> head;
    int frequency = 0, total = 0;
    vt::RunOptions ro;
    int frame = 0;
    ro.on_frame = [&] {
        if (++frame != 2) return;
        const SampleSet* set = Machine->samples;
        ASSERT_NE(set, nullptr);
        total = set->total;
        frequency = set->sample[2]->frequency;
        head.assign(set->sample[2]->data8(), set->sample[2]->data8() + 4);
        sample_start_observer = [](int32_t channel, int32_t sample) { started.push_back({channel, sample}); };
        ninjakd2_pcm_play_w(0, 0x27);
        playing.push_back(sample_playing(0));
        ninjakd2_pcm_play_w(0, 0xF0);
        playing.push_back(sample_playing(0));
        ninjakd2_pcm_play_w(0, 0x55);
        playing.push_back(sample_playing(0));
        sample_start_observer = nullptr;
    };
    Scene s;
    run(s, 3, ro);
    EXPECT_EQ(total, 8);
    EXPECT_EQ(frequency, 16000);
    const auto rom = [](int i) { return int8_t(uint8_t(i * 7 + (i >> 8)) - 128); };
    EXPECT_EQ(head, (std::vector<int8_t>{rom(9984), rom(9985), rom(9986), rom(9987)}));
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 2}, {0, 9}}));
    EXPECT_EQ(playing, (std::vector<int>{1, 0, 0}));
}

// ninjak2a's audio CPU fetches its opcodes from the upper half of its
// region and its data from the lower.
TEST(Ninjakd2, AudioOpcodesFromTheUpperHalf) {
    Scene s;
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.cpu_mem(1, AUDIO_MARK), 0x0F);
}

TEST(Ninjakd2, GoldenPicture) {
    Scene s;
    for (int c = 0; c < 768; c += 1) s.colours.push_back({c, uint16_t((c * 0x2B5) & 0xFFF)});
    for (uint16_t i = 0; i < 1024; i += 3) {
        s.pokes.push_back({uint16_t(0xD800 + 2 * i), uint8_t(1 + i % 3)});
        s.pokes.push_back({uint16_t(0xD801 + 2 * i), uint8_t(i * 0x13)});
    }
    for (uint16_t i = 0; i < 1024; i += 11) {
        s.pokes.push_back({uint16_t(0xD000 + 2 * i), uint8_t(1 + i % 3)});
        s.pokes.push_back({uint16_t(0xD001 + 2 * i), uint8_t(i)});
    }
    for (uint8_t n = 0; n < 12; n++) s.sprites.push_back({uint8_t(40 + 14 * n), uint8_t(20 * n), uint8_t(0x02 | (n & 3) << 4), uint8_t(1 + n % 3), n});
    s.pokes.insert(s.pokes.end(), {{REGS + 0x0C, 1}, {REGS + 8, 0x30}, {REGS + 10, 0x18}});
    vt::RunOptions ro;
    ro.png_device_path = "\\ninjakd2.png";
    vt::RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ninjakd2_golden.png"), "");
}

TEST(Ninjakd2, InputsReachRamAndTheListHolds) {
    Scene s;
    s.reads = {0xC001, 0xC000};
    vt::RunOptions ro;
    ro.keys = {{1, vt::VK_UP, true}};
    vt::RunResult r = run(s, 3, ro);
    EXPECT_EQ(copy(r, 0), 0xF7);
    EXPECT_EQ(copy(r, 1), 0xFF);
    EXPECT_EQ(vt::input_list_problem(input_ports_ninjakd2), "");
}

TEST(Ninjakd2, RomListsAndTheSilentFirstSet) {
    Scene first;
    first.game = "ninjakd2";
    first.reads = {0x8000};
    first.pokes = {{REGS + 2, 5}};
    vt::RunResult r = run(first, 2);
    EXPECT_EQ(copy(r, 0), 0x45);
    EXPECT_NE(r.output.find("nk2_01.rom   WRONG CRC (expected: 3cdbb906"), std::string::npos) << r.output;
    EXPECT_EQ(vt::missing_file_problem("ninjak2a", regions(Scene{}), "nk2_06.bin"), "");
    for (const char* game : {"ninjak2b", "rdaction"}) {
        Scene k;
        k.game = game;
        vt::RunOptions ro;
        ro.frames = 1;
        ro.omit_files = {std::string(game) + ".92.0"};
        vt::RunResult missing = vt::run_game(game, regions(k), ro);
        EXPECT_NE(missing.output.find(std::string(game) + ".92.0 NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos)
            << missing.output;
    }
}

}  // namespace

}  // namespace ninjakd2_test
