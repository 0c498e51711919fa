// Air Buster board: banks, shared RAM, the multiplier, the latches between
// the video and the sound CPU, the palette, the two layers and the sprites.
#include "boardvideo/airbustr.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "boardlogic/z80_bank_window.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

namespace {

std::array<uint8_t, 0x1000> devram{};
std::array<uint8_t, 0x1000> sharedram{};
std::array<uint8_t, 0x800> fgram{};
std::array<uint8_t, 0x800> bgram{};
Z80BankArena bank_arena[3];

uint8_t soundlatch_pending = 0, soundlatch2_pending = 0;
uint8_t flipscreen = 0;
uint8_t scroll_regs[4] = {0, 0, 0, 0};  // fg y, fg x, bg y, bg x
uint8_t scroll_high = 0;
// IRQ vector toggles of the two main CPUs: set at power-on only.
uint8_t vector_main = 0xFF, vector_sub = 0xFD;
int scroll_now[4] = {0, 0, 0, 0};

Tilemap* fg_tilemap = nullptr;
Tilemap* bg_tilemap = nullptr;

void tile_info(const std::array<uint8_t, 0x800>& ram, int col, int row, uint32_t colour_or) {
    const uint32_t at = static_cast<uint32_t>(row * 32 + col);
    const uint8_t attr = ram[0x400 + at];
    const GraphicsSet* gfx = Machine->gfx[0];
    uint32_t code = ram[at] + 256u * (attr & 0x0F);
    if (gfx && gfx->total_elements > 0) code %= static_cast<uint32_t>(gfx->total_elements);
    tile_info_set(gfx, code, (attr >> 4) | colour_or);
}
void get_fg_tile_info(int col, int row) { tile_info(fgram, col, row, 0); }
void get_bg_tile_info(int col, int row) { tile_info(bgram, col, row, 0x10); }

void set_bank(int bank, uint32_t region, uint32_t data) {
    const int32_t n = static_cast<int32_t>(data & 7);
    const int32_t offset = n < 3 ? n * 0x4000 : 0x4000 + n * 0x4000;
    bool outside = false;
    uint8_t* base = z80_bank_window(bank_arena[bank - 1], memory_region_base(region), memory_region_size(region),
                                    offset, 0x4000, 0x8000, outside);
    if (outside) logerror("bank %d at %x lies past the ROM region: it reads as 0xFF\n", bank, offset);
    set_memory_bank(bank, base);
}

void update_scroll() {
    const int dx = flipscreen ? -106 : -148, dy = flipscreen ? -511 : -256;
    const int h = scroll_high;
    scroll_now[0] = scroll_regs[1] + 256 * (h & 1) + dx;
    scroll_now[1] = scroll_regs[0] + 256 * ((h >> 1) & 1) + dy;
    scroll_now[2] = scroll_regs[3] + 256 * ((h >> 2) & 1) + dx;
    scroll_now[3] = scroll_regs[2] + 256 * ((h >> 3) & 1) + dy;
    if (fg_tilemap) {
        tilemap_change_scrollx(fg_tilemap, 0, scroll_now[0]);
        tilemap_change_scrolly(fg_tilemap, 0, scroll_now[1]);
    }
    if (bg_tilemap) {
        tilemap_change_scrollx(bg_tilemap, 0, scroll_now[2]);
        tilemap_change_scrolly(bg_tilemap, 0, scroll_now[3]);
    }
}

void layer_w(std::array<uint8_t, 0x800>& ram, Tilemap* map, uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (map) tilemap_invalidate_tile(map, static_cast<int>(offset & 0x1F), static_cast<int>((offset & 0x3FF) >> 5));
}

}  // namespace

uint32_t airbustr_devram_r(uint32_t offset) {
    offset &= 0xFFF;
    switch (offset) {
        case 0xFE0: return 0;
        case 0xFF2:
        case 0xFF3: {
            const uint32_t a = devram[0xFF0] | devram[0xFF1] << 8, b = devram[0xFF2] | devram[0xFF3] << 8;
            const uint32_t product = (a * b) & 0xFFFF;
            return offset == 0xFF2 ? (product & 0xFF) : (product >> 8);
        }
        case 0xFF4: return static_cast<uint32_t>(vorn_rand()) & 0xFF;
        default: return devram[offset];
    }
}
void airbustr_devram_w(uint32_t offset, uint32_t data) { devram[offset & 0xFFF] = static_cast<uint8_t>(data); }

uint32_t airbustr_sharedram_r(uint32_t offset) { return sharedram[offset & 0xFFF]; }
void airbustr_sharedram_w(uint32_t offset, uint32_t data) { sharedram[offset & 0xFFF] = static_cast<uint8_t>(data); }

void airbustr_bankswitch_w(uint32_t, uint32_t data) { set_bank(1, MEMREGION_CPU1, data); }

void airbustr_sub_bankswitch_w(uint32_t, uint32_t data) {
    set_bank(2, MEMREGION_CPU2, data);
    flipscreen = static_cast<uint8_t>(data & 0x10);
    tilemap_change_flip(nullptr, flipscreen ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    update_scroll();
}

void airbustr_sound_bankswitch_w(uint32_t, uint32_t data) { set_bank(3, MEMREGION_CPU3, data); }

void airbustr_cpu2_nmi_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, z80_core_ops.nmi_int_code); }

