// Empire City: 1931 and Street Fight: a Z80 main CPU with a banked ROM, a
// Z80 sound CPU with two YM2203s, an MSM5205 fed from ROM, two tile layers
// whose maps lie in ROM, sprites and a text layer. Game entries, the
// machine, the input list and the ROM lists.
//
// empcityj and stfight have no known file names and use <game>.<region>.<n>
// at empcity's places. The main CPU's writes to its ROM bank are dropped.
#include "drivers/stfight.h"

#include "boardvideo/stfight.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Defines one two-Z80 machine that three game entries share, along with its graphics layouts,
// inputs and ROM lists. The main CPU writes palette, text, sprite and scroll-type register data
// through its map, and sends sound commands to a handler that the sound CPU reads from its own
// side. Graphics regions are decoded through three layouts into consecutive blocks of the colour
// table. Because the machine is shared, the ROM lists must all use the same regions, sizes and
// load addresses.
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC1FF, MAP_RAM},
    {0xC200, 0xC200, read_input_port_0_r},
    {0xC201, 0xC201, read_input_port_1_r},
    {0xC202, 0xC202, read_input_port_2_r},
    {0xC203, 0xC204, stfight_dsw_r},
    {0xC205, 0xC205, stfight_coin_r},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// A colour is split over two pages: the low byte of colour n is written at 0xC000 + n and the high
// byte at 0xC100 + n. Text works the same way, with 0x400 codes and then 0x400 attributes. Reads
// of these ranges are plain RAM and bypass the handlers, so the CPU sees what the write handlers
// stored. Sprite RAM is the upper 0x1000 bytes of the work RAM, published by pointer and size.
const WriteRange main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC0FF, palette_ram_xbrg_lo_w, &palette_ram},
    {0xC100, 0xC1FF, palette_ram_xbrg_hi_w, &palette_ram_upper},
    {0xC500, 0xC500, stfight_sound_command_w},
    {0xC600, 0xC600, stfight_adpcm_control_w},
    {0xC700, 0xC700, stfight_coin_w},
    {0xC804, 0xC806, MAP_NOP},
    {0xC807, 0xC807, stfight_sprite_bank_w},
    {0xD000, 0xD3FF, stfight_text_w, &stfight_text_ram},
    {0xD400, 0xD7FF, stfight_text_attr_w, &stfight_text_attr_ram},
    {0xD800, 0xD808, stfight_video_register_w, &stfight_video_registers},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};
// Each sound chip is readable only at its odd data address; the register address port has no read
// entry.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},          {0xC001, 0xC001, YM2203_data_0_r}, {0xC801, 0xC801, YM2203_data_1_r},
    {0xF000, 0xF000, stfight_sound_command_r}, {0xF800, 0xFFFF, MAP_RAM}, {},
};
// For each YM2203 the register number goes to the even address first and its value to the odd one,
// so the order of the two writes matters.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},          {0xC000, 0xC000, YM2203_address_0_w}, {0xC001, 0xC001, YM2203_data_0_w},
    {0xC800, 0xC800, YM2203_address_1_w}, {0xC801, 0xC801, YM2203_data_1_w}, {0xE800, 0xE800, stfight_sound_nop_w},
    {0xF800, 0xFFFF, MAP_RAM},          {},
};

// Each byte carries four pixels, one plane in each nibble, which is why the x offsets jump from 3
// to 8. A row takes 16 bits and a character 128 bits, or 16 bytes, so 512 characters fill the
// 0x2000-byte region exactly.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 2;
    l.planeoffset[0] = 4, l.planeoffset[1] = 0;
    const uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 128;
    return l;
}
// Two planes come from each half of the region, as 0x80000 bits are 0x10000 bytes. The left eight
// columns take 16 rows of 2 bytes, or 256 bits, so the right eight start at bit 256. A tile uses
// 64 bytes of each half, and 1024 tiles fill both halves of the 0x20000-byte region.
constexpr GraphicsLayout make_fg_tiles() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 1024, l.planes = 4;
    const uint32_t planes[4] = {0x80000, 0x80004, 0, 4};
    const uint32_t xs[16] = {0, 1, 2, 3, 8, 9, 10, 11, 256, 257, 258, 259, 264, 265, 266, 267};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 512;
    return l;
}
// Tiles here are interleaved in pairs. One tile uses bytes 0-31 for its left half and 64-95 for
// its right half, out of every 128 bytes; the gaps hold another tile. The planes within each
// nibble pair are also in the opposite order to the foreground layout, so the two layouts cannot
// be merged.
constexpr GraphicsLayout make_bg_tiles() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 512, l.planes = 4;
    const uint32_t planes[4] = {0x80004, 0x80000, 4, 0};
    const uint32_t xs[16] = {0, 1, 2, 3, 8, 9, 10, 11, 512, 513, 514, 515, 520, 521, 522, 523};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout fglayout = make_fg_tiles();
