// The MCR sound boards: see the header.
#include "boardsound/mcr.h"

#include "boardlogic/6821pia.h"
#include "boardsound/williams.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/timer.h"
#include "soundchips/ay8910.h"
#include "soundchips/tms5220.h"

// Connects the main CPU to the sound boards selected by the bits of mcr_sound_boards.
// mcr_sound_boards_start hands out CPU and DAC numbers, configures the PIAs and pulses the resets;
// the handlers use the numbers it leaves in mcr_sound, so it must run before them. A command goes
// from a main-CPU write through a timer callback to a latch or to PIA inputs, and the PIA's
// interrupt outputs drive the sound CPU's line. In the other direction, PIA port writes become DAC
// samples or speech bytes, and AY port writes become channel volumes.
uint8_t mcr_sound_boards = 0;
// Starts zeroed. The dac_value entries therefore begin with bits 10-15 clear, and dac_port_w never
// sets them.
McrSoundState mcr_sound{};

namespace {

constexpr int32_t M68K_PIA_IRQ_LEVEL = 4;
constexpr int32_t M6809_IRQ = 0;
constexpr int32_t M6802_IRQ = 0;

// Accepts any nonzero state as asserted, so PIA callbacks and reset writes can pass their value
// straight through.
int32_t line_state(int state) { return state ? LINE_ASSERT : LINE_CLEAR; }

}  // namespace

// ---------------------------------------------------------------------------
// Two-AY board

void mcr_two_ay_latch_store(int32_t param) { mcr_sound.two_ay_latch[(param >> 8) & 3] = static_cast<uint8_t>(param); }

namespace {
uint32_t reads_zero(uint32_t) { return 0; }
}  // namespace

// ---------------------------------------------------------------------------
// DAC boards

namespace {

// Port A gives bits 2-9 of the board's sample, port B bits 0-1 (from its
// bits 6-7); the DAC takes the 10 bits as the top of a 16-bit value.
void dac_port_w(McrDacBoard board, uint8_t dac, bool port_b, int data) {
    // Each board keeps its own 10-bit sample, because the two ports arrive in separate writes and
    // each must leave the other's bits alone.
    uint16_t& v = mcr_sound.dac_value[board];
    if (port_b)
        v = static_cast<uint16_t>((v & 0xFFFC) | ((data & 0xFF) >> 6));
    else
        v = static_cast<uint16_t>((v & 0xFC03) | ((data & 0xFF) << 2));
    // The DAC is updated after either port write, so a full 10-bit change passes through an
    // intermediate level. Port A 0x80 gives 0x200 and outputs 0x8000; port B 0xC0 then makes it
    // 0x203 and outputs 0x80C0.
    DAC_write_16bit_bipolar(dac, (v << 6) & 0xFFFF);
}

}  // namespace

// The port handlers look up their DAC number at each write, since it depends on which boards the
// start routine found.
void mcr_dac6809_porta_w(int, int data) { dac_port_w(MCR_DAC_6809, mcr_sound.dac6809_dac, false, data); }
void mcr_dac6809_portb_w(int, int data) { dac_port_w(MCR_DAC_6809, mcr_sound.dac6809_dac, true, data); }
void mcr_dac68k_a_porta_w(int, int data) { dac_port_w(MCR_DAC_A, mcr_sound.dac_a_dac, false, data); }
void mcr_dac68k_a_portb_w(int, int data) { dac_port_w(MCR_DAC_A, mcr_sound.dac_a_dac, true, data); }
void mcr_dac68k_b_porta_w(int, int data) { dac_port_w(MCR_DAC_B, mcr_sound.dac_b_dac, false, data); }
void mcr_dac68k_b_portb_w(int, int data) { dac_port_w(MCR_DAC_B, mcr_sound.dac_b_dac, true, data); }

void mcr_dac6809_irq(int state) { drive_irq_line(mcr_sound.dac6809_cpu, M6809_IRQ, line_state(state)); }
void mcr_dac68k_a_irq(int state) { drive_irq_line(mcr_sound.dac_a_cpu, M68K_PIA_IRQ_LEVEL, line_state(state)); }
void mcr_dac68k_b_irq(int state) { drive_irq_line(mcr_sound.dac_b_cpu, M68K_PIA_IRQ_LEVEL, line_state(state)); }

