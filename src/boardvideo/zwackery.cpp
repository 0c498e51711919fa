// Video of the Zwackery board: 1-bit background tiles coloured per 4 x 4
// block from a colour ROM (graphics set 0 the full tiles, set 2 only their
// colours 128-255, the foreground drawn again over the sprites that lie under
// it), a 4,096-colour palette of which only the colours on screen take pens,
// and sprites in 32 colours, colour 7 above the foreground.
#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/mcr68.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

// The words as the CPU wrote them, kept for masked writes and for reading back; the palette itself
// is given their complement.
uint16_t palette_words[4096] = {};

// The index counts 16-bit words, not bytes. A null base, or a word that does not lie wholly inside
// size, reads as 0.
uint16_t word_at(const uint8_t* base, int32_t size, int32_t word) {
    if (!base || word < 0 || 2 * word + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + 2 * word, 2);
    return w;
}

// The top half of data holds the old bits to keep: old 0x1234 with data 0x00FFAB00 gives 0x0034 |
// 0xAB00 = 0xAB34.
uint16_t keep_mask(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }

// Stretches 0-31 to 0-255 by repeating the top three bits at the bottom: 31 gives 248 + 7 = 255,
// 16 gives 128 + 4 = 132.
uint8_t widen5(uint32_t v) { return static_cast<uint8_t>(v * 8 + v / 4); }

const ClipRect& visible() { return Machine->drv->visible_area; }

// Byte k of a tile code's 32 colour bytes. The colour ROM's two files load
// as alternate bytes, which the loader keeps in host word order: byte k of
// the listing is host byte k ^ 1.
uint8_t colour_byte(const uint8_t* rom, int32_t size, uint32_t code, uint32_t k) {
    const uint32_t at = (code * 32 + k) ^ 1;
    return rom && at < static_cast<uint32_t>(size) ? rom[at] : 0;
}

// The bits are ORed in, so several users of one entry add up. Entries outside the game's colours
// are ignored.
void mark(int entry, uint8_t how) {
    if (colors_in_use && entry >= 0 && entry < Machine->drv->total_colors) colors_in_use[entry] |= how;
}

}  // namespace

// Rewrites the decoded pixels in place, from clear or set to the colour byte itself. It must run
// once on freshly decoded graphics: a second pass would take any nonzero colour for a set pixel.
void zwackery_palette_init(uint8_t*, uint16_t*, const uint8_t*) {
    GraphicsSet* full = Machine->gfx[0];
    GraphicsSet* fore = Machine->gfx[2];
    const uint8_t* rom = memory_region_base(MEMREGION_GFX3);
    const int32_t rom_size = memory_region_size(MEMREGION_GFX3);
    if (!full || !fore || !full->gfxdata || !fore->gfxdata || full->width < 16 || full->height < 16) return;
    for (int e = 0; e < full->total_elements && e < fore->total_elements; e++) {
        for (int y = 0; y < 16; y++) {
            uint8_t* a = full->gfxdata + e * full->char_modulo + y * full->line_modulo;
            uint8_t* b = fore->gfxdata + e * fore->char_modulo + y * fore->line_modulo;
            for (int g = 0; g < 4; g++) {
                // A 4 x 4 block has two bytes, the first for clear pixels, the second for set
                // ones. Pixel x 9, y 6 lies in block column 2, row 1, so it takes byte 8 + 4 = 12
                // or 13.
                const uint8_t clear = colour_byte(rom, rom_size, uint32_t(e), uint32_t(8 * (y / 4) + 2 * g));
                const uint8_t set = colour_byte(rom, rom_size, uint32_t(e), uint32_t(8 * (y / 4) + 2 * g + 1));
                for (int x = 4 * g; x < 4 * g + 4; x++) {
                    a[x] = a[x] ? set : clear;
                    // Colours below 128 become 0 here, the pen that the overlay pass of
                    // zwackery_draw_background leaves out.
                    b[x] = b[x] ? ((set & 0x80) ? set : 0) : ((clear & 0x80) ? clear : 0);
                }
            }
        }
    }
}

void zwackery_palette_w(uint32_t offset, uint32_t data) {
    const uint32_t index = (offset / 2) & 4095;
    const uint16_t w = keep_mask(palette_words[index], data);
    palette_words[index] = w;
    // The words hold inverted colours: 0x7FFF gives three fields of 0, black, and 0 gives three of
    // 31, white.
    const uint16_t c = static_cast<uint16_t>(~w);
    palette_change_color(static_cast<int>(index), widen5((c >> 10) & 31), widen5(c & 31), widen5((c >> 5) & 31));
}

