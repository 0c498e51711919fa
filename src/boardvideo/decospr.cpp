// The Data East sprite generator and split palette.
#include "boardvideo/decospr.h"

#include <cstring>

#include "core/machine.h"
#include "core/cpuexec.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"

// The initialisers are positional: layout, code mask, colour rule, byte_pairs, honours_flip. The
// last two are both bool, so swapping them still compiles but changes how the table is read and
// whether a flip counts.
const DecoSpriteGenerator deco_sprites_dec0{DecoSpriteLayout::A, 0x0FFF, DecoSpriteColour::WORD2_HIGH4, false, false};
const DecoSpriteGenerator deco_sprites_stadhero{DecoSpriteLayout::A, 0x0FFF, DecoSpriteColour::WORD2_HIGH4, false,
                                                false};
const DecoSpriteGenerator deco_sprites_actfancr{DecoSpriteLayout::A, 0x0FFF, DecoSpriteColour::WORD2_HIGH4, true,
                                                true};
const DecoSpriteGenerator deco_sprites_madmotor{DecoSpriteLayout::A, 0x1FFF, DecoSpriteColour::WORD2_HIGH4, false,
                                                true};
const DecoSpriteGenerator deco_sprites_vaportra{DecoSpriteLayout::A, 0x1FFF, DecoSpriteColour::WORD2_HIGH4, false,
                                                true};
const DecoSpriteGenerator deco_sprites_cbuster{DecoSpriteLayout::B, 0x7FFF, DecoSpriteColour::CBUSTER, false, true};
const DecoSpriteGenerator deco_sprites_darkseal{DecoSpriteLayout::B, 0x1FFF, DecoSpriteColour::DARKSEAL, false,
                                                false};

namespace {

// A 9-bit two's complement field.
int signed9(uint16_t w) {
    const int v = w & 0x1FF;
    // Bits 9 and up are masked off first, so callers pass the whole record word with its flags.
    // For example 0x01F0 gives 496, which becomes -16.
    return v >= 256 ? v - 512 : v;
}

// Byte pairs are put together low byte first whatever the host's order; other tables already hold
// host-order words. The memcpy copes with a table pointer that is not aligned for 16-bit reads.
uint16_t table_word(const DecoSpriteGenerator& gen, const uint8_t* p) {
    if (gen.byte_pairs) return static_cast<uint16_t>(p[0] | p[1] << 8);
    uint16_t w;
    std::memcpy(&w, p, 2);
    return w;
}

// The priority flag is only filled in for layout B. With layout A, PRIORITY_SET therefore takes no
// record and PRIORITY_CLEAR takes them all.
bool selected(const DecoSpriteEntry& s, const DecoSpritePass& pass) {
    switch (pass.select) {
        case DecoSpriteSelect::ALL: return true;
        case DecoSpriteSelect::COLOUR_MASK: return (s.colour & pass.a) == pass.b;
        case DecoSpriteSelect::COLOUR_AT_LEAST: return s.colour >= pass.a;
        case DecoSpriteSelect::COLOUR_BELOW: return s.colour < pass.a;
        case DecoSpriteSelect::PRIORITY_SET: return s.priority;
        case DecoSpriteSelect::PRIORITY_CLEAR: return !s.priority;
    }
    return false;
}

}  // namespace

