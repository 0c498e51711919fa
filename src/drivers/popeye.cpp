// The Popeye board: a Z80 at 30 frames a second, two NMIs a frame, on a
// 512 x 480 screen with a nibble-RAM block background, doubled characters and
// up to 159 sprites, and an AY-3-8910 whose two ports carry the dip switches.
#include "drivers/popeye.h"

#include "boardvideo/popeye.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {
// Three sets share the one-Z80 machine described here, and two small handlers multiplex its
// switches through the sound chip. The game writes a register number to I/O port 0 and data to
// port 1; data for the chip's port B ends up in dsw_select. A later read of I/O port 3, with port
// A as the chosen register, returns the coinage switches plus the selected bit of input port 4.
// Reading that whole bank therefore takes eight rounds, the select first in each. The write map's
// pointers hand the video memory to the video code.
int32_t dsw_select = 0;  // outlives games
}  // namespace

// The shift moves the selected switch up to bit 7 and the mask drops its neighbours: with select
// 3, bit 3 of port 4 moves up by 4. The OR relies on port 3 leaving bit 7 clear, and its list
// defines bits 0 to 3 only.
uint32_t popeye_dsw_r(uint32_t) {
    return (read_input_port(3) | ((read_input_port(4) << (7 - dsw_select)) & 0x80)) & 0xFF;
}
// Writing 0x0A selects 5. The mask limits the result to 0 to 7, which keeps the shift in
// popeye_dsw_r from going negative.
void popeye_dsw_select_w(uint32_t, uint32_t data) { dsw_select = static_cast<int32_t>((data & 0x0E) >> 1); }
void popeye_board_reset_for_test() { dsw_select = 0; }

namespace {

const ReadRange popeye_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {0x8C00, 0x8E7F, MAP_RAM}, {0x8F00, 0x8FFF, MAP_RAM}, {},
};
// Sprite memory starts at 0x8C04, just past the scroll and palette registers, and its 0x27C bytes
// are 636, or four for each of the 159 sprites.
const WriteRange popeye_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8C00, 0x8C01, MAP_RAM, &popeye_scroll},
    {0x8C03, 0x8C03, popeye_palette_reg_w, &popeye_palette_register},
    {0x8C04, 0x8E7F, MAP_RAM, &spriteram, &spriteram_size},
    {0x8F00, 0x8FFF, MAP_RAM},
    {0xA000, 0xA3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xA400, 0xA7FF, generic_colorram_w, &colorram},
    {0xC000, 0xCFFF, popeye_background_w, &popeye_background_ram, &popeye_background_size},
    {},
};
// Ports 0 to 2 read inputs directly. Port 3 returns whichever chip register was last addressed
// through write port 0, so that write has to come first.
const PortReadRange popeye_readport[] = {{0x00, 0x00, read_input_port_0_r},
                                         {0x01, 0x01, read_input_port_1_r},
                                         {0x02, 0x02, read_input_port_2_r},
                                         {0x03, 0x03, AY8910_data_0_r},
                                         {}};
const PortWriteRange popeye_writeport[] = {{0x00, 0x00, AY8910_address_0_w}, {0x01, 0x01, AY8910_data_0_w}, {}};

// Each 8 x 8 character is shown doubled in both directions.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = 256;
    l.planes = 1;
    l.planeoffset[0] = 0;
    // Halving i repeats each source bit and row: pixels 0 and 1 both use bit offset 7, pixels 14
    // and 15 offset 0.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = 7 - i / 2, l.yoffset[i] = 8 * (i / 2);
    // Counts the stored size, 8 bytes, and not the doubled one; 256 characters take the region's
    // 0x0800 bytes.
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 0;
    // 131072 bits is 0x4000 bytes, so the second plane comes from the last two of the four sprite
    // files.
    l.planeoffset[1] = 131072;
    // The left eight pixels come from the file 0x2000 bytes on, the right eight from the first.
    // Rows are stored bottom up, so the top left pixel of sprite 0 is at 65543 + 120 = 65663, the
    // last bit of byte 0x200F.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 65543 - i, l.xoffset[8 + i] = 7 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 120 - 8 * i;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout popeye_charlayout = make_charlayout();
constexpr GraphicsLayout popeye_spritelayout = make_spritelayout();
// Characters use 16 sets of two pens, entries 0 to 31. Sprites follow with 64 sets of four, ending
// at 287, which gives the colour table its length of 288.
const GraphicsDecodeEntry popeye_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &popeye_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &popeye_spritelayout, 32, 64},
    {},
};

// The position of each handler decides its role: the switch read belongs to port A, the select
// write to port B.
const AY8910Config popeye_ay8910_interface = {1, 2000000, {40}, {popeye_dsw_r}, {}, {}, {popeye_dsw_select_w}};

constexpr MachineDescription make_popeye() {
    MachineDescription m;
    // Two interrupts in a frame at 30 frames a second make 60 NMIs a second, about 66,667 cycles
    // apart.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, popeye_readmem, popeye_writemem, popeye_readport, popeye_writeport,
                       interrupt_gen_nmi, 2, nullptr, 0, nullptr};
    m.frames_per_second = 30.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 480;
    m.visible_area = {0, 511, 16, 463};
    m.gfxdecodeinfo = popeye_gfxdecodeinfo;
    m.total_colors = 304;
    m.color_table_len = 288;
    m.vh_init_palette = popeye_palette_from_proms;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = popeye_video_start;
    m.vh_stop = popeye_video_stop;
    m.vh_update = popeye_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &popeye_ay8910_interface};
    return m;
}

}  // namespace

MachineDescription machine_popeye = make_popeye();

