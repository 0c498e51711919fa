// Pang board family: controls, EEPROM and its file, ROM bank, sound ports
// and video.
#include "boardvideo/mitchell.h"

#include <cstring>
#include <new>

#include "boardlogic/capbank.h"
#include "boardlogic/eeprom.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "soundchips/adpcm.h"
#include "video/drawgfx.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

uint8_t* pang_videoram = nullptr;
int32_t pang_videoram_size = 0;
uint8_t* pang_colorram = nullptr;

namespace {

constexpr int32_t OBJRAM_SIZE = 0x1000;
constexpr int32_t NVRAM_BLOCK = 128;

const EepromInterface eeprom_interface = {6, 16, "0110", "0101", "0111", nullptr, nullptr};

// Set by the game init.
int input_type = 0;
int32_t nvram_size = 0;
// Points into the CPU's ROM region rather than to an allocation of its own, so it must not be
// freed.
uint8_t* nvram = nullptr;
bool eeprom_ready = false;  // the nvram routine has set the chip up
// How many more reads of port 0 show bit 3 low on the type 3 games; see mitchell_port_r.
int eeprom_init_count = 0;
uint8_t keyboard_row = 0;
// Dial positions latched by block_dial_control_w; reads report movement relative to them.
uint8_t dial_base[2] = {0, 0};
uint8_t dial_dir[2] = {0, 0};
bool dials_selected = false;

// Video state.
uint8_t* objram = nullptr;
Tilemap* bg_tilemap = nullptr;
uint8_t video_bank = 0, palette_bank = 0, flip = 0;

// The type selects how the control ports behave: 0 plain, 1 keyboard matrix, 2 dials, 3 start held
// while the EEPROM is set up. An nvram_at of 0 means no saved RAM block.
void game_init(int type, uint32_t nvram_at, bool bootleg) {
    input_type = type;
    nvram_size = 0;
    nvram = nullptr;
    eeprom_ready = false;
    eeprom_init_count = 0;
    keyboard_row = 0;
    dials_selected = false;
    dial_dir[0] = dial_dir[1] = 0;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    // The sum is taken in 64 bits so it cannot wrap. The block may end exactly at the region's
    // end: 0xFF80 + 128 = 0x10000.
    if (nvram_at && rom && static_cast<int64_t>(nvram_at) + NVRAM_BLOCK <= size) {
        nvram = rom + nvram_at;
        nvram_size = NVRAM_BLOCK;
    }
    // The bootlegs keep their decrypted opcodes in the region's second half.
    if (bootleg && rom && size >= 0x20000) set_cpu_opcode_rom(0, rom + size / 2);
}

// Bit 7 of keyboard_row selects the first row and bit 3 the fifth; with several set, the highest
// wins. Player 1 with bit 5 set reads port 2 + 5 + 2 = 9. With no row selected all lines read
// high.
uint32_t mahjong_input_r(int player) {
    for (int i = 0; i < 5; i++)
        if (keyboard_row & (0x80 >> i)) return read_input_port(2 + 5 * player + i);
    return 0xFF;
}

// With the dials deselected this is the button port, with bit 3 replaced by the last direction.
// Otherwise it is the distance moved since the latch, taken modulo 256. The read that detects a
// reversal only records the new direction and returns 0: with base 10, direction 1 and position 7,
// the first read gives 0 and the next 3 x 4 = 12.
uint32_t block_dial_r(int player) {
    if (!dials_selected) return (read_input_port(player + 2) & ~0x08u) | (dial_dir[player] ? 0x08u : 0u);
    int delta = static_cast<int>((read_input_port(player + 4) - dial_base[player]) & 0xFF);
    if (delta & 0x80) {
        delta = 256 - delta;
        if (dial_dir[player]) {
            dial_dir[player] = 0;
            delta = 0;
        }
    } else if (delta > 0 && !dial_dir[player]) {
        dial_dir[player] = 1;
        delta = 0;
    }
    // Distances from 64 up are held at 63 x 4 = 252, so the result still fits a byte.
    return delta >= 64 ? 252 : static_cast<uint32_t>(delta * 4);
}

// Writing 8 latches both dials and leaves the selection alone. 0x80 selects the buttons, and other
// values select the dials.
void block_dial_control_w(uint32_t data) {
    if (data == 8) {
        dial_base[0] = static_cast<uint8_t>(read_input_port(4));
        dial_base[1] = static_cast<uint8_t>(read_input_port(5));
    } else {
        dials_selected = data != 0x80;
    }
}

// Tilemap callback. A cell has two code bytes in pang_videoram, low byte first, and one attribute
// byte in pang_colorram: bit 7 flips in x and the rest is the colour. The result is cached, so the
// write handlers must invalidate a cell when they change it.
void mitchell_get_tile_info(int col, int row) {
    const uint32_t cell = static_cast<uint32_t>(col + 64 * row);
    const uint8_t a = pang_colorram ? pang_colorram[cell] : 0;
    const uint32_t code = pang_videoram ? pang_videoram[2 * cell] | pang_videoram[2 * cell + 1] << 8 : 0;
    tile_info_set(Machine->gfx[0], code, a & 0x7F);
    tile_info.flags = (a & 0x80) ? TILE_FLIPX : 0;
}

// Visits objects from 0xFC0 down to 0, leaving out the last 32 bytes. The range must match the
// drawing loop in pang_draw_screen, or colours would be marked for objects other than those drawn.
void for_each_object(void (*fn)(const uint8_t*)) {
    if (!objram) return;
    for (int offs = 0x1000 - 0x40; offs >= 0; offs -= 0x20) fn(objram + offs);
}

// One bit per pen used, for each of the 16 object colours.
uint32_t sprite_marks[16];

}  // namespace

