// The Super Cobra board and its conversions: the Scramble board's design with
// the maps moved, interrupts off after every reset until the game enables
// them, and the sound board's timer on its second AY-3-8910. Game entries,
// machines, maps, graphics layouts, ROM lists, input ports and handlers.
//
// Only scobra comes with a ROM list (names and lengths, no checksums). The
// other entries are listed but refuse to start with a message. The inits of
// anteater, rescue, minefld, losttomb, losttmbh, superbon, hustler and
// billiard are not described and are left out: those entries are flagged not
// working.
#include <cstdio>

#include "boardsound/scramble.h"
#include "boardvideo/galaxian.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/galaxian_layouts.h"
#include "drivers/scramble.h"
#include "drivers/scramble_ports.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Describes a family of two-Z80 boards: what each CPU sees in memory, how graphics and sound are
// set up, and the switches and entry of each game. make_scobra builds a complete machine, and the
// other make functions copy one and replace the fields that differ. In play the main CPU writes a
// command to the sound latch and then to the sound interrupt address, and the sound CPU picks the
// command up through an AY-3-8910 input port. Entries with no ROM list run on copies made by
// without_roms, so the machines must be built before those copies.
void stratgyx_coin_meter_w(uint32_t offset, uint32_t data) { coin_meter_w(offset / 2, data); }

// The dial's low four bits, its sign in bit 4, and port 0's top three bits.
uint32_t moonwar2_input_r(uint32_t) {
    // Port 3 has no entry in the memory maps; the dial reaches the program through this handler.
    // DIAL_PORT has to remain the fourth port of the list for this index to hold.
    const uint32_t dial = read_input_port(3);
    // A dial value of 0x85 gives 0x05 from the low bits and 0x10 from bit 7 moved down by three,
    // so 0x15. With port 0's top bits all set, the result is 0xF5.
    return (read_input_port(0) & 0xE0) | (dial & 0x0F) | ((dial & 0x80) >> 3);
}

// Replaces the plain port 0 read at 0x9800 on CPU 0. The Moon War II entries share scobra's map,
// so the change is made when the game starts and not in the table.
void moonwar2_init() { install_new_read_handler(0, 0x9800, 0x9800, moonwar2_input_r); }

namespace {

// ---------------------------------------------------------------------------
// Maps

const ReadRange scobra_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8BFF, MAP_RAM},
    {0x9000, 0x907F, MAP_RAM},
    {0x9800, 0x9800, read_input_port_0_r},
    {0x9801, 0x9801, read_input_port_1_r},
    {0x9802, 0x9802, read_input_port_2_r},
    {0xB000, 0xB000, watchdog_kick_r},
    {},
};
// Work RAM and video RAM are one block to read but two to write, since writes from 0x8800 up go
// through generic_videoram_w. Entries with a pointer also tell the video code where its RAM lies.
const WriteRange scobra_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x8C00, 0x8FFF, MAP_NOP},
    {0x9000, 0x903F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x9040, 0x905F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9060, 0x907F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x9080, 0x90FF, MAP_NOP},
    {0xA000, 0xA000, write_sound_latch1_w},
    {0xA001, 0xA001, scramble_sound_irq_w},
    {0xA801, 0xA801, irq_enable_latch_w},
    {0xA802, 0xA802, coin_meter_w},
    {0xA803, 0xA803, galaxian_gradient_enable_w},
    {0xA804, 0xA804, galaxian_stars_w},
    {0xA806, 0xA806, galaxian_flip_x_w},
    {0xA807, 0xA807, galaxian_flip_y_w},
    {},
};

// The input ports stand four bytes apart from 0xA000, and 0x9800, which is port 0 on Super Cobra,
// is the watchdog here. Program code and input handlers do not carry over from one map to the
// other.
const ReadRange stratgyx_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8BFF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x9800, watchdog_kick_r},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA004, 0xA004, read_input_port_1_r},
    {0xA008, 0xA008, read_input_port_2_r},
    {},
};
// Against Super Cobra the two video areas trade places: column attributes, sprites and bullets are
// at 0x8800 and video RAM is at 0x9000. The coin meters sit at even addresses, so
// stratgyx_coin_meter_w halves the offset: 0xB006 becomes meter 0 and 0xB008 meter 1.
const WriteRange stratgyx_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x883F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x8840, 0x885F, MAP_RAM, &spriteram, &spriteram_size},
    {0x8860, 0x887F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x8880, 0x88FF, MAP_NOP},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0xA800, 0xA800, write_sound_latch1_w},
    {0xA804, 0xA804, scramble_sound_irq_w},
    {0xB000, 0xB000, galaxian_stars_w},
    {0xB002, 0xB002, galaxian_gradient_enable_w},
    {0xB004, 0xB004, irq_enable_latch_w},
    {0xB006, 0xB008, stratgyx_coin_meter_w},
    {0xB00C, 0xB00C, galaxian_flip_y_w},
    {0xB00E, 0xB00E, galaxian_flip_x_w},
    {},
};

// Program ROM ends at 0x3FFF, half the space of the Super Cobra map, and the input ports stand
// eight bytes apart from 0xD000.
const ReadRange hustler_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x8BFF, MAP_RAM},
    {0x9000, 0x907F, MAP_RAM},
    {0xB800, 0xB800, watchdog_kick_r},
    {0xD000, 0xD000, read_input_port_0_r},
    {0xD008, 0xD008, read_input_port_1_r},
    {0xD010, 0xD010, read_input_port_2_r},
    {},
};
// The ROM, RAM and video entries that both Hustler write maps start with. It ends without a comma,
// so each table adds its own, and a change here moves both boards.
#define HUSTLER_VIDEO_WRITES                                                                \
    {0x0000, 0x3FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM},                                   \
        {0x8800, 0x8BFF, generic_videoram_w, &videoram, &videoram_size},                    \
        {0x9000, 0x903F, galaxian_column_attr_w, &galaxian_attributesram},                  \
        {0x9040, 0x905F, MAP_RAM, &spriteram, &spriteram_size},                             \
        {0x9060, 0x907F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size}
