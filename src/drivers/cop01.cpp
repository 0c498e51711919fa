// The Cop 01 board: a game Z80 at 3.5 MHz taking an IRQ every frame, the
// Cop 01 video, and a sound Z80 with three AY-3-8910s woken by each sound
// command. The sound CPU reads the command shifted left by one, with a pulse
// bit in bit 0 that comes from its own cycle count.
#include "drivers/cop01.h"

#include "boardvideo/cop01.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Describes the Cop 01 board to the emulator core and supplies its sound command link. The main
// CPU writes port 0x44, which stores the command and interrupts the sound CPU; that CPU reads it
// back on port 0x06 and drives the three AY-3-8910s through ports 0x00 to 0x05. The two CPUs share
// the sound latch, while this flag is carried from one command read to the next so that the pulse
// bit is not repeated. The tables below supply the memory and port maps, graphics layouts, inputs
// and ROM sets that the machine and its two game entries tie together.
int32_t cop01_pulse = 0;

// The latch is filled before the interrupt is raised, so the sound CPU finds the new command when
// it answers. A second write before that read replaces the first command.
void cop01_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0xFF);
}

// The pulse bit reads 1 once in every odd window of 12,000 CPU cycles.
uint32_t cop01_sound_command_r(uint32_t offset) {
    // Reading leaves the flag untouched; only the window test below changes it.
    const uint32_t k = read_sound_latch1_r(offset);
    // The count belongs to the CPU doing the read, the sound CPU. At 3 MHz a window of 12,000
    // cycles lasts 4 ms, so odd windows come round every 8 ms.
    const int window = active_cpu_total_cycles() / 12000;
    uint32_t pulse = 0;
    // The first read in an odd window gets 1 and sets the flag, so later reads there get 0. At
    // cycle 13,000 the window is 1, and a latch of 0x25 reads 0x4B, then 0x4A.
    if (window & 1) {
        pulse = cop01_pulse == 0 ? 1 : 0;
        cop01_pulse = 1;
    } else {
        // The flag is cleared by a read in an even window, not by the passing of time. The sound
        // program has to keep polling for the next pulse to appear.
        cop01_pulse = 0;
    }
    // Bit 7 of the command is dropped to make room for the shift: 0x85 reads as 0x0A or 0x0B.
    return ((k & 0x7F) << 1) | pulse;
}

namespace {

// One read range covers both the tile codes at 0xD000 and their colours at 0xD800, which the write
// map keeps apart. The character RAM at 0xF000 has no read entry.
const ReadRange cop01_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE0FF, MAP_RAM},
    {},
};

// The video entries also name the pointers, and some the sizes, through which the video code
// reaches that memory.
const WriteRange cop01_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xD7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD800, 0xDFFF, generic_colorram_w, &colorram},
    {0xE000, 0xE0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF000, 0xF3FF, MAP_RAM, &cop01_charram, &cop01_charram_size},
    {},
};

// Ports 0 to 4 follow the PORT_START order in input_ports_cop01: player 1, player 2, system, then
// two banks of switches.
const PortReadRange cop01_readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x01, 0x01, read_input_port_1_r},
    {0x02, 0x02, read_input_port_2_r},
    {0x03, 0x03, read_input_port_3_r},
    {0x04, 0x04, read_input_port_4_r},
    {},
};

// Ports 0x41 and 0x42 share one handler, which tells them apart by the offset.
const PortWriteRange cop01_writeport[] = {
    {0x40, 0x40, cop01_gfxbank_w},
    {0x41, 0x42, cop01_scroll_w},
    {0x44, 0x44, cop01_sound_command_w},
    {},
};

const ReadRange cop01_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};
const WriteRange cop01_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};
// The command is the only port the sound CPU can read; the AY-3-8910s are write-only in these
// maps.
const PortReadRange cop01_sound_readport[] = {
    {0x06, 0x06, cop01_sound_command_r},
    {},
};
// Each chip has an even port to choose a register and the odd port after it for the data.
const PortWriteRange cop01_sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {0x02, 0x02, AY8910_address_1_w},
    {0x03, 0x03, AY8910_data_1_w},
    {0x04, 0x04, AY8910_address_2_w},
    {0x05, 0x05, AY8910_data_2_w},
    {},
};

