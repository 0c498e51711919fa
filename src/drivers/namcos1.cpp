// The Namco System 1 board family: a main, a sub and a sound M6809 and an
// HD63701 MCU at 1.536 MHz, the bank controller and video of
// src/boardlogic/namcos1.cpp and src/boardvideo/namcos1.cpp, a stereo YM2151,
// the 8-voice Namco wavetable and a DAC. Game entries, machine descriptions,
// memory and port maps, graphics layouts, ROM lists and input ports.
//
// Only shadowld comes with a ROM list; the other entries are listed but
// refuse to start with a message.
#include "drivers/namcos1.h"

#include <cstdio>

#include "boardlogic/namcos1.h"
#include "boardvideo/namcos1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/m6800/m6800.h"
#include "drivers/unknown_roms.h"
#include "soundchips/namco.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"

namespace {

// ---------------------------------------------------------------------------
// Maps

const ReadRange main_readmem[] = {
    {0x0000, 0x1FFF, namcos1_cpu0_bank_r[0]}, {0x2000, 0x3FFF, namcos1_cpu0_bank_r[1]},
    {0x4000, 0x5FFF, namcos1_cpu0_bank_r[2]}, {0x6000, 0x7FFF, namcos1_cpu0_bank_r[3]},
    {0x8000, 0x9FFF, namcos1_cpu0_bank_r[4]}, {0xA000, 0xBFFF, namcos1_cpu0_bank_r[5]},
    {0xC000, 0xDFFF, namcos1_cpu0_bank_r[6]}, {0xE000, 0xFFFF, namcos1_cpu0_bank_r[7]},
    {},
};

// The eighth window, 0xE000-0xFFFF, is banked for reads only. Writes to 0xE000-0xEFFF go to the
// bank select registers, and 0xF000 and 0xFC00-0xFC01 go to the sub CPU's reset and bank handlers.
// Memory banked in at 0xE000 can therefore be read there but has to be written through one of the
// other seven windows.
const WriteRange main_writemem[] = {
    {0x0000, 0x1FFF, namcos1_cpu0_bank_w[0]}, {0x2000, 0x3FFF, namcos1_cpu0_bank_w[1]},
    {0x4000, 0x5FFF, namcos1_cpu0_bank_w[2]}, {0x6000, 0x7FFF, namcos1_cpu0_bank_w[3]},
    {0x8000, 0x9FFF, namcos1_cpu0_bank_w[4]}, {0xA000, 0xBFFF, namcos1_cpu0_bank_w[5]},
    {0xC000, 0xDFFF, namcos1_cpu0_bank_w[6]}, {0xE000, 0xEFFF, namcos1_bank_select_w},
    {0xF000, 0xF000, namcos1_sub_reset_w},   {0xF200, 0xF200, MAP_NOP},
    {0xFC00, 0xFC01, namcos1_sub_bank_w},
    {},
};

// The windows sit at the same addresses as on the main CPU but go through the cpu1 handler tables,
// so each CPU can see different memory at one address. Address 0x4123, for example, falls in
// window 2 at offset 0x0123.
const ReadRange sub_readmem[] = {
    {0x0000, 0x1FFF, namcos1_cpu1_bank_r[0]}, {0x2000, 0x3FFF, namcos1_cpu1_bank_r[1]},
    {0x4000, 0x5FFF, namcos1_cpu1_bank_r[2]}, {0x6000, 0x7FFF, namcos1_cpu1_bank_r[3]},
    {0x8000, 0x9FFF, namcos1_cpu1_bank_r[4]}, {0xA000, 0xBFFF, namcos1_cpu1_bank_r[5]},
    {0xC000, 0xDFFF, namcos1_cpu1_bank_r[6]}, {0xE000, 0xFFFF, namcos1_cpu1_bank_r[7]},
    {},
};

// Bank selection shares one handler with the main CPU's map, so a change to namcos1_bank_select_w
// affects both CPUs. The write to 0xF000, which is the sub reset on the main side, is ignored
// here, and there is no row at 0xFC00.
const WriteRange sub_writemem[] = {
    {0x0000, 0x1FFF, namcos1_cpu1_bank_w[0]}, {0x2000, 0x3FFF, namcos1_cpu1_bank_w[1]},
    {0x4000, 0x5FFF, namcos1_cpu1_bank_w[2]}, {0x6000, 0x7FFF, namcos1_cpu1_bank_w[3]},
    {0x8000, 0x9FFF, namcos1_cpu1_bank_w[4]}, {0xA000, 0xBFFF, namcos1_cpu1_bank_w[5]},
    {0xC000, 0xDFFF, namcos1_cpu1_bank_w[6]}, {0xE000, 0xEFFF, namcos1_bank_select_w},
    {0xF000, 0xF000, MAP_NOP},                {0xF200, 0xF200, MAP_NOP},
    {},
};

// Two windows are banked separately: bank 1 covers 0x4000 bytes at the bottom and bank 2 covers
// 0x800 bytes at 0x7000. Code at 0xC000-0xFFFF stays in place whichever bank is selected, so the
// vectors at the top are always present.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_BANK1},
    {0x4000, 0x4001, YM2151_status_0_r},
    {0x5000, 0x50FF, NAMCOS1_wave_ram_r},
    {0x5100, 0x513F, NAMCOS1_sound_registers_r},
    {0x5140, 0x54FF, MAP_RAM},
    {0x7000, 0x77FF, MAP_BANK2},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

// The wave RAM and register rows also hand their storage to the wavetable code through the two
// base pointers, so they have to keep the same ranges as the read rows. Bank 2 can be written as
// well as read, while bank 1 is ROM. The bank register lies at 0xC000-0xC001, on top of the fixed
// ROM: a read there gives program bytes, a write switches the bank.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4000, YM2151_register_port_0_w},
    {0x4001, 0x4001, YM2151_data_port_0_w},
    {0x5000, 0x50FF, NAMCOS1_wave_ram_w, &namco_wave_ram_base},
    {0x5100, 0x513F, NAMCOS1_sound_registers_w, &namco_register_base},
    {0x5140, 0x54FF, MAP_RAM},
    {0x7000, 0x77FF, MAP_BANK2},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xC000, 0xC001, namcos1_sound_bank_w},
    {0xD001, 0xD001, MAP_NOP},
    {0xE000, 0xE000, MAP_NOP},
    {},
};

