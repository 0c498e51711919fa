// Cisco Heat and F1 Grand Prix Star video. The roads are one graphics line
// per screen line: Cisco Heat's 64-pixel tiles scroll by a fine x and wrap
// within their group of 16; F1 Grand Prix Star's are zoomed and stop at the
// group's last tile. Sprites are grids of 16x16 tiles drawn scaled.
#include "boardvideo/cischeat.h"

#include <algorithm>

#include "boardvideo/megasys1.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Composes each frame from tile layers, two roads and scaled sprites, reading the roads from these
// RAMs and the sprites from the shared Mega System 1 work RAM. The update first sets scrolls and
// fetches tiles, then marks the colours that roads and sprites need, applies the palette, and only
// then paints tiles and draws from back to front. The marking functions decode the same records as
// the drawing functions, so a change to a field's layout must be made in both. Palette writes
// arrive separately and go to the palette RAM and, inside certain ranges, to the colours.
uint8_t* cischeat_road_ram[2] = {};
int32_t cischeat_road_ram_size[2] = {0x800, 0x800};

namespace {

constexpr int32_t PALETTE_BYTES = 0x8000;
constexpr uint32_t SPRITE_TABLE = 0x8000;
// Road 1 uses the set after ROAD_SET, so sets 3 and 4 are the roads.
constexpr int ROAD_SET = 3, SPRITE_SET = 5;

// Reads low byte first: bytes 0x34, 0x12 give 0x1234. Missing RAM or an offset past the end reads
// as 0, and the 64-bit sum keeps offset + 1 from wrapping round to a small value.
uint16_t word_at(const uint8_t* ram, int32_t bytes, uint32_t offset) {
    if (!ram || bytes <= 0 || uint64_t(offset) + 1 >= uint64_t(bytes)) return 0;
    return static_cast<uint16_t>(ram[offset] | ram[offset + 1] << 8);
}

uint16_t road_word(int road, int line, int byte) {
    return word_at(cischeat_road_ram[road], cischeat_road_ram_size[road], uint32_t(line) * 8 + uint32_t(byte));
}

// Records are 16 bytes: record 3, byte 6 is at 0x8036.
uint16_t sprite_word(uint32_t record, int byte) {
    return word_at(megasys1_work_ram, megasys1_work_ram_size, SPRITE_TABLE + record * 16 + uint32_t(byte));
}

struct Range {
    uint32_t start, end;  // byte offsets, end exclusive
    int first_colour;
};
// The byte ranges have gaps but the colour numbers run on without any: 0x400 bytes hold 512
// colours, so the second range starts at 512. Changing a range's size means renumbering those
// after it.
const Range cischeat_ranges[] = {{0x1C00, 0x2000, 0},    {0x2C00, 0x3000, 512},  {0x6C00, 0x7000, 1024},
                                 {0x3800, 0x4000, 1536}, {0x4800, 0x5000, 2560}, {0x5000, 0x6000, 3584}};
const Range f1gpstar_ranges[] = {{0x1E00, 0x2000, 0},   {0x2E00, 0x3000, 256},  {0x6E00, 0x7000, 512},
                                 {0x3800, 0x4000, 768}, {0x4800, 0x5000, 1792}, {0x5000, 0x6000, 2816}};

void palette_w(const Range (&ranges)[6], uint32_t offset, uint32_t data) {
    if (!palette_ram || uint64_t(offset) + 1 >= uint64_t(PALETTE_BYTES)) return;
    const uint16_t old = static_cast<uint16_t>(palette_ram[offset] | palette_ram[offset + 1] << 8);
    // The upper half of data is a mask of the old bits to keep. With old 0x1234 and data
    // 0xFF000056 the result is 0x1256.
    const uint16_t w = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    palette_ram[offset] = static_cast<uint8_t>(w);
    palette_ram[offset + 1] = static_cast<uint8_t>(w >> 8);
    for (const Range& r : ranges) {
        if (offset < r.start || offset >= r.end) continue;
        // Each gun has five bits: a nibble on top and one separate bit below it, shifted up to 8
        // bits. For w = 0xF008 the first gun is 31 << 3 = 248, the highest level possible.
        const auto gun = [w](int nibble_at, int low_bit) {
            return static_cast<uint8_t>(((((w >> nibble_at) & 0xF) << 1) | ((w >> low_bit) & 1)) << 3);
        };
        // Writes outside the ranges stay in RAM without touching a colour. For Cisco Heat, offset
        // 0x3804 is colour 1536 + 2 = 1538.
        palette_change_color(r.first_colour + int((offset - r.start) / 2), gun(12, 3), gun(8, 2), gun(4, 1));
        return;
    }
}

// The ends may come in either order and both belong to the band.
bool in_band(int p, int a, int b) { return p >= std::min(a, b) && p <= std::max(a, b); }

// Marks pens [0, pens) of `count` colours from the set's first colour by
// their usage masks.
void mark_colours(int set, const uint32_t* masks, int count, int pens) {
    if (!colors_in_use || !Machine->drv->gfxdecodeinfo) return;
    const int first = Machine->drv->gfxdecodeinfo[set].color_codes_start;
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < count; c++)
        for (int p = 0; p < pens; p++)
            if ((masks[c] >> p) & 1) {
                // Colour codes are 16 entries apart even when fewer pens are marked.
                const int at = first + c * 16 + p;
                if (at >= 0 && at < total) colors_in_use[at] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            }
}

