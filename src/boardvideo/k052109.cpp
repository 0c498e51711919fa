// The 052109 tile chip (see k052109.h).
#include "boardvideo/k052109.h"

#include <cstdlib>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/tilemap.h"

namespace {

// Keeps three tile layers in step with a CPU-visible window of cell memory, scroll tables and
// registers, and reads graphics ROM back through the same window. K052109_vh_start decodes the
// tiles and creates the tilemaps; after that K052109_w stores bytes and invalidates just the cells
// they affect. Each frame K052109_update_layers must run before K052109_draw_layer, since it
// applies the scroll and refetches tiles through tile_info_cb. Everything shares one file-level
// object, whose null RAM pointer marks the stopped state.
struct Chip {
    uint8_t* ram = nullptr;
    int region = -1;
    int slot = -1;
    K052109Callback callback = nullptr;
    Tilemap* maps[3] = {nullptr, nullptr, nullptr};
    // Kept across starts, as the board's registers are.
    uint8_t bank[4] = {0, 0, 0, 0};
    // Selects which part of the ROM readback shows; drawing does not use it.
    uint8_t rom_subbank = 0;
    uint8_t scroll_control = 0;
    int irq_enabled = 0;
    int tile_flip_enable = 0;
    int rmrd = 0;
    // Set by the first write that changes a byte at 0x4000 or above and cleared only by a start or
    // reset. It switches both bank selection and ROM readback to a different scheme.
    int extra_ram = 0;
    // Tells tile_info_cb which layer is being fetched, because the tilemap callback receives only
    // a column and row.
    int layer = 0;
};
Chip chip;

constexpr int AREA = 0x800;

bool power_of_two(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

// With the extra RAM in use the selector itself is the bank value, so the bank registers no longer
// matter and the callback gets bank 0.
int bank_value(int selector) { return chip.extra_ram ? selector : chip.bank[selector & 3]; }

// Combines three parallel planes: attributes at 0x0000, low code bytes at 0x2000 and high code
// bytes at 0x4000. Attribute 0x48 selects bank register 2; if that holds 0xD, its low bits replace
// attribute bits 2-3 to give colour 0x44, and the callback receives bank 3.
void tile_info_cb(int col, int row) {
    const int cell = row * 64 + col;
    const int area = chip.layer * AREA + cell;
    const uint8_t attr = chip.ram[area];
    int code = chip.ram[0x2000 + area] + 256 * chip.ram[0x4000 + area];
    const int bank = bank_value((attr >> 2) & 3);
    int color = (attr & ~0x0C) | ((bank & 3) << 2);
    // Cleared before the callback, so flags that it sets survive to the flip tests below.
    tile_info.flags = 0;
    if (chip.callback) chip.callback(chip.layer, bank >> 2, &code, &color);
    tile_info_set(Machine->gfx[chip.slot], static_cast<uint32_t>(code), static_cast<uint32_t>(color));
    if (!(chip.tile_flip_enable & 1)) tile_info.flags &= static_cast<uint8_t>(~TILE_FLIPX);
    if ((attr & 2) && (chip.tile_flip_enable & 2)) tile_info.flags |= TILE_FLIPY;
}

// Bit n of the mask stands for bank register n. Only cells whose attribute selects a changed
// register are refetched.
void invalidate_banks(int changed_mask) {
    for (int layer = 0; layer < 3; layer++)
        for (int cell = 0; cell < 64 * 32; cell++)
            if (changed_mask & (1 << ((chip.ram[layer * AREA + cell] >> 2) & 3)))
                tilemap_invalidate_tile(chip.maps[layer], cell & 63, cell >> 6);
}

bool scroll_area(int offset) {
    // The mask makes the test hold for each 0x2000-byte plane, so layer 2's tables at 0x3800 are
    // covered as well as layer 1's at 0x1800.
    const int o = offset & 0x1FFF;
    return (o >= 0x180C && o < 0x1834) || (o >= 0x1A00 && o < 0x1C00);
}

int scroll_word(int at) { return chip.ram[at] + 256 * chip.ram[at + 1]; }

void set_layer_scroll(Tilemap* map, int control, int page) {
    const int rowscroll = page + 0x200, yscroll = page + 0x0C;
    // Row scroll is tested first, so control bit 2 has no effect when the low bits are 2 or 3.
    if ((control & 3) == 2 || (control & 3) == 3) {
        const int y = chip.ram[yscroll];
        tilemap_change_scroll_rows(map, 256);
        tilemap_change_scroll_cols(map, 1);
        tilemap_change_scrolly(map, 0, y);
        for (int n = 0; n < 256; n++) {
            // Mode 2 uses the first word of each group of eight lines; mode 3 uses a word per
            // line.
            const int line = (control & 3) == 2 ? (n & ~7) : n;
            tilemap_change_scrollx(map, (y + n) & 0xFF, scroll_word(rowscroll + 2 * line) - 6);
        }
    } else if (control & 4) {
        const int x = scroll_word(rowscroll) - 6;
        tilemap_change_scroll_rows(map, 1);
        tilemap_change_scroll_cols(map, 512);
        tilemap_change_scrollx(map, 0, x);
        // Likewise shifted by x, with one table byte per 8 pixels. A scroll word of 0 makes x -6,
        // and the mask turns that into column 506.
        for (int n = 0; n < 512; n++) tilemap_change_scrolly(map, (x + n) & 0x1FF, chip.ram[page + n / 8]);
    } else {
        tilemap_change_scroll_rows(map, 1);
        tilemap_change_scroll_cols(map, 1);
        tilemap_change_scrollx(map, 0, scroll_word(rowscroll) - 6);
        tilemap_change_scrolly(map, 0, chip.ram[yscroll]);
    }
}

}  // namespace

int K052109_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K052109Callback callback) {
    const uint8_t* rom = memory_region_base(static_cast<uint32_t>(gfx_region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(gfx_region));
    // The length must be a power of two because readback uses length - 1 as an address mask; 32
    // bytes is one tile.
    if (!rom || !power_of_two(length) || length < 32) {
        logerror("052109: graphics region %d missing or not a power of two long\n", gfx_region);
        return 1;
    }
    int slot = 0;
    while (slot < MAX_GFX_ELEMENTS && Machine->gfx[slot]) slot++;
    if (slot == MAX_GFX_ELEMENTS) return 1;

    GraphicsLayout layout{};
    layout.width = 8;
    layout.height = 8;
    layout.total = static_cast<uint32_t>(length / 32);
    layout.planes = 4;
    // The plane arguments go into the layout in reverse order, plane3 first.
    const int planes[4] = {plane3, plane2, plane1, plane0};
    for (int p = 0; p < 4; p++) layout.planeoffset[p] = static_cast<uint32_t>(planes[p] * 8);
    for (int i = 0; i < 8; i++) {
        layout.xoffset[i] = static_cast<uint32_t>(i);
        layout.yoffset[i] = static_cast<uint32_t>(i * 32);
    }
    layout.charincrement = 256;
    GraphicsSet* set = gfx_set_decode(rom, &layout, static_cast<uint32_t>(length));
    if (!set) return 1;
    set->colortable = Machine->remapped_colortable;
    set->total_colors = Machine->drv ? Machine->drv->color_table_len / 16 : 0;
    Machine->gfx[slot] = set;

    chip.region = gfx_region;
    chip.slot = slot;
    chip.callback = callback;
    // These two are reset at each start, unlike the bank, scroll control and flip registers.
    chip.rmrd = 0;
    chip.extra_ram = 0;
    bool ok = true;
    for (Tilemap*& map : chip.maps) {
        map = tilemap_new(tile_info_cb, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
        ok = ok && map;
    }
    std::free(chip.ram);
    chip.ram = static_cast<uint8_t*>(std::calloc(K052109_RAM_SIZE, 1));
    // Any failure leaves the RAM null, so the other entry points treat the chip as stopped. The
    // maps are dereferenced only after this check.
    if (!chip.ram || !ok) {
        std::free(chip.ram);
        chip.ram = nullptr;
        return 1;
    }
    for (Tilemap* map : chip.maps) map->transparent_pen = 0;
    return 0;
}

void K052109_vh_stop() {
    std::free(chip.ram);
    chip.ram = nullptr;
    for (Tilemap*& map : chip.maps) map = nullptr;
}

int K052109_r(int offset) {
    if (!chip.ram) return 0;
    offset &= 0x7FFF;
    if (offset >= K052109_RAM_SIZE) return 0;
    if (chip.rmrd) {
        // Address bits 5-12 give the low tile number and bits 0-4 the byte in the tile. With the
        // extra RAM in use and sub-bank 2, offset 0x0345 becomes tile 0x21A and ROM byte 0x4345.
        int code = (offset & 0x1FFF) >> 5;
        int color = chip.rom_subbank;
        const int bank = chip.bank[(chip.rom_subbank >> 2) & 3];
        if (chip.extra_ram)
            code |= chip.rom_subbank << 8;
        else if (chip.callback)
            chip.callback(0, bank >> 2, &code, &color);
        const uint8_t* rom = memory_region_base(static_cast<uint32_t>(chip.region));
        const int32_t length = memory_region_size(static_cast<uint32_t>(chip.region));
        if (!rom || length <= 0) return 0xFF;
        return rom[((static_cast<uint32_t>(code) << 5) + (offset & 0x1F)) & static_cast<uint32_t>(length - 1)];
    }
    // Unknown addresses are logged, but the stored byte is still returned.
    if ((offset & 0x1FFF) >= 0x1800 && !scroll_area(offset) && offset != 0x1D00)
        logerror("%04x: read from unknown 052109 address %04x\n", active_cpu_pc(), offset);
    return chip.ram[offset];
}

void K052109_w(int offset, int data) {
    if (!chip.ram) return;
    offset &= 0x7FFF;
    if (offset >= K052109_RAM_SIZE) return;
    data &= 0xFF;
    if ((offset & 0x1FFF) < 0x1800) {
        // An unchanged byte causes no refetch. It also leaves extra_ram alone, so clearing the
        // freshly zeroed area at 0x4000 does not count as using it.
        if (chip.ram[offset] == data) return;
        if (offset >= 0x4000) chip.extra_ram = 1;
        chip.ram[offset] = static_cast<uint8_t>(data);
        const int o = offset & 0x1FFF;
        // The plane is masked off first: offset 0x2845 gives 0x845, which is layer 1, column 5,
        // row 1.
        tilemap_invalidate_tile(chip.maps[o >> 11], o & 0x3F, (o & 0x7FF) >> 6);
        return;
    }
    chip.ram[offset] = static_cast<uint8_t>(data);
    if (scroll_area(offset)) return;
    const uint32_t pc = active_cpu_pc();
    // Matches the full offset, so the registers respond only in the first 0x2000 bytes.
    switch (offset) {
    case 0x1C80:
        if (chip.scroll_control != data) {
            logerror("%04x: rowscrollcontrol = %02x\n", pc, data);
            chip.scroll_control = static_cast<uint8_t>(data);
        }
        break;
    case 0x1D00:
        chip.irq_enabled = data & 4;
        break;
    case 0x1D80:
    case 0x1F00: {
        const int first = offset == 0x1D80 ? 0 : 2;
        int changed = 0;
        // Each register holds two banks: 0x53 written to 0x1D80 sets bank 0 to 3 and bank 1 to 5.
        const uint8_t lo = static_cast<uint8_t>(data & 0xF), hi = static_cast<uint8_t>(data >> 4);
        if (chip.bank[first] != lo) changed |= 1 << first;
        if (chip.bank[first + 1] != hi) changed |= 2 << first;
        chip.bank[first] = lo;
        chip.bank[first + 1] = hi;
        if (changed) invalidate_banks(changed);
        break;
    }
    case 0x1E00:
        logerror("%04x: 052109 register 1e00 = %02x\n", pc, data);
        chip.rom_subbank = static_cast<uint8_t>(data);
        break;
    case 0x1E80: {
        if (data & 0xFE) logerror("%04x: 052109 register 1e80 = %02x\n", pc, data);
        const int flip = (data & 1) ? (TILEMAP_FLIPX | TILEMAP_FLIPY) : 0;
        for (Tilemap* map : chip.maps) tilemap_change_flip(map, flip);
        const int enable = (data & 6) >> 1;
        if (enable != chip.tile_flip_enable) {
            // Cached tiles already carry their flip flags, so a changed enable must refetch them
            // all.
            chip.tile_flip_enable = enable;
            for (Tilemap* map : chip.maps) tilemap_invalidate_all_tiles(map);
        }
        break;
    }
    default:
        logerror("%04x: write %02x to unknown 052109 address %04x\n", pc, data, offset);
        break;
    }
}

// Affects reads only; writes still reach the RAM and registers.
void K052109_set_rom_readback(int state) { chip.rmrd = state; }
bool K052109_rom_readback_on() { return chip.rmrd != 0; }

// Layer 0 gets no scroll here. Control bits 0-2 serve layer 1 and bits 3-5 serve layer 2.
void K052109_update_layers() {
    if (!chip.ram) return;
    set_layer_scroll(chip.maps[1], chip.scroll_control & 7, 0x1800);
    set_layer_scroll(chip.maps[2], (chip.scroll_control >> 3) & 7, 0x3800);
    for (int layer = 0; layer < 3; layer++) {
        // Must be set before each fetch, or the callback would read another layer's cells.
        chip.layer = layer;
        tilemap_fetch_tiles(chip.maps[layer]);
    }
}

void K052109_draw_layer(Bitmap* bitmap, int layer, int flags) {
    if (!chip.ram || layer < 0 || layer > 2) return;
    tilemap_copy_to_bitmap(bitmap, chip.maps[layer], flags);
}

int K052109_irq_enabled() { return chip.irq_enabled; }

Tilemap* K052109_tilemap(int layer) { return layer >= 0 && layer < 3 ? chip.maps[layer] : nullptr; }
bool K052109_extra_ram_in_use() { return chip.extra_ram != 0; }
int K052109_tile_flip_enable() { return chip.tile_flip_enable; }
int K052109_gfx_slot() { return chip.slot; }

void K052109_reset_for_tests() {
    // Stopping first frees the RAM whose pointer the next line overwrites.
    K052109_vh_stop();
    chip = Chip{};
}
