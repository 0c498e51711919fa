// The Mario Bros. board family. A Z80 main board with a character layer
// scrolled vertically as a whole, 96 three-plane sprites and one palette
// PROM; an I8039 sound board fed through a latch, its port 1 and T0, holding
// its interrupt line from the main board and writing a DAC unscaled, plus
// sampled effects. The masao bootleg replaces the sound board with a Z80
// and an AY-3-8910.
#include "drivers/mario.h"

#include "boardsound/mario.h"
#include "boardvideo/mario.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// ---------------------------------------------------------------------------
// Maps

const ReadRange mario_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x7400, 0x77FF, MAP_RAM},
    {0x7C00, 0x7C00, read_input_port_0_r},
    {0x7C80, 0x7C80, read_input_port_1_r},
    {0x7F80, 0x7F80, read_input_port_2_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Work RAM is cut around 0x6900 to 0x6A7F so that this part gets the sprite pointer and size. Its
// 0x180 bytes make 4 bytes for each of 96 sprites. Reads need no such cut and take 0x6000 to
// 0x6FFF in one range.
#define MARIO_VIDEO_WRITES                                                                         \
    {0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x68FF, MAP_RAM}, {0x6A80, 0x6FFF, MAP_RAM},                \
        {0x6900, 0x6A7F, MAP_RAM, &spriteram, &spriteram_size},                                     \
        {0x7400, 0x77FF, generic_videoram_w, &videoram, &videoram_size}

// The single entries from 0x7F00 to 0x7F05 overlap the range 0x7F00 to 0x7F07 and have to stay
// ahead of it: in a first-match lookup the range would hide them if it came first. As ordered, it
// is left with 0x7F02, 0x7F06 and 0x7F07. The handlers at 0x7E00 and 0x7F00 to 0x7F05 feed the
// sound CPU.
const WriteRange mario_writemem[] = {
    MARIO_VIDEO_WRITES,
    {0x7C00, 0x7C00, mario_run_sample_w},
    {0x7C80, 0x7C80, mario_luigirun_sample_w},
    {0x7D00, 0x7D00, MAP_RAM, &mario_scroll},
    {0x7E00, 0x7E00, mario_tune_latch_w},
    {0x7E80, 0x7E80, mario_char_bank_w},
    {0x7E83, 0x7E83, mario_palette_select_w},
    {0x7E84, 0x7E84, irq_enable_latch_w},
    {0x7F00, 0x7F00, mario_sound_irq_w},
    {0x7F01, 0x7F01, mario_snd_t0_w},
    {0x7F03, 0x7F03, mario_snd_p1_bit0_w},
    {0x7F04, 0x7F04, mario_snd_p1_bit1_w},
    {0x7F05, 0x7F05, mario_snd_p1_bit2_w},
    {0x7F00, 0x7F07, mario_effect_sample_w},
    {0x7000, 0x73FF, MAP_NOP},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Keeps the video and interrupt addresses of the Mario map but has no sample triggers. Sound is
// down to two writes: the command into the latch at 0x7E00 and the interrupt at 0x7F00.
const WriteRange masao_writemem[] = {
    MARIO_VIDEO_WRITES,
    {0x7D00, 0x7D00, MAP_RAM, &mario_scroll},
    {0x7E00, 0x7E00, write_sound_latch1_w},
    {0x7E80, 0x7E80, mario_char_bank_w},
    {0x7E83, 0x7E83, mario_palette_select_w},
    {0x7E84, 0x7E84, irq_enable_latch_w},
    {0x7F00, 0x7F00, masao_sound_irq_w},
    {0x7000, 0x73FF, MAP_NOP},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
#undef MARIO_VIDEO_WRITES

// Accepts writes to port 0 and discards them, so that they count as handled.
void mario_port_nop_w(uint32_t, uint32_t) {}
const PortWriteRange mario_writeport[] = {{0x00, 0x00, mario_port_nop_w}, {}};

// Program ROM is the one memory range listed; the I8039 has its working RAM on the chip.
const ReadRange mario_sound_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange mario_sound_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
// A read from any external address from 0x00 to 0xFF returns the latch, so the address the program
// uses does not matter. The port and test pins have their own entries under the CPU core's
// constants.
const PortReadRange mario_sound_readport[] = {
    {0x00, 0xFF, mario_snd_latch_r},          {I8039_P1, I8039_P1, mario_snd_p1_r},
    {I8039_P2, I8039_P2, mario_snd_p2_r},     {I8039_T0, I8039_T0, mario_snd_t0_r},
    {I8039_T1, I8039_T1, mario_snd_t1_r},     {},
};
// In the same way, a write to any external address goes to the DAC.
const PortWriteRange mario_sound_writeport[] = {
    {0x00, 0xFF, mario_snd_dac_w}, {I8039_P1, I8039_P1, mario_snd_p1_w}, {I8039_P2, I8039_P2, mario_snd_p2_w}, {}};

// The sound chip is mapped into memory on this board, which is why its Z80 needs no port tables.
const ReadRange masao_sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM}, {0x2000, 0x23FF, MAP_RAM}, {0x4000, 0x4000, AY8910_data_0_r}, {}};
// A register is selected at 0x6000 and written at 0x4000, the address that also reads it back.
const WriteRange masao_sound_writemem[] = {{0x0000, 0x0FFF, MAP_ROM},
                                           {0x2000, 0x23FF, MAP_RAM},
                                           {0x6000, 0x6000, AY8910_address_0_w},
                                           {0x4000, 0x4000, AY8910_data_0_w},
                                           {}};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout make_charlayout() {
    // Each plane is a separate 0x1000 byte half of GFX1, with one byte per character row.
    // Character 5, row 3, pixel 2 is at 5 * 64 + 24 + 2 = 346, which is byte 43, bit offset 2, and
    // again 0x1000 bytes further on for the other plane.
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 512;
    l.planes = 2;
    // 32768 bits are 0x1000 bytes: the first plane listed comes from the second file.
    l.planeoffset[0] = 32768;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// A sprite is spread over six files, two for each plane: one has the left 8 columns of all 256
// tiles, the next the right 8. Tiles advance by 16 bytes within a file, one byte per row.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = 256;
    l.planes = 3;
    // Planes are 0x2000 bytes apart and listed from the last to the first, so the fifth and sixth
    // files supply the first plane. Three planes fill the 0x6000 byte region.
    l.planeoffset[0] = 131072;
    l.planeoffset[1] = 65536;
    l.planeoffset[2] = 0;
    // The right half lies 0x1000 bytes on, in the next file. Tile 3, row 10, column 12 is at 384 +
    // 80 + 32768 + 4 = 33236, which is byte 0x103A, bit offset 4.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 32768 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout mario_charlayout = make_charlayout();
constexpr GraphicsLayout mario_spritelayout = make_spritelayout();

// Characters take 16 groups of 4 pens, colour table entries 0 to 63. Sprites start right after
// them at 64 with 32 groups of 8, ending at 320, which is the color_table_len set below. These
// numbers have to change together.
const GraphicsDecodeEntry mario_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &mario_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &mario_spritelayout, 64, 32},
    {},
};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_mario(bool masao) {
    // Builds both machines: the branch picks the CPUs, maps and sound devices, while the screen,
    // graphics and palette below it are shared.
    MachineDescription m;
    if (!masao) {
        m.cpu[0] = CpuSlot{CPU_Z80, 3072000, mario_readmem, mario_writemem, nullptr, mario_writeport,
                           interrupt_gen_nmi, 1, nullptr, 0, nullptr};
        // The sound CPU has no periodic interrupt. Its interrupt line follows the main CPU's
        // writes to 0x7F00.
        m.cpu[1] = CpuSlot{CPU_I8039 | CPU_AUDIO_FLAG, 730000, mario_sound_readmem, mario_sound_writemem,
                           mario_sound_readport, mario_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
        m.sound[0] = SoundSlot{SOUND_DAC, &mario_dac_interface};
        m.sound[1] = SoundSlot{SOUND_SAMPLES, &mario_samples_interface};
    } else {
        // Uses the same read map as the Mario board, with a faster clock, its own write map and no
        // port table.
        m.cpu[0] = CpuSlot{CPU_Z80, 4000000, mario_readmem, masao_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                           nullptr, 0, nullptr};
        // Here too the interrupt comes from the main CPU, through masao_sound_irq_w.
        m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1536000, masao_sound_readmem, masao_sound_writemem, nullptr,
                           nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
        // A single sound device; the second slot keeps its default.
        m.sound[0] = SoundSlot{SOUND_AY8910, &masao_ay8910_interface};
    }
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = mario_gfxdecodeinfo;
    m.total_colors = 256;
    // Larger than the 256 colours because it counts pens, and several pens may refer to one
    // colour: 64 for characters plus 256 for sprites.
    m.color_table_len = 320;
    m.vh_init_palette = mario_palette_from_prom;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = mario_video_update;
    return m;
}

}  // namespace