constexpr GraphicsLayout bglayout = make_bg_tiles();

// The colour blocks must not overlap. Characters use 16 sets of 4 colours, entries 0-63; each
// 4-plane layer then uses 16 sets of 16, starting at 64, 320 and 576 and ending at 831. The
// background appears twice with the same colours: the start at byte 0x20 picks up the tiles in the
// gaps of bglayout, which makes 1024 tiles in two sets.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &fglayout, 64, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &bglayout, 320, 16},
    {static_cast<int>(MEMREGION_GFX3), 0x20, &bglayout, 320, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &fglayout, 576, 16},
    {},
};

// No chip callback is given, so the YM2203 timers do not interrupt the sound CPU; its steady tick
// comes from the timed interrupt in make_stfight.
const YM2203Config ym2203_interface = {{2, 1500000, {0x000A000F, 0x000A000F}, {}, {}, {}, {}}, {nullptr, nullptr}};
// Dividing 384000 Hz by 48 gives 8000 four-bit samples a second. The callback runs at that rate
// and has to keep the chip supplied; the 0x8000-byte sample ROM holds 65536 such samples, about
// 8.2 seconds.
const MSM5205Config msm5205_interface = {1, 384000, {stfight_adpcm_int}, {MSM5205_S48_4B}, {50}};

constexpr MachineDescription make_stfight() {
    MachineDescription m;
    // The main CPU has two interrupt sources: one call per frame, 60 a second, and a separate
    // timed one at 30 a second.
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, main_readmem, main_writemem, nullptr, nullptr, stfight_vblank_interrupt, 1,
                       stfight_timed_interrupt, 30, nullptr};
    // The sound CPU has no per-frame interrupt, only a timed one at 120 a second, so its tempo
    // does not depend on the frame rate.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       stfight_sound_interrupt, 120, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Ten slices at 60 frames a second switch between the CPUs 600 times a second, about every
    // 5000 cycles. Fewer slices would make the sound CPU notice commands later.
    m.cpu_slices_per_frame = 10;
    m.init_machine = stfight_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // Palette RAM holds 256 colours, numbers 0 to 255, so writes there cannot set colour 256; its
    // value has to come from elsewhere.
    m.total_colors = 257;
    // Matches the end of the last block in gfxdecodeinfo, 576 + 16 * 16 = 832. Adding sets or
    // layers there means raising this too.
    m.color_table_len = 832;
    m.vh_init_palette = stfight_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = stfight_video_start;
    m.vh_update = stfight_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &msm5205_interface};
    return m;
}

}  // namespace

MachineDescription machine_stfight = make_stfight();

using namespace port_templates;

// The argument is a player flag joined into every control's type, with 0 for the first player.
// Inputs are active low, so the port rests at 0xFF.
#define PLAYER(pl)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, IPT_UNKNOWN)

