// Kicker board: a 6809 at 1.25 MHz that writes its two SN76496s itself,
// interrupted 16 times a frame (an IRQ at the last call, an NMI at every
// second one while the game enables it), a character layer with a palette
// bank and 24 sprites. Kicker and Shao-Lin's Road. The board has no screen
// flip. No checksums are known for these files; the loader checks their
// names and lengths.
#include "drivers/shaolins.h"

#include "boardvideo/shaolins.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes a 6809 board to the emulator core and supplies its interrupts. The core calls
// shaolins_frame_interrupt 16 times a frame with an index that runs down to 0: index 0 raises the
// IRQ, the eight odd ones raise an NMI while bit 1 of the enable byte is set, and the rest do
// nothing. The write map fills in the pointer to that byte, hence the null test before it is read.
// make_kicker joins the maps, layouts and sound settings into one machine, which both game entries
// share along with the input list.
int32_t shaolins_frame_interrupt() {
    const int index = interrupt_loop_index();
    if (index == 0) return interrupt_gen_irq();
    if ((index & 1) && shaolins_nmi_enable && (*shaolins_nmi_enable & 0x02)) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

namespace {

// The switch banks are input ports 3, 4 and 5 but sit at 0x0500, 0x0600 and 0x0703, apart from
// ports 0 to 2. Reordering input_ports_kicker means changing the handlers here.
const ReadRange kicker_readmem[] = {
    {0x0500, 0x0500, read_input_port_3_r},
    {0x0600, 0x0600, read_input_port_4_r},
    {0x0700, 0x0700, read_input_port_0_r},
    {0x0701, 0x0701, read_input_port_1_r},
    {0x0702, 0x0702, read_input_port_2_r},
    {0x0703, 0x0703, read_input_port_5_r},
    {0x2800, 0x2BFF, MAP_RAM},
    {0x3000, 0x33FF, MAP_RAM},
    {0x3800, 0x3FFF, MAP_RAM},
    {0x4000, 0x5FFF, MAP_ROM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Entries with a pointer publish the address of their RAM, such as the NMI enable byte that the
// interrupt routine tests. Sprite RAM is split from the range at 0x3000 so that spriteram starts
// at 0x3100 and spriteram_size comes to 0x300; merging the two would shift both.
const WriteRange kicker_writemem[] = {
    {0x0000, 0x0000, MAP_RAM, &shaolins_nmi_enable},
    {0x0100, 0x0100, watchdog_kick_w},
    {0x0300, 0x0300, SN76496_data_0_w},
    {0x0400, 0x0400, SN76496_data_1_w},
    {0x0800, 0x0800, MAP_NOP},
    {0x1000, 0x1000, MAP_NOP},
    {0x1800, 0x1800, shaolins_palette_bank_w},
    {0x2000, 0x2000, MAP_RAM, &shaolins_scroll},
    {0x2800, 0x2BFF, MAP_RAM},
    {0x3000, 0x30FF, MAP_RAM},
    {0x3100, 0x33FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3800, 0x3BFF, generic_colorram_w, &colorram},
    {0x3C00, 0x3FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Two bits from each half of the region; four pixels a byte.
constexpr GraphicsLayout kicker_layout(uint16_t size, uint32_t total, uint32_t half_bits) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    // Planes 0 and 1 come from the second half of the region, planes 2 and 3 from the first.
    // Within a byte one plane has bit offsets 0 to 3 and its partner 4 to 7.
    l.planeoffset[0] = half_bits + 4;
    l.planeoffset[1] = half_bits;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // Pixels are stored in strips four wide and eight rows high, 64 bits each. Pixel 5 is the
    // second one of strip 1, at 64 + 1 = 65; pixel 13 of a sprite is at 3 * 64 + 1 = 193.
    for (int q = 0; q < size / 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // The lower half of a sprite follows its four upper strips, 4 * 64 = 256 bits on, so row 9
    // starts at 264. Characters have eight rows and need only the first eight entries.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    // Two strips make a character of 128 bits, eight make a sprite of 512.
    l.charincrement = size == 8 ? 128 : 512;
    return l;
}

// 512 characters of 16 bytes fill 0x2000 bytes, or 65536 bits, the length of one character ROM.
// The sprite figures work the same way: 256 times 64 bytes is 0x4000 bytes, or 131072 bits.
constexpr GraphicsLayout char_layout = kicker_layout(8, 512, 65536);
constexpr GraphicsLayout sprite_layout = kicker_layout(16, 256, 131072);

// Four planes give 16 pens a colour code, so 128 codes take 2048 entries. Characters use 0 to 2047
// and sprites 2048 to 4095, which is why color_table_len is 4096.
const GraphicsDecodeEntry kicker_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 128},
    {MEMREGION_GFX2, 0, &sprite_layout, 2048, 128},
    {},
};

// The order matters: the first clock is for the chip written at 0x0300, the second for the one at
// 0x0400.
const SN76496Config kicker_sn76496_interface = {2, {1536000, 3072000}, {100, 100}};

constexpr MachineDescription make_kicker() {
    MachineDescription m;
    // The count of 16 belongs with shaolins_frame_interrupt. At 60 frames a second it gives 60
    // IRQs and up to 480 NMIs a second.
    m.cpu[0] = CpuSlot{CPU_M6809, 1250000, kicker_readmem, kicker_writemem, nullptr, nullptr, shaolins_frame_interrupt,
                       16, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = kicker_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 4096;
    m.vh_init_palette = shaolins_palette_setup;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = shaolins_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &kicker_sn76496_interface};
    return m;
}

using namespace port_templates;

#define KICKER_PLAYER(p)                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p | WAY4), \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p | WAY4),            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),     \
        bit(0x80, 0x80, IPT_UNKNOWN)

// The default equals the mask, so these switches start at Off and read 0 when turned on.
#define KICKER_SWITCH(mask, name) label(mask, mask, name), choice(mask, "Off"), choice(0x00, "On")

}  // namespace

const InputPortTemplate input_ports_kicker[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    KICKER_PLAYER(IPF_PLAYER1),
    KICKER_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "30000 70000"),
    choice(0x10, "40000 80000"),
    choice(0x08, "40000"),
    choice(0x00, "50000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Medium"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    KICKER_SWITCH(0x01, "Flip Screen"),
    KICKER_SWITCH(0x02, "Unknown DSW2 2"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    KICKER_SWITCH(0x08, "Unknown DSW2 4"),
    KICKER_SWITCH(0x10, "Unknown DSW2 5"),
    KICKER_SWITCH(0x20, "Unknown DSW2 6"),
    KICKER_SWITCH(0x40, "Unknown DSW2 7"),
    KICKER_SWITCH(0x80, "Unknown DSW2 8"),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),
    LIST_END,
};

#undef KICKER_PLAYER
#undef KICKER_SWITCH

MachineDescription machine_kicker = make_kicker();

namespace {

// The two sets differ only in the character ROMs, c1 and c2. kikrd11.bin has to end at 0xFFFF,
// since the 6809 takes its reset and interrupt vectors from the top 16 bytes.
#define KICKER_SET(c1, c2)                                                                                   \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("kikrd8.bin", 0x6000, 0x2000, 0),                          \
        ROM_LOAD("kikrd9.bin", 0x8000, 0x4000, 0), ROM_LOAD("kikrd11.bin", 0xC000, 0x4000, 0),               \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(c1, 0x0000, 0x2000, 0),             \
        ROM_LOAD(c2, 0x2000, 0x2000, 0), ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE),             \
        ROM_LOAD("kikrh14.bin", 0x0000, 0x4000, 0), ROM_LOAD("kikrh13.bin", 0x4000, 0x4000, 0),              \
        ROM_REGION(0x0500, MEMREGION_PROMS), ROM_LOAD("kicker.a12", 0x0000, 0x0100, 0),                      \
        ROM_LOAD("kicker.a13", 0x0100, 0x0100, 0), ROM_LOAD("kicker.a14", 0x0200, 0x0100, 0),                \
        ROM_LOAD("kicker.b8", 0x0300, 0x0100, 0), ROM_LOAD("kicker.f16", 0x0400, 0x0100, 0)

const RomModule rom_kicker[] = {KICKER_SET("kikra10.bin", "kikra11.bin"), ROM_LIST_END()};
const RomModule rom_shaolins[] = {KICKER_SET("shaolins.6", "shaolins.7"), ROM_LIST_END()};

#undef KICKER_SET

}  // namespace

extern const GameEntry driver_kicker = {"shaolins", &driver_root, "kicker", "Kicker", "1985", "Konami",
                                        &machine_kicker, input_ports_kicker, nullptr, rom_kicker, 5};
// Takes the address of driver_kicker as its parent, so that entry must be declared first.
extern const GameEntry driver_shaolins = {"shaolins", &driver_kicker, "shaolins", "Shao-Lin's Road", "1985", "Konami",
                                          &machine_kicker, input_ports_kicker, nullptr, rom_shaolins, 5};
