// Board logic of Karate Champ: see the header.
#include "boardlogic/kchamp.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"

void (*kchamp_nibble_observer)(int32_t) = nullptr;

namespace {

int kchamp_nmi_enabled = 0;
int kchamp_sound_nmi_enabled = 0;
int kchampvs_adpcm_byte = 0;
int kchampvs_adpcm_low_next = 1;
int kchampvs_vclk_counter = 0;

}  // namespace

void kchamp_reset_state() {
    kchamp_nmi_enabled = kchamp_sound_nmi_enabled = kchampvs_adpcm_byte = kchampvs_vclk_counter = 0;
    kchampvs_adpcm_low_next = 1;
}

KchampAdpcmState kchamp_adpcm_state() {
    return {kchampvs_adpcm_byte, kchampvs_adpcm_low_next, kchampvs_vclk_counter, kchamp_sound_nmi_enabled};
}

int32_t kchamp_interrupt() { return kchamp_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }
int32_t kchamp_sound_interrupt() { return kchamp_sound_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

void kchamp_nmi_enable_w(uint32_t, uint32_t data) { kchamp_nmi_enabled = data & 1; }

// The latch is written before the interrupt is raised, so the sound CPU finds the new command
// there.
void kchamp_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0xFF);  // an IRQ with 0xFF on the data bus
}

uint32_t kchamp_sound_reset_r(uint32_t) {
    drive_reset_line(1, LINE_PULSE);
    return 0;
}

// A write with bit 0 clear pulses the sound CPU's reset line; one with it set does nothing.
void kchampvs_sound_reset_w(uint32_t, uint32_t data) {
    if (!(data & 1)) drive_reset_line(1, LINE_PULSE);
}

// Only offset 0 counts; bit 7 of its data gates the sound CPU's NMI.
void kchamp_sound_control_w(uint32_t offset, uint32_t data) {
    if (offset == 0) kchamp_sound_nmi_enabled = (data >> 7) & 1;
}

// A new byte starts at its low nibble, even if the high half of the old one was not yet played.
void kchampvs_adpcm_data_w(uint32_t, uint32_t data) {
    kchampvs_adpcm_byte = static_cast<int>(data & 0xFF);
    kchampvs_adpcm_low_next = 1;
}

void kchampvs_adpcm_control_w(uint32_t, uint32_t data) {
    MSM5205_reset_w(0, !(data & 1));
    kchamp_sound_nmi_enabled = (data >> 1) & 1;
}

// Each call plays one nibble, low half first: 0xA5 gives 5, then 0xA. Every second call raises the
// sound CPU's NMI if enabled, which gives it the chance to supply the next byte. That phase has
// its own counter, which a data write leaves alone.
void kchampvs_adpcm_vclk(int32_t) {
    const int nibble = kchampvs_adpcm_low_next ? kchampvs_adpcm_byte & 0x0F : kchampvs_adpcm_byte >> 4;
    if (kchamp_nibble_observer) kchamp_nibble_observer(nibble);
    MSM5205_data_nibble_w(0, nibble);
    kchampvs_adpcm_low_next ^= 1;
    const int was = kchampvs_vclk_counter;
    kchampvs_vclk_counter ^= 1;
    if (was && kchamp_sound_nmi_enabled) raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}
