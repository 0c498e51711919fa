// The Crazy Climber board (Crazy Climber, Crazy Kong, River Patrol), the
// Yamato board and the Swimmer board: one Z80 (Swimmer and Yamato add an
// audio Z80 with two AY-3-8910s), the Crazy Climber video with its big
// sprite, and on Crazy Climber an AY-3-8910 plus the 4-bit sample player.
//
// Only cclimber and swimmer come with ROM lists (file names and lengths, no
// checksums). The other entries are listed but refuse to start with a
// message. The board inits of cclimber, cclimbrj, ccboot, ccboot2, yamato and
// yamato2 are not described and are left out; those entries are flagged not
// working.
#include "drivers/cclimber.h"

#include <cstdio>

#include "boardsound/cclimber.h"
#include "boardvideo/cclimber.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Mailbox from the main Z80 to the audio Z80 on the Yamato board. Each slot holds one byte, raises
// no interrupt and has no "full" flag, so a second write before the audio CPU looks replaces the
// first.
int32_t yamato_sound_data[2] = {0, 0};

namespace {

// ---------------------------------------------------------------------------
// Board handlers

// The game enables its interrupt again after every reset.
void cclimber_machine_start() { irq_enable_latch_w(0, 0); }

// The mask keeps the slot in 0-255. The offset is ignored because each slot has its own port.
void yamato_sound_data_0_w(uint32_t, uint32_t data) { yamato_sound_data[0] = static_cast<int32_t>(data & 0xFF); }
void yamato_sound_data_1_w(uint32_t, uint32_t data) { yamato_sound_data[1] = static_cast<int32_t>(data & 0xFF); }
// Reading does not clear the slot, so the audio CPU gets the same byte until the main CPU writes
// another.
uint32_t yamato_sound_data_0_r(uint32_t) { return static_cast<uint32_t>(yamato_sound_data[0]); }
uint32_t yamato_sound_data_1_r(uint32_t) { return static_cast<uint32_t>(yamato_sound_data[1]); }

// Stores the command before interrupting CPU 1, so the audio program finds the new byte when it
// reads the latch at 0x3000. On a Z80 in interrupt mode 0 the value 0xFF is the instruction RST
// 38h; mode 1 goes to 0x0038 as well.
void swimmer_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0xFF);
}

// ---------------------------------------------------------------------------
// Maps

const ReadRange cclimber_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6BFF, MAP_RAM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x8800, 0x8BFF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x9BFF, MAP_RAM},
    {0x9C00, 0x9FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, read_input_port_3_r},
    {},
};

// The narrow entries for column scroll, sprites and big-sprite control come before the RAM range
// 0x9800-0x9BFF that contains them; keep that order, or the video code may lose its pointers.
// 0x9400-0x97FF is a second view of the character RAM: offsets count from the start of a range, so
// 0x9405 and 0x9005 both reach the handler as offset 5. Several addresses mean different things by
// direction: 0xA800 reads input port 1 but writes the sample rate.
const WriteRange cclimber_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6BFF, MAP_RAM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x8800, 0x88FF, cclimber_bigsprite_videoram_w, &cclimber_bigsprite_videoram, &cclimber_bigsprite_videoram_size},
    {0x8900, 0x8BFF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9400, 0x97FF, generic_videoram_w},
    {0x9800, 0x981F, MAP_RAM, &cclimber_column_scroll},
    {0x9880, 0x989F, MAP_RAM, &spriteram, &spriteram_size},
    {0x98DC, 0x98DF, MAP_RAM, &cclimber_bigsprite_control},
    {0x9800, 0x9BFF, MAP_RAM},
    {0x9C00, 0x9FFF, cclimber_colorram_w, &colorram},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA001, 0xA002, cclimber_flip_w},
    {0xA004, 0xA004, cclimber_sample_trigger_w},
    {0xA800, 0xA800, cclimber_sample_rate_w},
    {0xB000, 0xB000, cclimber_sample_volume_w},
    {},
};

// The chip is read at port 0x0C, apart from its write ports. A read returns the register last
// selected through port 0x08.
const PortReadRange cclimber_readport[] = {
    {0x0C, 0x0C, AY8910_data_0_r},
    {},
};

// The register number has to go to 0x08 before the value goes to 0x09.
const PortWriteRange cclimber_writeport[] = {
    {0x08, 0x08, AY8910_address_0_w},
    {0x09, 0x09, AY8910_data_0_w},
    {},
};

