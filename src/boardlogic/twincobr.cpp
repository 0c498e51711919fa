// The Twin Cobra and Wardner boards' machine side. The signal processor (CPU
// 2) works on the main CPU's memory while the main CPU is halted: the main
// CPU turns it on and stops, the processor sets a target with port 0 and
// moves words with port 1, and once it has written 0 to one of the first
// three bytes of main RAM a port-3 write of 0 lets the main CPU go on.
#include "boardlogic/twincobr.h"

#include <cstring>

#include "boardvideo/twincobr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "video/generic.h"
#include "video/paletteram.h"
#include "video/word_ram.h"

// Carries the main CPU's control and coin commands, its RAM accesses and the signal processor's
// ports. Starting the processor halts the main CPU, so the two take turns on the same RAM. The
// port handlers share a segment and offset, set through port 0 and used by later port 1 reads and
// writes, and a release flag that port 1 sets and port 3 uses up. twincobr_wardner_mode, set by
// the machine inits, picks between 16-bit words in host order and byte pairs with the low byte
// first, and changes what some control commands do.
uint8_t* twincobr_68k_dsp_ram = nullptr;
uint8_t* twincobr_sharedram = nullptr;
uint8_t* wardner_sharedram = nullptr;

int32_t twincobr_wardner_mode = 0;
int32_t twincobr_display_on = 1;
int32_t twincobr_intenable = 0;
int32_t wardner_membank = 0;

namespace {

constexpr int MAIN_CPU = 0, SOUND_CPU = 1, DSP_CPU = 2;
// Sizes are in bytes and are the limits the helpers below check offsets against.
constexpr uint32_t DSP_RAM_SIZE = 0x4000, WARDNER_RAM_SIZE = 0x1000, SPRITE_SIZE = 0x1000, PALETTE_SIZE = 0xE00;

// Both hold until the next port 0 write; port 1 accesses don't advance them, so the processor sets
// a new target for each word.
uint32_t dsp_segment = 0, dsp_offset = 0;
int32_t dsp_release = 0;
int32_t bio_counter = -1;
// Set only by coin command 15; until then the counter commands do nothing.
int32_t coin_counter_enable = 0;

// An odd offset is rounded down, so 0x3FFF in a 0x4000-byte RAM stores at 0x3FFE. A null base or
// an offset past the end stores nothing and returns false, which twincobr_dsp_w turns into a log
// line.
bool put_host_word(uint8_t* base, uint32_t size, uint32_t offset, uint16_t w) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return false;
    std::memcpy(base + offset, &w, 2);
    return true;
}
// A null base or an offset outside the RAM reads as 0.
uint32_t byte_at(const uint8_t* base, uint32_t size, uint32_t offset) {
    return base && offset < size ? base[offset] : 0;
}
bool put_byte(uint8_t* base, uint32_t size, uint32_t offset, uint32_t v) {
    if (!base || offset >= size) return false;
    base[offset] = uint8_t(v);
    return true;
}

uint32_t palette_size() { return PALETTE_SIZE; }

void dsp_on() {
    timer_cpu_suspend_reason(DSP_CPU, 0, SUSPEND_HALTED);
    drive_irq_line(DSP_CPU, 0, LINE_ASSERT);
    timer_cpu_suspend_reason(MAIN_CPU, 1, SUSPEND_HALTED);
}

// Stops the processor only; a halt on the main CPU is not lifted here.
void dsp_off() {
    drive_irq_line(DSP_CPU, 0, LINE_CLEAR);
    timer_cpu_suspend_reason(DSP_CPU, 1, SUSPEND_HALTED);
}

// Raises the meter line and drops it again at once, so one command makes one whole pulse.
void pulse_counter(uint32_t n) {
    if (!coin_counter_enable) return;
    coin_meter_w(n, 1);
    coin_meter_w(n, 0);
}

// Reads whichever CPU is active, so it gives the processor's address only when called from its own
// port handlers.
uint32_t dsp_pc() { return read_active_cpu_register(REG_PREVIOUSPC); }

// Shared by both machine inits. The interrupt stays off until the program writes control command
// 5. CPU halts and interrupt lines are not touched.
void reset_link() {
    dsp_segment = dsp_offset = 0;
    dsp_release = 0;
    coin_counter_enable = 0;
    twincobr_intenable = 0;
}

}  // namespace

void twincobr_reset_persistent_state() {
    twincobr_display_on = 1;
    wardner_membank = 0;
    twincobr_wardner_mode = 0;
    twincobr_video_reset_persistent_state();
    // Unlocks all four coin slots.
    for (uint32_t n = 0; n < 4; n++) coin_slot_lock_w(n, 0);
}

// ---------------------------------------------------------------------------
// Main CPU side.

