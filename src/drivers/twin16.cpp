// Twin 16 (1987-1989): Devil World, Majuu no Ohkoku, Dark Adventure, Vulcan
// Venture, Gradius II (three sets), Cuebrick, Final Round, Hard Puncher and
// Missing in Action (Japan). A Z80 sound CPU (CPU 0), a sub 68000 (CPU 1)
// and a main 68000 (CPU 2); Final Round's one 68000 is CPU 1. Machines,
// maps, the text layout, input ports, ROM lists and game entries.
//
// No CRCs are known for the sets: the loader checks names and lengths.
#include "drivers/twin16.h"

#include "boardlogic/twin16.h"
#include "boardvideo/twin16.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/upd7759.h"
#include "soundchips/ym2151.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes the Twin 16 machines as tables: address maps for each CPU, a text layout, port lists,
// ROM lists and the game entries that join them. make_machine offers two builds, one with a sub
// and a main 68000 and one with a single 68000. In the first, the 68000s meet in bank 4, video RAM
// and sprite RAM, which both of their maps contain. The Z80 reads its commands from a latch and
// drives three sound chips. Macros build most of the port and ROM lists, so a change to one can
// reach several sets.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9000, twin16_sound_register_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xB000, 0xB00D, K007232_registers_0_r},
    {0xC001, 0xC001, YM2151_status_0_r},
    {0xF000, 0xF000, twin16_upd_busy_r},
    {},
};

// The uPD7759 is worked through separate addresses: the message goes to 0xD000, the start signal
// to 0xE000, and the read map gives the busy state at 0xF000. For the YM2151, 0xC000 takes the
// register number and 0xC001 the value.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9000, twin16_sound_register_w},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {0xD000, 0xD000, twin16_upd_message_w},
    {0xE000, 0xE000, twin16_upd_start_w},
    {},
};

// Bank 4 is the RAM shared with the sub CPU, while bank 1 is absent from the sub maps. Handlers
// receive offsets from the start of their range, so main 0x120010 and sub 0x480010 both mean
// offset 0x10 of video RAM.
const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK4},
    {0x060000, 0x063FFF, MAP_BANK1},
    {0x080000, 0x080FFF, read_palette_ram_word_r},
    {0x0A0000, 0x0A001B, twin16_input_r},
    {0x0B0000, 0x0B3FFF, twin16_battery_ram_r},
    {0x0C000E, 0x0C000F, twin16_sprite_flipflop_r},
    {0x100000, 0x103FFF, MAP_BANK3},
    {0x120000, 0x123FFF, twin16_video_ram_r},
    {0x140000, 0x143FFF, twin16_sprite_ram_r},
    {},
};

// The base pointers of video and sprite RAM are taken here; the sub map uses the same handlers but
// names no pointers for them. 0x0A0000 is a control register when written and an input when read.
const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK4},
    {0x060000, 0x063FFF, MAP_BANK1},
    {0x080000, 0x080FFF, twin16_palette_ram_w, &palette_ram},
    {0x081000, 0x081FFF, MAP_NOP},
    {0x0A0000, 0x0A0001, twin16_main_control_w},
    {0x0A0008, 0x0A0009, twin16_sound_command_w},
    {0x0A0010, 0x0A0011, MAP_NOP},
    {0x0B0000, 0x0B3FFF, twin16_battery_ram_w, &twin16_battery_ram},
    {0x0C0000, 0x0C000F, twin16_video_register_w},
    {0x100000, 0x103FFF, MAP_BANK3, &twin16_text_ram},
    {0x120000, 0x123FFF, twin16_video_ram_w, &videoram},
    {0x140000, 0x143FFF, twin16_sprite_ram_w, &spriteram},
    {},
};

// Reads at 0x500000 come from bank 7 while writes go to bank 6. Both banks have to be set, and to
// the same memory if the CPU is to read back what it wrote.
const ReadRange sub_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK4},
    {0x060000, 0x063FFF, MAP_BANK2},
    {0x080000, 0x09FFFF, twin16_extra_rom_r},
    {0x400000, 0x403FFF, twin16_sprite_ram_r},
    {0x480000, 0x483FFF, twin16_video_ram_r},
    {0x500000, 0x53FFFF, MAP_BANK7},
    {0x600000, 0x6FFFFF, twin16_gfx_rom_r},
    {0x700000, 0x77FFFF, twin16_gfx_rom_banked_r},
    {0x780000, 0x79FFFF, MAP_BANK5},
    {},
};

