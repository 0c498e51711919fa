// The Pac-Man family's machines, handlers, game init and input-port lists
// that no listed game runs yet, each through a test-only game entry with a
// synthetic program and a ROM list of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/pacman.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/pacman.h"
#include "support/board_harness.h"
#include "support/pacman_scenes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// ROM lists of the test entries: the Pac-Man board's regions, with and
// without the wave PROMs, and The Glob's larger program region.
#define TEST_ROMS_COMMON                                                                         \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("chars", 0x0000, 0x1000, 0), \
        ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("sprites", 0x0000, 0x1000, 0), \
        ROM_REGION(0x0120, MEMREGION_PROMS), ROM_LOAD("proms", 0x0000, 0x0120, 0)
const RomModule roms_with_waves[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0xC000, 0), TEST_ROMS_COMMON,
    ROM_REGION(0x0200, MEMREGION_SOUND1), ROM_LOAD("waves", 0x0000, 0x0200, 0), ROM_LIST_END(),
};
const RomModule roms_without_waves[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0xC000, 0), TEST_ROMS_COMMON, ROM_LIST_END(),
};
const RomModule roms_banked[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0x4000, 0), ROM_LOAD("bank", 0x10000, 0x4000, 0),
    TEST_ROMS_COMMON, ROM_REGION(0x0200, MEMREGION_SOUND1), ROM_LOAD("waves", 0x0000, 0x0200, 0), ROM_LIST_END(),
};
#undef TEST_ROMS_COMMON

// Test entries: the game list is theirs while a test runs.
GameEntry test_entry(const char* name, MachineDescription* machine, const InputPortTemplate* ports,
                     const RomModule* rom, void (*init)() = nullptr) {
    GameEntry e;
    e.source_file = "pacman";
    e.clone_of = &driver_root;
    e.name = name;
    e.description = name;
    e.year = "1982";
    e.manufacturer = "test";
    e.drv = machine;
    e.input_ports = ports;
    e.driver_init = init;
    e.rom = rom;
    e.flags = 0;
    return e;
}

RunResult run_entry(const GameEntry& entry, const RegionImages& regions, int frames,
                    std::vector<KeyEvent> keys = {}) {
    const GameEntry* const list[] = {&entry, nullptr};
    const GameEntry* const* saved = game_list;
    game_list = list;
    RunOptions o;
    o.frames = frames;
    o.keys = std::move(keys);
    RunResult r = run_game(entry.name, regions, o);
    game_list = saved;
    EXPECT_EQ(r.result, 0) << entry.name << ": " << r.output;
    return r;
}

// A program of the test's own: reads the given addresses into RAM at PORTS
// (in order), runs `body`, then counts frames at COUNTER from both the IRQ
// (IM 1) and the NMI routine while it halts.
constexpr uint16_t PORTS = 0x4E00;
constexpr uint16_t COUNTER = 0x4E20;
template <typename Body>
std::vector<uint8_t> program(const std::vector<uint16_t>& reads, uint16_t watchdog, uint16_t irq_enable, Body body) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4FC0);
    z.jp("main");
    z.org(0x38);
    z.jp("irq");
    z.org(0x66);
    z.jp("nmi");
    z.org(0x100);
    z.label("main");
    z.im(1);
    for (size_t i = 0; i < reads.size(); i++) {
        z.ld_a_mem(reads[i]);
        z.ld_mem_a(static_cast<uint16_t>(PORTS + i));
    }
    body(z);
    if (irq_enable) {
        z.ld_a_n(1);
        z.ld_mem_a(irq_enable);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    for (const char* routine : {"irq", "nmi"}) {
        z.label(routine);
        z.push_af();
        z.push_hl();
        z.ld_hl_mem(COUNTER);
        z.inc_hl();
        z.ld_mem_hl(COUNTER);
        z.ld_mem_a(watchdog);
        z.pop_hl();
        z.pop_af();
        if (std::string(routine) == "irq") {
            z.ei();
            z.reti();
        } else {
            z.byte(0xED);  // RETN
            z.byte(0x45);
        }
    }
    std::vector<uint8_t> rom(0xC000, 0);
    std::copy(z.image().begin(), z.image().end(), rom.begin());
    return rom;
}

