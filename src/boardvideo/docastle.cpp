// Video of the Do! Castle boards.
//
// Each dirty cell is drawn into the background bitmap in its colour and into
// the foreground bitmap in that colour + 32, whose table maps one half of the
// pens to colour 256 (transparent). Sprites skip colour 256 (their pens 0-7)
// and draw pen 15 as colour 257; where a sprite element holds pen 15 the
// background is copied through the 257 pixels of its rectangle. The
// foreground goes over everything last. Colours 256 and 257 are two
// near-blacks that serve only as markers.
#include "boardvideo/docastle.h"

#include <algorithm>
#include <vector>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Decodes the colour PROM into lookup tables that carry the layer masking, then builds each frame
// from two cached character bitmaps and the sprites. The start function allocates the foreground
// and notes which sprite elements cut holes, and the update function relies on both. Flip changes
// go through docastle_set_flip, because only cells marked dirty are redrawn in the cached bitmaps.
int32_t docastle_flipscreen = 0;

namespace {

Bitmap* foreground = nullptr;
std::vector<uint8_t> sprite_has_pen15;

// Red takes bits 5-7, green bits 2-4 and blue bits 0-1, so 0xE0 gives 255, 0, 0. A null PROM
// leaves both output arrays untouched.
void palette_build(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom, bool front_low) {
    if (!color_prom) return;
    for (int i = 0; i < 256; i++) {
        const int b = color_prom[i];
        *palette++ = static_cast<uint8_t>(0x23 * ((b >> 5) & 1) + 0x4B * ((b >> 6) & 1) + 0x91 * ((b >> 7) & 1));
        *palette++ = static_cast<uint8_t>(0x23 * ((b >> 2) & 1) + 0x4B * ((b >> 3) & 1) + 0x91 * ((b >> 4) & 1));
        *palette++ = static_cast<uint8_t>(0x4B * (b & 1) + 0x91 * ((b >> 1) & 1));
    }
    // The loop has advanced palette by 768 bytes, so these six land as colours 256 and 257; the
    // array needs room for 258 colours.
    const uint8_t markers[6] = {1, 1, 1, 2, 2, 2};
    std::copy(markers, markers + 6, palette);
    for (int g = 0; g < 32; g++)
        for (int p = 0; p < 16; p++) {
            // Fills three blocks of 512 entries: background, foreground and sprites. For g = 3, p
            // = 10 the background entry 58 gets 8 * 3 + 2 = 26; with front_low false, entry 570
            // also gets 26, and sprite entry 1082 gets 24 + 10 - 8 = 26.
            const uint16_t own = static_cast<uint16_t>(8 * g + (p & 7));
            colortable[16 * g + p] = own;
            const bool covers = front_low ? p < 8 : p >= 8;
            colortable[512 + 16 * g + p] = covers ? own : 256;
            colortable[1024 + 16 * g + p] = p < 8 ? 256 : p == 15 ? 257 : static_cast<uint16_t>(8 * g + p - 8);
        }
}

}  // namespace

void docastle_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    palette_build(palette, colortable, color_prom, false);
}

// Here pens 0-7 cover the sprites, where docastle_palette_init uses pens 8-15.
void dorunrun_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    palette_build(palette, colortable, color_prom, true);
}

void docastle_reset_flip_for_test() { docastle_flipscreen = 0; }

void docastle_set_flip(int32_t value) {
    if (value == docastle_flipscreen) return;
    docastle_flipscreen = value;
    generic_mark_all_dirty();
}

// The read itself works the latch; the returned 0 carries no state.
uint32_t docastle_flip_off_r(uint32_t) {
    docastle_set_flip(0);
    return 0;
}

uint32_t docastle_flip_on_r(uint32_t) {
    docastle_set_flip(1);
    return 0;
}

void docastle_flip_off_w(uint32_t, uint32_t) { docastle_set_flip(0); }
void docastle_flip_on_w(uint32_t, uint32_t) { docastle_set_flip(1); }

