// Neo-Geo video. The hardware has no tilemaps: 384 sprites, each a vertical
// strip of up to 32 tiles sharing a position and a horizontal and vertical
// shrink, drawn in order (later strips cover earlier ones), a chained strip
// sitting right of the previous one; over them the fix layer. The standard
// machine draws the visible area once a frame; the raster machine draws bands
// of lines from its interrupt so that changes in mid-frame show.
//
// Sprite tiles are converted from their ROM layout in place the first time
// they are used; a tile's pen-usage word (graphics set 2) is 0 until then.
// A converted row is two host words of eight 4-bit pixels, first pixel in
// the top nibble.
#include "boardvideo/neogeo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "boardlogic/neogeo.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/neogeo_services.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

constexpr int COLOURS = 4096;
constexpr int BACKGROUND_COLOUR = 4095;
constexpr uint32_t VRAM_WORDS = 0x10000;
constexpr uint32_t TILE_BYTES = 128;

// Both banks stay allocated between start and stop, and palette_current points into one of them,
// so it must be cleared when they are released.
std::unique_ptr<uint16_t[]> palette_bank[2];
uint16_t* palette_current = nullptr;
int32_t palette_number = 0;
// Set by a bank switch; the 4096 colours are then reloaded at the next full band or raster update
// instead of at once.
int32_t palette_dirty = 0;
bool colours_changed = true;  // a colour changed since the board last applied the palette
std::unique_ptr<uint16_t[]> vram;
uint32_t vram_address = 0, vram_modulo = 1;
int32_t fix_bank = 1;  // the system fix ROM until the program selects the game's
bool more_than[3] = {false, false, false};  // over 0x10000, 0x20000, 0x40000 tiles

// walk_sprites fills this for a shrunk strip and row_table for a shrunk tile, and draw_tile reads
// both. They describe only the tile in hand, so drawing cannot be deferred or reordered. A width
// or height of 16 ignores the matching table, which may then be stale.
uint8_t column_table[16];
uint8_t row_table[17];  // a strip drawing all 16 rows writes entry 16
constexpr uint8_t full_rows[16] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Survives a stop and start of the video; outside the band drawing only
// neogeo_video_reset_persistent_state sets it back to 0.
int32_t next_raster_line = 0;

// n modulo count (not 0), dividing only when n is out of range.
uint32_t wrapped(uint32_t n, uint32_t count) { return n < count ? n : n % count; }

// The upper half of data is a mask of bits to keep, the lower half the new bits: old 0x1234 with
// data 0xFF0000AB becomes 0x12AB. This lets a byte write leave the other byte alone.
uint16_t masked(uint16_t old, uint32_t data) { return uint16_t((old & (data >> 16)) | (data & 0xFFFF)); }

// Each component has four bits in its nibble and its lowest bit among bits 12 to 14. Five bits
// widen to eight by repeating the top three, so 31 becomes 255: 0x4F00 is full red, while 0x0F00
// gives 30 and thus 247. Bit 15 has no effect.
void convert_colour(uint16_t v, uint8_t& r, uint8_t& g, uint8_t& b) {
    const int r5 = ((v >> 7) & 0x1E) | ((v >> 14) & 1);
    const int g5 = ((v >> 3) & 0x1E) | ((v >> 13) & 1);
    const int b5 = ((v << 1) & 0x1E) | ((v >> 12) & 1);
    r = uint8_t((r5 << 3) | (r5 >> 2));
    g = uint8_t((g5 << 3) | (g5 >> 2));
    b = uint8_t((b5 << 3) | (b5 >> 2));
}

void set_colour(int entry, uint16_t v) {
    uint8_t r, g, b;
    convert_colour(v, r, g, b);
    palette_change_color(entry, r, g, b);
    colours_changed = true;
}

void apply_palette() {
    palette_apply_changes();
    colours_changed = false;
}

GraphicsSet* sprite_set() { return Machine->gfx[2]; }

