// Gaplus board: three M6809s (main, sub sharing the video and work RAM,
// sound sharing a second block), three register-8 I/O chips answered by each
// program version, an explosion sample, a starfield, two character layers,
// doubled and stacked sprites and the Namco 8-voice wavetable sound. Game
// entries, machine descriptions, maps, graphics, ROM lists and input ports.
#include "boardlogic/gaplus.h"
#include "boardvideo/gaplus.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Describes the Gaplus hardware as tables and joins them into game entries. An entry names a
// machine description, an input list and a ROM list; the machine description brings in the memory
// maps, graphics layouts and sound settings. The three CPUs meet in memory that belongs to CPU 0:
// CPU 1 reaches the video, colour and first shared block through handlers, and CPU 2 reaches the
// second block the same way. Program versions differ in how CPU 0 reads the I/O chips, so this
// macro stamps out one read map per version from the handlers c1, c2 and c3.
#define GAPLUS_READMEM(name, c1, c2, c3)                                                               \
    const ReadRange name[] = {                                                                         \
        /* video, colour and both shared blocks: CPU 0's own RAM */                                    \
        {0x0000, 0x1FFF, MAP_RAM}, {0x6040, 0x63FF, MAP_RAM},                                          \
        {0x6800, 0x680F, c1}, {0x6810, 0x681F, c2}, {0x6820, 0x682F, c3}, {0x7820, 0x782F, MAP_RAM},    \
        {0x7C00, 0x7C01, MAP_NOP}, {0xA000, 0xFFFF, MAP_ROM}, {},                                      \
    };
// The second version has its own handlers for chips 1 and 2 but shares chip 3 with the first,
// while Galaga 3 replaces the three together.
GAPLUS_READMEM(gaplus_readmem_cpu0, gaplus_chip1_r, gaplus_chip2_r, gaplus_chip3_r)
GAPLUS_READMEM(gaplusa_readmem_cpu0, gaplusa_chip1_r, gaplusa_chip2_r, gaplus_chip3_r)
GAPLUS_READMEM(galaga3_readmem_cpu0, galaga3_chip1_r, galaga3_chip2_r, galaga3_chip3_r)
#undef GAPLUS_READMEM

