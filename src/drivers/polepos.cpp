// Pole Position: a Z80 running the game logic, sound and I/O, and two Z8002s
// building the picture in the shared video memories. Game entries, machine
// description, maps, graphics, ROM list and input ports. Only polepos comes
// with a ROM list; the other sets are listed and refused at start.
#include "drivers/polepos.h"

#include "boardlogic/polepos.h"
#include "boardsound/polepos.h"
#include "boardvideo/namco_layouts.h"
#include "boardvideo/polepos.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"

namespace {

// Describes a three-CPU board, plus seven further sets listed without ROMs. The Z80 and the Z8002s
// meet in sprite, road, text and view memory, the Z80 through byte handlers and the Z8002s through
// 16-bit ones; each Z80 window has half as many addresses as the Z8002 window has bytes, one per
// word. The Z80 alone is mapped to the I/O, the sound registers and polepos_z8002_reset_w.
// make_machine joins maps, layouts and sound tables, and VORN_GAME ties a machine, an input list
// and a ROM list to each game name.
const ReadRange z80_readmem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x3000, 0x37FF, MAP_RAM},
    {0x4000, 0x47FF, polepos_sprite_r},
    {0x4800, 0x4BFF, polepos_road_r},
    {0x4C00, 0x4FFF, polepos_text_r},
    {0x5000, 0x57FF, polepos_view_r},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x90FF, polepos_io_data_r},
    {0x9100, 0x9100, polepos_io_status_r},
    {0xA000, 0xA000, polepos_scanline_r},
    {},
};

// Some addresses differ by direction: 0x9100 gives status when read and takes control when
// written, and 0xA000 gives the scanline but writes go to polepos_z80_irq_w. Plain RAM stops at
// 0x83BF for writes because the top 0x40 bytes have to reach the sound registers, though they are
// read back as RAM.
const WriteRange z80_writemem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x3000, 0x37FF, MAP_RAM, &polepos_nvram, &polepos_nvram_size},
    {0x4000, 0x47FF, polepos_sprite_w},
    {0x4800, 0x4BFF, polepos_road_w},
    {0x4C00, 0x4FFF, polepos_text_w},
    {0x5000, 0x57FF, polepos_view_w},
    {0x8000, 0x83BF, MAP_RAM},
    {0x83C0, 0x83FF, NAMCO_polepos_registers_w, &namco_register_base},
    {0x9000, 0x90FF, polepos_io_data_w},
    {0x9100, 0x9100, polepos_io_control_w},
    {0xA000, 0xA000, polepos_z80_irq_w},
    {0xA001, 0xA001, polepos_io_enable_w},
    {0xA002, 0xA002, MAP_NOP},
    {0xA003, 0xA003, polepos_adc_select_w},
    {0xA004, 0xA005, polepos_z8002_reset_w},
    {0xA006, 0xA006, polepos_start_lamp_w},
    {0xA007, 0xA007, MAP_NOP},
    {0xA100, 0xA100, watchdog_kick_w},
    {0xA200, 0xA200, polepos_engine_lsb_w},
    {0xA300, 0xA300, polepos_engine_msb_w},
    {},
};

const PortReadRange z80_readport[] = {{0x00, 0x00, polepos_adc_r}, {}};
const PortWriteRange z80_writeport[] = {{0x00, 0x00, nullptr}, {}};

// Both Z8002s use this map; what differs is the ROM below 0x8000, loaded in MEMREGION_CPU2 for one
// and MEMREGION_CPU3 for the other.
const ReadRange z8002_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, polepos_sprite16_r},
    {0x9000, 0x97FF, polepos_road16_r},
    {0x9800, 0x9FFF, polepos_text16_r},
    {0xA000, 0xAFFF, polepos_view16_r},
    {},
};

// 0x6000-0x6003 lies inside the ROM range, and its entry stands ahead of that range so that a
// search from the top meets the handler first. Keep that order, or the interrupt enable can be
// taken for a write to ROM. Reads there still give ROM.
const WriteRange z8002_writemem[] = {
    {0x6000, 0x6003, polepos_z8002_irq_enable_w},
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, polepos_sprite16_w},
    {0x9000, 0x97FF, polepos_road16_w},
    {0x9800, 0x9FFF, polepos_text16_w},
    {0xA000, 0xAFFF, polepos_view16_w},
    {0xC000, 0xC001, polepos_view_hscroll_w},
    {0xC100, 0xC101, polepos_road_vscroll_w},
    {},
};

