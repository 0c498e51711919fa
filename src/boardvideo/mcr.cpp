// Video of the Z80 MCR boards: see the header.
#include "boardvideo/mcr.h"

#include "boardlogic/mcr.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Draws tile backgrounds and sprites for three related board families, redrawing only the cells
// flagged in video_dirty_cells. The mcr1 and mcr2 paths draw tiles straight onto the screen
// bitmap, so each sprite flags the cells beneath it and the next frame's tiles erase it. Journey
// and the mcr3 paths keep a clean background in video_temp_bitmap and copy it whole every frame,
// which needs no such flags. A palette change flags all cells, as does a flip change where the
// flip is tracked. Journey combines the mcr2 background with the mcr3 sprites.
int16_t mcr1_sprite_xoffset = 0;
uint8_t mcr2_sprite_color = 0;
// ANDed with every tile code. While it is 0 every cell shows tile 0, so it has to be set before
// the mcr3 background is drawn.
uint16_t mcr3_tile_code_mask = 0;
// The same for sprite codes, and journey needs it too because it uses mcr3_draw_sprites.
uint16_t mcr3_sprite_code_mask = 0;

namespace {

uint8_t palette_bytes[256] = {};
// Shared by mcr2 and journey, which draw the same background.
int32_t mcr2_last_flip = 0;
int32_t mcr3_last_flip = 0;

constexpr int COLUMNS = 32;
constexpr int ROWS = 30;

const ClipRect& visible() { return Machine->drv->visible_area; }

// Off-grid cells are dropped, so callers may pass sprites that hang over an edge. The flag sits at
// the cell's first byte: column 3, row 2 with two bytes per cell is flag 134.
void mark_cell(int column, int row, int bytes_per_cell) {
    if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS || !video_dirty_cells) return;
    const int32_t at = (row * COLUMNS + column) * bytes_per_cell;
    if (at < videoram_size) video_dirty_cells[at] = 1;
}

// Marks the cells a sprite at (x, y) covers: `span` cells across and down
// from the cell of its corner, one fewer where the corner is on a cell edge.
void mark_sprite_cells(int x, int y, int span, int bytes_per_cell) {
    // With span 3, x = 40 flags columns 2-4 (pixels 32-79), enough for 32 pixels starting at 40,
    // while x = 32 needs only columns 2 and 3. A negative x rounds towards zero, which shifts the
    // marks right but still reaches the visible part.
    const int columns = (x % 16 == 0) ? span - 1 : span;
    const int rows = (y % 16 == 0) ? span - 1 : span;
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) mark_cell(x / 16 + c, y / 16 + r, bytes_per_cell);
}

// Returns true when the whole background must be redrawn. A flip moves every cell to the opposite
// side of the screen, so tiles drawn earlier are all in the wrong place.
bool palette_or_flip_changed(int32_t& last_flip, bool compare_flip) {
    bool all = palette_apply_changes() != nullptr;
    if (compare_flip && last_flip != mcr_config.flip_screen) all = true;
    last_flip = mcr_config.flip_screen;
    return all;
}

// A colour has nine bits: eight from the data and the top bit of the first gun from the address.
// Offset 0x0B with data 0x9A sets colour 5 to gun levels 6, 2 and 3. One write replaces the whole
// colour, so the last write to either address of a pair wins.
void set_gun_colour(int color, uint32_t offset, uint32_t data) {
    palette_change_color(color, mcr_gun((offset & 1) * 4 + ((data >> 6) & 3)), mcr_gun(data & 7),
                         mcr_gun((data >> 3) & 7));
}

}  // namespace

// ---------------------------------------------------------------------------
// mcr1

