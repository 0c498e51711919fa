// Crazy Climber sample player: see the header.
#include "boardsound/cclimber.h"

#include <cstddef>
#include <vector>

#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"

// Plays one-shot samples from the sound ROM. Register writes store the number, rate and volume,
// and the trigger write decodes the whole sample into a shared buffer and passes it to a mixer
// channel. Start has to claim the channel and size the buffer first, because an empty buffer makes
// the trigger do nothing.
const CustomConfig cclimber_custom_interface = {cclimber_sample_start, cclimber_sample_stop, nullptr};

int32_t cclimber_sample_num = 0;
int32_t cclimber_sample_freq = 0;
int32_t cclimber_sample_vol = 0;
int32_t cclimber_sample_channel = -1;

namespace {
std::vector<int8_t> decode_buffer;
}

int32_t cclimber_decode_sample(const uint8_t* rom, int32_t rom_size, int32_t start, int32_t volume, int8_t* out,
                               int32_t capacity) {
    int32_t n = 0;
    // A null ROM or a start outside it yields no samples, as these tests come before the byte is
    // read.
    for (int32_t pos = start; rom && pos >= 0 && pos < rom_size && rom[pos] != 0x70; pos++) {
        // Both samples of a byte must fit, so the output never ends on half a byte.
        if (n + 2 > capacity) break;
        const int hi = rom[pos] >> 4, lo = rom[pos] & 0x0F;
        // Multiplying by 17 spreads 0-15 over 0-255. At volume 31, nibble 15 gives 127 and nibble
        // 0 gives -128, which just fits a signed byte.
        out[n++] = static_cast<int8_t>(volume * (hi * 17 - 128) / 31);
        out[n++] = static_cast<int8_t>(volume * (lo * 17 - 128) / 31);
    }
    return n;
}

int32_t cclimber_sample_start(const SoundSlot*) {
    cclimber_sample_channel = mixer_claim_channel(50);
    if (cclimber_sample_channel < 0) return 1;
    mixer_channel_name_set(cclimber_sample_channel, "Samples");
    decode_buffer.clear();
    const int32_t size = memory_region_size(MEMREGION_SOUND1);
    if (memory_region_base(MEMREGION_SOUND1) && size > 0) {
        try {
            // Each ROM byte makes two samples, so twice the ROM size holds any decode.
            decode_buffer.assign(static_cast<size_t>(size) * 2, 0);
        } catch (...) {
            return 1;
        }
    }
    cclimber_sample_num = cclimber_sample_freq = cclimber_sample_vol = 0;
    return 0;
}

void cclimber_sample_stop() {
    decode_buffer.clear();
    decode_buffer.shrink_to_fit();
}

void cclimber_sample_select_w(uint32_t, uint32_t data) { cclimber_sample_num = static_cast<int32_t>(data & 0xFF); }

void cclimber_sample_rate_w(uint32_t, uint32_t data) {
    // The divisor runs from 256 down to 1 and is never zero: data 0 gives 3000 and data 0x80 gives
    // 6000.
    cclimber_sample_freq = 768000 / (256 - static_cast<int32_t>(data & 0xFF));
}

void cclimber_sample_volume_w(uint32_t, uint32_t data) { cclimber_sample_vol = static_cast<int32_t>(data & 0x1F); }

void cclimber_sample_trigger_w(uint32_t, uint32_t data) {
    if ((data & 0xFF) == 0 || Machine->sample_rate == 0 || decode_buffer.empty() || cclimber_sample_freq <= 0) return;
    // Sample numbers count in steps of 32 bytes, so number 2 starts at byte 64.
    const int32_t n = cclimber_decode_sample(memory_region_base(MEMREGION_SOUND1), memory_region_size(MEMREGION_SOUND1),
                                             32 * cclimber_sample_num, cclimber_sample_vol, decode_buffer.data(),
                                             static_cast<int32_t>(decode_buffer.size()));
    if (n > 0) mixer_channel_play_8bit(cclimber_sample_channel, decode_buffer.data(), n, cclimber_sample_freq, 0);
}
