// Prehistoric Isle board. The 68000's RAMs hold host words; the background
// map ROM holds big-endian words, 1,024 columns of 32 tiles.
#include "boardvideo/prehisle.h"

#include <cstring>
#include <iterator>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/upd7759.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/word_ram.h"

// Handles the board's control writes, input reads and sound signals, and composes the picture from
// two scrolled tile layers, sprites and text. Each tile layer lives in a bitmap one tile column
// wider than 256 pixels; a frame normally just blits it at the fine scroll. The bitmap is redrawn
// when the coarse column moves, when the palette step reports changed pens, or, for the
// foreground, when its RAM changes. prehisle_video_update must mark the colours in use before it
// applies the palette, and apply the palette before it draws.
uint8_t* prehisle_work_ram = nullptr;
uint8_t* prehisle_fg_ram = nullptr;
uint16_t prehisle_fg_scrolly = 0, prehisle_fg_scrollx = 0, prehisle_bg_scrolly = 0, prehisle_bg_scrollx = 0;
uint8_t prehisle_invert_controls = 0;
Bitmap* prehisle_bg_bitmap = nullptr;
Bitmap* prehisle_fg_bitmap = nullptr;
int prehisle_bg_dirty = 0, prehisle_fg_dirty = 0;
// A real column offset is at most 0x3FF * 64 = 0xFFC0, so this value matches none and the first
// frame draws both bitmaps.
uint32_t prehisle_bg_last_column = 0xFFFFF, prehisle_fg_last_column = 0xFFFFF;
int prehisle_bg_redraws = 0, prehisle_fg_redraws = 0;

namespace {

constexpr uint32_t FG_BYTES = 0x4000;
constexpr uint32_t TEXT_BYTES = 0x800;
constexpr uint32_t SPRITE_BYTES = 0x800;
constexpr uint32_t WORK_BYTES = 0x4000;
// 17 columns of 16 pixels cover 256 pixels at any fine scroll from 0 to 15; the height holds a
// full column of 32 tiles.
constexpr int BITMAP_W = 272, BITMAP_H = 512;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

int first_colour(int set) {
    const GraphicsDecodeEntry* d = Machine->drv->gfxdecodeinfo;
    return d ? d[set].color_codes_start : 0;
}

// Returns a bit mask of the pens a tile uses. Without usage data it reports all pens, so that no
// needed colour is missed; a missing set reports none.
uint32_t usage(int set, uint32_t code) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % uint32_t(g->total_elements)] : ~0u;
}

// Pen 15 is left out because the text, foreground and sprites treat it as transparent.
void mark(int set, const uint32_t (&masks)[16]) {
    const int base = first_colour(set), total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++)
        for (int p = 0; p < 15; p++)
            if ((masks[c] >> p) & 1) {
                const int colour = base + 16 * c + p;
                if (colour < total) colors_in_use[colour] = USED;
            }
}

// The 13-bit field can reach 8191, and codes past the last of 5,120 sprites become 5119. Marking
// and drawing share this function so that both look at the same sprite.
uint32_t sprite_code(uint16_t w) {
    const uint32_t code = w & 0x1FFFu;
    return code >= 5120 ? 5119 : code;
}

