// Mad Motor (1989): a 68000 at 12 MHz (level 6 once a frame), three tile-map
// playfields and the Data East sprite generator, a 1,024-colour palette in
// RAM, and the Data East HuC6280 sound board. Game entry, machine, maps,
// graphics layouts, input ports and ROM list.
//
// No file names are known for the set: every file is named
// "madmotor.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/madmotor.h"

#include "boardlogic/madmotor.h"
#include "boardsound/decosnd.h"
#include "boardvideo/madmotor.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes one game to the emulator as data: two memory maps, graphics layouts, input ports, a
// ROM list and the entry that ties them together. make_madmotor assembles the machine, and
// driver_madmotor holds its address beside the ports, the ROM list and the game's init function.
// The maps route 68000 accesses to playfield, palette, control and sound handlers, and the write
// map also names the RAM pointers that the handlers and the video code share. Layouts, ROM region
// sizes and colour bases depend on each other, so a change to one has to be carried through the
// rest.
const ReadRange madmotor_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x184000, 0x1847FF, madmotor_pf1_rowscroll_r},
    {0x188000, 0x189FFF, madmotor_pf1_data_r},
    {0x198000, 0x1987FF, madmotor_pf2_data_r},
    {0x1A4000, 0x1A4FFF, madmotor_pf3_data_r},
    {0x18C000, 0x18C001, MAP_NOP},
    {0x19C000, 0x19C001, MAP_NOP},
    {0x3E0000, 0x3E3FFF, MAP_BANK1},
    {0x3E8000, 0x3E87FF, MAP_BANK2},
    {0x3F0000, 0x3F07FF, read_palette_ram_word_r},
    {0x3F8000, 0x3F800F, madmotor_controls_r},
    {},
};

// Only this map carries the RAM pointers, so it and the read map must keep the same bank and
// address range for each RAM. Palette RAM spans 0x800 bytes, that is 1,024 words, one for each
// colour of the machine. The three playfield control blocks have no entry in the read map.
const WriteRange madmotor_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x18C000, 0x18C001, MAP_NOP},
    {0x180000, 0x18001F, madmotor_pf1_control_w},
    {0x184000, 0x1847FF, madmotor_pf1_rowscroll_w, &madmotor_pf1_rowscroll},
    {0x188000, 0x189FFF, madmotor_pf1_data_w, &madmotor_pf1_data},
    {0x190000, 0x19001F, madmotor_pf2_control_w},
    {0x198000, 0x1987FF, madmotor_pf2_data_w, &madmotor_pf2_data},
    {0x1A0000, 0x1A001F, madmotor_pf3_control_w},
    {0x1A4000, 0x1A4FFF, madmotor_pf3_data_w, &madmotor_pf3_data},
    {0x3E0000, 0x3E3FFF, MAP_BANK1, &madmotor_ram},
    {0x3E8000, 0x3E87FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x3F0000, 0x3F07FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x3FC004, 0x3FC005, madmotor_sound_w},
    {},
};

// Four planes, most significant first.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total, const uint32_t (&planes)[4]) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // Any size other than 8 takes the 16-pixel branch. The 8-pixel case fills just the first eight
    // offsets and leaves the others at their defaults.
    if (size == 8) {
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
        l.charincrement = 64;
    } else {
        // Offsets count bits. The left half of a 16-pixel tile comes from the second 16 bytes and
        // the right half from the first, so row 3 starts at bit 128 + 24 = 152 and its ninth pixel
        // is at bit 24.
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
        for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
        l.charincrement = 256;
    }
    return l;
}
// One plane takes 4,096 x 64 = 0x40000 bits, so four planes fill the 0x20000 bytes of GFX1
// exactly. The total, the plane offsets and the region size must change together.
constexpr GraphicsLayout charlayout = make_layout(8, 4096, {0xC0000, 0x40000, 0x80000, 0});
constexpr GraphicsLayout tilelayout_a = make_layout(16, 2048, {0x180000, 0x80000, 0x100000, 0});
constexpr GraphicsLayout tilelayout_b = make_layout(16, 4096, {0x300000, 0x100000, 0x200000, 0});
// Here the planes run straight down from the last quarter, while the other three layouts swap the
// middle two. One plane is 8,192 x 256 = 0x200000 bits.
constexpr GraphicsLayout spritelayout = make_layout(16, 8192, {0x600000, 0x400000, 0x200000, 0});

