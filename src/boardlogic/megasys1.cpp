/*
 * Connects the CPUs of these boards to the inputs, the sound latches and chips, and supplies the
 * interrupt levels. On most reads the main program first writes a code to the select latch, which
 * raises an interrupt, and then reads back the port that the code stands for; the codes come from
 * a table filled by the game's init. One game uses its own latch instead, which also switches
 * sample banks. Written words carry a mask in their upper 16 bits, set where the old byte is to be
 * kept.
 */
#include "boardlogic/megasys1.h"

#include <cstring>

#include "boardvideo/megasys1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"

uint16_t megasys1_sound_command = 0;
uint16_t megasys1_sound_reply = 0;
uint16_t megasys1_input_select = 0;
uint32_t megasys1_select_codes[5] = {};
uint32_t peekaboo_io_latch = 0;
int peekaboo_sample_bank = 0;

namespace {

// Merges a write into the old word: with old 0x1234, data 0xFF000056 keeps the high byte and gives
// 0x1256.
uint16_t masked(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }
uint32_t port(int n) { return read_input_port(n) & 0xFF; }

// True when the write covers the low byte; otherwise logs it under `name`.
bool low_byte(uint32_t data, const char* name) {
    if (((data >> 16) & 0xFF) == 0) return true;
    logerror("%06x: write %02x to %s\n", active_cpu_pc(), data & 0xFFFF, name);
    return false;
}

void set_codes(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e) {
    const uint32_t codes[5] = {a, b, c, d, e};
    std::memcpy(megasys1_select_codes, codes, sizeof codes);
}

// A masked word stored into the sprite table (work RAM + 0x8000).
bool sprite_table_store(uint32_t offset, uint32_t data) {
    const uint32_t at = 0x8000 + offset;
    // The 64-bit sum cannot wrap, and the + 1 makes sure the word's second byte also lies inside
    // the RAM. Without RAM, nothing is stored.
    if (!megasys1_work_ram || uint64_t(at) + 1 >= uint64_t(megasys1_work_ram_size)) return false;
    const uint16_t old = static_cast<uint16_t>(megasys1_work_ram[at] | megasys1_work_ram[at + 1] << 8);
    const uint16_t v = masked(old, data);
    // Words are kept low byte first, and sprite_table_r puts them together in the same order.
    megasys1_work_ram[at] = static_cast<uint8_t>(v);
    megasys1_work_ram[at + 1] = static_cast<uint8_t>(v >> 8);
    return true;
}

uint32_t sprite_table_r(uint32_t offset) {
    const uint32_t at = 0x8000 + offset;
    if (!megasys1_work_ram || uint64_t(at) + 1 >= uint64_t(megasys1_work_ram_size)) return 0xFFFF;
    return megasys1_work_ram[at] | megasys1_work_ram[at + 1] << 8;
}

void bigstrik_sprite_table_w(uint32_t offset, uint32_t data) { sprite_table_store(offset, data); }
void soldamj_sprite_table_w(uint32_t offset, uint32_t data) {
    // Only the first 0x800 bytes accept writes, although the game's handlers cover 0x1000 bytes
    // and reads reach all of them.
    if (offset < 0x800) sprite_table_store(offset, data);
}

}  // namespace

uint32_t megasys1_system_r(uint32_t) { return read_input_port(0) & 0xFFFF; }
uint32_t megasys1_player1_r(uint32_t) { return port(1); }
uint32_t megasys1_player2_r(uint32_t) { return port(2) << 8 | port(3); }
uint32_t megasys1_dsw_r(uint32_t) { return port(4) << 8 | port(5); }
uint32_t megasys1_dsw1_r(uint32_t) { return port(4); }
uint32_t megasys1_dsw2_r(uint32_t) { return port(5); }

void megasys1_input_select_w(uint32_t, uint32_t data) {
    // The latch must be updated before the interrupt is raised, so the handler reads the answer to
    // the new code.
    megasys1_input_select = masked(megasys1_input_select, data);
    raise_cpu_interrupt(0, 2);
}

uint32_t megasys1_input_select_r(uint32_t) {
    const uint32_t sel = megasys1_input_select;
    // Tested before the table, so any code with 0xF in its second-lowest hex digit, such as 0xF5,
    // answers 0x0D.
    if ((sel & 0xF0) == 0xF0) return 0x0D;
    // The whole 16-bit latch must match. With the table still all zero, a latch of 0 matches this
    // first entry and returns port 0.
    if (sel == megasys1_select_codes[0]) return port(0);
    if (sel == megasys1_select_codes[1]) return port(1);
    if (sel == megasys1_select_codes[2]) return megasys1_player2_r(0);
    if (sel == megasys1_select_codes[3]) return port(4);
    if (sel == megasys1_select_codes[4]) return port(5);
    return 0x06;
}

void megasys1_sound_command_w(uint32_t, uint32_t data) {
    // Merging first means a single-byte write still sends a complete word to the sound latch, with
    // the other byte unchanged.
    megasys1_sound_command = masked(megasys1_sound_command, data);
    write_sound_latch1_w(0, megasys1_sound_command);
}

void megasys1_sound_reply_w(uint32_t, uint32_t data) {
    megasys1_sound_reply = masked(megasys1_sound_reply, data);
    write_sound_latch2_w(0, megasys1_sound_reply);
}

