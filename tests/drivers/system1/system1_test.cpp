// Sega System 1 boards end to end on synthetic two-Z80 programs, run on the
// family's machines through test entries: pixel-drawn sprites and their
// collisions, tile priorities, the palette's colour tables, the blanking
// bit, Choplifter's banks and row scroll, Brain's banks, Monster Land's paged
// video RAM and opcode half, the sound command and both SN76496. Also the
// input lists and the listed entries, which refuse to start.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "boardlogic/system1.h"
#include "boardvideo/system1.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "drivers/system1.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

namespace {

using vt::Z80Emitter;

// ---------------------------------------------------------------------------
// Test entries: one ROM list per region shape.

#define S1_ROMS(name, cpu1, tiles, sprites)                                                             \
    ROM_REGION(cpu1, MEMREGION_CPU1), ROM_LOAD(name ".cpu1.0", 0, cpu1, 0), ROM_REGION(0x10000, MEMREGION_CPU2), \
        ROM_LOAD(name ".cpu2.0", 0, 0x10000, 0), ROM_REGION(tiles, MEMREGION_GFX1 | MEMREGION_DISPOSE),          \
        ROM_LOAD(name ".gfx1.0", 0, tiles, 0), ROM_REGION(sprites, MEMREGION_GFX2),                            \
        ROM_LOAD(name ".gfx2.0", 0, sprites, 0)
const RomModule rom_s[] = {S1_ROMS("t1s", 0x10000, 0xC000, 0x8000), ROM_LIST_END()};
const RomModule rom_sprom[] = {S1_ROMS("t1sp", 0x10000, 0xC000, 0x8000), ROM_REGION(0x300, MEMREGION_PROMS),
                               ROM_LOAD("t1sp.proms.0", 0, 0x300, 0), ROM_LIST_END()};
const RomModule rom_chplft[] = {S1_ROMS("t1c", 0x20000, 0x18000, 0x38000), ROM_REGION(0x300, MEMREGION_PROMS),
                                ROM_LOAD("t1c.proms.0", 0, 0x300, 0), ROM_LIST_END()};
const RomModule rom_brain[] = {S1_ROMS("t1b", 0x20000, 0xC000, 0x8000), ROM_LIST_END()};
const RomModule rom_hvy[] = {S1_ROMS("t1h", 0x20000, 0x18000, 0x8000), ROM_LIST_END()};
const RomModule rom_wbml[] = {S1_ROMS("t1w", 0x40000, 0x18000, 0x8000), ROM_REGION(0x300, MEMREGION_PROMS),
                              ROM_LOAD("t1w.proms.0", 0, 0x300, 0), ROM_LIST_END()};
#undef S1_ROMS

GameEntry entry(const char* name, MachineDescription* m, const RomModule* rom, const InputPortTemplate* ports,
                void (*init)() = nullptr) {
    GameEntry g = stub_game_entry("system1", name, name, m, rom);
    g.input_ports = ports;
    g.driver_init = init;
    g.flags = GAME_NO_COCKTAIL_FLIP;
    return g;
}
const GameEntry t_s = entry("t1s", &machine_system1_s, rom_s, input_ports_starjack);
const GameEntry t_early = entry("t1e", &machine_system1_s_early, rom_s, input_ports_starjack);
const GameEntry t_pitfall = entry("t1p", &machine_system1_pitfall, rom_s, input_ports_starjack);
const GameEntry t_sprom = entry("t1sp", &machine_system1_s, rom_sprom, input_ports_starjack);
const GameEntry t_chplft = entry("t1c", &machine_system1_chplft, rom_chplft, input_ports_chplft);
const GameEntry t_brain = entry("t1b", &machine_system1_brain, rom_brain, input_ports_starjack);
const GameEntry t_hvy = entry("t1h", &machine_system1_hvymetal, rom_hvy, input_ports_starjack);
const GameEntry t_wbml =
    entry("t1w", &machine_system1_wbml, rom_wbml, input_ports_wbml, system1_opcodes_high_half_init);

class System1 : public ::testing::Test {
protected:
    void SetUp() override {
        static const std::vector<const GameEntry*> list =
            vt::program_list_with({&t_s, &t_early, &t_pitfall, &t_sprom, &t_chplft, &t_brain, &t_hvy, &t_wbml});
        game_list = list.data();
        system1_reset_state();
        system1_video_reset_state();
    }
    void TearDown() override { game_list = program_game_list; }
};

// ---------------------------------------------------------------------------
// Program pieces

void poke(Z80Emitter& e, uint16_t a, uint8_t v) { e.ld_a_n(v), e.ld_mem_a(a); }
void out(Z80Emitter& e, uint8_t port, uint8_t v) { e.ld_a_n(v), e.out_n_a(port); }
void in_to(Z80Emitter& e, uint8_t port, uint16_t a) { e.byte(0xDB), e.byte(port), e.ld_mem_a(a); }
void cell(Z80Emitter& e, uint16_t ram, int col, int row, uint16_t v) {
    const uint16_t a = static_cast<uint16_t>(ram + 2 * (32 * row + col));
    poke(e, a, static_cast<uint8_t>(v)), poke(e, static_cast<uint16_t>(a + 1), static_cast<uint8_t>(v >> 8));
}
// Sprite k: lines top+1 to bottom at x, pixels from the ROM rows at `rows`
// (16 bytes apart).
void sprite(Z80Emitter& e, int k, uint8_t top, uint8_t bottom, int x, uint16_t rows) {
    const uint16_t a = static_cast<uint16_t>(0xD000 + 16 * k);
    const uint16_t source = static_cast<uint16_t>(rows - 0x10);
    const uint8_t bytes[8] = {top, bottom, static_cast<uint8_t>((x & 0x7F) << 1), static_cast<uint8_t>(x >> 7),
                              0x10, 0x00, static_cast<uint8_t>(source), static_cast<uint8_t>(source >> 8)};
    for (int i = 0; i < 8; i++) poke(e, static_cast<uint16_t>(a + i), bytes[i]);
}

// The main program's frame: an IRQ routine at 0x38 counting into 0xC000 and
// copying ports 0 and 2 into 0xC002-0xC003; `body` runs once, then a halt loop.
std::vector<uint8_t> main_program(const std::function<void(Z80Emitter&)>& body, size_t size) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0xC400);
    e.jp("main");
    e.org(0x38);
    e.push_af(), e.push_hl();
    e.ld_hl_mem(0xC000), e.inc_hl(), e.ld_mem_hl(0xC000);
    in_to(e, 0x00, 0xC002);
    in_to(e, 0x08, 0xC003);
    e.pop_hl(), e.pop_af();
    e.ei();
    e.reti();
    e.org(0x100);
    e.label("main");
    e.im(1);
    body(e);
    e.ei();
    e.label("loop");
    e.halt();
    e.jr("loop");
    std::vector<uint8_t> rom = e.image();
    rom.resize(size, 0);
    return rom;
}

