// Video of the 68000 MCR boards: see drivers/mcr68.h. Video, sprite and
// palette RAM hold host-order 16-bit words; only the low byte of each
// background and sprite word is used.
#include <cstring>

#include "boardvideo/mcr.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/mcr68.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Changed background cells are repainted into video_temp_bitmap, which lasts from frame to frame,
// and every update builds the screen anew from that copy. The RAM handlers merge the written bits
// and mark what changed. Low-priority sprites mark the cells they cover, and in the same frame
// those marks tell the second background pass which tiles to put back over them, before the
// high-priority sprites go on top. The code masks and sprite offsets are plain globals that must
// hold the board's values before drawing starts.
uint16_t mcr68_tile_code_mask = 0;
// While this is 0 every sprite code is masked to 0, and code 0 is skipped, so no sprite appears.
uint16_t mcr68_sprite_code_mask = 0;
int8_t mcr68_sprite_xoffset = 0;
uint8_t mcr68_sprite_xclip = 0;

namespace {

uint16_t palette_words[64] = {};

// The index counts words, not bytes; a null base or a word outside the RAM reads as 0.
uint8_t low_byte(const uint8_t* base, int32_t size, int32_t word) {
    const int32_t at = 2 * word;
    if (!base || at < 0 || at + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + at, 2);
    return static_cast<uint8_t>(w);
}

// The upper half of data marks the old bits to keep: old 0x1234 with data 0xFF000056 gives 0x1256.
// The new bits are simply ORed in, so they must be 0 wherever the mask keeps the old ones.
uint16_t keep_mask(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }

const ClipRect& visible() { return Machine->drv->visible_area; }

void mark_cell(int column, int row) {
    if (column < 0 || column > 31 || row < 0 || row > 29 || !video_dirty_cells) return;
    // Dirty flags are indexed by the cell's byte offset, four bytes a cell, so column 1 of row 1
    // has flag 132.
    const int32_t at = 4 * (row * 32 + column);
    if (at < videoram_size) video_dirty_cells[at] = 1;
}

}  // namespace

void mcr68_palette_w(uint32_t offset, uint32_t data) {
    const uint32_t index = (offset / 2) & 63;
    const uint16_t w = keep_mask(palette_words[index], data);
    palette_words[index] = w;
    // The guns come from bits 6-8, 0-2 and 3-5, in that order: word 0x1C0 gives a first gun of 7,
    // widened to 255.
    palette_change_color(static_cast<int>(index), mcr_gun((w >> 6) & 7), mcr_gun(w & 7), mcr_gun((w >> 3) & 7));
}

uint32_t mcr68_videoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!videoram || offset + 2 > static_cast<uint32_t>(videoram_size)) return 0;
    uint16_t old;
    std::memcpy(&old, videoram + offset, 2);
    const uint16_t now = keep_mask(old, data);
    if (now != old) {
        // A write to either word of a cell sets the flag of its first byte, the one the background
        // pass tests.
        if (video_dirty_cells) video_dirty_cells[offset & ~3u] = 1;
        std::memcpy(videoram + offset, &now, 2);
    }
    return old;
}

void mcr68_videoram_write(uint32_t offset, uint32_t data) { mcr68_videoram_w(offset, data); }

void mcr68_draw_background(Bitmap* bitmap, int overlay) {
    const GraphicsSet* tiles = Machine->gfx[0];
    if (!tiles || !videoram || !video_dirty_cells) return;
    // With a mask of 4095 flag bit 7 is part of the tile code; with a smaller mask it marks tiles
    // that cover low-priority sprites.
    const bool priority_bit = mcr68_tile_code_mask <= 4094;
    for (int32_t cell = videoram_size / 4 - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[4 * cell]) continue;
        const uint8_t code_low = low_byte(videoram, videoram_size, 2 * cell);
        const uint8_t flags = low_byte(videoram, videoram_size, 2 * cell + 1);
        // Low byte 0x20 with flags 0xC1 gives 0x20 + 256 + 3072 = 3360, which a mask of 0x7FF cuts
        // to 1312.
        const uint32_t code = (code_low + 256u * (flags & 3) + 1024u * (flags >> 6)) & mcr68_tile_code_mask;
        const uint32_t color = ((flags >> 4) & 3) ^ 3;
        const int x = 16 * (cell % 32), y = 16 * (cell / 32);
        if (!overlay) {
            drawgfx(bitmap, tiles, code, color, (flags >> 2) & 1, (flags >> 3) & 1, x, y, &visible(),
                    TRANSPARENCY_OPAQUE, 0);
            video_dirty_cells[4 * cell] = 0;
        } else if (priority_bit && (flags & 0x80)) {
            drawgfx(bitmap, tiles, code, color, (flags >> 2) & 1, (flags >> 3) & 1, x, y, &visible(),
                    TRANSPARENCY_ONE_PEN, 0);
            video_dirty_cells[4 * cell] = 0;
        }
    }
}

