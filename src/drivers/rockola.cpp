// Sasuke vs. Commander, Satan of Saturn, Vanguard, Fantasy, Pioneer Balloon
// and Nibbler: the SNK and Rock-ola 6502 board. No checksums are known for
// these files; the loader checks names and lengths.
#include "drivers/rockola.h"

#include "boardsound/rockola.h"
#include "boardvideo/mc6845.h"
#include "boardvideo/rockola.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Builds machines for a family of 6502 boards from shared parts: this block of video RAM rows,
// per-board maps around it, three character layouts and a Board record that make_machine turns
// into a full description. Writes to the character RAM go through rockola_char_ram_w, because
// those characters can change while the game runs. Input lists are put together from switch and
// control macros, ROM lists from region macros. The game entries at the end pair a machine with an
// input list and a ROM list, and these need not carry the same name.
#define VIDEO_RAM_ROWS                                                                                          \
    {0x0000, 0x03FF, MAP_RAM}, {0x0400, 0x07FF, MAP_RAM, &rockola_fg_videoram},                                \
        {0x0800, 0x0BFF, generic_videoram_w, &videoram, &videoram_size}, {0x0C00, 0x0FFF, generic_colorram_w, &colorram}, \
        {0x1000, 0x1FFF, rockola_char_ram_w, &rockola_char_ram}

// Serves Satan of Saturn as well. The ROM rows match the two program files, 0x5800 bytes from
// 0x4000 and 0x800 from 0xF800. The upper one is needed because a 6502 fetches its reset and
// interrupt vectors from 0xFFFA-0xFFFF.
const ReadRange sasuke_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},          {0x4000, 0x97FF, MAP_ROM},          {0xB004, 0xB004, read_input_port_0_r},
    {0xB005, 0xB005, read_input_port_1_r}, {0xB006, 0xB006, read_input_port_2_r}, {0xB007, 0xB007, read_input_port_3_r},
    {0xF800, 0xFFFF, MAP_ROM},          {},
};
// The MC6845 takes a register number at 0x3000 and then its value at 0x3001. There are no sound
// rows, in line with the sound flag being false for this machine.
const WriteRange sasuke_writemem[] = {
    VIDEO_RAM_ROWS,
    {0x3000, 0x3000, MC6845_register_index_w},
    {0x3001, 0x3001, MC6845_register_value_w},
    {0x4000, 0x97FF, MAP_ROM},
    {0xB002, 0xB002, satansat_control_w},
    {0xB003, 0xB003, satansat_bgcolor_w},
    {},
};
// Sasuke's rows plus the two sound ports at 0xB000 and 0xB001; a change to the common rows has to
// be made in both tables.
const WriteRange satansat_writemem[] = {
    VIDEO_RAM_ROWS,
    {0x3000, 0x3000, MC6845_register_index_w},
    {0x3001, 0x3001, MC6845_register_value_w},
    {0x4000, 0x97FF, MAP_ROM},
    {0xB000, 0xB000, satansat_sound_a_w},
    {0xB001, 0xB001, satansat_sound_b_w},
    {0xB002, 0xB002, satansat_control_w},
    {0xB003, 0xB003, satansat_bgcolor_w},
    {},
};

// The row at 0xF000 holds a second copy of the program ROM at 0x8000, placed there by ROM_RELOAD,
// which supplies the 6502 vectors.
const ReadRange vanguard_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},          {0x3104, 0x3104, read_input_port_0_r}, {0x3105, 0x3105, read_input_port_1_r},
    {0x3106, 0x3106, read_input_port_2_r}, {0x3107, 0x3107, read_input_port_3_r}, {0x4000, 0xBFFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},          {},
};
// The scroll registers are plain RAM seen through pointers, so a write runs no handler and the
// video code finds the latest value when it looks. Video control has its own port at 0x3103, where
// Fantasy's page has a third sound port.
const WriteRange vanguard_writemem[] = {
    VIDEO_RAM_ROWS,
    {0x3000, 0x3000, MC6845_register_index_w},
    {0x3001, 0x3001, MC6845_register_value_w},
    {0x3100, 0x3100, vanguard_sound_a_w},
    {0x3101, 0x3101, vanguard_sound_b_w},
    {0x3103, 0x3103, rockola_video_control_w},
    {0x3200, 0x3200, MAP_RAM, &rockola_scroll_x},
    {0x3300, 0x3300, MAP_RAM, &rockola_scroll_y},
    {0x4000, 0xBFFF, MAP_ROM},
    {},
};

