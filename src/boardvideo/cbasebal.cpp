// Capcom Baseball board: RAM window, EEPROM, controls and video.
#include "boardvideo/cbasebal.h"

#include <cstring>
#include <new>

#include "boardlogic/capbank.h"
#include "boardlogic/eeprom.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

namespace {

// Handles the board's banked RAM window, its control ports, the serial EEPROM and the picture. CPU
// writes reach the text or background RAM through the window selected by the bank register, and
// each change invalidates one tilemap cell, which the next draw fetches again. Control writes set
// flip, graphics banks and layer enables, which drawing reads. The register values live outside
// the video start and stop pair, so start applies them again to the new tilemaps. The EEPROM ports
// work once the NVRAM handler has run in load mode.
constexpr uint32_t RAM_SIZE = 0x1000;
const EepromInterface eeprom_interface = {6, 16, "0110", "0101", "0111", nullptr, nullptr};

// Selects the window contents: 2 is text RAM, 1 the palette, and both 0 and 3 the background RAM.
uint8_t ram_bank = 0;
uint8_t* textram = nullptr;
uint8_t* scrollram = nullptr;
uint8_t scroll_x[2] = {0, 0}, scroll_y[2] = {0, 0};
uint8_t flip = 0, tile_bank = 0, sprite_bank = 0, text_on = 0, bg_on = 0, sprites_on = 0;
Tilemap* bg_tilemap = nullptr;
Tilemap* fg_tilemap = nullptr;
// Set by the load branch of the NVRAM handler. Until then EEPROM line writes are dropped and its
// data bit reads as 1.
bool eeprom_ready = false;
int bg_fetched = 0;

// A cell is a code byte followed by an attribute byte. Code 0x10 with attribute 0x2B and tile_bank
// 1 gives tile 16 + 768 + 2048 = 2832, colour 2, flipped horizontally.
void cbasebal_get_bg_tile_info(int col, int row) {
    const uint32_t at = 128u * row + 2u * col;
    const uint8_t code = scrollram[at], a = scrollram[at + 1];
    tile_info_set(Machine->gfx[1], code + 256u * (a & 7) + 2048u * tile_bank, a >> 4);
    tile_info.flags = (a & 8) ? TILE_FLIPX : 0;
    bg_fetched++;
}

// Codes fill the first 2 KB and attributes the second, at the same cell index; the attribute's
// high nibble extends the code.
void cbasebal_get_tx_tile_info(int col, int row) {
    const uint32_t at = static_cast<uint32_t>(col + 64 * row);
    const uint8_t code = textram[at], a = textram[0x800 + at];
    tile_info_set(Machine->gfx[0], code + 256u * (a >> 4), a & 7);
    tile_info.flags = (a & 8) ? TILE_FLIPX : 0;
}

}  // namespace

void cbasebal_bankswitch_w(uint32_t, uint32_t data) {
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data & 0x1F), 0x4000);
    // Bits 6-7 pick the RAM window while bits 0-4 of the same write pick the ROM bank, so both
    // change together.
    ram_bank = (data >> 6) & 3;
}

uint32_t cbasebal_bankedram_r(uint32_t offset) {
    switch (ram_bank) {
        case 2: return cbasebal_textram_r(offset);
        case 1: return offset < 0x800 && palette_ram ? palette_ram[offset] : 0;
        default: return cbasebal_scrollram_r(offset);
    }
}

void cbasebal_bankedram_w(uint32_t offset, uint32_t data) {
    switch (ram_bank) {
        case 2: cbasebal_textram_w(offset, data); break;
        case 1:
            if (offset < 0x800) palette_ram_xbrg_w(offset, data);
            break;
        default: cbasebal_scrollram_w(offset, data); break;
    }
}