// Text and background: 8x8 cells of 2 bits, the planes at bits 0 and 4, the
// right half of each row in the element's second 8 bytes.
constexpr uint32_t cell_x[8] = {0, 1, 2, 3, 64, 65, 66, 67};
constexpr uint32_t cell_y[8] = {0, 8, 16, 24, 32, 40, 48, 56};
// Each cell takes 16 bytes, so 512 span a 0x2000-byte region. The files listed for polepos are
// 0x1000 long and hold cells 0-255.
constexpr GraphicsLayout cells = namco_layout(8, 8, 512, 2, NAMCO_PLANES_0_4, cell_x, cell_y, 128);

// Small sprites: 16 x 32 with each source row used twice.
constexpr uint32_t small_planes[4] = {0, 4, 0x10000, 0x10004};
// Four pixels a byte, so a row takes four bytes. Planes 2 and 3 lie 0x10000 bits, or 0x2000 bytes,
// further on, where the second file of MEMREGION_GFX3 is loaded.
constexpr uint32_t small_x[16] = {0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27};
constexpr GraphicsLayout small_sprite_layout() {
    uint32_t ys[32] = {};
    // Integer division gives rows 0 and 1 offset 0, rows 2 and 3 offset 32, up to 480 for rows 30
    // and 31. The 16 stored rows of 32 bits make the step of 512.
    for (int i = 0; i < 32; i++) ys[i] = uint32_t(32 * (i / 2));
    return namco_layout(16, 32, 128, 4, small_planes, small_x, ys, 512);
}
constexpr GraphicsLayout small_sprites = small_sprite_layout();

// Large sprites: 32 x 32.
constexpr uint32_t large_planes[4] = {0, 4, 0x40000, 0x40004};
constexpr GraphicsLayout large_sprite_layout() {
    uint32_t xs[32] = {}, ys[32] = {};
    for (int i = 0; i < 32; i++) {
        // Byte index times 8 plus the pixel within its byte: pixel 5 is at 9 and pixel 31 at 59.
        xs[i] = uint32_t(8 * (i / 4) + (i % 4));
        ys[i] = uint32_t(64 * i);
    }
    return namco_layout(32, 32, 128, 4, large_planes, xs, ys, 2048);
}
// Planes 2 and 3 are 0x40000 bits away, the 0x8000 bytes between the halves of MEMREGION_GFX4. A
// half has room for 128 sprites of 256 bytes; its three files fill 0x6000 bytes, sprites 0-95.
constexpr GraphicsLayout large_sprites = large_sprite_layout();

// Colour table entries 0-511 go to MEMREGION_GFX1, 512-1023 to MEMREGION_GFX2, and 1024-3071 to
// small and large sprites alike, as 128 sets of 16. The table is 5120 long, so its last 2048
// entries lie outside these decodes.
const GraphicsDecodeEntry gfx_decode[] = {
    {MEMREGION_GFX1, 0, &cells, 0, 128},
    {MEMREGION_GFX2, 0, &cells, 512, 128},
    {MEMREGION_GFX3, 0, &small_sprites, 1024, 128},
    {MEMREGION_GFX4, 0, &large_sprites, 1024, 128},
    {},
};

// 48828 is the 3125000 Hz CPU clock divided by 64 and rounded down. The sound data is found by
// region, so a ROM list for this machine must provide MEMREGION_SOUND1.
const NamcoConfig namco_interface = {48828, 6, 95, int32_t(MEMREGION_SOUND1), 1};