// Looks at visible lines only, but counts all 16 tiles of a line's group, whichever of them the
// scroll or zoom brings into view. Priority is ignored, since every band is drawn at some point in
// the frame.
void mark_road(int road, bool f1) {
    const GraphicsSet* gfx = Machine->gfx[ROAD_SET + road];
    if (!gfx || !gfx->pen_usage || gfx->total_elements <= 0) return;
    const ClipRect& v = Machine->drv->visible_area;
    uint32_t masks[64] = {};
    for (int y = std::max(v.min_y, 0); y <= std::min(v.max_y, 255); y++) {
        // The two games keep the group and the colour in different words. The colour is six bits
        // in both, which is why there are 64 masks.
        const uint32_t group = f1 ? road_word(road, y, 6) : road_word(road, y, 0);
        const uint32_t colour = f1 ? (road_word(road, y, 4) >> 8) & 0x3F : road_word(road, y, 4) & 0x3F;
        for (uint32_t i = 0; i < 16; i++)
            masks[colour] |= gfx->pen_usage[(group * 16 + i) % uint32_t(gfx->total_elements)];
    }
    mark_colours(ROAD_SET + road, masks, 64, 16);
}

void update(Bitmap* bitmap, bool f1) {
    megasys1_layer_enable = 0x3F;
    for (int n = 0; n < 3; n++)
        if (megasys1_layer_map[n]) {
            tilemap_change_scrollx(megasys1_layer_map[n], 0, megasys1_scroll_x[n]);
            tilemap_change_scrolly(megasys1_layer_map[n], 0, megasys1_scroll_y[n]);
            tilemap_fetch_tiles(megasys1_layer_map[n]);
        }
    // Marks must be made between this reset and palette_apply_changes, which works from them.
    palette_reset_used_colors();
    cischeat_mark_sprite_colors();
    if (f1) {
        f1gpstar_mark_road_colors(0);
        f1gpstar_mark_road_colors(1);
    } else {
        cischeat_mark_road_colors(0);
        cischeat_mark_road_colors(1);
    }
    // Cached tile pixels may hold pens that have just changed, so they are thrown away before the
    // tiles are painted below.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    for (Tilemap* map : megasys1_layer_map)
        if (map) tilemap_paint_tiles(map);
    host_bitmap_clear(bitmap);
    auto layer = [&](int n) {
        if (megasys1_layer_map[n]) tilemap_copy_to_bitmap(bitmap, megasys1_layer_map[n], 0);
    };
    // Calls run from back to front, and high priority numbers lie further back. The bands of each
    // kind do not overlap, so a road line or sprite is drawn once per frame here.
    if (f1) {
        f1gpstar_draw_road(bitmap, 1, 6, 7, 1);
        f1gpstar_draw_road(bitmap, 0, 6, 7, 1);
        layer(0), layer(1);
        f1gpstar_draw_road(bitmap, 1, 1, 5, 1);
        f1gpstar_draw_road(bitmap, 0, 1, 5, 1);
        cischeat_draw_sprites(bitmap, 2, 15);
        f1gpstar_draw_road(bitmap, 1, 0, 0, 1);
        f1gpstar_draw_road(bitmap, 0, 0, 0, 1);
        cischeat_draw_sprites(bitmap, 1, 1);
        layer(2);
        cischeat_draw_sprites(bitmap, 0, 0);
    } else {
        // Drawn opaque as the backmost layer, so pen 15 of road 0 shows here, while the later road
        // passes leave it see-through.
        cischeat_draw_road(bitmap, 0, 5, 7, 0);
        cischeat_draw_road(bitmap, 1, 5, 7, 1);
        layer(0), layer(1);
        cischeat_draw_sprites(bitmap, 3, 15);
        cischeat_draw_road(bitmap, 0, 1, 4, 1);
        cischeat_draw_road(bitmap, 1, 1, 4, 1);
        cischeat_draw_sprites(bitmap, 2, 2);
        cischeat_draw_road(bitmap, 0, 0, 0, 1);
        cischeat_draw_road(bitmap, 1, 0, 0, 1);
        cischeat_draw_sprites(bitmap, 0, 1);
        layer(2);
        // 16 & 15 is 0, so this picks priority 0 sprites with the top flag and draws them a second
        // time, now above layer 2.
        cischeat_draw_sprites(bitmap, 0 + 16, 0 + 16);
    }
    megasys1_layer_enable = 0x3F;
}

}  // namespace

