// VIC Dual boards end to end on synthetic programs: characters decoded from
// character RAM only when they change, palette banks and their redraws,
// each game's starting bank, Depthcharge's scanline bit, Carnival's sample
// ports and its music CPU driving the AY-3-8910; machines B, C and Safari
// through test entries; the listed entries refuse to start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardsound/vicdual.h"
#include "boardvideo/vicdual.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/stub_game.h"
#include "drivers/vicdual.h"
#include "soundchips/ay8910.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcs48_emitter.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"
#include "video/bitmap.h"

namespace {

using namespace vt;

const RomModule rom_test[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("t_vd.81.0", 0, 0x4000, 0),
    ROM_REGION(0x20, MEMREGION_PROMS), ROM_LOAD("t_vd.91.0", 0, 0x20, 0), ROM_LIST_END(),
};
GameEntry entry(const char* name, MachineDescription* m, const InputPortTemplate* ports) {
    GameEntry g = stub_game_entry("vicdual", name, name, m, rom_test);
    g.input_ports = ports;
    g.driver_init = vicdual_game_init;
    return g;
}
const GameEntry t_b = entry("t_vdb", &machine_vicdual_b, input_ports_digger);
const GameEntry t_c = entry("t_vdc", &machine_vicdual_c, input_ports_pulsar);
const GameEntry t_safari = entry("t_vds", &machine_safari, input_ports_safari);

class VicDual : public ::testing::Test {
protected:
    void SetUp() override {
        static const std::vector<const GameEntry*> list = program_list_with({&t_b, &t_c, &t_safari});
        game_list = list.data();
        vicdual_video_reset_state();
        vicdual_sound_reset_state();
    }
    void TearDown() override {
        game_list = program_game_list;
        sample_start_observer = nullptr;
    }
};

// Character 1: the left half of the top four rows and the right half of
// the bottom four; character 0x41 solid.
const std::vector<uint8_t> char1 = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};

// The music program: tone A period 0x40 at full volume through the port
// protocol (P1 the byte, P2 0xC0 address / 0x40 data), then a loop.
std::vector<uint8_t> music_program() {
    Mcs48Emitter e(0, 0x800);
    auto put = [&](uint8_t v, uint8_t p2) {
        e.mov_a(v), e.outl_p1(), e.mov_a(p2), e.outl_p2(), e.mov_a(0), e.outl_p2();
    };
    for (const auto& [reg, value] : {std::pair<uint8_t, uint8_t>{0, 0x40}, {1, 0}, {7, 0x3E}, {8, 15}})
        put(reg, 0xC0), put(value, 0x40);
    e.label("loop");
    e.jmp("loop");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x800);
    return rom;
}

// Work RAM at 0x8400 holds the scene's counters; character RAM at 0x8800,
// video RAM at 0x8000 (safari: 0xE400, 0xE800, 0xE000).
RegionImages images(const GameEntry* game, uint8_t bank, const std::vector<std::pair<uint8_t, uint16_t>>& reads = {}) {
    const bool safari = game->drv == &machine_safari;
    const uint16_t video = safari ? 0xE000 : 0x8000, chars = safari ? 0xE800 : 0x8800;
    RegionImages r = blank_regions(game);
    Z80BoardScene s;
    s.ram = safari ? 0xE400 : 0x8400;
    std::vector<uint8_t> charram(0x210, 0);
    for (int i = 0; i < 8; i++) charram[8 + i] = char1[i], charram[0x208 + i] = 0xFF;
    std::vector<uint8_t> cells(0x380, 0);
    cells[32 * 5 + 4] = 1;     // (32, 40)
    cells[32 * 10 + 20] = 0x41;  // (160, 80), colour code 2
    s.blocks = {{chars, charram}, {video, cells}};
    s.port_writes = {{0x40, bank}};
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    build_scene_program(s, cpu1);
    const std::vector<uint8_t> program = cpu1;
    if (!reads.empty()) {
        // Replace the scene's interrupt-free halt loop: a loop reading ports.
        Z80Emitter e(0x3000);
        e.label("again");
        for (size_t i = 0; i < reads.size(); i++)
            e.byte(0xDB), e.byte(reads[i].first), e.ld_mem_a(reads[i].second);
        e.jp("again");
        const std::vector<uint8_t>& code = e.image();
        std::copy(code.begin(), code.end(), cpu1.begin() + 0x3000);
        // The scene ends "EI; loop: HALT; JR loop": turn the HALT into a jump.
        for (size_t i = 0x200; i + 2 < program.size(); i++)
            if (program[i] == 0xFB && program[i + 1] == 0x76) {
                cpu1[i + 1] = 0xC3, cpu1[i + 2] = 0x00, cpu1[i + 3] = 0x30;
                break;
            }
    }
    if (r.count(MEMREGION_PROMS))
        for (int k = 0; k < 32; k++) r[MEMREGION_PROMS][k] = static_cast<uint8_t>(0x11 * (k % 8) + 0x0E * (k / 8));
    if (r.count(MEMREGION_CPU2)) r[MEMREGION_CPU2] = music_program();
    return r;
}