// Takes the base pointers of the tile graphics RAM (0x40000 bytes) and the sprite graphics RAM
// (0x20000 bytes). No other map sets them, so a machine without a sub CPU does not get them from
// its maps.
const WriteRange sub_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK4},
    {0x060000, 0x063FFF, MAP_BANK2},
    {0x0A0000, 0x0A0001, twin16_sub_control_w},
    {0x400000, 0x403FFF, twin16_sprite_ram_w},
    {0x480000, 0x483FFF, twin16_video_ram_w},
    {0x500000, 0x53FFFF, MAP_BANK6, &twin16_tile_gfx_ram},
    {0x780000, 0x79FFFF, MAP_BANK5, &twin16_sprite_gfx_ram},
    {},
};

// The single 68000 does the main CPU's work, so this follows main_readmem without the battery RAM.
// Graphics ROM is added at 0x500000-0x6FFFFF, which is 2 MB, the full size of MEMREGION_GFX2.
const ReadRange fround_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK4},
    {0x060000, 0x063FFF, MAP_BANK1},
    {0x080000, 0x080FFF, read_palette_ram_word_r},
    {0x0A0000, 0x0A001B, twin16_input_r},
    {0x0C000E, 0x0C000F, twin16_sprite_flipflop_r},
    {0x100000, 0x103FFF, MAP_BANK3},
    {0x120000, 0x123FFF, twin16_video_ram_r},
    {0x140000, 0x143FFF, twin16_sprite_ram_r},
    {0x500000, 0x6FFFFF, twin16_gfx_rom_r},
    {},
};

// Differs from main_writemem in its control handler and in the graphics bank register at 0x0E0000.
// It has no battery RAM entry, so twin16_battery_ram is not set from this map.
const WriteRange fround_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK4},
    {0x060000, 0x063FFF, MAP_BANK1},
    {0x080000, 0x080FFF, twin16_palette_ram_w, &palette_ram},
    {0x0A0000, 0x0A0001, fround_control_w},
    {0x0A0008, 0x0A0009, twin16_sound_command_w},
    {0x0A0010, 0x0A0011, MAP_NOP},
    {0x0C0000, 0x0C000F, twin16_video_register_w},
    {0x0E0000, 0x0E0001, fround_gfx_bank_w},
    {0x100000, 0x103FFF, MAP_BANK3, &twin16_text_ram},
    {0x120000, 0x123FFF, twin16_video_ram_w, &videoram},
    {0x140000, 0x143FFF, twin16_sprite_ram_w, &spriteram},
    {},
};

// Pixels are packed, four bits each. Pixel 2 of row 1 starts at bit 4 x 2 + 32 x 1 = 40, the start
// of byte 5. A character takes 32 bytes, and 512 of them fill the 0x4000 bytes that TW_TEXT loads.
constexpr GraphicsLayout make_text_layout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout text_layout = make_text_layout();

const GraphicsDecodeEntry twin16_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &text_layout, 0, 16},
    {},
};

const YM2151Config ym2151_interface = {1, 3579580, {0x02640164}, {nullptr}, {nullptr}};
// Output A (channel A) left and output B (channel B) right, level 20 each:
// the port's levels send channel A to output A only and B to output B only.
const K007232Config k007232_interface = {1, {MEMREGION_SOUND1}, {0x02140114}, {twin16_volume_w}};
// In standard mode the chip fetches samples from its own ROM, so it needs no data request callback
// and the last field is null.
const UPD7759Config upd7759_interface = {1, 640000, {20}, {MEMREGION_SOUND2}, UPD7759_STANDARD_MODE, {nullptr}};