// All rows of an MCU read map, with the handlers for 0x1400 and 0x1401 left open, since the three
// maps below differ in nothing else. The end row is part of the macro, so a new row has to go in
// front of it.
#define MCU_READ_ROWS(port0, port1)                                                                             \
    {0x0000, 0x001F, m6803_on_chip_registers_r}, {0x0080, 0x00FF, MAP_RAM}, {0x1400, 0x1400, port0},           \
        {0x1401, 0x1401, port1}, {0x1000, 0x1002, namcos1_dsw_r}, {0x4000, 0xBFFF, MAP_BANK4},                 \
        {0xC000, 0xC7FF, MAP_BANK3}, {0xC800, 0xCFFF, MAP_RAM}, {0xF000, 0xFFFF, MAP_ROM}, {}

// Plain controls: 0x1400 returns input port 0 and 0x1401 input port 1. This is also the map whose
// two rows berabohm_init replaces at run time.
const ReadRange mcu_readmem[] = {MCU_READ_ROWS(read_input_port_0_r, read_input_port_1_r)};
// The dial handlers stand in for ports 0 and 1; input_ports_quester adds the two dials as ports 4
// and 5.
const ReadRange quester_mcu_readmem[] = {MCU_READ_ROWS(namcos1_dial_port0_r, namcos1_dial_port1_r)};
// The four-player handlers stand in for ports 0 and 1; input_ports_faceoff keeps the start buttons
// there and adds the four sticks as ports 4 to 7.
const ReadRange faceoff_mcu_readmem[] = {MCU_READ_ROWS(namcos1_four_player_port0_r, namcos1_four_player_port1_r)};
#undef MCU_READ_ROWS

// The guard row comes first so that it wins over the bank row at 0xC000,
// which then starts at 0xC000 like the read side.
const WriteRange mcu_writemem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_w},
    {0x0080, 0x00FF, MAP_RAM},
    {0x4000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC000, namcos1_mcu_c000_w},
    {0xC000, 0xC7FF, MAP_BANK3},
    {0xC800, 0xCFFF, MAP_RAM, &namcos1_nvram, &namcos1_nvram_size},
    {0xD000, 0xD000, namcos1_dac0_w},
    {0xD400, 0xD400, namcos1_dac1_w},
    {0xD800, 0xD800, namcos1_mcu_bank_w},
    {0xF000, 0xF000, MAP_NOP},
    {},
};

