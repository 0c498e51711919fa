// Twin 16 board logic.
#include "boardlogic/twin16.h"

#include <cstring>
#include <memory>
#include <new>

#include "boardvideo/twin16.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/k007232.h"
#include "soundchips/upd7759.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/word_ram.h"

// Holds the board's control registers and serves the memory handlers of its processors. Control
// writes are merged with the old value and then compared with it, because interrupts and the
// sprite table build hang on a bit changing, not on its level. The stored registers are read again
// later: by the interrupt generators for their enable bits, by the banked graphics read for its
// bank, and by twin16_sprite_table_enabled. An init function joins the graphics ROM halves and
// sets the pointer and word count that the graphics reads depend on.
uint16_t twin16_main_control = 0, twin16_sub_control = 0, twin16_sound_command = 0;
uint8_t twin16_sound_register = 0;
uint16_t twin16_sprite_flipflop = 0;
uint16_t twin16_fround_mode = 0;
uint8_t *twin16_battery_ram = nullptr, *twin16_text_ram = nullptr, *twin16_tile_gfx_ram = nullptr,
        *twin16_sprite_gfx_ram = nullptr;
const uint16_t* twin16_gfx_rom = nullptr;
uint32_t twin16_gfx_rom_words = 0;

namespace {

constexpr uint32_t RAM_BYTES = 0x4000, PALETTE_BYTES = 0x1000;
bool extra_rom_logged = false;

// The upper half of data marks the old bits to keep. With old 0x1234, data 0xFF0000AB gives
// 0x12AB; kept bits must be 0 in the lower half, as the two are ORed.
uint16_t merge(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }

uint16_t gfx_rom_word(uint32_t index) { return twin16_gfx_rom && index < twin16_gfx_rom_words ? twin16_gfx_rom[index] : 0xFFFF; }

// Widens 5 bits to 8 by repeating the top bits at the bottom, so 0x10 gives 0x84 and 0x1F gives
// the full 0xFF, not 0xF8.
uint8_t expand(uint32_t v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }

}  // namespace

uint32_t twin16_input_r(uint32_t offset) {
    // Bit 0 is dropped, so either byte address of a word reads the same port.
    switch (offset & ~1u) {
        case 0x00: return read_input_port(0);
        case 0x02: return read_input_port(1);
        case 0x04: return read_input_port(2);
        case 0x06: return read_input_port(3);
        case 0x10: return read_input_port(5);
        case 0x12: return read_input_port(4);
        case 0x18: return read_input_port(6);
        default: return 0;
    }
}

void twin16_main_control_w(uint32_t, uint32_t data) {
    const uint16_t old = twin16_main_control, now = merge(old, data);
    twin16_main_control = now;
    // A write that changes nothing stops here, so holding a bit at 1 raises no second interrupt;
    // the program has to clear it and set it again.
    if (now == old) return;
    const uint16_t rose = static_cast<uint16_t>(now & ~old), fell = static_cast<uint16_t>(old & ~now);
    if (rose & 0x08) raise_cpu_interrupt(0, 0xFF);
    // The table is built as bit 6 goes from 1 to 0, the same level twin16_sprite_table_enabled
    // reports as enabled.
    if (fell & 0x40) twin16_build_sprite_table();
    if (rose & 0x10) raise_cpu_interrupt(1, 6);
    coin_meter_w(0, now & 1);
    coin_meter_w(1, (now >> 1) & 1);
}

// Uses the same stored register as twin16_main_control_w but acts on bit 3 alone. The other bits
// are still kept, so bit 5 goes on enabling the interrupt in twin16_main_interrupt.
void fround_control_w(uint32_t, uint32_t data) {
    const uint16_t old = twin16_main_control, now = merge(old, data);
    twin16_main_control = now;
    if (now != old && (now & ~old & 0x08)) raise_cpu_interrupt(0, 0xFF);
}

void twin16_sound_command_w(uint32_t, uint32_t data) {
    twin16_sound_command = merge(twin16_sound_command, data);
    // The latch gets the low byte on every write, even one that changed only the high byte.
    write_sound_latch1_w(0, twin16_sound_command & 0xFF);
}

uint32_t twin16_battery_ram_r(uint32_t offset) { return word_ram_get(twin16_battery_ram, RAM_BYTES, offset); }
// The data goes on with its keep-mask still in the upper half, so no merge is done here.
void twin16_battery_ram_w(uint32_t offset, uint32_t data) { word_ram_put(twin16_battery_ram, RAM_BYTES, offset, data); }
uint32_t twin16_video_ram_r(uint32_t offset) { return word_ram_get(videoram, RAM_BYTES, offset); }
void twin16_video_ram_w(uint32_t offset, uint32_t data) { word_ram_put(videoram, RAM_BYTES, offset, data); }
uint32_t twin16_sprite_ram_r(uint32_t offset) { return word_ram_get(spriteram, RAM_BYTES, offset); }
void twin16_sprite_ram_w(uint32_t offset, uint32_t data) { word_ram_put(spriteram, RAM_BYTES, offset, data); }

// Each read flips the value, so reads after a reset give 1, 0, 1 and so on.
uint32_t twin16_sprite_flipflop_r(uint32_t) {
    twin16_sprite_flipflop = static_cast<uint16_t>(1 - twin16_sprite_flipflop);
    return twin16_sprite_flipflop;
}

