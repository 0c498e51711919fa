// Cops'n Robbers video. The playfield is drawn mirrored left to right into
// the temporary bitmap, coloured by column band (the character at column 23
// splits between two colours), and copied to the screen; the objects go over
// it, then the marks: a column byte's low bits name the marks crossing that
// column, a row byte's high bits the marks crossing that row.
#include "boardvideo/copsnrob.h"

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* copsnrob_centre_obj_y = nullptr;
uint8_t* copsnrob_shot_ram = nullptr;
uint8_t* copsnrob_obj_picture = nullptr;
uint8_t* copsnrob_obj_y = nullptr;

void copsnrob_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t colours[4][3] = {{0, 0, 0}, {0x40, 0x40, 0xC0}, {0xF0, 0xF0, 0x30}, {0xBD, 0x9B, 0x13}};
    for (const auto& c : colours)
        for (uint8_t v : c) *palette++ = v;
    static constexpr uint16_t table[6] = {0, 1, 0, 2, 0, 3};
    for (uint16_t v : table) *colortable++ = v;
}

void copsnrob_video_refresh(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !copsnrob_centre_obj_y || !copsnrob_shot_ram ||
        !copsnrob_obj_picture || !copsnrob_obj_y || !Machine->gfx[2])
        return;
    const ClipRect clip{0, 255, 24, 231};
    for (int32_t i = (videoram_size < 832 ? videoram_size : 832) - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int32_t m = 31 - (i % 32), y = (i / 32) * 8 + 24;
        const uint32_t colour = m < 9 ? 0 : m < 23 ? 1 : 2;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] & 0x3F, colour, 0, 0, m * 8, y, &clip,
                TRANSPARENCY_OPAQUE, 0);
        if (m != 23) continue;
        for (int32_t py = y; py < y + 8 && py <= clip.max_y; py++)
            for (int32_t px = 184; px < 188; px++)
                if (pixel_read_current(video_temp_bitmap, px, py) != Machine->pens[0])
                    pixel_plot_current(video_temp_bitmap, px, py, Machine->pens[2]);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    static constexpr int32_t object_x[4] = {228, 196, 36, 4};
    for (int n = 0; n < 4; n++) {
        const int32_t v = copsnrob_obj_y[n];
        if (!v) continue;
        const bool left = n < 2;
        drawgfx(bitmap, Machine->gfx[1], copsnrob_obj_picture[n], left ? 2 : 0, left ? 1 : 0, 0, object_x[n], 280 - v,
                &clip, TRANSPARENCY_ONE_PEN, 0);
    }
    if (*copsnrob_centre_obj_y)
        drawgfx(bitmap, Machine->gfx[2], 0, 1, 0, 0, 128, 280 - *copsnrob_centre_obj_y, &clip, TRANSPARENCY_ONE_PEN, 0);
    for (int32_t i = 0; i < 256; i++) {
        const uint8_t b = copsnrob_shot_ram[i];
        if (!(b & 0x0F)) continue;
        const int32_t x = 256 - i;
        if (x > clip.max_x) continue;
        const uint32_t pen = Machine->pens[x < 72 ? 1 : x < 186 ? 2 : 3];
        for (int j = 0; j < 4; j++) {
            if (!(b & (1 << j))) continue;
            for (int32_t k = 0; k < 208; k++)
                if (copsnrob_shot_ram[k] & (0x10 << j)) pixel_plot_current(bitmap, x, k + 24, pen);
        }
    }
}
