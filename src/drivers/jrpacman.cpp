// Jr. Pac-Man board: the Pac-Man board with a vertically scrolling playfield
// twice the screen's height, banked characters, sprites, colour table and
// palette, and a sprite-behind-background priority. Game entry, machine
// description, maps, graphics, ROM list and input ports.
//
// The game's own board init (its program decryption) is not described and is
// left out, so the game is flagged as not working.
#include "boardlogic/pacman.h"
#include "boardvideo/jrpacman.h"
#include "boardvideo/pacman_layouts.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Describes a single-Z80 board as data: address maps, graphics decoding, sound, a machine record,
// inputs and ROMs, tied together by one game entry. The maps send an access of the game program to
// plain memory or to a handler, and the write map also hands pointers into that memory to the
// video code. ROM regions named in the load list feed the decoder and the sound chip under the
// same region names.
const ReadRange jrpacman_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4FFF, MAP_RAM},
    {0x5000, 0x503F, read_input_port_0_r},
    {0x5040, 0x507F, read_input_port_1_r},
    {0x5080, 0x50BF, read_input_port_2_r},
    {0x8000, 0xDFFF, MAP_ROM},
    {},
};

// A pointer at the end of an entry receives the base of that range, and a second one its length.
// Address 0x5080 has two meanings: a write stores the scroll value here, while a read through the
// map above returns input port 2, so the program cannot read its scroll back.
const WriteRange jrpacman_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, jrpacman_videoram_w, &videoram, &videoram_size},
    {0x4800, 0x4FEF, MAP_RAM},
    {0x4FF0, 0x4FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x5000, 0x5000, irq_enable_latch_w},
    {0x5001, 0x5001, NAMCO_enable_by_data_w},
    {0x5003, 0x5003, jrpacman_flip_screen_w},
    {0x5040, 0x505F, NAMCO_pacman_registers_w, &namco_register_base},
    {0x5060, 0x506F, MAP_RAM, &spriteram2},
    {0x5070, 0x5070, jrpacman_palette_bank_w, &jrpacman_palettebank},
    {0x5071, 0x5071, jrpacman_colortable_bank_w, &jrpacman_colortablebank},
    {0x5073, 0x5073, MAP_RAM, &jrpacman_bgpriority},
    {0x5074, 0x5074, jrpacman_char_bank_w, &jrpacman_charbank},
    {0x5075, 0x5075, MAP_RAM, &jrpacman_spritebank},
    {0x5080, 0x5080, MAP_RAM, &jrpacman_scroll},
    {0x50C0, 0x50C0, MAP_NOP},
    {0x8000, 0xDFFF, MAP_ROM},
    {},
};

// The Z80 sends its interrupt vector through I/O port 0, while the enable latch sits in memory
// space at 0x5000.
const PortWriteRange jrpacman_writeport[] = {
    {0x00, 0x00, irq_vector_latch_w},
    {},
};

// The counts match the 0x2000 bytes of each graphics region: 512 characters of 16 bytes, or 128
// sprites of 64 bytes, fill it exactly.
constexpr GraphicsLayout jrpacman_charlayout = pacman_char_layout(512);
constexpr GraphicsLayout jrpacman_spritelayout = pacman_sprite_layout(128);

// Characters and sprites both start at colour table entry 0 with 128 codes, so they share one
// table. The machine record sizes it at 4 * 128 = 512 entries, four per code.
const GraphicsDecodeEntry jrpacman_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &jrpacman_charlayout, 0, 128},
    {MEMREGION_GFX2, 0, &jrpacman_spritelayout, 0, 128},
    {},
};

const NamcoConfig jrpacman_namco_interface = {96000, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};

