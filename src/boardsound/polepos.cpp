// Pole Position speech and engine sound (see polepos.h).
#include "boardsound/polepos.h"

#include <initializer_list>
#include <new>

#include "core/driver.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"

// At start the speech ROM is unpacked into one buffer of signed samples, and phrases are later
// played as slices of it on a mixer channel. The engine runs separately: each register write first
// brings its stream up to date, then stores the new bits, which polepos_engine_update reads when
// it next fills a buffer. All state is file-level, so start must run before a phrase can sound;
// stop frees the buffer and forgets both channels.
const CustomConfig polepos_custom_interface = {polepos_sound_start, polepos_sound_stop, polepos_sound_update};

namespace {

constexpr int32_t SPEECH_ROM = 0x5000, SPEECH_BYTES = 0x8000, SPEECH_RATE = 32000;
// Eight waves of 0x800 bytes fill 0x1000 to 0x4FFF, right up to the speech data.
constexpr int32_t ENGINE_WAVES = 0x1000;

int8_t* speech = nullptr;
int32_t speech_channel = -1;
// In ROM bytes: phrase n runs from entry n up to entry n + 1.
int32_t phrase_bounds[4] = {32, 3072, 7168, 8192};
PoleposSpeechPlay last_play;

int32_t engine_channel = -1;
uint32_t engine_position = 0;
uint32_t engine_low = 0, engine_high = 0;
bool engine_enabled = false;

uint8_t sound_rom(int32_t offset) {
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    return rom && offset >= 0 && offset < memory_region_size(MEMREGION_SOUND1) ? rom[offset] : 0;
}

int32_t cpu0_clock() { return Machine->drv ? Machine->drv->cpu[0].clock : 0; }

}  // namespace

int32_t polepos_sound_start(const SoundSlot*) {
    speech_channel = mixer_claim_channel(25);
    if (speech_channel >= 0) mixer_channel_name_set(speech_channel, "Speech");
    delete[] speech;
    speech = new (std::nothrow) int8_t[SPEECH_BYTES * 16];
    if (!speech) return 1;
    // Each nibble (low first) becomes 17n - 128, reached from the previous
    // value in 8 steps.
    int32_t previous = 0;
    // Starting from 0, a first nibble of 15 (value 127) gives 15, 31, 47 and so on up to 127.
    int8_t* out = speech;
    for (int32_t i = 0; i < SPEECH_BYTES; i++) {
        const uint8_t b = sound_rom(SPEECH_ROM + i);
        for (int32_t nibble : {b & 15, b >> 4}) {
            const int32_t next = 17 * nibble - 128;
            for (int32_t k = 0; k < 8; k++) *out++ = int8_t((previous * (7 - k) + next * (k + 1)) / 8);
            previous = next;
        }
    }
    // A nonzero first speech byte selects this layout; a missing ROM reads as 0 and takes the
    // other.
    if (sound_rom(SPEECH_ROM)) {
        const int32_t b[4] = {32, 2304, 7936, 16384};
        for (int i = 0; i < 4; i++) phrase_bounds[i] = b[i];
    } else {
        const int32_t b[4] = {32, 3072, 7168, 8192};
        for (int i = 0; i < 4; i++) phrase_bounds[i] = b[i];
    }
    last_play = {};
    engine_channel = stream_init("Engine Sound", 50, Machine->sample_rate, 0, polepos_engine_update);
    polepos_engine_reset();
    return 0;
}

void polepos_sound_stop() {
    delete[] speech;
    speech = nullptr;
    speech_channel = engine_channel = -1;
}

void polepos_sound_update() {}

// With bounds 3072 and 7168, phrase 1 starts at sample 49152 and lasts 65536 samples, about 2
// seconds. A number outside 0 to 2 gives length 0, which polepos_speech_play ignores.
PoleposSpeechPlay polepos_speech_phrase(int32_t phrase) {
    if (phrase < 0 || phrase > 2) return {};
    return {16 * phrase_bounds[phrase], 16 * (phrase_bounds[phrase + 1] - phrase_bounds[phrase]), SPEECH_RATE};
}

void polepos_speech_play(int32_t phrase) {
    if (!speech || Machine->sample_rate == 0 || speech_channel < 0) return;
    const PoleposSpeechPlay p = polepos_speech_phrase(phrase);
    if (p.length <= 0) return;
    last_play = p;
    mixer_channel_play_8bit(speech_channel, speech + p.offset, p.length, p.frequency, 0);
}

PoleposSpeechPlay polepos_last_speech() { return last_play; }
const int8_t* polepos_speech_buffer() { return speech; }

void polepos_engine_lsb_w(uint32_t, uint32_t data) {
    if (engine_channel >= 0) stream_catch_up(engine_channel, 0);
    engine_low = data & 0x3E;
    engine_enabled = data & 1;
}

void polepos_engine_msb_w(uint32_t, uint32_t data) {
    if (engine_channel >= 0) stream_catch_up(engine_channel, 0);
    engine_high = data & 0x3F;
}

void polepos_engine_reset() {
    engine_position = 0;
    engine_low = engine_high = 0;
    engine_enabled = false;
}

// The step is in 4096ths of a wave byte per output sample. With a 3,072,000 Hz CPU clock,
// engine_high 32 and engine_low 0, the rate is 2113, clocks is 99046, and at 44,100 Hz the step is
// 9199, about 2.25 bytes.
uint32_t polepos_engine_step(int32_t sample_rate) {
    if (sample_rate <= 0) return 0;
    const int64_t rate = int64_t(engine_high) * 64 + engine_low + 65;
    const int64_t clocks = (rate * (cpu0_clock() / 64)) / 1024;
    return uint32_t(uint64_t(clocks * 4096) / uint64_t(sample_rate));
}

void polepos_engine_update(int32_t, int16_t* buffer, int32_t length) {
    const int32_t rate = Machine->sample_rate;
    if (!engine_enabled || rate == 0) {
        for (int32_t i = 0; i < length; i++) buffer[i] = 0;
        return;
    }
    static const int32_t volumes[8] = {27, 40, 55, 68, 87, 100, 115, 128};
    const int32_t bank = int32_t(engine_high >> 3) & 7;
    const int32_t volume = volumes[bank];
    const uint32_t step = polepos_engine_step(rate);
    const int32_t base = ENGINE_WAVES + bank * 0x800;
    for (int32_t i = 0; i < length; i++) {
        // The largest product, 128 * 255 = 32640, still fits 16 bits. The position may overflow
        // freely, because 2^32 is a whole number of 2048-byte waves.
        buffer[i] = int16_t(volume * sound_rom(base + int32_t((engine_position >> 12) & 0x7FF)));
        engine_position += step;
    }
}