// Differs from the Crazy Climber map in its RAM size, a second ROM block at 0x7000 and a fifth
// input port at 0xBA00, which carries the start buttons.
const ReadRange yamato_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, MAP_RAM},
    {0x7000, 0x7FFF, MAP_ROM},
    {0x8800, 0x8BFF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x9BFF, MAP_RAM},
    {0x9C00, 0x9FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, read_input_port_3_r},
    {0xBA00, 0xBA00, read_input_port_4_r},
    {},
};

// Uses the same video handlers and pointers as Crazy Climber, so the same drawing code can serve
// both. The sample player's registers have no entries, in line with the empty second sound slot in
// make_yamato.
const WriteRange yamato_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, MAP_RAM},
    {0x7000, 0x7FFF, MAP_ROM},
    {0x8800, 0x88FF, cclimber_bigsprite_videoram_w, &cclimber_bigsprite_videoram, &cclimber_bigsprite_videoram_size},
    {0x8900, 0x8BFF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x981F, MAP_RAM, &cclimber_column_scroll},
    {0x9880, 0x989F, MAP_RAM, &spriteram, &spriteram_size},
    {0x98DC, 0x98DF, MAP_RAM, &cclimber_bigsprite_control},
    {0x9800, 0x9BFF, MAP_RAM},
    {0x9C00, 0x9FFF, cclimber_colorram_w, &colorram},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA001, 0xA002, cclimber_flip_w},
    {},
};

// The main CPU reaches sound only through these two mailbox ports; both AY chips belong to the
// audio CPU.
const PortWriteRange yamato_writeport[] = {
    {0x00, 0x00, yamato_sound_data_0_w},
    {0x01, 0x01, yamato_sound_data_1_w},
    {},
};

const ReadRange yamato_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_ROM},
    {0x5000, 0x53FF, MAP_RAM},
    {},
};
const WriteRange yamato_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_ROM},
    {0x5000, 0x53FF, MAP_RAM},
    {},
};
// The port numbers differ on the two sides: what the main CPU writes to port 0 is read here at
// 0x04, and port 1 at 0x08.
const PortReadRange yamato_sound_readport[] = {
    {0x04, 0x04, yamato_sound_data_0_r},
    {0x08, 0x08, yamato_sound_data_1_r},
    {},
};
// Each chip has its address port first and its data port second. The Swimmer board has them the
// other way round.
const PortWriteRange yamato_sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {0x02, 0x02, AY8910_address_1_w},
    {0x03, 0x03, AY8910_data_1_w},
    {},
};

// Here the second view of the character RAM can be read as well as written, so it needs the
// handler in both maps. The big-sprite RAM and the scroll and sprite range at 0x9800 have no read
// entries.
const ReadRange swimmer_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9400, 0x97FF, generic_videoram_r},
    {0x9C00, 0x9FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, read_input_port_3_r},
    {0xB880, 0xB880, read_input_port_4_r},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// The second page of big-sprite RAM (0x8900-0x89FF) reaches the handler as
// offsets 0x100-0x1FF: stored and marked, never drawn.
const WriteRange swimmer_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x89FF, cclimber_bigsprite_videoram_w, &cclimber_bigsprite_videoram, &cclimber_bigsprite_videoram_size},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9400, 0x97FF, generic_videoram_w},
    {0x9800, 0x981F, MAP_RAM, &cclimber_column_scroll},
    {0x9880, 0x989F, MAP_RAM, &spriteram, &spriteram_size},
    {0x98FC, 0x98FF, MAP_RAM, &cclimber_bigsprite_control},
    {0x9C00, 0x9FFF, cclimber_colorram_w, &colorram},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA001, 0xA002, cclimber_flip_w},
    {0xA003, 0xA003, swimmer_side_panel_w},
    {0xA004, 0xA004, swimmer_palette_bank_w},
    {0xA800, 0xA800, swimmer_sound_command_w},
    {0xB800, 0xB800, swimmer_bgcolor_w},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// 0x3000 returns the latch that swimmer_sound_command_w filled before it raised the interrupt.
