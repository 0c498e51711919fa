// The second-generation Toaplan boards' machine side. Most games talk to a
// sound controller that is not emulated: its status port is simulated by a
// small hand-shake that turns the values the programs wait for into the
// answers they expect.
#include "boardlogic/toaplan2.h"

#include <cstring>

#include "boardvideo/toaplan2.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "soundchips/adpcm.h"

// Answers the main program's accesses to the sound controller, shared RAM, coin control and Ghox's
// dials. An init function first chooses the controller kind in toaplan2_sub_cpu; command handlers
// then leave a value in toaplan2_status or in shared RAM, and the status handlers turn it into a
// reply when read. Several handlers reuse toaplan2_status, some of them overwriting it on a read,
// so a status read can change what the next one returns. RAM accesses outside the mapped size read
// 0 or are dropped.
uint8_t* toaplan2_shared_ram = nullptr;
uint8_t* toaplan2_shared_ram16 = nullptr;
int32_t toaplan2_shared_ram16_size = 0;

int32_t toaplan2_sub_cpu = 0;
uint32_t toaplan2_status = 0;
// Entries 0 and 1 serve dial, entries 2 and 3 serve vertical, so the two kinds of read do not
// disturb each other's memory.
int8_t toaplan2_dial[4] = {};
uint32_t toaplan2_toggle = 0;

namespace {

constexpr uint32_t SHARED_BYTES = 0x400;

uint32_t pc() { return read_active_cpu_register(REG_PREVIOUSPC); }

void pulse(uint32_t meter) {
    coin_meter_w(meter, 1);
    coin_meter_w(meter, 0);
}

// A negative size must become 0 before the cast, or it would turn into a huge unsigned limit.
uint32_t ram16_size() { return toaplan2_shared_ram16_size > 0 ? uint32_t(toaplan2_shared_ram16_size) : 0; }

uint16_t word16(uint32_t offset) {
    // An odd offset reaches the word that contains it: with 0x1000 bytes, 0xFFF reads the word at
    // 0xFFE, while 0x1000 gives 0.
    offset &= ~1u;
    if (!toaplan2_shared_ram16 || offset + 2 > ram16_size()) return 0;
    uint16_t w;
    std::memcpy(&w, toaplan2_shared_ram16 + offset, 2);
    return w;
}
void put_word16(uint32_t offset, uint16_t w) {
    offset &= ~1u;
    if (!toaplan2_shared_ram16 || offset + 2 > ram16_size()) return;
    std::memcpy(toaplan2_shared_ram16 + offset, &w, 2);
}

// A dial port as a signed byte: the wrapped difference since its last read.
uint32_t dial(int port, int8_t& memory) {
    const int8_t now = int8_t(read_input_port(port));
    if (now == memory) return 0;
    // Keeping only the low byte makes a step across the end of the range small: from 127 to -128
    // the subtraction gives -255, whose low byte is 1.
    const int8_t difference = int8_t(uint8_t(now - memory));
    memory = now;
    // The sign is carried into 16 bits, so a step of -1 is returned as 0xFFFF.
    return uint32_t(int32_t(difference)) & 0xFFFF;
}

// Turns a change of the port into a joystick bit, 0x02 for a rise and 0x01 for a fall, added to
// whatever the stick already gives. The new value is stored at once, so the bit lasts for one read
// unless the port changes again.
uint32_t vertical(int port, int joystick, int8_t& memory) {
    const int8_t now = int8_t(read_input_port(port));
    const uint32_t stick = read_input_port(joystick);
    if (now == memory) return stick;
    const bool rose = now > memory;
    memory = now;
    return stick | (rose ? 0x02 : 0x01);
}

}  // namespace

// The controller kind and the dial memory are left alone, since the init functions set them.
void toaplan2_reset_persistent_state() {
    toaplan2_video_reset_persistent_state();
    toaplan2_status = 0;
    toaplan2_toggle = 0;
    for (uint32_t n = 0; n < 4; n++) coin_slot_lock_w(n, 0);
}