// The sound program: NMIs counted at 0x8000 with the latch kept at 0x8004,
// IRQs at 0x8002; the two chips' tone 0 set up as asked.
std::vector<uint8_t> sound_program(bool chip0, bool chip1) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    e.jp("main");
    e.org(0x38);
    e.push_af(), e.push_hl();
    e.ld_hl_mem(0x8002), e.inc_hl(), e.ld_mem_hl(0x8002);
    e.pop_hl(), e.pop_af();
    e.ei();
    e.reti();
    e.org(0x66);
    e.push_af(), e.push_hl();
    e.ld_hl_mem(0x8000), e.inc_hl(), e.ld_mem_hl(0x8000);
    e.ld_a_mem(0xE000), e.ld_mem_a(0x8004);
    e.pop_hl(), e.pop_af();
    e.retn();
    e.org(0x100);
    e.label("main");
    e.im(1);
    e.ld_hl_nn(0), e.ld_mem_hl(0x8000), e.ld_mem_hl(0x8002);
    // Every channel silent, then tone 0: period 0x100 on chip 0, 0x40 on chip 1.
    for (uint16_t chip : {uint16_t(0xA000), uint16_t(0xC000)})
        for (uint8_t v : {0x9F, 0xBF, 0xDF, 0xFF}) poke(e, chip, v);
    if (chip0) poke(e, 0xA000, 0x80), poke(e, 0xA000, 0x10), poke(e, 0xA000, 0x90);
    if (chip1) poke(e, 0xC000, 0x80), poke(e, 0xC000, 0x04), poke(e, 0xC000, 0x90);
    e.ei();
    e.label("loop");
    e.halt();
    e.jr("loop");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

