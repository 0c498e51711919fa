// Bank Panic board: a Z80 with a scrolling foreground and a background
// layer, a two-way priority, and three SN76496. No checksums are known for
// these files; the loader checks their names and lengths.
#include "boardvideo/appoooh.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/appoooh.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the board as constant tables and joins them into one machine and one game entry. The
// Z80's memory and port maps route its accesses to the shared video code, the three sound chips
// and the input ports. The write map also hands the video code pointers to its RAM, while the
// layouts turn ROM bits into characters whose colours come from a shared 256-entry table.
// make_bankp gathers these by address, and the entry at the end adds the inputs and the ROM list.
const ReadRange bankp_readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM}, {0xE000, 0xE7FF, MAP_RAM}, {0xF000, 0xFFFF, MAP_RAM}, {}};

const WriteRange bankp_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xF000, 0xF3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xF400, 0xF7FF, generic_colorram_w, &colorram},
    {0xF800, 0xFBFF, bankp_bg_videoram_w, &appoooh_bg_videoram},
    {0xFC00, 0xFFFF, bankp_bg_colorram_w, &appoooh_bg_colorram},
    {},
};

// Port numbers and input indexes part ways at the end: port 4 returns input port 3, the DIP
// switches, and port 3 has no row.
const PortReadRange bankp_readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x01, 0x01, read_input_port_1_r},
    {0x02, 0x02, read_input_port_2_r},
    {0x04, 0x04, read_input_port_3_r},
    {},
};

const PortWriteRange bankp_writeport[] = {
    {0x00, 0x00, SN76496_data_0_w}, {0x01, 0x01, SN76496_data_1_w}, {0x02, 0x02, SN76496_data_2_w},
    {0x05, 0x05, bankp_scroll_w},   {0x07, 0x07, bankp_out_w},      {},
};

constexpr GraphicsLayout fg_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Offsets are in bits. The left four pixels come from byte 8 of the 16-byte character and the
    // right four from byte 0, in descending bit order. The leftmost pixel of row 0 takes bit 67
    // for one plane and 67 + 4 = 71 for the other.
    constexpr uint32_t xs[8] = {67, 66, 65, 64, 3, 2, 1, 0};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 8u * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout bg_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 2048;
    l.planes = 3;
    l.planeoffset[0] = 0;
    // Each plane fills its own third of the region: 2048 characters of 64 bits are 131072 bits, or
    // 0x4000 bytes, and three of them make the 0xC000 bytes loaded.
    l.planeoffset[1] = 131072;
    l.planeoffset[2] = 262144;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(7 - i), l.yoffset[i] = 8u * i;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout bankp_fg_layout = fg_layout();
constexpr GraphicsLayout bankp_bg_layout = bg_layout();

// The two layers split the colour table without overlap: 32 sets of 4 pens use entries 0 to 127,
// and 16 sets of 8 pens use 128 to 255. Changing a count here means changing color_table_len too.
const GraphicsDecodeEntry bankp_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &bankp_fg_layout, 0, 32},
    {MEMREGION_GFX2, 0, &bankp_bg_layout, 128, 16},
    {},
};

const SN76496Config bankp_sn76496_interface = {3, {3867120, 3867120, 3867120}, {100, 100, 100}};

constexpr MachineDescription make_bankp() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3867120, bankp_readmem, bankp_writemem, bankp_readport, bankp_writeport,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {24, 247, 16, 239};
    m.gfxdecodeinfo = bankp_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 256;
    m.vh_init_palette = bankp_palette_from_prom;
    m.vh_start = bankp_video_start;
    m.vh_stop = bankp_video_stop;
    m.vh_update = bankp_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SN76496, &bankp_sn76496_interface};
    return m;
}

using namespace port_templates;

// Active high: the bit rests at 0 and reads 1 while pressed.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type) { return bit(mask, 0x00, type); }

// Both player ports share one layout except for bits 5 and 6, which carry the coins in the first
// and the start buttons in the second.
#define BANKP_PLAYER(p, bit5, bit6)                                                                            \
    PORT_START, hi(0x01, IPT_UNKNOWN), hi(0x02, IPT_JOYSTICK_RIGHT | (p)), hi(0x04, IPT_UNKNOWN),                \
        hi(0x08, IPT_JOYSTICK_LEFT | (p)), hi(0x10, IPT_BUTTON1 | (p)), hi(0x20, bit5), hi(0x40, bit6),          \
        hi(0x80, IPT_BUTTON2 | (p))

}  // namespace

// Order matters, since each PORT_START opens the next index and bankp_readport picks ports by
// index.
const InputPortTemplate input_ports_bankp[] = {
    BANKP_PLAYER(IPF_PLAYER1, IPT_COIN1, IPT_COIN2),
    BANKP_PLAYER(IPF_PLAYER2, IPT_START1, IPT_START2),
    PORT_START,
    hi(0x01, IPT_BUTTON3),
    hi(0x02, IPT_BUTTON3 | IPF_PLAYER2),
    hi(0x04, IPT_COIN3),
    hi(0xF8, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x00, "Coin A/B"),
    choice(0x03, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    label(0x04, 0x00, "Coin C"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    label(0x08, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x08, "4"),
    label(0x10, 0x00, "Bonus Life"),
    choice(0x00, "70K 200K 500K ..."),
    choice(0x10, "100K 400K 800K ..."),
    label(0x20, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x20, "Hard"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),
    LIST_END,
};

#undef BANKP_PLAYER

MachineDescription machine_bankp = make_bankp();

namespace {

// The program file ends at 0xDFFF, exactly where the ROM rows of the memory maps end.
const RomModule rom_bankp[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("bankp.81.0", 0x0000, 0xE000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("bankp.89.0", 0x0000, 0x4000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("bankp.8a.0", 0x0000, 0xC000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("bankp.91.0", 0x0000, 0x0220, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is private to its file by default; extern lets other files
// refer to this entry.
extern const GameEntry driver_bankp = {"bankp", &driver_root, "bankp", "Bank Panic", "1984", "Sega", &machine_bankp,
                                       input_ports_bankp, nullptr, rom_bankp, 0x0};