int32_t twincobr_interrupt() {
    if (!twincobr_intenable) return 0;
    // The enable is used up by the interrupt it allows, so the program must write control command
    // 5 again before it gets another.
    twincobr_intenable = 0;
    return 4;
}

int32_t wardner_interrupt() {
    // Takes the same one-shot enable as twincobr_interrupt.
    if (!twincobr_intenable) return interrupt_gen_none();
    twincobr_intenable = 0;
    return interrupt_gen_irq();
}

uint32_t twincobr_68k_dsp_r(uint32_t offset) { return word_ram_get(twincobr_68k_dsp_ram, DSP_RAM_SIZE, offset); }

void twincobr_68k_dsp_w(uint32_t offset, uint32_t data) {
    const uint16_t old = word_ram_get(twincobr_68k_dsp_ram, DSP_RAM_SIZE, offset);
    // The upper half of data marks the bits to keep: over 0x3456, data 0x00FF1200 leaves 0x1256.
    put_host_word(twincobr_68k_dsp_ram, DSP_RAM_SIZE, offset, uint16_t((old & (data >> 16)) | (data & 0xFFFF)));
}

// Each byte of this RAM takes a whole 68000 word, so offset 0x10 reads byte 8, and 0x800 bytes
// fill 0x1000 addresses. Writes store the low eight bits of the data.
uint32_t twincobr_sharedram_r(uint32_t offset) { return byte_at(twincobr_sharedram, 0x800, offset / 2); }
void twincobr_sharedram_w(uint32_t offset, uint32_t data) { put_byte(twincobr_sharedram, 0x800, offset / 2, data); }

uint32_t wardner_sharedram_r(uint32_t offset) { return byte_at(wardner_sharedram, WARDNER_RAM_SIZE, offset); }
void wardner_sharedram_w(uint32_t offset, uint32_t data) {
    put_byte(wardner_sharedram, WARDNER_RAM_SIZE, offset, data);
}
uint32_t wardner_spriteram_r(uint32_t offset) { return byte_at(spriteram, SPRITE_SIZE, offset); }
void wardner_spriteram_w(uint32_t offset, uint32_t data) { put_byte(spriteram, SPRITE_SIZE, offset, data); }

void twincobr_ym3812_irq(int32_t state) { drive_irq_line(SOUND_CPU, 0, state ? LINE_ASSERT : LINE_CLEAR); }
void wardner_ym3812_irq(int32_t state) { twincobr_ym3812_irq(state); }

// The value is a command number, not a set of bits. Locks are worked in pairs, slots 0 and 2 or 1
// and 3, with the even command locking and the odd one unlocking. Command 15 also turns the
// counters on, so commands 8 to 11 have no effect before the first 15.
void twincobr_coin_w(uint32_t, uint32_t data) {
    switch (data & 0xFFFF) {
        case 0: dsp_on(); break;
        case 1: dsp_off(); break;
        case 8: pulse_counter(0); break;
        case 9: pulse_counter(2); break;
        case 10: pulse_counter(1); break;
        case 11: pulse_counter(3); break;
        case 12: coin_slot_lock_w(0, 1); coin_slot_lock_w(2, 1); break;
        case 13: coin_slot_lock_w(0, 0); coin_slot_lock_w(2, 0); break;
        case 14: coin_slot_lock_w(1, 1); coin_slot_lock_w(3, 1); break;
        case 15:
            coin_slot_lock_w(1, 0);
            coin_slot_lock_w(3, 0);
            coin_counter_enable = 1;
            break;
        default: break;
    }
}

void twincobr_control_w(uint32_t, uint32_t data) {
    uint32_t v = data & 0xFFFF;
    // In this mode 12 and 13 set the sprite fix instead. They become 28 and 29, which have no case
    // below, so they can't start or stop the processor.
    if (twincobr_wardner_mode) {
        if (v == 12) {
            twincobr_wardner_sprite_fix = 0;
            v = 28;
        } else if (v == 13) {
            twincobr_wardner_sprite_fix = 1;
            v = 29;
        }
    }
    switch (v) {
        case 4: twincobr_intenable = 0; break;
        case 5: twincobr_intenable = 1; break;
        case 6: twincobr_set_flip(0); break;
        case 7: twincobr_set_flip(1); break;
        case 8: twincobr_bg_ram_bank = 0; break;
        case 9: twincobr_bg_ram_bank = 0x2000; break;
        case 10: twincobr_fg_rom_bank = 0; break;
        case 11: twincobr_fg_rom_bank = 0x1000; break;
        // Commands 12 and 13 count only while twincobr_display_on is set. twincobr_machine_init
        // clears it, so command 15 has to come first.
        case 12: if (twincobr_display_on) dsp_on(); break;
        case 13: if (twincobr_display_on) dsp_off(); break;
        case 14: twincobr_display_on = 0; break;
        case 15: twincobr_display_on = 1; break;
        default: break;
    }
}