void cischeat_palette_w(uint32_t offset, uint32_t data) { palette_w(cischeat_ranges, offset, data); }
void f1gpstar_palette_w(uint32_t offset, uint32_t data) { palette_w(f1gpstar_ranges, offset, data); }
uint32_t cischeat_palette_r(uint32_t offset) { return word_at(palette_ram, PALETTE_BYTES, offset); }
uint32_t f1gpstar_palette_r(uint32_t offset) { return word_at(palette_ram, PALETTE_BYTES, offset); }

int32_t cischeat_video_start() {
    if (megasys1_video_start() != 0) return 1;
    megasys1_color_bits = 5;
    return 0;
}

int32_t f1gpstar_video_start() {
    if (megasys1_video_start() != 0) return 1;
    megasys1_color_bits = 4;
    return 0;
}

void cischeat_draw_road(Bitmap* bitmap, int road, int pri_a, int pri_b, int transparency) {
    const GraphicsSet* gfx = Machine->gfx[ROAD_SET + road];
    if (!gfx || road < 0 || road > 1) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    for (int y = std::max(clip->min_y, 0); y <= std::min(clip->max_y, 255); y++) {
        const uint16_t w0 = road_word(road, y, 0), w2 = road_word(road, y, 2), w4 = road_word(road, y, 4);
        if (!in_band((w4 >> 8) & 7, pri_a & 7, pri_b & 7)) continue;
        const uint32_t group = uint32_t(w0) * 16;
        // Bits 6 to 9 choose the first tile and the low six bits the pixel offset: w2 = 0xC5
        // starts with tile 3 at x = -5.
        uint32_t tile = group + ((w2 >> 6) & 15);
        for (int x = -(w2 & 0x3F); x <= clip->max_x; x += 64) {
            drawgfx(bitmap, gfx, tile, w4 & 0x3Fu, 0, 0, x, y, clip, transparency, 15);
            tile++;
            // After the group's tile 15 comes its tile 0, so the line repeats until it reaches the
            // right edge.
            if ((tile & 15) == 0) tile = group;
        }
    }
}