// Port 1 of the MCU reads input port 3, which is the coin port. Each input list below therefore
// has to keep COIN_PORT as its fourth port, with extra controls added after it.
const PortReadRange mcu_readport[] = {
    {M6803_PORT1, M6803_PORT1, read_input_port_3_r},
    {},
};

// Port 1 is used in both directions: reads return the coin inputs, while writes have no effect.
// Port 2 goes to the DAC level handler, apart from the sample data, which the MCU writes to 0xD000
// and 0xD400 in memory.
const PortWriteRange mcu_writeport[] = {
    {M6803_PORT1, M6803_PORT1, nullptr},  // written, but drives nothing here
    {M6803_PORT2, M6803_PORT2, namcos1_dac_levels_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout make_mask_layout() {
    // One bit per pixel, eight bytes per 8x8 mask. planeoffset is not set here, so the single
    // plane relies on the default that GraphicsLayout gives it.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    // 16384 masks of 8 bytes make 0x20000 bytes, exactly the GFX1 region of rom_shadowld.
    l.total = 16384;
    l.planes = 1;
    // All offsets count bits, not bytes. Row 3, pixel 5 of mask 2 is bit 2 * 64 + 24 + 5 = 157,
    // which lies in byte 19 of the region.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 8 * i;
    }
    // Distance in bits from one mask to the next, 8 rows of 8 bits. It has to agree with the
    // offsets above, or neighbouring masks would overlap or leave gaps.
    l.charincrement = 64;
    return l;
}

// One whole byte per pixel, stored row by row, so a tile takes 64 bytes and no plane needs its own
// part of the region.
constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    // 16384 tiles of 64 bytes make 0x100000 bytes, which is the eight 0x20000 files of the GFX2
    // region end to end.
    l.total = 16384;
    l.planes = 8;
    // The planes are the eight adjacent bits of a byte. The pixel at x = 3, y = 2 starts at bit 2
    // * 64 + 3 * 8 = 152, which is byte 19 of its tile.
    for (uint32_t i = 0; i < 8; i++) {
        l.planeoffset[i] = i;
        l.xoffset[i] = 8 * i;
        l.yoffset[i] = 64 * i;
    }
    // 8 rows of 64 bits.
    l.charincrement = 512;
    return l;
}

// A 32x32 sprite is stored as four 16x16 quarters of 1024 bits each, in the order top left, top
// right, bottom left, bottom right.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    // 2048 sprites of 512 bytes make 0x100000 bytes, the size of the GFX3 region.
    l.total = 2048;
    l.planes = 4;
    // Four adjacent bits form a pixel, so a byte holds two pixels.
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    // The second half of each axis jumps to another quarter: 1024 bits further for the right half,
    // 2048 for the lower half. The pixel at x = 20, y = 17 is at 1024 + 16 + 2048 + 64 = 3152
    // bits, which is row 1, column 4 of the last quarter.
    for (uint32_t i = 0; i < 16; i++) {
        l.xoffset[i] = 4 * i;
        l.xoffset[16 + i] = 1024 + 4 * i;
        l.yoffset[i] = 64 * i;
        l.yoffset[16 + i] = 2048 + 64 * i;
    }
    // Four quarters of 1024 bits.
    l.charincrement = 4096;
    return l;
}

// The decode table keeps pointers to these layouts, so they have to be objects with static
// lifetime rather than temporaries.
constexpr GraphicsLayout mask_layout = make_mask_layout();
constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// The row order gives the set numbers: 0 for masks, 1 for tiles, 2 for sprites. The last two
// numbers are the first colour table entry and the count of colour codes. Sprites use 128 codes of
// 16 entries, 0 to 2047; tiles use 6 codes of 256 entries, 2048 to 3583.
const GraphicsDecodeEntry namcos1_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &mask_layout, 0, 1},
    {static_cast<int>(MEMREGION_GFX2), 0, &tile_layout, 2048, 6},
    {static_cast<int>(MEMREGION_GFX3), 0, &sprite_layout, 0, 128},
    {},
};