void wardner_bankswitch_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    // Writing the current bank again returns early and leaves the handlers as they are.
    if (int32_t(data) == wardner_membank) return;
    wardner_membank = int32_t(data);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const uint32_t size = uint32_t(memory_region_size(MEMREGION_CPU1));
    // Bank 1 is reached with the CPU address as its offset: the base that
    // puts ROM offset 0x8000 x data at 0x8000 lies 0x8000 below it.
    if (data) {
        // Bank 2 needs at least 0x18000 bytes of ROM and sets the base to rom + 0x8000, so CPU
        // address 0x8000 reads ROM offset 0x10000. A bank above 7 or past the end of the region
        // uses rom itself, and address 0x8000 then reads ROM offset 0x8000.
        const bool in_rom = data <= 7 && rom && 0x8000 * (data + 1) <= size;
        install_new_read_handler(MAIN_CPU, 0x8000, 0xFFFF, MAP_BANK1);
        set_memory_bank(1, in_rom ? rom + 0x8000 * (data - 1) : rom);
    } else {
        // Bank 0 puts sprite RAM, palette RAM and two RAM banks over parts of the window.
        // Addresses not listed keep the handler they had; those still on bank 1 read the ROM at
        // their own address. Only reads are switched.
        set_memory_bank(1, rom);
        install_new_read_handler(MAIN_CPU, 0x8000, 0x8FFF, wardner_spriteram_r);
        install_new_read_handler(MAIN_CPU, 0xA000, 0xADFF, read_palette_ram_r);
        install_new_read_handler(MAIN_CPU, 0xAE00, 0xAFFF, MAP_BANK2);
        install_new_read_handler(MAIN_CPU, 0xC000, 0xC7FF, MAP_BANK3);
    }
}

// ---------------------------------------------------------------------------
// The signal processor's ports.

void twincobr_dsp_w(uint32_t port, uint32_t data) {
    data &= 0xFFFF;
    switch (port) {
        case 0:
            // The top three bits choose the memory and the low 13 count words. Data 0x6001 gives
            // segment 0x30000 and byte offset 2.
            dsp_segment = (data & 0xE000) << 3;
            dsp_offset = (data & 0x1FFF) << 1;
            if (twincobr_wardner_mode) {
                // The three segments are renamed so that port 1 takes the byte-wise cases. The
                // offset is cut to 11 bits of words, at most byte 0xFFE, which fits the 4 KB RAMs.
                if (dsp_segment == 0x30000) dsp_segment = 0x7000;
                else if (dsp_segment == 0x40000) dsp_segment = 0x8000;
                else if (dsp_segment == 0x50000) dsp_segment = 0xA000;
                dsp_offset = (data & 0x7FF) << 1;
            }
            break;
        case 1: {
            // Cleared by every port 1 write, so the release holds only if the latest write was the
            // zero that asks for it.
            dsp_release = 0;
            bool stored = true;
            switch (dsp_segment) {
                case 0x30000:
                    stored = put_host_word(twincobr_68k_dsp_ram, DSP_RAM_SIZE, dsp_offset, uint16_t(data));
                    // The offset is a word count times two, so below 3 means 0 or 2.
                    if (data == 0 && dsp_offset < 3) dsp_release = 1;
                    break;
                case 0x40000: stored = put_host_word(spriteram, SPRITE_SIZE, dsp_offset, uint16_t(data));
                    break;
                case 0x50000: stored = put_host_word(palette_ram, palette_size(), dsp_offset, uint16_t(data)); break;
                case 0x7000:
                    // The low byte goes first: 0x1234 is stored as 0x34, then 0x12.
                    stored = put_byte(wardner_sharedram, WARDNER_RAM_SIZE, dsp_offset, data) &&
                             put_byte(wardner_sharedram, WARDNER_RAM_SIZE, dsp_offset + 1, data >> 8);
                    if (data == 0 && dsp_offset < 3) dsp_release = 1;
                    break;
                case 0x8000:
                    stored = put_byte(spriteram, SPRITE_SIZE, dsp_offset, data) &&
                             put_byte(spriteram, SPRITE_SIZE, dsp_offset + 1, data >> 8);
                    break;
                case 0xA000:
                    stored = put_byte(palette_ram, palette_size(), dsp_offset, data) &&
                             put_byte(palette_ram, palette_size(), dsp_offset + 1, data >> 8);
                    break;
                default: stored = false; break;
            }
            if (!stored)
                logerror("DSP PC:%04x Warning !!! IO writing to %08x (port 1)\n", dsp_pc(), dsp_segment + dsp_offset);
            break;
        }
        case 3:
            if (data & 0x8000) drive_irq_line(DSP_CPU, 1, LINE_CLEAR);
            if (data == 0) {
                if (dsp_release) {
                    timer_cpu_suspend_reason(MAIN_CPU, 0, SUSPEND_HALTED);
                    dsp_release = 0;
                }
                drive_irq_line(DSP_CPU, 1, LINE_ASSERT);
            }
            break;
        default: break;
    }
}

