// The Syusse Oozumou board: a main 6502 at 1.2 MHz (an IRQ each frame, an
// NMI for each coin), and an audio 6502 with two AY-3-8910s and a bipolar
// DAC, started by a latched command. The screen is turned 270 degrees.
// Files without known names are named <game>.<region>.<n> and checked by
// their length.
#include "drivers/ssozumo.h"

#include "boardvideo/ssozumo.h"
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
#include "video/paletteram.h"

namespace {

// Describes one arcade board as data: memory maps, graphics layouts, input ports and a ROM list,
// which make_ssozumo and the game entry tie together by pointer. At run time control enters
// through the handlers named in the maps and through ssozumo_interrupt, which samples the coin
// bits of input port 0 once a frame and picks the main CPU's interrupt. A sound command goes from
// the main CPU's write at 0x4010 into a latch, and the audio CPU reads it back at 0x2007. The coin
// flag below is state that lasts from one frame to the next, so it also outlives a game unless
// ssozumo_reset_state is called.
bool coin_seen = false;

// Masks to a byte before the cast, so the DAC gets 0 to 255 and never a negative number; the
// bipolar reading of that byte is left to the DAC call.
void ssozumo_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(0, static_cast<int32_t>(data & 0xFF)); }

}  // namespace

// Matters when the first frame of a new run already has a coin bit low: with a stale true flag
// that coin would get an IRQ and no NMI. If the bits are idle in the first frame,
// ssozumo_interrupt clears the flag by itself.
void ssozumo_reset_state() { coin_seen = false; }

// Detects the falling edge of the coin bits, which are active low. With port 0 at 0xFF it returns
// the IRQ; at 0xBF for the first time it sets the flag and returns the NMI; while the port stays
// at 0xBF it returns the IRQ again. The NMI takes the place of that frame's IRQ. Both coin inputs
// share one flag, so a second coin that arrives while the first is still held gives no NMI of its
// own.
int32_t ssozumo_interrupt() {
    // 0xC0 covers the two coin bits that SSOZUMO_PLAYER puts in port 0; both must be back at 1
    // before another coin can count.
    if ((read_input_port(0) & 0xC0) == 0xC0) {
        coin_seen = false;
        return interrupt_gen_irq();
    }
    if (coin_seen) return interrupt_gen_irq();
    coin_seen = true;
    return interrupt_gen_nmi();
}

void ssozumo_sound_command_w(uint32_t offset, uint32_t data) {
    // The latch must hold the new byte before the interrupt is raised, because the audio program
    // fetches the command from it in answer to that interrupt.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);
}

namespace {

// The addresses from 0x4000 mean different things by direction: a read of 0x4010 gives player 2's
// controls, a write there sends a sound command. Colour RAM at 0x3200 and the palette at 0x4050
// have no row here, so this map does not let the program read them back. ROM up to 0xFFFF also
// supplies the 6502's vectors.
const ReadRange ssozumo_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x27FF, MAP_RAM},
    {0x3000, 0x31FF, MAP_RAM},
    {0x4000, 0x4000, read_input_port_0_r},
    {0x4010, 0x4010, read_input_port_1_r},
    {0x4020, 0x4020, read_input_port_2_r},
    {0x4030, 0x4030, read_input_port_3_r},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// The extra pointers in a row tie that range to the variables the video code works from. Sprite
