// Video of the Rally-X family.
//
// The playfield is painted cell by cell into a 256 x 256 bitmap and copied
// to the screen with one x and one y scroll value, wrapping. The side panel
// is painted into the generic temporary bitmap (columns 0-7 of rows 2-29 of
// the panel pages land in its 64-pixel strip) and copied beside the field,
// or to the left edge when the screen is flipped. Rally-X draws the field
// cells whose attribute bit 5 is set over the sprites, straight onto the
// screen; the Loco-Motion boards have no such layer.
#include "boardvideo/rallyx.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Keeps two off-screen pictures, playfield and side panel, and builds each frame from them. The
// tile and attribute write handlers raise a dirty flag only when a byte changes, and a screen
// refresh repaints the flagged cells, copies the field at its scroll position and adds sprites,
// panel and dots in a board-specific order. The flip flag feeds tile decoding, cell placement,
// scroll and clipping alike, so changing it marks both pictures dirty. rallyx_video_start must
// succeed before a refresh, and the memory pointers must be set by then.
uint8_t* rallyx_field_videoram = nullptr;
uint8_t* rallyx_field_colorram = nullptr;
uint8_t* rallyx_radarx = nullptr;
uint8_t* rallyx_radary = nullptr;
uint8_t* rallyx_radarattr = nullptr;
int32_t rallyx_radarram_size = 0;
uint8_t* rallyx_scrollx = nullptr;
uint8_t* rallyx_scrolly = nullptr;

int32_t rallyx_flipscreen = 0;
uint8_t* rallyx_field_dirty = nullptr;
Bitmap* rallyx_field_bitmap = nullptr;