// There are no entries for stars, gradient or coin meters. Horizontal flip is at 0xA802, the
// address of the coin meter on Super Cobra.
const WriteRange hustler_writemem[] = {
    HUSTLER_VIDEO_WRITES,
    {0xA802, 0xA802, galaxian_flip_x_w},
    {0xA804, 0xA804, irq_enable_latch_w},
    {0xA806, 0xA806, galaxian_flip_y_w},
    {0xA80E, 0xA80E, MAP_NOP},
    {0xE000, 0xE000, write_sound_latch1_w},
    {0xE008, 0xE008, scramble_sound_irq_w},
    {},
};
// Memory is laid out as in hustler_readmem, but the inputs are on consecutive addresses from
// 0xC100 and the watchdog is at 0xB000.
const ReadRange hustlerb_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x8BFF, MAP_RAM},
    {0x9000, 0x907F, MAP_RAM},
    {0xB000, 0xB000, watchdog_kick_r},
    {0xC100, 0xC100, read_input_port_0_r},
    {0xC101, 0xC101, read_input_port_1_r},
    {0xC102, 0xC102, read_input_port_2_r},
    {},
};
// The interrupt enable is at 0xA801 as on Super Cobra, but the flips are exchanged: 0xA806 is
// vertical and 0xA807 horizontal. Writes to 0xA802, a coin meter there, are dropped.
const WriteRange hustlerb_writemem[] = {
    HUSTLER_VIDEO_WRITES,
    {0xA801, 0xA801, irq_enable_latch_w},
    {0xA802, 0xA802, MAP_NOP},
    {0xA806, 0xA806, galaxian_flip_y_w},
    {0xA807, 0xA807, galaxian_flip_x_w},
    {0xC200, 0xC200, write_sound_latch1_w},
    {0xC201, 0xC201, scramble_sound_irq_w},
    {},
};
#undef HUSTLER_VIDEO_WRITES

const ReadRange scobra_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};
// The filter range is 4 KB wide, so scramble_filter_w can be reached with offsets from 0 to
// 0x0FFF.
const WriteRange scobra_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x9FFF, scramble_filter_w},
    {},
};
// Each port number has a single bit set. The sound latch and the timer hang on the second chip, so
// the sound program reads them through port 0x80.
const PortReadRange scobra_sound_readport[] = {
    {0x20, 0x20, AY8910_data_0_r},
    {0x80, 0x80, AY8910_data_1_r},
    {},
};
// An AY-3-8910 needs its register number before the data, so the program writes 0x10 and then 0x20
// for the first chip, and 0x40 and then 0x80 for the second.
const PortWriteRange scobra_sound_writeport[] = {
    {0x10, 0x10, AY8910_address_0_w},
    {0x20, 0x20, AY8910_data_0_w},
    {0x40, 0x40, AY8910_address_1_w},
    {0x80, 0x80, AY8910_data_1_w},
    {},
};
// Half the ROM space of scobra_sound_readmem, with the RAM at 0x4000 instead of 0x8000.
const ReadRange hustler_sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};
// Has no filter range, unlike scobra_sound_writemem.
const WriteRange hustler_sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};
const PortReadRange hustler_sound_readport[] = {
    {0x40, 0x40, AY8910_data_0_r},
    {},
};
// The register number goes to 0x80 and the data to 0x40. hustlerb_sound_writeport has the two the
// other way round, so these tables cannot stand in for each other.
const PortWriteRange hustler_sound_writeport[] = {
    {0x40, 0x40, AY8910_data_0_w},
    {0x80, 0x80, AY8910_address_0_w},
    {},
};
// Reads come from the data port, 0x80 on this board, and return the register last selected through
// 0x40.
const PortReadRange hustlerb_sound_readport[] = {
    {0x80, 0x80, AY8910_data_0_r},
    {},
};
const PortWriteRange hustlerb_sound_writeport[] = {
    {0x40, 0x40, AY8910_address_0_w},
    {0x80, 0x80, AY8910_data_0_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

using namespace galaxian_layouts;

constexpr int GFX = static_cast<int>(MEMREGION_GFX1);
// The second plane starts 16384 bits, or 0x800 bytes, after the first. That is the size of 256
// characters of 8 bytes, and the address where rom_scobra loads "5h".
constexpr GraphicsLayout charlayout = make_char_layout(256, 2, 0, 16384);
// Reads the same two planes as the characters: 64 sprites of 32 bytes also make 0x800 bytes.
constexpr GraphicsLayout spritelayout = make_sprite_layout(64, 2, 0, 16384);
// Four times the characters, so each plane takes 0x2000 bytes and the second starts at bit 65536.
constexpr GraphicsLayout calipso_charlayout = make_char_layout(1024, 2, 0, 65536);
constexpr GraphicsLayout calipso_spritelayout = make_sprite_layout(256, 2, 0, 65536);
constexpr GraphicsLayout scobra_bulletlayout = make_bullet_layout(false, 1088, 8);
constexpr GraphicsLayout armorcar_bulletlayout = make_bullet_layout(true, 0, 8);
constexpr GraphicsLayout gradientlayout = make_gradient_layout();

// Colour starts follow the lookup table: eight colours of four pens fill entries 0-31, the bullets
// start at 32 and the gradient at 36. Moving one means changing color_table_len in make_scobra to
// match.
const GraphicsDecodeEntry scobra_gfxdecodeinfo[] = {
    {GFX, 0, &charlayout, 0, 8},
    {GFX, 0, &spritelayout, 0, 8},
    {GFX, 0, &scobra_bulletlayout, 32, 1},
    {0, 0, &gradientlayout, 36, 1},
    {},
};
// Differs from scobra_gfxdecodeinfo in its bullet entry, which has its own layout and two colours
// instead of one.
const GraphicsDecodeEntry armorcar_gfxdecodeinfo[] = {
    {GFX, 0, &charlayout, 0, 8},
    {GFX, 0, &spritelayout, 0, 8},
    {GFX, 0, &armorcar_bulletlayout, 32, 2},
    {0, 0, &gradientlayout, 36, 1},
    {},
};
// Takes the larger character and sprite sets but keeps Super Cobra's bullets, gradient and colour
// starts.
const GraphicsDecodeEntry calipso_gfxdecodeinfo[] = {
    {GFX, 0, &calipso_charlayout, 0, 8},
    {GFX, 0, &calipso_spritelayout, 0, 8},
    {GFX, 0, &scobra_bulletlayout, 32, 1},
    {0, 0, &gradientlayout, 36, 1},
    {},
};

// ---------------------------------------------------------------------------
// Sound

const AY8910Config scobra_ay8910 = {
    2, 1789750, {0x410, 0x410}, {nullptr, read_sound_latch1_r}, {nullptr, scramble_timer_r}, {}, {}};
// With a single chip, the latch and the timer move to its own two input ports. The callback lists
// are indexed by chip, so they have one element here and two in scobra_ay8910.
const AY8910Config hustler_ay8910 = {1, 1789750, {80}, {read_sound_latch1_r}, {frogger_timer_r}, {}, {}};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_scobra() {
    // The base of the family: the other make functions start from it, directly or through
    // make_stratgyx or make_hustler. A field changed here reaches each machine that does not
    // replace it.
    MachineDescription m;
    // The null pointers are the port maps: this CPU reaches its devices through memory addresses.
    // Its handler runs once a frame, and the program controls the interrupt enable latch through
    // the write map.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, scobra_readmem, scobra_writemem, nullptr, nullptr,
                       scramble_vblank_nmi, 1, nullptr, 0, nullptr};
    // interrupt_gen_none means that no interrupt comes from the frame. The main CPU calls for
    // attention through scramble_sound_irq_w, after it has filled the latch.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789750, scobra_sound_readmem, scobra_sound_writemem,
                       scobra_sound_readport, scobra_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = scobra_machine_start;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = scobra_gfxdecodeinfo;
    // Comes to 97, the figure that make_darkplnt writes out.
    m.total_colors = 32 + 64 + 1;
    // Comes to 164: 32 entries for characters and sprites, 4 for bullets and 128 for the gradient,
    // in the order of the colour starts in the graphics tables.
    m.color_table_len = 8 * 4 + 2 * 2 + 128;
    m.vh_init_palette = galaxian_palette_init;
    m.vh_start = scramble_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = galaxian_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &scobra_ay8910};
    return m;
}

