// The scrolling mcr3 board: Spy Hunter, Turbo Tag and Crater Raider. The mcr3
// main board and sound boards with a 4,096 x 1,024 background of 64 x 32
// tiles scrolled through ports 0x84-0x86, a 16 x 16 character layer in four
// fixed colours, an analog input chosen by bit 7 of port 4 and dashboard
// lamps set through the same port. Game entries, machine descriptions, maps,
// graphics layouts, ROM lists, input ports and the games' own handlers. No
// checksums are known for these files; the loader checks names and lengths.
#include <algorithm>

#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "boardvideo/mcr.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/mcr.h"
#include "drivers/mcr3_scroll.h"
#include "drivers/mcr_ports.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// ---------------------------------------------------------------------------
// Handlers

uint32_t spyhunt_analog_r(uint32_t) { return read_input_port(6 + (mcr3_input_select & 1)); }

// Bit 7 picks the analog input; a lamp (data AND 7) takes bit 3 when bit 5
// falls; the byte also goes to the 68000 DAC board A.
void spyhunt_output_w(uint32_t offset, uint32_t data) {
    // The parameter is 32 bits wide. Cut to a byte first, the shift by 7 can leave just 0 or 1: 0
    // makes spyhunt_analog_r read input port 6, the pedal, and 1 makes it read port 7, the wheel.
    data &= 0xFF;
    mcr3_input_select = static_cast<uint8_t>(data >> 7);
    // The lamp is latched on the falling edge alone, with its number and state both taken from the
    // new byte. After 0x2B, a write of 0x0B sets lamp 3 to 1; a second 0x0B changes no lamp
    // because bit 5 was already low.
    if ((spyhunt_last_output & 0x20) && !(data & 0x20)) spyhunt_lamps[data & 7] = static_cast<uint8_t>((data >> 3) & 1);
    mcr_dac68k_a_command_w(offset, data);
    // Kept for the edge test of the next call, so it must follow the lamp test: stored earlier,
    // the old and new bytes would be equal and no edge would be seen.
    spyhunt_last_output = static_cast<uint8_t>(data);
}

// The set's program ROM reads differently at 0x0B53 during its checksum test.
uint32_t turbotag_checksum_r(uint32_t) { return read_active_cpu_register(REG_PREVIOUSPC) == 0x0B29 ? 0x82 : 0x92; }

// The program ROM at 0xA000-0xDFFF comes in either half order.
void spyhunt_fix_rom_order() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // A region too short to hold both halves is left alone. Otherwise the byte at 0xA000 tells the
    // order: 0x0C means the right half is already in front, so a second call after such a swap
    // does nothing.
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0xE000 || rom[0xA000] == 0x0C) return;
    // Exchanges 0xA000-0xBFFF with 0xC000-0xDFFF in place, which is why the region has to reach
    // 0xE000.
    std::swap_ranges(rom + 0xA000, rom + 0xC000, rom + 0xC000);
}

void spyhunt_reset_file_state();  // in the video file

// ---------------------------------------------------------------------------
// Game inits

namespace {

// Common part of the three game inits. The defaults go in first; the NVRAM fields here, and the
// port handlers that the inits set after this returns, are written over them. An init that set its
// handlers before calling this would risk losing them.
void scroll_setup(uint8_t boards, int16_t xoffset, uint8_t color_mask, bool lamps) {
    mcr_config_defaults();
    // 2,048 bytes from 0xF000 end at 0xF7FF, the same range that the write map gives as plain RAM
    // below the sprite RAM.
    mcr_config.nvram_offset = 0xF000;
    mcr_config.nvram_size = 2048;
    mcr_sound_boards = boards;
    // These masks follow the graphics: the background layout has 128 tiles, and the sprite ROMs
    // fill 0x8000 bytes of each quarter of their region, which at 128 bytes a sprite is 256
    // sprites, half of what the layout allows for.
    mcr3_tile_code_mask = 127;
    mcr3_sprite_code_mask = 255;
    spyhunt_scroll_xoffset = xoffset;
    spyhunt_sprite_color_mask = color_mask;
    spyhunt_show_lamps = lamps ? 1 : 0;
}

}  // namespace

