// Taito F2 video: background, text and character RAM, sprite banks, colour
// marking, the see-through sprites and the frame.
#include "boardvideo/taitof2.h"

#include <cstring>
#include <new>

#include "boardvideo/ssi.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Builds a frame from RAM that the CPU handlers fill. Writes that change a background cell or a
// character set a dirty flag, and the frame routine redraws just the flagged items. Colours are
// marked first, because a palette change makes both cached background bitmaps stale; then come
// background 1, background 2, the sprites and the text. Sprite records are read through the sprite
// chip's RAM handler and also supply part of the background scroll. The start routine must succeed
// before a frame is drawn, and the stop routine releases the buffers.
uint8_t* taitof2_bg1_ram = nullptr;
int32_t taitof2_bg1_size = 0;
uint8_t* taitof2_bg2_ram = nullptr;
int32_t taitof2_bg2_size = 0;
uint8_t* taitof2_text_ram = nullptr;
int32_t taitof2_text_size = 0;
uint8_t* taitof2_char_ram = nullptr;
int32_t taitof2_char_size = 0;
uint8_t* taitof2_scrollx = nullptr;
uint8_t* taitof2_scrolly = nullptr;

namespace {

constexpr int CELLS = 4096;
constexpr int CHARS = 256;
constexpr int RECORDS = 832;
constexpr int TEXT_CELLS = 0x1000 / 2;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;

// First tile number of each bank; bits 10-12 of a sprite's first word pick the entry.
uint32_t banks[8] = {0, 1024, 2048, 3072, 4096, 5120, 6144, 7168};
uint8_t* bg_dirty[2] = {nullptr, nullptr};
uint8_t* char_dirty = nullptr;
Bitmap* bg_bitmap[2] = {nullptr, nullptr};
Bitmap* work_bitmap = nullptr;

// Reads the aligned word in host byte order; a missing block or an offset past its end reads as 0.
uint16_t load(const uint8_t* base, int32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > static_cast<uint32_t>(size)) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

// Keep-mask store; true when the word changed.
bool merge(uint8_t* base, int32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > static_cast<uint32_t>(size)) return false;
    const uint16_t old = load(base, size, offset);
    // The upper half of data holds the bits to keep, the lower half the new ones: old 0xABCD with
    // data 0xFF000012 becomes 0xAB12.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return false;
    std::memcpy(base + offset, &now, 2);
    return true;
}

uint16_t swap_bytes(uint32_t w) { return static_cast<uint16_t>(((w & 0xFF) << 8) | ((w >> 8) & 0xFF)); }

uint8_t* bg_ram(int layer) { return layer ? taitof2_bg2_ram : taitof2_bg1_ram; }
int32_t bg_size(int layer) { return layer ? taitof2_bg2_size : taitof2_bg1_size; }

uint16_t sprite_word(int record, int n) { return ssi_videoram_r(16 * uint32_t(record) + 2 * uint32_t(n)); }

// Returns one bit per pen the tile uses; codes past the set wrap round, and a set without usage
// data gives 0.
uint32_t pen_usage(const GraphicsSet* set, uint32_t code) {
    if (!set || !set->pen_usage || set->total_elements <= 0) return 0;
    return set->pen_usage[code % static_cast<uint32_t>(set->total_elements)];
}

// A record with one of these bits set continues the object before it and inherits its colour;
// otherwise it starts a new object.
bool chained(uint16_t flags) { return (flags & 0xF400) != 0; }

void mark_colors() {
    // One pen mask per colour code, gathered from both backgrounds, the sprites and the text
    // before the palette is updated.
    uint32_t masks[256] = {};
    for (int layer = 0; layer < 2; layer++)
        for (int n = 0; n < CELLS; n++)
            masks[load(bg_ram(layer), bg_size(layer), 4 * n) & 0xFF] |=
                pen_usage(Machine->gfx[1], load(bg_ram(layer), bg_size(layer), 4 * n + 2));
    uint32_t colour = 0;
    for (int i = 0; i < RECORDS; i++) {
        const uint16_t w0 = sprite_word(i, 0), flags = sprite_word(i, 4);
        // The colour is carried over from the last record that started an object, as in
        // draw_sprites.
        if (!chained(flags)) colour = flags & 0xFF;
        const uint32_t code = banks[(w0 >> 10) & 7] + (w0 & 0x3FF);
        if (code) masks[colour] |= pen_usage(Machine->gfx[0], code);
    }
    for (int n = 0; n < TEXT_CELLS; n++) {
        const uint16_t w = load(taitof2_text_ram, taitof2_text_size, 2 * uint32_t(n));
        masks[(w >> 8) & 15] |= pen_usage(Machine->gfx[2], w & 0xFF);
    }
    if (colors_in_use) {
        for (int c = 0; c < 256; c++) {
            uint8_t* pens = colors_in_use + 16 * c;
            if (!masks[c]) {
                std::memset(pens, 0, 16);
                continue;
            }
            // Pen 0 is the transparent one in a colour that is in use; the other pens are claimed
            // only if some tile shows them, which leaves the rest free.
            pens[0] = USED | COLOR_USE_TRANSPARENT;
            for (int p = 1; p < 16; p++) pens[p] = (masks[c] & (1u << p)) ? USED : 0;
        }
    }
    // The cached bitmaps hold pens of the old assignment, so both layers must be redrawn in full.
    // This is why marking runs before redraw.
    if (palette_apply_changes())
        for (uint8_t* d : bg_dirty)
            if (d) std::memset(d, 1, CELLS);
}