// The tile's pen usage, converting it first when it has none yet.
uint32_t tile_usage(GraphicsSet* set, uint32_t code) {
    if (!set || !set->pen_usage) return 0;
    // A completed conversion sets at least one pen bit, so 0 marks a tile still in its ROM layout.
    // The test matters because converting in place a second time would scramble the pixels.
    if (set->pen_usage[code] == 0) neogeo_decode_sprite_tile(code);
    return set->pen_usage[code];
}

// `tiles`: the sprite graphics region.
template <typename Pixel>
void draw_tile(Bitmap* bitmap, const GraphicsSet* gfx, const uint8_t* tiles, uint32_t code, uint32_t color, int flipx,
               int flipy, int sx, int sy, int width, int height, const ClipRect* clip, bool oriented) {
    if (!bitmap || !gfx || !clip || neogeo_sprite_tile_count <= 0 || sx < -15) return;
    GraphicsSet* set = const_cast<GraphicsSet*>(gfx);
    if (!set->pen_usage || set->total_elements < neogeo_sprite_tile_count) return;
    if (!tiles) return;
    code = wrapped(code, uint32_t(neogeo_sprite_tile_count));
    // A usage of 1 means pen 0 alone, which is transparent, so there is nothing to draw.
    if (tile_usage(set, code) <= 1) return;

    const int first = std::max(sy, clip->min_y);
    const int last = std::min(sy + height - 1, clip->max_y);
    if (first > last) return;
    const uint8_t* steps = height == 16 ? full_rows : row_table;
    const int step_sign = flipy ? -1 : 1;
    int row = flipy ? 15 - (first - sy) : first - sy;
    if (!gfx->colortable) return;
    color = wrapped(color, uint32_t(std::max(1, gfx->total_colors)));
    const uint16_t* colours = gfx->colortable + color * uint32_t(gfx->color_granularity);
    const uint8_t* tile = tiles + size_t(code) * TILE_BYTES;

    // Which source pixels are placed, in the order taken.
    int order[16];
    int placed = 0;
    for (int k = 0; k < 16; k++) {
        const int pixel = flipx ? 15 - k : k;
        // The column table goes by screen order, so a flipped tile drops the same screen columns
        // and only the pixels behind them change.
        if (width == 16 || column_table[k]) order[placed++] = pixel;
    }
    const int min_x = std::max(clip->min_x, 0);
    const int max_x = std::min(clip->max_x, (oriented ? Machine->drv->screen_width : bitmap->width) - 1);
    const int max_y = oriented ? Machine->drv->screen_height - 1 : bitmap->height - 1;

    // Whole rows inside the clip: no column table and no column test.
    const bool whole_rows = !oriented && width == 16 && sx >= min_x && sx + 15 <= max_x;
    // Otherwise the placed pixels inside the clip, from x = first_x on: the
    // row word and shift of each one's pen.
    const int first_x = std::max(sx, min_x);
    // With sx = -4, 16 placed pixels and the clip starting at 0, first_x is 0, shown is 12 and the
    // first pixel drawn is order[4]. A tile beside the clip gives 0.
    const int shown = std::max(0, std::min(sx + placed - 1, max_x) - first_x + 1);
    uint8_t word_of[16], shift_of[16];
    for (int j = 0; j < shown; j++) {
        const int p = order[first_x - sx + j];
        word_of[j] = uint8_t(p >> 3);
        shift_of[j] = uint8_t(28 - 4 * (p & 7));
    }
    for (int r = first, i = 0; r <= last; r++, i++) {
        // The step table holds distances between drawn source rows, so each output line adds one
        // entry. A line off the bitmap is skipped only after its step, which keeps the source row
        // in pace.
        row += step_sign * steps[std::min(i, 15)];
        if (row < 0 || row > 15) break;
        if (r < 0 || r > max_y) continue;
        uint32_t words[2];
        std::memcpy(words, tile + row * 8, 8);
        if (whole_rows) {
            Pixel* out = reinterpret_cast<Pixel*>(bitmap->line[r]) + sx;
            if (!flipx) {
                for (int half = 0; half < 2; half++, out += 8) {
                    uint32_t w = words[half];
                    for (int k = 0; k < 8; k++, w <<= 4)
                        if (const uint32_t pen = w >> 28) out[k] = Pixel(colours[pen]);
                }
            } else {
                for (int half = 1; half >= 0; half--, out += 8) {
                    uint32_t w = words[half];
                    for (int k = 0; k < 8; k++, w >>= 4)
                        if (const uint32_t pen = w & 0xF) out[k] = Pixel(colours[pen]);
                }
            }
            continue;
        }
        if (oriented) {
            for (int j = 0; j < shown; j++)
                if (const uint32_t pen = (words[word_of[j]] >> shift_of[j]) & 0xF)
                    pixel_plot_current(bitmap, first_x + j, r, Pixel(colours[pen]));
            continue;
        }
        Pixel* out = reinterpret_cast<Pixel*>(bitmap->line[r]) + first_x;
        for (int j = 0; j < shown; j++)
            if (const uint32_t pen = (words[word_of[j]] >> shift_of[j]) & 0xF) out[j] = Pixel(colours[pen]);
    }
}