namespace {

constexpr int FIELD_SIZE = 256;
// The field fills 224 pixels beside the 64-pixel panel strip. Unflipped the strip is x 224-287,
// flipped it is x 0-63, so the sprite area moves to 64-287.
constexpr ClipRect SPRITE_CLIP{0, 223, 0, 223};
constexpr ClipRect SPRITE_CLIP_FLIPPED{64, 287, 0, 223};
constexpr ClipRect PANEL_CLIP{0, 63, 0, 223};
constexpr ClipRect PANEL_SCREEN_CLIP{224, 287, 0, 223};

// How a cell's video and attribute bytes become a tile.
enum class TileCode { RallyX, LocoMotion };

// A decoded cell: colour is 0-63, and the flips are 0 or 1 with the screen flip already applied.
struct CellTile {
    uint32_t code, colour;
    int flipx, flipy;
};

CellTile cell_tile(TileCode kind, uint8_t video, uint8_t attr) {
    CellTile t{video, static_cast<uint32_t>(attr & 0x3F), 0, 0};
    // Rally-X uses the video byte as the code, and its x flip bit is inverted: attribute bit 6
    // clear means mirrored.
    if (kind == TileCode::RallyX) {
        t.flipx = (attr & 0x40) ? 0 : 1;
        t.flipy = (attr & 0x80) ? 1 : 0;
    } else {
        // The Loco-Motion code has 9 bits: video bits 0-6, attribute bit 6 as bit 7, video bit 7
        // as bit 8. Video 0x85 with attribute 0x40 gives 0x05 + 0x80 + 0x100 = 0x185.
        t.code = static_cast<uint32_t>((video & 0x7F) | ((attr & 0x40) << 1) | ((video & 0x80) << 1));
        t.flipx = t.flipy = (attr & 0x80) ? 1 : 0;
    }
    if (rallyx_flipscreen) {
        t.flipx = !t.flipx;
        t.flipy = !t.flipy;
    }
    return t;
}

// Column and row of a field cell in the field bitmap.
void field_place(int32_t offs, int& col, int& row) {
    // Cell 33 is column 1, row 1, and with the screen flipped column 30, row 30.
    col = offs & 31;
    row = offs / 32;
    if (rallyx_flipscreen) {
        col = 31 - col;
        row = 31 - row;
    }
}

// Repaints the dirty field cells; with `skip_priority` cells whose attribute
// bit 5 is set are left alone (and keep their flag).
void field_repaint(TileCode kind, bool skip_priority) {
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        const uint8_t attr = rallyx_field_colorram[offs];
        // This test comes before the flag is cleared, so a skipped cell stays dirty. Its outdated
        // picture in the bitmap does no harm because rallyx_screen_refresh draws such cells
        // straight to the screen each frame.
        if (skip_priority && (attr & 0x20)) continue;
        if (!rallyx_field_dirty[offs]) continue;
        rallyx_field_dirty[offs] = 0;
        int col, row;
        field_place(offs, col, row);
        const CellTile t = cell_tile(kind, rallyx_field_videoram[offs], attr);
        drawgfx(rallyx_field_bitmap, Machine->gfx[0], t.code, t.colour, t.flipx, t.flipy, 8 * col, 8 * row, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
}

// Walks the whole panel page but leaves it to PANEL_CLIP to drop what lies outside the strip.
// Flags are cleared for the dropped cells as well.
void panel_repaint(TileCode kind) {
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        // The XOR swaps the two halves of the strip: columns 0-3 go to 4-7 and 4-7 to 0-3, while
        // columns 8-31 stay at 8 or above and are clipped. Offset 64 is column 0 of row 2, so it
        // lands at x 32, y 0, or flipped at x 24, y 216.
        int col = (offs & 31) ^ 4;
        int row = offs / 32 - 2;
        if (rallyx_flipscreen) {
            col = 7 - col;
            row = 27 - row;
        }
        const CellTile t = cell_tile(kind, videoram[offs], colorram[offs]);
        drawgfx(video_temp_bitmap, Machine->gfx[0], t.code, t.colour, t.flipx, t.flipy, 8 * col, 8 * row, &PANEL_CLIP,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void field_copy(Bitmap* bitmap, int scrollx, int scrolly) {
    bitmap_blit_scrolled(bitmap, rallyx_field_bitmap, 1, &scrollx, 1, &scrolly, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}

void panel_copy(Bitmap* bitmap) {
    if (rallyx_flipscreen)
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &PANEL_CLIP, TRANSPARENCY_OPAQUE, 0);
    else
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 224, 0, &PANEL_SCREEN_CLIP, TRANSPARENCY_OPAQUE, 0);
}

const ClipRect& sprite_clip() { return rallyx_flipscreen ? SPRITE_CLIP_FLIPPED : SPRITE_CLIP; }

// Loco-Motion scroll: without flip -scroll x and -16 - scroll y.
void locomotn_scroll(int& x, int& y) {
    // The flipped offsets make an exact mirror of the 288 x 224 screen. With scroll x 10, column 0
    // sits at -10 unflipped; flipped it is bitmap column 31, at 248 + 42 = 290, which is 280 -
    // (-10).
    if (rallyx_flipscreen) {
        x = *rallyx_scrollx + 32;
        y = *rallyx_scrolly - 16;
    } else {
        x = -*rallyx_scrollx;
        y = -16 - *rallyx_scrolly;
    }
}

// A sprite takes two bytes in each sprite RAM, so a small RAM lowers the count below the board's
// limit.
int sprite_count(int most) { return std::min(most, spriteram_size / 2); }

// The Loco-Motion and Commando dots: 32 sharing 16 attributes.
void locomotn_dots(Bitmap* bitmap, const ClipRect& clip) {
    const int shift = rallyx_flipscreen ? 32 : 0;
    for (int32_t i = 0; i < rallyx_radarram_size; i++) {
        const uint8_t a = rallyx_radarattr[i & 15];
        // Attribute bit 3 is x bit 8 inverted: with radarx 100, attribute 0x0A gives x 100 and
        // 0x02 gives x 356. Both select shape 2 ^ 7 = 5.
        const int x = rallyx_radarx[i] + 256 * (1 - ((a >> 3) & 1)) + shift;
        const int y = 237 - rallyx_radary[i];
        drawgfx(bitmap, Machine->gfx[2], static_cast<uint32_t>((a & 7) ^ 7), 0, rallyx_flipscreen, rallyx_flipscreen,
                x, y, &clip, TRANSPARENCY_ONE_PEN, 3);
    }
}

// Does nothing until the memory size is known. The generic call covers the panel cells, and the
// field flags are touched only while the video is started.
void mark_everything_dirty() {
    if (videoram_size <= 0) return;
    generic_mark_all_dirty();
    if (rallyx_field_dirty) std::memset(rallyx_field_dirty, 1, static_cast<size_t>(videoram_size));
}

// The PROM holds 32 colour bytes followed by 256 lookup bytes, and colortable must have room for
// 260 entries. Without a PROM both tables are left as they were.
void prom_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom, int blue_low, int blue_high) {
    if (!prom) return;
    prom_colours_332(palette, prom, 32, blue_low, blue_high);
    // Tiles and sprites: 64 colour codes of 4 pens; the dots: colours 16-19.
    for (int j = 0; j < 256; j++) colortable[j] = prom[32 + j] & 0x0F;
    for (int j = 0; j < 4; j++) colortable[256 + j] = static_cast<uint16_t>(16 + j);
}

}  // namespace

void rallyx_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_palette(palette, colortable, color_prom, 0x47, 0x97);
}

