// Exciting Soccer: a Z80 main CPU whose microcontroller is simulated, a Z80
// sound CPU with four AY-3-8910s and two DACs (an IRQ 75 times and an NMI
// 4,000 times a second), a two-bank character layer and 16 sprites. The
// bootleg has no microcontroller: its main CPU writes one AY itself and its
// sound CPU, with one DAC, takes no interrupts.
//
// Files of the sets other than exctsccr are named "<game>.<region>.<n>" and
// have no known CRC; the loader checks lengths.
#include "drivers/exctsccr.h"

#include "boardlogic/exctsccr.h"
#include "boardvideo/exctsccr.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The last two handlers are crossed: 0xA080 reads port 3, the switches, and 0xA0C0 reads port 2,
// the start and coin inputs. Reordering the input list would break this pairing. The RAM at 0x6000
// is read directly, though its writes go through a handler.
const ReadRange readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x63FF, MAP_RAM},
    {0x7C00, 0x7FFF, MAP_RAM},
    {0x8000, 0x83FF, generic_videoram_r},
    {0x8400, 0x87FF, generic_colorram_r},
    {0x8800, 0x8BFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA040, 0xA040, read_input_port_1_r},
    {0xA080, 0xA080, read_input_port_3_r},
    {0xA0C0, 0xA0C0, read_input_port_2_r},
    {},
};
// Writes to 0x6000-0x63FF pass through the simulated microcontroller's handler, and the block is
// published to it as exctsccr_mcu_ram. Several addresses do one thing on a read and another on a
// write: 0xA040 reads player 2's controls but starts the sprite positions, and 0xA080 reads the
// switches but sends a sound command. Rows with a null handler name an address without calling a
// function.
const WriteRange writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x63FF, exctsccr_mcu_ram_w, &exctsccr_mcu_ram},
    {0x7C00, 0x7FFF, MAP_RAM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0x8800, 0x8BFF, MAP_RAM},
    {0xA000, 0xA001, nullptr},
    {0xA002, 0xA002, exctsccr_gfx_bank_w},
    {0xA003, 0xA003, nullptr},
    {0xA006, 0xA006, exctsccr_mcu_control_w},
    {0xA007, 0xA007, nullptr},
    {0xA040, 0xA06F, MAP_RAM, &exctsccr_sprite_pos},
    {0xA080, 0xA080, write_sound_latch1_w},
    {0xA0C0, 0xA0C0, watchdog_kick_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x8FFF, MAP_ROM},
    {0xA000, 0xA7FF, MAP_RAM},
    {0xC00D, 0xC00D, read_sound_latch1_r},
    {},
};
// The two DACs sit at neighbouring addresses and share one handler, so the offset within the
// range, 0 or 1, tells them apart. The main CPU's map has no latch read, so a write to 0xC00C
// changes only what the sound CPU itself next reads at 0xC00D.
const WriteRange sound_writemem[] = {
    {0x0000, 0x8FFF, MAP_ROM},
    {0xA000, 0xA7FF, MAP_RAM},
    {0xC008, 0xC009, exctsccr_DAC_data_w},
    {0xC00C, 0xC00C, write_sound_latch1_w},
    {0xC00F, 0xC00F, nullptr},
    {},
};
// On these ports the data address comes just below the register-select address, the reverse of the
// usual order. Chip n has its data port at 0x82 + 4n, so chip 2 uses 0x8A for data and 0x8B for
// the register number.
const PortWriteRange sound_writeport[] = {
    {0x82, 0x82, AY8910_data_0_w}, {0x83, 0x83, AY8910_address_0_w}, {0x86, 0x86, AY8910_data_1_w},
    {0x87, 0x87, AY8910_address_1_w}, {0x8A, 0x8A, AY8910_data_2_w}, {0x8B, 0x8B, AY8910_address_2_w},
    {0x8E, 0x8E, AY8910_data_3_w}, {0x8F, 0x8F, AY8910_address_3_w}, {},
};

