/*
 * Fills two driver tables for the sound core: one sends 16-bit samples to the device, the other
 * discards them and turns sound off. Starting a stream returns the sample count for the first
 * frame, and each update takes that many samples and returns the count for the next. The wave
 * functions share `wave`, which wave_init resets, so it has to run before a stream starts. A
 * sample rate of 0 makes start and update return 0.
 */
#include "ceshell/waveout.h"

#include <vector>

#include "ceshell/platform.h"
#include "core/machine.h"
#include "device/device.h"

namespace {

WaveOutputState wave;
// One frame of mono samples on its way to the device.
std::vector<int16_t> frame_buffer;

double machine_fps() {
    const double fps = (Machine->drv && Machine->drv->frames_per_second > 0.0f) ? Machine->drv->frames_per_second : 0.0;
    return fps > 0.0 ? fps : 60.0;
}

// Hands out whole samples so that the long-run average is exactly
// sample_rate / fps per frame.
int32_t next_frame_count() {
    // The fraction left over carries into the next frame. At 22050 Hz and 60 fps, 367.5 samples
    // are due per frame, so the counts alternate 367, 368, 367.
    wave.accumulator += wave.samples_per_frame;
    const int32_t n = static_cast<int32_t>(wave.accumulator);
    wave.accumulator -= n;
    wave.next_count = n;
    return n;
}

int32_t wave_init() {
    wave = WaveOutputState{};
    wave.sample_rate = Machine->sample_rate;
    // On failure `open` stays false but the rate is kept, so a stream still hands out counts and
    // merely queues nothing.
    if (!device_audio_open(wave.sample_rate, 1)) return 1;
    wave.open = true;
    return 0;
}

void wave_exit() {
    if (!wave.open) return;
    device_audio_reset();
    device_audio_close();
    wave.open = false;
    frame_buffer = {};
}

int32_t wave_stream_start(int32_t stereo) {
    if (wave.sample_rate <= 0) return 0;
    wave.channels = stereo ? 2 : 1;
    wave.samples_per_frame = static_cast<double>(wave.sample_rate) / machine_fps();
    wave.accumulator = 0.0;
    return next_frame_count();
}

// Queues exactly the samples the core was asked for (silent frames too); a
// stereo frame, interleaved left and right, is mixed down to mono by
// averaging each pair.
int32_t wave_stream_update(const int16_t* samples) {
    if (wave.sample_rate <= 0) return 0;
    // The count returned by the previous call, which is how many samples per channel this buffer
    // holds. It must be read before next_frame_count replaces it.
    const int32_t n = wave.next_count;
    if (samples && n > 0 && wave.open) {
        // The + 1 rounds a fractional frame up: 367.5 samples per frame give 4 * 368 = 1472.
        const int32_t bound = WAVE_MAX_QUEUED_FRAMES * (static_cast<int32_t>(wave.samples_per_frame) + 1);
        if (device_audio_queued() > bound) {
            wave.frames_dropped++;
        } else if (wave.channels == 2) {
            frame_buffer.resize(static_cast<size_t>(n));
            // The pair is summed in 32 bits, since two samples of -32768 would overflow 16; the
            // halved sum fits again.
            for (int32_t i = 0; i < n; i++)
                frame_buffer[i] = static_cast<int16_t>((int32_t{samples[2 * i]} + samples[2 * i + 1]) >> 1);
            device_audio_queue(frame_buffer.data(), n);
        } else {
            device_audio_queue(samples, n);
        }
    }
    // Runs for dropped frames too, so the core's pacing does not depend on the queue.
    return next_frame_count();
}

void wave_stream_stop() {
    if (wave.open) device_audio_reset();
}

void wave_set_attenuation(int32_t db) { wave.attenuation = db; }
int32_t wave_get_attenuation() { return wave.attenuation; }

// Slots that do nothing in either sound driver.
void sound_enable_nothing(int32_t) {}
void sound_frame_hook_nothing() {}
void fm_select_nothing(int32_t, int32_t) {}
void fm_write_nothing(int32_t, int32_t) {}

int32_t silent_attenuation = 0;

int32_t silent_init() {
    // With the rate at 0, reset_sequence in cpuexec.cpp keeps the CPUs flagged as audio CPUs
    // suspended.
    Machine->sample_rate = 0;
    silent_attenuation = 0;
    return 0;
}
void silent_exit() {}
int32_t silent_stream_start(int32_t) { return 0; }
int32_t silent_stream_update(const int16_t*) { return 0; }
void silent_stream_stop() {}
void silent_set_attenuation(int32_t db) { silent_attenuation = db; }
int32_t silent_get_attenuation() { return silent_attenuation; }

}  // namespace

const WaveOutputState& wave_output_state() { return wave; }

// The entries are matched by position, so their order must follow the members of SoundDriver.
const SoundDriver wave_sound_driver = {
    wave_init,
    wave_exit,
    wave_stream_start,
    wave_stream_update,
    wave_stream_stop,
    wave_set_attenuation,
    wave_get_attenuation,
    sound_enable_nothing,
    sound_frame_hook_nothing,
    fm_select_nothing,
    fm_write_nothing,
};

const SoundDriver silent_sound_driver = {
    silent_init,
    silent_exit,
    silent_stream_start,
    silent_stream_update,
    silent_stream_stop,
    silent_set_attenuation,
    silent_get_attenuation,
    sound_enable_nothing,
    sound_frame_hook_nothing,
    fm_select_nothing,
    fm_write_nothing,
};