MachineDescription machine_mario = make_mario(false);
MachineDescription machine_masao = make_mario(true);

// ---------------------------------------------------------------------------
// Input ports

namespace {
using namespace port_templates;
// Player 1's inputs carry no player flag in these lists, so one constant is enough.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Marks unused bits as active high, so they read 0.
#define SPARE(mask) bit(mask, 0, IPT_UNKNOWN)
// Covers all eight bits of port 0. The service switch is a setting that F2 flips on each press and
// that then keeps its value, 0x00 or 0x80, rather than an input that lasts while the key is held.
#define MARIO_PORT0                                                                                           \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT), bit(0x02, 0, IPT_JOYSTICK_LEFT), SPARE(0x04), SPARE(0x08),  \
        bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_START1), bit(0x40, 0, IPT_START2),                         \
        label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),         \
        choice(0x80, "On")
// The coin inputs are parameters because the US and Japanese lists have them in opposite order in
// bits 5 and 6.
#define MARIO_PORT1(coin5, coin6)                                                                             \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x02, 0, IPT_JOYSTICK_LEFT | P2), SPARE(0x04),      \
        SPARE(0x08), bit(0x10, 0, IPT_BUTTON1 | P2), bit(0x20, 0, coin5), bit(0x40, 0, coin6), SPARE(0x80)