// Work RAM is one block of 0x800 bytes at 0x8800, in place of two separate 0x400 blocks, and there
// is no shared RAM at 0x6000. The input addresses, including the crossed ports 2 and 3, are
// unchanged, so both machines can use one input list.
const ReadRange bl_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_r},
    {0x8400, 0x87FF, generic_colorram_r},
    {0x8800, 0x8FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA040, 0xA040, read_input_port_1_r},
    {0xA080, 0xA080, read_input_port_3_r},
    {0xA0C0, 0xA0C0, read_input_port_2_r},
    {},
};
// The AY is reached in memory at 0x7000 and 0x7001, again with data first. This map does not
// publish exctsccr_mcu_ram and gives 0xA006 no handler, so nothing that depends on the
// microcontroller's RAM can work on this machine.
const WriteRange bl_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x7000, 0x7000, AY8910_data_0_w},
    {0x7001, 0x7001, AY8910_address_0_w},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0x8800, 0x8FFF, MAP_RAM},
    {0xA000, 0xA001, nullptr},
    {0xA002, 0xA002, exctsccr_gfx_bank_w},
    {0xA003, 0xA003, nullptr},
    {0xA006, 0xA007, nullptr},
    {0xA040, 0xA06F, MAP_RAM, &exctsccr_sprite_pos},
    {0xA080, 0xA080, write_sound_latch1_w},
    {0xA0C0, 0xA0C0, watchdog_kick_w},
    {},
};
const ReadRange bl_sound_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0xE000, 0xE3FF, MAP_RAM},
    {},
};
// The DAC range is a single address, so the shared handler sees only offset 0, the one DAC
// configured for this machine.
const WriteRange bl_sound_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x8000, nullptr},
    {0xA000, 0xA000, write_sound_latch1_w},
    {0xC000, 0xC000, exctsccr_DAC_data_w},
    {0xE000, 0xE3FF, MAP_RAM},
    {},
};

// Two of the three planes share a byte, four pixels in each half; the third lies plane0 bits
// beyond the start of the bank, so its place depends on where the decode entry starts. A character
// takes 16 bytes, and 256 of them fill 0x1000 bytes.
constexpr GraphicsLayout make_chars(uint32_t plane0) {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 3;
    l.planeoffset[0] = plane0, l.planeoffset[1] = 0, l.planeoffset[2] = 4;
    // The left half of a character is stored in the second eight bytes: pixel 0 is at bit 64 and
    // pixel 4 at bit 0.
    const uint32_t xs[8] = {64, 65, 66, 67, 0, 1, 2, 3};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout make_sprites(uint32_t plane0) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 64, l.planes = 3;
    l.planeoffset[0] = plane0, l.planeoffset[1] = 0, l.planeoffset[2] = 4;
    // The sixteen columns come in four strips of eight bytes, with the rightmost strip stored
    // first. Column 0 is in byte 8, column 4 in byte 16, column 8 in byte 24 and column 12 in byte
    // 0.
    const uint32_t xs[16] = {64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 194, 195, 0, 1, 2, 3};
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = xs[i];
    // The lower eight rows repeat the pattern 256 bits, or 32 bytes, further on: row 8 of column 0
    // is at bit 256 + 64 = 320.
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i, l.yoffset[8 + i] = 256 + 8 * i;
    l.charincrement = 512;
    return l;
}
// Both banks take their extra plane from the same bytes. The first starts at 0x0000 and adds
// 131072 bits, or 0x4000 bytes, plus 4; the second starts at 0x2000 and adds 65536 bits, or 0x2000
// bytes. Both arrive at 0x4000, one using bits 4-7 of each byte and the other bits 0-3.
constexpr GraphicsLayout charlayout1 = make_chars(131076), charlayout2 = make_chars(65536);
// The first two share bytes at 0x5000 in the same way, from starts of 0x1000 and 0x3000. The third
// belongs to region 0x8A, where 32772 is 0x1000 bytes plus 4 bits, inside the second file.
constexpr GraphicsLayout spritelayout1 = make_sprites(131076), spritelayout2 = make_sprites(65536),
                         spritelayout3 = make_sprites(32772);

// Characters and sprites alternate in blocks of 0x1000 bytes within region 0x89. Three planes give
// eight colours a set, so characters use table entries 0-255 and sprites 128-383. Drawing code
// picks a set by its position in this list, so the order has to stay.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0x0000, &charlayout1, 0, 32},  {0x89, 0x2000, &charlayout2, 0, 32},
    {0x89, 0x1000, &spritelayout1, 128, 32}, {0x89, 0x3000, &spritelayout2, 128, 32},
    {0x8A, 0x0000, &spritelayout3, 128, 32}, {},
};

const AY8910Config ay8910_interface = {4, 1500000, {15, 15, 15, 15}, {}, {}, {}, {}};
const DACConfig dac_interface = {2, {50, 50}};
const AY8910Config bl_ay8910_interface = {1, 1500000, {50}, {}, {}, {}, {}};
// A single DAC at 100 takes the place of two at 50 each.
const DACConfig bl_dac_interface = {1, {100}};