DecoSpriteEntry deco_sprite_entry(const DecoSpriteGenerator& gen, const uint8_t* table, size_t size, int index) {
    DecoSpriteEntry s;
    if (!table || index < 0) return s;
    const size_t at = static_cast<size_t>(index) * DECO_SPRITE_RECORD_BYTES;
    // The whole record must fit. Otherwise the default entry goes back with present false, which
    // the drawing loop skips.
    if (at + DECO_SPRITE_RECORD_BYTES > size) return s;
    const uint16_t w0 = table_word(gen, table + at), w1 = table_word(gen, table + at + 2);
    const uint16_t w2 = table_word(gen, table + at + 4);
    s.flipy = (w0 & 0x4000) != 0;
    s.flipx = (w0 & 0x2000) != 0;
    s.y = signed9(w0);
    s.x = signed9(w2);
    s.code = w1 & gen.code_mask;
    if (gen.layout == DecoSpriteLayout::A) {
        s.present = (w0 & 0x8000) != 0;
        // Layout A keeps the height in bits 11-12: word 0 of 0x9000 gives code 2, a column of 4
        // cells. Layout B uses bits 9-10, because its bit 12 is the flash flag.
        s.height_code = (w0 >> 11) & 3;
        s.flash = (w2 & 0x0800) != 0;
    } else {
        // Layout B has no enable bit here, so the test uses the code after masking: a record whose
        // set bits all lie outside the mask counts as absent.
        s.present = s.code != 0;
        s.priority = (w0 & 0x8000) != 0;
        s.height_code = (w0 >> 9) & 3;
        s.flash = (w0 & 0x1000) != 0;
    }
    switch (gen.colour) {
        case DecoSpriteColour::WORD2_HIGH4: s.colour = w2 >> 12; break;
        // The codes fall in two ranges, 0-15 and 64-79. A word 2 of 0x2600 gives 3 from bits 9-12
        // plus 64, so 67.
        case DecoSpriteColour::CBUSTER: s.colour = ((w2 >> 9) & 15) + ((w2 & 0x2000) ? 64 : 0); break;
        case DecoSpriteColour::DARKSEAL: s.colour = (w2 >> 9) & 31; break;
    }
    return s;
}

