// Pac-Land video (see pacland.h).
#include "boardvideo/pacland.h"

#include "boardvideo/namco_cells.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

constexpr int BANDS = 32;
constexpr uint32_t HOLE_COLOUR = 127;         // sprite pens that cut through the foreground
constexpr uint32_t TRANSPARENT_COLOUR = 255;

Bitmap* bg_bitmap = nullptr;
Bitmap* fg_bitmap = nullptr;
int32_t fg_scroll = 0;
int32_t bg_scroll = 0;
int32_t palette_bank = -1;  // none loaded yet

constexpr ClipRect SPRITE_CLIP{24, 311, 40, 231};

uint32_t tile_code(const uint8_t* e) { return e[0] | (e[1] & 1u) << 8; }

// Redraws the dirty entries of one layer (0 foreground, 1 background) into
// its bitmap.
void update_layer(int layer) {
    Bitmap* target = layer ? bg_bitmap : fg_bitmap;
    const GraphicsSet* set = Machine->gfx[layer ? 1 : 0];
    if (!target || !set || !videoram || !video_dirty_cells) return;
    const int base = layer * 0x1000;
    for (int offs = 0; offs < 0x1000; offs += 2) {
        uint8_t* dirty = video_dirty_cells + base + offs;
        if (!dirty[0] && !dirty[1]) continue;
        dirty[0] = dirty[1] = 0;
        const uint8_t* e = videoram + base + offs;
        const uint32_t code = tile_code(e);
        const uint32_t colour = layer ? ((e[1] >> 1) & 0x1F) | ((code & 0x1C0) >> 1)
                                      : ((e[1] >> 1) & 0x0F) | ((code & 0x1E0) >> 1);
        const int col = (offs / 2) % 64, row = offs / 128;
        drawgfx(target, set, code, colour, (e[1] >> 6) & 1, (e[1] >> 7) & 1, col * 8, row * 8, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
}

// The five top and three bottom bands stay put; the others take `scroll`.
void band_scrolls(int* out, int fixed, int scroll) {
    for (int k = 0; k < BANDS; k++) out[k] = (k < 5 || k > 28) ? fixed : scroll;
}

// One group of the 128 sprites: group 0 the ordinary pens, 1 the pens of
// colour 240 and up, 2 the pens of colour 127.
void draw_sprites(Bitmap* bitmap, int group) {
    if (!spriteram) return;
    const uint8_t* r1 = spriteram;
    const uint8_t* r2 = spriteram + 0x800;
    const uint8_t* r3 = spriteram + 0x1000;
    for (int o = 0; o < 256; o += 2) {
        const GraphicsSet* set = Machine->gfx[2 + (r3[o] >> 7)];
        if (!set) continue;
        const uint32_t code = r1[o];
        const uint32_t colour = (r1[o + 1] & 0x3Fu) + 64u * static_cast<uint32_t>(group);
        const int x = r2[o + 1] + (r3[o + 1] & 1) * 256 - 48;
        const int y = 233 - r2[o];
        const int fx = r3[o] & 1, fy = (r3[o] >> 1) & 1;
        const int wide = (r3[o] >> 2) & 1, tall = (r3[o] >> 3) & 1;
        const uint32_t base = code & ~static_cast<uint32_t>(wide | tall << 1);
        for (int i = 0; i <= tall; i++)
            for (int j = 0; j <= wide; j++) {
                const uint32_t cell = base + static_cast<uint32_t>(2 * (fy ? tall - i : i) + (fx ? wide - j : j));
                drawgfx(bitmap, set, cell, colour, fx, fy, x + 16 * j, y - 16 * tall + 16 * i, &SPRITE_CLIP,
                        TRANSPARENCY_ONE_COLOR, TRANSPARENT_COLOUR);
            }
    }
}

// The foreground tiles with the priority bit, drawn where they show on the
// screen (the scrolled bands wrap at 512).
void draw_priority_tiles(Bitmap* bitmap) {
    const GraphicsSet* set = Machine->gfx[0];
    if (!set || !videoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = 0; offs < 0x1000; offs += 2) {
        const uint8_t* e = videoram + offs;
        if (!(e[1] & 0x20)) continue;
        const uint32_t code = tile_code(e);
        const uint32_t colour = ((e[1] >> 1) & 0x0F) | ((code & 0x1E0) >> 1);
        int x = ((offs / 2) % 64) * 8 - (offs >= 640 && offs <= 3711 ? fg_scroll : 0);
        if (x < -8) x += 512;
        drawgfx(bitmap, set, code, colour, (e[1] >> 6) & 1, (e[1] >> 7) & 1, x, (offs / 128) * 8, &visible,
                TRANSPARENCY_ONE_COLOR, TRANSPARENT_COLOUR);
    }
}

}  // namespace

// The colour table; the colours themselves come from the palette bank the
// program selects. Sprite colour codes 0-63 draw the ordinary pens (colour
// 127 left out), 64-127 only the pens of colour 240 and up, 128-191 only the
// pens of colour 127.
void pacland_palette_setup(uint8_t*, uint16_t* colortable, const uint8_t* prom) {
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x1400) return;
    for (int i = 0; i < 1024; i++) {
        const uint16_t v = prom[0x800 + i];
        const uint16_t g0 = v == HOLE_COLOUR ? TRANSPARENT_COLOUR : v;
        colortable[2048 + i] = g0;
        colortable[3072 + i] = g0 >= 240 ? g0 : TRANSPARENT_COLOUR;
        colortable[4096 + i] = v == HOLE_COLOUR ? HOLE_COLOUR : TRANSPARENT_COLOUR;
    }
    for (int k = 0; k < 1024; k++) {
        colortable[k] = prom[0xC00 + k] == HOLE_COLOUR ? TRANSPARENT_COLOUR : prom[0xC00 + k];
        colortable[1024 + k] = prom[0x1000 + k];
    }
    if (colors_in_use) {
        for (int i = 0; i < 256; i++) colors_in_use[i] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        colors_in_use[TRANSPARENT_COLOUR] |= COLOR_USE_TRANSPARENT;
    }
}

