// The Bomb Jack board: a main Z80 at 4 MHz taking an NMI each frame, with a
// character layer over a background picture from ROM, and a sound Z80 at
// 3.072 MHz with three AY-3-8910s that polls the command on its own NMI.
// Game entries, machine, maps, graphics layouts, ROM lists and input ports.
// No names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/bombjack.h"

#include "boardvideo/bombjack.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "drivers/tehkan_layouts.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/paletteram.h"

// Sets up the two-CPU machine that both game entries use, and carries sound commands from the main
// CPU to the sound CPU. A main CPU write to 0xB800 arms a timer, whose callback stores the byte
// here; the sound CPU fetches it at 0x6000, and the fetch clears it. The maps let the CPUs share
// nothing else. There is no queue, so a command stored before the last one was read replaces it.
uint8_t bombjack_sound_cmd = 0;

namespace {
void bombjack_sound_cmd_store(int32_t data) { bombjack_sound_cmd = static_cast<uint8_t>(data); }
}  // namespace

// The byte lands between time slices, so the sound CPU never sees half a step.
void bombjack_sound_cmd_w(uint32_t, uint32_t data) {
    // With a delay of 0.0 the store still happens in the timer callback and not inside this write,
    // so code must not count on the new byte being in bombjack_sound_cmd when this returns.
    timer_arm_once(0.0, static_cast<int32_t>(data & 0xFF), bombjack_sound_cmd_store);
}

uint32_t bombjack_sound_cmd_r(uint32_t) {
    const uint8_t v = bombjack_sound_cmd;
    // Clearing on read makes 0 mean no new command: after 0x12 is stored, the first read gives
    // 0x12 and the next gives 0. Whatever reads through this handler uses up the command.
    bombjack_sound_cmd = 0;
    return v;
}

namespace {

// The input ports skip 0xB003, so port 3 answers at 0xB004 and port 4 at 0xB005. Character and
// colour RAM at 0x9000 to 0x97FF read back as part of the plain RAM range.
const ReadRange bombjack_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x97FF, MAP_RAM},
    {0xB000, 0xB000, read_input_port_0_r},
    {0xB001, 0xB001, read_input_port_1_r},
    {0xB002, 0xB002, read_input_port_2_r},
    {0xB003, 0xB003, MAP_NOP},
    {0xB004, 0xB004, read_input_port_3_r},
    {0xB005, 0xB005, read_input_port_4_r},
    {0xC000, 0xDFFF, MAP_ROM},
    {},
};

// Some addresses do different things when read and written: 0xB000 reads player 1 but writes the
// interrupt enable latch, and 0xB004 reads switches but writes the screen flip. The 0x100 bytes of
// palette RAM hold 128 colours at two bytes each, which is the total_colors of the machine.
const WriteRange bombjack_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9400, 0x97FF, generic_colorram_w, &colorram},
    {0x9820, 0x987F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9A00, 0x9A00, MAP_NOP},
    {0x9C00, 0x9CFF, palette_ram_xbgr_w, &palette_ram},
    {0x9E00, 0x9E00, bombjack_background_select_w},
    {0xB000, 0xB000, irq_enable_latch_w},
    {0xB004, 0xB004, bombjack_flip_w},
    {0xB800, 0xB800, bombjack_sound_cmd_w},
    {0xC000, 0xDFFF, MAP_ROM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, bombjack_sound_cmd_r},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};

// The third chip's pair of ports is at 0x80, not at 0x20 as the step between the first two would
// suggest.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w}, {0x01, 0x01, AY8910_data_0_w}, {0x10, 0x10, AY8910_address_1_w},
    {0x11, 0x11, AY8910_data_1_w},    {0x80, 0x80, AY8910_address_2_w}, {0x81, 0x81, AY8910_data_2_w},
    {},
};

using tehkan_layouts::char_layout;
using tehkan_layouts::quarters_layout;

// Plane offsets are in bits: 0x8000 bits are 0x1000 bytes, the size of one file, and 512
// characters of 8 bytes fill it.
constexpr GraphicsLayout chars = char_layout(512, {0, 0x8000, 0x10000});
constexpr GraphicsLayout tiles = quarters_layout(16, 256, {0, 0x10000, 0x20000});
// Small and large sprites split each 0x2000-byte file in half: 128 sprites of 32 bytes take the
// first 0x1000 bytes and 32 sprites of 128 bytes the second. That is why the decode list starts
// the large ones at 0x1000.
constexpr GraphicsLayout sprites = quarters_layout(16, 128, {0, 0x10000, 0x20000});
constexpr GraphicsLayout large_sprites = quarters_layout(32, 32, {0, 0x10000, 0x20000});

// The four sets use the same 16 groups of 8 colours. MEMREGION_GFX4 isn't decoded here, and its
// entry in the ROM lists has no MEMREGION_DISPOSE, so the data stays loaded while the game runs.
const GraphicsDecodeEntry bombjack_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars, 0, 16},
    {MEMREGION_GFX2, 0, &tiles, 0, 16},
    {MEMREGION_GFX3, 0, &sprites, 0, 16},
    {MEMREGION_GFX3, 0x1000, &large_sprites, 0, 16},
    {},
};

