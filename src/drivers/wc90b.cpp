// The Euro League board, a bootleg of World Cup 90: the same three Z80s with
// banked windows and shared RAM, its own graphics formats, a sound command
// that is an IRQ and YM2203s at 2 MHz on the sound CPU's NMI. Game entry,
// machine, maps, graphics layouts, ROM list and input ports. No names or
// checksums are known for the files: each is named <game>.<region>.<n> and
// checked by its length.
#include "drivers/wc90b.h"

#include "boardlogic/capbank.h"
#include "boardvideo/wc90b.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Sets up the Euro League board in the same way as World Cup 90: maps, layouts and ports feed one
// machine description, which the game entry ties to the ROM list. The main CPU's write map fills
// wc90b_shared_ram, and the second CPU uses the same handlers on it. Unlike its parent, this game
// has an init step, which must change the sprite ROM before the graphics are decoded. The sound
// CPU has two separate interrupt sources, commands on one input and the first YM2203 on the other.
uint8_t* wc90b_shared_ram = nullptr;

namespace {

constexpr uint32_t SHARED_SIZE = 0x400;

uint32_t shared_ram_r(uint32_t offset) {
    return wc90b_shared_ram && offset < SHARED_SIZE ? wc90b_shared_ram[offset] : 0;
}
void shared_ram_w(uint32_t offset, uint32_t data) {
    if (wc90b_shared_ram && offset < SHARED_SIZE) wc90b_shared_ram[offset] = static_cast<uint8_t>(data);
}

// The latch is written first so that the interrupt handler reads this command at 0xF800. The Z80
// can mask an IRQ, so a command may wait while the sound program has interrupts disabled.
void wc90b_sound_cmd_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(2, -1000);
}

// A Z80 takes an NMI on the edge, not the level, so passing on the release matters as much as the
// assertion: a line left at 1 would give no further edge and the chip's timers would go unheard.
void wc90b_ym2203_irq(int32_t state) { drive_nmi_line(2, state ? 1 : 0); }

}  // namespace

// Inverts the region in place, turning 0x0F into 0xF0; the cast drops the high bits that ~ sets
// after promotion to int. Run it once for each load, since a second pass would undo the first. A
// region with no memory is skipped. All four planes are inverted, so a pixel stored as 15 decodes
// as 0.
void wc90b_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_GFX3);
    const int32_t size = memory_region_size(MEMREGION_GFX3);
    for (int32_t i = 0; rom && i < size; i++) rom[i] = static_cast<uint8_t>(~rom[i]);
}

// Masking with 0xF8 drops the low three bits and keeps the window on a 0x800 boundary. Data 0x28
// gives 0x12800, and 0xFF gives 0x1F800, the last window in the region.
void wc90b_main_rom_bank_w(uint32_t, uint32_t data) {
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + (data & 0xF8) * 0x100, 0x800);
}
void wc90b_sub_rom_bank_w(uint32_t, uint32_t data) {
    capcom_rom_bank(2, MEMREGION_CPU2, 0x10000 + (data & 0xF8) * 0x100, 0x800);
}

namespace {

// The four input addresses stand ahead of the RAM range from 0xFD00 to 0xFFFF that overlaps them.
// Keep that order, because the wide entry would hide the inputs if it were found first.
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xA000, 0xA7FF, wc90b_fore_attr_r},
    {0xA800, 0xAFFF, wc90b_fore_code_r},
    {0xC000, 0xC7FF, wc90b_back_attr_r},
    {0xC800, 0xCFFF, wc90b_back_code_r},
    {0xE000, 0xE7FF, generic_colorram_r},
    {0xE800, 0xEFFF, generic_videoram_r},
    {0xF000, 0xF7FF, MAP_BANK1},
    {0xF800, 0xFBFF, shared_ram_r},
    {0xFD00, 0xFD00, read_input_port_0_r},
    {0xFD02, 0xFD02, read_input_port_1_r},
    {0xFD06, 0xFD06, read_input_port_2_r},
    {0xFD08, 0xFD08, read_input_port_3_r},
    {0xFD00, 0xFFFF, MAP_RAM},
    {},
};

