// Terra Cresta booting a program shaped like a game's start on the 68000,
// 68010 and 68020 rows: interrupts counted per frame, the inputs copied, one
// exception and one TRAP service, and the checksum of the synthetic programs
// equal to theirs on the single-step runner's flat RAM.
#include <gtest/gtest.h>

#include <array>

#include "boardvideo/terracre.h"
#include "core/driver.h"
#include "core/romload.h"
#include "cpu/m68000/m68000.h"
#include "support/board_harness.h"
#include "support/m68000_boot.h"

extern const GameEntry driver_terracre;

namespace {

TEST(TerraCrestaBoot, TheGameStartRunsOnEveryRow) {
    vt::M68kBootLayout layout;
    layout.rom_size = 0x20000;
    layout.ram = 0x020200;
    layout.ram_size = 0x1E00;
    layout.stack = 0x022000;
    layout.level = 1;
    layout.inputs = {0x024000, 0x024002, 0x024004, 0x024006};
    for (uint32_t row : {CPU_M68000, CPU_M68010, CPU_M68020}) {
        terracre_reset_state();
        vt::RegionImages regions = vt::blank_regions(&driver_terracre);
        regions[MEMREGION_CPU2] = {0xF3, 0x18, 0xFE};  // the sound CPU idles
        regions[MEMREGION_CPU2].resize(0x10000, 0);
        std::array<uint32_t, 4> seen{};
        vt::RunOptions ro;
        ro.frames = 4;
        ro.sound = false;
        ro.on_frame = [&] {
            for (uint32_t i = 0; i < 4; i++) seen[i] = terracre_input_r(2 * i) & 0xFFFF;
        };
        vt::BootOutcome b = vt::run_boot(driver_terracre, row, layout, regions, ro);
        ASSERT_EQ(b.run.result, 0) << b.run.output;
        EXPECT_EQ(b.model, vt::model_of_row(row));
        EXPECT_NEAR(b.frames, b.run.frames_run, 1) << row;
        EXPECT_EQ(b.exceptions, 1u) << row;
        EXPECT_EQ(b.traps, 1u) << row;
        EXPECT_NEAR(b.passes, b.frames, 1) << row;
        for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(b.inputs[i], seen[i]) << row << " input " << i;
        EXPECT_EQ(int64_t(b.checksum), b.fixture_checksum) << row;
        EXPECT_NE(b.checksum, 0u) << row;
    }
}

}  // namespace
