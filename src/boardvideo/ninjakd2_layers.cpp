// The Ninja-Kid II and Mutant Night layers: see the header.
#include "boardvideo/ninjakd2_layers.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/palette.h"

namespace ninjakd2_layers {

namespace {

// Keeps a background bitmap that is redrawn cell by cell and a second bitmap where sprites and
// foreground can accumulate, and combines them into the frame. Writes set flags in bg_dirty, and
// update redraws the flagged cells through the board's callback before scrolling the result into
// place. All of this state is shared by the whole namespace, so start must succeed before frames
// are drawn and stop releases it.
constexpr int BG_CELLS = 1024;
uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;
Bitmap* sprite_bitmap = nullptr;

void mark_background_dirty() {
    if (bg_dirty) std::memset(bg_dirty, 1, BG_CELLS);
}

// The word is little-endian and wraps at 512: bytes 0x34, 0x03 give 0x334, cut to 0x134 = 308.
// Missing RAM means no scroll.
int scroll_word(const uint8_t* ram) { return ram ? (ram[0] | ram[1] << 8) & 0x1FF : 0; }

}  // namespace

void background_write(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data) {
    if (!ram || static_cast<int32_t>(offset) >= size) return;
    if (ram[offset] == (data & 0xFF)) return;
    ram[offset] = static_cast<uint8_t>(data);
    // Two bytes describe a cell, so offsets 6 and 7 both flag cell 3.
    if (bg_dirty && offset / 2 < BG_CELLS) bg_dirty[offset / 2] = 1;
}

void foreground_write(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data) {
    if (ram && static_cast<int32_t>(offset) < size) ram[offset] = static_cast<uint8_t>(data);
}

void background_enable_changed(int32_t value) {
    // Every cell is flagged because switching off painted over the tiles; writes made meanwhile
    // only set flags, as update draws no cells while disabled.
    if (value)
        mark_background_dirty();
    else if (bg_bitmap)
        bitmap_paint_rect(bg_bitmap, transparent_platform_pen, nullptr);
}

void overdraw_changed() {
    // Pen 15 is the one update treats as transparent when it copies this bitmap, so the fill
    // leaves nothing showing.
    if (sprite_bitmap) bitmap_paint_rect(sprite_bitmap, 15, &Machine->drv->visible_area);
}

bool start() {
    bg_dirty = static_cast<uint8_t*>(std::malloc(BG_CELLS));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = host_bitmap_alloc(2 * Machine->drv->screen_width, 2 * Machine->drv->screen_height, depth);
    sprite_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    if (!bg_dirty || !bg_bitmap || !sprite_bitmap) {
        stop();
        return false;
    }
    mark_background_dirty();
    if (colors_in_use) {
        // The bitmaps carry pixels over from earlier frames, so their colours are marked as cached
        // as well as visible.
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, static_cast<size_t>(Machine->drv->total_colors));
        for (int i = 0; i < 16; i++) {
            // Pen 15 of each 16-colour group is the see-through one: entries 271 to 511 here and
            // 527 to 767 below, so the array must hold at least 768.
            colors_in_use[256 + 16 * i + 15] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
            colors_in_use[512 + 16 * i + 15] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
        }
    }
    return true;
}

void stop() {
    std::free(bg_dirty);
    bg_dirty = nullptr;
    host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    host_bitmap_free(sprite_bitmap);
    sprite_bitmap = nullptr;
}

void update(Bitmap* bitmap, const Drawing& drawing, const uint8_t* bgram, int32_t bgram_size, bool background,
            bool overdraw, const uint8_t* scrollx_ram, const uint8_t* scrolly_ram) {
    // This comes before the cell loop so that tiles drawn with outdated pens are redrawn in the
    // same frame.
    if (palette_apply_changes()) mark_background_dirty();
    if (background && bg_dirty && bg_bitmap && bgram) {
        const int cells = bgram_size / 2 < BG_CELLS ? bgram_size / 2 : BG_CELLS;
        for (int i = 0; i < cells; i++) {
            if (!bg_dirty[i]) continue;
            bg_dirty[i] = 0;
            drawing.background_cell(bg_bitmap, i, bgram[2 * i], bgram[2 * i + 1]);
        }
    }
    const int rowscroll = -scroll_word(scrollx_ram), colscroll = -scroll_word(scrolly_ram);
    const ClipRect& visible = Machine->drv->visible_area;
    if (!overdraw) {
        // The copy also runs with the background disabled, when it shows the fill left by
        // background_enable_changed.
        if (bg_bitmap) bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &rowscroll, 1, &colscroll, &visible, TRANSPARENCY_OPAQUE, 0);
        drawing.sprites(bitmap);
        drawing.foreground(bitmap);
        return;
    }
    // Nothing clears this bitmap between frames, so moving sprites leave trails until the mode
    // changes.
    if (sprite_bitmap) {
        drawing.sprites(sprite_bitmap);
        drawing.foreground(sprite_bitmap);
    }
    if (bg_bitmap) bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &rowscroll, 1, &colscroll, &visible, TRANSPARENCY_OPAQUE, 0);
    if (sprite_bitmap) bitmap_blit(bitmap, sprite_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_PEN, 15);
}

}  // namespace ninjakd2_layers
