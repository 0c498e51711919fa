// The Kaneko 16-bit boards' machine side. On the 1000 Miles Rally board the
// first byte of an OKI 0 play command picks the sample area: samples 0-31
// play from the start of the region, higher ones from the selected 64 KB
// bank; the second byte of the command passes through untouched.
#include "boardlogic/kaneko16.h"

#include <cstring>

#include "boardvideo/kaneko16.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/random.h"
#include "core/romload.h"
#include "soundchips/adpcm.h"

uint8_t* kaneko16_io_ram = nullptr;
uint16_t gtmr_command_latch[4] = {0, 0, 0, 0};
int gtmr_oki_bank = 0;
int gtmr_oki_0_pending = 0;

namespace {

constexpr uint32_t IO_RAM_BYTES = 0x10000;

uint16_t io_word(uint32_t offset) {
    offset &= ~1u;
    if (!kaneko16_io_ram || offset + 2 > IO_RAM_BYTES) return 0;
    uint16_t w;
    std::memcpy(&w, kaneko16_io_ram + offset, 2);
    return w;
}

uint16_t masked(uint16_t old, uint32_t data) { return uint16_t((old & (data >> 16)) | (data & 0xFFFF)); }

}  // namespace

// Three a frame; the loop index counts 2, 1, 0.
int32_t berlwall_interrupt() { return 5 - interrupt_loop_index(); }
int32_t gtmr_interrupt() { return 5 - interrupt_loop_index(); }
int32_t shogwarr_interrupt() {
    const int i = interrupt_loop_index();
    return i == 0 ? m68000_core_ops.no_int_code : 4 - i;
}

uint32_t berlwall_dsw_r(uint32_t offset) {
    switch (offset & ~1u) {
        case 0x1C: return read_input_port(4);
        case 0x1E: return read_input_port(5);
        case 0x400: return 0;
        default: return io_word(offset);
    }
}

void kaneko16_io_ram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!kaneko16_io_ram || offset + 2 > IO_RAM_BYTES) return;
    const uint16_t w = masked(io_word(offset), data);
    std::memcpy(kaneko16_io_ram + offset, &w, 2);
}

void kaneko16_coin_lockout_w(uint32_t, uint32_t data) {
    if (data >= 0x1000000) return;  // the low byte alone
    coin_slot_lock_w(0, (~data >> 11) & 1);
    coin_slot_lock_w(1, (~data >> 10) & 1);
}

uint32_t kaneko16_rnd_r(uint32_t) { return uint32_t(vorn_rand()) & 0xFFFF; }

// The board's shifted form (the wheel in the high byte) hangs on a compare
// of the "Controls" switch bits (0x1800) with 0x10, which no setting meets:
// the wheel comes back unshifted for every setting.
uint32_t gtmr_wheel_r(uint32_t) { return read_input_port(5); }

uint32_t kaneko16_input_r(uint32_t offset) { return read_input_port(int32_t(offset / 2)) & 0xFFFF; }

void gtmr_command_latch_w(uint32_t offset, uint32_t data) {
    const uint32_t i = (offset >> 16) & 3;
    gtmr_command_latch[i] = masked(gtmr_command_latch[i], data);
}

void gtmr_oki_0_data_w(uint32_t offset, uint32_t data) {
    if (gtmr_oki_0_pending) {
        gtmr_oki_0_pending = 0;
    } else if (data & 0x80) {
        gtmr_oki_0_pending = 1;
        OKIM6295_set_voice_base(0, -1, (data & 0x7F) < 0x20 ? 0 : gtmr_oki_bank * 0x10000);
    }
    OKIM6295_data_0_w(offset, data);
}

void gtmr_oki_1_data_w(uint32_t offset, uint32_t data) { OKIM6295_data_1_w(offset, data); }

void gtmr_oki_0_bank_w(uint32_t, uint32_t data) {
    gtmr_oki_bank = int(data & 0xF);
    OKIM6295_set_voice_base(0, -1, gtmr_oki_bank * 0x10000);
}

void gtmr_oki_1_bank_w(uint32_t, uint32_t data) { OKIM6295_set_voice_base(1, -1, int32_t(data & 1) * 0x40000); }

void shogwarr_oki_bank_w(uint32_t, uint32_t data) {
    OKIM6295_set_voice_base(0, -1, int32_t(data & 3) * 0x10000);
    OKIM6295_set_voice_base(1, -1, int32_t((data >> 4) & 3) * 0x10000);
}

void berlwall_machine_init() {
    kaneko16_vram_1 = kaneko16_vram ? kaneko16_vram + 0x1000 : nullptr;
    kaneko16_sprite_type = 2;
}

void gtmr_machine_init() {
    kaneko16_vram_1 = kaneko16_vram ? kaneko16_vram + 0x1000 : nullptr;
    kaneko16_sprite_type = 1;
    std::memset(gtmr_command_latch, 0, sizeof gtmr_command_latch);
}

void shogwarr_machine_init() {
    kaneko16_vram_1 = kaneko16_vram ? kaneko16_vram + 0x1000 : nullptr;
    kaneko16_sprite_type = 0;
}

void kaneko16_swap_nibbles(uint32_t region) {
    uint8_t* p = memory_region_base(region);
    const int32_t n = memory_region_size(region);
    for (int32_t i = 0; p && i < n; i++) p[i] = uint8_t(p[i] << 4 | p[i] >> 4);
}

void kaneko16_game_init() { kaneko16_swap_nibbles(MEMREGION_GFX1); }
void shogwarr_game_init() { kaneko16_swap_nibbles(MEMREGION_GFX1); }

void kaneko16_reset_for_test() {
    gtmr_oki_bank = 0;
    gtmr_oki_0_pending = 0;
    std::memset(gtmr_command_latch, 0, sizeof gtmr_command_latch);
    kaneko16_video_reset_for_test();
}
