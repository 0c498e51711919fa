// The Exciting Soccer boards: the microcontroller's series of stores, the
// sound CPU's two interrupt rates and its AY and DAC, the sprite groups'
// double draws, the timer of a failed video start, the bootleg's own sound
// wiring, the entries, the input list and the golden picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/exctsccr.h"
#include "boardvideo/exctsccr.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/timer.h"
#include "drivers/exctsccr.h"
#include "support/board_harness.h"
#include "support/exctsccr_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Runs the microcontroller's stores without a machine. The shared RAM pointer is aimed at an array
// of the fixture, so tests prepare and check the bytes directly, and a control write of 0xFF has
// finished its whole series when it returns.
class ExctsccrMcu : public ::testing::Test {
protected:
    uint8_t ram[0x400];
    void SetUp() override {
        exctsccr_reset_for_test();
        // The fill makes a byte the series left alone stand out. It is also 85, well past the last
        // slot, so the index table has to be written after it or no entry would be placed.
        std::memset(ram, 0x55, sizeof ram);
        // Slot n is the two bytes at 0x300 + 2n, so entry 0 with index 31 lands at 0x33E. The
        // reversed order gives each slot exactly one entry and shows that the index is really
        // used.
        for (int i = 0; i < 32; i++) ram[0x3E0 + i] = static_cast<uint8_t>(31 - i);  // entry i to slot 31 - i
        exctsccr_mcu_ram = ram;
    }
    // The array goes away with the fixture, so the pointer must not outlive it.
    void TearDown() override { exctsccr_mcu_ram = nullptr; }
};

TEST_F(ExctsccrMcu, TheSeriesFillsTheSharedRamAndOnly0xFFStartsIt) {
    exctsccr_mcu_control_w(0, 0xFE);
    // Only the fill and the index table are in RAM at this point, so the check has to come before
    // the bytes set below.
    for (uint8_t b : ram) ASSERT_TRUE(b == 0x55 || b < 32) << "0xFE changes nothing";
    // The first three bytes are requests, and each has to read 8 afterwards. 0x204 is the block
    // index: block 1 is copied to 0x29B and the index moves on to 2.
    ram[0x00D] = 1, ram[0x00F] = 2, ram[0x007] = 2, ram[0x204] = 1;
    exctsccr_mcu_control_w(0, 0xFF);
    const struct {
        uint16_t at;
        uint8_t value;
    } expected[] = {
        {0x003, 0x01}, {0x005, 0x08}, {0x009, 0x08}, {0x011, 0x08}, {0x380, 0xF1}, {0x381, 0x01}, {0x2F8, 0x1F},
        {0x170, 0x23}, {0x17F, 0x00}, {0x00D, 0x08}, {0x1F0, 0x75}, {0x1FF, 0x10}, {0x2FB, 0x7E}, {0x2FD, 0x7E},
        {0x2F9, 0x81}, {0x2FA, 0x2D}, {0x2FC, 0x25}, {0x2FE, 0x09}, {0x00F, 0x08}, {0x2F6, 0xD6}, {0x2F7, 0x39},
        {0x007, 0x08}, {0x29B, 0x54}, {0x29C, 0x43}, {0x204, 0x02}, {0x07F, 0x0B}, {0x09E, 0x00}, {0x096, 0x9A},
        // entry 0 (0xBA 0x26) to slot 31, entry 31 (0xC4 0xB2) to slot 0
        {0x33E, 0xBA}, {0x33F, 0x26}, {0x300, 0xC4}, {0x301, 0xB2},
    };
    for (const auto& e : expected) EXPECT_EQ(ram[e.at], e.value) << std::hex << e.at;

    // Each 0xFF repeats the whole series: undo some stores and run again.
    ram[0x003] = 0, ram[0x170] = 0, ram[0x33E] = 0, ram[0x007] = 2;
    exctsccr_mcu_control_w(0, 0xFF);
    EXPECT_EQ(ram[0x003], 0x01);
    EXPECT_EQ(ram[0x170], 0x23);
    EXPECT_EQ(ram[0x33E], 0xBA);
    EXPECT_EQ(ram[0x29B], 0x2B) << "the next block, b = 2";
    EXPECT_EQ(ram[0x204], 0x03);
    // Three control writes were made, but the 0xFE one doesn't count as a run.
    EXPECT_EQ(exctsccr.mcu_runs, 2u);
}