// The scroll bytes are ordinary work RAM: eight addresses from 0x8076 are listed ahead of the
// range that contains them so that each can give its location to a wc90b_scroll pointer. The
// program still reads them back through the plain 0x8000 range. At 0xFD00 a write sends a sound
// command, while a read returns port 0.
const WriteRange main_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8076, 0x8076, MAP_RAM, &wc90b_scroll[0]},
    {0x8077, 0x8077, MAP_RAM, &wc90b_scroll[1]},
    {0x8078, 0x8078, MAP_RAM, &wc90b_scroll[2]},
    {0x8079, 0x8079, MAP_RAM, &wc90b_scroll[3]},
    {0x807A, 0x807A, MAP_RAM, &wc90b_scroll[4]},
    {0x807B, 0x807B, MAP_RAM, &wc90b_scroll[5]},
    {0x807C, 0x807C, MAP_RAM, &wc90b_scroll[6]},
    {0x807D, 0x807D, MAP_RAM, &wc90b_scroll[7]},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xA000, 0xA7FF, wc90b_fore_attr_w, &wc90b_fore_attrs},
    {0xA800, 0xAFFF, wc90b_fore_code_w, &wc90b_fore_codes, &wc90b_fore_size},
    {0xC000, 0xC7FF, wc90b_back_attr_w, &wc90b_back_attrs},
    {0xC800, 0xCFFF, wc90b_back_code_w, &wc90b_back_codes, &wc90b_back_size},
    {0xE000, 0xE7FF, generic_colorram_w, &colorram},
    {0xE800, 0xEFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xF000, 0xF7FF, MAP_ROM},
    {0xF800, 0xFBFF, shared_ram_w, &wc90b_shared_ram},
    {0xFC00, 0xFC00, wc90b_main_rom_bank_w},
    {0xFD00, 0xFD00, wc90b_sound_cmd_w},
    {},
};

const ReadRange sub_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xE7FF, MAP_RAM},
    {0xF000, 0xF7FF, MAP_BANK2},
    {0xF800, 0xFBFF, shared_ram_r},
    {},
};

// The palette handler takes its components in a different order from the one World Cup 90 uses,
// xbgr against xbrg, so the two must not be exchanged.
const WriteRange sub_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD7FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE000, 0xE7FF, palette_ram_xbgr_be_w, &palette_ram},
    {0xF000, 0xF7FF, MAP_ROM},
    {0xF800, 0xFBFF, shared_ram_w},
    {0xFC00, 0xFC00, wc90b_sub_rom_bank_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xE800, 0xE800, YM2203_status_0_r},
    {0xE801, 0xE801, YM2203_data_0_r},
    {0xEC00, 0xEC00, YM2203_status_1_r},
    {0xEC01, 0xEC01, YM2203_data_1_r},
    {0xF800, 0xF800, read_sound_latch1_r},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xE800, 0xE800, YM2203_address_0_w},
    {0xE801, 0xE801, YM2203_data_0_w},
    {0xEC00, 0xEC00, YM2203_address_1_w},
    {0xEC01, 0xEC01, YM2203_data_1_w},
    {},
};

// Characters: four planes at the quarters of the region.
constexpr GraphicsLayout char_layout() {
    // Offsets are in bits: 0x20000 is 0x4000 bytes, the length of one character ROM, so each file
    // supplies one plane. 2048 characters of 64 bits fill it exactly.
    GraphicsLayout l{8, 8, 2048, 4, {0, 0x20000, 0x40000, 0x60000}, {}, {}, 64};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    return l;
}

