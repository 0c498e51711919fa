// Donkey Kong board sound: see the header.
#include "boardsound/dkong.h"

#include <cmath>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"

namespace {

// Connects the main CPU to the I8035 sound program and to recorded samples. Main-CPU writes set
// the latch, T0, T1 and port-2 bits and raise the interrupt; the sound program reads them, fetches
// paged ROM data and answers through the DAC and the control port. The control write sets the
// page, decay and status values that the ROM reader, the DAC writer and dkong_status_in2_r use
// later. The sample triggers work apart from this, each comparing a write with the value it
// remembers.
const char* dkong_sample_names[] = {"*dkong", "effect00.wav", "effect01.wav", "effect02.wav", nullptr};
// The triggers number samples from the entry after the starred one, so jump.wav is 0 and
// snapjaw.wav is 7; reordering the list changes what they play.
const char* dkongjr_sample_names[] = {"*dkongjr", "jump.wav",  "land.wav", "roar.wav",    "climb.wav",
                                      "death.wav", "drop.wav", "walk.wav", "snapjaw.wav", nullptr};

// The sound board's values outlive machine resets and games.
int32_t page = 0;  // bits 0-2 the ROM page, bit 6 the latch select
int32_t port1_in = 0xFF;
int32_t port2_in = 0xFF;
int32_t t0_in = 1, t1_in = 1;
int32_t decay = 0;
int32_t status = 0;
double decay_time = 0.0;
double envelope = 0.0;
int32_t last_dac = 0;

// Trigger memories: the three effects, then dkongjr's eight.
int32_t effect_prev[3] = {0, 0, 0};
// JR_TRIGGERS must stay last: its value, 7, sizes jr_prev. The walk flag is kept apart because it
// is a level that the climb trigger reads.
enum { JUMP, ROAR, DROP, CLIMB, DEATH, LAND, SNAPJAW, JR_TRIGGERS };
int32_t jr_prev[JR_TRIGGERS] = {};
int32_t walk = 0;

// True when the trigger's value changed (and remembers it).
bool changed(int32_t& previous, uint32_t data) {
    // Only the low byte is compared, so 0x100 after 0 is no change. A return to 0 is remembered
    // too, which lets the next non-zero write trigger again.
    const int32_t v = static_cast<int32_t>(data & 0xFF);
    if (v == previous) return false;
    previous = v;
    return true;
}

}  // namespace

const DACConfig dkong_dac_interface = {1, {55}};
const SamplesConfig dkong_samples_interface = {8, 25, dkong_sample_names};
const SamplesConfig dkongjr_samples_interface = {8, 25, dkongjr_sample_names};

uint32_t dkong_status_in2_r(uint32_t) { return (read_input_port(2) | (status << 6)) & 0xFF; }

// Flips only the low four bits, so 0x13 is latched as 0x1C; dkongjr's writer below latches the
// byte unchanged.
void dkong_tune_latch_w(uint32_t offset, uint32_t data) { write_sound_latch1_w(offset, (data ^ 0x0F) & 0xFF); }
void dkongjr_tune_latch_w(uint32_t offset, uint32_t data) { write_sound_latch1_w(offset, data & 0xFF); }

void dkong_snd_p2_bit5_w(uint32_t, uint32_t data) {
    // The input is active low: writing 1 clears bit 5 (0xFF becomes 0xDF) and writing 0 sets it,
    // with the other bits kept.
    port2_in = (port2_in & ~0x20) | static_cast<int32_t>(((data ^ 1) & 1) << 5);
}
void dkongjr_snd_p2_bit6_w(uint32_t, uint32_t data) {
    port2_in = (port2_in & ~0x40) | static_cast<int32_t>(((data ^ 1) & 1) << 6);
}
void dkong_snd_t0_w(uint32_t, uint32_t data) { t0_in = static_cast<int32_t>(~data & 1); }
void dkong_snd_t1_w(uint32_t, uint32_t data) { t1_in = static_cast<int32_t>(~data & 1); }

void dkong_sound_irq_w(uint32_t, uint32_t data) {
    // Writing 0 raises nothing, and it doesn't withdraw an earlier request either.
    if (data & 0xFF) raise_cpu_interrupt(1, i8035_core_ops.irq_int_code);
}

void dkong_effect_sample_w(uint32_t offset, uint32_t data) {
    // The offset indexes effect_prev, which has three entries, and then serves as both channel and
    // sample number.
    if (offset > 2) return;
    if (changed(effect_prev[offset], data) && effect_prev[offset] != 0)
        sample_start(static_cast<int32_t>(offset), static_cast<int32_t>(offset), 0);
}

