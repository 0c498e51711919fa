// The Side Pocket board: a 6809 at 2 MHz (an NMI each frame, an FIRQ with
// every microcontroller command) and a 6502 audio CPU with a YM2203 and a
// YM3526. The Japanese set's microcontroller answers from other tables.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/sidepckt.h"

#include "boardvideo/sidepckt.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the board to the emulator core as tables, then gathers them into two machine
// descriptions and three game entries. make_machine fills one description from the memory maps,
// graphics layouts and sound settings. Its sole argument is the main CPU's write map, because the
// machines differ just in the handler for microcontroller commands. Each game entry then joins a
// machine, the shared input list and its own ROM list. The bootleg reuses the World machine, so it
// differs from that set by its ROM files alone.
const ReadRange sidepckt_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x17FF, generic_videoram_r},
    {0x1800, 0x1FFF, generic_colorram_r},
    {0x2000, 0x20FF, MAP_RAM},
    {0x3000, 0x3000, read_input_port_0_r},
    {0x3001, 0x3001, read_input_port_1_r},
    {0x3002, 0x3002, read_input_port_2_r},
    {0x3003, 0x3003, read_input_port_3_r},
    {0x3014, 0x3014, sidepckt_mcu_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Both write maps come from this one macro so that they can't drift apart; only the handler at
// 0x3018 varies. The addresses after some handlers name globals which the video code uses as the
// base and size of that RAM, so moving a range moves the video data too.
#define SIDEPCKT_WRITEMEM(name, mcu)                                              \
    const WriteRange name[] = {                                                  \
        {0x0000, 0x0FFF, MAP_RAM},                                               \
        {0x1000, 0x13FF, sidepckt_videoram_w, &videoram, &videoram_size},        \
        {0x1800, 0x1BFF, sidepckt_colorram_w, &colorram},                        \
        {0x2000, 0x20FF, MAP_RAM, &spriteram, &spriteram_size},                  \
        {0x3004, 0x3004, sidepckt_sound_command_w},                              \
        {0x300C, 0x300C, sidepckt_300c_w},                                       \
        {0x3018, 0x3018, mcu},                                                   \
        {0x4000, 0xFFFF, MAP_ROM},                                               \
        {},                                                                      \
    }
SIDEPCKT_WRITEMEM(sidepckt_writemem, sidepckt_mcu_w);
SIDEPCKT_WRITEMEM(sidepctj_writemem, sidepctj_mcu_w);
#undef SIDEPCKT_WRITEMEM

// The sound program sees the main CPU's commands through the latch at 0x3000. ROM must reach
// 0xFFFF because a 6502 takes its reset and interrupt vectors from the top six bytes.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Each sound chip takes a register number at the even address and that register's data at the odd
// one. The YM3526 is driven through the YM3812 handlers.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1000, YM2203_address_0_w},
    {0x1001, 0x1001, YM2203_data_0_w},
    {0x2000, 0x2000, YM3812_address_0_w},
    {0x2001, 0x2001, YM3812_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Three planes 0x8000 bytes apart.
constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    // 2048 tiles of 8 bytes per plane take 0x4000 bytes, so decoding uses the first half of each
    // 0x8000 plane.
    l.total = 2048;
    l.planes = 3;
    // Layout offsets count bits, hence the factor of 8: the planes start at bits 0, 0x40000 and
    // 0x80000.
    for (uint32_t p = 0; p < 3; p++) l.planeoffset[p] = p * 0x8000 * 8;
    // One byte holds one row of a plane. Row 3 of tile 2 starts at bit 2 * 64 + 3 * 8 = 152, which
    // is byte 19.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// A sprite is stored as two 8-pixel columns of 16 bytes each, with the right half first. Pixel x =
// 0 therefore comes from bit 128 (byte 16) and x = 8 from bit 0. At 32 bytes per plane, 1024
// sprites fill each 0x8000 plane exactly.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 1024;
    l.planes = 3;
    for (uint32_t p = 0; p < 3; p++) l.planeoffset[p] = p * 0x8000 * 8;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

// The decode table keeps pointers to these layouts, so they must be objects that outlive it, not
// temporaries.
constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// Three planes give 8 colours per set. The 16 sprite sets use colours 0 to 127, so the tiles start
// at 128 and their 4 sets end at 159.
const GraphicsDecodeEntry sidepckt_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 128, 4},
    {MEMREGION_GFX2, 0, &sprite_layout, 0, 16},
    {},
};

// The volume word carries 25 in both its upper and lower 16 bits. This chip gets no interrupt
// callback.
const YM2203Config sidepckt_ym2203 = {{1, 1500000, {(25 << 16) | 25}, {}, {}, {}, {}}, {nullptr}};
// The YM3526 shares the YM3812 settings type; the sound slot in make_machine is what selects the
// chip. Its callback matters because the audio CPU's slot has no periodic interrupt of its own.
const YM3812Config sidepckt_ym3526 = {1, 3000000, {25}, {sidepckt_ym3526_irq}};

constexpr MachineDescription make_machine(const WriteRange* write) {
    MachineDescription m;
    // The one interrupt per frame is the NMI. At 58 frames per second the 6809 gets about 34,480
    // cycles between two of them.
    m.cpu[0] = CpuSlot{CPU_M6809, 2000000, sidepckt_readmem, write, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1500000, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 58.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // The limits are inclusive: rows 16 to 239 show 224 of the 256 lines.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = sidepckt_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = sidepckt_palette_from_prom;
    m.vh_start = sidepckt_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = sidepckt_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &sidepckt_ym2203};
    m.sound[1] = SoundSlot{SOUND_YM3526, &sidepckt_ym3526};
    return m;
}