// The board flags must agree with the arguments given to scroll_machine for the same game: two AY
// chips and DAC board A here, the DAC board alone for Turbo Tag, the AY board alone for Crater
// Raider.
void spyhunt_init() {
    scroll_setup(MCR_SOUND_TWO_AY | MCR_SOUND_DAC68K_A, -16, 0, true);
    mcr_config.input_handlers[2] = spyhunt_analog_r;
    mcr_config.output_handlers[0] = spyhunt_output_w;
    // This set loads 0xA000-0xDFFF from a single 0x4000 byte file, so the order of its halves is
    // settled here, after loading.
    spyhunt_fix_rom_order();
}

void turbotag_init() {
    scroll_setup(MCR_SOUND_DAC68K_A, -88, 0, false);
    mcr_config.input_handlers[2] = spyhunt_analog_r;
    mcr_config.output_handlers[0] = spyhunt_output_w;
    // Covers a single address of CPU 0 on top of the ROM range in the map. A read there gives 0x82
    // when the previous program counter is 0x0B29 and 0x92 from anywhere else.
    install_new_read_handler(0, 0x0B53, 0x0B53, turbotag_checksum_r);
}

// No port handler is replaced: the dial has an input port of its own, port 1, and needs no select
// bit. The colour mask 3 spans the four sprite colour sets of the decode list.
void crater_init() { scroll_setup(MCR_SOUND_TWO_AY, -96, 3, false); }

// ---------------------------------------------------------------------------
// Maps

namespace {

const ReadRange spyhunt_readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xEBFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};

// The entries with pointers give the video code the base and size of its RAM. The 2,048 bytes at
// 0xE000 match the background of 64 x 32 tiles, one byte a tile. Palette writes go through a
// handler so that a changed entry can reach the screen colours.
const WriteRange spyhunt_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE800, 0xEBFF, MAP_RAM, &spyhunt_charram, &spyhunt_charram_size},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF9FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xFA00, 0xFAFF, mcr3_palette_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

// 32 x 16 source pixels, each shown 2 x 2.
constexpr GraphicsLayout background_layout() {
    GraphicsLayout l;
    l.width = 64;
    l.height = 32;
    l.total = 128;
    l.planes = 4;
    // 0x20000 bits are 0x4000 bytes, half the region: two planes come from the last two ROMs and
    // two from the first two. At 128 bytes a tile, 128 tiles fill one half exactly.
    l.planeoffset[0] = 0x20000;
    l.planeoffset[1] = 0x20001;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 1;
    // Halving the index before scaling repeats each source pixel. Columns 4 and 5 both read bit 4,
    // and rows 4 and 5 both start at bit 128, as a source row is 32 pixels of two bits.
    for (uint32_t i = 0; i < 64; i++) l.xoffset[i] = (i / 2) * 2;
    for (uint32_t i = 0; i < 32; i++) l.yoffset[i] = (i / 2) * 64;
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = 512;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Pixels are nibbles, and successive pairs of them come from successive quarters of the
    // region, 0x80000 bits apart. Column 13 is pair 6, so quarter 2, second byte, second nibble:
    // 0x100000 + 8 + 4. A row thus takes only four bytes from each quarter.
    for (uint32_t x = 0; x < 32; x++) l.xoffset[x] = ((x >> 1) & 3) * 0x80000 + (x >> 3) * 8 + (x & 1) * 4;
    for (uint32_t y = 0; y < 32; y++) l.yoffset[y] = 32 * y;
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 1;
    // An 8 x 8 source doubled both ways, with the two bits of a pixel side by side. Column 7 reads
    // bit 6 and row 7 starts at bit 48. A character is 16 bytes, so 256 of them fill the 0x1000
    // byte region.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = (i / 2) * 2, l.yoffset[i] = (i / 2) * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout spyhunt_background = background_layout();
constexpr GraphicsLayout spyhunt_sprites = sprite_layout();
constexpr GraphicsLayout spyhunt_chars = char_layout();

// Sprites take colours 0-63 as four sets of 16, and the background shares 16-31 with the second of
// them. The characters use 128-131, which is why the machine has 132 colours.
const GraphicsDecodeEntry spyhunt_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &spyhunt_background, 16, 1},
    {MEMREGION_GFX2, 0, &spyhunt_sprites, 0, 4},
    {MEMREGION_GFX3, 0, &spyhunt_chars, 128, 1},
    {},
};

