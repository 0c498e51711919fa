// The Rainbow Islands board (Rastan's video, level 4 once a frame, a YM2151
// in stereo that also switches the sound ROM bank, mode writes of 1 kept off
// the link) and the Jumping bootleg (no sound CPU, its own sprite format
// and planar graphics, GFX2 stored inverted). Machines, maps, ROM lists and
// the game entries; the layouts and input lists are in rastan.cpp.
#include "boardlogic/rastan.h"
#include "boardsound/rastan.h"
#include "boardvideo/rastan.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/rastan.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Builds two machines from tables. In the first, a 68000 and a Z80 exchange data through the link
// handlers, and the Z80 drives a YM2151 whose callbacks feed back into the link and the sound ROM
// bank. The second begins as a copy of the first, then swaps the main CPU's maps, graphics and
// drawing and removes all sound parts. Both send tilemap writes to the same video handlers, so a
// change there affects both boards.
const ReadRange rainbow_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x10C000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, read_palette_ram_word_r},
    {0x390000, 0x390003, read_input_port_0_r},
    {0x3B0000, 0x3B0003, read_input_port_1_r},
    {0x3E0000, 0x3E0003, rastan_link_main_word_r},
    {0xC00000, 0xC03FFF, rastan_videoram1_r},
    {0xC04000, 0xC07FFF, MAP_BANK2},
    {0xC08000, 0xC0BFFF, rastan_videoram2_r},
    {0xC0C000, 0xC0FFFF, MAP_BANK3},
    {0xD00000, 0xD0FFFF, MAP_BANK4},
    {},
};

// Writes to the link pass through rainbow_sound_link_w, while reads use the plain link handler.
// The scroll registers have no entry in the read map. Bank numbers must match the read map for RAM
// to read back.
const WriteRange rainbow_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x10C000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, palette_ram_xbgr555_word_w, &palette_ram},
    {0xC00000, 0xC03FFF, rastan_videoram1_w, &rastan_videoram1, &rastan_videoram_size},
    {0xC04000, 0xC07FFF, MAP_BANK2},
    {0xC08000, 0xC0BFFF, rastan_videoram2_w, &rastan_videoram2},
    {0xC0C000, 0xC0FFFF, MAP_BANK3},
    {0xC20000, 0xC20003, rastan_scrolly_w},
    {0xC40000, 0xC40003, rastan_scrollx_w},
    {0xD00000, 0xD0FFFF, MAP_BANK4, &rastan_spriteram, &rastan_spriteram_size},
    {0x3E0000, 0x3E0003, rainbow_sound_link_w},
    {0x3A0000, 0x3A0003, MAP_NOP},
    {0x3C0000, 0x3C0003, MAP_NOP},
    {},
};

// The 16 KB window at 0x4000 is bank 5, moved by rainbow_sound_bankswitch_w; code below 0x4000
// stays in place whichever bank is chosen.
const ReadRange rainbow_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x7FFF, MAP_BANK5},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9001, 0x9001, YM2151_status_0_r},
    {0x9002, 0x9100, MAP_RAM},
    {0xA001, 0xA001, rastan_link_slave_data_r},
    {},
};

// The chip takes a register number at 0x9000 and then its value at 0x9001, so that order must
// hold. The link likewise has a mode address before its data address.
const WriteRange rainbow_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9000, YM2151_register_port_0_w},
    {0x9001, 0x9001, YM2151_data_port_0_w},
    {0xA000, 0xA000, rastan_link_slave_mode_w},
    {0xA001, 0xA001, rastan_link_slave_data_w},
    {},
};

// Four input ports are read directly here, as there is no link to a sound CPU. Bank 5 is ordinary
// RAM on this board, which is possible because the Z80 that uses it as a ROM window is absent.
const ReadRange jumping_readmem[] = {
    {0x000000, 0x08FFFF, MAP_ROM},
    {0x10C000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, read_palette_ram_word_r},
    {0x400000, 0x400001, read_input_port_0_r},
    {0x400002, 0x400003, read_input_port_1_r},
    {0x401000, 0x401001, read_input_port_2_r},
    {0x401002, 0x401003, read_input_port_3_r},
    {0xC00000, 0xC03FFF, rastan_videoram1_r},
    {0xC04000, 0xC07FFF, MAP_BANK2},
    {0xC08000, 0xC0BFFF, rastan_videoram2_r},
    {0xC0C000, 0xC0FFFF, MAP_BANK3},
    {0x440000, 0x4407FF, MAP_BANK4},
    {0xD00800, 0xD00FFF, MAP_BANK5},
    {0x420000, 0x420001, MAP_NOP},
    {},
};

