// TIA sound.
//
// Hardware: two channels, each a divide-by-N counter (N = AUDF + 1, or three
// times that for the distortions 12-15) clocking a waveform chosen by AUDC:
// a square wave, the 4-bit, 5-bit or 9-bit polynomial, or those gated by the
// 5-bit polynomial or by a divide-by-31 pattern; AUDC 0 holds the volume as
// a constant level (AUDC 11, the 5-bit polynomial gating itself, turns high on
// its first clock and stays there).
//
// Emulation: one TIA clock tick per pass; an 8.8 fixed-point sample counter
// picks out the ticks that become output samples. The frame is rendered at
// the frame update into a buffer of 8,192 samples (never more), fed to one
// mixer channel. There is one generator: a machine may name the TIA once.
// The 9-bit polynomial (AUDC 8) plays 511 random bits drawn at init.
#include "soundchips/tiasound.h"

#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/random.h"
#include "core/sndintrf.h"

namespace {

constexpr uint8_t poly4[15] = {1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0};
constexpr uint8_t poly5[31] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0,
                               1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1};
constexpr uint8_t div31[31] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

uint8_t AUDV[2], AUDF[2], AUDC[2];
uint16_t sample_step;
uint16_t sample_counter;
uint8_t random_bits[511];
uint8_t divider_max[2];
uint16_t poly9_pos[2];
uint8_t poly5_pos[2];
uint8_t poly4_pos[2];
uint8_t divider_count[2];
uint8_t output[2];

const TIAConfig* config = nullptr;
int32_t channel = -1;
std::unique_ptr<int16_t[]> buffer;
int32_t buffer_position = 0;

// One TIA clock tick of both channels.
inline void tick() {
    for (int32_t ch = 0; ch < 2; ch++) {
        if (divider_count[ch] > 1) {
            divider_count[ch]--;
        } else if (divider_count[ch] == 1) {
            divider_count[ch] = divider_max[ch];
            poly5_pos[ch] = static_cast<uint8_t>((poly5_pos[ch] + 1) % 31);
            const uint8_t control = AUDC[ch];
            const bool clocked = !(control & 0x02) || (!(control & 0x01) && div31[poly5_pos[ch]]) ||
                                 ((control & 0x01) && poly5[poly5_pos[ch]]);
            if (clocked) {
                if (control & 0x04) {
                    output[ch] = output[ch] ? 0 : AUDV[ch];
                } else if (control == 0x08) {
                    poly9_pos[ch] = static_cast<uint16_t>((poly9_pos[ch] + 1) % 511);
                    output[ch] = random_bits[poly9_pos[ch]] ? AUDV[ch] : 0;
                } else if (control & 0x08) {
                    output[ch] = poly5[poly5_pos[ch]] ? AUDV[ch] : 0;
                } else {
                    poly4_pos[ch] = static_cast<uint8_t>((poly4_pos[ch] + 1) % 15);
                    output[ch] = poly4[poly4_pos[ch]] ? AUDV[ch] : 0;
                }
            }
        }
    }
}

// Advances to the next output sample and returns its level.
inline int32_t next_level() {
    for (;;) {
        tick();
        sample_counter = static_cast<uint16_t>(sample_counter - 256);
        if (sample_counter < 256) {
            sample_counter = static_cast<uint16_t>(sample_counter + sample_step);
            return output[0] + output[1];
        }
    }
}

}  // namespace

void TIA_init_generator(uint16_t clock, uint16_t rate) {
    for (uint8_t& b : random_bits) b = static_cast<uint8_t>(vorn_rand() & 1);
    sample_step = rate ? static_cast<uint16_t>((static_cast<uint32_t>(clock) * 256) / rate) : 0;
    sample_counter = 0;
    for (int32_t ch = 0; ch < 2; ch++) {
        output[ch] = divider_count[ch] = divider_max[ch] = 0;
        AUDC[ch] = AUDF[ch] = AUDV[ch] = 0;
        poly4_pos[ch] = poly5_pos[ch] = 0;
        poly9_pos[ch] = 0;
    }
}

void TIA_write_register(uint16_t address, uint8_t data) {
    int32_t ch;
    switch (address) {
    case 0x15: AUDC[0] = data & 15; ch = 0; break;
    case 0x16: AUDC[1] = data & 15; ch = 1; break;
    case 0x17: AUDF[0] = data & 31; ch = 0; break;
    case 0x18: AUDF[1] = data & 31; ch = 1; break;
    case 0x19: AUDV[0] = static_cast<uint8_t>((data & 15) * 4); ch = 0; break;
    case 0x1A: AUDV[1] = static_cast<uint8_t>((data & 15) * 4); ch = 1; break;
    default: return;
    }
    uint8_t divider;
    if (AUDC[ch] == 0) {
        divider = 0;
        output[ch] = AUDV[ch];
    } else {
        divider = static_cast<uint8_t>(AUDF[ch] + 1);
        if ((AUDC[ch] & 0x0C) == 0x0C) divider = static_cast<uint8_t>(divider * 3);
    }
    if (divider != divider_max[ch]) {
        divider_max[ch] = divider;
        // A running count finishes first, unless the channel turns to or
        // from a constant level.
        if (divider_count[ch] == 0 || divider == 0) divider_count[ch] = divider;
    }
}

void TIA_render(int16_t* out, uint16_t length) {
    for (uint32_t i = 0; i < length; i++) out[i] = static_cast<int16_t>(next_level() * 256);
}

void TIA_render_8bit(uint8_t* out, uint16_t length) {
    for (uint32_t i = 0; i < length; i++) out[i] = static_cast<uint8_t>(next_level());
}

int32_t TIA_start(const SoundSlot* slot) {
    const TIAConfig* cfg = slot ? static_cast<const TIAConfig*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("TIA: no configuration\n");
        return 1;
    }
    if (config) {
        logerror("TIA: only one TIA sound slot is supported\n");
        return 1;
    }
    const int32_t rate = Machine->sample_rate;
    if (rate == 0) {
        config = cfg;
        return 0;
    }
    if ((rate & 0xFFFF) == 0) {
        logerror("TIA: sample rate %d cannot be used (its low 16 bits are 0)\n", rate);
        return 1;
    }
    channel = mixer_claim_channel(cfg->level);
    if (channel < 0) {
        logerror("TIA: no mixer channel\n");
        return 1;
    }
    buffer.reset(new (std::nothrow) int16_t[TIA_BUFFER_SAMPLES]());
    if (!buffer) {
        logerror("TIA: cannot allocate the sample buffer\n");
        return 1;
    }
    config = cfg;
    buffer_position = 0;
    mixer_channel_name_set(channel, sound_slot_name(slot));
    TIA_init_generator(static_cast<uint16_t>(cfg->clock), static_cast<uint16_t>(rate));
    return 0;
}

void TIA_stop() {
    buffer.reset();
    config = nullptr;
    channel = -1;
}

void TIA_update() {
    if (Machine->sample_rate == 0 || !buffer) return;
    uint32_t n = mixer_samples_this_frame();
    if (n > static_cast<uint32_t>(TIA_BUFFER_SAMPLES)) n = TIA_BUFFER_SAMPLES;
    if (static_cast<uint32_t>(buffer_position) < n)
        TIA_render(buffer.get() + buffer_position, static_cast<uint16_t>(n - static_cast<uint32_t>(buffer_position)));
    buffer_position = 0;
    mixer_channel_feed_16bit(channel, buffer.get(), static_cast<int32_t>(n * 2), Machine->sample_rate);
}
