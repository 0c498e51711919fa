// Exerion board: palette and colour tables from the PROMs, the graphics
// regrouping done before decoding, the video register and the frame.
#include "boardvideo/exerion.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/cpuint.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

namespace {

// Regroups the graphics ROMs, builds the colour tables and redraws the whole frame on each update.
// The three banks here are the only state kept between calls: exerion_videoreg_w sets them and
// exerion_video_update reads them, so a write shows from the next update without any dirty
// marking. The regrouping works in place and is not its own inverse, so exerion_unpack_graphics
// must run just once, before the tiles are decoded.
uint8_t char_palette_bank = 0, char_bank = 0, sprite_palette_bank = 0;

uint8_t weigh(int b0, int b1, int b2) { return static_cast<uint8_t>(33 * b0 + 71 * b1 + 151 * b2); }

}  // namespace

int32_t exerion_interrupt() { return (read_input_port(3) & 1) ? interrupt_gen_nmi() : interrupt_gen_none(); }

void exerion_videoreg_w(uint32_t, uint32_t data) {
    char_palette_bank = (data >> 1) & 3;
    char_bank = (data >> 3) & 1;
    sprite_palette_bank = (data >> 6) & 3;
}

void exerion_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* p) {
    for (int i = 0; i < 32; i++) {
        const uint8_t b = p[i];
        palette[3 * i] = weigh(b & 1, (b >> 1) & 1, (b >> 2) & 1);
        palette[3 * i + 1] = weigh((b >> 3) & 1, (b >> 4) & 1, (b >> 5) & 1);
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1));
    }
    for (int j = 0; j < 256; j++) {
        // Bits 0-1 of j move up to bits 4-5 and bits 2-5 move down to 0-3, while bits 6-7 stay: j
        // = 0x47 reads at 0x71.
        const int at = (j & ~0x3F) + ((j >> 2) & 15) + (j & 3) * 16;
        colortable[j] = static_cast<uint16_t>((p[0x20 + at] & 15) | 0x10);
        colortable[512 + j] = static_cast<uint16_t>((p[0x120 + at] & 15) | 0x10);
        colortable[256 + j] = static_cast<uint16_t>(p[0x220 + j] & 15);
    }
}

void exerion_unpack_tiles(uint8_t* region, uint8_t* copy, int32_t length) {
    std::memcpy(copy, region, static_cast<size_t>(length));
    // Row r of tile t of a group of 16 sits at 256 x group + 32 x r + 2 x t.
    for (int32_t d = 0; d + 1 < length; d += 2) {
        // Two bytes make a row and eight rows a tile: d = 18 is tile 1, row 1, read from 32 + 2 =
        // 34. The copy is left holding the old order.
        const int32_t tile = d / 16, r = (d % 16) / 2;
        const int32_t s = 256 * (tile / 16) + 32 * r + 2 * (tile % 16);
        if (s + 1 < length) region[d] = copy[s], region[d + 1] = copy[s + 1];
    }
}

void exerion_unpack_graphics() {
    uint8_t* copy = new (std::nothrow) uint8_t[0x8000];
    if (!copy) {
        logerror("exerion: no memory to regroup the graphics\n");
        return;
    }
    // The length is capped at the size of the copy buffer; a missing region gives null and is
    // skipped.
    const auto region = [](uint32_t code, int32_t& length) {
        uint8_t* base = memory_region_base(code);
        length = base ? std::min<int32_t>(memory_region_size(code), 0x8000) : 0;
        return base;
    };
    int32_t len = 0;
    if (uint8_t* chars = region(MEMREGION_GFX1, len)) exerion_unpack_tiles(chars, copy, len);
    if (uint8_t* big = region(MEMREGION_GFX2, len)) {
        std::memcpy(copy, big, static_cast<size_t>(len));
        for (int32_t i = 0; i < len; i++) {
            // Deals the four 8-byte pieces of each 32 bytes out to the four 2 KB quarters of an 8
            // KB block: i = 0x28 goes to 0x808.
            const int32_t d = (i & 0x6000) | ((i & 0x1FE0) >> 2) | ((i & 0x18) << 8) | (i & 7);
            if (d < len) big[d] = copy[i];
        }
    }
    if (uint8_t* sprites = region(MEMREGION_GFX3, len)) {
        exerion_unpack_tiles(sprites, copy, len);
        // The copy still holds the order from before exerion_unpack_tiles, so it must be
        // refreshed.
        std::memcpy(copy, sprites, static_cast<size_t>(len));
        for (int32_t i = 0; i < 256; i++) {
            // The two halves of a sprite lie 256 bytes apart: sprite 33 has s = 544 and takes
            // bytes 544-575 and 800-831.
            const int32_t s = (i & 31) * 512 + (i & 0xE0);
            for (int32_t k = 0; k < 32; k++) {
                if (64 * i + 32 + k < len && s + 256 + k < len) {
                    sprites[64 * i + k] = copy[s + k];
                    sprites[64 * i + 32 + k] = copy[s + 256 + k];
                }
            }
        }
    }
    delete[] copy;
}

int32_t exerion_video_start() { return generic_vh_start(); }
void exerion_video_stop() { generic_vh_shutdown(); }

void exerion_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const ClipRect screen{0, Machine->drv->screen_width - 1, 0, Machine->drv->screen_height - 1};
    bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    for (int offs = 0; spriteram && offs + 4 <= spriteram_size;) {
        const uint8_t* s = spriteram + offs;
        const uint8_t flags = s[0], y = s[1], code = s[2];
        const bool big = (flags & 0x10) != 0;
        // Code 0x5A gives 64 + 5 + 16 = tile 85. Code bits 3 and 7 also go into the colour below.
        const uint32_t tile = ((code & 7u) << 5) | ((code >> 4) & 15u) | ((code & 8u) << 1);
        const uint32_t colour = ((flags >> 1) & 3u) | ((code & 0x80u) >> 5) | (code & 8u) | (sprite_palette_bank << 4);
        const int fx = (flags >> 7) & 1, fy = (flags >> 6) & 1;
        const int x = 2 * s[3] + 72;
        const GraphicsSet* gfx = Machine->gfx[big ? 3 : 2];
        // A tall sprite puts a second tile below the first, 16 lines down or 32 when big. Flip y
        // swaps the two tiles as well as turning each one.
        if (flags & 8)
            drawgfx(bitmap, gfx, fy ? tile : tile + 1, colour, fx, fy, x, (big ? 287 : 271) - y, &screen,
                    TRANSPARENCY_ONE_PEN, 0);
        drawgfx(bitmap, gfx, (flags & 8) && fy ? tile + 1 : tile, colour, fx, fy, x, 255 - y, &screen,
                TRANSPARENCY_ONE_PEN, 0);
        // A big sprite takes up two entries, so where the next one starts depends on all the flags
        // before it.
        offs += big ? 8 : 4;
    }
    // Drawn after the sprites, so characters cover them. The colour comes from the code's high
    // nibble: 0x3C with palette bank 2 is colour 0x23.
    for (int cell = videoram_size - 1; videoram && cell >= 0; cell--) {
        const uint8_t b = videoram[cell];
        drawgfx(bitmap, Machine->gfx[0], (static_cast<uint32_t>(char_bank) << 8) | b,
                (static_cast<uint32_t>(char_palette_bank) << 4) | (b >> 4), 0, 0, (cell % 64) * 8, (cell / 64) * 8,
                &screen, TRANSPARENCY_ONE_PEN, 0);
    }
}

void exerion_reset_state() { char_palette_bank = char_bank = sprite_palette_bank = 0; }