const char* sample_names[] = {"*polepos", "pp2_17.wav", "pp2_18.wav", nullptr};
const SamplesConfig samples_interface = {2, 40, sample_names};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3125000, z80_readmem, z80_writemem, z80_readport, z80_writeport,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    // Each Z8002's program is a pair of 0x2000-byte files loaded to alternate bytes, one from
    // address 1 and one from 0, which makes 16-bit words over 0x0000-0x3FFF.
    m.cpu[1] = CpuSlot{CPU_Z8000, 3125000, z8002_readmem, z8002_writemem, nullptr, nullptr,
                       polepos_z8002_1_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z8000, 3125000, z8002_readmem, z8002_writemem, nullptr, nullptr,
                       polepos_z8002_2_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // Three CPUs share memory, so the frame is cut into 100 turns of about 520 cycles (3125000 /
    // 60 / 100). Fewer slices would make each CPU wait longer to see what the others wrote.
    m.cpu_slices_per_frame = 100;
    m.init_machine = polepos_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx_decode;
    m.total_colors = 128;
    m.color_table_len = 5120;
    m.vh_init_palette = polepos_palette_setup;
    m.vh_start = polepos_video_start;
    m.vh_stop = polepos_video_stop;
    m.vh_update = polepos_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &namco_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &polepos_custom_interface};
    m.sound[2] = SoundSlot{SOUND_SAMPLES, &samples_interface};
    m.nvram_handler = polepos_nvram_io;
    return m;
}

// Shared by the game entries whose ROM list is nullptr; screen size and visible area match those
// in make_machine.
MachineDescription machine_polepos_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 16, 239});

}  // namespace

MachineDescription machine_polepos = make_machine();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// Bits 3 and 4 of dip switch A in both input lists. The macro ends without a comma, so the list
// that uses it adds one.
#define POLEPOS_COIN_B                                                                                       \
    label(0x18, 0x00, "Coin B"), choice(0x10, "2 Coins/1 Credit"), choice(0x08, "3 Coins/2 Credits"),      \
        choice(0x18, "4 Coins/3 Credits"), choice(0x00, "1 Coin/1 Credit")
// Takes bits 5-7, above Coin B, so the two add up: 2 Coins/1 Credit on both is 0xC0 + 0x10 = 0xD0.
// Bits 0-2 are left for each game's own switches.
#define POLEPOS_COIN_A                                                                                       \
    label(0xE0, 0x00, "Coin A"), choice(0x20, "3 Coins/1 Credit"), choice(0xC0, "2 Coins/1 Credit"),       \
        choice(0xA0, "3 Coins/2 Credits"), choice(0x60, "4 Coins/3 Credits"), choice(0x00, "1 Coin/1 Credit"), \
        choice(0x80, "1 Coin/2 Credits"), choice(0x40, "1 Coin/3 Credits"), choice(0xE0, "Free Play")
// Opens input port 0. Buttons and coins rest at 0 here, so with Display Shift on the idle byte is
// 0x08. Gear Change toggles: one press sets the bit and the next clears it.
#define POLEPOS_SWITCHES                                                                                     \
    PORT_START, bit(0x01, 0x00, IPT_UNUSED), bit(0x02, 0x00, IPT_BUTTON1 | IPF_TOGGLE_ON_PRESS, "Gear Change"), \
        keys(KEYCODE_SPACE), bit(0x04, 0x00, IPT_UNUSED), label(0x08, 0x08, "Display Shift"), choice(0x00, "Off"), \
        choice(0x08, "On"), bit(0x10, 0x00, IPT_COIN1), bit(0x20, 0x00, IPT_COIN2), bit(0x40, 0x00, IPT_UNUSED), \
        label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),        \
        choice(0x80, "On")
// Makes input ports 3 to 5, after the two dip switches. The raw entry behind each analog bit
// carries that control's limits and key speeds, so it has to stay directly behind it. The pedals
// run up to 0xFF and 0x90; the dial rests at 0x80.
#define POLEPOS_CONTROLS                                                                                      \
    PORT_START, bit(0xFF, 0x00, IPT_PEDAL | IPF_PLAYER2),                                                     \
        {0, 0xFF, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(16), nullptr}, keys(KEYCODE_LALT),       \
        PORT_START, bit(0xFF, 0x00, IPT_PEDAL),                                                                 \
        {0, 0x90, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(16), nullptr}, keys(KEYCODE_LCONTROL),  \
        PORT_START, bit(0xFF, 0x80, IPT_DIAL), {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(60) | ipf_key_step(1), nullptr}

