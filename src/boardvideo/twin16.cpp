// Twin 16 video.
#include "boardvideo/twin16.h"

#include <cstring>

#include "boardlogic/twin16.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/word_ram.h"

// Keeps the scroll, flip and bank registers and paints a whole frame from RAM whenever
// twin16_video_update runs. An update first rebuilds the sprite table if one is due, marks the
// colours in use and applies palette changes. It then paints back to front: the opaque tile layer,
// class 1 sprites, the other layer with pen 0 clear, class 0 sprites and the text. Register writes
// only store values, so they show at the next update. Missing RAM or ROM makes the part that needs
// it draw nothing or read as zero.
uint16_t twin16_video_flags = 0, twin16_sprite_x_offset = 0, twin16_sprite_y_offset = 0;
uint16_t twin16_scroll_x[2] = {}, twin16_scroll_y[2] = {};
uint16_t fround_gfx_bank = 0;
int twin16_sprite_table_pending = 0;

namespace {

// RAM_BYTES is 8192 words: two tile layers of 4096 words in video RAM, while in sprite RAM the
// table's 512 entries of 4 words run from word 0x1800 to exactly 0x2000.
constexpr uint32_t RAM_BYTES = 0x4000, TILE_GFX_BYTES = 0x40000, SPRITE_GFX_BYTES = 0x20000;
constexpr uint32_t TABLE = 0x1800;  // sprite RAM word of the table
// Selector 3's last tile ends at the end of the tile graphics RAM.
static_assert(3 * 0x10000 + 0x7FF * 32 + 32 <= TILE_GFX_BYTES);
// Limits the skipped sprite message to one until twin16_video_reset_state; later sprites that run
// past their graphics are skipped silently.
bool sprite_source_logged = false;

// Reads a word by index, not byte offset; absent RAM or an index past 0x1FFF gives 0, so callers
// need no checks of their own.
uint16_t ram_word(const uint8_t* base, uint32_t word) {
    if (!base || 2 * word + 2 > RAM_BYTES) return 0;
    uint16_t w;
    std::memcpy(&w, base + 2 * word, 2);
    return w;
}

void put_ram_word(uint8_t* base, uint32_t word, uint16_t value) {
    if (base && 2 * word + 2 <= RAM_BYTES) std::memcpy(base + 2 * word, &value, 2);
}

uint16_t sprite_word(uint32_t n) { return ram_word(spriteram, n); }

// A source of 16-bit host words and its length in bytes.
struct Source {
    const uint8_t* base = nullptr;
    uint32_t bytes = 0;
};

// The length runs to the end of the ROM, not of a bank, so a large sprite may continue into the
// bank after its own. An absent ROM or an offset past its end gives an empty source.
Source gfx_rom_from(uint32_t byte_offset) {
    const uint32_t total = twin16_gfx_rom_words * 2;
    if (!twin16_gfx_rom || byte_offset >= total) return {};
    return {reinterpret_cast<const uint8_t*>(twin16_gfx_rom) + byte_offset, total - byte_offset};
}

inline uint16_t word_at(const uint8_t* p) {
    uint16_t w;
    std::memcpy(&w, p, 2);
    return w;
}

// Game coordinates: the rows are written straight when the screen is stored
// unturned, else every pixel goes through the orientation.
inline void plot(Bitmap* b, int x, int y, uint16_t pen) {
    const uint32_t o = Machine->orientation;
    if (x < 0 || y < 0 || x >= game_width(o, b) || y >= game_height(o, b)) return;
    if (o) pixel_plot_current(b, x, y, pen);
    else if (b->depth == 16) reinterpret_cast<uint16_t*>(b->line[y])[x] = pen;
    else b->line[y][x] = static_cast<uint8_t>(pen);
}

// Row i of the source is w / 2 bytes, four pixels to a word with the leftmost in the top nibble:
// pixel 5 is bits 8-11 of word 1. Pen 0 is skipped, and flips change only the destination column
// and line.
void draw_sprite(Bitmap* bitmap, const uint8_t* pixels, const uint16_t* pens, int x, int y, int w, int h, bool fx,
                 bool fy) {
    // Positions wrap at 512 so that sprites can enter from the left or top: x = 500 becomes -12,
    // and a sprite 16 wide then shows its last four columns at 0-3.
    if (x > 319) x -= 512;
    if (y > 255) y -= 512;
    if (x + w < 0 || x >= 320 || y + h <= 16 || y >= 240) return;
    for (int i = 0; i < h; i++) {
        const int sy = fy ? y + h - 1 - i : y + i;
        if (sy < 16 || sy > 239) continue;
        const uint8_t* row = pixels + static_cast<size_t>(i) * static_cast<size_t>(w / 2);
        for (int j = 0; j < w; j++) {
            const int sx = fx ? x + w - 1 - j : x + j;
            if (sx < 0 || sx > 319) continue;
            const int p = (word_at(row + 2 * (j / 4)) >> (4 * (3 - (j & 3)))) & 0xF;
            if (p) plot(bitmap, sx, sy, pens[p]);
        }
    }
}

// Draws the table entries whose attribute bit 14 equals cls. Entries go in ascending order, so a
// later one covers an earlier one of the same class.
void draw_sprites(Bitmap* bitmap, int cls) {
    if (!spriteram) return;
    for (uint32_t e = 0; e < 512; e++) {
        const uint32_t n = TABLE + 4 * e;
        const uint16_t code = sprite_word(n), attr = sprite_word(n + 3);
        if (code == 0xFFFF || !(attr & 0x8000) || ((attr >> 14) & 1) != static_cast<uint16_t>(cls)) continue;
        int x = static_cast<int16_t>(sprite_word(n + 1)), y = static_cast<int16_t>(sprite_word(n + 2));
        // Each two-bit size field gives 16, 32, 64 or 128 pixels.
        const int w = 16 << ((attr >> 4) & 3), h = 16 << ((attr >> 6) & 3);
        Source src;
        uint32_t unit;
        if (twin16_fround_mode) {
            src = gfx_rom_from(0x100000);
            unit = code;
        } else {
            unit = code & 0xFFF;
            // Bits 12-13 pick the graphics: three ROM areas, the third moved up by 0x80000 with
            // bit 14, or the sprite graphics RAM. That leaves 12 bits of code.
            switch ((code >> 12) & 3) {
                case 0: src = gfx_rom_from(0); break;
                case 1: src = gfx_rom_from(0x80000); break;
                case 2: src = gfx_rom_from((code & 0x4000) ? 0x180000 : 0x100000); break;
                default: src = {twin16_sprite_gfx_ram, twin16_sprite_gfx_ram ? SPRITE_GFX_BYTES : 0}; break;
            }
        }
        // A code unit is 128 bytes, one 16 x 16 block at two pixels a byte. Code 0x3FF is
        // therefore the last that fits in the 0x20000 bytes of RAM, and only at size 16 x 16; a 32
        // x 32 sprite needs 512 bytes.
        const uint64_t start = static_cast<uint64_t>(unit) * 128, need = static_cast<uint64_t>(w) * h / 2;
        if (!src.base || start + need > src.bytes) {
            if (!sprite_source_logged) logerror("twin16: sprite code %04X runs past its graphics; not drawn\n", code);
            sprite_source_logged = true;
            continue;
        }
        bool fx = attr & 0x100, fy = attr & 0x200;
        // Mirrors the whole box in a 320 x 256 screen and toggles the sprite's own flip: x = 10
        // with width 16 moves to 294, covering 294-309. This must precede the wrap in draw_sprite,
        // which works on final positions.
        if (twin16_video_flags & 2) x = 320 - x - w, fx = !fx;
        if (twin16_video_flags & 1) y = 256 - y - h, fy = !fy;
        draw_sprite(bitmap, src.base + start, Machine->pens + 256 + (attr & 0xF) * 16, x, y, w, h, fx, fy);
    }
}

// One 8 x 8 cell: pixel k of row r is nibble 7 - k of the row's two words.
// Pixels outside the bitmap are not written.
template <typename P>
void draw_cell(Bitmap* b, const uint8_t* pixels, const uint16_t* pens, int x, int y, bool fx, bool flip_rows,
               bool opaque) {
    // P must match the bitmap's depth, because rows are written through it directly when the
    // orientation is 0.
    const uint32_t o = Machine->orientation;
    const int width = game_width(o, b), height = game_height(o, b);
    // With all eight columns in the bitmap, the opaque path below can drop its test for each
    // pixel.
    const bool inside = x >= 0 && x + 7 < width;
    for (int r = 0; r < 8; r++) {
        const int line = y + (flip_rows ? 7 - r : r);
        if (line < 0 || line >= height) continue;
        const uint32_t bits = static_cast<uint32_t>(word_at(pixels + 4 * r)) << 16 | word_at(pixels + 4 * r + 2);
        if (!opaque && bits == 0) continue;
        if (o) {
            for (int k = 0; k < 8; k++) {
                const uint32_t p = (bits >> (28 - 4 * k)) & 0xF;
                if (p || opaque) plot(b, fx ? x + 7 - k : x + k, line, pens[p]);
            }
            continue;
        }
        P* row = reinterpret_cast<P*>(b->line[line]);
        if (opaque && inside) {
            for (int k = 0; k < 8; k++) row[fx ? x + 7 - k : x + k] = static_cast<P>(pens[(bits >> (28 - 4 * k)) & 0xF]);
            continue;
        }
        for (int k = 0; k < 8; k++) {
            const uint32_t p = (bits >> (28 - 4 * k)) & 0xF;
            const int sx = fx ? x + 7 - k : x + k;
            if ((p || opaque) && sx >= 0 && sx < width) row[sx] = static_cast<P>(pens[p]);
        }
    }
}

// Called once with opaque 1 and once with 0, which draws both layers, one each time.
void draw_layer(Bitmap* bitmap, int opaque) {
    const uint16_t flags = twin16_video_flags;
    // Flag bit 3 decides the order: set, layer 0 is the opaque one behind; clear, layer 1 is.
    const int layer = opaque == ((flags >> 3) & 1) ? 0 : 1;
    // Rows within a cell turn over when flag bits 5 and 0 differ, independently of where the cell
    // lands, which depends on bit 0 alone.
    const bool fx = flags & 2, fy = flags & 1, flip_rows = (((flags >> 5) & 1) ^ (flags & 1)) != 0;
    // The map is 512 pixels square, so a flipped view must start 512 - 320 = 192 across and 512 -
    // 256 = 256 down. Unscrolled, column 0 then lands at 504 - 192 = 312, the last cell of the
    // screen.
    const int sx = fx ? 192 - twin16_scroll_x[layer] : twin16_scroll_x[layer];
    const int sy = fy ? 256 - twin16_scroll_y[layer] : twin16_scroll_y[layer];
    for (uint32_t i = 0; i < 4096; i++) {
        int x = static_cast<int>(i & 63) * 8, y = static_cast<int>(i >> 6) * 8;
        if (fx) x = 504 - x;
        x = (x - sx) & 0x1FF;
        if (x >= 320) x -= 512;
        if (fy) y = 504 - y;
        y = (y - sy) & 0x1FF;
        if (y >= 256) y -= 512;
        if (x < -7 || x > 319 || y < 9 || y > 239) continue;
        const uint16_t t = ram_word(videoram, static_cast<uint32_t>(layer) * 4096 + i);
        const uint32_t sel = (t >> 11) & 3;
        const uint8_t* pixels;
        if (twin16_fround_mode) {
            // Each nibble of the bank register gives one selector its 64 KB ROM bank: with 0x4321,
            // selector 2 reads from 0x30000.
            const Source s = gfx_rom_from(((fround_gfx_bank >> (4 * sel)) & 0xF) * 0x10000u + (t & 0x7FFu) * 32);
            if (s.bytes < 32) continue;
            pixels = s.base;
        } else {
            if (!twin16_tile_gfx_ram) continue;
            pixels = twin16_tile_gfx_ram + sel * 0x10000u + (t & 0x7FFu) * 32;
        }
        // Eight palettes per layer: layer 0 uses pens 512-639, layer 1 pens 640-767.
        const uint16_t* pens = Machine->pens + 512 + ((t >> 13) + 8 * layer) * 16;
        if (bitmap->depth == 16) draw_cell<uint16_t>(bitmap, pixels, pens, x, y, fx, flip_rows, opaque != 0);
        else draw_cell<uint8_t>(bitmap, pixels, pens, x, y, fx, flip_rows, opaque != 0);
    }
}

void draw_text(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || g->total_elements <= 0 || !twin16_text_ram) return;
    const bool fx = twin16_video_flags & 2, fy = twin16_video_flags & 1;
    for (uint32_t i = 0; i < 4096; i++) {
        const uint16_t w = ram_word(twin16_text_ram, i);
        // A character with no pen but 0 leaves the picture as it is.
        const uint32_t code = (w & 0x1FFu) % static_cast<uint32_t>(g->total_elements);
        // Without pen usage data every character is drawn.
        if (g->pen_usage && (g->pen_usage[code] & ~1u) == 0) continue;
        int x = static_cast<int>(i & 63) * 8, y = static_cast<int>(i >> 6) * 8;
        if (fx) x = 312 - x;
        if (fy) y = 248 - y;
        drawgfx(bitmap, g, w & 0x1FF, (w >> 9) & 0xF, fx, fy, x, y, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Groups of 16 colours follow the pens used in drawing: 0-15 text, 16-31 sprites, 32-39 layer 0,
// 40-47 layer 1. Cells and sprites count even when off screen.
void mark_colors() {
    if (!colors_in_use) return;
    bool groups[64] = {};
    for (uint32_t i = 0; i < 4096; i++) groups[(ram_word(twin16_text_ram, i) >> 9) & 0xF] = true;
    for (uint32_t e = 0; e < 512; e++) {
        const uint32_t n = TABLE + 4 * e;
        const uint16_t attr = sprite_word(n + 3);
        if (sprite_word(n) != 0xFFFF && (attr & 0x8000)) groups[16 + (attr & 0xF)] = true;
    }
    for (uint32_t i = 0; i < 4096; i++) {
        groups[32 + (ram_word(videoram, i) >> 13)] = true;
        groups[40 + (ram_word(videoram, 4096 + i) >> 13)] = true;
    }
    const int total = Machine->drv->total_colors;
    std::memset(colors_in_use, 0, static_cast<size_t>(total));
    for (int g = 0; g < 64; g++)
        if (groups[g])
            for (int p = 0; p < 16 && 16 * g + p < total; p++) colors_in_use[16 * g + p] = COLOR_USE_VISIBLE;
}

}  // namespace

void twin16_video_register_w(uint32_t offset, uint32_t data) {
    // Offsets are in bytes and bit 0 is dropped, so 6 and 7 reach the same register.
    switch (offset & ~1u) {
        case 0: word_keep_mask(twin16_video_flags, data); break;
        case 2: word_keep_mask(twin16_sprite_x_offset, data); break;
        case 4: word_keep_mask(twin16_sprite_y_offset, data); break;
        case 6: word_keep_mask(twin16_scroll_x[0], data); break;
        case 8: word_keep_mask(twin16_scroll_y[0], data); break;
        case 10: word_keep_mask(twin16_scroll_x[1], data); break;
        case 12: word_keep_mask(twin16_scroll_y[1], data); break;
        default: logerror("unknown video_register write:%d\n", static_cast<int>(data & 0xFFFF)); break;
    }
}

void fround_gfx_bank_w(uint32_t, uint32_t data) { word_keep_mask(fround_gfx_bank, data); }

// Turns up to 154 records of 40 words at the start of sprite RAM into the table that draw_sprites
// reads. Only the first eight words of a record are used, so the last read is word 0x17EF, just
// below the table.
void twin16_build_sprite_table() {
    if (!spriteram) return;
    // Clears the 256 entries a record can address. A zero attribute lacks bit 15, so entries left
    // unfilled are not drawn.
    for (uint32_t n = TABLE; n < TABLE + 0x400; n++) put_ram_word(spriteram, n, 0);
    for (uint32_t r = 0; r < 154; r++) {
        const uint32_t b = 40 * r;
        const uint16_t control = sprite_word(b);
        if (!(control & 0x8000)) continue;
        // The control word's low byte picks the entry; when two records name the same one, the
        // later record wins.
        const uint32_t e = TABLE + 4 * (control & 0xFF);
        // Takes the middle 16 bits of a 32-bit position: words 0x0001 and 0x2080 give 0x0120, or
        // 288.
        const uint16_t x = static_cast<uint16_t>((sprite_word(b + 4) << 8) + (sprite_word(b + 5) >> 8));
        const uint16_t y = static_cast<uint16_t>((sprite_word(b + 6) << 8) + (sprite_word(b + 7) >> 8));
        // The difference wraps in 16 bits and is read back as signed: 5 - 16 is stored as 0xFFF5
        // and drawn at -11.
        put_ram_word(spriteram, e + 1, static_cast<uint16_t>(x - twin16_sprite_x_offset));
        put_ram_word(spriteram, e + 2, static_cast<uint16_t>(y - twin16_sprite_y_offset));
        put_ram_word(spriteram, e + 3,
                     static_cast<uint16_t>(0x8000 | ((control >> 9) & 1) << 14 | (sprite_word(b + 2) & 0x3FF)));
        put_ram_word(spriteram, e, sprite_word(b + 3));
    }
    twin16_sprite_table_pending = 0;
}

int32_t twin16_video_start() { return 0; }
void twin16_video_stop() {}

void twin16_video_update(Bitmap* bitmap, int32_t) {
    // The table must be built before mark_colors, which reads the sprite colours from it.
    if (twin16_sprite_table_enabled() && twin16_sprite_table_pending) twin16_build_sprite_table();
    // The next update builds the table unless twin16_build_sprite_table has run in between and
    // cleared this.
    twin16_sprite_table_pending = 1;
    mark_colors();
    palette_apply_changes();
    if (!bitmap || !Machine->pens) return;
    draw_layer(bitmap, 1);
    draw_sprites(bitmap, 1);
    draw_layer(bitmap, 0);
    draw_sprites(bitmap, 0);
    draw_text(bitmap);
}

void twin16_video_reset_state() {
    twin16_video_flags = twin16_sprite_x_offset = twin16_sprite_y_offset = 0;
    twin16_scroll_x[0] = twin16_scroll_x[1] = twin16_scroll_y[0] = twin16_scroll_y[1] = 0;
    fround_gfx_bank = 0;
    twin16_sprite_table_pending = 0;
    sprite_source_logged = false;
}
