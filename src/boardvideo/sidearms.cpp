// Side Arms and Turtle Ship boards: handlers and video.
#include "boardvideo/sidearms.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* sidearms_scroll_x = nullptr;
uint8_t* sidearms_scroll_y = nullptr;
uint8_t* sidearms_c805 = nullptr;
uint8_t* sidearms_c806 = nullptr;
uint8_t sidearms_flipscreen = 0;
uint8_t sidearms_sprites_on = 0;
uint8_t sidearms_background_on = 0;
int32_t sidearms_background_redraws = 0;

namespace {

constexpr uint32_t BANK_SIZE = 0x4000;
constexpr int BG_COLS = 13, BG_ROWS = 9;
constexpr int SPRITE_BYTES = 32;

Bitmap* background = nullptr;
int32_t last_h0 = -1;  // the tile position of the last redraw; -1: none

uint32_t value_of(const uint8_t* p) { return p ? static_cast<uint32_t>(p[0] | p[1] << 8) : 0; }

uint32_t start_h0() {
    const uint32_t x = value_of(sidearms_scroll_x), y = value_of(sidearms_scroll_y);
    return ((x >> 8) * 16 + ((x & 0xFF) >> 5) * 2 + (y >> 8) * 2048 + ((y & 0xFF) >> 5) * 256 + 4) & 0xFFFF;
}

// The map bytes of the tile at position h; the map is read modulo its size.
void map_tile(uint32_t h, uint8_t* code, uint8_t* attr) {
    const uint8_t* map = memory_region_base(MEMREGION_GFX4);
    const int32_t size = memory_region_size(MEMREGION_GFX4);
    if (!map || size <= 0) {
        *code = *attr = 0;
        return;
    }
    const uint32_t o = ((h >> 8) & 7) * 2 + (h & 0xF801) + ((h >> 1) & 0x7F) * 16;
    *code = map[o % static_cast<uint32_t>(size)];
    *attr = map[(o + 1) % static_cast<uint32_t>(size)];
}

// Marks the colours of one colour code from the OR of its elements' pen
// usage: the set's last pen as transparent, the others as used.
void mark(int set, const uint32_t* usage, int codes) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || !colors_in_use) return;
    const int base = Machine->drv->gfxdecodeinfo[set].color_codes_start;
    const int total = Machine->drv->total_colors;
    const int last = g->color_granularity - 1;
    for (int c = 0; c < codes; c++)
        for (int p = 0; p <= last; p++) {
            const int n = base + c * g->color_granularity + p;
            if (!(usage[c] & (1u << p)) || n >= total) continue;
            colors_in_use[n] = p == last ? COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT
                                         : COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
}

uint32_t usage_of(int set, uint32_t code) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : 0xFFFFFFFFu;
}

void mark_colours() {
    palette_reset_used_colors();
    uint32_t usage[64];
    std::memset(usage, 0, sizeof usage);
    const uint32_t h0 = start_h0();
    for (int r = 0; r < BG_ROWS; r++)
        for (int k = 0; k < BG_COLS; k++) {
            uint8_t code, a;
            map_tile((h0 + 256u * r + 2u * k) & 0xFFFF, &code, &a);
            usage[a >> 3] |= usage_of(1, code + 256u * (a & 1));
        }
    mark(1, usage, 32);

    std::memset(usage, 0, sizeof usage);
    for (int offs = 0; spriteram && offs + SPRITE_BYTES <= spriteram_size; offs += SPRITE_BYTES)
        usage[spriteram[offs + 1] & 0x0F] |= usage_of(2, spriteram[offs] + 256u * (spriteram[offs + 1] >> 5));
    mark(2, usage, 16);

    std::memset(usage, 0, sizeof usage);
    for (int i = 0; videoram && colorram && i < videoram_size; i++)
        usage[colorram[i] & 0x3F] |= usage_of(0, videoram[i] + 256u * (colorram[i] >> 6));
    mark(0, usage, 64);
}

