// The sound-CPU link of the Rastan family of boards: one communication chip
// between the 68000 main CPU and the Z80 sound CPU (always CPU 1). Each side
// has a mode port (status/control or data mode, starts a transfer) and a
// data port through which a byte travels as two nibbles, low first. The chip
// raises the sound CPU's NMI for a waiting command, lets the main CPU hold
// the sound CPU in reset, and carries the YM2151's interrupt to it.
#pragma once
#include <cstdint>

struct RastanLink {
    int32_t main_mode;     // 1 status/control, 2 data
    int32_t main_count;
    int32_t main_nibble;
    int32_t slave_mode;
    int32_t slave_count;
    int32_t slave_nibble;
    uint8_t to_sound;
    uint8_t to_main;
    uint8_t status;        // bit 0 byte for the sound CPU, bit 2 byte for the main CPU
    int32_t nmi_enabled;
    int32_t nmi_pending;
    int32_t sound_irq;
    uint8_t last_read;
};

// Zero at program start; no reset clears it.
extern RastanLink rastan_link;

// Main CPU.
void rastan_link_main_mode_w(uint32_t offset, uint32_t data);
void rastan_link_main_data_w(uint32_t offset, uint32_t data);
uint32_t rastan_link_main_data_r(uint32_t offset);
void rastan_link_main_word_w(uint32_t offset, uint32_t data);
uint32_t rastan_link_main_word_r(uint32_t offset);

// Sound CPU.
void rastan_link_slave_mode_w(uint32_t offset, uint32_t data);
void rastan_link_slave_data_w(uint32_t offset, uint32_t data);
uint32_t rastan_link_slave_data_r(uint32_t offset);
void rastan_link_ym_irq(int32_t state);
void rastan_link_check_interrupts();

// Test hook: the link back to its program-start state.
void rastan_link_reset_for_test();
