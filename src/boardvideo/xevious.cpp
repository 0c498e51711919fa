/*
 * Builds the board's picture from tile RAMs and three parallel sprite RAMs, and turns the colour
 * PROMs into a palette and a colour table. Writes to the four tile RAMs share one path that stores
 * the byte and marks its cell, so that the tile callbacks run again for it; latch writes set
 * scrolling and flip. An update refreshes both tilemaps, then layers background, sprites and
 * foreground. It uses the tilemaps without checking them, so xevious_video_start must have
 * succeeded first. The flip flag is shared by the latch handler and the sprite code.
 */
#include "boardvideo/xevious.h"

#include "boardlogic/xevious.h"
#include "boardvideo/namco_cells.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/tilemap.h"

uint8_t* xevious_fg_videoram = nullptr;
uint8_t* xevious_fg_colorram = nullptr;
uint8_t* xevious_bg_videoram = nullptr;
uint8_t* xevious_bg_colorram = nullptr;
uint8_t* xevious_spriteram2 = nullptr;
uint8_t* xevious_spriteram3 = nullptr;
int32_t xevious_flip_screen = 0;
Tilemap* xevious_fg_tilemap = nullptr;
Tilemap* xevious_bg_tilemap = nullptr;

namespace {

void set_tile(const GraphicsSet* gfx, uint32_t code, uint32_t colour, uint8_t flags) {
    tile_info_set(gfx, code, colour);
    tile_info.flags = flags;
}

void fg_tile_info(int col, int row) {
    const int i = col + 64 * row;
    const uint8_t A = xevious_fg_colorram[i];
    // The colour's bits are rearranged: attribute bits 0 and 1 become colour bits 4 and 5, bits 2
    // to 5 become colour bits 0 to 3. Attribute 0x4D gives 16 + 3 = colour 19 and tile flags 1.
    set_tile(Machine->gfx[0], xevious_fg_videoram[i], static_cast<uint32_t>(((A & 3) << 4) | ((A >> 2) & 0x0F)),
             static_cast<uint8_t>(A >> 6));
}

void bg_tile_info(int col, int row) {
    const int i = col + 64 * row;
    const uint8_t A = xevious_bg_colorram[i];
    const uint8_t c = xevious_bg_videoram[i];
    const uint32_t code = c + 256u * (A & 1);
    // Attribute bit 0 counts twice, as bit 8 of the code and as bit 5 of the colour, and the top
    // bit of the code byte feeds the colour too. Attribute 0x25 with code byte 0x90 gives tile 400
    // in colour 9 + 16 + 32 = 57.
    const uint32_t colour = static_cast<uint32_t>(((A & 0x3C) >> 2) | ((c & 0x80) >> 3) | ((A & 3) << 5));
    set_tile(Machine->gfx[1], code, colour, static_cast<uint8_t>(A >> 6));
}

void store(uint8_t* ram, Tilemap* map, uint32_t offset, uint32_t data) {
    // An unchanged byte costs no redraw. The RAM must be attached and the offset inside it, as
    // neither is checked here; offset 130 is column 2, row 2.
    if (ram[offset] == data) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (map) tilemap_invalidate_tile(map, static_cast<int>(offset % 64), static_cast<int>(offset / 64));
}

}  // namespace

void xevious_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    prom_rgb4_colours(palette, prom, 128);
    // Entry 128, just past the PROM's colours, is black and stands for transparent in the tables
    // below.
    palette[3 * 128] = palette[3 * 128 + 1] = palette[3 * 128 + 2] = 0;
    for (int j = 0; j < 512; j++)
        colortable[j] = static_cast<uint16_t>(((prom[0x500 + j] & 0x0F) << 4) | (prom[0x300 + j] & 0x0F));
    for (int j = 0; j < 512; j++) {
        // Two PROM nibbles form a byte whose top bit means visible: 0x93 becomes colour 19, while
        // 0x13 becomes 128, the colour that the sprite drawing skips as 0x80.
        const int a = ((prom[0x900 + j] & 0x0F) << 4) | (prom[0x700 + j] & 0x0F);
        colortable[512 + j] = static_cast<uint16_t>((a & 0x80) ? (a & 0x7F) : 128);
    }
    // Pairs of entries for two-pen tiles: the even pen is transparent and the odd one is the
    // colour itself, so entry 7 holds colour 3.
    for (int j = 0; j < 128; j++) colortable[1024 + j] = static_cast<uint16_t>((j & 1) ? (j >> 1) : 128);
}

