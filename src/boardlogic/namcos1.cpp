// Namco System 1 bank controller and CPUs. The main and sub M6809 see only
// chips: each has eight 8 KB windows, and a write to 0xE000-0xEFFF picks which
// of 1,024 chips (program ROM, RAM, palette RAM, video RAM, sprite RAM, the
// sound CPU's memory, or nothing) a window shows. The sound M6809 and the
// HD63701 MCU have ordinary maps; they share 2 KB of RAM with each other and,
// through chip 0x17F, with the main and sub CPUs.
//
// A window without memory (a handler-only or unassigned chip) fetches its
// opcodes from a zero-filled page, which is what an unassigned chip reads, so
// a jump there never leaves memory.
#include "boardlogic/namcos1.h"

#include <cstring>
#include <vector>

#include "boardvideo/namcos1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"
#include "soundchips/namco.h"

// Turns CPU accesses into memory or device accesses through small chip descriptors.
// namcos1_build_chips fills the table, a bank select copies one entry into a CPU's window slot,
// and window_r, window_w and opcode_hook consult that slot on each access. Because slots hold
// copies, rebuilding the table changes no window until it is selected again. namcos1_common_init
// therefore has to run before namcos1_machine_init, which selects the first chip for both CPUs.
// The remaining handlers keep small latches for resets, sound and MCU banks, DAC mixing and
// multiplexed inputs.
Namcos1Chip namcos1_chips[NAMCOS1_CHIPS];
Namcos1Chip namcos1_slots[2][8];
// Chip number being assembled: bits 8-9 come from an even write, bits 0-7 from an odd one. Both
// CPUs share this one latch.
int32_t namcos1_select_latch = 0;
// The upper bits stay at 3, so namcos1_sub_bank_w reaches only chips 0x300-0x3FF.
int32_t namcos1_sub_latch = 0x3FF;
int32_t namcos1_reset_state = 0;
// Last byte accepted by namcos1_mcu_c000_w; at 0xA6 it locks out later writes.
int32_t namcos1_mcu_guard = 0;
// -1 means no wait loop was found; a 16-bit PC never equals it.
int32_t namcos1_sound_spin_pc = -1;
int32_t namcos1_dac_gain[2] = {0, 0};
int32_t namcos1_dac_sample[2] = {0, 0};
int32_t namcos1_input_strobe = 0;
int32_t namcos1_input_select = 0;
// Runs 0-4: phase 0 reads input port 0, phases 1-4 read ports 4-7.
int32_t namcos1_pressure_phase = 4;
int32_t namcos1_pressure_toggle = 0;
// Indexed by phase. -1 means the input was last seen with bits 6 and 7 both clear; otherwise it
// counts reads up to 63.
int32_t namcos1_pressure_counter[5] = {0, 0, 0, 0, 0};
uint8_t* namcos1_nvram = nullptr;
int32_t namcos1_nvram_size = 0;