void mgakuen_game_init() { game_init(1, 0, false); }
void mgakuen2_game_init() { game_init(1, 0, false); }
void marukin_game_init() { game_init(1, 0, false); }
void dokaben_game_init() { game_init(0, 0, false); }
void pang_game_init() { game_init(0, 0, false); }
void pangb_game_init() { game_init(0, 0, true); }
void cworld_game_init() { game_init(0, 0, false); }
void hatena_game_init() { game_init(0, 0, false); }
void spang_game_init() { game_init(3, 0xE000, false); }
void sbbros_game_init() { game_init(3, 0xE000, false); }
void qtono1_game_init() { game_init(0, 0, false); }
void qsangoku_game_init() { game_init(0, 0, false); }
void block_game_init() { game_init(2, 0xFF80, false); }
void blockbl_game_init() { game_init(2, 0xFF80, true); }

uint32_t mitchell_port_r(uint32_t offset) {
    const int n = static_cast<int>(offset);
    switch (input_type) {
        case 1: return n == 0 ? read_input_port(1) : mahjong_input_r(n - 1);
        case 2: return n == 0 ? read_input_port(1) : block_dial_r(n - 1);
        case 3:
            // After a start without a usable save file, the first 1000 reads show bit 3 low. Once
            // the count runs out, or for other offsets, the plain read below applies.
            if (n == 0 && eeprom_init_count > 0) {
                eeprom_init_count--;
                return read_input_port(1) & ~0x08u;
            }
            break;
        default: break;
    }
    return read_input_port(n + 1);
}

uint32_t mitchell_port5_r(uint32_t) {
    // Until mitchell_nvram_handler has set the chip up, its output reads as 1.
    const uint32_t bit7 = eeprom_ready ? static_cast<uint32_t>(EEPROM_output_bit() & 1) : 1u;
    // Bit 0 is set on odd interrupt slices and bit 3 on even ones, so the low bits alternate
    // between 1 and 8. On mgakuen2 bit 3 is inverted and they alternate between 9 and 0. The mask
    // 0x76 keeps input port 0 clear of bits 0, 3 and 7, which are made here.
    uint32_t v = 128 * bit7 + ((interrupt_loop_index() & 1) ? 1u : 8u);
    if (Machine->gamedrv && Machine->gamedrv->name && std::strcmp(Machine->gamedrv->name, "mgakuen2") == 0) v ^= 0x08;
    return v | (read_input_port(0) & 0x76);
}

void mitchell_port1_w(uint32_t, uint32_t data) {
    if (input_type == 1)
        keyboard_row = static_cast<uint8_t>(data);
    else if (input_type == 2)
        block_dial_control_w(data & 0xFF);
    else
        logerror("PC %04x: write %02x to port 01\n", active_cpu_pc(), data);
}

void mitchell_bankswitch_w(uint32_t, uint32_t data) {
    // The banks follow the first 64K of the region: data 3 selects 0x10000 + 0xC000 = 0x1C000.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data & 0x0F), 0x4000);
}

void mitchell_eeprom_cs_w(uint32_t, uint32_t data) {
    // The level is inverted: writing 0 asserts the reset line. The clock below is inverted in the
    // same way.
    if (eeprom_ready) EEPROM_drive_reset_line(data == 0);
}
void mitchell_eeprom_clock_w(uint32_t, uint32_t data) {
    if (eeprom_ready) EEPROM_drive_clock_line(data == 0);
}
void mitchell_eeprom_data_w(uint32_t, uint32_t data) {
    if (eeprom_ready) EEPROM_latch_data_bit(static_cast<int32_t>(data));
}