#define MARIO_LIVES \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6")

// Four two-bit fields fill port 2, and all default to 0. Masao uses this list as well.
const InputPortTemplate input_ports_mario[] = {
    MARIO_PORT0,
    MARIO_PORT1(IPT_COIN2, IPT_COIN1),
    PORT_START,
    MARIO_LIVES,
    label(0x0C, 0x00, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"), choice(0x0C, "1 Coin/3 Credits"),
    label(0x30, 0x00, "Bonus Life"), choice(0x00, "20000"), choice(0x10, "30000"), choice(0x20, "40000"),
    choice(0x30, "None"),
    label(0xC0, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Medium"), choice(0x80, "Hard"),
    choice(0xC0, "Hardest"),
    LIST_END,
};

// Coinage grows to three bits here, with all eight values in use, and the credits needed for two
// players take bit 5. That leaves no room for a difficulty setting. The default port value is
// 0x20, from the two-player switch.
const InputPortTemplate input_ports_mariojp[] = {
    MARIO_PORT0,
    MARIO_PORT1(IPT_COIN1, IPT_COIN2),
    PORT_START,
    MARIO_LIVES,
    label(0x1C, 0x00, "Coinage"), choice(0x08, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"),
    choice(0x0C, "1 Coin/4 Credits"), choice(0x14, "1 Coin/5 Credits"), choice(0x1C, "1 Coin/6 Credits"),
    label(0x20, 0x20, "2 Players Game"), choice(0x00, "1 Credit"), choice(0x20, "2 Credits"),
    label(0xC0, 0x00, "Bonus Life"), choice(0x00, "20000"), choice(0x40, "30000"), choice(0x80, "40000"),
    choice(0xC0, "None"),
    LIST_END,
};

#undef MARIO_LIVES
#undef MARIO_PORT1
#undef MARIO_PORT0
#undef SPARE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// Lays out the three sets alike, so a file's place in the argument list decides where it goes. The
// first three program files fill 0x0000 to 0x5FFF and the fourth goes to 0xF000, matching the two
// ROM ranges of the read map. The six sprite files follow in the order left half, right half,
// plane by plane. The palette PROM is the same for every set and is not a parameter.
#define MARIO_SET(cpu2_size, c1, c2, c3, c4, s, g1, g2, p1, p2, p3, p4, p5, p6)                                  \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(c1, 0x0000, 0x2000, 0), ROM_LOAD(c2, 0x2000, 0x2000, 0),     \
        ROM_LOAD(c3, 0x4000, 0x2000, 0), ROM_LOAD(c4, 0xF000, 0x1000, 0), ROM_REGION(cpu2_size, MEMREGION_CPU2), \
        ROM_LOAD(s, 0x0000, 0x1000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),                 \
        ROM_LOAD(g1, 0x0000, 0x1000, 0), ROM_LOAD(g2, 0x1000, 0x1000, 0),                                       \
        ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(p1, 0x0000, 0x1000, 0),                \
        ROM_LOAD(p2, 0x1000, 0x1000, 0), ROM_LOAD(p3, 0x2000, 0x1000, 0), ROM_LOAD(p4, 0x3000, 0x1000, 0),      \
        ROM_LOAD(p5, 0x4000, 0x1000, 0), ROM_LOAD(p6, 0x5000, 0x1000, 0), ROM_REGION(0x0200, MEMREGION_PROMS), \
        ROM_LOAD("mario.4p", 0x0000, 0x0200, 0), ROM_LIST_END()

// 0x1000 bytes for the second CPU are enough, as the I8039 maps just its 4K of ROM.
const RomModule rom_mario[] = {MARIO_SET(0x1000, "mario.7f", "mario.7e", "mario.7d", "mario.7c", "tma1c-a.6k",
                                         "mario.3f", "mario.3j", "mario.7m", "mario.7n", "mario.7p", "mario.7s",
                                         "mario.7t", "mario.7u")};
const RomModule rom_mariojp[] = {MARIO_SET(0x1000, "tma1c-a1.7f", "tma1c-a2.7e", "tma1c-a1.7d", "tma1c-a2.7c",
                                           "tma1c-a.6k", "tma1v-a.3f", "tma1v-a.3j", "tma1v-a.7m", "tma1v-a.7n",
                                           "tma1v-a.7p", "tma1v-a.7s", "tma1v-a.7t", "tma1v-a.7u")};
// The sound Z80 gets a full 64K region because its map goes beyond the 4K of ROM, with RAM at
// 0x2000 and the sound chip at 0x4000 and 0x6000.
const RomModule rom_masao[] = {MARIO_SET(0x10000, "masao-4.rom", "masao-3.rom", "masao-2.rom", "masao-1.rom",
                                         "masao-5.rom", "masao-6.rom", "masao-7.rom", "tma1v-a.7m", "masao-9.rom",
                                         "mario.7p", "tma1v-a.7s", "tma1v-a.7t", "tma1v-a.7u")};
#undef MARIO_SET

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_mario = {"mario", &driver_root, "mario", "Mario Bros. (US)", "1983",
                                       "Nintendo of America", &machine_mario, input_ports_mario, nullptr, rom_mario,
                                       3};
// Runs on the same machine as the US set; the ROMs and the input list make the difference.
extern const GameEntry driver_mariojp = {"mario", &driver_mario, "mariojp", "Mario Bros. (Japan)", "1983",
                                         "Nintendo", &machine_mario, input_ports_mariojp, nullptr, rom_mariojp, 3};
// The reverse case: it takes the US input list but needs its own machine for the other sound
// board.
extern const GameEntry driver_masao = {"mario", &driver_mario, "masao", "Masao", "1983", "bootleg",
                                       &machine_masao, input_ports_mario, nullptr, rom_masao, 3};