void mcr1_video_update(Bitmap* bitmap, int32_t full_refresh) {
    const GraphicsSet* tiles = Machine->gfx[0];
    const GraphicsSet* sprites = Machine->gfx[1];
    if (!tiles || !sprites || !videoram || !video_dirty_cells) return;
    // The palette call comes first so that it runs even when full_refresh is set.
    if (palette_apply_changes() || full_refresh) generic_mark_all_dirty();
    for (int32_t cell = videoram_size - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[cell]) continue;
        drawgfx(bitmap, tiles, videoram[cell], 0, 0, 0, (cell % 32) * 16, (cell / 32) * 16, &visible(),
                TRANSPARENCY_OPAQUE, 0);
        video_dirty_cells[cell] = 0;
    }
    if (!spriteram) return;
    for (int32_t i = 0; i + 3 < spriteram_size; i += 4) {
        const uint8_t ybyte = spriteram[i];
        // A zero first byte means an unused entry.
        if (ybyte == 0) continue;
        const uint8_t flags = spriteram[i + 1];
        const int x = (spriteram[i + 2] + mcr1_sprite_xoffset) * 2;
        // Sprite RAM positions are in two-pixel steps and count upwards: 241 is the top line and
        // 200 gives y = 82.
        const int y = (241 - ybyte) * 2;
        drawgfx(bitmap, sprites, flags & 0x3F, 0, (flags >> 6) & 1, (flags >> 7) & 1, x, y, &visible(),
                TRANSPARENCY_ONE_PEN, 0);
        // The tile loop has already run, so these flags take effect in the next frame, which
        // paints the tiles back over this sprite.
        mark_sprite_cells(x, y, 3, 1);
    }
}

// ---------------------------------------------------------------------------
// mcr2 and journey

void mcr2_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset >= static_cast<uint32_t>(videoram_size)) return;
    if (videoram[offset] == (data & 0xFF)) return;
    // A cell is two bytes, code then attributes, and the drawing loops test only the even flag. A
    // write to 0x87 therefore flags 0x86.
    if (video_dirty_cells) video_dirty_cells[offset & ~1u] = 1;
    videoram[offset] = static_cast<uint8_t>(data);
}

void mcr2_palette_w(uint32_t offset, uint32_t data) {
    offset &= 0x7F;
    palette_bytes[offset] = static_cast<uint8_t>(data);
    set_gun_colour(static_cast<int>(offset / 2), offset, data);
}

// The target may be the screen (mcr2) or video_temp_bitmap (journey). Flags are cleared after
// drawing, so only one target can be kept up to date.
void mcr2_draw_background(Bitmap* bitmap) {
    const GraphicsSet* tiles = Machine->gfx[0];
    if (!tiles || !videoram || !video_dirty_cells) return;
    const int flip = mcr_config.flip_screen;
    for (int32_t cell = videoram_size / 2 - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[2 * cell]) continue;
        const uint8_t b0 = videoram[2 * cell], b1 = videoram[2 * cell + 1];
        const uint32_t code = b0 + 256u * (b1 & 1);
        const uint32_t color = (b1 >> 3) & 3;
        const int fx = (b1 >> 1) & 1, fy = (b1 >> 2) & 1;
        const int col = cell % 32, row = cell / 32;
        if (!flip)
            drawgfx(bitmap, tiles, code, color, fx, fy, 16 * col, 16 * row, &visible(), TRANSPARENCY_OPAQUE, 0);
        else
            drawgfx(bitmap, tiles, code, color, !fx, !fy, 16 * (31 - col), 16 * (29 - row), &visible(),
                    TRANSPARENCY_OPAQUE, 0);
        video_dirty_cells[2 * cell] = 0;
    }
}