void megasys1_ym2151_register_w(uint32_t, uint32_t data) {
    if (low_byte(data, "YM2151_register_port_0_w")) YM2151_register_port_0_w(0, data & 0xFF);
}
void megasys1_ym2151_data_w(uint32_t, uint32_t data) {
    if (low_byte(data, "YM2151_data_port_0_w")) YM2151_data_port_0_w(0, data & 0xFF);
}
void megasys1_oki_0_w(uint32_t, uint32_t data) {
    if (low_byte(data, "OKIM6295_data_0_w")) OKIM6295_data_0_w(0, data & 0xFF);
}
void megasys1_oki_1_w(uint32_t, uint32_t data) {
    if (low_byte(data, "OKIM6295_data_1_w")) OKIM6295_data_1_w(0, data & 0xFF);
}

void lomakai_sound_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

void peekaboo_io_w(uint32_t, uint32_t data) {
    peekaboo_io_latch = data & 0xFFFF;
    if ((data & 0x90) == 0x90) {
        // Seven banks exist, so a low digit of 7 wraps to bank 0. Data 0x93 picks bank 3, which
        // starts at 0xA0000.
        const int bank = static_cast<int>(data & 7) % 7;
        // Bank 0 counts as already in place at the start, so asking for it first copies nothing.
        if (bank != peekaboo_sample_bank) {
            uint8_t* samples = memory_region_base(MEMREGION_SOUND1);
            const uint64_t from = 0x40000 + uint64_t(bank) * 0x20000;
            if (samples && from + 0x20000 <= uint64_t(int64_t(memory_region_size(MEMREGION_SOUND1)))) {
                // Copies the bank over the fixed window at 0x20000-0x3FFFF. Sources start at
                // 0x40000, so they never overlap it and stay intact for later switches.
                std::memmove(samples + 0x20000, samples + from, 0x20000);
                // Recorded only after a successful copy, so a request that failed is tried again
                // next time.
                peekaboo_sample_bank = bank;
            } else {
                logerror("peekaboo_io_w: sample bank %d lies past the samples\n", bank);
            }
        }
    }
    raise_cpu_interrupt(0, 4);
}

// Answers the last value written: three codes have replies of their own, and any other value is
// echoed back.
uint32_t peekaboo_io_r(uint32_t) {
    switch (peekaboo_io_latch) {
        case 0x02: return 0x03;
        case 0x51: return megasys1_player1_r(0);
        case 0x52: return megasys1_player2_r(0);
        default: return peekaboo_io_latch;
    }
}

// The generators are called three times a frame; the loop index counts down,
// so 2 is the frame's first call and 0 the one at vblank.
int32_t megasys1_interrupt_123() {
    switch (interrupt_loop_index()) {
        case 2: return 1;
        case 1: return 2;
        default: return 3;
    }
}

int32_t megasys1_interrupt_214() {
    switch (interrupt_loop_index()) {
        case 2: return 2;
        case 1: return 1;
        default: return 4;
    }
}

int32_t megasys1_sound_interrupt() { return 4; }
int32_t peekaboo_interrupt() { return 2; }

// Clears only the latch; the select codes set by the game's init must survive a machine reset.
void megasys1_machine_init() { megasys1_input_select = 0; }

// Codes go in the order megasys1_input_select_r tests them, so here 0x57 reads port 0 and 0x54 the
// pair of ports 2 and 3.
void game_init_64street() { set_codes(0x57, 0x53, 0x54, 0x55, 0x56); }
void game_init_avspirit() { set_codes(0x37, 0x35, 0x36, 0x33, 0x34); }
void game_init_chimerab() { set_codes(0x56, 0x52, 0x53, 0x54, 0x55); }
void game_init_cybattlr() { set_codes(0x56, 0x52, 0x53, 0x54, 0x55); }
void game_init_edf() { set_codes(0x20, 0x21, 0x22, 0x23, 0x24); }

void game_init_bigstrik() {
    set_codes(0x58, 0x54, 0x55, 0x56, 0x57);
    // Sends this address range to the sprite table in work RAM, so 0x1F8000 lands at work RAM +
    // 0x8000.
    install_new_write_handler(0, 0x1F8000, 0x1F87FF, bigstrik_sprite_table_w);
}

void game_init_soldamj() {
    install_new_read_handler(0, 0x08C000, 0x08CFFF, sprite_table_r);
    install_new_write_handler(0, 0x08C000, 0x08CFFF, soldamj_sprite_table_w);
}

void game_init_rodland() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX3);
    // Fills the second 64K of the region with 0xFF, and only when the region is large enough to
    // hold it.
    if (gfx && memory_region_size(MEMREGION_GFX3) >= 0x20000) std::memset(gfx + 0x10000, 0xFF, 0x10000);
}
void game_init_rodlandj() { game_init_rodland(); }

void megasys1_logic_reset_state() {
    megasys1_sound_command = megasys1_sound_reply = megasys1_input_select = 0;
    std::memset(megasys1_select_codes, 0, sizeof megasys1_select_codes);
    peekaboo_io_latch = 0;
    peekaboo_sample_bank = 0;
}
