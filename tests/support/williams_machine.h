// Test-only machines for the Williams sound boards: a Z80 main CPU that sends
// commands on a frame schedule, and the board's 6809 running a small
// synthetic sound program. Tests point `game_list` at williams_test_games and
// run the games headless through the board harness; the benchmarks and the
// chipwav tool run the same games.
//
// "wmscvsd", the CVSD board (sound CPU 1, PIA 0). The sound program sets port
// A of the PIA to outputs, starts YM2151 timer A (value CVSD_TIMER_A, its IRQ
// enabled) and reads the status, then polls the counter in the busy loop the
// hotspot search knows, copying Y and the YM2151 status to RAM each time
// round. Its NMI handler (CB1 rising edge) takes the command from port B: a
// command of CVSD_RAMP_COMMAND asks the main loop to start the DAC player on
// the ROM ramp; any other goes to port A, so to the DAC.
//
// "wmsadpcm", the ADPCM board. The sound program sleeps in CWAI; its IRQ
// handler writes the command to the OKIM6295 bank select and starts phrase 1
// on voice 0. Phrase 1 differs per bank: 0x40000 climbs for ADPCM_LONG bytes,
// 0x80000 falls for ADPCM_LONG bytes, 0 climbs for ADPCM_SHORT bytes.
//
// "wmsnarc", the two-CPU board (master CPU 1, slave CPU 2). The master's IRQ
// handler takes the command and passes it to the slave through latch 2; the
// slave's FIRQ handler writes it to the slave's DAC. Both sleep in CWAI.
#pragma once
#include <cstdint>

#include "board_harness.h"

struct GameEntry;

namespace vt {

extern const GameEntry* const williams_test_games[];  // null-terminated

// The main CPU's commands: {frame, command}, sent at the end of the vblank
// interrupt that ends that frame.
struct WilliamsCommand {
    int frame;
    uint8_t command;
};

// ---- CVSD board ----
constexpr uint16_t CVSD_VECTOR = 0x80C8;  // a reset vector the set-up knows
constexpr uint8_t CVSD_RAMP_COMMAND = 0xA0;
constexpr WilliamsCommand CVSD_COMMANDS[] = {{10, 0x40}, {20, 0xC0}, {30, 0x00}, {35, CVSD_RAMP_COMMAND}};
constexpr int32_t CVSD_TIMER_A = 1010;  // period 14 x 64 / 3,579,580 s
constexpr uint16_t CVSD_RAMP = 0x9000;  // CPU address in bank 0 of chip 0
constexpr int32_t CVSD_RAMP_LENGTH = 64;  // bytes of one ramp: 0, 4, 8 ... 252
constexpr int32_t CVSD_RAMPS = 128;
constexpr uint16_t CVSD_RAMP_END = CVSD_RAMP + CVSD_RAMP_LENGTH * CVSD_RAMPS;
constexpr uint8_t CVSD_VOLUME = 0x40;  // gain 16
// Sound CPU RAM the program writes.
constexpr uint16_t CVSD_Y_COPY = 0x0300;      // Y, high byte first
constexpr uint16_t CVSD_STATUS = 0x0302;      // YM2151 status, read each loop
constexpr uint16_t CVSD_FIRST_STATUS = 0x0303;  // read just after the timer writes
constexpr uint16_t CVSD_LAST_COMMAND = 0x0310;
// The DAC player's state byte of the known program.
constexpr uint16_t CVSD_DAC_STATE = 0x022C;

// The ROM images of "wmscvsd" with the sound program at `vector`.
RegionImages williams_cvsd_images(uint16_t vector = CVSD_VECTOR);

// ---- ADPCM board ----
constexpr uint16_t ADPCM_VECTOR = 0xDD51;
constexpr WilliamsCommand ADPCM_COMMANDS[] = {{10, 0x05}, {30, 0x04}, {50, 0x01}};
constexpr int32_t ADPCM_LONG = 0x200;  // bytes: two 4-bit samples each, at 8,000 Hz
constexpr int32_t ADPCM_SHORT = 0x80;
constexpr uint16_t ADPCM_IRQS = 0x0300;  // the IRQ handler counts itself

RegionImages williams_adpcm_images();

// ---- Two-CPU board ----
constexpr uint16_t NARC_VECTOR = 0xC060;
constexpr WilliamsCommand NARC_COMMANDS[] = {{10, 0x60}, {20, 0xF0}};
constexpr uint16_t NARC_MASTER_COMMAND = 0x0300;  // the last command the master took
constexpr uint16_t NARC_SLAVE_FIRQS = 0x0300;     // the slave's FIRQ handler counts itself

RegionImages williams_narc_images();

// ---- The accelerators alone ----
// Their state as a reset leaves it, without its timers, a sound CPU or
// streams: the players keep their addresses in the caller's RAM.
void williams_accel_bare_state();

}  // namespace vt
