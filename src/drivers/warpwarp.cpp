// The Warp Warp board family: an 8080 at 2.048 MHz with an IRQ each frame,
// inputs read one bit per address, the 34-column character video with a
// ball, and the two-voice decaying sound.
#include "drivers/warpwarp.h"

#include "boardsound/warpwarp.h"
#include "boardvideo/warpwarp.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Two machines and five games come from one set of macros and builders, differing in memory
// addresses, controls and ROMs. The program reads switches a bit at a time: the low three bits of
// the offset pick a bit of the port, and the result is 0 or 1, so offset 6 from the input base
// returns the cabinet switch. The direction control is read as a whole value instead, straight
// from port 2 on one machine and through warpwarp_stick_r on the other. Both decode their graphics
// from the ROM at 0x4800, which the CPU can read too.
uint32_t warpwarp_sw_r(uint32_t offset) { return (read_input_port(0) >> (offset & 7)) & 1; }
// The same scheme for the option switches on port 1: a setting two bits wide, such as Lives in
// bits 2 and 3, takes reads at offsets 2 and 3 to collect.
uint32_t warpwarp_dsw_r(uint32_t offset) { return (read_input_port(1) >> (offset & 7)) & 1; }

// Turns four direction bits into the single number the program expects. The first set bit wins, in
// the order down, up, left, right, so down and right held together give 23, and 255 means that
// nothing is held.
uint32_t warpwarp_stick_r(uint32_t) {
    const uint32_t p = read_input_port(2);
    if (p & 1) return 23;
    if (p & 2) return 63;
    if (p & 4) return 111;
    if (p & 8) return 167;
    return 255;
}

namespace {

// The map covers three addresses, so the offset is already a lamp number from 0 to 2. The data
// byte is passed on whole, with no bit picked out.
void warpwarp_led_w(uint32_t offset, uint32_t data) {
    host_led_set(static_cast<int32_t>(offset), static_cast<int32_t>(data));
}

// Builds the read and write maps of one machine from the last ROM address, the start of the 1 KB
// work RAM, the input and output base and the handler for port 2. Addresses at the base mean
// different things by direction: reading base + 0 returns a switch, while writing it sets the
// first of two ball bytes. The prefix names both tables, and make_machine receives them further
// down.
#define WARPWARP_MAPS(prefix, rom_end, ram, base, port2)                              \
    const ReadRange prefix##_readmem[] = {                                            \
        {0x0000, rom_end, MAP_ROM},                                                   \
        {ram, ram + 0x3FF, MAP_RAM},                                                  \
        {0x4000, 0x47FF, MAP_RAM},                                                    \
        {0x4800, 0x4FFF, MAP_ROM},                                                    \
        {base + 0x00, base + 0x07, warpwarp_sw_r},                                    \
        {base + 0x10, base + 0x10, port2},                                            \
        {base + 0x20, base + 0x27, warpwarp_dsw_r},                                   \
        {},                                                                           \
    };                                                                                \
    const WriteRange prefix##_writemem[] = {                                          \
        {0x0000, rom_end, MAP_ROM},                                                   \
        {ram, ram + 0x3FF, MAP_RAM},                                                  \
        {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},              \
        {0x4400, 0x47FF, generic_colorram_w, &colorram},                              \
        {0x4800, 0x4FFF, MAP_ROM},                                                    \
        {base + 0x00, base + 0x01, MAP_RAM, &warpwarp_ball},                          \
        {base + 0x02, base + 0x02, warpwarp_effect_w},                                \
        {base + 0x03, base + 0x03, watchdog_kick_w},                                  \
        {base + 0x10, base + 0x10, warpwarp_music_pitch_w},                           \
        {base + 0x20, base + 0x20, warpwarp_music_mode_w},                            \
        {base + 0x30, base + 0x32, warpwarp_led_w},                                   \
        {base + 0x35, base + 0x35, coin_meter_w},                                     \
        {},                                                                           \
    };