// The file: the EEPROM image, then the RAM block on the games that have one,
// taken back only together; without them the game sets its EEPROM up anew.
void mitchell_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (read_or_write) {
        if (!eeprom_ready || !file) return;
        EEPROM_store_to_file(file);
        if (nvram_size > 0 && nvram) host_file_write(file, nvram, nvram_size);
        return;
    }
    // The chip has to be set up before the image size is asked for, and from here on the port
    // handlers reach it.
    eeprom_ready = EEPROM_setup(&eeprom_interface);
    const int32_t image = eeprom_ready ? EEPROM_image_size() : 0;
    const int32_t block = nvram_size > 0 && nvram ? nvram_size : 0;
    // The file is read into this buffer first, so a short file changes neither the EEPROM nor the
    // RAM block. The layout must match the order written above.
    uint8_t whole[EEPROM_MEMORY_SIZE + NVRAM_BLOCK];
    if (image + block > 0 && image <= EEPROM_MEMORY_SIZE && block <= NVRAM_BLOCK &&
        nvram_read_exact(file, whole, image + block)) {
        std::memcpy(EEPROM_memory(), whole, static_cast<size_t>(image));
        if (block) std::memcpy(nvram, whole + image, static_cast<size_t>(block));
        eeprom_init_count = 0;
    } else {
        eeprom_init_count = 1000;  // as without a file
    }
}

