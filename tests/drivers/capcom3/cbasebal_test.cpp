// The Capcom Baseball board end to end: the RAM window's four banks, the
// tile bank's redraw, sprites with the last record left out, the layer
// enables and colour 768, the EEPROM file, the ROM bank, inputs, interrupts
// and the sound chips, and the entry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/eeprom.h"
#include "boardvideo/cbasebal.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/cbasebal_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

// Every test describes a board state in a CbasebalScene, has run() turn it into ROM images and
// execute them, then checks what the scene's program left in main CPU RAM, the final picture or
// the recorded sound. Where a test must act in mid-run, an on_frame hook calls the board's
// handlers directly, and its locals are captured by reference so the results survive the run.
class Cbasebal : public ::testing::Test {
protected:
    void SetUp() override { cbasebal_reset_state(); }
    // The options are taken by value, so a caller can reuse one RunOptions for several runs;
    // ro.frames is always overwritten by the frames argument.
    RunResult run(const CbasebalScene& s, int frames = 8, RunOptions ro = {}) {
        ro.frames = frames;
        // SetUp covers only the start of a test, but several tests start more than one machine, so
        // the state is cleared before each run as well.
        cbasebal_reset_state();
        RunResult r = run_game("cbasebal", cbasebal_images(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Bank 1 is the palette below C800 and nothing above (reads 0, writes
// dropped); bank 3 is the background RAM as bank 0; bank 2 the text RAM.
TEST_F(Cbasebal, RamWindowBanks) {
    const std::vector<uint8_t> bg = cbasebal_standard_bg();
    // The top two bits of the bank byte choose the window bank, so 0x40 is bank 1 and 0xC0 bank 3.
    // The 0x55 poked at C800 comes back in every bank but 1.
    struct Case {
        uint8_t bank, at_c000, at_c800, at_c001;
    } cases[] = {
        {0x00, bg[0], 0x55, bg[1]}, {0x40, 0x00, 0x00, 0x04}, {0x80, 0x00, 0x55, 0x00}, {0xC0, bg[0], 0x55, bg[1]}};
    for (const Case& c : cases) {
        CbasebalScene s;
        s.bank = c.bank;
        s.pokes = {{0xC800, 0x55}};
        s.reads = {0xC000, 0xC800, 0xC001};
        RunResult r = run(s);
        EXPECT_EQ(r.cpu_mem(0, CBASEBAL_RAM + 4), c.at_c000) << int(c.bank);
        EXPECT_EQ(r.cpu_mem(0, CBASEBAL_RAM + 5), c.at_c800) << int(c.bank);
        EXPECT_EQ(r.cpu_mem(0, CBASEBAL_RAM + 6), c.at_c001) << int(c.bank);
    }
}

TEST_F(Cbasebal, TileBankToggleRedrawsTheBackground) {
    std::vector<int> fetched;
    int last = -1, toggled = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        // Counts one entry per frame number, even if the hook is entered again within the same
        // frame.
        if (f == last) return;
        last = f;
        fetched.push_back(cbasebal_bg_tiles_fetched());
        // The count is stored before the write, so toggled is the index of the next frame's entry,
        // the first that can show the refetch. The repeated write at frame 8 likewise shows up in
        // fetched[toggled + 2].
        if (f == 6) cbasebal_gfxctrl_w(0, 0x08), toggled = static_cast<int>(fetched.size());
        if (f == 8) cbasebal_gfxctrl_w(0, 0x08);
    };
    RunResult r = run(CbasebalScene{}, 11, ro);
    ASSERT_GT(toggled, 0);
    ASSERT_GT(fetched.size(), static_cast<size_t>(toggled + 3));
    EXPECT_EQ(fetched[toggled], 24 * 14) << "the toggle refetches every visible tile";
    EXPECT_EQ(fetched[toggled + 1], 0);
    EXPECT_EQ(fetched[toggled + 2], 0) << "writing the same bank again refetches nothing";
    EXPECT_EQ(r.rgb(100, 50), cbasebal_bg_rgb(100 / 16, 50 / 16, 1));
}

// The record at 508 is never drawn; the one at 504 is. Port 13 bit 6 shows
// colour 768, bit 7 hides the sprites, bit 5 the text.
TEST_F(Cbasebal, SpritesLayersAndTheBackgroundFill) {
    struct Case {
        uint8_t gfxctrl;
        bool bg, sprites, text;
    } cases[] = {{0x00, true, true, true}, {0x40, false, true, true}, {0xA0, true, false, false}};
    for (const Case& c : cases) {
        CbasebalScene s;
        s.gfxctrl = c.gfxctrl;
        // All 128 four-byte records are filled, with the spare ones parked at y 0xF0, away from
        // the sampled points. Index 126 is then byte offset 504 and index 127 is 508.
        s.sprites.resize(128, {0, 0, 0xF0, 0});
        s.sprites[126] = {5, 0x03, 100, 100};    // colour 3 at (100, 100)
        s.sprites[127] = {6, 0x04, 100, 200};    // never drawn
        s.text = {{20 * 64 + 20, 1}};            // (160, 160)
        RunResult r = run(s);
        const std::string what = "port 13 = " + std::to_string(c.gfxctrl);
        const uint32_t bg_at = [&] { return c.bg ? cbasebal_bg_rgb(200 / 16, 105 / 16) : cbasebal_colour(768); }();
        EXPECT_EQ(r.rgb(205, 105), bg_at) << what << ": the last record";
        EXPECT_EQ(r.rgb(105, 105), c.sprites ? cbasebal_colour(512 + 16 * 3 + 5)
                                   : c.bg    ? cbasebal_bg_rgb(6, 6)
                                             : cbasebal_colour(768))
            << what;
        // The only case without text keeps the background on, so no colour 768 branch is needed
        // here; a case hiding both would need one.
        EXPECT_EQ(r.rgb(163, 163), c.text ? cbasebal_colour(256 + 1) : cbasebal_bg_rgb(10, 10)) << what;
    }
}

TEST_F(Cbasebal, EepromCellsAreKeptInTheFile) {
    const vt::TempRoot root;
    RunOptions ro;
    ro.root = root.string();
    bool done = false;
    int seen = -1;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 2) return;
        done = true;
        // The word is read before it is overwritten, so in the second run seen holds what the
        // first run left behind. Bytes 10 and 11 are word 5, high byte first.
        seen = EEPROM_memory()[10] << 8 | EEPROM_memory()[11];
        EEPROM_memory()[10] = 0xBE;
        EEPROM_memory()[11] = 0xEF;
    };
    run(CbasebalScene{}, 4, ro);
    EXPECT_EQ(seen, 0xFFFF) << "without a file every word reads 0xFFFF";
    // Rearms the hook, which would otherwise return at once and leave seen at the first run's
    // value.
    done = false;
    ro.settings_saved = true;
    run(CbasebalScene{}, 4, ro);
    EXPECT_EQ(seen, 0xBEEF);
}

TEST_F(Cbasebal, BankInputsInterruptsAndSound) {
    CbasebalScene s;
    // 21 is below 0x40, so the window bits stay 0 while the low bits select the ROM bank.
    s.bank = 21;
    s.reads = {0x8000};
    s.port_reads = {0x10, 0x12};
    // Each pair of writes selects a YM2413 register through port 6 and gives its value through
    // port 7. Key-on, in register 0x20, comes last so that the note starts with its instrument,
    // volume and pitch already set.
    s.port_writes = {{0x06, 0x30}, {0x07, 0x10}, {0x06, 0x10}, {0x07, 0x80}, {0x06, 0x20}, {0x07, 0x18}};
    RunOptions ro;
    ro.keys = {{2, VK_UP, true}};
    RunResult r = run(s, 30, ro);
    EXPECT_EQ(r.cpu_mem(0, CBASEBAL_RAM + 4), 0x80 + 21) << "bank 21";
    EXPECT_EQ(r.cpu_mem(0, CBASEBAL_RAM + 0x20), 0x7F) << "P1 up held";
    EXPECT_EQ(r.cpu_mem(0, CBASEBAL_RAM + 0x21) & 0x80, 0x80) << "the EEPROM's idle data bit";
    EXPECT_NEAR(cpu_word(r, 0, CBASEBAL_RAM + 2), r.frames_run, 3);
    EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 200) << "the YM2413 tone";
    EXPECT_EQ(input_list_problem(game_list[find_game("cbasebal")]->input_ports, 2), "");
}

TEST_F(Cbasebal, GoldenPicture) {
    CbasebalScene s;
    s.scroll_x = 40;
    s.scroll_y = 20;
    s.sprites = {{5, 0x03, 100, 100}, {9, 0x1D, 60, 30}};
    // A text offset is row * 64 + column in 8-pixel cells, so 5 * 64 + 10 lands at (80, 40).
    s.text = {{5 * 64 + 10, 1}, {5 * 64 + 11, 2}, {25 * 64 + 40, 1}};
    RunOptions ro;
    ro.png_device_path = "\\cbasebal.png";
    RunResult r = run(s, 8, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cbasebal_golden.png"), "");
}

}  // namespace