const ReadRange swimmer_sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x4000, 0x4001, MAP_RAM},
    {},
};
const WriteRange swimmer_sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x4000, 0x4000, MAP_RAM},
    {},
};
// Data comes at the even port and the address at the odd one, the reverse of Yamato; copying one
// table to the other board would swap register numbers and values.
const PortWriteRange swimmer_sound_writeport[] = {
    {0x00, 0x00, AY8910_data_0_w},
    {0x01, 0x01, AY8910_address_0_w},
    {0x80, 0x80, AY8910_data_1_w},
    {0x81, 0x81, AY8910_address_1_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout make_layout(int size, uint32_t total, uint16_t planes, uint32_t plane_step) {
    // Describes square tiles of 8 or 16 pixels, with all offsets in bits. A 16-pixel tile is four
    // 8 by 8 blocks stored as top left, top right, bottom left, bottom right. Pixel x = 10, y = 9
    // is at (64 + 2) + (128 + 8) = 202, which is row 1, bit 2 of the bottom right block starting
    // at 192.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = total;
    l.planes = planes;
    // Each plane is one solid block of data, plane_step bits after the one before. With three
    // planes and a step of 32768 they start at bytes 0, 0x1000 and 0x2000.
    for (uint16_t p = 0; p < planes; p++) l.planeoffset[p] = p * plane_step;
    // All 16 offsets are filled whatever the size; an 8-pixel tile has a width and height of 8 and
    // needs just the first half.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i;
        l.yoffset[8 + i] = 128 + 8 * i;
    }
    // Bits from one tile to the next: 8 * 8 = 64 or 16 * 16 = 256. A size other than 8 or 16 would
    // get a wrong distance.
    l.charincrement = size == 8 ? 64 : 256;
    return l;
}

// The step has to match the tile count: 512 tiles of 8 bytes are 4096 bytes, or 32768 bits, a
// plane. Change one and the other must follow.
constexpr GraphicsLayout cclimber_charlayout = make_layout(8, 512, 2, 32768);
// Reads the same data as the characters: sprite n is made of characters 4n to 4n + 3, so 128
// sprites cover all 512 characters.
constexpr GraphicsLayout cclimber_spritelayout = make_layout(16, 128, 2, 32768);
// Half as many tiles as the character set, so the planes are only 0x800 bytes apart, which is
// where the second big-sprite file is loaded.
constexpr GraphicsLayout cclimber_bigspritelayout = make_layout(8, 256, 2, 16384);
// Twice the tiles of the Crazy Climber big sprite, so the plane distance doubles too.
constexpr GraphicsLayout yamato_bigspritelayout = make_layout(8, 512, 2, 32768);
// The third plane gives 8 pens a tile instead of 4, and the set needs 3 * 0x1000 bytes, the full
// size of each Swimmer graphics region.
constexpr GraphicsLayout swimmer_charlayout = make_layout(8, 512, 3, 32768);
constexpr GraphicsLayout swimmer_spritelayout = make_layout(16, 128, 3, 32768);

// The position in this list is the set number the drawing code works with. Characters and sprites
// decode the same two banks, at 0x0000 and 0x2000. With 4 pens a group, 16 groups fill colour
// entries 0-63 and the big sprite's 8 groups fill 64-95, which gives the 96 entries of the
// machine.
const GraphicsDecodeEntry cclimber_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0x0000, &cclimber_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX1), 0x2000, &cclimber_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x0000, &cclimber_bigspritelayout, 64, 8},
    {static_cast<int>(MEMREGION_GFX1), 0x0000, &cclimber_spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX1), 0x2000, &cclimber_spritelayout, 0, 16},
    {},
};

// Keeps the set order of the Crazy Climber list because both machines share cclimber_draw_screen;
// only the big-sprite layout differs.
const GraphicsDecodeEntry yamato_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0x0000, &cclimber_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX1), 0x2000, &cclimber_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x0000, &yamato_bigspritelayout, 64, 8},
    {static_cast<int>(MEMREGION_GFX1), 0x0000, &cclimber_spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX1), 0x2000, &cclimber_spritelayout, 0, 16},
    {},
};

// With 8 pens a group the characters use entries 0-511, the sprites share the first 256 of them,
// and the big sprite has 512-543. That explains the table length of 544 in make_swimmer. The set
// numbers differ from the other boards, which fits its separate drawing function.
const GraphicsDecodeEntry swimmer_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &swimmer_charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX1), 0, &swimmer_spritelayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &swimmer_charlayout, 512, 4},
    {},
};

// ---------------------------------------------------------------------------
// Sound

