// Meadows board sound: counter 1 divides 19,531 Hz by its 4-bit preset with a
// 4-bit amplitude (plus the sound CPU's FLAG output), counter 2 divides
// 156,250 Hz by its 8-bit preset, optionally by 2 again; each plays a looping
// two-sample square wave at twice its tone. The DAC holds its last value
// while disabled and outputs it once enabled.
#include "boardsound/meadows.h"

#include "core/dac.h"
#include "core/errorlog.h"
#include "core/mixer.h"
#include "core/sndintrf.h"
#include "cpu/s2650/s2650.h"

// Turns the sound CPU's register writes into mixer settings and DAC output. meadows_sound_w stores
// a changed latch and calls meadows_sh_update, which compares the latches with the copies from its
// previous run and reprograms only what differs. DAC writes skip that step and go straight out
// through meadows_sh_dac_w. Latches and frequencies are file statics that the start and the stop
// leave alone; only the channel number follows them.
const CustomConfig meadows_custom_interface = {meadows_sh_start, meadows_sh_stop, nullptr};

namespace {

constexpr int32_t BASE_CTR1 = 19531;   // 5 MHz / 256
constexpr int32_t BASE_CTR2 = 156250;  // 5 MHz / 32
const int8_t waveform[2] = {-120, 120};

uint8_t ctr1_latch = 0, ctr2_latch = 0, sound_enables = 0;
uint8_t latched_ctr1 = 0, latched_ctr2 = 0, latched_enables = 0;
int32_t dac_value = 0, dac_enabled = 0;
int32_t ctr1_freq = 1000, ctr2_freq = 1000;
int32_t channel = -1;

}  // namespace

void meadows_sound_reset_for_test() {
    // The channel number stays, so channels claimed by a start can still be stopped after the
    // reset.
    ctr1_latch = ctr2_latch = sound_enables = 0;
    latched_ctr1 = latched_ctr2 = latched_enables = 0;
    dac_value = dac_enabled = 0;
    ctr1_freq = ctr2_freq = 1000;
}

MeadowsSoundState meadows_sound_state() {
    return {ctr1_latch, ctr2_latch, sound_enables, dac_value, dac_enabled, ctr1_freq, ctr2_freq};
}

int32_t meadows_sh_start(const SoundSlot*) {
    const int32_t levels[2] = {255, 255};
    channel = mixer_claim_channels(2, levels);
    if (channel < 0) return 1;
    mixer_channel_name_set(channel, "Counter 1");
    mixer_channel_name_set(channel + 1, "Counter 2");
    const int32_t freqs[2] = {ctr1_freq, ctr2_freq};
    for (int i = 0; i < 2; i++) {
        // Both loops start silent; later updates change only their rate and volume.
        mixer_channel_volume_set(channel + i, 0);
        mixer_channel_play_8bit(channel + i, waveform, 2, 2 * freqs[i], 1);
    }
    return 0;
}

void meadows_sh_stop() {
    // Lets a stop follow a failed start or another stop.
    if (channel < 0) return;
    mixer_channel_stop(channel);
    mixer_channel_stop(channel + 1);
    channel = -1;
}

void meadows_sh_update() {
    if (ctr1_latch != latched_ctr1 || sound_enables != latched_enables) {
        // The latch holds the preset inverted: latch 0x5A gives preset 5 and 19,531 / 6 = 3,255
        // Hz. A low nibble of 15 gives preset 0, which mutes the counter and keeps its last
        // frequency.
        const int32_t preset = ~ctr1_latch & 0x0F;
        int32_t amp = 0;
        if (preset) {
            ctr1_freq = BASE_CTR1 / (preset + 1);
            // The nibble's share is at most 15 * 8 = 120, so the OR with 128 adds the two. High
            // nibble 5 with FLAG set gives 168, a volume of 65. FLAG is read only here, so a
            // change of it alone waits for the next latch or enable change.
            amp = ((sound_enables & 0x08) ? ((ctr1_latch >> 4) & 0x0F) * 8 : 0) | (s2650_read_flag_pin() ? 128 : 0);
        }
        logerror("meadows ctr1 channel #%d preset:%3d freq:%5d amp:%d\n", channel, preset, ctr1_freq, amp);
        if (channel >= 0) {
            mixer_channel_frequency_set(channel, 2 * ctr1_freq);
            mixer_channel_volume_set(channel, amp * 100 / 255);
        }
    }
    if (ctr2_latch != latched_ctr2 || sound_enables != latched_enables) {
        const int32_t preset = ctr2_latch ^ 0xFF;
        // Latch 0xF0 gives preset 15: 156,250 / 16 / 2 = 4,882 Hz, or 2,441 Hz with enable bit 0
        // clear. The divisor stays within 1 to 256.
        int32_t freq = BASE_CTR2 / (preset + 1) / 2;
        if (!(sound_enables & 0x01)) freq /= 2;
        int32_t amp = 0;
        if (ctr2_latch != 0xFF) {
            ctr2_freq = freq;
            amp = (sound_enables & 0x02) ? 160 : 0;
        }
        logerror("meadows ctr2 channel #%d preset:%3d freq:%5d amp:%d\n", channel + 1, preset, ctr2_freq, amp);
        if (channel >= 0) {
            mixer_channel_frequency_set(channel + 1, 2 * ctr2_freq);
            mixer_channel_volume_set(channel + 1, amp * 100 / 255);
        }
    }
    if (sound_enables != latched_enables) {
        dac_enabled = (sound_enables >> 2) & 1;
        DAC_write_8bit_unipolar(0, dac_enabled ? dac_value : 0);
    }
    // Copied last, because all three comparisons above need the previous enables.
    latched_ctr1 = ctr1_latch;
    latched_ctr2 = ctr2_latch;
    latched_enables = sound_enables;
}

void meadows_sh_dac_w(int32_t value) {
    dac_value = value;
    DAC_write_8bit_unipolar(0, dac_enabled ? (value & 0xFF) : 0);
}

void meadows_sound_w(uint32_t offset, uint32_t data) {
    const uint8_t v = uint8_t(data);
    switch (offset & 3) {
        // The register is inverted: writing 0x00 outputs 0xFF.
        case 0: meadows_sh_dac_w(~v & 0xFF); return;
        case 1:
            if (v == ctr1_latch) return;
            ctr1_latch = v;
            logerror("sound_w ctr1 preset $%x amp %d\n", v & 0x0F, v >> 4);
            break;
        case 2:
            if (v == ctr2_latch) return;
            ctr2_latch = v;
            logerror("sound_w ctr2 preset $%02x\n", v);
            break;
        default:
            if (v == sound_enables) return;
            sound_enables = v;
            logerror("sound_w enable ctr2/2:%d ctr2:%d dac:%d ctr1:%d\n", v & 1, (v >> 1) & 1, (v >> 2) & 1,
                     (v >> 3) & 1);
            break;
    }
    meadows_sh_update();
}
