// Jaleco's Mega System 1: a 68000 main CPU interrupted three times a frame,
// a 68000 sound CPU with a YM2151 and two OKIM6295s interrupted eight times
// a frame, three tile layers, sprites and a priority PROM. The boards differ
// in where the video registers sit (0x084000 with direct input registers,
// 0x044000 and 0x0C0000 with an input selector). Game entries, machines,
// maps, graphics layouts, ROM lists and input ports.
#include "drivers/megasys1.h"

#include "boardlogic/megasys1.h"
#include "boardvideo/megasys1.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

uint32_t zero_r(uint32_t) { return 0; }

// ---------------------------------------------------------------------------
// Main CPU maps

// The 0x0C0000 boards; work RAM at 0xFF0000.
const ReadRange c0000_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x0C0000, 0x0CFFFF, megasys1_vregs_3_r},
    {0x0D2000, 0x0D3FFF, MAP_BANK3},
    {0x0D8000, 0x0D8001, megasys1_input_select_r},
    {0x0E0000, 0x0E3FFF, megasys1_tile_ram_0_r},
    {0x0E8000, 0x0EBFFF, megasys1_tile_ram_1_r},
    {0x0F0000, 0x0F3FFF, megasys1_tile_ram_2_r},
    {0x0F8000, 0x0F87FF, read_palette_ram_word_r},
    {0xFF0000, 0xFFFFFF, MAP_BANK1},
    {},
};
const WriteRange c0000_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x0C0000, 0x0CFFFF, megasys1_vregs_3_w, &megasys1_vreg_ram, &megasys1_vreg_ram_size},
    {0x0D2000, 0x0D3FFF, MAP_BANK3, &megasys1_sprite_lists, &megasys1_sprite_lists_size},
    {0x0D8000, 0x0D8001, megasys1_input_select_w},
    {0x0E0000, 0x0E3FFF, megasys1_tile_ram_0_w, &megasys1_tile_ram[0], &megasys1_tile_ram_size[0]},
    {0x0E8000, 0x0EBFFF, megasys1_tile_ram_1_w, &megasys1_tile_ram[1], &megasys1_tile_ram_size[1]},
    {0x0F0000, 0x0F3FFF, megasys1_tile_ram_2_w, &megasys1_tile_ram[2], &megasys1_tile_ram_size[2]},
    {0x0F8000, 0x0F87FF, megasys1_palette_w, &palette_ram},
    {0xFF0000, 0xFFFFFF, MAP_BANK1, &megasys1_work_ram, &megasys1_work_ram_size},
    {},
};

// ---------------------------------------------------------------------------
// Sound CPU maps (68000)

const ReadRange sound_readmem_1[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x040000, 0x040001, read_sound_latch1_r},
    {0x060000, 0x060001, read_sound_latch1_r},
    {0x080002, 0x080003, YM2151_status_0_r},
    {0x0A0000, 0x0A0001, zero_r},
    {0x0C0000, 0x0C0001, zero_r},
    {0x0E0000, 0x0EFFFF, MAP_BANK8},
    {},
};
const WriteRange sound_writemem_1[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x040000, 0x040001, megasys1_sound_reply_w},
    {0x060000, 0x060001, megasys1_sound_reply_w},
    {0x080000, 0x080001, megasys1_ym2151_register_w},
    {0x080002, 0x080003, megasys1_ym2151_data_w},
    {0x0A0000, 0x0A0003, megasys1_oki_0_w},
    {0x0C0000, 0x0C0003, megasys1_oki_1_w},
    {0x0E0000, 0x0EFFFF, MAP_BANK8},
    {},
};

// ---------------------------------------------------------------------------
// Graphics: 4 planes, one pixel per nibble; 16x16 elements are four 8x8
// quarters stored top-left, bottom-left, top-right, bottom-right.

