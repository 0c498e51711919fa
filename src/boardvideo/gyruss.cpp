// Gyruss video.
//
// The coordinate tables lie at 0xE000-0xE7FF of the table region: a radius
// scale per byte-0 value at 0xE000, and per angle (byte 3) a sign byte and a
// magnitude for y at 0xE400 + 2 angle and for x at 0xE600 + 2 angle. A
// record whose x or y magnitude reaches 128, or whose negative x reaches
// 120, is hidden by a y byte of 0.
//
// Sprite records are 8 bytes: x (0: not drawn), code (bit 0 picks the left
// or right 8 x 16 half), attributes (bits 0-3 colour, bit 4 a whole 16 x 16
// sprite, bit 5 code bit 7, bit 6 clear flips x, bit 7 flips y), y (drawn at
// 241 - y); bytes 4-7 a second 8 x 16 sprite when bit 4 is clear.
#include "boardvideo/gyruss.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* gyruss_spritebank = nullptr;
uint8_t* gyruss_sprite_mode = nullptr;
uint8_t* gyruss_sprite_skip = nullptr;
int32_t gyruss_flip = 0;

namespace {

constexpr uint32_t TABLES_END = 0xE800;
constexpr int32_t BUFFER_SIZE = 0x180;

uint8_t* sprite_buffer() {
    if (gyruss_spritebank && *gyruss_spritebank) return spriteram2;
    return spriteram;
}

}  // namespace

int32_t gyruss_sprite_transform(uint8_t* r) {
    const uint8_t* R = memory_region_base(MEMREGION_CPU4);
    if (!R || memory_region_size(MEMREGION_CPU4) < static_cast<int32_t>(TABLES_END)) return 0;
    const uint32_t d = R[0xE000 + r[0]];
    const uint32_t angle = 2u * r[3];
    const uint32_t x = (R[0xE601 + angle] * d) >> 8;
    r[0] = static_cast<uint8_t>(x);
    if (x >= 128) {
        r[3] = 0;
        return 0;
    }
    if (R[0xE600 + angle]) {
        if (x >= 120) {
            r[3] = 0;
            return 0;
        }
        r[0] = static_cast<uint8_t>(-static_cast<int32_t>(x));
    }
    const uint32_t y = (R[0xE401 + angle] * d) >> 8;
    r[3] = static_cast<uint8_t>(y);
    if (y >= 128) {
        r[3] = 0;
        return 0;
    }
    if (R[0xE400 + angle]) r[3] = static_cast<uint8_t>(-static_cast<int32_t>(y));
    r[0] = static_cast<uint8_t>(r[0] + ((r[2] & 0x10) ? 120 : 124));
    r[3] = static_cast<uint8_t>(r[3] + 120);
    return 1;
}

void gyruss_sprite_compute_w(uint32_t, uint32_t data) {
    if (data != 1) return;
    uint8_t* b = sprite_buffer();
    if (!b || spriteram_size < BUFFER_SIZE) return;
    if (gyruss_sprite_mode && *gyruss_sprite_mode) {
        gyruss_sprite_transform(b + 0x10);
        b[0x17] = 0;
    } else {
        for (int k = 0; k < 10; k++) {
            gyruss_sprite_transform(b + 0x10 + 8 * k);
            b[0x10 + 8 * k + 7] = 0;
        }
    }
    for (int offs = 0x60; offs <= 0xEC; offs += 4) gyruss_sprite_transform(b + offs);
    if (!gyruss_sprite_skip || !*gyruss_sprite_skip)
        for (int offs = 0x100; offs <= 0x134; offs += 4) gyruss_sprite_transform(b + offs);
    for (int offs = 0x138; offs <= 0x154; offs += 4) {
        if (gyruss_sprite_transform(b + offs)) {
            b[offs + 0x23] = static_cast<uint8_t>(b[offs] - 4);
            b[offs + 0x20] = static_cast<uint8_t>(b[offs + 3] + 4);
        } else {
            b[offs + 0x23] = 0;
        }
    }
}

void gyruss_flipscreen_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == gyruss_flip) return;
    gyruss_flip = flip;
    generic_mark_all_dirty();
}

void gyruss_reset_state() { gyruss_flip = 0; }

namespace {

void draw_char(Bitmap* dest, int32_t i, const ClipRect& clip) {
    const uint8_t a = colorram[i];
    int col = i % 32, row = i / 32;
    int flipx = (a >> 6) & 1, flipy = (a >> 7) & 1;
    if (gyruss_flip) col = 31 - col, row = 31 - row, flipx ^= 1, flipy ^= 1;
    drawgfx(dest, Machine->gfx[0], videoram[i] + ((a & 0x20u) << 3), a & 0x0Fu, flipx, flipy, 8 * col, 8 * row, &clip,
            TRANSPARENCY_OPAQUE, 0);
}

void draw_half(Bitmap* bitmap, const uint8_t* s, const ClipRect& clip) {
    const uint8_t a = s[2];
    drawgfx(bitmap, Machine->gfx[1 + (s[1] & 1)], (s[1] >> 1) + ((a & 0x20u) << 2), a & 0x0Fu, !(a & 0x40),
            (a >> 7) & 1, s[0], 241 - s[3], &clip, TRANSPARENCY_ONE_PEN, 0);
}

}  // namespace

void gyruss_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        draw_char(video_temp_bitmap, i, visible);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    const uint8_t* b = sprite_buffer();
    if (b && spriteram_size >= BUFFER_SIZE)
        for (int offs = BUFFER_SIZE - 8; offs >= 0; offs -= 8) {
            const uint8_t* s = b + offs;
            const uint8_t a = s[2];
            if (a & 0x10) {
                if (s[0])
                    drawgfx(bitmap, Machine->gfx[3], (s[1] >> 1) + ((a & 0x20u) << 2), a & 0x0Fu, !(a & 0x40),
                            (a >> 7) & 1, s[0], 241 - s[3], &visible, TRANSPARENCY_ONE_PEN, 0);
                continue;
            }
            if (s[0]) draw_half(bitmap, s, visible);
            if (s[4]) draw_half(bitmap, s + 4, visible);
        }
    for (int32_t i = videoram_size - 1; i >= 0; i--)
        if (colorram[i] & 0x10) draw_char(bitmap, i, visible);
}