void draw_game_tile(Bitmap* bitmap, const uint8_t* tiles, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                    int sy, int width, int height, const ClipRect* clip) {
    const bool oriented = Machine->orientation != 0;
    GraphicsSet* set = sprite_set();
    if (bitmap->depth == 16)
        draw_tile<uint16_t>(bitmap, set, tiles, code, color, flipx, flipy, sx, sy, width, height, clip, oriented);
    else
        draw_tile<uint8_t>(bitmap, set, tiles, code, color, flipx, flipy, sx, sy, width, height, clip, oriented);
}

// The walk over the 384 strips shared by the drawing and the colour marks.
// `tile` gets (code, attribute, x, y, width, rows) for every tile placed.
template <typename TileFn>
void walk_sprites(const ClipRect& clip, bool full_band, bool marking, TileFn tile) {
    // These carry over from strip to strip: a chained strip takes its height, vertical shrink, top
    // and column accumulator from the ones before. Strips therefore have to be walked in order,
    // even those that end up off screen.
    int x = 0, y = 0, h = 0, zy = 1, m = 0, w = 15, ax = 0, ay = 0, th = 0;
    int strip_y = 0;  // where the last strip that was not chained started
    const uint16_t* v = vram.get();
    for (int n = 0; n < 384; n++) {
        const uint16_t s3 = v[0x8200 + n];
        // A strip of no tiles draws nothing, and neither do the strips
        // chained to it: the next strip that is not chained sets everything
        // they would have used again.
        if (s3 & 0x40 ? h == 0 : (s3 & 0x3F) == 0) {
            h = 0;
            continue;
        }
        const uint16_t s2 = v[0x8000 + n], s4 = v[0x8400 + n];
        if (s3 & 0x40) {
            // A chained strip stands beside the previous one, at its top.
            x += w;
            if (x >= 496) x -= 512;
            y = strip_y;
        } else {
            x = s4 >> 7;
            // Nine-bit positions from 496 up stand for -16 to -1, so a strip can slide in from the
            // left edge.
            if (x >= 496) x -= 512;
            zy = s2 & 0xFF;
            ax = 0;
            h = s3 & 0x3F;
            // Taken before h is cut to 32, because sizes over 32 wrap repeatedly. Exactly 32 does
            // so at full size but wraps once when shrunk; smaller strips only have y brought back
            // by 512.
            m = h == 32 ? 1 : h > 32 ? 2 : 0;
            y = 512 - (s3 >> 7);
            if (full_band) {
                if (y >= 273) y -= 512;
                // 2 * zy + 2 is the height of 32 tiles at this shrink, 32 * 16 * (zy + 1) / 256,
                // and so the period of a wrapping strip; at zy = 127 it is 256 lines.
                if (m == 2 || (m == 1 && zy == 255))
                    while (y < 0) y += 2 * zy + 2;
            }
            // Short shrunk strips get more tiles, which keeps their height: 4 tiles at zy = 127
            // become 4 * 256 / 128 = 8, with 16 the most.
            if (zy < 255 && h >= 1 && h <= 15) h = std::min(16, (h * 256) / (zy + 1));
            h = std::min(h, 32);
            // y moves down as tiles are placed, so the top is kept for chained strips.
            strip_y = y;
        }
        if (h == 0) continue;
        const int xs = (s2 >> 8) & 0xF;
        if (xs == 15) {
            w = 16;
        } else {
            w = 0;
            for (int k = 0; k < 16; k++) {
                // ax loses xs + 1 a source column and gains 16 a drawn one. At xs = 7, starting
                // from 0, columns 0, 1, 3, 5 and so on to 15 are drawn, 9 in all. ax ends at 16,
                // so a chained strip with the same shrink draws 8 and the rounding evens out along
                // the chain.
                ax = ax - xs - 1;
                if (ax > 0) {
                    column_table[k] = 0;
                } else {
                    ax += 16;
                    column_table[k] = 1;
                    w++;
                }
            }
        }
        // Tested only after w and ax are worked out, since a chained strip may need them to come
        // back in at the left.
        if (x >= 320) continue;
        if (zy == 255)
            th = 16;
        else
            ay = 0;
        for (int j = 0; j < h; j++) {
            if (m == 2 || (m == 1 && zy == 255)) {
                if (y >= 248) y -= 2 * zy + 2;
            } else if (m == 1) {
                // A shrunk 32-tile strip jumps up by one period at its middle, so its second half
                // comes out above the top of its first.
                if (j == 16) y -= 2 * zy + 2;
            } else if (y >= 273) {
                y -= 512;
            }
            bool counted;
            if (zy == 255) {
                // Marking uses the true height; drawing allows for 16 lines, and draw_tile clips
                // what falls outside the band.
                counted = marking ? (y <= clip.max_y && y + th > clip.min_y)
                                  : (y + 15 >= clip.min_y && y <= clip.max_y);
            } else {
                // The accumulator loses zy + 1 a source row and gains 256 a
                // drawn row, staying within 1..256 after each row: the rows
                // drawn and the accumulator after the tile follow directly.
                const int loss = 16 * (zy + 1) - ay;
                const int rows = loss >= 0 ? loss / 256 + 1 : 0;
                counted = marking ? (y <= clip.max_y && y + rows > clip.min_y)
                                  : (y + 15 >= clip.min_y && y <= clip.max_y);
                if (counted) {
                    // Only a tile that is drawn needs its row table.
                    int c = 0;
                    row_table[0] = 0;
                    th = 0;
                    // Entry c counts the source rows from drawn row c - 1 to drawn row c, entry 0
                    // the rows skipped before the first. At zy = 127 from ay = 0 the table starts
                    // 0, 1, 2, 2, so source rows 0, 1, 3 and 5 come first.
                    for (int k = 0; k < 16; k++) {
                        ay = ay - zy - 1;
                        if (ay > 0) {
                            row_table[c]++;
                        } else {
                            ay += 256;
                            th++;
                            c++;
                            row_table[c] = 1;
                        }
                    }
                } else {
                    // An undrawn tile still has to move y and the accumulator on, or the tiles
                    // below would shift.
                    th = rows;
                    ay += 256 * rows - 16 * (zy + 1);
                }
            }
            if (counted) {
                uint32_t code = v[64 * n + 2 * j];
                const uint16_t attr = v[64 * n + 2 * j + 1];
                if ((attr & 0x10) && more_than[0]) code += 0x10000;
                if ((attr & 0x20) && more_than[1]) code += 0x20000;
                if ((attr & 0x40) && more_than[2]) code += 0x40000;
                // Animation replaces the low bits of the code and wraps within its group: code
                // 0x1236 with counter 3 becomes 0x1231 in the eight-frame case. That case wins if
                // both bits are set.
                if (attr & 0x08)
                    code = (code & ~7u) | ((code + neogeo_auto_animation_counter) & 7);
                else if (attr & 0x04)
                    code = (code & ~3u) | ((code + neogeo_auto_animation_counter) & 3);
                tile(code, attr, x, y, w, th);
            }
            y += th;
        }
    }
}