namespace {

// Opcode bases are set to page - (PC AND 0xE000) and cores read base[pc]
// for any 16-bit pc, so the page has 64 KB of zeros on either side.
alignas(16) uint8_t zero_area[0x10000 + 0x2000 + 0x10000];
// The RAM byte the sound CPU polls, read directly because namcos1_sound_idle_r has taken over its
// address. Null when no loop was patched.
uint8_t* sound_spin_byte = nullptr;

// Any CPU other than 1 counts as CPU 0, so the result is a valid index into namcos1_slots.
int bank_cpu() {
    int cpu = active_cpu_num();
    return cpu == 1 ? 1 : 0;
}

// The memory map's handlers receive only an offset, so CPU and window are fixed at compile time,
// one instance for each pair.
template <int CPU, int W>
uint32_t window_r(uint32_t offset) {
    const Namcos1Chip& s = namcos1_slots[CPU][W];
    offset &= 0x1FFF;
    // A handler wins over memory. It sees a multi-chip block as one range: the second chip has
    // offset 0x2000, so window offset 0x10 arrives as 0x2010.
    if (s.read) return s.read(offset + static_cast<uint32_t>(s.offset));
    // No s.offset here: set_chips has already advanced the pointer to this chip's own 8 KB.
    return s.memory ? s.memory[offset] : 0;
}

template <int CPU, int W>
void window_w(uint32_t offset, uint32_t data) {
    const Namcos1Chip& s = namcos1_slots[CPU][W];
    offset &= 0x1FFF;
    if (s.write) {
        s.write(offset + static_cast<uint32_t>(s.offset), data & 0xFF);
        return;
    }
    if (s.memory) s.memory[offset] = static_cast<uint8_t>(data);
}

uint32_t opcode_hook(int cpu, uint32_t pc) {
    const Namcos1Chip& s = namcos1_slots[cpu][(pc >> 13) & 7];
    uint8_t* page = s.memory ? s.memory : zero_area + 0x10000;
    // Cores index with the full PC, so the window's start is subtracted. For PC 0x6123 the window
    // is 3 and base is page - 0x6000, so base[0x6123] is page[0x123].
    uint8_t* base = page - (pc & 0xE000);
    cpu_opcode_base = base;
    cpu_operand_base = base;
    return OPBASE_HOOK_DONE;
}

// Chips first..last: the handlers see the chips as one block (offsets
// counting from the first), the memory follows on 8 KB a chip.
void set_chips(int first, int last, uint32_t (*r)(uint32_t), void (*w)(uint32_t, uint32_t), uint8_t* pointer) {
    int32_t offset = 0;
    for (int c = first; c <= last; c++) {
        namcos1_chips[c] = Namcos1Chip{r, w, offset, pointer};
        offset += 0x2000;
        // A null pointer must stay null, since the window code tests it to tell whether a chip has
        // memory.
        if (pointer) pointer += 0x2000;
    }
}

// With gains up to 128 and samples from -128 to 127, the sum runs from 0 to 65,280 around the
// centre 0x8000 and so fits 16 bits.
void update_dac() {
    DAC_write_16bit_bipolar(0, namcos1_dac_gain[0] * namcos1_dac_sample[0] +
                                   namcos1_dac_gain[1] * namcos1_dac_sample[1] + 0x8000);
}

}  // namespace

const uint8_t* namcos1_zero_page() { return zero_area + 0x10000; }

uint32_t (*const namcos1_cpu0_bank_r[8])(uint32_t) = {window_r<0, 0>, window_r<0, 1>, window_r<0, 2>, window_r<0, 3>,
                                                       window_r<0, 4>, window_r<0, 5>, window_r<0, 6>, window_r<0, 7>};
// There is no entry for window 7, because writes from 0xE000 to 0xEFFF are bank selects.
void (*const namcos1_cpu0_bank_w[7])(uint32_t, uint32_t) = {window_w<0, 0>, window_w<0, 1>, window_w<0, 2>,
                                                            window_w<0, 3>, window_w<0, 4>, window_w<0, 5>,
                                                            window_w<0, 6>};
uint32_t (*const namcos1_cpu1_bank_r[8])(uint32_t) = {window_r<1, 0>, window_r<1, 1>, window_r<1, 2>, window_r<1, 3>,
                                                       window_r<1, 4>, window_r<1, 5>, window_r<1, 6>, window_r<1, 7>};
void (*const namcos1_cpu1_bank_w[7])(uint32_t, uint32_t) = {window_w<1, 0>, window_w<1, 1>, window_w<1, 2>,
                                                            window_w<1, 3>, window_w<1, 4>, window_w<1, 5>,
                                                            window_w<1, 6>};

uint32_t namcos1_unknown_chip_r(uint32_t) {
    logerror("CPU #%d PC %04x: warning - read from unknown chip\n", active_cpu_num(), active_cpu_pc());
    return 0;
}

void namcos1_unknown_chip_w(uint32_t, uint32_t) {
    logerror("CPU #%d PC %04x: warning - wrote to unknown chip\n", active_cpu_num(), active_cpu_pc());
}

void namcos1_rom_w(uint32_t offset, uint32_t data) {
    logerror("CPU #%d PC %04x: warning - write %02x to rom address %04x\n", active_cpu_num(), active_cpu_pc(),
             data & 0xFF, offset);
}

void namcos1_bank_select_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    // An even write only latches the high bits; the window changes on the odd write that follows.
    if (!(offset & 1)) {
        namcos1_select_latch = (namcos1_select_latch & 0xFF) | static_cast<int32_t>(data << 8);
        return;
    }
    // The mask keeps the index below 1,024. Writing 0x03 at offset 0xE00 and 0xFF at 0xE01 puts
    // chip 0x3FF in window 7.
    const int chip = ((namcos1_select_latch >> 8) & 3) * 256 + static_cast<int>(data);
    const int window = static_cast<int>((offset >> 9) & 7);
    const int cpu = bank_cpu();
    namcos1_slots[cpu][window] = namcos1_chips[chip];
    // The high bits are kept, so another odd write alone can pick a different chip from the same
    // group of 256.
    namcos1_select_latch = (namcos1_select_latch & 0x300) | static_cast<int32_t>(data);
    if (namcos1_chips[chip].read == namcos1_unknown_chip_r)
        logerror("CPU #%d PC %04x:warning unknown chip selected bank %x=$%04x\n", cpu, active_cpu_pc(), window,
                 namcos1_select_latch);
}