uint32_t prom_colour(uint8_t b, bool odd) {
    const int r = odd ? b >> 7 & 1 : b >> 3 & 1, g = odd ? b >> 5 & 1 : b >> 1 & 1, bl = odd ? b >> 6 & 1 : b >> 2 & 1;
    return (r ? 0xFF0000u : 0) | (g ? 0xFF00u : 0) | (bl ? 0xFFu : 0);
}
uint32_t code_colour(int code, bool set) {
    return prom_colour(static_cast<uint8_t>(0x11 * (code % 8) + 0x0E * (code / 8)), set);
}

RunResult run(const char* name, const RegionImages& images, RunOptions ro, int frames) {
    ro.frames = frames;
    RunResult r = run_game(name, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// ---------------------------------------------------------------------------
// Video

TEST_F(VicDual, CharactersFromRamInTheChosenBank) {
    RunOptions ro;
    ro.png_device_path = "\\vicdual.png";
    RunResult r = run("carnival", images(game_list[find_game("carnival")], 1), ro, 6);
    // Bank 1: character 1 uses colour code 8, 0x41 code 8 + 2.
    EXPECT_EQ(r.rgb(33, 41), code_colour(8, true));
    EXPECT_EQ(r.rgb(37, 41), code_colour(8, false));
    EXPECT_EQ(r.rgb(37, 45), code_colour(8, true));
    EXPECT_EQ(r.rgb(163, 83), code_colour(10, true));
    EXPECT_EQ(r.rgb(100, 100), code_colour(8, false));  // character 0, blank
    EXPECT_EQ(cpu_word(r, 0, 0x8402), 0);  // no interrupts at all
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vicdual_golden.png"), "");
}

// A pixel scribbled on the screen stays until its cell is drawn again.
TEST_F(VicDual, RedrawsFollowCharacterAndBankChanges) {
    std::vector<bool> scribble_kept;
    const int x = 32, y = 40;  // character 1's cell, top-left pixel (set)
    auto scribble = [&] { pixel_plot_current(Machine->scrbitmap, x, y, Machine->pens[63]); };
    auto kept = [&] { scribble_kept.push_back(pixel_read_current(Machine->scrbitmap, x, y) == Machine->pens[63]); };
    RunOptions ro;
    ro.on_frame = [&] {
        switch (current_frame_number()) {
            case 8: scribble(), vicdual_characterram_w(8, char1[0]); break;  // the same byte
            case 9: kept(), scribble(), vicdual_characterram_w(8, 0x81); break;  // a new byte
            case 10: kept(), scribble(), vicdual_palette_bank_w(0, 1); break;  // 1 to 1
            case 11: kept(), scribble(), vicdual_palette_bank_w(0, 2); break;  // 1 to 2
            case 12: kept(); break;
            default: break;
        }
    };
    RunResult r = run("carnival", images(game_list[find_game("carnival")], 1), ro, 14);
    EXPECT_EQ(scribble_kept, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(r.rgb(32, 40), code_colour(16, true));   // 0x81: left pixel set, in bank 2
    EXPECT_EQ(r.rgb(33, 40), code_colour(16, false));  // re-decoded
}

TEST(VicDualPalette, EachGamesStartingBank) {
    const std::pair<const char*, int> cases[] = {{"heiankyo", 3}, {"invinco", 1}, {"digger", 1}, {"tranqgun", 1},
                                                 {"carnival", 0}, {"pulsar", 0},  {"depthch", 0}};
    uint8_t palette[64 * 3];
    uint16_t table[64];
    for (const auto& [name, bank] : cases) {
        Machine->gamedrv = game_list[find_game(name)];
        vicdual_palette_bank = 2;
        vicdual_palette_from_prom(palette, table, nullptr);
        EXPECT_EQ(vicdual_palette_bank, bank) << name;
    }
    Machine->gamedrv = nullptr;
    // No PROM: 0xE1 everywhere, black and white.
    EXPECT_EQ(palette[0] | palette[1] | palette[2], 0);
    EXPECT_EQ(palette[3] & palette[4] & palette[5], 0xFF);
}

// ---------------------------------------------------------------------------
// Ports and machines

// Depthcharge's port 8 bit 0 is scanline bit 6: runs of 64 lines of 0 and 1.
TEST_F(VicDual, DepthchargeScanlineBit) {
    Z80Emitter e(0);
    e.di();
    e.ld_hl_nn(0x8400);
    e.ld_bc_nn(0x3FF);
    e.label("sample");
    e.byte(0xDB), e.byte(0x08);  // IN A,(8)
    e.ld_ihl_a();
    e.inc_hl();
    e.byte(0x0B), e.byte(0x78), e.byte(0xB1);  // DEC BC; LD A,B; OR C
    e.jp_nz("sample");
    e.label("done");
    e.jr("done");
    RegionImages im = blank_regions(game_list[find_game("depthch")]);
    std::copy(e.image().begin(), e.image().end(), im[MEMREGION_CPU1].begin());
    RunResult r = run("depthch", im, RunOptions{}, 4);
    std::vector<int> runs;
    int length = 1;
    for (uint16_t a = 0x8401; a < 0x8400 + 0x3FF; a++) {
        EXPECT_EQ(r.cpu_mem(0, a) & 0xFE, 0xFE) << a;
        if ((r.cpu_mem(0, a) & 1) == (r.cpu_mem(0, a - 1) & 1)) {
            length++;
        } else {
            runs.push_back(length);
            length = 1;
        }
    }
    // Every band of 64 scanlines lasts as long (the first is cut short); where
    // the frame wraps, the last band and the next frame's first, both 0, join.
    ASSERT_GE(runs.size(), 4u);
    const int band = std::min(runs[1], runs[2]);
    EXPECT_GT(band, 20);
    for (size_t i = 1; i < runs.size(); i++)
        EXPECT_TRUE(std::abs(runs[i] - band) <= 2 || std::abs(runs[i] - 2 * band) <= 3) << i << " " << runs[i];
}

TEST_F(VicDual, MachinesBAndCAndSafariReadTheirPorts) {
    struct Case {
        const GameEntry* game;
        int key;
        std::vector<std::pair<uint8_t, uint16_t>> reads;
        std::vector<uint8_t> want;
    };
    const Case cases[] = {
        {&t_b, VK_START1, {{0x01, 0x8500}, {0x04, 0x8501}}, {0xFE, 0x63}},  // start 1; the dips of port 1
        {&t_c, VK_START1, {{0x02, 0x8500}, {0x00, 0x8501}}, {0xEB, 0xF7}},  // start 1 (the port-2 dip reads 0)
        {&t_safari, VK_UP, {{0x03, 0xE500}}, {0xFE}},
    };
    for (const Case& c : cases) {
        RunOptions ro;
        ro.keys = {{2, c.key, true}};
        RunResult r = run(c.game->name, images(c.game, 0, c.reads), ro, 6);
        for (size_t i = 0; i < c.want.size(); i++)
            EXPECT_EQ(r.cpu_mem(0, c.reads[i].second), c.want[i]) << c.game->name << i;
        EXPECT_EQ(r.rgb(33, 41), code_colour(0, true)) << c.game->name;
    }
}

std::vector<std::pair<int, int>> started;
void install_samples(int count) {
    auto* set = new SampleSet;
    set->total = count;
    for (int i = 0; i < count; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 20000;
        s->samples8.reset(new int8_t[20000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
    started.clear();
    sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
}

TEST_F(VicDual, CarnivalSamplePortsAndMusicCpu) {
    std::vector<int> playing;
    std::vector<int> reg;
    RunOptions ro;
    ro.on_frame = [&] {
        switch (current_frame_number()) {
            case 3:
                install_samples(10);
                carnival_sound_port1_w(0, 0xFF);
                carnival_sound_port1_w(0, 0xFE);  // "rifle.wav" on channel 9
                carnival_sound_port1_w(0, 0xFB);  // "duck1.wav" looped on channel 4
                playing.push_back(sample_playing(4));
                carnival_sound_port1_w(0, 0xFF);
                playing.push_back(sample_playing(4));
                // The kept byte reaches the AY once for two 0x40 writes.
                carnival_music_port1_w(0, 9), carnival_music_port2_w(0, 0xC0);
                carnival_music_port1_w(0, 5), carnival_music_port2_w(0, 0x40);
                carnival_music_port1_w(0, 7), carnival_music_port2_w(0, 0x40);
                reg.push_back(AY8910_read_register(0, 9));
                carnival_music_port2_w(0, 0x00);
                AY8910_write_register(0, 8, 0);  // volume off until the music CPU restarts
                break;
            case 5:
                reg.push_back(AY8910_read_register(0, 8));
                carnival_sound_port2_w(0, 0x00);
                carnival_sound_port2_w(0, 0x10);  // bit 4 rising: the music CPU restarts
                break;
            case 8: reg.push_back(AY8910_read_register(0, 8)); break;
            default: break;
        }
    };
    RunResult r = run("carnival", images(game_list[find_game("carnival")], 0), ro, 30);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{9, 9}, {4, 4}}));
    EXPECT_EQ(playing, (std::vector<int>{1, 0}));
    EXPECT_EQ(reg, (std::vector<int>{5, 0, 15}));
    // Tone A: 1,193,181 / 16 / 0x40 Hz.
    const double period = tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
    const double want = r.pcm_rate / (1193181.0 / 16 / 0x40);
    EXPECT_NEAR(period, want, want * 0.05);
}

// ---------------------------------------------------------------------------
// Entries and input lists

TEST(VicDualEntries, StartableEntriesStartOthersRefuse) {
    int lists = 0;
    for (const InputPortTemplate* const* l = vicdual_input_lists; *l; l++, lists++)
        EXPECT_EQ(input_list_problem(*l), "") << lists;
    EXPECT_EQ(lists, 18);
    for (const char* name : {"safari", "frogs", "sspaceat", "sspacatc", "headon", "headonb", "headon2", "invho2",
                             "samurai", "invinco", "invds", "tranqgun", "spacetrk", "sptrekct", "carnvckt", "digger",
                             "pulsar", "heiankyo"})
        EXPECT_EQ(refusal_problem(name), "") << name;
    for (const char* name : {"depthch", "carnival"}) {
        RunOptions ro;
        ro.frames = 3;
        ro.capture_memory = false;
        RunResult r = run_game(name, blank_regions(game_list[find_game(name)]), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
    }
}

}  // namespace