// Builds the same tables as rallyx_palette_init; only the two blue levels differ.
void locomotn_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_palette(palette, colortable, color_prom, 0x50, 0xAB);
}

int32_t rallyx_video_start() {
    // Both pointers are cleared, not freed, so that a failure further down releases only what this
    // start allocated. A running video must therefore be stopped before it is started again.
    rallyx_field_dirty = nullptr;
    rallyx_field_bitmap = nullptr;
    if (generic_vh_start() != 0) return 1;
    rallyx_field_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    if (rallyx_field_dirty) rallyx_field_bitmap = host_bitmap_alloc(FIELD_SIZE, FIELD_SIZE, depth);
    if (!rallyx_field_dirty || !rallyx_field_bitmap) {
        rallyx_video_stop();
        return 1;
    }
    // The new bitmap holds no picture yet, so every field cell is flagged for the first refresh.
    std::memset(rallyx_field_dirty, 1, static_cast<size_t>(videoram_size));
    return 0;
}

// Nulling the flag pointer matters beyond the free: the write handlers and the flip test it, and
// so can still run after a stop.
void rallyx_video_stop() {
    host_bitmap_free(rallyx_field_bitmap);
    rallyx_field_bitmap = nullptr;
    std::free(rallyx_field_dirty);
    rallyx_field_dirty = nullptr;
    generic_vh_shutdown();
}

void rallyx_field_tile_w(uint32_t offset, uint32_t data) {
    if (offset >= static_cast<uint32_t>(videoram_size)) return;
    // Writing the same value again costs no repaint. The comparison is on the low byte, the part
    // that is stored.
    if (rallyx_field_videoram[offset] != static_cast<uint8_t>(data)) {
        if (rallyx_field_dirty) rallyx_field_dirty[offset] = 1;
        rallyx_field_videoram[offset] = static_cast<uint8_t>(data);
    }
}

void rallyx_field_attr_w(uint32_t offset, uint32_t data) {
    if (offset >= static_cast<uint32_t>(videoram_size)) return;
    // An attribute change needs a repaint even if the tile stays the same, since it carries colour
    // and flips. Clearing bit 5 also flags the cell here, so it is painted into the field bitmap
    // at the next refresh.
    if (rallyx_field_colorram[offset] != static_cast<uint8_t>(data)) {
        if (rallyx_field_dirty) rallyx_field_dirty[offset] = 1;
        rallyx_field_colorram[offset] = static_cast<uint8_t>(data);
    }
}

void rallyx_screen_flip_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    // An unchanged flip must return early, otherwise each write would force a full repaint. A real
    // change moves and mirrors all cells, so nothing in either bitmap can be kept.
    if (rallyx_flipscreen == v) return;
    rallyx_flipscreen = v;
    mark_everything_dirty();
}

// Unlike rallyx_screen_flip_w this marks nothing dirty; the next rallyx_video_start flags the
// field cells.
void rallyx_reset_flip() { rallyx_flipscreen = 0; }

