// The Frogger board: the Frogger video (no stars or bullets, a river-blue
// background on the left half), and the one-chip Frogger variant of the
// Scramble sound board; and a bootleg on Moon Cresta hardware with plain
// scroll values. Game entries, machines, maps, graphics, ROM list, inputs.
//
// Only frogger comes with a ROM list (names and lengths, no checksums). The
// other entries are listed but refuse to start with a message. The four
// games' own inits are not described and are left out: every entry is
// flagged not working.
#include "boardsound/scramble.h"
#include "boardvideo/frogger.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/galaxian_layouts.h"
#include "drivers/scramble.h"
#include "drivers/scramble_ports.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Describes two versions of one game: the first board, and a variant with its own main-CPU address
// map and screen drawing. The variant's record is a copy of the first with those parts replaced,
// so both share the sound CPU, graphics layouts and colours. Each main-CPU map has one address
// that loads the sound latch and another that signals the sound CPU. The four game entries pick a
// machine, an input list and, for one of them, a ROM list.
const ReadRange frogger_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, watchdog_kick_r},
    {0xA800, 0xABFF, MAP_RAM},
    {0xB000, 0xB05F, MAP_RAM},
    {0xE000, 0xE000, read_input_port_0_r},
    {0xE002, 0xE002, read_input_port_1_r},
    {0xE004, 0xE004, read_input_port_2_r},
    {},
};
// The read table's single block at 0xB000 is split here: the first 64 bytes go through a handler
// for the attributes, and the next 32 are plain sprite memory. The coin meters need two handlers,
// because a handler gets an offset counted from its own range and both would see 0.
const WriteRange frogger_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA800, 0xABFF, generic_videoram_w, &videoram, &videoram_size},
    {0xB000, 0xB03F, frogger_attributes_w, &frogger_attributesram},
    {0xB040, 0xB05F, MAP_RAM, &spriteram, &spriteram_size},
    {0xB808, 0xB808, irq_enable_latch_w},
    {0xB80C, 0xB80C, frogger_flip_screen_w},
    {0xB818, 0xB818, coin_meter_w},
    {0xB81C, 0xB81C, scramble_coin_meter_1_w},
    {0xD000, 0xD000, write_sound_latch1_w},
    {0xD002, 0xD002, frogger_sound_irq_w},
    {},
};

const ReadRange froggrmc_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x985F, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, watchdog_kick_r},
    {},
};
// Addresses change meaning with direction: 0xA800 is input port 1 when read and the sound latch
// when written, and 0xB000 is port 2 or the interrupt enable.
const WriteRange froggrmc_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x983F, frogger_attributes_w, &frogger_attributesram},
    {0x9840, 0x985F, MAP_RAM, &spriteram, &spriteram_size},
    {0xA800, 0xA800, write_sound_latch1_w},
    {0xB000, 0xB000, irq_enable_latch_w},
    {0xB001, 0xB001, amidar_sound_irq_w},
    {0xB006, 0xB006, frogger_flip_screen_w},
    {},
};

const ReadRange frogger_sound_readmem[] = {
    {0x0000, 0x17FF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};
const WriteRange frogger_sound_writemem[] = {
    {0x0000, 0x17FF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};
const PortReadRange frogger_sound_readport[] = {
    {0x40, 0x40, AY8910_data_0_r},
    {},
};
// A register takes two writes, its number to 0x80 and then its value to 0x40; a read at 0x40 also
// uses the number last chosen.
const PortWriteRange frogger_sound_writeport[] = {
    {0x40, 0x40, AY8910_data_0_w},
    {0x80, 0x80, AY8910_address_0_w},
    {},
};

using namespace galaxian_layouts;

// Plane 0 is the upper half of the region.
constexpr GraphicsLayout charlayout = make_char_layout(256, 2, 16384, 0);
// Sprites reuse the character data: 64 sprites of 32 bytes a plane and 256 characters of 8 both
// span 2048 bytes, the 16384 bits between the planes.
constexpr GraphicsLayout spritelayout = make_sprite_layout(64, 2, 16384, 0);

// With four colours a code, characters use all 64 colour-table entries and sprites the first 32.
const GraphicsDecodeEntry frogger_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 8},
    {},
};

constexpr MachineDescription make_frogger() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, frogger_readmem, frogger_writemem, nullptr, nullptr,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    // CPU_AUDIO_FLAG marks this Z80 as a sound CPU, which need not run when sound is off. It gets
    // no frame interrupt; the main CPU's write to the trigger address signals it.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789750, frogger_sound_readmem, frogger_sound_writemem,
                       frogger_sound_readport, frogger_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = frogger_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 64;
    m.vh_init_palette = frogger_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = frogger_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &frogger_ay8910};
    return m;
}

// Starts from the finished frogger record, so a later change to make_frogger reaches this machine
// too, unless it is in one of the three fields replaced here.
constexpr MachineDescription make_froggrmc() {
    MachineDescription m = make_frogger();
    m.cpu[0].read_map = froggrmc_readmem;
    m.cpu[0].write_map = froggrmc_writemem;
    m.vh_update = froggrmc_draw_screen;
    return m;
}

}  // namespace

MachineDescription machine_frogger = make_frogger();
MachineDescription machine_froggrmc = make_froggrmc();

namespace {
// Must stay below machine_frogger: variables in one file are set up in order, and without_roms
// takes the completed record. These two machines serve the entries whose ROM list is null.
MachineDescription frogger_no_roms = without_roms(machine_frogger);
MachineDescription froggrmc_no_roms = without_roms(machine_froggrmc);
}  // namespace