// Tiles (a cell's code shares its colour bits): codes ending in 1 solid pen
// 1, in 2 solid pen 2, the rest empty. Sprite ROM rows:
// 0x100-0x1FF eight pixels of pen 1, 0x400-0x4FF a row that starts with 0xF3.
vt::RegionImages images(const GameEntry* game, std::vector<uint8_t> cpu1, bool chip0 = false, bool chip1 = false) {
    vt::RegionImages r = vt::blank_regions(game);
    r[MEMREGION_CPU1] = std::move(cpu1);
    r[MEMREGION_CPU2] = sound_program(chip0, chip1);
    vt::encode_gfx_set(r, game, 0, [](int code, int, int) -> uint8_t {
        return (code & 31) == 1 ? 1 : (code & 31) == 2 ? 2 : 0;
    });
    std::vector<uint8_t>& sp = r[MEMREGION_GFX2];
    for (int row = 0; row < 16; row++) {
        for (int i = 0; i < 4; i++) sp[0x100 + 16 * row + i] = 0x11;
        sp[0x100 + 16 * row + 4] = 0xFF;
        sp[0x400 + 16 * row] = 0xF3;
        for (int i = 1; i < 4; i++) sp[0x400 + 16 * row + i] = 0x11;
        sp[0x400 + 16 * row + 4] = 0xFF;
    }
    if (r.count(MEMREGION_PROMS)) {
        std::vector<uint8_t>& p = r[MEMREGION_PROMS];
        for (int i = 0; i < 256; i++)
            p[i] = uint8_t(i & 15), p[256 + i] = uint8_t(i >> 4), p[512 + i] = uint8_t(15 - (i & 15));
    }
    return r;
}

