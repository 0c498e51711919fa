// Video of the Tag Team board: see the header.
#include "boardvideo/tagteam.h"

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Draws each frame from character RAM and a cached bitmap. Cells flagged dirty are redrawn into
// the generic off-screen bitmap, that bitmap is copied to the screen, and the sprites, read from
// the start of the same RAM, go on top. The palette bank is baked into the cached cells, so a
// control write that changes it marks every cell dirty. Mirror accesses exchange row and column,
// then use the generic handlers, so both views share one RAM.
int tagteam_palette_bank = 0;

void tagteam_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 32; i++) {
        const int v = color_prom[i];
        // The weights add up to 255, so v = 0x07 gives full red; blue has two bits and stops at
        // 222.
        palette[3 * i + 0] = static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((v >> 3) & 1) + 71 * ((v >> 4) & 1) + 151 * ((v >> 5) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((v >> 6) & 1) + 151 * ((v >> 7) & 1));
        colortable[i] = static_cast<uint16_t>(i);
    }
}

uint32_t tagteam_mirrorvideoram_r(uint32_t offset) { return generic_videoram_r(tagteam_mirror_cell(offset)); }
void tagteam_mirrorvideoram_w(uint32_t offset, uint32_t data) { generic_videoram_w(tagteam_mirror_cell(offset), data); }
uint32_t tagteam_mirrorcolorram_r(uint32_t offset) { return generic_colorram_r(tagteam_mirror_cell(offset)); }
void tagteam_mirrorcolorram_w(uint32_t offset, uint32_t data) { generic_colorram_w(tagteam_mirror_cell(offset), data); }

void tagteam_control_w(uint32_t, uint32_t data) {
    const int bank = (data >> 7) & 1;
    if (bank != tagteam_palette_bank) {
        tagteam_palette_bank = bank;
        generic_mark_all_dirty();
    }
    logerror("%04x: control = %02x\n", active_cpu_pc(), data & 0xFF);
}

void tagteam_video_update(Bitmap* bitmap, int32_t) {
    // The sprite loop reads up to offset 0x3C, hence the minimum size of 0x40.
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || videoram_size < 0x40) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint32_t p = static_cast<uint32_t>(tagteam_palette_bank);

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        // Columns run right to left: cell 0 lands at x = 248, cell 31 at x = 0.
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + 256u * colorram[i], 2 * p, 0, 0,
                8 * (31 - (i & 31)), 8 * (i >> 5), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int offs = 0; offs < 0x20; offs += 4) {
        const uint8_t* s = videoram + offs;
        if (!(s[0] & 1)) continue;
        const int x = 240 - s[3], y = 240 - s[2];
        const int flipx = (s[0] >> 2) & 1, flipy = (s[0] >> 1) & 1;
        const uint32_t bank = 256u * ((s[0] >> 4) & 3u);
        // Bank 3 wraps to the first tiles: 5 + 768 becomes 5.
        drawgfx(bitmap, Machine->gfx[1], (s[1] + bank) % 768u, 2 * p + 1, flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
        // The second tile shares position and flips but sits 256 lines lower: s[2] = 250 puts the
        // first at y = -10 and this one at 246.
        drawgfx(bitmap, Machine->gfx[1], (s[0x20] + bank) % 768u, p, flipx, flipy, x, y + 256, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
