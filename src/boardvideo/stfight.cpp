// Empire City: 1931 / Street Fight board: bank, interrupts, coins, sound
// command, ADPCM player and video.
#include "boardvideo/stfight.h"

#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "soundchips/msm5205.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Holds the board's port handlers and draws its picture. Video register writes set scroll, flip
// and layer enables; stfight_video_update then moves a 17 x 16 tile window over the large maps in
// ROM and stacks background, sprites, foreground, more sprites and text. On the sound side, a
// control write picks a sample range and stfight_adpcm_int feeds it to the chip nibble by nibble.
// stfight_video_start has to run before the update, since it makes both tilemaps.
uint8_t* stfight_text_ram = nullptr;
uint8_t* stfight_text_attr_ram = nullptr;
uint8_t* stfight_video_registers = nullptr;
uint8_t stfight_sound_command = 0;
int32_t stfight_adpcm_address = 0, stfight_adpcm_end = 0, stfight_adpcm_toggle = 0;
int32_t stfight_coin_written = 0, stfight_coin_value = 0;
int32_t stfight_coin_state[2] = {2, 1};
int32_t stfight_fg_scrollx = 0, stfight_fg_scrolly = 0, stfight_bg_scrollx = 0, stfight_bg_scrolly = 0;
int32_t stfight_fg_origin_x = 0, stfight_fg_origin_y = 0, stfight_bg_origin_x = 0, stfight_bg_origin_y = 0;
int32_t stfight_sprite_base = 0;
int32_t stfight_flip = 0;
int32_t stfight_tiles_fetched = 0;