// One fix character (code and colour in t) at (sx, sy), pen 0 transparent,
// clipped to the band, as drawgfx draws it unrotated.
template <typename Pixel>
void draw_fix(Bitmap* bitmap, const GraphicsSet* fix, uint16_t t, int sx, int sy, const ClipRect& clip) {
    const int ox = std::max({sx, 0, clip.min_x}), ex = std::min({sx + 7, bitmap->width - 1, clip.max_x});
    const int oy = std::max({sy, 0, clip.min_y}), ey = std::min({sy + 7, bitmap->height - 1, clip.max_y});
    if (ex < ox || ey < oy) return;
    host_dirty_mark(ox, oy, ex, ey, 0);
    const uint32_t code = wrapped(uint32_t(t & 0xFFF), uint32_t(fix->total_elements));
    const uint32_t color = fix->total_colors > 0 ? wrapped(uint32_t(t >> 12), uint32_t(fix->total_colors)) : 0;
    const uint16_t* pal = fix->colortable + size_t(color) * size_t(fix->color_granularity);
    // Fix pens are one byte each, eight to a row; the start skips the rows and columns cut off by
    // the clip.
    const uint8_t* src = fix->gfxdata + size_t(code) * size_t(fix->char_modulo) + (oy - sy) * 8 + (ox - sx);
    for (int y = oy; y <= ey; y++, src += 8) {
        Pixel* out = reinterpret_cast<Pixel*>(bitmap->line[y]) + ox;
        // Pen 0 keeps what is there: a select, not a branch a pixel.
        for (int k = 0; k <= ex - ox; k++) {
            const uint8_t pen = src[k];
            out[k] = pen ? Pixel(pal[pen]) : out[k];
        }
    }
}