// Fantasy and Pioneer Balloon: the same rows at their own page (0x2000 or
// 0xB000) and ROM up to `rom_end`.
#define FANTASY_MAPS(name, page, rom_end)                                                                       \
    const ReadRange name##_readmem[] = {                                                                        \
        {0x0000, 0x1FFF, MAP_RAM},                                                                              \
        {page + 0x104, page + 0x104, read_input_port_0_r},                                                      \
        {page + 0x105, page + 0x105, read_input_port_1_r},                                                      \
        {page + 0x106, page + 0x106, read_input_port_2_r},                                                      \
        {page + 0x107, page + 0x107, read_input_port_3_r},                                                      \
        {0x3000, rom_end, MAP_ROM},                                                                             \
        {0xFFFA, 0xFFFF, MAP_ROM},                                                                              \
        {},                                                                                                     \
    };                                                                                                          \
    const WriteRange name##_writemem[] = {                                                                      \
        VIDEO_RAM_ROWS,                                                                                         \
        {page, page, MC6845_register_index_w},                                                                  \
        {page + 1, page + 1, MC6845_register_value_w},                                                          \
        {page + 0x100, page + 0x100, fantasy_sound_a_w},                                                        \
        {page + 0x101, page + 0x101, fantasy_sound_b_w},                                                        \
        {page + 0x103, page + 0x103, fantasy_sound_c_w},                                                        \
        {page + 0x200, page + 0x200, MAP_RAM, &rockola_scroll_x},                                               \
        {page + 0x300, page + 0x300, MAP_RAM, &rockola_scroll_y},                                               \
        {0x3000, rom_end, MAP_ROM},                                                                             \
        {},                                                                                                     \
    };

// The inputs land at 0x2104-0x2107 for Fantasy and 0xB104-0xB107 for Pioneer Balloon. The second
// game's ROM stops at 0x9FFF, so its register page at 0xB000 stays clear of it. Both expansions
// must come before VIDEO_RAM_ROWS is undefined, since the name is replaced here and not where
// FANTASY_MAPS is defined.
FANTASY_MAPS(fantasy, 0x2000, 0xBFFF)
FANTASY_MAPS(pballoon, 0xB000, 0x9FFF)

#undef FANTASY_MAPS
#undef VIDEO_RAM_ROWS