// The rank values count with their bits reversed: in Extended Rank the letter's lowest bit is 0x10
// and its highest 0x04, so G, number 6 with A as 0, is 0x0C. The defaults give 0x07 for switch A
// and 0x4B for switch B.
const InputPortTemplate input_ports_polepos[] = {
    POLEPOS_SWITCHES,
    PORT_START,  // dip switch A
    label(0x01, 0x01, "Nr. of Laps"), choice(0x00, "3"), choice(0x01, "4"),
    label(0x06, 0x06, "Game Time"), choice(0x00, "90 secs."), choice(0x04, "100 secs."), choice(0x02, "110 secs."),
    choice(0x06, "120 secs."),
    POLEPOS_COIN_B,
    POLEPOS_COIN_A,
    PORT_START,  // dip switch B
    label(0x01, 0x01, "Demo Sounds"), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x02, 0x02, "Speed Unit"), choice(0x02, "MPH"), choice(0x00, "KPH"),
    label(0x1C, 0x08, "Extended Rank"), choice(0x00, "A"), choice(0x10, "B"), choice(0x08, "C"), choice(0x18, "D"),
    choice(0x04, "E"), choice(0x14, "F"), choice(0x0C, "G"), choice(0x1C, "H"),
    label(0xE0, 0x40, "Practice Rank"), choice(0x00, "A"), choice(0x80, "B"), choice(0x40, "C"), choice(0xC0, "D"),
    choice(0x20, "E"), choice(0xA0, "F"), choice(0x60, "G"), choice(0xE0, "H"),
    POLEPOS_CONTROLS,
    LIST_END,
};