uint32_t cbasebal_textram_r(uint32_t offset) { return textram && offset < RAM_SIZE ? textram[offset] : 0xFF; }
void cbasebal_textram_w(uint32_t offset, uint32_t data) {
    if (!textram || offset >= RAM_SIZE || textram[offset] == (data & 0xFF)) return;
    textram[offset] = static_cast<uint8_t>(data);
    // The row mask folds both halves of the RAM onto one cell: attribute offset 0x845 and code
    // offset 0x045 both invalidate column 5, row 1.
    if (fg_tilemap)
        tilemap_invalidate_tile(fg_tilemap, static_cast<int>(offset & 63), static_cast<int>((offset >> 6) & 31));
}
uint32_t cbasebal_scrollram_r(uint32_t offset) { return scrollram && offset < RAM_SIZE ? scrollram[offset] : 0xFF; }
void cbasebal_scrollram_w(uint32_t offset, uint32_t data) {
    if (!scrollram || offset >= RAM_SIZE || scrollram[offset] == (data & 0xFF)) return;
    scrollram[offset] = static_cast<uint8_t>(data);
    if (bg_tilemap)
        tilemap_invalidate_tile(bg_tilemap, static_cast<int>((offset / 2) & 63), static_cast<int>(offset / 128));
}

uint32_t cbasebal_eeprom_r(uint32_t) {
    const uint32_t bit = eeprom_ready ? static_cast<uint32_t>(EEPROM_output_bit() & 1) : 1u;
    return (read_input_port(2) & 0x7F) | (bit << 7);
}
void cbasebal_eeprom_cs_w(uint32_t, uint32_t data) {
    if (eeprom_ready) EEPROM_drive_reset_line(data == 0);
}
void cbasebal_eeprom_clock_w(uint32_t, uint32_t data) {
    if (eeprom_ready) EEPROM_drive_clock_line(data == 0);
}
void cbasebal_eeprom_data_w(uint32_t, uint32_t data) {
    if (eeprom_ready) EEPROM_latch_data_bit(static_cast<int32_t>(data));
}

void cbasebal_coinctrl_w(uint32_t, uint32_t data) {
    // A clear bit locks the slot, so writing 0 locks both.
    coin_slot_lock_w(0, (data & 4) == 0);
    coin_slot_lock_w(1, (data & 8) == 0);
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
}

void cbasebal_gfxctrl_w(uint32_t, uint32_t data) {
    const uint8_t f = (data >> 1) & 1;
    if (f != flip) {
        flip = f;
        tilemap_change_flip(nullptr, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    }
    const uint8_t tb = (data >> 3) & 1;
    // The bank is part of every background tile number, so a change makes all fetched tiles stale.
    // The sprite bank needs no such step because sprites are drawn afresh each frame.
    if (tb != tile_bank) {
        tile_bank = tb;
        if (bg_tilemap) tilemap_invalidate_all_tiles(bg_tilemap);
    }
    sprite_bank = (data >> 4) & 1;
    // These three bits are active low, yet the variables start at 0: no layer shows until the
    // first write to this port.
    text_on = (data & 0x20) == 0;
    bg_on = (data & 0x40) == 0;
    sprites_on = (data & 0x80) == 0;
}

void cbasebal_scrollx_w(uint32_t offset, uint32_t data) {
    scroll_x[offset & 1] = static_cast<uint8_t>(data);
    // The two halves arrive in separate writes, and each write applies the combined value at once.
    if (bg_tilemap) tilemap_change_scrollx(bg_tilemap, 0, scroll_x[0] | scroll_x[1] << 8);
}
void cbasebal_scrolly_w(uint32_t offset, uint32_t data) {
    scroll_y[offset & 1] = static_cast<uint8_t>(data);
    if (bg_tilemap) tilemap_change_scrolly(bg_tilemap, 0, scroll_y[0] | scroll_y[1] << 8);
}

void cbasebal_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (read_or_write) {
        if (eeprom_ready && file) EEPROM_store_to_file(file);
        return;
    }
    // Setup runs on load even without a file, since the EEPROM ports depend on it.
    eeprom_ready = EEPROM_setup(&eeprom_interface);
    if (file && eeprom_ready) EEPROM_fill_from_file(file);
}