void redraw(int layer) {
    if (!bg_dirty[layer] || !bg_bitmap[layer]) return;
    const ClipRect whole{0, 511, 0, 511};
    for (int n = 0; n < CELLS; n++) {
        if (!bg_dirty[layer][n]) continue;
        bg_dirty[layer][n] = 0;
        const uint16_t attr = load(bg_ram(layer), bg_size(layer), 4 * n);
        const uint16_t code = load(bg_ram(layer), bg_size(layer), 4 * n + 2);
        // Cells go row by row, 64 to a row: cell 65 is drawn at x = 8, y = 8. The low attribute
        // byte is the colour, bits 14 and 15 the flips.
        drawgfx(bg_bitmap[layer], Machine->gfx[1], code, attr & 0xFF, (attr >> 14) & 1, (attr >> 15) & 1,
                8 * (n % 64), 8 * (n / 64), &whole, TRANSPARENCY_OPAQUE, 0);
    }
}

uint16_t scroll_word(const uint8_t* base, int n) { return load(base, 6, 2 * uint32_t(n)); }

void copy_bg(Bitmap* dest, int layer, const ClipRect* clip) {
    if (!bg_bitmap[layer]) return;
    // Horizontal scroll also subtracts seven bits from sprite record 1, so sprite RAM moves the
    // backgrounds; with both values 0 the result is 80.
    int sx = scroll_word(taitof2_scrollx, layer) - (sprite_word(1, 2) & 0x7F) + 80;
    int sy = scroll_word(taitof2_scrolly, layer) - 8;
    // Layer 0 is opaque and covers what was in the clip; layer 1 lets it show wherever the
    // transparent pen is found.
    bitmap_blit_scrolled(dest, bg_bitmap[layer], 1, &sx, 1, &sy, clip,
                         layer ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE, transparent_platform_pen);
}

