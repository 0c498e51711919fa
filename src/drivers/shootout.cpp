// The Shoot Out board: a 6502 at 2 MHz with 16 KB ROM banks at 0x4000 and
// one NMI per coin. The US set has an audio 6502 with the YM2203; the
// Japanese and bootleg sets put the YM2203 on the main CPU, its port A
// choosing the bank and its IRQ reaching the main CPU.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/shootout.h"

#include "boardvideo/shootout.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes two forms of one 6502 board as tables: address maps, graphics layouts, sound settings,
// input ports, ROM lists and game entries. make_machine joins the tables into a machine, and its
// one flag picks the maps, the drawing routine and the YM2203 settings together, because these
// depend on each other. The write maps also bind shared video pointers such as spriteram and
// videoram to the RAM they cover, so the same names point at different addresses on the two forms.
// A game entry then ties a machine to its inputs and ROM list. An empty entry ends each range
// table.
const ReadRange shootout_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1003, shootout_input_r},
    {0x2000, 0x27FF, MAP_RAM},
    {0x2800, 0x2BFF, generic_videoram_r},
    {0x2C00, 0x2FFF, generic_colorram_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The addresses 0x1000 to 0x1003 mean one thing when written and another when read: here they are
// the bank, the coin meter and the sound command, while a read gives the inputs. Sprite RAM is
// 0x200 bytes, and its size is recorded through spriteram_size.
const WriteRange shootout_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1000, shootout_bankswitch_w},
    {0x1001, 0x1001, MAP_NOP},
    {0x1002, 0x1002, coin_meter_w},
    {0x1003, 0x1003, shootout_sound_command_w},
    {0x1004, 0x17FF, MAP_RAM},
    {0x1800, 0x19FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x2000, 0x27FF, MAP_RAM, &shootout_textram},
    {0x2800, 0x2BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x2C00, 0x2FFF, generic_colorram_w, &colorram},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The main CPU's command is picked up from the latch at 0xA000. The 16 KB of ROM must end at
// 0xFFFF, since a 6502 takes its reset and interrupt vectors from the top six bytes.
const ReadRange sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x4000, 0x4000, YM2203_status_0_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

// The interrupt enable latch at 0xD000 lies inside the ROM range and is listed ahead of it. A
// write there fits both entries, so keep the order when editing.
const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x4000, 0x4000, YM2203_address_0_w},
    {0x4001, 0x4001, YM2203_data_0_w},
    {0xD000, 0xD000, irq_enable_latch_w},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

// Compared with shootout_readmem, text, video and colour RAM sit 0x1000 higher (0x2800 becomes
// 0x3800, for example) and sprite RAM moves to 0x2000. That frees 0x2800 for the YM2203 status.
const ReadRange shootouj_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1003, shootout_input_r},
    {0x2000, 0x21FF, MAP_RAM},
    {0x2800, 0x2800, YM2203_status_0_r},
    {0x3000, 0x37FF, MAP_RAM},
    {0x3800, 0x3BFF, generic_videoram_r},
    {0x3C00, 0x3FFF, generic_colorram_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// There is no bank register in this map. The program selects a YM2203 register through 0x2800 and
// writes its value to 0x2801, and a write to port A then reaches shootout_bankswitch_w through
// shootouj_ym2203.
const WriteRange shootouj_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1800, 0x1800, coin_meter_w},
    {0x2000, 0x21FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x2800, 0x2800, YM2203_address_0_w},
    {0x2801, 0x2801, YM2203_data_0_w},
    {0x3000, 0x37FF, MAP_RAM, &shootout_textram},
    {0x3800, 0x3BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x3C00, 0x3FFF, generic_colorram_w, &colorram},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// 8 x 8, two planes in the nibbles of a byte; the left four pixels lie
// `half` bytes on.
constexpr GraphicsLayout make_tile_layout(uint32_t total, uint32_t half) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 2;
    // Bits 0 to 3 of a byte feed one plane and bits 4 to 7 the other, so one byte gives four
    // pixels.
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Offsets count bits while half counts bytes, hence the factor 8. With half = 0x2000, pixels 0
    // to 3 come from bits 65536 to 65539 and pixels 4 to 7 from bits 0 to 3.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = half * 8 + i, l.xoffset[4 + i] = i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    // A tile takes 8 bytes from each half. The total therefore has to agree with half: 1024 tiles
    // * 8 bytes = 0x2000, and 2048 * 8 = 0x4000.
    l.charincrement = 64;
    return l;
}