// ---------------------------------------------------------------------------
// Sound

constexpr int32_t left_80 = 80 | (MIXER_PAN_LEFT << 8);
// Volume in the low byte and pan in the byte above it. The result has to fit in 16 bits, because
// the YM2151 setting packs two of them into one word.
constexpr int32_t right_80 = 80 | (MIXER_PAN_RIGHT << 8);
// One chip. Its first output, in the low half of the word, plays at 80 on the left, and the
// second, in the high half, at 80 on the right. The chip's interrupt goes to namcos1_ym2151_irq.
const YM2151Config namcos1_ym2151 = {1, 3579580, {left_80 | (right_80 << 16)}, {namcos1_ym2151_irq}, {}};
// Eight voices at volume 50. Their waveforms are in RAM that the sound CPU fills through
// 0x5000-0x50FF, not in a ROM region.
const NamcoConfig namcos1_namco = {11960, 8, 50, -1, 1};
// A single DAC is set up, although the MCU has two data addresses for it, 0xD000 and 0xD400.
const DACConfig namcos1_dac = {1, {100}};

// ---------------------------------------------------------------------------
// Machines

constexpr CpuSlot m6809_slot(const ReadRange* r, const WriteRange* w) {
    // What the three M6809s have in common: the same clock, one interrupt per frame, and null port
    // maps, because an M6809 has no separate port space and reaches its devices through memory.
    return CpuSlot{CPU_M6809, 1536000, r, w, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
}

// Builds the whole machine around the one part that varies between the variants, the MCU's read
// map.
constexpr MachineDescription make_namcos1(const ReadRange* mcu_reads) {
    MachineDescription m;
    // The slot index is the CPU number used elsewhere: berabohm_init patches CPU 3, and the ROM
    // regions CPU1 to CPU4 follow the same order, main, sub, sound, MCU.
    m.cpu[0] = m6809_slot(main_readmem, main_writemem);
    m.cpu[1] = m6809_slot(sub_readmem, sub_writemem);
    m.cpu[2] = m6809_slot(sound_readmem, sound_writemem);
    // The MCU is the one CPU here with port maps, for the coin inputs and the DAC levels.
    m.cpu[3] = CpuSlot{CPU_HD63701, 1536000, mcu_reads, mcu_writemem, mcu_readport, mcu_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 0;
    m.init_machine = namcos1_machine_init;
    m.screen_width = 288;
    m.screen_height = 224;
    // The bounds are inclusive, so 0 to 287 and 0 to 223 show the full 288x224 bitmap.
    m.visible_area = {0, 287, 0, 223};
    m.gfxdecodeinfo = namcos1_gfxdecodeinfo;
    m.total_colors = 5121;
    // Sprites take 128 * 16 = 2048 entries and tiles 6 * 256 = 1536, together 3584; the table has
    // one entry beyond those. Changing the colour codes in namcos1_gfxdecodeinfo means changing
    // this length too.
    m.color_table_len = 3585;
    m.vh_init_palette = namcos1_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = namcos1_video_start;
    m.vh_stop = namcos1_video_stop;
    m.vh_update = namcos1_video_update;
    // Needed for the YM2151's two outputs to come out on separate sides as their pan settings ask.
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &namcos1_ym2151};
    m.sound[1] = SoundSlot{SOUND_NAMCO, &namcos1_namco};
    m.sound[2] = SoundSlot{SOUND_DAC, &namcos1_dac};
    // Works on namcos1_nvram and namcos1_nvram_size, which are filled in by the 0xC800-0xCFFF row
    // of the MCU write map, 0x800 bytes. Without the pointers on that row the handler would have
    // no memory to work on.
    m.nvram_handler = namcos1_nvram_io;
    return m;
}

// Shared by all the entries without a ROM list. It takes the same screen size and visible area as
// the real machine.
MachineDescription machine_namcos1_unknown_roms = make_unknown_roms_machine(288, 224, {0, 287, 0, 223});

}  // namespace