// A bank of 256 tiles: the right half 4 KB and the lower half 2 KB further.
constexpr GraphicsLayout tile_layout() {
    // Each 8 x 8 quarter of the 256 tiles is stored together, 256 x 64 = 16384 bits. Pixel (8, 8)
    // of tile 3 is therefore at 192 + 32768 + 16384 = 49344 in its plane. The count cannot simply
    // be raised: tile 256 would start at bit 16384, which is the lower left of tile 0. That is why
    // the table below needs banks.
    GraphicsLayout l{16, 16, 256, 4, {0, 0x100000, 0x200000, 0x300000}, {}, {}, 64};
    for (uint32_t i = 0; i < 16; i++) {
        l.xoffset[i] = (i & 7) + (i & 8 ? 32768 : 0);
        l.yoffset[i] = 8 * (i & 7) + (i & 8 ? 16384 : 0);
    }
    return l;
}

// Sprites: the planes in the quarters of the region, highest first.
constexpr GraphicsLayout sprite_layout() {
    // Here the four quarters of one sprite are adjacent, 64 bits each, in the order upper left,
    // lower left, upper right, lower right. The plane order is the reverse of the tiles'. A plane
    // is 0x20000 bytes, so it spans two of the 0x10000 files.
    GraphicsLayout l{16, 16, 4096, 4, {0x300000, 0x200000, 0x100000, 0}, {}, {}, 256};
    for (uint32_t i = 0; i < 16; i++) {
        l.xoffset[i] = (i & 7) + (i & 8 ? 128 : 0);
        l.yoffset[i] = 8 * (i & 7) + (i & 8 ? 64 : 0);
    }
    return l;
}

constexpr GraphicsLayout chars = char_layout();
constexpr GraphicsLayout tiles = tile_layout();
constexpr GraphicsLayout sprites = sprite_layout();

// The start is a byte offset, and banks step by 0x2000, the size of one bank in a plane. Sixteen
// of them reach 0x20000, where the next plane begins. The first eight take colours from 512 and
// the last eight from 768, giving 2048 tiles for each base.
#define WC90B_BANK(start, colour) {MEMREGION_GFX2, start, &tiles, colour, 256}

const GraphicsDecodeEntry wc90b_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars, 256, 256},
    WC90B_BANK(0x0000, 512),
    WC90B_BANK(0x2000, 512),
    WC90B_BANK(0x4000, 512),
    WC90B_BANK(0x6000, 512),
    WC90B_BANK(0x8000, 512),
    WC90B_BANK(0xA000, 512),
    WC90B_BANK(0xC000, 512),
    WC90B_BANK(0xE000, 512),
    WC90B_BANK(0x10000, 768),
    WC90B_BANK(0x12000, 768),
    WC90B_BANK(0x14000, 768),
    WC90B_BANK(0x16000, 768),
    WC90B_BANK(0x18000, 768),
    WC90B_BANK(0x1A000, 768),
    WC90B_BANK(0x1C000, 768),
    WC90B_BANK(0x1E000, 768),
    {MEMREGION_GFX3, 0, &sprites, 0, 256},
    {},
};

#undef WC90B_BANK

const YM2203Config wc90b_ym2203_interface = {{2, 2000000, {0x00190019, 0x00190019}, {}, {}, {}, {}},
                                             {wc90b_ym2203_irq, nullptr}};

MachineDescription make_wc90b() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 6000000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = wc90b_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = wc90b_video_start;
    m.vh_stop = wc90b_video_stop;
    m.vh_update = wc90b_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &wc90b_ym2203_interface};
    return m;
}

using namespace port_templates;

// Unlike the parent's layout, right is the lowest direction bit and up the highest, and start and
// coin share the player's port. All eight bits are active low, coins included.
#define WC90B_PLAYER(p, start, coin)                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),               \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, start),            \
        bit(0x80, 0x80, coin)

}  // namespace

