// Board logic of Fire Trap: see the header.
#include "boardlogic/firetrap.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"

void (*firetrap_nibble_observer)(int32_t) = nullptr;

namespace {

// The next nibble to play is always in bits 4 to 7.
int firetrap_adpcm_byte = 0;
int firetrap_adpcm_toggle = 0;
int firetrap_sound_irq_enabled = 0;

}  // namespace

void firetrap_reset_state() { firetrap_adpcm_byte = firetrap_adpcm_toggle = firetrap_sound_irq_enabled = 0; }

// The three coin bits read 1 at rest, so a single one at 0 turns the result to 0xFF.
uint32_t firetrap_coin_r(uint32_t) { return (read_input_port(2) & 0x70) != 0x70 ? 0xFF : 0x00; }

void firetrap_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, m6502_core_ops.nmi_int_code);
}

// Four banks of 0x4000 bytes start at 0x10000, so data 3 maps 0x1C000. Without a ROM region the
// mapping is left as it is.
void firetrap_bankselect_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom) set_memory_bank(1, rom + 0x10000 + (data & 3) * 0x4000);
}

void firetrap_irq_enable_w(uint32_t offset, uint32_t data) { irq_enable_latch_w(offset, ~data & 1); }

void firetrap_adpcm_data_w(uint32_t, uint32_t data) { firetrap_adpcm_byte = static_cast<int>(data & 0xFF); }

// Bit 0 set releases the MSM5205 from reset; bit 1 gates the interrupt raised in
// firetrap_adpcm_vclk.
void firetrap_sound_control_w(uint32_t, uint32_t data) {
    MSM5205_reset_w(0, !(data & 1));
    firetrap_sound_irq_enabled = static_cast<int>(data & 2);
}

void firetrap_sound_bankselect_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    if (rom) set_memory_bank(2, rom + 0x10000 + (data & 1) * 0x4000);
}

// Feeds one nibble per call, high one first: 0x5A plays 5, then 10, then zeros if no new byte is
// written.
void firetrap_adpcm_vclk(int32_t) {
    const int nibble = (firetrap_adpcm_byte >> 4) & 15;
    if (firetrap_nibble_observer) firetrap_nibble_observer(nibble);
    MSM5205_data_nibble_w(0, nibble);
    firetrap_adpcm_byte = (firetrap_adpcm_byte << 4) & 0xFF;
    // The toggle flips even with the interrupt off, so the IRQ falls on every second call, when
    // the toggle was 0.
    const int was = firetrap_adpcm_toggle;
    firetrap_adpcm_toggle ^= 1;
    if (!was && firetrap_sound_irq_enabled) raise_cpu_interrupt(1, m6502_core_ops.irq_int_code);
}

void firetrap_machine_init() {
    firetrap_bankselect_w(0, 0);
    firetrap_sound_bankselect_w(0, 0);
}
