// Stadium Hero (1988): a 68000 at 10 MHz (level 5 once a frame), a text
// layer, one tiled playfield and the Data East sprite generator, a
// 1,024-colour palette in RAM, and the Data East M6502 sound board. Game
// entry, machine, maps, graphics layouts, input ports and ROM list.
//
// No file names are known for the set: every file is named
// "stadhero.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/stadhero.h"

#include "boardsound/decosnd.h"
#include "boardvideo/stadhero.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Joins a 68000 main program to video, palette, controls and sound through two memory maps and a
// machine description. The word handlers at 0x30C000 come first: reads pack two 8-bit input ports
// into each 16-bit word, and a write at offset 6 passes a command to the sound board. Playfield,
// sprite mirror and palette accesses go to handlers elsewhere, which share the RAM pointers that
// the write map fills. The description is built when the program starts, because the sound board
// is installed into it by a function call.
uint32_t stadhero_controls_r(uint32_t offset) {
    switch (offset) {
        // Player 1 lands in the low byte and player 2 in the high byte: with player 1's first
        // button down, 0xEF and 0xFF give 0xFFEF.
        case 0: return (read_input_port(0) & 0xFF) | (read_input_port(1) & 0xFF) << 8;
        // Multiplying by 0x101 copies the byte into both halves, 0x7F becoming 0x7F7F, so the
        // coins, starts and blanking bit read the same from either half of the word.
        case 2: return (read_input_port(2) & 0xFF) * 0x101;
        case 4: return (read_input_port(3) & 0xFF) | (read_input_port(4) & 0xFF) << 8;
        default:
            logerror("CPU #0 PC %06x: warning - read unmapped memory address %06x\n", active_cpu_pc(),
                     0x30C000 + offset);
            // All ones is also what idle active-low inputs look like, so a stray read does not
            // appear as a pressed control.
            return 0xFFFF;
    }
}

// Offset 4 is accepted and ignored on purpose, without a log line. The other offsets in the mapped
// range, such as 0 and 8, are logged and have no effect.
void stadhero_control_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 4: break;
        case 6: deco_m6502_sound_w(0, data); break;
        default:
            logerror("CPU #0 PC %06x: warning - write %02x to unmapped memory address %06x\n", active_cpu_pc(),
                     data & 0xFFFF, 0x30C000 + offset);
            break;
    }
}

namespace {

// Work RAM and sprite RAM are reached through banks 1 and 2, which the write map names for the
// same addresses, so both directions see the same memory. The playfield control registers at
// 0x240000 and the sprite mirror have no row here and are write-only.
const ReadRange stadhero_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x200000, 0x2007FF, stadhero_pf1_data_r},
    {0x260000, 0x261FFF, stadhero_pf2_data_r},
    {0x30C000, 0x30C00B, stadhero_controls_r},
    {0x310000, 0x3107FF, read_palette_ram_word_r},
    {0xFF8000, 0xFFBFFF, MAP_BANK1},
    {0xFFC000, 0xFFC7FF, MAP_BANK2},
    {},
};

// The palette range is 0x800 bytes, 1024 words, one for each colour of the machine. The 0x800
// bytes after sprite RAM have their own handler, so the sprite row must end at 0xFFC7FF for those
// writes to reach it.
const WriteRange stadhero_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x200000, 0x2007FF, stadhero_pf1_data_w, &stadhero_pf1_data},
    {0x240000, 0x240007, stadhero_pf2_control_0_w},
    {0x240010, 0x240017, stadhero_pf2_control_1_w},
    {0x260000, 0x261FFF, stadhero_pf2_data_w, &stadhero_pf2_data},
    {0x30C000, 0x30C00B, stadhero_control_w},
    {0x310000, 0x3107FF, palette_ram_xbgr_word_w, &palette_ram},
    {0xFF8000, 0xFFBFFF, MAP_BANK1},
    {0xFFC000, 0xFFC7FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0xFFC800, 0xFFCFFF, stadhero_spriteram_mirror_w},
    {},
};

