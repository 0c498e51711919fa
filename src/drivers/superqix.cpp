// The Super Qix board: a 6 MHz Z80 with 16-bit port addresses that reaches
// its palette, its two 4-bit frame buffers and its two AY-3-8910s through the
// port space. No names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/superqix.h"

#include "boardvideo/superqix.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Two game entries share one machine and one input list here and differ in their ROM lists and
// flags. The machine ties memory and port tables to the Z80, and those tables route each access to
// RAM, ROM or a handler. Most inputs arrive through the sound chips' own ports, so the AY setup,
// the port table and the order of the input lists depend on each other. This counter is the state
// shared between interrupt calls, and it sets which kind of interrupt comes next.
int32_t sqix_interrupt_counter = 0;

// The CPU slot asks for six calls a frame, the same as the length of the cycle, so each frame
// starts at the same phase. If you change one six, change the other, or the IRQ and NMI pattern
// will drift from frame to frame.
int32_t sqix_interrupt() {
    // n is the count before the step, so it runs 0 to 5: calls 0 and 1 return vector 0, and calls
    // 2 to 5 go to the NMI generator.
    const int32_t n = sqix_interrupt_counter++;
    if (sqix_interrupt_counter >= 6) sqix_interrupt_counter = 0;
    return n < 2 ? 0 : interrupt_gen_nmi();
}

namespace {

const ReadRange sqix_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// RAM from 0xE000 up is one range for reads but is split for writes, so that tile and colour
// writes pass through handlers and the shared video pointers get their bases. Sprite RAM is the
// first 0x100 bytes.
const WriteRange sqix_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xE000, 0xE0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE100, 0xE7FF, MAP_RAM},
    {0xE800, 0xEBFF, generic_videoram_w, &videoram, &videoram_size},
    {0xEC00, 0xEFFF, generic_colorram_w, &colorram},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};

// Ports need all 16 address bits. Each bitmap window is 0x7000 bytes, which at two pixels a byte
// is 256 x 224 pixels, the size of the visible area.
const PortReadRange sqix_readport[] = {
    {0x0000, 0x00FF, read_palette_ram_r},
    {0x0401, 0x0401, AY8910_data_0_r},
    {0x0405, 0x0405, AY8910_data_1_r},
    {0x0418, 0x0418, read_input_port_4_r},
    {0x0800, 0x77FF, superqix_bitmapram_r},
    {0x8800, 0xF7FF, superqix_bitmapram2_r},
    {},
};
// Each AY takes its register number and data at adjacent ports but is read back at a lower one:
// the first uses 0x0403 and 0x0402 for writes and 0x0401 for reads, and the second sits 4 higher.
const PortWriteRange sqix_writeport[] = {
    {0x0000, 0x00FF, palette_ram_bgri2222_w},
    {0x0402, 0x0402, AY8910_data_0_w},
    {0x0403, 0x0403, AY8910_address_0_w},
    {0x0406, 0x0406, AY8910_data_1_w},
    {0x0407, 0x0407, AY8910_address_1_w},
    {0x0410, 0x0410, superqix_0410_w},
    {0x0800, 0x77FF, superqix_bitmapram_w},
    {0x8800, 0xF7FF, superqix_bitmapram2_w},
    {},
};

// Four bits per pixel, packed.
constexpr GraphicsLayout packed_layout(uint16_t size, uint32_t total) {
    // Offsets are in bits. A 16-pixel element is four 8 x 8 blocks in the order top left, top
    // right, bottom left, bottom right. Pixel x = 9, y = 10 starts at bit (256 + 4) + (512 + 64) =
    // 836.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
        if (size == 16) l.xoffset[8 + i] = 256 + 4 * i, l.yoffset[8 + i] = 512 + 32 * i;
    }
    // 256 bits is 32 bytes for a character and 1024 bits is 128 bytes for a sprite, so 1024
    // characters fill 0x8000 bytes and 512 sprites fill 0x10000.
    l.charincrement = size == 8 ? 256 : 1024;
    return l;
}

constexpr GraphicsLayout char_layout = packed_layout(8, 1024);
constexpr GraphicsLayout sprite_layout = packed_layout(16, 512);

// An entry's position is its element set number: 0 is the first character region, 1 to 4 are the
// 0x8000-byte quarters of the second, and 5 is the sprites. Sixteen colour codes of 16 pens cover
// all 256 colours.
const GraphicsDecodeEntry sqix_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x00000, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0x00000, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0x08000, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0x10000, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0x18000, &char_layout, 0, 16},
    {MEMREGION_GFX3, 0x00000, &sprite_layout, 0, 16},
    {},
};

// Each pair is indexed by chip. The first AY supplies input lists 0 and 1, and the second supplies
// 3 and 2, in that order.
const AY8910Config sqix_ay8910_interface = {
    2, 1500000, {25, 25}, {read_input_port_0_r, read_input_port_3_r}, {read_input_port_1_r, read_input_port_2_r},
    {}, {}};

constexpr MachineDescription make_superqix() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80 | CPU_16BIT_PORTS_FLAG, 6000000, sqix_readmem, sqix_writemem, sqix_readport,
                       sqix_writeport, sqix_interrupt, 6, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = sqix_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    // The game rewrites colours while running, through ports 0x0000 to 0x00FF.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = superqix_video_start;
    m.vh_stop = superqix_video_stop;
    m.vh_update = superqix_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &sqix_ay8910_interface};
    return m;
}