void mark_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    const int total = Machine->drv->total_colors;
    uint32_t masks[16] = {};
    for (uint32_t o = 0; o < TEXT_BYTES; o += 2) {
        // Blank cells holding exactly 0xFF20 add no colours. draw_text skips them too, since it
        // drops every word whose low byte is 0x20.
        const uint16_t w = word_ram_get(videoram, TEXT_BYTES, o);
        if (w != 0xFF20) masks[w >> 12] |= usage(0, w & 0x0FFFu);
    }
    mark(0, masks);
    // All 256 background colours are claimed, which saves scanning the map ROM each frame.
    for (int c = 0; c < 256; c++)
        if (first_colour(1) + c < total) colors_in_use[first_colour(1) + c] = USED;
    std::memset(masks, 0, sizeof masks);
    for (uint32_t o = 0; o < FG_BYTES; o += 2) {
        const uint16_t w = word_ram_get(prehisle_fg_ram, FG_BYTES, o);
        masks[w >> 12] |= usage(2, w & 0x7FFu);
    }
    mark(2, masks);
    // The foreground bitmap is drawn opaque, so its holes must already be in it as the transparent
    // pen. Pen 15 of each of the 16 colours is marked for that here.
    for (int c = 0; c < 16; c++) {
        const int colour = first_colour(2) + 16 * c + 15;
        if (colour >= total) continue;
        colors_in_use[colour] = USED_TRANSPARENT;
        palette_change_color(colour, 0, 0, 0);
    }
    std::memset(masks, 0, sizeof masks);
    for (uint32_t o = 0; o < 0x400; o += 8)
        masks[word_ram_get(spriteram, SPRITE_BYTES, o + 6) >> 12] |= usage(3, sprite_code(word_ram_get(spriteram, SPRITE_BYTES, o + 4)));
    mark(3, masks);
}

