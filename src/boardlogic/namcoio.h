// The Namco custom I/O chip of the three-Z80 boards (Bosconian, Galaga,
// Dig Dug, Xevious): a command register, sixteen data registers and a
// repeating 50-microsecond NMI to the owning CPU that runs from any command
// until the command 0x10. What each command means is the board's business;
// this module holds the protocol and the small helpers the boards share.
#pragma once
#include <cstdint>

#include "core/timer.h"

struct NamcoIoChip {
    int32_t command = 0;       // last command written
    uint8_t data[16] = {};     // last byte written at each offset
    TimerEntry* nmi_timer = nullptr;  // the running stream, or none
};

// NMI period of a running command.
constexpr double NAMCO_IO_NMI_PERIOD = TIME_IN_USEC(50);
constexpr uint32_t NAMCO_IO_STOP = 0x10;

// Command write: stores the command; 0x10 stops the stream, any other command
// (after the board has applied its own side effects) starts a new one, whose
// NMIs go to CPU `nmi_cpu`. One stream per chip: a stream that is still
// running is released first.
void namco_io_command_w(NamcoIoChip& chip, uint32_t command, int32_t nmi_cpu);
// Data write: stores the byte at offset (0-15).
void namco_io_data_store(NamcoIoChip& chip, uint32_t offset, uint32_t data);

// Machine start: the core keeps timers armed across a reset, so a stream
// still running is released here.
void namco_io_machine_start(NamcoIoChip& chip);
// Start of a new run (the timer pool has been rebuilt): the handle of a
// previous run names nothing any more and is only forgotten.
void namco_io_new_run(NamcoIoChip& chip);

// Raises the NMI of a CPU (the stream's timer callback).
void namco_io_raise_nmi(int32_t cpu);
// PC of the CPU writing to the chip, for the boards' log lines (0 outside a CPU).
uint32_t namco_io_writer_pc();

// Board pieces beside the chip that several of these boards wire alike.
// 0x6800-0x6807: bit 0 is bit n of dip switch A (input port 0), bit 1 bit n
// of dip switch B (port 1), n = offset.
uint32_t namco3z80_dip_switch_r(uint32_t offset);
// 0x6823: bit 0 set releases the reset line of CPUs 1 and 2, clear holds it.
void namco3z80_sub_cpus_reset_w(uint32_t offset, uint32_t data);

// Two BCD digits of 0-99.
constexpr uint32_t namco_io_bcd(int32_t v) {
    return static_cast<uint32_t>(((v / 10) % 10) << 4 | (v % 10));
}

// Credits never pass 99 (the two digits of the reply).
constexpr int32_t NAMCO_IO_MAX_CREDITS = 99;

// One coin slot with programmable coinage. A coin adds to the slot's counter;
// when the counter reaches the coins per credit it returns to 0 and the slot's
// credits per coin are added to `credits` (never above 99).
struct NamcoCoinSlot {
    int32_t counter = 0;
    int32_t coins_per_credit = 0;
    int32_t credits_per_coin = 0;
};
// Counts one coin when `coin_low` and credits < 99; returns the new credits.
int32_t namco_io_count_coin(NamcoCoinSlot& slot, int32_t credits, bool coin_low);
// Start 1 (active low) takes 1 when credits >= 1, then start 2 takes 2 when
// credits >= 2; returns what remains.
int32_t namco_io_take_starts(int32_t credits, bool start1_low, bool start2_low);
// The credit-mode reply of the boards with programmable coinage: slot i
// counts a coin when coin_low[i], the starts take their credits, and the
// reply is the credits in BCD. While slot 0 has no coinage (0 coins per
// credit) the board is on free play: it shows 2 credits less what a start
// takes.
uint32_t namco_io_credits_read(int32_t& credits, NamcoCoinSlot* slots, int32_t count, const bool* coin_low,
                               bool start1_low, bool start2_low);
