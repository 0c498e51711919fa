// The Video System boards' video. Tile words: bits 0-10 tile, 11-12 bank
// selector, 13-15 colour. Every read of emulated data stays inside its RAM:
// a sprite's tile-code words stop at the end of the tile-code table, a list
// entry past its list draws nothing and tile codes past a set wrap.
#include "boardvideo/aerofgt.h"

#include <algorithm>
#include <cstring>

#include "core/host.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/word_ram.h"

uint8_t* aerofgt_bg1_ram = nullptr;
int32_t aerofgt_bg1_ram_size = 0;
uint8_t* aerofgt_bg2_ram = nullptr;
int32_t aerofgt_bg2_ram_size = 0;
uint8_t* aerofgt_raster_ram = nullptr;
int32_t aerofgt_raster_ram_size = 0;
uint8_t aerofgt_gfxbank[8] = {};
uint16_t aerofgt_bg1_scrolly = 0, aerofgt_bg2_scrollx = 0, aerofgt_bg2_scrolly = 0;
int aerofgt_sprite_palette_bank = 0, aerofgt_char_palette_bank = 0;
int aerofgt_bg2_tile_offset = 0;
int turbofrc_show_bg2 = 1;
Bitmap* aerofgt_bg1_bitmap = nullptr;
Bitmap* aerofgt_bg2_bitmap = nullptr;

