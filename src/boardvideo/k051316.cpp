// The 051316 zoom and rotate chip (see k051316.h).
#include "boardvideo/k051316.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

namespace {

// Keeps several zoom layers, each a 512 x 512 pixel tilemap drawn through a linear mapping set by
// control registers. RAM writes mark tiles as changed, update fetches them through a callback that
// finds its layer in a shared selection, and draw samples the map's painted image. Draw paints no
// tiles itself, so the update and the tilemap's painting must come first. The control bytes live
// outside the instances and outlast stop and start, whereas a successful start clears offsets and
// wraparound, so a board sets those afterwards.
struct Instance {
    int region = -1;
    int slot = -1;
    int bpp = 4;
    K051316Callback callback = nullptr;
    Tilemap* map = nullptr;
    uint8_t* ram = nullptr;
    int dx = 0, dy = 0;
    int wrap = 0;
};
Instance chips[K051316_INSTANCES];
uint8_t ctrl[K051316_INSTANCES][16];  // kept from one run to the next
// The instance whose tiles are being fetched. tile_info_cb gets only a column and a row, so update
// must set this before the fetch.
int selected = 0;

bool valid(int i) { return i >= 0 && i < K051316_INSTANCES; }
// n & (n - 1) clears the lowest set bit, which leaves 0 for a power of two. The ROM read relies on
// this to wrap addresses with length - 1.
bool power_of_two(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }
// High byte first and signed: bytes 0xF8 and 0x00 give -2048.
int16_t pair(int i, int reg) { return static_cast<int16_t>(ctrl[i][reg] << 8 | ctrl[i][reg + 1]); }

void tile_info_cb(int col, int row) {
    const Instance& c = chips[selected];
    const int cell = col + 32 * row;
    int code = c.ram[cell];
    int color = c.ram[cell + 0x400];
    if (c.callback) c.callback(&code, &color);
    tile_info_set(Machine->gfx[c.slot], static_cast<uint32_t>(code), static_cast<uint32_t>(color));
}

}  // namespace

