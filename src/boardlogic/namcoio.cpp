/*
 * Runs the command protocol of the I/O chip and the coin, start and DIP helpers its boards share.
 * A command write replaces the chip's repeating timer, whose callback raises the NMI of the CPU
 * passed as the timer's parameter. The credit reader counts coins first, then lets the starts
 * spend, and answers with what is left.
 */
#include "boardlogic/namcoio.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"

namespace {
void stop_stream(NamcoIoChip& chip) {
    if (chip.nmi_timer) timer_release(chip.nmi_timer);
    chip.nmi_timer = nullptr;
}
}  // namespace

void namco_io_command_w(NamcoIoChip& chip, uint32_t command, int32_t nmi_cpu) {
    chip.command = static_cast<int32_t>(command & 0xFF);
    // Released before the stop test, so the stop command needs nothing more and a new command
    // never leaves two timers running for one chip.
    stop_stream(chip);
    if (chip.command == static_cast<int32_t>(NAMCO_IO_STOP)) return;
    chip.nmi_timer = timer_arm_repeating(NAMCO_IO_NMI_PERIOD, nmi_cpu, namco_io_raise_nmi);
}

void namco_io_data_store(NamcoIoChip& chip, uint32_t offset, uint32_t data) {
    chip.data[offset & 0x0F] = static_cast<uint8_t>(data);
}

void namco_io_machine_start(NamcoIoChip& chip) { stop_stream(chip); }

void namco_io_new_run(NamcoIoChip& chip) { chip.nmi_timer = nullptr; }

void namco_io_raise_nmi(int32_t cpu) {
    if (cpu < 0 || cpu >= MAX_CPU_RUN) return;
    raise_cpu_interrupt(cpu, cpu_run_state[cpu].ops->nmi_int_code);
}

uint32_t namco_io_writer_pc() { return active_cpu >= 0 ? active_cpu_pc() : 0; }

uint32_t namco3z80_dip_switch_r(uint32_t offset) {
    const uint32_t n = offset & 7;
    return ((read_input_port(0) >> n) & 1) | (((read_input_port(1) >> n) & 1) << 1);
}

void namco3z80_sub_cpus_reset_w(uint32_t, uint32_t data) {
    const int32_t state = (data & 1) ? LINE_CLEAR : LINE_ASSERT;
    drive_reset_line(1, state);
    drive_reset_line(2, state);
}

int32_t namco_io_count_coin(NamcoCoinSlot& slot, int32_t credits, bool coin_low) {
    // At 99 credits a coin is ignored altogether: even the slot's counter stays put.
    if (!coin_low || credits >= NAMCO_IO_MAX_CREDITS) return credits;
    if (++slot.counter >= slot.coins_per_credit) {
        slot.counter = 0;
        credits += slot.credits_per_coin;
        if (credits > NAMCO_IO_MAX_CREDITS) credits = NAMCO_IO_MAX_CREDITS;
    }
    return credits;
}

int32_t namco_io_take_starts(int32_t credits, bool start1_low, bool start2_low) {
    if (start1_low && credits >= 1) credits -= 1;
    // Tested on what start 1 left: with 2 credits and both low, start 1 leaves 1 and start 2 takes
    // nothing.
    if (start2_low && credits >= 2) credits -= 2;
    return credits;
}

uint32_t namco_io_credits_read(int32_t& credits, NamcoCoinSlot* slots, int32_t count, const bool* coin_low,
                               bool start1_low, bool start2_low) {
    int32_t value = 2;  // free play
    if (slots[0].coins_per_credit > 0) {
        for (int32_t i = 0; i < count; i++) credits = namco_io_count_coin(slots[i], credits, coin_low[i]);
        value = credits;
    }
    // On free play this overwrites the caller's count, and the next read begins again from 2.
    credits = namco_io_take_starts(value, start1_low, start2_low);
    return namco_io_bcd(credits);
}