const InputPortTemplate input_ports_wc90b[] = {
    WC90B_PLAYER(IPF_PLAYER1, IPT_START1, IPT_COIN1),
    WC90B_PLAYER(IPF_PLAYER2, IPT_START2, IPT_COIN2),

    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    choice(0x00, "10 Coins/1 Credit"),
    choice(0x08, "9 Coins/1 Credit"),
    choice(0x04, "8 Coins/1 Credit"),
    choice(0x0C, "7 Coins/1 Credit"),
    choice(0x02, "6 Coins/1 Credit"),
    choice(0x0A, "5 Coins/1 Credit"),
    choice(0x06, "4 Coins/1 Credit"),
    choice(0x0E, "3 Coins/1 Credit"),
    choice(0x09, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"),
    choice(0x01, "2 Coins/3 Credits"),
    choice(0x07, "1 Coin/2 Credits"),
    choice(0x0B, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/4 Credits"),
    choice(0x0D, "1 Coin/5 Credits"),
    choice(0x05, "1 Coin/6 Credits"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x30, "Easy"),
    choice(0x10, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x40, "Continue Game countdown speed"),
    choice(0x40, "Normal (1 sec per number)"),
    choice(0x00, "Faster (56/60 per number)"),
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    label(0x03, 0x03, "1 Player Game Time"),
    choice(0x01, "1:00"),
    choice(0x02, "1:30"),
    choice(0x03, "2:00"),
    choice(0x00, "2:30"),
    label(0x1C, 0x1C, "2 Player Game Time"),
    choice(0x0C, "1:00"),
    choice(0x14, "1:30"),
    choice(0x04, "2:00"),
    choice(0x18, "2:30"),
    choice(0x1C, "3:00"),
    choice(0x08, "3:30"),
    choice(0x10, "4:00"),
    choice(0x00, "5:00"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x00, "Language"),
    choice(0x00, "English"),
    choice(0x80, "Japanese"),
    LIST_END,
};

#undef WC90B_PLAYER

MachineDescription machine_wc90b = make_wc90b();

namespace {

// Offsets here must agree with the layouts. The four files of MEMREGION_GFX2 hold one plane each.
// Both main programs keep their banked part at 0x10000, where the bank handlers start counting.
// The main map shows just the first 0x8000 bytes of wc90b.81.0 as ROM, as RAM begins above them.
const RomModule rom_wc90b[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("wc90b.81.0", 0x00000, 0x10000, 0),
    ROM_LOAD("wc90b.81.1", 0x10000, 0x10000, 0),
    ROM_REGION(0x20000, MEMREGION_CPU2),
    ROM_LOAD("wc90b.82.0", 0x00000, 0x10000, 0),
    ROM_LOAD("wc90b.82.1", 0x10000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("wc90b.83.0", 0x00000, 0x0C000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("wc90b.89.0", 0x00000, 0x4000, 0),
    ROM_LOAD("wc90b.89.1", 0x04000, 0x4000, 0),
    ROM_LOAD("wc90b.89.2", 0x08000, 0x4000, 0),
    ROM_LOAD("wc90b.89.3", 0x0C000, 0x4000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("wc90b.8a.0", 0x00000, 0x20000, 0),
    ROM_LOAD("wc90b.8a.1", 0x20000, 0x20000, 0),
    ROM_LOAD("wc90b.8a.2", 0x40000, 0x20000, 0),
    ROM_LOAD("wc90b.8a.3", 0x60000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("wc90b.8b.0", 0x00000, 0x10000, 0),
    ROM_LOAD("wc90b.8b.1", 0x10000, 0x10000, 0),
    ROM_LOAD("wc90b.8b.2", 0x20000, 0x10000, 0),
    ROM_LOAD("wc90b.8b.3", 0x30000, 0x10000, 0),
    ROM_LOAD("wc90b.8b.4", 0x40000, 0x10000, 0),
    ROM_LOAD("wc90b.8b.5", 0x50000, 0x10000, 0),
    ROM_LOAD("wc90b.8b.6", 0x60000, 0x10000, 0),
    ROM_LOAD("wc90b.8b.7", 0x70000, 0x10000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_wc90;
// The second field makes this a clone of World Cup 90, declared just above because it is defined
// in another file. The init hook is what gets the sprite data inverted.
extern const GameEntry driver_wc90b = {"wc90b", &driver_wc90, "wc90b", "Euro League", "1989", "bootleg",
                                       &machine_wc90b, input_ports_wc90b, wc90b_game_init, rom_wc90b,
                                       GAME_NO_COCKTAIL_FLIP};
