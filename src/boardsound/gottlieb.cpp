// Gottlieb sound boards.
//
// Interrupts of the sound CPUs go through the core's deferred raise, so a
// command or a timer tick reaches a CPU between instructions. The board-2
// NMI timer is the only timer kept between calls; its pointer may outlive
// the timer system of an earlier game, so only a pool slot still armed with
// the tick callback is released (the tick is armed nowhere else).
#include "boardsound/gottlieb.h"

#include <cstring>

#include "boardsound/speech_phonemes.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "soundchips/ay8910.h"
#include "soundchips/ym2151.h"

namespace {

// One record serves board 1, board 2 and the `exterm` handlers, so counters, latches and the timer
// pointer are shared by whichever game is running.
GottliebSoundState st{};

// Interrupt codes of the M6502 row.
constexpr int32_t M6502_IRQ = 1;
constexpr int32_t M6502_NMI = 2;

// The NMI timer's clock: 976.5625 Hz divided by (256 - reload).
constexpr double NMI_TIMER_CLOCK = 976.5625;
constexpr double SPEECH_ACK_DELAY = TIME_IN_USEC(50);

// Board 1's RAM: the sound CPU's memory from 0x0000, handed over by the
// write map. A private copy stands in until a map has handed it over.
uint8_t* riot_ram = nullptr;
// The size matches the 0x7F mask in the RAM handlers; both have to change together.
uint8_t riot_ram_fallback[0x80];

// The game whose init picked the sample list: other games of the same
// machine description play no samples even if a list is left over.
const GameEntry* samples_owner = nullptr;

// Samples count as loaded only while the running game is the one that called
// `gottlieb_sound_select_samples`.
bool samples_loaded() {
    return Machine->samples != nullptr && Machine->gamedrv != nullptr && samples_owner == Machine->gamedrv;
}

bool is_reactor() {
    return Machine->gamedrv && Machine->gamedrv->name && std::strcmp(Machine->gamedrv->name, "reactor") == 0;
}

uint8_t* ram() { return riot_ram ? riot_ram : riot_ram_fallback; }

// The pointer is cleared whether or not the slot was released, so a second call does nothing.
void release_nmi_timer() {
    if (st.nmi_timer && st.nmi_timer->callback == gottlieb_nmi_timer_tick) timer_release(st.nmi_timer);
    st.nmi_timer = nullptr;
}

void dac0_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }
void dac_pair_w(uint32_t offset, uint32_t data) {
    DAC_write_8bit_unipolar(static_cast<int32_t>(offset & 1), static_cast<int32_t>(data & 0xFF));
}
void nop_w(uint32_t, uint32_t) {}

}  // namespace

GottliebSoundState& gottlieb_sound_state() { return st; }

// The timer pointer is dropped without releasing the timer. Board 1's RAM accesses go to the
// fallback, whose contents are not cleared, until a write map hands memory over again.
void gottlieb_sound_reset_state() {
    st = GottliebSoundState{};
    riot_ram = nullptr;
    samples_owner = nullptr;
    gottlieb_samples_interface.samplenames = nullptr;
}

// ---------------------------------------------------------------------------
// Samples.

const char* reactor_sample_names[] = {
    "*reactor",   "fx_53.wav",  "fx_54.wav",  "fx_55.wav",  "fx_56.wav",  "fx_57.wav",  "fx_58.wav",
    "fx_59.wav",  "fx_31.wav",  "fx_39a.wav", "fx_39b.wav", "fx_39c.wav", "fx_39d.wav", "fx_39e.wav",
    "fx_39f.wav", "fx_39g.wav", "fx_39h.wav", "fx_39i.wav", "fx_39j.wav", "fx_39k.wav", "fx_39l.wav",
    nullptr,
};