const AY8910Config cclimber_ay8910 = {1, 1536000, {50}, {}, {}, {cclimber_sample_select_w}, {}};
// Two chips at 25 each, where the Crazy Climber board has one at 50. No port callbacks are given,
// as there is no sample player to select for.
const AY8910Config yamato_ay8910 = {2, 1536000, {25, 25}, {}, {}, {}, {}};
const AY8910Config swimmer_ay8910 = {2, 2000000, {25, 25}, {}, {}, {}, {}};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_cclimber() {
    // Serves as the base for the other two boards: make_yamato and make_swimmer copy this result
    // and override fields. A value changed here therefore reaches them too unless they set it
    // themselves.
    MachineDescription m;
    // One NMI a frame, which leaves 3072000 / 60 = 51200 cycles between two of them.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, cclimber_readmem, cclimber_writemem, cclimber_readport, cclimber_writeport,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    // Clears the enable latch at each reset; the game sets it again through 0xA000.
    m.init_machine = cclimber_machine_start;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 224 of the 256 lines, hiding 16 at the top and 16 at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = cclimber_gfxdecodeinfo;
    // One colour for each of the 0x60 bytes in the PROM region: 64 for characters and sprites and
    // 32 for the big sprite.
    m.total_colors = 96;
    m.color_table_len = 96;
    m.vh_init_palette = cclimber_palette_init;
    // No flags: the palette is made once by the init function and stays fixed.
    m.video_attributes = 0;
    m.vh_start = cclimber_video_start;
    m.vh_stop = cclimber_video_stop;
    m.vh_update = cclimber_draw_screen;
    // The AY chip and the sample player work as a pair: the sample is selected through the chip's
    // port callback and started, timed and scaled through 0xA004, 0xA800 and 0xB000.
    m.sound[0] = SoundSlot{SOUND_AY8910, &cclimber_ay8910};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &cclimber_custom_interface};
    return m;
}

// Starts from the Crazy Climber machine, so the screen, colour counts, timing and drawing function
// are inherited. Whatever the board lacks has to be cleared explicitly.
constexpr MachineDescription make_yamato() {
    MachineDescription m = make_cclimber();
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, yamato_readmem, yamato_writemem, nullptr, yamato_writeport,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    // The audio CPU gets no interrupts from the machine and the mailbox raises none, so its
    // program can learn of a new sound byte only by reading the ports.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, yamato_sound_readmem, yamato_sound_writemem,
                       yamato_sound_readport, yamato_sound_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    // Drops the inherited reset step, so this machine does not clear the enable latch at reset.
    m.init_machine = nullptr;
    m.gfxdecodeinfo = yamato_gfxdecodeinfo;
    m.vh_init_palette = yamato_palette_init;
    m.sound[0] = SoundSlot{SOUND_AY8910, &yamato_ay8910};
    // An empty slot removes the inherited sample player, which this board's maps never drive.
    m.sound[1] = SoundSlot{};
    return m;
}

// Also starts from the Crazy Climber machine, but replaces the colour handling and the drawing
// function as well as the maps, graphics and sound.
constexpr MachineDescription make_swimmer() {
    MachineDescription m = make_cclimber();
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, swimmer_readmem, swimmer_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    // The audio CPU has two interrupt sources: NMIs from the second generator pair, at a rate of
    // 244, and an ordinary interrupt for each command written to 0xA800. The per-frame pair stays
    // empty.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2000000, swimmer_sound_readmem, swimmer_sound_writemem, nullptr,
                       swimmer_sound_writeport, nullptr, 0, interrupt_gen_nmi, 244, nullptr};
    m.init_machine = nullptr;
    m.gfxdecodeinfo = swimmer_gfxdecodeinfo;
    // The table is longer than the colour list, so several of its 544 entries must share a colour.
    m.total_colors = 290;
    m.color_table_len = 544;
    m.vh_init_palette = swimmer_palette_init;
    // Needed because the game can change the background colour through 0xB800 while it runs.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_update = swimmer_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &swimmer_ay8910};
    // Removes the inherited sample player; without this the slot would still name the Crazy
    // Climber interface.
    m.sound[1] = SoundSlot{};
    return m;
}

// The machine behind the entries without a ROM list, whatever board they belong to. Its screen
// size and visible area repeat those of the real machines.
MachineDescription machine_cclimber_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 16, 239});

}  // namespace

MachineDescription machine_cclimber = make_cclimber();
MachineDescription machine_yamato = make_yamato();
MachineDescription machine_swimmer = make_swimmer();

// ---------------------------------------------------------------------------
// Input ports (every bit reads 1 when pressed or set)

using namespace port_templates;