constexpr GraphicsLayout char_layout(uint32_t total, uint32_t plane0, uint32_t plane1) {
    // A character takes eight bytes in each plane, one per row. The plane arguments are bit
    // offsets, so 256 characters need planes 256 * 64 = 16384 bits (0x800 bytes) apart and 512
    // characters need 32768.
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = total, l.planes = 2;
    l.planeoffset[0] = plane0, l.planeoffset[1] = plane1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// layout_a and layout_b read the same 0x1000 bytes with the planes exchanged, which swaps pixel
// values 1 and 2. layout_c covers 0x2000 bytes with twice as many characters.
constexpr GraphicsLayout layout_a = char_layout(256, 16384, 0);
constexpr GraphicsLayout layout_b = char_layout(256, 0, 16384);
constexpr GraphicsLayout layout_c = char_layout(512, 0, 32768);

// Set 0 decodes the character RAM (CPU memory from 0x1000) once at start;
// the video update decodes single characters again when they change.
const GraphicsDecodeEntry sasuke_gfxdecodeinfo[] = {
    {0, 0x1000, &layout_a, 0, 4}, {int(MEMREGION_GFX1), 0, &layout_a, 16, 4}, {}};
// Two planes give four colours per code, so four codes use 0-15 for set 0 and 16-31 for set 1, the
// whole small palette.
const GraphicsDecodeEntry satansat_gfxdecodeinfo[] = {
    {0, 0x1000, &layout_b, 0, 4}, {int(MEMREGION_GFX1), 0, &layout_b, 16, 4}, {}};
// Eight codes per set take 0-31 and 32-63, which calls for the 64-colour palette and so for
// small_palette to be false.
const GraphicsDecodeEntry vanguard_gfxdecodeinfo[] = {
    {0, 0x1000, &layout_b, 0, 8}, {int(MEMREGION_GFX1), 0, &layout_b, 32, 8}, {}};
// Also used by Pioneer Balloon. Just the ROM set has 512 characters; the character RAM at
// 0x1000-0x1FFF has room for 256.
const GraphicsDecodeEntry fantasy_gfxdecodeinfo[] = {
    {0, 0x1000, &layout_b, 0, 8}, {int(MEMREGION_GFX1), 0, &layout_c, 32, 8}, {}};

// Holds what differs between the boards. The machines below fill it by position, so a new or moved
// field has to be followed in each of them; the two flags at the end could change places without a
// compile error.
struct Board {
    int32_t clock;
    const ReadRange* read;
    const WriteRange* write;
    // make_machine asks for two calls of this per frame, so it cannot be taken for a once-a-frame
    // event.
    InterruptGeneratorFn vblank;
    int max_y_offset;  // visible y from this line, 224 lines
    const GraphicsDecodeEntry* decode;
    // Chooses more than the palette size: the palette initialiser, the dirty-line attribute and
    // the screen update routine follow it too.
    bool small_palette;
    bool sound;
};

// Being constexpr, it can take the Board values written in place below and build the description
// without start-up code. Fields it does not set keep their defaults.
constexpr MachineDescription make_machine(const Board& b) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, b.clock, b.read, b.write, nullptr, nullptr, b.vblank, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, b.max_y_offset, b.max_y_offset + 223};
    m.gfxdecodeinfo = b.decode;
    m.total_colors = b.small_palette ? 32 : 64;
    m.color_table_len = b.small_palette ? 32 : 64;
    m.vh_init_palette = b.small_palette ? satansat_palette_init : vanguard_palette_init;
    m.video_attributes = b.small_palette ? VIDEO_DIRTY_LINES : 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = b.small_palette ? satansat_video_update : vanguard_video_update;
    // Without sound the slot keeps its default, and the ROM list then needs no sound region, as
    // with Sasuke.
    if (b.sound) m.sound[0] = SoundSlot{SOUND_CUSTOM, &rockola_custom_interface};
    return m;
}

using namespace port_templates;

// Turns a coin key into a short pulse, so holding it down does not keep the coin line active.
constexpr uint32_t COIN_PULSE = IPF_IMPULSE | ipf_impulse_length(1);

#define SASUKE_COIN_PORT                                                                                        \
    PORT_START, bit(0x01, 0x00, IPT_COIN1 | COIN_PULSE), bit(0x0E, 0x00, IPT_UNUSED), bit(0xF0, 0x00, IPT_UNKNOWN)
// The upright value is also the default, and cocktail is the same bit inverted: (0x01, 0x01) gives
// upright 1 and cocktail 0, while (0x08, 0x00) gives upright 0 and cocktail 8.
#define CABINET(m, upright) label(m, upright, "Cabinet"), choice(upright, "Upright"), choice(upright ^ (m), "Cocktail")
#define UNKNOWN_DIP(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")
// The two-bit field has a fourth value, 0x30, which is not offered.
#define LIVES_345 label(0x30, 0x00, "Lives"), choice(0x00, "3"), choice(0x10, "4"), choice(0x20, "5")
#define RAM_TEST label(0x80, 0x00, "RAM Test"), choice(0x00, "Off"), choice(0x80, "On")
// Vanguard-style controls, all active high: buttons in bits 0-3 (or nothing).
#define VANGUARD_PLAYER(p, b3, b4, b2, b1)                                                                      \
    PORT_START, bit(0x01, 0x00, (b3) | (p)), bit(0x02, 0x00, (b4) | (p)), bit(0x04, 0x00, (b2) | (p)),          \
        bit(0x08, 0x00, (b1) | (p)), bit(0x10, 0x00, IPT_JOYSTICK_DOWN | (p)),                                 \
        bit(0x20, 0x00, IPT_JOYSTICK_UP | (p)), bit(0x40, 0x00, IPT_JOYSTICK_RIGHT | (p)),                     \
        bit(0x80, 0x00, IPT_JOYSTICK_LEFT | (p))
