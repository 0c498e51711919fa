// The Pang board family end to end: the object RAM banked over the tile
// RAM, both palette banks, sprite y wrap, the mahjong keyboard rows, Block
// Block's dials, port 5 with the EEPROM's data bit, Super Pang's held start
// and its file (EEPROM image and RAM block), the bootlegs' opcode half, the
// ROM bank, the OKIM6295 bank and the YM2413, interrupts and inputs, and the
// eighteen entries with their six input lists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/eeprom.h"
#include "boardvideo/mitchell.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/pang_scenes.h"
#include "support/temp_root.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Pang : public ::testing::Test {
protected:
    void SetUp() override { mitchell_reset_state(); }
    RunResult run(const char* game, const PangScene& s, int frames = 8, RunOptions ro = {}) {
        ro.frames = frames;
        mitchell_reset_state();
        RunResult r = run_game(game, pang_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        return r;
    }
};

// Objects written with the video bank set; the tiles written before stay.
TEST_F(Pang, ObjectRamBankPaletteBankAndSpriteWrap) {
    for (uint8_t bank_at_end : {0, 1}) {
        PangScene s;
        s.video_bank = bank_at_end;
        s.objects = {{5, 0x03, 250, 100}, {7, 0x12, 100, 20}};
        s.pokes = {{0xC800 + 20 * 64 + 30, 0x45}};  // cell (30, 20): colour code 69, from the upper palette bank
        s.reads = {0xD000, 0xD000 + 0xFC0};
        RunResult r = run("pang", s);
        const std::string what = "video bank " + std::to_string(bank_at_end);
        EXPECT_EQ(r.rgb(105, 8), pang_colour(16 * 3 + 5)) << what << ": y byte 250 draws from -6";
        EXPECT_EQ(r.rgb(105, 9), pang_colour(16 * 3 + 5)) << what;
        EXPECT_EQ(r.rgb(105, 10), pang_tile_rgb(1 * 64 + 13)) << what;
        EXPECT_EQ(r.rgb(280, 104), pang_colour(16 * 2 + 7)) << what << ": x bit 8";
        EXPECT_EQ(r.rgb(200, 150), pang_tile_rgb(18 * 64 + 25)) << what << ": the tiles are untouched";
        EXPECT_EQ(r.rgb(243, 163), pang_colour(16 * 69 + (20 * 64 + 30) % 14 + 1)) << what;
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 4), bank_at_end ? 0x00 : 1) << what << ": D000 reads";
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 5), bank_at_end ? 5 : (0xFC0 / 2) % 14 + 1) << what;
    }
}

// Keyboard rows with the X key (P1 and P2 "Flip", rows 0x10 bits) held: a
// select with 0x08 reads port 2 + 5 x player + 4; bits 0x04-0x01 alone read
// 0xFF.
TEST_F(Pang, KeyboardRowsReadThePortOfTheirFirstSetBit) {
    struct Case {
        uint8_t row, want;
    } cases[] = {{0x0C, 0xEF}, {0x08, 0xEF}, {0x18, 0xFF}, {0x04, 0xFF}, {0x00, 0xFF}};
    for (const Case& c : cases) {
        PangScene s;
        s.port_writes = {{0x01, c.row}};
        s.port_reads = {0x01, 0x02};
        RunOptions ro;
        ro.keys = {{2, 'X', true}};
        RunResult r = run("mgakuen2", s, 8, ro);
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 0x20), c.want) << int(c.row);
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 0x21), c.want) << int(c.row);
    }
}

// Block Block's dial: after the base is taken, the first movement right
// reads 0 once (the direction flips), then the movement x 4; moving back
// past the base reads 0 once more, then the size x 4.
TEST_F(Pang, BlockDialReadsZeroOnceOnAReversal) {
    std::vector<int> reads, deltas;
    int last = -1, base = -1;
    RunOptions ro;
    ro.keys = {{4, VK_RIGHT, true}, {7, VK_RIGHT, false}, {8, VK_LEFT, true}, {13, VK_LEFT, false}};
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last || f < 3) return;
        last = f;
        if (f == 3) {
            base = static_cast<int>(read_input_port(4) & 0xFF);
            mitchell_port1_w(0, 8);     // take the bases
            mitchell_port1_w(0, 0x00);  // dials selected
            return;
        }
        for (int k = 0; k < 2; k++) {
            reads.push_back(static_cast<int>(mitchell_port_r(1)));
            deltas.push_back(static_cast<int>(read_input_port(4) & 0xFF));
        }
    };
    PangScene s;
    run("block", s, 16, ro);
    ASSERT_GE(reads.size(), 20u);
    // Find the first read after a movement: it is 0, the next the movement x 4.
    int reversals = 0;
    for (size_t i = 0; i + 1 < reads.size(); i += 2) {
        int d = (deltas[i] - base) & 0xFF;
        if (d & 0x80) d = 256 - d;
        if (d == 0) continue;
        if (reads[i] == 0) {
            reversals++;
            EXPECT_EQ(reads[i + 1], d >= 64 ? 252 : 4 * d) << i;
        } else {
            EXPECT_EQ(reads[i], d >= 64 ? 252 : 4 * d) << i;
        }
    }
    EXPECT_EQ(reversals, 2);
}