// ---------------------------------------------------------------------------
// Input ports

using namespace scramble_ports;

namespace {
constexpr uint32_t W4 = IPF_FOUR_WAY;
constexpr uint32_t UP = IPT_JOYSTICK_UP, DN = IPT_JOYSTICK_DOWN, LT = IPT_JOYSTICK_LEFT, RT = IPT_JOYSTICK_RIGHT;
}  // namespace

// The three ports are read at 0xE000, 0xE002 and 0xE004, and the directions are spread over them:
// player 1 has up, left and right in port 0 but down in port 2, beside the coinage switches.
// Player 2 has left and right in port 1, up and down in port 2.
const InputPortTemplate input_ports_frogger[] = {
    PORT_START,
    lo(0x01, UP | W4), lo(0x02, IPT_UNKNOWN), lo(0x04, IPT_COIN3), lo(0x08, IPT_UNKNOWN), lo(0x10, RT | W4),
    lo(0x20, LT | W4), lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "5"), choice(0x02, "7"),
    choice(0x03, "256", IPF_CHEAT_ONLY),
    lo(0x04, IPT_UNKNOWN), lo(0x08, IPT_UNKNOWN), lo(0x10, RT | W4 | P2), lo(0x20, LT | W4 | P2),
    lo(0x40, IPT_START2), lo(0x80, IPT_START1),
    PORT_START,
    lo(0x01, DN | W4),
    label(0x06, 0x00, "Coinage"), choice(0x02, "A 2/1 B 2/1 C 2/1"), choice(0x04, "A 2/1 B 1/3 C 2/1"),
    choice(0x00, "A 1/1 B 1/1 C 1/1"), choice(0x06, "A 1/1 B 1/6 C 1/1"),
    SP_CABINET(0x08, 0x00, 0x00, 0x08),
    lo(0x10, UP | W4 | P2), lo(0x20, IPT_UNUSED), lo(0x40, DN | W4 | P2), lo(0x80, IPT_UNUSED),
    LIST_END,
};

// Active high.
const InputPortTemplate input_ports_froggrmc[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, LT), bit(0x08, 0, RT),
    bit(0x10, 0, UP), bit(0x20, 0, DN), bit(0x40, 0, IPT_UNKNOWN), bit(0x80, 0, IPT_COIN3),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, LT | P2), bit(0x08, 0, RT | P2),
    bit(0x10, 0, UP | P2), bit(0x20, 0, DN | P2),
    label(0xC0, 0xC0, "Lives"), choice(0xC0, "3"), choice(0x80, "5"), choice(0x40, "7"),
    choice(0x00, "256", IPF_CHEAT_ONLY),
    PORT_START,
    label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail"),
    label(0x06, 0x06, "Coinage"), choice(0x02, "A 2/1 B 2/1 C 2/1"), choice(0x04, "A 2/1 B 1/3 C 2/1"),
    choice(0x06, "A 1/1 B 1/1 C 1/1"), choice(0x00, "A 1/1 B 1/6 C 1/1"),
    bit(0xF8, 0, IPT_UNKNOWN),
    LIST_END,
};

#undef SP_OFF_ON
#undef SP_CABINET

namespace {
// frogger.607 lands at 0x0800, which is bit 16384, so it supplies plane 0 and frogger.606 plane 1;
// swapping them would exchange two of the four colours. The program files end at 0x2FFF.
const RomModule rom_frogger[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("frogger.26", 0x0000, 0x1000, 0),
    ROM_LOAD("frogger.27", 0x1000, 0x1000, 0),
    ROM_LOAD("frsm3.7", 0x2000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("frogger.608", 0x0000, 0x0800, 0),
    ROM_LOAD("frogger.609", 0x0800, 0x0800, 0),
    ROM_LOAD("frogger.610", 0x1000, 0x0800, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("frogger.606", 0x0000, 0x0800, 0),
    ROM_LOAD("frogger.607", 0x0800, 0x0800, 0),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("pr-91.6l", 0x0000, 0x0020, 0),
    ROM_LIST_END(),
};
}  // namespace

// The name is used twice, pasted into the variable's name and quoted as the set's name, so the two
// cannot differ.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom, flags)                                \
    extern const GameEntry driver_##name = {"frogger", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom, flags};

// The 5 swaps x and y and then flips x. The other three entries name this one as parent and have a
// null ROM list, which goes with a _no_roms machine; those two arguments have to change together.
VORN_GAME(&driver_root, frogger, "Frogger", "1981", "Konami", machine_frogger, input_ports_frogger, rom_frogger,
          5 | GAME_BROKEN)
VORN_GAME(&driver_frogger, frogseg1, "Frogger (Sega set 1)", "1981", "[Konami] (Sega license)",
          frogger_no_roms, input_ports_frogger, nullptr, 5 | GAME_BROKEN)
VORN_GAME(&driver_frogger, frogseg2, "Frogger (Sega set 2)", "1981", "[Konami] (Sega license)",
          frogger_no_roms, input_ports_frogger, nullptr, 5 | GAME_BROKEN)
VORN_GAME(&driver_frogger, froggrmc, "Frogger (modified Moon Cresta hardware)", "1981", "bootleg?",
          froggrmc_no_roms, input_ports_froggrmc, nullptr, 5 | GAME_BROKEN)

#undef VORN_GAME
