// The Capcom Ghosts'n Goblins board (also Makai-Mura and Diamond Run): a
// 6809 at 1.5 MHz with an 8 KB ROM bank, a palette in RAM, an IRQ once a
// frame; a sound Z80 at 3 MHz interrupted four times a frame, with two
// YM2203s. Game entries, the machine, maps, graphics layouts, ROM lists and
// input ports.
#include "drivers/gng.h"

#include "boardvideo/gng.h"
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

namespace {

// Main CPU reads. 3000-3004 return ports 0 to 4 in the order the input lists below open them, so a
// port added or dropped there moves every later one to another address. Video RAM at 2000-2FFF
// reads back as plain memory, though its writes go through handlers.
const ReadRange gng_readmem[] = {
    {0x0000, 0x2FFF, MAP_RAM},
    {0x3000, 0x3000, read_input_port_0_r},
    {0x3001, 0x3001, read_input_port_1_r},
    {0x3002, 0x3002, read_input_port_2_r},
    {0x3003, 0x3003, read_input_port_3_r},
    {0x3004, 0x3004, read_input_port_4_r},
    {0x3C00, 0x3C00, MAP_NOP},
    {0x4000, 0x5FFF, MAP_BANK1},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Entries with a pointer record where their RAM lies, for the video code; sprite RAM also records
// its size, 512 bytes. A colour is split in two, one byte at 3800+n and one at 3900+n. 3E00
// selects what shows in the ROM window at 4000-5FFF.
const WriteRange gng_writemem[] = {
    {0x0000, 0x1DFF, MAP_RAM},
    {0x1E00, 0x1FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x2000, 0x23FF, gng_fgvideoram_w, &gng_fgvideoram},
    {0x2400, 0x27FF, gng_fgcolorram_w, &gng_fgcolorram},
    {0x2800, 0x2BFF, gng_bgvideoram_w, &gng_bgvideoram},
    {0x2C00, 0x2FFF, gng_bgcolorram_w, &gng_bgcolorram},
    {0x3800, 0x38FF, palette_ram_rgbx_hi_w, &palette_ram_upper},
    {0x3900, 0x39FF, palette_ram_rgbx_lo_w, &palette_ram},
    {0x3A00, 0x3A00, write_sound_latch1_w},
    {0x3B08, 0x3B09, gng_bgscrollx_w},
    {0x3B0A, 0x3B0B, gng_bgscrolly_w},
    {0x3C00, 0x3C00, MAP_NOP},
    {0x3D00, 0x3D00, gng_flipscreen_w},
    {0x3E00, 0x3E00, gng_bankswitch_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// C800 is the reading end of the latch that the main CPU writes at 3A00. Neither CPU's map holds a
// path back, so the sound program cannot answer through it.
const ReadRange sound_readmem[] = {
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, read_sound_latch1_r},
    {0x0000, 0x7FFF, MAP_ROM},
    {},
};

const WriteRange sound_writemem[] = {
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, YM2203_address_0_w},
    {0xE001, 0xE001, YM2203_data_0_w},
    {0xE002, 0xE002, YM2203_address_1_w},
    {0xE003, 0xE003, YM2203_data_1_w},
    {0x0000, 0x7FFF, MAP_ROM},
    {},
};

// Each byte holds four pixels of both planes, one nibble a plane, so the x offsets jump from 3 to
// 8 to skip the other plane. Pixel 5 is at 8 + 5 % 4 = 9. 1024 characters of 128 bits fill the 16
// KB GFX1 region.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 2;
    l.planeoffset[0] = 4, l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = (i < 4 ? 0 : 8) + i % 4;
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 128;
    return l;
}
// A plane is 1024 tiles * 256 bits = 262144 bits, a third of GFX2 and two of its six ROMs. A new
// tile count needs new plane offsets and a new region size.
constexpr GraphicsLayout make_tilelayout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 1024, l.planes = 3;
    l.planeoffset[0] = 2 * 262144, l.planeoffset[1] = 262144, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 16; i++) {
        // The left half of all 16 rows comes first, then the right half: column 9 is at bit 128 +
        // 1 = 129.
        l.xoffset[i] = (i < 8 ? 0 : 128) + i % 8;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 768, l.planes = 4;
    // Planes pair up by nibble within a byte, and the two pairs lie in the two halves of GFX3: 768
    // sprites * 512 bits = 393216 bits, the size of ROMs 0 to 2.
    l.planeoffset[0] = 393216 + 4, l.planeoffset[1] = 393216, l.planeoffset[2] = 4, l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 16; i++) {
        // Sprite half, then byte, then pixel: column 13 gives 256 + 8 + 1 = 265.
        l.xoffset[i] = (i / 8) * 256 + ((i / 4) % 2) * 8 + i % 4;
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout tilelayout = make_tilelayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();

// The last two numbers are the first colour and the count of colour codes. Tiles use 8 codes * 8
// colours from 0, sprites 4 * 16 from 64 and characters 16 * 4 from 128, so the ranges meet
// without overlap and end at 192, the machine's total.
const GraphicsDecodeEntry gng_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 128, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 64, 4},
    {},
};

