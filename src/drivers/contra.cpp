// Contra board: the main M6809 at 1.5 MHz with 32 KB of fixed program ROM
// and twelve 8 KB banks at 0x6000, the sound M6809 at 2 MHz with a stereo
// YM2151, and two K007121 controllers (foreground, text strip and sprite
// list 0; background and sprite list 1). The monitor is turned; the leftmost
// 40 columns show the text strip. No checksums are known for these files;
// the loader checks their names and lengths.
#include "drivers/contra.h"

#include "boardvideo/contra.h"
#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Describes the Contra board to the emulator core in tables: address maps for both CPUs, tile
// layouts, inputs, and one machine shared by five ROM sets. The main CPU drives the rest by memory
// writes, which reach the video handlers, the coin meters, the bank window and the sound latch. A
// sound command takes two writes: 0x001C fills the latch, then 0x001A interrupts the sound CPU,
// which reads the latch at 0x0000 and plays through the YM2151. With the two swapped, the sound
// CPU could fetch the previous command.
void contra_bankswitch_w(uint32_t, uint32_t data) {
    // The upper four bits are ignored, so 0x1B picks bank 11 just as 0x0B does.
    const uint32_t n = data & 0x0F;
    if (n >= 12) return;  // no such bank: the window stays where it was
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // The whole bank must lie inside the region. For bank 11 the end is 0x10000 + 12 * 0x2000 =
    // 0x28000, exactly the size CONTRA_SET reserves, so the region size and the limit of 12 must
    // change together.
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(0x10000 + (n + 1) * 0x2000))
        set_memory_bank(1, m + 0x10000 + n * 0x2000);
}

// Both meters get a level on every write: data 2 sends 0 to meter 0 and 1 to meter 1. Bits 2 to 7
// are dropped.
void contra_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, (data >> 1) & 1);
}

// The write itself is the signal and its data is ignored. The sound CPU has no periodic interrupt,
// so it depends on this one to notice a command.
void contra_sound_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 1); }
// This only stores the command; it does not wake the sound CPU.
void contra_sound_command_w(uint32_t offset, uint32_t data) { write_sound_latch1_w(offset, data); }