TEST_F(ExctsccrMcu, IndexesOf32AndMoreSkipTheirSlotAndBlockIndexesPast3StartAgain) {
    // 32 is the first index past the last slot and 0xFF is the largest a byte can hold, so both
    // ends of the refused range are tried.
    ram[0x3E0] = 32, ram[0x3E1] = 0xFF;  // entries 0 and 1 go nowhere
    // An index of 7 is past 3 and is taken as 0, so block 0 is copied and the index ends at 1.
    ram[0x007] = 2, ram[0x204] = 7;
    exctsccr_mcu_control_w(0, 0xFF);
    EXPECT_EQ(ram[0x340], 0x55) << "slot 32 would be 0x340: untouched";
    EXPECT_EQ(ram[0x33C], 0x55) << "slot 30 (entry 1's own index) untouched";
    // SetUp gave entry 2 index 29, which is 0x33A. A skipped entry must not end the walk through
    // the table.
    EXPECT_EQ(ram[0x300 + 2 * 29], 0x01) << "entry 2 still placed";
    EXPECT_EQ(ram[0x29B], 0xC5) << "b = 0's block";
    EXPECT_EQ(ram[0x2A8], 0x08);
    EXPECT_EQ(ram[0x204], 0x01);
    // The series left 0x007 at 8, so the request has to be made again. Index 3 is the last one:
    // its block is copied but, unlike 0 to 2, it doesn't step on.
    ram[0x007] = 2, ram[0x204] = 3;
    exctsccr_mcu_control_w(0, 0xFF);
    EXPECT_EQ(ram[0x29B], 0xFA);
    EXPECT_EQ(ram[0x204], 0x03) << "b = 3 stays";
}

TEST_F(ExctsccrMcu, TheRemembered0x62F9ByteChoosesTheSecondSetAndOutlivesAReset) {
    // The byte goes through the write handler and not straight into ram, because it is the handler
    // that remembers it for the next series.
    exctsccr_mcu_ram_w(0x2F9, 0x40);
    exctsccr_mcu_control_w(0, 0xFF);
    EXPECT_EQ(ram[0x2F9], 0x7F);
    EXPECT_EQ(ram[0x2FA], 0x0D);
    EXPECT_EQ(ram[0x2FC], 0x05);
    EXPECT_EQ(ram[0x2FE], 0x01);
    // The series has just stored 0x7F in 0x2F9. If that were remembered, it would replace the
    // value written by the main CPU and affect the choice in later runs.
    EXPECT_EQ(exctsccr.remembered, 0x40) << "the series' own stores are not remembered";
    exctsccr_mcu_ram_w(0x2F9, 0);
    exctsccr_mcu_control_w(0, 0xFF);
    EXPECT_EQ(ram[0x2F9], 0x81);
}

TEST(ExctsccrVideo, AFailedStartLeavesNoTimerArmed) {
    // Starts from an empty pool, so the arming at the end can only fail because of a timer left by
    // the start under test.
    timer_system_init();
    const MachineDescription* saved = Machine->drv;
    Machine->drv = &machine_exctsccr;
    // The RAM size and the machine description are globals that later tests use too, so both are
    // put back before the pool is checked.
    const int32_t size = videoram_size;
    videoram_size = 0;  // the generic start refuses
    EXPECT_EQ(exctsccr_vh_start(), 1);
    EXPECT_EQ(exctsccr_sound_timer, nullptr);
    videoram_size = size;
    Machine->drv = saved;
    // Arms exactly as many timers as the pool holds; with one left over from the failed start, the
    // last would be refused.
    for (int i = 0; i < MAX_TIMERS; i++) timer_arm_once(1.0, 0, [](int32_t) {});
    EXPECT_EQ(timer_arm_failures(), 0) << "the whole pool is free";
    timer_system_init();
}