// Sets window 7 of the sub CPU on behalf of another CPU: data 0x12 selects chip 0x312.
// namcos1_bank_select_w picks its slots by the active CPU, so CPU 1 is made active for the two
// writes and the caller restored afterwards.
void namcos1_sub_bank_w(uint32_t, uint32_t data) {
    namcos1_sub_latch = (namcos1_sub_latch & 0x300) | static_cast<int32_t>(data & 0xFF);
    const int previous = active_cpu_num();
    set_active_cpu_num(1);
    namcos1_bank_select_w(0xE00, static_cast<uint32_t>(namcos1_sub_latch >> 8));
    namcos1_bank_select_w(0xE01, static_cast<uint32_t>(namcos1_sub_latch & 0xFF));
    set_active_cpu_num(previous);
}

void namcos1_sub_reset_w(uint32_t, uint32_t data) {
    const int32_t b = static_cast<int32_t>(data & 1);
    // Acts only on a change, so repeated writes of the same bit do not drive the reset lines
    // again.
    if (b == namcos1_reset_state) return;
    namcos1_reset_state = b;
    for (int cpu = 1; cpu <= 3; cpu++) drive_reset_line(cpu, b ? LINE_CLEAR : LINE_ASSERT);
    // Releasing the CPUs also lets the MCU write through namcos1_mcu_c000_w again.
    if (b) namcos1_mcu_guard = 0;
}

// The first 256 bytes are wave RAM, the next 64 are sound registers numbered from 0, and the rest
// is plain RAM indexed by the whole window offset.
uint32_t namcos1_sound_window_r(uint32_t offset) {
    offset &= 0x1FFF;
    if (offset < 256) return NAMCOS1_wave_ram_r(offset);
    if (offset < 320) return NAMCOS1_sound_registers_r(offset - 256);
    return namco_wave_ram_base ? namco_wave_ram_base[offset] : 0;
}

void namcos1_sound_window_w(uint32_t offset, uint32_t data) {
    offset &= 0x1FFF;
    if (offset < 256) {
        NAMCOS1_wave_ram_w(offset, data);
    } else if (offset < 320) {
        NAMCOS1_sound_registers_w(offset - 256, data);
    } else if (namco_wave_ram_base) {
        namco_wave_ram_base[offset] = static_cast<uint8_t>(data);
    }
}

// The first 0xC000 bytes are not banked, and bank numbers wrap at the banks present. A 0x1C000
// region has 4 banks, so data 0x50 asks for bank 5, gets bank 1 and returns 0x10000.
uint32_t namcos1_sound_bank_offset(uint32_t data, int32_t region_size) {
    const int32_t banks = (region_size - 0xC000) / 0x4000;
    uint32_t bank = (data >> 4) & 7;
    // Must come before the modulo, which would otherwise divide by zero for a region without
    // banks.
    if (banks <= 0) return 0xC000;
    bank %= static_cast<uint32_t>(banks);
    return 0xC000 + bank * 0x4000;
}

void namcos1_sound_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU3);
    const int32_t size = memory_region_size(MEMREGION_CPU3);
    // The minimum size guarantees one whole 16 KB bank after 0xC000.
    if (!rom || size < 0x10000) return;
    set_memory_bank(1, rom + namcos1_sound_bank_offset(data, size));
}

uint32_t namcos1_sound_idle_r(uint32_t) {
    if (!sound_spin_byte) return 0;
    const uint8_t v = *sound_spin_byte;
    // Suspends only when the poll loop itself reads a zero; reads from other code just get the
    // value.
    if (v == 0 && static_cast<int32_t>(active_cpu_pc()) == namcos1_sound_spin_pc) suspend_active_cpu_until_interrupt();
    return v;
}

