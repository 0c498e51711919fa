// Caveman Ninja video.
#include "boardvideo/cninja.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "boardvideo/deco68k.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Builds each frame from four tile playfields and a buffered sprite list. RAM writes store the
// word and invalidate the tile it describes, while control and line scroll writes are just stored
// and take effect when cninja_draw_screen reads them. That function sets flip, tile banks and
// scroll, fetches tiles, settles the palette, paints, and then copies the layers with sprites
// between them. Three playfields share one tile callback, which gets its source through file-level
// variables, so they must be fetched through the fetch helper. cninja_video_start has to succeed
// first; without the tilemaps a frame draws nothing.
uint8_t* cninja_pf1_ram = nullptr;
uint8_t* cninja_pf2_ram = nullptr;
uint8_t* cninja_pf3_ram = nullptr;
uint8_t* cninja_pf4_ram = nullptr;
uint8_t* cninja_pf1_linescroll = nullptr;
uint8_t* cninja_pf2_linescroll = nullptr;
uint8_t* cninja_pf3_linescroll = nullptr;
uint8_t* cninja_pf4_linescroll = nullptr;
uint16_t cninja_pf12_control[8];
uint16_t cninja_pf34_control[8];
uint8_t* cninja_sprite_buffer = nullptr;
Tilemap* cninja_pf_tilemap[4] = {};
int cninja_flip_screen = 0;
int cninja_pf3_gfx = 2, cninja_pf4_gfx = 1;
bool cninja_is_stoneage = false;

