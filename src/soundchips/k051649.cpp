// Konami 051649 wavetable sound.
//
// Hardware: five channels; each steps through a 32-byte signed waveform at
// clock / (16 x pitch) samples a second (10-bit pitch), scaled by a 4-bit
// volume and gated by a key bit. Channels 3 and 4 share the waveform memory
// of the board that uses the chip, which maps four waveforms only.
//
// Emulation: a 16.16 phase counter per channel; the channels are summed into
// a 16-bit mix buffer and mapped through a table built at start, so the
// render loop is integer-only. The channels are not cleared by a start.
#include "soundchips/k051649.h"

#include <cstring>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/streams.h"

namespace {

struct Channel {
    uint32_t counter = 0;  // sample index in bits 16-20
    int32_t frequency = 0;  // the 10-bit pitch value
    int32_t volume = 0;
    int32_t key = 0;
    int8_t waveform[32] = {};
};

Channel channels[K051649_CHANNELS];

struct ChipState {
    int32_t stream = -1;
    int32_t rate = 0;
    int32_t clock = 0;
    uint8_t pitch_bytes[10] = {};
    std::unique_ptr<int16_t[]> mix_buffer;  // 2 x rate entries
    int32_t mix_length = 0;
    std::unique_ptr<int16_t[]> mix_table;
    int32_t mix_centre = 0;
    bool started = false;
};

ChipState chip;

bool build_mix_table(int32_t voices) {
    chip.mix_table.reset(new (std::nothrow) int16_t[512 * voices]());
    if (!chip.mix_table) return false;
    chip.mix_centre = 256 * voices;
    for (int32_t i = 0; i < 256 * voices; i++) {
        int32_t value = i * 128 / voices;
        if (value > 32767) value = 32767;
        chip.mix_table[chip.mix_centre + i] = static_cast<int16_t>(value);
        chip.mix_table[chip.mix_centre - i] = static_cast<int16_t>(-value);
    }
    return true;
}

void catch_up() {
    if (chip.started) stream_catch_up(chip.stream, 0);
}

}  // namespace

void K051649_render(int32_t, int16_t* buffer, int32_t length) {
    if (length <= 0) return;
    if (!chip.started || chip.rate < 32) {
        std::memset(buffer, 0, sizeof(int16_t) * static_cast<size_t>(length));
        return;
    }
    int16_t* mix = chip.mix_buffer.get();
    const int16_t* table = chip.mix_table.get() + chip.mix_centre;
    const float per_sample = static_cast<float>(chip.rate / 32);
    while (length > 0) {
        const int32_t n = length < chip.mix_length ? length : chip.mix_length;
        std::memset(mix, 0, sizeof(int16_t) * static_cast<size_t>(n));
        for (Channel& ch : channels) {
            if (ch.volume == 0 || ch.frequency == 0 || ch.key == 0) continue;
            const float step_f =
                static_cast<float>(chip.clock) / static_cast<float>(ch.frequency << 4) * 65536.0f / per_sample;
            const uint32_t step = static_cast<uint32_t>(static_cast<int64_t>(step_f));
            uint32_t counter = ch.counter;
            for (int32_t j = 0; j < n; j++) {
                counter += step;
                mix[j] = static_cast<int16_t>(mix[j] + ((ch.waveform[(counter >> 16) & 31] * ch.volume) >> 3));
            }
            ch.counter = counter;
        }
        for (int32_t j = 0; j < n; j++) buffer[j] = table[mix[j]];
        buffer += n;
        length -= n;
    }
}

int32_t K051649_start(const SoundSlot* slot) {
    const K051649Config* cfg = slot ? static_cast<const K051649Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("K051649: no configuration\n");
        return 1;
    }
    if (chip.started) {
        logerror("K051649: only one chip per machine\n");
        return 1;
    }
    chip.stream = stream_init("K051649", cfg->level, Machine->sample_rate, 0, K051649_render);
    if (chip.stream < 0) {
        logerror("K051649: the stream cannot be opened\n");
        return 1;
    }
    chip.clock = cfg->clock;
    chip.rate = Machine->sample_rate;
    chip.mix_length = chip.rate > 0 ? 2 * chip.rate : 1;
    chip.mix_buffer.reset(new (std::nothrow) int16_t[static_cast<size_t>(chip.mix_length)]());
    if (!chip.mix_buffer) return 1;
    if (!build_mix_table(K051649_CHANNELS)) {
        chip.mix_buffer.reset();
        return 1;
    }
    chip.started = true;
    return 0;
}

void K051649_stop() {
    chip.mix_table.reset();
    chip.mix_buffer.reset();
    chip.started = false;
    chip.stream = -1;
}

void K051649_wave_w(uint32_t offset, uint32_t data) {
    if (offset >= 32 * K051649_CHANNELS) return;
    catch_up();
    channels[offset >> 5].waveform[offset & 31] = static_cast<int8_t>(data & 0xFF);
}

void K051649_pitch_w(uint32_t offset, uint32_t data) {
    if (offset >= 10) return;
    catch_up();
    uint8_t* b = chip.pitch_bytes;
    b[offset] = static_cast<uint8_t>(data);
    channels[offset >> 1].frequency = (b[offset & 0x0E] + 256 * b[offset | 1]) & 0x3FF;
    if ((offset >> 1) == 3) channels[4].frequency = (b[6] + 256 * b[7]) & 0x3FF;
}

void K051649_level_w(uint32_t offset, uint32_t data) {
    if ((offset & 7) >= K051649_CHANNELS) return;
    catch_up();
    channels[offset & 7].volume = static_cast<int32_t>(data & 0x0F);
}

void K051649_key_w(uint32_t, uint32_t data) {
    for (int32_t k = 0; k < K051649_CHANNELS; k++) channels[k].key = static_cast<int32_t>((data >> k) & 1);
}

void K051649_clear_channels() {
    for (Channel& ch : channels) ch = Channel{};
    std::memset(chip.pitch_bytes, 0, sizeof chip.pitch_bytes);
}