namespace {

// Both interrupt outputs of the PIA use the same handler and so reach the same CPU line. The port
// handlers take their place in the output slots; unused connections stay null.
const Pia6821Interface dac6809_pia{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, mcr_dac6809_porta_w,
                                   mcr_dac6809_portb_w, nullptr, nullptr, mcr_dac6809_irq, mcr_dac6809_irq};
const Pia6821Interface dac_a_pia{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, mcr_dac68k_a_porta_w,
                                 mcr_dac68k_a_portb_w, nullptr, nullptr, mcr_dac68k_a_irq, mcr_dac68k_a_irq};
const Pia6821Interface dac_b_pia{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, mcr_dac68k_b_porta_w,
                                 mcr_dac68k_b_portb_w, nullptr, nullptr, mcr_dac68k_b_irq, mcr_dac68k_b_irq};

// The low four bits are the command and bit 4, inverted, is the strobe: 0x15 puts 5 on port B and
// 0 on CA1. The data goes in before CA1 moves, so a CPU interrupted by the strobe finds the new
// command.
void dac_a_command_fire(int32_t data) {
    PIA6821_set_input_b(0, data & 0x0F);
    PIA6821_set_input_ca1(0, (data & 0x10) ? 0 : 1);
}
// Here the strobe is bit 0 and the command sits in bits 1-4: 0x0B puts 5 on port B and 0 on CA1.
void dac_b_command_fire(int32_t data) {
    PIA6821_set_input_b(1, (data >> 1) & 0x0F);
    PIA6821_set_input_ca1(1, (data & 1) ? 0 : 1);
}
// Same bit layout as board B, but delivered to PIA 0, which this board's memory map reads.
void dac6809_command_fire(int32_t data) {
    PIA6821_set_input_b(0, (data >> 1) & 0x0F);
    PIA6821_set_input_ca1(0, (data & 1) ? 0 : 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Speech board

void mcr_speech_irq(int state) { drive_irq_line(mcr_sound.speech_cpu, M6802_IRQ, line_state(state)); }
// The board's AY-8912 makes no sound.
void mcr_speech_porta0_w(int, int) { logerror("Write to AY-8912\n"); }
// Only remembers the byte. It reaches the speech chip when mcr_speech_strobe_w sees bit 1 fall, so
// the sound CPU must write port A before the strobe.
void mcr_speech_latch_w(int, int data) { mcr_sound.speech_latch = static_cast<uint8_t>(data); }

namespace {

const Pia6821Interface speech_pia0{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, mcr_speech_porta0_w,
                                   nullptr, nullptr, nullptr, mcr_speech_irq, mcr_speech_irq};
const Pia6821Interface speech_pia1{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, mcr_speech_latch_w,
                                   mcr_speech_strobe_w, nullptr, nullptr, mcr_speech_irq, mcr_speech_irq};

// The command nibble arrives inverted on port A and the strobe on CB1: 0x13 gives 0x0C and CB1
// low. As on the DAC boards, data is set before the strobe.
void speech_command_fire(int32_t data) {
    PIA6821_set_input_a(0, ~data & 0x0F);
    PIA6821_set_input_cb1(0, (data & 0x10) ? 0 : 1);
}

// Raising and then lowering CA2 produces both edges and leaves the input low, ready for the next
// pulse.
void pulse_speech_ca2() {
    PIA6821_set_input_ca2(1, 1);
    PIA6821_set_input_ca2(1, 0);
}

// ---------------------------------------------------------------------------
// Maps

const ReadRange two_ay_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x9003, mcr_two_ay_latch_r},
    {0xA001, 0xA001, AY8910_data_0_r},
    {0xB001, 0xB001, AY8910_data_1_r},
    {0xE000, 0xE000, reads_zero},
    {0xF000, 0xF000, read_input_port_5_r},
    {},
};
// Each AY takes its register number at the base address and its data at base + 2, while reads use
// base + 1 in the map above.
const WriteRange two_ay_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0xA000, 0xA000, AY8910_address_0_w},
    {0xA002, 0xA002, AY8910_data_0_w},
    {0xB000, 0xB000, AY8910_address_1_w},
    {0xB002, 0xB002, AY8910_data_1_w},
    {0xC000, 0xC000, mcr_two_ay_status_w},
    {0xE000, 0xE000, MAP_NOP},
    {},
};