void namcos1_mcu_bank_w(uint32_t, uint32_t data) {
    uint32_t base;
    // Each listed value has exactly one of bits 2-7 clear, which picks a 128 KB block; bits 0-1
    // pick 32 KB within it. Data 0xF5 gives 0x30000 + 0x8000 = 0x38000.
    switch (data & 0xFC) {
    case 0xF8: base = 0x10000; break;
    case 0xF4: base = 0x30000; break;
    case 0xEC: base = 0x50000; break;
    case 0xDC: base = 0x70000; break;
    case 0xBC: base = 0x90000; break;
    case 0x7C: base = 0xB0000; break;
    default: base = 0x100000; break;
    }
    base += (data & 3) * 0x8000;
    uint8_t* rom = memory_region_base(MEMREGION_CPU4);
    const int32_t size = memory_region_size(MEMREGION_CPU4);
    // A negative size counts as zero, so the unsigned comparison cannot let a bad base through.
    if (base >= static_cast<uint32_t>(size < 0 ? 0 : size)) {
        logerror("unmapped mcu bank selected pc=%04x bank=%02x\n", active_cpu_pc(), data & 0xFF);
        base = 0x4000;
    }
    // 0xC000 bytes are enough for the fallback bank at 0x4000 to have its full 32 KB.
    if (!rom || size < 0xC000) return;
    set_memory_bank(4, rom + base);
}

void namcos1_mcu_c000_w(uint32_t, uint32_t data) {
    // The 0xA6 write itself still goes through; the ones after it are dropped until the CPUs leave
    // reset or the machine is initialised.
    if (namcos1_mcu_guard == 0xA6) return;
    namcos1_mcu_guard = static_cast<int32_t>(data & 0xFF);
    write_bank_3_w(0, data & 0xFF);
}

void namcos1_dac0_w(uint32_t, uint32_t data) {
    // Recentres the unsigned byte, so 0x80 adds nothing to the mix.
    namcos1_dac_sample[0] = static_cast<int32_t>(data & 0xFF) - 128;
    update_dac();
}

void namcos1_dac1_w(uint32_t, uint32_t data) {
    namcos1_dac_sample[1] = static_cast<int32_t>(data & 0xFF) - 128;
    update_dac();
}

void namcos1_dac_levels_w(uint32_t, uint32_t data) {
    // The first level is split over bits 0 and 2, the second sits in bits 3-4. Levels 0-3 give
    // gains 32, 64, 96 and 128 after integer division.
    const int32_t x = static_cast<int32_t>((data & 1) | ((data >> 1) & 2));
    const int32_t y = static_cast<int32_t>((data >> 3) & 3);
    namcos1_dac_gain[0] = ((0x101 * (x + 1)) / 4) / 2;
    namcos1_dac_gain[1] = ((0x101 * (y + 1)) / 4) / 2;
    update_dac();
}

uint32_t namcos1_dsw_r(uint32_t offset) {
    const uint32_t port = read_input_port(2);
    // Offset 0 gives the upper four switches, other offsets the lower four; the unused high nibble
    // reads as ones.
    if (offset == 0) return ((port >> 4) & 0x0F) | 0xF0;
    return (port & 0x0F) | 0xF0;
}

uint32_t namcos1_dial_port0_r(uint32_t) {
    const uint32_t dial = read_input_port(namcos1_input_select ? 5 : 4);
    const uint32_t result = static_cast<uint32_t>(namcos1_input_strobe) | (read_input_port(0) & 0x90) | (dial & 0x0F);
    // Flipped after the result is built, so the game sees the old strobe. Port 1 depends on this
    // bit to decide when to change dials.
    namcos1_input_strobe ^= 0x40;
    return result & 0xFF;
}

uint32_t namcos1_dial_port1_r(uint32_t) {
    const uint32_t dial = read_input_port(namcos1_input_select ? 5 : 4);
    const uint32_t result =
        static_cast<uint32_t>(namcos1_input_select) | (read_input_port(1) & 0x90) | ((dial >> 4) & 0x0F);
    // The dial changes only while the strobe is 0. With alternating reads of both ports, each dial
    // is therefore presented for two pairs of reads before the other takes over.
    if (namcos1_input_strobe == 0) namcos1_input_select ^= 0x20;
    return result & 0xFF;
}

uint32_t namcos1_four_player_port0_r(uint32_t) {
    // The select value steps 0, 3, 4 in namcos1_four_player_port1_r, giving ports 4, 5 and 6 here.
    const int port = namcos1_input_select == 0 ? 4 : namcos1_input_select == 3 ? 5 : 6;
    return (read_input_port(0) & 0x80) | (read_input_port(port) & 0x1F);
}

