// The Qix boards: a data 6809 running the game, a video 6809 owning a 256 x
// 256 byte-per-pixel frame buffer, a 6802 sound CPU with a DAC, six 6821
// PIAs, and on the later games a 68705 handling coins and part of the
// inputs. Qix, Space Dungeon, The Electric Yo-Yo, Kram and Zoo Keeper. Game
// entries, machines, maps, ROM lists and input ports. No file names or
// checksums are known: the files follow the <game>.<region>.<n> scheme and
// are checked by length.
#include "drivers/qix.h"

#include "boardlogic/6821pia.h"
#include "boardlogic/qix.h"
#include "boardvideo/qix.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/paletteram.h"

namespace {

// Builds three machine configurations for twelve game sets: address maps first, then make_qix to
// join them, then input lists, ROM lists and the game table. The data and video CPUs meet in 1 KB
// of shared RAM and signal each other through FIRQ addresses, while PIAs 0 to 3 sit on the data
// CPU and 4 and 5 on the sound CPU. The maps form two families, a and b, and the ROM load
// addresses must agree with the family a game uses. Write rows also fill pointers that the board
// code shares.
const ReadRange data_readmem_a[] = {
    {0x8000, 0x83FF, qix_sharedram_r},
    {0x8400, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, MAP_RAM},
    {0x9000, 0x9003, PIA6821_chip3_r},
    {0x9400, 0x9403, PIA6821_chip0_r},
    {0x9900, 0x9903, PIA6821_chip1_r},
    {0x9C00, 0x9FFF, PIA6821_chip2_r},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};
// The shared RAM pointer is filled from this row, and the video CPU's row for the same memory
// leaves it out. PIA 0 writes go through a board handler instead of straight to the chip, unlike
// those of the other PIAs.
const WriteRange data_writemem_a[] = {
    {0x8000, 0x83FF, qix_sharedram_w, &qix_sharedram},
    {0x8400, 0x87FF, MAP_RAM},
    {0x8C00, 0x8C00, qix_video_firq_w},
    {0x9000, 0x9003, PIA6821_chip3_w},
    {0x9400, 0x9403, qix_pia_0_w},
    {0x9900, 0x9903, PIA6821_chip1_w},
    {0x9C00, 0x9FFF, PIA6821_chip2_w},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};
// The a map's RAM and PIAs moved down by 0x8000, which frees the whole upper half of the address
// space for ROM.
const ReadRange data_readmem_b[] = {
    {0x0000, 0x03FF, qix_sharedram_r},
    {0x0400, 0x07FF, MAP_RAM},
    {0x1000, 0x1003, PIA6821_chip3_r},
    {0x1400, 0x1403, PIA6821_chip0_r},
    {0x1900, 0x1903, PIA6821_chip1_r},
    {0x1C00, 0x1FFF, PIA6821_chip2_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// A two-byte store at 0x0C00 also touches 0x0C01. The MAP_NOP row swallows that second byte.
const WriteRange data_writemem_b[] = {
    {0x0000, 0x03FF, qix_sharedram_w, &qix_sharedram},
    {0x0400, 0x07FF, MAP_RAM},
    {0x0C00, 0x0C00, qix_video_firq_w},
    {0x0C01, 0x0C01, MAP_NOP},
    {0x1000, 0x1003, PIA6821_chip3_w},
    {0x1400, 0x1403, qix_pia_0_w},
    {0x1900, 0x1903, PIA6821_chip1_w},
    {0x1C00, 0x1FFF, PIA6821_chip2_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The frame buffer has 65,536 bytes, but the window at 0x0000-0x7FFF shows 32,768 of them at a
// time. The shared RAM appears at 0x8000, the same address as in the data CPU's a map.
const ReadRange video_readmem_a[] = {
    {0x0000, 0x7FFF, qix_videoram_r},
    {0x8000, 0x83FF, qix_sharedram_r},
    {0x8400, 0x87FF, MAP_RAM},
    {0x9400, 0x9400, qix_addresslatch_r},
    {0x9800, 0x9800, qix_scanline_r},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};
// The 1 KB at 0x8400 is this CPU's ordinary RAM and also the memory exposed as qix_nvram. A write
// to 0x8C00 signals the data CPU, the mirror of that CPU's own 0x8C00 row.
const WriteRange video_writemem_a[] = {
    {0x0000, 0x7FFF, qix_videoram_w},
    {0x8000, 0x83FF, qix_sharedram_w},
    {0x8400, 0x87FF, MAP_RAM, &qix_nvram, &qix_nvram_size},
    {0x8800, 0x8800, qix_palettebank_w, &qix_palettebank},
    {0x8C00, 0x8C00, qix_data_firq_w},
    {0x9000, 0x93FF, qix_palette_ram_w, &palette_ram},
    {0x9400, 0x9400, qix_addresslatch_w},
    {0x9402, 0x9403, MAP_RAM, &qix_videoaddress},
    {0x9C00, 0x9FFF, MAP_RAM},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};
// Differs from the a map in 0xA000-0xBFFF, an 8 KB window onto banked ROM. The fixed ROM from
// 0xC000 up stays visible whichever bank is selected.
const ReadRange video_readmem_b[] = {
    {0x0000, 0x7FFF, qix_videoram_r},
    {0x8000, 0x83FF, qix_sharedram_r},
    {0x8400, 0x87FF, MAP_RAM},
    {0x9400, 0x9400, qix_addresslatch_r},
    {0x9800, 0x9800, qix_scanline_r},
    {0xA000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
// Adds the bank select at 0x8801 and a row that drops writes to 0x8C01. The video CPU keeps its
// shared RAM at 0x8000 here, while the data CPU's b map has it at 0x0000, so the same byte has two
// addresses.
const WriteRange video_writemem_b[] = {
    {0x0000, 0x7FFF, qix_videoram_w},
    {0x8000, 0x83FF, qix_sharedram_w},
    {0x8400, 0x87FF, MAP_RAM, &qix_nvram, &qix_nvram_size},
    {0x8800, 0x8800, qix_palettebank_w, &qix_palettebank},
    {0x8801, 0x8801, zookeep_bankswitch_w},
    {0x8C00, 0x8C00, qix_data_firq_w},
    {0x8C01, 0x8C01, MAP_NOP},
    {0x9000, 0x93FF, qix_palette_ram_w, &palette_ram},
    {0x9400, 0x9400, qix_addresslatch_w},
    {0x9402, 0x9403, MAP_RAM, &qix_videoaddress},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// The 128 bytes at the bottom are the 6802's on-chip RAM. The ROM is the top 4 KB, which holds the
// CPU's vectors.
const ReadRange sound_readmem_a[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x2000, 0x2003, PIA6821_chip5_r},
    {0x4000, 0x4003, PIA6821_chip4_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange sound_writemem_a[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x2000, 0x2003, PIA6821_chip5_w},
    {0x4000, 0x4003, PIA6821_chip4_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
// Same as the a map but with 12 KB of ROM from 0xD000, to match the larger sound file of Zoo
// Keeper.
const ReadRange sound_readmem_b[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x2000, 0x2003, PIA6821_chip5_r},
    {0x4000, 0x4003, PIA6821_chip4_r},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange sound_writemem_b[] = {
    {0x0000, 0x007F, MAP_RAM},
    {0x2000, 0x2003, PIA6821_chip5_w},
    {0x4000, 0x4003, PIA6821_chip4_w},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};

// Ports A to C are at 0 to 2. The program file is loaded from offset 0, but its first 0x80 bytes
// are hidden behind the ports and RAM.
const ReadRange mcu_readmem[] = {
    {0x000, 0x000, qix_mcu_porta_r},
    {0x001, 0x001, qix_mcu_portb_r},
    {0x002, 0x002, qix_mcu_portc_r},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};
// Addresses 4 to 6 set the direction of each port's pins. They have no read rows, so the program
// can write them but not read them back through this map.
const WriteRange mcu_writemem[] = {
    {0x000, 0x000, qix_mcu_porta_w},
    {0x001, 0x001, qix_mcu_portb_w},
    {0x002, 0x002, qix_mcu_portc_w},
    {0x004, 0x004, qix_mcu_ddra_w},
    {0x005, 0x005, qix_mcu_ddrb_w},
    {0x006, 0x006, qix_mcu_ddrc_w},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};

const DACConfig dac_interface = {1, {100}};

// Joins one map family, an optional fourth CPU, a slice count and an init function into a machine.
// Screen, sound and battery RAM settings are the same for all. The maps must be passed in pairs
// from one family, as the compiler can't tell an a map from a b map.
constexpr MachineDescription make_qix(const ReadRange* dr, const WriteRange* dw, const ReadRange* vr,
                                      const WriteRange* vw, const ReadRange* sr, const WriteRange* sw, bool mcu,
                                      int32_t slices, void (*init)()) {
    MachineDescription m;
    // This is the one CPU given a per-frame interrupt here. The others depend on signals raised by
    // the board code.
    m.cpu[0] = CpuSlot{CPU_M6809, 1250000, dr, dw, nullptr, nullptr, interrupt_gen_irq, 1};
    m.cpu[1] = CpuSlot{CPU_M6809, 1250000, vr, vw};
    m.cpu[2] = CpuSlot{CPU_M6802 | CPU_AUDIO_FLAG, 920000, sr, sw};
    // Left out on the plain Qix machine, whose ROM lists have no MEMREGION_CPU4 to run from.
    if (mcu) m.cpu[3] = CpuSlot{CPU_M68705, 2000000, mcu_readmem, mcu_writemem};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // More slices mean the CPUs see each other's writes sooner. At 1.25 MHz and 60 frames a
    // second, 60 slices are about 347 clocks each and 600 about 35.
    m.cpu_slices_per_frame = slices;
    m.init_machine = init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 240 of the 256 lines, hiding 8 at the top and 8 at the bottom.
    m.visible_area = {0, 255, 8, 247};
    // One byte per pixel picks one of 256 colours directly, so there is no colour table and its
    // length is 0.
    m.total_colors = 256;
    m.color_table_len = 0;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = qix_video_start;
    m.vh_stop = qix_video_stop;
    m.vh_update = qix_draw_screen;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    m.nvram_handler = qix_nvram_io;
    return m;
}

}  // namespace

// Qix without the 68705, at 60 slices per frame.
MachineDescription machine_qix = make_qix(data_readmem_a, data_writemem_a, video_readmem_a, video_writemem_a,
                                          sound_readmem_a, sound_writemem_a, false, 60, qix_machine_init);
// The same maps as plain Qix, with the 68705 added and ten times the slices, so that its port
// traffic with the data CPU is followed more closely.
MachineDescription machine_qix_mcu = make_qix(data_readmem_a, data_writemem_a, video_readmem_a, video_writemem_a,
                                              sound_readmem_a, sound_writemem_a, true, 600, qix_mcu_machine_init);
// The b family throughout. It has the 68705 too, but keeps 60 slices and uses its own init
// function.
MachineDescription machine_zookeep = make_qix(data_readmem_b, data_writemem_b, video_readmem_b, video_writemem_b,
                                              sound_readmem_b, sound_writemem_b, true, 60, zookeep_machine_init);

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {

// These flags are ORed onto an input type to give its player and its stick restriction.
constexpr uint32_t P2 = IPF_PLAYER2;
constexpr uint32_t W4 = IPF_FOUR_WAY;

// Passes the mask as the resting value too, so each bit reads 1 when idle and 0 when pressed. A
// mask may cover several bits: 0x60 holds bits 5 and 6 high together.
constexpr InputPortTemplate low(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }

// One stick in bits 0 to 3. Zero as the flags gives an unrestricted stick for player 1.
#define DIRS(flags)                                                                                           \
    low(0x01, IPT_JOYSTICK_UP | (flags)), low(0x02, IPT_JOYSTICK_RIGHT | (flags)),                           \
        low(0x04, IPT_JOYSTICK_DOWN | (flags)), low(0x08, IPT_JOYSTICK_LEFT | (flags))
// Two sticks fill all eight bits, which leaves no room for buttons or start in the same port.
#define STICKS(p)                                                                                             \
    low(0x01, IPT_JOYSTICKLEFT_UP | (p)), low(0x02, IPT_JOYSTICKLEFT_RIGHT | (p)),                           \
        low(0x04, IPT_JOYSTICKLEFT_DOWN | (p)), low(0x08, IPT_JOYSTICKLEFT_LEFT | (p)),                      \
        low(0x10, IPT_JOYSTICKRIGHT_UP | (p)), low(0x20, IPT_JOYSTICKRIGHT_RIGHT | (p)),                     \
        low(0x40, IPT_JOYSTICKRIGHT_DOWN | (p)), low(0x80, IPT_JOYSTICKRIGHT_LEFT | (p))
// Each keys() entry applies to the bit just before it, so the pairs must not be separated. Coins
// and tilt share this port with the test switches.
#define SERVICE_PORT                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_SERVICE, "Test Advance"), keys(KEYCODE_F1),                               \
        bit(0x02, 0x02, IPT_SERVICE, "Test Next line"), keys(KEYCODE_F2),                                     \
        bit(0x04, 0x04, IPT_SERVICE, "Test Slew Up"), keys(KEYCODE_F5),                                       \
        bit(0x08, 0x08, IPT_SERVICE, "Test Slew Down"), keys(KEYCODE_F6), low(0x10, IPT_COIN1),              \
        low(0x20, IPT_COIN2), low(0x40, IPT_COIN3), low(0x80, IPT_TILT)
// Keeps a place in the port order: it rests at 0xFF, and removing it would renumber the ports
// after it.
#define UNKNOWN_PORT PORT_START, low(0xFF, IPT_UNKNOWN)

}  // namespace

// Every list here has five ports in the same order: player 1, service, two middle ports, player 2.
const InputPortTemplate input_ports_qix[] = {
    PORT_START, DIRS(W4), low(0x10, IPT_BUTTON2), low(0x20, IPT_START2), low(0x40, IPT_START1), low(0x80, IPT_BUTTON1),
    SERVICE_PORT, UNKNOWN_PORT, UNKNOWN_PORT,
    PORT_START, DIRS(W4 | P2), low(0x10, IPT_BUTTON2 | P2), low(0x60, IPT_UNKNOWN), low(0x80, IPT_BUTTON1 | P2),
    LIST_END,
};

// Start buttons sit in port 3, since the twin sticks use up port 0.
const InputPortTemplate input_ports_sdungeon[] = {
    PORT_START, STICKS(0),
    SERVICE_PORT, UNKNOWN_PORT,
    PORT_START, low(0x01, IPT_START1), low(0x02, IPT_START2), low(0xFC, IPT_UNKNOWN),
    PORT_START, STICKS(P2),
    LIST_END,
};

// No buttons, so bits 4 and 7 of port 0 are simply held high.
const InputPortTemplate input_ports_elecyoyo[] = {
    PORT_START, DIRS(W4), low(0x10, IPT_UNKNOWN), low(0x20, IPT_START2), low(0x40, IPT_START1),
    low(0x80, IPT_UNKNOWN),
    SERVICE_PORT, UNKNOWN_PORT, UNKNOWN_PORT,
    PORT_START, DIRS(W4 | P2), low(0xF0, IPT_UNKNOWN),
    LIST_END,
};

// Same bits as Qix, but the sticks are not limited to four directions.
const InputPortTemplate input_ports_kram[] = {
    PORT_START, DIRS(0), low(0x10, IPT_BUTTON2), low(0x20, IPT_START2), low(0x40, IPT_START1), low(0x80, IPT_BUTTON1),
    SERVICE_PORT, UNKNOWN_PORT, UNKNOWN_PORT,
    PORT_START, DIRS(P2), low(0x10, IPT_BUTTON2 | P2), low(0x60, IPT_UNKNOWN), low(0x80, IPT_BUTTON1 | P2),
    LIST_END,
};

// The start buttons move down to bits 4 and 5 and the single button takes bit 6, so this list
// can't be swapped with the Qix one.
const InputPortTemplate input_ports_zookeep[] = {
    PORT_START, DIRS(W4), low(0x10, IPT_START1), low(0x20, IPT_START2), low(0x40, IPT_BUTTON1),
    low(0x80, IPT_UNKNOWN),
    SERVICE_PORT, UNKNOWN_PORT, UNKNOWN_PORT,
    PORT_START, DIRS(W4 | P2), low(0x30, IPT_UNKNOWN), low(0x40, IPT_BUTTON1 | P2), low(0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef DIRS
#undef STICKS
#undef SERVICE_PORT
#undef UNKNOWN_PORT

// ---------------------------------------------------------------------------
// ROM lists: one file per region part, named <game>.<region>.<n>.

namespace {

// Builds the file name by joining string literals: L("qix", 81, 0, ...) loads "qix.81.0". The
// region numbers 81 to 84 stand for CPUs 1 to 4.
#define L(g, r, n, at, size) ROM_LOAD(g "." #r "." #n, at, size, 0)
// Both main programs load at 0xA000 and are 0x6000 long, so they end at the top of the address
// space, as the a maps expect.
#define QIX_ROMS(g)                                                                                         \
    ROM_REGION(0x10000, MEMREGION_CPU1), L(g, 81, 0, 0xA000, 0x6000), ROM_REGION(0x10000, MEMREGION_CPU2),   \
        L(g, 82, 0, 0xA000, 0x6000), ROM_REGION(0x10000, MEMREGION_CPU3), L(g, 83, 0, 0xF000, 0x1000),      \
        ROM_LIST_END()
// The Qix layout plus 0x800 bytes for the 68705, the full span of its map.
#define MCU_ROMS(g)                                                                                         \
    ROM_REGION(0x10000, MEMREGION_CPU1), L(g, 81, 0, 0xA000, 0x6000), ROM_REGION(0x12000, MEMREGION_CPU2),   \
        L(g, 82, 0, 0xA000, 0x6000), ROM_REGION(0x10000, MEMREGION_CPU3), L(g, 83, 0, 0xF000, 0x1000),      \
        ROM_REGION(0x800, MEMREGION_CPU4), L(g, 84, 0, 0x000, 0x800), ROM_LIST_END()
// Follows the b maps: data ROM from 0x8000 and sound ROM from 0xD000. The second video file goes
// to 0x10000, past what the CPU can address, so it can be reached only through the bank window.
// Its 0x2000 bytes match the size of that window.
#define ZOOKEEP_ROMS(g)                                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU1), L(g, 81, 0, 0x8000, 0x8000), ROM_REGION(0x16000, MEMREGION_CPU2),   \
        L(g, 82, 0, 0xA000, 0x6000), L(g, 82, 1, 0x10000, 0x2000), ROM_REGION(0x10000, MEMREGION_CPU3),      \
        L(g, 83, 0, 0xD000, 0x3000), ROM_REGION(0x800, MEMREGION_CPU4), L(g, 84, 0, 0x000, 0x800),          \
        ROM_LIST_END()

// Sets with the same layout differ only in the name prefix.
const RomModule rom_qix[] = {QIX_ROMS("qix")};
const RomModule rom_qixa[] = {QIX_ROMS("qixa")};
const RomModule rom_qixb[] = {QIX_ROMS("qixb")};
const RomModule rom_qix2[] = {QIX_ROMS("qix2")};
const RomModule rom_sdungeon[] = {MCU_ROMS("sdungeon")};
const RomModule rom_elecyoyo[] = {MCU_ROMS("elecyoyo")};
const RomModule rom_elecyoy2[] = {MCU_ROMS("elecyoy2")};
const RomModule rom_kram[] = {MCU_ROMS("kram")};
const RomModule rom_kram2[] = {MCU_ROMS("kram2")};
// Must be paired with machine_zookeep, since these load addresses fit the b maps alone.
const RomModule rom_zookeep[] = {ZOOKEEP_ROMS("zookeep")};
const RomModule rom_zookeep2[] = {ZOOKEEP_ROMS("zookeep2")};
const RomModule rom_zookeep3[] = {ZOOKEEP_ROMS("zookeep3")};

#undef L
#undef QIX_ROMS
#undef MCU_ROMS
#undef ZOOKEEP_ROMS

constexpr uint32_t LEFT = GAME_NO_COCKTAIL_FLIP | 6;  // turned left
// Same as LEFT without the rotation bits, for Kram and Zoo Keeper.
constexpr uint32_t PLAIN = GAME_NO_COCKTAIL_FLIP;

}  // namespace

// The four sets that clones name as their parent. Declaring them first lets the table below be put
// in any order.
extern const GameEntry driver_qix;
extern const GameEntry driver_elecyoyo;
extern const GameEntry driver_kram;
extern const GameEntry driver_zookeep;

// Derives the entry, short name and ROM list from one word, so qixa gives driver_qixa, "qixa" and
// rom_qixa. A new set therefore needs a ROM list of the matching name. The nullptr means no
// per-game init function, as set-up is done by the machine's init.
#define VORN_GAME(name, parent, desc, year, machine, ports, flags)                                             \
    extern const GameEntry driver_##name = {"qix", parent, #name, desc, year, "Taito America Corporation",     \
                                            &machine_##machine, input_ports_##ports, nullptr, rom_##name, flags};

// The machine, inputs and ROM list of a row must belong together: an MCU_ROMS set needs qix_mcu
// and a ZOOKEEP_ROMS set needs zookeep. Clones take their parent's machine and inputs.
VORN_GAME(qix, &driver_root, "Qix (set 1)", "1981", qix, qix, LEFT)
VORN_GAME(qixa, &driver_qix, "Qix (set 2)", "1981", qix, qix, LEFT)
VORN_GAME(qixb, &driver_qix, "Qix (set 3)", "1981", qix, qix, LEFT)
VORN_GAME(qix2, &driver_qix, "Qix II (Tournament)", "1981", qix, qix, LEFT)
VORN_GAME(sdungeon, &driver_root, "Space Dungeon", "1981", qix_mcu, sdungeon, LEFT)
VORN_GAME(elecyoyo, &driver_root, "The Electric Yo-Yo (set 1)", "1982", qix_mcu, elecyoyo, LEFT)
VORN_GAME(elecyoy2, &driver_elecyoyo, "The Electric Yo-Yo (set 2)", "1982", qix_mcu, elecyoyo, LEFT)
VORN_GAME(kram, &driver_root, "Kram (set 1)", "1982", qix_mcu, kram, PLAIN)
VORN_GAME(kram2, &driver_kram, "Kram (set 2)", "1982", qix_mcu, kram, PLAIN)
VORN_GAME(zookeep, &driver_root, "Zoo Keeper (set 1)", "1982", zookeep, zookeep, PLAIN)
VORN_GAME(zookeep2, &driver_zookeep, "Zoo Keeper (set 2)", "1982", zookeep, zookeep, PLAIN)
VORN_GAME(zookeep3, &driver_zookeep, "Zoo Keeper (set 3)", "1982", zookeep, zookeep, PLAIN)

#undef VORN_GAME