namespace {

// The input port numbers follow the order of the PORT_START entries in input_ports_contra, with
// address 0x0013 skipped. Video memory from 0x2000 up is read as plain RAM although its writes go
// through handlers. The empty entry ends the table.
const ReadRange contra_readmem[] = {
    {0x0010, 0x0010, read_input_port_0_r},
    {0x0011, 0x0011, read_input_port_1_r},
    {0x0012, 0x0012, read_input_port_2_r},
    {0x0014, 0x0014, read_input_port_3_r},
    {0x0015, 0x0015, read_input_port_4_r},
    {0x0016, 0x0016, read_input_port_5_r},
    {0x0C00, 0x0CFF, MAP_RAM},
    {0x1000, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The window at 0x6000 is ROM for reads, yet a write to 0x7000 inside it selects the bank. That is
// why the ROM range is split around this one address.
const WriteRange contra_writemem[] = {
    {0x0000, 0x0007, contra_K007121_register_0_w},
    {0x0018, 0x0018, contra_coin_counter_w},
    {0x001A, 0x001A, contra_sound_irq_w},
    {0x001C, 0x001C, contra_sound_command_w},
    {0x001E, 0x001E, MAP_NOP},
    {0x0060, 0x0067, contra_K007121_register_1_w},
    {0x0C00, 0x0CFF, palette_ram_xbgr555_w, &palette_ram},
    {0x1000, 0x1FFF, MAP_RAM},
    {0x2000, 0x23FF, contra_fg_cram_w, &contra_fg_cram},
    {0x2400, 0x27FF, contra_fg_vram_w, &contra_fg_vram},
    {0x2800, 0x2BFF, contra_text_cram_w, &contra_text_cram},
    {0x2C00, 0x2FFF, contra_text_vram_w, &contra_text_vram},
    {0x3000, 0x3FFF, MAP_RAM},
    {0x4000, 0x43FF, contra_bg_cram_w, &contra_bg_cram},
    {0x4400, 0x47FF, contra_bg_vram_w, &contra_bg_vram},
    {0x4800, 0x5FFF, MAP_RAM},
    {0x6000, 0x6FFF, MAP_ROM},
    {0x7000, 0x7000, contra_bankswitch_w},
    {0x7001, 0xFFFF, MAP_ROM},
    {},
};

// The program sits in the upper 32 KB, where the M6809 also fetches its vectors, and the 2 KB at
// 0x6000 is the only RAM.
const ReadRange contra_sound_readmem[] = {
    {0x0000, 0x0000, read_sound_latch1_r},
    {0x2001, 0x2001, YM2151_status_0_r},
    {0x6000, 0x67FF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange contra_sound_writemem[] = {
    {0x2000, 0x2000, YM2151_register_port_0_w},
    {0x2001, 0x2001, YM2151_data_port_0_w},
    {0x4000, 0x4000, MAP_NOP},
    {0x6000, 0x67FF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Each pixel is one nibble, so a row takes 32 bits and a tile 256 bits, or 32 bytes. The 16384
// tiles then fill 0x80000 bytes, the full size of each graphics region.
constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Offsets count in bits: the pixel at column 3 of row 2 starts at 4 * 3 + 32 * 2 = 76.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout tile_layout = make_tile_layout();

// Each set has 128 colour codes of 16 entries, 2048 in all, so the second starts at 2048 and ends
// at 4096. That end must match color_table_len.
const GraphicsDecodeEntry contra_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 128},
    {MEMREGION_GFX2, 0, &tile_layout, 2048, 128},
    {},
};

// Level 60, output 1 right and output 2 left.
const YM2151Config contra_ym2151_interface = {
    1, 3582071, {(60 | MIXER_PAN_RIGHT << 8) | (60 | MIXER_PAN_LEFT << 8) << 16}, {nullptr}, {nullptr}};

constexpr MachineDescription make_contra() {
    MachineDescription m;
    // The main CPU takes one IRQ a frame.
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, contra_readmem, contra_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, contra_sound_readmem, contra_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // Slicing the frame lets the two CPUs take turns, so a sound command need not wait a whole
    // frame for the sound CPU to run.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 37 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 35 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = contra_gfxdecodeinfo;
    // Matches the palette RAM: 0x100 bytes at two bytes a colour make 128 colours.
    m.total_colors = 128;
    m.color_table_len = 4096;
    m.vh_init_palette = contra_palette_setup;
    // Needed because the program rewrites colours through palette RAM while it runs.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = contra_video_start;
    m.vh_stop = contra_video_stop;
    m.vh_update = contra_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &contra_ym2151_interface};
    return m;
}

using namespace port_templates;

// Opens a new port on each use, so its place in the list decides the port number. The second value
// of each bit equals its mask, so an idle control reads 1 and a pressed one 0.
#define CONTRA_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// Ports 0 to 5 in order: coins and starts, player 1, player 2, coinage, game options, and cabinet
// options. Inserting or moving a PORT_START would shift the numbers used by contra_readmem. The
// second value of a label is its default: in port 4 they add up to 0x02 + 0x04 + 0x18 + 0x60 =
// 0x7E, which means three lives and demo sounds on.
const InputPortTemplate input_ports_contra[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    CONTRA_PLAYER(IPF_PLAYER1),
    CONTRA_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x04, "Cabinet"),
    choice(0x04, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "30000 70000"),
    choice(0x10, "40000 80000"),
    choice(0x08, "40000"),
    choice(0x00, "50000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Upright Controls"),
    choice(0x02, "Single"),
    choice(0x00, "Dual"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Sound"),
    choice(0x00, "Mono"),
    choice(0x08, "Stereo"),
    LIST_END,
};

#undef CONTRA_PLAYER

// All five game entries point to this one object, so a change made to it applies to every set.
MachineDescription machine_contra = make_contra();

namespace {

// The first program file is split: its first 0x8000 bytes go to 0x20000 as banks 8 to 11, and the
// rest to the fixed area at 0x8000. The second file fills banks 0 to 7 from 0x10000. Each pair of
// graphics files is interleaved byte by byte, the first named on odd addresses and the second on
// even ones, so that a tile's bytes end up side by side.
#define CONTRA_SET(prog, prog2)                                                                              \
    ROM_REGION(0x28000, MEMREGION_CPU1), ROM_LOAD(prog, 0x20000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),    \
        ROM_LOAD(prog2, 0x10000, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                            \
        ROM_LOAD("633e01.12a", 0x8000, 0x8000, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),     \
        ROM_LOAD("633e04.7d", 0x1, 0x40000 | LOADFLAG_ALTERNATE, 0),                                           \
        ROM_LOAD("633e05.7f", 0x0, 0x40000 | LOADFLAG_ALTERNATE, 0),                                           \
        ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),                                               \
        ROM_LOAD("633e06.16d", 0x1, 0x40000 | LOADFLAG_ALTERNATE, 0),                                          \
        ROM_LOAD("633e07.16f", 0x0, 0x40000 | LOADFLAG_ALTERNATE, 0), ROM_REGION(0x400, MEMREGION_PROMS),        \
        ROM_LOAD("633e08.10g", 0x000, 0x100, 0), ROM_LOAD("633e09.12g", 0x100, 0x100, 0),                      \
        ROM_LOAD("633f10.18g", 0x200, 0x100, 0), ROM_LOAD("633f11.20g", 0x300, 0x100, 0), ROM_LIST_END()

// The sets differ only in their two program files; sound, graphics and PROM files come from the
// macro.
const RomModule rom_contra[] = {CONTRA_SET("633e03.18a", "633e02.17a")};
const RomModule rom_contrab[] = {CONTRA_SET("contra.20", "633e02.17a")};
const RomModule rom_contraj[] = {CONTRA_SET("633n03.18a", "633k02.17a")};
const RomModule rom_contrajb[] = {CONTRA_SET("g-2.rom", "633k02.17a")};
const RomModule rom_gryzor[] = {CONTRA_SET("g2", "g3")};

#undef CONTRA_SET

// Orientation 5: x and y swapped, then x flipped.
constexpr uint32_t CONTRA_FLAGS = 5;

}  // namespace

// The extern matters: a const object at namespace scope is otherwise local to its file by default,
// and code elsewhere could not link to it. This is the parent set, and the four entries below
// point back to it.
extern const GameEntry driver_contra = {"contra", &driver_root, "contra", "Contra (US)", "1987", "Konami",
                                        &machine_contra, input_ports_contra, nullptr, rom_contra, CONTRA_FLAGS};
extern const GameEntry driver_contrab = {"contra", &driver_contra, "contrab", "Contra (US bootleg)", "1987", "bootleg",
                                         &machine_contra, input_ports_contra, nullptr, rom_contrab, CONTRA_FLAGS};
extern const GameEntry driver_contraj = {"contra", &driver_contra, "contraj", "Contra (Japan)", "1987", "Konami",
                                         &machine_contra, input_ports_contra, nullptr, rom_contraj, CONTRA_FLAGS};
extern const GameEntry driver_contrajb = {"contra", &driver_contra, "contrajb", "Contra (Japan bootleg)", "1987",
                                          "bootleg", &machine_contra, input_ports_contra, nullptr, rom_contrajb,
                                          CONTRA_FLAGS};
extern const GameEntry driver_gryzor = {"contra", &driver_contra, "gryzor", "Gryzor", "1987", "Konami",
                                        &machine_contra, input_ports_contra, nullptr, rom_gryzor, CONTRA_FLAGS};