namespace {

constexpr size_t SPRITE_BYTES = 2048;

// These three are the arguments of cninja_pf_tile_info, whose signature has room for a column and
// a row only. fetch sets them before each map.
int tile_gfx = 3;
const uint8_t* tile_ram = nullptr;
int tile_colour_offset = 0;

// True only if the store was accepted and the word really changed, so rewriting the same value
// does not cost a tile redraw.
bool changed_store(uint8_t* ram, uint32_t offset, uint32_t data) {
    const uint16_t old = deco_ram_word(ram, CNINJA_PF_BYTES, offset);
    return deco_ram_store(ram, CNINJA_PF_BYTES, offset, data) && deco_ram_word(ram, CNINJA_PF_BYTES, offset) != old;
}

void invalidate_paged(int map, uint32_t offset) {
    if (!cninja_pf_tilemap[map]) return;
    // The RAM is two pages of 32 x 32 words, the second being columns 32-63. Offset 0x842 is 0x42
    // into page two: column 33, row 1. This must stay the inverse of the offset worked out in
    // cninja_pf_tile_info.
    offset &= 0xFFE;
    if (offset < 2048)
        tilemap_invalidate_tile(cninja_pf_tilemap[map], static_cast<int>((offset & 0x3F) / 2), static_cast<int>(offset / 64));
    else
        tilemap_invalidate_tile(cninja_pf_tilemap[map], 32 + static_cast<int>(((offset - 2048) & 0x3F) / 2),
                                static_cast<int>((offset - 2048) / 64));
}

uint16_t scroll_word(const uint8_t* ram, int i) { return deco_ram_word(ram, CNINJA_LINESCROLL_BYTES, 2u * i); }

// Row scroll, column scroll (first_col: the first column it sets) or a
// whole-layer scroll.
void set_scroll(Tilemap* t, bool rows_on, bool cols_on, int first_col, int tall, uint16_t x, uint16_t y, int g,
                const uint8_t* rs) {
    if (rows_on) {
        // The shift sets the strip height: with tall = 256 and g = 3 there are 32 strips of 8
        // lines. Row scroll wins when both modes are on.
        const int n = tall >> (g & 7);
        tilemap_change_scroll_cols(t, 1);
        tilemap_change_scroll_rows(t, n);
        tilemap_change_scrolly(t, 0, y);
        for (int i = 0; i < n; i++) tilemap_change_scrollx(t, i, static_cast<uint16_t>(x + scroll_word(rs, i)));
    } else if (cols_on) {
        tilemap_change_scroll_rows(t, 1);
        tilemap_change_scroll_cols(t, 64);
        tilemap_change_scrollx(t, 0, x);
        // Column offsets start at word 512 of the scroll RAM, after the row offsets, and word 512
        // belongs to first_col. Columns before first_col are not set here.
        for (int c = first_col; c < 64; c++)
            tilemap_change_scrolly(t, c, static_cast<uint16_t>(y + scroll_word(rs, 512 + c - first_col)));
    } else {
        tilemap_change_scroll_rows(t, 1);
        tilemap_change_scroll_cols(t, 1);
        tilemap_change_scrollx(t, 0, x);
        tilemap_change_scrolly(t, 0, y);
    }
}

// Points the shared callback at one playfield and fetches it at once, since the next call
// overwrites the settings.
void fetch(int map, int gfx, const uint8_t* ram, int colour_offset) {
    tile_gfx = gfx;
    tile_ram = ram;
    tile_colour_offset = colour_offset;
    tilemap_fetch_tiles(cninja_pf_tilemap[map]);
}

uint16_t sprite_word(int entry, int w) {
    return deco_ram_word(cninja_sprite_buffer, SPRITE_BYTES, static_cast<uint32_t>(8 * entry + 2 * w));
}

// Nine-bit two's complement: 0x0FF is 255, 0x100 is -256 and 0x1F0 is -16.
int signed9(uint16_t w) {
    const int v = w & 0x1FF;
    return v >= 256 ? v - 512 : v;
}

// Collects the pens used by each of the 16 sprite colours and flags them from colour 768 up. The
// tests for empty and off-screen entries match draw_sprites, but flashing sprites are counted in
// both frame phases, so their colours stay in use while they are hidden.
void mark_sprite_colours() {
    const GraphicsSet* g = Machine->gfx[4];
    if (!g || g->total_elements <= 0 || !colors_in_use || !cninja_sprite_buffer) return;
    uint32_t masks[16] = {};
    const uint32_t elements = static_cast<uint32_t>(g->total_elements);
    for (int i = 0; i < 256; i++) {
        const uint32_t code = sprite_word(i, 1) & 0x3FFFu;
        if (!code || signed9(sprite_word(i, 2)) < -16) continue;
        const uint32_t h = 1u << ((sprite_word(i, 0) >> 9) & 3);
        // Tall sprites start at a multiple of their height, so the low code bits are dropped; the
        // modulo keeps the tile number inside the set.
        const uint32_t base = code & ~(h - 1);
        for (uint32_t k = 0; k < h; k++)
            masks[(sprite_word(i, 2) >> 9) & 15] |= g->pen_usage ? g->pen_usage[(base + k) % elements] : ~0u;
    }
    // Pen 0 is skipped because the sprites are drawn with it transparent.
    for (int c = 0; c < 16; c++)
        for (int p = 1; p < 16; p++)
            if (masks[c] & (1u << p)) colors_in_use[768 + 16 * c + p] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

// Draws one priority group: pass 0 takes the entries with bit 0x4000 of word 2 set, pass 1 the
// rest. Entries go in rising order, so later ones cover earlier ones.
void draw_sprites(Bitmap* bitmap, int pass) {
    const GraphicsSet* g = Machine->gfx[4];
    if (!g || !cninja_sprite_buffer) return;
    const bool odd = (current_frame_number() & 1) != 0;
    for (int i = 0; i < 256; i++) {
        const uint16_t w0 = sprite_word(i, 0), w2 = sprite_word(i, 2);
        const uint32_t code = sprite_word(i, 1) & 0x3FFFu;
        if (!code) continue;
        if ((pass == 0) != ((w2 & 0x4000) != 0)) continue;
        // A sprite with bit 0x1000 flashes by being left out on odd frames.
        if ((w0 & 0x1000) && odd) continue;
        const int x = signed9(w2), y = signed9(w0);
        // Such a sprite lies wholly off the side: past x = 256 upright, or left of 0 when flipped.
        if (x < -16) continue;
        // m is the height in tiles less one: 0, 1, 3 or 7. Size bits of 2 give m = 3, so code
        // 0x123 starts at tile 0x120.
        const int m = (1 << ((w0 >> 9) & 3)) - 1;
        const uint32_t base = code & ~static_cast<uint32_t>(m);
        const bool flipx = (w0 & 0x2000) != 0, flipy = (w0 & 0x4000) != 0;
        for (int k = 0; k <= m; k++) {
            // A vertical flip must reverse the order of the tiles as well as flip each one.
            const uint32_t c = flipy ? base + static_cast<uint32_t>(m - k) : base + static_cast<uint32_t>(k);
            if (cninja_flip_screen)
                drawgfx(bitmap, g, c, (w2 >> 9) & 15, !flipx, !flipy, x, y + 16 * m - 16 * k,
                        &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
            else
                drawgfx(bitmap, g, c, (w2 >> 9) & 15, flipx, flipy, 240 - x, 240 - y - 16 * m + 16 * k,
                        &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

// Stoneage shifts three scroll registers on whole-word writes.
uint32_t stoneage_adjust(uint32_t offset, uint32_t data, int at2, int at6) {
    // A nonzero upper half marks a partial write, which is passed on unchanged.
    if (!cninja_is_stoneage || (data >> 16) != 0) return data;
    int delta = 0;
    if ((offset & ~1u) == 2) delta = at2;
    if ((offset & ~1u) == 6) delta = at6;
    // The sum wraps within 16 bits: data 1 with a delta of -2 becomes 0xFFFF.
    return (data + static_cast<uint32_t>(delta)) & 0xFFFF;
}

}  // namespace

void cninja_pf12_control_w(uint32_t offset, uint32_t data) {
    // Byte offsets 2 and 6 are registers 1 and 3, the x scrolls of the two playfields in this
    // bank.
    deco_keep_store(cninja_pf12_control[(offset / 2) & 7], stoneage_adjust(offset, data, -2, 10));
}
void cninja_pf34_control_w(uint32_t offset, uint32_t data) {
    deco_keep_store(cninja_pf34_control[(offset / 2) & 7], stoneage_adjust(offset, data, 0, 10));
}

uint32_t cninja_pf1_ram_r(uint32_t offset) { return deco_ram_word(cninja_pf1_ram, CNINJA_PF_BYTES, offset); }
void cninja_pf1_ram_w(uint32_t offset, uint32_t data) {
    if (changed_store(cninja_pf1_ram, offset, data) && cninja_pf_tilemap[0])
        tilemap_invalidate_tile(cninja_pf_tilemap[0], static_cast<int>((offset & 0x7F) / 2),
                                static_cast<int>((offset & 0xFFF) / 128));
}
void cninja_pf2_ram_w(uint32_t offset, uint32_t data) {
    if (changed_store(cninja_pf2_ram, offset, data)) invalidate_paged(1, offset);
}
void cninja_pf3_ram_w(uint32_t offset, uint32_t data) {
    if (changed_store(cninja_pf3_ram, offset, data)) invalidate_paged(2, offset);
}
void cninja_pf4_ram_w(uint32_t offset, uint32_t data) {
    if (changed_store(cninja_pf4_ram, offset, data)) invalidate_paged(3, offset);
}
// Line scroll writes invalidate nothing, since set_scroll reads the RAM again each frame.
void cninja_pf1_linescroll_w(uint32_t o, uint32_t d) { deco_ram_store(cninja_pf1_linescroll, CNINJA_LINESCROLL_BYTES, o, d); }
void cninja_pf2_linescroll_w(uint32_t o, uint32_t d) { deco_ram_store(cninja_pf2_linescroll, CNINJA_LINESCROLL_BYTES, o, d); }
void cninja_pf3_linescroll_w(uint32_t o, uint32_t d) { deco_ram_store(cninja_pf3_linescroll, CNINJA_LINESCROLL_BYTES, o, d); }
void cninja_pf4_linescroll_w(uint32_t o, uint32_t d) { deco_ram_store(cninja_pf4_linescroll, CNINJA_LINESCROLL_BYTES, o, d); }
uint32_t cninja_pf3_linescroll_r(uint32_t o) { return deco_ram_word(cninja_pf3_linescroll, CNINJA_LINESCROLL_BYTES, o); }

// Colour n: word 0 blue, word 1 red (low byte) and green (high byte).
void cninja_palette_w(uint32_t offset, uint32_t data) {
    if (!Machine->drv) return;
    const int32_t size = Machine->drv->total_colors * 4;
    if (!deco_ram_store(palette_ram, size, offset, data)) return;
    // Either half of the entry may have been written, so the colour is rebuilt from both words.
    // Offset 10 belongs to colour 2, read from offsets 8 and 10.
    offset &= ~3u;
    const uint16_t b = deco_ram_word(palette_ram, size, offset), rg = deco_ram_word(palette_ram, size, offset + 2);
    palette_change_color(static_cast<int>(offset / 4), static_cast<uint8_t>(rg & 0xFF), static_cast<uint8_t>(rg >> 8),
                         static_cast<uint8_t>(b & 0xFF));
}

// Takes a snapshot of sprite RAM; the written value is ignored. Drawing and colour marking read
// just this copy, so later sprite RAM writes stay unseen until the next snapshot.
void cninja_sprite_buffer_w(uint32_t, uint32_t) {
    if (!cninja_sprite_buffer || !spriteram) return;
    // The copy is limited by the smaller of the two buffers. With a shorter sprite RAM, the rest
    // of the buffer keeps its contents.
    const size_t n = spriteram_size > 0 ? std::min(SPRITE_BYTES, static_cast<size_t>(spriteram_size)) : 0;
    std::memcpy(cninja_sprite_buffer, spriteram, n);
}

void cninja_pf_tile_info(int col, int row) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row);
    // Columns 32-63 come from the second 2048-byte page: column 40, row 2 reads offset 16 + 128 +
    // 2048 = 2192.
    const uint32_t offset = c < 32 ? 2 * c + 64 * r : 2 * (c - 32) + 64 * r + 2048;
    const uint16_t w = deco_ram_word(tile_ram, CNINJA_PF_BYTES, offset);
    // The top four bits are the colour and the low twelve the tile. The offset moves playfield 4
    // to colours 48-63.
    tile_info_set(Machine->gfx[tile_gfx], w & 0x0FFFu, static_cast<uint32_t>((w >> 12) + tile_colour_offset));
}

void cninja_pf1_tile_info(int col, int row) {
    const uint16_t w = deco_ram_word(cninja_pf1_ram, CNINJA_PF_BYTES, 2u * (col + 64u * row));
    tile_info_set(Machine->gfx[0], w & 0x0FFFu, w >> 12);
}

int32_t cninja_video_start() {
    cninja_is_stoneage = Machine->gamedrv && Machine->gamedrv->name && std::strcmp(Machine->gamedrv->name, "stoneage") == 0;
    cninja_pf4_gfx = 1;
    cninja_pf3_gfx = 2;
    cninja_pf_tilemap[3] = tilemap_new(cninja_pf_tile_info, TILEMAP_OPAQUE, 16, 16, 64, 32);
    cninja_pf_tilemap[2] = tilemap_new(cninja_pf_tile_info, TILEMAP_TRANSPARENT, 16, 16, 64, 32);
    cninja_pf_tilemap[1] = tilemap_new(cninja_pf_tile_info, TILEMAP_TRANSPARENT | TILEMAP_SPLIT, 16, 16, 64, 32);
    cninja_pf_tilemap[0] = tilemap_new(cninja_pf1_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    cninja_sprite_buffer = static_cast<uint8_t*>(std::calloc(SPRITE_BYTES, 1));
    bool ok = cninja_sprite_buffer != nullptr;
    for (Tilemap* t : cninja_pf_tilemap) ok = ok && t;
    // One failure gives up everything, so a failed start leaves neither maps nor buffer and the
    // pointers are null.
    if (!ok) {
        for (auto& t : cninja_pf_tilemap) {
            tilemap_free(t);
            t = nullptr;
        }
        std::free(cninja_sprite_buffer);
        cninja_sprite_buffer = nullptr;
        return 1;
    }
    // Playfield 4 is the opaque bottom layer, so it is left out here.
    for (int i = 0; i < 3; i++) cninja_pf_tilemap[i]->transparent_pen = 0;
    // The masks divide the 16 pens into 0-7 and 8-15. The map is split so that cninja_draw_screen
    // can put pass 0 sprites between its back and front parts.
    cninja_pf_tilemap[1]->transmask[0] = 0x00FF;
    cninja_pf_tilemap[1]->transmask[1] = 0xFF00;
    return 0;
}

void cninja_video_stop() {
    std::free(cninja_sprite_buffer);
    cninja_sprite_buffer = nullptr;
    // Null entries make cninja_draw_screen return early and RAM writes skip their invalidation.
    for (auto& t : cninja_pf_tilemap) t = nullptr;  // the core frees the maps
}

void cninja_draw_screen(Bitmap* bitmap, int32_t) {
    Tilemap** pf = cninja_pf_tilemap;
    if (!pf[0] || !pf[1] || !pf[2] || !pf[3]) return;
    const uint16_t* a = cninja_pf12_control;
    const uint16_t* b = cninja_pf34_control;
    // Set before any drawing, because draw_sprites reads it to choose its coordinates and flips.
    cninja_flip_screen = a[0] & 0x80;
    tilemap_change_flip(nullptr, cninja_flip_screen ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    cninja_pf3_gfx = (b[7] & 0x00FF) ? 1 : 2;
    cninja_pf4_gfx = (b[7] & 0xFF00) ? 1 : 2;

    // The low byte of registers 5 and 6 serves the first map of a pair and the high byte the
    // second. With a[5] = 0x1018, playfield 1 gets shift 3, or 32 strips, and playfield 2 shift 2,
    // or 128 strips.
    set_scroll(pf[0], (a[6] & 0x0040) != 0, false, 0, 256, a[1], a[2], a[5] >> 3, cninja_pf1_linescroll);
    set_scroll(pf[1], (a[6] & 0x4000) != 0, (a[6] & 0x2000) != 0, 0, 512, a[3], a[4], a[5] >> 11,
               cninja_pf2_linescroll);
    // Playfield 3's column scroll starts at column 32, so word 512 of its scroll RAM applies to
    // the second page.
    set_scroll(pf[2], (b[6] & 0x0040) != 0, (b[6] & 0x0020) != 0, 32, 512, b[1], b[2], b[5] >> 3,
               cninja_pf3_linescroll);
    set_scroll(pf[3], (b[6] & 0x4000) != 0, false, 0, 512, b[3], b[4], b[5] >> 11, cninja_pf4_linescroll);

    // Banks and scroll are settled by now; the tile callback needs the bank chosen above.
    fetch(3, cninja_pf4_gfx, cninja_pf4_ram, 48);
    fetch(2, cninja_pf3_gfx, cninja_pf3_ram, 0);
    fetch(1, 3, cninja_pf2_ram, 0);
    tilemap_fetch_tiles(pf[0]);

    palette_reset_used_colors();
    mark_sprite_colours();
    // Painted tiles hold mapped pens, so a new mapping discards them all. This has to come before
    // tilemap_paint_tiles, or old pens would reach the screen.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    // From the back: playfield 4, playfield 3, the back of playfield 2, pass 0 sprites, the front
    // of playfield 2, pass 1 sprites, and playfield 1 over everything.
    tilemap_copy_to_bitmap(bitmap, pf[3], 0);
    tilemap_copy_to_bitmap(bitmap, pf[2], 0);
    tilemap_copy_to_bitmap(bitmap, pf[1], TILEMAP_BACK);
    draw_sprites(bitmap, 0);
    tilemap_copy_to_bitmap(bitmap, pf[1], 0);
    draw_sprites(bitmap, 1);
    tilemap_copy_to_bitmap(bitmap, pf[0], 0);
}

void cninja_video_reset_state() {
    // Resets registers and derived settings only; the tilemaps and the sprite buffer are left to
    // cninja_video_stop.
    std::memset(cninja_pf12_control, 0, sizeof cninja_pf12_control);
    std::memset(cninja_pf34_control, 0, sizeof cninja_pf34_control);
    cninja_flip_screen = 0;
    cninja_pf3_gfx = 2;
    cninja_pf4_gfx = 1;
    cninja_is_stoneage = false;
}