// Slot numbers matter: the 68000 in slot 1 runs from MEMREGION_CPU2 and the one in slot 2 from
// MEMREGION_CPU3. With fround set, slot 2 keeps its default and slot 1 gets the main interrupt
// instead of the sub one. The Z80 gets no interrupt from the frame timing.
MachineDescription make_machine(int slices, bool fround, bool nvram) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    if (fround) {
        m.cpu[1] = CpuSlot{CPU_M68000, 10000000, fround_readmem, fround_writemem, nullptr, nullptr,
                           twin16_main_interrupt, 1, nullptr, 0, nullptr};
    } else {
        m.cpu[1] = CpuSlot{CPU_M68000, 10000000, sub_readmem, sub_writemem, nullptr, nullptr, twin16_sub_interrupt,
                           1, nullptr, 0, nullptr};
        m.cpu[2] = CpuSlot{CPU_M68000, 10000000, main_readmem, main_writemem, nullptr, nullptr,
                           twin16_main_interrupt, 1, nullptr, 0, nullptr};
    }
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = slices;
    m.screen_width = 320;
    m.screen_height = 256;
    m.visible_area = {0, 319, 16, 239};
    m.gfxdecodeinfo = twin16_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = twin16_video_start;
    m.vh_stop = twin16_video_stop;
    m.vh_update = twin16_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &k007232_interface};
    m.sound[2] = SoundSlot{SOUND_UPD7759, &upd7759_interface};
    // The main map holds battery RAM for each two-68000 machine, but the handler that keeps it
    // between runs is set only on request.
    if (nvram) m.nvram_handler = twin16_nvram_handler;
    return m;
}

}  // namespace

// A 10 MHz 68000 runs about 166,666 cycles a frame, so 1000 slices switch CPUs about every 167
// cycles, against about 1667 at 100 slices. A lower count lets the CPUs drift further apart before
// they meet in shared RAM.
MachineDescription machine_devilw = make_machine(1000, false, false);
MachineDescription machine_vulcan = make_machine(100, false, false);
MachineDescription machine_cuebrick = make_machine(100, false, true);
MachineDescription machine_fround = make_machine(100, true, false);

// -------------------------------------------------------------------- Inputs

using namespace port_templates;

namespace {
constexpr uint32_t NONE = IPF_IGNORED;
}  // namespace

// Zero means on, so def has to be m for off or 0 for on; another value would match neither choice.
#define TW_OFF_ON(m, def, name) label(m, def, name), choice(m, "Off"), choice(0x00, "On")
#define TW_UNKNOWN(m) TW_OFF_ON(m, m, "Unknown")
// The shifts 0 and 4 put the same coin list in the low and the high four bits. Free play at 0x00
// is added for coin A only.
#define TW_COINAGE                                                                                             \
    PORT_START, label(0x0F, 0x0F, "Coin A"), choice(0x00, "freeplay"), KONAMI_COIN_LIST(0),                   \
        label(0xF0, 0xF0, "Coin B"), KONAMI_COIN_LIST(4)
// Opens port 6 and covers bits 0x01 and 0x04, so it has to come first. The user supplies bits 0x02
// and 0x08 and the upper four.
#define TW_PORT6_HEAD                                                                                          \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                     \
        label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"),          \
        choice(0x00, "On")
#define TW_DIFFICULTY(def)                                                                                     \
    label(0x60, def, "Difficulty"), choice(0x60, "Easy"), choice(0x40, "Normal"), choice(0x20, "Difficult"),    \
        choice(0x00, "Very Difficult")
#define TW_DEMO label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On")
#define TW_DIRS(p)                                                                                             \
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (p)),                        \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (p)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (p))
// Ports 1-3 of Devil World: player n's stick, start and three buttons.
#define TW_DEVILW_PLAYER(p, start)                                                                             \
    PORT_START, TW_DIRS(p), bit(0x10, 0x10, start), bit(0x20, 0x20, IPT_BUTTON1 | (p)),                        \
        bit(0x40, 0x40, IPT_BUTTON2 | (p)), bit(0x80, 0x80, IPT_BUTTON3 | (p))
// Ports 1-2 of the two-player games: buttons at 0x10, 0x20, 0x40.
#define TW_PLAYER(p, b10, b20, b40)                                                                            \
    PORT_START, TW_DIRS(p), bit(0x10, 0x10, (b10) | (p)), bit(0x20, 0x20, (b20) | (p)),                        \
        bit(0x40, 0x40, (b40) | (p)), bit(0x80, 0x80, IPT_UNKNOWN)
#define TW_PORT0_2P                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_UNKNOWN),           \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),                 \
        bit(0x40, 0x40, IPT_SERVICE), bit(0x80, 0x80, IPT_UNKNOWN)