const AY8910Config bombjack_ay8910_interface = {3, 1500000, {13, 13, 13}, {}, {}, {}, {}};

MachineDescription make_bombjack() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, bombjack_readmem, bombjack_writemem, nullptr, nullptr,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = bombjack_gfxdecodeinfo;
    m.total_colors = 128;
    m.color_table_len = 128;
    // No vh_init_palette is set: the colours come from what the program writes to palette RAM
    // during play.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = bombjack_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &bombjack_ay8910_interface};
    return m;
}

using namespace port_templates;

// Opens its own port and fills all eight bits, so nothing can be added to the port after it. The
// idle value is 0, so a pressed control reads as 1.
#define BOMBJACK_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | p), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x00, IPT_BUTTON1 | p), bit(0x20, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNKNOWN),       \
        bit(0x80, 0x00, IPT_UNKNOWN)

}  // namespace

// The port order must match the read handlers in bombjack_readmem. Each value of a switch group
// needs its own choice, so the eight high score entries stay although some texts repeat; merging
// them would leave settings without a text.
const InputPortTemplate input_ports_bombjack[] = {
    BOMBJACK_PLAYER(IPF_PLAYER1),
    BOMBJACK_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_COIN2),
    bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2),
    bit(0xF0, 0xF0, IPT_UNKNOWN),

    PORT_START,
    label(0x03, 0x00, "Coin A"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/6 Credits"),
    label(0x0C, 0x00, "Coin B"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"),
    choice(0x0C, "1 Coin/3 Credits"),
    label(0x30, 0x00, "Lives"),
    choice(0x30, "2"),
    choice(0x00, "3"),
    choice(0x10, "4"),
    choice(0x20, "5"),
    label(0x40, 0x40, "Cabinet"),
    choice(0x40, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    label(0x07, 0x00, "Initial High Score?"),
    choice(0x00, "10000"),
    choice(0x01, "100000"),
    choice(0x02, "30000"),
    choice(0x03, "50000"),
    choice(0x04, "100000"),
    choice(0x05, "50000"),
    choice(0x06, "100000"),
    choice(0x07, "50000"),
    label(0x18, 0x00, "Bird Speed"),
    choice(0x00, "Easy"),
    choice(0x08, "Medium"),
    choice(0x10, "Hard"),
    choice(0x18, "Hardest"),
    label(0x60, 0x00, "Enemies Number & Speed"),
    choice(0x20, "Easy"),
    choice(0x00, "Medium"),
    choice(0x40, "Hard"),
    choice(0x60, "Hardest"),
    label(0x80, 0x00, "Special Coin"),
    choice(0x00, "Easy"),
    choice(0x80, "Hard"),
    LIST_END,
};

#undef BOMBJACK_PLAYER

MachineDescription machine_bombjack = make_bombjack();

namespace {

// The program's four files below 0x8000 and one at 0xC000, the sound program,
// one file per plane third of each graphics set, and the pictures.
#define BOMBJACK_SET(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x2000, 0),                               \
        ROM_LOAD(g ".81.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".81.2", 0x4000, 0x2000, 0),                        \
        ROM_LOAD(g ".81.3", 0x6000, 0x2000, 0), ROM_LOAD(g ".81.4", 0xC000, 0x2000, 0),                        \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x2000, 0),                           \
        ROM_REGION(0x3000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x1000, 0),        \
        ROM_LOAD(g ".89.1", 0x1000, 0x1000, 0), ROM_LOAD(g ".89.2", 0x2000, 0x1000, 0),                        \
        ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x2000, 0),        \
        ROM_LOAD(g ".8a.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".8a.2", 0x4000, 0x2000, 0),                        \
        ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x0000, 0x2000, 0),        \
        ROM_LOAD(g ".8b.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".8b.2", 0x4000, 0x2000, 0),                        \
        ROM_REGION(0x1000, MEMREGION_GFX4), ROM_LOAD(g ".8c.0", 0x0000, 0x1000, 0), ROM_LIST_END()

// The macro joins string literals, so "bombjack" and ".81.0" become bombjack.81.0; its argument
// has to be a literal, not a variable.
const RomModule rom_bombjack[] = {BOMBJACK_SET("bombjack")};
const RomModule rom_bombjac2[] = {BOMBJACK_SET("bombjac2")};

#undef BOMBJACK_SET

// Swapping the axes and then mirroring x gives a quarter turn clockwise.
constexpr uint32_t TURNED_RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;

}  // namespace

extern const GameEntry driver_bombjack = {"bombjack", &driver_root, "bombjack", "Bomb Jack (set 1)", "1984",
                                          "Tehkan", &machine_bombjack, input_ports_bombjack, nullptr, rom_bombjack,
                                          TURNED_RIGHT};
// Takes the address of driver_bombjack as its parent, so it has to come after it. Machine and
// inputs are the same; the ROM list differs.
extern const GameEntry driver_bombjac2 = {"bombjack", &driver_bombjack, "bombjac2", "Bomb Jack (set 2)", "1984",
                                          "Tehkan", &machine_bombjack, input_ports_bombjack, nullptr, rom_bombjac2,
                                          TURNED_RIGHT};