// Coin 2 is on bit 0 and coin 1 on bit 1, and likewise start 2 comes before start 1.
#define VANGUARD_COIN_PORT                                                                                      \
    PORT_START, bit(0x01, 0x00, IPT_COIN2 | COIN_PULSE), bit(0x02, 0x00, IPT_COIN1 | COIN_PULSE),               \
        bit(0x3C, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_START1)
// The mask is split: bits 1-3 and bit 6, leaving bit 0 for the cabinet and bits 4-5 for lives.
// Values are therefore not consecutive; 0x42 is bit 6 with bit 1. The argument is the text for
// 0x4C, the one choice whose wording differs between games.
#define VANGUARD_COINAGE(six)                                                                                   \
    label(0x4E, 0x02, "Coinage"), choice(0x42, "2 Coins/1 Credit"), choice(0x02, "1 Coin/1 Credit 2/3"),       \
        choice(0x00, "1 Coin/2 Credits"), choice(0x48, "1 Coin/2 Credits 2/5"), choice(0x08, "1 Coin/3 Credits"), \
        choice(0x44, "1 Coin/3 Credits 2/7"), choice(0x04, "1 Coin/4 Credits"), choice(0x4C, six),             \
        choice(0x0C, "1 Coin/7 Credits")

}  // namespace

// Ports 0-3 are read at 0xB004-0xB007. Both players and both start buttons share port 0, and port
// 1 offers no controls, only fixed levels.
const InputPortTemplate input_ports_sasuke[] = {
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT), bit(0x04, 0x00, IPT_BUTTON1),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x10, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x40, 0x00, IPT_START1), bit(0x80, 0x00, IPT_START2),
    PORT_START, bit(0x7F, 0x00, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, CABINET(0x01, 0x01), label(0x02, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), UNKNOWN_DIP(0x04), UNKNOWN_DIP(0x08), LIVES_345, UNKNOWN_DIP(0x40), RAM_TEST,
    SASUKE_COIN_PORT, LIST_END,
};

// The second fire buttons take the top two bits of port 0, so the start buttons are in port 1.
// Coinage uses bits 1 and 3 around the bonus switch on bit 2, hence the mask 0x0A and the value
// 0x08 for two coins.
const InputPortTemplate input_ports_satansat[] = {
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT), bit(0x04, 0x00, IPT_BUTTON1),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x10, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x40, 0x00, IPT_BUTTON2), bit(0x80, 0x00, IPT_BUTTON2 | IPF_PLAYER2),
    PORT_START, bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), bit(0xFC, 0x00, IPT_UNKNOWN),
    PORT_START, CABINET(0x01, 0x01), label(0x0A, 0x00, "Coinage"), choice(0x08, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"), label(0x04, 0x00, "Bonus Life"),
    choice(0x00, "5000"), choice(0x04, "10000"), LIVES_345, UNKNOWN_DIP(0x40), RAM_TEST,
    SASUKE_COIN_PORT, LIST_END,
};

// Ports 0-3 are player one, player two, switches and coins, the order that the Vanguard and
// Fantasy maps expect at offsets 0x104-0x107 of their page.
const InputPortTemplate input_ports_vanguard[] = {
    VANGUARD_PLAYER(0, IPT_BUTTON3, IPT_BUTTON4, IPT_BUTTON2, IPT_BUTTON1),
    VANGUARD_PLAYER(IPF_PLAYER2, IPT_BUTTON3, IPT_BUTTON4, IPT_BUTTON2, IPT_BUTTON1),
    PORT_START, CABINET(0x01, 0x01), VANGUARD_COINAGE("1 Coin/6 Credits 2/13"), LIVES_345, UNKNOWN_DIP(0x80),
    VANGUARD_COIN_PORT, LIST_END,
};