const ReadRange dac68k_a_readmem[] = {
    {0x000000, 0x007FFF, MAP_ROM},
    {0x018000, 0x018007, PIA6821_chip0_r},
    {0x01C000, 0x01CFFF, MAP_BANK1},
    {},
};
const WriteRange dac68k_a_writemem[] = {
    {0x000000, 0x007FFF, MAP_ROM},
    {0x018000, 0x018007, PIA6821_chip0_w},
    {0x01C000, 0x01CFFF, MAP_BANK1},
    {},
};

const ReadRange dac68k_b_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x060007, PIA6821_chip1_r},
    {0x070000, 0x070FFF, MAP_BANK1},
    {},
};
const WriteRange dac68k_b_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x060007, PIA6821_chip1_w},
    {0x070000, 0x070FFF, MAP_BANK1},
    {},
};

// PIA 0 answers in two address windows, 0x4000 and 0x6000, and both reach the same chip state.
const ReadRange dac6809_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x4000, 0x4003, PIA6821_chip0_r},
    {0x6000, 0x6003, PIA6821_chip0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange dac6809_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x4000, 0x4003, PIA6821_chip0_w},
    {0x6000, 0x6003, PIA6821_chip0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The two PIAs sit just above the 128 bytes of RAM: chip 0 takes commands from the main CPU, chip
// 1 talks to the speech chip.
const ReadRange speech_readmem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x0080, 0x0083, PIA6821_chip0_r},
    {0x0090, 0x0093, PIA6821_chip1_r},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange speech_writemem[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x0080, 0x0083, PIA6821_chip0_w},
    {0x0090, 0x0093, PIA6821_chip1_w},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};

// Packs the pan above the level's low byte, so the level must stay below 256 or it would spill
// into the pan bits.
constexpr int32_t level_word(int32_t level, int32_t pan) { return level | (pan << 8); }

}  // namespace

const CpuSlot mcr_two_ay_cpu_slot{CPU_Z80 | CPU_AUDIO_FLAG, 2000000, two_ay_readmem, two_ay_writemem,
                                  nullptr, nullptr, interrupt_gen_irq, 26};
const CpuSlot mcr_dac68k_a_cpu_slot{CPU_M68000 | CPU_AUDIO_FLAG, 7500000, dac68k_a_readmem, dac68k_a_writemem};
const CpuSlot mcr_dac68k_b_cpu_slot{CPU_M68000 | CPU_AUDIO_FLAG, 8000000, dac68k_b_readmem, dac68k_b_writemem};
const CpuSlot mcr_dac6809_cpu_slot{CPU_M6809 | CPU_AUDIO_FLAG, 2250000, dac6809_readmem, dac6809_writemem};
const CpuSlot mcr_speech_cpu_slot{CPU_M6802 | CPU_AUDIO_FLAG, 895000, speech_readmem, speech_writemem};

// The first chip plays on the left and the second on the right. Their port outputs feed the volume
// handlers below.
const AY8910Config mcr_two_ay_config{2,
                                     2000000,
                                     {level_word(33, MIXER_PAN_LEFT), level_word(33, MIXER_PAN_RIGHT)},
                                     {},
                                     {},
                                     {mcr_two_ay_porta0_w, mcr_two_ay_porta1_w},
                                     {mcr_two_ay_portb0_w, mcr_two_ay_portb1_w}};
const DACConfig mcr_one_dac_config{1, {100}};
const DACConfig mcr_two_dac_config{2, {100, 100}};
const TMS5220Config mcr_tms5220_config{640000, level_word(60, MIXER_PAN_LEFT), nullptr};

// ---------------------------------------------------------------------------
// Start