RegionImages images_with_program(std::vector<uint8_t> rom) {
    RegionImages r = pacman_images(SceneOptions{});
    r[MEMREGION_CPU1] = std::move(rom);
    r[MEMREGION_CPU1].resize(0x10000, 0);
    return r;
}

size_t nonzero(const std::vector<int16_t>& pcm) {
    return static_cast<size_t>(std::count_if(pcm.begin(), pcm.end(), [](int16_t s) { return s != 0; }));
}

// ---------------------------------------------------------------------------
// Input-port lists: the defaults each list gives the ports the program reads.

TEST(PacmanFamilyPorts, EveryListGivesItsDefaultsThroughTheBoardsPorts) {
    struct Case {
        const char* name;
        MachineDescription* machine;
        const InputPortTemplate* ports;
        std::vector<uint16_t> reads;
        std::vector<uint8_t> want;
    };
    const std::vector<uint16_t> pac = {0x5000, 0x5040, 0x5080, 0x50C0};
    const Case cases[] = {
        {"t_pacman", &machine_pacman, input_ports_pacman, pac, {0xFF, 0xFF, 0xC9, 0x00}},
        {"t_mspacman", &machine_pacman, input_ports_mspacman, pac, {0xFF, 0xFF, 0xC9, 0x00}},
        {"t_crush", &machine_pacman, input_ports_crush, pac, {0xEF, 0xFF, 0xF1, 0x00}},
        {"t_mbrush", &machine_pacman, input_ports_mbrush, pac, {0xEF, 0xFF, 0xF9, 0x00}},
        {"t_paintrlr", &machine_pacman, input_ports_paintrlr, pac, {0xEF, 0xFF, 0xF1, 0x00}},
        {"t_ponpoko", &machine_pacman, input_ports_ponpoko, pac, {0xE0, 0x00, 0xA1, 0xB1}},
        {"t_eyes", &machine_pacman, input_ports_eyes, pac, {0xFF, 0xFF, 0xFB, 0x00}},
        {"t_mrtnt", &machine_pacman, input_ports_mrtnt, pac, {0xFF, 0xFF, 0xFB, 0x00}},
        {"t_lizwiz", &machine_pacman, input_ports_lizwiz, pac, {0xFF, 0xFF, 0xFB, 0x00}},
        {"t_dremshpr", &machine_dremshpr, input_ports_dremshpr, pac, {0xFF, 0xFF, 0xFF, 0x00}},
        {"t_vanvan", &machine_vanvan, input_ports_vanvan, pac, {0xFF, 0xFF, 0xFE, 0x00}},
        {"t_vanvans", &machine_vanvan, input_ports_vanvans, pac, {0xFF, 0xFF, 0xFE, 0x00}},
        {"t_alibaba", &machine_alibaba, input_ports_alibaba, {0x5000, 0x5040, 0x5080}, {0xFF, 0xFF, 0xC9}},
    };
    for (const Case& c : cases) {
        const GameEntry e = test_entry(c.name, c.machine, c.ports, roms_with_waves);
        const RunResult r = run_entry(e, images_with_program(program(c.reads, 0x50C0, 0, [](Z80Emitter&) {})), 3);
        for (size_t i = 0; i < c.want.size(); i++) EXPECT_EQ(r.mem(PORTS + i), c.want[i]) << c.name << " port " << i;
    }
}

// ---------------------------------------------------------------------------
// Machines

// The Glob: the program runs from the second 64 KiB through bank 1; the
// first 16 KiB of the region are never executed.
TEST(PacmanFamilyMachines, TheGlobRunsItsProgramThroughTheBank) {
    const GameEntry e = test_entry("t_theglob", &machine_theglob, input_ports_theglob, roms_banked);
    RegionImages images = pacman_images(SceneOptions{});
    std::vector<uint8_t> banked(0x20000, 0xFF);  // RST 38h everywhere outside the bank
    std::vector<uint8_t> prog = program({0x5000, 0x5040, 0x5080, 0x50C0}, 0x50C0, 0x5000, [](Z80Emitter& z) {
        z.byte(0xDB);  // IN A,(0x12): the board's port reads
        z.byte(0x12);
        z.ld_mem_a(0x4E10);
    });
    std::copy(prog.begin(), prog.begin() + 0x4000, banked.begin() + 0x10000);
    // A patched speed-up pair where Pac-Man's would be: this board has no
    // patch, whatever an earlier game left set.
    banked[0x180B] = 0x01;
    banked[0x1FFD] = 0xBD;
    images[MEMREGION_CPU1] = banked;
    pacman_speedup_enabled = 1;
    const RunResult r = run_entry(e, images, 20);
    EXPECT_EQ(r.mem(COUNTER) | r.mem(COUNTER + 1) << 8, r.frames_run);
    EXPECT_EQ(r.mem(PORTS + 0), 0xFF);
    EXPECT_EQ(r.mem(PORTS + 1), 0xFF);
    EXPECT_EQ(r.mem(PORTS + 2), 0xDF);
    EXPECT_EQ(r.mem(0x4E10), 0x00);  // the port read
    EXPECT_EQ(r.mem(0x180B), 0x01);
    EXPECT_EQ(r.mem(0x1FFD), 0xBD);
}