// 16 x 16 sprites: three planes 0x10000 bytes apart, the right half first.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 2048;
    l.planes = 3;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x10000 * 8;
    l.planeoffset[2] = 0x20000 * 8;
    // The first 16 bytes of a sprite hold its right half, so pixel 0 starts at bit 128 and pixel 8
    // at bit 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // Two halves of 16 rows at 8 bits make 256 bits, or 32 bytes a plane. 2048 sprites * 32 bytes
    // = 0x10000, exactly the distance between planes.
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout text_layout = make_tile_layout(1024, 0x2000);
// Relies on the order in which SHOOTOUT_TAIL loads the background file, which puts the left halves
// 0x4000 bytes after the right ones.
constexpr GraphicsLayout bg_layout = make_tile_layout(2048, 0x4000);
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// The colour ranges do not overlap: background 0 to 63 (16 sets of 4), sprites 64 to 127 (8 sets
// of 8) and text 128 to 191 (16 sets of 4). Drawing code picks a set by its position in this list,
// so do not reorder it.
const GraphicsDecodeEntry shootout_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text_layout, 128, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 64, 8},
    {MEMREGION_GFX3, 0, &bg_layout, 0, 16},
    {},
};

// The same value in the upper and lower 16 bits: 0x00320032.
constexpr int32_t levels = (50 << 16) | 50;
const YM2203Config shootout_ym2203 = {{1, 1500000, {levels}, {}, {}, {}, {}}, {shootout_sound_irq}};
// The bank handler that shootout_writemem maps at 0x1000 serves here as the port A write handler,
// so a change to it affects both forms of the board.
const YM2203Config shootouj_ym2203 = {{1, 1500000, {levels}, {}, {}, {shootout_bankswitch_w}, {}}, {shootouj_irq}};

constexpr MachineDescription make_machine(bool audio_cpu) {
    MachineDescription m;
    // shootout_interrupt is called once a frame on either form, which is also how often it can
    // look for a coin.
    m.cpu[0] = CpuSlot{CPU_M6502,
                       2000000,
                       audio_cpu ? shootout_readmem : shootouj_readmem,
                       audio_cpu ? shootout_writemem : shootouj_writemem,
                       nullptr,
                       nullptr,
                       shootout_interrupt,
                       1,
                       nullptr,
                       0,
                       nullptr};
    // The audio CPU gets no interrupt from the frame timing. With the flag false, slot 1 keeps its
    // default and the machine has a single CPU.
    if (audio_cpu)
        m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1500000, sound_readmem, sound_writemem, nullptr, nullptr,
                           nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = shootout_init_machine;
    m.screen_width = 256;
    m.screen_height = 256;
    // The bounds are inclusive: rows 8 to 247 show 240 of the 256 lines.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = shootout_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = shootout_palette_from_prom;
    m.vh_start = shootout_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = audio_cpu ? shootout_draw_screen : shootouj_draw_screen;
    // Must go with the maps chosen above. With shootout_ym2203 on shootouj_writemem, nothing would
    // ever switch the bank.
    m.sound[0] = SoundSlot{SOUND_YM2203, audio_cpu ? &shootout_ym2203 : &shootouj_ym2203};
    return m;
}

using namespace port_templates;

// Takes the six low bits of a port. Bits 0x40 and 0x80 are left to the caller, which puts the
// start buttons on one port and the coins on the other. A default of 0x00 means a pressed switch
// reads as 1.
#define SHOOTOUT_PLAYER(p)                                                                                    \
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | p),                          \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | p), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x00, IPT_BUTTON1 | p), bit(0x20, 0x00, IPT_BUTTON2 | p)

}  // namespace