namespace {

// Sample starts; a command n plays from entry n to entry n + 1. Command 7
// would read past the table: its end reads 0, so it stops at once.
constexpr int32_t sample_table[8] = {0x0000, 0x1000, 0x2C00, 0x3C00, 0x5400, 0x7200, 0x0000, 0x0000};

Tilemap* bg_layer = nullptr;
Tilemap* fg_layer = nullptr;

// Reads 0 when the region is missing or the offset is past its end, so the map and sample readers
// need no checks of their own.
uint8_t region_byte(uint32_t region, uint32_t offset) {
    const uint8_t* base = memory_region_base(region);
    return base && offset < static_cast<uint32_t>(memory_region_size(region)) ? base[offset] : 0;
}
uint8_t reg(int n) { return stfight_video_registers ? stfight_video_registers[n] : 0; }

// Tilemap callback: window cell (a, b) plus the origin, wrapped to a map of 128 x 256 tiles.
void fg_info(int a, int b) {
    const uint32_t x = uint32_t(a + stfight_fg_origin_x) & 0x7F, y = uint32_t(b + stfight_fg_origin_y) & 0xFF;
    // The map is stored as blocks of 16 x 16 tiles, 256 bytes each, eight blocks to a row. Tile
    // (17, 18) is at 2048 + 256 + 32 + 1 = 2337; its attribute is 0x8000 further on.
    const uint32_t at = (y >> 4) * 2048 + (x >> 4) * 256 + (y & 15) * 16 + (x & 15);
    const uint8_t tile = region_byte(MEMREGION_GFX5, at), attr = region_byte(MEMREGION_GFX5, at + 0x8000);
    // Attribute bits 7 and 5 become code bits 9 and 8: attribute 0xA3 with tile 0x10 is code
    // 0x310, colour 3.
    tile_info_set(Machine->gfx[1], uint32_t(attr & 0x80) << 2 | uint32_t(attr & 0x20) << 3 | tile, attr & 7);
    tile_info.flags = 0;
    tile_info.priority = 0;
    stfight_tiles_fetched++;
}
void bg_info(int a, int b) {
    const uint32_t x = uint32_t(a + stfight_bg_origin_x) & 0x7F, y = uint32_t(b + stfight_bg_origin_y) & 0xFF;
    // Same map size, but the address bits are shuffled: odd and even columns lie 0x1000 apart.
    // Tile (3, 17) is at 0x1000 + 0x800 + 8 + 1 = 0x1809. Each coordinate bit feeds one address
    // bit, so no two tiles share a byte.
    const uint32_t at = (x & 1) * 0x1000 + ((y >> 7) & 1) * 0x400 + ((y >> 4) & 1) * 0x800 + ((y >> 5) & 3) * 0x2000 +
                        ((x >> 4) & 7) * 0x80 + (y & 15) * 8 + ((x >> 1) & 7);
    const uint8_t tile = region_byte(MEMREGION_GFX6, at), attr = region_byte(MEMREGION_GFX6, at + 0x8000);
    // Attribute bit 5 chooses between graphics sets 2 and 3; bit 7 is code bit 8.
    tile_info_set(Machine->gfx[2 + ((attr >> 5) & 1)], uint32_t(attr & 0x80) << 1 | tile, attr & 7);
    tile_info.flags = 0;
    tile_info.priority = 0;
    stfight_tiles_fetched++;
}

void draw_sprites(Bitmap* bitmap, int priority) {
    if (!spriteram || spriteram_size < 4096) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Each entry takes 32 bytes, of which the first four are read. Going from last to first leaves
    // lower entries on top.
    for (int o = 4064; o >= 0; o -= 32) {
        const uint8_t* s = spriteram + o;
        // A y of 0 hides the sprite. The priority bit splits the list between the two calls made
        // per frame.
        if (((s[1] >> 5) & 1) != priority || s[2] == 0) continue;
        int x = s[3];
        const int y = s[2];
        // Lets a sprite slide off the left edge: x 250 with bit 7 set becomes -6. With the screen
        // flipped the bit's sense is reversed.
        if (x >= 240 && ((s[1] >> 7) & 1) != stfight_flip) x -= 256;
        const int fx = stfight_flip ^ ((s[1] >> 4) & 1), fy = stfight_flip;
        drawgfx(bitmap, Machine->gfx[4], uint32_t(s[0] + stfight_sprite_base), s[1] & 0x0F, fx, fy,
                stfight_flip ? 240 - x : x, stfight_flip ? 240 - y : y, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_text(Bitmap* bitmap) {
    if (!stfight_text_ram || !stfight_text_attr_ram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 1023; i >= 0; i--) {
        const uint8_t a = stfight_text_attr_ram[i];
        const int fx = ((a >> 5) & 1) ^ stfight_flip, fy = ((a >> 6) & 1) ^ stfight_flip;
        // Cell 33 is drawn at (8, 8), or at (240, 240) when flipped.
        const int x = stfight_flip ? 8 * ((~i) & 31) : 8 * (i & 31);
        const int y = stfight_flip ? 8 * (31 - (i >> 5)) : 8 * (i >> 5);
        // Transparency goes by colour, not pen: pixels that stfight_palette_setup mapped to entry
        // 256 are left out.
        drawgfx(bitmap, Machine->gfx[0], stfight_text_ram[i] + ((a & 0x80) ? 256u : 0u), a & 0x0F, fx, fy, x, y,
                &visible, TRANSPARENCY_ONE_COLOR, 256);
    }
}

}  // namespace

void stfight_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // Banks of 16 KB follow the first 64 KB: bank 2 starts at 0x18000. The 64-bit sum keeps a
    // large data value from wrapping back into range.
    const int64_t at = 0x10000 + 0x4000 * static_cast<int64_t>(data);
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU1)) {
        set_memory_bank(1, rom + at);
    } else {
        logerror("stfight: bank %u past the program region\n", data);
        // A bank outside the region reads as 0xFF instead of running past the ROM.
        set_memory_bank(1, memory_ff_page(0x4000));
    }
}

void stfight_machine_init() { stfight_bank_w(0, 0); }

int32_t stfight_vblank_interrupt() {
    // The vector has to be latched before the interrupt is raised; it is what tells this interrupt
    // from the timed one.
    irq_vector_latch_w(0, 0xD7);
    return interrupt_gen_irq();
}
int32_t stfight_timed_interrupt() {
    irq_vector_latch_w(0, 0xCF);
    return interrupt_gen_irq();
}
int32_t stfight_sound_interrupt() { return interrupt_gen_irq(); }

// Ports 3 and 4, handed over inverted.
uint32_t stfight_dsw_r(uint32_t offset) { return ~read_input_port(static_cast<int32_t>(3 + (offset & 1))) & 0xFF; }

uint32_t stfight_coin_r(uint32_t) {
    // A value written by stfight_coin_w is returned once, inverted and cut to two bits, so writing
    // 1 reads back 2. After that reads go to input port 5 again.
    if (stfight_coin_written) {
        stfight_coin_written = 0;
        return ~static_cast<uint32_t>(stfight_coin_value) & 3;
    }
    const uint32_t v = read_input_port(5);
    stfight_coin_state[0] = v & 1;
    stfight_coin_state[1] = (v >> 1) & 1;
    return v;
}
void stfight_coin_w(uint32_t, uint32_t data) {
    stfight_coin_written = 1;
    stfight_coin_value = static_cast<int32_t>(data & 0xFF);
}

