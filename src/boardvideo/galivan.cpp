// Galivan and Ninja Emaki boards: handlers and video.
#include "boardvideo/galivan.h"

#include "boardvideo/terracre.h"
#include "core/errorlog.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/tilemap.h"

// Turns port and RAM writes of two related boards into ROM bank switches and a layered picture.
// Write handlers keep scroll, flip and layer state in shared globals and invalidate changed text
// cells; tilemap callbacks turn map and text bytes into tile codes and colours. A screen refresh
// applies the scroll, updates the tilemaps and composes the layers with the sprites. A video start
// must have created the tilemaps first, and the palette init supplies the PROM without which no
// sprite is drawn.
uint8_t* galivan_colorram = nullptr;
uint8_t galivan_scrollx[2] = {0, 0};
uint8_t galivan_scrolly[2] = {0, 0};
uint8_t galivan_layers = 0;
uint8_t galivan_layer_latch = 0;
uint8_t galivan_flipscreen = 0;
uint8_t ninjemak_background_off = 0;
Tilemap* galivan_bg_tilemap = nullptr;
Tilemap* galivan_text_tilemap = nullptr;

namespace {
const uint8_t* sprite_bank_prom = nullptr;
bool ninjemak_layout = false;

void set_tile(const GraphicsSet* g, uint32_t code, uint32_t colour, uint8_t priority) {
    tile_info_set(g, code, colour);
    tile_info.flags = 0;
    tile_info.priority = priority;
}

// The background map: code bytes, and attribute bytes 0x4000 further.
void map_bytes(uint32_t index, uint8_t* code, uint8_t* attr) {
    // A byte outside the region, or a missing region, reads as 0; the index is widened to 64 bits
    // before 0x4000 is added, so the sum cannot wrap.
    const uint8_t* map = memory_region_base(MEMREGION_GFX4);
    const int32_t size = memory_region_size(MEMREGION_GFX4);
    *code = map && static_cast<int64_t>(index) < size ? map[index] : 0;
    *attr = map && static_cast<int64_t>(index) + 0x4000 < size ? map[index + 0x4000] : 0;
}

// Row by row, 128 cells to a row: column 3, row 2 is byte 259. Attribute 0x2A gives code bits
// 0x200 and colour 5.
void galivan_bg_info(int col, int row) {
    uint8_t c, a;
    map_bytes(static_cast<uint32_t>(col + 128 * row), &c, &a);
    set_tile(Machine->gfx[1], ((a & 3u) << 8) | c, (a >> 3) & 15, 0);
}
// Column by column, 32 cells to a column. The colour joins two split fields: attribute 0x68 gives
// 12 from bits 5-6 and 2 from bits 2-3, so colour 14.
void ninjemak_bg_info(int col, int row) {
    uint8_t c, a;
    map_bytes(static_cast<uint32_t>(row + 32 * col), &c, &a);
    set_tile(Machine->gfx[1], ((a & 3u) << 8) | c, ((a & 0x60) >> 3) | ((a & 0x0C) >> 2), 0);
}
// Attribute bit 3 picks the drawing pass: set gives priority 0, painted before the sprites, and
// clear gives 1, painted after them.
void galivan_text_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(32 * col + row);
    const uint8_t v = videoram ? videoram[i] : 0;
    const uint8_t a = galivan_colorram ? galivan_colorram[i] : 0;
    set_tile(Machine->gfx[0], v | ((a & 1u) << 8), a >> 5, (a & 8) ? 0 : 1);
}
void ninjemak_text_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(32 * col + row);
    const uint8_t v = videoram ? videoram[i] : 0;
    const uint8_t a = galivan_colorram ? galivan_colorram[i] : 0;
    set_tile(Machine->gfx[0], v | ((a & 3u) << 8), (a & 0x1C) >> 2, 0);
}

// Maps an 8 KB window counted from 0x10000 in the CPU region, so step 3 starts at 0x16000. A bank
// that would run past the region leaves the earlier mapping in place.
void set_bank(uint32_t step) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int64_t at = 0x10000 + 0x2000 * static_cast<int64_t>(step);
    if (rom && at + 0x2000 <= memory_region_size(MEMREGION_CPU1)) set_memory_bank(1, rom + at);
}