int32_t toaplan2_interrupt() { return 4; }

void toaplan2_sound_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

void toaplan2_init_a5() {
    // With the memory at 0, the first dial read reports the distance from 0.
    for (int8_t& d : toaplan2_dial) d = 0;
    toaplan2_sub_cpu = 0xA5;
    toaplan2_status = 0;
}
void toaplan2_init_ff() {
    toaplan2_sub_cpu = 0xFF;
    toaplan2_status = 0;
}
void pipibibs_init() { toaplan2_sub_cpu = 0x5A; }
void snowbro2_init() { toaplan2_sub_cpu = 0; }

void toaplan2_coin_w(uint32_t, uint32_t data) {
    data &= 0xFFFF;
    // The low four bits alone choose the command, so 0x1D still steps meter 0 and is then also
    // logged for its upper bits.
    switch (data & 0x0F) {
        case 0x0: coin_slot_lock_all_w(0, 1); break;
        case 0x1: pulse(0); coin_slot_lock_w(0, 1); break;
        case 0x2: pulse(1); coin_slot_lock_all_w(0, 1); break;
        case 0xC: coin_slot_lock_all_w(0, 0); break;
        case 0xD: pulse(0); logerror("Count coin slot A\n"); break;
        case 0xE: pulse(1); logerror("Count coin slot B\n"); break;
        default: logerror("Writing unknown command (%04x) to coin control\n", data); break;
    }
    if (data >= 0x10) logerror("Writing unknown upper bits command (%04x) to coin control\n", data);
}

uint32_t toaplan2_toggle_r(uint32_t) {
    // Alternates between 0x100 and 0: adding to 0x100 gives 0x200, which the mask removes.
    toaplan2_toggle = (toaplan2_toggle + 0x100) & 0x100;
    return toaplan2_toggle;
}

uint32_t tekipaki_sound_status_r(uint32_t) {
    uint32_t value = 0;
    // Kind 0x5A reads the real byte that the Z80 shares, kind 0xA5 is always ready with 0xFF, and
    // other kinds give 0.
    if (toaplan2_sub_cpu == 0x5A) value = toaplan2_shared_ram16 && ram16_size() ? toaplan2_shared_ram16[0] : 0;
    else if (toaplan2_sub_cpu == 0xA5) value = 0xFF;
    // The reply is reduced to bit 4, merged with input port 6; it is set only when the byte is
    // exactly 0xFF.
    toaplan2_status = value == 0xFF ? 0x10 : 0;
    return (read_input_port(6) | toaplan2_status) & 0xFFFF;
}

void tekipaki_sound_command_w(uint32_t, uint32_t data) {
    // For this kind the command goes to byte 0 of the shared RAM, the same byte the status read
    // examines.
    if (toaplan2_sub_cpu == 0x5A) {
        if (toaplan2_shared_ram16 && ram16_size()) toaplan2_shared_ram16[0] = uint8_t(data);
        return;
    }
    toaplan2_status = data & 0xFFFF;
    logerror("PC:%08x Writing command (%04x) to secondary CPU shared port\n", pc(), toaplan2_status);
}

uint32_t toaplan2_snd_status_r(uint32_t) {
    // Bit 31 marks a second stage and is masked off on return. After a command of 0, reads give
    // 0xAA, then 0xFF from there on; after 0xFF00 they give 0xFFAA twice, then 0xFFFF. Later
    // stages are tested before earlier ones so that one read advances one step; in the opposite
    // order a single read would run through the whole chain. Other values come back unchanged.
    if (toaplan2_status == 0x800000AAu) toaplan2_status = 0xFF;
    if (toaplan2_status == 0) toaplan2_status = 0x800000AAu;
    if (toaplan2_status == 0x8000FFAAu) toaplan2_status = 0xFFFF;
    if (toaplan2_status == 0xFFAA) toaplan2_status = 0x8000FFAAu;
    if (toaplan2_status == 0xFF00) toaplan2_status = 0xFFAA;
    logerror("PC:%08x reading %08x from Zx80 secondary CPU command/status port\n", pc(), toaplan2_status);
    return toaplan2_status & 0xFFFF;
}