// 4 bits a pixel, two pixels a byte with the high nibble on the right.
constexpr GraphicsLayout make_layout(int size, uint32_t total) {
    // Offsets count in bits from the high end of a byte, so offset 0 is the high nibble and offset
    // 4 the low one.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    constexpr uint32_t xs[8] = {4, 0, 12, 8, 20, 16, 28, 24};
    // For 8 x 8 pictures column 0 comes from bit 4 and column 1 from bit 0, the low nibble before
    // the high.
    if (size == 8) {
        for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i];
    } else {
        // Columns alternate between the two halves of the region.
        constexpr uint32_t sx[16] = {4,      0,      262148, 262144, 12,     8,      262156, 262152,
                                     20,     16,     262164, 262160, 28,     24,     262172, 262168};
        // Columns go in pairs: 0 and 1 come from the first half, 2 and 3 from the second. 262144
        // bits are 0x8000 bytes, half of the 0x10000 sprite region, so this table is tied to that
        // region size.
        for (int i = 0; i < 16; i++) l.xoffset[i] = sx[i];
    }
    // A row steps 4 bytes in both sizes, since a sprite row takes 4 bytes from each half.
    for (uint32_t i = 0; i < static_cast<uint32_t>(size); i++) l.yoffset[i] = 32 * i;
    // A sprite advances 16 * 32 = 512 bits, or 64 bytes, in each half. 512 sprites therefore use
    // 0x8000 bytes a half, the whole region.
    l.charincrement = size == 8 ? 256 : 512;
    return l;
}

constexpr GraphicsLayout cop01_charlayout = make_layout(8, 256);
constexpr GraphicsLayout cop01_tilelayout = make_layout(8, 1024);
constexpr GraphicsLayout cop01_spritelayout = make_layout(16, 512);

// The colour ranges lie end to end at 16 entries a code: 16 codes fill 0 to 255, 4 codes 256 to
// 319, and 16 codes 320 to 575. Their end is the color_table_len of 576.
const GraphicsDecodeEntry cop01_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &cop01_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &cop01_tilelayout, 256, 4},
    {static_cast<int>(MEMREGION_GFX3), 0, &cop01_spritelayout, 320, 16},
    {},
};

// Three chips at 1.5 MHz with equal levels, and no handlers for the chips' own I/O ports.
const AY8910Config cop01_ay8910 = {3, 1500000, {25, 25, 25}, {}, {}, {}, {}};

constexpr MachineDescription make_cop01() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3500000, cop01_readmem, cop01_writemem, cop01_readport, cop01_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // With no periodic interrupt, this CPU is woken only by cop01_sound_command_w. Its clock also
    // sets the length of the pulse windows, so changing it changes the pulse rate.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, cop01_sound_readmem, cop01_sound_writemem,
                       cop01_sound_readport, cop01_sound_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = cop01_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 576;
    m.vh_init_palette = cop01_palette_init;
    m.video_attributes = 0;
    m.vh_start = cop01_video_start;
    m.vh_stop = cop01_video_stop;
    m.vh_update = cop01_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_AY8910, &cop01_ay8910};
    return m;
}

}  // namespace

MachineDescription machine_cop01 = make_cop01();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}

// PLAYER(0) adds no player flag and so describes player 1. Bits 6 and 7 are unused and read 1.
#define PLAYER(p)                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | p),                 \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | p), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | p),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),     \
        bit(0x80, 0x80, IPT_UNKNOWN)

namespace {
// The second value of a label is its default: port 3 starts at 0x7F, with only the cabinet bit low
// for upright, and port 4 at 0xFF. Settings do not always run in numeric order; Medium is 0x01 and
// Hard 0x02.
const InputPortTemplate input_ports_cop01[] = {
    PLAYER(0),
    PLAYER(P2),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_COIN3),
    label(0x20, 0x20, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x20, "Off"), choice(0x00, "On"),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"), choice(0x00, "Free Play"),
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x08, "2 Coins/3 Credits"),
    choice(0x0C, "1 Coin/3 Credits"), choice(0x04, "1 Coin/6 Credits"),
    label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x03, "Easy"), choice(0x01, "Medium"), choice(0x02, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Lives"), choice(0x0C, "3"), choice(0x04, "4"), choice(0x08, "5"), choice(0x00, "6"),
    label(0x10, 0x10, "1st Bonus Life"), choice(0x10, "20000"), choice(0x00, "30000"),
    label(0x60, 0x60, "2nd Bonus Life"), choice(0x60, "30000"), choice(0x20, "50000"), choice(0x40, "100000"),
    choice(0x00, "150000"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};
}  // namespace