// Returns 1 on failure. If the foreground cannot be allocated, the generic start is undone first,
// so nothing stays half set up.
int32_t docastle_video_start() {
    if (generic_vh_start() != 0) return 1;
    foreground = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height,
                                   Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth);
    if (!foreground) {
        generic_vh_shutdown();
        return 1;
    }
    // Which sprite elements hold pen 15 (and so cut holes).
    const GraphicsSet* gfx = Machine->gfx[1];
    sprite_has_pen15.assign(gfx ? static_cast<size_t>(gfx->total_elements) : 0, 0);
    // Scans the pixels once here, so that the update needs only a flag lookup per sprite.
    for (size_t e = 0; e < sprite_has_pen15.size(); e++) {
        const uint8_t* d = gfx->gfxdata + e * static_cast<size_t>(gfx->char_modulo);
        if (std::find(d, d + gfx->char_modulo, 15) != d + gfx->char_modulo) {
            sprite_has_pen15[e] = 1;
            logerror("sprite %i has transparency.\n", static_cast<int>(e));
        }
    }
    return 0;
}

void docastle_video_stop() {
    host_bitmap_free(foreground);
    foreground = nullptr;
    generic_vh_shutdown();
}

void docastle_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& clip = Machine->drv->visible_area;
    const int flip = docastle_flipscreen;
    for (int n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        int sx = n & 31, sy = n >> 5;
        if (flip) sx = 31 - sx, sy = 31 - sy;
        const uint8_t c = colorram[n];
        // Colour bit 5 becomes code bit 8: video byte 0x12 with colour byte 0x25 gives code 0x112,
        // colour 5 in the background and 37 in the foreground.
        const uint32_t code = videoram[n] + 8u * (c & 0x20);
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, c & 0x1Fu, flip, flip, 8 * sx, 8 * sy, &clip,
                TRANSPARENCY_OPAQUE, 0);
        drawgfx(foreground, Machine->gfx[0], code, (c & 0x1Fu) + 32, flip, flip, 8 * sx, 8 * sy, &clip,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &clip, TRANSPARENCY_OPAQUE, 0);

    const GraphicsSet* gfx = Machine->gfx[1];
    for (int offs = 0; offs + 3 < spriteram_size; offs += 4) {
        int x = spriteram[offs + 1], y = spriteram[offs];
        const uint8_t a = spriteram[offs + 2];
        int fx = (a >> 6) & 1, fy = (a >> 7) & 1;
        if (flip) x = 240 - x, y = 240 - y, fx = !fx, fy = !fy;
        const uint32_t code = spriteram[offs + 3];
        // Compares the looked-up colour rather than the pen, so one test hides all eight pens that
        // map to 256.
        drawgfx(bitmap, gfx, code, a & 0x1Fu, fx, fy, x, y, &clip, TRANSPARENCY_ONE_COLOR, 256);
        const size_t element = gfx->total_elements ? code % static_cast<uint32_t>(gfx->total_elements) : 0;
        if (element < sprite_has_pen15.size() && sprite_has_pen15[element]) {
            const ClipRect r = {std::max(x, clip.min_x), std::min(x + 31, clip.max_x), std::max(y, clip.min_y),
                                std::min(y + 31, clip.max_y)};
            // Follows each sprite at once, before later sprites draw. The marker has already
            // replaced any earlier sprite's pixels, so the hole shows the background through those
            // too. The test skips sprites wholly outside the visible area, whose rectangle is
            // empty.
            if (r.min_x <= r.max_x && r.min_y <= r.max_y)
                bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &r, TRANSPARENCY_THROUGH, Machine->pens[257]);
        }
    }
    bitmap_blit(bitmap, foreground, 0, 0, 0, 0, &clip, TRANSPARENCY_ONE_PEN, Machine->pens[256]);
}