const WriteRange gaplus_writemem_cpu0[] = {
    {0x0000, 0x03FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0400, 0x07FF, generic_colorram_w, &colorram},
    {0x0800, 0x1FFF, gaplus_shared_ram1_w, &gaplus_sharedram1},
    {0x6040, 0x63FF, MAP_RAM, &gaplus_sharedram2},
    {0x6800, 0x680F, MAP_RAM, &gaplus_customio[0]},
    {0x6810, 0x681F, MAP_RAM, &gaplus_customio[1]},
    {0x6820, 0x682F, gaplus_io3_w, &gaplus_customio[2]},
    {0x7820, 0x782F, MAP_RAM},
    {0x7C00, 0x7C00, MAP_NOP},
    {0x8400, 0x8400, MAP_NOP},
    {0x9400, 0x9400, MAP_NOP},
    {0x9C00, 0x9C00, MAP_NOP},
    {0x8C00, 0x8C00, gaplus_reset_w},
    {0xA000, 0xA003, gaplus_starfield_control_w},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// Addresses match CPU 0's, but the bytes live in CPU 0's RAM, where its write map sets videoram,
// colorram and gaplus_sharedram1. Plain MAP_RAM here would give CPU 1 private memory, and the two
// programs would no longer see each other's writes.
const ReadRange gaplus_readmem_cpu1[] = {
    {0x0000, 0x03FF, generic_videoram_r}, {0x0400, 0x07FF, generic_colorram_r},
    {0x0800, 0x1FFF, gaplus_shared_ram1_r}, {0xA000, 0xFFFF, MAP_ROM}, {},
};
// Covers the same shared ranges as the read map. Both addresses at 0x6080 go to one handler, which
// can tell them apart by offset 0 or 1.
const WriteRange gaplus_writemem_cpu1[] = {
    {0x0000, 0x03FF, generic_videoram_w}, {0x0400, 0x07FF, generic_colorram_w},
    {0x0800, 0x1FFF, gaplus_shared_ram1_w}, {0x500F, 0x500F, MAP_NOP}, {0x6001, 0x6001, MAP_NOP},
    {0x6080, 0x6081, gaplus_cpu1_irq_enable_w}, {0xA000, 0xFFFF, MAP_ROM}, {},
};
// CPU 2 sees the second shared block 0x6000 below CPU 0's address for it: 0x0040 here is 0x6040
// there, and both ranges are 0x3C0 bytes long. The 64 bytes beneath it are the sound registers,
// read back as RAM.
const ReadRange gaplus_readmem_cpu2[] = {
    {0x0000, 0x003F, MAP_RAM}, {0x0040, 0x03FF, gaplus_shared_ram2_r}, {0x3000, 0x3001, MAP_NOP},
    {0xE000, 0xFFFF, MAP_ROM}, {},
};
// Sound register writes pass through a handler so that the wavetable chip follows them. The
// interrupt switch is a pair of addresses, on at 0x4000 and off at 0x6000.
const WriteRange gaplus_writemem_cpu2[] = {
    {0x0000, 0x003F, NAMCO_mappy_registers_w, &namco_register_base},
    {0x0040, 0x03FF, gaplus_shared_ram2_w},
    {0x2007, 0x2007, MAP_NOP},
    {0x3000, 0x3000, watchdog_kick_w},
    {0x4000, 0x4000, gaplus_cpu2_irq_on_w},
    {0x6000, 0x6000, gaplus_cpu2_irq_off_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// A character byte carries pixels for both sets: A takes bits 4 to 7 and B takes bits 0 to 3. At
// 256 bits per index, the same 0x2000 bytes yield 256 characters twice over.
constexpr uint32_t CHAR_PLANES_A[2] = {4, 6};
constexpr uint32_t CHAR_PLANES_B[2] = {0, 2};
// Columns 0 to 3 come from the second half of the 32 bytes, columns 4 to 7 from the first. In set
// A, column 2 has its first plane at bit 192 + 4 = 196, which is in byte 24.
constexpr uint32_t CHAR_X[8] = {128, 129, 192, 193, 0, 1, 64, 65};
// Plane offsets count bits, so 65536 is 0x2000 bytes, the size of one ROM or 128 sprites of 512
// bits. Plane 0 comes from the ROM at 0x0000, the other two from the ROM at 0x2000.
constexpr uint32_t SPRITE_PLANES_1[3] = {0, 65536, 65540};
// Offset 4 takes the half of the ROM at 0x0000 that the first set leaves; the remaining planes
// start at 131072 / 8 = 0x4000.
constexpr uint32_t SPRITE_PLANES_2[3] = {4, 131072, 131076};
// Counts from the 0x6000 start given in the decode table. Planes 1 and 2 use the ROM there and
// plane 0 lies at 0x8000, where the ROM list loads nothing; the region length of 0xA000 keeps it
// in bounds.
constexpr uint32_t SPRITE_PLANES_3[3] = {65536, 0, 4};
constexpr GraphicsLayout char_a = namco_layout(8, 8, 256, 2, CHAR_PLANES_A, CHAR_X, NAMCO_ROWS8, 256);
constexpr GraphicsLayout char_b = namco_layout(8, 8, 256, 2, CHAR_PLANES_B, CHAR_X, NAMCO_ROWS8, 256);
constexpr GraphicsLayout sprite_1 = namco_layout(16, 16, 128, 3, SPRITE_PLANES_1, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
constexpr GraphicsLayout sprite_2 = namco_layout(16, 16, 128, 3, SPRITE_PLANES_2, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);
constexpr GraphicsLayout sprite_3 = namco_layout(16, 16, 128, 3, SPRITE_PLANES_3, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);

// Colour ranges sit end to end in the 768-entry table: characters use 64 codes of 4 pens, entries
// 0 to 255, and the three sprite sets share 64 codes of 8 pens, entries 256 to 767. The order of
// the rows fixes the index of each decoded set.
const GraphicsDecodeEntry gaplus_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_a, 0, 64},
    {MEMREGION_GFX1, 0, &char_b, 0, 64},
    {MEMREGION_GFX2, 0, &sprite_1, 256, 64},
    {MEMREGION_GFX2, 0, &sprite_2, 256, 64},
    {MEMREGION_GFX2, 0x6000, &sprite_3, 256, 64},
    {},
};

// MEMREGION_SOUND1 is the 0x0100-byte region that GAPLUS_REST fills.
const NamcoConfig gaplus_namco_interface = {23920, 8, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};
// The null pointer ends the list, so further names go before it.
const char* gaplus_sample_names[] = {"*galaga", "bang.wav", nullptr};
const SamplesConfig gaplus_samples_interface = {1, 80, gaplus_sample_names};

// CPU 0's read map is the one thing that varies between versions, because the I/O chips are
// answered there.
constexpr MachineDescription make_gaplus_machine(const ReadRange* cpu0_reads) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1536000, cpu0_reads, gaplus_writemem_cpu0, nullptr, nullptr,
                       gaplus_cpu0_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 1536000, gaplus_readmem_cpu1, gaplus_writemem_cpu1, nullptr, nullptr,
                       gaplus_cpu1_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_M6809, 1536000, gaplus_readmem_cpu2, gaplus_writemem_cpu2, nullptr, nullptr,
                       gaplus_cpu2_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs talk through shared RAM, so they take short turns: 1536000 / 60 = 25600 cycles a
    // frame, cut into 100 slices of 256. Fewer slices would make one CPU wait longer for another's
    // answer.
    m.cpu_slices_per_frame = 100;
    m.init_machine = gaplus_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    // Limits are inclusive: 288 by 224 pixels gives 0 to 287 and 0 to 223.
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = gaplus_gfxdecodeinfo;
    m.total_colors = 256;
    // 256 character entries plus 512 sprite entries; change it together with gaplus_gfxdecodeinfo.
    m.color_table_len = 768;
    m.vh_init_palette = gaplus_palette_init;
    m.vh_start = gaplus_video_start;
    m.vh_stop = gaplus_video_stop;
    m.vh_update = gaplus_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &gaplus_namco_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &gaplus_samples_interface};
    return m;
}