// The variant that reads the joystick ports directly. The two below differ from it only in the
// handlers for 0x1400 and 0x1401 on the MCU.
MachineDescription machine_namcos1 = make_namcos1(mcu_readmem);
MachineDescription machine_namcos1_quester = make_namcos1(quester_mcu_readmem);
MachineDescription machine_namcos1_faceoff = make_namcos1(faceoff_mcu_readmem);

// ---------------------------------------------------------------------------
// Inits

void namcos1_init_game() { namcos1_common_init(); }

// Starts from the common set-up, then swaps the MCU's input reads for the pressure buttons on this
// game alone; the tables themselves stay as they are.
void berabohm_init() {
    namcos1_common_init();
    // CPU 3 is the MCU. One handler now covers both addresses that mcu_readmem gave to two, so it
    // has to tell 0x1400 from 0x1401 by the offset it receives.
    install_new_read_handler(3, 0x1400, 0x1401, namcos1_pressure_buttons_r);
}

// ---------------------------------------------------------------------------
// ROM lists

#define LOAD_TWICE(name, offset, crc) ROM_LOAD(name, offset, 0x10000, crc), ROM_RELOAD(offset + 0x10000, 0x10000)

// LOAD_TWICE puts a 0x10000 byte file at both halves of a 0x20000 slot, so yd3.p7 appears at
// 0x00000 and again at 0x10000. CPU1 and CPU2 load no file, as the main and sub CPUs see memory
// through bank windows alone. The sound ROM starts at 0xC000, so its first 0x4000 bytes land in
// the fixed window; the MCU program sits at 0xF000 for the same reason, with the data files from
// 0x10000 up, beyond the 64K address space. The graphics regions are marked to be freed after
// decoding.
const RomModule rom_shadowld[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_REGION(0x2C000, MEMREGION_CPU3),
    ROM_LOAD("yd1.sd0", 0x0C000, 0x10000, 0xa9cb51fb),
    ROM_LOAD("yd1.sd1", 0x1C000, 0x10000, 0x65d1dc0d),
    ROM_REGION(0x100000, MEMREGION_USER1),
    LOAD_TWICE("yd3.p7", 0x00000, 0xf1c271a0),
    LOAD_TWICE("yd3.p6", 0x20000, 0x93d6811c),
    LOAD_TWICE("yd1.p5", 0x40000, 0x29a78bd6),
    LOAD_TWICE("yd1.p3", 0x80000, 0xa4f27c24),
    LOAD_TWICE("yd1.p2", 0xA0000, 0x62e5bbec),
    LOAD_TWICE("yd1.p1", 0xC0000, 0xa8ea6bd3),
    LOAD_TWICE("yd1.p0", 0xE0000, 0x07e49883),
    ROM_REGION(0x14000, MEMREGION_USER2),
    ROM_REGION(0xD0000, MEMREGION_CPU4),
    ROM_LOAD("ns1-mcu.bin", 0x0F000, 0x01000, 0xffb5c0bd),
    LOAD_TWICE("yd1.v0", 0x10000, 0xcde1ee23),
    LOAD_TWICE("yd1.v1", 0x30000, 0xc61f462b),
    LOAD_TWICE("yd1.v2", 0x50000, 0x821ad462),
    LOAD_TWICE("yd1.v3", 0x70000, 0x1e003489),
    LOAD_TWICE("yd1.v4", 0x90000, 0xa106e6f6),
    LOAD_TWICE("yd1.v5", 0xB0000, 0xde72f38f),
    ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("yd.ch8", 0x00000, 0x20000, 0x0c8e69d0),
    ROM_REGION(0x100000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("yd.ch0", 0x00000, 0x20000, 0x717441dd),
    ROM_LOAD("yd.ch1", 0x20000, 0x20000, 0xc1be6e35),
    ROM_LOAD("yd.ch2", 0x40000, 0x20000, 0x2df8d8cc),
    ROM_LOAD("yd.ch3", 0x60000, 0x20000, 0xd4e15c9e),
    ROM_LOAD("yd.ch4", 0x80000, 0x20000, 0xc0041e0d),
    ROM_LOAD("yd.ch5", 0xA0000, 0x20000, 0x7b368461),
    ROM_LOAD("yd.ch6", 0xC0000, 0x20000, 0x3ac6a90e),
    ROM_LOAD("yd.ch7", 0xE0000, 0x20000, 0x8d2cffa5),
    ROM_REGION(0x100000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("yd.ob0", 0x00000, 0x20000, 0xefb8efe3),
    ROM_LOAD("yd.ob1", 0x20000, 0x20000, 0xbf4ee682),
    ROM_LOAD("yd.ob2", 0x40000, 0x20000, 0xcb721682),
    ROM_LOAD("yd.ob3", 0x60000, 0x20000, 0x8a6c3d1c),
    ROM_LOAD("yd.ob4", 0x80000, 0x20000, 0xef97bffb),
    LOAD_TWICE("yd3.ob5", 0xA0000, 0x1e4aa460),
    ROM_LIST_END(),
};

#undef LOAD_TWICE

// ---------------------------------------------------------------------------
// Input ports (active low unless the default is 0)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Bits 0 to 3 in the order right, left, down, up, each 1 at rest. The player argument is a flag to
// combine with the input type, and 0 means player 1.
#define JOYSTICK(player)                                                                                    \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (player)),          \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (player)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (player))
// The start type is passed in whole and not combined with the player flag, since IPT_START1 and
// IPT_START2 already name the player.
#define PLAYER_PORT(player, start)                                                                          \
    PORT_START, JOYSTICK(player), bit(0x10, 0x10, IPT_BUTTON1 | (player)),                                  \
        bit(0x20, 0x20, IPT_BUTTON2 | (player)), bit(0x40, 0x40, IPT_BUTTON3 | (player)), bit(0x80, 0x80, start)
// Bit 7 of the DIP port. F2 flips the switch on each press, so it need not be held.
#define SERVICE_MODE                                                                                        \
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),          \
        choice(0x00, "On")
// Goes third in a list, as port 2. Its fields cover all eight bits, and all of them rest at 1.
#define DIP_PORT                                                                                            \
    PORT_START, bit(0x07, 0x07, IPT_UNUSED | IPF_IGNORED), label(0x08, 0x08, "Auto Data Sampling"),         \
        choice(0x08, "Off"), choice(0x00, "On"), bit(0x30, 0x30, IPT_UNUSED | IPF_IGNORED),                 \
        label(0x40, 0x40, "Freeze"), choice(0x40, "Off"), choice(0x00, "On"), SERVICE_MODE
// Goes fourth in a list, as port 3, because the MCU reads it by that number. The low three bits
// rest at 0 unlike the others, so the idle value is 0xF8.
#define COIN_PORT                                                                                           \
    PORT_START, bit(0x07, 0x00, IPT_UNUSED | IPF_IGNORED), bit(0x08, 0x08, IPT_COIN2),                      \
        bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_SERVICE, "Service Button"), keys(KEYCODE_F1),       \
        bit(0x40, 0x40, IPT_COIN3), bit(0x80, 0x80, IPT_UNUSED | IPF_IGNORED)