// Holds the place of port 3 in games with two players. Without it, coinage and both switch ports
// would move down one number and readers would get the wrong port.
#define TW_PORT3_NONE PORT_START, bit(0xFF, 0xFF, IPT_UNKNOWN | NONE)
// The defaults add up to 0x02 + 0x04 + 0x08 + 0x10 + 0x40 = 0x5E: three lives, normal difficulty
// and demo sounds on.
#define TW_DEVILW_PORT5                                                                                        \
    PORT_START, label(0x03, 0x02, "Lives"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "5"),            \
        choice(0x00, "7"), TW_UNKNOWN(0x04), TW_OFF_ON(0x08, 0x08, "Special"), TW_UNKNOWN(0x10),                \
        TW_DIFFICULTY(0x40), TW_DEMO
#define TW_DEVILW_PORT6                                                                                        \
    TW_PORT6_HEAD, label(0x02, 0x00, "Controls"), choice(0x02, "Single"), choice(0x00, "Dual"),                 \
        TW_OFF_ON(0x08, 0x08, "Reserved"), TW_UNKNOWN(0x10), TW_UNKNOWN(0x20), TW_UNKNOWN(0x40), TW_UNKNOWN(0x80)
// The bits are common to Vulcan Venture and Gradius II, and just the two bonus texts differ. The
// codes do not follow the scores: 0x08 is 20K, while 0x18, the default, is b20k.
#define TW_VULCAN_PORT5(b20k, b30k)                                                                            \
    PORT_START, label(0x03, 0x02, "Lives"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "4"),            \
        choice(0x00, "7"), label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"),     \
        label(0x18, 0x18, "Bonus"), choice(0x08, "20K"), choice(0x18, b20k), choice(0x10, b30k),                \
        choice(0x00, "70K"), TW_DIFFICULTY(0x40), TW_DEMO
#define TW_VULCAN_PORT6                                                                                        \
    TW_PORT6_HEAD, label(0x02, 0x00, "Controls"), choice(0x02, "Single"), choice(0x00, "Dual"),                 \
        TW_OFF_ON(0x08, 0x08, "Reserved"), bit(0xF0, 0xF0, IPT_UNKNOWN | NONE)
#define TW_PLAIN_PORT6                                                                                         \
    TW_PORT6_HEAD, TW_UNKNOWN(0x02), TW_OFF_ON(0x08, 0x08, "Reserved"), bit(0xF0, 0xF0, IPT_UNKNOWN | NONE)

// The port order is system, three players, coinage and two switch ports, numbered 0 to 6. The
// other lists keep it, because twin16_input_r serves both kinds of main map. Player 1's buttons 4
// to 7 sit in port 0, at bits where the two-player games have start buttons or unknown inputs.
const InputPortTemplate input_ports_devilw[] = {
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_BUTTON4 | IPF_PLAYER1), bit(0x10, 0x10, IPT_BUTTON5 | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_BUTTON6 | IPF_PLAYER1), bit(0x40, 0x40, IPT_SERVICE), bit(0x80, 0x80, IPT_BUTTON7 | IPF_PLAYER1),
    TW_DEVILW_PLAYER(IPF_PLAYER1, IPT_START1),
    TW_DEVILW_PLAYER(IPF_PLAYER2, IPT_START2),
    TW_DEVILW_PLAYER(IPF_PLAYER3, IPT_START3),
    TW_COINAGE,
    TW_DEVILW_PORT5,
    TW_DEVILW_PORT6,
    LIST_END,
};

// Bit 0x80 is passed as a type and its flags because its use changes from port to port.
#define TW_DARKADV_PLAYER(p, b80, t80)                                                                         \
    PORT_START, TW_DIRS(p), bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)),             \
        bit(0x40, 0x40, IPT_BUTTON3 | (p)), bit(0x80, 0x80, (b80) | (t80))

// Button 4 is spread out: players 1 and 2 have it in port 0, at 0x08 and 0x80, and player 3 in bit
// 0x80 of port 1. There are four coin inputs and no start buttons.
const InputPortTemplate input_ports_darkadv[] = {
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_BUTTON4 | IPF_PLAYER1), bit(0x30, 0x30, IPT_UNKNOWN | NONE), bit(0x40, 0x40, IPT_COIN4),
    bit(0x80, 0x80, IPT_BUTTON4 | IPF_PLAYER2),
    TW_DARKADV_PLAYER(IPF_PLAYER1, IPT_BUTTON4, IPF_PLAYER3),
    TW_DARKADV_PLAYER(IPF_PLAYER2, IPT_UNKNOWN, NONE),
    TW_DARKADV_PLAYER(IPF_PLAYER3, IPT_UNKNOWN, NONE),
    TW_COINAGE,
    TW_DEVILW_PORT5,
    TW_DEVILW_PORT6,
    LIST_END,
};