void pacland_palette_bank_set(int bank) {
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    if (bank != palette_bank && prom && memory_region_size(MEMREGION_PROMS) >= 0x800) {
        palette_bank = bank;
        for (int i = 0; i < 256; i++) {
            const uint8_t r = prom[bank * 256 + i], s = prom[0x400 + bank * 256 + i];
            palette_change_color(i, prom_level4(r & 0x0F), prom_level4(r >> 4), prom_level4(s & 0x0F));
        }
    }
    palette_change_color(static_cast<int>(HOLE_COLOUR), 8, 8, 8);
}

int32_t pacland_video_start() {
    fg_scroll = bg_scroll = 0;
    palette_bank = -1;
    if (generic_vh_start() != 0) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = host_bitmap_alloc(512, 256, depth);
    fg_bitmap = host_bitmap_alloc(512, 256, depth);
    if (!bg_bitmap || !fg_bitmap) {
        pacland_video_stop();
        return 1;
    }
    return 0;
}

void pacland_video_stop() {
    host_bitmap_free(bg_bitmap);
    host_bitmap_free(fg_bitmap);
    bg_bitmap = fg_bitmap = nullptr;
    generic_vh_shutdown();
}

// The byte written, plus 256 when written at the odd address.
void pacland_scroll0_w(uint32_t offset, uint32_t data) {
    fg_scroll = static_cast<int32_t>((data & 0xFF) + 256 * (offset & 1));
}
void pacland_scroll1_w(uint32_t offset, uint32_t data) {
    bg_scroll = static_cast<int32_t>((data & 0xFF) + 256 * (offset & 1));
}

void pacland_video_update(Bitmap* bitmap, int32_t) {
    Bitmap* comp = video_temp_bitmap;
    if (!bg_bitmap || !fg_bitmap || !comp) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint32_t hole_pen = Machine->pens[HOLE_COLOUR];
    int scroll[BANDS];

    if (palette_apply_changes()) generic_mark_all_dirty();

    update_layer(1);
    band_scrolls(scroll, 2, 2 - bg_scroll);
    bitmap_blit_scrolled(bitmap, bg_bitmap, BANDS, scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    // Foreground under the sprites, holed by their colour-127 pens.
    update_layer(0);
    bitmap_paint_rect(comp, hole_pen, nullptr);
    band_scrolls(scroll, 0, -fg_scroll);
    bitmap_blit_scrolled(comp, fg_bitmap, BANDS, scroll, 0, nullptr, &visible, TRANSPARENCY_ONE_COLOR,
                         TRANSPARENT_COLOUR);
    draw_sprites(comp, 2);
    bitmap_blit(bitmap, comp, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_COLOR, HOLE_COLOUR);
    draw_sprites(bitmap, 0);

    // Priority tiles over the sprites, holed the same way; then the pens
    // that stay on top.
    bitmap_paint_rect(comp, hole_pen, nullptr);
    draw_priority_tiles(comp);
    draw_sprites(comp, 2);
    bitmap_blit(bitmap, comp, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_COLOR, HOLE_COLOUR);
    draw_sprites(bitmap, 1);
}