int32_t xevious_video_start() {
    namco_io_new_run(xevious_chip);
    xevious_fg_tilemap = tilemap_new(fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    xevious_bg_tilemap = tilemap_new(bg_tile_info, TILEMAP_OPAQUE, 8, 8, 64, 32);
    if (!xevious_fg_tilemap || !xevious_bg_tilemap) return 1;
    xevious_fg_tilemap->transparent_pen = 0;
    return 0;
}

void xevious_fg_videoram_w(uint32_t offset, uint32_t data) { store(xevious_fg_videoram, xevious_fg_tilemap, offset, data); }
void xevious_fg_colorram_w(uint32_t offset, uint32_t data) { store(xevious_fg_colorram, xevious_fg_tilemap, offset, data); }
void xevious_bg_videoram_w(uint32_t offset, uint32_t data) { store(xevious_bg_videoram, xevious_bg_tilemap, offset, data); }
void xevious_bg_colorram_w(uint32_t offset, uint32_t data) { store(xevious_bg_colorram, xevious_bg_tilemap, offset, data); }

void xevious_video_latch_w(uint32_t offset, uint32_t data) {
    // The lowest address bit serves as bit 8 of the value and address bits 4 to 6 select the
    // register. Writing 0x20 to offset 0x11 reaches register 1 with 288, a foreground scroll of
    // 320.
    const int v = static_cast<int>((data & 0xFF) + 256 * (offset & 1));
    const uint32_t reg = (offset >> 4) & 7;
    switch (reg) {
        case 0:
            // The flip flag is read at the time of this write, so the offset follows a flip change
            // at the next write to register 0.
            if (xevious_bg_tilemap) tilemap_change_scrollx(xevious_bg_tilemap, 0, xevious_flip_screen ? v - 312 : v + 20);
            break;
        case 1:
            if (xevious_fg_tilemap) tilemap_change_scrollx(xevious_fg_tilemap, 0, v + 32);
            break;
        case 2:
            if (xevious_bg_tilemap) tilemap_change_scrolly(xevious_bg_tilemap, 0, v + 16);
            break;
        case 3:
            if (xevious_fg_tilemap) tilemap_change_scrolly(xevious_fg_tilemap, 0, v + 18);
            break;
        case 7:
            xevious_flip_screen = data & 1;
            tilemap_change_flip(nullptr, xevious_flip_screen ? (TILEMAP_FLIPX | TILEMAP_FLIPY) : 0);
            break;
        default: logerror("CRTC WRITE REG: %x  Data: %03x\n", reg, v); break;
    }
}

void xevious_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, xevious_bg_tilemap, 0);

    const bool flip = xevious_flip_screen != 0;
    for (int offs = 0; offs < spriteram_size && offs < 128; offs += 2) {
        // Bit 6 of the second byte hides the sprite.
        if (spriteram[offs + 1] & 0x40) continue;
        const uint8_t A3 = xevious_spriteram3[offs];
        int set, code;
        // With bit 7 of A3 set, set 4 is used with 64 codes; otherwise the code's own top bit
        // chooses set 2 or 3. Code 0x85 is then tile 5 of set 3.
        if (A3 & 0x80) {
            set = 4;
            code = spriteram[offs] & 0x3F;
        } else {
            set = 2 + (spriteram[offs] >> 7);
            code = spriteram[offs] & 0x7F;
        }
        const int colour = spriteram[offs + 1] & 0x7F;
        int fx = (A3 >> 2) & 1, fy = (A3 >> 3) & 1;
        if (flip) {
            fx = !fx;
            fy = !fy;
        }
        const int x = xevious_spriteram2[offs + 1] + 256 * (xevious_spriteram3[offs + 1] & 1) - 40;
        const int y = 223 - xevious_spriteram2[offs];
        // Pieces swap sides when the sprite is flipped, so that a large sprite mirrors as a whole
        // and not tile by tile.
        const int X1 = fx ? x : x + 16, X0 = fx ? x + 16 : x;
        const int Yd = fy ? y - 16 : y, Yu = fy ? y : y - 16;
        const GraphicsSet* gfx = Machine->gfx[set];
        auto piece = [&](int c, int px, int py) {
            drawgfx(bitmap, gfx, static_cast<uint32_t>(c), static_cast<uint32_t>(colour), fx, fy, px, py, &visible,
                    TRANSPARENCY_ONE_COLOR, 0x80);
        };
        // Bit 0 doubles the width and bit 1 the height. Each mask clears the code bits that the
        // pieces fill in: a tall sprite with code 7 starts from 5 and draws 5 above 7 when
        // unflipped.
        switch (A3 & 3) {
            case 3:
                code &= 0x7C;
                piece(code + 3, X1, Yd);
                piece(code + 1, X1, Yu);
                piece(code + 2, X0, Yd);
                piece(code, X0, Yu);
                break;
            case 2:
                code &= 0x7D;
                piece(code + 2, X0, Yd);
                piece(code, X0, Yu);
                break;
            case 1:
                code &= 0x7E;
                piece(code, X0, Yd);
                piece(code + 1, X1, Yd);
                break;
            default: piece(code, x, y); break;
        }
    }
    tilemap_copy_to_bitmap(bitmap, xevious_fg_tilemap, 0);
}
