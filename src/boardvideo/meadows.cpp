// Meadows board video: characters are redrawn cell by cell into the screen
// bitmap when their byte changes; a sprite is redrawn when its registers
// change or a cell under it was redrawn, its old area first marked for
// redrawing. Every lit pixel then takes the overlay's colour.
#include "boardvideo/meadows.h"

#include "core/machine.h"
#include "video/artwork.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

// Register and character writes record new values and mark what they disturb; the update then
// draws the marked cells first and the marked sprites over them, straight into a screen bitmap
// that keeps its contents between frames. Because of that, a sprite's old area has to be marked
// before its new position is stored. The sprite state is held in file variables that starting and
// stopping the video leave alone, while the overlay is created by the start functions and released
// by meadows_vh_stop.
constexpr int CELLS = 960;  // 32 x 30
// Positions are screen pixels with the register offsets already taken off, so they may be
// negative.
int32_t sprite_x[4] = {}, sprite_y[4] = {};
uint8_t sprite_ctrl[4] = {}, sprite_dirty[4] = {};
Artwork* overlay = nullptr;

void mark_cell(int row, int col) {
    if (row < 0 || row >= 30 || col < 0 || col >= 32 || !video_dirty_cells) return;
    const int i = row * 32 + col;
    if (i < videoram_size) video_dirty_cells[i] = 1;
}

// Marks the sprite and the cells under its old position.
void mark_sprite_area(int n) {
    sprite_dirty[n] = 1;
    for (int row = sprite_y[n] / 8; row <= (sprite_y[n] + 7) / 8 + 1; row++)
        for (int col = sprite_x[n] / 8; col <= (sprite_x[n] + 7) / 8 + 1; col++) mark_cell(row, col);
}

int32_t start_with(const OverlayElement* list) {
    if (generic_vh_start() != 0) return 1;
    const int32_t colours = Machine->drv ? Machine->drv->total_colors : 0;
    // Colours 0 and 1 are the black and white of meadows_palette_init, so the overlay is given
    // those from 2 on.
    overlay = overlay_build_from_elements(list, 2, colours - 2);
    if (!overlay) {
        // A failed start undoes generic_vh_start, leaving nothing for the caller to release.
        generic_vh_shutdown();
        return 1;
    }
    return 0;
}

}  // namespace

// The overlay lists: rectangles x from, x to, y from, y to.
const OverlayElement meadows_overlay_deadeye[] = {
    {0, 256, 0, 240, 255, 255, 255, 255},   {0, 255, 0, 31, 32, 192, 64, 160},
    {0, 255, 32, 63, 64, 64, 192, 160},     {0, 255, 64, 87, 192, 160, 32, 160},
    {0, 7, 88, 207, 192, 160, 32, 160},     {248, 255, 88, 207, 192, 160, 32, 160},
    {8, 247, 88, 207, 192, 192, 192, 160},  {0, 255, 208, 239, 64, 64, 192, 160},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};
// Lists are passed without a length, so the closing entry with -1 must stay last.
const OverlayElement meadows_overlay_gypsyjug[] = {
    {0, 256, 0, 240, 255, 255, 255, 255},   {0, 255, 0, 31, 32, 192, 64, 160},
    {0, 255, 32, 63, 64, 64, 192, 160},     {0, 255, 32, 39, 32, 192, 64, 160},
    {0, 255, 40, 63, 64, 64, 192, 160},     {0, 255, 64, 87, 192, 160, 32, 160},
    {0, 7, 88, 207, 192, 160, 32, 160},     {248, 255, 88, 207, 192, 160, 32, 160},
    {8, 247, 88, 207, 192, 192, 192, 160},  {0, 255, 208, 239, 192, 160, 32, 160},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};

void meadows_video_reset_for_test() {
    for (int n = 0; n < 4; n++) sprite_x[n] = sprite_y[n] = 0, sprite_ctrl[n] = sprite_dirty[n] = 0;
}

MeadowsSprites meadows_sprites() {
    MeadowsSprites s{};
    for (int n = 0; n < 4; n++) {
        s.x[n] = sprite_x[n], s.y[n] = sprite_y[n];
        s.ctrl[n] = sprite_ctrl[n], s.dirty[n] = sprite_dirty[n];
    }
    return s;
}

