// Two N2A03 CPUs and a two-chip N2A03 sound unit under the real run loop:
// chip 1 keeps its samples in CPU 1's region, so its DMC interrupt belongs
// to CPU 1, whoever wrote the registers and whenever the sample ends.
#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/n2a03snd.h"
#include "support/m6502_emitter.h"

namespace {

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange chip0_write[] = {{0x4000, 0x4017, N2A03_sound_registers_0_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange chip1_write[] = {{0x4000, 0x4017, N2A03_sound_registers_1_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

void no_screen(Bitmap*, int32_t) {}
void quit(int32_t) { quit_requested = 1; }

// The IRQ routine of both CPUs counts at 0x20 and silences the DMC's
// interrupt of the chip its map reaches.
void build_program(uint8_t* ram, bool starts_dmc, bool keeps_writing) {
    std::memset(ram, 0, 0x10000);
    vt::M6502Emitter e(0x0400);
    e.ldx_imm(0xFF);
    e.txs();
    e.cli();
    if (starts_dmc) {
        // One byte at the fastest rate, with its interrupt.
        e.lda_imm(0x40);
        e.sta_abs(0x4011);
        e.lda_imm(0x00);
        e.sta_abs(0x4012);
        e.sta_abs(0x4013);
        e.lda_imm(0x8F);
        e.sta_abs(0x4010);
        e.lda_imm(0x10);
        e.sta_abs(0x4015);
    }
    e.label("loop");
    if (keeps_writing) {
        e.sta_abs(0x4014);  // renders the chip up to now
        e.jmp("loop");
    } else {
        e.jmp_self();
    }
    std::memcpy(ram + e.origin(), e.image().data(), e.image().size());
    vt::M6502Emitter irq(0xF000);
    irq.op8(0xE6, 0x20);  // INC $20
    irq.lda_imm(0x0F);
    irq.sta_abs(0x4010);
    irq.rti();
    std::memcpy(ram + irq.origin(), irq.image().data(), irq.image().size());
    ram[0xFFFC] = 0x00, ram[0xFFFD] = 0x04;
    ram[0xFFFE] = 0x00, ram[0xFFFF] = 0xF0;
}

using ApuMachine = SoundRig;

TEST_F(ApuMachine, ChipOnesDmcInterruptEntersCpuOnesRoutineOnly) {
    struct Scenario {
        const char* name;
        bool cpu0_writes_chip1;  // else CPU 1 starts its own chip's sample
        bool keeps_writing;      // else the sample ends at a frame update
    };
    const Scenario scenarios[] = {
        {"CPU 1 writes its chip and the sample ends during its write", false, true},
        {"CPU 1 starts its chip and the sample ends at the frame update", false, false},
        {"CPU 0 writes chip 1 and the sample ends during its write", true, true},
        {"CPU 0 starts chip 1 and the sample ends at the frame update", true, false},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        drv = MachineDescription{};
        drv.frames_per_second = 60.0f;
        drv.screen_width = 256;
        drv.screen_height = 256;
        drv.visible_area = ClipRect{0, 255, 0, 255};
        drv.vh_update = no_screen;
        for (int c = 0; c < 2; c++) {
            drv.cpu[c].cpu_type = CPU_N2A03;
            drv.cpu[c].clock = 1789772;
            drv.cpu[c].read_map = ram_read;
        }
        drv.cpu[0].write_map = s.cpu0_writes_chip1 ? chip1_write : chip0_write;
        drv.cpu[1].write_map = chip1_write;
        static NintendoSoundConfig cfg;
        cfg = NintendoSoundConfig{2, {int32_t(MEMREGION_CPU1), int32_t(MEMREGION_CPU2)}, {50, 50}};
        drv.sound[0] = {SOUND_NES, &cfg};
        Machine->drv = &drv;

        uint8_t* ram[2];
        for (int c = 0; c < 2; c++) {
            ASSERT_EQ(memory_region_create(c, 0x10000), 0);
            Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
            ram[c] = memory_region_base(c);
        }
        build_program(ram[0], s.cpu0_writes_chip1, s.keeps_writing);
        build_program(ram[1], !s.cpu0_writes_chip1, s.keeps_writing);
        ASSERT_NE(memory_system_init(), 0);
        cpu_interface_init();
        start();
        timer_arm_once(3.5 / 60, 0, quit);
        run_cpu_loop();
        sound_system_stop();

        // A pulse sent by CPU 0 ahead of CPU 1's time may arrive after CPU 1
        // has silenced the interrupt, so CPU 1 may count it twice.
        EXPECT_GE(ram[1][0x20], 1) << "CPU 1 took the interrupt";
        EXPECT_LE(ram[1][0x20], 2) << "and then no more, once its routine silenced it";
        EXPECT_EQ(ram[0][0x20], 0) << "CPU 0 never did";
        EXPECT_EQ(ram[1][0x01FD] & 0x10, 0) << "an interrupt frame, not BRK's";

        memory_system_free();
        memory_region_free_all();
    }
}

}  // namespace