// Reads the target set through port 0, in the same byte order the writes use. A missing RAM in the
// checked cases, an offset past the end or an unknown segment falls through to the log line and
// reads as 0.
uint32_t twincobr_dsp_r(uint32_t port) {
    if (port != 1) return 0;
    const uint32_t o = dsp_offset;
    switch (dsp_segment) {
        case 0x30000:
            if (o + 2 <= DSP_RAM_SIZE) return word_ram_get(twincobr_68k_dsp_ram, DSP_RAM_SIZE, o);
            break;
        case 0x40000:
            if (spriteram && o + 2 <= SPRITE_SIZE) return word_ram_get(spriteram, SPRITE_SIZE, o);
            break;
        case 0x50000:
            if (palette_ram && o + 2 <= palette_size()) return word_ram_get(palette_ram, palette_size(), o);
            break;
        case 0x7000:
            if (wardner_sharedram && o + 2 <= WARDNER_RAM_SIZE) return wardner_sharedram[o] | (wardner_sharedram[o + 1] << 8);
            break;
        case 0x8000:
            if (spriteram && o + 2 <= SPRITE_SIZE) return spriteram[o] | (spriteram[o + 1] << 8);
            break;
        case 0xA000:
            if (palette_ram && o + 2 <= palette_size()) return palette_ram[o] | (palette_ram[o + 1] << 8);
            break;
        default: break;
    }
    logerror("DSP PC:%04x Warning !!! IO reading from %08x (port 1)\n", dsp_pc(), dsp_segment + o);
    return 0;
}

uint32_t twincobr_bio_r(uint32_t) {
    // The result is the inverse of the counter's lowest bit, so counting from -1 the reads give 0,
    // 1, 0, 1.
    const uint32_t v = uint32_t(~bio_counter) & 1;
    bio_counter++;
    return v;
}

// ---------------------------------------------------------------------------
// Inits.

void twincobr_machine_init() {
    static const uint16_t offsets[] = {0x15A4, 0x15A8, 0x170A, 0x170C, 0x1282, 0x1284,
                                       0x13EA, 0x13EC, 0x016C, 0x0170, 0x02D2, 0x02D4};
    // These are byte offsets into the shared RAM, so its pointer must be set before this runs;
    // with a null pointer put_host_word drops the writes.
    for (uint16_t o : offsets) put_host_word(twincobr_68k_dsp_ram, DSP_RAM_SIZE, o, 0xFFFF);
    twincobr_wardner_mode = 0;
    twincobr_display_on = 0;
    bio_counter = -1;
    reset_link();
    if (Machine->scrbitmap) host_bitmap_clear(Machine->scrbitmap);
}

void wardner_machine_init() {
    for (uint32_t o = 0x117; o <= 0x11B; o++) put_byte(wardner_sharedram, WARDNER_RAM_SIZE, o, 0xFF);
    for (uint32_t o = 0x170; o <= 0x172; o++) put_byte(wardner_sharedram, WARDNER_RAM_SIZE, o, 0xFF);
    twincobr_wardner_mode = 1;
    // Starts at 1 here, whereas twincobr_machine_init starts it at 0.
    twincobr_display_on = 1;
    reset_link();
    if (Machine->scrbitmap) host_bitmap_clear(Machine->scrbitmap);
}

namespace {
// The processor's PROMs come as nibble pairs at 0x1000 (high) and 0x1800
// (low); they become big-endian words from 0.
void combine_dsp_proms(uint32_t words) {
    uint8_t* r = memory_region_base(MEMREGION_CPU3);
    if (!r || memory_region_size(MEMREGION_CPU3) < 0x2000) return;
    // Works in place because the output stays below the sources: even 0x800 words end at 0xFFF.
    // For i = 1, bytes 0x1001 and 0x1801 go to 2 and 3. The sources are zeroed as they are read,
    // so a second run would fill the program with zeros.
    for (uint32_t i = 0; i < words; i++) {
        r[2 * i] = r[0x1000 + i];
        r[2 * i + 1] = r[0x1800 + i];
        r[0x1000 + i] = 0;
        r[0x1800 + i] = 0;
    }
}
}  // namespace

void fshark_game_init() { combine_dsp_proms(0x800); }
// Only 0x600 words are joined here, filling 0 to 0xBFF.
void wardner_game_init() { combine_dsp_proms(0x600); }