// Each set has 16 colour codes of 16 pens, so it covers 256 colours. Starting at 0, 512, 768 and
// 256, the four sets fill the 1,024 colours without overlap.
const GraphicsDecodeEntry madmotor_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout_a, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout_b, 768, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &spritelayout, 256, 16},
    {},
};

MachineDescription make_madmotor() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, madmotor_readmem, madmotor_writemem, nullptr, nullptr,
                       interrupt_gen_level6, 1, nullptr, 0, nullptr};
    // The sound board's parts are put into m by this call, so only the main CPU's slot is filled
    // by hand.
    deco_install_sound_board(m, deco_h6280_board_madmotor);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = madmotor_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = madmotor_video_start;
    m.vh_update = madmotor_draw_screen;
    return m;
}

}  // namespace

// The game entry below stores only the address of this object, so it does not depend on the
// contents being built first.
MachineDescription machine_madmotor = make_madmotor();

using namespace port_templates;

// Inputs rest at 1 and read 0 when active. The start type is passed whole because it already names
// its player.
#define PLAYER(pl, start)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),              \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNUSED), \
        bit(0x80, 0x80, (start))
// The parameter names give the three-bit switch value, and the caller passes it shifted into its
// field: for Coin B, v5 is 5 << 3 = 0x28, "1 Coin/3 Credits".
#define COINS(m, v0, v1, v7, v6, v5, v4, v3, v2)                                                                  \
    choice(v0, "3 Coins/1 Credit"), choice(v1, "2 Coins/1 Credit"), choice(v7, "1 Coin/1 Credit"),               \
        choice(v6, "1 Coin/2 Credits"), choice(v5, "1 Coin/3 Credits"), choice(v4, "1 Coin/4 Credits"),          \
        choice(v3, "1 Coin/5 Credits"), choice(v2, "1 Coin/6 Credits")
// A set bit selects the first text and a clear bit the second; d is the default, so mask 0x80 with
// d = 0x00 starts at "On".
#define SWITCH(m, d, name, off, on) label(m, d, name), choice(m, off), choice(0x00, on)

// The extern declaration in the header gives this const array external linkage. The vertical blank
// bit rests at 0, unlike the coin and player bits.
const InputPortTemplate input_ports_madmotor[] = {
    PLAYER(IPF_PLAYER1, IPT_START1),
    PLAYER(IPF_PLAYER2, IPT_START2),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x00, IPT_VBLANK), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"), COINS(0x07, 0x00, 0x01, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02),
    label(0x38, 0x38, "Coin B"), COINS(0x38, 0x00, 0x08, 0x38, 0x30, 0x28, 0x20, 0x18, 0x10),
    SWITCH(0x40, 0x40, "Flip Screen", "Off", "On"),
    SWITCH(0x80, 0x00, "Unknown", "Off", "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x08, "Easy"), choice(0x0C, "Normal"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    SWITCH(0x10, 0x00, "Unknown", "Off", "On"),
    SWITCH(0x20, 0x00, "Unknown", "Off", "On"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    SWITCH(0x80, 0x00, "Demo Sounds", "Off", "On"),
    LIST_END,
};

#undef PLAYER
#undef COINS
#undef SWITCH

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The two program files fill alternate bytes, the first the even addresses and the second the odd
// ones, which on a 68000 are the high and low halves of each word.
const RomModule rom_madmotor[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("madmotor.81.0", 0x00000, 0x40000 | ALT, 0),
    ROM_LOAD("madmotor.81.1", 0x00001, 0x40000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("madmotor.82.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX1),
    ROM_LOAD("madmotor.89.0", 0x00000, 0x20000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2),
    ROM_LOAD("madmotor.8a.0", 0x00000, 0x40000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX3),
    ROM_LOAD("madmotor.8b.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("madmotor.8c.0", 0x00000, 0x100000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("madmotor.92.0", 0x00000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND2),
    ROM_LOAD("madmotor.93.0", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_madmotor = {"madmotor", &driver_root, "madmotor", "Mad Motor", "1989", "Mitchell",
                                          &machine_madmotor, input_ports_madmotor, madmotor_game_init, rom_madmotor,
                                          0};