const YM2203Config ym2203_interface = {{2, 1500000, {0x000A0028, 0x000A0028}, {}, {}, {}, {}}, {nullptr}};

// Both CPUs share one interrupt generator and differ in the count per frame: the sound CPU's four
// make 4 * 60 = 240 a second, so a new frame rate would change its pace too.
constexpr MachineDescription make_gng() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, gng_readmem, gng_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gng_gfxdecodeinfo;
    m.total_colors = 192;
    m.color_table_len = 192;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = gng_video_start;
    m.vh_update = gng_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

// All seven game entries point to this one object, and it is not const, so a change made to it at
// run time reaches every game.
MachineDescription machine_gng = make_gng();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Opens a whole port. The second number of a bit is its idle level, so pressing clears it. pl is
// ORed into the six controls: 0 leaves them to player 1.
#define GNG_PLAYER(pl)                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),      \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, IPT_UNKNOWN)
// Runs from port 0 into port 3 and leaves the list open. A label's second number is its default
// and has to match one of the choices after it; together port 3 defaults to 0F + 10 + 40 + 80 =
// DF, with demo sounds on.
#define GNG_PORTS_0_3                                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),     \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_COIN3),             \
        bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2), GNG_PLAYER(0), GNG_PLAYER(P2), PORT_START,  \
        label(0x0F, 0x0F, "Coinage"), choice(0x02, "4 Coins/1 Credit"), choice(0x05, "3 Coins/1 Credit"),  \
        choice(0x08, "2 Coins/1 Credit"), choice(0x04, "3 Coins/2 Credits"), choice(0x01, "4 Coins/3 Credits"), \
        choice(0x0F, "1 Coin/1 Credit"), choice(0x03, "3 Coins/4 Credits"), choice(0x07, "2 Coins/3 Credits"), \
        choice(0x0E, "1 Coin/2 Credits"), choice(0x06, "2 Coins/5 Credits"), choice(0x0D, "1 Coin/3 Credits"), \
        choice(0x0C, "1 Coin/4 Credits"), choice(0x0B, "1 Coin/5 Credits"), choice(0x0A, "1 Coin/6 Credits"), \
        choice(0x09, "1 Coin/7 Credits"), choice(0x00, "Free Play"), label(0x10, 0x10, "Coinage affects"),  \
        choice(0x10, "Coin A"), choice(0x00, "Coin B"), label(0x20, 0x00, "Demo Sounds"), choice(0x20, "Off"), \
        choice(0x00, "On"), label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),       \
        choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"),     \
        choice(0x00, "On")
// Opens port 4 but covers bits 0 to 6 only, defaulting to 03 + 18 + 60 = 7B. Each list adds its
// own bit 7 right after it; a PORT_START in between would move that bit to another port.
#define GNG_DSW2_LOW                                                                                         \
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),        \
        choice(0x00, "7"), label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"), \
        label(0x18, 0x18, "Bonus Life"), choice(0x18, "20000 70000 70000"), choice(0x10, "30000 80000 80000"), \
        choice(0x08, "20000 80000"), choice(0x00, "30000 80000"), label(0x60, 0x60, "Difficulty"),           \
        choice(0x40, "Easy"), choice(0x60, "Normal"), choice(0x20, "Difficult"), choice(0x00, "Very Difficult")