// Builds both machines, so that screen, palette and graphics settings cannot drift apart; the
// bootleg flag picks the maps, sound CPU, sound chips and video start and stop functions.
MachineDescription make_machine(bool bootleg) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, bootleg ? bl_readmem : readmem, bootleg ? bl_writemem : writemem, nullptr,
                       nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // The NMI goes in the slot for timed interrupts, which counts per second. At 60 frames a
    // second, 4,000 is about 66.7 a frame, so the per-frame count could not express it. The
    // bootleg's sound CPU has neither kind of interrupt and learns of a command only by reading
    // the latch.
    if (bootleg)
        m.cpu[1] = CpuSlot{CPU_Z80, 3072000, bl_sound_readmem, bl_sound_writemem, nullptr, nullptr, nullptr, 0, nullptr,
                           0, nullptr};
    else
        m.cpu[1] = CpuSlot{CPU_Z80, 4123456, sound_readmem, sound_writemem, nullptr, sound_writeport, nullptr, 0,
                           interrupt_gen_nmi, 4000, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    // The 32 colours match the 0x20-byte PROM, and the 512 table entries match the two PROMs of
    // 0x100 bytes.
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = exctsccr_palette_init;
    m.video_attributes = 0;
    // Start and stop must be chosen as a pair, since the stop function undoes what its own start
    // function set up.
    m.vh_start = bootleg ? generic_vh_start : exctsccr_vh_start;
    m.vh_stop = bootleg ? generic_vh_shutdown : exctsccr_vh_stop;
    m.vh_update = exctsccr_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, bootleg ? &bl_ay8910_interface : &ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, bootleg ? &bl_dac_interface : &dac_interface};
    return m;
}

using namespace port_templates;

}  // namespace

// make_machine is not constexpr, so these may be filled in at start-up. The game entries store
// only their addresses, which are valid before that.
MachineDescription machine_exctsccr = make_machine(false);
MachineDescription machine_exctsccb = make_machine(true);

// Opens a port of its own and gives one player's eight bits, active low, so an idle port reads
// 0xFF. Player 1 passes 0, which adds no player flag.
#define PLAYER(p)                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | (p)), bit(0x06, 0x06, IPT_UNKNOWN),                          \
        bit(0x08, 0x08, IPT_BUTTON2 | (p)), bit(0x10, 0x10, IPT_JOYSTICK_UP | (p)),                        \
        bit(0x20, 0x20, IPT_JOYSTICK_LEFT | (p)), bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | (p)),               \
        bit(0x80, 0x80, IPT_JOYSTICK_DOWN | (p))

// The order fixes the port numbers the memory maps use: players 1 and 2 are ports 0 and 1, coins
// and starts port 2, switches port 3. The switch defaults add up to 0x03 + 0x10 = 0x13. Game Time
// codes are not in order of length: 0x00 is two minutes and 0x20 is one.
const InputPortTemplate input_ports_exctsccr[] = {
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1), bit(0x08, 0x08, IPT_COIN2),
    bit(0xF0, 0xF0, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x03, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "A 1C/1C B 3C/1C"),
    choice(0x01, "A 1C/2C B 1C/4C"), choice(0x00, "A 1C/3C B 1C/6C"),
    label(0x04, 0x00, "Demo Sounds"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x08, "Cocktail"),
    label(0x10, 0x10, "Difficulty"), choice(0x10, "Easy"), choice(0x00, "Hard"),
    label(0x60, 0x00, "Game Time"), choice(0x20, "1 Min."), choice(0x00, "2 Min."), choice(0x60, "3 Min."),
    choice(0x40, "4 Min."),
    bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

#undef PLAYER