// Bit 7 marks a command as new. The first read returns it and clears it, so command 5 reads 0x85
// once and then 0x05, and the same command sent twice can still be noticed.
void stfight_sound_command_w(uint32_t, uint32_t data) { stfight_sound_command = static_cast<uint8_t>(data | 0x80); }
uint32_t stfight_sound_command_r(uint32_t) {
    const uint8_t v = stfight_sound_command;
    stfight_sound_command &= 0x7F;
    return v;
}
void stfight_sound_nop_w(uint32_t, uint32_t) {}

void stfight_adpcm_control_w(uint32_t, uint32_t data) {
    // Values 0-7 choose a sample; 2 plays from 0x2C00 up to 0x3C00. Larger values leave the range
    // alone and act only through bit 3, the chip's reset.
    if (data < 8) {
        stfight_adpcm_address = sample_table[data];
        stfight_adpcm_end = data + 1 < 8 ? sample_table[data + 1] : 0;
    }
    MSM5205_reset_w(0, static_cast<int32_t>((data >> 3) & 1));
}

// High nibble first; the address advances after the low one. Reads wrap at
// 32 KB.
void stfight_adpcm_int(int32_t) {
    // Tested before reading, so the byte at the end address is not played.
    if (stfight_adpcm_address == stfight_adpcm_end) {
        MSM5205_reset_w(0, 1);
        return;
    }
    const uint8_t b = region_byte(MEMREGION_SOUND1, static_cast<uint32_t>(stfight_adpcm_address) & 0x7FFF);
    MSM5205_data_nibble_w(0, stfight_adpcm_toggle ? (b & 0x0F) : (b >> 4));
    if (stfight_adpcm_toggle) stfight_adpcm_address++;
    stfight_adpcm_toggle ^= 1;
}

void stfight_sprite_bank_w(uint32_t, uint32_t data) {
    // Data bit 2 adds 0x200 to the sprite codes and bit 0 adds 0x100, so 5 gives 0x300.
    stfight_sprite_base = static_cast<int32_t>(((data & 4) << 7) | ((data & 1) << 8));
}

void stfight_text_w(uint32_t offset, uint32_t data) {
    if (stfight_text_ram && offset < 0x400) stfight_text_ram[offset] = static_cast<uint8_t>(data);
}
void stfight_text_attr_w(uint32_t offset, uint32_t data) {
    if (stfight_text_attr_ram && offset < 0x400) stfight_text_attr_ram[offset] = static_cast<uint8_t>(data);
}

void stfight_video_register_w(uint32_t offset, uint32_t data) {
    if (!stfight_video_registers || offset > 8) return;
    stfight_video_registers[offset] = static_cast<uint8_t>(data);
    // A scroll value changes only when its high byte is written, taking the low byte stored
    // earlier, so the low byte has to come first: 0x34 to register 0, then 0x01 to register 1,
    // gives 0x134. The background's y pair is 6 and 8, because 7 is the control register.
    const int32_t hi = static_cast<int32_t>(data & 0xFF) << 8;
    switch (offset) {
        case 1: stfight_fg_scrollx = hi | reg(0); break;
        case 3: stfight_fg_scrolly = hi | reg(2); break;
        case 5: stfight_bg_scrollx = hi | reg(4); break;
        case 8: stfight_bg_scrolly = hi | reg(6); break;
        case 7:
            tilemap_change_enable(bg_layer, (data & 0x20) != 0);
            tilemap_change_enable(fg_layer, (data & 0x10) != 0);
            stfight_flip = data & 1;
            // Null addresses all tilemaps. Sprites and text take the flip from stfight_flip
            // instead.
            tilemap_change_flip(nullptr, stfight_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
            break;
        default: break;
    }
}

void stfight_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // Entry 256 lies beyond the 256 entries the other tables point at; draw_text uses it as its
    // transparent colour.
    palette[3 * 256] = palette[3 * 256 + 1] = palette[3 * 256 + 2] = 4;
    // A low nibble of 15 means transparent; other values fall in entries 0xC0-0xCE.
    for (int i = 0; i < 64; i++)
        colortable[i] = static_cast<uint16_t>((prom[i] & 0x0F) == 0x0F ? 256 : 0xC0 | (prom[i] & 0x0F));
    for (int j = 0; j < 256; j++) {
        // Two PROMs make one entry, bits 4-5 from the first and bits 0-3 from the second: 2 and 5
        // give 0x65 here. The three blocks use entries 0x40-0x7F, 0x00-0x3F and 0x80-0xBF.
        colortable[64 + j] = static_cast<uint16_t>(0x40 | (prom[0x100 + j] & 3) << 4 | (prom[0x200 + j] & 0x0F));
        colortable[320 + j] = static_cast<uint16_t>((prom[0x300 + j] & 3) << 4 | (prom[0x400 + j] & 0x0F));
        colortable[576 + j] = static_cast<uint16_t>(0x80 | (prom[0x500 + j] & 3) << 4 | (prom[0x600 + j] & 0x0F));
    }
}