void draw_sprites(Bitmap* bitmap) {
    const GraphicsSet* set = Machine->gfx[0];
    const ClipRect whole{0, bitmap->width - 1, 0, bitmap->height - 1};
    // drawgfx takes coordinates before the screen is turned, so with exchanged axes the clip needs
    // width and height exchanged too.
    const ClipRect game_whole = (Machine->orientation & ORIENTATION_SWAP_XY)
                                    ? ClipRect{0, bitmap->height - 1, 0, bitmap->width - 1}
                                    : whole;
    // Record 2 holds the global offset added to objects that ask for it; drawing therefore starts
    // at record 3.
    const int off_x = sprite_word(2, 2), off_y = sprite_word(2, 3);
    int object_x = 0, object_y = 0, x = 0, y = 0;
    uint32_t colour = 0;
    bool global = true;
    for (int i = 3; i < RECORDS; i++) {
        const uint16_t w0 = sprite_word(i, 0), w2 = sprite_word(i, 2), flags = sprite_word(i, 4);
        if (!chained(flags)) {
            // object_x and object_y keep the start of the object, while x and y follow the chain
            // from record to record.
            object_x = x = w2 & 0x1FF;
            object_y = y = sprite_word(i, 3) & 0x1FF;
            colour = flags & 0xFF;
            // Bit 14 of the x word switches the global offset off for the whole chain.
            global = !(w2 & 0x4000);
        } else {
            // Without bit 12 y returns to the object's start; with it y stays, and bit 13 also
            // adds 16. Bits 14 and 15 do the same for x: after x = 100, flags 0xC000 give x = 116
            // and the starting y.
            y = ((flags & 0x1000) ? y + ((flags & 0x2000) ? 16 : 0) : object_y) & 0x1FF;
            x = ((flags & 0x4000) ? x + ((flags & 0x8000) ? 16 : 0) : object_x) & 0x1FF;
        }
        // Tested after the position step, so an empty record still moves the chain along.
        if (!(w0 & 0x1FFF)) continue;
        const int sx = taitof2_sprite_position(x + (global ? off_x : 0), 320);
        const int sy = taitof2_sprite_position(y + (global ? off_y : 0), 256);
        // For w0 = 0x0405 this is bank 1, tile 5: 1029 with the start values.
        const uint32_t code = banks[(w0 >> 10) & 7] + (w0 & 0x3FF);
        const int fx = (flags >> 8) & 1, fy = (flags >> 9) & 1;
        // Colour 0xFF selects the see-through path below; other colours are drawn directly.
        if (colour != 0xFF) {
            drawgfx(bitmap, set, code, colour, fx, fy, sx, sy, &game_whole, TRANSPARENCY_ONE_PEN, 0);
            continue;
        }
        // See-through: the backgrounds rebuilt in the square, the sprite
        // over them, the square copied back.
        const ClipRect& visible = Machine->drv->visible_area;
        ClipRect square{sx, sx + 15, sy, sy + 15};
        if (square.min_x < visible.min_x) square.min_x = visible.min_x;
        if (square.max_x > visible.max_x) square.max_x = visible.max_x;
        if (square.min_y < visible.min_y) square.min_y = visible.min_y;
        if (square.max_y > visible.max_y) square.max_y = visible.max_y;
        // Nothing is left to draw when the sprite lies wholly outside the visible area.
        if (!work_bitmap || square.min_x > square.max_x || square.min_y > square.max_y) continue;
        // The opaque copy of layer 0 must come first: it wipes what an earlier sprite left in the
        // shared work bitmap.
        copy_bg(work_bitmap, 0, &square);
        copy_bg(work_bitmap, 1, &square);
        // Pen 15 is skipped here instead of pen 0, so those pixels keep the rebuilt background.
        drawgfx(work_bitmap, set, code, 0xFF, fx, fy, sx, sy, &square, TRANSPARENCY_ONE_PEN, 15);
        int zero_x = 0, zero_y = 0;
        // Zero scroll puts the square back in the same place; pixels holding the transparent pen
        // leave the screen untouched.
        bitmap_blit_scrolled(bitmap, work_bitmap, 1, &zero_x, 1, &zero_y, &square, TRANSPARENCY_ONE_PEN,
                             transparent_platform_pen);
    }
}

// Decodes characters changed since the last frame; it must run before draw_text, which draws from
// the decoded set.
void decode_dirty_chars() {
    if (!char_dirty || !taitof2_char_ram || !Machine->gfx[2]) return;
    const GraphicsLayout* layout = Machine->drv->gfxdecodeinfo[2].layout;
    for (int c = 0; c < CHARS; c++) {
        if (!char_dirty[c]) continue;
        char_dirty[c] = 0;
        gfx_set_decode_element(Machine->gfx[2], c, taitof2_char_ram, layout, static_cast<uint32_t>(taitof2_char_size));
    }
}