// Dream Shopper and Van Van Car: the frame count comes from the NMI, the
// sound from the ports' chips.
TEST(PacmanFamilyMachines, NmiBoardsCountFramesAndSoundTheirChips) {
    struct Case {
        const char* name;
        MachineDescription* machine;
        const InputPortTemplate* ports;
        std::vector<std::pair<uint8_t, uint8_t>> outs;  // (port, value)
    };
    const Case cases[] = {
        // AY-8910: tone A period 0x100, mixer tone A only, volume 15.
        {"t_dremshpr", &machine_dremshpr, input_ports_dremshpr,
         {{0x07, 0x00}, {0x06, 0x00}, {0x07, 0x01}, {0x06, 0x01}, {0x07, 0x07}, {0x06, 0x3E}, {0x07, 0x08}, {0x06, 0x0F}}},
        // SN76496: tone 0 period 0x100 at full volume on the first chip,
        // the second one silent.
        {"t_vanvan", &machine_vanvan, input_ports_vanvan, {{0x01, 0x80}, {0x01, 0x10}, {0x01, 0x90}, {0x02, 0x9F}}},
    };
    for (const Case& c : cases) {
        const GameEntry e = test_entry(c.name, c.machine, c.ports, roms_without_waves);
        std::vector<uint8_t> rom = program({}, 0x50C0, 0, [&](Z80Emitter& z) {
            for (auto [port, value] : c.outs) {
                z.ld_a_n(value);
                z.out_n_a(port);
            }
        });
        const RunResult r = run_entry(e, images_with_program(rom), 20);
        EXPECT_EQ(r.mem(COUNTER) | r.mem(COUNTER + 1) << 8, r.frames_run) << c.name;
        EXPECT_GT(nonzero(r.pcm), 1000u) << c.name;
    }
    // Without the writes both stay silent.
    for (const Case& c : cases) {
        const GameEntry e = test_entry(c.name, c.machine, c.ports, roms_without_waves);
        const RunResult r = run_entry(e, images_with_program(program({}, 0x50C0, 0, [](Z80Emitter&) {})), 10);
        EXPECT_EQ(nonzero(r.pcm), 0u) << c.name;
    }
}