namespace {
// Combined with an input type to give the control to the second player; the stick macros take 0
// for the first.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// The upright value doubles as the default. The values are parameters because the switch sits on
// bit 0x10 for some games and on 0x80 for others.
#define CABINET(mask, upright, cocktail) \
    label(mask, upright, "Cabinet"), choice(upright, "Upright"), choice(cocktail, "Cocktail")
// Reserves a bit that has no known use and holds it at 0, the "not pressed" level on these boards.
#define UNKNOWN(mask) bit(mask, 0, IPT_UNKNOWN)
// Two four-way sticks fill all eight bits of a port, so there is no room for a button. The macro
// opens its own port, so each use adds one to the port numbering.
#define CC_STICKS(p)                                                                                          \
    PORT_START, bit(0x01, 0, IPT_JOYSTICKLEFT_UP | p), bit(0x02, 0, IPT_JOYSTICKLEFT_DOWN | p),              \
        bit(0x04, 0, IPT_JOYSTICKLEFT_LEFT | p), bit(0x08, 0, IPT_JOYSTICKLEFT_RIGHT | p),                   \
        bit(0x10, 0, IPT_JOYSTICKRIGHT_UP | p), bit(0x20, 0, IPT_JOYSTICKRIGHT_DOWN | p),                    \
        bit(0x40, 0, IPT_JOYSTICKRIGHT_LEFT | p), bit(0x80, 0, IPT_JOYSTICKRIGHT_RIGHT | p)
// The value is the number of lives less three: 0x02 gives 5.
#define CC_LIVES                                                                                              \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6")

// The order of the ports is fixed by the memory map: player 1 at 0xA000, player 2 at 0xA800,
// switches at 0xB000 and coins at 0xB800. The cabinet switch sits in the coin port here, because
// the coin settings use up the top of the switch port.
const InputPortTemplate input_ports_cclimber[] = {
    CC_STICKS(0),
    CC_STICKS(P2),
    PORT_START,
    CC_LIVES,
    label(0x04, 0x00, "Bonus Life"), choice(0x00, "30000"), choice(0x04, "50000"),
    label(0x08, 0x00, "Rack Test", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x30, 0x00, "Coin A"), choice(0x30, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    label(0xC0, 0x00, "Coin B"), choice(0x00, "1 Coin/1 Credit"), choice(0x40, "1 Coin/2 Credits"),
    choice(0x80, "1 Coin/3 Credits"), choice(0xC0, "Free Play"),
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2),
    CABINET(0x10, 0x10, 0x00),
    bit(0xE0, 0, IPT_UNUSED),
    LIST_END,
};

// WAY4 limits the stick to one direction at a time. It is part of the type, so it must be given
// for each direction.
#define CKONG_STICK(p)                                                                                        \
    PORT_START, bit(0x07, 0, IPT_UNUSED), bit(0x08, 0, IPT_BUTTON1 | p),                                     \
        bit(0x10, 0, IPT_JOYSTICK_UP | WAY4 | p), bit(0x20, 0, IPT_JOYSTICK_DOWN | WAY4 | p),                \
        bit(0x40, 0, IPT_JOYSTICK_LEFT | WAY4 | p), bit(0x80, 0, IPT_JOYSTICK_RIGHT | WAY4 | p)

// In the coinage switch, bit 0x10 chooses the side that grows and the two bits above it hold the
// amount. 0x50 has the bit set and an amount of 2, so it means 2 + 2 = 4 coins for a credit; 0x40
// has it clear and means 1 coin for 2 + 1 = 3 credits.
const InputPortTemplate input_ports_ckong[] = {
    CKONG_STICK(0),
    CKONG_STICK(P2),
    PORT_START,
    CC_LIVES,
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "7000"), choice(0x04, "10000"), choice(0x08, "15000"),
    choice(0x0C, "20000"),
    label(0x70, 0x00, "Coinage"), choice(0x70, "5 Coins/1 Credit"), choice(0x50, "4 Coins/1 Credit"),
    choice(0x30, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x20, "1 Coin/2 Credits"), choice(0x40, "1 Coin/3 Credits"), choice(0x60, "1 Coin/4 Credits"),
    CABINET(0x80, 0x80, 0x00),
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Only left, right and one button are known, so the bits between them are reserved one by one.
#define RPATROL_STICK(p)                                                                                      \
    PORT_START, bit(0x01, 0, IPT_BUTTON1 | p), UNKNOWN(0x02), UNKNOWN(0x04), UNKNOWN(0x08), UNKNOWN(0x10),     \
        UNKNOWN(0x20), bit(0x40, 0, IPT_JOYSTICK_LEFT | p), bit(0x80, 0, IPT_JOYSTICK_RIGHT | p)

// The switch port starts as 0x90: upright cabinet plus "Stop on Error", with everything else at 0.
// Lives are the two-bit field at 0x0C plus three, so 0x08 gives 5.
const InputPortTemplate input_ports_rpatrolb[] = {
    RPATROL_STICK(0),
    RPATROL_STICK(P2),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"), choice(0x03, "Free Play"),
    label(0x0C, 0x00, "Lives"), choice(0x00, "3"), choice(0x04, "4"), choice(0x08, "5"), choice(0x0C, "6"),
    CABINET(0x10, 0x10, 0x00),
    label(0x20, 0x00, "Unknown 1"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Unknown 2"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Memory Test"), choice(0x00, "Retry on Error"), choice(0x80, "Stop on Error"),
    PORT_START,
    bit(0x01, 0, IPT_COIN1), UNKNOWN(0x02), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Bits 0x10-0x80 carry the directions in the same order as Crazy Kong, but without its four-way
// limit, and there are two buttons.
#define YAMATO_STICK(p)                                                                                       \
    PORT_START, UNKNOWN(0x01), UNKNOWN(0x02), bit(0x04, 0, IPT_BUTTON1 | p), bit(0x08, 0, IPT_BUTTON2 | p),     \
        bit(0x10, 0, IPT_JOYSTICK_UP | p), bit(0x20, 0, IPT_JOYSTICK_DOWN | p),                              \
        bit(0x40, 0, IPT_JOYSTICK_LEFT | p), bit(0x80, 0, IPT_JOYSTICK_RIGHT | p)

// Five ports, the last one read at 0xBA00. The coin bits are not in number order: bit 0x01 is the
// second coin slot and 0x02 the first. The start buttons are in the last port and not beside the
// coins.
const InputPortTemplate input_ports_yamato[] = {
    YAMATO_STICK(0),
    YAMATO_STICK(P2),
    PORT_START,
    CC_LIVES,
    label(0x1C, 0x00, "Coin A"), choice(0x0C, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), choice(0x18, "2 Coins/3 Credits"),
    choice(0x10, "1 Coin/2 Credits"), choice(0x14, "1 Coin/3 Credits"), choice(0x1C, "Free Play"),
    label(0x20, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Speed"), choice(0x00, "Slow"), choice(0x40, "Fast"),
    CABINET(0x80, 0x80, 0x00),
    PORT_START,
    bit(0x01, 0, IPT_COIN2), bit(0x02, 0, IPT_COIN1), UNKNOWN(0x04), UNKNOWN(0x08), bit(0x10, 0, IPT_COIN3),
    UNKNOWN(0x20), UNKNOWN(0x40), UNKNOWN(0x80),
    PORT_START,
    UNKNOWN(0x01), UNKNOWN(0x02), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2), UNKNOWN(0x10),
    UNKNOWN(0x20), UNKNOWN(0x40), UNKNOWN(0x80),
    LIST_END,
};

// The flags apply to the four directions and not to the button, which lets Guzzler ask for a
// four-way stick while Swimmer passes 0.
#define SWIMMER_STICK(p, flags)                                                                               \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT | flags | p), bit(0x02, 0, IPT_JOYSTICK_LEFT | flags | p),    \
        bit(0x04, 0, IPT_JOYSTICK_UP | flags | p), bit(0x08, 0, IPT_JOYSTICK_DOWN | flags | p),              \
        bit(0x10, 0, IPT_BUTTON1 | p), UNKNOWN(0x20), UNKNOWN(0x40), UNKNOWN(0x80)
// Two independent coin fields in the top half of the switch port; they differ in their choices, so
// the same setting can mean different prices for A and B.
#define SWIMMER_COINS                                                                                         \
    label(0x30, 0x00, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),          \
        choice(0x20, "1 Coin/2 Credits"), choice(0x30, "1 Coin/3 Credits"), label(0xC0, 0x00, "Coin B"),      \
        choice(0x00, "1 Coin/1 Credit"), choice(0x40, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"),  \
        choice(0xC0, "1 Coin/6 Credits")

// The fourth port starts as 0xB0: upright (0x10), demo sounds on (0x20) and normal difficulty
// (0x80). It also holds the start buttons, while the coins come from the fifth port at 0xB880.
const InputPortTemplate input_ports_swimmer[] = {
    SWIMMER_STICK(0, 0),
    SWIMMER_STICK(P2, 0),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "Infinite", IPF_CHEAT_ONLY),
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x04, "20000"), choice(0x08, "30000"),
    choice(0x0C, "None"),
    SWIMMER_COINS,
    PORT_START,
    UNKNOWN(0x01), UNKNOWN(0x02), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2),
    CABINET(0x10, 0x10, 0x00),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0xC0, 0x80, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "???"), choice(0x80, "Normal"),
    choice(0xC0, "Hard"),
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), UNKNOWN(0x04), UNKNOWN(0x08), UNKNOWN(0x10),
    UNKNOWN(0x20), UNKNOWN(0x40), UNKNOWN(0x80),
    LIST_END,
};