// The palette uses a different colour format from the other board's, so the writers can't be
// exchanged. Vertical scroll moves to 0x430000 while horizontal scroll keeps its address, and
// sprite RAM shrinks to 0x800 bytes.
const WriteRange jumping_writemem[] = {
    {0x000000, 0x08FFFF, MAP_ROM},
    {0x10C000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, palette_ram_xbgr_word_w, &palette_ram},
    {0xC00000, 0xC03FFF, rastan_videoram1_w, &rastan_videoram1, &rastan_videoram_size},
    {0xC04000, 0xC07FFF, MAP_BANK2},
    {0xC08000, 0xC0BFFF, rastan_videoram2_w, &rastan_videoram2},
    {0xC0C000, 0xC0FFFF, MAP_BANK3},
    {0x430000, 0x430003, rastan_scrolly_w},
    {0xC40000, 0xC40003, rastan_scrollx_w},
    {0x440000, 0x4407FF, MAP_BANK4, &rastan_spriteram, &rastan_spriteram_size},
    {0xD00800, 0xD00FFF, MAP_BANK5},
    {0x3C0000, 0x3C0001, MAP_NOP},
    {0x800000, 0x80FFFF, MAP_NOP},
    {},
};

// The volume word packs two outputs: the low 16 bits are the left one and the high 16 the right,
// each with its pan above a level of 50. The callbacks pass the chip's interrupt to the link and
// its output port to the bank switch.
const YM2151Config rainbow_ym2151 = {
    1, 4000000, {(MIXER_PAN_RIGHT << 8 | 50) << 16 | (MIXER_PAN_LEFT << 8 | 50)}, {rastan_link_ym_irq},
    {rainbow_sound_bankswitch_w}};

constexpr MachineDescription make_rainbow() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, rainbow_readmem, rainbow_writemem, nullptr, nullptr, rainbow_interrupt,
                       1, nullptr, 0, nullptr};
    // The Z80's frame interrupt does nothing; the YM2151 callback is what signals it.
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, rainbow_sound_readmem, rainbow_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Ten slices at 60 frames are 600 turns a second, about 13,333 cycles of the 68000 each, so
    // that both sides of the link get to answer within a frame.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 320;
    m.screen_height = 256;
    m.visible_area = {0, 319, 8, 247};
    m.gfxdecodeinfo = rainbow_gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = rastan_video_start;
    m.vh_stop = rastan_video_stop;
    m.vh_update = rainbow_draw_screen;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &rainbow_ym2151};
    return m;
}

constexpr MachineDescription make_jumping() {
    // Starting from a copy means any field added to make_rainbow() also applies here unless it is
    // overwritten below.
    MachineDescription m = make_rainbow();
    m.cpu[0].read_map = jumping_readmem;
    m.cpu[0].write_map = jumping_writemem;
    // An empty slot removes the CPU. The sound chip has to go with it, since its callbacks serve
    // the link and the Z80's bank.
    m.cpu[1] = CpuSlot{};
    // With a single CPU there is nothing to interleave.
    m.cpu_slices_per_frame = 1;
    m.gfxdecodeinfo = jumping_gfxdecodeinfo;
    m.vh_update = jumping_draw_screen;
    m.sound_attributes = 0;
    m.sound[0] = SoundSlot{};
    return m;
}

}  // namespace

