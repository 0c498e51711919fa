// Logic of the Berzerk and Frenzy boards: see the header.
#include "boardlogic/berzerk.h"

#include <cstring>

#include "boardsound/berzerk.h"
#include "boardvideo/berzerk.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "video/generic.h"

// Paces the board's interrupts and applies a shift, flip and logic step to bytes on their way into
// video RAM. The control write sets up that step and clears its carry and collision state, so it
// comes before a run of magic RAM writes. Those writes leave a collision flag, which the CPU reads
// back in one byte with the phase bit kept by the interrupt generator. The enable ports only set
// flags, which the generator consults on its next call.
uint8_t* berzerk_nvram = nullptr;
int32_t berzerk_nvram_size = 0;
uint8_t* berzerk_magicram = nullptr;
uint8_t berzerk_magicram_control = 0;
int32_t berzerk_last_shift_data = 0;
int32_t berzerk_collision = 0;
int32_t berzerk_irq_enabled = 0, berzerk_nmi_enabled = 0, berzerk_int_count = 0, berzerk_int_phase = 0;

void berzerk_reset_for_test() {
    berzerk_magicram_control = 0;
    berzerk_last_shift_data = berzerk_collision = 0;
    berzerk_irq_enabled = berzerk_nmi_enabled = berzerk_int_count = berzerk_int_phase = 0;
    berzerk_sound_reset_for_test();
}

// Leaves the magic RAM control, carry and collision alone; a control write clears the last two.
void berzerk_machine_init() {
    // The unused top of the program space reads as open bus.
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The size test keeps the fill, 0x3800 to 0x3FFF, inside the region.
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x4000) std::memset(rom + 0x3800, 0xFF, 0x800);
    berzerk_irq_enabled = berzerk_nmi_enabled = berzerk_int_phase = berzerk_int_count = 0;
}

// Eight calls a frame: NMIs at counts 0-2 and 4-6, IRQs (vector 0xFC) at 3
// and 7. The phase bit reads 1 after the fourth and the seventh.
int32_t berzerk_interrupt() {
    // Count and phase advance even while interrupts are disabled, so enabling one midway through a
    // frame does not shift the sequence.
    const int32_t k = berzerk_int_count;
    if (k == 3 || k == 7) {
        berzerk_int_count = k == 3 ? 4 : 0;
        berzerk_int_phase = k == 3 ? 1 : 0;
        return berzerk_irq_enabled ? 0xFC : interrupt_gen_none();
    }
    berzerk_int_count = (k + 1) & 7;
    berzerk_int_phase = k == 6 ? 1 : 0;
    return berzerk_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none();
}

void berzerk_irq_enable_w(uint32_t, uint32_t data) { berzerk_irq_enabled = static_cast<int32_t>(data & 0xFF); }
void berzerk_nmi_enable_w(uint32_t, uint32_t) { berzerk_nmi_enabled = 1; }
void berzerk_nmi_disable_w(uint32_t, uint32_t) { berzerk_nmi_enabled = 0; }
// The read itself is the switch; the returned 0 carries no information.
uint32_t berzerk_nmi_enable_r(uint32_t) {
    berzerk_nmi_enabled = 1;
    return 0;
}
uint32_t berzerk_nmi_disable_r(uint32_t) {
    berzerk_nmi_enabled = 0;
    return 0;
}
uint32_t berzerk_led_on_r(uint32_t) {
    host_led_set(0, 1);
    return 0;
}
uint32_t berzerk_led_off_r(uint32_t) {
    host_led_set(0, 0);
    return 0;
}

// Reading does not clear the collision, so repeated reads agree on bit 7 until the next control
// write.
uint32_t berzerk_collision_r(uint32_t) {
    return static_cast<uint32_t>(berzerk_int_phase | (berzerk_collision ? 0x80 : 0));
}

void berzerk_magicram_control_w(uint32_t, uint32_t data) {
    berzerk_magicram_control = static_cast<uint8_t>(data);
    berzerk_last_shift_data = 0;
    berzerk_collision = 0;
}

uint8_t berzerk_reverse_byte(uint8_t v) {
    uint8_t r = 0;
    for (int i = 0; i < 8; i++) r = static_cast<uint8_t>(r | ((v >> i) & 1) << (7 - i));
    return r;
}

void berzerk_magicram_w(uint32_t offset, uint32_t data) {
    if (!videoram || static_cast<int32_t>(offset) >= videoram_size) return;
    const uint32_t d = data & 0xFF;
    const uint32_t control = berzerk_magicram_control;
    // The previous byte's low bits enter at the top: after 0x01, writing 0x80 with a shift of 1
    // gives 0x0180 >> 1, stored as 0xC0.
    uint8_t v = static_cast<uint8_t>(((static_cast<uint32_t>(berzerk_last_shift_data) << 8) | d) >> (control & 7));
    if (control & 0x08) v = berzerk_reverse_byte(v);
    // Keeps the byte as written, before shift and flip, because the next write shifts these raw
    // bits in.
    berzerk_last_shift_data = static_cast<int32_t>(d);
    const uint8_t w = videoram[offset];
    // Tests the old screen byte against the shifted source, whatever operation follows, so it must
    // precede the store. Once non-zero it sticks: 0xC0 over 0x40 leaves 0x40.
    if (!berzerk_collision) berzerk_collision = w & v;
    uint8_t r = 0;
    // With v 0xC0 and w 0x40, operation 9 stores 0x80.
    switch (control >> 4) {
        case 0: r = v; break;
        case 1: r = v | w; break;
        case 2: r = v | static_cast<uint8_t>(~w); break;
        case 3: r = 0xFF; break;
        case 4: r = v & w; break;
        case 5: r = w; break;
        case 6: r = static_cast<uint8_t>(~(v ^ w)); break;
        case 7: r = static_cast<uint8_t>(~v) | w; break;
        case 8: r = v & static_cast<uint8_t>(~w); break;
        case 9: r = v ^ w; break;
        case 10: r = static_cast<uint8_t>(~w); break;
        case 11: r = static_cast<uint8_t>(~(v & w)); break;
        case 12: r = 0; break;
        case 13: r = static_cast<uint8_t>(~v) & w; break;
        case 14: r = static_cast<uint8_t>(~(v | w)); break;
        default: r = static_cast<uint8_t>(~v); break;
    }
    if (berzerk_magicram) berzerk_magicram[offset] = r;
    berzerk_videoram_w(offset, r);
}

// A file of exactly 512 bytes is taken back; anything else is ignored and
// the RAM keeps what it holds.
void berzerk_nvram_handler(HostFile* file, int32_t read_or_write) {
    // Both directions need the full size, so a smaller RAM is neither saved nor loaded.
    if (!berzerk_nvram || berzerk_nvram_size < BERZERK_NVRAM_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, berzerk_nvram, BERZERK_NVRAM_BYTES);
        return;
    }
    nvram_read_exact(file, berzerk_nvram, BERZERK_NVRAM_BYTES);
}
