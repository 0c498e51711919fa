// Wiping sound: see the header.
#include "boardsound/wiping.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"

// Mixes eight voices of 4-bit ROM samples into one 16-bit stream. Register writes go through
// wiping_sound_w, which turns them into the fields of wiping_voices; wiping_render reads those
// fields, sums the voices in mix_buffer and converts each sum through mixer_table. Until the start
// function has built both buffers the stream gives silence, and until wiping_soundregs is set
// writes are ignored.
const CustomConfig wiping_custom_interface = {wiping_sound_start, wiping_sound_stop, nullptr};

uint8_t* wiping_soundregs = nullptr;
WipingVoice wiping_voices[8];

namespace {

constexpr int VOICES = 8;
constexpr int RATE = 48000;
constexpr int MIX_SAMPLES = 96000;  // 192,000 bytes

int32_t stream_channel = -1;
int32_t sound_enable = 0;
std::vector<int16_t> mix_buffer;
std::vector<int16_t> mixer_table;  // 2 x 1024 entries; index 1024 is 0

// The clamp keeps the index in 0-2047. Eight voices at volume 15 sum to between -960 and 840, so
// they fit.
int16_t mixed(int32_t s) {
    s = std::clamp(s, -1024, 1023);
    return mixer_table[static_cast<size_t>(s + 1024)];
}

}  // namespace

int32_t wiping_sound_start(const SoundSlot*) {
    stream_channel = stream_init("Wiping", 100, RATE, 0, wiping_render);
    if (stream_channel < 0) return 1;
    try {
        mix_buffer.assign(MIX_SAMPLES, 0);
        mixer_table.assign(2048, 0);
    } catch (const std::bad_alloc&) {
        // Frees whatever was allocated and clears sound_enable, so a render call that still comes
        // gets silence.
        wiping_sound_stop();
        return 1;
    }
    // Eight voices with a gain of 48: 96 per step, clipped.
    for (int i = 0; i < 1024; i++) {
        // The gain is 48 * 16 / 8 = 96: a sum of 100 gives 9600, and from 342 on (32,832) the
        // value is held at 32767.
        const int32_t v = std::min(i * 48 * 16 / VOICES, 32767);
        mixer_table[static_cast<size_t>(1024 + i)] = static_cast<int16_t>(v);
        mixer_table[static_cast<size_t>(1024 - i)] = static_cast<int16_t>(-v);
    }
    // The loop fills indexes 1-2047; index 0, for a sum of -1024, is set here.
    mixer_table[0] = static_cast<int16_t>(-std::min(1024 * 96, 32767));
    sound_enable = 1;
    for (WipingVoice& v : wiping_voices) {
        v = WipingVoice{};
        v.rom = memory_region_base(MEMREGION_SOUND2);
        v.rom_size = v.rom ? memory_region_size(MEMREGION_SOUND2) : 0;
    }
    return 0;
}

void wiping_sound_stop() {
    mixer_table.clear();
    mixer_table.shrink_to_fit();
    mix_buffer.clear();
    mix_buffer.shrink_to_fit();
    sound_enable = 0;
}

void wiping_sound_w(uint32_t offset, uint32_t data) {
    if (!wiping_soundregs || offset >= 0x4000) return;
    // Renders up to now with the old registers, so the new values apply only to later samples.
    if (stream_channel >= 0) stream_catch_up(stream_channel, 0);
    uint8_t* r = wiping_soundregs;
    r[offset] = static_cast<uint8_t>(data);
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    const int32_t rom_size = rom ? memory_region_size(MEMREGION_SOUND1) : 0;
    if (offset < 0x40) {
        // A write below 0x40 recomputes all eight voices, each from its own 8 registers, low four
        // bits only. Values 3, 2, 1 in reg[0], reg[1], reg[2] give frequency 0x123.
        for (int v = 0; v < VOICES; v++) {
            WipingVoice& voice = wiping_voices[v];
            const uint8_t* reg = r + 8 * v;
            voice.frequency = (reg[2] & 15) << 8 | (reg[1] & 15) << 4 | (reg[0] & 15);
            voice.volume = reg[7] & 15;
            voice.rom = rom;
            voice.rom_size = rom_size;
            if (reg[5] & 15) {
                voice.oneshot = 1;
                // Starts lie 128 bytes apart: reg[5] = 2 with 3 at 0x2005 gives 128 * 35 = 4480.
                // Writing the byte at 0x2005 does not move the start by itself; that waits for the
                // next write below 0x40.
                voice.wave = 128 * (16 * (reg[5] & 15) + (r[0x2005 + 8 * v] & 15));
            } else {
                voice.oneshot = 0;
                voice.wave = 16 * (reg[3] & 15);
            }
        }
    } else if (offset >= 0x2000) {
        WipingVoice& voice = wiping_voices[(offset & 0x3F) / 8];
        if (voice.oneshot) {
            voice.counter = 0;
            voice.oneshot_playing = 1;
        }
    }
}

void wiping_render(int32_t, int16_t* buffer, int32_t length) {
    if (!sound_enable || mix_buffer.empty()) {
        std::fill(buffer, buffer + std::max(length, 0), int16_t{0});
        return;
    }
    while (length > 0) {
        const int32_t n = std::min(length, static_cast<int32_t>(mix_buffer.size()));
        std::fill(mix_buffer.begin(), mix_buffer.begin() + n, int16_t{0});
        for (WipingVoice& voice : wiping_voices) {
            const int32_t v = voice.volume;
            // Bytes per output sample in 16.16: frequency 1000 adds 16,000, so a 16-byte loop
            // takes 65.5 samples, about 732 Hz.
            const uint32_t step = 16u * static_cast<uint32_t>(voice.frequency);
            // A skipped voice keeps its phase, so a one-shot at volume 0 pauses and does not run
            // on.
            if (v == 0 || step == 0 || !voice.rom) continue;
            const uint8_t* w = voice.rom + voice.wave;
            const int32_t avail = voice.rom_size - voice.wave;  // bytes from the wave's start
            uint32_t c = voice.counter;
            for (int32_t i = 0; i < n; i++) {
                c += step;
                uint32_t index;
                if (voice.oneshot) {
                    if (!voice.oneshot_playing) continue;
                    index = c >> 16;
                    // The region's end stops the sample as an end marker does.
                    if (static_cast<int64_t>(index) >= avail || w[index] == 0xFF) {
                        voice.oneshot_playing = 0;
                        continue;
                    }
                } else {
                    index = (c >> 16) & 15;
                    if (static_cast<int64_t>(index) >= avail) continue;
                }
                // Two samples per byte, high nibble first, chosen by the half-byte bit of the
                // phase. Subtracting 8 centres them: -120 to 105 at volume 15.
                const int nibble = (c & 0x8000) ? (w[index] & 0x0F) : (w[index] >> 4);
                mix_buffer[static_cast<size_t>(i)] = static_cast<int16_t>(mix_buffer[static_cast<size_t>(i)] +
                                                                          (nibble - 8) * v);
            }
            voice.counter = c;
        }
        for (int32_t i = 0; i < n; i++) *buffer++ = mixed(mix_buffer[static_cast<size_t>(i)]);
        length -= n;
    }
}