constexpr GraphicsLayout layout_8x8(uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i;
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout layout_16x16(uint32_t total) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) {
        l.xoffset[i] = (i < 8 ? 0 : 512) + 4 * (i & 7);
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout tiles_16k = layout_8x8(16384);
constexpr GraphicsLayout tiles_4k = layout_8x8(4096);
constexpr GraphicsLayout sprites_8k = layout_16x16(8192);

const GraphicsDecodeEntry gfxdecodeinfo_2[] = {
    {int(MEMREGION_GFX1), 0, &tiles_16k, 0, 16},
    {int(MEMREGION_GFX2), 0, &tiles_16k, 256, 16},
    {int(MEMREGION_GFX3), 0, &tiles_4k, 512, 16},
    {int(MEMREGION_GFX4), 0, &sprites_8k, 768, 16},
    {},
};

// ---------------------------------------------------------------------------
// Sound chips

const YM2151Config ym2151_interface = {
    1, 3500000, {(MIXER_PAN_RIGHT << 8 | 80) << 16 | (MIXER_PAN_LEFT << 8 | 80)}, {nullptr}, {nullptr}};
const OKIM6295Config okim6295_interface = {
    2, {30000, 30000}, {int32_t(MEMREGION_SOUND1), int32_t(MEMREGION_SOUND2)}, {30, 30}};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_machine(const ReadRange* readmem, const WriteRange* writemem,
                                          InterruptGenerator main_interrupt, int32_t sound_clock,
                                          const ReadRange* sound_readmem, const WriteRange* sound_writemem,
                                          const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, readmem, writemem, nullptr, nullptr, main_interrupt, 3, nullptr, 0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_M68000 | CPU_AUDIO_FLAG, sound_clock, sound_readmem, sound_writemem, nullptr, nullptr,
                       megasys1_sound_interrupt, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = megasys1_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.vh_init_palette = megasys1_build_draw_order;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = megasys1_video_start;
    m.vh_update = megasys1_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_64street = make_machine(c0000_readmem, c0000_writemem, megasys1_interrupt_214, 8000000,
                                                   sound_readmem_1, sound_writemem_1, gfxdecodeinfo_2);

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

#define MS1_SYSTEM                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),       \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_COIN3),               \
        bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2)
// b3: the type of bit 6 (a third button or unknown).
#define MS1_PLAYER(f, b3)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (f)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (f)),           \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (f)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (f)),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, b3),           \
        bit(0x80, 0x80, IPT_UNKNOWN)
#define MS1_UNKNOWN8                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),     \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),             \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
#define MS1_PLAYERS(b3p1, b3p2) MS1_SYSTEM, MS1_PLAYER(0, b3p1), MS1_UNKNOWN8, MS1_PLAYER(P2, b3p2)

// Coin tables C1 (mask 0x0F) and C2 (0xF0).
#define COIN_C1_C2(s, n)                                                                                      \
    label(0x0F * n, 0x0F * n, "Coin " s), choice(0x07 * n, "4 Coins/1 Credit"),                               \
        choice(0x08 * n, "3 Coins/1 Credit"), choice(0x09 * n, "2 Coins/1 Credit"),                            \
        choice(0x0F * n, "1 Coin/1 Credit"), choice(0x06 * n, "2 Coins/3 Credits"),                            \
        choice(0x0E * n, "1 Coin/2 Credits"), choice(0x0D * n, "1 Coin/3 Credits"),                            \
        choice(0x0C * n, "1 Coin/4 Credits"), choice(0x0B * n, "1 Coin/5 Credits"),                            \
        choice(0x0A * n, "1 Coin/6 Credits"), choice(0x00, "Free Play")
#define SERVICE_80                                                                                            \
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On")

const InputPortTemplate input_ports_64street[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    COIN_C1_C2("A", 1),
    COIN_C1_C2("B", 0x10),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Allow Continue"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x18, "Difficulty"), choice(0x10, "Easy"), choice(0x18, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x60, 0x20, "Lives"), choice(0x40, "1"), choice(0x60, "2"), choice(0x20, "3"), choice(0x00, "5"),
    SERVICE_80,
    LIST_END,
};

#undef MS1_SYSTEM
#undef MS1_PLAYER
#undef MS1_UNKNOWN8
#undef MS1_PLAYERS
#undef COIN_C1_C2
#undef SERVICE_80

// ---------------------------------------------------------------------------
// ROM lists

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

const RomModule rom_64street[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("64th_03.rom", 0x00000, 0x40000 | ALT, 0xed6c6942),
    ROM_LOAD("64th_02.rom", 0x00001, 0x40000 | ALT, 0x0621ed1d),
    ROM_REGION(0x20000, MEMREGION_CPU2),
    ROM_LOAD("64th_08.rom", 0x00000, 0x10000 | ALT, 0x632be0c1),
    ROM_LOAD("64th_07.rom", 0x00001, 0x10000 | ALT, 0x13595d01),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("64th_01.rom", 0x00000, 0x80000, 0x06222f90),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("64th_06.rom", 0x00000, 0x80000, 0x2bfcdc75),
    ROM_REGION(0x20000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("64th_09.rom", 0x00000, 0x20000, 0xa4a97db4),
    ROM_REGION(0x100000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("64th_05.rom", 0x00000, 0x80000, 0xa89a7020),
    ROM_LOAD("64th_04.rom", 0x80000, 0x80000, 0x98f83ef6),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("64th_11.rom", 0x00000, 0x20000, 0xb0b8a65c),
    ROM_REGION(0x40000, MEMREGION_SOUND2),
    ROM_LOAD("64th_10.rom", 0x00000, 0x40000, 0xa3390561),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("prom", 0x0000, 0x0200, 0x00000000),
    ROM_LIST_END(),
};

// Games without known file names: one file per region (<game>.<region>.<n>),
// the programs as pairs on alternate bytes.
#define MS1_SCHEME_ROMS(g, main, sound, gfx1, gfx2, gfx3, gfx4)                                               \
    ROM_REGION(main, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, (main / 2) | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, (main / 2) | ALT, 0), ROM_REGION(sound, MEMREGION_CPU2),                  \
        ROM_LOAD(g ".82.0", 0x00000, (sound / 2) | ALT, 0), ROM_LOAD(g ".82.1", 0x00001, (sound / 2) | ALT, 0), \
        ROM_REGION(gfx1, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0, gfx1, 0),                          \
        ROM_REGION(gfx2, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0, gfx2, 0),                          \
        ROM_REGION(gfx3, MEMREGION_GFX3 | DISPOSE), ROM_LOAD(g ".8b.0", 0, gfx3, 0),                          \
        ROM_REGION(gfx4, MEMREGION_GFX4 | DISPOSE), ROM_LOAD(g ".8c.0", 0, gfx4, 0),                          \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0, 0x40000, 0),                             \
        ROM_REGION(0x40000, MEMREGION_SOUND2), ROM_LOAD(g ".93.0", 0, 0x40000, 0),                             \
        ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0, 0x200, 0), ROM_LIST_END()

const RomModule rom_64streej[] = {MS1_SCHEME_ROMS("64streej", 0x80000, 0x20000, 0x80000, 0x80000, 0x20000, 0x100000)};

#undef MS1_SCHEME_ROMS
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_64street;

#define VORN_GAME(parent, name, desc, year, machine, ports, init, flags)                                     \
    extern const GameEntry driver_##name = {"megasys1", parent, #name, desc, year, "Jaleco", &machine_##machine, \
                                            input_ports_##ports, init, rom_##name, flags};

VORN_GAME(&driver_root, 64street, "64th. Street - A Detective Story (World)", "1991", 64street, 64street,
          game_init_64street, 0)
VORN_GAME(&driver_64street, 64streej, "64th. Street - A Detective Story (Japan)", "1991", 64street, 64street,
          game_init_64street, 0)

#undef VORN_GAME