// With a base of 0x6000 the switches are at 0x6000-0x6007, the control at 0x6010 and the options
// at 0x6020-0x6027. This machine returns port 2 unchanged because it holds a paddle position,
// whereas the next one has a joystick that needs translating.
WARPWARP_MAPS(bombbee, 0x1FFF, 0x2000, 0x6000, read_input_port_2_r)
WARPWARP_MAPS(warpwarp, 0x37FF, 0x8000, 0xC000, warpwarp_stick_r)
#undef WARPWARP_MAPS

constexpr GraphicsLayout make_charlayout() {
    // One plane of 8 x 8 pixels takes 8 bytes, so 256 characters fill the 0x800 bytes at
    // 0x4800-0x4FFF exactly.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 64;
    return l;
}

// A sprite is four consecutive characters: top left, top right, bottom left and bottom right.
// Sprite 5 therefore uses the same bytes as characters 20 to 23, and the 64 sprites cover the same
// 0x800 bytes as the 256 characters.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 64;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        // The right half lies one character, or 64 bits, further on.
        l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i;
        // The lower half lies two characters, or 128 bits, further on. The pixel at x = 9, y = 10
        // is at bit 65 + 144 = 209, inside the fourth character, which starts at 192.
        l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();

// Both entries read the same bytes of the CPU region, once as characters and once as sprites. That
// region carries no dispose flag in the ROM lists, since the program still needs it after
// decoding. With one plane, 256 codes of two colours give the 512 entries of the colour table.
const GraphicsDecodeEntry warpwarp_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_CPU1), 0x4800, &charlayout, 0, 256},
    {static_cast<int>(MEMREGION_CPU1), 0x4800, &spritelayout, 0, 256},
    {},
};

// The two machines differ in nothing but the maps passed in, so a change to timing, screen or
// sound here affects all five games.
constexpr MachineDescription make_machine(const ReadRange* reads, const WriteRange* writes) {
    MachineDescription m;
    // One interrupt a frame leaves about 34,133 cycles of the 2.048 MHz clock between two of them.
    m.cpu[0] = CpuSlot{CPU_8080, 2048000, reads, writes, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    // 34 columns of 8 pixels make 272, wider than the usual 32 columns of 256.
    m.screen_width = 272;
    m.screen_height = 256;
    // The bounds are inclusive, so 224 lines, or 28 character rows, are shown.
    m.visible_area = {0, 271, 16, 239};
    m.gfxdecodeinfo = warpwarp_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 512;
    m.vh_init_palette = warpwarp_palette_init;
    m.video_attributes = 0x2;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = warpwarp_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &warpwarp_custom_interface};
    return m;
}

}  // namespace

// Bomb Bee and Cutie Q both run on this machine; the three Warp Warp sets use the next one.
MachineDescription machine_bombbee = make_machine(bombbee_readmem, bombbee_writemem);
MachineDescription machine_warpwarp = make_machine(warpwarp_readmem, warpwarp_writemem);

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// Port 0, common to all the games. Every default equals its mask, so the port rests at 0xFF and a
// pressed button reads 0. The place of each bit is also its address offset in warpwarp_sw_r, so
// moving a bit moves the address where the program finds it.
#define WARPWARP_IN0                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_BUTTON1 | IPF_PLAYER2),                      \
        bit(0x04, 0x04, IPT_START1), bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_BUTTON1),              \
        label(0x20, 0x20, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x20, "Off"),       \
        choice(0x00, "On"), label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"), \
        bit(0x80, 0x80, IPT_COIN2)