constexpr MachineDescription make_jrpacman_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, jrpacman_readmem, jrpacman_writemem, nullptr, jrpacman_writeport,
                       jrpacman_vblank_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = jrpacman_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    // Bounds are inclusive, hence the -1: 0 to 287 across and 0 to 223 down, the whole screen.
    m.visible_area = {0 * 8, 36 * 8 - 1, 0 * 8, 28 * 8 - 1};
    m.gfxdecodeinfo = jrpacman_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 4 * 128;
    m.vh_init_palette = jrpacman_palette_init;
    m.video_attributes = 0;
    m.vh_start = jrpacman_video_start;
    m.vh_stop = jrpacman_video_stop;
    m.vh_update = jrpacman_draw_screen;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &jrpacman_namco_interface};
    return m;
}

MachineDescription machine_jrpacman = make_jrpacman_machine();

using namespace port_templates;

// Each PORT_START opens the next port number, so the order must match the read handlers in the
// read map. Joystick, coin and start bits rest at 1 and drop to 0 when active. The defaults of the
// third list combine to 0x01 | 0x08 | 0x00 | 0x40 | 0x80 = 0xC9.
const InputPortTemplate input_ports_jrpacman[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4),
    label(0x10, 0x10, "Rack Test", IPF_CHEAT_ONLY),
    keys(KEYCODE_F1),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_START2),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),

    PORT_START,
    label(0x03, 0x01, "Coinage"),
    choice(0x03, "2 Coins/1 Credit"),
    choice(0x01, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x00, "Free Play"),
    label(0x0C, 0x08, "Lives"),
    choice(0x00, "1"),
    choice(0x04, "2"),
    choice(0x08, "3"),
    choice(0x0C, "5"),
    label(0x30, 0x00, "Bonus Life"),
    choice(0x00, "10000"),
    choice(0x10, "15000"),
    choice(0x20, "20000"),
    choice(0x30, "30000"),
    label(0x40, 0x40, "Difficulty"),
    choice(0x40, "Normal"),
    choice(0x00, "Hard"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x00, "Speedup Cheat", IPF_CHEAT_ONLY),
    keys(KEYCODE_LCONTROL, KEYCODE_FIRST_JOYSTICK + 4),
    choice(0x00, "Off"),
    choice(0x01, "On"),
    LIST_END,
};

// Offsets in MEMREGION_CPU1 equal Z80 addresses, and the gap at 0x4000-0x7FFF leaves room for RAM
// and I/O. The three PROMs fill their region exactly: 0x20 + 0x20 + 0x100 = 0x140.
const RomModule rom_jrpacman[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("jrp8d.bin", 0x0000, 0x2000, 0xE3FA972E),
    ROM_LOAD("jrp8e.bin", 0x2000, 0x2000, 0xEC889E94),
    ROM_LOAD("jrp8h.bin", 0x8000, 0x2000, 0x35F1FC6E),
    ROM_LOAD("jrp8j.bin", 0xA000, 0x2000, 0x9737099E),
    ROM_LOAD("jrp8k.bin", 0xC000, 0x2000, 0x5252DD97),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("jrp2c.bin", 0x0000, 0x2000, 0x0527FF9B),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("jrp2e.bin", 0x0000, 0x2000, 0x73477193),
    ROM_REGION(0x0140, MEMREGION_PROMS),
    ROM_LOAD("jrpacman.9e", 0x0000, 0x0020, 0x90012B3F),
    ROM_LOAD("jrpacman.9f", 0x0020, 0x0020, 0x8300178E),
    ROM_LOAD("jrpacman.9p", 0x0040, 0x0100, 0x9F6EA9D8),
    ROM_REGION(0x0100, MEMREGION_SOUND1),
    ROM_LOAD("pacman.spr", 0x0000, 0x0100, 0x56337940),
    ROM_LIST_END(),
};

}  // namespace

// A const at namespace scope has internal linkage by default; extern makes the entry visible to
// other source files.
extern const GameEntry driver_jrpacman = {
    "jrpacman", &driver_root, "jrpacman", "Jr. Pac-Man", "1983", "Bally Midway", &machine_jrpacman,
    input_ports_jrpacman, nullptr, rom_jrpacman, 5 | GAME_BROKEN,
};