uint32_t namcos1_four_player_port1_r(uint32_t) {
    uint32_t result;
    // Reads alternate: with the strobe at 0 the select advances and its new value is returned,
    // otherwise bits from port 7 are. Select 0 shows that port's bits 0-2 moved up to bits 3-5,
    // the others its bits 3-4 in place.
    if (namcos1_input_strobe == 0) {
        if (namcos1_input_select == 0) namcos1_input_select = 3;
        else if (namcos1_input_select == 3) namcos1_input_select = 4;
        else if (namcos1_input_select == 4) namcos1_input_select = 0;
        result = static_cast<uint32_t>(namcos1_input_select) | (read_input_port(1) & 0x80);
    } else if (namcos1_input_select != 0) {
        result = static_cast<uint32_t>(namcos1_input_strobe) | (read_input_port(1) & 0x80) | (read_input_port(7) & 0x18);
    } else {
        result = static_cast<uint32_t>(namcos1_input_strobe) | (read_input_port(1) & 0x80) |
                 ((read_input_port(7) & 7) << 3);
    }
    namcos1_input_strobe ^= 0x40;
    return result & 0xFF;
}

uint32_t namcos1_pressure_buttons_r(uint32_t offset) {
    if (offset & 1) {
        // Every other read returns 0x40. The reads between return 0x10 only in phase 4, which
        // marks the position in the five-step cycle that even offsets advance.
        uint32_t result = (namcos1_pressure_toggle & 1) == 0 ? 0x40 : (namcos1_pressure_phase == 4 ? 0x10 : 0);
        namcos1_pressure_toggle++;
        return result | (read_input_port(1) & 0x8F);
    }
    uint32_t result;
    const int n = namcos1_pressure_phase;
    if (n == 0) {
        result = read_input_port(0);
    } else {
        const uint32_t v = read_input_port(n + 3);
        int32_t& counter = namcos1_pressure_counter[n];
        if (v & 0x80) {
            // The count of earlier reads becomes the strength: a counter of 40 gives 20 | 0x40 =
            // 0x54. A negative counter means nothing was counted, so only bit 6 passes.
            result = counter < 0 ? (v & 0x40) : ((static_cast<uint32_t>(counter) >> 1) | 0x40);
        } else if (!(v & 0x40)) {
            counter = -1;
            result = v;
        } else if (counter <= 62) {
            // Counts reads with bit 6 set and bit 7 clear, answering 0 meanwhile. Starting from -1
            // it takes 64 reads to reach 63, after which the answer is 0x7F.
            counter++;
            result = 0;
        } else {
            result = 0x7F;
        }
    }
    namcos1_pressure_phase = (namcos1_pressure_phase + 1) % 5;
    return result & 0xFF;
}

void namcos1_ym2151_irq(int32_t level) { drive_irq_line(2, 1, level ? LINE_ASSERT : LINE_CLEAR); }

uint32_t namcos1_cpu0_opcode_hook(uint32_t pc) { return opcode_hook(0, pc); }
uint32_t namcos1_cpu1_opcode_hook(uint32_t pc) { return opcode_hook(1, pc); }

void namcos1_build_chips() {
    // Chips not assigned below, or whose region is missing or too small, keep these logging
    // handlers.
    for (auto& c : namcos1_chips) c = Namcos1Chip{namcos1_unknown_chip_r, namcos1_unknown_chip_w, 0, nullptr};
    uint8_t* ram = memory_region_base(MEMREGION_USER2);
    // 0x14000 is the end of the last RAM block: 0xC000 plus four chips of 0x2000.
    const bool ram_ok = ram && memory_region_size(MEMREGION_USER2) >= 0x14000;
    if (ram_ok) {
        set_chips(0x170, 0x172, namcos1_paletteram_r, namcos1_paletteram_w, ram);
        set_chips(0x173, 0x173, nullptr, nullptr, ram + 0x6000);
        // Reads come straight from memory; only writes need the sprite handler.
        set_chips(0x17E, 0x17E, nullptr, namcos1_spriteram_w, ram + 0x8000);
        set_chips(0x180, 0x183, nullptr, nullptr, ram + 0xC000);
    }
    set_chips(0x178, 0x17B, namcos1_videoram_r, namcos1_videoram_w, nullptr);
    // The pointer is captured here for opcode fetches, so namco_wave_ram_base must be set before
    // this runs.
    set_chips(0x17F, 0x17F, namcos1_sound_window_r, namcos1_sound_window_w, namco_wave_ram_base);
    uint8_t* rom = memory_region_base(MEMREGION_USER1);
    if (rom && memory_region_size(MEMREGION_USER1) >= 0x100000) {
        for (int g = 0; g < 8; g++) {
            // The 128 KB blocks are taken from the top of the region down: group 0 starts at
            // 0xE0000, group 7 at 0.
            uint8_t* block = rom + 0xE0000 - g * 0x20000;
            // Sixteen chips cover a block, so each group of 64 shows it four times. Chip 0x3FF is
            // the last chip of group 7 and maps to ROM offset 0x1E000.
            for (int r = 0; r < 4; r++) {
                const int first = 0x200 + 64 * g + 16 * r;
                set_chips(first, first + 15, nullptr, namcos1_rom_w, block);
            }
        }
    }
}