TEST(ExctsccrVideo, PaletteAndColourTable) {
    std::vector<uint8_t> prom(0x220), palette(3 * 32);
    // The fill is no valid colour, so the zeros expected at entries 384 and 511 show that those
    // were written too.
    std::vector<uint16_t> table(512, 0xEEEE);
    for (int i = 0; i < 32; i++) prom[size_t(i)] = static_cast<uint8_t>(i == 5 ? 0xFF : i == 6 ? 0x49 : 0);
    for (int i = 0; i < 0x100; i++) prom[size_t(0x20 + i)] = static_cast<uint8_t>(i >> 4), prom[size_t(0x120 + i)] = static_cast<uint8_t>(i);
    exctsccr_palette_init(palette.data(), table.data(), prom.data());
    // Entries 5 and 6, three bytes each. 0x49 sets the lowest bit of red, green and blue, giving
    // 33, 33 and 71. 0xFF sets them all, and blue has only two bits, so it stops at 71 + 151 =
    // 222.
    EXPECT_EQ(std::vector<uint8_t>(palette.begin() + 15, palette.begin() + 21),
              (std::vector<uint8_t>{255, 255, 222, 33, 33, 71}));
    // Entries 128 to 255 walk the PROM indexes with bit 3 clear, eight out of every sixteen. Entry
    // 136 is the ninth of them, index 16, where the PROM holds 1, so the result is 17.
    const struct {
        int entry, value;
    } cases[] = {
        {0, 0},        {3, 3},        {4, 128 & 15}, {9, 5},   // characters: P3 low nibble
        {128, 16}, {135, 16}, {136, 17}, {247, 30}, {248, 31}, {255, 31},  // sprites: P[i] + 16, bit 3 of i clear
        {256, 16 + 0}, {260, 16 + 0}, {257, 16 + 1}, {367, 16}, {383, 16 + 15}, {384, 0}, {511, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(table[size_t(c.entry)], c.value) << c.entry;
}

// The board's state outlives a run within this process. Without the reset, a 0x62F9 byte
// remembered from an earlier test could choose the wrong set of values.
RunResult run(const char* name, const ExctsccrScene& s, int frames, RunOptions ro = {}) {
    exctsccr_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, exctsccr_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Joins two bytes, low byte first, as the Z80 stores a word.
uint16_t word_at(const RunResult& r, int cpu, uint16_t a) {
    return static_cast<uint16_t>(r.cpu_mem(size_t(cpu), a) | r.cpu_mem(size_t(cpu), uint16_t(a + 1)) << 8);
}

TEST(ExctsccrBoard, MainRunsTheMcuAndTheSoundCpuCounts75IrqsAnd4000Nmis) {
    ExctsccrScene s;
    // The order matters: 0x6007, 0x62F9 and 0x6204 have to be in place when 0xFF reaches 0xA006.
    // The 1 in 0x62F9 chooses the second set, and index 7 falls back to block 0 and ends at 1.
    s.poke(0x6007, 2), s.poke(0x62F9, 1), s.poke(0xA006, 0xFE), s.poke(0x6204, 7), s.poke(0xA006, 0xFF);
    s.poke(0xA080, 60);
    RunResult r = run("exctsccr", s, 30);
    EXPECT_GE(word_at(r, 0, scene_irq_count(s.main)), 28);
    EXPECT_EQ(r.cpu_mem(0, 0x62F9), 0x7F);
    EXPECT_EQ(r.cpu_mem(0, 0x62FA), 0x0D);
    EXPECT_EQ(r.cpu_mem(0, 0x62FC), 0x05);
    EXPECT_EQ(r.cpu_mem(0, 0x62FE), 0x01);
    EXPECT_EQ(r.cpu_mem(0, 0x6204), 0x01);
    const uint16_t ram = exctsccr_sound_ram(false);
    const double seconds = r.frames_run / 60.0;
    EXPECT_NEAR(word_at(r, 1, uint16_t(ram + 2)), 75 * seconds, 2);
    // Thirty frames are half a second, so about 2000 NMIs and 37 IRQs. The margin, 4000 / 60 = 66,
    // is one frame's worth of NMIs.
    EXPECT_NEAR(word_at(r, 1, ram), 4000 * seconds, 4000 / 60);
    EXPECT_EQ(r.cpu_mem(1, uint16_t(ram + 4)), 60);
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    // The command 60 comes back as the tone period: 960 clocks at 1.5 MHz, or 0.64 ms.
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 60 / 1500000.0, 0.3);
}

TEST(ExctsccrBoard, TheDacPlaysAtItsWritesAndTheBootlegSoundCpuTakesNoInterrupts) {
    ExctsccrScene s;
    s.dac = true;
    RunResult r = run("exctsccr", s, 20);
    const std::vector<int16_t> dac = ac_part(r.pcm, r.pcm.size() / 2);
    // Two flips make one cycle, so 4000 NMIs a second give a tone of 2000 Hz.
    EXPECT_NEAR(mean_period(dac, 0, dac.size()), r.pcm_rate / 2000.0, 0.2) << "a flip every NMI";

    ExctsccrScene b(true);
    // Each pair selects an AY register at 0x7001 and then stores its value at 0x7000. Registers 0
    // and 1 hold the period 80, 0x3E in register 7 leaves only tone A on, and register 8 sets full
    // volume. The main CPU does all this, so the tone doesn't need the sound CPU's interrupts.
    b.poke(0x7001, 0), b.poke(0x7000, 80), b.poke(0x7001, 1), b.poke(0x7000, 0);
    b.poke(0x7001, 7), b.poke(0x7000, 0x3E), b.poke(0x7001, 8), b.poke(0x7000, 15), b.poke(0xA080, 9);
    RunResult rb = run("exctsccb", b, 20);
    const uint16_t ram = exctsccr_sound_ram(true);
    EXPECT_EQ(word_at(rb, 1, ram), 0);
    EXPECT_EQ(word_at(rb, 1, uint16_t(ram + 2)), 0);
    EXPECT_EQ(rb.cpu_mem(1, uint16_t(ram + 4)), 9) << "the command still arrives";
    const std::vector<int16_t> tone = ac_part(rb.pcm, rb.pcm.size() / 2);
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), rb.pcm_rate * 16.0 * 80 / 1500000.0, 0.3);
}