void set_flip(uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    galivan_flipscreen = static_cast<uint8_t>(data & 4);
    tilemap_change_flip(nullptr, galivan_flipscreen ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram || !sprite_bank_prom) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = 0; offs + 4 <= spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const uint32_t code = s[1] + ((s[2] & 6u) << 7);
        // The PROM's low nibble becomes the upper colour nibble, one entry per four codes: code
        // 0x123 reads entry 0x48, and a 5 there with attribute 0x0A gives colour 0x52.
        const uint32_t colour = ((sprite_bank_prom[(code >> 2) & 0xFF] << 4) & 0xFF) | ((s[2] >> 2) & 15);
        int x = s[3] + 256 * (s[2] & 1) - 128;
        int y = 240 - s[0];
        int fx = s[2] & 0x40, fy = s[2] & 0x80;
        // Flipping mirrors the position about 240; for y, 240 - (240 - s[0]) is just s[0].
        if (galivan_flipscreen) {
            x = 240 - x;
            y = s[0];
            fx = !fx;
            fy = !fy;
        }
        drawgfx(bitmap, Machine->gfx[2], code, colour, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}
}  // namespace

void galivan_machine_start() { set_bank(0); }

uint32_t galivan_port_c0_r(uint32_t) { return 0x58; }

// Shifts the command left and sets bit 0, so 0x12 is latched as 0x25 and command 0 still arrives
// as 1; bit 7 of the command is lost.
void galivan_sound_command_w(uint32_t, uint32_t data) { write_sound_latch1_w(0, ((data & 0xFF) * 2 + 1) & 0xFF); }

uint32_t galivan_sound_command_r(uint32_t) {
    const uint32_t v = read_sound_latch1_r(0);
    clear_sound_latch1_w(0, 0);
    return v;
}

void galivan_videoram_w(uint32_t offset, uint32_t data) {
    // An unchanged byte returns early and costs no tile redraw. The column is offset / 32 and the
    // row offset % 32, matching the text callbacks.
    if (!videoram || offset >= static_cast<uint32_t>(videoram_size) || videoram[offset] == (data & 0xFF)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    if (galivan_text_tilemap)
        tilemap_invalidate_tile(galivan_text_tilemap, static_cast<int>(offset >> 5), static_cast<int>(offset & 31));
}

void galivan_colorram_w(uint32_t offset, uint32_t data) {
    if (!galivan_colorram || offset >= 0x400 || galivan_colorram[offset] == (data & 0xFF)) return;
    galivan_colorram[offset] = static_cast<uint8_t>(data);
    if (galivan_text_tilemap)
        tilemap_invalidate_tile(galivan_text_tilemap, static_cast<int>(offset >> 5), static_cast<int>(offset & 31));
}

void galivan_gfxbank_w(uint32_t, uint32_t data) {
    set_flip(data);
    set_bank((data >> 7) & 1);
}

void ninjemak_gfxbank_w(uint32_t, uint32_t data) {
    set_flip(data);
    // Bit 3 blanks the text. Going through the write handlers invalidates the cells that change;
    // code byte 0x20 with attribute 3 becomes tile 0x320, colour 0.
    if (data & 8) {
        logerror("%04x: write %02x to port 80\n", active_cpu_pc(), data & 0xFF);
        for (uint32_t i = 0; i < 0x400; i++) {
            galivan_videoram_w(i, 0x20);
            galivan_colorram_w(i, 0x03);
        }
    }
    ninjemak_background_off = static_cast<uint8_t>(data & 0x10);
    set_bank((data >> 6) & 3);
}

void galivan_scrollx_w(uint32_t offset, uint32_t data) {
    if (offset > 1) return;
    // The high byte also carries layer control: 0x80 arms the latch, then 0x43 sets galivan_layers
    // to 0x40 and disarms it. Without the arming write, bits 5-6 change no layer. The byte is
    // stored whole either way.
    if (offset == 1) {
        if (data & 0x80) {
            galivan_layer_latch = 1;
        } else if (galivan_layer_latch) {
            galivan_layers = static_cast<uint8_t>(data & 0x60);
            galivan_layer_latch = 0;
        }
    }
    galivan_scrollx[offset] = static_cast<uint8_t>(data);
}

void galivan_scrolly_w(uint32_t offset, uint32_t data) {
    if (offset <= 1) galivan_scrolly[offset] = static_cast<uint8_t>(data);
}

void ninjemak_scroll_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 11: galivan_scrolly[0] = static_cast<uint8_t>(data); break;
        case 12: galivan_scrolly[1] = static_cast<uint8_t>(data); break;
        case 13: galivan_scrollx[0] = static_cast<uint8_t>(data); break;
        case 14: galivan_scrollx[1] = static_cast<uint8_t>(data); break;
        default: break;
    }
}