uint32_t zwackery_palette_r(uint32_t offset) { return palette_words[(offset / 2) & 4095]; }

uint32_t zwackery_videoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!videoram || offset + 2 > static_cast<uint32_t>(videoram_size)) return 0;
    uint16_t old;
    std::memcpy(&old, videoram + offset, 2);
    const uint16_t now = keep_mask(old, data);
    if (now != old) {
        // The flag sits at the even byte offset, 2 x cell, where zwackery_draw_background looks
        // for it. A write that changes nothing sets no flag.
        if (video_dirty_cells) video_dirty_cells[offset] = 1;
        std::memcpy(videoram + offset, &now, 2);
    }
    return old;
}

uint32_t zwackery_spriteram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!spriteram || offset + 2 > static_cast<uint32_t>(spriteram_size)) return 0;
    uint16_t old;
    std::memcpy(&old, spriteram + offset, 2);
    // The high byte is forced to 0xFF whatever is written, so 0x0012 is stored as 0xFF12. The
    // sprite code uses only the low bytes.
    const uint16_t now = static_cast<uint16_t>((data & 0xFFFF) | (old & (data >> 16)) | 0xFF00);
    std::memcpy(spriteram + offset, &now, 2);
    return old;
}

void zwackery_videoram_write(uint32_t offset, uint32_t data) { zwackery_videoram_w(offset, data); }
void zwackery_spriteram_write(uint32_t offset, uint32_t data) { zwackery_spriteram_w(offset, data); }

// The dirty flags serve two passes. The opaque pass draws the flagged cells and clears their
// flags; zwackery_draw_sprites then flags the cells under its pass 0 sprites, and the overlay pass
// redraws just those over the sprites and clears the flags again.
void zwackery_draw_background(Bitmap* bitmap, int overlay) {
    const GraphicsSet* tiles = Machine->gfx[overlay ? 2 : 0];
    if (!tiles || !videoram || !video_dirty_cells) return;
    for (int32_t cell = videoram_size / 2 - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[2 * cell]) continue;
        const uint16_t w = word_at(videoram, videoram_size, cell);
        // For example 0x2805 is code 5 in colour 1, flipped in x.
        const uint32_t color = w >> 13;
        const int x = 16 * (cell % 32), y = 16 * (cell / 32);
        if (!overlay)
            drawgfx(bitmap, tiles, w & 0x3FF, color, (w >> 11) & 1, (w >> 12) & 1, x, y, &visible(),
                    TRANSPARENCY_OPAQUE, 0);
        else if (color != 0)
            drawgfx(bitmap, tiles, w & 0x3FF, color, (w >> 11) & 1, (w >> 12) & 1, x, y, &visible(),
                    TRANSPARENCY_ONE_PEN, 0);
        video_dirty_cells[2 * cell] = 0;
    }
}

