// The Mutant Night board: see the header.
#include "boardvideo/mnight.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t* mnight_bgvideoram = nullptr;
int32_t mnight_bgvideoram_size = 0;
uint8_t* mnight_fgvideoram = nullptr;
int32_t mnight_fgvideoram_size = 0;
uint8_t* mnight_scrollx_ram = nullptr;
uint8_t* mnight_scrolly_ram = nullptr;
uint8_t* mnight_background_enable_ram = nullptr;
uint8_t* mnight_overdraw_ram = nullptr;
int32_t mnight_bank = 0xFF, mnight_background_enable = 0, mnight_overdraw = 0, mnight_main_cpu = 0;

namespace {

constexpr int BG_CELLS = 1024;
uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;
Bitmap* sprite_bitmap = nullptr;

void draw_background() {
    if (!bg_dirty || !bg_bitmap || !mnight_bgvideoram) return;
    const int cells = mnight_bgvideoram_size / 2 < BG_CELLS ? mnight_bgvideoram_size / 2 : BG_CELLS;
    for (int i = 0; i < cells; i++) {
        if (!bg_dirty[i]) continue;
        bg_dirty[i] = 0;
        const uint8_t b0 = mnight_bgvideoram[2 * i], b1 = mnight_bgvideoram[2 * i + 1];
        const uint32_t code = ((b1 >> 4) & 1) * 1024u + (b1 >> 6) * 256u + b0;
        drawgfx(bg_bitmap, Machine->gfx[0], code, b1 & 0x0Fu, 0, (b1 >> 5) & 1, (i & 31) * 16, (i >> 5) * 16, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void draw_foreground(Bitmap* bitmap) {
    if (!mnight_fgvideoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < 1024 && 2 * i + 1 < mnight_fgvideoram_size; i++) {
        const uint8_t b0 = mnight_fgvideoram[2 * i], b1 = mnight_fgvideoram[2 * i + 1];
        if (!b0 && !b1) continue;
        drawgfx(bitmap, Machine->gfx[3], (b1 >> 6) * 256u + b0, b1 & 0x0Fu, (b1 >> 4) & 1, (b1 >> 5) & 1,
                (i & 31) * 8, (i >> 5) * 8, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t o = 11; o + 4 < spriteram_size; o += 16) {
        const uint8_t* s = spriteram + o;
        const uint8_t attr = s[2];
        if (!(attr & 0x02)) continue;
        const int x = (attr & 0x01) ? s[1] - 256 : s[1];
        const uint32_t code = s[3] + (attr >> 6) * 256u + ((attr >> 3) & 1) * 1024u;
        const bool big = attr & 0x04;
        drawgfx(bitmap, Machine->gfx[big ? 2 : 1], big ? code / 4 : code, s[4] & 0x0Fu, (attr >> 4) & 1,
                (attr >> 5) & 1, x, s[0], &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

void mark_background_dirty() {
    if (bg_dirty) std::memset(bg_dirty, 1, BG_CELLS);
}

int scroll_word(const uint8_t* ram) { return ram ? (ram[0] | ram[1] << 8) & 0x1FF : 0; }

}  // namespace

void mnight_machine_init() { mnight_main_cpu = 0; }

int32_t mnight_interrupt() { return 0xD7; }  // RST 10h on the data bus

uint32_t mnight_bankselect_r(uint32_t) { return static_cast<uint32_t>(mnight_bank & 0xFF); }

void mnight_bankselect_w(uint32_t, uint32_t data) {
    const int32_t value = static_cast<int32_t>(data & 0xFF);
    if (value == mnight_bank) return;
    mnight_bank = value;
    const uint32_t region = MEMREGION_CPU1 + static_cast<uint32_t>(mnight_main_cpu);
    uint8_t* rom = memory_region_base(region);
    const uint32_t offset = 0x10000 + (data & 7) * 0x4000;
    if (rom && memory_region_size(region) >= static_cast<int32_t>(offset + 0x4000)) set_memory_bank(1, rom + offset);
}

void mnight_bgvideoram_w(uint32_t offset, uint32_t data) {
    if (!mnight_bgvideoram || static_cast<int32_t>(offset) >= mnight_bgvideoram_size) return;
    if (mnight_bgvideoram[offset] == (data & 0xFF)) return;
    mnight_bgvideoram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty && offset / 2 < BG_CELLS) bg_dirty[offset / 2] = 1;
}

void mnight_fgvideoram_w(uint32_t offset, uint32_t data) {
    if (mnight_fgvideoram && static_cast<int32_t>(offset) < mnight_fgvideoram_size)
        mnight_fgvideoram[offset] = static_cast<uint8_t>(data);
}

void mnight_background_enable_w(uint32_t, uint32_t data) {
    const int32_t value = static_cast<int32_t>(data & 0xFF);
    if (value == mnight_background_enable) return;
    if (mnight_background_enable_ram) *mnight_background_enable_ram = static_cast<uint8_t>(value);
    mnight_background_enable = value;
    if (value)
        mark_background_dirty();
    else if (bg_bitmap)
        bitmap_paint_rect(bg_bitmap, transparent_platform_pen, nullptr);
}

void mnight_sprite_overdraw_w(uint32_t, uint32_t data) {
    const int32_t bit = static_cast<int32_t>(data & 1);
    if (bit == mnight_overdraw) return;
    if (mnight_overdraw_ram) *mnight_overdraw_ram = static_cast<uint8_t>(data);
    if (sprite_bitmap) bitmap_paint_rect(sprite_bitmap, 15, &Machine->drv->visible_area);
    mnight_overdraw = bit;
}

int32_t mnight_vh_start() {
    mnight_bank = 0xFF;
    mnight_background_enable = 0;
    mnight_overdraw = 0;
    bg_dirty = static_cast<uint8_t*>(std::malloc(BG_CELLS));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = host_bitmap_alloc(2 * Machine->drv->screen_width, 2 * Machine->drv->screen_height, depth);
    sprite_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    if (!bg_dirty || !bg_bitmap || !sprite_bitmap) {
        mnight_vh_stop();
        return 1;
    }
    mark_background_dirty();
    if (colors_in_use) {
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, static_cast<size_t>(Machine->drv->total_colors));
        for (int i = 0; i < 16; i++) {
            colors_in_use[256 + 16 * i + 15] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
            colors_in_use[512 + 16 * i + 15] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
        }
    }
    return 0;
}

void mnight_vh_stop() {
    std::free(bg_dirty);
    bg_dirty = nullptr;
    host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    host_bitmap_free(sprite_bitmap);
    sprite_bitmap = nullptr;
}

void mnight_video_update(Bitmap* bitmap, int32_t) {
    if (palette_apply_changes()) mark_background_dirty();
    if (mnight_background_enable) draw_background();
    const int rowscroll = -scroll_word(mnight_scrollx_ram), colscroll = -scroll_word(mnight_scrolly_ram);
    const ClipRect& visible = Machine->drv->visible_area;
    if (!mnight_overdraw) {
        if (bg_bitmap) bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &rowscroll, 1, &colscroll, &visible, TRANSPARENCY_OPAQUE, 0);
        draw_sprites(bitmap);
        draw_foreground(bitmap);
        return;
    }
    if (sprite_bitmap) {
        draw_sprites(sprite_bitmap);
        draw_foreground(sprite_bitmap);
    }
    if (bg_bitmap) bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &rowscroll, 1, &colscroll, &visible, TRANSPARENCY_OPAQUE, 0);
    if (sprite_bitmap) bitmap_blit(bitmap, sprite_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_PEN, 15);
}
