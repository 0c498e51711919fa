// Blue Print video and latches. Characters are drawn into the temporary
// bitmap as their cells change and copied with 32 column scrolls; the
// sprites follow, then the high-priority characters again over them. The
// scroll of the edge columns comes from the bytes just outside the scroll
// RAM (0x9FFF and 0xA020), and the first sprite's vertical flip from the
// byte two before the sprite RAM (0xAFFE), all inside the main CPU's region.
#include "boardvideo/blueprnt.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* blueprnt_scrollram = nullptr;
BlueprntState blueprnt;

namespace {

// A byte of the main CPU's region; 0 outside it.
uint8_t cpu_byte(int32_t address) {
    const uint8_t* base = memory_region_base(MEMREGION_CPU1);
    return base && address >= 0 && address < memory_region_size(MEMREGION_CPU1) ? base[address] : 0;
}

// Forces a redraw of each cached character cell. Before the dirty map exists there is nothing to
// mark, so the call does nothing.
void all_dirty() {
    if (video_dirty_cells) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
}

}  // namespace

void blueprnt_reset_for_test() { blueprnt = BlueprntState{}; }

void blueprnt_dipsw_w(uint32_t, uint32_t data) { blueprnt.dipsw = static_cast<uint8_t>(data); }
uint32_t blueprnt_dipsw_r(uint32_t) { return blueprnt.dipsw; }

void blueprnt_coin_w(uint32_t, uint32_t data) {
    // A repeated value returns early, so the coin meters are called only when the latched byte
    // changes.
    if (data == blueprnt.coin_last) return;
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    blueprnt.coin_last = static_cast<uint8_t>(data);
}

void blueprnt_sound_command_w(uint32_t offset, uint32_t data) {
    // The command is latched before the NMI is raised, so the interrupted CPU finds the new value
    // when its handler reads the latch.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

void blueprnt_flipscreen_w(uint32_t, uint32_t data) {
    // The flip bit is active low: data 0x04 gives flip 2 and bank 1, while 0x02 gives flip 0 and
    // bank 0. Both values are baked into the cached characters, so a change in either makes all of
    // them stale.
    const uint8_t flip = ~data & 2, bank = (data >> 2) & 1;
    if (flip != blueprnt.flipscreen || bank != blueprnt.gfx_bank) all_dirty();
    blueprnt.flipscreen = flip;
    blueprnt.gfx_bank = bank;
}

void blueprnt_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    // Bit 0 switches red, bit 2 green and bit 1 blue, and bit 3 picks the dimmer level. Colour 13
    // (binary 1101) is therefore 191, 191, 0.
    for (int i = 0; i < 16; i++) {
        const uint8_t level = (i & 8) ? 191 : 255;
        palette[3 * i + 0] = (i & 1) ? level : 0;
        palette[3 * i + 1] = (i & 4) ? level : 0;
        palette[3 * i + 2] = (i & 2) ? level : 0;
    }
    // Each character colour has four pens: the base, base plus a, base plus b, and base plus both
    // ORed. For j = 0x4A the base is 8, a is 2 and b is 1, giving 8, 10, 9, 11.
    for (int j = 0; j < 128; j++) {
        const int base = (j & 0x40) ? 8 : 0, a = j & 7, b = (j >> 3) & 7;
        colortable[4 * j + 0] = static_cast<uint16_t>(base);
        colortable[4 * j + 1] = static_cast<uint16_t>(base + a);
        colortable[4 * j + 2] = static_cast<uint16_t>(base + b);
        colortable[4 * j + 3] = static_cast<uint16_t>(base + (a | b));
    }
    for (int p = 0; p < 8; p++) colortable[512 + p] = static_cast<uint16_t>(p);
}

void blueprnt_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !spriteram || !Machine->gfx[0] ||
        !Machine->gfx[1])
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool F = blueprnt.flipscreen != 0;
    const int cells = videoram_size < 0x400 ? videoram_size : 0x400;
    for (int i = cells - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        // Cells run down a column and the columns run from right to left: cell 33 lands at x 240,
        // y 8, or at x 8, y 240 when flipped.
        const int x = 8 * (F ? i >> 5 : 31 - (i >> 5)), y = 8 * (F ? 31 - (i & 31) : i & 31);
        drawgfx(video_temp_bitmap, Machine->gfx[0], 256 * blueprnt.gfx_bank + videoram[i], colorram[i] & 0x7F, F, F, x,
                y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    // The index k is a screen column. Unflipped, it shows cell column 31 - k, whose scroll byte is
    // the one just before that column's own address; flipped, it is the one just after. The sign
    // reverses with the picture.
    for (int k = 0; k < 32; k++)
        scroll[k] = F ? cpu_byte(0xA000 + k + 1) : -cpu_byte(0xA000 + 30 - k);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    const int sprite_bytes = spriteram_size < 0x100 ? spriteram_size : 0x100;
    for (int o = 0; o + 3 < sprite_bytes; o += 4) {
        int flipx = (spriteram[o + 2] >> 6) & 1;
        // Vertical flip is bit 7 of byte 2 of the preceding sprite, while horizontal flip is bit 6
        // of this sprite's own byte 2.
        int flipy = ((o >= 2 ? spriteram[o - 2] : cpu_byte(0xB000 + o - 2)) >> 7) & 1;
        int x = spriteram[o + 3], y = 240 - spriteram[o];
        // Mirroring an 8 x 16 sprite in a 256 x 256 field gives x = 248 - x, and 240 - (240 -
        // byte) leaves just the byte for y. The offsets of +2 and -1 in the draw call apply in
        // both orientations.
        if (F) {
            flipx = !flipx, flipy = !flipy;
            x = 248 - spriteram[o + 3];
            y = spriteram[o];
        }
        drawgfx(bitmap, Machine->gfx[1], spriteram[o + 1], 0, flipx, flipy, x + 2, y - 1, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }

    // These cells go straight to the screen each frame, so the column scroll is applied by hand
    // and wrapped to 0-255: row 1 with a scroll of -16 gives -8, which becomes 248. Pen 0 is left
    // out here so that sprites show through the gaps.
    for (int i = cells - 1; i >= 0; i--) {
        if (!(colorram[i] & 0x80)) continue;
        const int column = F ? i >> 5 : 31 - (i >> 5);
        const int x = 8 * column;
        const int y = (scroll[column] + 8 * (F ? 31 - (i & 31) : i & 31)) & 0xFF;
        drawgfx(bitmap, Machine->gfx[0], 256 * blueprnt.gfx_bank + videoram[i], colorram[i] & 0x7F, F, F, x, y,
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