// The ports keep the order of input_ports_polepos, but the switch bits mean other things: Demo
// Sounds, for one, moves to switch A, where 0 is On. The defaults give 0x04 for switch A and 0x80
// for switch B.
const InputPortTemplate input_ports_polepos2[] = {
    POLEPOS_SWITCHES,
    PORT_START,  // dip switch A
    label(0x01, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Speed Unit"), choice(0x04, "MPH"), choice(0x00, "KPH"),
    POLEPOS_COIN_B,
    POLEPOS_COIN_A,
    PORT_START,  // dip switch B
    label(0x01, 0x00, "Speed"), choice(0x00, "Average"), choice(0x01, "High"),
    label(0x06, 0x00, "Goal"), choice(0x04, "3"), choice(0x00, "4"), choice(0x02, "5"), choice(0x06, "6"),
    label(0x18, 0x00, "Extended Rank"), choice(0x10, "A"), choice(0x00, "B"), choice(0x08, "C"), choice(0x18, "D"),
    label(0x60, 0x00, "Practice Rank"), choice(0x40, "A"), choice(0x00, "B"), choice(0x20, "C"), choice(0x60, "D"),
    label(0x80, 0x80, "Game Time"), choice(0x00, "90 secs."), choice(0x80, "120 secs."),
    POLEPOS_CONTROLS,
    LIST_END,
};

#undef POLEPOS_COIN_B
#undef POLEPOS_COIN_A
#undef POLEPOS_SWITCHES
#undef POLEPOS_CONTROLS

// ---------------------------------------------------------------------------
// ROM list. The CRCs the list does not know are 0.

const RomModule rom_polepos[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("014-105.rom", 0x0000, 0x2000, 0xC918C043),
    ROM_LOAD("014-116.rom", 0x2000, 0x1000, 0x7174BCB7),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("pp1_1b", 0x0001, 0x2000 | LOADFLAG_ALTERNATE, 0x361C56DD),
    ROM_LOAD("pp1_2b", 0x0000, 0x2000 | LOADFLAG_ALTERNATE, 0x582B530A),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("pp1_5b", 0x0001, 0x2000 | LOADFLAG_ALTERNATE, 0x5CDF5294),
    ROM_LOAD("pp1_6b", 0x0000, 0x2000 | LOADFLAG_ALTERNATE, 0x81696272),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("pp1_28", 0x0000, 0x1000, 0x5B277DAF),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("pp1_29", 0x0000, 0x1000, 0x706E888A),
    ROM_REGION(0x4000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("pp1_25", 0x0000, 0x2000, 0xAC8E28C1),
    ROM_LOAD("pp1_26", 0x2000, 0x2000, 0x94443079),
    ROM_REGION(0x10000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("014-150.rom", 0x0000, 0x2000, 0x2E134B46),
    ROM_LOAD("pp1_19", 0x2000, 0x2000, 0x43FF83E1),
    ROM_LOAD("pp1_21", 0x4000, 0x2000, 0x5F958EB4),
    ROM_LOAD("014-151.rom", 0x8000, 0x2000, 0x6F9997D2),
    ROM_LOAD("pp1_20", 0xA000, 0x2000, 0xEC18075B),
    ROM_LOAD("pp1_22", 0xC000, 0x2000, 0x1D2F30B1),
    ROM_REGION(0x7000, MEMREGION_PROMS),
    ROM_LOAD("014-137.bpr", 0x0000, 0x0100, 0),
    ROM_LOAD("014-138.bpr", 0x0100, 0x0100, 0),
    ROM_LOAD("014-139.bpr", 0x0200, 0x0100, 0),
    ROM_LOAD("014-140.bpr", 0x0300, 0x0100, 0),
    ROM_LOAD("014-141.bpr", 0x0400, 0x0100, 0),
    ROM_LOAD("014-142.bpr", 0x0500, 0x0100, 0),
    ROM_LOAD("014-143.bpr", 0x0600, 0x0100, 0),
    ROM_LOAD("014-144.bpr", 0x0700, 0x0100, 0),
    ROM_LOAD("014-145.bpr", 0x0800, 0x0400, 0),
    ROM_LOAD("pp1_6.bpr", 0x0C00, 0x0400, 0),
    ROM_LOAD("131.11n", 0x1000, 0x1000, 0),
    ROM_LOAD("014-158.rom", 0x2000, 0x2000, 0),
    ROM_LOAD("014-159.rom", 0x4000, 0x2000, 0),
    ROM_LOAD("014-134.rom", 0x6000, 0x1000, 0),
    ROM_REGION(0xD000, MEMREGION_SOUND1),
    ROM_LOAD("014-118.bpr", 0x0000, 0x0100, 0),
    ROM_LOAD("014-110.rom", 0x1000, 0x2000, 0),
    ROM_LOAD("014-111.rom", 0x3000, 0x2000, 0),
    ROM_LOAD("pp1_11", 0x5000, 0x2000, 0),
    ROM_LOAD("pp1_12", 0x7000, 0x2000, 0),
    ROM_LOAD("pp1_13", 0x9000, 0x2000, 0),
    ROM_REGION(0x0100, MEMREGION_USER1),
    ROM_LOAD("014-117.bpr", 0x0000, 0x0100, 0),
    ROM_LIST_END(),
};

// The name argument is both pasted into the variable's name and turned into the game's string, so
// it must fit in an identifier. The macro adds the & to machine and ends with its own semicolon,
// so the uses have neither.
#define VORN_GAME(parent, name, desc, year, manufacturer, machine, inputs, rom)                                  \
    extern const GameEntry driver_##name = {"polepos", parent, #name, desc, year, manufacturer, &machine, inputs, \
                                            nullptr, rom, 0};

// A parent's entry comes ahead of the clones that take its address. Pole Position II hangs from
// driver_root and has clones of its own.
VORN_GAME(&driver_root, polepos, "Pole Position", "1982", "Namco", machine_polepos, input_ports_polepos, rom_polepos)
VORN_GAME(&driver_polepos, poleposa, "Pole Position (Atari version 2)", "1982", "Namco (Atari license)",
          machine_polepos_unknown_roms, input_ports_polepos, nullptr)
VORN_GAME(&driver_polepos, polepos1, "Pole Position (Atari version 1)", "1982", "[Namco] (Atari license)",
          machine_polepos_unknown_roms, input_ports_polepos, nullptr)
VORN_GAME(&driver_polepos, topracer, "Top Racer", "1982", "bootleg", machine_polepos_unknown_roms,
          input_ports_polepos, nullptr)
VORN_GAME(&driver_root, polepos2, "Pole Position II", "1983", "Namco", machine_polepos_unknown_roms,
          input_ports_polepos2, nullptr)
VORN_GAME(&driver_polepos2, poleps2a, "Pole Position II (Atari)", "1983", "Namco (Atari license)",
          machine_polepos_unknown_roms, input_ports_polepos2, nullptr)
VORN_GAME(&driver_polepos2, poleps2b, "Pole Position II (Atari bootleg 1)", "1983", "Namco (Atari license)",
          machine_polepos_unknown_roms, input_ports_polepos2, nullptr)
VORN_GAME(&driver_polepos2, poleps2c, "Pole Position II (Atari bootleg 2)", "1983", "Namco (Atari license)",
          machine_polepos_unknown_roms, input_ports_polepos2, nullptr)

#undef VORN_GAME
