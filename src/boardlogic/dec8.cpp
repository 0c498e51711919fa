// Data East 8-bit board logic: see the header.
#include "boardlogic/dec8.h"

#include "boardlogic/capbank.h"
#include "boardlogic/dec8mcu.h"
#include "boardvideo/dec8.h"
#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "video/generic.h"

uint8_t* dec8_shared_ram = nullptr;
uint8_t* dec8_shared_ram_2 = nullptr;
int32_t csilver_adpcm_byte = 0;
int32_t csilver_adpcm_toggle = 0;

namespace {

constexpr int32_t M6809_IRQ = 1;  // raise_cpu_interrupt values of the 6809 and the 6502
constexpr int32_t M6809_NMI = 4;
constexpr int32_t M6502_IRQ = 1;
constexpr int32_t M6502_NMI = 2;

int32_t oscar_coin_latch = 0;

// A byte of a block another CPU's write row filled, `size` bytes long.
uint32_t block_r(const uint8_t* block, int32_t size, uint32_t offset) {
    return block && offset < static_cast<uint32_t>(size) ? block[offset] : 0xFF;
}
void block_w(uint8_t* block, int32_t size, uint32_t offset, uint32_t data) {
    if (block && offset < static_cast<uint32_t>(size)) block[offset] = static_cast<uint8_t>(data);
}

// The shared blocks: 0x0000-0x0FFF (oscar 0x0EFF) and 0x1000-0x1FFF or
// 0x3000-0x37FF; offsets past the rows that use them do not occur.
constexpr int32_t SHARE_SIZE = 0x1000;
constexpr int32_t SHARE2_SIZE = 0x1000;

// Player p's rotary joystick: twelve positions from the dial, one bit each
// across the two bytes, and the directions in the low nibble of the second.
uint32_t gondo_player(int dial_port, int directions_port, uint32_t offset) {
    const uint32_t p = (read_input_port(dial_port) & 0xFF) * 12 >> 8;
    if (offset == 0) return ~(1u << p) & 0xFF;
    if (offset == 1) return (~((1u << p) >> 4) & 0xF0) | (read_input_port(directions_port) & 0x0F);
    return 0xFF;
}

}  // namespace

void dec8_board_reset_state() { oscar_coin_latch = csilver_adpcm_byte = csilver_adpcm_toggle = 0; }

void dec8_bank_w(uint32_t, uint32_t data) {
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data & 0x0F), 0x4000);
}

void csilver_bank_w(uint32_t offset, uint32_t data) { dec8_bank_w(offset, data); }

void dec8_sound_cpu2_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(2, M6502_NMI);
}

void dec8_sound_irq_cpu2(int32_t state) { drive_irq_line(2, 0, state); }

uint32_t dec8_share_r(uint32_t offset) { return block_r(dec8_shared_ram, SHARE_SIZE, offset); }
void dec8_share_w(uint32_t offset, uint32_t data) { block_w(dec8_shared_ram, SHARE_SIZE, offset, data); }
uint32_t dec8_share2_r(uint32_t offset) { return block_r(dec8_shared_ram_2, SHARE2_SIZE, offset); }
void dec8_share2_w(uint32_t offset, uint32_t data) { block_w(dec8_shared_ram_2, SHARE2_SIZE, offset, data); }
uint32_t dec8_video_r(uint32_t offset) { return block_r(videoram, videoram_size, offset); }
void dec8_video_w(uint32_t offset, uint32_t data) { block_w(videoram, videoram_size, offset, data); }
uint32_t dec8_sprite_r(uint32_t offset) { return block_r(spriteram, spriteram_size, offset); }
void dec8_sprite_w(uint32_t offset, uint32_t data) { block_w(spriteram, spriteram_size, offset, data); }

void oscar_int_w(uint32_t offset, uint32_t) {
    if (offset == 0)
        raise_cpu_interrupt(1, M6809_IRQ);
    else if (offset == 2)
        raise_cpu_interrupt(0, M6809_IRQ);
}

void lastmiss_int_w(uint32_t offset, uint32_t) {
    if (offset == 3)
        raise_cpu_interrupt(0, M6809_IRQ);
    else if (offset == 4)
        raise_cpu_interrupt(1, M6809_IRQ);
}

uint32_t gondo_player_1_r(uint32_t offset) { return gondo_player(5, 0, offset); }
uint32_t gondo_player_2_r(uint32_t offset) { return gondo_player(6, 1, offset); }

int32_t gondo_interrupt() { return dec8_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

// One NMI per coin press: the latch is set while all three coins are up.
int32_t oscar_interrupt() {
    const uint32_t coins = read_input_port(2) & 7;
    if (coins == 7) {
        oscar_coin_latch = 1;
    } else if (oscar_coin_latch) {
        oscar_coin_latch = 0;
        raise_cpu_interrupt(0, M6809_NMI);
    }
    return interrupt_gen_none();
}

void csilver_adpcm_data_w(uint32_t, uint32_t data) { csilver_adpcm_byte = static_cast<int32_t>(data & 0xFF); }

uint32_t csilver_adpcm_reset_r(uint32_t) {
    MSM5205_reset_w(0, 0);
    return 0;
}

void csilver_sound_bank_w(uint32_t, uint32_t data) {
    capcom_rom_bank(3, MEMREGION_CPU3, (data & 8) ? 0x14000 : 0x10000, 0x4000);
}

// High nibble first; the audio CPU gets an IRQ every second sample clock,
// when the toggle was clear. The byte keeps 8 bits after its shift.
void csilver_adpcm_vclk(int32_t) {
    const int32_t was = csilver_adpcm_toggle;
    csilver_adpcm_toggle ^= 1;
    if (was == 0) raise_cpu_interrupt(2, M6502_IRQ);
    MSM5205_data_nibble_w(0, csilver_adpcm_byte >> 4);
    csilver_adpcm_byte = (csilver_adpcm_byte << 4) & 0xFF;
}

// The main and audio banks start where writes of 0 put them.
void csilver_init_machine() {
    dec8_init_machine();
    csilver_sound_bank_w(0, 0);
}