// The built-in colour table, written out from the board's resistor rule.
uint32_t builtin_rgb(int i) {
    const int r = ((i & 7) * 36) | ((i >> 1) & 3), g = (((i >> 3) & 7) * 36) | ((i >> 4) & 3);
    const int k = (((i >> 6) << 1) & 7) | ((i & 0xC0) ? 1 : 0);
    const int b = (k << 5) | (k << 2) | ((i >> 6) & 3);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
uint32_t prom_rgb(int i) {
    auto w = [](int n) { return 14 * (n & 1) + 31 * ((n >> 1) & 1) + 67 * ((n >> 2) & 1) + 143 * ((n >> 3) & 1); };
    return uint32_t(w(i & 15)) << 16 | uint32_t(w(i >> 4)) << 8 | uint32_t(w(15 - (i & 15)));
}

vt::RunResult run(const char* name, const vt::RegionImages& r, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    vt::RunResult res = vt::run_game(name, r, ro);
    EXPECT_EQ(res.result, 0) << res.output;
    return res;
}

uint16_t word(const vt::RunResult& r, int cpu, uint16_t a) { return vt::cpu_word(r, static_cast<size_t>(cpu), a); }

// The standard board's scene: scroll at 0 both ways, collision RAMs reset,
// palette bytes, the tiles and sprites of the probes below.
void standard_scene(Z80Emitter& e, uint8_t video_mode) {
    poke(e, 0xEFFC, 0xE4), poke(e, 0xEFFD, 0x01), poke(e, 0xEFBD, 0x00);  // scroll x and y 0
    for (uint16_t a = 0xF000; a < 0xF040; a++) poke(e, a, 0x00);
    for (uint16_t a = 0xF800; a < 0xF8A0; a++) poke(e, a, 0x00);
    // Colours: sprite k pen 1 = palette byte 0x10 + k; background code 1 pen 1,
    // foreground code 2 pen 2.
    for (int k = 0; k < 10; k++)
        poke(e, static_cast<uint16_t>(0xD800 + 16 * k + 1), static_cast<uint8_t>(0x40 + 3 * k));
    poke(e, 0xD800 + 1024 + 8 + 1, 0x07);
    poke(e, 0xD800 + 512 + 16 + 2, 0x38);
    poke(e, 0xD800 + 512 + 24 + 2, 0xC0);
    sprite(e, 0, 0x20, 0x20, 0x10, 0x100);  // top = bottom: not drawn
    sprite(e, 1, 0x20, 0x21, 0x20, 0x100);  // one line at y 0x21
    sprite(e, 2, 0x40, 0x48, 0x20, 0x400);  // every line starts with 0xF3
    sprite(e, 3, 0x60, 0x68, 0x60, 0x100);  // 3 and 4 overlap
    sprite(e, 4, 0x60, 0x68, 0x64, 0x100);
    sprite(e, 5, 0x9F, 0xA4, 0xA0, 0x100);  // over a background cell marked for collision
    sprite(e, 6, 0x5F, 0x64, 0x30, 0x100);  // under a priority-1 background cell
    sprite(e, 7, 0x7F, 0x84, 0x30, 0x100);  // over a priority-0 foreground cell
    sprite(e, 8, 0x7F, 0x84, 0x80, 0x100);  // under a priority-1 foreground cell
    cell(e, 0xE000, 20, 20, 0x1000);          // collision mark, tile 0
    cell(e, 0xE000, 6, 12, 0x0821);           // tile 1, colour 1, priority 1
    cell(e, 0xE800, 6, 16, 0x0042);           // tile 2, colour 2, priority 0
    cell(e, 0xE800, 16, 16, 0x0862);          // tile 2, colour 3, priority 1
    out(e, 0x15, video_mode);
}

// ---------------------------------------------------------------------------
// Standard board

TEST_F(System1, SpritesCollisionsPrioritiesAndPalette) {
    vt::RunOptions ro;
    ro.png_device_path = "\\system1.png";
    vt::RunResult r = run("t1s", images(&t_s, main_program([](Z80Emitter& e) { standard_scene(e, 0); }, 0x10000)),
                          12, ro);
    auto sprite_rgb = [](int k) { return builtin_rgb(0x40 + 3 * k); };
    // Top = bottom draws nothing; bottom = top + 1 draws the one line top + 1.
    EXPECT_EQ(r.rgb(0x10, 0x21), 0u);
    EXPECT_EQ(r.rgb(0x20, 0x21), sprite_rgb(1));
    EXPECT_EQ(r.rgb(0x27, 0x21), sprite_rgb(1));
    EXPECT_EQ(r.rgb(0x28, 0x21), 0u);  // the row's 0xFF ends it
    EXPECT_EQ(r.rgb(0x20, 0x20), 0u);
    EXPECT_EQ(r.rgb(0x20, 0x22), 0u);
    // A row starting with 0xF3 ends at once.
    for (int x = 0x20; x < 0x28; x++) EXPECT_EQ(r.rgb(x, 0x44), 0u) << x;
    // Overlap: the later sprite (same bottom line) is in front, and the pair's
    // collision byte is earlier + 32 x later; the reverse pair is untouched.
    EXPECT_EQ(r.rgb(0x66, 0x62), sprite_rgb(4));
    EXPECT_EQ(r.rgb(0x61, 0x62), sprite_rgb(3));
    EXPECT_EQ(r.cpu_mem(0, 0xF800 + 3 + 32 * 4), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, 0xF800 + 4 + 32 * 3), 0x7E);
    // Background collision of sprite 5 only; the writes stored 0x7E.
    EXPECT_EQ(r.cpu_mem(0, 0xF000 + 32 + 5), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, 0xF000 + 32 + 4), 0x7E);
    EXPECT_EQ(r.cpu_mem(0, 0xF000), 0x7E);
    // Priorities: background priority 1 over the sprite, the sprite over a
    // priority-0 foreground cell, foreground priority 1 over the sprite.
    EXPECT_EQ(r.rgb(0x32, 0x62), builtin_rgb(0x07));
    EXPECT_EQ(r.rgb(0x32, 0x82), sprite_rgb(7));
    EXPECT_EQ(r.rgb(0x36, 0x87), builtin_rgb(0x38));  // the foreground cell below the sprite
    EXPECT_EQ(r.rgb(0x82, 0x82), builtin_rgb(0xC0));
    // Machine init's bytes; one IRQ a frame on the main CPU, four on the sound CPU.
    EXPECT_EQ(r.cpu_mem(0, 0xEFFE), 0x4F);
    EXPECT_EQ(r.cpu_mem(0, 0xEFFF), 0x4B);
    EXPECT_NEAR(word(r, 0, 0xC000), r.frames_run, 1);
    EXPECT_NEAR(word(r, 1, 0x8002), 4 * r.frames_run, 4);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/system1_golden.png"), "");
}

