// Board logic shared by the Midway MCR boards.
//
// The Z80 boards (mcr1, mcr2, mcr3): one CTC on the main Z80's daisy chain is
// the only interrupt source (channel 3 is triggered once a frame), a port map
// common to every game with per-game input and output handler tables, the
// screen-flip latch and a battery-backed window of the main CPU's RAM kept in
// "<game>.nv".
//
// The 68000 boards: an MC6840 programmable timer (three counters, run as
// one-shot timers to their next underflow rather than tick by tick; the count
// is worked out from the time left when read), a per-frame signal raised
// shortly before vertical blank, and on one board variant three 6821 PIAs
// wired to the inputs, the watchdog and the sound board. The timer's gate
// inputs, its output pins and the single-shot and frequency-comparison modes
// are not emulated: every counter runs in continuous mode.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct HostFile;
struct PortReadRange;
struct PortWriteRange;
struct TimerEntry;
struct Z80DaisyChainEntry;

struct McrBoardConfig {
    uint16_t nvram_offset = 0;              // window start in the main CPU's memory
    uint16_t nvram_size = 0;                // 0: nothing saved
    const uint8_t* nvram_defaults = nullptr;
    uint16_t nvram_defaults_length = 0;
    mem_read_handler input_handlers[5] = {};
    mem_write_handler output_handlers[4] = {};
    uint8_t flip_screen = 0;
    double frame_signal_lead = 0.0;         // 68000 boards: seconds before the next frame's vblank
};
extern McrBoardConfig mcr_config;

// A game init's usual set-up: input ports 0-4, no outputs, no window.
void mcr_config_defaults();

// ---------------------------------------------------------------------------
// Z80 boards

void mcr_z80_machine_start();
int32_t mcr_z80_vblank_interrupt();
void mcr_ctc_interrupt(int32_t state);
uint32_t mcr_game_input_r(uint32_t offset);
void mcr_game_output_w(uint32_t offset, uint32_t data);
void mcr_flip_w(uint32_t offset, uint32_t data);
void mcr_output_none_w(uint32_t offset, uint32_t data);
void mcr_scroll_w(uint32_t offset, uint32_t data);
void mcr_board_nvram_io(HostFile* file, int32_t read_or_write);

// The scroll values of the scrolling mcr3 video (cleared by its video start).
extern uint16_t mcr_scroll_x;
extern uint16_t mcr_scroll_y;

extern const PortReadRange mcr_z80_readport[];
extern const PortWriteRange mcr_z80_writeport[];
// The same with the mcr3 scroll row.
extern const PortWriteRange mcr3_z80_writeport[];
extern const Z80DaisyChainEntry mcr_daisy_chain[];

// ---------------------------------------------------------------------------
// 68000 boards and their MC6840 timer

struct McrPtmCounter {
    uint8_t control;
    uint16_t latch;
    uint16_t count;
    TimerEntry* timer;
    double external_period;
};

struct McrPtmState {
    McrPtmCounter counter[3];
    uint8_t msb_buffer;
    uint8_t lsb_buffer;
    uint8_t status;
    uint8_t status_read;
    uint8_t ptm_irq;
    uint8_t frame_irq;
    uint8_t ptm_irq_level;
    uint8_t frame_irq_level;
    void (*frame_signal_handler)(int32_t);
    double internal_period;
};
extern McrPtmState mcr_ptm;

void mcr68_machine_start();
void mcr68_pia_machine_start();
void mcr68_common_start();
int32_t mcr68_vblank_interrupt();
void mcr68_update_cpu_irq();
void mcr68_frame_signal_raise(int32_t param);
void mcr68_frame_signal_pia_pulse(int32_t param);

uint32_t mcr68_ptm_upper_r(uint32_t offset);
void mcr68_ptm_upper_w(uint32_t offset, uint32_t data);
uint32_t mcr68_ptm_lower_r(uint32_t offset);
void mcr68_ptm_lower_w(uint32_t offset, uint32_t data);
uint32_t mcr68_ptm_read(int32_t reg);

// The PIA wiring of mcr68_pia_machine_start.
int mcr68_pia_dial_r(int offset);
void mcr68_pia_watchdog_w(int offset, int data);
void mcr68_pia_irq(int state);
void mcr68_sound_nibble_w(int offset, int data);
void mcr68_sound_strobe_w(int offset, int data);
void mcr68_ptm_write(int32_t reg, int32_t data);

// Board state that keeps its value across games goes back to the values of a
// program start (for tests).
void mcr_board_reset_file_state();