void mcr68_draw_sprites(Bitmap* bitmap, int priority) {
    const GraphicsSet* sprites = Machine->gfx[1];
    if (!sprites || !spriteram || sprites->total_elements <= 0 || sprites->total_colors <= 0) return;
    ClipRect clip = visible();
    clip.min_x += mcr68_sprite_xclip;
    clip.max_x -= mcr68_sprite_xclip;
    for (int32_t i = 0; 8 * i + 8 <= spriteram_size; i++) {
        const uint8_t flags = low_byte(spriteram, spriteram_size, 4 * i + 1);
        const uint32_t code = (low_byte(spriteram, spriteram_size, 4 * i + 2) + 256u * ((flags >> 3) & 1) +
                               512u * (flags >> 6)) &
                              mcr68_sprite_code_mask;
        if (code == 0 || ((flags >> 2) & 1) != priority) continue;
        int x = mcr68_sprite_xoffset + 2 * low_byte(spriteram, spriteram_size, 4 * i + 3);
        // Positions near the right end wrap to the left edge: with no offset, byte 250 gives 500
        // and then -12, a sprite partly off screen.
        if (x > 496) x -= 512;
        const int y = 2 * (241 - low_byte(spriteram, spriteram_size, 4 * i));
        const uint32_t color = ~static_cast<uint32_t>(flags) & 3;
        drawgfx(bitmap, sprites, code, color, (flags >> 4) & 1, (flags >> 5) & 1, x, y, &clip, TRANSPARENCY_ONE_PEN,
                0);

        // Pen 8 lets the background through.
        const uint32_t element = code % static_cast<uint32_t>(sprites->total_elements);
        // Bit 8 of the usage mask tells whether the picture has pen 8 at all, which spares the
        // blit for other sprites.
        if (sprites->pen_usage && (sprites->pen_usage[element] & 0x100) && video_temp_bitmap && sprites->colortable) {
            ClipRect r{x, x + 31, y, y + 31};
            if (r.min_x < clip.min_x) r.min_x = clip.min_x;
            if (r.max_x > clip.max_x) r.max_x = clip.max_x;
            if (r.min_y < clip.min_y) r.min_y = clip.min_y;
            if (r.max_y > clip.max_y) r.max_y = clip.max_y;
            if (r.min_x <= r.max_x && r.min_y <= r.max_y) {
                const uint32_t pen8 =
                    sprites->colortable[(color % static_cast<uint32_t>(sprites->total_colors)) *
                                            static_cast<uint32_t>(sprites->color_granularity) +
                                        8];
                bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &r, TRANSPARENCY_THROUGH, pen8);
            }
        }

        // A low-priority sprite's cells are drawn again next frame.
        if (priority == 0) {
            // A 32-pixel sprite off the 16-pixel grid touches three cells: x = 20 covers 20 to 51,
            // columns 1 to 3. The marks also steer the overlay pass that follows in this frame.
            const int columns = (x % 16 == 0) ? 2 : 3;
            const int rows = (y % 16 == 0) ? 2 : 3;
            for (int r = 0; r < rows; r++)
                for (int c = 0; c < columns; c++) mark_cell(x / 16 + c, y / 16 + r);
        }
    }
}

void mcr68_video_update(Bitmap* bitmap, int32_t) {
    // Changed pens make the pixels kept in the temporary bitmap stale, so the whole background is
    // redrawn.
    if (palette_apply_changes()) generic_mark_all_dirty();
    if (!video_temp_bitmap) return;
    mcr68_draw_background(video_temp_bitmap, 0);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible(), TRANSPARENCY_OPAQUE, 0);
    mcr68_draw_sprites(bitmap, 0);
    // The first pass cleared the flags of the cells it drew, so the cells dirty here are those
    // that low-priority sprites have just marked.
    mcr68_draw_background(bitmap, 1);
    mcr68_draw_sprites(bitmap, 1);
}

void mcr68_video_reset_file_state() {
    mcr68_tile_code_mask = 0;
    mcr68_sprite_code_mask = 0;
    mcr68_sprite_xoffset = 0;
    mcr68_sprite_xclip = 0;
    std::memset(palette_words, 0, sizeof palette_words);
}