void airbustr_soundcommand_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data);
    soundlatch_pending = 1;
    raise_cpu_interrupt(2, z80_core_ops.nmi_int_code);
}
uint32_t airbustr_soundlatch_r(uint32_t) {
    soundlatch_pending = 0;
    return read_sound_latch1_r(0);
}
void airbustr_soundcommand2_w(uint32_t, uint32_t data) {
    soundlatch2_pending = 1;
    write_sound_latch2_w(0, data);
}
uint32_t airbustr_soundlatch2_r(uint32_t) {
    soundlatch2_pending = 0;
    return read_sound_latch2_r(0);
}
uint32_t airbustr_soundlatch_status_r(uint32_t) {
    return 4u + 2u * soundlatch_pending + (soundlatch2_pending ? 0u : 1u);
}

void airbustr_palette_ram_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset >= 0x600) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    const uint8_t lo = palette_ram[offset & ~1u], hi = palette_ram[offset | 1u];
    const int r = ((hi & 3) << 3) | (lo >> 5), g = (hi >> 2) & 0x1F, b = lo & 0x1F;
    palette_change_color(static_cast<int>(offset / 2), static_cast<uint8_t>(r * 255 / 31),
                         static_cast<uint8_t>(g * 255 / 31), static_cast<uint8_t>(b * 255 / 31));
}

void airbustr_fgram_w(uint32_t offset, uint32_t data) { layer_w(fgram, fg_tilemap, offset, data); }
void airbustr_bgram_w(uint32_t offset, uint32_t data) { layer_w(bgram, bg_tilemap, offset, data); }

void airbustr_scrollregs_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0: scroll_regs[0] = static_cast<uint8_t>(data); break;
        case 2: scroll_regs[1] = static_cast<uint8_t>(data); break;
        case 4: scroll_regs[2] = static_cast<uint8_t>(data); break;
        case 6: scroll_regs[3] = static_cast<uint8_t>(data); break;
        case 8: scroll_high = static_cast<uint8_t>(~data); break;
        default:
            logerror("CPU #2 - port %02X written with %02X - PC = %04X\n", offset + 4, data & 0xFF, active_cpu_pc());
            break;
    }
    update_scroll();
}

int32_t airbustr_interrupt() {
    vector_main ^= 2;
    return vector_main;
}
int32_t airbustr_sub_interrupt() {
    vector_sub ^= 2;
    return vector_sub;
}

void airbustr_machine_init() {
    soundlatch_pending = soundlatch2_pending = 0;
    airbustr_bankswitch_w(0, 2);
    airbustr_sub_bankswitch_w(0, 2);
    airbustr_sound_bankswitch_w(0, 2);
}

void airbustr_game_init() {
    uint8_t* tiles = memory_region_base(MEMREGION_GFX1);
    const int32_t n = std::min<int32_t>(memory_region_size(MEMREGION_GFX1), 0x80000);
    for (int32_t i = 0; tiles && i < n; i++) tiles[i] = static_cast<uint8_t>(tiles[i] << 4 | tiles[i] >> 4);
    uint8_t* cpu1 = memory_region_base(MEMREGION_CPU1);
    if (cpu1 && memory_region_size(MEMREGION_CPU1) > 0x37F5) cpu1[0x37F4] = cpu1[0x37F5] = 0x00;
    uint8_t* cpu2 = memory_region_base(MEMREGION_CPU2);
    if (cpu2 && memory_region_size(MEMREGION_CPU2) > 0x258) cpu2[0x258] = 0x53;
}

int32_t airbustr_vh_start() {
    fg_tilemap = tilemap_new(get_fg_tile_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    bg_tilemap = tilemap_new(get_bg_tile_info, TILEMAP_OPAQUE, 16, 16, 32, 32);
    if (!fg_tilemap || !bg_tilemap) {
        fg_tilemap = bg_tilemap = nullptr;  // what was made is freed with every map by the video core
        return 1;
    }
    fg_tilemap->transparent_pen = 0;
    fgram.fill(0);
    bgram.fill(0);
    tilemap_change_flip(nullptr, flipscreen ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    update_scroll();
    return 0;
}

void airbustr_video_update(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    if (colors_in_use && spriteram) {
        for (int i = 0; i < 512; i++) {
            const int base = 512 + (spriteram[(i & 0x100 ? 0x800 : 0) + 0x300 + (i & 0xFF)] & 0xF0);
            for (int p = 1; p < 16; p++) colors_in_use[base + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
    }
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    if (bg_tilemap) tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0);
    if (fg_tilemap) tilemap_copy_to_bitmap(bitmap, fg_tilemap, 0);
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int bank = 0; bank < 2; bank++) {
        const uint8_t* s = spriteram + bank * 0x800;
        int px = 0, py = 0;
        for (int i = 0; i < 256; i++) {
            const uint8_t attr = s[0x300 + i];
            int x = s[0x400 + i] - 256 * (attr & 1);
            int y = s[0x500 + i] - 256 * ((attr >> 1) & 1);
            if (attr & 4) x += px, y += py;
            const uint8_t hi = s[0x700 + i];
            const uint32_t code = ((hi << 8) & 0x1F00) | s[0x600 + i];
            int fx = hi >> 7, fy = (hi >> 6) & 1;
            px = x;
            py = y;
            if (flipscreen) fx = !fx, fy = !fy, x = 240 - x, y = 240 - y;
            drawgfx(bitmap, Machine->gfx[1], code, attr >> 4, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

void airbustr_reset_state() {
    devram.fill(0);
    sharedram.fill(0);
    soundlatch_pending = soundlatch2_pending = 0;
    flipscreen = 0;
    std::memset(scroll_regs, 0, sizeof scroll_regs);
    scroll_high = 0;
    vector_main = 0xFF;
    vector_sub = 0xFD;
    fg_tilemap = bg_tilemap = nullptr;
    update_scroll();
}

void airbustr_scroll_values(int out[4]) { std::memcpy(out, scroll_now, sizeof scroll_now); }