// Draws field, sprites, priority cells, panel and dots, in that order. The scroll values computed
// first serve both the field copy and the priority cells, which keeps the two aligned.
void rallyx_screen_refresh(Bitmap* bitmap, int32_t) {
    int scrollx, scrolly;
    if (rallyx_flipscreen) {
        scrollx = *rallyx_scrollx + 31;
        scrolly = *rallyx_scrolly - 16;
    } else {
        scrollx = 3 - *rallyx_scrollx;
        scrolly = -16 - *rallyx_scrolly;
    }
    field_repaint(TileCode::RallyX, true);
    panel_repaint(TileCode::RallyX);
    field_copy(bitmap, scrollx, scrolly);

    for (int n = 0; n < sprite_count(6); n++) {
        const uint8_t s = spriteram[2 * n];
        // Bit 7 of the colour byte is x bit 8: a low byte of 16 with that bit set gives 16 + 256 -
        // 1 = 271. Later sprites cover earlier ones.
        const int x = spriteram[2 * n + 1] + ((spriteram2[2 * n + 1] & 0x80) ? 256 : 0) - 1;
        const int y = 224 - spriteram2[2 * n];
        drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(s >> 2), spriteram2[2 * n + 1] & 0x3Fu, s & 1, s & 2,
                x, y, &sprite_clip(), TRANSPARENCY_ONE_COLOR, 0);
    }

    // Cells with attribute bit 5 go over the sprites, wrapping horizontally.
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        const uint8_t attr = rallyx_field_colorram[offs];
        if (!(attr & 0x20)) continue;
        int col, row;
        field_place(offs, col, row);
        const CellTile t = cell_tile(TileCode::RallyX, rallyx_field_videoram[offs], attr);
        // A cell crossing the right edge of the 256-pixel field has to appear at the left too,
        // hence the second draw. Unflipped with scroll x 10, column 0 falls at -7 & 0xFF = 249,
        // and the copy at -7 fills the left edge.
        const int px = (8 * col + scrollx) & 0xFF;
        const int py = (8 * row + scrolly) & 0xFF;
        drawgfx(bitmap, Machine->gfx[0], t.code, t.colour, t.flipx, t.flipy, px, py, nullptr, TRANSPARENCY_OPAQUE, 0);
        drawgfx(bitmap, Machine->gfx[0], t.code, t.colour, t.flipx, t.flipy, px - 256, py, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }

    // The panel must follow the priority cells, which are drawn without a clip and can spill into
    // its strip. The dots come after it so that they show on the radar.
    panel_copy(bitmap);

    for (int32_t i = 0; i < rallyx_radarram_size; i++) {
        const uint8_t a = rallyx_radarattr[i];
        // Here each dot has its own attribute, with the inverted x bit 8 in bit 0 and the shape in
        // bits 1-3. With radarx 100, attribute 0x05 gives x 98 and shape 2 ^ 7 = 5.
        int x = rallyx_radarx[i] + 256 * (1 - (a & 1)) - 2;
        int y = 235 - rallyx_radary[i];
        if (rallyx_flipscreen) {
            x -= 1;
            y = 237 - rallyx_radary[i];
        }
        drawgfx(bitmap, Machine->gfx[2], static_cast<uint32_t>(((a >> 1) & 7) ^ 7), 0, rallyx_flipscreen,
                rallyx_flipscreen, x, y, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 3);
    }
}