int32_t stfight_video_start() {
    // Sixteen columns span 256 pixels; the 17th covers the strip uncovered by a fine scroll of
    // 1-15.
    bg_layer = tilemap_new(bg_info, TILEMAP_OPAQUE, 16, 16, 17, 16);
    fg_layer = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 16, 16, 17, 16);
    if (!bg_layer || !fg_layer) return 1;
    fg_layer->transparent_pen = 15;
    stfight_bg_origin_x = stfight_bg_scrollx >> 4, stfight_bg_origin_y = stfight_bg_scrolly >> 4;
    stfight_fg_origin_x = stfight_fg_scrollx >> 4, stfight_fg_origin_y = stfight_fg_scrolly >> 4;
    // Register 7 may have been written before these tilemaps existed, so its enable bits are
    // applied again.
    tilemap_change_enable(bg_layer, (reg(7) & 0x20) != 0);
    tilemap_change_enable(fg_layer, (reg(7) & 0x10) != 0);
    return 0;
}

void stfight_video_update(Bitmap* bitmap, int32_t) {
    // Scrolling is split: the tile part moves the origin, the rest is fine scroll. For 0x134 the
    // origin is 0x13 and the fine scroll 4. A new origin changes what every cell shows, so the
    // whole layer is fetched again.
    if ((stfight_bg_scrollx >> 4) != stfight_bg_origin_x || (stfight_bg_scrolly >> 4) != stfight_bg_origin_y) {
        tilemap_invalidate_all_tiles(bg_layer);
        stfight_bg_origin_x = stfight_bg_scrollx >> 4, stfight_bg_origin_y = stfight_bg_scrolly >> 4;
    }
    if ((stfight_fg_scrollx >> 4) != stfight_fg_origin_x || (stfight_fg_scrolly >> 4) != stfight_fg_origin_y) {
        tilemap_invalidate_all_tiles(fg_layer);
        stfight_fg_origin_x = stfight_fg_scrollx >> 4, stfight_fg_origin_y = stfight_fg_scrolly >> 4;
    }
    tilemap_change_scrollx(bg_layer, 0, stfight_bg_scrollx & 15);
    tilemap_change_scrolly(bg_layer, 0, stfight_bg_scrolly & 15);
    tilemap_change_scrollx(fg_layer, 0, stfight_fg_scrollx & 15);
    tilemap_change_scrolly(fg_layer, 0, stfight_fg_scrolly & 15);
    // Has to follow the origin updates, since fg_info and bg_info read them. The palette is
    // settled between fetching and painting, so that tiles are painted with the final pens.
    tilemap_fetch_tiles(nullptr);
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    if (reg(7) & 0x20)
        tilemap_copy_to_bitmap(bitmap, bg_layer, 0);
    else
        bitmap_paint_rect(bitmap, Machine->pens[0], &Machine->drv->visible_area);
    // Sprites with the priority bit set go behind the foreground; the others are drawn after it.
    if (reg(7) & 0x40) draw_sprites(bitmap, 1);
    tilemap_copy_to_bitmap(bitmap, fg_layer, 0);
    if (reg(7) & 0x40) draw_sprites(bitmap, 0);
    if (reg(7) & 0x80) draw_text(bitmap);
}

// Puts back the values the variables start with. The RAM pointers and tilemaps are left alone.
void stfight_reset_state() {
    stfight_sound_command = 0;
    stfight_adpcm_address = stfight_adpcm_end = stfight_adpcm_toggle = 0;
    stfight_coin_written = stfight_coin_value = 0;
    stfight_coin_state[0] = 2, stfight_coin_state[1] = 1;
    stfight_fg_scrollx = stfight_fg_scrolly = stfight_bg_scrollx = stfight_bg_scrolly = 0;
    stfight_fg_origin_x = stfight_fg_origin_y = stfight_bg_origin_x = stfight_bg_origin_y = 0;
    stfight_sprite_base = 0;
    stfight_flip = 0;
    stfight_tiles_fetched = 0;
}
