// The City Connection board: a 6809 at 2 MHz, a sound 6809 at 640 kHz and
// two YM2203s. The game entries, machine, maps, graphics layouts, ROM lists
// and input ports. The files of the second set and of Cruisin follow the
// <game>.<region>.<n> scheme and are checked by length.
#include "drivers/citycon.h"

#include "boardvideo/citycon.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes the board as constant tables for the emulator core: memory maps tie CPU addresses to
// handlers, graphics layouts locate pixels, and ROM lists fill the regions that both rely on.
// make_citycon gathers the maps, decode list and YM2203 setup into one machine, which the three
// game entries share along with one input list, so they differ in ROM files and titles. Commands
// from the main CPU pass through two latches that the sound CPU reads by way of a YM2203. Load
// offsets in CITYCON_ROMS must agree with the plane offsets of the layouts.
constexpr GraphicsLayout make_layout(uint16_t height, uint32_t total, uint16_t planes, const uint32_t* planeoffset,
                                     uint32_t increment) {
    GraphicsLayout l;
    l.width = 8;
    l.height = height;
    l.total = total;
    l.planes = planes;
    for (uint32_t i = 0; i < planes; i++) l.planeoffset[i] = planeoffset[i];
    // Offsets count bits. The left four pixels come from one byte, the right four from the byte
    // 16384 bits (0x800 bytes) later, just past the left halves of a full set: 256 * 8 or 128 * 16
    // rows of one byte.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 16384 + i;
    for (uint32_t i = 0; i < height; i++) l.yoffset[i] = 8 * i;
    // Must equal 8 * height (64 or 128 here), or neighbouring elements would overlap or leave
    // gaps.
    l.charincrement = increment;
    return l;
}
constexpr uint32_t CHAR_PLANES[2] = {4, 0};
// 65536 bits is 0x2000 bytes, so two of the four planes come from the second sprite ROM, loaded at
// 0x2000.
constexpr uint32_t SPRITE_PLANES[4] = {4, 0, 65540, 65536};
// 393216 bits is 0xC000 bytes, the load offset of the third tile ROM; moving that ROM means
// changing this distance too.
constexpr uint32_t TILE_PLANES[4] = {4, 0, 393220, 393216};
constexpr GraphicsLayout charlayout = make_layout(8, 256, 2, CHAR_PLANES, 64);
constexpr GraphicsLayout spritelayout = make_layout(16, 128, 4, SPRITE_PLANES, 128);
constexpr GraphicsLayout tilelayout = make_layout(8, 256, 4, TILE_PLANES, 64);

// An image spans 0x1000 bytes, two halves of 0x800, so image 11 covers 0xB000-0xBFFF and ends just
// below the other two planes at 0xC000.
#define CITYCON_IMAGE(n) {static_cast<int>(MEMREGION_GFX3), 0x1000 * (n), &tilelayout, 256, 16}
// The colour ranges meet without overlapping: sprites take 0-255 (16 * 16), tiles 256-511 and
// characters 512-639 (32 * 4).
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 512, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x1000, &spritelayout, 0, 16},
    CITYCON_IMAGE(0), CITYCON_IMAGE(1), CITYCON_IMAGE(2), CITYCON_IMAGE(3), CITYCON_IMAGE(4), CITYCON_IMAGE(5),
    CITYCON_IMAGE(6), CITYCON_IMAGE(7), CITYCON_IMAGE(8), CITYCON_IMAGE(9), CITYCON_IMAGE(10), CITYCON_IMAGE(11),
    {},
};
#undef CITYCON_IMAGE

// The two player ports are not mapped directly; 0x3000 goes to citycon_in_r, while ports 2 and 3
// have addresses of their own.
const ReadRange readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x3000, 0x3000, citycon_in_r},
    {0x3001, 0x3001, read_input_port_2_r},
    {0x3002, 0x3002, read_input_port_3_r},
    {0x3007, 0x3007, watchdog_kick_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// Addresses 0x3001 and 0x3002 change meaning with direction: reads return input ports, writes fill
// the sound latches. Video RAM is written through a handler but read back as plain RAM at the same
// addresses.
const WriteRange writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x2000, 0x20FF, citycon_charlookup_w, &citycon_charlookup},
    {0x2800, 0x28FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x3000, citycon_background_w},
    {0x3001, 0x3001, write_sound_latch1_w},
    {0x3002, 0x3002, write_sound_latch2_w},
    {0x3004, 0x3005, MAP_RAM, &citycon_scroll},
    {0x3800, 0x3CFF, palette_ram_rgbx_be_w, &palette_ram},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// There is no address for the latches here. Reading 0x6001 returns data from chip 0, whose I/O