// Bit 7 is left out on purpose of the shared part, because its meaning differs by set: the list
// that uses this macro must describe it next, before another port begins. The bits given here
// default to 0x05.
#define WARPWARP_IN1                                                                                         \
    PORT_START, label(0x03, 0x01, "Coinage"), choice(0x03, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"), \
        choice(0x02, "1 Coin/2 Credits"), choice(0x00, "Free Play"), label(0x0C, 0x04, "Lives"),             \
        choice(0x00, "2"), choice(0x04, "3"), choice(0x08, "4"), choice(0x0C, "5"),                          \
        label(0x30, 0x00, "Bonus Life"), choice(0x00, "8000 30000"), choice(0x10, "10000 40000"),            \
        choice(0x20, "15000 60000"), choice(0x30, "None"), label(0x40, 0x00, "Demo Sounds"),                 \
        choice(0x40, "Off"), choice(0x00, "On")
// Unlike port 0 these bits rest at 0 and go to 1 when pressed, which is what warpwarp_stick_r
// tests for. The order of the bits also sets which direction wins.
#define WARPWARP_IN2                                                                                         \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_DOWN | WAY4), bit(0x02, 0x00, IPT_JOYSTICK_UP | WAY4),          \
        bit(0x04, 0x00, IPT_JOYSTICK_LEFT | WAY4), bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | WAY4),               \
        bit(0xF0, 0x00, IPT_UNUSED)