// Video mode 0x10 blanks the visible area; the colour PROMs replace the
// built-in table; the early and Pitfall machines run the same scene.
TEST_F(System1, BlankingPromColoursAndMachineVariants) {
    auto scene = [](uint8_t mode) { return main_program([mode](Z80Emitter& e) { standard_scene(e, mode); }, 0x10000); };
    vt::RunResult blank = run("t1s", images(&t_s, scene(0x10)), 6);
    for (int x : {0x20, 0x32, 0x61, 0x82}) EXPECT_EQ(blank.rgb(x, 0x21 + (x == 0x61 ? 0x41 : 0)), 0u) << x;
    EXPECT_EQ(blank.rgb(0x32, 0x62), 0u);
    EXPECT_EQ(system1_video_mode, 0x10);

    vt::RunResult proms = run("t1sp", images(&t_sprom, scene(0)), 6);
    EXPECT_EQ(proms.rgb(0x20, 0x21), prom_rgb(0x40 + 3));
    EXPECT_EQ(proms.rgb(0x32, 0x62), prom_rgb(0x07));
    EXPECT_EQ(system1_color_table_rgb(0x5A), prom_rgb(0x5A));

    for (const char* name : {"t1e", "t1p"}) {
        vt::RunResult v = run(name, images(name[2] == 'e' ? &t_early : &t_pitfall,
                                           main_program([](Z80Emitter& e) { standard_scene(e, 0); }, 0x10000)), 6);
        EXPECT_EQ(v.rgb(0x20, 0x21), builtin_rgb(0x43)) << name;
        EXPECT_EQ(v.cpu_mem(0, 0xF800 + 3 + 32 * 4), 0xFF) << name;
    }
}

// A thousand sound commands: one NMI each with the latch read, the main CPU
// held 50 us after each (so the loop spans several frames), inputs in RAM.
TEST_F(System1, SoundCommandsInterruptTheSoundCpuAndHoldTheMainCpu) {
    std::vector<uint8_t> cpu1 = main_program(
        [](Z80Emitter& e) {
            e.ei();
            e.ld_bc_nn(1000);
            e.label("send");
            e.byte(0x79);  // LD A,C
            e.out_n_a(0x14);
            e.byte(0x0B), e.byte(0x78), e.byte(0xB1);  // DEC BC; LD A,B; OR C
            e.jp_nz("send");
            e.ld_a_mem(0xC000), e.ld_mem_a(0xC010);  // frames passed while sending
        },
        0x10000);
    vt::RunOptions ro;
    ro.keys = {{3, vt::VK_START1, true}, {3, vt::VK_LEFT, true}};
    vt::RunResult r = run("t1s", images(&t_s, cpu1), 10, ro);
    EXPECT_EQ(word(r, 1, 0x8000), 1000);
    EXPECT_EQ(r.cpu_mem(1, 0x8004), 1);  // the last command (C = 1)
    // 1,000 x (50 us + the loop) is 3 to 4 frames; without the hold under one.
    EXPECT_GE(r.cpu_mem(0, 0xC010), 3);
    EXPECT_LE(r.cpu_mem(0, 0xC010), 4);
    EXPECT_EQ(r.cpu_mem(0, 0xC002), 0x7F);  // left, active low
    EXPECT_EQ(r.cpu_mem(0, 0xC003), 0xEF);  // start 1
}

// Each SN76496 alone: chip 0 at 2 MHz with period 0x100, chip 1 at 4 MHz
// with period 0x40; the tone's period in the PCM follows.
TEST_F(System1, BothSn76496TonesReachThePcm) {
    for (int chip = 0; chip < 2; chip++) {
        vt::RunOptions ro;
        ro.capture_memory = false;
        const std::vector<uint8_t> idle = main_program([](Z80Emitter&) {}, 0x10000);
        vt::RunResult r = run("t1s", images(&t_s, idle, chip == 0, chip == 1), 20, ro);
        const double hz = chip == 0 ? 2000000.0 / 32 / 256 : 4000000.0 / 32 / 64;
        const double period = vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
        EXPECT_NEAR(period, r.pcm_rate / hz, r.pcm_rate / hz * 0.05) << "chip " << chip;
    }
}

// ---------------------------------------------------------------------------
// Banked boards

