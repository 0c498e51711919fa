// The Joyful Road board end to end on synthetic Z80 programs: the NMI
// enable and the alternating interrupts, the blocks redrawn only when their
// number changes, the hidden sprite slots, the register overlay on V, both
// AY tones, the PROM palette routine no machine uses, the golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardvideo/munchmo.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/munchmo.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

constexpr int VK_V = 'V';

// The video core's default colours: red bit 0, green bit 1, blue bit 2.
uint32_t colour(int i) { return uint32_t((i & 1 ? 0xFF0000 : 0) | (i & 2 ? 0x00FF00 : 0) | (i & 4 ? 0x0000FF : 0)); }

Z80BoardScene main_scene(bool nmi_enable = true) {
    Z80BoardScene s;
    s.ram = 0x8000;
    if (nmi_enable) s.pokes.push_back({0xBE61, 1});
    return s;
}

SoundProgram sound_program(int chip) {
    SoundProgram p;
    p.ram = 0xE000;
    p.command = 0x2000;
    p.ay_address = chip ? 0x7000 : 0x5000;
    p.ay_data = chip ? 0x6000 : 0x4000;
    return p;
}

// Text element 1 pen 2; background tile 1 pen 4 (tile 0 pen 0); block 1
// all tile 1; sprite element 1 (tile byte 0x7E) pen 3, element 2 pen 5.
RegionImages images_for(const char* name, const Z80BoardScene& s, int chip = 0, uint32_t proms = 0) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    build_scene_program(s, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    build_sound_program(sound_program(chip), images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], d[0], [](int c, int, int) { return uint8_t(c == 1 ? 2 : 0); });
    encode_graphics_set(images[MEMREGION_GFX2], d[1], [](int c, int, int) { return uint8_t(c == 1 ? 4 : 0); });
    encode_graphics_set(images[MEMREGION_GFX3], d[2],
                        [](int c, int, int) { return uint8_t(c == 1 ? 3 : c == 2 ? 5 : 7); });
    std::vector<uint8_t>& blocks = images[MEMREGION_GFX5];
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) blocks[size_t(4 + r * 1024 + c)] = 1;
    if (proms) images[MEMREGION_PROMS].resize(proms, 0);
    return images;
}