// Redraws a layer's bitmap from column p (17 columns of 32 tiles).
template <typename Word>
void redraw(Bitmap* b, int set, uint32_t p, uint32_t wrap, Word word, bool background) {
    // p is a byte offset that runs down a column and on into the next, 64 bytes per column. It
    // wraps at the map's end, so the view can straddle the last and first columns.
    const GraphicsSet* g = Machine->gfx[set];
    if (!b || !g) return;
    for (int x = 0; x <= 256; x += 16)
        for (int y = 0; y < 512; y += 16) {
            const uint16_t w = word(p);
            // Background codes lie in the upper half of the set, and bit 11 flips them in x, while
            // in the foreground the same bit flips in y. Word 0x1805 is background tile 0x805 in
            // colour 1, flipped.
            if (background)
                drawgfx(b, g, (w & 0x7FFu) | 0x800u, w >> 12, (w >> 11) & 1, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
            else
                drawgfx(b, g, w & 0x7FFu, w >> 12, 0, (w >> 11) & 1, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
            p = (p + 2) % wrap;
        }
}

void draw_layer(Bitmap* bitmap, bool background) {
    const ClipRect& visible = Machine->drv->visible_area;
    uint16_t scrollx = background ? prehisle_bg_scrollx : prehisle_fg_scrollx;
    const uint16_t scrolly = background ? prehisle_bg_scrolly : prehisle_fg_scrolly;
    // Scroll 0x123 selects column 0x12, byte offset 0x480, and leaves a fine scroll of 3 for the
    // blit.
    const uint32_t p = uint32_t((scrollx >> 4) & (background ? 0x3FF : 0xFF)) * 64;
    uint32_t& last = background ? prehisle_bg_last_column : prehisle_fg_last_column;
    int& dirty = background ? prehisle_bg_dirty : prehisle_fg_dirty;
    Bitmap* b = background ? prehisle_bg_bitmap : prehisle_fg_bitmap;
    if (p != last) dirty = 1;
    last = p;
    if (dirty) {
        dirty = 0;
        if (background) {
            const uint8_t* rom = memory_region_base(MEMREGION_GFX5);
            const uint32_t size = uint32_t(memory_region_size(MEMREGION_GFX5));
            redraw(b, 1, p, 0x10000,
                   [&](uint32_t at) {
                       // The bytes are joined by hand because the map is big-endian whatever the
                       // host; offsets past the region read as tile word 0.
                       return static_cast<uint16_t>(rom && at + 1 < size ? rom[at] << 8 | rom[at + 1] : 0);
                   },
                   true);
            prehisle_bg_redraws++;
        } else {
            redraw(b, 2, p, FG_BYTES, [](uint32_t at) { return word_ram_get(prehisle_fg_ram, FG_BYTES, at); }, false);
            prehisle_fg_redraws++;
        }
    }
    if (!b) return;
    // The bitmap starts at the coarse column, so x needs just the low four bits. It holds the
    // map's full height, so y takes the whole register and vertical scrolling causes no redraw.
    const int sx = -(scrollx & 0x0F), sy = -int(scrolly);
    bitmap_blit_scrolled(bitmap, b, 1, &sx, 1, &sy, &visible, background ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN,
                         background ? 0 : transparent_platform_pen);
}

void draw_sprites(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[3];
    if (!g) return;
    for (uint32_t o = 0; o < SPRITE_BYTES; o += 8) {
        const int y = word_ram_get(spriteram, SPRITE_BYTES, o);
        // The word is unsigned, so this drops parked sprites as well as any value with high bits
        // set.
        if (y >= 255) continue;
        const uint16_t xw = word_ram_get(spriteram, SPRITE_BYTES, o + 2);
        // Bit 9 marks a position left of the screen: 0x2F5 becomes 245 - 255 = -10. Otherwise the
        // whole word counts, and anything above 256 is dropped.
        const int x = (xw & 0x200) ? int(xw & 0xFF) - 255 : int(xw);
        if (x > 256) continue;
        const uint16_t code = word_ram_get(spriteram, SPRITE_BYTES, o + 4);
        drawgfx(bitmap, g, sprite_code(code), word_ram_get(spriteram, SPRITE_BYTES, o + 6) >> 12, (code >> 14) & 1,
                (code >> 15) & 1, x, y, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_text(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    for (uint32_t n = 0; n < 1024; n++) {
        const uint16_t w = word_ram_get(videoram, TEXT_BYTES, 2 * n);
        if ((w & 0xFF) == 0x20) continue;
        drawgfx(bitmap, g, w & 0x0FFFu, w >> 12, 0, 0, int(8 * (n % 32)), int(8 * (n / 32)),
                &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 15);
    }
}

// Reads the idle word; at one of the PCs where the program waits for the
// next frame with bit 15 set, the 68000 sleeps until its interrupt.
uint32_t idle_read(const uint32_t* pcs, size_t count) {
    // Suspending needs both the set bit and a listed PC, so other code that reads this word gets
    // its true value. When the CPU is suspended, the caller receives 0x8001 as 0x0001, but the RAM
    // word itself is unchanged.
    const uint16_t v = word_ram_get(prehisle_work_ram, WORK_BYTES, 0x24);
    if (v & 0x8000) {
        const uint32_t pc = active_cpu_pc();
        for (size_t i = 0; i < count; i++)
            if (pcs[i] == pc) {
                suspend_active_cpu_until_interrupt();
                return v & 0x7FFFu;
            }
    }
    return v;
}

}  // namespace

void prehisle_sound_command_w(uint32_t, uint32_t data) {
    // The latch is filled before the NMI is raised, so the sound CPU finds the new command when it
    // responds.
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

void prehisle_upd7759_w(uint32_t, uint32_t data) {
    upd7759_reset_line_w(0, 0);
    upd7759_message_w(0, int32_t(data & 0xFF));
    upd7759_start_line_w(0, 0);
}

void prehisle_ym3812_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

uint32_t prehisle_fg_ram_r(uint32_t offset) { return word_ram_get(prehisle_fg_ram, FG_BYTES, offset); }

void prehisle_fg_ram_w(uint32_t offset, uint32_t data) {
    // Odd offsets are rounded down to their word, and the range check keeps the two-byte copy
    // inside the RAM.
    offset &= ~1u;
    if (!prehisle_fg_ram || offset + 2 > FG_BYTES) return;
    const uint16_t old = word_ram_get(prehisle_fg_ram, FG_BYTES, offset);
    // The upper half of data says which old bits survive: 0x1234 written with 0xFF000056 becomes
    // 0x1256.
    const uint16_t v = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    // Rewriting the same value must not set the flag, as one flag costs a redraw of all 17 * 32
    // tiles.
    if (v == old) return;
    std::memcpy(prehisle_fg_ram + offset, &v, 2);
    prehisle_fg_dirty = 1;
}

uint32_t prehisle_io_r(uint32_t offset) {
    switch (offset) {
        case 0x10: return read_input_port(1) & 0xFF;
        case 0x20: return read_input_port(2) & 0xFF;
        // With the inversion at 0xFF every bit of port 0 reads flipped; the other ports are
        // unaffected.
        case 0x40: return (read_input_port(0) ^ prehisle_invert_controls) & 0xFF;
        case 0x42: return read_input_port(3) & 0xFF;
        case 0x44: return read_input_port(4) & 0xFF;
        default:
            logerror("%06x: read unknown control %02x\n", active_cpu_pc(), offset);
            return 0;
    }
}

void prehisle_io_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0x00: prehisle_fg_scrolly = static_cast<uint16_t>(data); break;
        case 0x10: prehisle_fg_scrollx = static_cast<uint16_t>(data); break;
        case 0x20: prehisle_bg_scrolly = static_cast<uint16_t>(data); break;
        case 0x30: prehisle_bg_scrollx = static_cast<uint16_t>(data); break;
        // The whole data word, keep-mask included: a byte write always sets it.
        case 0x46: prehisle_invert_controls = data ? 0xFF : 0x00; break;
        // These offsets are accepted without effect and kept out of the error log.
        case 0x50:
        case 0x52:
        case 0x60: break;
        default: logerror("%06x: write unknown control %02x\n", active_cpu_pc(), offset); break;
    }
}

uint32_t prehisle_idle_r(uint32_t) {
    static const uint32_t pcs[] = {0x25CE, 0x260C, 0x268A, 0x29C4, 0x2B0A, 0x34A8, 0x6AE4, 0x83AC};
    return idle_read(pcs, std::size(pcs));
}
uint32_t prehislu_idle_r(uint32_t) {
    static const uint32_t pcs[] = {0x281E, 0x2868, 0x28A6, 0x295A, 0x3B1E, 0x8F98};
    return idle_read(pcs, std::size(pcs));
}
uint32_t gensitou_idle_r(uint32_t) {
    static const uint32_t pcs[] = {0x34B6};
    return idle_read(pcs, std::size(pcs));
}

int32_t prehisle_video_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    prehisle_bg_bitmap = host_bitmap_alloc(BITMAP_W, BITMAP_H, depth);
    prehisle_fg_bitmap = host_bitmap_alloc(BITMAP_W, BITMAP_H, depth);
    // The flags can start at 0 because the impossible last column already forces the first redraw.
    prehisle_bg_dirty = prehisle_fg_dirty = 0;
    prehisle_bg_last_column = prehisle_fg_last_column = 0xFFFFF;
    prehisle_bg_redraws = prehisle_fg_redraws = 0;
    if (!prehisle_bg_bitmap || !prehisle_fg_bitmap) {
        // One bitmap may exist without the other; the stop function frees whichever is there and
        // nulls both pointers.
        prehisle_video_stop();
        return 1;
    }
    return 0;
}

void prehisle_video_stop() {
    if (prehisle_bg_bitmap) host_bitmap_free(prehisle_bg_bitmap);
    if (prehisle_fg_bitmap) host_bitmap_free(prehisle_fg_bitmap);
    prehisle_bg_bitmap = prehisle_fg_bitmap = nullptr;
}

void prehisle_video_update(Bitmap* bitmap, int32_t) {
    mark_colours();
    // The bitmaps hold pens already translated for the host, so a changed assignment makes both
    // stale.
    if (palette_apply_changes()) prehisle_bg_dirty = prehisle_fg_dirty = 1;
    draw_layer(bitmap, true);
    draw_layer(bitmap, false);
    draw_sprites(bitmap);
    draw_text(bitmap);
}

void prehisle_reset_state() {
    prehisle_fg_scrolly = prehisle_fg_scrollx = prehisle_bg_scrolly = prehisle_bg_scrollx = 0;
    prehisle_invert_controls = 0;
}