// Sample numbers count from the entry after the starred one: fx_17a is 0 and the knocker is 44.
// The number in an effect's file name is 63 minus its command, so command 41 plays sample 40,
// fx_22. The command handler has these positions built in, so inserting or moving an entry changes
// which sound a command plays.
const char* qbert_sample_names[] = {
    "*qbert",
    "fx_17a.wav", "fx_17b.wav", "fx_17c.wav", "fx_17d.wav", "fx_17e.wav", "fx_17f.wav", "fx_17g.wav", "fx_17h.wav",
    "fx_18a.wav", "fx_18b.wav", "fx_18c.wav", "fx_18d.wav", "fx_18e.wav", "fx_18f.wav", "fx_18g.wav", "fx_18h.wav",
    "fx_19a.wav", "fx_19b.wav", "fx_19c.wav", "fx_19d.wav", "fx_19e.wav", "fx_19f.wav", "fx_19g.wav", "fx_19h.wav",
    "fx_20a.wav", "fx_20b.wav", "fx_20c.wav", "fx_20d.wav", "fx_20e.wav", "fx_20f.wav", "fx_20g.wav", "fx_20h.wav",
    "fx_21a.wav", "fx_21b.wav", "fx_21c.wav", "fx_21d.wav", "fx_21e.wav", "fx_21f.wav", "fx_21g.wav", "fx_21h.wav",
    "fx_22.wav",  "fx_23.wav",  "fx_28.wav",  "fx_36.wav",  "knocker.wav",
    nullptr,
};

SamplesConfig gottlieb_samples_interface = {1, 100, nullptr};

// The owner is whatever game `Machine->gamedrv` points to at the time of the call, so that has to
// be set first.
void gottlieb_sound_select_samples(const char** names) {
    gottlieb_samples_interface.samplenames = names;
    samples_owner = Machine->gamedrv;
}

// ---------------------------------------------------------------------------
// Main CPU side.

void gottlieb_sound_command_w(uint32_t, uint32_t data) {
    // A command with its low four bits all set (0x0F, 0x1F, 0x2F, 0x3F) is dropped whole: no
    // sample, no latch write and no interrupt.
    if ((data & 0x0F) == 0x0F) return;
    const int32_t n = static_cast<int32_t>(data & 0x3F);

    if (samples_loaded()) {
        if (!is_reactor()) {
            switch (n) {
                case 27: sample_start(0, 43, 0); break;
                case 35: sample_start(0, 42, 0); break;
                case 40: sample_start(0, 41, 0); break;
                case 41: sample_start(0, 40, 0); break;
                // The command picks the group and the counter the variant: with the counter at 3,
                // command 44 plays 3 + 2 * 8 = 19, which is fx_19d.
                case 42: case 43: case 44: case 45: case 46:
                    // Five groups of eight; one counter steps through all of them.
                    sample_start(0, st.qbert_fx_counter + (46 - n) * 8, 0);
                    st.qbert_fx_counter = (st.qbert_fx_counter + 1) & 7;
                    break;
                default: break;
            }
        } else if (n >= 4 && n <= 10) {
            // Command 10 gives sample 0 (fx_53) and command 4 gives sample 6 (fx_59).
            sample_start(0, 10 - n, 0);
        } else if (n == 24) {
            // The counter stops at 20: nothing plays until the next command 32.
            if (st.reactor_fx_counter < 20) st.reactor_fx_counter++;
            // The counter moves before it is used. After command 32 has set it to 7, the first
            // command 24 plays sample 8 (fx_39a), the twelfth plays 19 (fx_39l), and the
            // thirteenth reaches 20 and is silent.
            if (st.reactor_fx_counter < 20) sample_start(0, st.reactor_fx_counter, 0);
        } else if (n == 32) {
            sample_start(0, 7, 0);
            st.reactor_fx_counter = 7;
        }
    }

    // The latch is filled before the interrupts are raised, so a sound CPU that answers finds the
    // new command there.
    write_sound_latch1_w(0, static_cast<uint32_t>(n));
    // The CPU count tells the boards apart. Two CPUs mean a single sound CPU, number 1; with three
    // or four, the last two are the sound CPUs and both are interrupted.
    const int32_t cpus = total_cpu_count();
    if (cpus == 2) {
        raise_cpu_interrupt(1, M6502_IRQ);
    } else if (cpus == 3 || cpus == 4) {
        raise_cpu_interrupt(cpus - 1, M6502_IRQ);
        raise_cpu_interrupt(cpus - 2, M6502_IRQ);
    }
}

// Reactor is left out because 44 lies beyond the end of its list of 20 samples.
void gottlieb_knock() {
    if (samples_loaded() && !is_reactor()) sample_start(0, 44, 0);
}

// ---------------------------------------------------------------------------
// Board 1.

uint32_t gottlieb_sound_ram_r(uint32_t offset) { return ram()[offset & 0x7F]; }
// The mask repeats the 128 bytes through the whole mapped range, so the M6502's zero page and its
// stack page share the same memory: 0x0180 is byte 0x00 again.
void gottlieb_sound_ram_w(uint32_t offset, uint32_t data) { ram()[offset & 0x7F] = static_cast<uint8_t>(data); }