// A band of at least ten lines, or one starting at the top of the visible area, counts as full: it
// renews the palette and brings strip positions into range before the tiles are placed. Other
// bands leave the palette as it stands.
bool is_full_band(const ClipRect& c) {
    return c.max_y - c.min_y > 8 || c.min_y == Machine->drv->visible_area.min_y;
}

void release_video() {
    palette_bank[0].reset();
    palette_bank[1].reset();
    palette_current = nullptr;
    vram.reset();
}

}  // namespace

// ---------------------------------------------------------------------------
// Palette.

uint32_t neogeo_palette_r(uint32_t offset) {
    if (!palette_current) return 0xFFFF;
    return palette_current[(offset >> 1) & (COLOURS - 1)];
}

void neogeo_palette_w(uint32_t offset, uint32_t data) {
    if (!palette_current) return;
    const int entry = int((offset >> 1) & (COLOURS - 1));
    palette_current[entry] = masked(palette_current[entry], data);
    set_colour(entry, palette_current[entry]);
}

namespace {
// Only the pointer moves here; the colours follow through palette_dirty. Choosing the current bank
// again does nothing, which spares the reload.
void select_palette(int32_t bank) {
    if (palette_number == bank || !palette_bank[bank]) return;
    palette_number = bank;
    palette_current = palette_bank[bank].get();
    palette_dirty = 1;
}
}  // namespace

void neogeo_palette_bank0_w(uint32_t, uint32_t) { select_palette(0); }
void neogeo_palette_bank1_w(uint32_t, uint32_t) { select_palette(1); }

void neogeo_palette_refresh() {
    if (!palette_current) return;
    for (int i = 0; i < COLOURS; i++) set_colour(i, palette_current[i]);
    palette_dirty = 0;
}

// ---------------------------------------------------------------------------
// Video RAM.

void neogeo_vram_address_w(uint32_t, uint32_t data) { vram_address = data & 0xFFFF; }

// Reading leaves the address where it is; a data write steps it.
uint32_t neogeo_vram_data_r(uint32_t) { return vram ? vram[vram_address] : 0xFFFF; }

