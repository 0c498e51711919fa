// Lunar Lander sound. A 768 kHz clock drives the circuit: a 16-bit shift
// register clocked at 12 kHz makes the noise, a one-pole filter smooths it
// towards the thrust volume, and two tones (3 and 6 kHz) come from a 64-entry
// sine table. Samples are made a frame at a time into a buffer of
// sample rate / frame rate samples; a register write first makes the samples
// up to the current time when at least ten are due.
#include "boardsound/llander.h"

#include <memory>
#include <new>

#include "core/driver.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/sndintrf.h"

// Turns register writes into 16-bit samples, one video frame at a time. Start sizes the frame
// buffer and builds the noise table; a register write first catches up, so samples already due
// keep the old settings; update fills the rest of the buffer, rewinds sample_pos and feeds the
// mixer. The generator runs freely across frames, because its clock position follows from
// sample_count, which a new frame does not reset.
const CustomConfig llander_custom_interface = {llander_sound_start, llander_sound_stop, llander_sound_update};

namespace {

constexpr int32_t VOLUME[8] = {0, 32, 64, 96, 128, 160, 192, 255};
constexpr uint8_t SINE[64] = {128, 140, 153, 165, 177, 188, 199, 209, 218, 226, 234, 240, 245, 250, 253, 254,
                              255, 254, 253, 250, 245, 240, 234, 226, 218, 209, 199, 188, 177, 165, 153, 140,
                              128, 116, 103, 91,  79,  68,  57,  47,  38,  30,  22,  16,  11,  6,   3,   2,
                              1,   2,   3,   6,   11,  16,  22,  30,  38,  47,  57,  68,  79,  91,  103, 116};

int32_t volume = 0;
bool explosion = false, tone3k = false, tone6k = false;
int32_t buffer_len = 0, emulation_rate = 0, sample_pos = 0;
uint32_t step = 0;
std::unique_ptr<uint16_t[]> lfsr;
uint16_t lfsr_index = 0;
std::unique_ptr<int16_t[]> buffer;
int32_t channel = -1;
// Generator state, kept for the program's lifetime.
uint32_t sample_count = 0;
int32_t noise_target = 0, filter = 0, last_tick = 0;

bool sound_on() { return Machine->sample_rate != 0 && buffer && lfsr; }

void generate(int32_t start, int32_t count) {
    for (int32_t i = start; i < start + count && i < buffer_len; i++) {
        // The product wraps at 32 bits and is read as signed, so tick climbs to 32767 and then
        // continues from -32768.
        const uint32_t position = sample_count * step;
        const int32_t tick = static_cast<int32_t>(position) >> 16;
        if ((tick >> 6) != (last_tick >> 6)) {
            lfsr_index = lfsr[lfsr_index];
            noise_target = (lfsr[lfsr_index] & 0x4000) ? VOLUME[volume] << 16 : 0;
        }
        // The filter closes 1/128 of the gap per clock tick, not per sample, so its response does
        // not depend on the sample rate. When tick wraps to -32768 the loop is skipped, and the
        // assignment of last_tick below lets it resume with the next sample.
        while (last_tick < tick) {
            filter += (noise_target - filter) >> 7;
            last_tick++;
        }
        int32_t s = (filter >> 16) * 2;
        if (tone3k) s += SINE[(tick >> 2) & 63];
        if (tone6k) s += SINE[(tick >> 1) & 63];
        if (explosion) s += filter >> 14;
        // The sum is at most 510 + 255 + 255 + 1,020 = 2,040, and 2,040 * 32 - 32,768 = 32,512
        // still fits 16 bits. Silence sits at -32,768, not 0.
        buffer[i] = static_cast<int16_t>(s * 32 - 32768);
        sample_count++;
        last_tick = tick;
    }
}

}  // namespace

void llander_sound_catch_up() {
    if (!sound_on()) return;
    const int32_t p = scale_by_sound_frame_progress(buffer_len);
    // Up to nine due samples wait for a later call and are made with the register values of that
    // time.
    if (p - sample_pos > 9) {
        generate(sample_pos, p - sample_pos);
        sample_pos = p;
    }
}

void llander_sound_w(uint32_t, uint32_t data) {
    llander_sound_catch_up();
    volume = static_cast<int32_t>(data & 7);
    explosion = data & 0x08;
    tone3k = data & 0x10;
    tone6k = data & 0x20;
}

void llander_noise_reset_w(uint32_t, uint32_t) { lfsr_index = 0; }

int32_t llander_sound_start(const SoundSlot*) {
    if (Machine->sample_rate == 0) return 0;
    volume = 0;
    explosion = tone3k = tone6k = false;
    const float fps = Machine->drv && Machine->drv->frames_per_second > 0 ? Machine->drv->frames_per_second : 60.0f;
    // Whole samples per frame can lower the rate: 22,050 Hz at 60 frames gives 367 samples, played
    // at 22,020 Hz.
    buffer_len = static_cast<int32_t>(static_cast<float>(Machine->sample_rate) / fps);
    emulation_rate = static_cast<int32_t>(static_cast<float>(buffer_len) * fps);
    if (buffer_len <= 0 || emulation_rate <= 0) return 1;
    const uint32_t er = static_cast<uint32_t>(emulation_rate);
    // At 44,100 Hz, 768,000 divides to 17 remainder 18,300, so the step is 17 * 65,536 + 27,195 =
    // 1,141,307. The 64-bit shift keeps large remainders from overflowing.
    step = ((768000u / er) << 16) + static_cast<uint32_t>((static_cast<uint64_t>(768000u % er) << 16) / er);
    sample_pos = 0;
    lfsr_index = 0;
    lfsr.reset(new (std::nothrow) uint16_t[65536]);
    if (!lfsr) return 1;
    for (uint32_t i = 0; i < 65536; i++) {
        const uint32_t shifted = (i << 1) & 0xFFFF;
        // Bit 0 becomes 1 when bits 14 and 6 agree, so the register can leave 0, where a reset
        // puts it: 0, 1, 3, 7.
        lfsr[i] = static_cast<uint16_t>(((i >> 14) & 1) == ((i >> 6) & 1) ? shifted | 1 : shifted);
    }
    channel = mixer_claim_channel(25);
    if (channel < 0) return 1;
    buffer.reset(new (std::nothrow) int16_t[static_cast<size_t>(buffer_len)]());
    return buffer ? 0 : 1;
}

void llander_sound_stop() {
    lfsr.reset();
    buffer.reset();
    channel = -1;
}

void llander_sound_update() {
    if (!sound_on()) return;
    generate(sample_pos, buffer_len - sample_pos);
    sample_pos = 0;
    mixer_channel_feed_16bit(channel, buffer.get(), buffer_len * 2, emulation_rate);
}

int32_t llander_buffer_length() { return buffer_len; }
int32_t llander_emulation_rate() { return emulation_rate; }
int32_t llander_step() { return static_cast<int32_t>(step); }
int32_t llander_sample_position() { return sample_pos; }

void llander_sound_reset_for_tests() {
    volume = 0;
    explosion = tone3k = tone6k = false;
    sample_count = 0;
    noise_target = filter = last_tick = 0;
    lfsr_index = 0;
    sample_pos = 0;
}