void mcr2_draw_sprites(Bitmap* bitmap) {
    const GraphicsSet* sprites = Machine->gfx[1];
    if (!sprites || !spriteram) return;
    const int flip = mcr_config.flip_screen;
    for (int32_t i = 0; i + 3 < spriteram_size; i += 4) {
        const uint8_t ybyte = spriteram[i];
        if (ybyte == 0) continue;
        const uint8_t flags = spriteram[i + 1];
        const int x = 2 * spriteram[i + 2] - 6;
        const int y = 2 * (241 - ybyte);
        const int fx = (flags >> 6) & 1, fy = (flags >> 7) & 1;
        if (!flip)
            drawgfx(bitmap, sprites, flags & 0x3F, mcr2_sprite_color, fx, fy, x, y, &visible(),
                    TRANSPARENCY_PEN_MASK, 0x101);
        else
            drawgfx(bitmap, sprites, flags & 0x3F, mcr2_sprite_color, !fx, !fy, 466 - x, 448 - y, &visible(),
                    TRANSPARENCY_PEN_MASK, 0x101);
        // Cells are flagged in unflipped coordinates even when flipped, because the background
        // maps them the same way. A flipped 32-pixel sprite then covers x + 14 to x + 45 in those
        // coordinates, which is why the span is 4 and not 3.
        mark_sprite_cells(x, y, 4, 2);
    }
}

void mcr2_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (palette_or_flip_changed(mcr2_last_flip, true) || full_refresh) generic_mark_all_dirty();
    mcr2_draw_background(bitmap);
    mcr2_draw_sprites(bitmap);
}

void journey_video_update(Bitmap* bitmap, int32_t) {
    if (palette_or_flip_changed(mcr2_last_flip, true)) generic_mark_all_dirty();
    if (!video_temp_bitmap) return;
    mcr2_draw_background(video_temp_bitmap);
    // Copying the whole background removes last frame's sprites, so full_refresh needs no
    // handling.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible(), TRANSPARENCY_OPAQUE, 0);
    mcr3_draw_sprites(bitmap, 3, 0, 0, 0);
}

// ---------------------------------------------------------------------------
// mcr3

void mcr3_videoram_w(uint32_t offset, uint32_t data) { mcr2_videoram_w(offset, data); }

void mcr3_palette_w(uint32_t offset, uint32_t data) {
    palette_bytes[offset & 0xFF] = static_cast<uint8_t>(data);
    // The upper 128 offsets reach the same 64 colours: 0x8B is stored in its own byte but sets
    // colour 5, like 0x0B.
    const uint32_t o = offset & 0x7F;
    set_gun_colour(static_cast<int>(o / 2), o, data);
}

// The attribute layout differs from mcr2: bits 0-1 extend the code, 2-3 flip and 4-5 pick the
// colour. A color_xor of 3 reverses the colour order, so 1 becomes 2.
void mcr3_draw_background(Bitmap* bitmap, uint32_t color_xor) {
    const GraphicsSet* tiles = Machine->gfx[0];
    if (!tiles || !videoram || !video_dirty_cells) return;
    const int flip = mcr_config.flip_screen;
    for (int32_t cell = videoram_size / 2 - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[2 * cell]) continue;
        const uint8_t b0 = videoram[2 * cell], b1 = videoram[2 * cell + 1];
        const uint32_t code = (b0 + 256u * (b1 & 3)) & mcr3_tile_code_mask;
        const uint32_t color = ((b1 >> 4) & 3) ^ color_xor;
        const int fx = (b1 >> 2) & 1, fy = (b1 >> 3) & 1;
        const int col = cell % 32, row = cell / 32;
        if (!flip)
            drawgfx(bitmap, tiles, code, color, fx, fy, 16 * col, 16 * row, &visible(), TRANSPARENCY_OPAQUE, 0);
        else
            drawgfx(bitmap, tiles, code, color, !fx, !fy, 16 * (31 - col), 16 * (29 - row), &visible(),
                    TRANSPARENCY_OPAQUE, 0);
        video_dirty_cells[2 * cell] = 0;
    }
}

