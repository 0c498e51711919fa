// Vastar video and the second CPU's reset latch. Background 1 lives in the
// generic temporary bitmap with the generic dirty buffer, background 2 in a
// bitmap and dirty buffer of its own; both are redrawn per dirty cell and
// copied with 32 column scrolls. The sprite arrays are the first 64 bytes of
// the foreground's colour, attribute and code RAM.
#include "boardvideo/vastar.h"

#include <cstdlib>
#include <cstring>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Keeps two character backgrounds as ready-drawn pictures and builds each frame from them, a
// foreground and the sprites. The write handlers store a byte and flag its cell only when the
// value changes; vastar_video_update redraws the flagged cells, then copies the pictures to the
// screen with a scroll for every column. The priority byte decides at which point of that stacking
// the sprites are drawn. vastar_vh_start must succeed before an update draws, since the update
// returns at once while a buffer or bitmap is missing. Separate small handlers serve the shared
// RAM and the second CPU's reset line.
uint8_t* vastar_bg1_attr = nullptr;
uint8_t* vastar_bg2_attr = nullptr;
uint8_t* vastar_bg2_videoram = nullptr;
uint8_t* vastar_bg2_colorram = nullptr;
uint8_t* vastar_sprite_priority = nullptr;
uint8_t* vastar_fg_colorram = nullptr;
uint8_t* vastar_fg_attr = nullptr;
uint8_t* vastar_fg_videoram = nullptr;
uint8_t* vastar_sharedram = nullptr;

namespace {

uint8_t* bg2_dirty = nullptr;
Bitmap* bg2_bitmap = nullptr;

// The code, attribute and colour arrays of background 2 share one flag per cell, so a change in
// any of them redraws the cell once. The flag has its own bound because bg2_dirty holds
// videoram_size bytes, which may be fewer than 0x400.
void bg2_write(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || offset >= 0x400 || ram[offset] == data) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (bg2_dirty && static_cast<int32_t>(offset) < videoram_size) bg2_dirty[offset] = 1;
}