MachineDescription machine_gaplus = make_gaplus_machine(gaplus_readmem_cpu0);
MachineDescription machine_gaplusa = make_gaplus_machine(gaplusa_readmem_cpu0);
// Serves both Galaga 3 entries, whose chip handlers are the same.
MachineDescription machine_galaga3 = make_gaplus_machine(galaga3_readmem_cpu0);

using namespace port_templates;

// Reports a press for one frame and then releases it even if the key stays down, so a held coin
// key counts once.
constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);

// Cabinet values are parameters because the polarity flips: Gaplus reads 0x20 as upright, Galaga 3
// reads 0x00. Lives values do not rise with the count, as 0x00 means 3 and 0x04 means 2.
#define GAPLUS_PORT0(cabinet_default, upright, cocktail)                                               \
    PORT_START, label(0x03, 0x00, "Coin A"), choice(0x03, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"), \
        choice(0x00, "1 Coin/1 Credit"), choice(0x01, "1 Coin/2 Credits"), label(0x0C, 0x00, "Lives"),  \
        choice(0x04, "2"), choice(0x00, "3"), choice(0x08, "4"), choice(0x0C, "5"),                    \
        label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),                         \
        label(0x20, cabinet_default, "Cabinet"), choice(upright, "Upright"), choice(cocktail, "Cocktail"), \
        label(0xC0, 0x00, "Coin B"), choice(0xC0, "3 Coins/1 Credit"), choice(0x80, "2 Coins/1 Credit"), \
        choice(0x00, "1 Coin/1 Credit"), choice(0x40, "1 Coin/2 Credits")
// Fills bits 0 to 4 and leaves the port open. A list has to continue directly with the Bonus Life
// switch in bits 5 to 7, whose meanings differ per version.
#define GAPLUS_PORT1_HEAD                                                                              \
    PORT_START, label(0x07, 0x00, "Difficulty"), choice(0x00, "0"), choice(0x01, "1"), choice(0x02, "2"),       \
        choice(0x03, "3"), choice(0x04, "4"), choice(0x05, "5"), choice(0x06, "6"), choice(0x07, "7"),  \
        label(0x08, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), \
        choice(0x08, "On"), label(0x10, 0x00, "Rack Test", IPF_CHEAT_ONLY), keys(KEYCODE_F1),          \
        choice(0x00, "Off"), choice(0x10, "On")
// Active high, so 0 is at rest. Player 1 has the low four bits and player 2 the high four, in the
// same order of directions.
#define GAPLUS_JOYS                                                                                    \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT),                \
        bit(0x04, 0x00, IPT_JOYSTICK_DOWN), bit(0x08, 0x00, IPT_JOYSTICK_LEFT),                        \
        bit(0x10, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), \
        bit(0x40, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2), bit(0x80, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2)

// Ports are numbered from 0 in list order: switches, switches, start and coin, sticks, buttons. In
// the last one a single key drives two bits: 0x01 pulses for a frame and 0x02 stays set while
// held, with KEY_SEQ_USE_PREVIOUS borrowing the key of the entry before it.
const InputPortTemplate input_ports_gaplus[] = {
    GAPLUS_PORT0(0x20, 0x20, 0x00),
    GAPLUS_PORT1_HEAD,
    label(0xE0, 0xE0, "Bonus Life"), choice(0xE0, "30k 70k and every 70k"), choice(0xC0, "30k 100k and every 100k"),
    choice(0xA0, "30k 100k and every 200k"), choice(0x80, "50k 100k and every 100k"),
    choice(0x60, "50k 100k and every 200k"), choice(0x00, "50k 150k and every 150k"),
    choice(0x40, "50k 150k and every 300k"), choice(0x20, "50k 150k"),
    PORT_START,
    bit(0x01, 0x00, IPT_START1 | PULSE1), bit(0x02, 0x00, IPT_START2 | PULSE1), bit(0x0C, 0x00, IPT_UNUSED, nullptr),
    bit(0x10, 0x00, IPT_COIN1 | PULSE1), bit(0x20, 0x00, IPT_COIN2 | PULSE1), bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    GAPLUS_JOYS,
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | PULSE1), bit(0x02, 0x00, IPT_BUTTON1, nullptr),
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),
    bit(0x04, 0x00, IPT_BUTTON1 | PULSE1 | IPF_PLAYER2), bit(0x08, 0x00, IPT_BUTTON1 | IPF_PLAYER2, nullptr),
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),
    bit(0xF0, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

// Buttons, starts and coins share port 2 here, without pulses, and there is no fifth port.
// LIST_END is included, so nothing may follow this macro.
#define GALAGA3_TAIL                                                                                   \
    PORT_START, bit(0x01, 0x00, IPT_BUTTON1), bit(0x02, 0x00, IPT_BUTTON1 | IPF_PLAYER2),              \
        bit(0x04, 0x00, IPT_START1), bit(0x08, 0x00, IPT_START2), bit(0x10, 0x00, IPT_COIN1),           \
        bit(0x20, 0x00, IPT_COIN2), bit(0xC0, 0x00, IPT_UNUSED, nullptr), GAPLUS_JOYS, LIST_END

const InputPortTemplate input_ports_galaga3[] = {
    GAPLUS_PORT0(0x00, 0x00, 0x20),
    GAPLUS_PORT1_HEAD,
    label(0xE0, 0xE0, "Bonus Life"), choice(0xA0, "30k 80k and every 100k"), choice(0x80, "30k 100k and every 100k"),
    choice(0x60, "30k 100k and every 150k"), choice(0x00, "30k 100k and every 200k"),
    choice(0x40, "30k 100k and every 300k"), choice(0xE0, "50k 150k and every 150k"),
    choice(0xC0, "50k 150k and every 200k"), choice(0x20, "30k 150k"),
    GALAGA3_TAIL,
};

// Differs from input_ports_galaga3 in the bonus table alone: the default 0xE0 picks 30k 150k and
// every 600k here, but 50k 150k and every 150k there.
const InputPortTemplate input_ports_galaga3a[] = {
    GAPLUS_PORT0(0x00, 0x00, 0x20),
    GAPLUS_PORT1_HEAD,
    label(0xE0, 0xE0, "Bonus Life"), choice(0xE0, "30k 150k and every 600k"), choice(0xC0, "50k 150k and every 300k"),
    choice(0x80, "50k 200k and every 300k"), choice(0xA0, "50k 150k and every 600k"),
    choice(0x60, "100k 300k and every 300k"), choice(0x00, "100k 300k and every 600k"),
    choice(0x40, "150k 400k and every 900k"), choice(0x20, "150k 400k"),
    GALAGA3_TAIL,
};

#undef GAPLUS_PORT0
#undef GAPLUS_PORT1_HEAD
#undef GAPLUS_JOYS
#undef GALAGA3_TAIL

// Three 0x2000-byte ROMs fill 0xA000 to 0xFFFF, the range the first two CPUs map as ROM. The M6809
// takes its vectors from the top of memory, so they come from the ROM passed as c.
#define GAPLUS_CPU(region, a, ca, b, cb, c, cc)                                                        \
    ROM_REGION(0x10000, region), ROM_LOAD(a, 0xA000, 0x2000, ca), ROM_LOAD(b, 0xC000, 0x2000, cb),     \
        ROM_LOAD(c, 0xE000, 0x2000, cc)
// Holds what the sets have in common; the character ROM is the variable part. Four PROMs of 0x0100
// bytes and two of 0x0200 fill the 0x0800 region exactly. It ends the list, so it goes last.
#define GAPLUS_REST(ch, cch)                                                                           \
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("gp2-1.64", 0xE000, 0x2000, 0xED8AA206),              \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(ch, 0x0000, 0x2000, cch),     \
        ROM_REGION(0xA000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("gp2-9.64", 0x0000, 0x2000, 0xE6A9AE67), \
        ROM_LOAD("gp2-11.64", 0x2000, 0x2000, 0x57740FF9), ROM_LOAD("gp2-10.64", 0x4000, 0x2000, 0x6CD8CE11), \
        ROM_LOAD("gp2-12.64", 0x6000, 0x2000, 0x7316A1F1), ROM_REGION(0x0800, MEMREGION_PROMS),           \
        ROM_LOAD("gp2-1p.bin", 0x0000, 0x0100, 0xA5091352), ROM_LOAD("gp2-1n.bin", 0x0100, 0x0100, 0x8BC8022A), \
        ROM_LOAD("gp2-2n.bin", 0x0200, 0x0100, 0x8DABC20B), ROM_LOAD("gp2-6s.bin", 0x0300, 0x0100, 0x2FAA3E09), \
        ROM_LOAD("gp2-6p.bin", 0x0400, 0x0200, 0x6F99C2DA), ROM_LOAD("gp2-6n.bin", 0x0600, 0x0200, 0xC7D31657), \
        ROM_REGION(0x0100, MEMREGION_SOUND1), ROM_LOAD("gp2-3f.bin", 0x0000, 0x0100, 0x2D9FBDD8), ROM_LIST_END()

const RomModule rom_gaplus[] = {
    GAPLUS_CPU(MEMREGION_CPU1, "gp2-4.64", 0x484F11E0, "gp2-3.64", 0xA74B0266, "gp2-2.64", 0x69FDFDB7),
    GAPLUS_CPU(MEMREGION_CPU2, "gp2-8.64", 0xBFF601A6, "gp2-7.64", 0x0621F7DF, "gp2-6.64", 0x14CD61EA),
    GAPLUS_REST("gp2-5.64", 0xF3D19987),
};
const RomModule rom_gaplusa[] = {
    GAPLUS_CPU(MEMREGION_CPU1, "gp2-4.8d", 0xE525D75D, "gp2-3b.8c", 0xD77840A4, "gp2-2b.8b", 0xB3CB90DB),
    GAPLUS_CPU(MEMREGION_CPU2, "gp2-8.11d", 0x42B9FD7C, "gp2-7.64", 0x0621F7DF, "gp2-6.11b", 0x75B18652),
    GAPLUS_REST("gp2-5.64", 0xF3D19987),
};
const RomModule rom_galaga3[] = {
    GAPLUS_CPU(MEMREGION_CPU1, "gal3_9e.bin", 0xF4845E7F, "gal3_9d.bin", 0x86FAC687, "gal3_9c.bin", 0xF1B00073),
    GAPLUS_CPU(MEMREGION_CPU2, "gal3_6l.bin", 0x9EC3DCE5, "gp2-7.64", 0x0621F7DF, "gal3_6n.bin", 0x6A2942C5),
    GAPLUS_REST("gal3_9l.bin", 0x8D4DCEBF),
};
// Only the ROM at 0xA000 of the first CPU differs from rom_galaga3.
const RomModule rom_galaga3a[] = {
    GAPLUS_CPU(MEMREGION_CPU1, "mi.9e", 0xE392704E, "gal3_9d.bin", 0x86FAC687, "gal3_9c.bin", 0xF1B00073),
    GAPLUS_CPU(MEMREGION_CPU2, "gal3_6l.bin", 0x9EC3DCE5, "gp2-7.64", 0x0621F7DF, "gal3_6n.bin", 0x6A2942C5),
    GAPLUS_REST("gal3_9l.bin", 0x8D4DCEBF),
};

#undef GAPLUS_CPU
#undef GAPLUS_REST

}  // namespace

// Pastes name into driver_, rom_ and the quoted set name, so a set without a matching ROM list
// does not compile. The extern is needed because a const object at namespace scope is otherwise
// local to its file. The nullptr means no game init runs.
#define VORN_GAME(parent, name, machine, desc, ports)                                                  \
    extern const GameEntry driver_##name = {"gaplus", parent, #name, desc, "1984", "Namco", &machine, ports, \
                                            nullptr, rom_##name, 0x205};

// Goes first, since the entries below take the address of driver_gaplus as their parent.
VORN_GAME(&driver_root, gaplus, machine_gaplus, "Gaplus (set 1)", input_ports_gaplus)
VORN_GAME(&driver_gaplus, gaplusa, machine_gaplusa, "Gaplus (set 2)", input_ports_gaplus)
VORN_GAME(&driver_gaplus, galaga3, machine_galaga3, "Galaga 3 (set 1)", input_ports_galaga3)
VORN_GAME(&driver_gaplus, galaga3a, machine_galaga3, "Galaga 3 (set 2)", input_ports_galaga3a)

#undef VORN_GAME