// Port 5: bit 7 the EEPROM's data-out bit (1 while idle; 1 on Mahjong
// Gakuen, which has no EEPROM), bits 0 and 3 the IRQ phase.
TEST_F(Pang, Port5FollowsTheEeprom) {
    for (const char* game : {"pang", "mgakuen"}) {
        PangScene s;
        s.port_reads = {0x05};
        RunResult r = run(game, s);
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 0x20) & 0x80, 0x80) << game;
    }
    // A read of a cell holding 0 puts 0 on the data line after the command.
    bool checked = false;
    RunOptions ro;
    ro.on_frame = [&] {
        if (checked || current_frame_number() < 3) return;
        checked = true;
        EEPROM_memory()[0] = 0;
        EEPROM_memory()[1] = 0;
        auto clock_bit = [](int b) {
            mitchell_eeprom_data_w(0, static_cast<uint32_t>(b));
            mitchell_eeprom_clock_w(0, 1);  // clock line clear
            mitchell_eeprom_clock_w(0, 0);  // asserted: the bit is taken
        };
        mitchell_eeprom_cs_w(0, 1);  // reset line clear: selected
        for (char c : std::string("0110")) clock_bit(c - '0');
        for (int i = 0; i < 6; i++) clock_bit(0);
        clock_bit(0);
        EXPECT_EQ(mitchell_port5_r(0) & 0x80, static_cast<uint32_t>(EEPROM_output_bit() << 7));
        EXPECT_EQ(EEPROM_output_bit(), 0);
        mitchell_eeprom_cs_w(0, 0);
    };
    run("pang", PangScene{}, 6, ro);
    EXPECT_TRUE(checked);
}

// Without a file Super Pang's first 1,000 reads of port 0 show start 1
// held; its file keeps the EEPROM image and the RAM block at E000 for the
// next start, which then reads the start bit as it is. Only a whole file is
// taken.
TEST_F(Pang, SuperPangStartHeldAndItsFile) {
    const vt::TempRoot root;
    int held = -1, after = -1;
    bool done = false;
    RunOptions ro;
    ro.root = root.string();
    ro.on_frame = [&] {
        if (done || current_frame_number() < 2) return;
        done = true;
        held = 0;
        for (int i = 0; i < 1000; i++) held += (mitchell_port_r(0) & 0x08) == 0;
        after = static_cast<int>(mitchell_port_r(0) & 0x08);
        EEPROM_memory()[6] = 0x12;
        EEPROM_memory()[7] = 0x34;
    };
    PangScene writer;
    writer.pokes = {{0xE000, 0x5A}, {0xE07F, 0xA5}, {0xE080, 0x77}};
    run("spang", writer, 6, ro);
    EXPECT_EQ(held, 1000);
    EXPECT_EQ(after, 0x08);

    done = false;
    ro.settings_saved = true;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 2) return;
        done = true;
        held = static_cast<int>(mitchell_port_r(0) & 0x08);
        after = EEPROM_memory()[6] << 8 | EEPROM_memory()[7];
    };
    PangScene reader;
    reader.reads = {0xE000, 0xE07F, 0xE080};
    RunResult r = run("spang", reader, 6, ro);
    EXPECT_EQ(held, 0x08) << "with a file the start bit reads as it is";
    EXPECT_EQ(after, 0x1234);
    EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 4), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 5), 0xA5);
    EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 6), 0x00) << "past the block";

    // A file of another length (the EEPROM image and part of the block) is
    // not taken at all: the game starts as without a file, and the user's
    // file is kept as "spang.nv.bad".
    const std::filesystem::path file = root.nvram_file("spang");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 256u);
    std::filesystem::resize_file(file, 128 + 100);
    done = false;
    RunResult third = run("spang", reader, 6, ro);
    EXPECT_EQ(third.cpu_mem(0, PANG_RAM + 4), 0x00);
    EXPECT_EQ(held, 0) << "start 1 held, as without a file";
    EXPECT_EQ(after, 0xFFFF) << "a blank EEPROM";
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".bad"), 228u);
}

