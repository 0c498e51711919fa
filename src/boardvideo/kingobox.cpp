#include "boardvideo/kingobox.h"

#include "boardlogic/kingobox.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

namespace {

uint8_t level(uint8_t v) {
    return static_cast<uint8_t>(16 * (v & 1) + 33 * ((v >> 1) & 1) + 69 * ((v >> 2) & 1) + 137 * ((v >> 3) & 1));
}

// Colours 256-263 are the eight full-intensity colours of the characters;
// each character colour code k is pens (0, 256 + k).
void character_colours(uint8_t* palette, uint16_t* colortable) {
    for (int i = 0; i < 8; i++) {
        palette[3 * (256 + i) + 0] = (i & 4) ? 255 : 0;
        palette[3 * (256 + i) + 1] = (i & 2) ? 255 : 0;
        palette[3 * (256 + i) + 2] = (i & 1) ? 255 : 0;
        colortable[256 + 2 * i] = 0;
        colortable[257 + 2 * i] = static_cast<uint16_t>(256 + i);
    }
}

bool ready() {
    return videoram && colorram && video_dirty_cells && video_temp_bitmap && spriteram && kingofb_scroll_y &&
           kingofb_charram && kingofb_charattr;
}

void background(Bitmap* bitmap, bool ringking) {
    const uint32_t bank = kingobox.palette_bank;
    for (int i = (videoram_size < 256 ? videoram_size : 256) - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t a = colorram[i], b = videoram[i];
        const int set = ringking ? 4 : 2 + ((a & 4) >> 2);
        const uint32_t code = ringking ? b : ((a & 3u) << 8) | b;
        if (const GraphicsSet* g = Machine->gfx[set])
            drawgfx(video_temp_bitmap, g, code, (bank << 3) | ((a >> 4) & 7), 0, 0, (i >> 4) * 16, (15 - (i & 15)) * 16,
                    nullptr, TRANSPARENCY_OPAQUE, 0);
        kingobox.tiles_drawn++;
    }
    const int scroll = *kingofb_scroll_y;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 1, &scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}

void characters(Bitmap* bitmap) {
    for (int i = (kingofb_charram_size < 1024 ? kingofb_charram_size : 1024) - 1; i >= 0; i--) {
        const uint8_t a = kingofb_charattr[i], k = kingofb_charram[i];
        if (const GraphicsSet* g = Machine->gfx[(a >> 1) & 1])
            drawgfx(bitmap, g, ((a & 1u) << 8) | k, (a >> 3) & 7, 0, 0, (i >> 5) * 8, (31 - (i & 31)) * 8,
                    &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void kingofb_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = level(prom[i]);
        palette[3 * i + 1] = level(prom[256 + i]);
        palette[3 * i + 2] = level(prom[512 + i]);
    }
    character_colours(palette, colortable);
}

void ringking_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = level(prom[i] >> 4);
        palette[3 * i + 1] = level(prom[i]);
        palette[3 * i + 2] = level(prom[256 + i]);
    }
    character_colours(palette, colortable);
}

void kingofb_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    background(bitmap, false);
    const uint32_t bank = kingobox.palette_bank;
    for (int offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        if (const GraphicsSet* g = Machine->gfx[2 + ((s[3] & 4) >> 2)])
            drawgfx(bitmap, g, ((s[3] & 3u) << 8) | s[2], (bank << 3) | ((s[3] >> 4) & 7), 0, s[3] >> 7, s[1], s[0],
                    nullptr, TRANSPARENCY_ONE_PEN, 0);
    }
    characters(bitmap);
}

void ringking_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    background(bitmap, true);
    const uint32_t bank = kingobox.palette_bank;
    for (int offs = 0; offs + 4 <= spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        if (const GraphicsSet* g = Machine->gfx[2 + ((s[1] & 4) >> 2)])
            drawgfx(bitmap, g, ((s[1] & 3u) << 8) | s[3], (bank << 3) | ((s[1] >> 4) & 7), 0, !(s[1] & 0x80), s[2],
                    s[0], nullptr, TRANSPARENCY_ONE_PEN, 0);
    }
    characters(bitmap);
}
