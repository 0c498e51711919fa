// The Super Space Invaders '91 board: a 68000 at 12 MHz taking level 5 once
// a frame, a sprite generator of 832 chainable records and nothing else on
// the screen, and a sound Z80 at 4 MHz with a banked ROM and a YM2610 behind
// the Rastan sound link. Machine, maps, graphics layout, input lists,
// scheme-named ROM lists and the game entries.
#include "drivers/ssi.h"

#include "boardlogic/ssi.h"
#include "boardsound/rastan.h"
#include "boardvideo/ssi.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2610.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Banks 1 and 3 stand for the same memory in the read and write maps, so what the 68000 writes
// there it reads back. Bank 2 belongs to the sound Z80; a new bank needs a number of its own.
const ReadRange ssi_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x10000F, ssi_input_r},
    {0x200000, 0x20FFFF, MAP_BANK1},
    {0x300000, 0x301FFF, read_palette_ram_word_r},
    {0x400000, 0x400003, ssi_sound_r},
    {0x600000, 0x60FFFF, MAP_BANK3},
    {0x800000, 0x80FFFF, ssi_videoram_r},
    {},
};

// The input addresses kick the watchdog when written. The palette range is 0x2000 bytes, or 4,096
// colours of one word each, as many as the machine declares.
const WriteRange ssi_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x10000F, watchdog_kick_w},
    {0x200000, 0x20FFFF, MAP_BANK1},
    {0x300000, 0x301FFF, palette_ram_rgbx_word_w, &palette_ram},
    {0x400000, 0x400003, ssi_sound_w},
    {0x600000, 0x60FFFF, MAP_BANK3},
    {0x800000, 0x80FFFF, ssi_videoram_w, &ssi_videoram, &ssi_videoram_size},
    {},
};

// The first 0x4000 bytes of ROM are fixed, so code there stays in place while the window at 0x4000
// changes its page through the write at 0xF200.
const ReadRange ssi_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x7FFF, MAP_BANK2},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE000, YM2610_status_A_0_r},
    {0xE001, 0xE001, YM2610_data_0_r},
    {0xE002, 0xE002, YM2610_status_B_0_r},
    {0xE200, 0xE200, MAP_NOP},
    {0xE201, 0xE201, rastan_link_slave_data_r},
    {0xEA00, 0xEA00, MAP_NOP},
    {},
};

// 0xE200 sets the mode of the sound link and 0xE201 carries the data; the 68000 holds the other
// end at 0x400000. The MAP_NOP entries accept writes that have no effect in this machine.
const WriteRange ssi_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE000, YM2610_address_A_0_w},
    {0xE001, 0xE001, YM2610_data_A_0_w},
    {0xE002, 0xE002, YM2610_address_B_0_w},
    {0xE003, 0xE003, YM2610_data_B_0_w},
    {0xE200, 0xE200, rastan_link_slave_mode_w},
    {0xE201, 0xE201, rastan_link_slave_data_w},
    {0xE400, 0xE403, MAP_NOP},
    {0xEE00, 0xEE00, MAP_NOP},
    {0xF000, 0xF000, MAP_NOP},
    {0xF200, 0xF200, ssi_sound_bankswitch_w},
    {},
};

// Packed nibbles, the right pixel of each pair in the high nibble.
constexpr GraphicsLayout make_ssi_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) {
        // The even pixel of a pair takes the low nibble, bits 4-7, and the odd one bits 0-3.
        // Columns 0, 1 and 5 thus read from bits 4, 0 and 16.
        l.xoffset[i] = 8 * (i / 2) + (i % 2 ? 0 : 4);
        l.yoffset[i] = 64 * i;
    }
    // A row is eight bytes and a tile 128, so 8,192 tiles fill the 0x100000 byte graphics region
    // exactly.
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout ssi_layout = make_ssi_layout();

// 256 sets of 16 colours cover the whole palette of 4,096 from entry 0.
const GraphicsDecodeEntry ssi_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &ssi_layout, 0, 256},
    {},
};

// The callback passes the chip's interrupt line on to the sound Z80, whose own slot asks for no
// interrupts per frame. Both sample regions name the same ROM. The last value packs two outputs,
// right in the upper 16 bits and left in the lower, each with its level of 60 in the low byte.
const YM2610Config ssi_ym2610 = {
    1,
    8000000,
    {30},
    {nullptr},
    {nullptr},
    {nullptr},
    {nullptr},
    {rastan_link_ym_irq},
    {static_cast<int32_t>(MEMREGION_SOUND1)},
    {static_cast<int32_t>(MEMREGION_SOUND1)},
    {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)},
};

constexpr MachineDescription make_ssi() {
    MachineDescription m;
    // One level 5 interrupt a frame; at 60 frames a second the 68000 has 200,000 cycles between
    // two of them.
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, ssi_readmem, ssi_writemem, nullptr, nullptr, interrupt_gen_level5, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, ssi_sound_readmem, ssi_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 1800;
    // The processors take turns ten times a frame, about 20,000 cycles of the 68000 each time.
    // They talk through the sound link, and with a single slice an answer could take a whole frame
    // to arrive.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 320;
    m.screen_height = 224;
    m.visible_area = {0, 319, 0, 223};
    m.gfxdecodeinfo = ssi_gfxdecodeinfo;
    m.total_colors = 4096;
    m.color_table_len = 4096;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = ssi_video_start;
    m.vh_stop = ssi_video_stop;
    m.vh_update = ssi_draw_screen;
    // Needed for the left and right outputs set in the YM2610 configuration to be kept apart.
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2610, &ssi_ym2610};
    return m;
}

}  // namespace