// Shares the port order with Swimmer, but the start buttons sit with the coins in the fifth port.
// The default bonus setting is 0x00, which is the second choice in the list; choices need not be
// in value order.
const InputPortTemplate input_ports_guzzler[] = {
    SWIMMER_STICK(0, WAY4),
    SWIMMER_STICK(P2, WAY4),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "64", IPF_CHEAT_ONLY),
    label(0x0C, 0x00, "Bonus Life"), choice(0x04, "20000 50000"), choice(0x00, "30000 100000"),
    choice(0x08, "30000"), choice(0x0C, "None"),
    SWIMMER_COINS,
    PORT_START,
    UNKNOWN(0x01), UNKNOWN(0x02), UNKNOWN(0x04), UNKNOWN(0x08),
    CABINET(0x10, 0x10, 0x00),
    label(0x20, 0x00, "High Score Names"), choice(0x20, "3 Letters"), choice(0x00, "10 Letters"),
    label(0xC0, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Medium"), choice(0x80, "Hard"),
    choice(0xC0, "Hardest"),
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2),
    UNKNOWN(0x10), UNKNOWN(0x20), UNKNOWN(0x40), UNKNOWN(0x80),
    LIST_END,
};

#undef CABINET
#undef UNKNOWN
#undef CC_STICKS
#undef CC_LIVES
#undef CKONG_STICK
#undef RPATROL_STICK
#undef YAMATO_STICK
#undef SWIMMER_STICK
#undef SWIMMER_COINS