// Ends with the Bonus Life label and none of its choices, so the list using it must continue at
// once with the eight values from 0x00 to 0xE0 in steps of 0x20.
#define BOMBBEE_IN1_HEAD                                                                                     \
    PORT_START, label(0x03, 0x03, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"), \
        choice(0x01, "1 Coin/2 Credits"), choice(0x00, "Free Play"), label(0x0C, 0x00, "Lives"),             \
        choice(0x00, "3"), choice(0x04, "4"), choice(0x0C, "5"), label(0x10, 0x00, "Unknown"),               \
        choice(0x10, "Off"), choice(0x00, "On"), label(0xE0, 0x00, "Bonus Life")
// The second entry extends the paddle entry before it with sensitivity and key step, so the two
// must stay together. The paddle starts at 0x80.
#define BOMBBEE_PADDLE                                                                                       \
    PORT_START, bit(0xFF, 0x80, IPT_PADDLE | IPF_REVERSE_DIRECTION),                                         \
        {0x14, 0xAC, IPT_KEYS_FOLLOW | ipf_sensitivity(30) | ipf_key_step(8), nullptr}

const InputPortTemplate input_ports_warpwarp[] = {
    WARPWARP_IN0, WARPWARP_IN1,
    label(0x80, 0x80, "Level Selection", IPF_CHEAT_ONLY), choice(0x80, "Off"), choice(0x00, "On"),
    WARPWARP_IN2, LIST_END,
};

// Bit 7 selects the high score initials here and defaults to 0, so port 1 starts at 0x05, against
// 0x85 in the list above.
const InputPortTemplate input_ports_warpwarr[] = {
    WARPWARP_IN0, WARPWARP_IN1,
    label(0x80, 0x00, "High Score Initials"), choice(0x80, "No"), choice(0x00, "Yes"),
    WARPWARP_IN2, LIST_END,
};

const InputPortTemplate input_ports_bombbee[] = {
    WARPWARP_IN0, BOMBBEE_IN1_HEAD,
    choice(0x00, "50000"), choice(0x20, "60000"), choice(0x40, "70000"), choice(0x60, "80000"),
    choice(0x80, "100000"), choice(0xA0, "120000"), choice(0xC0, "150000"), choice(0xE0, "None"),
    BOMBBEE_PADDLE, LIST_END,
};

// Differs from the Bomb Bee list only in the bonus scores from 0x40 upwards: that setting means
// 80000 here and 70000 there.
const InputPortTemplate input_ports_cutieq[] = {
    WARPWARP_IN0, BOMBBEE_IN1_HEAD,
    choice(0x00, "50000"), choice(0x20, "60000"), choice(0x40, "80000"), choice(0x60, "100000"),
    choice(0x80, "120000"), choice(0xA0, "150000"), choice(0xC0, "200000"), choice(0xE0, "None"),
    BOMBBEE_PADDLE, LIST_END,
};

#undef WARPWARP_IN0
#undef WARPWARP_IN1
#undef WARPWARP_IN2
#undef BOMBBEE_IN1_HEAD
#undef BOMBBEE_PADDLE

// ---------------------------------------------------------------------------
// ROM lists and entries

namespace {

// The first file fills the mapped 0x0000-0x1FFF. The second holds the graphics and must sit at
// 0x4800, where the decode table looks for them.
const RomModule rom_bombbee[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("bombbee.1k", 0x0000, 0x2000, 0x9F8CD7AF),
    ROM_LOAD("bombbee.4c", 0x4800, 0x0800, 0x5F37D569),
    ROM_LIST_END(),
};
const RomModule rom_cutieq[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cutieq.1k", 0x0000, 0x2000, 0x6486CDCA),
    ROM_LOAD("cutieq.4c", 0x4800, 0x0800, 0x0E1618C9),
    ROM_LIST_END(),
};
// Takes five pairs of file name and checksum. Three files of 0x1000 bytes and one of 0x800 end at
// 0x37FF, the last ROM address given to the warpwarp map, and the fifth is the graphics at 0x4800.
#define WARPWARP_ROMS(name, n1, c1, n2, c2, n3, c3, n4, c4, n5, c5) \
    const RomModule name[] = {                                        \
        ROM_REGION(0x10000, MEMREGION_CPU1),                          \
        ROM_LOAD(n1, 0x0000, 0x1000, c1),                             \
        ROM_LOAD(n2, 0x1000, 0x1000, c2),                             \
        ROM_LOAD(n3, 0x2000, 0x1000, c3),                             \
        ROM_LOAD(n4, 0x3000, 0x0800, c4),                             \
        ROM_LOAD(n5, 0x4800, 0x0800, c5),                             \
        ROM_LIST_END(),                                               \
    };
// The two Rock-ola lists share four files and differ only in the one loaded at 0x3000.
WARPWARP_ROMS(rom_warpwarp, "g-n9601n.2r", 0xF5262F38, "g-09602n.2m", 0xDE8355DD, "g-09603n.1p", 0xBDD1DEC5,
              "g-09613n.1t", 0xAF3D77EF, "g-9611n.4c", 0x380994C8)
WARPWARP_ROMS(rom_warpwarr, "g-09601.2r", 0x916FFA35, "g-09602.2m", 0x398BB87B, "g-09603.1p", 0x6B962FC4,
              "g-09613.1t", 0x60A67E76, "g-9611.4c", 0x00E6A326)
WARPWARP_ROMS(rom_warpwar2, "g-09601.2r", 0x916FFA35, "g-09602.2m", 0x398BB87B, "g-09603.1p", 0x6B962FC4,
              "g-09612.1t", 0xB91E9E79, "g-9611.4c", 0x00E6A326)
#undef WARPWARP_ROMS

}  // namespace

// The short name is used three times: as text, in the name of the entry and in that of its ROM
// list, so a rom_ list with the same ending must exist. The macro takes the address of the machine
// itself, so callers pass the plain object.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports)                                              \
    extern const GameEntry driver_##name = {"warpwarp", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom_##name, 0x205};

// Cutie Q uses the Bomb Bee machine but is listed as a game in its own right under driver_root.
// The Rock-ola sets name driver_warpwarp as parent, so its line has to come before theirs.
VORN_GAME(&driver_root, bombbee, "Bomb Bee", "1979", "Namco", machine_bombbee, input_ports_bombbee)
VORN_GAME(&driver_root, cutieq, "Cutie Q", "1979", "Namco", machine_bombbee, input_ports_cutieq)
VORN_GAME(&driver_root, warpwarp, "Warp & Warp", "1981", "Namco", machine_warpwarp, input_ports_warpwarp)
VORN_GAME(&driver_warpwarp, warpwarr, "Warp Warp (Rock-ola set 1)", "1981", "[Namco] (Rock-ola license)",
          machine_warpwarp, input_ports_warpwarr)
VORN_GAME(&driver_warpwarp, warpwar2, "Warp Warp (Rock-ola set 2)", "1981", "[Namco] (Rock-ola license)",
          machine_warpwarp, input_ports_warpwarr)

#undef VORN_GAME
