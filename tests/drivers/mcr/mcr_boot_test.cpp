// The MCR 68000 DAC boards booting a program shaped like a game's start on
// the 68000, 68010 and 68020 rows: board B on rampage, board A on a
// test-only mcr3 entry. The main CPU sends commands; each one's CA1 edge is
// the board's level-4 interrupt from its PIA, which the routine counts,
// copying port B. The main loop runs the synthetic programs' checksum (equal
// to theirs on the single-step runner's flat RAM) and a ramp to the DAC,
// which the PCM shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "boardvideo/mcr.h"
#include "core/sndintrf.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "cpu/m68000/m68000.h"
#include "drivers/mcr.h"
#include "support/board_harness.h"
#include "support/m68000_boot.h"
#include "support/mcr_scenes.h"

extern const GameEntry driver_rampage;

namespace {

using namespace vt;

const SoundSlot one_dac_sound[] = {{SOUND_DAC, &mcr_one_dac_config}, {}};
MachineDescription m_board_a;

const RomModule rom_board_a[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0xE000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("a_even", 0x0000, 0x4000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("a_odd", 0x0001, 0x4000 | LOADFLAG_ALTERNATE, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("bg", 0x0000, 0x8000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("fg", 0x00000, 0x40000, 0),
    ROM_LIST_END(),
};

GameEntry board_a_entry() {
    m_board_a = machine_mcr3;
    m_board_a.cpu[1] = mcr_dac68k_a_cpu_slot;
    for (int i = 0; i < MAX_SOUND; i++) m_board_a.sound[i] = SoundSlot{};
    m_board_a.sound[0] = one_dac_sound[0];
    GameEntry g = stub_game_entry("mcr3", "t_mcrboot", "MCR DAC board A boot", &m_board_a, rom_board_a);
    g.input_ports = input_ports_tapper;
    g.driver_init = [] {
        mcr_config_defaults();
        mcr_sound_boards = MCR_SOUND_DAC68K_A;
        mcr3_tile_code_mask = 1023;
        mcr3_sprite_code_mask = 255;
        mcr_config.output_handlers[0] = mcr_dac68k_a_command_w;
    };
    return g;
}

// The longest run of rising samples: its length and how far it climbs.
struct Rise {
    size_t samples = 0;
    int climb = 0;
};
Rise longest_rise(const std::vector<int16_t>& pcm) {
    Rise best;
    size_t start = 0;
    for (size_t i = 1; i < pcm.size(); i++) {
        if (pcm[i] <= pcm[i - 1]) start = i;
        if (i - start > best.samples) best = {i - start, pcm[i] - pcm[start]};
    }
    return best;
}

struct Board {
    const char* what;
    uint32_t pia, ram;
    uint8_t port, idle, strobe;  // the main CPU's port and the command bytes around a CA1 edge
};

TEST(McrDacBoot, TheGameStartRunsOnEveryRow) {
    const GameEntry board_a = board_a_entry();
    const Board boards[] = {
        {"rampage", 0x060000, 0x070000, 0x06, 0x0B, 0x0A},
        {"t_mcrboot", 0x018000, 0x01C000, 0x04, 0x15, 0x05},
    };
    for (const Board& board : boards) {
        std::vector<const GameEntry*> list = program_list_with({&board_a});
        game_list = list.data();
        const GameEntry& entry = *game_list[find_game(board.what)];
        // Three commands: the strobe at frames 3, 5 and 7, the idle byte between.
        McrScene scene;
        for (uint8_t f = 2; f <= 7; f++) scene.frame_writes.push_back({f, true, board.port, f & 1 ? board.strobe : board.idle});
        RegionImages images = mcr_images(board.what, scene);
        game_list = program_game_list;

        M68kBootLayout layout;
        layout.rom_size = uint32_t(images[MEMREGION_CPU2].size());
        layout.ram = board.ram;
        layout.ram_size = 0x1000;
        layout.stack = board.ram + 0x1000;
        layout.level = 4;
        auto reg = [&](uint32_t r) { return board.pia + 2 * r; };
        // Port A and bits 6-7 of port B out, CA1 rising edges interrupt.
        layout.setup_writes = {{reg(2), 0x00}, {reg(0), 0xFF}, {reg(3), 0x00}, {reg(1), 0xC0},
                               {reg(2), 0x07}, {reg(3), 0x04}, {reg(1), 0xC0}};
        layout.inputs = {reg(1), reg(0)};  // port B (the command's nibble), then port A, clearing the flags
        layout.input_size = 1;
        layout.ramp = reg(0);
        for (uint32_t row : {CPU_M68000, CPU_M68010, CPU_M68020}) {
            SCOPED_TRACE(std::string(board.what) + " row " + std::to_string(row));
            mcr_board_reset_file_state();
            mcr_sound_reset_file_state();
            list = program_list_with({&board_a});
            game_list = list.data();
            RunOptions ro;
            ro.frames = 10;
            BootOutcome b = run_boot(entry, row, layout, images, ro, 1);
            game_list = program_game_list;
            ASSERT_EQ(b.run.result, 0) << b.run.output;
            EXPECT_EQ(b.model, model_of_row(row));
            EXPECT_EQ(b.frames, 3u);  // the commands sent
            EXPECT_EQ(b.exceptions, 1u);
            EXPECT_EQ(b.traps, 1u);
            EXPECT_GT(b.passes, 3u);
            const uint8_t nibble = board.pia == 0x018000 ? (board.strobe & 0x0F) : ((board.strobe >> 1) & 0x0F);
            EXPECT_EQ(b.inputs[0] & 0x0F, nibble);
            EXPECT_EQ(int64_t(b.checksum), b.fixture_checksum);
            // The ramp lasts about 0.8 ms: 9 samples at 11,025 Hz, climbing most of the DAC's range
            // (about half that on the 020, whose loop takes fewer cycles).
            const Rise rise = longest_rise(b.run.pcm);
            EXPECT_GE(rise.samples, row == CPU_M68020 ? 4u : 6u);
            EXPECT_GT(rise.climb, 20000);
        }
    }
}

}  // namespace
