// The K007342 tile chip (see k007342.h).
#include "boardvideo/k007342.h"

#include <cstdlib>

#include "core/driver.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "video/tilemap.h"

namespace {

// Holds one tile chip's RAM, registers and two tilemaps, and turns CPU writes into tile updates. A
// RAM write only marks the cell's tile as changed; the update step sets the scrolls, notes the
// layer in shared state and fetches both maps, and the tile callback then reads the RAM. Start
// must succeed before layers can be drawn, while register writes are latched even without maps.
// Stop frees the two buffers and drops the maps but leaves the latches for the next start.
struct Chip {
    uint8_t* ram = nullptr;
    uint8_t* scroll_ram = nullptr;
    int gfx_index = 0;
    K007342Callback callback = nullptr;
    Tilemap* maps[2] = {nullptr, nullptr};
    int layer = 0;  // the layer the tile callback serves
    // Kept across runs, as the chip's latches are.
    uint8_t regs[8] = {};
    int irq_enabled = 0;
    int flip = 0;
    int scrollx[2] = {0, 0};
    int scrolly[2] = {0, 0};
};
Chip chip;

void tile_info_cb(int col, int row) {
    // Columns 32-63 lie in a second 0x400-byte page. Layer 1, column 40, row 2 is cell 0x400 + 8 +
    // 64 = 0x448, so its colour byte is at 0x1448 and its code byte at 0x1C48.
    const int cell = col < 32 ? col + 32 * row : 0x400 + (col - 32) + 32 * row;
    const int area = chip.layer * 0x1000 + cell;
    int color = chip.ram[area];
    int code = chip.ram[area + 0x800];
    // Taken from the raw colour byte, since the callback below may rewrite color.
    tile_info.flags = static_cast<uint8_t>((color >> 4) & 3);
    tile_info.priority = static_cast<uint8_t>((color >> 7) & 1);
    if (chip.callback) chip.callback(chip.layer, chip.regs[1], &code, &color);
    const GraphicsSet* gfx = chip.gfx_index >= 0 && chip.gfx_index < MAX_GFX_ELEMENTS ? Machine->gfx[chip.gfx_index] : nullptr;
    if (gfx) tile_info_set(gfx, static_cast<uint32_t>(code), static_cast<uint32_t>(color));
}

void set_x_high_bits(int data) {
    // Bit 0 serves layer 0 and bit 1 layer 1; both land on bit 8 of the scroll. Registers 1 and 2
    // both come here, so the later write decides.
    chip.scrollx[0] = (chip.scrollx[0] & 0xFF) | ((data & 1) << 8);
    chip.scrollx[1] = (chip.scrollx[1] & 0xFF) | ((data & 2) << 7);
}

int scroll_word(int n) { return chip.scroll_ram[2 * n] + 256 * chip.scroll_ram[2 * n + 1]; }

}  // namespace