// Differs from Vanguard in having no named buttons and in bit 7, where 0 means that continuing is
// allowed.
const InputPortTemplate input_ports_fantasy[] = {
    VANGUARD_PLAYER(0, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN),
    VANGUARD_PLAYER(IPF_PLAYER2, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START, CABINET(0x01, 0x01), VANGUARD_COINAGE("1 Coin/6 Credits 2/13"), LIVES_345,
    label(0x80, 0x00, "Allow Continue"), choice(0x80, "No"), choice(0x00, "Yes"),
    VANGUARD_COIN_PORT, LIST_END,
};

// One button, on bit 3. Bit 7 is written out because its default of 0 stands for On, the reverse
// of UNKNOWN_DIP.
const InputPortTemplate input_ports_pballoon[] = {
    VANGUARD_PLAYER(0, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN, IPT_BUTTON1),
    VANGUARD_PLAYER(IPF_PLAYER2, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN, IPT_BUTTON1),
    PORT_START, CABINET(0x01, 0x01), VANGUARD_COINAGE("1 Coin/6 Credits 2/11"), LIVES_345,
    label(0x80, 0x00, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),
    VANGUARD_COIN_PORT, LIST_END,
};

// Runs on machine_fantasy but has its own switch layout, so the shared coinage and lives macros do
// not fit. Lives use bits 0-1, which moves the cabinet to bit 3 with 0 for upright.
const InputPortTemplate input_ports_nibbler[] = {
    VANGUARD_PLAYER(0, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN),
    VANGUARD_PLAYER(IPF_PLAYER2, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START, label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),
    label(0x04, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x04, "Hard"), CABINET(0x08, 0x00),
    label(0x10, 0x00, "Rack Test", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x20, "On"), label(0x40, 0x00, "Coinage"),
    choice(0x40, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), label(0x80, 0x00, "Bonus Every 2 Credits"),
    choice(0x00, "No"), choice(0x80, "Yes"),
    VANGUARD_COIN_PORT, LIST_END,
};

#undef SASUKE_COIN_PORT
#undef CABINET
#undef UNKNOWN_DIP
#undef LIVES_345
#undef RAM_TEST
#undef VANGUARD_PLAYER
#undef VANGUARD_COIN_PORT
#undef VANGUARD_COINAGE

MachineDescription machine_sasuke =
    make_machine({705562, sasuke_readmem, sasuke_writemem, sasuke_vblank_irq, 0, sasuke_gfxdecodeinfo, true, false});
// Keeps Sasuke's clock, read map and interrupt; the write map, plane order and sound flag are what
// change.
MachineDescription machine_satansat = make_machine(
    {705562, sasuke_readmem, satansat_writemem, sasuke_vblank_irq, 0, satansat_gfxdecodeinfo, true, true});
MachineDescription machine_vanguard = make_machine(
    {1000000, vanguard_readmem, vanguard_writemem, vanguard_vblank_irq, 0, vanguard_gfxdecodeinfo, false, true});
// Nibbler's entries use this machine too, so a change here affects those games as well.
MachineDescription machine_fantasy = make_machine(
    {1000000, fantasy_readmem, fantasy_writemem, vanguard_vblank_irq, 0, fantasy_gfxdecodeinfo, false, true});
MachineDescription machine_pballoon = make_machine(
    {1000000, pballoon_readmem, pballoon_writemem, vanguard_vblank_irq, 16, fantasy_gfxdecodeinfo, false, true});

namespace {

// ROM_RELOAD repeats the file loaded just before it, so it has to stay directly after
// sk4_ic13.bin; the vectors at 0xFFFA come from 0x8FFA. Each 0x800-byte character file holds one
// plane of layout_b, and the two 0x20-byte PROMs together match the 64 colours.
const RomModule rom_vanguard[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sk4_ic07.bin", 0x4000, 0x1000, 0), ROM_LOAD("sk4_ic08.bin", 0x5000, 0x1000, 0),
    ROM_LOAD("sk4_ic09.bin", 0x6000, 0x1000, 0), ROM_LOAD("sk4_ic10.bin", 0x7000, 0x1000, 0),
    ROM_LOAD("sk4_ic13.bin", 0x8000, 0x1000, 0), ROM_RELOAD(0xF000, 0x1000),
    ROM_LOAD("sk4_ic14.bin", 0x9000, 0x1000, 0), ROM_LOAD("sk4_ic15.bin", 0xA000, 0x1000, 0),
    ROM_LOAD("sk4_ic16.bin", 0xB000, 0x1000, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("sk5_ic50.bin", 0x0000, 0x0800, 0), ROM_LOAD("sk5_ic51.bin", 0x0800, 0x0800, 0),
    ROM_REGION(0x40, MEMREGION_PROMS), ROM_LOAD("sk5_ic7.bin", 0x00, 0x20, 0), ROM_LOAD("sk5_ic6.bin", 0x20, 0x20, 0),
    ROM_REGION(0x1000, MEMREGION_SOUND1),
    ROM_LOAD("sk4_ic51.bin", 0x0000, 0x0800, 0), ROM_LOAD("sk4_ic52.bin", 0x0800, 0x0800, 0),
    ROM_REGION(0x1800, MEMREGION_SOUND2),
    ROM_LOAD("sk6_ic07.bin", 0x0000, 0x0800, 0), ROM_LOAD("sk6_ic08.bin", 0x0800, 0x0800, 0),
    ROM_LOAD("sk6_ic11.bin", 0x1000, 0x0800, 0),
    ROM_LIST_END(),
};

// vangrdce: vanguard's places, README names.
const RomModule rom_vangrdce[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("vangrdce.81.0", 0x4000, 0x1000, 0), ROM_LOAD("vangrdce.81.1", 0x5000, 0x1000, 0),
    ROM_LOAD("vangrdce.81.2", 0x6000, 0x1000, 0), ROM_LOAD("vangrdce.81.3", 0x7000, 0x1000, 0),
    ROM_LOAD("vangrdce.81.4", 0x8000, 0x1000, 0), ROM_RELOAD(0xF000, 0x1000),
    ROM_LOAD("vangrdce.81.5", 0x9000, 0x1000, 0), ROM_LOAD("vangrdce.81.6", 0xA000, 0x1000, 0),
    ROM_LOAD("vangrdce.81.7", 0xB000, 0x1000, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("vangrdce.89.0", 0x0000, 0x0800, 0), ROM_LOAD("vangrdce.89.1", 0x0800, 0x0800, 0),
    ROM_REGION(0x40, MEMREGION_PROMS), ROM_LOAD("vangrdce.91.0", 0x00, 0x20, 0),
    ROM_LOAD("vangrdce.91.1", 0x20, 0x20, 0),
    ROM_REGION(0x1000, MEMREGION_SOUND1),
    ROM_LOAD("vangrdce.92.0", 0x0000, 0x0800, 0), ROM_LOAD("vangrdce.92.1", 0x0800, 0x0800, 0),
    ROM_REGION(0x1800, MEMREGION_SOUND2),
    ROM_LOAD("vangrdce.93.0", 0x0000, 0x0800, 0), ROM_LOAD("vangrdce.93.1", 0x0800, 0x0800, 0),
    ROM_LOAD("vangrdce.93.2", 0x1000, 0x0800, 0),
    ROM_LIST_END(),
};

// The other sets: one file per ROM read row (the vector row as the 4 KB
// from 0xF000) and one per other region.
#define SASUKE_CPU_GFX(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x4000, 0x5800, 0),                                \
        ROM_LOAD(#g ".81.1", 0xF800, 0x0800, 0), ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),         \
        ROM_LOAD(#g ".89.0", 0x0000, 0x1000, 0), ROM_REGION(0x20, MEMREGION_PROMS), ROM_LOAD(#g ".91.0", 0x00, 0x20, 0)
#define SATANSAT_ROMS(g)                                                                                        \
    const RomModule rom_##g[] = {SASUKE_CPU_GFX(g), ROM_REGION(0x1000, MEMREGION_SOUND1),                        \
                                 ROM_LOAD(#g ".92.0", 0x0000, 0x1000, 0), ROM_LIST_END()};
// rom_length counts from 0x3000 and must agree with rom_end in FANTASY_MAPS: 0x9000 ends at 0xBFFF
// and 0x7000 at 0x9FFF. The fragment has no end marker, so the macros that use it can add regions
// before closing the list.
#define FANTASY_CPU_GFX_SOUND(g, rom_length)                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x3000, rom_length, 0),                            \
        ROM_LOAD(#g ".81.1", 0xF000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),         \
        ROM_LOAD(#g ".89.0", 0x0000, 0x2000, 0), ROM_REGION(0x40, MEMREGION_PROMS),                              \
        ROM_LOAD(#g ".91.0", 0x00, 0x40, 0), ROM_REGION(0x1800, MEMREGION_SOUND1), ROM_LOAD(#g ".92.0", 0x0000, 0x1800, 0)
#define FANTASY_ROMS(g, rom_length) const RomModule rom_##g[] = {FANTASY_CPU_GFX_SOUND(g, rom_length), ROM_LIST_END()};
// For sets with a second sound region; the program length is fixed at 0x9000 here, which suits the
// Fantasy map.
#define FANTASY_ROMS_SOUND2(g)                                                                                  \
    const RomModule rom_##g[] = {FANTASY_CPU_GFX_SOUND(g, 0x9000), ROM_REGION(0x1800, MEMREGION_SOUND2),         \
                                 ROM_LOAD(#g ".93.0", 0x0000, 0x1800, 0), ROM_LIST_END()};

const RomModule rom_sasuke[] = {SASUKE_CPU_GFX(sasuke), ROM_LIST_END()};
SATANSAT_ROMS(satansat)
SATANSAT_ROMS(zarzon)
FANTASY_ROMS_SOUND2(fantasy)
FANTASY_ROMS_SOUND2(fantasyj)
FANTASY_ROMS(pballoon, 0x7000)
FANTASY_ROMS(nibbler, 0x9000)
FANTASY_ROMS(nibblera, 0x9000)

#undef SASUKE_CPU_GFX
#undef SATANSAT_ROMS
#undef FANTASY_CPU_GFX_SOUND
#undef FANTASY_ROMS
#undef FANTASY_ROMS_SOUND2

}  // namespace

// Machine and input names are separate arguments because sets share them: nibbler becomes
// driver_nibbler with machine_fantasy, input_ports_nibbler and rom_nibbler. The ROM list is tied
// to the set's own name and must exist before this is used.
#define VORN_GAME(parent, name, desc, year, maker, m, ports, flags)                                             \
    extern const GameEntry driver_##name = {"rockola", parent, #name, desc, year, maker, &machine_##m,          \
                                            input_ports_##ports, nullptr, rom_##name, flags};

// Clones take the address of their parent's entry, so satansat, vanguard, fantasy and nibbler each
// come before the sets that depend on them.
VORN_GAME(&driver_root, sasuke, "Sasuke vs. Commander", "1980", "SNK", sasuke, sasuke, 0x45)
VORN_GAME(&driver_root, satansat, "Satan of Saturn", "1981", "SNK", satansat, satansat, 0x85)
VORN_GAME(&driver_satansat, zarzon, "Zarzon", "1981", "[SNK] (Taito America license)", satansat, satansat, 0x85)
VORN_GAME(&driver_root, vanguard, "Vanguard (SNK)", "1981", "SNK", vanguard, vanguard, 0x85)
VORN_GAME(&driver_vanguard, vangrdce, "Vanguard (Centuri)", "1981", "SNK (Centuri license)", vanguard, vanguard, 0x85)
VORN_GAME(&driver_root, fantasy, "Fantasy (US)", "1981", "[SNK] (Rock-ola license)", fantasy, fantasy, 0x85)
VORN_GAME(&driver_fantasy, fantasyj, "Fantasy (Japan)", "1981", "SNK", fantasy, fantasy, 0x85)
VORN_GAME(&driver_root, pballoon, "Pioneer Balloon", "1982", "SNK", pballoon, pballoon, 0x85)
VORN_GAME(&driver_root, nibbler, "Nibbler (set 1)", "1982", "Rock-ola", fantasy, nibbler, 0x85)
VORN_GAME(&driver_nibbler, nibblera, "Nibbler (set 2)", "1982", "Rock-ola", fantasy, nibbler, 0x85)

#undef VORN_GAME
