// Traverse USA board: a Z80 at 4 MHz, one split 64 x 32 tilemap with the
// sprites between its halves, 128 sprites, and the Irem sound board as
// CPU 2. Traverse USA and MotoRace USA: game entries, machine description,
// maps, graphics layouts, ROM lists and input ports. No checksums are known
// for these files; the loader checks their names and lengths. MotoRace USA
// loads its first program file at 0x10000 and nothing here brings that
// code to 0x0000, so it is flagged as not working.
#include "boardsound/irem.h"
#include "boardvideo/travrusa.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// These tables and one builder function describe the board to the emulator core. make_travrusa
// gathers the memory maps, graphics decode list and video handlers into machine_travrusa, which
// both game entries point to, so a change to it reaches both games. Shared macros write the input
// lists and the common part of the ROM lists, leaving each game its own switch and file names. The
// input handlers in the read map number the ports in the order of the PORT_START entries.
const ReadRange travrusa_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0xD000, 0xD000, read_input_port_0_r},
    {0xD001, 0xD001, read_input_port_1_r},
    {0xD002, 0xD002, read_input_port_2_r},
    {0xD003, 0xD003, read_input_port_3_r},
    {0xD004, 0xD004, read_input_port_4_r},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// Reads and writes of one address can differ: 0xD000 reads input port 0 but takes sound commands,
// and 0xD001 reads port 1 but sets the screen flip. Sprite RAM at 0xC800 has no read range. Its
// 0x200 bytes hold 128 sprites of 4 bytes. The empty entry ends the list.
const WriteRange travrusa_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, travrusa_videoram_w, &travrusa_videoram},
    {0x9000, 0x9000, travrusa_scroll_x_low_w},
    {0xA000, 0xA000, travrusa_scroll_x_high_w},
    {0xC800, 0xC9FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD000, 0xD000, irem_sound_cmd_w},
    {0xD001, 0xD001, travrusa_flipscreen_w},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// All offsets are in bits. In a 16-pixel element the 16 rows of the left half are stored first,
// one byte a row, so the right half of a row lies 16 bytes further on: x = 8 gives 128 and x = 15
// gives 135. Offsets past size keep the type's defaults, since a constexpr object cannot hold
// uninitialised values.
constexpr GraphicsLayout three_planes(uint16_t size, uint32_t total, uint32_t plane, uint32_t increment) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 3;
    l.planeoffset[0] = 2 * plane;
    l.planeoffset[1] = plane;
    l.planeoffset[2] = 0;
    for (uint32_t x = 0; x < size; x++) l.xoffset[x] = x < 8 ? x : 128 + (x - 8);
    for (uint32_t y = 0; y < size; y++) l.yoffset[y] = 8 * y;
    l.charincrement = increment;
    return l;
}

// 0x10000 bits are 0x2000 bytes, so each plane is one ROM file, filled exactly by 1024 characters
// of 8 bytes or 256 sprites of 32 bytes. Plane 0 comes from the file at 0x4000.
constexpr GraphicsLayout char_layout = three_planes(8, 1024, 0x10000, 64);
constexpr GraphicsLayout sprite_layout = three_planes(16, 256, 0x10000, 256);

// Three planes give 8 pens, so 16 colour sets take 128 table entries: characters use 0 to 127 and
// sprites 128 to 255, which together make up the color_table_len of 256.
const GraphicsDecodeEntry travrusa_gfx[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 128, 16},
    {},
};

constexpr MachineDescription make_travrusa() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, travrusa_readmem, travrusa_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = irem_sound_cpu;
    m.frames_per_second = 57.0f;
    m.vblank_duration = 1790;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // The order is lowest and highest x, then lowest and highest y: 240 of the 256 columns are
    // shown, and all 256 lines.
    m.visible_area = {8, 247, 0, 255};
    m.gfxdecodeinfo = travrusa_gfx;
    m.total_colors = 160;
    m.color_table_len = 256;
    m.vh_init_palette = travrusa_palette_from_proms;
    m.vh_start = travrusa_video_start;
    m.vh_update = travrusa_video_update;
    m.sound[0] = irem_sound_slot_ay();
    m.sound[1] = irem_sound_slot_msm();
    return m;
}

using namespace port_templates;

constexpr uint32_t COIN3 = IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(19);

// The inputs are active low, so each idle value equals its mask. Bit 0x10 is a parameter because
// the second coin slot arrives on player 2's port.
#define TRAVRUSA_PLAYER(p, bit10)                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),             \
        bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, bit10),                    \
        bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON2 | p)