const InputPortTemplate input_ports_vulcan[] = {
    TW_PORT0_2P,
    TW_PLAYER(IPF_PLAYER1, IPT_BUTTON3, IPT_BUTTON1, IPT_BUTTON2),
    TW_PLAYER(IPF_PLAYER2, IPT_BUTTON3, IPT_BUTTON1, IPT_BUTTON2),
    TW_PORT3_NONE,
    TW_COINAGE,
    TW_VULCAN_PORT5("20K/70K", "30K/80K"),
    TW_VULCAN_PORT6,
    LIST_END,
};

const InputPortTemplate input_ports_gradius2[] = {
    TW_PORT0_2P,
    TW_PLAYER(IPF_PLAYER1, IPT_BUTTON3, IPT_BUTTON1, IPT_BUTTON2),
    TW_PLAYER(IPF_PLAYER2, IPT_BUTTON3, IPT_BUTTON1, IPT_BUTTON2),
    TW_PORT3_NONE,
    TW_COINAGE,
    TW_VULCAN_PORT5("20K/150K", "30K/200K"),
    TW_VULCAN_PORT6,
    LIST_END,
};

// Port 3 is a real player port here, so TW_PORT3_NONE is not used. The cabinet switch is the
// reverse of Vulcan Venture's: 0x04 means upright and is the default.
const InputPortTemplate input_ports_cuebrick[] = {
    TW_PORT0_2P,
    TW_PLAYER(IPF_PLAYER1, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3),
    TW_PLAYER(IPF_PLAYER2, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3),
    TW_PLAYER(IPF_PLAYER3, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3),
    TW_COINAGE,
    PORT_START, TW_UNKNOWN(0x01), TW_UNKNOWN(0x02), label(0x04, 0x04, "Cabinet"), choice(0x04, "Upright"),
    choice(0x00, "Cocktail"), TW_UNKNOWN(0x08), TW_UNKNOWN(0x10), TW_UNKNOWN(0x20), TW_UNKNOWN(0x40), TW_DEMO,
    TW_PLAIN_PORT6,
    LIST_END,
};

// Hard Puncher uses this list too. The difficulty codes equal those of TW_DIFFICULTY but are
// listed from hardest to easiest, with easy as the default.
const InputPortTemplate input_ports_fround[] = {
    TW_PORT0_2P,
    TW_PLAYER(IPF_PLAYER1, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3),
    TW_PLAYER(IPF_PLAYER2, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3),
    TW_PORT3_NONE,
    TW_COINAGE,
    PORT_START, label(0x03, 0x03, "Player's Basic Power"), choice(0x03, "18"), choice(0x02, "20"), choice(0x01, "22"),
    choice(0x00, "24"), label(0x04, 0x04, "Cabinet"), choice(0x04, "Upright"), choice(0x00, "Cocktail"),
    TW_UNKNOWN(0x08), TW_UNKNOWN(0x10),
    label(0x60, 0x60, "Difficulty"), choice(0x00, "Very Difficult"), choice(0x20, "Difficult"), choice(0x40, "Normal"),
    choice(0x60, "Easy"), TW_DEMO,
    TW_PLAIN_PORT6,
    LIST_END,
};

// Cabinet takes bit 0x08 of port 6, where TW_PLAIN_PORT6 has its reserved switch, so the port is
// built from TW_PORT6_HEAD instead. Port 5 defaults to 0x03 + 0x04 + 0x08 + 0x60 = 0x6F.
const InputPortTemplate input_ports_miaj[] = {
    TW_PORT0_2P,
    TW_PLAYER(IPF_PLAYER1, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3),
    TW_PLAYER(IPF_PLAYER2, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3),
    TW_PORT3_NONE,
    TW_COINAGE,
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "5"), choice(0x00, "7"),
    TW_UNKNOWN(0x04),
    label(0x18, 0x08, "Bonus"), choice(0x18, "30K 80K"), choice(0x08, "50K"), choice(0x10, "50K 100K"),
    choice(0x00, "100K"), TW_DIFFICULTY(0x60), TW_DEMO,
    TW_PORT6_HEAD, TW_UNKNOWN(0x02), label(0x08, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x08, "Cocktail"),
    bit(0xF0, 0xF0, IPT_UNKNOWN | NONE),
    LIST_END,
};