void deco_draw_sprites(Bitmap* bitmap, const GraphicsSet* gfx, const DecoSpriteGenerator& gen, const uint8_t* table,
                       size_t size, const DecoSpritePass& pass, bool flip_screen) {
    if (!bitmap || !gfx || !table || !Machine->drv) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const bool flip = flip_screen && gen.honours_flip;
    const bool odd_frame = (current_frame_number() & 1) != 0;
    for (int i = 0; i < DECO_SPRITE_RECORDS; i++) {
        const DecoSpriteEntry s = deco_sprite_entry(gen, table, size, i);
        if (!s.present || !selected(s, pass)) continue;
        if (s.flash && odd_frame) continue;
        // Table positions count from the right and bottom edges, so x = 0 lands at 240 and x = -16
        // at 256.
        const int sx = 240 - s.x, sy = 240 - s.y;
        // Drops records with x below -16. The test uses the unflipped position in both modes; in
        // the flipped view such a record starts more than 16 pixels left of the bitmap edge.
        if (sx > 256) continue;
        const int n = (1 << s.height_code) - 1;
        // The low height bits of the code are cleared so that a column starts at a multiple of its
        // cell count. Code 0x125 with 4 cells draws 0x124 to 0x127.
        const uint32_t base = s.code & ~static_cast<uint32_t>(n);
        for (int k = 0; k <= n; k++) {
            // A vertical flip must reverse the order of the cells as well as mirror each one. With
            // 4 cells, k = 0 then takes base + 3.
            const uint32_t code = s.flipy ? base + static_cast<uint32_t>(n - k) : base + static_cast<uint32_t>(k);
            // The flipped position is 240 minus the normal one on both axes, which turns 240 - x
            // back into x. The column then runs downwards from s.y, with k = 0 at the bottom, and
            // both cell flips are inverted.
            if (flip)
                drawgfx(bitmap, gfx, code, s.colour, !s.flipx, !s.flipy, s.x, s.y + 16 * n - 16 * k, clip,
                        TRANSPARENCY_ONE_PEN, 0);
            else
                drawgfx(bitmap, gfx, code, s.colour, s.flipx, s.flipy, sx, sy - 16 * n + 16 * k, clip,
                        TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

void deco_mark_sprite_colours(const GraphicsSet* gfx, const DecoSpriteGenerator& gen, const uint8_t* table,
                              size_t size, int first_colour, bool present_only, uint8_t pen0_mark) {
    if (!gfx || !table || !colors_in_use || !Machine->drv || gfx->total_elements <= 0) return;
    constexpr int MAX_CODES = 128;  // colour codes a record can name (cbuster: 0-79)
    // One bit per pen for each colour code, gathered over the whole table first so that the
    // palette is walked only once afterwards.
    uint32_t masks[MAX_CODES] = {};
    const uint32_t elements = static_cast<uint32_t>(gfx->total_elements);
    for (int i = 0; i < DECO_SPRITE_RECORDS; i++) {
        // Stops at the table's end here, since a default entry would otherwise count as code 0 in
        // colour 0 when present_only is false.
        if (static_cast<size_t>(i) * DECO_SPRITE_RECORD_BYTES + DECO_SPRITE_RECORD_BYTES > size) break;
        const DecoSpriteEntry s = deco_sprite_entry(gen, table, size, i);
        if (present_only && !s.present) continue;
        const uint32_t n = (1u << s.height_code) - 1;
        const uint32_t base = s.code & ~n;
        // Drawing order does not matter for marking, so flipy is ignored. A set without pen usage
        // data counts as using every pen.
        for (uint32_t k = 0; k <= n; k++)
            masks[s.colour % MAX_CODES] |= gfx->pen_usage ? gfx->pen_usage[(base + k) % elements] : ~0u;
    }
    const int total = Machine->drv->total_colors;
    const int pens = gfx->color_granularity;
    for (int c = 0; c < MAX_CODES; c++) {
        if (!masks[c]) continue;
        // The masks hold 32 bits, so pens from 32 up cannot be tested and are left unmarked.
        for (int p = 0; p < pens && p < 32; p++) {
            // With first_colour 256 and 16 pens per code, pen 5 of code 3 is palette entry 256 +
            // 48 + 5 = 309.
            const int colour = first_colour + c * pens + p;
            if (colour < 0 || colour >= total) continue;
            if (p == 0) {
                // Pen 0 gets its mark whenever the code uses any pen at all, even if no cell
                // contains pen 0.
                colors_in_use[colour] |= pen0_mark;
            } else if (masks[c] & (1u << p)) {
                colors_in_use[colour] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            }
        }
    }
}

namespace {

// Returns false when nothing was stored, so the writers leave the colour alone.
bool palette_word_store(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || !Machine->drv) return false;
    offset &= ~1u;
    if (offset / 2 >= static_cast<uint32_t>(Machine->drv->total_colors)) return false;
    uint16_t old;
    std::memcpy(&old, ram + offset, 2);
    // Bits set in the upper half of data survive from the old word. Data 0xFF000012 over 0x3456
    // keeps 0x34 and stores 0x3412, a write of the low byte only.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(ram + offset, &now, 2);
    return true;
}

}  // namespace

void split_palette_update_color(uint32_t offset) {
    // A colour needs words from both RAMs, so nothing is recomputed until both exist, though a
    // writer may already have stored its own half.
    if (!palette_ram || !palette_ram_upper || !Machine->drv) return;
    offset &= ~1u;
    const uint32_t colour = offset / 2;
    if (colour >= static_cast<uint32_t>(Machine->drv->total_colors)) return;
    uint16_t rg, b;
    std::memcpy(&rg, palette_ram + offset, 2);
    std::memcpy(&b, palette_ram_upper + offset, 2);
    // An rg word of 0x80FF gives red 255 and green 128; the upper byte of the blue word is
    // ignored.
    palette_change_color(static_cast<int>(colour), static_cast<uint8_t>(rg & 0xFF), static_cast<uint8_t>(rg >> 8),
                         static_cast<uint8_t>(b & 0xFF));
}

void split_palette_rg_w(uint32_t offset, uint32_t data) {
    if (palette_word_store(palette_ram, offset, data)) split_palette_update_color(offset);
}

void split_palette_b_w(uint32_t offset, uint32_t data) {
    if (palette_word_store(palette_ram_upper, offset, data)) split_palette_update_color(offset);
}