void f1gpstar_draw_road(Bitmap* bitmap, int road, int pri_a, int pri_b, int transparency) {
    const GraphicsSet* gfx = Machine->gfx[ROAD_SET + road];
    if (!gfx || road < 0 || road > 1) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    for (int y = std::max(clip->min_y, 0); y <= std::min(clip->max_y, 255); y++) {
        const uint16_t w0 = road_word(road, y, 0), w2 = road_word(road, y, 2), w4 = road_word(road, y, 4),
                       w6 = road_word(road, y, 6);
        if (!in_band((w0 >> 12) & 7, pri_a & 7, pri_b & 7)) continue;
        // Width of one source pixel in 16.16 fixed point: a zoom field of 0x1FF gives 512 * 128 =
        // 0x10000, which is full size.
        const int64_t z = int64_t((w2 & 0x3FF) + 1) * 128;
        // The 16 tiles together are 2 * (zoom + 1) pixels wide, so starting zoom + 1 to the left
        // keeps the road centred on 1024 - (w0 & 0x7FF) at any zoom. With w0 field 768 and zoom
        // 511 the centre is 256 and the line starts at -256.
        int64_t x = int64_t(1024 - (w0 & 0x7FF) - (w2 & 0x3FF) - 1) * 65536;
        uint32_t tile = uint32_t(w6) * 16;
        while (x <= int64_t(clip->max_x) * 65536) {
            const int sx = static_cast<int>(x / 65536);  // toward zero
            // The added 0x400 makes a 64-pixel tile one pixel wider than its step, which covers
            // gaps left by rounding between neighbours.
            drawgfx_scaled(bitmap, gfx, tile, (w4 >> 8) & 0x3Fu, 0, 0, sx, y, clip, transparency, 15,
                           static_cast<int32_t>(z + 0x400), 0x10000);
            // Unlike Cisco Heat's road, the line ends with the group's last tile.
            if ((tile & 15) == 15) break;
            tile++;
            x += z * 64;
        }
    }
}

void cischeat_draw_sprites(Bitmap* bitmap, int pri_a, int pri_b) {
    const GraphicsSet* gfx = Machine->gfx[SPRITE_SET];
    if (!gfx || !megasys1_work_ram) return;
    const bool top_only = pri_a >= 16 || pri_b >= 16;
    const int a = pri_a & 15, b = pri_b & 15;
    const ClipRect* clip = &Machine->drv->visible_area;
    // Later records are drawn over earlier ones of the same pass.
    for (uint32_t r = 0; r < 256; r++) {
        const uint16_t w0 = sprite_word(r, 0), w2 = sprite_word(r, 2), w4 = sprite_word(r, 4), w14 = sprite_word(r, 14);
        if (w0 & 0x1000) continue;
        const int xzoom = w2 & 0xFF, yzoom = w4 & 0xFF;
        // At zoom 8 a tile is one pixel across (8 << 13 = 0x10000), so anything smaller is not
        // drawn.
        if (xzoom < 8 || yzoom < 8) continue;
        if (!in_band((w14 >> 8) & 7, a, b)) continue;
        if (top_only && !(w14 & 0x40)) continue;
        const int nc = (w0 & 15) + 1, nr = ((w0 >> 4) & 15) + 1;
        // Distance between tiles in 16.16 fixed point: zoom 0x80 gives 16 pixels, the full size.
        const int64_t sx = int64_t(xzoom) << 13, sy = int64_t(yzoom) << 13;
        // Positions are signed 10-bit numbers: 0x3FF is -1 and 0x200 is -512.
        const int xpos = (sprite_word(r, 6) & 0x3FF) >= 0x200 ? (sprite_word(r, 6) & 0x3FF) - 0x400 : sprite_word(r, 6) & 0x3FF;
        const int ypos = (sprite_word(r, 8) & 0x3FF) >= 0x200 ? (sprite_word(r, 8) & 0x3FF) - 0x400 : sprite_word(r, 8) & 0x3FF;
        // The stored y is the bottom edge: y = 200 with four rows at zoom 0x80 puts the top at 200
        // - 64 = 136.
        const int64_t left = int64_t(xpos) * 65536, top = int64_t(ypos) * 65536 - sy * nr;
        int32_t xscale = xzoom << 9, yscale = yzoom << 9;
        // Scales that are not a whole multiple get 1/16 more, one pixel per 16-pixel tile, to hide
        // seams. Zoom 0x60 steps by 12 pixels but draws 13. At zoom 0x80 tiles meet exactly and
        // need nothing extra.
        if (xscale & 0xFFFF) xscale += 0x1000;
        if (yscale & 0xFFFF) yscale += 0x1000;
        const int fx = (w2 >> 12) & 1, fy = (w4 >> 12) & 1;
        uint32_t tile = sprite_word(r, 12);
        for (int i = 0; i < nr; i++) {
            // Flipping mirrors the grid positions while tile codes still count up row by row. With
            // four columns flipped, the first tile goes to column 3, and each tile is mirrored
            // too.
            const int row = fy ? nr - 1 - i : i;
            for (int j = 0; j < nc; j++) {
                const int col = fx ? nc - 1 - j : j;
                drawgfx_scaled(bitmap, gfx, tile++, w14 & 0x7Fu, fx, fy, static_cast<int>((left + col * sx) / 65536),
                               static_cast<int>((top + row * sy) / 65536), clip, TRANSPARENCY_ONE_PEN, 15, xscale,
                               yscale);
            }
        }
    }
}