#undef TW_OFF_ON
#undef TW_UNKNOWN
#undef TW_COINAGE
#undef TW_PORT6_HEAD
#undef TW_DIFFICULTY
#undef TW_DEMO
#undef TW_DIRS
#undef TW_DEVILW_PLAYER
#undef TW_PLAYER
#undef TW_PORT0_2P
#undef TW_PORT3_NONE
#undef TW_DEVILW_PORT5
#undef TW_DEVILW_PORT6
#undef TW_VULCAN_PORT5
#undef TW_VULCAN_PORT6
#undef TW_PLAIN_PORT6
#undef TW_DARKADV_PLAYER

// ------------------------------------------------------------------ ROM lists

namespace {

// These flags are ORed into the length of a ROM_LOAD. A puts the bytes of a file at every second
// address, W loads 16-bit words, and WN does so with the byte swap turned off.
constexpr uint32_t A = LOADFLAG_ALTERNATE, W = LOADFLAG_WORD, WN = LOADFLAG_WORD | LOADFLAG_NO_SWAP;

#define TW_CPU1(f) ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(f, 0x0, 0x8000, 0)
// Each 68000 word is split over two ROMs: a supplies bytes 0, 2, 4 and b bytes 1, 3, 5, so a pair
// of 64 KB files fills 128 KB. Exchanging the files of a pair would swap the bytes of each opcode.
// All four cover the mapped ROM, 0x000000-0x03FFFF.
#define TW_68K(region, a, b, c, d)                                                                             \
    ROM_REGION(0x40000, region), ROM_LOAD(a, 0x00000, 0x10000 | A, 0), ROM_LOAD(b, 0x00001, 0x10000 | A, 0),    \
        ROM_LOAD(c, 0x20000, 0x10000 | A, 0), ROM_LOAD(d, 0x20001, 0x10000 | A, 0)
#define TW_TEXT(f) ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(f, 0x0, 0x4000, 0)
// Each file comes with its own offset, so sets can place the same files in another order. To fill
// the 2 MB, the offsets 0x0, 0x80000, 0x100000 and 0x180000 must each be used once.
#define TW_GFX2(flags, a, oa, b, ob, c, oc, d, od)                                                             \
    ROM_REGION(0x200000, MEMREGION_GFX2), ROM_LOAD(a, oa, 0x80000 | (flags), 0),                               \
        ROM_LOAD(b, ob, 0x80000 | (flags), 0), ROM_LOAD(c, oc, 0x80000 | (flags), 0),                           \
        ROM_LOAD(d, od, 0x80000 | (flags), 0)
#define TW_SOUND(f1, f2)                                                                                       \
    ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD(f1, 0x0, 0x20000, 0), ROM_REGION(0x20000, MEMREGION_SOUND2), \
        ROM_LOAD(f2, 0x0, 0x20000, 0)
// Loads with W, where the other sets that use TW_GFX2 pass WN. The wrong flag would swap the bytes
// in each graphics word.
#define TW_VULCAN_GFX2                                                                                         \
    TW_GFX2(W, "vulcan.f17", 0x0, "vulcan.f18", 0x80000, "vulcan.f15", 0x100000, "vulcan.f16", 0x180000)

// Graphics, extra ROM and samples are the same in each set, so a set passes just its programs and
// text. The two GFX3 files interleave to 0x20000 bytes, the size of the sub CPU's window at
// 0x080000.
#define TW_DEVILW_LIKE(cpu1, c2a, c2b, c2c, c2d, c3a, c3b, c3c, c3d, text)                                      \
    TW_CPU1(cpu1), TW_TEXT(text), TW_68K(MEMREGION_CPU2, c2a, c2b, c2c, c2d),                                  \
        TW_68K(MEMREGION_CPU3, c3a, c3b, c3c, c3d),                                                             \
        TW_GFX2(WN, "dw-10p.rom", 0x0, "dw-10r.rom", 0x80000, "dw-10l.rom", 0x100000, "dw-10m.rom", 0x180000),  \
        ROM_REGION(0x20000, MEMREGION_GFX3), ROM_LOAD("dw-m11.rom", 0x0, 0x10000 | A, 0),                       \
        ROM_LOAD("dw-m10.rom", 0x1, 0x10000 | A, 0), TW_SOUND("dw-ic5a.rom", "dw-ic7c.rom"), ROM_LIST_END()

const RomModule rom_devilw[] = {TW_DEVILW_LIKE("dw-m03.rom", "dw-r07.rom", "dw-r06.rom", "dw-r13.rom", "dw-r12.rom",
                                               "dw-t05.rom", "dw-t04.rom", "dw-t09.rom", "dw-t08.rom", "dw-m14.rom")};
const RomModule rom_majuu[] = {TW_DEVILW_LIKE("dw-m03.rom", "dw-r07.rom", "dw-r06.rom", "dw-r13.rom", "dw-r12.rom",
                                              "687-s05.6n", "687-s04.4n", "687-s09.6r", "687-s08.4r", "687-l14.d8")};
const RomModule rom_darkadv[] = {TW_DEVILW_LIKE("n03.10a", "n07.10n", "n06.8n", "n13.10s", "n12.8s", "n05.6n",
                                                "n04.4n", "n09.6r", "n08.4r", "n14.3f")};

// The sets share the sound and sub programs, graphics and samples, and differ in the main program
// and text. GFX3 is reserved without a file.
#define TW_VULCAN_LIKE(c3a, c3b, c3c, c3d, text)                                                               \
    TW_CPU1("vulcan.g03"), TW_68K(MEMREGION_CPU2, "vulcan.p07", "vulcan.p06", "vulcan.p13", "vulcan.p12"),      \
        TW_68K(MEMREGION_CPU3, c3a, c3b, c3c, c3d), TW_TEXT(text), TW_VULCAN_GFX2,                              \
        ROM_REGION(0x20000, MEMREGION_GFX3), TW_SOUND("vulcan.f01", "vulcan.f02"), ROM_LIST_END()

const RomModule rom_vulcan[] = {TW_VULCAN_LIKE("vulcan.w05", "vulcan.w04", "vulcan.w09", "vulcan.w08", "vulcan.h14")};
const RomModule rom_gradius2[] = {TW_VULCAN_LIKE("785x05.bin", "785x04.bin", "785x09.bin", "785x08.bin", "gradius2.g14")};
const RomModule rom_grdius2a[] = {
    TW_VULCAN_LIKE("gradius2.p05", "gradius2.p04", "785t09.bin", "gradius2.j08", "gradius2.g14")};
// Differs from set 2 in one file, the even bytes of the main program from 0x20000 on.
const RomModule rom_grdius2b[] = {
    TW_VULCAN_LIKE("gradius2.p05", "gradius2.p04", "gradius2.j09", "gradius2.j08", "gradius2.g14")};

// GFX2 and both sample regions are reserved without files. The sound configs name SOUND1 and
// SOUND2 for each machine, so the regions still have to exist.
const RomModule rom_cuebrick[] = {
    TW_CPU1("903-d03.10a"),
    TW_68K(MEMREGION_CPU2, "903-d07.10n", "903-d06.8n", "903-e13.10s", "903-e12.8s"),
    TW_68K(MEMREGION_CPU3, "903-e05.6n", "903-e04.4n", "903-e09.6r", "903-e08.4r"),
    TW_TEXT("903-e14.d8"),
    ROM_REGION(0x200000, MEMREGION_GFX2),
    ROM_REGION(0x20000, MEMREGION_GFX3),
    ROM_LOAD("903-e11.10r", 0x0, 0x10000 | A, 0),
    ROM_LOAD("903-e10.8r", 0x1, 0x10000 | A, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_REGION(0x20000, MEMREGION_SOUND2),
    ROM_LIST_END(),
};

// The only 68000 is CPU 1, so its program goes in MEMREGION_CPU2, where two 128 KB files fill what
// four fill elsewhere. The graphics files trade places within each 1 MB half compared with Hard
// Puncher: 870c18.p18 is at 0x0 here and at 0x80000 there.
const RomModule rom_fround[] = {
    TW_CPU1("frf03.bin"),
    ROM_REGION(0x40000, MEMREGION_CPU2),
    ROM_LOAD("frl21.bin", 0x00000, 0x20000 | A, 0),
    ROM_LOAD("frl20.bin", 0x00001, 0x20000 | A, 0),
    TW_TEXT("870f14.d8"),
    TW_GFX2(WN, "870c17.p16", 0x80000, "870c18.p18", 0x0, "870c15.p13", 0x180000, "870c16.p15", 0x100000),
    TW_SOUND("870c01.5a", "870c02.7c"),
    ROM_LIST_END(),
};

// Takes text, graphics and samples from the same files as Final Round, but has programs for two
// 68000s. The sub program fills the first 0x20000 bytes of its region.
const RomModule rom_hpuncher[] = {
    TW_CPU1("870g03.10a"),
    ROM_REGION(0x40000, MEMREGION_CPU2),
    ROM_LOAD("870h07.10n", 0x00000, 0x10000 | A, 0),
    ROM_LOAD("870h06.8n", 0x00001, 0x10000 | A, 0),
    TW_68K(MEMREGION_CPU3, "870h05.6n", "870h04.4n", "870h09.6r", "870h08.4r"),
    TW_TEXT("870f14.d8"),
    TW_GFX2(WN, "870c17.p16", 0x0, "870c18.p18", 0x80000, "870c15.p13", 0x100000, "870c16.p15", 0x180000),
    TW_SOUND("870c01.5a", "870c02.7c"),
    ROM_LIST_END(),
};

// Two graphics files go at the start of each 1 MB half, so 0x080000 and 0x180000 onward have no
// file. SOUND2 has none either.
const RomModule rom_miaj[] = {
    TW_CPU1("808e03.f4"),
    TW_68K(MEMREGION_CPU2, "808e07.bin", "808e06.bin", "808e13.h28", "808e12.f28"),
    TW_68K(MEMREGION_CPU3, "808r05.bin", "808r04.bin", "808r09.bin", "808r08.bin"),
    TW_TEXT("808e14.bin"),
    ROM_REGION(0x200000, MEMREGION_GFX2),
    ROM_LOAD("808d17.j4", 0x000000, 0x80000 | WN, 0),
    ROM_LOAD("808d15.h4", 0x100000, 0x80000 | WN, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("808d01.d4", 0x0, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND2),
    ROM_LIST_END(),
};

#undef TW_CPU1
#undef TW_68K
#undef TW_TEXT
#undef TW_GFX2
#undef TW_SOUND
#undef TW_VULCAN_GFX2
#undef TW_DEVILW_LIKE
#undef TW_VULCAN_LIKE

}  // namespace

// name gives the symbol, the short name and the ROM list, while machine and inputs may belong to
// another set. The macro has no closing semicolon, so each use adds one. A parent has to be
// declared before its clones.
#define TW_GAME(name, parent, desc, year, machine, inputs, init)                                               \
    extern const GameEntry driver_##name = {"twin16", parent, #name, desc, year, "Konami", &machine_##machine,  \
                                            input_ports_##inputs, init, rom_##name, 0}

TW_GAME(devilw, &driver_root, "Devil World", "1987", devilw, devilw, twin16_init);
TW_GAME(majuu, &driver_devilw, "Majuu no Ohkoku", "1987", devilw, devilw, twin16_init);
TW_GAME(darkadv, &driver_devilw, "Dark Adventure", "1987", devilw, darkadv, twin16_init);
TW_GAME(vulcan, &driver_root, "Vulcan Venture", "1988", vulcan, vulcan, twin16_init);
TW_GAME(gradius2, &driver_vulcan, "Gradius II - Gofer no Yabou (Japan set 1)", "1988", vulcan, gradius2, twin16_init);
TW_GAME(grdius2a, &driver_vulcan, "Gradius II - Gofer no Yabou (Japan set 2)", "1988", vulcan, gradius2, twin16_init);
TW_GAME(grdius2b, &driver_vulcan, "Gradius II - Gofer no Yabou (Japan set 3)", "1988", vulcan, gradius2, twin16_init);
// Needs its own machine because it is the one set whose battery RAM is saved.
TW_GAME(cuebrick, &driver_root, "Cuebrick", "1989", cuebrick, cuebrick, twin16_init);
// The single-68000 machine goes with fround_init in place of twin16_init.
TW_GAME(fround, &driver_root, "Final Round", "1988", fround, fround, fround_init);
// A clone of Final Round that shares its port list but runs on the two-68000 machine, and so takes
// twin16_init.
TW_GAME(hpuncher, &driver_fround, "Hard Puncher (Japan)", "1988", vulcan, fround, twin16_init);
// Missing in Action (Japan) names itself as its parent; the loader's parent
// walk stops at a self-parent.
TW_GAME(miaj, &driver_miaj, "Missing in Action (Japan)", "1989", vulcan, miaj, twin16_init);

#undef TW_GAME