void meadows_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = palette[4] = palette[5] = 255;
    const int32_t entries = Machine->drv ? Machine->drv->color_table_len : 0;
    for (int32_t i = 0; i < entries; i++) colortable[i] = 0;
    // Cells and sprites are drawn with colour 1, whose two pens are entries 2 and 3: pen 0 becomes
    // black and pen 1 white.
    if (entries > 3) colortable[3] = 1;
}

int32_t deadeye_vh_start() { return start_with(meadows_overlay_deadeye); }
int32_t gypsyjug_vh_start() { return start_with(meadows_overlay_gypsyjug); }

void meadows_vh_stop() {
    artwork_release(overlay);
    // The update tests this pointer, so it must not keep pointing at the released overlay.
    overlay = nullptr;
    generic_vh_shutdown();
}

void meadows_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || int32_t(offset) >= videoram_size) return;
    if (videoram[offset] == uint8_t(data)) return;
    videoram[offset] = uint8_t(data);
    if (video_dirty_cells) video_dirty_cells[offset] = 1;
}

// Offset bits 0-1 pick the sprite and bits 2-3 the register. Offset 6 is the y of sprite 2, where
// data 100 stores 86. Writing an unchanged value returns early and causes no redraw.
void meadows_sprite_w(uint32_t offset, uint32_t data) {
    const int n = offset & 3;
    switch ((offset >> 2) & 3) {
        case 0: {
            const int32_t x = int32_t(data & 0xFF) - 18;
            if (x == sprite_x[n]) return;
            mark_sprite_area(n);
            sprite_x[n] = x;
            break;
        }
        case 1: {
            const int32_t y = int32_t(data & 0xFF) - 14;
            if (y == sprite_y[n]) return;
            // The area is worked out from sprite_y, so this must come before the new value is
            // stored.
            mark_sprite_area(n);
            sprite_y[n] = y;
            break;
        }
        case 2:
            if (uint8_t(data) == sprite_ctrl[n]) return;
            mark_sprite_area(n);
            sprite_ctrl[n] = uint8_t(data);
            break;
        default: break;
    }
}

void meadows_vh_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!video_dirty_cells || !videoram || !Machine->gfx[0]) return;
    // palette_apply_changes stands first so that it runs in every update, also when a full refresh
    // is asked for.
    if (palette_apply_changes() || full_refresh) {
        if (overlay) overlay_recompute_pens(overlay);
        // Black where no cell is drawn (the rows above the visible area),
        // so that the overlay leaves it alone.
        if (Machine->pens) bitmap_paint_rect(bitmap, Machine->pens[0], nullptr);
        for (int i = 0; i < CELLS && i < videoram_size; i++) video_dirty_cells[i] = 1;
    }
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < CELLS && i < videoram_size; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int sx = 8 * (i & 31), sy = 8 * (i / 32);
        drawgfx(bitmap, Machine->gfx[0], videoram[i] & 0x7F, 1, 0, 0, sx, sy, &visible, TRANSPARENCY_OPAQUE, 0);
        for (int n = 0; n < 4; n++) {
            if ((sx + 7 >= sprite_x[n] && sprite_x[n] + 15 >= sx) || (sy + 7 >= sprite_y[n] && sprite_y[n] + 15 >= sy))
                sprite_dirty[n] = 1;
        }
    }
    // Sprites follow the cells because redrawing a cell wipes out whatever part of a sprite lay on
    // it.
    for (int n = 0; n < 4; n++) {
        if (!sprite_dirty[n]) continue;
        sprite_dirty[n] = 0;
        if (!Machine->gfx[n + 1]) continue;
        // Each sprite has a graphics set of its own, n + 1. The low four control bits pick the
        // picture, and any of bits 5-7 flips it horizontally.
        drawgfx(bitmap, Machine->gfx[n + 1], sprite_ctrl[n] & 0x0F, 1, (sprite_ctrl[n] & 0xE0) ? 1 : 0, 0, sprite_x[n],
                sprite_y[n], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // This comes last because cells and sprites are drawn in plain white and get their colour
    // here.
    if (overlay) overlay_paint_lit_pixels(bitmap, overlay);
}