int K051316_vh_start(int instance, int gfx_region, int bpp, K051316Callback callback) {
    if (!valid(instance)) return 1;
    if (bpp != 4 && bpp != 7) {
        logerror("K051316_vh_start supports only 4 or 7 bpp\n");
        return 1;
    }
    const uint8_t* rom = memory_region_base(static_cast<uint32_t>(gfx_region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(gfx_region));
    // A 16 x 16 tile takes 256 * 4 bits = 128 bytes, or 256 bytes at 7 bpp, where each pixel fills
    // a byte.
    const int tile_bytes = bpp == 4 ? 128 : 256;
    if (!rom || !power_of_two(length) || length < tile_bytes) {
        logerror("051316: graphics region %d missing or not a power of two long\n", gfx_region);
        return 1;
    }
    int slot = 0;
    while (slot < MAX_GFX_ELEMENTS && Machine->gfx[slot]) slot++;
    if (slot == MAX_GFX_ELEMENTS) return 1;
    GraphicsLayout layout{};
    layout.width = 16;
    layout.height = 16;
    layout.total = static_cast<uint32_t>(length / tile_bytes);
    layout.planes = static_cast<uint16_t>(bpp);
    // At 7 bpp the planes start at bit offset 1, which leaves out the first bit of each byte.
    for (int p = 0; p < bpp; p++) layout.planeoffset[p] = static_cast<uint32_t>(bpp == 4 ? p : p + 1);
    const uint32_t pixel_bits = bpp == 4 ? 4 : 8;
    for (uint32_t i = 0; i < 16; i++) {
        layout.xoffset[i] = i * pixel_bits;
        layout.yoffset[i] = i * pixel_bits * 16;
    }
    layout.charincrement = static_cast<uint32_t>(tile_bytes * 8);
    GraphicsSet* set = gfx_set_decode(rom, &layout, static_cast<uint32_t>(length));
    if (!set) return 1;
    set->colortable = Machine->remapped_colortable;
    // A 2048-entry table gives 128 colour codes at 4 bpp and 16 at 7 bpp.
    set->total_colors = Machine->drv ? Machine->drv->color_table_len / (1 << bpp) : 0;
    Machine->gfx[slot] = set;

    Instance& c = chips[instance];
    c.region = gfx_region;
    c.slot = slot;
    c.bpp = bpp;
    c.callback = callback;
    c.map = tilemap_new(tile_info_cb, TILEMAP_OPAQUE, 16, 16, 32, 32);
    std::free(c.ram);
    c.ram = static_cast<uint8_t*>(std::calloc(K051316_RAM_SIZE, 1));
    if (!c.map || !c.ram) {
        std::free(c.ram);
        c.ram = nullptr;
        return 1;
    }
    // Draw may sample any point of the map, so the clip spans all of it, 32 tiles of 16 pixels
    // each way, and not just the screen area.
    const ClipRect whole{0, 511, 0, 511};
    tilemap_change_clip(c.map, &whole);
    c.wrap = 0;
    c.dx = c.dy = 0;
    return 0;
}
int K051316_vh_start_0(int r, int bpp, K051316Callback cb) { return K051316_vh_start(0, r, bpp, cb); }
int K051316_vh_start_1(int r, int bpp, K051316Callback cb) { return K051316_vh_start(1, r, bpp, cb); }
int K051316_vh_start_2(int r, int bpp, K051316Callback cb) { return K051316_vh_start(2, r, bpp, cb); }

void K051316_vh_stop(int instance) {
    if (!valid(instance)) return;
    std::free(chips[instance].ram);
    chips[instance].ram = nullptr;
    chips[instance].map = nullptr;
}
void K051316_vh_stop_0() { K051316_vh_stop(0); }
void K051316_vh_stop_1() { K051316_vh_stop(1); }
void K051316_vh_stop_2() { K051316_vh_stop(2); }

int K051316_read(int instance, int offset) {
    if (!valid(instance) || !chips[instance].ram) return 0;
    return chips[instance].ram[offset & (K051316_RAM_SIZE - 1)];
}

void K051316_write(int instance, int offset, int data) {
    if (!valid(instance) || !chips[instance].ram) return;
    Instance& c = chips[instance];
    offset &= K051316_RAM_SIZE - 1;
    if (c.ram[offset] == (data & 0xFF)) return;
    c.ram[offset] = static_cast<uint8_t>(data);
    // Masking with 0x3FF joins a cell's code and colour bytes: offsets 0x045 and 0x445 both give
    // column 5, row 2.
    tilemap_invalidate_tile(c.map, offset & 0x1F, (offset & 0x3FF) >> 5);
}

int K051316_rom_read(int instance, int offset) {
    if (!valid(instance)) return 0;
    const Instance& c = chips[instance];
    if (ctrl[instance][14] & 1) {
        logerror("%04x: read 051316 ROM offset %04x but reg 0x0c bit 0 not clear\n", active_cpu_pc(), offset);
        return 0;
    }
    // The address counts pixels. With register 12 = 3 and register 13 = 0, offset 0x10 gives
    // 0x1810; at 4 bpp two pixels share a byte, so byte 0xC08 is read.
    uint32_t address = static_cast<uint32_t>(offset) + (ctrl[instance][12] << 11) + (ctrl[instance][13] << 19);
    if (c.bpp <= 4) address /= 2;
    const uint8_t* rom = memory_region_base(static_cast<uint32_t>(c.region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(c.region));
    if (!rom || length <= 0) return 0xFF;
    return rom[address & static_cast<uint32_t>(length - 1)];
}

void K051316_ctrl_write(int instance, int reg, int data) {
    if (!valid(instance)) return;
    reg &= 15;
    ctrl[instance][reg] = static_cast<uint8_t>(data);
    if (reg >= 12) logerror("%04x: write %02x to 051316 reg %x\n", active_cpu_pc(), data & 0xFF, reg);
}

int K051316_0_r(int o) { return K051316_read(0, o); }
int K051316_1_r(int o) { return K051316_read(1, o); }
int K051316_2_r(int o) { return K051316_read(2, o); }
void K051316_0_w(int o, int d) { K051316_write(0, o, d); }
void K051316_1_w(int o, int d) { K051316_write(1, o, d); }
void K051316_2_w(int o, int d) { K051316_write(2, o, d); }
int K051316_rom_0_r(int o) { return K051316_rom_read(0, o); }
int K051316_rom_1_r(int o) { return K051316_rom_read(1, o); }
int K051316_rom_2_r(int o) { return K051316_rom_read(2, o); }
void K051316_ctrl_0_w(int o, int d) { K051316_ctrl_write(0, o, d); }
void K051316_ctrl_1_w(int o, int d) { K051316_ctrl_write(1, o, d); }
void K051316_ctrl_2_w(int o, int d) { K051316_ctrl_write(2, o, d); }

void K051316_wraparound_enable(int instance, int on) {
    if (valid(instance)) chips[instance].wrap = on;
}

void K051316_set_offset(int instance, int x, int y) {
    if (!valid(instance)) return;
    chips[instance].dx = x;
    chips[instance].dy = y;
}

void K051316_update(int instance) {
    if (!valid(instance) || !chips[instance].map) return;
    selected = instance;
    tilemap_fetch_tiles(chips[instance].map);
}
void K051316_update_0() { K051316_update(0); }
void K051316_update_1() { K051316_update(1); }
void K051316_update_2() { K051316_update(2); }

// When true, draw takes the per-pixel loop even where the row loops would do.
static bool force_general = false;

// Source pixels from sx (to the map's right edge at 511) onto destination
// pixels x..max_x, the transparent pen left out.
template <typename T>
static void copy_row(const T* src, int sx, T* dst, int x, int max_x, T transparent) {
    // Bounded by the screen edge and the map edge: x 10, max_x 300 and sx 500 give min(291, 12) =
    // 12. If the search for the first column ran off the screen, x is max_x + 1, n is at most 0
    // and nothing is copied.
    const int n = std::min(max_x - x + 1, 512 - sx);
    const T* s = src + sx;
    T* d = dst + x;
    for (int i = 0; i < n; i++) {
        const T v = s[i];
        d[i] = v != transparent ? v : d[i];
    }
}

// Every visible pixel is mapped through the start point and the two
// increment vectors (11 fraction bits). Pixels are read from the layer's
// painted image and written to the bitmap in game coordinates, so the
// machine orientation is applied by the pixel access routines. Without
// rotation or wraparound a row has one source row (tested once) and its
// source columns move one way, so the in-range columns are found first and
// the row stops at the first column past the map; at exactly one source
// pixel per screen pixel the columns are simply counted.
void K051316_draw(int instance, Bitmap* bitmap) {
    if (!valid(instance) || !bitmap || !Machine->drv) return;
    const Instance& c = chips[instance];
    if (!c.map || !c.map->pixmap) return;
    // The start registers count eighths of a pixel: 8 * 256 = 2048, one pixel with 11 fraction
    // bits. The increments already have those bits, so 0x800 steps one pixel.
    const int32_t startx = 256 * pair(instance, 0), starty = 256 * pair(instance, 6);
    const int32_t incxx = pair(instance, 2), incyx = pair(instance, 4);
    const int32_t incxy = pair(instance, 8), incyy = pair(instance, 10);
    const ClipRect& area = Machine->drv->visible_area;
    Bitmap* source = c.map->pixmap;
    const uint32_t transparent = transparent_platform_pen;
    const PixelReadFn read = pixel_read_current;
    const PixelPlotFn plot = pixel_plot_current;
    // The row loops need v constant along a row and u independent of y, which holds only when
    // incxy and incyx are both 0.
    const bool general = force_general || c.wrap || incxy != 0 || incyx != 0;

    for (int y = area.min_y; y <= area.max_y; y++) {
        const int32_t ry = y - c.dy - 16;
        if (general) {
            for (int x = area.min_x; x <= area.max_x; x++) {
                const int32_t rx = x - c.dx - 89;
                // Screen position (89 + dx, 16 + dy) maps to the start point. With start 0, dx 0
                // and incxx 0x800, x = 99 on that line gives u = 20480, source column 10.
                const uint32_t u = static_cast<uint32_t>(startx + rx * incxx + ry * incyx);
                const uint32_t v = static_cast<uint32_t>(starty + rx * incxy + ry * incyy);
                int sx, sy;
                if (c.wrap) {
                    // Negative coordinates wrap as well: -2048 is 0xFFFFF800 unsigned, and the
                    // nine bits above the fraction give column 511.
                    sx = static_cast<int>((u >> 11) & 0x1FF);
                    sy = static_cast<int>((v >> 11) & 0x1FF);
                } else {
                    // 0xFFFFF is 512 * 2048 - 1, the last point of the map. The values are
                    // unsigned, so negative ones turn huge and fail the same test.
                    if (u > 0xFFFFF || v > 0xFFFFF) continue;
                    sx = static_cast<int>(u >> 11);
                    sy = static_cast<int>(v >> 11);
                }
                const uint32_t pen = read(source, sx, sy);
                if (pen != transparent) plot(bitmap, x, y, pen);
            }
            continue;
        }
        const uint32_t v = static_cast<uint32_t>(starty + ry * incyy);
        if (v > 0xFFFFF) continue;
        const int sy = static_cast<int>(v >> 11);
        int x = area.min_x;
        uint32_t u = static_cast<uint32_t>(startx + (x - c.dx - 89) * incxx);
        // With start 0, dx 0, min_x 0 and incxx 0x800, u begins at -89 * 2048 and reaches 0 at x =
        // 89. The test on x ends the loop when no column hits the map.
        while (x <= area.max_x && u > 0xFFFFF) {  // leading columns left of or right of the map
            x++;
            u += static_cast<uint32_t>(incxx);
        }
        // Both accessors must be the plain ones for this depth, since the row copy bypasses them
        // and any orientation they would apply.
        if (incxx == 0x800 && read == pixel_read8_plain && plot == pixel_plot8_plain) {
            // Unrotated 8-bit bitmaps: the rows are read and written directly.
            copy_row(bitmap_line8(source, sy), static_cast<int>(u >> 11), bitmap_line8(bitmap, y), x, area.max_x,
                     static_cast<uint8_t>(transparent));
            continue;
        }
        if (incxx == 0x800 && read == pixel_read16_plain && plot == pixel_plot16_plain) {
            copy_row(bitmap_line16(source, sy), static_cast<int>(u >> 11), bitmap_line16(bitmap, y), x, area.max_x,
                     static_cast<uint16_t>(transparent));
            continue;
        }
        if (incxx == 0x800) {
            for (int sx = static_cast<int>(u >> 11); x <= area.max_x && sx <= 511; x++, sx++) {
                const uint32_t pen = read(source, sx, sy);
                if (pen != transparent) plot(bitmap, x, y, pen);
            }
            continue;
        }
        // A negative incxx draws the row mirrored; when u drops below 0 it wraps to a huge value
        // and ends the loop just as passing column 511 does.
        for (; x <= area.max_x && u <= 0xFFFFF; x++, u += static_cast<uint32_t>(incxx)) {
            const uint32_t pen = read(source, static_cast<int>(u >> 11), sy);
            if (pen != transparent) plot(bitmap, x, y, pen);
        }
    }
}
void K051316_force_general_path(bool on) { force_general = on; }
void K051316_draw_0(Bitmap* b) { K051316_draw(0, b); }
void K051316_draw_1(Bitmap* b) { K051316_draw(1, b); }
void K051316_draw_2(Bitmap* b) { K051316_draw(2, b); }

Tilemap* K051316_tilemap(int instance) { return valid(instance) ? chips[instance].map : nullptr; }

void K051316_reset_for_tests() {
    for (int i = 0; i < K051316_INSTANCES; i++) {
        K051316_vh_stop(i);
        chips[i] = Instance{};
    }
    std::memset(ctrl, 0, sizeof ctrl);
    selected = 0;
    force_general = false;
}