// Planes listed most significant first.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total, int planes, const uint32_t (&offsets)[4]) {
    // Serves two shapes, 8 x 8 and 16 x 16; any size other than 8 takes the 16-pixel branch. Only
    // the first planes offsets are copied, so the fourth value in the three-plane calls is just
    // filler for the fixed array length.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = static_cast<uint16_t>(planes);
    for (int p = 0; p < planes; p++) l.planeoffset[p] = offsets[p];
    if (size == 8) {
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
        l.charincrement = 64;
    } else {
        // The right half of a cell is stored first, 16 bytes, then the left half. Pixel (0, 2) is
        // bit 128 + 16 = 144 and pixel (8, 2) is bit 16.
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
        for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
        l.charincrement = 256;
    }
    return l;
}
// 4096 characters of 64 bits make 0x40000 bits a plane, so three planes fill the 0x18000 bytes of
// the region. The offsets rise here, while the tiles and sprites list theirs from the highest
// down.
constexpr GraphicsLayout charlayout = make_layout(8, 4096, 3, {0, 0x40000, 0x80000, 0});
constexpr GraphicsLayout tilelayout = make_layout(16, 2048, 3, {0x100000, 0x80000, 0, 0});
// 4096 sprites of 256 bits make 0x100000 bits, 0x20000 bytes a plane; four planes fill the
// 0x80000-byte region.
constexpr GraphicsLayout spritelayout = make_layout(16, 4096, 4, {0x300000, 0x200000, 0x100000, 0});

// Sixteen codes take 128 colours with three planes and 256 with four: characters use 0 to 127,
// sprites 256 to 511 and tiles 512 to 639. Widening a set means checking these bases for overlap.
const GraphicsDecodeEntry stadhero_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 256, 16},
    {},
};

// Not constexpr, since it calls deco_install_sound_board; machine_stadhero is therefore filled
// during start-up. Another file's static initialiser may take its address but must not count on
// its fields being set.
MachineDescription make_stadhero() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, stadhero_readmem, stadhero_writemem, nullptr, nullptr,
                       interrupt_gen_level5, 1, nullptr, 0, nullptr};
    // Works on the description in place. Nothing else in this function sets a second CPU or a
    // sound slot, so the audio half of the machine depends on this call.
    deco_install_sound_board(m, deco_m6502_board_stadhero);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = stadhero_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = stadhero_video_start;
    m.vh_stop = stadhero_video_stop;
    m.vh_update = stadhero_draw_screen;
    return m;
}

}  // namespace

MachineDescription machine_stadhero = make_stadhero();

using namespace port_templates;

#define PLAYER(pl, start)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),              \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)),                          \
        bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x80, (start))
// The mask doubles as the Off value and the default, so an unknown switch starts with its bit at
// 1.
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

// The order gives the port numbers that stadhero_controls_r uses: two players, the coin port, two
// switch banks. Each start button appears twice, in bit 7 of its player's port and again in port
// 2, so one press clears a bit in both. The blanking bit is the one that idles at 0.
const InputPortTemplate input_ports_stadhero[] = {
    PLAYER(IPF_PLAYER1, IPT_START1),
    PLAYER(IPF_PLAYER2, IPT_START2),
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_COIN2), bit(0x40, 0x40, IPT_COIN3),
    bit(0x80, 0x00, IPT_VBLANK),
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),
    choice(0x0C, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"),
    UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80),
    PORT_START,
    UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08),
    UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80),
    LIST_END,
};

#undef PLAYER
#undef UNKNOWN_SWITCH

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The ALT flag loads a file into every second byte. The 68000 is big-endian, so the file at offset
// 0 supplies the high half of each word and the one at offset 1 the low half; together they fill
// 0x20000 bytes. The audio program is loaded at 0x8000, the upper half of its address space.
const RomModule rom_stadhero[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("stadhero.81.0", 0x00000, 0x10000 | ALT, 0),
    ROM_LOAD("stadhero.81.1", 0x00001, 0x10000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("stadhero.82.0", 0x08000, 0x08000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("stadhero.89.0", 0x00000, 0x18000, 0),
    ROM_REGION(0x30000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("stadhero.8a.0", 0x00000, 0x30000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("stadhero.8b.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    ROM_LOAD("stadhero.92.0", 0x00000, 0x10000, 0),
    ROM_LIST_END(),
};

}  // namespace

// Stores only the address of the machine, so the entry is valid even before make_stadhero has run.
extern const GameEntry driver_stadhero = {"stadhero", &driver_root, "stadhero", "Stadium Hero (Japan)", "1988",
                                          "Data East Corporation", &machine_stadhero, input_ports_stadhero, nullptr,
                                          rom_stadhero, 0};
