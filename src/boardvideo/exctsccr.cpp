// Exciting Soccer video. Characters come from one of two banks; the first
// sprite group's code and attribute bytes share video RAM bytes 0-15, the
// second group lives in main RAM at 0x8800, each with its position bytes in
// the 0xA040 area. Some second-group colours are drawn twice, a shadow
// colour first.
#include "boardvideo/exctsccr.h"

#include <cstring>

#include "boardlogic/exctsccr.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/timer.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Turns the PROMs into colour tables, runs the sound CPU's interrupt timer and draws the frame:
// characters through a cached bitmap, then sprites straight onto the screen. exctsccr_vh_start
// must succeed first, because exctsccr_video_update returns early without the cached bitmap;
// exctsccr_vh_stop gives back both timer and bitmap. The character bank is board state in
// exctsccr.gfx_bank, and last_bank is kept only to notice that it changed.
uint8_t* exctsccr_sprite_pos = nullptr;
TimerEntry* exctsccr_sound_timer = nullptr;
uint32_t exctsccr_sprites_drawn = 0;

namespace {

// Three set bits add up to 255. A negative b0 stands for a gun with two bits, whose brightest
// value is 71 + 151 = 222.
uint8_t gun(uint8_t v, int b0, int b1, int b2) {
    return static_cast<uint8_t>((b0 >= 0 ? 33 * ((v >> b0) & 1) : 0) + 71 * ((v >> b1) & 1) + 151 * ((v >> b2) & 1));
}

void exctsccr_sound_irq(int32_t) { raise_cpu_interrupt(1, 0xFF); }

uint8_t last_bank = 0;

void draw_sprite(Bitmap* bitmap, int set, uint8_t b, uint32_t colour, uint8_t x0, uint8_t y0, const ClipRect* clip,
                 int transparency = TRANSPARENCY_ONE_PEN, uint32_t value = 0) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g) return;
    drawgfx(bitmap, g, b >> 2, colour, b & 1, (b >> 1) & 1, 256 - x0, y0 - 16, clip, transparency, value);
    exctsccr_sprites_drawn++;
}

}  // namespace

void exctsccr_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 32; i++) {
        const uint8_t v = prom[i];
        palette[3 * i + 0] = gun(v, 0, 1, 2);
        palette[3 * i + 1] = gun(v, 3, 4, 5);
        palette[3 * i + 2] = gun(v, -1, 6, 7);
    }
    // The lookup PROMs are 4 bits wide; only those bits are wired.
    const uint8_t* p = prom + 0x20;
    const uint8_t* p3 = prom + 0x120;
    // Each group of eight joins four PROM nibbles with the four found 128 bytes further on: group
    // 2 takes p3[8-11] and p3[136-139].
    for (int g = 0; g < 32; g++)
        for (int j = 0; j < 4; j++) {
            colortable[8 * g + j] = p3[4 * g + j] & 0x0F;
            colortable[8 * g + 4 + j] = p3[128 + 4 * g + j] & 0x0F;
        }
    // Replaces entries 128-255 filled above, so it must run after that loop. Skipping every i with
    // bit 3 set gives 15 x 8 = 120 entries, and i 248-255 gives the last 8.
    int idx = 128;
    for (int i = 0; i < 240; i++)
        if (!(i & 8)) colortable[idx++] = static_cast<uint16_t>((p[i] & 0x0F) + 16);
    for (int i = 248; i < 256; i++) colortable[idx++] = static_cast<uint16_t>((p[i] & 0x0F) + 16);
    for (int k = 0; k < 16; k++)
        for (int j = 0; j < 4; j++) {
            colortable[256 + 8 * k + j] = static_cast<uint16_t>((p3[64 + 4 * k + j] & 0x0F) + 16);
            colortable[260 + 8 * k + j] = static_cast<uint16_t>((p3[192 + 4 * k + j] & 0x0F) + 16);
        }
    // Has to follow the loop, which also fills this entry. 16 is the value that the
    // TRANSPARENCY_ONE_COLOR draw in exctsccr_video_update leaves out.
    colortable[367] = 16;
    for (int i = 384; i < 512; i++) colortable[i] = 0;
}

int32_t exctsccr_vh_start() {
    exctsccr_sound_timer = timer_arm_repeating(TIME_IN_HZ(75.0), 0, exctsccr_sound_irq);
    last_bank = exctsccr.gfx_bank;
    if (generic_vh_start() != 0) {
        // The stop is not called after a failed start: release the timer here.
        if (exctsccr_sound_timer) timer_release(exctsccr_sound_timer);
        exctsccr_sound_timer = nullptr;
        return 1;
    }
    return 0;
}

void exctsccr_vh_stop() {
    if (exctsccr_sound_timer) timer_release(exctsccr_sound_timer);
    exctsccr_sound_timer = nullptr;
    generic_vh_shutdown();
}

void exctsccr_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !exctsccr_sprite_pos) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const uint8_t bank = exctsccr.gfx_bank & 1;
    // A bank switch changes every character on screen.
    if (bank != last_bank) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size)), last_bank = bank;
    const GraphicsSet* chars = Machine->gfx[bank];
    for (int i = 0; i < videoram_size - 16; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        if (chars)
            drawgfx(video_temp_bitmap, chars, videoram[i], colorram[i] & 0x1F, 0, 0, (i & 31) * 8, (i >> 5) * 8, clip,
                    TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_OPAQUE, 0);

    exctsccr_sprites_drawn = 0;
    const uint8_t* ram2 = memory_region_base(MEMREGION_CPU1);
    if (!ram2 || memory_region_size(MEMREGION_CPU1) < 0x8810) return;
    ram2 += 0x8800;
    const uint8_t* pos1 = exctsccr_sprite_pos + 0x20;  // 0xA060
    const uint8_t* pos2 = exctsccr_sprite_pos;         // 0xA040
    // Counting down leaves pair 0 on top; within a pair the second group covers the first.
    for (int n = 14; n >= 0; n -= 2) {
        const uint8_t b1 = videoram[n], a1 = videoram[n + 1];
        draw_sprite(bitmap, 2 + ((a1 >> 4) & 1), b1, a1 & 0x1F, pos1[n + 1], pos1[n], clip);

        const uint8_t b = ram2[n], a = ram2[n + 1];
        uint32_t k = a & 0x1F;
        // Colour 0 turns off only the second-group sprite; the first-group one is already drawn.
        if (k == 0) continue;
        const uint8_t x0 = pos2[n + 1], y0 = pos2[n];
        // Attribute 0x12 gives k = 18: colour 14 from set 4 first, then k = 24 from set 3, as the
        // set is chosen by bit 4 of the unchanged attribute.
        if (k > 16 && k < 23) {
            draw_sprite(bitmap, 4, b, 14, x0, y0, clip);
            k += 6;
        }
        // The step of 6 ends at 28, so 29 can only come straight from the attribute byte.
        if (k == 29 && bank == 1) {
            draw_sprite(bitmap, 3, b, 29, x0, y0, clip);
            draw_sprite(bitmap, 4, b, 29, x0, y0, clip, TRANSPARENCY_ONE_COLOR, 16);
        } else {
            draw_sprite(bitmap, (a & 0x10) ? 3 : 4, b, k, x0, y0, clip);
        }
    }
}