void toaplan2_snd_command_w(uint32_t, uint32_t data) {
    toaplan2_status = data & 0xFFFF;
    logerror("PC:%08x Writing command (%04x) to Zx80 secondary CPU command/status port\n", pc(), toaplan2_status);
}

uint32_t kbash_snd_status_r(uint32_t) {
    toaplan2_status = 0xFF;
    return 0xFF;
}

void kbash_snd_status_w(uint32_t offset, uint32_t) {
    logerror("PC:%08x writing %04x to Zx80 secondary CPU status port %02x\n", pc(), toaplan2_status, offset / 2);
}

uint32_t toaplan2_snd_ram_byte_r(uint32_t offset) {
    // Two 68000 addresses share each byte, so the last usable offset pair, 0x7FE and 0x7FF,
    // reaches byte 0x3FF.
    const uint32_t i = offset / 2;
    return toaplan2_shared_ram && i < SHARED_BYTES ? toaplan2_shared_ram[i] : 0;
}
void toaplan2_snd_ram_byte_w(uint32_t offset, uint32_t data) {
    const uint32_t i = offset / 2;
    if (toaplan2_shared_ram && i < SHARED_BYTES) toaplan2_shared_ram[i] = uint8_t(data);
}

uint32_t toaplan2_shared_ram_r(uint32_t offset) { return word16(offset); }

void toaplan2_shared_ram_w(uint32_t offset, uint32_t data) {
    uint16_t w = uint16_t(data);
    offset &= ~1u;
    // Words written to 0x9E8 and 0xFF8 are copied to the word after them, as if the controller had
    // echoed them.
    if (offset == 0x9E8) put_word16(0x9EA, w);
    if (offset == 0xFF8) {
        put_word16(0xFFA, w);
        logerror("PC:%08x Writing  (%04x) to secondary CPU\n", pc(), w);
        // Changed after the copy was made, so 0xFFA holds 0x0081 while 0xFF8 receives 0x0001.
        if (w == 0x0081) w = 0x0001;
    }
    put_word16(offset, w);
}

uint32_t ghox_shared_ram_r(uint32_t offset) { return word16(offset); }
void ghox_shared_ram_w(uint32_t offset, uint32_t data) { put_word16(offset, uint16_t(data)); }

void ghox_mcu_status_w(uint32_t, uint32_t data) {
    toaplan2_status = data & 0xFFFF;
    // Values outside 0xD0 to 0xDF are logged but still stored.
    if (toaplan2_status < 0xD0 || toaplan2_status > 0xDF)
        logerror("PC:%08x Writing %08x to HD647180 cpu shared ram status port\n", pc(), toaplan2_status);
}

uint32_t ghox_dummy_r(uint32_t) { return 0xFF; }
uint32_t ghox_p1_dial_r(uint32_t) { return dial(7, toaplan2_dial[0]); }
uint32_t ghox_p2_dial_r(uint32_t) { return dial(8, toaplan2_dial[1]); }
uint32_t ghox_p1_input_r(uint32_t) { return vertical(9, 1, toaplan2_dial[2]); }
uint32_t ghox_p2_input_r(uint32_t) { return vertical(10, 2, toaplan2_dial[3]); }

uint32_t pipibibs_z80_ram_r(uint32_t offset) {
    const uint32_t i = offset / 2;
    return toaplan2_shared_ram16 && i < ram16_size() ? toaplan2_shared_ram16[i] : 0;
}
void pipibibs_z80_ram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = offset / 2;
    if (toaplan2_shared_ram16 && i < ram16_size()) toaplan2_shared_ram16[i] = uint8_t(data);
}

// Bit 0 alone chooses between sample bases 0 and 0x40000.
void snowbro2_oki_bank_w(uint32_t, uint32_t data) { OKIM6295_set_voice_base(0, -1, int32_t((data & 1) * 0x40000)); }