void cischeat_mark_road_colors(int road) { mark_road(road, false); }
void f1gpstar_mark_road_colors(int road) { mark_road(road, true); }

void cischeat_mark_sprite_colors() {
    const GraphicsSet* gfx = Machine->gfx[SPRITE_SET];
    if (!gfx || !gfx->pen_usage || gfx->total_elements <= 0 || !megasys1_work_ram) return;
    const ClipRect& v = Machine->drv->visible_area;
    uint32_t masks[128] = {};
    for (uint32_t r = 0; r < 256; r++) {
        const uint16_t w0 = sprite_word(r, 0);
        if (w0 & 0x1000) continue;
        const int nc = (w0 & 15) + 1, nr = ((w0 >> 4) & 15) + 1;
        // Size in pixels: one tile at zoom 0x80 is 128 / 8 = 16.
        const int width = nc * (sprite_word(r, 2) & 0xFF) / 8, height = nr * (sprite_word(r, 4) & 0xFF) / 8;
        const int x = (sprite_word(r, 6) & 0x3FF) >= 0x200 ? (sprite_word(r, 6) & 0x3FF) - 0x400 : sprite_word(r, 6) & 0x3FF;
        const int y = (sprite_word(r, 8) & 0x3FF) >= 0x200 ? (sprite_word(r, 8) & 0x3FF) - 0x400 : sprite_word(r, 8) & 0x3FF;
        // Since y is the bottom edge, the sprite covers y - height up to y. Off-screen sprites are
        // left out so that they claim no colours.
        if (!(v.min_x < x + width && x <= v.max_x && v.min_y < y && y - height <= v.max_y)) continue;
        const uint32_t first = sprite_word(r, 12);
        for (int i = 0; i < nc * nr; i++)
            masks[sprite_word(r, 14) & 0x7F] |= gfx->pen_usage[(first + uint32_t(i)) % uint32_t(gfx->total_elements)];
    }
    // Only 15 pens, because sprites are drawn with pen 15 see-through.
    mark_colours(SPRITE_SET, masks, 128, 15);
}

void cischeat_video_update(Bitmap* bitmap, int32_t) { update(bitmap, false); }
void f1gpstar_video_update(Bitmap* bitmap, int32_t) { update(bitmap, true); }

// With the pointers null, road_word returns 0, so road lines read as group 0, colour 0, priority
// 0.
void cischeat_video_reset_state() {
    cischeat_road_ram[0] = cischeat_road_ram[1] = nullptr;
    cischeat_road_ram_size[0] = cischeat_road_ram_size[1] = 0x800;
}