// The standard order that the other lists follow for their first four ports: player 1, player 2,
// DIP switches, coins.
const InputPortTemplate input_ports_namcos1[] = {
    PLAYER_PORT(0, IPT_START1),
    PLAYER_PORT(P2, IPT_START2),
    DIP_PORT,
    COIN_PORT,
    LIST_END,
};

// Replaces the usual DIP port. The Life setting is one seven-bit field compared as a whole, 0x7F
// or 0x16, and Service Mode keeps bit 7.
const InputPortTemplate input_ports_dspirit[] = {
    PLAYER_PORT(0, IPT_START1),
    PLAYER_PORT(P2, IPT_START2),
    PORT_START,
    label(0x7F, 0x7F, "Life"), choice(0x7F, "2"), choice(0x16, "3"),
    SERVICE_MODE,
    COIN_PORT,
    LIST_END,
};

// The second template has no mask of its own: it belongs to the dial before it and sets how the
// keys turn it, with sensitivity 30 and a step of 15.
#define DIAL(player)                                                                                        \
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | (player)),                                 \
        InputPortTemplate{0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(30) | ipf_key_step(15), nullptr}

// The dials replace the sticks, so ports 0 and 1 keep just button 1 and start, and ports 4 and 5
// hold the full eight-bit dial values.
const InputPortTemplate input_ports_quester[] = {
    PORT_START, bit(0x6F, 0x6F, IPT_UNUSED | IPF_IGNORED), bit(0x10, 0x10, IPT_BUTTON1),
    bit(0x80, 0x80, IPT_START1),
    PORT_START, bit(0x6F, 0x6F, IPT_UNUSED | IPF_IGNORED), bit(0x10, 0x10, IPT_BUTTON1 | P2),
    bit(0x80, 0x80, IPT_START2),
    DIP_PORT,
    COIN_PORT,
    DIAL(0),
    DIAL(P2),
    LIST_END,
};