// Replaces the main CPU's maps and the palette and video start, with one colour more than Super
// Cobra. The sound CPU's side stays as it is, because only the addresses the main CPU uses for it
// have moved.
constexpr MachineDescription make_stratgyx() {
    MachineDescription m = make_scobra();
    m.cpu[0].read_map = stratgyx_readmem;
    m.cpu[0].write_map = stratgyx_writemem;
    m.total_colors = 98;
    m.vh_init_palette = stratgyx_palette_init;
    m.vh_start = stratgyx_video_start;
    return m;
}

// Changes the graphics table alone; maps, sound and palette are Super Cobra's.
constexpr MachineDescription make_armorcar() {
    MachineDescription m = make_scobra();
    m.gfxdecodeinfo = armorcar_gfxdecodeinfo;
    return m;
}

// Starts from Strategy X to get its memory maps, then puts back Super Cobra's colour count,
// palette and video start. A new video field set in make_stratgyx would be inherited here unless
// it is put back too.
constexpr MachineDescription make_darkplnt() {
    MachineDescription m = make_stratgyx();
    m.total_colors = 97;
    m.vh_init_palette = galaxian_palette_init;
    m.vh_start = scramble_video_start;
    return m;
}

// The graphics table and the video start change together, since this game has larger character and
// sprite sets.
constexpr MachineDescription make_calipso() {
    MachineDescription m = make_scobra();
    m.vh_start = calipso_video_start;
    m.gfxdecodeinfo = calipso_gfxdecodeinfo;
    return m;
}

// More colours come with their own palette function, but color_table_len stays at the inherited
// 164.
constexpr MachineDescription make_rescue() {
    MachineDescription m = make_scobra();
    m.total_colors = 160;
    m.vh_init_palette = rescue_palette_init;
    m.vh_start = rescue_video_start;
    return m;
}

constexpr MachineDescription make_minefld() {
    MachineDescription m = make_scobra();
    m.total_colors = 224;
    m.vh_init_palette = minefld_palette_init;
    m.vh_start = minefld_video_start;
    return m;
}

// Replaces both CPUs' maps and the sound chips as a set: the sound port maps address chip 0 alone,
// and hustler_ay8910 supplies just that one chip.
constexpr MachineDescription make_hustler() {
    MachineDescription m = make_scobra();
    m.cpu[0].read_map = hustler_readmem;
    m.cpu[0].write_map = hustler_writemem;
    m.cpu[1].read_map = hustler_sound_readmem;
    m.cpu[1].write_map = hustler_sound_writemem;
    m.cpu[1].port_read_map = hustler_sound_readport;
    m.cpu[1].port_write_map = hustler_sound_writeport;
    m.sound[0] = SoundSlot{SOUND_AY8910, &hustler_ay8910};
    return m;
}

