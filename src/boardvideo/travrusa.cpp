// Traverse USA video.
#include "boardvideo/travrusa.h"

#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/prom_colours.h"
#include "video/generic.h"
#include "video/tilemap.h"

uint8_t* travrusa_videoram = nullptr;
uint8_t travrusa_scroll_x_low = 0, travrusa_scroll_x_high = 0;
uint8_t travrusa_flip_screen = 0;
Tilemap* travrusa_tilemap = nullptr;

namespace {

// Each cell takes two bytes, code then attributes, so column 3 of row 2 starts at 2 * 128 + 6 =
// 262. Attribute bits 6-7 extend the code: 0xC5 adds 768 and selects colour 5.
void get_tile_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(row * 128 + col * 2);
    const uint8_t code = travrusa_videoram ? travrusa_videoram[i] : 0;
    const uint8_t attr = travrusa_videoram ? travrusa_videoram[i + 1] : 0;
    const uint32_t colour = attr & 0x0Fu;
    tile_info_set(Machine->gfx[0], code + 256u * (attr >> 6), colour);
    // Colour 15 goes into split group 1, the others into group 0; the masks set at start decide
    // which pens of each group count as front.
    tile_info.flags = static_cast<uint8_t>(((attr & 0x20) ? TILE_FLIPX : 0) | ((attr & 0x10) ? TILE_FLIPY : 0) |
                                           tile_split(colour == 15 ? 1 : 0));
    tile_info.priority = 0;
}

// Low 0x10 with high 1 gives 272 for rows 0-23, while rows 24-31 are held at 0. Values written
// before the map exists stay in the two bytes, and the start routine applies them.
void set_scroll() {
    if (!travrusa_tilemap) return;
    const int value = travrusa_scroll_x_low + 256 * travrusa_scroll_x_high;
    for (int r = 0; r < 32; r++) tilemap_change_scrollx(travrusa_tilemap, r, r < 24 ? value : 0);
}

// This gun has only two bits, so it reaches 71 + 151 = 222 at most.
uint8_t reversed_gun2(uint8_t b) { return static_cast<uint8_t>(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1)); }

}  // namespace

// Either byte of a pair invalidates its cell: offset 0x83 is cell 65, which is column 1 of row 1.
void travrusa_videoram_w(uint32_t offset, uint32_t data) {
    if (!travrusa_videoram || offset >= 0x1000 || travrusa_videoram[offset] == (data & 0xFF)) return;
    travrusa_videoram[offset] = static_cast<uint8_t>(data);
    if (travrusa_tilemap)
        tilemap_invalidate_tile(travrusa_tilemap, static_cast<int>((offset / 2) & 63), static_cast<int>((offset / 2) >> 6));
}

void travrusa_scroll_x_low_w(uint32_t, uint32_t data) {
    travrusa_scroll_x_low = static_cast<uint8_t>(data);
    set_scroll();
}

void travrusa_scroll_x_high_w(uint32_t, uint32_t data) {
    travrusa_scroll_x_high = static_cast<uint8_t>(data);
    set_scroll();
}

void travrusa_flipscreen_w(uint32_t, uint32_t data) {
    uint32_t v = data;
    // A clear bit 0 on port 4 inverts the request, so writing 1 then means unflipped. The coin
    // meters below use the original data, not the inverted copy.
    if ((read_input_port(4) & 1) == 0) v ^= 1;
    travrusa_flip_screen = static_cast<uint8_t>(v & 1);
    tilemap_change_flip(nullptr, travrusa_flip_screen ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    // The map keeps its scroll values in screen terms: set them again for the new flip.
    set_scroll();
    coin_meter_w(0, data & 0x02);
    coin_meter_w(1, data & 0x20);
}

void travrusa_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // The size test covers every read below, the highest being prom[288 + 127].
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x220) return;
    auto colour = [&](int i, uint8_t b) {
        uint8_t* c = palette + 3 * i;
        c[0] = reversed_gun2(b);
        c[1] = prom_gun3(b, 3);
        c[2] = prom_gun3(b, 0);
    };
    for (int i = 0; i < 128; i++) colour(i, prom[i]);
    for (int i = 0; i < 32; i++) colour(128 + i, prom[256 + i]);
    for (int l = 0; l < 128; l++) colortable[l] = static_cast<uint16_t>(l);
    // The sprite lookup, kept to the 32 sprite colours.
    for (int k = 0; k < 128; k++) colortable[128 + k] = static_cast<uint16_t>(128 + (prom[288 + k] & 0x1F));
}

int32_t travrusa_video_start() {
    travrusa_tilemap = tilemap_new(get_tile_info, TILEMAP_SPLIT, 8, 8, 64, 32);
    if (!travrusa_tilemap) return 1;
    // A set mask bit keeps that pen out of the front half. 0xFF holds back all eight pens of group
    // 0; 0x3F leaves bits 6 and 7 clear for group 1.
    travrusa_tilemap->transmask[0] = 0xFF;
    travrusa_tilemap->transmask[1] = 0x3F;
    // The map needs its 32 scroll rows before set_scroll fills them one by one.
    tilemap_change_scroll_rows(travrusa_tilemap, 32);
    set_scroll();
    return 0;
}

void travrusa_video_update(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, travrusa_tilemap, TILEMAP_BACK);
    if (spriteram) {
        const ClipRect plain{8, 247, 0, 191}, flipped{8, 247, 64, 255};
        const ClipRect* clip = travrusa_flip_screen ? &flipped : &plain;
        for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            // Bytes 248-255 become -8 to -1, so a sprite can slide out past the left edge: 250
            // gives -6, while 247 stays 247.
            int x = ((s[3] + 8) & 0xFF) - 8, y = 240 - s[0];
            int fx = (s[1] >> 6) & 1, fy = (s[1] >> 7) & 1;
            if (travrusa_flip_screen) {
                // Mirroring a 16-pixel sprite on a 256-pixel field is 240 minus the position; for
                // y, 240 - (240 - s[0]) is just s[0].
                x = 240 - x, y = s[0];
                fx = !fx, fy = !fy;
            }
            drawgfx(bitmap, Machine->gfx[1], s[2], s[1] & 0x0Fu, fx, fy, x, y, clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
    tilemap_copy_to_bitmap(bitmap, travrusa_tilemap, 0x40);
}

// Only the variables are cleared; an existing map keeps its scroll until set_scroll runs again.
void travrusa_reset_state() {
    travrusa_scroll_x_low = travrusa_scroll_x_high = 0;
    travrusa_flip_screen = 0;
}