namespace {

// The name g must be a string literal, because it is joined to the suffix by literal
// concatenation. The third file of region 0x89 holds the extra plane for both character banks and
// two sprite sets. No trailing comma is included, so the caller adds one.
#define EXCTSCCR_GFX(g)                                                                              \
    ROM_REGION(0x6000, 0x89 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0),             \
        ROM_LOAD(g ".89.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".89.2", 0x4000, 0x2000, 0),               \
        ROM_REGION(0x2000, 0x8A | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x1000, 0),         \
        ROM_LOAD(g ".8a.1", 0x1000, 0x1000, 0), ROM_REGION(0x220, MEMREGION_PROMS),                   \
        ROM_LOAD(g ".91.0", 0x000, 0x020, 0), ROM_LOAD(g ".91.1", 0x020, 0x100, 0),                   \
        ROM_LOAD(g ".91.2", 0x120, 0x100, 0)

// Three files fill 0x0000-0x5FFF, the ROM range of both main maps, so the bootleg can use this
// too.
#define EXCTSCCR_MAIN(g)                                                                              \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x2000, 0),                      \
        ROM_LOAD(g ".81.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".81.2", 0x4000, 0x2000, 0)

// Four files of 0x2000 and one of 0x1000 end at 0x8FFF, the top of the ROM range in sound_readmem.
#define EXCTSCCR_SOUND(g)                                                                             \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x2000, 0),                      \
        ROM_LOAD(g ".82.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".82.2", 0x4000, 0x2000, 0),               \
        ROM_LOAD(g ".82.3", 0x6000, 0x2000, 0), ROM_LOAD(g ".82.4", 0x8000, 0x1000, 0)

const RomModule rom_exctsccr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1_g10.bin", 0x0000, 0x2000, 0xaa68df66), ROM_LOAD("2_h10.bin", 0x2000, 0x2000, 0x2d8f8326),
    ROM_LOAD("3_j10.bin", 0x4000, 0x2000, 0xdce4a04d),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("0_h6.bin", 0x0000, 0x2000, 0x3babbd6b), ROM_LOAD("9_f6.bin", 0x2000, 0x2000, 0x639998f5),
    ROM_LOAD("8_d6.bin", 0x4000, 0x2000, 0x88651ee1), ROM_LOAD("7_c6.bin", 0x6000, 0x2000, 0x6d51521e),
    ROM_LOAD("1_a6.bin", 0x8000, 0x1000, 0x20f2207e),
    ROM_REGION(0x6000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("4_a5.bin", 0x0000, 0x2000, 0xc342229b), ROM_LOAD("5_b5.bin", 0x2000, 0x2000, 0x35f4f8c9),
    ROM_LOAD("6_c5.bin", 0x4000, 0x2000, 0xeda40e32),
    ROM_REGION(0x2000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("2_k5.bin", 0x0000, 0x1000, 0x7f9cace2), ROM_LOAD("3_l5.bin", 0x1000, 0x1000, 0xdb2d9e0d),
    ROM_REGION(0x220, MEMREGION_PROMS),
    ROM_LOAD("prom1.e1", 0x000, 0x020, 0xd9b10bf0), ROM_LOAD("prom2.8r", 0x020, 0x100, 0x8a9c0edf),
    ROM_LOAD("prom3.k5", 0x120, 0x100, 0xb5db1c2c),
    ROM_LIST_END(),
};
const RomModule rom_exctscca[] = {EXCTSCCR_MAIN("exctscca"), EXCTSCCR_SOUND("exctscca"), EXCTSCCR_GFX("exctscca"),
                                  ROM_LIST_END()};
const RomModule rom_exctscc2[] = {EXCTSCCR_MAIN("exctscc2"), EXCTSCCR_SOUND("exctscc2"), EXCTSCCR_GFX("exctscc2"),
                                  ROM_LIST_END()};
// The sound program is listed by hand because it has three files, ending at 0x5FFF as
// bl_sound_readmem expects, instead of the five in EXCTSCCR_SOUND.
const RomModule rom_exctsccb[] = {
    EXCTSCCR_MAIN("exctsccb"),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("exctsccb.82.0", 0x0000, 0x2000, 0), ROM_LOAD("exctsccb.82.1", 0x2000, 0x2000, 0),
    ROM_LOAD("exctsccb.82.2", 0x4000, 0x2000, 0),
    EXCTSCCR_GFX("exctsccb"),
    ROM_LIST_END(),
};

#undef EXCTSCCR_GFX
#undef EXCTSCCR_MAIN
#undef EXCTSCCR_SOUND

}  // namespace

extern const GameEntry driver_exctsccr = {"exctsccr", &driver_root, "exctsccr", "Exciting Soccer", "1983",
                                          "Alpha Denshi Co", &machine_exctsccr, input_ports_exctsccr, nullptr,
                                          rom_exctsccr, 0x205};
extern const GameEntry driver_exctscca = {"exctsccr", &driver_exctsccr, "exctscca", "Exciting Soccer (alternate music)",
                                          "1983", "Alpha Denshi Co", &machine_exctsccr, input_ports_exctsccr, nullptr,
                                          rom_exctscca, 0x205};
// This is the one entry that uses machine_exctsccb; pairing its ROMs with the other machine would
// run its code against the wrong memory maps.
extern const GameEntry driver_exctsccb = {"exctsccr", &driver_exctsccr, "exctsccb", "Exciting Soccer (bootleg)", "1984",
                                          "bootleg", &machine_exctsccb, input_ports_exctsccr, nullptr, rom_exctsccb,
                                          0x205};
extern const GameEntry driver_exctscc2 = {"exctsccr", &driver_exctsccr, "exctscc2", "Exciting Soccer II", "1983",
                                          "Alpha Denshi Co", &machine_exctsccr, input_ports_exctsccr, nullptr,
                                          rom_exctscc2, 0x20D};