int32_t cbasebal_video_start() {
    textram = new (std::nothrow) uint8_t[RAM_SIZE]();
    scrollram = new (std::nothrow) uint8_t[RAM_SIZE]();
    bg_tilemap = tilemap_new(cbasebal_get_bg_tile_info, TILEMAP_OPAQUE, 16, 16, 64, 32);
    fg_tilemap = tilemap_new(cbasebal_get_tx_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    if (!textram || !scrollram || !bg_tilemap || !fg_tilemap) {
        cbasebal_video_stop();
        return 1;
    }
    fg_tilemap->transparent_pen = 3;
    // New tilemaps start without the kept scroll and flip. Flip must be applied here because the
    // control port acts on it only when the value changes.
    tilemap_change_scrollx(bg_tilemap, 0, scroll_x[0] | scroll_x[1] << 8);
    tilemap_change_scrolly(bg_tilemap, 0, scroll_y[0] | scroll_y[1] << 8);
    if (flip) tilemap_change_flip(nullptr, TILEMAP_FLIPX | TILEMAP_FLIPY);
    palette_reset_used_colors();
    if (colors_in_use) {
        constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        // Leaves out the pens that are drawn transparent, 3 of each 4 for text and 15 of each 16
        // for sprites. The marks are set once here; drawing does not rebuild them.
        for (int c = 0; c < 32; c++) colors_in_use[256 + c] = (c % 4 == 3) ? 0 : USED;
        for (int c = 0; c < 256; c++) colors_in_use[768 + c] = USED;
        for (int c = 0; c < 128; c++) colors_in_use[512 + c] = (c % 16 == 15) ? 0 : COLOR_USE_VISIBLE;
    }
    return 0;
}

void cbasebal_video_stop() {
    delete[] textram;
    delete[] scrollram;
    textram = scrollram = nullptr;
    bg_tilemap = fg_tilemap = nullptr;  // freed with every map by the video core
}

void cbasebal_draw_screen(Bitmap* bitmap, int32_t) {
    bg_fetched = 0;
    tilemap_fetch_tiles(nullptr);
    // Comes after the fetch and before the paint, so that tiles whose colours moved are painted
    // with the new pens.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    const ClipRect& visible = Machine->drv->visible_area;
    if (bg_on && bg_tilemap)
        tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0);
    else
        bitmap_paint_rect(bitmap, Machine->pens[768], &visible);
    if (sprites_on && spriteram) {
        // Drawn from the last entry to the first, so entry 0 lies on top.
        for (int offs = 504; offs >= 0; offs -= 4) {
            if (offs + 4 > spriteram_size) continue;
            const uint8_t* s = spriteram + offs;
            const uint8_t a = s[1];
            const uint32_t code = 2048u * sprite_bank + s[0] + 256u * (a >> 5);
            // Moves y 248-255 to -8 to -1 so sprites can slide in at the top: 0xF8 gives -8, while
            // 0xF7 stays 247.
            int x = s[3] + 256 * ((a >> 4) & 1), y = ((s[2] + 8) & 0xFF) - 8;
            int fx = (a >> 3) & 1, fy = 0;
            if (flip) {
                fx = !fx;
                fy = 1;
                // Mirrors a 16-pixel sprite in a space 512 wide and 256 high: x = 0 becomes 496
                // and y = 0 becomes 240.
                x = 496 - x;
                y = 240 - y;
            }
            drawgfx(bitmap, Machine->gfx[2], code, a & 7, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 15);
        }
    }
    if (text_on && fg_tilemap) tilemap_copy_to_bitmap(bitmap, fg_tilemap, 0);
}

void cbasebal_reset_state() {
    ram_bank = 0;
    std::memset(scroll_x, 0, 2);
    std::memset(scroll_y, 0, 2);
    flip = tile_bank = sprite_bank = text_on = bg_on = sprites_on = 0;
    eeprom_ready = false;
}

int cbasebal_bg_tiles_fetched() { return bg_fetched; }