// ---------------------------------------------------------------------------
// ROM lists (names and lengths; no checksums are known)

namespace {
// The graphics addresses follow from the layouts: planes are 0x1000 bytes apart, so cc06 and cc04
// are the two planes of the first bank and cc05 and cc03 those of the second, each filling half of
// its 0x1000 slot. The big sprite's planes are 0x800 apart, so cc02 and cc01 lie end to end. The
// regions marked for disposal are needed only until the graphics are decoded.
const RomModule rom_cclimber[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("cc11", 0x0000, 0x1000, 0),
    ROM_LOAD("cc10", 0x1000, 0x1000, 0),
    ROM_LOAD("cc09", 0x2000, 0x1000, 0),
    ROM_LOAD("cc08", 0x3000, 0x1000, 0),
    ROM_LOAD("cc07", 0x4000, 0x1000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("cc06", 0x0000, 0x0800, 0),
    ROM_LOAD("cc04", 0x1000, 0x0800, 0),
    ROM_LOAD("cc05", 0x2000, 0x0800, 0),
    ROM_LOAD("cc03", 0x3000, 0x0800, 0),
    ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("cc02", 0x0000, 0x0800, 0),
    ROM_LOAD("cc01", 0x0800, 0x0800, 0),
    ROM_REGION(0x0060, MEMREGION_PROMS),
    ROM_LOAD("cclimber.pr1", 0x0000, 0x0020, 0),
    ROM_LOAD("cclimber.pr2", 0x0020, 0x0020, 0),
    ROM_LOAD("cclimber.pr3", 0x0040, 0x0020, 0),
    ROM_REGION(0x2000, MEMREGION_SOUND1),
    ROM_LOAD("cc13", 0x0000, 0x1000, 0),
    ROM_LOAD("cc12", 0x1000, 0x1000, 0),
    ROM_LIST_END(),
};

// The big-sprite files are 0x800 bytes, but the layout expects 0x1000 for each plane. Each reload
// repeats the file just before it in the second half, so tile codes 256-511 show the same tiles as
// 0-255; a reload must stay directly behind its file. The character files fill their planes
// without this.
const RomModule rom_swimmer[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sw1", 0x0000, 0x1000, 0),
    ROM_LOAD("sw2", 0x1000, 0x1000, 0),
    ROM_LOAD("sw3", 0x2000, 0x1000, 0),
    ROM_LOAD("sw4", 0x3000, 0x1000, 0),
    ROM_LOAD("sw5", 0x4000, 0x1000, 0),
    ROM_LOAD("sw6", 0x5000, 0x1000, 0),
    ROM_LOAD("sw7", 0x6000, 0x1000, 0),
    ROM_LOAD("sw8", 0x7000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("sw12", 0x0000, 0x1000, 0),
    ROM_REGION(0x3000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("sw15", 0x0000, 0x1000, 0),
    ROM_LOAD("sw14", 0x1000, 0x1000, 0),
    ROM_LOAD("sw13", 0x2000, 0x1000, 0),
    ROM_REGION(0x3000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("sw23", 0x0000, 0x0800, 0),
    ROM_RELOAD(0x0800, 0x0800),
    ROM_LOAD("sw22", 0x1000, 0x0800, 0),
    ROM_RELOAD(0x1800, 0x0800),
    ROM_LOAD("sw21", 0x2000, 0x0800, 0),
    ROM_RELOAD(0x2800, 0x0800),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("8220.clr", 0x0000, 0x0100, 0),
    ROM_LOAD("8212.clr", 0x0100, 0x0100, 0),
    ROM_LOAD("8221.clr", 0x0200, 0x0020, 0),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom, flags)                                \
    extern const GameEntry driver_##name = {"cclimber", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom, flags};
// Listed, refused at start: the ROM list is not known.
#define VORN_GAME_NO_ROMS(parent, name, desc, year, maker, ports, flags) \
    VORN_GAME(parent, name, desc, year, maker, machine_cclimber_unknown_roms, ports, nullptr, flags)

// Each use defines driver_<name> and makes the short name from the same word, so renaming one
// renames the other. The macro supplies the final semicolon. A parent is given by address and
// stands above its variants here. Entries made with the second macro have a null ROM list and use
// the refusing machine; giving one a ROM list means switching to VORN_GAME with the real machine
// as well.
VORN_GAME(&driver_root, cclimber, "Crazy Climber (US)", "1980", "Nichibutsu", machine_cclimber,
          input_ports_cclimber, rom_cclimber, GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_cclimber, cclimbrj, "Crazy Climber (Japan)", "1980", "Nichibutsu", input_ports_cclimber,
                  GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_cclimber, ccboot, "Crazy Climber (bootleg set 1)", "1980", "bootleg",
                  input_ports_cclimber, GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_cclimber, ccboot2, "Crazy Climber (bootleg set 2)", "1980", "bootleg",
                  input_ports_cclimber, GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, ckong, "Crazy Kong (set 1)", "1981", "Falcon", input_ports_ckong, 6)
VORN_GAME_NO_ROMS(&driver_ckong, ckonga, "Crazy Kong (set 2)", "1981", "Falcon", input_ports_ckong, 6)
VORN_GAME_NO_ROMS(&driver_ckong, ckongjeu, "Crazy Kong (Jeutel bootleg)", "1981", "bootleg", input_ports_ckong, 6)
VORN_GAME_NO_ROMS(&driver_ckong, ckongo, "Crazy Kong (Orca bootleg)", "1981", "bootleg", input_ports_ckong, 6)
VORN_GAME_NO_ROMS(&driver_ckong, ckongalc, "Crazy Kong (Alca bootleg)", "1981", "bootleg", input_ports_ckong, 6)
VORN_GAME_NO_ROMS(&driver_ckong, monkeyd, "Monkey Donkey", "1981", "bootleg", input_ports_ckong, 6)
VORN_GAME_NO_ROMS(&driver_root, rpatrolb, "River Patrol (bootleg)", "????", "bootleg", input_ports_rpatrolb, 0)
VORN_GAME_NO_ROMS(&driver_rpatrolb, silvland, "Silver Land", "????", "Falcon", input_ports_rpatrolb, 0)
VORN_GAME_NO_ROMS(&driver_root, yamato, "Yamato (set 1)", "1983", "Sega", input_ports_yamato, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_yamato, yamato2, "Yamato (set 2)", "1983", "Sega", input_ports_yamato, 5 | GAME_BROKEN)
VORN_GAME(&driver_root, swimmer, "Swimmer (set 1)", "1982", "Tehkan", machine_swimmer, input_ports_swimmer,
          rom_swimmer, 0)
VORN_GAME_NO_ROMS(&driver_swimmer, swimmera, "Swimmer (set 2)", "1982", "Tehkan", input_ports_swimmer, 0)
VORN_GAME_NO_ROMS(&driver_root, guzzler, "Guzzler", "1983", "Tehkan", input_ports_guzzler, 5)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