// A mixture of two boards: the sound CPU's memory maps go back to Super Cobra's, while the single
// chip from make_hustler stays and gets port maps of its own.
constexpr MachineDescription make_hustlerb() {
    MachineDescription m = make_hustler();
    m.cpu[0].read_map = hustlerb_readmem;
    m.cpu[0].write_map = hustlerb_writemem;
    m.cpu[1].read_map = scobra_sound_readmem;
    m.cpu[1].write_map = scobra_sound_writemem;
    m.cpu[1].port_read_map = hustlerb_sound_readport;
    m.cpu[1].port_write_map = hustlerb_sound_writeport;
    return m;
}

}  // namespace

// The scobra entry points straight at this machine; the eight below are used by the game entries
// through their copies without ROMs.
MachineDescription machine_scobra = make_scobra();
MachineDescription machine_stratgyx = make_stratgyx();
MachineDescription machine_armorcar = make_armorcar();
MachineDescription machine_darkplnt = make_darkplnt();
MachineDescription machine_calipso = make_calipso();
MachineDescription machine_rescue = make_rescue();
MachineDescription machine_minefld = make_minefld();
MachineDescription machine_hustler = make_hustler();
MachineDescription machine_hustlerb = make_hustlerb();

namespace {
// The copies are made once at startup from the machines above. Objects in one source file are
// initialised in order, so these lines must stay below those, and a later change to machine_scobra
// does not reach its copy.
MachineDescription scobra_no_roms = without_roms(machine_scobra);
MachineDescription stratgyx_no_roms = without_roms(machine_stratgyx);
MachineDescription armorcar_no_roms = without_roms(machine_armorcar);
MachineDescription darkplnt_no_roms = without_roms(machine_darkplnt);
MachineDescription calipso_no_roms = without_roms(machine_calipso);
MachineDescription rescue_no_roms = without_roms(machine_rescue);
MachineDescription minefld_no_roms = without_roms(machine_minefld);
MachineDescription hustler_no_roms = without_roms(machine_hustler);
MachineDescription hustlerb_no_roms = without_roms(machine_hustlerb);
}  // namespace

// ---------------------------------------------------------------------------
// Input ports

using namespace scramble_ports;

namespace {
// Short names keep the bit lists readable. W4 is ORed into a stick's directions where the game
// takes a four-way stick.
constexpr uint32_t W4 = IPF_FOUR_WAY;
constexpr uint32_t UP = IPT_JOYSTICK_UP, DN = IPT_JOYSTICK_DOWN, LT = IPT_JOYSTICK_LEFT, RT = IPT_JOYSTICK_RIGHT;
constexpr uint32_t B1 = IPT_BUTTON1, B2 = IPT_BUTTON2, B3 = IPT_BUTTON3, UNK = IPT_UNKNOWN, NU = IPT_UNUSED;
constexpr uint32_t RU = IPT_JOYSTICKRIGHT_UP, RD = IPT_JOYSTICKRIGHT_DOWN, RL = IPT_JOYSTICKRIGHT_LEFT,
                   RR = IPT_JOYSTICKRIGHT_RIGHT, LU = IPT_JOYSTICKLEFT_UP, LD = IPT_JOYSTICKLEFT_DOWN,
                   LL = IPT_JOYSTICKLEFT_LEFT, LR = IPT_JOYSTICKLEFT_RIGHT;
}  // namespace

// The last two arguments are the bit values for off and on, since the sense varies. OFF_ON(0x04,
// 0x04, 0x04, 0x00) is off when the bit is set, and OFF_ON(0x04, 0x00, 0x00, 0x04) when it is
// clear; both default to off.
#define OFF_ON(mask, def, off, on) label(mask, def, "Unknown"), choice(off, "Off"), choice(on, "On")
// The caller gives both values because the boards disagree: upright is 0x00 for Super Cobra and
// 0x08 for Armored Car.
#define CABINET(mask, def, upright, cocktail) \
    label(mask, def, "Cabinet"), choice(upright, "Upright"), choice(cocktail, "Cocktail")
#define LIVES_1_3_0_5 label(0x01, 0x01, "Lives"), choice(0x01, "3"), choice(0x00, "5")
#define DEMO_SOUNDS label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On")
// The choices are in menu order and not in numeric order; the default 0x02 is one coin for one
// credit. Coin slots A and B have separate rates in the other three settings.
#define COINAGE_AB                                                                                          \
    label(0x06, 0x02, "Coinage"), choice(0x02, "1 Coin/1 Credit"), choice(0x00, "Coin A 1/2 Coin B 2/1"),    \
        choice(0x04, "Coin A 1/3 Coin B 3/1"), choice(0x06, "Coin A 1/4 Coin B 4/1")
// Uses the same two bits and the same default as COINAGE_AB, but 0x04, 0x06 and 0x00 mean
// different rates, so the two cannot be exchanged.
#define COINAGE_99                                                                                           \
    label(0x06, 0x02, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x06, "4 Coins/3 Credits"),        \
        choice(0x02, "1 Coin/1 Credit"), choice(0x00, "1 Coin/99 Credits")
// Opens a port of its own, so it goes after the three ordinary ports and becomes port 3. The
// second entry covers no bits and carries the sensitivity and key step for the dial in front of
// it.
#define DIAL_PORT                                                                                           \
    PORT_START, {0xFF, 0x00, IPT_DIAL | IPF_RECENTRE, IP_NAME_DEFAULT},                                     \
        {0x00, 0xFF, IPT_KEYS_FOLLOW | ipf_sensitivity(25) | ipf_key_step(10), nullptr}

