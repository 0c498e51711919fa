// The Star Wars sound board: the I/O-and-timer chip between the sound 6809
// and its speech chip (ports, interrupt flags, one-shot timer), and the
// one-byte mailboxes to and from the main CPU.
#pragma once
#include <cstdint>

// Sound CPU side.
uint32_t starwars_sound_command_r(uint32_t offset);
void starwars_sound_reply_w(uint32_t offset, uint32_t data);
uint32_t starwars_riot_r(uint32_t offset);
void starwars_riot_w(uint32_t offset, uint32_t data);

// Main CPU side.
void starwars_main_write_w(uint32_t offset, uint32_t data);
uint32_t main_read_r(uint32_t offset);
uint32_t starwars_main_ready_r(uint32_t offset);
void starwars_sound_reset_w(uint32_t offset, uint32_t data);

// Tests: the I/O chip's state, the bytes sent to the speech chip, and a reset.
struct StarwarsSoundBoard {
    uint8_t port_a, port_a_dir, port_b, port_b_dir, irq_flags, command_irq_enable, command, reply;
    int32_t speech_bytes;  // sent since the last reset
};
StarwarsSoundBoard starwars_sound_board();
void starwars_sound_reset_for_tests();