void twin16_palette_ram_w(uint32_t offset, uint32_t data) {
    word_ram_put(palette_ram, PALETTE_BYTES, offset, data);
    // A colour spans two words and uses the low byte of each, the high part first. Words 0x0003
    // and 0x00E0 at offsets 4 and 6 make 0x03E0 for colour 1, whose fields from the lowest up are
    // 0, 31, 0 and expand to 0, 255, 0. The new word is stored first, so writing either half
    // recomputes the colour from both.
    const uint32_t pair = offset & ~3u;
    if (pair + 4 > PALETTE_BYTES) return;
    const uint32_t c = (word_ram_get(palette_ram, PALETTE_BYTES, pair) & 0xFFu) << 8 |
                       (word_ram_get(palette_ram, PALETTE_BYTES, pair + 2) & 0xFFu);
    palette_change_color(static_cast<int>(pair / 4), expand(c & 0x1F), expand((c >> 5) & 0x1F), expand((c >> 10) & 0x1F));
}

void twin16_sub_control_w(uint32_t, uint32_t data) {
    const uint16_t old = twin16_sub_control, now = merge(old, data);
    twin16_sub_control = now;
    if (now != old && (now & ~old & 1)) raise_cpu_interrupt(2, 6);
}

uint32_t twin16_extra_rom_r(uint32_t offset) {
    const uint8_t* base = memory_region_base(MEMREGION_GFX3);
    const int32_t size = memory_region_size(MEMREGION_GFX3);
    offset &= ~1u;
    if (!base || size < 0 || offset + 2 > static_cast<uint32_t>(size)) {
        if (!extra_rom_logged) logerror("twin16: no extra ROM at offset %06X; reads 0xFFFF\n", offset);
        extra_rom_logged = true;
        return 0xFFFF;
    }
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

uint32_t twin16_gfx_rom_r(uint32_t offset) { return gfx_rom_word(offset / 2); }
uint32_t twin16_gfx_rom_banked_r(uint32_t offset) {
    // The index counts words: with bit 2 of the sub control set, offset 0x10 reads word 0xC0008;
    // with it clear, word 0x80008.
    return gfx_rom_word(0x80000 + ((twin16_sub_control >> 2) & 1) * 0x40000 + offset / 2);
}

uint32_t twin16_sound_register_r(uint32_t) { return twin16_sound_register; }
void twin16_sound_register_w(uint32_t, uint32_t data) {
    if (!(data & 2)) upd7759_reset_line_w(0, 0);
    twin16_sound_register = static_cast<uint8_t>(data);
}
void twin16_upd_start_w(uint32_t, uint32_t data) { upd7759_start_line_w(0, static_cast<int32_t>(~data & 1)); }
void twin16_upd_message_w(uint32_t, uint32_t data) { upd7759_message_w(0, static_cast<int32_t>(data & 0xFF)); }
uint32_t twin16_upd_busy_r(uint32_t) { return static_cast<uint32_t>(upd7759_busy_line_r(0)); }

void twin16_volume_w(int32_t volume) {
    // Multiplying by 17 spreads 0-15 over 0-255. Volume 0xF8 gives channel A 255 on the left and
    // channel B 136 on the right.
    K007232_set_channel_levels(0, 0, ((volume >> 4) & 0xF) * 17, 0);
    K007232_set_channel_levels(0, 1, 0, (volume & 0xF) * 17);
}

int32_t twin16_main_interrupt() { return (twin16_main_control & 0x20) ? 5 : interrupt_gen_none(); }
int32_t twin16_sub_interrupt() { return (twin16_sub_control & 0x02) ? 5 : interrupt_gen_none(); }

// Exactly 16 KB loads; another length is ignored (one log line) and the RAM
// starts cleared, as without a file.
void twin16_nvram_handler(HostFile* file, int32_t write) {
    if (!twin16_battery_ram) return;
    if (write) {
        if (file) host_file_write(file, twin16_battery_ram, RAM_BYTES);
        return;
    }
    if (nvram_read_exact(file, twin16_battery_ram, static_cast<int32_t>(RAM_BYTES))) return;
    std::memset(twin16_battery_ram, 0, RAM_BYTES);
}

void twin16_join_gfx_halves() {
    uint8_t* base = memory_region_base(MEMREGION_GFX2);
    const int32_t size = memory_region_size(MEMREGION_GFX2);
    // Set before the size test, so a region too small to join can still be read in its loaded
    // order.
    twin16_gfx_rom = reinterpret_cast<const uint16_t*>(base);
    twin16_gfx_rom_words = base && size > 0 ? static_cast<uint32_t>(size) / 2 : 0;
    if (!base || size < 0x200000) return;
    // The interleave needs a copy, since writing in place would overwrite words not yet moved. For
    // k = 1, word 0x80001 goes to word 2 and word 1 to word 3. A second run on the same region
    // would shuffle it again, so it must run once per load.
    std::unique_ptr<uint16_t[]> t(new (std::nothrow) uint16_t[0x100000]);
    if (!t) return;
    std::memcpy(t.get(), base, 0x200000);
    uint16_t* out = reinterpret_cast<uint16_t*>(base);
    for (uint32_t k = 0; k < 0x80000; k++) {
        out[2 * k] = t[0x80000 + k];
        out[2 * k + 1] = t[k];
    }
}

void twin16_init() {
    twin16_join_gfx_halves();
    twin16_fround_mode = 0;
}

void fround_init() {
    twin16_join_gfx_halves();
    twin16_fround_mode = 1;
}

int twin16_sprite_table_enabled() { return (twin16_main_control & 0x40) == 0; }

// The RAM and graphics ROM pointers are left as they are.
void twin16_reset_state() {
    twin16_main_control = twin16_sub_control = twin16_sound_command = 0;
    twin16_sound_register = 0;
    twin16_sprite_flipflop = 0;
    twin16_fround_mode = 0;
    extra_rom_logged = false;
}