// The argument changes only the text of the second Lives choice; the bit stays 0x02. Up and down
// are split over the ports: player 1 has up in port 0 and down in port 2, and player 2 has both in
// port 2.
#define SCOBRA_LIST(lives5)                                                                                   \
    PORT_START, lo(0x01, UP), lo(0x02, B2), lo(0x04, IPT_COIN2), lo(0x08, B1), lo(0x10, RT), lo(0x20, LT),      \
        lo(0x40, IPT_COIN3), lo(0x80, IPT_COIN1), PORT_START, label(0x01, 0x00, "Allow Continue"),            \
        choice(0x00, "No"), choice(0x01, "Yes"), label(0x02, 0x00, "Lives"), choice(0x00, "3"),               \
        choice(0x02, lives5), lo(0x04, B2 | P2), lo(0x08, B1 | P2), lo(0x10, RT | P2), lo(0x20, LT | P2),       \
        lo(0x40, IPT_START2), lo(0x80, IPT_START1), PORT_START, lo(0x01, DN), COINAGE_99,                      \
        CABINET(0x08, 0x00, 0x00, 0x08), lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),   \
        LIST_END

const InputPortTemplate input_ports_scobra[] = {SCOBRA_LIST("4")};
// Serves both the Stern set and the bootleg, where the second Lives setting is shown as five.
const InputPortTemplate input_ports_scobras[] = {SCOBRA_LIST("5")};

// Port 0 bit 7 is listed twice for this game (an input and coin 2); coin 2 is
// kept.
const InputPortTemplate input_ports_stratgyx[] = {
    PORT_START,
    lo(0x01, UNK), lo(0x02, B2), lo(0x04, IPT_COIN1), lo(0x08, B1), lo(0x10, RT), lo(0x20, LT), lo(0x40, IPT_COIN3),
    lo(0x80, IPT_COIN2),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "99", IPF_CHEAT_ONLY),
    OFF_ON(0x04, 0x00, 0x00, 0x04), OFF_ON(0x08, 0x00, 0x00, 0x08), lo(0x10, UP), OFF_ON(0x20, 0x00, 0x00, 0x20),
    lo(0x40, IPT_START2), lo(0x80, IPT_START1),
    PORT_START,
    OFF_ON(0x01, 0x00, 0x00, 0x01), COINAGE_99, OFF_ON(0x08, 0x00, 0x00, 0x08), lo(0x10, UP | P2), lo(0x20, B3),
    lo(0x40, DN), OFF_ON(0x80, 0x00, 0x00, 0x80),
    LIST_END,
};

// The controls are placed as on Super Cobra, but with four-way sticks. Lives and demo sounds take
// bits 0-1 of port 1.
const InputPortTemplate input_ports_armorcar[] = {
    PORT_START,
    lo(0x01, UP | W4), lo(0x02, B2), OFF_ON(0x04, 0x04, 0x04, 0x00), lo(0x08, B1), lo(0x10, RT | W4),
    lo(0x20, LT | W4), lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    LIVES_1_3_0_5, DEMO_SOUNDS, lo(0x04, B2 | P2), lo(0x08, B1 | P2), lo(0x10, RT | W4 | P2), lo(0x20, LT | W4 | P2),
    lo(0x40, IPT_START2), lo(0x80, IPT_START1),
    PORT_START,
    lo(0x01, DN | W4), COINAGE_AB, CABINET(0x08, 0x08, 0x08, 0x00), lo(0x10, UP | W4 | P2),
    OFF_ON(0x20, 0x20, 0x20, 0x00), lo(0x40, DN | W4 | P2), OFF_ON(0x80, 0x80, 0x80, 0x00),
    LIST_END,
};