// Active high, unlike the joystick ports: the port rests at 0x00, the first button sets 0x40 and
// the second sets 0x80.
#define PRESSURE_PORT(player, low, high)                                                                    \
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED | IPF_IGNORED), bit(0x40, 0x00, (low) | (player)),              \
        bit(0x80, 0x00, (high) | (player))

// Ports 0 and 1 have no buttons. These are in ports 4 to 7, two ports per player, with buttons 3
// and 4 ahead of buttons 1 and 2, so the port order does not follow the button numbers.
const InputPortTemplate input_ports_berabohm[] = {
    PORT_START, JOYSTICK(0), bit(0x70, 0x70, IPT_UNUSED | IPF_IGNORED), bit(0x80, 0x80, IPT_START1),
    PORT_START, JOYSTICK(P2), bit(0x70, 0x70, IPT_UNUSED | IPF_IGNORED), bit(0x80, 0x80, IPT_START2),
    DIP_PORT,
    COIN_PORT,
    PRESSURE_PORT(0, IPT_BUTTON3, IPT_BUTTON4),
    PRESSURE_PORT(0, IPT_BUTTON1, IPT_BUTTON2),
    PRESSURE_PORT(P2, IPT_BUTTON3, IPT_BUTTON4),
    PRESSURE_PORT(P2, IPT_BUTTON1, IPT_BUTTON2),
    LIST_END,
};

// A stick and one button, 1 at rest. The start buttons stay in ports 0 and 1.
#define FOUR_PLAYER_PORT(player)                                                                            \
    PORT_START, JOYSTICK(player), bit(0x10, 0x10, IPT_BUTTON1 | (player)),                                  \
        bit(0xE0, 0xE0, IPT_UNUSED | IPF_IGNORED)

const InputPortTemplate input_ports_faceoff[] = {
    PORT_START, bit(0x7F, 0x7F, IPT_UNUSED | IPF_IGNORED), bit(0x80, 0x80, IPT_START1),
    PORT_START, bit(0x7F, 0x7F, IPT_UNUSED | IPF_IGNORED), bit(0x80, 0x80, IPT_START2),
    DIP_PORT,
    COIN_PORT,
    FOUR_PLAYER_PORT(0),
    FOUR_PLAYER_PORT(P2),
    FOUR_PLAYER_PORT(IPF_PLAYER3),
    FOUR_PLAYER_PORT(IPF_PLAYER4),
    LIST_END,
};

#undef JOYSTICK
#undef PLAYER_PORT
#undef SERVICE_MODE
#undef DIP_PORT
#undef COIN_PORT
#undef DIAL
#undef PRESSURE_PORT
#undef FOUR_PLAYER_PORT

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, machine, ports, init, rom, flags)                                 \
    extern const GameEntry driver_##name = {"namcos1", parent, #name, desc, year, "Namco", &machine, ports, init, \
                                            rom, flags};
// Listed, refused at start: the ROM list is not known.
#define VORN_GAME_NO_ROMS(parent, name, desc, year, ports, flags) \
    VORN_GAME(parent, name, desc, year, machine_namcos1_unknown_roms, ports, nullptr, nullptr, flags)

// The entry that runs with a real machine and ROM list. The macro's extern gives each const entry
// external linkage, which a const at namespace scope lacks by default. A parent has to be declared
// before its clones, since they take its address.
VORN_GAME(&driver_root, shadowld, "Shadow Land", "1987", machine_namcos1, input_ports_namcos1, namcos1_init_game,
          rom_shadowld, 0x100)
