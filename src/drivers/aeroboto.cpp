// The Formation Z board: two 6809s at 1.25 MHz and two AY-3-8910s. The
// game entries (not working), machine, maps, graphics layouts, ROM list and
// input ports. The colour PROMs have no known good dump and nothing reads
// them: the core's default palette stands.
#include "drivers/aeroboto.h"

#include "boardvideo/aeroboto.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Each byte holds four pixels, one plane in each nibble. The left four columns come from the first
// 4 KB of the region and the right four from the second, as 512 x 64 = 32768 bits is half of
// 0x2000 bytes.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // Character 1, row 2, column 5 is at bit 64 + 16 + 32769 = 32849; adding 4 for the first plane
    // gives 32853, which is bit 5 of byte 4106.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 32768 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// Each plane takes 256 x 128 = 32768 bits, exactly one 4 KB ROM. The first plane listed starts at
// byte 0x2000 and so comes from format_z.3, the second from format_z.2 and the last from
// format_z.1. Moving those files in the ROM list would swap colour bits.
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 16;
    l.total = 256;
    l.planes = 3;
    l.planeoffset[0] = 65536;
    l.planeoffset[1] = 32768;
    l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout spritelayout = make_sprites();

// All three sets start at colour 0 and share one range: 64 codes x 4 colours and 32 codes x 8
// colours both come to 256.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 0, 32},
    {},
};

