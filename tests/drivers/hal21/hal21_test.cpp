// The ASO and HAL21 board end to end on synthetic programs: the rendezvous
// NMIs, the sound command, the audio IRQs' vector, both sound layouts, the
// background's redraws (colour and bank changes, single tiles, HAL21's
// background in CPU B's space), the sprite element bits, the text layer, the
// golden picture and every set.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardvideo/hal21.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/hal21.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/hal21_scenes.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

class Hal21 : public ::testing::Test {
protected:
    void SetUp() override { hal21_reset_state(); }
    RunResult run(const char* name, const Z80BoardScene& a, const Z80BoardScene& b, int frames,
                  RunOptions ro = {}, const std::vector<std::pair<uint16_t, uint8_t>>& sound = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, hal21_images(game_list[find_game(name)], a, b, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    static RunOptions quiet() {
        RunOptions ro;
        ro.sound = false;
        return ro;
    }
};

uint16_t word_at(const RunResult& r, int cpu, uint16_t a) {
    return uint16_t(r.cpu_mem(size_t(cpu), a) | r.cpu_mem(size_t(cpu), uint16_t(a + 1)) << 8);
}
// CPU B's counters: in its own RAM on ASO, in CPU A's on HAL21.
uint16_t b_word(const RunResult& r, const char* game, uint16_t offset) {
    const Hal21Map m = hal21_map(game);
    return word_at(r, m.b_own ? 1 : 0, uint16_t(m.b_counters + offset));
}

// Each main CPU's NMI once both halves of its rendezvous happened. HAL21's
// CPU B has no read of CPU A's trigger, so only CPU B is woken there.
TEST_F(Hal21, RendezvousNmis) {
    struct Case {
        const char* game;
        bool a_writes, b_reads, b_writes, a_reads;
        int a_nmis, b_nmis;
    };
    for (const Case& c : {Case{"aso", true, true, false, false, 1, 0}, Case{"aso", true, false, false, false, 0, 0},
                          Case{"aso", false, false, true, true, 0, 1}, Case{"hal21", false, false, true, true, 0, 1},
                          Case{"hal21", false, false, true, false, 0, 0}}) {
        hal21_reset_state();
        const Hal21Map m = hal21_map(c.game);
        Z80BoardScene a = hal21_a_scene(c.game), b = hal21_b_scene(c.game);
        if (c.a_writes) a.pokes.push_back({m.a_sync, 0});
        if (c.b_reads) b.reads.push_back(m.b_sync);
        if (c.b_writes) b.pokes.push_back({m.b_sync, 0});
        if (c.a_reads) a.reads.push_back(m.a_sync);
        RunResult r = run(c.game, a, b, 6, quiet());
        EXPECT_EQ(word_at(r, 0, m.a_ram), c.a_nmis) << c.game;
        EXPECT_EQ(b_word(r, c.game, 0), c.b_nmis) << c.game;
        EXPECT_NEAR(word_at(r, 0, uint16_t(m.a_ram + 2)), r.frames_run, 1) << c.game;
        EXPECT_NEAR(b_word(r, c.game, 2), r.frames_run, 1) << c.game;
    }
}

// The command raises the audio CPU's IRQ (besides its frame IRQ) and reads
// back once, then 0. ASO's YM3526 note and HAL21's two AY tones are heard.
TEST_F(Hal21, SoundCommandAndChips) {
    for (const char* game : {"aso", "hal21"}) {
        hal21_reset_state();
        const Hal21Map m = hal21_map(game);
        Z80BoardScene a = hal21_a_scene(game);
        a.late_pokes = {{m.sound_command, 0x5A}};
        a.late_frame = 10;
        RunResult r = run(game, a, hal21_b_scene(game), 24, {}, hal21_sound_writes(game));
        EXPECT_NEAR(word_at(r, 2, uint16_t(m.sound_ram + 2)), r.frames_run + 1, 1) << game;
        EXPECT_EQ(r.cpu_mem(2, uint16_t(m.sound_ram + 4)), 0x5A) << game;
        EXPECT_EQ(word_at(r, 2, uint16_t(m.sound_ram + 6)), 1) << game << ": the command reads once, then 0";
        const size_t half = r.pcm.size() / 2;
        if (std::string(game) == "aso") {
            // fnum 0x241, block 4 at 4 MHz / 72: 489.1 Hz.
            const double want = r.pcm_rate / (0x241 * (4000000.0 / 72) / 65536);
            EXPECT_NEAR(tone_period(r.pcm, half, r.pcm.size()), want, want * 0.03);
        } else {
            EXPECT_GT(rms(ac_part(r.pcm, half)), 100.0);
        }
    }
}

// HAL21's audio CPU in interrupt mode 0 or 2 with I = 0x08: the frame IRQ
// and the sound command's both hand over the latched vector 0xFF, so the
// CPU runs RST 38h or reads its vector at 0x08FF. Entries at 0x0018 (RST 18h,
// or the vector at 0x0818) are counted apart.
std::vector<uint8_t> vector_probe(uint8_t mode) {
    const Hal21Map m = hal21_map("hal21");
    const uint16_t right = uint16_t(m.sound_ram + 2), wrong = uint16_t(m.sound_ram + 8);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(uint16_t(m.sound_ram + 0x200));
    z.jp("main");
    for (const auto& [at, counter] : {std::pair{uint16_t(0x18), wrong}, std::pair{uint16_t(0x38), right}}) {
        z.org(at);
        z.push_hl();
        z.count_word(counter);
        z.pop_hl();
        z.ei();
        z.reti();
    }
    z.org(0x08FF), z.word(0x0038);
    z.org(0x0818), z.word(0x0018);
    z.org(0x0100);
    z.label("main");
    z.im(mode);
    z.ld_a_n(0x08);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    z.ld_hl_nn(0);
    z.ld_mem_hl(right);
    z.ld_mem_hl(wrong);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    return z.image();
}

TEST_F(Hal21, AudioIrqsTakeTheLatchedVectorInModes0And2) {
    for (uint8_t mode : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "IM " << int(mode));
        hal21_reset_state();
        const Hal21Map m = hal21_map("hal21");
        Z80BoardScene a = hal21_a_scene("hal21");
        a.late_pokes = {{m.sound_command, 0x5A}};
        a.late_frame = 10;
        RegionImages images = hal21_images(game_list[find_game("hal21")], a, hal21_b_scene("hal21"));
        std::vector<uint8_t> program = vector_probe(mode);
        program.resize(0x10000, 0);
        images[MEMREGION_CPU3] = program;
        RunOptions ro;
        ro.frames = 24;
        RunResult r = run_game("hal21", images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // One frame IRQ a frame and the command's.
        EXPECT_NEAR(word_at(r, 2, uint16_t(m.sound_ram + 2)), r.frames_run + 1, 1);
        EXPECT_EQ(word_at(r, 2, uint16_t(m.sound_ram + 8)), 0);
    }
}

// Tile 0 sits at (16, 8) on both boards with these scrolls.
constexpr int TILE0_X = 20, TILE0_Y = 12;

// A colour-nibble change redraws all 4,096 tiles once; a bank change too;
// a changed tile byte redraws that tile only; HAL21's background is written
// by CPU B at its own 0xD000.
TEST_F(Hal21, BackgroundRedrawsOnlyWhatChanged) {
    struct Case {
        const char* game;
        const char* what;
        int cpu;  // which CPU makes the late write
        uint16_t address;
        uint8_t value;
        int redrawn;
        int entry;  // colour entry at tile 0 afterwards
    };
    const Case cases[] = {
        {"aso", "colour nibble", 0, 0xCF00, 0x03, 4096, 128 + 3 * 16 + 15},
        {"aso", "bank nibble", 0, 0xCF00, 0x12, 4096, 128 + 2 * 16 + 4},  // tile 0 becomes element 256 (pen 4)
        {"aso", "tile 0 byte", 0, 0xE800, 0x01, 1, 128 + 2 * 16 + 1},
        {"aso", "CPU B's tile 0 byte", 1, 0xD800, 0x01, 1, 128 + 2 * 16 + 1},
        {"aso", "same colour", 0, 0xCF00, 0x02, 0, 128 + 2 * 16 + 15},
        {"hal21", "CPU B's 0xD000", 1, 0xD000, 0x01, 1, 128 + 2 * 16 + 1},
        {"hal21", "colour nibble", 0, 0xC600, 0x05, 4096, 128 + 5 * 16 + 15},
    };
    for (const Case& c : cases) {
        hal21_reset_state();
        const Hal21Map m = hal21_map(c.game);
        Z80BoardScene a = hal21_a_scene(c.game), b = hal21_b_scene(c.game);
        a.pokes = {{m.bg_palette, 0x02}, {m.attributes, uint8_t(std::string(c.game) == "aso" ? 0x02 : 0x00)}};
        (c.cpu == 0 ? a : b).late_pokes = {{c.address, c.value}};
        std::vector<int> counts;
        RunOptions ro = quiet();
        ro.on_frame = [&] { counts.push_back(hal21_tiles_redrawn()); };
        RunResult r = run(c.game, a, b, 8, ro);
        ASSERT_GE(counts.size(), 8u);
        int frames_with = 0, total = 0;
        for (size_t i = counts.size() - 7; i < counts.size(); i++) total += counts[i], frames_with += counts[i] > 0;
        EXPECT_EQ(total, c.redrawn) << c.game << ": " << c.what;
        EXPECT_LE(frames_with, 1) << c.game << ": " << c.what;
        expect_probes(r, {{TILE0_X, TILE0_Y, hal21_rgb(c.entry)}}, std::string(c.game) + " " + c.what);
    }
}

// Attribute bit 5 set: element = tile; clear: tile + 512 (bit 6 adds 256).
// Sprite n's pen is 1 + n mod 6 in colour code 0 (entries 0-7).
TEST_F(Hal21, SpriteElementBits) {
    struct Case {
        uint8_t attribute;
        int element;
    };
    for (const Case& c : {Case{0x20, 5}, Case{0x00, 0x205}, Case{0x60, 0x105}, Case{0x40, 0x305}}) {
        hal21_reset_state();
        Z80BoardScene a = hal21_a_scene("aso");
        // y byte 109, x byte 130: (156, 100) with the fixed offsets 9 and 30.
        a.pokes = {{0xE000, 109}, {0xE001, 5}, {0xE002, 130}, {0xE003, c.attribute}};
        RunResult r = run("aso", a, hal21_b_scene("aso"), 3, quiet());
        expect_probes(r, {{164, 108, hal21_rgb(1 + c.element % 6)}}, "attribute " + std::to_string(c.attribute));
    }
}

// Background pattern, sprites, a text column and both side-column pairs.
TEST_F(Hal21, GoldenPicture) {
    Z80BoardScene a = hal21_a_scene("aso");
    std::vector<uint8_t> bg(0x1000, 0), text(0x400, 0), side(0x40, 0x41);
    for (int i = 0; i < 0x1000; i++) bg[size_t(i)] = uint8_t(((i / 64) + (i % 64)) % 5 == 0 ? 1 : (i % 7 == 0 ? 2 : 0));
    for (int i = 0; i < 32; i++) text[size_t(5 * 32 + i)] = uint8_t(0x22 + 0x20 * (i % 4));
    a.blocks = {{0xE800, bg}, {0xF800, text}, {0xFC00, side}, {0xFFC0, side}};
    a.pokes = {{0xCF00, 0x04}, {0xC800, 0x02}, {0xCC00, 5}};
    for (int s = 0; s < 6; s++) {
        const uint16_t at = uint16_t(0xE000 + 4 * s);
        a.pokes.push_back({at, uint8_t(40 + 25 * s)});
        a.pokes.push_back({uint16_t(at + 1), uint8_t(3 + s)});
        a.pokes.push_back({uint16_t(at + 2), uint8_t(60 + 30 * s)});
        a.pokes.push_back({uint16_t(at + 3), uint8_t(0x20 | s)});
    }
    RunOptions ro = quiet();
    ro.png_device_path = "\\aso.png";
    RunResult r = run("aso", a, hal21_b_scene("aso"), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/aso_golden.png"), "");
}

// Every set starts; the coin reaches CPU A's RAM; a missing file is named.
TEST_F(Hal21, EverySetStartsWithItsInputs) {
    struct Case {
        const char* game;
        uint16_t port0;
        uint8_t coined;
    };
    for (const Case& c : {Case{"aso", 0xC000, 0xFB}, Case{"hal21", 0xC000, 0xD9}, Case{"hal21j", 0xC000, 0xD9}}) {
        hal21_reset_state();
        Z80BoardScene a = hal21_a_scene(c.game);
        a.reads = {c.port0};
        RunOptions ro = quiet();
        ro.keys = {{2, VK_COIN1, true}};
        RunResult r = run(c.game, a, hal21_b_scene(c.game), 4, ro);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << c.game;
        // ASO's vblank bit (0x20) reads either way; the rest is fixed.
        EXPECT_EQ(r.mem(board_scene_copy(a, 0)) | 0x20, c.coined | 0x20) << c.game;
    }
    RunOptions ro = quiet();
    ro.omit_files = {"hal21-10.bin"};
    RunResult missing = run("hal21j", hal21_a_scene("hal21"), hal21_b_scene("hal21"), 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "hal21-10.bin"), "");
}

TEST(Hal21Inputs, EveryTemplateIsSound) {
    for (const InputPortTemplate* list : {input_ports_aso, input_ports_hal21}) {
        EXPECT_EQ(input_list_problem(list, 2), "");
        EXPECT_EQ(input_list_ports(list), 5);
    }
}

}  // namespace