MachineDescription machine_ssi = make_ssi();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// The argument does two jobs: it is joined to the control types as the player flag, and being zero
// or not it picks the start button. Player 1 must therefore pass 0. Bits rest at 1 and go low when
// pressed.
#define PLAYER(p)                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (p)),              \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, (p) ? IPT_START2 : IPT_START1)
// Makes ports 0-4: two players, coins, and two banks of switches. The coins argument must supply
// masks 0x30 and 0xC0 of port 3. In port 4 the two player mode uses bits 7 and 5, mask 0xA0,
// around bit 6, which is Allow Continue, so its values are 0xA0, 0x80, 0x20 and 0x00.
#define SSI_PORTS(coins, alt_single, alt_dual)                                                       \
    PLAYER(0), PLAYER(IPF_PLAYER2), PORT_START, bit(0x01, 0x01, IPT_TILT), bit(0x02, 0x02, IPT_COIN3),         \
        bit(0x04, 0x04, IPT_COIN1), bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_UNKNOWN),                 \
        bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), PORT_START, \
        label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail"),                      \
        label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),                            \
        label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"),        \
        choice(0x00, "On"), label(0x08, 0x08, "Demo Sounds"), choice(0x00, "Off"), choice(0x08, "On"), coins, \
        PORT_START, label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"),    \
        choice(0x01, "Hard"), choice(0x00, "Hardest"), label(0x0C, 0x0C, "Shields"), choice(0x00, "None"),    \
        choice(0x0C, "1"), choice(0x04, "2"), choice(0x08, "3"), label(0x10, 0x10, "Lives"), choice(0x00, "2"), \
        choice(0x10, "3"), label(0xA0, 0xA0, "2 Players Mode"), choice(0xA0, "Simultaneous"),                 \
        choice(0x80, alt_single), choice(0x00, alt_dual), choice(0x20, "Not Allowed"),                        \
        label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"), LIST_END

#define SSI_COINS                                                                                             \
    label(0x30, 0x30, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),          \
        choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"), label(0xC0, 0xC0, "Coin B"),       \
        choice(0xC0, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"), choice(0x40, "1 Coin/4 Credits"), \
        choice(0x00, "1 Coin/6 Credits")
// Same switch bits as SSI_COINS but another meaning: Coin A at 0x20 is one coin for two credits
// here and two coins for one credit there. Each table is passed by name, so its commas do not
// split the argument of SSI_PORTS.
#define MAJEST12_COINS                                                                                        \
    label(0x30, 0x30, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),          \
        choice(0x30, "1 Coin/1 Credit"), choice(0x20, "1 Coin/2 Credits"), label(0xC0, 0xC0, "Coin B"),       \
        choice(0x00, "3 Coins/1 Credit"), choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"),  \
        choice(0x80, "1 Coin/2 Credits")

const InputPortTemplate input_ports_ssi[] = {SSI_PORTS(SSI_COINS, "Alternate, Single", "Alternate, Dual")};
const InputPortTemplate input_ports_majest12[] = {
    SSI_PORTS(MAJEST12_COINS, "Alternate, Single Controls", "Alternate, Dual Controls")};

#undef MAJEST12_COINS
#undef SSI_COINS
#undef SSI_PORTS
#undef PLAYER

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The two program files interleave as even and odd bytes into 0x80000. The sound file is split:
// its first 0x4000 bytes go to the fixed area and the other 0xC000, three pages of 0x4000, to
// 0x10000, out of the Z80's direct address range. The argument must be a string literal to join
// with the suffixes.
#define SSI_ROMS(g)                                                                                           \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x40000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x40000 | ALT, 0), ROM_REGION(0x1C000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x00000, 0x4000, 0), ROM_CONTINUE(0x10000, 0xC000),                              \
        ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x100000, 0),  \
        ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x00000, 0x20000, 0), ROM_LIST_END()
const RomModule rom_ssi[] = {SSI_ROMS("ssi")};
const RomModule rom_majest12[] = {SSI_ROMS("majest12")};
#undef SSI_ROMS
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

constexpr uint32_t TURNED_LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

// Stands before the clone, which takes its address as parent. Both share machine_ssi and differ in
// inputs and ROMs; the null is the game init, which neither needs.
extern const GameEntry driver_ssi = {"ssi", &driver_root, "ssi", "Super Space Invaders '91 (World)", "1990",
                                     "Taito Corporation Japan", &machine_ssi, input_ports_ssi, nullptr, rom_ssi,
                                     TURNED_LEFT | GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_majest12 = {"ssi", &driver_ssi, "majest12",
                                          "Majestic Twelve - The Space Invaders Part IV (Japan)", "1990",
                                          "Taito Corporation", &machine_ssi, input_ports_majest12, nullptr,
                                          rom_majest12, TURNED_LEFT | GAME_NO_COCKTAIL_FLIP};