// ---------------------------------------------------------------------------
// Machines

MachineDescription scroll_machine(bool two_ay, bool board_a, int width) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 5000000, spyhunt_readmem, spyhunt_writemem, mcr_z80_readport, mcr3_z80_writeport,
                       mcr_z80_vblank_interrupt, 1, nullptr, 0, mcr_daisy_chain};
    // Slots are filled without gaps, so the place of DAC board A depends on the AY board: CPU slot
    // 2 with it, slot 1 without it. The ROM lists follow suit, with the board's program in
    // MEMREGION_CPU3 for Spy Hunter and MEMREGION_CPU2 for Turbo Tag.
    int cpu = 1, sound = 0;
    if (two_ay) {
        m.cpu[cpu++] = mcr_two_ay_cpu_slot;
        m.sound[sound++] = SoundSlot{SOUND_AY8910, &mcr_two_ay_config};
    }
    if (board_a) {
        m.cpu[cpu++] = mcr_dac68k_a_cpu_slot;
        m.sound[sound++] = SoundSlot{SOUND_DAC, &mcr_one_dac_config};
    }
    m.frames_per_second = 30.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = mcr_z80_machine_start;
    m.screen_width = width;
    m.screen_height = 480;
    // The bounds are inclusive, hence width - 1 and 479.
    m.visible_area = {0, width - 1, 0, 479};
    m.gfxdecodeinfo = spyhunt_gfxdecodeinfo;
    m.total_colors = 132;
    m.color_table_len = 132;
    m.vh_init_palette = spyhunt_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = spyhunt_video_start;
    m.vh_stop = spyhunt_video_stop;
    m.vh_update = spyhunt_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.nvram_handler = mcr_board_nvram_io;
    return m;
}

}  // namespace

MachineDescription machine_spyhunt = scroll_machine(true, true, 496);
MachineDescription machine_turbotag = scroll_machine(false, true, 480);
MachineDescription machine_crater = scroll_machine(true, false, 480);

// ---------------------------------------------------------------------------
// Input ports

namespace {

using namespace mcr_ports;

#define NAMED(mask, type, name) bit(mask, mask, type, name), keys(KEY_SEQ_USE_DEFAULT, KEY_SEQ_USE_DEFAULT)
#define SPYHUNT_PORT_0                                                                                        \
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), nc(0x0C),                                           \
        bit(0x10, 0x10, IPT_BUTTON6 | IPF_TOGGLE_ON_PRESS, "Gear Shift"), keys(KEYCODE_ENTER),                  \
        lo(0x20, IPT_TILT), lo(0x40, IPT_SERVICE), MCR_SERVICE(0x80)
// These two ports must come seventh and eighth in a list, as ports 6 and 7, because
// spyhunt_analog_r finds them by number. The wheel rests at 0x74, or 116, the middle of its range
// 52 to 180.
#define PEDAL_WHEEL(pedal_max)                                                                                \
    PORT_START, bit(0xFF, 0x30, IPT_PEDAL), analog(48, pedal_max, 100, 10),                                   \
        PORT_START, bit(0xFF, 0x74, IPT_PADDLE), analog(52, 180, 40, 10)

}  // namespace

// Bit 0x04 of port 1 is listed twice, so either the weapon truck button or the start button pulls
// it low. Adding or removing a port before PEDAL_WHEEL would shift the analog inputs.
const InputPortTemplate input_ports_spyhunt[] = {
    SPYHUNT_PORT_0,
    PORT_START, NAMED(0x01, IPT_BUTTON4, "Oil Slick"), NAMED(0x02, IPT_BUTTON5, "Missiles"),
    NAMED(0x04, IPT_BUTTON3, "Weapon Truck"), lo(0x04, IPT_START1), NAMED(0x08, IPT_BUTTON2, "Smoke Screen"),
    NAMED(0x10, IPT_BUTTON1, "Machine Guns"), nc(0xE0, true),
    PORT_START, nc(0xFF, true),
    PORT_START, label(0x01, 0x01, "Game Timer"), choice(0x00, "1:00"), choice(0x01, "1:30"),
    label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On"), unk(0x04), unk(0x08), nc(0xF0),
    PORT_START, nc(0xFF),
    PORT_START, unk(0xFF),
    PEDAL_WHEEL(255),
    LIST_END,
};