void mcr_sound_boards_start() {
    // CPU numbers are given out from 1 in the order of the blocks below, so the machine's CPU list
    // must hold its sound CPUs in that same order. With both 68000 boards, A gets CPU 1 and DAC 0,
    // B gets CPU 2 and DAC 1; B alone gets CPU 1 and DAC 0.
    int32_t next_cpu = 1;
    int32_t next_dac = 0;
    const uint8_t boards = mcr_sound_boards;
    if (boards & MCR_SOUND_TWO_AY) {
        mcr_sound.two_ay_cpu = 1;
        next_cpu = 2;
        // Asserting reset also clears the latches and the status, so the Z80 starts without an old
        // command. The CPU number must be stored first, since the reset uses it.
        mcr_two_ay_reset(1);
        mcr_two_ay_reset(0);
    }
    if (boards & MCR_SOUND_DAC6809) {
        // The 6809, 68000 A and speech boards all configure PIA 0, and the 68000 B and speech
        // boards PIA 1, so boards that share a PIA should not be selected together.
        PIA6821_configure(0, PIA_ALTERNATE_ORDERING, &dac6809_pia);
        mcr_sound.dac6809_dac = 0;
        mcr_sound.dac6809_cpu = static_cast<uint8_t>(next_cpu++);
        next_dac = 1;
        mcr_dac6809_reset(1);
        mcr_dac6809_reset(0);
    }
    if (boards & MCR_SOUND_DAC68K_A) {
        PIA6821_configure(0, PIA_ALTERNATE_ORDERING | PIA_16BIT_AUTO, &dac_a_pia);
        mcr_sound.dac_a_dac = static_cast<uint8_t>(next_dac++);
        mcr_sound.dac_a_cpu = static_cast<uint8_t>(next_cpu++);
        mcr_dac68k_a_reset(1);
        mcr_dac68k_a_reset(0);
    }
    if (boards & MCR_SOUND_DAC68K_B) {
        PIA6821_configure(1, PIA_ALTERNATE_ORDERING | PIA_16BIT_UPPER, &dac_b_pia);
        mcr_sound.dac_b_dac = static_cast<uint8_t>(next_dac++);
        mcr_sound.dac_b_cpu = static_cast<uint8_t>(next_cpu++);
        mcr_dac68k_b_reset(1);
        mcr_dac68k_b_reset(0);
    }
    if (boards & MCR_SOUND_SPEECH) {
        PIA6821_configure(0, 0, &speech_pia0);
        PIA6821_configure(1, 0, &speech_pia1);
        mcr_sound.speech_cpu = static_cast<uint8_t>(next_cpu++);
        mcr_speech_reset(1);
        mcr_speech_reset(0);
    }
    if (boards & MCR_SOUND_WILLIAMS) {
        // Receives the next unused CPU number. next_cpu is not advanced, as no block after this
        // one needs it.
        williams_cvsd_board_setup(next_cpu, 0);
        williams_cvsd_board_reset_w(1);
        williams_cvsd_board_reset_w(0);
    }
    // Comes last so that it acts on PIAs whose interfaces are already in place.
    PIA6821_reset_all();
}

// ---------------------------------------------------------------------------
// Two-AY board

void mcr_two_ay_command_w(uint32_t offset, uint32_t data) {
    // The timer parameter carries the latch number in bits 8-9 and the byte below: offset 2 with
    // 0x35 becomes 0x235, which mcr_two_ay_latch_store splits again. The latch changes in the
    // timer callback, not inside the write itself.
    timer_arm_once(TIME_NOW, static_cast<int32_t>(((offset & 3) << 8) | (data & 0xFF)), mcr_two_ay_latch_store);
}

uint32_t mcr_two_ay_status_r(uint32_t) { return mcr_sound.two_ay_status; }
uint32_t mcr_two_ay_latch_r(uint32_t offset) { return mcr_sound.two_ay_latch[offset & 3]; }
void mcr_two_ay_status_w(uint32_t, uint32_t data) { mcr_sound.two_ay_status = static_cast<uint8_t>(data); }

// A duty of 0 is full volume and 15 is silence, with integer division between: duty 5 gives 10 *
// 100 / 15 = 66. All six channels are set again on each call, whichever port changed.
void mcr_two_ay_update_volumes() {
    for (int chip = 0; chip < 2; chip++)
        for (int ch = 0; ch < 3; ch++)
            AY8910_set_volume(chip, ch, (15 - mcr_sound.two_ay_duty[chip][ch]) * 100 / 15);
}

// Port A holds two channels' duties, the low nibble for channel 0 and the high nibble for channel
// 1; channel 2 comes from port B.
void mcr_two_ay_porta0_w(uint32_t, uint32_t data) {
    mcr_sound.two_ay_duty[0][0] = static_cast<uint8_t>(data & 15);
    mcr_sound.two_ay_duty[0][1] = static_cast<uint8_t>((data >> 4) & 15);
    mcr_two_ay_update_volumes();
}

void mcr_two_ay_porta1_w(uint32_t, uint32_t data) {
    mcr_sound.two_ay_duty[1][0] = static_cast<uint8_t>(data & 15);
    mcr_sound.two_ay_duty[1][1] = static_cast<uint8_t>((data >> 4) & 15);
    mcr_two_ay_update_volumes();
}