void zwackery_draw_sprites(Bitmap* bitmap, int pass) {
    const GraphicsSet* sprites = Machine->gfx[1];
    if (!sprites || !spriteram || sprites->total_elements <= 0) return;
    // An entry is four words of which the low bytes count: y, flags, code and x. Code 0 marks an
    // unused entry.
    for (int32_t i = 0; 8 * i + 8 <= spriteram_size; i++) {
        const uint8_t code = static_cast<uint8_t>(word_at(spriteram, spriteram_size, 4 * i + 2));
        if (code == 0) continue;
        const uint8_t flags = static_cast<uint8_t>(word_at(spriteram, spriteram_size, 4 * i + 1));
        // Colour bits 0-3 are flag bits 2-5 inverted, and colour bit 4 is flag bit 1. Flags 0x20
        // thus give colour 7, the one held back for pass 1.
        const uint32_t color = ((~static_cast<uint32_t>(flags) >> 2) & 0x0F) | ((flags & 2u) << 3);
        if ((color == 7) != (pass == 1)) continue;
        int x = 462 - 2 * static_cast<uint8_t>(word_at(spriteram, spriteram_size, 4 * i + 3));
        // A sprite wholly off the left edge comes back on the right: byte 0xFF gives 462 - 510 =
        // -48, then 464. y needs no such step, as its lowest value is 482 - 510 = -28.
        if (x < -31) x += 512;
        const int y = 482 - 2 * static_cast<uint8_t>(word_at(spriteram, spriteram_size, 4 * i));
        drawgfx(bitmap, sprites, code, color, !(flags & 0x40), (flags >> 7) & 1, x, y, &visible(),
                TRANSPARENCY_ONE_PEN, 0);

        // Pen 8 lets the background through (the pen of entry colour x 16 + 8,
        // counted from the start of the colour table).
        const uint32_t element = code % static_cast<uint32_t>(sprites->total_elements);
        if (sprites->pen_usage && (sprites->pen_usage[element] & 0x100) && video_temp_bitmap &&
            Machine->remapped_colortable) {
            ClipRect r{x, x + 31, y, y + 31};
            const ClipRect& v = visible();
            if (r.min_x < v.min_x) r.min_x = v.min_x;
            if (r.max_x > v.max_x) r.max_x = v.max_x;
            if (r.min_y < v.min_y) r.min_y = v.min_y;
            if (r.max_y > v.max_y) r.max_y = v.max_y;
            if (r.min_x <= r.max_x && r.min_y <= r.max_y)
                bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &r, TRANSPARENCY_THROUGH,
                            Machine->remapped_colortable[color * 16 + 8]);
        }

        if (pass == 0 && video_dirty_cells) {
            // A 32-pixel sprite spans two 16-pixel cells when aligned and three otherwise: x 40
            // reaches columns 2, 3 and 4.
            const int columns = (x % 16 == 0) ? 2 : 3, rows = (y % 16 == 0) ? 2 : 3;
            for (int r = 0; r < rows; r++)
                for (int c = 0; c < columns; c++) {
                    // The masks wrap rows and columns at 32, which also keeps the index from going
                    // negative for sprites that hang over the top or left edge.
                    const int at = (((y / 16 + r) * 64) & 0x7FF) | (((x / 16 + c) * 2) & 0x3F);
                    if (at < videoram_size) video_dirty_cells[at] = 1;
                }
        }
    }
}

void zwackery_video_update(Bitmap* bitmap, int32_t) {
    if (colors_in_use) {
        palette_reset_used_colors();
        const uint8_t* rom = memory_region_base(MEMREGION_GFX3);
        const int32_t rom_size = memory_region_size(MEMREGION_GFX3);
        for (int32_t cell = 0; cell < videoram_size / 2; cell++) {
            const uint16_t w = word_at(videoram, videoram_size, cell);
            // A background colour code spans 256 entries, so codes 0-7 fill entries 0-2047 and the
            // sprite colours start at 2048.
            for (uint32_t k = 0; k < 32; k++) mark((w >> 13) * 256 + colour_byte(rom, rom_size, w & 0x3FF, k), COLOR_USE_VISIBLE);
        }
        const GraphicsSet* sprites = Machine->gfx[1];
        uint16_t used[32] = {};
        for (int32_t i = 0; sprites && sprites->pen_usage && 8 * i + 8 <= spriteram_size; i++) {
            const uint8_t code = static_cast<uint8_t>(word_at(spriteram, spriteram_size, 4 * i + 2));
            if (code == 0) continue;
            const uint8_t flags = static_cast<uint8_t>(word_at(spriteram, spriteram_size, 4 * i + 1));
            const uint32_t color = ((~static_cast<uint32_t>(flags) >> 2) & 0x0F) | ((flags & 2u) << 3);
            used[color] |= static_cast<uint16_t>(sprites->pen_usage[code % static_cast<uint32_t>(sprites->total_elements)]);
        }
        for (int k = 0; k < 32; k++) {
            if (!used[k]) continue;
            mark(2048 + 16 * k, COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT);
            for (int p = 1; p < 16; p++)
                if (used[k] & (1 << p)) mark(2048 + 16 * k + p, COLOR_USE_VISIBLE | COLOR_USE_CACHED);
        }
    }
    // The cached background holds pens, not colours, so it must be drawn again in full when pens
    // have changed.
    if (palette_apply_changes()) generic_mark_all_dirty();
    if (!video_temp_bitmap) return;
    zwackery_draw_background(video_temp_bitmap, 0);
    // Copying the whole cache wipes the last frame's sprites. The calls after it must keep their
    // order: the overlay redraws the cells that sprite pass 0 flagged, and colour 7 goes on top of
    // it.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible(), TRANSPARENCY_OPAQUE, 0);
    zwackery_draw_sprites(bitmap, 0);
    zwackery_draw_background(bitmap, 1);
    zwackery_draw_sprites(bitmap, 1);
}

// Clears the stored words only; the palette is not told.
void zwackery_video_reset_file_state() { std::memset(palette_words, 0, sizeof palette_words); }