// Bank bytes: region offset 0x10000 + 0x4000 n holds 0xB0 + n.
std::vector<uint8_t> banked_program(size_t size, const std::vector<std::pair<uint8_t, uint8_t>>& writes,
                                    const std::function<void(Z80Emitter&)>& more = {}) {
    std::vector<uint8_t> rom = main_program(
        [&](Z80Emitter& e) {
            for (size_t i = 0; i < writes.size(); i++) {
                out(e, writes[i].first, writes[i].second);
                e.ld_a_mem(0x8000), e.ld_mem_a(static_cast<uint16_t>(0xC020 + i));
                in_to(e, 0x15, static_cast<uint16_t>(0xC030 + i));
            }
            if (more) more(e);
        },
        size);
    for (size_t n = 0; 0x10000 + 0x4000 * n < size; n++) rom[0x10000 + 0x4000 * n] = uint8_t(0xB0 + n);
    return rom;
}

TEST_F(System1, BankPortsOfChoplifterBrainAndHeavyMetal) {
    struct Case {
        const char* name;
        const GameEntry* game;
        uint8_t port;
        std::vector<std::pair<uint8_t, uint8_t>> writes;
        std::vector<uint8_t> banks;
    };
    const Case cases[] = {
        {"t1c", &t_chplft, 0x15, {{0x15, 0x04}, {0x15, 0x0C}}, {0xB1, 0xB3}},
        {"t1b", &t_brain, 0x19, {{0x19, 0x40}, {0x19, 0x44}, {0x19, 0x04}}, {0xB2, 0xB3, 0xB1}},
        {"t1h", &t_hvy, 0x19, {{0x19, 0x44}}, {0xB3}},
    };
    for (const Case& c : cases) {
        vt::RunResult r = run(c.name, images(c.game, banked_program(0x20000, c.writes)), 4);
        for (size_t i = 0; i < c.banks.size(); i++) {
            EXPECT_EQ(r.cpu_mem(0, 0xC020 + i), c.banks[i]) << c.name << " write " << i;
            if (c.game == &t_brain) continue;  // Brain's port 0x15 is the video mode
            EXPECT_EQ(r.cpu_mem(0, 0xC030 + i), c.writes[i].second) << c.name << " port read " << i;
        }
    }
}

// Choplifter's row scroll moves row 4 right by 8; 0xE5, 0xFF in the first
// two bytes of the row scroll RAM turns row scroll off.
TEST_F(System1, ChoplifterRowScroll) {
    for (bool off : {false, true}) {
        std::vector<uint8_t> cpu1 = banked_program(0x20000, {}, [off](Z80Emitter& e) {
            poke(e, 0xD800 + 1024 + 8 + 1, 0x07);
            poke(e, 0xD800 + 512 + 8 + 1, 0x38);
            cell(e, 0xE800, 2, 4, 0x0021);   // background tile 1, colour 1
            cell(e, 0xE800, 2, 8, 0x0821);   // the same with priority 1
            cell(e, 0xE000, 10, 10, 0x0021); // foreground tile 1, colour 1
            poke(e, 0xE7C0 + 8, 16), poke(e, 0xE7C0 + 9, 0);    // row 4: 8
            poke(e, 0xE7C0 + 16, 32), poke(e, 0xE7C0 + 17, 0);  // row 8: 16
            if (off) poke(e, 0xE7C0, 0xE5), poke(e, 0xE7C1, 0xFF);
        });
        vt::RunOptions ro;
        if (!off) ro.png_device_path = "\\choplifter.png";
        vt::RunResult r = run("t1c", images(&t_chplft, cpu1), 6, ro);
        const uint32_t bg = prom_rgb(0x07);
        EXPECT_EQ(r.rgb(off ? 16 : 24, 33), bg) << off;
        EXPECT_EQ(r.rgb(off ? 24 : 16, 33) == bg, false) << off;
        EXPECT_EQ(r.rgb(off ? 16 : 32, 66), bg) << off;
        EXPECT_EQ(r.rgb(82, 82), prom_rgb(0x38)) << off;
        if (!off) {
            ASSERT_FALSE(r.png.empty());
            EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/choplifter_golden.png"), "");
        }
    }
}

// ---------------------------------------------------------------------------
// Monster Land