// The arguments are the default coinage, the value for one credit and the value for two. Port 0's
// low five bits are listed as unknown because moonwar2_input_r puts the dial there and keeps just
// bits 5-7.
#define MOONWAR2_LIST(coinage_default, a, b)                                                                 \
    PORT_START, lo(0x01, UNK), lo(0x02, UNK), lo(0x04, UNK), lo(0x08, UNK), lo(0x10, UNK), lo(0x20, B3),         \
        lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1), PORT_START, label(0x03, 0x00, "Lives"), choice(0x00, "3"),    \
        choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "Free Play"), lo(0x04, IPT_START1),                 \
        lo(0x08, IPT_START2), lo(0x10, RT), lo(0x20, B3 | P2), lo(0x40, B2), lo(0x80, B1), PORT_START,         \
        OFF_ON(0x01, 0x00, 0x00, 0x01), label(0x06, coinage_default, "Coinage"), choice(a, "1 Coin/1 Credit"),  \
        choice(b, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"), choice(0x06, "1 Coin/4 Credits"),      \
        lo(0x08, UNK), OFF_ON(0x10, 0x00, 0x00, 0x10), lo(0x20, UNK), lo(0x40, UNK), lo(0x80, UNK), DIAL_PORT, \
        LIST_END

// The two sets exchange the values 0x02 and 0x00, and the default follows, so both start at one
// coin for one credit.
const InputPortTemplate input_ports_moonwar2[] = {MOONWAR2_LIST(0x02, 0x02, 0x00)};
const InputPortTemplate input_ports_monwar2a[] = {MOONWAR2_LIST(0x00, 0x00, 0x02)};

// The start buttons are in port 0, where other games have fire buttons, and Lives is in bit 3 of
// port 2 with 0x00, five lives, as the default.
const InputPortTemplate input_ports_spdcoin[] = {
    PORT_START,
    lo(0x01, NU), lo(0x02, IPT_START1), lo(0x04, NU), lo(0x08, IPT_START2), lo(0x10, RT), lo(0x20, LT),
    lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    label(0x01, 0x00, "Freeze"), choice(0x00, "Off"), choice(0x01, "On"), OFF_ON(0x02, 0x02, 0x02, 0x00),
    lo(0xFC, NU),
    PORT_START,
    lo(0x01, NU), OFF_ON(0x02, 0x00, 0x02, 0x00), OFF_ON(0x04, 0x00, 0x04, 0x00),
    label(0x08, 0x00, "Lives"), choice(0x08, "3"), choice(0x00, "5"), lo(0xF0, NU),
    DIAL_PORT,
    LIST_END,
};

// Lists one player's controls: the directions and two buttons are in port 1 and the third button
// is bit 0 of port 0.
const InputPortTemplate input_ports_darkplnt[] = {
    PORT_START,
    lo(0x01, B1), lo(0x02, IPT_START1), lo(0x04, IPT_START2), lo(0x08, UNK), lo(0x10, UNK), lo(0x20, UNK),
    lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    LIVES_1_3_0_5, DEMO_SOUNDS, lo(0x04, LT), lo(0x08, RT), lo(0x10, UP), lo(0x20, DN), lo(0x40, B2), lo(0x80, B3),
    PORT_START,
    lo(0x01, UNK), COINAGE_AB, CABINET(0x08, 0x08, 0x08, 0x00), lo(0x10, UNK), lo(0x20, UNK), lo(0x40, UNK),
    lo(0x80, UNK),
    LIST_END,
};

// Shared by both sets although their machines place the ports at different addresses, because the
// list goes by port number. Each player has a whole port for stick and buttons, apart from coins
// and switches, which leaves the start buttons for port 2.
const InputPortTemplate input_ports_tazmania[] = {
    PORT_START,
    lo(0x01, B2), lo(0x02, B1), lo(0x04, UP), lo(0x08, DN), lo(0x10, RT), lo(0x20, LT), lo(0x40, IPT_COIN2),
    lo(0x80, IPT_COIN1),
    PORT_START,
    LIVES_1_3_0_5, DEMO_SOUNDS, lo(0x04, UP | P2), lo(0x08, DN | P2), lo(0x10, RT | P2), lo(0x20, LT | P2),
    lo(0x40, B2 | P2), lo(0x80, B1 | P2),
    PORT_START,
    lo(0x01, IPT_START1), COINAGE_AB, CABINET(0x08, 0x08, 0x08, 0x00), OFF_ON(0x10, 0x10, 0x10, 0x00),
    OFF_ON(0x20, 0x20, 0x20, 0x00), lo(0x40, IPT_START2), OFF_ON(0x80, 0x80, 0x80, 0x00),
    LIST_END,
};

// The sticks are placed as for Tazz-Mania, but bit 0 of port 2 is player 2's button instead of
// start 1, and the coinage has one rate for both coin slots.
const InputPortTemplate input_ports_calipso[] = {
    PORT_START,
    lo(0x01, B1), lo(0x02, UNK), lo(0x04, UP), lo(0x08, DN), lo(0x10, RT), lo(0x20, LT), lo(0x40, IPT_COIN2),
    lo(0x80, IPT_COIN1),
    PORT_START,
    LIVES_1_3_0_5, DEMO_SOUNDS, lo(0x04, UP | P2), lo(0x08, DN | P2), lo(0x10, RT | P2), lo(0x20, LT | P2),
    lo(0x40, UNK), lo(0x80, UNK),
    PORT_START,
    lo(0x01, B1 | P2),
    label(0x06, 0x02, "Coinage"), choice(0x02, "1 Coin/1 Credit"), choice(0x00, "1 Coin/2 Credits"),
    choice(0x04, "1 Coin/3 Credits"), choice(0x06, "1 Coin/4 Credits"),
    label(0x08, 0x08, "Cabinet (Not Supported)"), choice(0x08, "Upright"), choice(0x00, "Cocktail"),
    lo(0x10, UNK), lo(0x20, UNK), lo(0x40, UNK), lo(0x80, UNK),
    LIST_END,
};

const InputPortTemplate input_ports_anteater[] = {
    PORT_START,
    lo(0x01, B1), lo(0x02, UNK), lo(0x04, UP | W4), lo(0x08, DN | W4), lo(0x10, RT | W4), lo(0x20, LT | W4),
    lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    LIVES_1_3_0_5, DEMO_SOUNDS, lo(0x04, UP | P2), lo(0x08, DN | P2), lo(0x10, RT | P2), lo(0x20, LT | P2),
    lo(0x40, B1 | P2), lo(0x80, UNK),
    PORT_START,
    lo(0x01, IPT_START1), COINAGE_AB, CABINET(0x08, 0x08, 0x08, 0x00), OFF_ON(0x10, 0x10, 0x10, 0x00),
    OFF_ON(0x20, 0x20, 0x20, 0x00), lo(0x40, IPT_START2), OFF_ON(0x80, 0x80, 0x80, 0x00),
    LIST_END,
};

// Holds ports 0 and 1 without LIST_END, so the user must add port 2 and close the list. One player
// has two sticks: the left in bits 2-5 of port 0 and the right in the same bits of port 1.
#define RESCUE_IN01                                                                                          \
    PORT_START, lo(0x01, B1), label(0x02, 0x02, "Starting Level"), choice(0x02, "1"), choice(0x00, "3"),        \
        lo(0x04, LU), lo(0x08, LD), lo(0x10, LR), lo(0x20, LL), lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),       \
        PORT_START, LIVES_1_3_0_5, DEMO_SOUNDS, lo(0x04, RU), lo(0x08, RD), lo(0x10, RR), lo(0x20, RL),         \
        OFF_ON(0x40, 0x40, 0x40, 0x00), OFF_ON(0x80, 0x80, 0x80, 0x00)