namespace {
using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

#define SPARE(mask) bit(mask, 0, IPT_UNKNOWN)
// Inputs here are active high: the default is 0 and a pressed control sets its bit. Player one
// passes 0, which adds no flag.
#define POPEYE_STICK(p)                                                                                       \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT | WAY4 | p), bit(0x02, 0, IPT_JOYSTICK_LEFT | WAY4 | p),      \
        bit(0x04, 0, IPT_JOYSTICK_UP | WAY4 | p), bit(0x08, 0, IPT_JOYSTICK_DOWN | WAY4 | p),                 \
        bit(0x10, 0, IPT_BUTTON1 | p), SPARE(0x20), SPARE(0x40), SPARE(0x80)

// Ports 3 and 4 are reached through the sound chip, not the Z80's port map. Port 4 defaults to
// 0x01 + 0x0C + 0x30 = 0x3D, so selects 0, 2, 3, 4 and 5 return a set bit 7.
const InputPortTemplate input_ports_popeye[] = {
    POPEYE_STICK(0),
    POPEYE_STICK(P2),
    PORT_START,
    SPARE(0x01), SPARE(0x02), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2), SPARE(0x10),
    bit(0x20, 0, IPT_COIN3), bit(0x40, 0, IPT_COIN2), bit(0x80, 0, IPT_COIN1),
    PORT_START,
    label(0x0F, 0x0F, "Coinage"), choice(0x03, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x02, "2 Coins/5 Credits"),
    choice(0x0A, "1 Coin/3 Credits"), choice(0x09, "1 Coin/4 Credits"), choice(0x05, "1 Coin/5 Credits"),
    choice(0x08, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x03, "1"), choice(0x02, "2"), choice(0x01, "3"), choice(0x00, "4"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Easy"), choice(0x08, "Medium"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "40000"), choice(0x20, "60000"), choice(0x10, "80000"),
    choice(0x00, "None"),
    label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    LIST_END,
};
#undef POPEYE_STICK
#undef SPARE

namespace {

#define POPEYE_CPU(a, b, c, d)                                                                              \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x2000, 0), ROM_LOAD(b, 0x2000, 0x2000, 0),    \
        ROM_LOAD(c, 0x4000, 0x2000, 0), ROM_LOAD(d, 0x6000, 0x2000, 0)
// Only the second half of v-5n is kept: both halves load at 0.
#define POPEYE_GFX                                                                                          \
    ROM_REGION(0x0800, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("v-5n", 0x0000, 0x0800, 0),            \
        ROM_CONTINUE(0x0000, 0x0800), ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE),               \
        ROM_LOAD("v-1e", 0x0000, 0x2000, 0), ROM_LOAD("v-1f", 0x2000, 0x2000, 0),                           \
        ROM_LOAD("v-1j", 0x4000, 0x2000, 0), ROM_LOAD("v-1k", 0x6000, 0x2000, 0)
#define POPEYE_PROMS                                                                                        \
    ROM_REGION(0x0340, MEMREGION_PROMS), ROM_LOAD("prom-cpu.4a", 0x0000, 0x0020, 0),                        \
        ROM_LOAD("prom-cpu.3a", 0x0020, 0x0020, 0), ROM_LOAD("prom-cpu.5b", 0x0040, 0x0100, 0),             \
        ROM_LOAD("prom-cpu.5a", 0x0140, 0x0100, 0), ROM_LOAD("prom-vid.7j", 0x0240, 0x0100, 0)

const RomModule rom_popeye[] = {POPEYE_CPU("c-7a", "c-7b", "c-7c", "c-7e"), POPEYE_GFX, POPEYE_PROMS, ROM_LIST_END()};
const RomModule rom_popeye2[] = {POPEYE_CPU("7a", "7b", "7c", "7e"), POPEYE_GFX, POPEYE_PROMS, ROM_LIST_END()};
// The small file at 0xE000 must directly follow POPEYE_CPU, because a load goes into the region
// opened last. This set brings its own four PROM files and has no counterpart to prom-vid.7j,
// hence the shorter region.
const RomModule rom_popeyebl[] = {
    POPEYE_CPU("po1", "po2", "po3", "po4"),
    ROM_LOAD("po_d1-e1.bin", 0xE000, 0x0020, 0),
    POPEYE_GFX,
    ROM_REGION(0x0240, MEMREGION_PROMS),
    ROM_LOAD("popeye.pr1", 0x0000, 0x0020, 0),
    ROM_LOAD("popeye.pr2", 0x0020, 0x0020, 0),
    ROM_LOAD("popeye.pr3", 0x0040, 0x0100, 0),
    ROM_LOAD("popeye.pr4", 0x0140, 0x0100, 0),
    ROM_LIST_END(),
};
#undef POPEYE_CPU
#undef POPEYE_GFX
#undef POPEYE_PROMS

}  // namespace

extern const GameEntry driver_popeye = {"popeye", &driver_root, "popeye", "Popeye (set 1)", "1982?", "Nintendo",
                                        &machine_popeye, input_ports_popeye, nullptr, rom_popeye,
                                        GAME_BROKEN | GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_popeye2 = {"popeye", &driver_popeye, "popeye2", "Popeye (set 2)", "1982?", "Nintendo",
                                         &machine_popeye, input_ports_popeye, nullptr, rom_popeye2,
                                         GAME_BROKEN | GAME_NO_COCKTAIL_FLIP};
// Runs on the same machine as the other two sets but does not carry their GAME_BROKEN flag.
extern const GameEntry driver_popeyebl = {"popeye", &driver_popeye, "popeyebl", "Popeye (bootleg)", "1982?",
                                          "bootleg", &machine_popeye, input_ports_popeye, nullptr, rom_popeyebl,
                                          GAME_NO_COCKTAIL_FLIP};