void galivan_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    nichibutsu_prom_palette(palette, colortable, color_prom, 128, 128, 384, &sprite_bank_prom);
}

namespace {
// Both background shapes hold 16,384 cells, matching the 0x4000 step from code to attribute bytes
// in map_bytes. The dimensions must agree with the index formula of the callback passed beside
// them.
int32_t start_maps(bool ninjemak) {
    ninjemak_layout = ninjemak;
    galivan_bg_tilemap = ninjemak ? tilemap_new(ninjemak_bg_info, TILEMAP_OPAQUE, 16, 16, 512, 32)
                                  : tilemap_new(galivan_bg_info, TILEMAP_OPAQUE, 16, 16, 128, 128);
    galivan_text_tilemap = tilemap_new(ninjemak ? ninjemak_text_info : galivan_text_info, TILEMAP_TRANSPARENT, 8, 8,
                                       32, 32);
    if (!galivan_bg_tilemap || !galivan_text_tilemap) return 1;
    galivan_text_tilemap->transparent_pen = 15;
    return 0;
}
}  // namespace

int32_t galivan_video_start() { return start_maps(false); }
int32_t ninjemak_video_start() { return start_maps(true); }

void galivan_screen_refresh(Bitmap* bitmap, int32_t) {
    // Eleven bits cover the 2048-pixel map; a high byte of 0x43 contributes 0x300, which drops the
    // layer control bits.
    tilemap_change_scrollx(galivan_bg_tilemap, 0, ((galivan_scrollx[1] << 8) & 0x7FF) | galivan_scrollx[0]);
    tilemap_change_scrolly(galivan_bg_tilemap, 0, ((galivan_scrolly[1] << 8) & 0x7FF) | galivan_scrolly[0]);
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    // With the background off, pen 0 must fill the area, since text and sprites have transparent
    // pixels that would keep what the bitmap held before.
    if (galivan_layers & 0x40)
        bitmap_paint_rect(bitmap, Machine->pens[0], &Machine->drv->visible_area);
    else
        tilemap_copy_to_bitmap(bitmap, galivan_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, galivan_text_tilemap, 0);
    draw_sprites(bitmap);
    tilemap_copy_to_bitmap(bitmap, galivan_text_tilemap, 1);
}

void ninjemak_screen_refresh(Bitmap* bitmap, int32_t) {
    tilemap_change_scrollx(galivan_bg_tilemap, 0, ((galivan_scrollx[1] << 8) & 0x1FFF) | galivan_scrollx[0]);
    tilemap_change_scrolly(galivan_bg_tilemap, 0, (galivan_scrolly[1] << 8) | galivan_scrolly[0]);
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    if (ninjemak_background_off)
        bitmap_paint_rect(bitmap, Machine->pens[0], &Machine->drv->visible_area);
    else
        tilemap_copy_to_bitmap(bitmap, galivan_bg_tilemap, 0);
    draw_sprites(bitmap);
    tilemap_copy_to_bitmap(bitmap, galivan_text_tilemap, 0);
}

// Leaves the tilemaps, the RAM pointers and the PROM pointer alone.
void galivan_reset_state() {
    galivan_scrollx[0] = galivan_scrollx[1] = 0;
    galivan_scrolly[0] = galivan_scrolly[1] = 0;
    galivan_layers = 0;
    galivan_layer_latch = 0;
    galivan_flipscreen = 0;
    ninjemak_background_off = 0;
}