TEST(ExctsccrBoard, SecondGroupColours17To22AndColour29InBank1AreDrawnTwice) {
    // Colour 0 gives the base of 8 draws; an ordinary colour adds one and a doubled colour adds
    // two. 0x16 and 0x17, colours 22 and 23, lie on either side of the upper limit, and 0x1D is
    // doubled only with bank 1.
    const struct {
        uint8_t attr, bank;
        uint32_t draws;
    } cases[] = {{0x00, 0, 8}, {0x05, 0, 9}, {0x12, 0, 10}, {0x16, 0, 10}, {0x17, 0, 9}, {0x1D, 0, 9}, {0x1D, 1, 10}};
    for (const auto& c : cases) {
        ExctsccrScene s;
        // A sprite's two bytes and its position share an offset: 6 and 7 in 0x8800 go with 6 and 7
        // in 0xA040.
        s.poke(0x8806, 3 << 2), s.poke(0x8807, c.attr), s.poke(0xA046, 100), s.poke(0xA047, 120);
        s.poke(0xA002, c.bank);
        RunResult r = run("exctsccr", s, 2, [] { RunOptions o; o.sound = false; return o; }());
        EXPECT_EQ(exctsccr_sprites_drawn, c.draws) << std::hex << int(c.attr) << " bank " << int(c.bank);
    }
}

TEST(ExctsccrBoard, EntriesStartAndTheInputListIsSound) {
    for (const char* name : {"exctsccr", "exctscca", "exctsccb", "exctscc2"}) {
        // Only exctsccb takes the bootleg form of the scene; the other entries use the standard
        // one.
        ExctsccrScene s(std::string(name) == "exctsccb");
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(name, s, 2, ro);
        EXPECT_GE(word_at(r, 0, scene_irq_count(s.main)), 1) << name;
        if (std::string(name) != "exctsccr") {
            EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        }
    }
    EXPECT_EQ(input_list_problem(input_ports_exctsccr, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_exctsccr), 4);
}

TEST(ExctsccrBoard, GoldenPicture) {
    ExctsccrScene s;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0);
    // The first 16 bytes are left clear because the first sprite group keeps its entries in this
    // same RAM. Cell 35, for example, is in row 1, and 1 + 35 divides by 3, so it gets character 1
    // in colour 1.
    for (int i = 16; i < 1008; i++)
        if ((i / 32 + i) % 3 == 0) video[size_t(i)] = 1, colour[size_t(i)] = static_cast<uint8_t>((i / 32) & 15);
    // First group: sprite 3 at bytes 0-1, positions at 0xA060.
    video[0] = 3 << 2, video[1] = 0x04, video[2] = 3 << 2 | 1, video[3] = 0x12;
    s.main.blocks = {{0x8000, video}, {0x8400, colour}};
    s.poke(0xA060, 60), s.poke(0xA061, 200), s.poke(0xA062, 90), s.poke(0xA063, 160);
    // Colour 0x13 is 19, one of the colours drawn twice, so the picture covers the double draw as
    // well.
    s.poke(0x8800, 3 << 2), s.poke(0x8801, 0x13), s.poke(0xA040, 130), s.poke(0xA041, 120);
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\exctsccr.png";
    RunResult r = run("exctsccr", s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/exctsccr_golden.png"), "");
}

}  // namespace