// RAM is the last 128 bytes of the work RAM, split off here only to give it a pointer and a size;
// the read map keeps 0x0000 to 0x07FF as one range.
const WriteRange ssozumo_writemem[] = {
    {0x0000, 0x077F, MAP_RAM},
    {0x0780, 0x07FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x2000, 0x23FF, MAP_RAM, &ssozumo_videoram2, &ssozumo_videoram2_size},
    {0x2400, 0x27FF, MAP_RAM, &ssozumo_colorram2},
    {0x3000, 0x31FF, generic_videoram_w, &videoram, &videoram_size},
    {0x3200, 0x33FF, generic_colorram_w, &colorram},
    {0x3400, 0x37FF, MAP_RAM},
    {0x4000, 0x4000, MAP_RAM},
    {0x4010, 0x4010, ssozumo_sound_command_w},
    {0x4020, 0x4020, MAP_RAM, &ssozumo_scroll},
    {0x4050, 0x407F, ssozumo_palette_ram_w, &palette_ram},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange ssozumo_sound_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x2007, 0x2007, read_sound_latch1_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// For both AY chips the data register sits at the lower address and the register select at the
// higher one, so 0x2000 is data and 0x2001 is select. Swapping the two rows of a chip would send
// register numbers as data.
const WriteRange ssozumo_sound_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x2000, 0x2000, AY8910_data_0_w},
    {0x2001, 0x2001, AY8910_address_0_w},
    {0x2002, 0x2002, AY8910_data_1_w},
    {0x2003, 0x2003, AY8910_address_1_w},
    {0x2004, 0x2004, ssozumo_dac_w},
    {0x2005, 0x2005, irq_enable_latch_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets count bits. One plane is 1024 characters of 64 bits, 65536 bits or 0x2000 bytes, which
// is one ROM file; the three planes are therefore the three files of the region, with the last
// file as the first plane listed.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 3;
    l.planeoffset[0] = 131072, l.planeoffset[1] = 65536, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// Starts from char_layout and keeps its three planes and its third plane offset of 0, so a change
// there reaches the tiles and sprites too. The caller gives the other two plane offsets in bits.
constexpr GraphicsLayout tile_layout(uint32_t total, uint32_t p0, uint32_t p1) {
    GraphicsLayout l = char_layout();
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planeoffset[0] = p0, l.planeoffset[1] = p1;
    // A 16 x 16 cell is stored as two 8-pixel columns of 16 bytes, the right one first. Pixel (0,
    // 1) is thus bit 128 + 8 = 136, while pixel (8, 0) is bit 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout ssozumo_charlayout = char_layout();
constexpr GraphicsLayout ssozumo_tilelayout = tile_layout(256, 131072, 65536);
// 1280 sprites of 256 bits make 327680 bits a plane, 0xA000 bytes or five ROM files. The plane
// offsets are 0, 1 and 2 times that, so the total and the offsets must change together.
constexpr GraphicsLayout ssozumo_spritelayout = tile_layout(1280, 655360, 327680);

// Three planes give 8 colours a code, so the sets take 0 to 31, 32 to 63 and 64 to 79 without
// overlap. That adds up to the 80 colours set in make_ssozumo.
const GraphicsDecodeEntry ssozumo_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &ssozumo_charlayout, 0, 4},
    {MEMREGION_GFX2, 0, &ssozumo_tilelayout, 32, 4},
    {MEMREGION_GFX3, 0, &ssozumo_spritelayout, 64, 2},
    {},
};

const AY8910Config ssozumo_ay8910_interface = {2, 1500000, {30, 30}, {}, {}, {}, {}};
const DACConfig ssozumo_dac_interface = {1, {30}};

constexpr MachineDescription make_ssozumo() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1200000, ssozumo_readmem, ssozumo_writemem, nullptr, nullptr, ssozumo_interrupt,
                       1, nullptr, 0, nullptr};
    // Sixteen NMIs a frame at 60 frames give the audio program a steady beat of 960 a second,
    // apart from the interrupt that announces a command.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 975000, ssozumo_sound_readmem, ssozumo_sound_writemem, nullptr,
                       nullptr, interrupt_gen_nmi, 16, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = ssozumo_gfxdecodeinfo;
    m.total_colors = 80;
    m.color_table_len = 80;
    m.vh_init_palette = ssozumo_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ssozumo_vh_start;
    m.vh_stop = ssozumo_vh_stop;
    m.vh_update = ssozumo_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ssozumo_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &ssozumo_dac_interface};
    return m;
}

using namespace port_templates;

// Builds one whole port, including its PORT_START. Only bits 6 and 7 differ between the players:
// coins for player 1, start buttons for player 2. The second argument of bit is the idle value, so
// a pressed control reads 0.
#define SSOZUMO_PLAYER(p, b6, b7)                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p | WAY4),  \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p | WAY4),            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, b6),               \
        bit(0x80, 0x80, b7)

#define SSOZUMO_COINS(a, b, c, d)                                                                            \
    choice(a, "2 Coins/1 Credit"), choice(b, "1 Coin/1 Credit"), choice(c, "1 Coin/2 Credits"),             \
        choice(d, "1 Coin/3 Credits")

}  // namespace