// Used by all three sets. A port is known by its position, so adding one in front would shift the
// rest. The choice values follow the switch wiring and not the order of the labels: three lives is
// 0x00, one life is 0x02. The vertical blank bit reads 1 during blanking.
const InputPortTemplate input_ports_shootout[] = {
    PORT_START,
    label(0x03, 0x00, "Coin A"),
    choice(0x03, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    label(0x0C, 0x00, "Coin B"),
    choice(0x0C, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/3 Credits"),
    label(0x10, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x20, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    label(0x40, 0x40, "Cabinet"),
    choice(0x40, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x80, 0x00, "Freeze"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    SHOOTOUT_PLAYER(IPF_PLAYER1),
    bit(0x40, 0x00, IPT_START1),
    bit(0x80, 0x00, IPT_START2),

    PORT_START,
    SHOOTOUT_PLAYER(IPF_PLAYER2),
    bit(0x40, 0x00, IPT_COIN1),
    bit(0x80, 0x00, IPT_COIN2),

    PORT_START,
    label(0x03, 0x00, "Lives"),
    choice(0x02, "1"),
    choice(0x00, "3"),
    choice(0x01, "5"),
    choice(0x03, "Infinite"),
    label(0x0C, 0x00, "Bonus Life"),
    choice(0x00, "20k 70k"),
    choice(0x04, "30k 80k"),
    choice(0x08, "40k 90k"),
    choice(0x0C, "70k"),
    label(0x30, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x10, "Medium"),
    choice(0x20, "Hard"),
    choice(0x30, "Hardest"),
    bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_VBLANK),
    LIST_END,
};

#undef SHOOTOUT_PLAYER

MachineDescription machine_shootout = make_machine(true);
// Serves both the Japanese and the bootleg entry, so a change meant for one reaches the other.
MachineDescription machine_shootouj = make_machine(false);

namespace {

// The argument must be a string literal, because the file name is formed by joining adjacent
// literals.
#define SHOOTOUT_COMMON(g)                                                                                      \
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0)
// The four quarters of the background file go to 0x0000, 0x4000, 0x2000 and 0x6000. The file thus
// holds right and left halves of tiles 0 to 1023, then those of 1024 to 2047, and the swap of the
// middle quarters brings like halves together for bg_layout.
#define SHOOTOUT_TAIL(g)                                                                                        \
    ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x0000, 0x2000, 0),            \
        ROM_CONTINUE(0x4000, 0x2000), ROM_CONTINUE(0x2000, 0x2000), ROM_CONTINUE(0x6000, 0x2000),               \
        ROM_REGION(0x0200, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0100, 0),                            \
        ROM_LOAD(g ".91.1", 0x0100, 0x0100, 0), ROM_LIST_END()
// The first file fills the fixed ROM at 0x8000 to 0xFFFF. The other two lie past the 6502's 64 KB
// and give 0xC000 bytes, or three banks of 16 KB. They end at 0x1BFFF, so they fit either region
// size.
#define SHOOTOUT_MAIN(g, size)                                                                                  \
    ROM_REGION(size, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x08000, 0x8000, 0),                                  \
        ROM_LOAD(g ".81.1", 0x10000, 0x8000, 0), ROM_LOAD(g ".81.2", 0x18000, 0x4000, 0)

// Two 32 KB files make up one sprite plane: files 0 and 1 fill 0x00000 to 0x0FFFF, and so on.
const RomModule rom_shootout[] = {
    SHOOTOUT_MAIN("shootout", 0x40000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("shootout.82.0", 0xC000, 0x4000, 0),
    SHOOTOUT_COMMON("shootout"),
    ROM_REGION(0x30000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("shootout.8a.0", 0x00000, 0x8000, 0),
    ROM_LOAD("shootout.8a.1", 0x08000, 0x8000, 0),
    ROM_LOAD("shootout.8a.2", 0x10000, 0x8000, 0),
    ROM_LOAD("shootout.8a.3", 0x18000, 0x8000, 0),
    ROM_LOAD("shootout.8a.4", 0x20000, 0x8000, 0),
    ROM_LOAD("shootout.8a.5", 0x28000, 0x8000, 0),
    SHOOTOUT_TAIL("shootout"),
};

// One 32 KB file per plane, at the plane starts that make_sprite_layout expects. That covers
// sprites 0 to 1023 (0x8000 / 32). There is no second CPU region, as make_machine(false) sets up
// no audio CPU.
#define SHOOTOUJ_SET(g)                                                                                         \
    SHOOTOUT_MAIN(g, 0x20000), SHOOTOUT_COMMON(g), ROM_REGION(0x30000, MEMREGION_GFX2 | MEMREGION_DISPOSE),      \
        ROM_LOAD(g ".8a.0", 0x00000, 0x8000, 0), ROM_LOAD(g ".8a.1", 0x10000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.2", 0x20000, 0x8000, 0), SHOOTOUT_TAIL(g)

const RomModule rom_shootouj[] = {SHOOTOUJ_SET("shootouj")};
const RomModule rom_shootoub[] = {SHOOTOUJ_SET("shootoub")};

#undef SHOOTOUJ_SET
#undef SHOOTOUT_MAIN
#undef SHOOTOUT_TAIL
#undef SHOOTOUT_COMMON

}  // namespace

// The extern is needed: a const object at namespace scope is otherwise private to its source file.
// &driver_root marks a set without a parent, and the two entries below name this one as theirs.
extern const GameEntry driver_shootout = {"shootout",
                                          &driver_root,
                                          "shootout",
                                          "Shoot Out (US)",
                                          "1985",
                                          "Data East USA",
                                          &machine_shootout,
                                          input_ports_shootout,
                                          nullptr,
                                          rom_shootout,
                                          GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_shootouj = {"shootout",
                                          &driver_shootout,
                                          "shootouj",
                                          "Shoot Out (Japan)",
                                          "1985",
                                          "Data East USA",
                                          &machine_shootouj,
                                          input_ports_shootout,
                                          nullptr,
                                          rom_shootouj,
                                          GAME_NO_COCKTAIL_FLIP};
// Differs from the Japanese entry in its ROM list and descriptive text; machine and inputs are the
// same.
extern const GameEntry driver_shootoub = {"shootout",
                                          &driver_shootout,
                                          "shootoub",
                                          "Shoot Out (Korean Bootleg)",
                                          "1985",
                                          "bootleg",
                                          &machine_shootouj,
                                          input_ports_shootout,
                                          nullptr,
                                          rom_shootoub,
                                          GAME_NO_COCKTAIL_FLIP};