// The bootlegs fetch opcodes from the region's second half: their data
// half has the opcode of one write replaced by NOP.
TEST_F(Pang, BootlegsFetchOpcodesFromTheSecondHalf) {
    for (const char* game : {"pangb", "blockbl"}) {
        PangScene s;
        s.pokes = {{0xF100, 0x11}};
        RegionImages im = pang_images(game, s);
        std::vector<uint8_t>& rom = im[0x81];
        const uint8_t pattern[] = {0x3E, 0x11, 0x32, 0x00, 0xF1};
        size_t at = 0;
        for (size_t i = 0; i + 5 < 0x8000; i++)
            if (std::equal(pattern, pattern + 5, rom.begin() + static_cast<long>(i))) at = i;
        ASSERT_NE(at, 0u) << game;
        rom[at + 2] = 0x00;
        RunOptions ro;
        ro.frames = 8;
        mitchell_reset_state();
        RunResult r = run_game(game, im, ro);
        EXPECT_EQ(r.cpu_mem(0, 0xF100), 0x11) << game;
        EXPECT_NEAR(cpu_word(r, 0, PANG_RAM + 2), 2 * r.frames_run, 8) << game;
    }
}

// Two IRQs a frame; start 1 reaches RAM; bank 7 reads its marker; an
// OKIM6295 phrase stored only in the upper half plays when port 0 bit 4
// selects it; a YM2413 tone sounds.
TEST_F(Pang, InterruptsInputsBankAndSound) {
    std::vector<uint8_t> sound(0x80000, 0);
    const uint32_t hi = 0x40000;
    sound[hi + 8 + 1] = 0x04, sound[hi + 8 + 2] = 0x00;  // phrase 1: 0x400 to 0x3FFF
    sound[hi + 8 + 3] = 0x00, sound[hi + 8 + 4] = 0x3F, sound[hi + 8 + 5] = 0xFF;
    for (uint32_t i = 0x400; i < 0x4000; i++) sound[hi + i] = (i / 8) % 2 ? 0x77 : 0xF9;
    const std::vector<std::pair<uint8_t, uint8_t>> oki = {{0x05, 0x81}, {0x05, 0x10}};
    const std::vector<std::pair<uint8_t, uint8_t>> opll = {
        {0x04, 0x30}, {0x03, 0x10}, {0x04, 0x10}, {0x03, 0x80}, {0x04, 0x20}, {0x03, 0x18}};
    double level[2][2];
    for (int upper = 0; upper < 2; upper++) {
        PangScene s;
        s.sound1 = sound;
        s.gfxctrl = static_cast<uint8_t>(upper ? 0x10 : 0);
        s.port_writes = oki;
        s.port_writes.push_back({0x02, 7});
        s.reads = {0x8000};
        s.port_reads = {0x00};
        RunOptions ro;
        ro.keys = {{2, VK_START1, true}};
        RunResult r = run("pang", s, 30, ro);
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 4), 0xC7) << "bank 7";
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 0x20), 0xF7) << "start 1 held";
        EXPECT_NEAR(cpu_word(r, 0, PANG_RAM + 2), 2 * r.frames_run, 8);
        level[upper][0] = rms(ac_part(r.pcm, r.pcm.size() / 4, r.pcm.size() / 2));
        s.port_writes = opll;
        RunResult t = run("pang", s, 30);
        level[upper][1] = rms(ac_part(t.pcm, t.pcm.size() / 2));
    }
    EXPECT_LT(level[0][0], 20) << "the lower half's phrase is empty";
    EXPECT_GT(level[1][0], 200) << "the upper half's phrase plays";
    EXPECT_GT(level[0][1], 200) << "the YM2413 tone";
}

TEST_F(Pang, EntriesStartAndTheirInputLists) {
    const char* games[] = {"mgakuen", "mgakuen2", "pkladies", "dokaben", "pang",   "pangb",
                           "bbros",   "pompingw", "cworld",   "hatena",  "spang",  "sbbros",
                           "marukin", "qtono1",   "qsangoku", "block",   "blockj", "blockbl"};
    for (const char* game : games) {
        PangScene s;
        s.port_reads = {0x00};
        RunResult r = run(game, s, 4);
        EXPECT_GT(cpu_word(r, 0, PANG_RAM + 2), 0) << game;
        EXPECT_EQ(input_list_problem(game_list[find_game(game)]->input_ports, 1), "") << game;
    }
}

// Banks past Mahjong Gakuen's and Poker Ladies's shorter regions read 0xFF.
TEST_F(Pang, BanksPastTheRegionReadFF) {
    for (const char* game : {"mgakuen", "pkladies"}) {
        PangScene s;
        s.port_writes = {{0x02, 0x0F}};
        s.reads = {0x8000};
        RunResult r = run(game, s, 4);
        EXPECT_EQ(r.cpu_mem(0, PANG_RAM + 4), 0xFF) << game;
    }
}

// One picture for each machine: Pang, Keyboard and Mahjong Gakuen.
TEST_F(Pang, GoldenPictures) {
    for (const char* game : {"pang", "mgakuen2", "mgakuen"}) {
        PangScene s;
        s.objects = {{5, 0x03, 250, 100}, {7, 0x12, 100, 20}, {9, 0x0A, 150, 200}};
        s.pokes = {{0xC800 + 20 * 64 + 30, 0xC5}};
        RunOptions ro;
        ro.png_device_path = std::string("\\") + game + ".png";
        RunResult r = run(game, s, 8, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "") << game;
    }
}

}  // namespace
