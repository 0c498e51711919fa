// dec0 board logic.
#include "boardlogic/dec0.h"

#include <cstring>

#include "boardsound/decosnd.h"
#include "boardvideo/dec0.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/sndintrf.h"
#include "video/generic.h"

uint8_t* dec0_ram = nullptr;

namespace {

constexpr uint32_t SPRITE_BYTES = 2048;
constexpr uint32_t SHARED_CELLS = 256;

// Hippodrome's RAM between the 68000 and the sub CPU: one byte a cell.
uint8_t hippodrm_shared[SHARED_CELLS];

// Joins two 8-bit ports into one word, the first in the low byte.
uint32_t port_pair(int low, int high) {
    return (read_input_port(low) & 0xFF) | (read_input_port(high) & 0xFF) << 8;
}

uint32_t rotary(int port) { return dec0_rotary_value(read_input_port(port) & 0xFF); }

uint16_t ram_word(uint32_t offset) {
    if (!dec0_ram) return 0;
    uint16_t w;
    std::memcpy(&w, dec0_ram + offset, 2);
    return w;
}

// At wait_pc the CPU is polling this word, so it is suspended until an interrupt instead of
// spinning. A read from any other address in the program gets the real word; offset 0x10 of
// dec0_ram is what the handlers installed at 0xFF8010 cover up.
uint32_t idle_read(uint32_t wait_pc) {
    if (active_cpu_pc() == wait_pc) {
        suspend_active_cpu_until_interrupt();
        return 0;
    }
    return ram_word(0x10);
}

}  // namespace

// Scales the dial to twelve positions and clears that position's bit, leaving the rest set. Dial
// 0x80 gives 128 * 12 / 256 = 6, so the result is 0xFFBF; dial 0xFF gives 11, so bits 12-15 stay
// set.
uint32_t dec0_rotary_value(uint32_t dial) {
    const uint32_t position = (dial & 0xFF) * 12 / 256;
    return ~(1u << position) & 0xFFFF;
}

uint32_t dec0_controls_r(uint32_t offset) {
    switch (offset) {
        case 0: return port_pair(0, 1);
        case 2: return read_input_port(2) & 0xFF;
        case 4: return port_pair(3, 4);
        default:
            logerror("CPU #0 PC %06x: warning - read unmapped memory address %06x\n", active_cpu_pc(),
                     0x30C000 + offset);
            return 0xFFFF;
    }
}

uint32_t dec0_rotary_r(uint32_t offset) {
    switch (offset) {
        case 0: return rotary(5);
        case 8: return rotary(6);
        // An unknown offset reads as 0 here, while the control reads give 0xFFFF.
        default: logerror("Unknown rotary read at 300000 %02x\n", offset); return 0;
    }
}

// Takes the same ports as dec0_controls_r at other offsets, and adds both rotary dials to the one
// window.
uint32_t midres_controls_r(uint32_t offset) {
    switch (offset) {
        case 0: return port_pair(0, 1);
        case 2: return port_pair(3, 4);
        case 4: return rotary(5);
        case 6: return rotary(6);
        case 8: return read_input_port(2) & 0xFF;
        case 12: return 0;
        default:
            logerror("PC %06x unknown control read at %02x\n", active_cpu_pc(), 0x180000 + offset);
            return 0xFFFF;
    }
}

// The two port pairs sit the other way round from dec0_controls_r, and the single port moves to
// offset 4.
uint32_t slyspy_controls_r(uint32_t offset) {
    switch (offset) {
        case 0: return port_pair(3, 4);
        case 2: return port_pair(0, 1);
        case 4: return read_input_port(2) & 0xFF;
        default: logerror("Unknown control read at 30c000 %d\n", offset); return 0xFFFF;
    }
}

void dec0_control_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0: dec0_priority_w(0, data); break;
        // The data is ignored; the write itself triggers the sprite buffering.
        case 2: dec0_buffer_sprites(); break;
        case 4: deco_m6502_sound_w(0, data); break;
        // Accepted without action, which keeps these offsets out of the unmapped-write log.
        case 6: case 8: break;
        default:
            logerror("CPU #0 PC %06x: warning - write %02x to unmapped memory address %06x\n", active_cpu_pc(),
                     data & 0xFFFF, 0x30C010 + offset);
            break;
    }
}

void slyspy_sound_w(uint32_t, uint32_t data) {
    // The latch is filled before the interrupt, so the sound CPU finds the new command.
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, 1);  // the HuC6280's NMI
}

void slyspy_control_w(uint32_t offset, uint32_t data) {
    if (offset == 0) slyspy_sound_w(0, data);
    else if (offset == 2) dec0_priority_w(0, data);
}

void midres_sound_w(uint32_t offset, uint32_t data) { slyspy_sound_w(offset, data); }

void slyspy_ym3812_irq(int32_t state) { drive_irq_line(1, 1, state); }

// Sly Spy's write decoders: offsets outside every table are dropped.
void slyspy_240000_w(uint32_t offset, uint32_t data) {
    // Two 16-byte register groups share the window, and the second is rebased to zero: offset 0x12
    // becomes offset 2 of control 1.
    if (offset < 0x10) dec0_pf2_control_0_w(offset, data);
    else if (offset < 0x20) dec0_pf2_control_1_w(offset - 0x10, data);
}