void neogeo_vram_data_w(uint32_t, uint32_t data) {
    if (vram) vram[vram_address] = uint16_t(data & 0xFFFF);
    // The address wraps at 16 bits, which keeps it inside the 0x10000 words: 0xFFFF with modulo
    // 0x20 goes to 0x001F.
    vram_address = (vram_address + vram_modulo) & 0xFFFF;
}

uint32_t neogeo_vram_modulo_r(uint32_t) { return vram_modulo; }
void neogeo_vram_modulo_w(uint32_t, uint32_t data) { vram_modulo = data & 0xFFFF; }

uint32_t neogeo_vram_window_r(uint32_t offset) { return vram ? vram[(offset >> 1) & (VRAM_WORDS - 1)] : 0xFFFF; }

void neogeo_vram_window_w(uint32_t offset, uint32_t data) {
    if (!vram) return;
    uint16_t& word = vram[(offset >> 1) & (VRAM_WORDS - 1)];
    word = masked(word, data);
}

void neogeo_board_fix_w(uint32_t, uint32_t) { fix_bank = 1; }
void neogeo_game_fix_w(uint32_t, uint32_t) { fix_bank = 0; }

// ---------------------------------------------------------------------------
// Sprite tiles.

void neogeo_decode_sprite_tile(uint32_t tile) {
    GraphicsSet* set = sprite_set();
    uint8_t* tiles = memory_region_base(MEMREGION_GFX2);
    if (!set || !set->pen_usage || !tiles || tile >= uint32_t(neogeo_sprite_tile_count)) return;
    uint8_t* bytes = tiles + size_t(tile) * TILE_BYTES;
    uint8_t source[TILE_BYTES];
    // Rows are written back over the tile, so the source needs a copy: converted row 0 fills bytes
    // 0 to 7, and bytes 4 to 7 hold the right half of row 1. Nothing here tests for an earlier
    // conversion; tile_usage does that before calling.
    std::memcpy(source, bytes, TILE_BYTES);
    uint32_t usage = 0;
    for (int k = 0; k < 16; k++) {
        uint32_t words[2] = {0, 0};
        for (int half = 0; half < 2; half++) {
            // Word 0 (pixels 0-7) from the left half, bytes 64-127.
            const uint8_t* b = source + (half == 0 ? 64 : 0) + 4 * k;
            for (int px = 0; px < 8; px++) {
                // The planes are out of byte order: bytes 3, 1, 2 and 0 give pen bits 3 to 0. With
                // bit 0 set in bytes 0 and 2 only, pixel 0 is pen 3 and goes to the top nibble.
                const uint32_t pen = ((b[3] >> px) & 1) << 3 | ((b[1] >> px) & 1) << 2 | ((b[2] >> px) & 1) << 1 |
                                     ((b[0] >> px) & 1);
                words[half] |= pen << (28 - 4 * px);
                usage |= 1u << pen;
            }
        }
        std::memcpy(bytes + 8 * k, words, 8);
    }
    set->pen_usage[tile] |= usage;
}

// For a width or height other than 16 this relies on the step tables as the last sprite walk left
// them.
void neogeo_draw_zoomed_tile8(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                              int flipy, int sx, int sy, int width, int height, const ClipRect* clip) {
    draw_tile<uint8_t>(bitmap, gfx, memory_region_base(MEMREGION_GFX2), code, color, flipx, flipy, sx, sy, width,
                       height, clip, Machine->orientation != 0);
}

void neogeo_draw_zoomed_tile16(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                               int flipy, int sx, int sy, int width, int height, const ClipRect* clip) {
    draw_tile<uint16_t>(bitmap, gfx, memory_region_base(MEMREGION_GFX2), code, color, flipx, flipy, sx, sy, width,
                        height, clip, Machine->orientation != 0);
}

// ---------------------------------------------------------------------------
// Drawing.