// The paged RAM's four windows; the four background quarters, each from the
// page its select byte names, placed by the scroll bytes; opcodes from the
// region's upper half (an INC A there, a DEC A below).
TEST_F(System1, MonsterLandPagedVideoAndOpcodeHalf) {
    auto window = [](Z80Emitter& e, int w) { out(e, 0x16, static_cast<uint8_t>(w << 1)); };
    std::vector<uint8_t> lower = main_program(
        [&](Z80Emitter& e) {
            window(e, 0);
            for (int q = 0; q < 4; q++) poke(e, static_cast<uint16_t>(0xE740 + 2 * q), static_cast<uint8_t>(q + 1));
            poke(e, 0xE7C0, 246), poke(e, 0xE7C1, 0), poke(e, 0xE7BA, 128);  // X 123, y 128
            // Quarter q's page (q + 1) holds tile 1 in colour q + 1 at its cell.
            const int cols[4] = {20, 4, 20, 4}, rows[4] = {20, 20, 4, 4};
            for (int q = 0; q < 4; q++) {
                const int page = q + 1;
                window(e, page / 2);
                const uint16_t base = static_cast<uint16_t>(0xE000 + 0x800 * (page % 2));
                cell(e, base, cols[q], rows[q], static_cast<uint16_t>(1 | (q + 1) << 5));
                poke(e, static_cast<uint16_t>(0xD800 + 1024 + 8 * (q + 1) + 1), static_cast<uint8_t>(0x07 << q));
            }
            window(e, 1);
            e.ld_a_mem(0xE000 + 2 * (32 * 20 + 4)), e.ld_mem_a(0xC040);  // page 2's cell read back
            window(e, 0);
            e.ld_a_n(5);
            e.label("marker");
            e.byte(0x3D);  // DEC A below, INC A above
            e.ld_mem_a(0xC041);
        },
        0x40000);
    std::vector<uint8_t> cpu1 = lower;
    for (size_t i = 0; i < 0x10000; i++) cpu1[0x20000 + i] = lower[i];
    // The marker is the byte before LD (0xC041),A.
    for (size_t i = 0x100; i + 3 < 0x10000; i++)
        if (lower[i] == 0x3E && lower[i + 1] == 5 && lower[i + 2] == 0x3D && lower[i + 3] == 0x32) {
            cpu1[0x20000 + i + 2] = 0x3C;
            break;
        }
    vt::RunOptions ro;
    ro.png_device_path = "\\wbml.png";
    vt::RunResult r = run("t1w", images(&t_wbml, cpu1), 6, ro);
    EXPECT_EQ(r.cpu_mem(0, 0xC040), 0x41);
    EXPECT_EQ(r.cpu_mem(0, 0xC041), 6);
    const int xs[4] = {32, 160, 32, 160}, ys[4] = {32, 32, 160, 160};
    for (int q = 0; q < 4; q++) EXPECT_EQ(r.rgb(xs[q] + 2, ys[q] + 2), prom_rgb(0x07 << q)) << "quarter " << q;
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/wbml_golden.png"), "");
}

// Every machine on regions of seeded random bytes: programs that bank,
// page and draw whatever they like run and end.
TEST_F(System1, EveryMachineRunsOnRandomRegions) {
    std::mt19937 random(7);
    for (const GameEntry* g : {&t_s, &t_early, &t_pitfall, &t_sprom, &t_chplft, &t_brain, &t_hvy, &t_wbml}) {
        vt::RegionImages r = vt::blank_regions(g);
        for (auto& [region, bytes] : r)
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        vt::RunOptions ro;
        ro.capture_memory = false;
        vt::RunResult res = run(g->name, r, 60, ro);
        EXPECT_GE(res.frames_run, 59) << g->name;
    }
}

// ---------------------------------------------------------------------------
// Entries and input lists

TEST(System1Entries, EveryEntryRefusesAndEveryInputListIsSound) {
    int listed = 0;
    for (const GameEntry* const* g = program_game_list; *g; g++) {
        if (std::string((*g)->source_file) != "system1") continue;
        listed++;
        EXPECT_EQ(vt::refusal_problem((*g)->name), "") << (*g)->name;
    }
    EXPECT_EQ(listed, 49);
    int lists = 0;
    for (const InputPortTemplate* const* l = system1_input_lists; *l; l++, lists++) {
        EXPECT_EQ(vt::input_list_problem(*l), "") << lists;
        EXPECT_EQ(vt::input_list_ports(*l), 5) << lists;
    }
    EXPECT_EQ(lists, 24);
}

}  // namespace
