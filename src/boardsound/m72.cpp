// M72 sound board: the vector byte that merges the YM2151's IRQ with the
// command latch, and the sample address the Z80 streams DAC bytes through.
#include "boardsound/m72.h"

#include "core/cpuint.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "soundchips/ym2151.h"

uint8_t m72_irq_vector = 0;
uint32_t m72_sample_address = 0;
uint8_t* m72_sound_ram = nullptr;

const ReadRange m72_sound_readmem[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange m72_sound_writemem[] = {{0x0000, 0xFFFF, MAP_RAM, &m72_sound_ram}, {}};

const YM2151Config m72_ym2151_interface = {
    1, 3579545, {(100 | MIXER_PAN_LEFT << 8) | (100 | MIXER_PAN_RIGHT << 8) << 16}, {m72_ym2151_irq_handler}, {}};

namespace {

void vector_update_callback(int32_t kind) { m72_sound_vector_update(kind); }

void arm_update(int32_t kind) {
    if (!timer_arm_once(0, kind, vector_update_callback))
        logerror("m72 sound: no timer free for vector update %d\n", kind);
}

// The sample region's size, 0 when the board has none.
uint32_t sample_region_size() {
    const int32_t size = memory_region_size(MEMREGION_SOUND1);
    return memory_region_base(MEMREGION_SOUND1) && size > 0 ? static_cast<uint32_t>(size) : 0;
}

// An address folded into the sample region (whose sizes are powers of two;
// any other size wraps at its end).
uint32_t fold(uint32_t address, uint32_t size) {
    if (size == 0) return 0;
    return (size & (size - 1)) == 0 ? address & (size - 1) : address % size;
}

// The address register seen in units of 1 << shift bytes: offset 1 sets the
// unit count's high byte, any other offset its low byte.
void set_address_units(uint32_t offset, uint32_t data, int shift) {
    uint32_t v = m72_sample_address >> shift;
    if (offset == 1)
        v = (v & 0xFF) | ((data << 8) & 0xFF00);
    else
        v = (v & 0xFF00) | (data & 0xFF);
    m72_sample_address = v << shift;
}

}  // namespace

void m72_sound_vector_update(int32_t kind) {
    switch (kind) {
        case 0: m72_irq_vector = 0xFF; break;
        case 1: m72_irq_vector &= 0xEF; break;
        case 2: m72_irq_vector |= 0x10; break;
        case 3: m72_irq_vector &= 0xDF; break;
        case 4: m72_irq_vector |= 0x20; break;
        default: break;
    }
    store_irq_line_vector(1, 0, m72_irq_vector);
    drive_irq_line(1, 0, m72_irq_vector != 0xFF ? LINE_ASSERT : LINE_CLEAR);
}

void m72_sound_init() { m72_sound_vector_update(0); }

void m72_ym2151_irq_handler(int32_t irq) { arm_update(irq ? 1 : 2); }

void m72_sound_command_w(uint32_t offset, uint32_t data) {
    if (offset != 0) return;
    write_sound_latch1_w(0, data);
    arm_update(3);
}

void m72_sound_irq_ack_w(uint32_t, uint32_t) { arm_update(4); }

void m72_set_sample_start(uint32_t address) { m72_sample_address = address; }

void vigilant_sample_addr_w(uint32_t offset, uint32_t data) { set_address_units(offset, data, 0); }
void shisen_sample_addr_w(uint32_t offset, uint32_t data) { set_address_units(offset, data, 2); }
void rtype2_sample_addr_w(uint32_t offset, uint32_t data) { set_address_units(offset, data, 5); }

// The address may lie past the region (the unit-setting writes reach
// 0x1FFFE0): it is folded into the region as a write folds it. Without a
// sample region the DAC's mid level is read (and writes keep the address 0).
uint32_t m72_sample_r(uint32_t) {
    const uint32_t size = sample_region_size();
    if (size == 0) return 0x80;
    return memory_region_base(MEMREGION_SOUND1)[fold(m72_sample_address, size)];
}

void m72_sample_w(uint32_t, uint32_t data) {
    DAC_write_8bit_bipolar(0, static_cast<int32_t>(data & 0xFF));
    m72_sample_address = fold(m72_sample_address + 1, sample_region_size());
}