// The single RAM span at 0x1000-0x183F covers four separate spans of the write map, both tile RAMs
// and both scroll tables. The watchdog is kicked by a read, so that row matters even though its
// value may go unused. Input ports 2 and 3 are the two switch ports, counted from 0 in the input
// list.
const ReadRange readmem[] = {
    {0x0000, 0x08FF, MAP_RAM},
    {0x1000, 0x183F, MAP_RAM},
    {0x2800, 0x28FF, MAP_RAM},
    {0x3000, 0x3000, aeroboto_in0_r},
    {0x3001, 0x3001, read_input_port_2_r},
    {0x3002, 0x3002, read_input_port_3_r},
    {0x3004, 0x3004, aeroboto_201_r},
    {0x3800, 0x3800, watchdog_kick_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// The RAM at 0x1400 is written through a handler while that at 0x1000 is plain memory, so only the
// first can note which tiles changed. Addresses 0x3000-0x3002 do different work by direction:
// reads return inputs, writes go to a video handler and the two sound latches.
const WriteRange writemem[] = {
    {0x0000, 0x09FF, MAP_RAM},
    {0x1000, 0x13FF, MAP_RAM, &aeroboto_videoram2},
    {0x1400, 0x17FF, generic_videoram_w, &videoram, &videoram_size},
    {0x1800, 0x181F, MAP_RAM, &aeroboto_hscroll2},
    {0x1820, 0x183F, MAP_RAM, &aeroboto_hscroll},
    {0x2000, 0x20FF, MAP_RAM},
    {0x2800, 0x28FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x3000, aeroboto_3000_w},
    {0x3001, 0x3001, write_sound_latch1_w},
    {0x3002, 0x3002, write_sound_latch2_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// No latch address appears here, because the sound program gets both latches through the input
// ports of the first AY-3-8910, read at 0x9002.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x9002, 0x9002, AY8910_data_0_r},
    {0xA002, 0xA002, AY8910_data_1_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
// Each chip takes a register number at its first address and then the value at the second, so the
// order of the two writes matters. The 4 KB of ROM at the top holds the 6809 vectors.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x9000, 0x9000, AY8910_address_0_w},
    {0x9001, 0x9001, AY8910_data_0_w},
    {0xA000, 0xA000, AY8910_address_1_w},
    {0xA001, 0xA001, AY8910_data_1_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Two chips at 1.5 MHz with equal volume. Each handler list names one function, which falls to the
// first chip; the second chip's entries stay null. Selecting register 14 or 15 at 0x9000 and
// reading 0x9002 thus fetches a latch.
const AY8910Config ay8910_interface = {
    2, 1500000, {25, 25}, {read_sound_latch1_r}, {read_sound_latch2_r}, {}, {}};

constexpr MachineDescription make_formatz() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1250000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    // The sound CPU has an interrupt of its own once a frame, which gives its program a steady 60
    // Hz beat.
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 1250000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // With one slice a frame each CPU runs about 1250000 / 60 = 20833 cycles at a stretch, so a
    // sound command can wait up to about a frame before it is seen.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Inclusive limits: 224 lines show, with 16 hidden at the top and 16 at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = aeroboto_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

}  // namespace

// Both game entries point to this one object, so a change made to it at run time would affect
// both.
MachineDescription machine_formatz = make_formatz();

using namespace port_templates;

// Covers only bits 0-5, active low; the caller supplies PORT_START and the top two bits. Right
// comes before left here, at 0x04 and 0x08.
#define FORMATZ_PLAYER(f)                                                                                       \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | (f)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (f)),                          \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | (f)), bit(0x08, 0x08, IPT_JOYSTICK_LEFT | (f)),                    \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f))

// The order fixes the numbers that the read map uses: the third port is read at 0x3001 and the
// fourth at 0x3002. The third also carries the coin input, which gives a pulse of length 2 however
// long the key is held. Its defaults make 0xEC, those of the fourth 0. In the coinage field odd
// values raise the coins and even values the credits: 5 is 4 coins for 1 credit, 4 is 1 coin for
// 3.
const InputPortTemplate input_ports_formatz[] = {
    PORT_START,
    FORMATZ_PLAYER(0), bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2),
    PORT_START,
    FORMATZ_PLAYER(IPF_PLAYER2), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "Infinite", IPF_CHEAT_ONLY),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "30000"), choice(0x08, "40000"), choice(0x04, "70000"),
    choice(0x00, "100000"),
    label(0x10, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"),
    bit(0x80, 0x80, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(2)),
    PORT_START,
    label(0x07, 0x00, "Coinage"), choice(0x07, "5 Coins/1 Credit"), choice(0x05, "4 Coins/1 Credit"),
    choice(0x03, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"), choice(0x06, "1 Coin/4 Credits"),
    label(0x18, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x08, "Medium"), choice(0x10, "Hard"),
    choice(0x18, "Hardest"),
    label(0x20, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Flip Screen?"), choice(0x00, "Off?"), choice(0x80, "On?"),
    LIST_END,
};

#undef FORMATZ_PLAYER

namespace {
// The load offsets are CPU addresses: three 16 KB files fill 0x4000-0xFFFF, the ROM span of the
// main map, and format_z.6 holds the vectors at the top. The sound file sits at 0xF000 for the
// same reason.
const RomModule rom_formatz[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("format_z.8", 0x4000, 0x4000, 0x81a2416c),
    ROM_LOAD("format_z.7", 0x8000, 0x4000, 0x986e6052),
    ROM_LOAD("format_z.6", 0xC000, 0x4000, 0xbaa0d745),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("format_z.9", 0xF000, 0x1000, 0x6b9215ad),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("format_z.5", 0x0000, 0x2000, 0xba50be57),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("format_z.4", 0x0000, 0x2000, 0x910375a0),
    ROM_REGION(0x3000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("format_z.1", 0x0000, 0x1000, 0x5739afd2),
    ROM_LOAD("format_z.2", 0x1000, 0x1000, 0x3a821391),
    ROM_LOAD("format_z.3", 0x2000, 0x1000, 0x7d1aec79),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("10a", 0x0000, 0x0100, 0),
    ROM_LOAD("10b", 0x0100, 0x0100, 0),
    ROM_LOAD("10c", 0x0200, 0x0100, 0),
    ROM_LIST_END(),
};
// Kept in one place so that parent and clone carry the same status.
constexpr uint32_t FORMATZ_FLAGS = GAME_BROKEN | GAME_NO_COCKTAIL_FLIP;
}  // namespace

extern const GameEntry driver_formatz = {"aeroboto", &driver_root, "formatz", "Formation Z", "1984", "Jaleco",
                                         &machine_formatz, input_ports_formatz, nullptr, rom_formatz, FORMATZ_FLAGS};
// A clone that differs from its parent only in names and credits. It uses the same ROM list, so it
// loads the format_z files too.
extern const GameEntry driver_aeroboto = {"aeroboto", &driver_formatz, "aeroboto", "Aeroboto", "1984",
                                          "[Jaleco] (Williams license)", &machine_formatz, input_ports_formatz,
                                          nullptr, rom_formatz, FORMATZ_FLAGS};