void mcr_two_ay_portb0_w(uint32_t, uint32_t data) {
    mcr_sound.two_ay_duty[0][2] = static_cast<uint8_t>(data & 15);
    mcr_two_ay_update_volumes();
}

void mcr_two_ay_portb1_w(uint32_t, uint32_t data) {
    mcr_sound.two_ay_duty[1][2] = static_cast<uint8_t>(data & 15);
    // Bit 7 of this port switches the mixer's output off when set, so it is not limited to this
    // chip's channels.
    mixer_output_enable((data & 0x80) ? 0 : 1);
    mcr_two_ay_update_volumes();
}

// Latches and status are cleared when reset is asserted, not when it is released, so commands
// stored in between survive. The duties, and with them the volumes, are left alone.
void mcr_two_ay_reset(int32_t state) {
    if (state) {
        drive_reset_line(mcr_sound.two_ay_cpu, LINE_ASSERT);
        for (uint8_t& l : mcr_sound.two_ay_latch) l = 0;
        mcr_sound.two_ay_status = 0;
    } else {
        drive_reset_line(mcr_sound.two_ay_cpu, LINE_CLEAR);
    }
}

// ---------------------------------------------------------------------------
// DAC boards

void mcr_dac68k_a_command_w(uint32_t, uint32_t data) {
    // The PIA inputs are changed from a timer callback, as for the two-AY latches. Masking to a
    // byte keeps higher bus bits out of the parameter.
    timer_arm_once(TIME_NOW, static_cast<int32_t>(data & 0xFF), dac_a_command_fire);
}
void mcr_dac68k_b_command_w(uint32_t, uint32_t data) {
    timer_arm_once(TIME_NOW, static_cast<int32_t>(data & 0xFF), dac_b_command_fire);
}
void mcr_dac6809_command_w(uint32_t, uint32_t data) {
    timer_arm_once(TIME_NOW, static_cast<int32_t>(data & 0xFF), dac6809_command_fire);
}

// These resets only drive the CPU's reset line; the PIA and the board's stored sample keep their
// state.
void mcr_dac68k_a_reset(int32_t state) { drive_reset_line(mcr_sound.dac_a_cpu, line_state(state)); }
void mcr_dac68k_b_reset(int32_t state) { drive_reset_line(mcr_sound.dac_b_cpu, line_state(state)); }
void mcr_dac6809_reset(int32_t state) { drive_reset_line(mcr_sound.dac6809_cpu, line_state(state)); }

// ---------------------------------------------------------------------------
// Speech board

void mcr_speech_command_w(uint32_t, uint32_t data) {
    timer_arm_once(TIME_NOW, static_cast<int32_t>(data & 0xFF), speech_command_fire);
}

// Bit 1 going low writes the latched byte to the speech chip; otherwise bit 0
// going low puts the chip's status on port A. Either pulses CA2.
void mcr_speech_strobe_w(int, int data) {
    const uint8_t s = static_cast<uint8_t>(data & 3);
    const uint8_t old = mcr_sound.speech_strobes;
    // Acts on the falling edge alone, so holding bit 1 low sends the byte once. If both bits fall
    // together, from 3 to 0, only the write happens: the status branch is skipped, and its edge is
    // gone once the strobes are stored below.
    if (((old ^ s) & 2) && !(s & 2)) {
        TMS5220_data_byte_w(0, mcr_sound.speech_latch);
        pulse_speech_ca2();
    } else if (((old ^ s) & 1) && !(s & 1)) {
        // The status is placed on port A before CA2 pulses, so it is ready by the time the PIA
        // reports the edge.
        PIA6821_set_input_a(1, static_cast<int>(TMS5220_status_byte_r(0)));
        pulse_speech_ca2();
    }
    // Stored on every call, even without an edge; otherwise a strobe returning high would go
    // unseen and the next fall would be missed.
    mcr_sound.speech_strobes = s;
}

void mcr_speech_reset(int32_t state) { drive_reset_line(mcr_sound.speech_cpu, line_state(state)); }

// Returns the board selection and the shared state to their program-start zeros. CPU and DAC
// numbers are lost too, so mcr_sound_boards_start must run again before the handlers are used.
void mcr_sound_reset_file_state() {
    mcr_sound_boards = 0;
    mcr_sound = McrSoundState{};
}