MachineDescription machine_rainbow = make_rainbow();
MachineDescription machine_jumping = make_jumping();

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Loads n0 on even and n1 on odd addresses, so a pair covers twice len: 0x10000 at 0x20000 fills
// up to 0x3FFFF. The 68000 is big-endian, which makes n0 the high bytes.
#define PAIR(g, n0, n1, at, len) ROM_LOAD(g ".81." n0, at, (len) | ALT, 0), ROM_LOAD(g ".81." n1, (at) + 1, (len) | ALT, 0)
// The sound file is split: 0x4000 bytes at 0 for the fixed part, and 0xC000 at 0x10000, enough for
// three banks of the 16 KB window.
#define RAINBOW_ROMS(g)                                                                                       \
    ROM_REGION(0x80000, MEMREGION_CPU1), PAIR(g, "0", "1", 0x00000, 0x10000), PAIR(g, "2", "3", 0x20000, 0x10000), \
        PAIR(g, "4", "5", 0x40000, 0x20000), ROM_REGION(0x1C000, MEMREGION_CPU2),                             \
        ROM_LOAD(g ".82.0", 0x00000, 0x4000, 0), ROM_CONTINUE(0x10000, 0xC000),                              \
        ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x80000, 0),              \
        ROM_REGION(0xA0000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x80000, 0),              \
        ROM_LOAD(g ".8a.1", 0x80000, 0x10000, 0), ROM_LOAD(g ".8a.2", 0x90000, 0x10000, 0),                    \
        ROM_REGION(0x10000, MEMREGION_USER1), ROM_LOAD(g ".9a.0", 0x00000, 0x10000, 0), ROM_LIST_END()

const RomModule rom_rainbow[] = {RAINBOW_ROMS("rainbow")};
const RomModule rom_rainbowe[] = {RAINBOW_ROMS("rainbowe")};

// A group is 0x10000 + 0x10000 + 0x8000 = 0x28000 bytes, which is the step between the four uses
// below; together they fill 0xA0000.
#define GFX2_GROUP(a, b, c, at)                                                                               \
    ROM_LOAD("jumping.8a." a, (at), 0x10000, 0), ROM_LOAD("jumping.8a." b, (at) + 0x10000, 0x10000, 0),        \
        ROM_LOAD("jumping.8a." c, (at) + 0x20000, 0x8000, 0)
// File 6 has no partner and fills only odd addresses from 0x80001. The CPU2 region is loaded
// although this machine has no second CPU.
const RomModule rom_jumping[] = {
    ROM_REGION(0xA0000, MEMREGION_CPU1),
    PAIR("jumping", "0", "1", 0x00000, 0x10000),
    PAIR("jumping", "2", "3", 0x20000, 0x10000),
    PAIR("jumping", "4", "5", 0x40000, 0x10000),
    ROM_LOAD("jumping.81.6", 0x80001, 0x10000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("jumping.82.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("jumping.89.0", 0x00000, 0x10000, 0), ROM_LOAD("jumping.89.1", 0x10000, 0x10000, 0),
    ROM_LOAD("jumping.89.2", 0x20000, 0x10000, 0), ROM_LOAD("jumping.89.3", 0x30000, 0x10000, 0),
    ROM_LOAD("jumping.89.4", 0x40000, 0x10000, 0), ROM_LOAD("jumping.89.5", 0x50000, 0x10000, 0),
    ROM_LOAD("jumping.89.6", 0x60000, 0x10000, 0), ROM_LOAD("jumping.89.7", 0x70000, 0x10000, 0),
    ROM_REGION(0xA0000, MEMREGION_GFX2 | DISPOSE),
    GFX2_GROUP("0", "1", "2", 0x00000),
    GFX2_GROUP("3", "4", "5", 0x28000),
    GFX2_GROUP("6", "7", "8", 0x50000),
    GFX2_GROUP("9", "10", "11", 0x78000),
    ROM_LIST_END(),
};

#undef GFX2_GROUP
#undef RAINBOW_ROMS
#undef PAIR
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_rainbow = {"rainbow", &driver_root, "rainbow", "Rainbow Islands", "1987",
                                         "Taito Corporation", &machine_rainbow, input_ports_rainbow, nullptr,
                                         rom_rainbow, GAME_NO_COCKTAIL_FLIP | GAME_BROKEN};
// Differs from its parent only in the ROM list and the descriptive fields.
extern const GameEntry driver_rainbowe = {"rainbow", &driver_rainbow, "rainbowe", "Rainbow Islands (Extra)", "1988",
                                          "Taito Corporation", &machine_rainbow, input_ports_rainbow, nullptr,
                                          rom_rainbowe, GAME_NO_COCKTAIL_FLIP | GAME_BROKEN};
// The only entry here with an init function. It is listed under driver_rainbow yet uses its own
// machine and inputs, so changes to the parent's maps don't reach it.
extern const GameEntry driver_jumping = {"rainbow", &driver_rainbow, "jumping", "Jumping", "1989", "bootleg",
                                         &machine_jumping, input_ports_jumping, jumping_game_init, rom_jumping,
                                         GAME_NO_COCKTAIL_FLIP | GAME_SILENT};