class Munchmo : public ::testing::Test {
protected:
    void SetUp() override {
        munchmo_reset_state();
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override { errorlog_capture(false); }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, int chip = 0, const char* name = "joyfulr") {
        ro.frames = frames;
        RunResult r = run_game(name, images_for(name, s, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    static RunOptions quiet() {
        RunOptions ro;
        ro.sound = false;
        return ro;
    }
};

uint16_t word(const RunResult& r, int cpu, uint16_t a) {
    return uint16_t(r.cpu_mem(size_t(cpu), a) | r.cpu_mem(size_t(cpu), uint16_t(a + 1)) << 8);
}

// Enable 0: no interrupt at all. Enable 1: IRQ and NMI alternate, the IRQ
// first (the first interrupt turns the enable off again: only it is
// counted). The sound CPU alternates the same way, always enabled.
TEST_F(Munchmo, NmiEnableAndAlternatingInterrupts) {
    RunResult off = run(main_scene(false), 6, {});
    EXPECT_EQ(word(off, 0, 0x8000), 0);
    EXPECT_EQ(word(off, 0, 0x8002), 0);

    RunResult on = run(main_scene(), 6, {});
    EXPECT_NEAR(word(on, 0, 0x8000), on.frames_run, 1) << "NMIs";
    EXPECT_NEAR(word(on, 0, 0x8002), on.frames_run, 1) << "IRQs";
    EXPECT_NEAR(word(on, 1, 0xE000), on.frames_run, 1) << "sound NMIs";
    EXPECT_NEAR(word(on, 1, 0xE002), on.frames_run, 1) << "sound IRQs";

    Z80BoardScene first = main_scene();
    first.late_pokes = {{0xBE61, 0}};
    first.late_frame = 1;
    RunResult r = run(first, 4, quiet());
    EXPECT_EQ(word(r, 0, 0x8002), 1) << "the first interrupt is the IRQ";
    EXPECT_EQ(word(r, 0, 0x8000), 0);
}

// Block 130 (column 8, row 2: screen x 48 with the scroll of 208) written
// with its own number again redraws nothing; a new number redraws it alone.
TEST_F(Munchmo, UnchangedBlockNumberRedrawsNothing) {
    struct Case {
        uint8_t late;
        int redrawn;
        uint32_t rgb;
    };
    for (const Case& c : {Case{1, 0, colour(4)}, Case{0, 1, colour(0)}}) {
        munchmo_reset_state();
        Z80BoardScene s = main_scene();
        s.pokes.push_back({0xB800 + 130, 1});
        s.late_pokes = {{0xB800 + 130, c.late}};
        s.late_frame = 4;
        std::vector<int> counts;
        RunOptions ro = quiet();
        ro.on_frame = [&] { counts.push_back(munchmo_blocks_redrawn()); };
        RunResult r = run(s, 6, ro);
        ASSERT_GE(counts.size(), 4u);
        int after_first = 0;
        for (size_t i = counts.size() - 4; i < counts.size(); i++) after_first += counts[i];
        EXPECT_EQ(after_first, c.redrawn) << int(c.late);
        expect_probes(r, {{60, 80, c.rgb}}, "block 130");
    }
}

// Slot 0 is drawn; slot 64 (tile byte 0xFF) and slot 128 (attribute bit 7
// clear) are not. x byte 204 puts the slots at x 100; attribute 0xA8 at y
// 10 within their band of 32 lines.
TEST_F(Munchmo, HiddenSpriteSlots) {
    Z80BoardScene s = main_scene();
    for (uint16_t slot : {uint16_t(0), uint16_t(64), uint16_t(128)}) {
        s.pokes.push_back({uint16_t(0xA000 + slot), 204});
        s.pokes.push_back({uint16_t(0xA800 + slot), uint8_t(slot == 64 ? 0xFF : 0x7E)});
        s.pokes.push_back({uint16_t(0xB000 + slot), uint8_t(slot == 128 ? 0x28 : 0xA8)});
    }
    for (uint16_t slot = 1; slot < 512; slot++)
        if (slot != 64 && slot != 128) s.pokes.push_back({uint16_t(0xA800 + slot), 0xFF});
    RunResult r = run(s, 3, quiet());
    expect_probes(r, {{110, 20, colour(3)}, {110, 52, colour(0)}, {110, 84, colour(0)}}, "slots");
}

// While V is held, registers 1-12 show as hexadecimal from (32, 32).
TEST_F(Munchmo, RegisterOverlayWhileVIsHeld) {
    Z80BoardScene s = main_scene();
    for (uint16_t a = 0xBF01; a <= 0xBF05; a++) s.pokes.push_back({a, 0x88});
    s.pokes.push_back({0xBE41, 0x88});  // register 12
    auto lit = [](const RunResult& r, int x0, int y0) {
        int n = 0;
        for (int y = y0; y < y0 + 8; y++)
            for (int x = x0; x < x0 + 16; x++) n += r.rgb(x, y) != 0;
        return n;
    };
    RunResult plain = run(s, 4, quiet());
    RunOptions ro = quiet();
    ro.keys = {{1, VK_V, true}};
    RunResult held = run(s, 4, ro);
    EXPECT_EQ(lit(plain, 32, 32), 0);
    EXPECT_GT(lit(held, 32, 32), 0) << "register 1";
    EXPECT_GT(lit(held, 64, 72), 0) << "register 12";
}

// Each AY's tone A at its period (1.5 MHz / 16 / period).
TEST_F(Munchmo, BothAyTones) {
    for (int chip = 0; chip < 2; chip++) {
        Z80BoardScene s = main_scene();
        s.pokes.push_back({0xBE00, uint8_t(chip ? 150 : 100)});
        RunResult r = run(s, 20, {}, chip);
        const double want = r.pcm_rate * 16.0 * (chip ? 150 : 100) / 1500000.0;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.03) << "AY " << chip;
    }
}

const RomModule rom_big_proms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("snd", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("g1", 0x0000, 0x2000, 0),
    ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("g2", 0x0000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("g3", 0x0000, 0x6000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD("g4", 0x0000, 0x2000, 0),
    ROM_REGION(0x1000, MEMREGION_GFX5), ROM_LOAD("blocks", 0x0000, 0x1000, 0),
    ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("proms", 0x0000, 0x200, 0),
    ROM_LIST_END(),
};
const GameEntry stub_game_entry = {"munchmo", &driver_root, "t_munchmo", "t_munchmo", "2026", "test",
                                   &machine_joyfulr, input_ports_joyfulr, nullptr, rom_big_proms, 0x16};

// The PROM palette routine: under 480 bytes (the game's 0x100) it changes
// nothing and logs one line; with 512 bytes colour 17 takes PROM bytes 193,
// 209 and 257. Register 0 is written only by its own handler.
TEST_F(Munchmo, PaletteFromPromsAndRegisterZero) {
    std::vector<uint8_t> palette(3 * 64, 0x77), seen;
    std::vector<uint16_t> table(64, 0);
    RunOptions ro = quiet();
    ro.on_frame = [&] {
        if (!seen.empty()) return;
        munchmo_palette_from_proms(palette.data(), table.data(), memory_region_base(MEMREGION_PROMS));
        seen = palette;
        munchmo_vreg0_w(0, 0x5C);
    };
    run(main_scene(), 2, ro);
    EXPECT_EQ(seen, std::vector<uint8_t>(3 * 64, 0x77));
    const auto& lines = errorlog_captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("480") != std::string::npos; }),
              1);
    EXPECT_EQ(munchmo_vreg[0], 0x5C);

    std::vector<const GameEntry*> list = program_list_with({&stub_game_entry});
    game_list = list.data();
    seen.clear();
    RegionImages images = images_for("t_munchmo", main_scene(), 0, 0x200);
    for (size_t i = 0; i < 0x200; i++) images[MEMREGION_PROMS][i] = uint8_t(i * 7);
    ro.frames = 2;
    RunResult r = run_game("t_munchmo", images, ro);
    game_list = program_game_list;
    EXPECT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(seen.size(), 3u * 64);
    EXPECT_EQ(seen[3 * 17], uint8_t(193 * 7));
    EXPECT_EQ(seen[3 * 17 + 1], uint8_t(209 * 7));
    EXPECT_EQ(seen[3 * 17 + 2], uint8_t(257 * 7));
    EXPECT_EQ(seen[3 * 63 + 2], uint8_t(479 * 7));
    EXPECT_EQ(table[63], 63);
}

// Blocks, sprites and the text columns.
TEST_F(Munchmo, GoldenPicture) {
    Z80BoardScene s = main_scene();
    std::vector<uint8_t> blocks(256, 0), status(128, 0);
    for (int i = 0; i < 256; i += 3) blocks[size_t(i)] = 1;
    for (int i = 0; i < 128; i += 2) status[size_t(i)] = 1;
    std::vector<uint8_t> tiles(512, 0xFF);
    s.blocks = {{0xB800, blocks}, {0xBC00, status}, {0xA800, tiles}};
    for (uint16_t slot : {uint16_t(0), uint16_t(70), uint16_t(200)}) {
        s.pokes.push_back({uint16_t(0xA000 + slot), uint8_t(150 + slot / 2)});
        s.pokes.push_back({uint16_t(0xA800 + slot), uint8_t(slot == 70 ? 0x7D : 0x7E)});
        s.pokes.push_back({uint16_t(0xB000 + slot), 0x90});
    }
    s.pokes.push_back({0xBF06, 10});
    RunOptions ro = quiet();
    ro.png_device_path = "\\joyfulr.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/joyfulr_golden.png"), "");
}

// Start 1 (port 0 bit 3, active low) reaches RAM through the interrupt
// routine's copies; start 2 stays high.
TEST_F(Munchmo, ScriptedInputReachesRam) {
    Z80BoardScene s = main_scene();
    s.reads = {0xBF01};
    RunOptions ro = quiet();
    ro.keys = {{2, VK_START1, true}};
    RunResult r = run(s, 6, ro);
    EXPECT_EQ(r.mem(board_scene_copy(s, 0)) & 0x08, 0);
    EXPECT_EQ(r.mem(board_scene_copy(s, 0)) & 0x10, 0x10);
}

TEST_F(Munchmo, BothSetsStartAndAMissingFileIsNamed) {
    for (const char* name : {"joyfulr", "mnchmobl"}) {
        RunResult r = run(main_scene(), 2, quiet(), 0, name);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    RunOptions ro = quiet();
    ro.omit_files = {"b1.2c"};
    RunResult r = run(main_scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "b1.2c"), "");
}

TEST(MunchmoInputs, TheListIsSound) {
    EXPECT_EQ(input_list_problem(input_ports_joyfulr, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_joyfulr), 5);
}

}  // namespace
