// Shisensho board end to end on synthetic Z80 programs: characters through
// the palette RAM and the graphics bank, a ROM-bank-only switch that redraws
// nothing, the dip reader's two coin modes, the sound command and samples
// through the M72 sound board, and the entries that refuse to start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardsound/m72.h"
#include "boardvideo/shisen.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m72_scenes.h"

extern const GameEntry driver_sichuan2;

namespace {

// Element n of graphics bank b (n below 32) is solid pen 1 + (n - 1 + 4 b) % 15.
uint8_t pen(int, int n, int, int) {
    const int bank = n / 4096, code = n % 4096;
    return code >= 1 && code < 32 ? uint8_t(1 + (code - 1 + 4 * bank) % 15) : 0;
}

uint32_t gun(int v) { return uint32_t((v << 3) | (v >> 2)) & 0xFF; }
uint32_t colour_rgb(int n) { return gun(n & 31) << 16 | gun(31 - (n & 31)) << 8 | gun((3 * n) & 31); }

// Colours 0-255 (bytes (n, 31 - n, 3n) of the low five bits), characters
// 1-3 in colour 1 along row 4.
vt::IremZ80Scene scene() {
    vt::IremZ80Scene s;
    for (int n = 0; n < 48; n++) {
        s.pokes.push_back({uint16_t(0xC800 + n), uint8_t(n & 31)});
        s.pokes.push_back({uint16_t(0xC900 + n), uint8_t(31 - (n & 31))});
        s.pokes.push_back({uint16_t(0xCA00 + n), uint8_t((3 * n) & 31)});
    }
    for (int c = 0; c < 3; c++) {
        const uint16_t at = uint16_t(0xD000 + 2 * (64 * 4 + 10 + c));
        s.pokes.push_back({at, uint8_t(1 + c)}), s.pokes.push_back({uint16_t(at + 1), 0x10});
    }
    s.frame_ports = {{3, 0x01, 0x5A}};
    return s;
}

TEST(Shisensho, CharactersInputsAndTheSoundBoard) {
    vt::RunOptions ro;
    ro.frames = 10;
    ro.capture_ranges = {{0, 0xE000, 0xE01F}};
    ro.png_device_path = "\\sichuan2.png";
    ro.keys = {{6, vt::VK_START1, true}, {6, vt::VK_LEFT, true}};  // held to the end
    vt::IremZ80Scene s = scene();
    s.sound.play_note = true;
    vt::RunResult r = vt::run_game("sichuan2", vt::irem_z80_images("sichuan2", s, pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::IZ_FRAMES), r.frames_run, 1);
    // Port 0 is the dip reader: port 3 (0x0F) with port 5's low nibble on top in coin mode 1.
    EXPECT_EQ(r.ram(0, vt::IZ_INPUTS), 0xFF);
    EXPECT_EQ(r.ram(0, vt::IZ_INPUTS + 1), 0xFC);  // port 4: demo sounds and "Unknown" on
    EXPECT_EQ(r.ram(0, vt::IZ_INPUTS + 2), 0xFB);  // player 1: left
    EXPECT_EQ(r.ram(0, vt::IZ_INPUTS + 4), 0xFB);  // start 1
    for (int c = 0; c < 3; c++) EXPECT_EQ(r.rgb(80 + 8 * c + 3, 35), colour_rgb(16 + 1 + c)) << c;
    EXPECT_EQ(r.rgb(110, 35), colour_rgb(0));
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMAND), 0x5A);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMANDS), 1);
    const int nmis = r.cpu_mem(1, vt::M72Z_NMIS) | r.cpu_mem(1, vt::M72Z_NMIS + 1) << 8;
    EXPECT_NEAR(nmis, 128 * r.frames_run, 256);
    std::vector<int16_t> left;
    for (size_t i = r.pcm.size() / 2; i + 1 < r.pcm.size(); i += 2) left.push_back(r.pcm[i]);
    EXPECT_GT(vt::rms(vt::ac_part(left, 0)), 200.0);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sichuan2_golden.png"), "");
}

// Once the characters are drawn their decoded pixels are changed to pen 9:
// a redraw would show it. Port 2 with the same graphics bank (ROM bank only)
// redraws nothing; a new graphics bank redraws every character from it.
TEST(Shisensho, OnlyAGraphicsBankChangeRedraws) {
    for (uint8_t bank_port : {uint8_t(0x03), uint8_t(0x0B)}) {
        shisen_gfxbank = 0;
        vt::IremZ80Scene s = scene();
        s.frame_ports = {{6, 0x02, bank_port}};
        vt::RunOptions ro;
        ro.frames = 10;
        ro.sound = false;
        ro.on_frame = [] {
            GraphicsSet* g = Machine->gfx[0];
            if (current_frame_number() != 4 || !g) return;
            std::fill(g->gfxdata + g->char_modulo, g->gfxdata + 4 * g->char_modulo, uint8_t(9));
        };
        vt::RunResult r = vt::run_game("sichuan2", vt::irem_z80_images("sichuan2", s, pen), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        if (bank_port == 0x03) {
            for (int c = 0; c < 3; c++) EXPECT_EQ(r.rgb(80 + 8 * c + 3, 35), colour_rgb(16 + 1 + c)) << c;
        } else {
            for (int c = 0; c < 3; c++) EXPECT_EQ(r.rgb(80 + 8 * c + 3, 35), colour_rgb(16 + 1 + (c + 4) % 15)) << c;
        }
    }
    shisen_gfxbank = 0;
}

// Coin mode 2 (dip port 4 bit 2 clear) passes port 5's high nibble; mode 1
// moves its low nibble up.
TEST(Shisensho, DipReaderCoinModes) {
    auto set_dip = [](int port, uint16_t mask, uint16_t value) {
        int p = -1;
        for (InputPortEntry* e = Machine->input_ports; e && e->type != IPT_LIST_END; e++) {
            if (e->type == IPT_NEW_PORT) p++;
            else if (p == port && (e->type & 0xFF) == IPT_DIP_LABEL && e->mask == mask) e->default_value = value;
        }
    };
    std::vector<uint8_t> seen;
    vt::RunOptions ro;
    ro.frames = 12;
    ro.sound = false;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == 3) set_dip(5, 0x30, 0x10), set_dip(5, 0x0F, 0x06);
        if (f == 6) seen.push_back(uint8_t(shisen_dsw1_r(0))), set_dip(4, 0x04, 0x00);
        if (f == 9) seen.push_back(uint8_t(shisen_dsw1_r(0)));
    };
    vt::RunResult r = vt::run_game("sichuan2", vt::irem_z80_images("sichuan2", scene(), pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x6F, 0xDF}));
}

TEST(ShisenshoEntries, ClonesRefuseAndTheInputListIsSound) {
    for (const char* name : {"sichuana", "shisen"}) EXPECT_EQ(vt::refusal_problem(name), "") << name;
    EXPECT_EQ(vt::input_list_problem(driver_sichuan2.input_ports), "");
    EXPECT_EQ(vt::input_list_ports(driver_sichuan2.input_ports), 6);
}

}  // namespace
