// Gottlieb main board logic: see the header.
//
// The laserdisc player is only a frame counter driven by its command port:
// play, stop, step and the frame-number entry move `disc_frame`; no picture
// or sound comes off the disc. The status port's spare bits are noise, taken
// from the seeded runtime generator so that runs repeat.
#include "boardlogic/gottlieb.h"

#include <cstring>

#include "boardvideo/gottlieb.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/nvram.h"
#include "core/random.h"

namespace gottlieb {

int32_t track_ref_x = 0;
int32_t track_ref_y = 0;

int32_t disc_frame = 1;
int32_t disc_playing = 0;
int32_t disc_last_command = 0;
int32_t disc_write_count = 0;
int32_t disc_audio_track = 0;

int32_t stick_select = 0;

}  // namespace gottlieb

using namespace gottlieb;

uint8_t* gottlieb_nvram = nullptr;
int32_t gottlieb_nvram_size = 0;

// ---------------------------------------------------------------------------
// Trackball: the counters read relative to the values at the last latch.

uint32_t gottlieb_trackball_x_r(uint32_t) {
    return static_cast<uint32_t>(static_cast<int32_t>(read_input_port(2)) - track_ref_x) & 0xFF;
}

uint32_t gottlieb_trackball_y_r(uint32_t) {
    return static_cast<uint32_t>(static_cast<int32_t>(read_input_port(3)) - track_ref_y) & 0xFF;
}

void gottlieb_trackball_latch_w(uint32_t, uint32_t) {
    track_ref_x = static_cast<int32_t>(read_input_port(2));
    track_ref_y = static_cast<int32_t>(read_input_port(3));
}

// ---------------------------------------------------------------------------
// Laserdisc

uint32_t gottlieb_disc_status_r(uint32_t offset) {
    const uint32_t frame = static_cast<uint32_t>(disc_frame);
    switch (offset) {
    case 0: return frame & 0xFF;
    case 1: return (frame >> 8) & 0xFF;
    case 2:
        if (disc_audio_track) return ((frame >> 16) & 7) | 0x10 | (static_cast<uint32_t>(vorn_rand()) & 0x28);
        return static_cast<uint32_t>(vorn_rand()) & 0xFF;
    default: return 0;
    }
}

// The player takes each command twice (the byte, then its repeat): only the
// first of every pair of non-zero writes is acted on.
void gottlieb_disc_command_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data == 0) return;
    const bool first_of_pair = (disc_write_count & 1) == 0;
    disc_write_count++;
    if (!first_of_pair) return;
    if ((data & 0xE0) != 0x20) {
        logerror("error: laserdisc command %02x\n", data);
        return;
    }
    // The command lines are wired to the player's keypad code out of order.
    const uint32_t digit = ((data >> 4) & 1) | ((data >> 2) & 2) | (data & 4) | ((data << 2) & 8);
    const uint32_t code = digit | ((data & 1) << 4);
    logerror("laserdisc command %02x -> %02x\n", data, code);
    if (disc_last_command == 11 && (data & 1)) {
        // A frame-number digit; the number wraps rather than overflows.
        disc_frame = static_cast<int32_t>(static_cast<uint32_t>(disc_frame) * 16u + digit);
        return;
    }
    switch (code) {
    case 4:
        disc_playing = 0;
        disc_frame = static_cast<int32_t>(static_cast<uint32_t>(disc_frame) + 1u);
        break;
    case 5: disc_playing = 1; break;
    case 11:
    case 15: disc_playing = 0; break;
    default: break;
    }
    disc_last_command = static_cast<int32_t>(code);
}

void gottlieb_disc_track_w(uint32_t, uint32_t data) { disc_audio_track = static_cast<int32_t>(data & 1); }

int32_t gottlieb_vblank_nmi() {
    if (disc_playing) disc_frame = static_cast<int32_t>(static_cast<uint32_t>(disc_frame) + 1u);
    return interrupt_gen_nmi();
}

// ---------------------------------------------------------------------------
// Three Stooges sticks and the Reactor lamps

uint32_t stooges_stick_r(uint32_t) {
    const uint32_t p4 = read_input_port(4), p5 = read_input_port(5);
    uint32_t stick;
    switch (stick_select) {
    case 1: stick = p5 & 0x0F; break;
    case 2: stick = (p5 >> 4) & 0x0F; break;
    default: stick = p4 & 0x0F; break;
    }
    return stick | (p4 & 0xF0);
}

void stooges_stick_video_w(uint32_t offset, uint32_t data) {
    stick_select = static_cast<int32_t>((data >> 5) & 3);
    gottlieb_video_control_w(offset, data);
}

void reactor_lamps_video_w(uint32_t offset, uint32_t data) {
    for (int lamp = 0; lamp < 3; lamp++) host_led_set(lamp, static_cast<int32_t>((data >> (5 + lamp)) & 1));
    gottlieb_video_control_w(offset, data);
}

// ---------------------------------------------------------------------------
// Non-volatile RAM: a file of exactly 4,096 bytes is taken back; anything
// else leaves the RAM at its 0xFF fill.

void gottlieb_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!gottlieb_nvram || gottlieb_nvram_size < GOTTLIEB_NVRAM_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, gottlieb_nvram, GOTTLIEB_NVRAM_BYTES);
        return;
    }
    std::memset(gottlieb_nvram, 0xFF, GOTTLIEB_NVRAM_BYTES);
    nvram_read_exact(file, gottlieb_nvram, GOTTLIEB_NVRAM_BYTES);
}