// Registers 0, 2 and 5 ignore what was written to them: 0 gives the inverted command (0x05 reads
// as 0xFA), 2 and 5 a constant. The others return the last value written.
uint32_t gottlieb_sound_io_r(uint32_t offset) {
    const uint32_t r = offset & 0x1F;
    if (r == 0) return (read_sound_latch1_r(0) ^ 0xFF) & 0xFF;
    if (r == 2 || r == 5) return 0x40;
    return st.io_registers[r];
}

void gottlieb_sound_io_w(uint32_t offset, uint32_t data) { st.io_registers[offset & 0x1F] = static_cast<uint8_t>(data); }

// Both fields arrive inverted: 0xC0 means intonation 0 and phoneme 0x3F, while 0x3F means
// intonation 3 and phoneme 0.
void gottlieb_speech_w(uint32_t, uint32_t data) {
    const uint32_t phoneme = ~data & 0x3F;
    logerror("Votrax: intonation %d, phoneme %02x %s\n", static_cast<int>(((data >> 6) & 3) ^ 3), phoneme,
             speech_phoneme_name(phoneme));
    // The chip takes the phoneme at once; its acknowledgement is the NMI.
    timer_arm_once(SPEECH_ACK_DELAY, 0, gottlieb_speech_nmi);
}

void gottlieb_speech_clock_w(uint32_t, uint32_t) {}

void gottlieb_speech_nmi(int32_t) { raise_cpu_interrupt(1, M6502_NMI); }

const ReadRange gottlieb_sound_readmem[] = {
    {0x0000, 0x01FF, gottlieb_sound_ram_r},
    {0x0200, 0x03FF, gottlieb_sound_io_r},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0x81FF, gottlieb_sound_ram_r},
    {0x8200, 0x83FF, gottlieb_sound_io_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Only the first entry hands over the memory pointer. The copy of the RAM at 0x8000 uses the same
// handler and so reaches the same bytes.
const WriteRange gottlieb_sound_writemem[] = {
    {0x0000, 0x01FF, gottlieb_sound_ram_w, &riot_ram},
    {0x0200, 0x03FF, gottlieb_sound_io_w},
    {0x1000, 0x1000, dac0_w},
    {0x2000, 0x2000, gottlieb_speech_w},
    {0x3000, 0x3000, gottlieb_speech_clock_w},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0x81FF, gottlieb_sound_ram_w},
    {0x8200, 0x83FF, gottlieb_sound_io_w},
    {0x9000, 0x9000, dac0_w},
    {0xA000, 0xA000, gottlieb_speech_w},
    {0xB000, 0xB000, gottlieb_speech_clock_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const CpuSlot gottlieb_sound_cpu = {CPU_M6502 | CPU_AUDIO_FLAG, 894886, gottlieb_sound_readmem, gottlieb_sound_writemem,
                                    nullptr, nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};

namespace {
const DACConfig board1_dac = {1, {50, 0, 0, 0}};
const DACConfig board2_dac = {2, {25, 25, 0, 0}};
const AY8910Config board2_ay8910 = {2, 2000000, {25, 25}, {}, {}, {}, {}};
}  // namespace

const SoundSlot gottlieb_sound_sound[] = {
    {SOUND_DAC, &board1_dac},
    {SOUND_SAMPLES, &gottlieb_samples_interface},
    {},
};

// ---------------------------------------------------------------------------
// Board 2.

uint32_t gottlieb_speech_status_r(uint32_t) { return 0xC0; }

void gottlieb_psg_latch_w(uint32_t, uint32_t data) { st.psg_latch = static_cast<uint8_t>(data); }

// A new reload value does not touch a running timer; it counts from the next control write with
// bit 0 set.
void gottlieb_nmi_timer_reload_w(uint32_t, uint32_t data) { st.nmi_reload = static_cast<uint8_t>(data); }

// Each call stops the old timer before it may arm a new one, so a write with bit 0 set restarts
// the period from the beginning. A reload of 0 gives 256 / 976.5625, about 262 ms; 255 gives about
// 1.02 ms.
void gottlieb_nmi_timer_control(uint32_t data) {
    release_nmi_timer();
    if (data & 1)
        st.nmi_timer = timer_arm_repeating((256 - st.nmi_reload) / NMI_TIMER_CLOCK, 0, gottlieb_nmi_timer_tick);
}

void gottlieb_nmi_timer_tick(int32_t) { raise_cpu_interrupt(total_cpu_count() - 1, M6502_NMI); }

// Only bit 2 is compared with the previous write; bits 3 and 4 count as they stand in the write
// that lowers it. To set a register of chip 0, the program latches its number and writes 0x1C then
// 0x18, then latches the value and writes 0x0C then 0x08. Bit 0 has to be set in these writes as
// well if the NMI timer is to keep running.
void gottlieb_psg_control_w(uint32_t, uint32_t data) {
    gottlieb_nmi_timer_control(data);
    // A falling edge of bit 2 strobes the latch into a chip: bit 3 picks chip
    // 0, bit 4 the register select instead of the data.
    if ((st.psg_control & 0x04) && !(data & 0x04)) {
        const bool chip0 = (data & 0x08) != 0;
        if (data & 0x10) {
            if (chip0) AY8910_address_0_w(0, st.psg_latch);
            else AY8910_address_1_w(0, st.psg_latch);
        } else {
            if (chip0) AY8910_data_0_w(0, st.psg_latch);
            else AY8910_data_1_w(0, st.psg_latch);
        }
    }
    // Stored after the edge test, which needs the previous bit 2.
    st.psg_control = static_cast<uint8_t>(data & 0x44);
}

// The zero-delay timer moves the interrupt out of the PSG CPU's own write and into a timer
// callback.
void gottlieb_dac_cpu_nmi_w(uint32_t, uint32_t) { timer_arm_once(0.0, 0, gottlieb_dac_cpu_nmi_tick); }

void gottlieb_dac_cpu_nmi_tick(int32_t) { raise_cpu_interrupt(total_cpu_count() - 2, M6502_NMI); }

// Forgets a pointer left by an earlier game without looking at the timer behind it.
void gottlieb_sound_board2_init() { st.nmi_timer = nullptr; }

const ReadRange gottlieb_sound2_dac_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x8000, 0x8000, read_sound_latch1_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange gottlieb_sound2_dac_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x4000, 0x4001, dac_pair_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange gottlieb_sound2_psg_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x6000, 0x6000, gottlieb_speech_status_r},
    {0xA800, 0xA800, read_sound_latch1_r},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange gottlieb_sound2_psg_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x2000, nop_w},
    {0x4000, 0x4000, gottlieb_psg_control_w},
    {0x8000, 0x8000, gottlieb_psg_latch_w},
    {0xA000, 0xA000, gottlieb_nmi_timer_reload_w},
    {0xB000, 0xB000, gottlieb_dac_cpu_nmi_w},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