// Bit 1 drives the coin meter, bit 2 the flip, bit 4 the sample bank and bit 5 the palette bank.
// For example, 0x34 flips the screen, bases the voices at 0x40000 and selects palette bank 1.
void pang_gfxctrl_w(uint32_t, uint32_t data) {
    logerror("PC %04x: pang_gfxctrl_w %02x\n", active_cpu_pc(), data);
    coin_meter_w(0, data & 2);
    const uint8_t f = (data >> 2) & 1;
    if (f != flip) {
        flip = f;
        tilemap_change_flip(nullptr, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    }
    for (int v = 0; v < MAX_OKIM6295_VOICES; v++) OKIM6295_set_voice_base(0, v, (data & 0x10) ? 0x40000 : 0);
    palette_bank = (data >> 5) & 1;
}

void pang_video_bank_w(uint32_t, uint32_t data) { video_bank = static_cast<uint8_t>(data); }

// Any nonzero bank shows object RAM in this window; reads beyond the selected RAM give 0xFF.
uint32_t mitchell_videoram_r(uint32_t offset) { return video_bank ? pang_objram_r(offset) : pang_videoram_r(offset); }
void mitchell_videoram_w(uint32_t offset, uint32_t data) {
    if (video_bank)
        pang_objram_w(offset, data);
    else
        pang_videoram_w(offset, data);
}

uint32_t pang_videoram_r(uint32_t offset) {
    return pang_videoram && offset < static_cast<uint32_t>(pang_videoram_size) ? pang_videoram[offset] : 0xFF;
}
void pang_videoram_w(uint32_t offset, uint32_t data) {
    // A write that changes nothing returns early, which spares the cell a redraw.
    if (!pang_videoram || offset >= static_cast<uint32_t>(pang_videoram_size) || pang_videoram[offset] == (data & 0xFF))
        return;
    pang_videoram[offset] = static_cast<uint8_t>(data);
    // There are two bytes per cell and 64 cells per row: offset 0x105 is cell 130, column 2 of row
    // 2.
    if (bg_tilemap)
        tilemap_invalidate_tile(bg_tilemap, static_cast<int>((offset / 2) & 63), static_cast<int>(offset / 128));
}
uint32_t pang_colorram_r(uint32_t offset) { return pang_colorram && offset < 0x800 ? pang_colorram[offset] : 0xFF; }
void pang_colorram_w(uint32_t offset, uint32_t data) {
    // One byte per cell: 0x800 covers the whole 64 x 32 map.
    if (!pang_colorram || offset >= 0x800 || pang_colorram[offset] == (data & 0xFF)) return;
    pang_colorram[offset] = static_cast<uint8_t>(data);
    if (bg_tilemap) tilemap_invalidate_tile(bg_tilemap, static_cast<int>(offset & 63), static_cast<int>(offset / 64));
}
uint32_t pang_objram_r(uint32_t offset) { return objram && offset < OBJRAM_SIZE ? objram[offset] : 0xFF; }
void pang_objram_w(uint32_t offset, uint32_t data) {
    if (objram && offset < OBJRAM_SIZE) objram[offset] = static_cast<uint8_t>(data);
}

// The second bank starts 0x800 bytes, or 1024 colours, further on. The mgakuen handlers address
// the whole palette and make the range check for both.
uint32_t pang_palette_ram_r(uint32_t offset) { return mgakuen_palette_ram_r(offset + (palette_bank ? 0x800 : 0)); }
void pang_palette_ram_w(uint32_t offset, uint32_t data) {
    mgakuen_palette_ram_w(offset + (palette_bank ? 0x800 : 0), data);
}
uint32_t mgakuen_palette_ram_r(uint32_t offset) {
    return palette_ram && offset < 2u * Machine->drv->total_colors ? palette_ram[offset] : 0xFF;
}
void mgakuen_palette_ram_w(uint32_t offset, uint32_t data) {
    if (palette_ram && offset < 2u * Machine->drv->total_colors) palette_ram_xrgb_w(offset, data);
}

int32_t pang_video_start() {
    bg_tilemap = tilemap_new(mitchell_get_tile_info, TILEMAP_OPAQUE, 8, 8, 64, 32);
    if (!bg_tilemap) return 1;
    objram = new (std::nothrow) uint8_t[OBJRAM_SIZE]();
    palette_ram = new (std::nothrow) uint8_t[2 * Machine->drv->total_colors]();
    if (!objram || !palette_ram) {
        // Frees whichever of the two allocations succeeded.
        pang_video_stop();
        return 1;
    }
    // Pen 0 of the palette serves as the transparent colour.
    transparent_color_index = 0;
    // The flip state can outlast a video stop, and pang_gfxctrl_w acts only on a change, so a new
    // map has to be told here.
    if (flip) tilemap_change_flip(nullptr, TILEMAP_FLIPX | TILEMAP_FLIPY);
    return 0;
}

void pang_video_stop() {
    delete[] objram;
    objram = nullptr;
    delete[] palette_ram;
    palette_ram = nullptr;
    bg_tilemap = nullptr;  // freed with every map by the video core
}

// The order matters: the colours in use are marked before palette_apply_changes, and tiles are
// painted after it, when their pens are settled. Objects go over the finished tilemap.
void pang_draw_screen(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    const int total = Machine->drv->total_colors;
    if (colors_in_use) {
        std::memset(sprite_marks, 0, sizeof sprite_marks);
        for_each_object([](const uint8_t* s) {
            const GraphicsSet* g = Machine->gfx[1];
            if (!g || g->total_elements <= 0) return;
            // The modulo keeps the code inside pen_usage.
            const uint32_t code = (s[0] + 256u * (s[1] >> 5)) % static_cast<uint32_t>(g->total_elements);
            // Without a usage table, every pen counts as used.
            sprite_marks[s[1] & 0x0F] |= g->pen_usage ? g->pen_usage[code] : ~0u;
        });
        for (int i = 0; i < 16; i++)
            for (int j = 0; j < 15; j++)
                if (sprite_marks[i] >> j & 1) colors_in_use[16 * i + j] |= COLOR_USE_VISIBLE;
        // Pen 15 of each group of 16 is the transparent one, matching the pen passed to drawgfx
        // below.
        for (int c = 15; c < total; c += 16)
            colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    }
    // Pixels already painted hold the old pens, so all of them must be painted again.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    if (bg_tilemap) tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0);
    if (!objram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Going downwards draws the object at offset 0 last, on top of the others.
    for (int offs = 0x1000 - 0x40; offs >= 0; offs -= 0x20) {
        const uint8_t* s = objram + offs;
        const uint8_t a = s[1];
        // x has nine bits. y runs from -8 to 247, so an object can slide in at the top: 0xFC
        // becomes -4.
        int x = s[3] + 256 * ((a >> 4) & 1), y = ((s[2] + 8) & 0xFF) - 8;
        int f = 0;
        if (flip) {
            // Mirrors within the 512 x 256 map, less 16 pixels for the object itself.
            x = 496 - x;
            y = 240 - y;
            f = 1;
        }
        drawgfx(bitmap, Machine->gfx[1], s[0] + 256u * (a >> 5), a & 0x0F, f, f, x, y, &visible, TRANSPARENCY_ONE_PEN,
                15);
    }
}

// Input type 0 leaves plain controls until a game init runs again.
void mitchell_reset_state() {
    video_bank = palette_bank = flip = 0;
    input_type = 0;
    eeprom_ready = false;
    eeprom_init_count = 0;
}

const uint8_t* pang_objram_base() { return objram; }