#undef PLAYER

namespace {
// The parameters come in pairs, a file name and its checksum, for the files that differ between
// the sets; the rest are fixed here. In the sprite region, r10 and files 11 to 13 fill the first
// half, r06 and files 07 to 09 the second. The sprite layout draws on both halves for each row, so
// this order must stay.
#define COP01_ROMS(r01, c01, r02, c02, r03, c03, r15, c15, r16, c16, r14, c14, r10, c10, r06, c06)          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(r01, 0x0000, 0x4000, c01), ROM_LOAD(r02, 0x4000, 0x4000, c02), \
        ROM_LOAD(r03, 0x8000, 0x4000, c03), ROM_REGION(0x10000, MEMREGION_CPU2),                            \
        ROM_LOAD(r15, 0x0000, 0x4000, c15), ROM_LOAD(r16, 0x4000, 0x4000, c16),                             \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(r14, 0x0000, 0x2000, c14),          \
        ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("cop04.15c", 0x0000, 0x4000, 0x622D32E6), \
        ROM_LOAD("cop05.16c", 0x4000, 0x4000, 0xC6AC5A35), ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE), \
        ROM_LOAD(r10, 0x0000, 0x2000, c10), ROM_LOAD("cop11.5e", 0x2000, 0x2000, 0x9078BC04),                \
        ROM_LOAD("cop12.6e", 0x4000, 0x2000, 0x257A6706), ROM_LOAD("cop13.8e", 0x6000, 0x2000, 0x07C4EA66),   \
        ROM_LOAD(r06, 0x8000, 0x2000, c06), ROM_LOAD("cop07.5g", 0xA000, 0x2000, 0x11DB7B72),                \
        ROM_LOAD("cop08.6g", 0xC000, 0x2000, 0xA63DDDA6), ROM_LOAD("cop09.8g", 0xE000, 0x2000, 0x855A2EC3),   \
        ROM_REGION(0x0500, MEMREGION_PROMS), ROM_LOAD("copproma.13d", 0x0000, 0x0100, 0x97F68A7A),            \
        ROM_LOAD("coppromb.14d", 0x0100, 0x0100, 0x39A40B4C), ROM_LOAD("coppromc.15d", 0x0200, 0x0100, 0x8181748B), \
        ROM_LOAD("coppromd.19d", 0x0300, 0x0100, 0x6A63DBB8), ROM_LOAD("copprome.2e", 0x0400, 0x0100, 0x214392FA), \
        ROM_LIST_END()

const RomModule rom_cop01[] = {COP01_ROMS("cop01.2b", 0x5C2734AB, "cop02.4b", 0x9C7336EF, "cop03.5b", 0x2566C8BF,
                                          "cop15.17b", 0x6A5F08FA, "cop16.18b", 0x56BF6946, "cop14.15g", 0x066D1C55,
                                          "cop10.3e", 0x444CB19D, "cop06.3g", 0xF1C1F4A5)};
// The second set's replacement files have no known checksums.
const RomModule rom_cop01a[] = {COP01_ROMS("cop01alt.001", 0, "cop01alt.002", 0, "cop01alt.003", 0, "cop01alt.015",
                                           0, "cop01alt.016", 0, "cop01alt.014", 0, "cop01alt.010", 0, "cop01alt.006",
                                           0)};
#undef COP01_ROMS
}  // namespace

// Set 2 names this entry as its parent and shares its machine and inputs, so only the ROM list
// differs.
extern const GameEntry driver_cop01 = {"cop01", &driver_root, "cop01", "Cop 01 (set 1)", "1985", "Nichibutsu",
                                       &machine_cop01, input_ports_cop01, nullptr, rom_cop01, GAME_COLOURS_INEXACT};
extern const GameEntry driver_cop01a = {"cop01", &driver_cop01, "cop01a", "Cop 01 (set 2)", "1985", "Nichibutsu",
                                        &machine_cop01, input_ports_cop01, nullptr, rom_cop01a, GAME_COLOURS_INEXACT};