int K007342_vh_start(int gfx_index, K007342Callback callback) {
    chip.gfx_index = gfx_index;
    chip.callback = callback;
    chip.maps[0] = tilemap_new(tile_info_cb, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    chip.maps[1] = tilemap_new(tile_info_cb, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    // A second start without a stop would otherwise leak the old buffers.
    std::free(chip.ram);
    std::free(chip.scroll_ram);
    chip.ram = static_cast<uint8_t*>(std::calloc(K007342_RAM_SIZE, 1));
    chip.scroll_ram = static_cast<uint8_t*>(std::calloc(K007342_SCROLL_RAM_SIZE, 1));
    if (!chip.maps[0] || !chip.maps[1] || !chip.ram || !chip.scroll_ram) {
        K007342_vh_stop();
        return 1;
    }
    for (Tilemap* map : chip.maps) map->transparent_pen = 0;
    return 0;
}

void K007342_vh_stop() {
    std::free(chip.ram);
    std::free(chip.scroll_ram);
    chip.ram = chip.scroll_ram = nullptr;
    chip.maps[0] = chip.maps[1] = nullptr;  // the video core frees the tilemaps
}

uint32_t K007342_ram_r(uint32_t offset) { return chip.ram ? chip.ram[offset & (K007342_RAM_SIZE - 1)] : 0; }

void K007342_ram_w(uint32_t offset, uint32_t data) {
    if (!chip.ram) return;
    offset &= K007342_RAM_SIZE - 1;
    if (chip.ram[offset] == static_cast<uint8_t>(data)) return;
    chip.ram[offset] = static_cast<uint8_t>(data);
    // Dropping bit 0x800 takes a cell's colour and code bytes to the same tile: 0x1448 and 0x1C48
    // both give column 40, row 2 of layer 1.
    const uint32_t o = offset & 0x7FF;
    const int col = static_cast<int>((o & 31) + ((o & 0x400) ? 32 : 0));
    tilemap_invalidate_tile(chip.maps[offset >= 0x1000 ? 1 : 0], col, static_cast<int>((o >> 5) & 31));
}

uint32_t K007342_scroll_ram_r(uint32_t offset) {
    return chip.scroll_ram ? chip.scroll_ram[offset & (K007342_SCROLL_RAM_SIZE - 1)] : 0;
}

void K007342_scroll_ram_w(uint32_t offset, uint32_t data) {
    if (chip.scroll_ram) chip.scroll_ram[offset & (K007342_SCROLL_RAM_SIZE - 1)] = static_cast<uint8_t>(data);
}

void K007342_register_w(uint32_t offset, uint32_t data) {
    offset &= 7;
    data &= 0xFF;
    switch (offset) {
    case 0:
        chip.irq_enabled = data & 2;
        chip.flip = data & 0x10;
        for (Tilemap* map : chip.maps)
            if (map) tilemap_change_flip(map, chip.flip ? (TILEMAP_FLIPX | TILEMAP_FLIPY) : 0);
        break;
    case 1:
        // The callback receives register 1 as its bank, so a new value can change every cell. The
        // old value is still in regs here because the store comes after the switch.
        if (data != chip.regs[1]) tilemap_invalidate_all_tiles(nullptr);
        set_x_high_bits(static_cast<int>(data));
        break;
    case 2: set_x_high_bits(static_cast<int>(data)); break;
    case 3: chip.scrollx[0] = (chip.scrollx[0] & 0x100) | static_cast<int>(data); break;
    case 4: chip.scrolly[0] = static_cast<int>(data); break;
    case 5: chip.scrollx[1] = (chip.scrollx[1] & 0x100) | static_cast<int>(data); break;
    case 6: chip.scrolly[1] = static_cast<int>(data); break;
    default: break;
    }
    chip.regs[offset] = static_cast<uint8_t>(data);
}

void K007342_update_layers() {
    if (!chip.ram || !chip.maps[0] || !chip.maps[1]) return;
    Tilemap* m0 = chip.maps[0];
    const int mode = chip.regs[2] & 0x1C;
    switch (mode) {
    case 0x00:
    case 0x08:
        tilemap_change_scroll_rows(m0, 1);
        tilemap_change_scroll_cols(m0, 1);
        tilemap_change_scrollx(m0, 0, chip.scrollx[0]);
        tilemap_change_scrolly(m0, 0, chip.scrolly[0]);
        break;
    case 0x0C:
        tilemap_change_scroll_rows(m0, 1);
        tilemap_change_scroll_cols(m0, 512);
        tilemap_change_scrollx(m0, 0, chip.scrollx[0]);
        // One word serves eight screen columns. The scrolls belong to map columns, so the x scroll
        // shifts the index: with scrollx 508, screen column 10 is map column 6 and takes word 1.
        for (int n = 0; n < 256; n++) tilemap_change_scrolly(m0, (chip.scrollx[0] + n) & 0x1FF, scroll_word(n / 8));
        break;
    case 0x14:
        tilemap_change_scroll_rows(m0, 256);
        tilemap_change_scroll_cols(m0, 1);
        tilemap_change_scrolly(m0, 0, chip.scrolly[0]);
        for (int n = 0; n < 256; n++) tilemap_change_scrollx(m0, (chip.scrolly[0] + n) & 0xFF, scroll_word(n));
        break;
    default:
        // Layer 0 keeps the scrolls it was last given.
        ui_message_printf("unknown scroll ctrl %02x", mode);
        break;
    }
    tilemap_change_scroll_rows(chip.maps[1], 1);
    tilemap_change_scroll_cols(chip.maps[1], 1);
    tilemap_change_scrollx(chip.maps[1], 0, chip.scrollx[1]);
    tilemap_change_scrolly(chip.maps[1], 0, chip.scrolly[1]);
    for (int layer = 0; layer < 2; layer++) {
        // Both maps share one callback that is given only a column and a row, so the layer must be
        // set before each fetch.
        chip.layer = layer;
        tilemap_fetch_tiles(chip.maps[layer]);
    }
}

void K007342_layer_enable(int layer, int enable) {
    if (layer >= 0 && layer < 2 && chip.maps[layer]) tilemap_change_enable(chip.maps[layer], enable);
}

void K007342_draw_layer(Bitmap* bitmap, int layer, int flags) {
    if (layer >= 0 && layer < 2 && chip.maps[layer]) tilemap_copy_to_bitmap(bitmap, chip.maps[layer], flags);
}

int K007342_irq_enabled() { return chip.irq_enabled; }
int K007342_register(int n) { return chip.regs[n & 7]; }
Tilemap* K007342_tilemap(int layer) { return layer >= 0 && layer < 2 ? chip.maps[layer] : nullptr; }
int K007342_scrollx(int layer) { return chip.scrollx[layer & 1]; }
int K007342_scrolly(int layer) { return chip.scrolly[layer & 1]; }

void K007342_reset_for_tests() {
    // Must come before the assignment, which overwrites the buffer pointers.
    K007342_vh_stop();
    chip = Chip{};
}