void namcos1_machine_init() {
    for (auto& cpu : namcos1_slots)
        for (auto& s : cpu) s = Namcos1Chip{namcos1_unknown_chip_r, namcos1_unknown_chip_w, 0, nullptr};
    const int previous = active_cpu_num();
    for (int cpu = 0; cpu < 2; cpu++) {
        set_active_cpu_num(cpu);
        // Puts chip 0x3FF in window 7 of each CPU, so that the M6809 reset vector at 0xFFFE can be
        // fetched before any program has selected a bank.
        namcos1_bank_select_w(0xE00, 0x03);
        namcos1_bank_select_w(0xE01, 0xFF);
    }
    namcos1_sub_latch = 0x3FF;
    set_active_cpu_num(previous);
    if (namco_wave_ram_base) {
        // Banks 2 and 3 point at the same bytes, which is how the two CPUs using them share RAM.
        set_memory_bank(2, namco_wave_ram_base + 0x1000);
        set_memory_bank(3, namco_wave_ram_base + 0x1000);
    }
    for (int cpu = 1; cpu <= 3; cpu++) drive_reset_line(cpu, LINE_ASSERT);
    // Has to agree with the asserted lines, or namcos1_sub_reset_w would take the first write of 1
    // as no change and leave the CPUs held.
    namcos1_reset_state = 0;
    namcos1_mcu_guard = 0;
    namcos1_pressure_phase = 4;
}

void namcos1_common_init() {
    namcos1_set_tilemap_use(1);
    namcos1_build_chips();
    set_opcode_base_hook(0, namcos1_cpu0_opcode_hook);
    set_opcode_base_hook(1, namcos1_cpu1_opcode_hook);

    namcos1_sound_spin_pc = -1;
    sound_spin_byte = nullptr;
    const uint8_t* rom = memory_region_base(MEMREGION_CPU3);
    const int32_t size = memory_region_size(MEMREGION_CPU3);
    for (int32_t i = 0xD000; rom && i <= 0xD0FE && i + 4 < size; i++) {
        // Looks for LDA extended followed by BEQ -5, a loop that reloads one byte until it is
        // nonzero.
        if (rom[i] != 0xB6 || rom[i + 3] != 0x27 || rom[i + 4] != 0xFB) continue;
        const uint32_t addr = rom[i + 1] * 256u + rom[i + 2];
        if (addr < 0x5141 || addr > 0x53FF) continue;
        // The PC recorded is that of the branch, since the core has already moved past the
        // three-byte load when the read happens.
        namcos1_sound_spin_pc = i + 3;
        sound_spin_byte = install_new_read_handler(2, addr, addr, namcos1_sound_idle_r);
        // Without a byte to read through, the shortcut is switched off again.
        if (!sound_spin_byte) namcos1_sound_spin_pc = -1;
        logerror("Set sound cpu spinlock : pc=%04x , addr = %04x\n", namcos1_sound_spin_pc, addr);
        break;
    }
    timer_arm_repeating(1.0 / 1500.0, 0, nullptr);
}

void namcos1_nvram_io(HostFile* file, int32_t read_or_write) {
    // Does nothing until the game's setup has supplied a buffer and a positive size.
    if (!namcos1_nvram || namcos1_nvram_size <= 0) return;
    if (read_or_write) {
        // A nonzero read_or_write means save, which is skipped when no file is open.
        if (file) host_file_write(file, namcos1_nvram, namcos1_nvram_size);
        return;
    }
    nvram_read_exact(file, namcos1_nvram, namcos1_nvram_size);
}