VORN_GAME_NO_ROMS(&driver_shadowld, youkaidk, "Yokai Douchuuki (Japan new version)", "1987", input_ports_namcos1, 0x100)
VORN_GAME_NO_ROMS(&driver_shadowld, yokaidko, "Yokai Douchuuki (Japan old version)", "1987", input_ports_namcos1, 0x100)
VORN_GAME_NO_ROMS(&driver_root, dspirit, "Dragon Spirit (new version)", "1987", input_ports_dspirit, 0x6)
VORN_GAME_NO_ROMS(&driver_dspirit, dspirito, "Dragon Spirit (old version)", "1987", input_ports_dspirit, 0x6)
VORN_GAME_NO_ROMS(&driver_root, blazer, "Blazer (Japan)", "1987", input_ports_namcos1, 0x6)
VORN_GAME_NO_ROMS(&driver_root, quester, "Quester (Japan)", "1987", input_ports_quester, 0x6)
VORN_GAME_NO_ROMS(&driver_root, pacmania, "Pac-Mania", "1987", input_ports_namcos1, 0x105)
VORN_GAME_NO_ROMS(&driver_pacmania, pacmanij, "Pac-Mania (Japan)", "1987", input_ports_namcos1, 0x106)
VORN_GAME_NO_ROMS(&driver_root, galaga88, "Galaga '88 (set 1)", "1987", input_ports_namcos1, 0x105)
VORN_GAME_NO_ROMS(&driver_galaga88, galag88b, "Galaga '88 (set 2)", "1987", input_ports_namcos1, 0x105)
VORN_GAME_NO_ROMS(&driver_galaga88, galag88j, "Galaga '88 (Japan)", "1987", input_ports_namcos1, 0x106)
VORN_GAME_NO_ROMS(&driver_root, ws, "World Stadium (Japan)", "1988", input_ports_namcos1, 0)
VORN_GAME_NO_ROMS(&driver_root, berabohm, "Beraboh Man (Japan)", "1988", input_ports_berabohm, 0x100)
VORN_GAME_NO_ROMS(&driver_root, mmaze, "Marchen Maze (Japan)", "1988", input_ports_namcos1, 0x100)
VORN_GAME_NO_ROMS(&driver_root, bakutotu, "Bakutotsu Kijuutei", "1988", input_ports_namcos1, 0x8)
VORN_GAME_NO_ROMS(&driver_root, wldcourt, "World Court (Japan)", "1988", input_ports_namcos1, 0)
VORN_GAME_NO_ROMS(&driver_root, splatter, "Splatter House (Japan)", "1988", input_ports_namcos1, 0x100)
VORN_GAME_NO_ROMS(&driver_root, faceoff, "Face Off (Japan)", "1988", input_ports_faceoff, 0)
VORN_GAME_NO_ROMS(&driver_root, rompers, "Rompers (Japan)", "1989", input_ports_namcos1, 0x106)
VORN_GAME_NO_ROMS(&driver_rompers, romperso, "Rompers (Japan old version)", "1989", input_ports_namcos1, 0x106)
VORN_GAME_NO_ROMS(&driver_root, blastoff, "Blast Off (Japan)", "1989", input_ports_namcos1, 0x6)
VORN_GAME_NO_ROMS(&driver_ws, ws89, "World Stadium '89 (Japan)", "1989", input_ports_namcos1, 0)
VORN_GAME_NO_ROMS(&driver_root, dangseed, "Dangerous Seed (Japan)", "1989", input_ports_namcos1, 0x106)
VORN_GAME_NO_ROMS(&driver_ws, ws90, "World Stadium '90 (Japan)", "1990", input_ports_namcos1, 0)
VORN_GAME_NO_ROMS(&driver_root, pistoldm, "Pistol Daimyo no Bouken (Japan)", "1990", input_ports_namcos1, 0x3)
VORN_GAME_NO_ROMS(&driver_root, soukobdx, "Souko Ban Deluxe (Japan)", "1990", input_ports_namcos1, 0x103)
VORN_GAME_NO_ROMS(&driver_root, puzlclub, "Puzzle Club (Japan prototype)", "1990", input_ports_namcos1, 0x6)
VORN_GAME_NO_ROMS(&driver_root, tankfrce, "Tank Force (US)", "1991", input_ports_namcos1, 0x3)
VORN_GAME_NO_ROMS(&driver_tankfrce, tankfrcj, "Tank Force (Japan)", "1991", input_ports_namcos1, 0x3)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
