// The headless device: no window, no sound card, no keyboard. Its clock is
// virtual (it moves when the shell waits on it, and by a fixed moment for
// every frame shown, see HEADLESS_FRAME_TICKS), every shown frame and
// every queued sample is kept in memory, keys are pressed and released by a
// script keyed on the number of frames shown, message boxes are logged and
// answered from a preset answer, the registry lives in memory and the file
// system is rooted in a temporary folder. Tests drive and inspect it through
// the headless_ functions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "device/device.h"

const DeviceBackend* device_headless_backend();

// Counts per second of the virtual clock.
constexpr int64_t HEADLESS_COUNTER_FREQUENCY = 1000000;
// Showing a frame takes the device this long (1 ms): a shown frame finds the
// clock at least this far past the previous one. A run that never waits (no
// throttling) still sees time pass, one frame at a time, so timeouts counted
// on the counter run out; a throttled run's waits are longer than this and
// keep setting the pace alone.
constexpr int64_t HEADLESS_FRAME_TICKS = HEADLESS_COUNTER_FREQUENCY / 1000;

// Forgets the script, captures, messages, settings and the clock, and puts
// back the plain device model (the file-system root is kept). Tests call it
// before a run.
void headless_reset();

// Key script: once `frame` frames have been shown, key `key` goes down (or up).
void headless_script_key(int64_t frame, int key, bool down);
// Event script: once `frame` frames have been shown, a quit request arrives.
void headless_script_quit(int64_t frame);
// Event script: once `frame` frames have been shown, a stylus event (mouse_down,
// mouse_move or mouse_up) at screen pixel x, y arrives.
void headless_script_mouse(int64_t frame, DeviceEventType type, int x, int y);
// Puts an event on the queue at once (a key event also sets the key's state).
void headless_push_event(const DeviceEvent& event);
// Scripted events are taken when their frame is reached; a wait for an event
// with nothing queued takes the next scripted ones at once, as if the time
// until then had passed.
// Frames shown since the last reset.
int64_t headless_frame_count();

// The game's screen bitmap of the last shown frame (copy).
struct HeadlessFrame {
    int width = 0;
    int height = 0;
    int depth = 8;
    std::vector<uint8_t> pixels;  // rows one after another, width * depth / 8 bytes each
    int64_t number = -1;          // frame count when it was shown
};
const HeadlessFrame& headless_last_frame();

// The device screen as last shown (240 x 320 RGB565, row after row, whatever
// the model's frame-buffer layout), and how many times it was shown.
const std::vector<uint16_t>& headless_frame_buffer();
int64_t headless_present_count();

// Audio: every sample queued since the device was opened; the open format.
const std::vector<int16_t>& headless_audio();
bool headless_audio_is_open();
int headless_audio_rate();
int headless_audio_channels();
int headless_audio_open_count();
// Samples the device reports as queued and not yet played (default 0: the
// capture plays everything at once).
void headless_audio_set_backlog(int samples);
// Makes the next audio_open calls fail (a device without wave output).
void headless_audio_fail_open(bool fail);

// Message boxes shown, in order, and the answer every box gets.
struct HeadlessMessage {
    std::string title;
    std::string text;
    int buttons = 0;
};
const std::vector<HeadlessMessage>& headless_messages();
void headless_set_message_answer(int answer);

// The model's OEM information text (default: empty).
void headless_set_oem_info(const std::string& text);
// Makes the frame buffer unavailable (begin-draw returns none) while set.
void headless_frame_buffer_fail(bool fail);

// Virtual clock.
int64_t headless_clock();
