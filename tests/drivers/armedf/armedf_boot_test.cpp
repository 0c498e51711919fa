// The Armed Formation family booting a program shaped like a game's start on
// the 68000, 68010 and 68020 rows: Terra Force, and the test entries of
// Kodure, Armed Formation and Crazy Climber 2 (level 2). Interrupts counted
// per frame, the inputs copied, one exception and one TRAP service, and the
// synthetic programs' checksum equal to theirs on the single-step runner's
// flat RAM.
#include <gtest/gtest.h>

#include <array>

#include "boardvideo/armedf.h"
#include "core/driver.h"
#include "core/romload.h"
#include "cpu/m68000/m68000.h"
#include "drivers/armedf.h"
#include "support/board_harness.h"
#include "support/m68000_boot.h"

// Boots one generated program on each pairing of a board and a 68000-family row, then checks what
// it reports against what the harness saw. The table supplies the machine, inputs and interrupt
// level, and the layout passes the addresses to vt::run_boot. While the program runs, a frame hook
// reads the same input words through armedf_input_r, so both views can be compared afterwards.
// Driver state is global and is reset before each run.
extern const GameEntry driver_terraf;

namespace {

// The two halves interleave, even bytes from one and odd from the other, so 2 * 0x30000 bytes fill
// the 0x60000 region.
const RomModule test_roms[] = {
    ROM_REGION(0x60000, MEMREGION_CPU1),
    ROM_LOAD("t.even", 0x00000, 0x30000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("t.odd", 0x00001, 0x30000 | LOADFLAG_ALTERNATE, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("t.snd", 0x00000, 0x10000, 0),
    ROM_REGION(0x08000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx1", 0x00000, 0x08000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx2", 0x00000, 0x40000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx3", 0x00000, 0x20000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx4", 0x00000, 0x40000, 0),
    ROM_LIST_END(),
};

struct Board {
    const char* what;
    MachineDescription* machine;  // null: the listed Terra Force entry
    const InputPortTemplate* ports;
    uint32_t inputs;
    int level;
};

TEST(ArmedFBoot, TheGameStartRunsOnEveryRow) {
    const Board boards[] = {
        {"terraf", nullptr, nullptr, 0x078000, 1},
        {"kodure", &machine_kodure, input_ports_kodure, 0x078000, 1},
        {"armedf", &machine_armedf, input_ports_armedf, 0x06C000, 1},
        {"cclimbr2", &machine_cclimbr2, input_ports_cclimbr2, 0x078000, 2},
    };
    for (const Board& board : boards) {
        // Declared outside the if because entry may refer to it through all three rows. The copy
        // keeps the Terra Force fields that are not replaced below.
        GameEntry test{};
        if (board.machine) {
            test = driver_terraf;
            test.drv = board.machine;
            test.input_ports = board.ports;
            test.rom = test_roms;
        }
        const GameEntry& entry = board.machine ? test : driver_terraf;
        vt::M68kBootLayout layout;
        // The work area ends at 0x062000. The stack grows down from 0x063000, leaving 0x1000 bytes
        // before the two meet.
        layout.ram = 0x061000;
        layout.ram_size = 0x1000;
        layout.stack = 0x063000;
        layout.level = board.level;
        for (uint32_t i = 0; i < 4; i++) layout.inputs.push_back(board.inputs + 2 * i);
        for (uint32_t row : {CPU_M68000, CPU_M68010, CPU_M68020}) {
            armedf_reset_state();
            vt::RegionImages regions = vt::blank_regions(&entry);
            layout.rom_size = uint32_t(regions[MEMREGION_CPU1].size());
            // DI, then JR to itself: the offset 0xFE is -2, the length of the jump. The assignment
            // leaves three bytes, so the resize must follow it.
            regions[MEMREGION_CPU2] = {0xF3, 0x18, 0xFE};  // the sound CPU idles
            regions[MEMREGION_CPU2].resize(0x10000, 0);
            std::array<uint32_t, 4> seen{};
            vt::RunOptions ro;
            ro.frames = 4;
            ro.sound = false;
            ro.on_frame = [&] {
                // Overwritten every frame, so the last frame's words remain for the comparison.
                // Offsets are in bytes: 0, 2, 4, 6.
                for (uint32_t i = 0; i < 4; i++) seen[i] = armedf_input_r(2 * i) & 0xFFFF;
            };
            vt::BootOutcome b = vt::run_boot(entry, row, layout, regions, ro);
            // A failed start ends the whole test, since the outcome fields checked below would
            // mean nothing.
            ASSERT_EQ(b.run.result, 0) << board.what << " " << row << b.run.output;
            EXPECT_EQ(b.model, vt::model_of_row(row));
        EXPECT_NEAR(b.frames, b.run.frames_run, 1) << board.what << " " << row;
            EXPECT_EQ(b.exceptions, 1u) << board.what << " " << row;
            EXPECT_EQ(b.traps, 1u) << board.what << " " << row;
            EXPECT_NEAR(b.passes, b.frames, 1) << board.what << " " << row;
            for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(b.inputs[i], seen[i]) << board.what << " " << row << " input " << i;
            EXPECT_EQ(int64_t(b.checksum), b.fixture_checksum) << board.what << " " << row;
            // Without this, two zero checksums would pass the comparison above.
            EXPECT_NE(b.checksum, 0u) << board.what << " " << row;
        }
    }
}

}  // namespace