// Combines Rally-X tile decoding with the Loco-Motion scroll. Attribute bit 5 has no effect on the
// field here: all dirty cells are painted into the bitmap, and the sprites go over them.
void jungler_screen_refresh(Bitmap* bitmap, int32_t) {
    int scrollx, scrolly;
    locomotn_scroll(scrollx, scrolly);
    field_repaint(TileCode::RallyX, false);
    panel_repaint(TileCode::RallyX);
    field_copy(bitmap, scrollx, scrolly);

    for (int n = 0; n < sprite_count(6); n++) {
        const uint8_t s = spriteram[2 * n];
        const int x = spriteram[2 * n + 1] + ((spriteram2[2 * n + 1] & 0x80) ? 256 : 0);
        const int y = 225 - spriteram2[2 * n];
        drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(s >> 2), spriteram2[2 * n + 1] & 0x3Fu, s & 1, s & 2,
                x, y, &sprite_clip(), TRANSPARENCY_ONE_COLOR, 0);
    }

    panel_copy(bitmap);

    for (int32_t i = 0; i < rallyx_radarram_size; i++) {
        // Takes the Loco-Motion bit layout, but reads one attribute per dot instead of repeating
        // the first 16.
        const uint8_t a = rallyx_radarattr[i];
        const int x = rallyx_radarx[i] + 256 * (1 - ((a >> 3) & 1)) + 1;
        const int y = 238 - rallyx_radary[i];
        drawgfx(bitmap, Machine->gfx[2], static_cast<uint32_t>((a & 7) ^ 7), 0, rallyx_flipscreen, rallyx_flipscreen,
                x, y, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 3);
    }
}

namespace {

// Loco-Motion sprite code: bits 2-6 of the sprite byte, then bit 0, then bit 7.
uint32_t locomotn_sprite_code(uint8_t s) {
    // Bit 1 of the byte is not part of the code. For 0x85 the parts are 1, 0x20 and 0x40, giving
    // 0x61.
    return static_cast<uint32_t>(((s & 0x7C) >> 2) | ((s & 0x01) << 5) | ((s & 0x80) >> 1));
}

}  // namespace

void locomotn_screen_refresh(Bitmap* bitmap, int32_t) {
    int scrollx, scrolly;
    locomotn_scroll(scrollx, scrolly);
    field_repaint(TileCode::LocoMotion, false);
    panel_repaint(TileCode::LocoMotion);
    field_copy(bitmap, scrollx, scrolly);
    // The panel can be copied before the sprites because they and the dots are clipped to the
    // field area.
    panel_copy(bitmap);

    // Both axes share one flip: sprites are drawn mirrored when the screen is upright and plain
    // when it is flipped.
    const int mirror = rallyx_flipscreen ? 0 : 1;
    for (int n = 0; n < sprite_count(16); n++) {
        const uint8_t s = spriteram[2 * n];
        const int x = spriteram[2 * n + 1] - 1 + (rallyx_flipscreen ? 32 : 0);
        const int y = 224 - spriteram2[2 * n];
        drawgfx(bitmap, Machine->gfx[1], locomotn_sprite_code(s), spriteram2[2 * n + 1] & 0x3Fu, mirror, mirror, x, y,
                &sprite_clip(), TRANSPARENCY_ONE_COLOR, 0);
    }

    locomotn_dots(bitmap, sprite_clip());
}

void commsega_screen_refresh(Bitmap* bitmap, int32_t) {
    int scrollx, scrolly;
    locomotn_scroll(scrollx, scrolly);
    field_repaint(TileCode::LocoMotion, false);
    panel_repaint(TileCode::LocoMotion);
    field_copy(bitmap, scrollx, scrolly);
    panel_copy(bitmap);

    const ClipRect& visible = Machine->drv->visible_area;
    for (int n = 0; n < sprite_count(16); n++) {
        const uint8_t s = spriteram[2 * n];
        // Bit 0 shows the sprite and is also bit 5 of its code, so the codes drawn here all
        // include 32.
        if (!(s & 1)) continue;
        const int x = spriteram[2 * n + 1] - 1 + (rallyx_flipscreen ? 32 : 0);
        const int y = 224 - spriteram2[2 * n];
        // Bit 1 chooses the vertical flip: upright, a set bit draws the sprite unflipped and a
        // clear bit flips it. A flipped screen reverses both.
        const int flipy = (s & 2) ? rallyx_flipscreen : !rallyx_flipscreen;
        drawgfx(bitmap, Machine->gfx[1], locomotn_sprite_code(s), spriteram2[2 * n + 1] & 0x3Fu, rallyx_flipscreen,
                flipy, x, y, &visible, TRANSPARENCY_ONE_COLOR, 0);
    }

    // Sprites and dots use the full visible area on this board, so they can also appear over the
    // panel.
    locomotn_dots(bitmap, visible);
}