// Macros expand where they are used, so TRAVRUSA_PLAYER must stay defined until both input lists
// are written. In the Coinage nibble, 0xA to 0xF mean 16 minus the nibble coins for one credit
// (0xB0 is 5 coins), and 0x2 to 0x7 mean 9 minus the nibble credits for one coin (0x60 is 3
// credits).
#define TRAVRUSA_PORTS_0_3                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, COIN3),             \
        bit(0x08, 0x08, IPT_COIN1), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), TRAVRUSA_PLAYER(IPF_PLAYER1, IPT_UNKNOWN), \
        TRAVRUSA_PLAYER(IPF_PLAYER2, IPT_COIN2), PORT_START, label(0x03, 0x03, "Fuel Reduced on Collision"),   \
        choice(0x03, "Low"), choice(0x02, "Med"), choice(0x01, "Hi"), choice(0x00, "Max"),                     \
        label(0x04, 0x04, "Fuel Consumption"), choice(0x04, "Low"), choice(0x00, "Hi"),                        \
        label(0x08, 0x00, "Allow Continue"), choice(0x00, "Yes"), choice(0x08, "No"),                          \
        label(0xF0, 0xF0, "Coinage"), choice(0xA0, "6 Coins/1 Credit"), choice(0xB0, "5 Coins/1 Credit"),      \
        choice(0xC0, "4 Coins/1 Credit"), choice(0xD0, "3 Coins/1 Credit"), choice(0xE0, "2 Coins/1 Credit"),  \
        choice(0xF0, "1 Coin/1 Credit"), choice(0x70, "1 Coin/2 Credits"), choice(0x60, "1 Coin/3 Credits"),   \
        choice(0x50, "1 Coin/4 Credits"), choice(0x40, "1 Coin/5 Credits"), choice(0x30, "1 Coin/6 Credits"),  \
        choice(0x20, "1 Coin/7 Credits")

#define TRAVRUSA_PORT_4(bit20)                                                                             \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                  \
        label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),                       \
        label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2"),                        \
        label(0x08, 0x08, "Speed Type"), choice(0x08, "M/H"), choice(0x00, "Km/H"),                            \
        label(0x10, 0x10, "Stop Mode", IPF_CHEAT_ONLY), choice(0x10, "Off"), choice(0x00, "On"), bit20,        \
        label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),         \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),         \
        choice(0x00, "On")

#define TITLE label(0x20, 0x20, "Title"), choice(0x20, "Traverse USA"), choice(0x00, "Zippy Race")
#define UNKNOWN_20 label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On")

const InputPortTemplate input_ports_travrusa[] = {TRAVRUSA_PORTS_0_3, TRAVRUSA_PORT_4(TITLE), LIST_END};
const InputPortTemplate input_ports_motorace[] = {TRAVRUSA_PORTS_0_3, TRAVRUSA_PORT_4(UNKNOWN_20), LIST_END};

#undef TRAVRUSA_PLAYER
#undef TRAVRUSA_PORTS_0_3
#undef TRAVRUSA_PORT_4
#undef TITLE
#undef UNKNOWN_20

#define TRAVRUSA_REST(c1, s1, s2, s3)                                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("mr10.1a", 0xF000, 0x1000, 0),                               \
        ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(c1, 0x0000, 0x2000, 0),               \
        ROM_LOAD("mr8.3c", 0x2000, 0x2000, 0), ROM_LOAD("mr9.3a", 0x4000, 0x2000, 0),                          \
        ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(s1, 0x0000, 0x2000, 0),               \
        ROM_LOAD(s2, 0x2000, 0x2000, 0), ROM_LOAD(s3, 0x4000, 0x2000, 0), ROM_REGION(0x0220, MEMREGION_PROMS), \
        ROM_LOAD("mmi6349.ij", 0x0000, 0x0200, 0), ROM_LOAD("tbp18s.2", 0x0100, 0x0020, 0),                    \
        ROM_LOAD("tbp24s10.3", 0x0120, 0x0100, 0), ROM_LIST_END()

const RomModule rom_travrusa[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("zippyrac.000", 0x0000, 0x2000, 0),
    ROM_LOAD("zippyrac.005", 0x2000, 0x2000, 0),
    ROM_LOAD("zippyrac.006", 0x4000, 0x2000, 0),
    ROM_LOAD("zippyrac.007", 0x6000, 0x2000, 0),
    TRAVRUSA_REST("zippyrac.001", "zippyrac.008", "zippyrac.009", "zippyrac.010"),
};

const RomModule rom_motorace[] = {
    ROM_REGION(0x12000, MEMREGION_CPU1),
    ROM_LOAD("mr.cpu", 0x10000, 0x2000, 0),
    ROM_LOAD("mr1.3l", 0x2000, 0x2000, 0),
    ROM_LOAD("mr2.3k", 0x4000, 0x2000, 0),
    ROM_LOAD("mr3.3j", 0x6000, 0x2000, 0),
    TRAVRUSA_REST("mr7.3e", "mr4.3n", "mr5.3m", "mr6.3k"),
};

#undef TRAVRUSA_REST

}  // namespace

MachineDescription machine_travrusa = make_travrusa();

// A const object at namespace scope is local to its file by default; extern gives the entry
// external linkage so that other files can refer to it.
extern const GameEntry driver_travrusa = {"travrusa", &driver_root, "travrusa", "Traverse USA / Zippy Race", "1983",
                                          "Irem", &machine_travrusa, input_ports_travrusa, nullptr, rom_travrusa, 6};
extern const GameEntry driver_motorace = {"travrusa", &driver_travrusa, "motorace", "MotoRace USA", "1983",
                                          "Irem (Williams license)", &machine_travrusa, input_ports_motorace, nullptr,
                                          rom_motorace, 6 | GAME_BROKEN};