// ports carry them.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x6001, 0x6001, YM2203_data_0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x4000, 0x4000, YM2203_address_1_w},
    {0x4001, 0x4001, YM2203_data_1_w},
    {0x6000, 0x6000, YM2203_address_0_w},
    {0x6001, 0x6001, YM2203_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// SSG 20 with gain 1 (bits 10-11), FM 20.
constexpr int32_t YM_LEVEL = (20 << 16) | (1 << 10) | 20;
// Each handler list starts with chip 0, so that chip alone gets the latch readers; chip 1, at
// 0x4000, is only written.
const YM2203Config ym2203_interface = {
    {2, 1250000, {YM_LEVEL, YM_LEVEL}, {read_sound_latch1_r}, {read_sound_latch2_r}, {}, {}}, {nullptr, nullptr}};

constexpr MachineDescription make_citycon() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2048000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 640000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // A single slice gives no finer interleaving of the CPUs within a frame, so a change that
    // needs a quick reply from the sound CPU would need more slices.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both ends are inclusive, which gives 240 by 224 pixels.
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // Matches the palette RAM: 0x3800-0x3CFF is 1280 bytes, at two bytes a colour.
    m.total_colors = 640;
    m.color_table_len = 640;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = citycon_video_start;
    m.vh_stop = citycon_video_stop;
    m.vh_update = citycon_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

MachineDescription machine_citycon = make_citycon();

using namespace port_templates;

// Inputs are active low, so the default equals the mask. The macro fills bits 0-5 only and leaves
// bits 6 and 7, and the comma after it, to the caller.
#define CITYCON_PLAYER(f)                                                                                       \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | (f)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (f)),                          \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | (f)), bit(0x08, 0x08, IPT_JOYSTICK_LEFT | (f)),                    \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f))

// The order of PORT_START entries fixes the port numbers used by the read map. Port 2 mixes
// switches with the coin input, which is active low, so it idles at 0x80 with default settings.
// Coinage values are not in price order: 0 is one coin a credit, 1 to 3 add credits, and 4 to 7
// raise the price from two coins to five.
const InputPortTemplate input_ports_citycon[] = {
    PORT_START,
    CITYCON_PLAYER(0), bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2),
    PORT_START,
    CITYCON_PLAYER(IPF_PLAYER2), bit(0xC0, 0xC0, IPT_UNUSED),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "Infinite", IPF_CHEAT_ONLY),
    label(0x04, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x08, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Demo Sounds"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    bit(0x80, 0x80, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(2)),
    PORT_START,
    label(0x07, 0x00, "Coinage"), choice(0x07, "5 Coins/1 Credit"), choice(0x06, "4 Coins/1 Credit"),
    choice(0x05, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"), choice(0x02, "1 Coin/3 Credits"), choice(0x03, "1 Coin/4 Credits"),
    label(0x08, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Flip Screen?"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef CITYCON_PLAYER

namespace {

// Arguments come in pairs of file name and checksum, in load order. The tile files fill 0x8000 +
// 0x4000 bytes for the first two planes, then the same again from 0xC000. MEMREGION_GFX4 is not
// marked for disposal, and no decode entry refers to it.
#define CITYCON_ROMS(p0, c0, p1, c1, s0, cs0, ch, cch, sp0, csp0, sp1, csp1, b0, cb0, b1, cb1, b2, cb2, b3, cb3, \
                     m0, cm0, m1, cm1, m2, cm2)                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(p0, 0x4000, 0x4000, c0), ROM_LOAD(p1, 0x8000, 0x8000, c1),          \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(s0, 0x8000, 0x8000, cs0),                                      \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(ch, 0x0000, 0x2000, cch),                   \
        ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(sp0, 0x0000, 0x2000, csp0),                 \
        ROM_LOAD(sp1, 0x2000, 0x2000, csp1), ROM_REGION(0x18000, MEMREGION_GFX3 | MEMREGION_DISPOSE),               \
        ROM_LOAD(b0, 0x00000, 0x8000, cb0), ROM_LOAD(b1, 0x08000, 0x4000, cb1), ROM_LOAD(b2, 0x0C000, 0x8000, cb2), \
        ROM_LOAD(b3, 0x14000, 0x4000, cb3), ROM_REGION(0xE000, MEMREGION_GFX4), ROM_LOAD(m0, 0x0000, 0x8000, cm0),  \
        ROM_LOAD(m1, 0x8000, 0x4000, cm1), ROM_LOAD(m2, 0xC000, 0x2000, cm2), ROM_LIST_END()

const RomModule rom_citycon[] = {
    CITYCON_ROMS("c10", 0xae88b53c, "c11", 0x139eb1aa, "c1", 0x1fad7589, "c4", 0xa6b32fc6, "c12", 0x08eaaccd, "c13",
                 0x1819aafb, "c9", 0x8aeb47e6, "c8", 0x0d7a1eeb, "c6", 0x2246fe9d, "c7", 0xe8b97de9, "c2", 0xf2da4f23,
                 "c3", 0x7ef3ac1b, "c5", 0xc03d8b1b),
};
// The argument must be a string literal, since the names are built by joining literals: "citycona"
// gives "citycona.8a.1", loaded at 0x2000 in the sprite region. A zero checksum stands for one
// that is not known.
#define CITYCON_SCHEME(g)                                                                                            \
    CITYCON_ROMS(g ".81.0", 0, g ".81.1", 0, g ".82.0", 0, g ".89.0", 0, g ".8a.0", 0, g ".8a.1", 0, g ".8b.0", 0, \
                 g ".8b.1", 0, g ".8b.2", 0, g ".8b.3", 0, g ".8c.0", 0, g ".8c.1", 0, g ".8c.2", 0)
const RomModule rom_citycona[] = {CITYCON_SCHEME("citycona")};
const RomModule rom_cruisin[] = {CITYCON_SCHEME("cruisin")};
#undef CITYCON_SCHEME
#undef CITYCON_ROMS

}  // namespace

// A const object has internal linkage by default, so extern is needed for other source files to
// refer to the entry.
extern const GameEntry driver_citycon = {"citycon", &driver_root, "citycon", "City Connection (set 1)", "1985",
                                         "Jaleco", &machine_citycon, input_ports_citycon, nullptr, rom_citycon, 0};
// The parent is set 1, not driver_root, which marks this as a clone; Cruisin is linked the same
// way.
extern const GameEntry driver_citycona = {"citycon", &driver_citycon, "citycona", "City Connection (set 2)", "1985",
                                          "Jaleco", &machine_citycon, input_ports_citycon, nullptr, rom_citycona, 0};
extern const GameEntry driver_cruisin = {"citycon", &driver_citycon, "cruisin", "Cruisin", "1985",
                                         "Jaleco (Kitkorp license)", &machine_citycon, input_ports_citycon, nullptr,
                                         rom_cruisin, 0};