void draw_text(Bitmap* bitmap) {
    const ClipRect whole = (Machine->orientation & ORIENTATION_SWAP_XY)
                               ? ClipRect{0, bitmap->height - 1, 0, bitmap->width - 1}
                               : ClipRect{0, bitmap->width - 1, 0, bitmap->height - 1};
    for (int n = 0; n < TEXT_CELLS; n++) {
        const uint16_t w = load(taitof2_text_ram, taitof2_text_size, 2 * uint32_t(n));
        // Character 0 counts as blank and is not drawn.
        if (!(w & 0xFF)) continue;
        drawgfx(bitmap, Machine->gfx[2], w & 0xFF, ((w >> 8) & 15) * 4u, (w >> 14) & 1, (w >> 15) & 1,
                8 * (n % 64), 8 * (n / 64), &whole, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

int taitof2_sprite_position(int v, int limit) {
    // With limit 320, 0x1F8 (504) becomes -8, so a sprite can enter from the left or top edge.
    v &= 0x1FF;
    return v > limit ? v - 512 : v;
}

uint32_t taitof2_bg1_r(uint32_t offset) { return load(taitof2_bg1_ram, taitof2_bg1_size, offset); }
uint32_t taitof2_bg2_r(uint32_t offset) { return load(taitof2_bg2_ram, taitof2_bg2_size, offset); }
uint32_t taitof2_text_r(uint32_t offset) { return load(taitof2_text_ram, taitof2_text_size, offset); }
uint32_t taitof2_charram_r(uint32_t offset) { return swap_bytes(load(taitof2_char_ram, taitof2_char_size, offset)); }

void taitof2_bg1_w(uint32_t offset, uint32_t data) {
    // Attribute and code share a 4-byte cell, so a change to either flags the same one: offsets
    // 0x100 and 0x102 both give cell 64.
    if (merge(taitof2_bg1_ram, taitof2_bg1_size, offset, data) && bg_dirty[0]) bg_dirty[0][(offset & 0x3FFF) / 4] = 1;
}
void taitof2_bg2_w(uint32_t offset, uint32_t data) {
    if (merge(taitof2_bg2_ram, taitof2_bg2_size, offset, data) && bg_dirty[1]) bg_dirty[1][(offset & 0x3FFF) / 4] = 1;
}
void taitof2_text_w(uint32_t offset, uint32_t data) { merge(taitof2_text_ram, taitof2_text_size, offset, data); }

void taitof2_charram_w(uint32_t offset, uint32_t data) {
    // Characters are stored with their bytes exchanged, and the keep mask must be exchanged with
    // them: 0xFF000012 becomes 0x00FF1200. The read handler swaps back.
    const uint32_t exchanged = static_cast<uint32_t>(swap_bytes(data >> 16)) << 16 | swap_bytes(data);
    if (merge(taitof2_char_ram, taitof2_char_size, offset, exchanged) && char_dirty)
        char_dirty[(offset & 0xFFF) / 16] = 1;
}

void growl_spritebank_w(uint32_t offset, uint32_t data) {
    const uint32_t value = (data & 0xFFFF) << 10;
    logerror("bank %d, new value: %04x\n", static_cast<int>(offset / 2), value);
    // Only offsets 8-15 take effect, setting banks 4-7; a value of 3 gives base 3072. Sprites are
    // redrawn each frame, so nothing needs flagging.
    if (offset > 7 && offset / 2 < 8) banks[offset / 2] = value;
}

int32_t taitof2_video_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    char_dirty = new (std::nothrow) uint8_t[CHARS];
    bool ok = char_dirty != nullptr;
    for (int i = 0; i < 2; i++) {
        bg_dirty[i] = new (std::nothrow) uint8_t[CELLS];
        bg_bitmap[i] = host_bitmap_alloc(512, 512, depth);
        ok = ok && bg_dirty[i] && bg_bitmap[i];
    }
    work_bitmap = host_bitmap_alloc(512, 512, depth);
    // A failed allocation releases whatever was obtained and returns 1; the stop routine copes
    // with pointers that are still null.
    if (!ok || !work_bitmap) {
        taitof2_video_stop();
        return 1;
    }
    // The new buffers hold no valid picture or flags, so everything starts dirty and the first
    // frame draws it all.
    std::memset(char_dirty, 1, CHARS);
    for (uint8_t* d : bg_dirty) std::memset(d, 1, CELLS);
    for (uint32_t n = 0; n < 8; n++) banks[n] = 1024 * n;
    if (palette_ram) std::memset(palette_ram, 0, 0x2000);
    for (int c = 0; c < Machine->drv->total_colors; c++) palette_change_color(c, 0, 0, 0);
    return 0;
}

void taitof2_video_stop() {
    delete[] char_dirty;
    char_dirty = nullptr;
    for (int i = 0; i < 2; i++) {
        delete[] bg_dirty[i];
        // Cleared pointers make a second stop harmless and turn the write handlers' flagging off.
        bg_dirty[i] = nullptr;
        if (bg_bitmap[i]) host_bitmap_free(bg_bitmap[i]);
        bg_bitmap[i] = nullptr;
    }
    if (work_bitmap) host_bitmap_free(work_bitmap);
    work_bitmap = nullptr;
}

void taitof2_draw_screen(Bitmap* bitmap, int32_t) {
    // Must precede both redraws, since it may flag every background cell.
    mark_colors();
    const ClipRect& visible = Machine->drv->visible_area;
    redraw(0);
    copy_bg(bitmap, 0, &visible);
    redraw(1);
    copy_bg(bitmap, 1, &visible);
    draw_sprites(bitmap);
    decode_dirty_chars();
    draw_text(bitmap);
}

void taitof2_video_reset_for_test() {
    for (uint32_t n = 0; n < 8; n++) banks[n] = 1024 * n;
}

uint32_t taitof2_sprite_bank(int n) { return n >= 0 && n < 8 ? banks[n] : 0; }