void neogeo_mark_used_colors(const ClipRect* clip) {
    if (Machine->color_depth == 16 || !colors_in_use) {
        // Nothing is marked here: applying again without a changed colour
        // would change nothing.
        if (colours_changed) apply_palette();
        return;
    }
    palette_reset_used_colors();
    const GraphicsSet* fix = Machine->gfx[fix_bank ? 1 : 0];
    const int fix_start = Machine->drv->gfxdecodeinfo[fix_bank ? 1 : 0].color_codes_start;
    uint32_t fix_masks[16] = {};
    if (fix && fix->pen_usage && fix->total_elements > 0) {
        for (uint32_t i = 0; i < 1280; i++) {
            const uint16_t t = vram[0x7000 + i];
            fix_masks[t >> 12] |= fix->pen_usage[wrapped(uint32_t(t & 0xFFF), uint32_t(fix->total_elements))];
        }
    }
    for (int q = 0; q < 16; q++)
        for (int p = 1; p < 16; p++)
            if (fix_masks[q] >> p & 1) colors_in_use[fix_start + 16 * q + p] = COLOR_USE_VISIBLE;

    static uint32_t sprite_masks[256];
    std::fill(std::begin(sprite_masks), std::end(sprite_masks), 0u);
    GraphicsSet* set = sprite_set();
    // tile_usage converts tiles met for the first time, so this pass may already alter the
    // graphics region before anything is drawn.
    walk_sprites(*clip, is_full_band(*clip), true, [&](uint32_t code, uint16_t attr, int, int, int, int) {
        sprite_masks[attr >> 8] |= tile_usage(set, wrapped(code, uint32_t(neogeo_sprite_tile_count)));
    });
    const int sprite_start = Machine->drv->gfxdecodeinfo[2].color_codes_start;
    for (int q = 0; q < 256; q++)
        for (int p = 1; p < 16; p++)
            if (sprite_masks[q] >> p & 1) colors_in_use[sprite_start + 16 * q + p] = COLOR_USE_VISIBLE;
    colors_in_use[BACKGROUND_COLOUR] = COLOR_USE_VISIBLE;
    apply_palette();
}

void neogeo_render_band(Bitmap* bitmap, const ClipRect* clip) {
    if (!bitmap || !clip || !vram) return;
    const ClipRect c = *clip;
    const bool full = is_full_band(c);
    if (full) {
        // The refresh comes before the marking, which applies the colours; the other way round, a
        // newly chosen bank would show a band late.
        if (palette_dirty) neogeo_palette_refresh();
        neogeo_mark_used_colors(&c);
    }
    bitmap_paint_rect(bitmap, Machine->pens ? Machine->pens[BACKGROUND_COLOUR] : 0, &c);

    const uint8_t* tiles = memory_region_base(MEMREGION_GFX2);
    walk_sprites(c, full, false, [&](uint32_t code, uint16_t attr, int x, int y, int w, int th) {
        draw_game_tile(bitmap, tiles, code, attr >> 8, attr & 1, (attr >> 1) & 1, x, y, w, th, &c);
    });

    const GraphicsSet* fix = Machine->gfx[fix_bank ? 1 : 0];
    if (!fix || fix->total_elements <= 0) return;
    // Unrotated, the fix characters' rows go straight into the bitmap.
    const bool direct = Machine->orientation == 0 && fix->width == 8 && fix->height == 8 && fix->line_modulo == 8 &&
                        fix->colortable && fix->gfxdata;
    for (int r = c.min_y / 8; r <= c.max_y / 8 && r < 32; r++) {
        if (r < 0) continue;
        for (int col = 0; col < 40; col++) {
            // The map is stored by columns of 32: column 2, row 3 is word 0x7000 + 3 + 64 =
            // 0x7043.
            const uint16_t t = vram[0x7000 + r + 32 * col];
            const uint32_t usage =
                fix->pen_usage ? fix->pen_usage[wrapped(uint32_t(t & 0xFFF), uint32_t(fix->total_elements))] : ~0u;
            // Characters with nothing but pen 0 are skipped; without usage data all count as
            // visible.
            if (!(usage & ~1u)) continue;
            if (!direct)
                drawgfx(bitmap, fix, t & 0xFFF, t >> 12, 0, 0, 8 * col, 8 * r, &c, TRANSPARENCY_ONE_PEN, 0);
            else if (bitmap->depth == 16)
                draw_fix<uint16_t>(bitmap, fix, t, 8 * col, 8 * r, c);
            else
                draw_fix<uint8_t>(bitmap, fix, t, 8 * col, 8 * r, c);
        }
    }
}