namespace {

constexpr uint32_t LAYER_MAX = 0x2000, RASTER_MAX = 0x1000, SPRITE_LIST_MAX = 0x2000, SPRITE_CODE_MAX = 0x8000;
constexpr uint32_t MAX_TILES = LAYER_MAX / 2;
constexpr uint8_t ZOOM[16] = {0, 7, 14, 20, 25, 30, 34, 38, 42, 46, 49, 52, 54, 57, 59, 61};

uint16_t gfxbank_shadow[2] = {};
uint8_t* bg1_dirty = nullptr;
uint8_t* bg2_dirty = nullptr;

// A RAM's size as the map gave it, at most `most`; 0 when the map has none.
uint32_t bounded(int32_t size, uint32_t most) { return size > 0 ? std::min(uint32_t(size), most) : 0; }

uint16_t masked(uint16_t old, uint32_t data) { return uint16_t((old & (data >> 16)) | (data & 0xFFFF)); }

uint32_t bg1_bytes() { return bounded(aerofgt_bg1_ram_size, LAYER_MAX); }
uint32_t bg2_bytes() { return bounded(aerofgt_bg2_ram_size, LAYER_MAX); }
uint32_t list_bytes() { return bounded(spriteram2_size, SPRITE_LIST_MAX); }
uint32_t raster_bytes() { return bounded(aerofgt_raster_ram_size, RASTER_MAX); }
uint32_t code_bytes() { return bounded(spriteram_size, SPRITE_CODE_MAX); }
uint16_t list_word(uint32_t n) { return word_ram_get(spriteram2, list_bytes(), 2 * n); }
uint16_t raster_word(uint32_t n) { return word_ram_get(aerofgt_raster_ram, raster_bytes(), 2 * n); }

void mark_all(uint8_t* dirty, uint32_t bytes) {
    if (dirty) std::memset(dirty, 1, std::min(bytes / 2, MAX_TILES));
}

void ram_write(uint8_t* ram, uint32_t bytes, uint8_t* dirty, uint32_t offset, uint32_t data) {
    const uint16_t old = word_ram_get(ram, bytes, offset);
    const int32_t w = word_ram_write(ram, bytes, offset, data);
    if (w >= 0 && uint16_t(w) != old && dirty) dirty[(offset / 2) % MAX_TILES] = 1;
}

const GraphicsSet* set(int n) { return Machine && Machine->gfx[n] ? Machine->gfx[n] : nullptr; }

uint32_t bg1_code(uint16_t w, const GraphicsSet* g) {
    const uint32_t code = (w & 0x7FFu) | (uint32_t(aerofgt_gfxbank[(w >> 11) & 3]) << 11);
    return code % uint32_t(g->total_elements);
}
uint32_t bg1_color(uint16_t w) { return (w >> 13) + 8u * uint32_t(aerofgt_char_palette_bank); }
uint32_t bg2_code(uint16_t w, const GraphicsSet* g) {
    const uint32_t code = uint32_t(aerofgt_bg2_tile_offset) + (w & 0x7FFu) + 2048u * aerofgt_gfxbank[4 + ((w >> 11) & 3)];
    return code % uint32_t(g->total_elements);
}

int32_t video_start_common(int width, int height) {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg1_dirty = new (std::nothrow) uint8_t[MAX_TILES];
    bg2_dirty = new (std::nothrow) uint8_t[MAX_TILES];
    aerofgt_bg1_bitmap = host_bitmap_alloc(width, height, depth);
    aerofgt_bg2_bitmap = host_bitmap_alloc(width, height, depth);
    if (!bg1_dirty || !bg2_dirty || !aerofgt_bg1_bitmap || !aerofgt_bg2_bitmap) {
        aerofgt_video_stop();
        return 1;
    }
    std::memset(bg1_dirty, 1, MAX_TILES);
    std::memset(bg2_dirty, 1, MAX_TILES);
    aerofgt_sprite_palette_bank = aerofgt_char_palette_bank = 0;
    return 0;
}

// Colour marking: the layers' colours by pen usage, the sprites' pens 0-14.
void mark_pens(int first, uint32_t mask, bool transparent_15) {
    const int total = Machine->drv->total_colors;
    for (int p = 0; p < 16; p++) {
        if (!(mask & (1u << p))) continue;
        const int c = first + p;
        if (c < 0 || c >= total) continue;
        colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        if (transparent_15 && p == 15) colors_in_use[c] |= COLOR_USE_TRANSPARENT;
    }
}

void mark_layer_colors() {
    const GraphicsSet* g = set(0);
    if (!g || !g->pen_usage || !Machine->drv->gfxdecodeinfo) return;
    uint32_t masks[64] = {};
    for (uint32_t n = 0; aerofgt_bg1_ram && n < bg1_bytes() / 2; n++) {
        const uint16_t w = word_ram_get(aerofgt_bg1_ram, bg1_bytes(), 2 * n);
        masks[bg1_color(w) & 63] |= g->pen_usage[bg1_code(w, g)];
    }
    for (uint32_t n = 0; aerofgt_bg2_ram && n < bg2_bytes() / 2; n++) {
        const uint16_t w = word_ram_get(aerofgt_bg2_ram, bg2_bytes(), 2 * n);
        masks[16 + (w >> 13)] |= g->pen_usage[bg2_code(w, g)];
    }
    const int base = Machine->drv->gfxdecodeinfo[0].color_codes_start;
    for (int k = 0; k < 64; k++)
        if (masks[k]) mark_pens(base + 16 * k, masks[k], k >= 16);
}

int decode_color_start(int entry) {
    const GraphicsDecodeEntry* d = Machine->drv->gfxdecodeinfo;
    for (int i = 0; i <= entry; i++)
        if (!d || d[i].region < 0) return -1;
    return d[entry].color_codes_start;
}

void mark_aerofgt_sprite_colors() {
    if (!spriteram2) return;
    uint32_t used[2] = {};
    for (uint32_t i = 0; i < 1024 && i < list_bytes() / 2; i++) {
        const uint16_t e = list_word(i);
        if (e & 0x8000) break;
        const uint32_t at = 4 * (e & 0x3FFu);
        used[(list_word(at + 3) >> 13) & 1] |= 1u << ((list_word(at + 2) >> 8) & 15);
    }
    for (int s = 0; s < 2; s++) {
        const int first = decode_color_start(1 + s);
        if (first < 0) continue;
        for (int c = 0; c < 16; c++)
            if (used[s] & (1u << c)) mark_pens(first + 16 * c, 0x7FFF, false);
    }
}

void mark_turbofrc_sprite_colors() {
    if (!spriteram2) return;
    for (int list = 0; list < 2; list++) {
        if (list == 1 && list_bytes() <= 0x400) break;
        const GraphicsSet* g = set(1 + list);
        const int first = decode_color_start(1 + list);
        if (!g || first < 0 || g->total_colors <= 0) continue;
        const uint32_t base = 512u * list;
        for (uint32_t at = base + 4u * list_word(base + 510); at + 4 <= base + 508; at += 4) {
            const uint32_t c = (uint32_t(aerofgt_sprite_palette_bank) * 16 + (list_word(at + 2) & 15)) %
                               uint32_t(g->total_colors);
            mark_pens(first + 16 * int(c), 0x7FFF, false);
        }
    }
}

// The frame's common start: colours, then the dirty tiles redrawn, last first.
void redraw_layer(const uint8_t* ram, uint32_t bytes, uint8_t* dirty, Bitmap* bm, bool second) {
    const GraphicsSet* g = set(0);
    if (!ram || !dirty || !bm || !g) return;
    const ClipRect all{0, bm->width - 1, 0, bm->height - 1};
    for (uint32_t n = std::min(bytes / 2, MAX_TILES); n-- > 0;) {
        if (!dirty[n]) continue;
        dirty[n] = 0;
        const uint16_t w = word_ram_get(ram, bytes, 2 * n);
        const uint32_t code = second ? bg2_code(w, g) : bg1_code(w, g);
        const uint32_t color = second ? 16u + (w >> 13) : bg1_color(w);
        drawgfx(bm, g, code, color % uint32_t(g->total_colors), 0, 0, int(n % 64) * 8, int(n / 64) * 8, &all,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void frame_start(bool aero_sprites, bool pspikes) {
    palette_reset_used_colors();
    if (colors_in_use) {
        mark_layer_colors();
        if (aero_sprites)
            mark_aerofgt_sprite_colors();
        else
            mark_turbofrc_sprite_colors();
    }
    if (palette_apply_changes()) {
        mark_all(bg1_dirty, bg1_bytes());
        if (!pspikes) mark_all(bg2_dirty, bg2_bytes());
    }
    redraw_layer(aerofgt_bg1_ram, bg1_bytes(), bg1_dirty, aerofgt_bg1_bitmap, false);
    redraw_layer(aerofgt_bg2_ram, bg2_bytes(), bg2_dirty, aerofgt_bg2_bitmap, true);
}

// One sprite: rows and columns of tiles from the tile-code words at `code`,
// stopping at the end of the table.
struct Sprite {
    int x, y, rows, cols, zx, zy, flipx, flipy;
    uint32_t color, code;  // code: index of the first tile-code word
};

void draw_sprite(Bitmap* bitmap, const Sprite& s, bool turbo) {
    const int sx = ZOOM[s.zx & 15] / 8, sy = ZOOM[s.zy & 15] / 8;
    const ClipRect* clip = &Machine->drv->visible_area;
    const uint32_t words = code_bytes() / 2;
    uint32_t code = s.code;
    int pad = 0;
    if (turbo) pad = s.cols == 3 ? 1 : s.cols == 5 ? 3 : s.cols == 6 ? 2 : s.cols == 7 ? 1 : 0;
    for (int k = 0; k < s.rows; k++) {
        const int kk = s.flipy ? s.rows - 1 - k : k;
        const int y = ((s.y + 16 + (16 - sy) * kk) & 0x1FF) - 16;
        for (int l = 0; l < s.cols; l++) {
            if (code >= words || !spriteram) return;
            const int ll = s.flipx ? s.cols - 1 - l : l;
            const int x = ((s.x + 16 + (16 - sx) * ll) & 0x1FF) - 16;
            const uint16_t cw = word_ram_get(spriteram, code_bytes(), 2 * code);
            const GraphicsSet* g = set(2 * code < 0x4000 ? 1 : 2);
            code++;
            if (!g || g->total_elements <= 0 || g->total_colors <= 0) continue;
            const uint32_t tile = (turbo ? cw & 0x3FFFu : cw & 0x1FFFu) % uint32_t(g->total_elements);
            const uint32_t color = s.color % uint32_t(g->total_colors);
            if (sx || sy)
                drawgfx_scaled(bitmap, g, tile, color, s.flipx, s.flipy, x, y, clip, TRANSPARENCY_ONE_PEN, 15,
                               (16 - sx) << 12, (16 - sy) << 12);
            else
                drawgfx(bitmap, g, tile, color, s.flipx, s.flipy, x, y, clip, TRANSPARENCY_ONE_PEN, 15);
        }
        code += uint32_t(pad);
    }
}

void aerofgt_draw_sprites(Bitmap* bitmap, int priority) {
    if (!spriteram2) return;
    for (uint32_t i = 0; i < 1024 && i < list_bytes() / 2; i++) {
        const uint16_t e = list_word(i);
        if (e & 0x8000) break;
        const uint32_t at = 4 * (e & 0x3FFu);
        const uint16_t w0 = list_word(at), w1 = list_word(at + 1), w2 = list_word(at + 2), w3 = list_word(at + 3);
        if (((w2 >> 12) & 3) != priority) continue;
        const Sprite s{w1 & 0x1FF, w0 & 0x1FF, ((w0 >> 9) & 7) + 1, ((w1 >> 9) & 7) + 1, w1 >> 12, w0 >> 12,
                       (w2 >> 14) & 1, (w2 >> 15) & 1, uint32_t(w2 >> 8) & 15, w3 & 0x3FFFu};
        draw_sprite(bitmap, s, false);
    }
}

// list + 2 x priority: lists 0 and 1, priorities 0 and 1.
void turbofrc_draw_sprites(Bitmap* bitmap, int chip_priority) {
    const int list = chip_priority & 1, priority = chip_priority >> 1;
    if (!spriteram2 || (list == 1 && list_bytes() <= 0x400)) return;
    const uint32_t base = 512u * uint32_t(list);
    for (uint32_t at = base + 4u * list_word(base + 510); at + 4 <= base + 508; at += 4) {
        const uint16_t w0 = list_word(at), w1 = list_word(at + 1), w2 = list_word(at + 2), w3 = list_word(at + 3);
        if (((w2 >> 4) & 1) != priority) continue;
        const Sprite s{w1 & 0x1FF,
                       w0 & 0x1FF,
                       ((w2 >> 12) & 7) + 1,
                       ((w2 >> 8) & 7) + 1,
                       w1 >> 12,
                       w0 >> 12,
                       (w2 >> 11) & 1,
                       (w2 >> 15) & 1,
                       (uint32_t(aerofgt_sprite_palette_bank) << 4) | (w2 & 15u),
                       (w3 & 0x1FFFu) + (list ? 0x2000u : 0u)};
        draw_sprite(bitmap, s, true);
    }
}

}  // namespace

uint32_t aerofgt_bg1_ram_r(uint32_t offset) { return word_ram_get(aerofgt_bg1_ram, bg1_bytes(), offset); }
void aerofgt_bg1_ram_w(uint32_t offset, uint32_t data) {
    ram_write(aerofgt_bg1_ram, bg1_bytes(), bg1_dirty, offset, data);
}
uint32_t aerofgt_bg2_ram_r(uint32_t offset) { return word_ram_get(aerofgt_bg2_ram, bg2_bytes(), offset); }
void aerofgt_bg2_ram_w(uint32_t offset, uint32_t data) {
    ram_write(aerofgt_bg2_ram, bg2_bytes(), bg2_dirty, offset, data);
}
uint32_t aerofgt_sprite_index_r(uint32_t offset) { return word_ram_get(spriteram2, list_bytes(), offset); }
void aerofgt_sprite_index_w(uint32_t offset, uint32_t data) { word_ram_write(spriteram2, list_bytes(), offset, data); }
uint32_t aerofgt_spriteram_r(uint32_t offset) { return word_ram_get(spriteram, code_bytes(), offset); }
void aerofgt_spriteram_w(uint32_t offset, uint32_t data) { word_ram_write(spriteram, code_bytes(), offset, data); }
uint32_t aerofgt_raster_ram_r(uint32_t offset) { return word_ram_get(aerofgt_raster_ram, raster_bytes(), offset); }
void aerofgt_raster_ram_w(uint32_t offset, uint32_t data) {
    word_ram_write(aerofgt_raster_ram, raster_bytes(), offset, data);
}

void aerofgt_bg1_scrolly_w(uint32_t, uint32_t data) { aerofgt_bg1_scrolly = masked(aerofgt_bg1_scrolly, data); }
void aerofgt_bg2_scrollx_w(uint32_t, uint32_t data) { aerofgt_bg2_scrollx = masked(aerofgt_bg2_scrollx, data); }
void aerofgt_bg2_scrolly_w(uint32_t, uint32_t data) { aerofgt_bg2_scrolly = masked(aerofgt_bg2_scrolly, data); }

void pspikes_palette_bank_w(uint32_t, uint32_t data) {
    aerofgt_sprite_palette_bank = int(data & 3);
    aerofgt_char_palette_bank = int((data >> 2) & 7);
}

void pspikes_gfxbank_w(uint32_t, uint32_t data) {
    const uint8_t hi = uint8_t(((data & 0xFF) >> 4) * 2), lo = uint8_t((data & 0xF) * 2);
    aerofgt_gfxbank[0] = hi;
    aerofgt_gfxbank[1] = uint8_t(hi + 1);
    aerofgt_gfxbank[2] = lo;
    aerofgt_gfxbank[3] = uint8_t(lo + 1);
}

void turbofrc_gfxbank_w(uint32_t offset, uint32_t data) {
    const uint32_t i = (offset / 2) & 1;
    const uint16_t w = masked(gfxbank_shadow[i], data);
    if (w == gfxbank_shadow[i]) return;
    gfxbank_shadow[i] = w;
    for (uint32_t j = 0; j < 4; j++) aerofgt_gfxbank[4 * i + j] = uint8_t((w >> (4 * j)) & 0xF);
    if (i == 0)
        mark_all(bg1_dirty, bg1_bytes());
    else
        mark_all(bg2_dirty, bg2_bytes());
}

void aerofgt_gfxbank_w(uint32_t offset, uint32_t data) {
    const uint32_t o = offset & 6;
    const uint16_t old = uint16_t(aerofgt_gfxbank[o] << 8 | aerofgt_gfxbank[o + 1]);
    const uint16_t w = masked(old, data);
    if (w == old) return;
    aerofgt_gfxbank[o] = uint8_t(w >> 8);
    aerofgt_gfxbank[o + 1] = uint8_t(w);
    if (o < 4)
        mark_all(bg1_dirty, bg1_bytes());
    else
        mark_all(bg2_dirty, bg2_bytes());
}

int32_t pspikes_video_start() {
    aerofgt_bg2_tile_offset = 0;
    aerofgt_bg2_ram = nullptr;  // no layer 2 on this board
    aerofgt_bg2_ram_size = 0;
    return video_start_common(512, 256);
}
int32_t turbofrc_video_start() {
    aerofgt_bg2_tile_offset = 0x9C;
    return video_start_common(512, 512);
}
int32_t aerofgtb_video_start() {
    aerofgt_bg2_tile_offset = 0x4000;
    return video_start_common(512, 512);
}
int32_t aerofgt_video_start() {
    aerofgt_bg2_tile_offset = 0;
    return video_start_common(512, 512);
}

void aerofgt_video_stop() {
    delete[] bg1_dirty;
    delete[] bg2_dirty;
    bg1_dirty = bg2_dirty = nullptr;
    if (aerofgt_bg1_bitmap) host_bitmap_free(aerofgt_bg1_bitmap);
    if (aerofgt_bg2_bitmap) host_bitmap_free(aerofgt_bg2_bitmap);
    aerofgt_bg1_bitmap = aerofgt_bg2_bitmap = nullptr;
}

void aerofgt_video_update(Bitmap* bitmap, int32_t) {
    frame_start(true, false);
    const ClipRect* clip = &Machine->drv->visible_area;
    if (aerofgt_bg1_bitmap) {
        const int x = 18 - raster_word(0), y = -int(aerofgt_bg1_scrolly);
        bitmap_blit_scrolled(bitmap, aerofgt_bg1_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
    }
    aerofgt_draw_sprites(bitmap, 0);
    aerofgt_draw_sprites(bitmap, 1);
    if (aerofgt_bg2_bitmap) {
        const int x = 20 - raster_word(0x200), y = -int(aerofgt_bg2_scrolly);
        bitmap_blit_scrolled(bitmap, aerofgt_bg2_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_ONE_PEN,
                             transparent_platform_pen);
    }
    aerofgt_draw_sprites(bitmap, 2);
    aerofgt_draw_sprites(bitmap, 3);
}

void turbofrc_video_update(Bitmap* bitmap, int32_t) {
    if (input_code_pressed_once(KEYCODE_SPACE)) turbofrc_show_bg2 = !turbofrc_show_bg2;
    frame_start(false, false);
    const ClipRect* clip = &Machine->drv->visible_area;
    if (aerofgt_bg1_bitmap) {
        // Every row takes the same scroll: one band draws the same picture.
        const int x = 11 - int(raster_word(7)), y = -int(aerofgt_bg1_scrolly) - 2;
        bitmap_blit_scrolled(bitmap, aerofgt_bg1_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
    }
    turbofrc_draw_sprites(bitmap, 0);
    turbofrc_draw_sprites(bitmap, 1);
    if (turbofrc_show_bg2 && aerofgt_bg2_bitmap) {
        const int x = 7 - int(aerofgt_bg2_scrollx), y = -int(aerofgt_bg2_scrolly) - 2;
        bitmap_blit_scrolled(bitmap, aerofgt_bg2_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_ONE_PEN,
                             transparent_platform_pen);
    }
    turbofrc_draw_sprites(bitmap, 2);
    turbofrc_draw_sprites(bitmap, 3);
}

void pspikes_video_update(Bitmap* bitmap, int32_t) {
    frame_start(false, true);
    if (aerofgt_bg1_bitmap) {
        int rows[256];
        for (int i = 0; i < 256; i++) rows[(aerofgt_bg1_scrolly + i) & 0xFF] = -int(raster_word(uint32_t(i)));
        const int y = -int(aerofgt_bg1_scrolly);
        bitmap_blit_scrolled(bitmap, aerofgt_bg1_bitmap, 256, rows, 1, &y, &Machine->drv->visible_area,
                             TRANSPARENCY_OPAQUE, 0);
    }
    turbofrc_draw_sprites(bitmap, 0);
    turbofrc_draw_sprites(bitmap, 2);
}

void aerofgt_video_reset_for_test() {
    std::memset(aerofgt_gfxbank, 0, sizeof aerofgt_gfxbank);
    gfxbank_shadow[0] = gfxbank_shadow[1] = 0;
    aerofgt_bg1_scrolly = aerofgt_bg2_scrollx = aerofgt_bg2_scrolly = 0;
    aerofgt_sprite_palette_bank = aerofgt_char_palette_bank = 0;
    turbofrc_show_bg2 = 1;
}