using namespace port_templates;

// Mask and default are equal, so an idle input reads 1 and a pressed one 0. The macro takes bits
// 0x01 to 0x20, leaving 0x40 and 0x80 for the port that uses it.
#define SIDEPCKT_PLAYER(p)                                                                                    \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),                          \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p)

}  // namespace

// The order of the four ports is fixed by the read map: they appear at 0x3000 to 0x3003. In the
// two switch ports a label gives mask and default, and each choice must stay inside that mask.
// Lives, for example, has mask 0x0C and default 0x08, which selects "3". The last port also holds
// a coin input at 0x40, so it isn't made of switches alone.
const InputPortTemplate input_ports_sidepckt[] = {
    PORT_START,
    SIDEPCKT_PLAYER(IPF_PLAYER1),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),

    PORT_START,
    SIDEPCKT_PLAYER(IPF_PLAYER2),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),

    PORT_START,
    label(0x03, 0x03, "Coin B"),
    choice(0x03, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    choice(0x01, "1 Coin/4 Credits"),
    choice(0x00, "1 Coin/6 Credits"),
    label(0x0C, 0x0C, "Coin A"),
    choice(0x00, "4 Coins/1 Credit"),
    choice(0x04, "3 Coins/1 Credit"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x0C, "1 Coin/1 Credit"),
    label(0x10, 0x10, "Unused?"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Unused?"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x80, "Unused?"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x03, 0x03, "Timer Speed"),
    choice(0x00, "Stopped"),
    choice(0x03, "Slow"),
    choice(0x02, "Medium"),
    choice(0x01, "Fast"),
    label(0x0C, 0x08, "Lives"),
    choice(0x04, "2"),
    choice(0x08, "3"),
    choice(0x0C, "6"),
    choice(0x00, "Infinite"),
    label(0x30, 0x00, "Unknown"),
    choice(0x00, "0"),
    choice(0x10, "1"),
    choice(0x20, "2"),
    choice(0x30, "3"),
    bit(0x40, 0x40, IPT_COIN3),
    label(0x80, 0x80, "Unused?"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef SIDEPCKT_PLAYER

MachineDescription machine_sidepckt = make_machine(sidepckt_writemem);
MachineDescription machine_sidepctj = make_machine(sidepctj_writemem);

namespace {

// The prefix must be a string literal, since it is joined to each suffix at compile time. The
// sound ROM loads at 0x8000, where the sound map expects it, and each graphics file supplies one
// plane of the layouts above. The macro ends the list, so it must come last.
#define SIDEPCKT_TAIL(g)                                                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x8000, 0x8000, 0),                                \
        ROM_REGION(0x18000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x8000, 0),       \
        ROM_LOAD(g ".89.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".89.2", 0x10000, 0x8000, 0),                      \
        ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x8000, 0),       \
        ROM_LOAD(g ".8a.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".8a.2", 0x10000, 0x8000, 0),                      \
        ROM_REGION(0x0200, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0100, 0),                            \
        ROM_LOAD(g ".91.1", 0x0100, 0x0100, 0), ROM_LIST_END()

// The file fills the whole 64K region, but the main map reads ROM only from 0x4000 up; RAM and I/O
// take the addresses below.
const RomModule rom_sidepckt[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("sidepckt.81.0", 0x0000, 0x10000, 0),
                                  SIDEPCKT_TAIL("sidepckt")};
const RomModule rom_sidepctj[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("sidepctj.81.0", 0x0000, 0x10000, 0),
                                  SIDEPCKT_TAIL("sidepctj")};
// The bootleg's program comes in two files, which together cover just the mapped ROM range, 0x4000
// to 0xFFFF.
const RomModule rom_sidepctb[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("sidepctb.81.0", 0x4000, 0x4000, 0),
                                  ROM_LOAD("sidepctb.81.1", 0x8000, 0x8000, 0), SIDEPCKT_TAIL("sidepctb")};

#undef SIDEPCKT_TAIL

}  // namespace

// The extern is needed because a const at namespace scope would otherwise be private to this file.
// The other two entries name this one as their parent.
extern const GameEntry driver_sidepckt = {"sidepckt",         &driver_root,          "sidepckt",
                                          "Side Pocket (World)", "1986",            "Data East Corporation",
                                          &machine_sidepckt,  input_ports_sidepckt, nullptr,
                                          rom_sidepckt,       0};
extern const GameEntry driver_sidepctj = {"sidepckt",         &driver_sidepckt,     "sidepctj",
                                          "Side Pocket (Japan)", "1986",            "Data East Corporation",
                                          &machine_sidepctj,  input_ports_sidepckt, nullptr,
                                          rom_sidepctj,       0};
// Using machine_sidepckt gives the bootleg the World set's microcontroller handler, not the
// Japanese one.
extern const GameEntry driver_sidepctb = {"sidepckt",         &driver_sidepckt,     "sidepctb",
                                          "Side Pocket (bootleg)", "1986",          "bootleg",
                                          &machine_sidepckt,  input_ports_sidepckt, nullptr,
                                          rom_sidepctb,       0};