void draw_background(Bitmap* bitmap, bool palette_changed) {
    const ClipRect& visible = Machine->drv->visible_area;
    const int32_t h0 = static_cast<int32_t>(start_h0());
    if (h0 != last_h0 || palette_changed) {
        last_h0 = h0;
        sidearms_background_redraws++;
        for (int r = 0; r < BG_ROWS; r++)
            for (int k = 0; k < BG_COLS; k++) {
                uint8_t code, a;
                map_tile((static_cast<uint32_t>(h0) + 256u * r + 2u * k) & 0xFFFF, &code, &a);
                drawgfx(background, Machine->gfx[1], code + 256u * (a & 1), a >> 3u, (a >> 1) & 1, (a >> 2) & 1,
                        32 * k, 32 * r, nullptr, TRANSPARENCY_OPAQUE, 0);
            }
    }
    const uint32_t x = value_of(sidearms_scroll_x), y = value_of(sidearms_scroll_y);
    bitmap_blit(bitmap, background, 0, 0, 64 - static_cast<int>(x & 0x1F), -static_cast<int>(y & 0x1F), &visible,
                TRANSPARENCY_OPAQUE, 0);
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = (spriteram_size / SPRITE_BYTES - 1) * SPRITE_BYTES; offs >= 0; offs -= SPRITE_BYTES) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        int x = s[3] + 256 * ((a >> 4) & 1), y = s[2];
        int flip = 0;
        if (sidearms_flipscreen) {
            x = 496 - x;
            y = 240 - y;
            flip = 1;
        }
        drawgfx(bitmap, Machine->gfx[2], s[0] + 256u * (a >> 5), a & 0x0Fu, flip, flip, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_characters(Bitmap* bitmap) {
    if (!videoram || !colorram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* g = Machine->gfx[0];
    for (int i = videoram_size - 1; i >= 0; i--) {
        const uint32_t code = videoram[i] + 256u * (colorram[i] >> 6);
        // A cell of the transparent pen only leaves nothing to draw.
        if (g && g->pen_usage && g->total_elements > 0 &&
            g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] == 1u << 3)
            continue;
        int col = i % 64, row = i / 64, flip = 0;
        if (sidearms_flipscreen) {
            col = 63 - col;
            row = 31 - row;
            flip = 1;
        }
        drawgfx(bitmap, g, code, colorram[i] & 0x3Fu, flip, flip, 8 * col, 8 * row, &visible, TRANSPARENCY_ONE_PEN, 3);
    }
}

}  // namespace

void sidearms_bankswitch_w(uint32_t, uint32_t data) {
    const uint32_t v = data & 0x0F;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int64_t at = 0x10000 + static_cast<int64_t>(v) * BANK_SIZE;
    if (rom && at + BANK_SIZE <= memory_region_size(MEMREGION_CPU1)) {
        set_memory_bank(1, rom + at);
        return;
    }
    // Past the ROM: the 0xFF page (the window is ROM in the write map, so
    // writes never reach it).
    logerror("%04x: bank %02x past the program ROM\n", active_cpu_pc(), data & 0xFF);
    set_memory_bank(1, memory_ff_page(BANK_SIZE));
}

void sidearms_c804_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    sidearms_flipscreen = (data & 0x80) ? 1 : 0;
}

void sidearms_gfxctrl_w(uint32_t, uint32_t data) {
    sidearms_sprites_on = data & 1;
    sidearms_background_on = (data >> 1) & 1;
}

uint32_t turtship_inputs_r(uint32_t offset) {
    uint32_t v = 0;
    for (int32_t i = 0; i < 8; i++) v |= ((read_input_port(i) >> (offset & 7)) & 1) << i;
    return v;
}

void sidearms_ym2203_irq(int32_t level) { drive_irq_line(1, 0, level ? LINE_ASSERT : LINE_CLEAR); }

int32_t sidearms_video_start() {
    if (generic_vh_start() != 0) return 1;
    background = host_bitmap_alloc(416, Machine->drv->screen_height + 32,
                                   Machine->scrbitmap ? Machine->scrbitmap->depth : 8);
    if (!background) {
        generic_vh_shutdown();
        return 1;
    }
    // A new, blank bitmap: forget the last redraw's position.
    last_h0 = -1;
    return 0;
}

void sidearms_video_stop() {
    host_bitmap_free(background);
    background = nullptr;
    generic_vh_shutdown();
}

void sidearms_draw_screen(Bitmap* bitmap, int32_t) {
    if (!background) return;
    mark_colours();
    const bool changed = palette_apply_changes() != nullptr;
    if (sidearms_background_on)
        draw_background(bitmap, changed);
    else
        bitmap_paint_rect(bitmap, Machine->pens[0], &Machine->drv->visible_area);
    if (sidearms_sprites_on) draw_sprites(bitmap);
    draw_characters(bitmap);
}

void sidearms_reset_state() {
    sidearms_flipscreen = 0;
    sidearms_sprites_on = 0;
    sidearms_background_on = 0;
    sidearms_background_redraws = 0;
    last_h0 = -1;
}
