// Mario Bros. board sound: see the header.
#include "boardsound/mario.h"

#include "core/cpuint.h"
#include "core/dac.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"

namespace {

// Holds the values that the main CPU and the sound CPU exchange through their handlers, and starts
// the effect samples. Main-CPU writes set t0 and the low bits of port1 and drive CPU 1's
// interrupt; the sound CPU reads those values back and writes the DAC. The sample triggers pass
// through changed, so writing the same value again starts nothing. Sample numbers count from the
// entry after "*mario", which makes 3 run.wav.
const char* mario_sample_names[] = {"*mario", "ice.wav", "coin.wav", "skid.wav", "run.wav", "luigirun.wav", nullptr};

// The sound board's values outlive machine resets and games.
int32_t port1 = 0xF0, port2 = 0, t0 = 0, t1 = 0;
int32_t run_prev = 0, luigirun_prev = 0;
int32_t effect_prev[8] = {};
int32_t masao_line = 0;

// Only the low byte counts. It is stored even if the caller then starts nothing, so a run trigger
// that arrives while its sample still plays is used up.
bool changed(int32_t& previous, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 0xFF);
    if (v == previous) return false;
    previous = v;
    return true;
}

}  // namespace

const DACConfig mario_dac_interface = {1, {100}};
const SamplesConfig mario_samples_interface = {3, 25, mario_sample_names};
const AY8910Config masao_ay8910_interface = {1, 2386333, {50}, {read_sound_latch1_r}, {}, {}, {}};

void mario_tune_latch_w(uint32_t offset, uint32_t data) { write_sound_latch1_w(offset, data & 0xFF); }

// The sound CPU's interrupt is a level the main CPU holds.
void mario_sound_irq_w(uint32_t, uint32_t data) { drive_irq_line(1, 0, (data & 0xFF) ? LINE_ASSERT : LINE_CLEAR); }

void masao_sound_irq_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 0xFF);
    // The interrupt comes on a step from exactly 1 to 0; a 2 followed by 0 raises none.
    if (masao_line == 1 && v == 0) raise_cpu_interrupt(1, 0xFF);
    masao_line = v;
}

void mario_snd_t0_w(uint32_t, uint32_t data) { t0 = static_cast<int32_t>(data & 0xFF); }
// The data is ORed in as written, not masked to one bit.
void mario_snd_p1_bit0_w(uint32_t, uint32_t data) { port1 = ((port1 & ~1) | static_cast<int32_t>(data)) & 0xFF; }
// Data 1 turns 0xF0 into 0xF2, while data 3 gives 0xF6, since its upper bit lands on bit 2.
void mario_snd_p1_bit1_w(uint32_t, uint32_t data) { port1 = ((port1 & ~2) | static_cast<int32_t>(data << 1)) & 0xFF; }
void mario_snd_p1_bit2_w(uint32_t, uint32_t data) { port1 = ((port1 & ~4) | static_cast<int32_t>(data << 2)) & 0xFF; }

void mario_run_sample_w(uint32_t, uint32_t data) {
    if (changed(run_prev, data) && run_prev && !sample_playing(0)) sample_start(0, 3, 0);
}
void mario_luigirun_sample_w(uint32_t, uint32_t data) {
    if (changed(luigirun_prev, data) && luigirun_prev && !sample_playing(1)) sample_start(1, 4, 0);
}
void mario_effect_sample_w(uint32_t offset, uint32_t data) {
    offset &= 7;
    if (!changed(effect_prev[offset], data) || !effect_prev[offset]) return;
    // These three effects share channel 2 and start without asking whether it is busy. The other
    // offsets only update their stored value.
    if (offset == 2) sample_start(2, 0, 0);
    if (offset == 6) sample_start(2, 1, 0);
    if (offset == 7) sample_start(2, 2, 0);
}

uint32_t mario_snd_latch_r(uint32_t) { return read_sound_latch1_r(0); }
uint32_t mario_snd_p1_r(uint32_t) { return static_cast<uint32_t>(port1); }
uint32_t mario_snd_p2_r(uint32_t) { return static_cast<uint32_t>(port2); }
uint32_t mario_snd_t0_r(uint32_t) { return static_cast<uint32_t>(t0); }
uint32_t mario_snd_t1_r(uint32_t) { return static_cast<uint32_t>(t1); }
void mario_snd_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }
void mario_snd_p1_w(uint32_t, uint32_t data) { port1 = static_cast<int32_t>(data & 0xFF); }
void mario_snd_p2_w(uint32_t, uint32_t data) { port2 = static_cast<int32_t>(data & 0xFF); }

void mario_sound_reset_for_test() {
    port1 = 0xF0;
    port2 = t0 = t1 = 0;
    run_prev = luigirun_prev = 0;
    for (int32_t& v : effect_prev) v = 0;
    masao_line = 0;
}