using namespace port_templates;

// The mask doubles as the resting value, so these inputs read 1 until they are active.
#define LOW(m, type) bit(m, m, type)
// Shift 0 gives Coin B in bits 0-1 and shift 2 gives Coin A in bits 2-3. The default has both bits
// set, 1 coin for 1 credit.
#define COINS(shift)                                                                                             \
    label(0x03 << shift, 0x03 << shift, shift ? "Coin A" : "Coin B"), choice(0x02 << shift, "2 Coins/1 Credit"), \
        choice(0x03 << shift, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"),                             \
        choice(0x01 << shift, "1 Coin/2 Credits")

}  // namespace

// The order of the PORT_START blocks fixes the numbers used by the read handlers: lists 0 to 3
// come through the AY chips and list 4 through port 0x0418. The two freeze switches have opposite
// polarity: 0x00 is off in list 1, while 0x20 is off in list 2.
const InputPortTemplate input_ports_superqix[] = {
    PORT_START,
    LOW(0x01, IPT_JOYSTICK_UP | WAY4),
    LOW(0x02, IPT_JOYSTICK_DOWN | WAY4),
    LOW(0x04, IPT_JOYSTICK_LEFT | WAY4),
    LOW(0x08, IPT_JOYSTICK_RIGHT | WAY4),
    LOW(0x10, IPT_BUTTON1),
    LOW(0x20, IPT_UNKNOWN),
    LOW(0x40, IPT_VBLANK),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    LOW(0x01, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2),
    LOW(0x02, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),
    LOW(0x04, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),
    LOW(0x08, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),
    LOW(0x10, IPT_BUTTON1 | IPF_PLAYER2),
    LOW(0x20, IPT_UNKNOWN),
    LOW(0x40, IPT_UNKNOWN),
    label(0x80, 0x00, "Freeze???"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    COINS(0),
    COINS(2),
    label(0x10, 0x00, "Allow Continue"),
    choice(0x10, "No"),
    choice(0x00, "Yes"),
    label(0x20, 0x20, "Freeze"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Flip Screen"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x80, "Cocktail"),

    PORT_START,
    label(0x03, 0x03, "Difficulty"),
    choice(0x02, "Easy"),
    choice(0x03, "Normal"),
    choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Bonus Life"),
    choice(0x08, "20000 50000"),
    choice(0x0C, "30000 100000"),
    choice(0x04, "50000 100000"),
    choice(0x00, "None"),
    label(0x30, 0x30, "Lives"),
    choice(0x20, "2"),
    choice(0x30, "3"),
    choice(0x10, "4"),
    choice(0x00, "5"),
    label(0xC0, 0xC0, "Fill Area"),
    choice(0x80, "70%"),
    choice(0xC0, "75%"),
    choice(0x40, "80%"),
    choice(0x00, "85%"),

    PORT_START,
    LOW(0x01, IPT_COIN1),
    LOW(0x02, IPT_COIN2),
    LOW(0x04, IPT_START1),
    LOW(0x08, IPT_START2),
    LOW(0x10, IPT_UNKNOWN),
    LOW(0x20, IPT_UNKNOWN),
    LOW(0x40, IPT_UNKNOWN),
    LOW(0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef LOW
#undef COINS

MachineDescription machine_superqix = make_superqix();

namespace {

// The fixed program fills 0x0000-0x7FFF, and the second file starts at 0x10000, above the Z80's
// 64K address space.
#define SQIX_ROMS(name)                                                                                         \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x00000, 0x8000, 0),                           \
        ROM_LOAD(name ".81.1", 0x10000, 0x10000, 0), ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),   \
        ROM_LOAD(name ".89.0", 0, 0x8000, 0), ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),         \
        ROM_LOAD(name ".8a.0", 0, 0x20000, 0), ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),        \
        ROM_LOAD(name ".8b.0", 0, 0x10000, 0)

// This set has one more region than the bootleg, a 0x1000-byte file in MEMREGION_USER1.
const RomModule rom_superqix[] = {SQIX_ROMS("superqix"), ROM_REGION(0x1000, MEMREGION_USER1),
                                  ROM_LOAD("superqix.95.0", 0, 0x1000, 0), ROM_LIST_END()};
const RomModule rom_sqixbl[] = {SQIX_ROMS("sqixbl"), ROM_LIST_END()};

#undef SQIX_ROMS

}  // namespace

// The extern gives this const object external linkage, which a namespace-scope const lacks by
// default.
extern const GameEntry driver_superqix = {"superqix", &driver_root, "superqix", "Super Qix", "1987", "Taito",
                                          &machine_superqix, input_ports_superqix, nullptr, rom_superqix,
                                          5 | GAME_BROKEN | GAME_NO_COCKTAIL_FLIP};
// The second field links this set to driver_superqix as its parent.
extern const GameEntry driver_sqixbl = {"superqix", &driver_superqix, "sqixbl", "Super Qix (bootleg)", "1987",
                                        "bootleg", &machine_superqix, input_ports_superqix, nullptr, rom_sqixbl,
                                        5 | GAME_NO_COCKTAIL_FLIP};
