// Gottlieb main board logic: the trackball with its reference latch, the
// laserdisc interface of the M.A.C.H. 3 and Us vs. Them boards, the Three
// Stooges joystick select, the Reactor lamps, the frame NMI and the
// non-volatile RAM (the first 4 KB of the 8086's memory).
#pragma once
#include <cstdint>

struct HostFile;

// Board state, in the family's own namespace (other boards use the same names).
namespace gottlieb {

// Trackball reference values taken by the last latch write.
extern int32_t track_ref_x;
extern int32_t track_ref_y;

// Laserdisc state. Kept across games: nothing resets it at a game start.
extern int32_t disc_frame;          // 1 when the program starts
extern int32_t disc_playing;        // 0/1
extern int32_t disc_last_command;
extern int32_t disc_write_count;    // non-zero command writes seen
extern int32_t disc_audio_track;    // 0/1

extern int32_t stick_select;        // Three Stooges: which stick port 0x5804 shows (0..3)

}  // namespace gottlieb

// The non-volatile RAM: 0x0000-0x0FFF of the 8086, handed over by its map row.
extern uint8_t* gottlieb_nvram;
extern int32_t gottlieb_nvram_size;
constexpr int32_t GOTTLIEB_NVRAM_BYTES = 4096;

uint32_t gottlieb_trackball_x_r(uint32_t offset);
uint32_t gottlieb_trackball_y_r(uint32_t offset);
void gottlieb_trackball_latch_w(uint32_t offset, uint32_t data);

uint32_t gottlieb_disc_status_r(uint32_t offset);
void gottlieb_disc_command_w(uint32_t offset, uint32_t data);
void gottlieb_disc_track_w(uint32_t offset, uint32_t data);

// Vblank interrupt generator of the 8086: advances a playing disc one frame
// and asks for the NMI.
int32_t gottlieb_vblank_nmi();

uint32_t stooges_stick_r(uint32_t offset);
void stooges_stick_video_w(uint32_t offset, uint32_t data);
void reactor_lamps_video_w(uint32_t offset, uint32_t data);

void gottlieb_nvram_handler(HostFile* file, int32_t read_or_write);