// Ports are numbered by their PORT_START entries, and the main CPU's map reads ports 0 to 2 by
// number, so inserting a port shifts everything after it. The two switch ports rest at 0xC0 and
// 0x90. Coins come last, as impulses two frames long, so holding the key down does not stretch the
// pulse.
const InputPortTemplate input_ports_stfight[] = {
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x00, "Coin A"), choice(0x07, "5 Coins/1 Credit"), choice(0x03, "4 Coins/1 Credit"),
    choice(0x05, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"), choice(0x02, "1 Coin/3 Credits"), choice(0x06, "1 Coin/5 Credits"),
    label(0x18, 0x00, "Coin B"), choice(0x08, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x18, "2 Coins/3 Credits"), choice(0x10, "1 Coin/2 Credits"),
    label(0x20, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Bullet Colour"), choice(0x80, "Red"), choice(0x00, "Blue"),
    PORT_START,
    label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail"),
    label(0x06, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x02, "Normal"), choice(0x04, "Hard"),
    choice(0x06, "Hardest"),
    label(0x18, 0x10, "Lives"), choice(0x00, "1"), choice(0x08, "2"), choice(0x10, "3"), choice(0x18, "4"),
    label(0x60, 0x00, "Bonus Life"), choice(0x00, "10000 30000"), choice(0x20, "20000 40000"),
    choice(0x40, "30000 60000"), choice(0x60, "40000 80000"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(2)),
    bit(0x02, 0x02, IPT_COIN2 | IPF_IMPULSE | ipf_impulse_length(2)),
    bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

namespace {

// The dispose flag frees a region once its graphics are decoded, so only data that nothing reads
// at run time may use it. GFX5, GFX6 and the PROMs are loaded with plain ROM_REGION and stay in
// memory.
#define GFX(size, code) ROM_REGION(size, (code) | MEMREGION_DISPOSE)
// The first two files go to the upper half of the region and the last two to the lower half.
// Swapping the pairs would exchange the planes and give wrong colours.
#define FOUR_AT(a, b, c, d, crca, crcb, crcc, crcd)                                                               \
    ROM_LOAD(a, 0x10000, 0x8000, crca), ROM_LOAD(b, 0x18000, 0x8000, crcb), ROM_LOAD(c, 0x00000, 0x8000, crcc), \
        ROM_LOAD(d, 0x08000, 0x8000, crcd)

// The second program file lies outside the 64K address space and is seen only through the window
// at 0x8000-0xBFFF. That window is 0x4000 bytes long, so the 0x8000-byte file makes two pages.
const RomModule rom_empcity[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("ec_01.rom", 0x00000, 0x8000, 0xFE01D9B1),
    ROM_LOAD("ec_02.rom", 0x10000, 0x8000, 0xB3CF1EF7),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ec_04.rom", 0x00000, 0x8000, 0xAA3E7D1E),
    GFX(0x2000, MEMREGION_GFX1),
    ROM_LOAD("sf17.bin", 0x0000, 0x2000, 0x1B3706B5),
    GFX(0x20000, MEMREGION_GFX2),
    FOUR_AT("sf07.bin", "sf08.bin", "sf05.bin", "sf06.bin", 0x2C6CAA5F, 0xE11DED31, 0x0C099A31, 0x3CC77C31),
    GFX(0x20000, MEMREGION_GFX3),
    FOUR_AT("sf13.bin", "sf14.bin", "sf11.bin", "sf12.bin", 0x0AE48DD3, 0xDEBF5D76, 0x8261ECFE, 0x71137301),
    GFX(0x20000, MEMREGION_GFX4),
    FOUR_AT("sf20.bin", "sf21.bin", "sf18.bin", "sf19.bin", 0x8299F247, 0xB57DC037, 0x68ACD627, 0x5170A057),
    ROM_REGION(0x10000, MEMREGION_GFX5),
    ROM_LOAD("sf09.bin", 0x0000, 0x8000, 0x8CEAF4FE),
    ROM_LOAD("sf10.bin", 0x8000, 0x8000, 0x5A1A227A),
    ROM_REGION(0x10000, MEMREGION_GFX6),
    ROM_LOAD("sf15.bin", 0x0000, 0x8000, 0x27A310BC),
    ROM_LOAD("sf16.bin", 0x8000, 0x8000, 0x3D19CE18),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("82s129.006", 0x000, 0x100, 0xF9424B5B),
    ROM_LOAD("82s129.002", 0x100, 0x100, 0xC883D49B),
    ROM_LOAD("82s129.003", 0x200, 0x100, 0xAF81882A),
    ROM_LOAD("82s129.004", 0x300, 0x100, 0x1831CE7C),
    ROM_LOAD("82s129.005", 0x400, 0x100, 0x96CB6293),
    ROM_LOAD("82s129.052", 0x500, 0x100, 0x3D915FFC),
    ROM_LOAD("82s129.066", 0x600, 0x100, 0x51E8832F),
    ROM_LOAD("82s129.015", 0x700, 0x100, 0x0EAF5158),
    ROM_REGION(0x8000, MEMREGION_SOUND1),
    ROM_LOAD("sf04.bin", 0x0000, 0x8000, 0x1B8D0C07),
    ROM_LIST_END(),
};

// The game name must be a string literal, because it is joined to each suffix at compile time:
// "stfight" and ".81.0" give "stfight.81.0". Regions, sizes and addresses repeat those of
// rom_empcity and must change along with them. A checksum of 0 stands for one that is not known.
#define SCHEME_LIST(g)                                                                                            \
    ROM_REGION(0x30000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000, 0),                                 \
        ROM_LOAD(g ".81.1", 0x10000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                             \
        ROM_LOAD(g ".82.0", 0x00000, 0x8000, 0), GFX(0x2000, MEMREGION_GFX1), ROM_LOAD(g ".89.0", 0, 0x2000, 0),  \
        GFX(0x20000, MEMREGION_GFX2), FOUR_AT(g ".8a.0", g ".8a.1", g ".8a.2", g ".8a.3", 0, 0, 0, 0),           \
        GFX(0x20000, MEMREGION_GFX3), FOUR_AT(g ".8b.0", g ".8b.1", g ".8b.2", g ".8b.3", 0, 0, 0, 0),           \
        GFX(0x20000, MEMREGION_GFX4), FOUR_AT(g ".8c.0", g ".8c.1", g ".8c.2", g ".8c.3", 0, 0, 0, 0),           \
        ROM_REGION(0x10000, MEMREGION_GFX5), ROM_LOAD(g ".8d.0", 0, 0x8000, 0), ROM_LOAD(g ".8d.1", 0x8000, 0x8000, 0), \
        ROM_REGION(0x10000, MEMREGION_GFX6), ROM_LOAD(g ".8e.0", 0, 0x8000, 0), ROM_LOAD(g ".8e.1", 0x8000, 0x8000, 0), \
        ROM_REGION(0x800, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x000, 0x100, 0), ROM_LOAD(g ".91.1", 0x100, 0x100, 0), \
        ROM_LOAD(g ".91.2", 0x200, 0x100, 0), ROM_LOAD(g ".91.3", 0x300, 0x100, 0),                               \
        ROM_LOAD(g ".91.4", 0x400, 0x100, 0), ROM_LOAD(g ".91.5", 0x500, 0x100, 0),                               \
        ROM_LOAD(g ".91.6", 0x600, 0x100, 0), ROM_LOAD(g ".91.7", 0x700, 0x100, 0),                               \
        ROM_REGION(0x8000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0, 0x8000, 0), ROM_LIST_END()

const RomModule rom_empcityj[] = {SCHEME_LIST("empcityj")};
const RomModule rom_stfight[] = {SCHEME_LIST("stfight")};

}  // namespace

// The parent of the other two entries. No game init function is given, so setup rests on the
// machine's own init and video start functions.
extern const GameEntry driver_empcity = {"stfight", &driver_root, "empcity", "Empire City: 1931 (bootleg?)", "1986",
                                         "Seibu Kaihatsu", &machine_stfight, input_ports_stfight, nullptr,
                                         rom_empcity, 0};
extern const GameEntry driver_empcityj = {"stfight", &driver_empcity, "empcityj", "Empire City: 1931 (Japan)", "1986",
                                          "[Seibu Kaihatsu] (Taito license)", &machine_stfight, input_ports_stfight,
                                          nullptr, rom_empcityj, 0};
// A variant of empcity rather than a parent, although the source name in the first field is its
// own.
extern const GameEntry driver_stfight = {"stfight", &driver_empcity, "stfight", "Street Fight (Germany)", "1986",
                                         "Seibu Kaihatsu", &machine_stfight, input_ports_stfight, nullptr,
                                         rom_stfight, 0};
