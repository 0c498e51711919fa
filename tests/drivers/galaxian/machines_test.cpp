// The sixteen machines of the family, each booted through a test entry of its
// own (the program's entries have no ROM lists but galaxian), probed for what
// sets it apart; and the video starts, gradients, palettes and star kinds of
// the boards built on the Galaxian video.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boardsound/galaxian.h"
#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "core/cpuint.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/galaxian.h"
#include "soundchips/ay8910.h"
#include "support/board_harness.h"
#include "support/galaxian_scenes.h"
#include "support/golden.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// File lengths for the synthetic images: a 16 KB program in a 64 KB address space, 8 KB of
// graphics and a 32-byte colour PROM.
const RomModule rom_one_cpu[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0x4000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("gfx", 0x0000, 0x2000, 0),
    ROM_REGION(0x20, MEMREGION_PROMS), ROM_LOAD("prom", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};
// The same with a second 64 KB region, whose 4 KB file takes the sound program a test passes to
// run().
const RomModule rom_two_cpus[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("snd", 0x0000, 0x1000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("gfx", 0x0000, 0x2000, 0),
    ROM_REGION(0x20, MEMREGION_PROMS), ROM_LOAD("prom", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};

// The entry's name is its own identifier, which is the name run() starts it by, so a new entry
// must also be added to test_list. The machine is held by address, which lets the descriptions
// built at start-up further down be used as well.
#define TEST_ENTRY(name, machine, ports, init, rom) \
    const GameEntry name = {"galaxian", &driver_root, #name, #name, "2026", "test", &machine, ports, init, rom, 0};
TEST_ENTRY(t_g, machine_galaxian, input_ports_galaxian, nullptr, rom_one_cpu)
TEST_ENTRY(t_x, machine_galapx, input_ports_superg, nullptr, rom_one_cpu)
TEST_ENTRY(t_u, machine_pisces, input_ports_pisces, pisces_init, rom_one_cpu)
TEST_ENTRY(t_w, machine_warofbug, input_ports_warofbug, nullptr, rom_one_cpu)
TEST_ENTRY(t_b, machine_pacmanbl, input_ports_pacmanbl, nullptr, rom_one_cpu)
TEST_ENTRY(t_d, machine_devilfsg, input_ports_devilfsg, nullptr, rom_one_cpu)
TEST_ENTRY(t_z, machine_zigzag, input_ports_zigzag, nullptr, rom_one_cpu)
TEST_ENTRY(t_s, machine_scramblb, input_ports_scramblb, nullptr, rom_one_cpu)
TEST_ENTRY(t_j, machine_jumpbug, input_ports_jumpbug, nullptr, rom_one_cpu)
TEST_ENTRY(t_a, machine_azurian, input_ports_azurian, nullptr, rom_one_cpu)
TEST_ENTRY(t_ck, machine_checkman, input_ports_checkman, nullptr, rom_two_cpus)
TEST_ENTRY(t_cj, machine_checkmaj, input_ports_checkmaj, nullptr, rom_two_cpus)
TEST_ENTRY(t_m, machine_mooncrst, input_ports_mooncrst, nullptr, rom_one_cpu)
TEST_ENTRY(t_n, machine_mooncrgx, input_ports_mooncrgx, nullptr, rom_one_cpu)
TEST_ENTRY(t_q, machine_moonqsr, input_ports_moonqsr, nullptr, rom_one_cpu)
TEST_ENTRY(t_l, machine_kingball, input_ports_kingball, nullptr, rom_two_cpus)
TEST_ENTRY(t_moonal2, machine_mooncrst, input_ports_mooncrst, moonal2_init, rom_one_cpu)

// Video starts of the boards built on this video, on the Galaxian machine.
MachineDescription with_start(int32_t (*start)(), void (*palette)(uint8_t*, uint16_t*, const uint8_t*),
                              int32_t colours) {
    // Works on a copy, so the Galaxian machine itself is unchanged and a test entry differs from
    // it only in the video start, the palette and the colour count. The copies are made while
    // globals are initialised, so machine_galaxian must already hold its values by then.
    MachineDescription m = machine_galaxian;
    m.vh_start = start;
    m.vh_init_palette = palette;
    m.total_colors = colours;
    return m;
}
// The gradient colours follow the first 96, so each total is 96 plus the gradient's length: 64 for
// rescue, 128 for minefld, 2 for stratgyx and 10 for mariner. A total that is too small would
// leave the upper gradient entries without a colour.
MachineDescription machine_rescue = with_start(rescue_video_start, rescue_palette_init, 160);
MachineDescription machine_minefld = with_start(minefld_video_start, minefld_palette_init, 224);
MachineDescription machine_stratgyx = with_start(stratgyx_video_start, stratgyx_palette_init, 98);
MachineDescription machine_mariner = with_start(mariner_video_start, mariner_palette_init, 106);
TEST_ENTRY(t_rescue, machine_rescue, input_ports_galaxian, nullptr, rom_one_cpu)
TEST_ENTRY(t_minefld, machine_minefld, input_ports_galaxian, nullptr, rom_one_cpu)
TEST_ENTRY(t_stratgyx, machine_stratgyx, input_ports_galaxian, nullptr, rom_one_cpu)
TEST_ENTRY(t_mariner, machine_mariner, input_ports_galaxian, nullptr, rom_one_cpu)
// The interrupt generators of the shared video on the Galaxian machine.
MachineDescription with_vblank(InterruptGenerator vblank) {
    // Only the first CPU's frame interrupt is replaced; memory map, video and inputs stay those of
    // the Galaxian machine.
    MachineDescription m = machine_galaxian;
    m.cpu[0].vblank_interrupt = vblank;
    return m;
}
MachineDescription machine_mariner_nmi = with_vblank(mariner_vblank_nmi);
MachineDescription machine_hunchbks_irq = with_vblank(hunchbks_vblank_irq);
TEST_ENTRY(t_mariner_nmi, machine_mariner_nmi, input_ports_galaxian, nullptr, rom_one_cpu)
TEST_ENTRY(t_hunchbks_irq, machine_hunchbks_irq, input_ports_galaxian, nullptr, rom_one_cpu)
#undef TEST_ENTRY

const GameEntry* const test_list[] = {&t_g, &t_x, &t_u, &t_w, &t_b, &t_d, &t_z, &t_s, &t_j, &t_a, &t_ck,
                                      &t_cj, &t_m, &t_n, &t_q, &t_l, &t_moonal2, &t_rescue, &t_minefld,
                                      &t_stratgyx, &t_mariner, &t_mariner_nmi, &t_hunchbks_irq, nullptr};

class GalaxianMachines : public ::testing::Test {
protected:
    // The list is a global that the game lookup goes through, so it is swapped for the test
    // entries here and put back in TearDown. Left in place, it would hide the program's own games
    // from tests that run later in the same process.
    void SetUp() override { game_list = test_list; }
    void TearDown() override { game_list = program_game_list; }

    RunResult run(const GameEntry& g, GalaxianScene s, int frames = 8, std::function<void()> on_frame = {},
                  const std::vector<uint8_t>& sound = {}, std::string png = {}) {
        // The graphics banks and the coin lockout are globals that outlast a machine. They are
        // cleared before each start, so a test that pokes only some of the bank bits, or expects
        // the lockout untouched, starts from zero.
        galaxian_reset_gfx_banks();
        coin_lockout[0] = 0;
        RunOptions ro;
        ro.frames = frames;
        ro.on_frame = std::move(on_frame);
        ro.png_device_path = std::move(png);
        RunResult r = run_game(g.name, galaxian_images(&g, s, sound), ro);
        EXPECT_EQ(r.result, 0) << g.name << ": " << r.output;
        // A run that stops early would leave the counters below their expected values, so the
        // frame count is checked here for all tests of the fixture.
        EXPECT_EQ(r.frames_run, frames) << g.name;
        return r;
    }
};

// Video and attributes for probes: no scroll, colour code 0 unless set.
GalaxianScene plain(const GalaxianMap& map, uint8_t tile = 0) {
    // The scene keeps the map's address, so the map must outlive it. Tile 0 means "leave the
    // scene's own characters", and any other value fills the whole 32 x 32 screen with that one
    // tile.
    GalaxianScene s;
    s.map = &map;
    s.attributes.assign(64, 0);
    if (tile) s.video.assign(0x400, tile);
    return s;
}

// Gives the expected colour of a PROM entry. With colour code 0 a character's pen number is also
// its entry number, so prom(3) is pen 3.
uint32_t prom(int i) { return galaxian_prom_rgb(galaxian_prom(i)); }
// Reads a 16-bit counter, low byte first, as the Z80 stores it.
uint16_t word(const RunResult& r, uint16_t a) { return static_cast<uint16_t>(r.mem(a) | r.mem(a + 1) << 8); }

TEST_F(GalaxianMachines, NmiMachinesCountFramesAndDevilFishTakesAnIrq) {
    for (const GameEntry* g : {&t_g, &t_x, &t_u, &t_w, &t_b, &t_a, &t_n, &t_s, &t_j, &t_z, &t_d}) {
        const GalaxianMap& map = g == &t_s ? scramblb_map : g == &t_j ? jumpbug_map : g == &t_z ? zigzag_map : galaxian_map;
        GalaxianScene s = plain(map);
        RunResult r = run(*g, s);
        const GalaxianRam ram = galaxian_ram(s);
        const bool irq = g == &t_d;
        // The expected kind must have come once in each of the 8 frames and the other kind not at
        // all, so a machine wired to both interrupts fails too.
        EXPECT_EQ(word(r, irq ? ram.irq_count : ram.nmi_count), 8) << g->name;
        EXPECT_EQ(word(r, irq ? ram.nmi_count : ram.irq_count), 0) << g->name;
    }
}

// Mariner's NMI scrolls the stars the other way; the S2650 boards' generator
// pulses IRQ line 0 with vector 3 itself and asks for nothing more (the Z80
// here takes the pulse in mode 1).
TEST_F(GalaxianMachines, MarinerAndHunchbackGeneratorsOfTheSharedVideo) {
    GalaxianScene s = plain(galaxian_map);
    int scroll = 0;
    RunResult r = run(t_mariner_nmi, s, 8, [&] { scroll = galaxian_stars_scrollpos; });
    // One step back per frame: 8 frames end at -8, where the Galaxian generator would count up.
    EXPECT_EQ(scroll, -8);
    EXPECT_EQ(word(r, galaxian_ram(s).nmi_count), 8);

    int vector = -1;
    r = run(t_hunchbks_irq, s, 8, [&] { vector = irq_line_vector[0][0]; });
    EXPECT_EQ(vector, 3);
    EXPECT_EQ(word(r, galaxian_ram(s).irq_count), 8);
    EXPECT_EQ(word(r, galaxian_ram(s).nmi_count), 0);
}

TEST_F(GalaxianMachines, GalapxReadsFFAt7800AndOnlyTheGalaxianStartLocksCoins) {
    for (const GameEntry* g : {&t_g, &t_x, &t_w}) {
        GalaxianScene s = plain(galaxian_map);
        // The program stores these two reads after the three input ports, as copies 3 and 4. The
        // two addresses are the first and last of the 256-byte range.
        s.reads = {0x7800, 0x78FF};
        s.pokes = {{0x6002, 0}};  // bit 0 clear: coins locked where the handler is installed
        // 99 is neither expected result, so a callback that never ran cannot pass for a lock
        // state.
        uint32_t lock = 99;
        RunResult r = run(*g, s, 8, [&] { lock = coin_lockout[0]; });
        const GalaxianRam ram = galaxian_ram(s);
        EXPECT_EQ(r.mem(ram.copy(3)), g == &t_x ? 0xFF : 0x00) << g->name;
        EXPECT_EQ(r.mem(ram.copy(4)), g == &t_x ? 0xFF : 0x00) << g->name;
        EXPECT_EQ(lock, g == &t_w ? 0u : 1u) << g->name;
    }
}

TEST_F(GalaxianMachines, PiscesBankSwitchesCharactersAndSprites) {
    for (uint8_t bank : {0, 1}) {
        GalaxianScene s = plain(galaxian_map);
        s.pokes = {{0x6002, bank}};
        s.sprites = {{140, 1, 2, 99}};
        RunResult r = run(t_u, s);
        // Row 3 holds tile 0x41 (pen 1); bank 1 shows 0x141 (pen 3).
        EXPECT_EQ(r.rgb(4, 28), prom(bank ? 3 : 1));
        // Sprite 1 (the marker) becomes sprite 65 (solid pen 3).
        if (bank) {
            EXPECT_EQ(r.rgb(105, 105), galaxian_code_rgb(2, 3));
        }
        // Both banks show pen 3 in this corner, so it proves only the sprite's place. The banks
        // are told apart by (105, 105), which lies in the marker's transparent part but inside the
        // solid sprite 65, and by the marker's pen 1 at (108, 100).
        EXPECT_EQ(r.rgb(100, 100), galaxian_code_rgb(2, 3));
        if (!bank) {
            EXPECT_EQ(r.rgb(108, 100), galaxian_code_rgb(2, 1));
        }
    }
}

TEST_F(GalaxianMachines, PacmanblLayoutDecodesTheCharactersAndSprites) {
    GalaxianScene s = plain(galaxian_map, 0x40);
    // Cell (5, 6) starts at pixel (40, 48). Its pens 3, 1 and 2 at the corner, to the right and
    // below show that neither the planes nor the axes are exchanged in this layout; the sprite
    // probes do the same at twice the distance.
    s.video[6 * 32 + 5] = 0x44;  // marker at cell (5, 6)
    s.sprites = {{140, 1, 2, 99}};
    RunResult r = run(t_b, s);
    EXPECT_EQ(r.rgb(40, 48), prom(3));
    EXPECT_EQ(r.rgb(45, 48), prom(1));
    EXPECT_EQ(r.rgb(40, 53), prom(2));
    EXPECT_EQ(r.rgb(100, 100), galaxian_code_rgb(2, 3));
    EXPECT_EQ(r.rgb(108, 100), galaxian_code_rgb(2, 1));
    EXPECT_EQ(r.rgb(100, 108), galaxian_code_rgb(2, 2));
}

TEST_F(GalaxianMachines, ZigzagSwapsBanksOnAnyNonZeroValueAndLatchesTheAyAddress) {
    // The value 2 has bit 0 clear, so it tells a test for non-zero from a test of the lowest bit.
    for (uint8_t data : {0, 1, 2}) {
        GalaxianScene s = plain(zigzag_map);
        s.rom_bytes = {{0x2000, 0xA1}, {0x3000, 0xB2}};
        s.reads = {0x2000, 0x3000};
        // The sound chip takes its values from the low address byte, and the data written is 0
        // throughout. 0x4900 latches 0 and 0x4803 selects that register; then 0x495A latches 0x5A
        // and 0x4801 writes it, so register 0 must read 0x5A.
        s.pokes = {{0x7002, data}, {0x4900, 0}, {0x4803, 0}, {0x495A, 0}, {0x4801, 0}};
        int reg0 = -1;
        RunResult r = run(t_z, s, 8, [&] { reg0 = AY8910_read_register(0, 0); });
        const GalaxianRam ram = galaxian_ram(s);
        EXPECT_EQ(r.mem(ram.copy(3)), data ? 0xB2 : 0xA1) << int(data);
        EXPECT_EQ(r.mem(ram.copy(4)), data ? 0xA1 : 0xB2) << int(data);
        EXPECT_EQ(reg0, 0x5A);
    }
}

// Blinking stars over the gradient colour: pen 0 of the characters shows
// colour 96 with the gradient on, and the stars kept by the blink state show.
TEST_F(GalaxianMachines, ScramblbBlinksItsStarsOverTheGradient) {
    GalaxianScene s = plain(scramblb_map, 0x40);
    s.pokes = {{0x7003, 1}};
    std::vector<int> states;
    RunResult r = run(t_s, s, 100, [&] { states.push_back(galaxian_stars_blink_state); });
    // The state advances every 45 frames.
    const size_t n = states.size();
    // Counts back from the last callback, because start-up may add calls before the first game
    // frame. Frame 100 is the last entry and frame 44 lies 56 before it, so at least 57 calls must
    // have been recorded.
    auto at_frame = [&](int k) { return states[n - 1 - static_cast<size_t>(100 - k)]; };
    EXPECT_EQ(at_frame(44), 0);
    EXPECT_EQ(at_frame(45), 1);
    EXPECT_EQ(at_frame(89), 1);
    EXPECT_EQ(at_frame(90), 2);
    EXPECT_EQ(at_frame(100), 2);
    std::vector<bool> star(256 * 256, false);
    int shown = 0;
    for (int i = 0; i < galaxian_total_stars; i++) {
        const GalaxianStar& st = galaxian_stars[i];
        const int x = st.x / 2, y = st.y;
        // The picture is taken in blink state 2, which keeps the stars with bit 2 of st.x set.
        // They do not scroll here, so x is st.x / 2 and y is st.y. The last condition is the usual
        // pattern: a star shows where bit 0 of y differs from bit 4 of x.
        if (y < 16 || y > 239 || !(st.x & 4) || (y & 1) == ((x >> 4) & 1)) continue;
        EXPECT_EQ(r.rgb(x, y), galaxian_star_rgb(st.color)) << x << "," << y;
        star[static_cast<size_t>(y * 256 + x)] = true;
        shown++;
    }
    EXPECT_GT(shown, 20);
    int other = 0;
    // Each remaining pixel must have the gradient's blue, which catches both stars that should be
    // dark and gaps in the gradient.
    for (int y = 16; y < 240; y++)
        for (int x = 0; x < 256; x++)
            if (!star[static_cast<size_t>(y * 256 + x)] && r.rgb(x, y) != 0x000055) other++;
    EXPECT_EQ(other, 0);
}

TEST_F(GalaxianMachines, JumpbugBanksExtendTheCharacterCodes) {
    for (bool banked : {false, true}) {
        GalaxianScene s = plain(jumpbug_map, 0x81);
        // The sum is 0x141, a character of solid pen 3, while plain 0x81 shows pen 0. The tile
        // fills the screen, so one pixel is enough.
        if (banked) s.pokes = {{0x6002, 1}, {0x6003, 0}, {0x6004, 1}, {0x6006, 1}};  // 0x81 + 128 + 64
        RunResult r = run(t_j, s);
        EXPECT_EQ(r.rgb(100, 100), banked ? prom(3) : prom(0));
    }
}

TEST_F(GalaxianMachines, BulletsOfOneColourAreAllYellowAndSevenWide) {
    GalaxianScene s = plain(galaxian_map, 0x40);
    // The pixel after each bullet is expected to be black, which a star could spoil.
    s.stars = false;
    // The empty pairs hold the places in between, so that the last bullet is the eighth, the one
    // with a colour of its own on the Galaxian board.
    s.bullets = {{100, 60}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {140, 90}};
    RunResult r = run(t_a, s);
    for (auto [yb, xb] : {std::pair{100, 60}, {140, 90}}) {
        const int x = 255 - xb - 7, y = 255 - yb;
        for (int dx = 0; dx < 7; dx++) EXPECT_EQ(r.rgb(x + dx, y), 0xFFFF00u) << xb << " +" << dx;
        EXPECT_EQ(r.rgb(x + 7, y), 0u);
    }
}

// Sound program for the first checkman machine. The main loop sleeps in HALT; the mode 1 interrupt
// at 0x38 counts at 0x2010, and the NMI at 0x66 stores the latch at 0x2000 and counts at 0x2001.
// The counters are never set to 0 by the program, so they rely on RAM that starts cleared.
std::vector<uint8_t> checkman_sound_program() {
    Z80Emitter z(0);
    z.ld_sp_nn(0x2400);
    z.im(1);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(0x2010);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(0x2010);
    z.pop_af();
    // Accepting an interrupt disables further ones, and RETI does not enable them again on the
    // Z80. Without this EI the counter would stop at 1.
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.byte(0xDB), z.byte(0x03);  // IN A,(3): the sound latch
    z.ld_mem_a(0x2000);
    z.ld_a_mem(0x2001);
    z.byte(0x3C);
    z.ld_mem_a(0x2001);
    z.pop_af();
    // RETN: it restores the interrupt enable state from before the NMI, so this handler needs no
    // EI.
    z.byte(0xED), z.byte(0x45);
    return z.image();
}

TEST_F(GalaxianMachines, CheckmanSendsTheLatchWithAnNmiToTheSoundCpu) {
    GalaxianScene s = plain(mooncrst_map);
    s.port_writes = {{0x00, 0x5C}};
    RunResult r = run(t_ck, s, 8, {}, checkman_sound_program());
    EXPECT_EQ(r.cpu_mem(1, 0x2000), 0x5C);
    // One write to the port must give exactly one NMI.
    EXPECT_EQ(r.cpu_mem(1, 0x2001), 1);
    // One interrupt per frame, give or take one because the sound CPU need not stop exactly on a
    // frame's end.
    EXPECT_NEAR(r.cpu_mem(1, 0x2010), 8, 1);
    EXPECT_EQ(word(r, galaxian_ram(s).nmi_count), 8);
}

TEST_F(GalaxianMachines, CheckmajSoundCpuReadsTheLatchThroughAyPortA) {
    Z80Emitter z(0);
    z.ld_sp_nn(0x8200);
    z.im(1);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    z.org(0x38);
    z.push_af();
    // Register 14 is the AY's port A. It is selected through 0xA000 and read back through 0xA002,
    // and the value is kept at 0x8000 for the test.
    z.ld_a_n(14);
    z.ld_mem_a(0xA000);
    z.ld_a_mem(0xA002);
    z.ld_mem_a(0x8000);
    z.ld_a_mem(0x8001);
    z.byte(0x3C);
    z.ld_mem_a(0x8001);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    // RETN alone at the NMI address, so an NMI would return at once without touching the stored
    // values.
    z.byte(0xED), z.byte(0x45);
    GalaxianScene s = plain(checkmaj_map);
    s.pokes = {{0x7800, 0x6D}};
    RunResult r = run(t_cj, s, 5, {}, z.image());
    EXPECT_EQ(r.cpu_mem(1, 0x8000), 0x6D);
    // 32 interrupts a frame (the memory is kept a little after the last frame).
    EXPECT_GE(r.cpu_mem(1, 0x8001), 5 * 32);
    EXPECT_LE(r.cpu_mem(1, 0x8001), 6 * 32);
}

// Moon Cresta extend bits: offsets 0-2 set bits 0-2; the Galaxian-hardware
// bootleg exchanges offsets 0 and 1. Tile 0x81 with the bits becomes
// (0x01 | bits << 6): 0x141 (pen 3) for bits 5, 0x181 (pen 2) for bits 6.
TEST_F(GalaxianMachines, GfxExtendBitsMoonCrestaAndItsBootleg) {
    struct Case {
        const GameEntry* g;
        const GalaxianMap* map;
        uint16_t at;
        int pen;
    };
    // The same three writes go to each machine: 1, 0, 1. Moon Cresta reads them as bits 5, and the
    // bootleg, with the first two exchanged, as bits 6. The third entry has Moon Cresta's machine
    // but its own init, and there 0x81 shows pen 0, as it does without extension.
    for (const Case& c : {Case{&t_m, &mooncrst_map, 0xA000, 3}, Case{&t_n, &galaxian_map, 0x6000, 2},
                          Case{&t_moonal2, &mooncrst_map, 0xA000, 0}}) {
        GalaxianScene s = plain(*c.map, 0x81);
        s.pokes = {{c.at, 1}, {static_cast<uint16_t>(c.at + 1), 0}, {static_cast<uint16_t>(c.at + 2), 1}};
        RunResult r = run(*c.g, s);
        EXPECT_EQ(r.rgb(100, 100), prom(c.pen)) << c.g->name;
    }
}

TEST_F(GalaxianMachines, MoonCrestaMapGoldenPicture) {
    GalaxianScene s;
    s.map = &mooncrst_map;
    for (int i = 0; i < 8; i++) s.bullets.push_back({static_cast<uint8_t>(60 + 20 * i), static_cast<uint8_t>(40 + 20 * i)});
    s.sprites = {{140, 1 | 0x40, 4, 99}, {90, 2, 1, 170}};
    s.video.assign(0x400, 0x40);
    // One row in four keeps the blank character for the stars to show through. In the other rows
    // each fifth column gets 0x81, which the two pokes below turn into 0x141, so the picture
    // covers the extended codes as well.
    for (int o = 0; o < 0x400; o++)
        if ((o >> 5) % 4 != 1) s.video[static_cast<size_t>(o)] = ((o & 31) % 5 == 0) ? 0x81 : galaxian_scene_tile(o & 31, o >> 5);
    s.pokes = {{0xA000, 1}, {0xA002, 1}};
    RunResult r = run(t_m, s, 10, {}, {}, "\\mooncrst.png");
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mooncrst_golden.png"), "");
}

TEST_F(GalaxianMachines, MoonQuasarHooksAddBanksFromAttributesAndSpriteColour) {
    GalaxianScene s = plain(mooncrst_map);
    // The attributes are pairs for each column, scroll byte first and colour byte second, so index
    // 7 is the colour of column 3. Its pixel is probed at x 28, and x 36 is the untouched
    // neighbour.
    s.attributes[2 * 3 + 1] = 0x20;  // column 3: code + 256, colour code 0
    s.sprites = {{140, 1, 0x22, 99}};  // sprite 1 + 64 = 65, solid pen 3 in colour 2
    RunResult r = run(t_q, s);
    EXPECT_EQ(r.rgb(28, 28), prom(3));  // row 3: tile 0x41 -> 0x141
    EXPECT_EQ(r.rgb(36, 28), prom(1));  // column 4 keeps 0x41
    // The marker, sprite 1, is transparent at this point, so pen 3 here proves that 64 was added
    // to the code while the colour stayed 2.
    EXPECT_EQ(r.rgb(105, 105), galaxian_code_rgb(2, 3));
}

TEST_F(GalaxianMachines, KingballSpeechSwitchAndDac) {
    // The program copies the latch to the DAC without end, with interrupts off, so the output
    // level follows the latch directly.
    Z80Emitter z(0);
    z.di();
    z.label("loop");
    z.byte(0xDB), z.byte(0x00);  // IN A,(0): the latch
    z.out_n_a(0x00);             // the DAC
    z.jr("loop");
    int16_t level[2] = {};
    for (bool speech : {false, true}) {
        GalaxianScene s = plain(kingball_map);
        // The sound byte's two bits reach the latch with the upper four set:
        // 0xF0 without speech, 0xF3 with.
        const uint8_t bit = speech ? 1 : 0;
        s.pokes = {{0xB003, bit}, {0xB000, bit}, {0xB002, bit}};
        RunResult r = run(t_l, s, 20, {}, z.image());
        // With the switch on only the "Speech" dip (default on, bit 7) shows, as bit 6.
        EXPECT_EQ(r.mem(galaxian_ram(s).copy(0)), speech ? 0x40 : 0x80);
        EXPECT_EQ(kingball_sound_byte, speech ? 3 : 0);
        // The last 500 samples are read below, so the recording must be longer than that.
        ASSERT_GT(r.pcm.size(), 600u);
        level[speech] = r.pcm.back();
        // A steady level over the whole tail shows that the output has settled and that nothing
        // else is mixed into it.
        for (size_t i = r.pcm.size() - 500; i < r.pcm.size(); i++) ASSERT_EQ(r.pcm[i], level[speech]) << i;
    }
    // The DAC holds the latch: the levels stand as 0xF0 to 0xF3.
    ASSERT_GT(level[0], 0);
    // The two levels must stand as 240 to 243. That is a difference of 1.25 percent, so the
    // tolerance of 0.2 percent still tells the two latch values apart.
    EXPECT_NEAR(level[1] * 240.0 / 243.0, level[0], level[0] * 0.002);
}

// ---------------------------------------------------------------------------
// Gradients, palettes and star kinds of the Scramble-family video starts.

uint32_t colour_rgb(int c) {
    // Goes through the pens of the running machine, so it has to be called from a frame callback
    // and not after the run has ended.
    uint8_t r, g, b;
    host_pen_query(Machine->pens[c], &r, &g, &b);
    return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

TEST_F(GalaxianMachines, GradientTablesAndPalettesOfTheVideoStarts) {
    struct Case {
        const GameEntry* g;
        int star_type;
        int enable;
        std::function<int(int)> table;
        std::vector<std::pair<int, uint32_t>> colours;
    };
    // Each table function gives the gradient entry for a screen column, and entry n is colour 96 +
    // n. Rescue climbs from 0 to 63 over x 0 to 127, starts again at 4 for x 128, reaches 63 again
    // at x 247 and is 0 from 248 on.
    const Case cases[] = {
        {&t_rescue, 2, 0, [](int x) { return x < 128 ? x / 2 : x < 248 ? 4 + (x - 128) / 2 : 0; },
         {{96, 0x000000}, {97, 0x000204}, {159, 0x007EFC}}},
        {&t_minefld, 2, 0, [](int x) { return x < 128 ? x / 2 : x < 248 ? 64 + (x - 128) / 2 : 0; },
         {{97, 0x000204}, {160, 0x000000}, {161, 0x030101}, {163, 0x090403}, {223, 0xBD5E3F}}},
        {&t_stratgyx, -1, 0, [](int x) { return x < 48 ? 0 : 1; }, {{96, 0x000055}, {97, 0x402000}}},
        {&t_mariner, 3, 1,
         [](int x) {
             const int starts[] = {63, 71, 79, 87, 95, 111, 135, 167, 207, 247};
             // Counts the band starts at or left of x: x 100 is past five of them and gives entry
             // 5. From 247 on all ten are passed and the entry returns to 0.
             int n = 0;
             for (int i = 0; i < 10; i++) n += x >= starts[i];
             return n == 10 ? 0 : n;
         },
         {{96, 0x000000}, {97, 0x0000EA}, {98, 0x0000D5}, {105, 0x000042}}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> table;
        // -9 marks a value not yet read, since -1 is a real star type in the cases above.
        int type = -9, enable = -9;
        std::vector<uint32_t> seen;
        run(*c.g, plain(galaxian_map, 0x40), 3, [&] {
            // The table, flags and colours are copied while the machine runs. The callback comes
            // once per frame, so the colours seen are cleared first and the last frame's set
            // remains.
            table.assign(galaxian_gradient_table, galaxian_gradient_table + 256);
            type = galaxian_star_type;
            enable = galaxian_gradient_enable;
            seen.clear();
            for (const auto& [colour, rgb] : c.colours) seen.push_back(colour_rgb(colour));
        });
        EXPECT_EQ(type, c.star_type) << c.g->name;
        EXPECT_EQ(enable, c.enable) << c.g->name;
        // If the callback never ran the table is empty, and the test stops here before indexing
        // it.
        ASSERT_EQ(table.size(), 256u);
        for (int x = 0; x < 256; x++) ASSERT_EQ(table[static_cast<size_t>(x)], c.table(x)) << c.g->name << " x " << x;
        for (size_t i = 0; i < c.colours.size(); i++)
            EXPECT_EQ(seen[i], c.colours[i].second) << c.g->name << " colour " << c.colours[i].first;
    }
}

// Star kinds 2 (left half only) and 3 (x windows) keep only their stars; the
// stars show only over the background (colour 0 or the gradient colour).
TEST_F(GalaxianMachines, StarKindsKeepOnlyTheirStars) {
    for (const GameEntry* g : {&t_rescue, &t_mariner}) {
        int scroll = 0;
        std::vector<uint32_t> gradient(10);
        RunResult r = run(*g, plain(galaxian_map, 0x40), 20, [&] {
            scroll = galaxian_stars_scrollpos;
            // The pens are read during the run. Both machines have more than 105 colours, so the
            // ten entries from 96 exist for either, though only mariner's are compared.
            for (int n = 0; n < 10; n++) gradient[static_cast<size_t>(n)] = colour_rgb(96 + n);
        });
        const bool windows = g == &t_mariner;
        std::vector<bool> star(256 * 256, false);
        int shown = 0;
        for (int i = 0; i < galaxian_total_stars; i++) {
            const GalaxianStar& st = galaxian_stars[i];
            int x, y;
            if (windows) {
                // Mariner's stars scroll: with st.x 300 and scroll 20, p is 320 and x is 160,
                // inside the window from 64 to 175. With st.x 400 x would be 210, between two
                // windows, and the star must not show.
                const uint32_t p = static_cast<uint32_t>(st.x + scroll);
                y = static_cast<int>((st.y + (p >> 9)) & 0xFF);
                x = static_cast<int>((p & 0x1FF) >> 1);
                if (!((x >= 64 && x <= 175) || (x >= 216 && x <= 223) || x >= 248)) continue;
            } else {
                // Rescue's stars stand still and are limited to the left half. The blink state is
                // still 0, which keeps the stars with an odd colour number.
                x = st.x / 2;
                y = st.y;
                if (x >= 128 || !(st.color & 1)) continue;  // blink state 0
            }
            if (y < 16 || y > 239 || (y & 1) == ((x >> 4) & 1)) continue;
            EXPECT_EQ(r.rgb(x, y), galaxian_star_rgb(st.color)) << g->name << " " << x << "," << y;
            star[static_cast<size_t>(y * 256 + x)] = true;
            shown++;
        }
        // Fails if the filters above left hardly a star to compare.
        EXPECT_GT(shown, 10) << g->name;
        int other = 0;
        for (int y = 16; y < 240; y++)
            for (int x = 0; x < 256; x++) {
                // Where no star stands, mariner must show its gradient colour for that column and
                // rescue black, as its gradient is off.
                const uint32_t bg = windows ? gradient[static_cast<size_t>(galaxian_gradient_table[x])] : 0;
                if (!star[static_cast<size_t>(y * 256 + x)] && r.rgb(x, y) != bg) other++;
            }
        EXPECT_EQ(other, 0) << g->name;
    }
}

}  // namespace