const InputPortTemplate input_ports_turbotag[] = {
    SPYHUNT_PORT_0,
    PORT_START, NAMED(0x01, IPT_BUTTON4, "Left Button"), lo(0x01, IPT_START1), NAMED(0x02, IPT_BUTTON5, "Left Trigger"),
    NAMED(0x04, IPT_BUTTON3, "Center Button"), NAMED(0x08, IPT_BUTTON2, "Right Button"),
    NAMED(0x10, IPT_BUTTON1, "Right Trigger"), nc(0xE0),
    PORT_START, nc(0xFF, true),
    PORT_START, unk(0x01), label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On"), unk(0x04),
    unk(0x08), nc(0xF0),
    PORT_START, nc(0xFF),
    PORT_START, unk(0xFF),
    PEDAL_WHEEL(192),
    LIST_END,
};

const InputPortTemplate input_ports_crater[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),
    lo(0x10, IPT_BUTTON1), lo(0x20, IPT_TILT), nc(0x40), MCR_SERVICE(0x80),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION), analog(0, 0, 25, 10), keys(KEYCODE_Z), keys(KEYCODE_X),
    PORT_START, nc(0x03), lo(0x04, IPT_JOYSTICK_UP), lo(0x08, IPT_JOYSTICK_DOWN), lo(0x10, IPT_BUTTON3), nc(0x20),
    lo(0x40, IPT_BUTTON2), nc(0x80),
    PORT_START, unk(0xFF),
    PORT_START, nc(0xFF),
    PORT_START, unk(0xFF),
    LIST_END,
};

#undef NAMED
#undef SPYHUNT_PORT_0
#undef PEDAL_WHEEL

// ---------------------------------------------------------------------------
// ROM lists

namespace {

constexpr uint32_t ALTERNATE = LOADFLAG_ALTERNATE;

#define L(name, at, size) ROM_LOAD(name, at, size, 0)
// The alternate flag travels in the length and makes the loader fill every other byte. Two files
// placed at 0x0000 and 0x0001 interleave into 16-bit words for the 68000.
#define LA(name, at, size) ROM_LOAD(name, at, (size) | ALTERNATE, 0)
#define BACKGROUND(a, b, c, d)                                                                                \
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE), L(a, 0x0000, 0x2000), L(b, 0x2000, 0x2000),         \
        L(c, 0x4000, 0x2000), L(d, 0x6000, 0x2000)
#define SPRITES(a, b, c, d, e, f, g, h)                                                                       \
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), L(a, 0x00000, 0x4000), L(b, 0x04000, 0x4000),      \
        L(c, 0x10000, 0x4000), L(d, 0x14000, 0x4000), L(e, 0x20000, 0x4000), L(f, 0x24000, 0x4000),             \
        L(g, 0x30000, 0x4000), L(h, 0x34000, 0x4000)
#define CHARS(a) ROM_REGION(0x1000, MEMREGION_GFX3 | MEMREGION_DISPOSE), L(a, 0x0000, 0x1000)
#define BOARD_A(region, a, b, c, d)                                                                           \
    ROM_REGION(0x8000, region), LA(a, 0x0000, 0x2000), LA(b, 0x0001, 0x2000), LA(c, 0x4000, 0x2000),            \
        LA(d, 0x4001, 0x2000)