// Ali Baba: the mystery reads, the coin lock, the sound block that holds the
// sprite positions in its middle, and the RAM and ROM above 0x8000.
TEST(PacmanFamilyMachines, AliBabaHandlersAndMap) {
    const GameEntry e = test_entry("t_alibaba", &machine_alibaba, input_ports_alibaba, roms_with_waves);
    std::vector<uint8_t> rom = program({0x50C0, 0xA000}, 0x5000, 0x50C2, [](Z80Emitter& z) {
        // 2048 reads of the counter bit: half of them are 1, wherever the
        // counter stood. The sum goes to 0x4E10 (16 bits).
        z.ld_hl_nn(0);
        z.ld_de_nn(0);
        z.ld_bc_nn(2048);
        z.label("count");
        z.ld_a_mem(0x50C1);
        z.byte(0x5F);  // LD E,A
        z.byte(0x19);  // ADD HL,DE
        z.byte(0x0B);  // DEC BC
        z.byte(0x78);  // LD A,B
        z.byte(0xB1);  // OR C
        z.byte(0x20);  // JR NZ,count
        z.byte(static_cast<uint8_t>(z.address_of("count") - (z.pc() + 1)));
        z.ld_mem_hl(0x4E10);
        // Coin lock: bit 0 = 0 locks every slot.
        z.ld_a_n(0x00);
        z.ld_mem_a(0x5006);
        // Sound registers 5 and 21, and sprite 2's x at the middle block.
        z.ld_a_n(0x0A);
        z.ld_mem_a(0x5045);
        z.ld_a_n(0x33);
        z.ld_mem_a(0x5055);
        z.ld_a_n(0x0B);
        z.ld_mem_a(0x5065);
        // RAM at 0x9000, ROM at 0x8000 that ignores writes, sprite RAM at 0x4EF0.
        z.ld_a_n(0x5A);
        z.ld_mem_a(0x9000);
        z.ld_mem_a(0x8000);
        z.ld_a_n(0x44);
        z.ld_mem_a(0x4EF0);
    });
    rom[0xA000] = 0x77;  // a byte of the ROM at 0xA000
    const RunResult r = run_entry(e, images_with_program(rom), 20);
    // The counting loop takes the first frame's interrupt.
    EXPECT_GE(r.mem(COUNTER) | r.mem(COUNTER + 1) << 8, r.frames_run - 2);
    EXPECT_LE(r.mem(PORTS + 0), 0x0F);  // mystery 1: 0-15
    EXPECT_EQ(r.mem(PORTS + 1), 0x77);
    EXPECT_EQ(r.mem(0x4E10) | r.mem(0x4E11) << 8, 1024);
    for (int slot = 0; slot < COIN_COUNTERS; slot++) EXPECT_EQ(coin_lockout[slot], 1u) << slot;
    EXPECT_EQ(r.mem(0x5045) & 0x0F, 0x0A);  // Namco register 5
    EXPECT_EQ(r.mem(0x5055) & 0x0F, 0x0B);  // register 21, written at 0x5065
    EXPECT_EQ(r.mem(0x5065), 0x33);         // sprite RAM 2, written at 0x5055
    EXPECT_EQ(r.mem(0x9000), 0x5A);
    EXPECT_EQ(r.mem(0x8000), 0x00);
    EXPECT_EQ(r.mem(0x4EF0), 0x44);
}

// ---------------------------------------------------------------------------
// Ponpoko's game init

// Its graphics ROMs hold each character's halves swapped and each sprite's
// quarters turned; after the init the board shows the same picture as
// Pac-Man's ROMs give.
TEST(PacmanFamilyInit, PonpokoReordersItsGraphicsIntoTheBoardsLayout) {
    SceneOptions o;
    o.sprites.resize(2);
    o.sprites[0] = {1, 2, false, false, 172, 81};
    o.sprites[1] = {1, 5, true, false, 100, 150};
    RegionImages plain = pacman_images(o);
    RegionImages ponpoko = plain;
    for (size_t i = 0; i + 16 <= ponpoko[MEMREGION_GFX1].size(); i += 16)
        std::swap_ranges(ponpoko[MEMREGION_GFX1].begin() + i, ponpoko[MEMREGION_GFX1].begin() + i + 8,
                         ponpoko[MEMREGION_GFX1].begin() + i + 8);
    for (size_t i = 0; i + 32 <= ponpoko[MEMREGION_GFX2].size(); i += 32)
        std::rotate(ponpoko[MEMREGION_GFX2].begin() + i, ponpoko[MEMREGION_GFX2].begin() + i + 8,
                    ponpoko[MEMREGION_GFX2].begin() + i + 32);
    ASSERT_NE(ponpoko[MEMREGION_GFX1], plain[MEMREGION_GFX1]);
    ASSERT_NE(ponpoko[MEMREGION_GFX2], plain[MEMREGION_GFX2]);
    const GameEntry with_init =
        test_entry("t_ponpoko", &machine_pacman, input_ports_ponpoko, roms_with_waves, ponpoko_init);
    const GameEntry without_init = test_entry("t_plain", &machine_pacman, input_ports_ponpoko, roms_with_waves);
    const RunResult a = run_entry(with_init, ponpoko, 5);
    const RunResult b = run_entry(without_init, plain, 5);
    ASSERT_FALSE(a.pixels.empty());
    EXPECT_EQ(a.pixels, b.pixels);
}

}  // namespace