const CpuSlot gottlieb_sound2_dac_cpu = {CPU_M6502 | CPU_AUDIO_FLAG, 1000000, gottlieb_sound2_dac_readmem,
                                         gottlieb_sound2_dac_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                                         nullptr, 0, nullptr};
// This has to be the machine's last CPU, with the DAC CPU just before it, because the NMI
// callbacks find the two by counting back from the total.
const CpuSlot gottlieb_sound2_psg_cpu = {CPU_M6502 | CPU_AUDIO_FLAG, 1000000, gottlieb_sound2_psg_readmem,
                                         gottlieb_sound2_psg_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                                         nullptr, 0, nullptr};

const SoundSlot gottlieb_sound2_sound[] = {
    {SOUND_DAC, &board2_dac},
    {SOUND_AY8910, &board2_ay8910},
    {},
};

// ---------------------------------------------------------------------------
// The `exterm` sound CPUs.

void exterm_nmi_ym_select_w(uint32_t, uint32_t data) {
    // The same write also controls the NMI timer through bit 0, so changing the YM2151 selection
    // restarts or stops the timer.
    gottlieb_nmi_timer_control(data);
    st.ym_select = static_cast<uint8_t>(data & 0x80);
}

// With bit 7 of the last select write set, the byte goes to the data port; otherwise it chooses
// the register.
void exterm_ym2151_w(uint32_t, uint32_t data) {
    if (st.ym_select) YM2151_data_port_0_w(0, data);
    else YM2151_register_port_0_w(0, data);
}

// The read is used for its side effect, the NMI on the DAC CPU; the value is always 0.
uint32_t gottlieb_dac_cpu_nmi_r(uint32_t offset) {
    gottlieb_dac_cpu_nmi_w(offset, 0);
    return 0;
}