void dkongjr_jump_sample_w(uint32_t, uint32_t data) {
    if (changed(jr_prev[JUMP], data) && jr_prev[JUMP]) sample_start(6, 0, 0);
}
void dkongjr_roar_sample_w(uint32_t, uint32_t data) {
    // Roar and drop share channel 7, the one that the death, land and snapjaw triggers stop.
    if (changed(jr_prev[ROAR], data) && jr_prev[ROAR]) sample_start(7, 2, 0);
}
void dkongjr_drop_sample_w(uint32_t, uint32_t data) {
    if (changed(jr_prev[DROP], data) && jr_prev[DROP]) sample_start(7, 5, 0);
}
void dkongjr_climb_sample_w(uint32_t, uint32_t data) {
    // The walk flag picks the sample, 3 for 0 and 6 for 1; with other values nothing starts.
    if (!changed(jr_prev[CLIMB], data) || !jr_prev[CLIMB]) return;
    if (walk == 0) sample_start(3, 3, 0);
    if (walk == 1) sample_start(3, 6, 0);
}
void dkongjr_death_sample_w(uint32_t, uint32_t data) {
    if (!changed(jr_prev[DEATH], data)) return;
    if (jr_prev[DEATH]) sample_stop(7);
    sample_start(6, 4, 0);
}
void dkongjr_land_sample_w(uint32_t, uint32_t data) {
    if (!changed(jr_prev[LAND], data)) return;
    if (jr_prev[LAND]) sample_stop(7);
    sample_start(4, 1, 0);
}
void dkongjr_snapjaw_sample_w(uint32_t, uint32_t data) {
    if (!changed(jr_prev[SNAPJAW], data)) return;
    if (jr_prev[SNAPJAW]) sample_stop(7);
    sample_start(4, 7, 0);
}
void dkongjr_walk_flag_w(uint32_t, uint32_t data) { walk = static_cast<int32_t>(data & 0xFF); }

// The upper half of the 0x1000-byte sound ROM region holds eight 256-byte
// pages; with bit 6 of the page value set, offset 0x20 reads the latch.
uint32_t dkong_snd_rom_r(uint32_t offset) {
    offset &= 0xFF;
    if ((page & 0x40) && offset == 0x20) return read_sound_latch1_r(0);
    const uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    // Page 3, offset 0x10 reads 0x800 + 0x300 + 0x10 = 0xB10; page 7, offset 0xFF reaches 0xFFF,
    // the region's last byte.
    const uint32_t at = 0x800 + static_cast<uint32_t>(page & 7) * 256 + offset;
    if (!rom || at >= static_cast<uint32_t>(memory_region_size(MEMREGION_CPU2))) return 0xFF;
    return rom[at];
}

uint32_t dkong_snd_p1_r(uint32_t) { return static_cast<uint32_t>(port1_in); }
uint32_t dkong_snd_p2_r(uint32_t) { return static_cast<uint32_t>(port2_in); }
uint32_t dkong_snd_t0_r(uint32_t) { return static_cast<uint32_t>(t0_in); }
uint32_t dkong_snd_t1_r(uint32_t) { return static_cast<uint32_t>(t1_in); }

// Each sample written is scaled by the envelope; while the decay flag is
// set the envelope falls by exp(-0.001) a sample.
void dkong_snd_dac_w(uint32_t, uint32_t data) {
    // The envelope is taken before decay_time moves, so the first sample after the flag is set
    // still plays at full scale. After 1,000 decaying samples decay_time is about 1.0 and a 255
    // comes out as 93.
    envelope = std::exp(0.0 - decay_time);
    last_dac = static_cast<int32_t>(static_cast<double>(data & 0xFF) * envelope);
    DAC_write_8bit_unipolar(0, last_dac);
    if (decay)
        decay_time += 0.001;
    else
        decay_time = 0.0;
}

void dkong_snd_control_w(uint32_t, uint32_t data) {
    // Bits 7 and 4 are active low. Writing 0x43 turns the decay on, selects page 3 with the latch
    // select set, and makes status 1, which the main CPU sees as bit 6 of its input port.
    decay = (data & 0x80) ? 0 : 1;
    page = static_cast<int32_t>(data & 0x47);
    status = (data & 0x10) ? 0 : 1;
}

int32_t dkong_last_dac_value() { return last_dac; }

void dkong_sound_reset_for_test() {
    page = 0;
    port1_in = port2_in = 0xFF;
    t0_in = t1_in = 1;
    decay = status = 0;
    decay_time = envelope = 0.0;
    last_dac = 0;
    for (int32_t& v : effect_prev) v = 0;
    for (int32_t& v : jr_prev) v = 0;
    walk = 0;
}