// Difficulty takes bit 3, where several other games have the cabinet switch.
const InputPortTemplate input_ports_rescue[] = {
    RESCUE_IN01,
    PORT_START,
    lo(0x01, IPT_START1), COINAGE_AB,
    label(0x08, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x08, "Hard"),
    OFF_ON(0x10, 0x10, 0x10, 0x00), OFF_ON(0x20, 0x20, 0x20, 0x00), lo(0x40, IPT_START2),
    OFF_ON(0x80, 0x80, 0x80, 0x00),
    LIST_END,
};

// Coinage shrinks to bit 1, because Difficulty needs bits 2 and 3. Its values run downwards: 0x0C
// is the easiest and the default, and 0x00 the hardest.
const InputPortTemplate input_ports_minefld[] = {
    RESCUE_IN01,
    PORT_START,
    lo(0x01, IPT_START1),
    label(0x02, 0x02, "Coinage"), choice(0x02, "1 Coin/1 Credit"), choice(0x00, "Coin A 1/2 Coin B 2/1"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Easy"), choice(0x08, "Medium"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    OFF_ON(0x10, 0x10, 0x10, 0x00), OFF_ON(0x20, 0x20, 0x20, 0x00), lo(0x40, IPT_START2),
    OFF_ON(0x80, 0x80, 0x80, 0x00),
    LIST_END,
};

// A value of 0 means invulnerability, not zero lives, and is marked as a cheat. The default 0x01
// gives three lives.
#define LOSTTOMB_LIVES                                                                                        \
    label(0x03, 0x01, "Lives"), choice(0x01, "3"), choice(0x02, "5"), choice(0x03, "Free Play"),             \
        choice(0x00, "Invulnerability", IPF_CHEAT_ONLY)
// Starts its own port, so users must not put PORT_START in front of it. The unknown switches are
// on when clear and default to that, the opposite of most lists above.
#define LOSTTOMB_IN2                                                                                          \
    PORT_START, OFF_ON(0x01, 0x00, 0x01, 0x00), label(0x06, 0x02, "Coinage"), choice(0x02, "1 Coin/1 Credit"), \
        choice(0x00, "A 1/2 B 2/1"), choice(0x04, "A 1/3 B 3/1"), choice(0x06, "A 1/4 B 4/1"),                 \
        OFF_ON(0x08, 0x00, 0x08, 0x00), OFF_ON(0x10, 0x00, 0x10, 0x00), OFF_ON(0x20, 0x00, 0x20, 0x00),         \
        OFF_ON(0x40, 0x00, 0x40, 0x00), OFF_ON(0x80, 0x00, 0x80, 0x00)

// Start buttons share port 0 with the left stick, the right stick is in port 1, and port 2 holds
// switches alone.
const InputPortTemplate input_ports_losttomb[] = {
    PORT_START,
    lo(0x01, IPT_START2), lo(0x02, IPT_START1), lo(0x04, LU), lo(0x08, LD), lo(0x10, LR), lo(0x20, LL),
    lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    LOSTTOMB_LIVES, lo(0x04, RU), lo(0x08, RD), lo(0x10, RR), lo(0x20, RL), lo(0x40, B1),
    OFF_ON(0x80, 0x00, 0x80, 0x00),
    LOSTTOMB_IN2,
    LIST_END,
};

// Port 0 is arranged as for Lost Tomb with a single stick. In port 1 the two buttons are in bits 3
// and 6, and unknown switches fill the bits around them.
const InputPortTemplate input_ports_superbon[] = {
    PORT_START,
    lo(0x01, IPT_START2), lo(0x02, IPT_START1), lo(0x04, UP), lo(0x08, DN), lo(0x10, RT), lo(0x20, LT),
    lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    LOSTTOMB_LIVES, OFF_ON(0x04, 0x00, 0x04, 0x00), lo(0x08, B1), OFF_ON(0x10, 0x00, 0x10, 0x00),
    OFF_ON(0x20, 0x00, 0x20, 0x00), lo(0x40, B2), OFF_ON(0x80, 0x00, 0x80, 0x00),
    LOSTTOMB_IN2,
    LIST_END,
};

// Used for all three Hustler entries, since their maps differ in the addresses of the ports but
// not in their numbers. The Lives values are one less than the count shown: 0x00 gives one and the
// default 0x01 gives two.
const InputPortTemplate input_ports_hustler[] = {
    PORT_START,
    lo(0x01, UP), lo(0x02, UNK), lo(0x04, IPT_COIN1), lo(0x08, B1), lo(0x10, RT), lo(0x20, LT), lo(0x40, IPT_COIN3),
    lo(0x80, IPT_COIN2),
    PORT_START,
    label(0x01, 0x01, "Lives"), choice(0x00, "1"), choice(0x01, "2"),
    label(0x02, 0x00, "Infinite Lives", IPF_CHEAT_ONLY), choice(0x00, "Off"), choice(0x02, "On"),
    lo(0x04, UNK), lo(0x08, B1 | P2), lo(0x10, RT | P2), lo(0x20, LT | P2), lo(0x40, IPT_START2),
    lo(0x80, IPT_START1),
    PORT_START,
    lo(0x01, DN),
    label(0x06, 0x00, "Coinage"), choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"),
    CABINET(0x08, 0x00, 0x00, 0x08), lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),
    LIST_END,
};

#undef OFF_ON
#undef CABINET
#undef LIVES_1_3_0_5
#undef DEMO_SOUNDS
#undef COINAGE_AB
#undef COINAGE_99
#undef DIAL_PORT
#undef SCOBRA_LIST
#undef MOONWAR2_LIST
#undef RESCUE_IN01
#undef LOSTTOMB_LIVES
#undef LOSTTOMB_IN2
#undef SP_OFF_ON
#undef SP_CABINET

