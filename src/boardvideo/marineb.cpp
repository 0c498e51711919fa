// Video of the Orca Marine Boy board.
//
// Cell i (column i % 32, row i / 32) with colour byte w: code = video byte +
// 256 x (w >> 6), colour = bank x 16 + (w & 0x0F), flip x = w bit 5, flip y =
// w bit 4. Sprite fields sit in cells of video RAM (v) and colour RAM (w):
// code byte, colour byte, x byte and y byte at refresh-specific offsets;
// code byte bit 0 flips in y, bit 1 in x.
#include "boardvideo/marineb.h"

#include <initializer_list>

#include "boardlogic/espial.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t marineb_palette_bank = 0;
int32_t marineb_flipscreen_x = 0, marineb_flipscreen_y = 0;
int32_t marineb_active_low_flipscreen = 0;
uint8_t* marineb_column_scroll = nullptr;

namespace {

constexpr ClipRect whole_screen{0, 255, 0, 255};

void set_bank_bit(int bit, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (((marineb_palette_bank >> bit) & 1) == v) return;
    marineb_palette_bank = (marineb_palette_bank & ~(1 << bit)) | (v << bit);
    generic_mark_all_dirty();
}

void set_flip(int32_t& flip, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data ^ static_cast<uint32_t>(marineb_active_low_flipscreen));
    if (flip == v) return;
    flip = v;
    generic_mark_all_dirty();
}

bool ready() { return videoram && colorram && video_dirty_cells && video_temp_bitmap && marineb_column_scroll; }

// The character layer, with the first (or, flipped in y, the last) k columns scrolled.
void draw_characters(Bitmap* bitmap, int k) {
    const bool fx = marineb_flipscreen_x != 0, fy = marineb_flipscreen_y != 0;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint32_t w = colorram[i];
        int col = i & 31, row = i >> 5;
        int flipx = (w >> 5) & 1, flipy = (w >> 4) & 1;
        if (fx) col = 31 - col, flipx ^= 1;
        if (fy) row = 31 - row, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + 256 * (w >> 6),
                static_cast<uint32_t>(marineb_palette_bank * 16) + (w & 0x0F), flipx, flipy, 8 * col, 8 * row,
                &whole_screen, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    const int s = *marineb_column_scroll;
    for (int c = 0; c < 32; c++) scroll[c] = fy ? (c >= 32 - k ? s : 0) : (c < k ? -s : 0);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}

// One sprite; y placement and y flip from the y byte and code byte bit 0.
void draw_sprite(Bitmap* bitmap, int set, uint32_t code, uint32_t colour, int flipx, uint8_t code_byte, int x,
                 uint8_t y_byte, int size) {
    int y, flipy;
    if (marineb_flipscreen_y) {
        y = y_byte;
        flipy = !(code_byte & 1);
    } else {
        y = 256 - size - y_byte;
        flipy = code_byte & 1;
    }
    drawgfx(bitmap, Machine->gfx[set], code, colour, flipx, flipy, x, y, &Machine->drv->visible_area,
            TRANSPARENCY_ONE_PEN, 0);
}

// The Marine Boy, Springer and Hopper Robo sprite lists: 15 down to 0 but
// 0 and 2; 0-3 are 32 x 32. `offset(n)` gives the code byte's cell.
template <typename Offset, typename Place>
void draw_sprite_list(Bitmap* bitmap, Offset offset, Place place) {
    for (int n = 15; n >= 0; n--) {
        if (n == 0 || n == 2) continue;
        const int o = offset(n);
        const uint8_t code_byte = videoram[o], colour_byte = colorram[o + 32], x_byte = videoram[o + 32];
        const bool big = n < 4;
        const uint32_t code = big ? ((code_byte >> 2) & 3) * 16u + (code_byte >> 4) : code_byte >> 2u;
        const uint32_t colour = static_cast<uint32_t>(marineb_palette_bank * 16) + (colour_byte & 0x0F);
        int flipx = (code_byte >> 1) & 1;
        const int x = place(x_byte, big, flipx);
        draw_sprite(bitmap, big ? 2 : 1, code, colour, flipx, code_byte, x, colorram[o], big ? 32 : 16);
    }
}

}  // namespace

void marineb_machine_init() {
    marineb_active_low_flipscreen = 0;
    espial_machine_init();
}

void springer_machine_init() {
    marineb_active_low_flipscreen = 1;
    espial_machine_init();
}

void marineb_palette_bank_0_w(uint32_t, uint32_t data) { set_bank_bit(0, data); }
void marineb_palette_bank_1_w(uint32_t, uint32_t data) { set_bank_bit(1, data); }
void marineb_flipscreen_x_w(uint32_t, uint32_t data) { set_flip(marineb_flipscreen_x, data); }
void marineb_flipscreen_y_w(uint32_t, uint32_t data) { set_flip(marineb_flipscreen_y, data); }

void marineb_reset_state() {
    marineb_palette_bank = 0;
    marineb_flipscreen_x = marineb_flipscreen_y = 0;
    marineb_active_low_flipscreen = 0;
}

void marineb_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    draw_characters(bitmap, 24);
    draw_sprite_list(
        bitmap, [](int n) { return n < 8 ? n + 24 : n + 0x3D0; },
        [](int x, bool, int&) { return x + (marineb_flipscreen_x ? 1 : 0); });
}

void hopprobo_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    draw_characters(bitmap, 0);
    draw_sprite_list(
        bitmap, [](int n) { return n + 16; }, [](int x, bool, int&) { return x - (marineb_flipscreen_x ? 0 : 1); });
}

void springer_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    draw_characters(bitmap, 0);
    draw_sprite_list(
        bitmap, [](int n) { return n + 16; },
        [](int x, bool big, int& flipx) {
            flipx ^= 1;
            return 240 - x - (big ? 16 : 0) - (marineb_flipscreen_x ? 0 : 1);
        });
}

void changes_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    draw_characters(bitmap, 26);
    const int shift = marineb_flipscreen_x ? 1 : 0;
    for (int i = 5; i >= 0; i--) {
        const int o = i + 26;
        const uint8_t code_byte = videoram[o];
        draw_sprite(bitmap, 1, code_byte >> 2u,
                    static_cast<uint32_t>(marineb_palette_bank * 16) + (colorram[o + 32] & 0x0F), (code_byte >> 1) & 1,
                    code_byte, videoram[o + 32] + shift, colorram[o], 16);
    }
    // The big sprite, drawn again 256 pixels to the left.
    const uint8_t code_byte = videoram[0x3DF];
    const int x = videoram[0x3FF] + shift;
    for (int dx : {0, -256})
        draw_sprite(bitmap, 2, code_byte >> 4u, colorram[0x3FF], (code_byte >> 1) & 1, code_byte, x + dx,
                    colorram[0x3DF], 32);
}

void hoccer_video_update(Bitmap* bitmap, int32_t) {
    if (!ready() || !spriteram) return;
    draw_characters(bitmap, 0);
    for (int i = 7; i >= 0; i--) {
        const uint8_t code_byte = spriteram[i + 24];
        int x = spriteram[i + 56], flipx = (code_byte >> 1) & 1;
        if (marineb_flipscreen_x) x = 256 - 16 - x, flipx ^= 1;
        draw_sprite(bitmap, 1, code_byte >> 2u, colorram[i + 56], flipx, code_byte, x, colorram[i + 24], 16);
    }
}
