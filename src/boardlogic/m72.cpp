// Irem M72 board logic.
#include "boardlogic/m72.h"

#include <cstddef>
#include <cstring>

#include "boardsound/m72.h"
#include "boardvideo/m72.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"

uint8_t m72_vblank_vector = 0;
uint8_t m72_raster_vector = 0;

namespace {

// Each table is indexed by the byte the game writes, and the entry is the start position handed to
// the sound code. For bchopper a write of 2 starts at 0x2510, and a write of 6 lies past the end
// and does nothing.
constexpr uint32_t bchopper_samples[] = {0x0000, 0x0010, 0x2510, 0x6510, 0x8510, 0x9310};
constexpr uint32_t nspirit_samples[] = {0x0000, 0x0020, 0x2020, 0x0000, 0x5720, 0x0000, 0x7B60, 0x9B60, 0xC360};
constexpr uint32_t imgfight_samples[] = {0x0000, 0x0020, 0x44E0, 0x98A0, 0xC820, 0xF7A0, 0x108C0};
constexpr uint32_t loht_samples[] = {0x0000, 0x0020, 0x0000, 0x2C40, 0x4320, 0x7120, 0xB200};
constexpr uint32_t xmultipl_samples[] = {0x0000, 0x0020, 0x1A40};
constexpr uint32_t dbreed_samples[] = {0x0000, 0x0020, 0x2C40, 0x8160, 0xC8C0, 0xFFE0, 0x13000, 0x15820, 0x15F40};
constexpr uint32_t gallop_samples[] = {
    0x00000, 0x00040, 0x01360, 0x02580, 0x04F20, 0x06240, 0x076E0, 0x08660, 0x092A0, 0x09BA0, 0x0A560,
    0x0CEE0, 0x0DE20, 0x0E620, 0x0F1C0, 0x10240, 0x11380, 0x127A0, 0x13C40, 0x140A0, 0x16760, 0x17E40,
    0x18EE0, 0x19F60, 0x1BBC0, 0x1CEE0, 0x1E320, 0,       0,       0,       0};

// N is deduced from the table, so the bound follows when entries are added or removed.
template <size_t N>
void trigger(const uint32_t (&table)[N], uint32_t data) {
    if (data < N) m72_set_sample_start(table[data]);
}

// Shared body of the two control ports. log_mask picks the bits worth a log line: 0xEC leaves out
// the coin bits 0 and 1 and the reset bit 4, while 0xFC also logs bit 4, which has no effect when
// sound_reset is false.
void control(uint32_t offset, uint32_t data, uint32_t log_mask, bool sound_reset) {
    if (offset == 1) {
        if (data) logerror("write %02x to port 03\n", data);
        return;
    }
    if (offset != 0) return;
    if (data & log_mask) logerror("write %02x to port 02\n", data);
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    // Bit 4 set lets the sound CPU run and clear holds it in reset, so 0x11 counts a coin with the
    // CPU running and 0x01 counts one while holding it.
    if (sound_reset) drive_reset_line(1, (data & 0x10) ? LINE_CLEAR : LINE_ASSERT);
}

void set_vectors(uint8_t vblank, uint8_t raster) {
    m72_vblank_vector = vblank;
    m72_raster_vector = raster;
}

}  // namespace

uint32_t m72_sound_ram_r(uint32_t offset) { return m72_sound_ram && offset < 0x10000 ? m72_sound_ram[offset] : 0xFF; }
void m72_sound_ram_w(uint32_t offset, uint32_t data) {
    if (m72_sound_ram && offset < 0x10000) m72_sound_ram[offset] = static_cast<uint8_t>(data);
}

void m72_control_w(uint32_t offset, uint32_t data) { control(offset, data, 0xEC, true); }
void m72_coin_control_w(uint32_t offset, uint32_t data) { control(offset, data, 0xFC, false); }

int32_t m72_slice_interrupt() {
    const int line = 255 - interrupt_loop_index();
    if (line == 255) {
        m72_scroll_line = 0;
        // Both interrupts share CPU 0's single IRQ line and differ only by vector, so the vector
        // must be latched before the request is returned.
        irq_vector_latch_w(0, m72_vblank_vector);
        return interrupt_gen_irq();
    }
    if (line + 128 == m72_raster_irq_position) {
        m72_scroll_line = line + 1;
        irq_vector_latch_w(0, m72_raster_vector);
        return interrupt_gen_irq();
    }
    return interrupt_gen_none();
}

// This start also zeroes both layers' scroll arrays; the low variant changes only the vectors and
// leaves the scroll as it was.
void m72_machine_start() {
    set_vectors(0x20, 0x22);
    std::memset(m72_scrollx1, 0, sizeof(m72_scrollx1));
    std::memset(m72_scrolly1, 0, sizeof(m72_scrolly1));
    m72_sound_init();
}

void m72_machine_start_low() {
    set_vectors(0x08, 0x0A);
    m72_sound_init();
}

void bchopper_sample_trigger_w(uint32_t, uint32_t data) { trigger(bchopper_samples, data); }
void nspirit_sample_trigger_w(uint32_t, uint32_t data) { trigger(nspirit_samples, data); }
void imgfight_sample_trigger_w(uint32_t, uint32_t data) { trigger(imgfight_samples, data); }
void loht_sample_trigger_w(uint32_t, uint32_t data) { trigger(loht_samples, data); }
void xmultipl_sample_trigger_w(uint32_t, uint32_t data) { trigger(xmultipl_samples, data); }
void dbreed_sample_trigger_w(uint32_t, uint32_t data) { trigger(dbreed_samples, data); }
void gallop_sample_trigger_w(uint32_t, uint32_t data) { trigger(gallop_samples, data); }

// Each init puts its own game's trigger on the single write port 0xC0 of CPU 0, so the sample
// table is chosen once, at game init.
void bchopper_init() { insert_port_write_handler(0, 0xC0, 0xC0, bchopper_sample_trigger_w); }
void nspirit_init() { insert_port_write_handler(0, 0xC0, 0xC0, nspirit_sample_trigger_w); }
void imgfight_init() { insert_port_write_handler(0, 0xC0, 0xC0, imgfight_sample_trigger_w); }
void loht_init() { insert_port_write_handler(0, 0xC0, 0xC0, loht_sample_trigger_w); }
void xmultipl_init() { insert_port_write_handler(0, 0xC0, 0xC0, xmultipl_sample_trigger_w); }
void dbreed_init() { insert_port_write_handler(0, 0xC0, 0xC0, dbreed_sample_trigger_w); }
void gallop_init() { insert_port_write_handler(0, 0xC0, 0xC0, gallop_sample_trigger_w); }