// ---------------------------------------------------------------------------
// ROM list (names and lengths; no checksums are known). The sound ROMs and
// the graphics ROMs "5f" and "5h" are the size of Scramble's files of the
// same names.

namespace {
// Six 4 KB files fill the main program from 0x0000 to 0x5FFF, and three 2 KB files the sound
// program up to 0x17FF. The order of "5f" and "5h" matters: each holds one plane, and the layouts
// expect the second at 0x0800.
const RomModule rom_scobra[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("2c", 0x0000, 0x1000, 0),
    ROM_LOAD("2e", 0x1000, 0x1000, 0),
    ROM_LOAD("2f", 0x2000, 0x1000, 0),
    ROM_LOAD("2h", 0x3000, 0x1000, 0),
    ROM_LOAD("2j", 0x4000, 0x1000, 0),
    ROM_LOAD("2l", 0x5000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("5c", 0x0000, 0x0800, 0),
    ROM_LOAD("5d", 0x0800, 0x0800, 0),
    ROM_LOAD("5e", 0x1000, 0x0800, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("5f", 0x0000, 0x0800, 0),
    ROM_LOAD("5h", 0x0800, 0x0800, 0),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("82s123.6e", 0x0000, 0x0020, 0),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, rom, flags)                         \
    extern const GameEntry driver_##name = {"scobra", parent, #name, desc, year, maker, &machine, ports, init, \
                                            rom, flags};
// Takes the bare machine name and pastes _no_roms onto it, so the argument is scobra and not
// machine_scobra. The ROM list is passed on as null.
#define VORN_GAME_NO_ROMS(parent, name, desc, year, maker, machine, ports, init, flags) \
    VORN_GAME(parent, name, desc, year, maker, machine##_no_roms, ports, init, nullptr, flags)

// Parents are taken by address, so an entry must stand above the clones that name it; this one
// comes before scobras and scobrab. It alone uses VORN_GAME directly, with a full machine name and
// a ROM list.
VORN_GAME(&driver_root, scobra, "Super Cobra", "1981", "Konami", machine_scobra, input_ports_scobra, nullptr,
          rom_scobra, 5)
VORN_GAME_NO_ROMS(&driver_scobra, scobras, "Super Cobra (Stern)", "1981", "[Konami] (Stern license)", scobra,
                  input_ports_scobras, nullptr, 5)
VORN_GAME_NO_ROMS(&driver_scobra, scobrab, "Super Cobra (bootleg)", "1981", "bootleg", scobra, input_ports_scobras,
                  nullptr, 5)
VORN_GAME_NO_ROMS(&driver_root, stratgyx, "Strategy X", "1981", "Konami", stratgyx, input_ports_stratgyx, nullptr, 0)
VORN_GAME_NO_ROMS(&driver_stratgyx, stratgys, "Strategy X (Stern)", "1981", "[Konami] (Stern license)", stratgyx,
                  input_ports_stratgyx, nullptr, 0)
VORN_GAME_NO_ROMS(&driver_root, armorcar, "Armored Car (set 1)", "1981", "Stern", armorcar, input_ports_armorcar,
                  nullptr, 5)
VORN_GAME_NO_ROMS(&driver_armorcar, armorca2, "Armored Car (set 2)", "1981", "Stern", armorcar, input_ports_armorcar,
                  nullptr, 5)
VORN_GAME_NO_ROMS(&driver_root, moonwar2, "Moon War II (set 1)", "1981", "Stern", scobra, input_ports_moonwar2,
                  moonwar2_init, 5)
VORN_GAME_NO_ROMS(&driver_moonwar2, monwar2a, "Moon War II (set 2)", "1981", "Stern", scobra, input_ports_monwar2a,
                  moonwar2_init, 5)
VORN_GAME_NO_ROMS(&driver_root, spdcoin, "Speed Coin (prototype)", "1984", "Stern", scobra, input_ports_spdcoin,
                  nullptr, 5)
VORN_GAME_NO_ROMS(&driver_root, darkplnt, "Dark Planet", "1982", "Stern", darkplnt, input_ports_darkplnt, nullptr, 0xB)
VORN_GAME_NO_ROMS(&driver_root, tazmania, "Tazz-Mania (Scramble hardware)", "1982", "Stern", scobra,
                  input_ports_tazmania, nullptr, 5)
VORN_GAME_NO_ROMS(&driver_tazmania, tazmani2, "Tazz-Mania (Strategy X hardware)", "1982", "Stern", darkplnt,
                  input_ports_tazmania, nullptr, 5)
VORN_GAME_NO_ROMS(&driver_root, calipso, "Calipso", "1982", "[Stern] (Tago license)", calipso, input_ports_calipso,
                  nullptr, 5)
VORN_GAME_NO_ROMS(&driver_root, anteater, "Anteater", "1982", "[Stern] (Tago license)", scobra, input_ports_anteater,
                  nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, rescue, "Rescue", "1982", "Stern", rescue, input_ports_rescue, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, minefld, "Minefield", "1983", "Stern", minefld, input_ports_minefld, nullptr,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, losttomb, "Lost Tomb (easy)", "1982", "Stern", scobra, input_ports_losttomb, nullptr,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_losttomb, losttmbh, "Lost Tomb (hard)", "1982", "Stern", scobra, input_ports_losttomb,
                  nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, superbon, "Super Bond", "1982?", "bootleg", scobra, input_ports_superbon, nullptr,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, hustler, "Video Hustler", "1981", "Konami", hustler, input_ports_hustler, nullptr,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_hustler, billiard, "The Billiards", "1981", "bootleg", hustler, input_ports_hustler, nullptr,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_hustler, hustlerb, "Video Hustler (bootleg)", "1981", "bootleg", hustlerb,
                  input_ports_hustler, nullptr, 5)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
