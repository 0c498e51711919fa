// Senjyo and Star Force sound board: see the header.
#include "boardsound/senjyo.h"

#include <cstddef>
#include <vector>

#include "boardlogic/z80fmly.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/sndintrf.h"
#include "cpu/z80/z80.h"

// Turns the period of a CTC channel into an audible square wave. Start claims a mixer channel,
// configures the CTC and PIO, then loops a fixed wave at volume 0; updates retune that loop and
// volume writes set its loudness. These routines share the channel number, which stays negative
// until start has claimed one.
const CustomConfig senjyo_tone_interface = {senjyo_tone_start, senjyo_tone_stop, senjyo_tone_update};

const Z80DaisyChainEntry senjyo_daisy_chain[] = {
    {PIO_reset_chip, PIO_daisy_interrupt_entry, PIO_daisy_reti, 0},
    {CTC_reset_chip, CTC_daisy_interrupt_entry, CTC_daisy_reti, 0},
    {nullptr, nullptr, nullptr, -1},
};

int32_t senjyo_tone_channel = -1;
int32_t senjyo_tone_frequency = 1000;
int32_t senjyo_tone_volume = 0;

namespace {

constexpr int32_t WAVE_LENGTH = 10000;
std::vector<int8_t> tone_wave;

// Filled at start, because its clock comes from the running machine's CPU slot 1.
CtcConfig ctc_config;
const PioConfig pio_config = {1, {senjyo_pio_irq, nullptr}, nullptr, nullptr};

}  // namespace

void senjyo_pio_irq(int32_t state) { raise_cpu_interrupt(1, state); }
void senjyo_ctc_irq(int32_t state) { raise_cpu_interrupt(1, 0x100 | state); }

void senjyo_tone_volume_w(uint32_t, uint32_t data) {
    // Scales the 4-bit level to 0-100 with integer division: 15 gives 100, 8 gives 53.
    senjyo_tone_volume = static_cast<int32_t>(data & 15) * 100 / 15;
    if (senjyo_tone_channel >= 0) mixer_channel_volume_set(senjyo_tone_channel, senjyo_tone_volume);
}

int32_t senjyo_tone_start(const SoundSlot*) {
    senjyo_tone_channel = mixer_claim_channel(15);
    if (senjyo_tone_channel < 0) return 1;
    mixer_channel_name_set(senjyo_tone_channel, "Tone");
    ctc_config = CtcConfig{};
    ctc_config.count = 1;
    ctc_config.clock[0] = Machine->drv ? Machine->drv->cpu[1].clock : 0;
    ctc_config.no_timer_mask[0] = 4;  // channel 2 only sets the pitch
    ctc_config.interrupt_callback[0] = senjyo_ctc_irq;
    ctc_config.zero_count0[0] = CTC_chip0_trigger1_w;
    CTC_configure(&ctc_config);
    PIO_configure(&pio_config);
    try {
        tone_wave.assign(WAVE_LENGTH, 0);
    } catch (...) {
        return 1;
    }
    // Eight samples at 0, then eight at 127; 10,000 samples hold exactly 625 such cycles, so the
    // loop has no seam.
    for (int32_t i = 0; i < WAVE_LENGTH; i++) tone_wave[static_cast<size_t>(i)] = (i & 8) ? 127 : 0;
    senjyo_tone_volume = 0;
    mixer_channel_volume_set(senjyo_tone_channel, 0);
    mixer_channel_play_8bit(senjyo_tone_channel, tone_wave.data(), WAVE_LENGTH, senjyo_tone_frequency, 1);
    return 0;
}

void senjyo_tone_stop() {
    // Playback stops before the wave is freed, since the mixer was given a raw pointer to its
    // data.
    if (senjyo_tone_channel >= 0) mixer_channel_stop(senjyo_tone_channel);
    tone_wave.clear();
    tone_wave.shrink_to_fit();
}

void senjyo_tone_update() {
    if (Machine->sample_rate == 0 || senjyo_tone_channel < 0) return;
    const double period = CTC_get_period(0, 2);
    // A period of 1/2048 s gives 2,048 samples a second, heard as 128 Hz; the test avoids dividing
    // by zero.
    senjyo_tone_frequency = period > 0.0 ? static_cast<int32_t>(1.0 / period) : 0;
    mixer_channel_frequency_set(senjyo_tone_channel, senjyo_tone_frequency);
}

void senjyo_tone_reset_state() {
    senjyo_tone_frequency = 1000;
    senjyo_tone_volume = 0;
}