void draw_sprites(Bitmap* bitmap, const ClipRect& visible) {
    const uint8_t* sr = vastar_fg_colorram;
    const uint8_t* sr2 = vastar_fg_attr;
    const uint8_t* sr3 = vastar_fg_videoram;
    if (!sr || !sr2 || !sr3 || !Machine->gfx[1] || !Machine->gfx[2]) return;
    // Each sprite takes two neighbouring bytes in each of the three arrays, and the upper sixteen
    // sprites use codes 128 higher. For n = 16 with f = 0x0D and g = 1 the code is 3 + 64 + 128 =
    // 195, flipped vertically only.
    for (int n = 0; n < 32; n++) {
        const int i = 2 * n;
        const uint8_t f = sr3[i], g = sr2[i];
        const uint32_t code = (f >> 2) + 64 * (g & 1) + (n >= 16 ? 128 : 0);
        const uint32_t colour = sr[i + 1] & 0x3F;
        const int flipx = (f >> 1) & 1, flipy = f & 1;
        const int x = sr3[i + 1];
        if (g & 0x08) {
            // The larger sprites take half the code number and are drawn twice, 256 lines apart,
            // so that one crossing the top edge also shows at the bottom: a position byte of 240
            // gives y = -16 and y = 240.
            drawgfx(bitmap, Machine->gfx[2], code >> 1, colour, flipx, flipy, x, 224 - sr[i], &visible,
                    TRANSPARENCY_ONE_PEN, 0);
            drawgfx(bitmap, Machine->gfx[2], code >> 1, colour, flipx, flipy, x, 480 - sr[i], &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        } else {
            drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, x, 240 - sr[i], &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

}  // namespace

void vastar_machine_init() { drive_reset_line(1, LINE_ASSERT); }

// Bit 0 set lets the second CPU run; clear puts it back into reset, the state vastar_machine_init
// starts it in.
void vastar_hold_cpu2_w(uint32_t, uint32_t data) { drive_reset_line(1, (data & 1) ? LINE_CLEAR : LINE_ASSERT); }

uint32_t vastar_sharedram_r(uint32_t offset) { return vastar_sharedram && offset < 0x100 ? vastar_sharedram[offset] : 0xFF; }

void vastar_sharedram_w(uint32_t offset, uint32_t data) {
    if (vastar_sharedram && offset < 0x100) vastar_sharedram[offset] = static_cast<uint8_t>(data);
}

void vastar_bg1_attr_w(uint32_t offset, uint32_t data) {
    if (!vastar_bg1_attr || offset >= 0x400 || vastar_bg1_attr[offset] == data) return;
    vastar_bg1_attr[offset] = static_cast<uint8_t>(data);
    if (video_dirty_cells && static_cast<int32_t>(offset) < videoram_size) video_dirty_cells[offset] = 1;
}

void vastar_bg2_attr_w(uint32_t offset, uint32_t data) { bg2_write(vastar_bg2_attr, offset, data); }
void vastar_bg2_videoram_w(uint32_t offset, uint32_t data) { bg2_write(vastar_bg2_videoram, offset, data); }
void vastar_bg2_colorram_w(uint32_t offset, uint32_t data) { bg2_write(vastar_bg2_colorram, offset, data); }

// The PROM must hold 768 bytes: 256 of red, then 256 of green, then 256 of blue. Only the low four
// bits of each count, and their weights add up to 255; a value of 0x0A gives 31 + 143 = 174.
void vastar_palette_init(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    auto level = [](uint8_t v) {
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = level(prom[i]);
        palette[3 * i + 1] = level(prom[i + 256]);
        palette[3 * i + 2] = level(prom[i + 512]);
    }
}

int32_t vastar_vh_start() {
    if (generic_vh_start() != 0) return 1;
    bg2_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg2_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    // Either allocation may have failed, so the stop routine releases whichever succeeded and also
    // undoes the generic start.
    if (!bg2_dirty || !bg2_bitmap) {
        vastar_vh_stop();
        return 1;
    }
    // Every cell starts flagged, because the new bitmap holds no drawn characters yet.
    std::memset(bg2_dirty, 1, static_cast<size_t>(videoram_size));
    return 0;
}

void vastar_vh_stop() {
    std::free(bg2_dirty);
    bg2_dirty = nullptr;
    host_bitmap_free(bg2_bitmap);
    bg2_bitmap = nullptr;
    generic_vh_shutdown();
}

void vastar_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !bg2_dirty || !bg2_bitmap ||
        !vastar_bg1_attr || !vastar_bg2_attr || !vastar_bg2_videoram || !vastar_bg2_colorram || !vastar_fg_colorram ||
        !vastar_fg_attr || !vastar_fg_videoram || !vastar_sprite_priority || !Machine->gfx[0] || !Machine->gfx[3] ||
        !Machine->gfx[4])
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    // The RAM handlers accept 0x400 cells and the dirty buffers hold videoram_size, so the smaller
    // of the two bounds the loops.
    const int cells = videoram_size < 0x400 ? videoram_size : 0x400;
    for (int i = cells - 1; i >= 0; i--) {
        // Cells run along rows of 32: cell 69 is column 5, row 2, and lands at x = 40, y = 16.
        const int x = 8 * (i & 31), y = 8 * (i >> 5);
        if (video_dirty_cells[i]) {
            video_dirty_cells[i] = 0;
            drawgfx(video_temp_bitmap, Machine->gfx[3], videoram[i] + 256 * (vastar_bg1_attr[i] & 1), colorram[i], 0, 0,
                    x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
        if (bg2_dirty[i]) {
            bg2_dirty[i] = 0;
            drawgfx(bg2_bitmap, Machine->gfx[4], vastar_bg2_videoram[i] + 256 * (vastar_bg2_attr[i] & 1),
                    vastar_bg2_colorram[i], 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
    int scroll1[32], scroll2[32];
    for (int k = 0; k < 32; k++) {
        // Scroll values are negated, so a larger byte moves its column up. These 64 bytes are at
        // the same time the colours of foreground rows 30 and 31 in the loop further down.
        scroll2[k] = -vastar_fg_colorram[0x3C0 + k];
        scroll1[k] = -vastar_fg_colorram[0x3E0 + k];
    }
    // This opaque copy comes first and covers what the last frame left in the visible area.
    bitmap_blit_scrolled(bitmap, bg2_bitmap, 0, nullptr, 32, scroll2, &visible, TRANSPARENCY_OPAQUE, 0);
    const uint8_t priority = *vastar_sprite_priority;
    if (priority == 0) {
        draw_sprites(bitmap, visible);
    } else if (priority == 2) {
        draw_sprites(bitmap, visible);
        // Background 2 goes on a second time without its colour 92, so the sprites just drawn stay
        // visible only where the background has that colour.
        bitmap_blit_scrolled(bitmap, bg2_bitmap, 0, nullptr, 32, scroll2, &visible, TRANSPARENCY_ONE_COLOR, 92);
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll1, &visible, TRANSPARENCY_ONE_COLOR, 0);
    for (int i = cells - 1; i >= 0; i--)
        drawgfx(bitmap, Machine->gfx[0], vastar_fg_videoram[i] + 256 * (vastar_fg_attr[i] & 1), vastar_fg_colorram[i],
                0, 0, 8 * (i & 31), 8 * (i >> 5), &visible, TRANSPARENCY_ONE_PEN, 0);
    // With priority 3 the sprites go over the foreground too. Values other than 0, 2 and 3 draw no
    // sprites.
    if (priority == 3) draw_sprites(bitmap, visible);
}