void neogeo_draw_raster_band(Bitmap* bitmap, int32_t line) {
    int32_t start = next_raster_line;
    if (line < start) start = 0;
    next_raster_line = start;
    const ClipRect& vis = Machine->drv->visible_area;
    const ClipRect c{vis.min_x, vis.max_x, std::max(start, vis.min_y), std::min(line, vis.max_y)};
    // Lines outside the visible area draw nothing but still move the start on.
    if (c.max_y >= c.min_y) neogeo_render_band(bitmap, &c);
    next_raster_line = line + 1;
}

void neogeo_video_update(Bitmap* bitmap, int32_t) { neogeo_render_band(bitmap, &Machine->drv->visible_area); }

// The frame's first band applied the palette already; only colours changed
// since then need applying again.
void neogeo_raster_video_update(Bitmap*, int32_t) {
    if (palette_dirty) neogeo_palette_refresh();
    if (colours_changed) apply_palette();
}

// ---------------------------------------------------------------------------
// Start and stop.

int32_t neogeo_video_start() {
    const int32_t length = memory_region_size(MEMREGION_GFX2);
    const int32_t count = length > 0 ? length / int32_t(TILE_BYTES) : 0;
    GraphicsSet* set = sprite_set();
    if (count <= 0 || !memory_region_base(MEMREGION_GFX2) || !set) {
        report_startup_error("The sprite graphics hold no whole tile, so the game cannot be drawn.\n");
        return 1;
    }
    // The zeros from calloc mark every tile as unconverted, and the allocation matches the
    // std::free used on this array.
    auto* usage = static_cast<uint32_t*>(std::calloc(size_t(count), sizeof(uint32_t)));
    palette_bank[0].reset(new (std::nothrow) uint16_t[COLOURS]());
    palette_bank[1].reset(new (std::nothrow) uint16_t[COLOURS]());
    vram.reset(new (std::nothrow) uint16_t[VRAM_WORDS]());
    // The graphics set is changed only after all allocations have succeeded, so a failure leaves
    // it as it was.
    if (!usage || !palette_bank[0] || !palette_bank[1] || !vram) {
        std::free(usage);
        release_video();
        return 1;
    }
    // With exactly 0x10000 tiles the code's own 16 bits reach them all, so the comparison is
    // strict.
    more_than[0] = count > 0x10000;
    more_than[1] = count > 0x20000;
    more_than[2] = count > 0x40000;
    neogeo_sprite_tile_count = count;
    std::free(set->pen_usage);
    set->pen_usage = usage;
    set->total_elements = count;

    palette_number = 0;
    palette_current = palette_bank[0].get();
    palette_dirty = 0;
    colours_changed = true;
    vram_address = 0;
    vram_modulo = 1;
    fix_bank = 1;

    neogeo_services.memory_card_load = neogeo_memory_card_load;
    neogeo_services.memory_card_save = neogeo_memory_card_save;
    neogeo_services.memory_card_eject = neogeo_memory_card_eject;
    neogeo_services.memory_card_create = neogeo_memory_card_create;
    neogeo_services.draw_zoomed_tile8 = neogeo_draw_zoomed_tile8;
    neogeo_services.draw_zoomed_tile16 = neogeo_draw_zoomed_tile16;
    return 0;
}

// The usage array stays with the graphics set, and next_raster_line keeps its value.
void neogeo_video_stop() {
    release_video();
    neogeo_services = NeogeoServices{};
    neogeo_sprite_tile_count = 0;
}

// ---------------------------------------------------------------------------
// Tests.

NeogeoVideoView neogeo_video_view() {
    // The pointers are borrowed and become invalid once neogeo_video_stop releases the buffers.
    return {vram.get(), palette_current, palette_number, palette_dirty, vram_address, vram_modulo, fix_bank,
            next_raster_line};
}

void neogeo_video_reset_persistent_state() { next_raster_line = 0; }
