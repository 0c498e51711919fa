// Irem sound board.
//
// The M6803's port 1 is the data bus of both AY-3-8910s and port 2 carries
// their control lines: the sound program puts a register number or a value
// on port 1, sets the chip and address bits of port 2 with bit 0 high, and
// drops bit 0; the write happens on that falling edge with the control bits
// the port held before it. Reading port 1 returns the data of the chip port 2
// selects. The ADPCM codes reach the two MSM5205s through memory writes; the
// first chip's 4 kHz sample clock is the NMI that paces them.
#include "boardsound/irem.h"

#include "core/cpuint.h"
#include "core/memory.h"
#include "core/sndintrf.h"
#include "cpu/m6800/m6800.h"

uint8_t irem_port1_latch = 0;
uint8_t irem_port2_latch = 0;

const ReadRange irem_sound_readmem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_r},
    {0x0080, 0x00FF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange irem_sound_writemem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_w},
    {0x0080, 0x00FF, MAP_RAM},
    {0x0801, 0x0802, irem_msm5205_data_w},
    {0x9000, 0x9000, MAP_NOP},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const PortReadRange irem_sound_readport[] = {
    {M6803_PORT1, M6803_PORT1, irem_port1_r},
    {},
};

const PortWriteRange irem_sound_writeport[] = {
    {M6803_PORT1, M6803_PORT1, irem_port1_w},
    {M6803_PORT2, M6803_PORT2, irem_port2_w},
    {},
};

const CpuSlot irem_sound_cpu = {CPU_M6803 | CPU_AUDIO_FLAG, 1500000, irem_sound_readmem, irem_sound_writemem,
                                irem_sound_readport, irem_sound_writeport, interrupt_gen_none, 1, nullptr, 0,
                                nullptr};

const AY8910Config irem_ay8910_interface = {
    2, 910000, {20, 20}, {read_sound_latch1_r, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
    {nullptr, irem_msm5205_reset_w}};

const MSM5205Config irem_msm5205_interface = {
    2, 384000, {irem_adpcm_int, nullptr}, {MSM5205_S96_4B, MSM5205_S96_4B}, {100, 100}};

void irem_sound_cmd_w(uint32_t, uint32_t data) {
    if (data & 0x80) drive_irq_line(1, 0, LINE_HOLD);
    else write_sound_latch1_w(0, data & 0x7F);
}

void irem_port1_w(uint32_t, uint32_t data) { irem_port1_latch = static_cast<uint8_t>(data); }

uint32_t irem_port1_r(uint32_t) {
    if (irem_port2_latch & 0x10) return static_cast<uint32_t>(AY8910_read(1)) & 0xFF;
    if (irem_port2_latch & 0x08) return static_cast<uint32_t>(AY8910_read(0)) & 0xFF;
    return 0xFF;
}

void irem_port2_w(uint32_t, uint32_t data) {
    const uint8_t previous = irem_port2_latch;
    if ((previous & 0x01) && !(data & 0x01)) {
        // Bit 2 of the control bits held before the edge: address or data.
        const int32_t a = (previous & 0x04) ? 0 : 1;
        if (previous & 0x10) AY8910_write(1, a, irem_port1_latch);
        else if (previous & 0x08) AY8910_write(0, a, irem_port1_latch);
    }
    irem_port2_latch = static_cast<uint8_t>(data);
}

void irem_msm5205_reset_w(uint32_t, uint32_t data) {
    MSM5205_reset_w(0, data & 1);
    MSM5205_reset_w(1, (data >> 1) & 1);
}

void irem_msm5205_data_w(uint32_t offset, uint32_t data) {
    MSM5205_data_nibble_w(static_cast<int32_t>(offset & 1), static_cast<int32_t>(data));
}

void irem_adpcm_int(int32_t) { drive_nmi_line(1, LINE_PULSE); }

void irem_sound_reset_state() {
    irem_port1_latch = 0;
    irem_port2_latch = 0;
}