// Ports are numbered by their order here, and that order is what read_input_port_0_r to
// read_input_port_3_r in the map rely on. The player 1 block must stay first, since
// ssozumo_interrupt looks for the coins in port 0. The vertical blank bit idles at 0, unlike the
// controls.
const InputPortTemplate input_ports_ssozumo[] = {
    SSOZUMO_PLAYER(IPF_PLAYER1, IPT_COIN2, IPT_COIN1),
    SSOZUMO_PLAYER(IPF_PLAYER2, IPT_START1, IPT_START2),

    PORT_START,
    label(0x01, 0x01, "Difficulty"),
    choice(0x01, "Normal"),
    choice(0x00, "Hard"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x04, "Unknown"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),

    PORT_START,
    label(0x03, 0x03, "Coin B"),
    SSOZUMO_COINS(0x00, 0x03, 0x02, 0x01),
    label(0x0C, 0x0C, "Coin A"),
    SSOZUMO_COINS(0x00, 0x0C, 0x08, 0x04),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    bit(0x80, 0x00, IPT_VBLANK),
    LIST_END,
};

#undef SSOZUMO_PLAYER
#undef SSOZUMO_COINS

MachineDescription machine_ssozumo = make_ssozumo();

namespace {

// In the CPU regions the load offset is also the CPU address. In the sprite region the order of
// the files carries meaning: the first five form the plane at bit 0, the next five the one at
// 327680 and the last five the one at 655360.
const RomModule rom_ssozumo[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ic61.g01", 0x6000, 0x2000, 0x86968f46),
    ROM_LOAD("ic60.g11", 0x8000, 0x2000, 0),
    ROM_LOAD("ic59.g21", 0xA000, 0x2000, 0),
    ROM_LOAD("ic58.g31", 0xC000, 0x2000, 0),
    ROM_LOAD("ic57.g41", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ic47.g50", 0x4000, 0x2000, 0xb64ec829),
    ROM_LOAD("ssozumo.82.1", 0x6000, 0x2000, 0),
    ROM_LOAD("ssozumo.82.2", 0x8000, 0x2000, 0),
    ROM_LOAD("ssozumo.82.3", 0xA000, 0x2000, 0),
    ROM_LOAD("ssozumo.82.4", 0xC000, 0x2000, 0),
    ROM_LOAD("ic42.ga0", 0xE000, 0x2000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ic22.gq0", 0x0000, 0x2000, 0),
    ROM_LOAD("ic23.gr0", 0x2000, 0x2000, 0),
    ROM_LOAD("ic21.gs0", 0x4000, 0x2000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ic69.gt0", 0x0000, 0x2000, 0),
    ROM_LOAD("ic59.gu0", 0x2000, 0x2000, 0),
    ROM_LOAD("ic81.gv0", 0x4000, 0x2000, 0),
    ROM_REGION(0x1E000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("ic06.gg0", 0x00000, 0x2000, 0xd2342c50),
    ROM_LOAD("ssozumo.8b.1", 0x02000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.2", 0x04000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.3", 0x06000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.4", 0x08000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.5", 0x0A000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.6", 0x0C000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.7", 0x0E000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.8", 0x10000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.9", 0x12000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.10", 0x14000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.11", 0x16000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.12", 0x18000, 0x2000, 0),
    ROM_LOAD("ssozumo.8b.13", 0x1A000, 0x2000, 0),
    ROM_LOAD("ic40.gf0", 0x1C000, 0x2000, 0x5a3bf1ba),
    ROM_REGION(0x80, MEMREGION_PROMS),
    ROM_LOAD("ic33.gz0", 0x0000, 0x0020, 0x523d29ad),
    ROM_LOAD("ic30.gz2", 0x0020, 0x0020, 0x0de202e1),
    ROM_LOAD("ic32.gz1", 0x0040, 0x0020, 0x6fbff4d2),
    ROM_LOAD("ic31.gz3", 0x0060, 0x0020, 0x18e7fe63),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope has internal linkage by default; extern gives the entry a name
// other files can link to.
extern const GameEntry driver_ssozumo = {"ssozumo", &driver_root, "ssozumo", "Syusse Oozumou (Japan)", "1984",
                                         "Technos", &machine_ssozumo, input_ports_ssozumo, nullptr, rom_ssozumo,
                                         6 | GAME_NO_COCKTAIL_FLIP};