const RomModule rom_spyhunt[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), L("cpu_pg0.6d", 0x0000, 0x2000), L("cpu_pg1.7d", 0x2000, 0x2000),
    L("cpu_pg2.8d", 0x4000, 0x2000), L("cpu_pg3.9d", 0x6000, 0x2000), L("cpu_pg4.10d", 0x8000, 0x2000),
    L("cpu_pg5.11d", 0xA000, 0x4000),
    ROM_REGION(0x10000, MEMREGION_CPU2), L("snd_0sd.a8", 0x0000, 0x1000), L("snd_1sd.a7", 0x1000, 0x1000),
    BOARD_A(MEMREGION_CPU3, "csd_u7a.u7", "csd_u17b.u17", "csd_u8c.u8", "csd_u18d.u18"),
    BACKGROUND("cpu_bg0.3a", "cpu_bg1.4a", "cpu_bg2.5a", "cpu_bg3.6a"),
    SPRITES("vid_0fg.a8", "vid_1fg.a7", "vid_2fg.a6", "vid_3fg.a5", "vid_4fg.a4", "vid_5fg.a3", "vid_6fg.a2",
            "vid_7fg.a1"),
    CHARS("cpu_alph.10g"),
    ROM_LIST_END(),
};

// The last program file is loaded at 0xA000 and again at 0xC000, so both halves are equal and
// turbotag_init has no order to settle.
const RomModule rom_turbotag[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), L("ttprog0.bin", 0x0000, 0x2000), L("ttprog1.bin", 0x2000, 0x2000),
    L("ttprog2.bin", 0x4000, 0x2000), L("ttprog3.bin", 0x6000, 0x2000), L("ttprog4.bin", 0x8000, 0x2000),
    L("ttprog5.bin", 0xA000, 0x2000), ROM_RELOAD(0xC000, 0x2000),
    BOARD_A(MEMREGION_CPU2, "ttu7.bin", "ttu17.bin", "ttu8.bin", "ttu18.bin"),
    BACKGROUND("ttbg0.bin", "ttbg1.bin", "ttbg2.bin", "ttbg3.bin"),
    SPRITES("ttfg0.bin", "ttfg1.bin", "ttfg2.bin", "ttfg3.bin", "ttfg4.bin", "ttfg5.bin", "ttfg6.bin", "ttfg7.bin"),
    CHARS("ttan.bin"),
    ROM_LIST_END(),
};

const RomModule rom_crater[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), L("crcpu.6d", 0x0000, 0x2000), L("crcpu.7d", 0x2000, 0x2000),
    L("crcpu.8d", 0x4000, 0x2000), L("crcpu.9d", 0x6000, 0x2000), L("crcpu.10d", 0x8000, 0x2000),
    ROM_REGION(0x10000, MEMREGION_CPU2), L("crsnd4.a7", 0x0000, 0x1000), L("crsnd1.a8", 0x1000, 0x1000),
    L("crsnd2.a9", 0x2000, 0x1000), L("crsnd3.a10", 0x3000, 0x1000),
    BACKGROUND("crcpu.3a", "crcpu.4a", "crcpu.5a", "crcpu.6a"),
    SPRITES("crvid.a3", "crvid.a4", "crvid.a5", "crvid.a6", "crvid.a7", "crvid.a8", "crvid.a9", "crvid.a10"),
    CHARS("crcpu.10g"),
    ROM_LIST_END(),
};

#undef L
#undef LA
#undef BACKGROUND
#undef SPRITES
#undef CHARS
#undef BOARD_A

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(id, desc, year, machine, ports, init, flags)                                                  \
    extern const GameEntry driver_##id = {"mcr3", &driver_root, #id, desc, year, "Bally Midway", &machine, ports, \
                                          init, rom_##id, flags};

// The id is pasted into the names of the entry and its ROM list, so rom_<id> must exist above. A
// const at file scope is local by default; extern makes the entry visible to other files.
VORN_GAME(spyhunt, "Spy Hunter", "1983", machine_spyhunt, input_ports_spyhunt, spyhunt_init, 0x5)
VORN_GAME(turbotag, "Turbo Tag (Prototype)", "1985", machine_turbotag, input_ports_turbotag, turbotag_init, 0x5)
VORN_GAME(crater, "Crater Raider", "1984", machine_crater, input_ports_crater, crater_init, 0x1)

#undef VORN_GAME