void slyspy_242000_w(uint32_t offset, uint32_t data) {
    // Column scroll takes the first 0x80 bytes and row scroll 0x200 bytes from 0x400, so offset
    // 0x402 is row scroll offset 2. The gap between them and everything above is logged.
    if (offset < 0x80) dec0_pf2_colscroll_w(offset, data);
    else if (offset >= 0x400 && offset < 0x600) dec0_pf2_rowscroll_w(offset - 0x400, data);
    else logerror("slyspy_242000_w: offset %04x outside the tables\n", offset);
}

void slyspy_246000_w(uint32_t offset, uint32_t data) {
    if (offset < 0x800) dec0_pf2_data_w(offset, data);
    else logerror("slyspy_246000_w: offset %04x outside the playfield\n", offset);
}

void slyspy_248000_w(uint32_t offset, uint32_t data) {
    if (offset < 0x10) dec0_pf1_control_0_w(offset, data);
    else if (offset < 0x20) dec0_pf1_control_1_w(offset - 0x10, data);
}

void slyspy_24c000_w(uint32_t offset, uint32_t data) {
    if (offset < 0x80) dec0_pf1_colscroll_w(offset, data);
    else if (offset >= 0x400 && offset < 0x600) dec0_pf1_rowscroll_w(offset - 0x400, data);
    else logerror("slyspy_24c000_w: offset %04x outside the tables\n", offset);
}

void slyspy_24e000_w(uint32_t offset, uint32_t data) {
    if (offset < 0x2000) dec0_pf1_data_w(offset, data);
}

// The sub CPU addresses one byte per cell, and its offsets wrap at 256.
uint32_t hippodrm_shared_r(uint32_t offset) { return hippodrm_shared[offset & 0xFF]; }
void hippodrm_shared_w(uint32_t offset, uint32_t data) { hippodrm_shared[offset & 0xFF] = static_cast<uint8_t>(data); }

uint32_t hippodrm_68000_shared_r(uint32_t offset) {
    // Reading the first cell also holds the 68000 for its timeslice, which gives the sub CPU time
    // to work on the shared cells.
    if (offset == 0) hold_active_cpu_for_timeslice();
    // Each cell takes a whole 68000 word, so offset 6 is cell 3. Only the first 0x200 bytes of the
    // installed 0x1000-byte window reach a cell; reads beyond them give 0xFFFF.
    const uint32_t cell = offset / 2;
    if (cell >= SHARED_CELLS) {
        logerror("hippodrm_68000_shared_r: offset %04x past the shared RAM\n", offset);
        return 0xFFFF;
    }
    return hippodrm_shared[cell];
}

void hippodrm_68000_shared_w(uint32_t offset, uint32_t data) {
    const uint32_t cell = offset / 2;
    if (cell >= SHARED_CELLS) {
        logerror("hippodrm_68000_shared_w: offset %04x past the shared RAM\n", offset);
        return;
    }
    // Only the low byte of the word is kept, as a cell is one byte wide.
    hippodrm_shared[cell] = static_cast<uint8_t>(data);
}

void dec0_spriteram_mirror_w(uint32_t offset, uint32_t data) {
    // Rounded down to a word, so 0x7FF becomes 0x7FE, the last word that passes the check below.
    offset &= ~1u;
    // The real buffer size is checked as well as the fixed 2048 bytes, since the copy writes
    // straight into spriteram.
    if (!spriteram || offset + 2 > SPRITE_BYTES || spriteram_size < static_cast<int32_t>(SPRITE_BYTES)) return;
    const uint16_t w = static_cast<uint16_t>(data);
    std::memcpy(spriteram + offset, &w, 2);
}

uint32_t hbarrelw_idle_r(uint32_t) { return idle_read(0x130CA); }
uint32_t hbarrel_idle_r(uint32_t) { return idle_read(0x131A0); }

void dec0_install_game_handlers() {
    // Handlers are chosen by exact driver name, so a set under a new name gets none until it is
    // added here. Machine->gamedrv must already be set when the game init runs.
    const char* name = Machine->gamedrv ? Machine->gamedrv->name : "";
    if (std::strcmp(name, "hbarrelw") == 0) {
        install_new_read_handler(0, 0xFF8010, 0xFF8011, hbarrelw_idle_r);
    } else if (std::strcmp(name, "hbarrel") == 0) {
        install_new_read_handler(0, 0xFF8010, 0xFF8011, hbarrel_idle_r);
    } else if (std::strcmp(name, "hippodrm") == 0 || std::strcmp(name, "ffantasy") == 0) {
        install_new_read_handler(0, 0x180000, 0x180FFF, hippodrm_68000_shared_r);
        install_new_write_handler(0, 0x180000, 0x180FFF, hippodrm_68000_shared_w);
        // This window is 0x800 bytes long, the same as SPRITE_BYTES.
        install_new_write_handler(0, 0xFFC800, 0xFFCFFF, dec0_spriteram_mirror_w);
    }
    // "robocop" has a routine that installs nothing; other names get none.
}

// The three inits share one installer; the driver name, not the init called, decides what is
// installed.
void dec0_game_init() { dec0_install_game_handlers(); }
void hippodrm_game_init() { dec0_install_game_handlers(); }
void slyspy_game_init() { dec0_install_game_handlers(); }

// Clears only the shared cells; the dec0_ram pointer keeps its value.
void dec0_reset_state() { std::memset(hippodrm_shared, 0, sizeof hippodrm_shared); }