void mcr3_draw_sprites(Bitmap* bitmap, uint32_t color_mask, uint32_t code_xor, int dx, int dy) {
    const GraphicsSet* sprites = Machine->gfx[1];
    // Both totals are used as divisors below, so an empty set has to stop here.
    if (!sprites || !spriteram || sprites->total_elements <= 0 || sprites->total_colors <= 0) return;
    const int flip = mcr_config.flip_screen;
    for (int32_t i = 0; i + 3 < spriteram_size; i += 4) {
        const uint8_t ybyte = spriteram[i];
        if (ybyte == 0) continue;
        const uint8_t flags = spriteram[i + 1];
        const uint32_t code =
            ((spriteram[i + 2] + 256u * ((flags >> 3) & 1)) ^ code_xor) & mcr3_sprite_code_mask;
        // The colour bits are stored inverted: low flag bits 01 with mask 3 select colour 2.
        const uint32_t color = ~static_cast<uint32_t>(flags) & color_mask;
        int x = 2 * spriteram[i + 3] - 6 + dx;
        int y = 2 * (241 - ybyte) + dy;
        int fx = (flags >> 4) & 1, fy = (flags >> 5) & 1;
        // dx and dy are already included, so they are mirrored along with the position.
        if (flip) {
            x = 480 - x;
            y = 452 - y;
            fx = !fx;
            fy = !fy;
        }
        drawgfx(bitmap, sprites, code, color, fx, fy, x, y, &visible(), TRANSPARENCY_ONE_PEN, 0);

        // Pen 8 lets the background through: copy it back where the
        // sprite's pen 8 now shows.
        const uint32_t element = code % static_cast<uint32_t>(sprites->total_elements);
        // pen_usage bit 8 tells whether the element uses pen 8 at all; most of the work below is
        // skipped when it does not.
        if (!sprites->pen_usage || !(sprites->pen_usage[element] & 0x100) || !video_temp_bitmap ||
            !sprites->colortable)
            continue;
        ClipRect clip{x, x + 31, y, y + 31};
        const ClipRect& v = visible();
        if (clip.min_x < v.min_x) clip.min_x = v.min_x;
        if (clip.max_x > v.max_x) clip.max_x = v.max_x;
        if (clip.min_y < v.min_y) clip.min_y = v.min_y;
        if (clip.max_y > v.max_y) clip.max_y = v.max_y;
        if (clip.min_x > clip.max_x || clip.min_y > clip.max_y) continue;
        // The blit compares final pens, so pen 8 must be looked up through this sprite's colour.
        // With 16 entries per colour, colour 2 uses entry 40.
        const uint32_t pen8 = sprites->colortable[(color % static_cast<uint32_t>(sprites->total_colors)) *
                                                      static_cast<uint32_t>(sprites->color_granularity) +
                                                  8];
        // This happens inside the loop, before the next sprite is drawn, because the pen to
        // replace depends on this sprite's colour.
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &clip, TRANSPARENCY_THROUGH, pen8);
    }
}

void mcr3_video_update(Bitmap* bitmap, int32_t) {
    if (palette_or_flip_changed(mcr3_last_flip, true)) generic_mark_all_dirty();
    if (!video_temp_bitmap) return;
    mcr3_draw_background(video_temp_bitmap, 0);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible(), TRANSPARENCY_OPAQUE, 0);
    mcr3_draw_sprites(bitmap, 3, 0, 0, 0);
}

void mcr3_mono_video_update(Bitmap* bitmap, int32_t) {
    if (palette_apply_changes()) generic_mark_all_dirty();
    if (!video_temp_bitmap) return;
    mcr3_draw_background(video_temp_bitmap, 3);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible(), TRANSPARENCY_OPAQUE, 0);
    mcr3_draw_sprites(bitmap, 3, 0, 0, 0);
}

// The code masks return to 0, so they must be set again before any mcr3 or journey drawing. Cell
// flags and video_temp_bitmap are left alone.
void mcr_video_reset_file_state() {
    mcr1_sprite_xoffset = 0;
    mcr2_sprite_color = 0;
    mcr3_tile_code_mask = 0;
    mcr3_sprite_code_mask = 0;
    mcr2_last_flip = mcr3_last_flip = 0;
    for (uint8_t& b : palette_bytes) b = 0;
}