const InputPortTemplate input_ports_gng[] = {
    GNG_PORTS_0_3,
    GNG_DSW2_LOW,
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

const InputPortTemplate input_ports_makaimur[] = {
    GNG_PORTS_0_3,
    GNG_DSW2_LOW,
    label(0x80, 0x80, "Invulnerability"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#define DIAMOND_UNKNOWN(mask, name) label(mask, 0x00, name), choice(mask, "Off"), choice(0x00, "On")
// Port 2 has only unknown bits but must stay, as it keeps the switch banks at ports 3 and 4, where
// the shared read map looks for them. The first bank defaults to 01 + 80 = 81, three lives and no
// flip.
const InputPortTemplate input_ports_diamond[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_UP | WAY4), bit(0x10, 0x10, IPT_BUTTON1),
    bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    label(0x0C, 0x00, "Coin A"), choice(0x00, "*1"), choice(0x04, "*2"), choice(0x08, "*3"), choice(0x0C, "*4"),
    label(0x30, 0x00, "Coinage"), choice(0x30, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    DIAMOND_UNKNOWN(0x40, "Unknown DSW1 7"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    DIAMOND_UNKNOWN(0x01, "Unknown DSW2 1"), DIAMOND_UNKNOWN(0x02, "Unknown DSW2 2"),
    DIAMOND_UNKNOWN(0x04, "Unknown DSW2 3"), DIAMOND_UNKNOWN(0x08, "Unknown DSW2 4"),
    label(0x30, 0x00, "Coin B"), choice(0x00, "*1"), choice(0x10, "*2"), choice(0x20, "*3"), choice(0x30, "*4"),
    DIAMOND_UNKNOWN(0x40, "Unknown DSW2 7"), DIAMOND_UNKNOWN(0x80, "Unknown DSW2 8"),
    LIST_END,
};

#undef GNG_PLAYER
#undef GNG_PORTS_0_3
#undef GNG_DSW2_LOW
#undef DIAMOND_UNKNOWN

// ---------------------------------------------------------------------------
// ROM lists: files named <game>.<region>.<n>, checked by length only.

namespace {

// Only for graphics regions, whose bytes are done with once decoded; the CPU regions must stay, as
// the programs run from them.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// g becomes part of the file names and of the array name: GNG_ROMS(gng) makes rom_gng, which
// VORN_GAME picks up. ROM 1 covers 4000-7FFF and ROM 0 8000-FFFF. ROM 2 lies above the 64 KB a
// 6809 can address, so its four 8 KB pieces can be read only through the bank window.
#define GNG_ROMS(g)                                                          \
    const RomModule rom_##g[] = {                                            \
        ROM_REGION(0x18000, MEMREGION_CPU1),                                 \
        ROM_LOAD(#g ".81.0", 0x08000, 0x8000, 0),                            \
        ROM_LOAD(#g ".81.1", 0x04000, 0x4000, 0),                            \
        ROM_LOAD(#g ".81.2", 0x10000, 0x8000, 0),                            \
        ROM_REGION(0x10000, MEMREGION_CPU2),                                 \
        ROM_LOAD(#g ".82.0", 0x00000, 0x8000, 0),                            \
        ROM_REGION(0x04000, MEMREGION_GFX1 | DISPOSE),                       \
        ROM_LOAD(#g ".89.0", 0x00000, 0x4000, 0),                            \
        ROM_REGION(0x18000, MEMREGION_GFX2 | DISPOSE),                       \
        ROM_LOAD(#g ".8a.0", 0x00000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8a.1", 0x04000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8a.2", 0x08000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8a.3", 0x0C000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8a.4", 0x10000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8a.5", 0x14000, 0x4000, 0),                            \
        ROM_REGION(0x18000, MEMREGION_GFX3 | DISPOSE),                       \
        ROM_LOAD(#g ".8b.0", 0x00000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8b.1", 0x04000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8b.2", 0x08000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8b.3", 0x0C000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8b.4", 0x10000, 0x4000, 0),                            \
        ROM_LOAD(#g ".8b.5", 0x14000, 0x4000, 0),                            \
        ROM_LIST_END(),                                                      \
    };

GNG_ROMS(gng)
GNG_ROMS(gnga)
GNG_ROMS(gngt)
GNG_ROMS(makaimur)
GNG_ROMS(makaimuc)
GNG_ROMS(makaimug)
GNG_ROMS(diamond)
#undef GNG_ROMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, maker, year, ports)                                                        \
    extern const GameEntry driver_##name = {"gng", parent, #name, desc, year, maker, &machine_gng, ports, nullptr, \
                                            rom_##name, 0};

// The macro takes maker before year and swaps them for GameEntry. driver_gng comes first because
// five clones take its address as parent; Diamond Run is a root, though it runs on the same
// machine.
VORN_GAME(&driver_root, gng, "Ghosts'n Goblins (World? set 1)", "Capcom", "1985", input_ports_gng)
VORN_GAME(&driver_gng, gnga, "Ghosts'n Goblins (World? set 2)", "Capcom", "1985", input_ports_gng)
VORN_GAME(&driver_gng, gngt, "Ghosts'n Goblins (US)", "Capcom (Taito America license)", "1985", input_ports_gng)
VORN_GAME(&driver_gng, makaimur, "Makai-Mura", "Capcom", "1985", input_ports_makaimur)
VORN_GAME(&driver_gng, makaimuc, "Makai-Mura (Revision C)", "Capcom", "1985", input_ports_makaimur)
VORN_GAME(&driver_gng, makaimug, "Makai-Mura (Revision G)", "Capcom", "1985", input_ports_makaimur)
VORN_GAME(&driver_root, diamond, "Diamond Run", "KH Video", "1989", input_ports_diamond)

#undef VORN_GAME
