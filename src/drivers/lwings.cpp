// The Capcom Legendary Wings board family: Legendary Wings and Section Z,
// Trojan, and Avengers (the Trojan board with another interrupt scheme and
// sprite orientation). A main Z80 at 4 MHz with a 16 KB ROM bank and a
// palette in RAM, a sound Z80 at 3 MHz with two YM2203s; Trojan and Avengers
// add a far background from a ROM tile map and an ADPCM voice. Game entries,
// machines, maps, graphics layouts, ROM lists and input ports.
#include "drivers/lwings.h"

#include "boardvideo/lwings.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Trojan and Avengers use this map too, since make_trojan replaces only the write map. Reads at
// 8000-BFFF depend on the bank chosen through F80E. F808 to F80C return inputs, although writes to
// these addresses go to other registers.
const ReadRange lwings_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xF7FF, MAP_RAM},
    {0xF808, 0xF808, read_input_port_0_r},
    {0xF809, 0xF809, read_input_port_1_r},
    {0xF80A, 0xF80A, read_input_port_2_r},
    {0xF80B, 0xF80B, read_input_port_3_r},
    {0xF80C, 0xF80C, read_input_port_4_r},
    {0xF80D, 0xF80D, lwings_counter_r},
    {},
};

// A colour is split over two blocks: colour n has one byte at F000 + n and the other at F400 + n,
// each with its own handler, which makes room for 0x400 colours. F800-F805 bind the trojan
// pointers on this board as well, while the lwings scroll pointers are bound to F808-F80B.
const WriteRange lwings_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDDFF, MAP_RAM},
    {0xDE00, 0xDFFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE000, 0xE3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE400, 0xE7FF, generic_colorram_w, &colorram},
    {0xE800, 0xEBFF, lwings_bgvideoram_w, &lwings_bgvideoram, &lwings_bgvideoram_size},
    {0xEC00, 0xEFFF, lwings_bgcolorram_w, &lwings_bgcolorram},
    {0xF000, 0xF3FF, palette_ram_rgbx_hi_w, &palette_ram_upper},
    {0xF400, 0xF7FF, palette_ram_rgbx_lo_w, &palette_ram},
    {0xF800, 0xF801, MAP_RAM, &trojan_scroll_x},
    {0xF802, 0xF803, MAP_RAM, &trojan_scroll_y},
    {0xF804, 0xF804, MAP_RAM, &trojan_bg2_scrollx},
    {0xF805, 0xF805, MAP_RAM, &trojan_bg2_image},
    {0xF808, 0xF809, MAP_RAM, &lwings_scroll_x},
    {0xF80A, 0xF80B, MAP_RAM, &lwings_scroll_y},
    {0xF80C, 0xF80C, write_sound_latch1_w},
    {0xF80D, 0xF80D, MAP_NOP},  // no watchdog: a program that stops writing here runs on
    {0xF80E, 0xF80E, lwings_bankswitch_w},
    {},
};

// Against the Legendary Wings map, sprite RAM shrinks from 0x200 to 0x180 bytes; the rest up to
// DFFF is plain RAM outside spriteram_size. The F808-F80B scroll rows are gone, and sound commands
// pass through trojan_sound_cmd_w instead of going straight to latch 1.
const WriteRange trojan_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDDFF, MAP_RAM},
    {0xDE00, 0xDF7F, MAP_RAM, &spriteram, &spriteram_size},
    {0xDF80, 0xDFFF, MAP_RAM},
    {0xE000, 0xE3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE400, 0xE7FF, generic_colorram_w, &colorram},
    {0xE800, 0xEBFF, lwings_bgvideoram_w, &lwings_bgvideoram, &lwings_bgvideoram_size},
    {0xEC00, 0xEFFF, lwings_bgcolorram_w, &lwings_bgcolorram},
    {0xF000, 0xF3FF, palette_ram_rgbx_hi_w, &palette_ram_upper},
    {0xF400, 0xF7FF, palette_ram_rgbx_lo_w, &palette_ram},
    {0xF800, 0xF801, MAP_RAM, &trojan_scroll_x},
    {0xF802, 0xF803, MAP_RAM, &trojan_scroll_y},
    {0xF804, 0xF804, MAP_RAM, &trojan_bg2_scrollx},
    {0xF805, 0xF805, MAP_RAM, &trojan_bg2_image},
    {0xF809, 0xF809, trojan_ignored_w},
    {0xF80C, 0xF80C, trojan_sound_cmd_w},
    {0xF80D, 0xF80D, MAP_NOP},  // no watchdog: a program that stops writing here runs on
    {0xF80E, 0xF80E, lwings_bankswitch_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, read_sound_latch1_r},
    {0xE006, 0xE006, MAP_RAM},
    {0x0000, 0x7FFF, MAP_ROM},
    {},
};

// For each chip the register number goes to the even address first, then the value to the odd one;
// the second chip follows at E002. E006 is an ordinary byte of RAM that can be read back.
const WriteRange sound_writemem[] = {
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, YM2203_address_0_w},
    {0xE001, 0xE001, YM2203_data_0_w},
    {0xE002, 0xE002, YM2203_address_1_w},
    {0xE003, 0xE003, YM2203_data_1_w},
    {0xE006, 0xE006, MAP_RAM},
    {0x0000, 0x7FFF, MAP_ROM},
    {},
};

// A character is 16 bytes, two per row, and 1024 of them fill the 0x4000 bytes of GFX1. Each byte
// holds four pixels with one plane in each nibble, so pixel 5 is at 8 + 1 = 9 and its second plane
// at 13.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = (i < 4 ? 0 : 8) + i % 4;
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 128;
    return l;
}
// One plane is 2048 tiles of 32 bytes, 0x10000 bytes or 524288 bits, so four planes fill the
// 0x40000 bytes of GFX2 exactly. The tile count and the plane step have to change together.
constexpr GraphicsLayout make_tilelayout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 2048, l.planes = 4;
    // The planes are taken last first: p = 0 starts at bit 1572864 (byte 0x30000), p = 3 at 0. Two
    // files of 0x8000 bytes make up one plane.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = (3 - p) * 524288;
    for (uint32_t i = 0; i < 16; i++) {
        // The left 8 columns of all 16 rows come first, in 16 bytes, then the right 8: pixel (8,
        // 0) is at bit 128.
        l.xoffset[i] = (i < 8 ? 0 : 128) + i % 8;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 256;
    return l;
}
// Sprites and far-background tiles: two nibble pairs side by side.
constexpr GraphicsLayout make_spritelayout(uint32_t total, uint32_t p0, uint32_t p1, uint32_t p2, uint32_t p3) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    // Two planes share the nibbles of a byte in one half of the region, the other two those of the
    // matching byte in the other half. The larger offsets must therefore equal total * 512 bits,
    // give or take the nibble step of 4.
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = p2, l.planeoffset[3] = p3;
    for (uint32_t i = 0; i < 16; i++) {
        // Four pixels per byte, two bytes per row, and the right 8 columns 32 bytes after the left
        // ones. For x = 13 this is 256 + 8 + 1 = 265.
        l.xoffset[i] = (i / 8) * 256 + ((i / 4) % 2) * 8 + i % 4;
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout tilelayout = make_tilelayout();
// 1024 sprites of 64 bytes are 0x10000 bytes, half of this board's GFX3, hence 524288 bits; the
// added 4 selects the other nibble. Trojan has twice the sprites and so twice the step.
constexpr GraphicsLayout lwings_spritelayout = make_spritelayout(1024, 524292, 524288, 4, 0);
constexpr GraphicsLayout trojan_spritelayout = make_spritelayout(2048, 1048580, 1048576, 4, 0);
// 512 tiles of 64 bytes are 0x8000 bytes or 262144 bits, half of GFX4. The nibbles of each byte
// are taken in the opposite order to the sprites.
constexpr GraphicsLayout far_tilelayout = make_spritelayout(512, 262144, 262148, 0, 4);

// Characters have 4 colours per set, tiles and sprites 16. That gives tiles 0 to 127, sprites 384
// to 511 and characters 512 to 575, without overlap.
const GraphicsDecodeEntry lwings_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX3), 0, &lwings_spritelayout, 384, 8},
    {},
};
// The palette is divided anew to make room for a fourth set: far tiles 0 to 127, near tiles 256 to
// 383, sprites 640 to 767, characters 768 to 831. The far tiles need GFX4, which only TROJAN_ROMS
// creates.
const GraphicsDecodeEntry trojan_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 256, 8},
    {static_cast<int>(MEMREGION_GFX3), 0, &trojan_spritelayout, 640, 8},
    {static_cast<int>(MEMREGION_GFX4), 0, &far_tilelayout, 0, 8},
    {},
};

// No interrupt callback is installed, so the sound CPU depends on the fixed interrupts in its own
// slot.
const YM2203Config ym2203_interface = {{2, 1500000, {0x000A0014, 0x000A0014}, {}, {}, {}, {}}, {nullptr}};
const ADPCMConfig trojan_adpcm = {1, 4000, static_cast<int32_t>(MEMREGION_CPU3), trojan_adpcm_init, {255}};
const ADPCMConfig avengers_adpcm = {1, 4000, static_cast<int32_t>(MEMREGION_CPU3), avengers_adpcm_init, {255}};

// Also the starting point of make_trojan, so a field set here reaches all three machines unless
// that function overwrites it.
constexpr MachineDescription make_lwings() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, lwings_readmem, lwings_writemem, nullptr, nullptr, lwings_vblank_interrupt,
                       1, nullptr, 0, nullptr};
    // Four IRQs per frame at 60 frames make 240 per second. Whatever the sound program times by
    // counting interrupts changes speed with this number.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.init_machine = lwings_machine_init;
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = lwings_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = lwings_video_start;
    m.vh_stop = lwings_video_stop;
    m.vh_update = lwings_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

// Starts from a complete Legendary Wings machine and replaces what differs. Read map, CPU clocks,
// the whole sound CPU, screen size, colour counts and sound[0] are inherited, so a change meant
// for Legendary Wings alone has to be undone here.
constexpr MachineDescription make_trojan(bool avengers) {
    MachineDescription m = make_lwings();
    m.cpu[0].write_map = trojan_writemem;
    // Trojan keeps the Legendary Wings interrupts (the vblank NMI under F80E
    // bit 3) and the machine init that turns it off; Avengers has its own.
    if (avengers) {
        m.init_machine = nullptr;
        m.cpu[0].vblank_interrupt = avengers_interrupt;
        m.cpu[0].vblank_interrupts_per_frame = 2;
    }
    m.vblank_duration = 2500;
    m.gfxdecodeinfo = trojan_gfxdecodeinfo;
    // The assignment replaces the inherited flags, so VIDEO_MODIFIES_PALETTE has to be repeated
    // beside the new one.
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    // Only the start function depends on the game; stop and draw are common, so they have to work
    // with what either start sets up.
    m.vh_start = avengers ? avengers_video_start : trojan_video_start;
    m.vh_stop = trojan_video_stop;
    m.vh_update = trojan_draw_screen;
    m.sound[1] = SoundSlot{SOUND_ADPCM, avengers ? &avengers_adpcm : &trojan_adpcm};
    return m;
}

}  // namespace

MachineDescription machine_lwings = make_lwings();
MachineDescription machine_trojan = make_trojan(false);
MachineDescription machine_avengers = make_trojan(true);

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Unpressed inputs read 1. The pl flag is ored into the stick and button types; 0 stands for
// player 1.
#define LW_PLAYER(pl)                                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),      \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, IPT_UNKNOWN)
// Produces ports 0 to 2, so the next PORT_START in a list becomes port 3, read at F80B, and the
// one after it port 4, read at F80C. Each list therefore goes on with exactly two more ports.
#define LW_PORTS_0_2                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),     \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),           \
        bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2), LW_PLAYER(0), LW_PLAYER(P2)
#define OFF_ON(mask, def, name) label(mask, def, name), choice(mask, "Off"), choice(0x00, "On")
// Opens a port but fills only bits 0 to 4; the list that uses it has to supply the 0xE0 bits
// before the next PORT_START. One list puts three unknown switches there, the other a starting
// level.
#define TROJAN_DSW1_LOW                                                                                     \
    PORT_START, label(0x03, 0x00, "Cabinet"), choice(0x00, "Upright 1 Player"),                             \
        choice(0x02, "Upright 2 Players"), choice(0x03, "Cocktail"), label(0x1C, 0x1C, "Bonus Life"),     \
        choice(0x10, "20000 60000"), choice(0x0C, "20000 70000"), choice(0x08, "20000 80000"),             \
        choice(0x1C, "30000 60000"), choice(0x18, "30000 70000"), choice(0x14, "30000 80000"),             \
        choice(0x04, "40000 80000"), choice(0x00, "None")
#define TROJAN_DSW2                                                                                         \
    PORT_START, label(0x03, 0x03, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"), \
        choice(0x02, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"), label(0x0C, 0x0C, "Coin B"),      \
        choice(0x00, "4 Coins/1 Credit"), choice(0x04, "3 Coins/1 Credit"), choice(0x08, "2 Coins/1 Credit"), \
        choice(0x0C, "1 Coin/1 Credit"), label(0x30, 0x30, "Lives"), choice(0x20, "2"), choice(0x30, "3"),   \
        choice(0x10, "4"), choice(0x00, "5"), OFF_ON(0x40, 0x40, "Flip Screen?"),                            \
        label(0x80, 0x80, "Allow Continue"), choice(0x00, "No"), choice(0x80, "Yes")

// The codes don't follow the numbers they stand for: in the lives field 0x0C is 3, 0x04 is 4, 0x08
// is 5 and 0x00 is 6. Coin B has bits 4 and 5 here and Coin A bits 6 and 7; Section Z has them the
// other way round.
const InputPortTemplate input_ports_lwings[] = {
    LW_PORTS_0_2,
    PORT_START,
    label(0x03, 0x03, "Unknown 1/2"), choice(0x00, "0"), choice(0x01, "1"), choice(0x02, "2"), choice(0x03, "3"),
    label(0x0C, 0x0C, "Lives"), choice(0x0C, "3"), choice(0x04, "4"), choice(0x08, "5"), choice(0x00, "6"),
    label(0x30, 0x30, "Coin B"), choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),
    label(0xC0, 0xC0, "Coin A"), choice(0xC0, "1 Coin/1 Credit"), choice(0x00, "2 Coins/4 Credits"),
    choice(0x40, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"),
    PORT_START,
    label(0x01, 0x01, "Unknown"), choice(0x00, "0"), choice(0x01, "1"),
    label(0x06, 0x06, "Difficulty?"), choice(0x02, "Easy?"), choice(0x06, "Normal?"), choice(0x04, "Difficult?"),
    choice(0x00, "Very Difficult?"),
    label(0x08, 0x08, "Demo Sounds"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x10, "Allow Continue"), choice(0x00, "No"), choice(0x10, "Yes"),
    label(0xE0, 0xE0, "Bonus Life"), choice(0xE0, "20000 50000"), choice(0x60, "20000 60000"),
    choice(0xA0, "20000 70000"), choice(0x20, "30000 60000"), choice(0xC0, "30000 70000"),
    choice(0x40, "30000 80000"), choice(0x80, "40000 100000"), choice(0x00, "None"),
    LIST_END,
};

// Section Z runs on the same machine but gives the switches other meanings, hence its own list.
// The keys() entry after the label puts service mode on F2. Port 4 defaults to 0x3F, because the
// cabinet field starts at 0.
const InputPortTemplate input_ports_sectionz[] = {
    LW_PORTS_0_2,
    PORT_START,
    label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x01, "Off"), choice(0x00, "On"),
    OFF_ON(0x02, 0x02, "Flip Screen"),
    label(0x0C, 0x0C, "Lives"), choice(0x04, "2"), choice(0x0C, "3"), choice(0x08, "4"), choice(0x00, "5"),
    label(0x30, 0x30, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),
    label(0xC0, 0xC0, "Coin B"), choice(0x00, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"),
    choice(0x40, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"),
    PORT_START,
    label(0x01, 0x01, "Allow Continue"), choice(0x00, "No"), choice(0x01, "Yes"),
    label(0x06, 0x06, "Difficulty"), choice(0x02, "Easy"), choice(0x06, "Normal"), choice(0x04, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x38, 0x38, "Bonus Life"), choice(0x38, "20000 50000"), choice(0x18, "20000 60000"),
    choice(0x28, "20000 70000"), choice(0x08, "30000 60000"), choice(0x30, "30000 70000"),
    choice(0x10, "30000 80000"), choice(0x20, "40000 100000"), choice(0x00, "None"),
    label(0xC0, 0x00, "Cabinet"), choice(0x00, "Upright One Player"), choice(0x40, "Upright Two Players"),
    choice(0xC0, "Cocktail"),
    LIST_END,
};

const InputPortTemplate input_ports_trojan[] = {
    LW_PORTS_0_2,
    TROJAN_DSW1_LOW,
    OFF_ON(0x20, 0x20, "Unknown"), OFF_ON(0x40, 0x40, "Unknown"), OFF_ON(0x80, 0x80, "Unknown"),
    TROJAN_DSW2,
    LIST_END,
};

// Shared by trojanr and trojanj. Level n is 0xE0 - (n - 1) * 0x20, so level 1 is 0xE0 and level 6
// is 0x40.
const InputPortTemplate input_ports_trojanls[] = {
    LW_PORTS_0_2,
    TROJAN_DSW1_LOW,
    label(0xE0, 0xE0, "Starting Level"), choice(0xE0, "1"), choice(0xC0, "2"), choice(0xA0, "3"), choice(0x80, "4"),
    choice(0x60, "5"), choice(0x40, "6"),
    TROJAN_DSW2,
    LIST_END,
};

// Game options are in port 3 and coins in port 4. Coin A uses the Coin B codes shifted up by 3: 1
// coin for 6 credits is 0x18 for Coin B and 0xC0 for Coin A. An edit to one table normally needs
// the same edit in the other.
const InputPortTemplate input_ports_avengers[] = {
    LW_PORTS_0_2,
    PORT_START,
    label(0x01, 0x01, "Allow Continue"), choice(0x00, "No"), choice(0x01, "Yes"),
    label(0x02, 0x02, "Demo Sounds"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x30, 0x30, "Bonus"), choice(0x30, "20k 60k"), choice(0x10, "20k 70k"), choice(0x20, "20k 80k"),
    choice(0x00, "30k 80k"),
    label(0xC0, 0xC0, "Lives"), choice(0xC0, "3"), choice(0x40, "4"), choice(0x80, "5"), choice(0x00, "6"),
    PORT_START,
    label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x01, "Off"), choice(0x00, "On"),
    OFF_ON(0x02, 0x02, "Flip Screen"),
    label(0x1C, 0x1C, "Coin B"), choice(0x00, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),
    choice(0x08, "2 Coins/1 Credit"), choice(0x1C, "1 Coin/1 Credit"), choice(0x0C, "1 Coin/2 Credits"),
    choice(0x14, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"), choice(0x18, "1 Coin/6 Credits"),
    label(0xE0, 0xE0, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x80, "3 Coins/1 Credit"),
    choice(0x40, "2 Coins/1 Credit"), choice(0xE0, "1 Coin/1 Credit"), choice(0x60, "1 Coin/2 Credits"),
    choice(0xA0, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"), choice(0xC0, "1 Coin/6 Credits"),
    LIST_END,
};

#undef LW_PLAYER
#undef LW_PORTS_0_2
#undef OFF_ON
#undef TROJAN_DSW1_LOW
#undef TROJAN_DSW2

// ---------------------------------------------------------------------------
// ROM lists: files named <game>.<region>.<n>, checked by length only.

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The first file is the fixed half at 0000-7FFF. The other two start at 0x10000, beyond the CPU's
// 64 KB address space, so they can be seen only through the bank window; their 0x10000 bytes make
// four banks of 0x4000. #g turns the set name into the file name prefix.
#define LW_PROGRAM(g)                                                        \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x00000, 0x8000, 0), \
        ROM_LOAD(#g ".81.1", 0x10000, 0x8000, 0), ROM_LOAD(#g ".81.2", 0x18000, 0x8000, 0), \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x00000, 0x8000, 0)
// r is a string already and g is turned into one, so the compiler joins the pieces: g = lwings
// with r = "8a" starts at lwings.8a.0. Eight files of 0x8000 bytes fill a 0x40000-byte region.
#define EIGHT(g, r)                                                                                          \
    ROM_LOAD(#g "." r ".0", 0x00000, 0x8000, 0), ROM_LOAD(#g "." r ".1", 0x08000, 0x8000, 0),               \
        ROM_LOAD(#g "." r ".2", 0x10000, 0x8000, 0), ROM_LOAD(#g "." r ".3", 0x18000, 0x8000, 0),           \
        ROM_LOAD(#g "." r ".4", 0x20000, 0x8000, 0), ROM_LOAD(#g "." r ".5", 0x28000, 0x8000, 0),           \
        ROM_LOAD(#g "." r ".6", 0x30000, 0x8000, 0), ROM_LOAD(#g "." r ".7", 0x38000, 0x8000, 0)

// GFX3 takes four files here, half of Trojan's eight, in step with the 1024 sprites of
// lwings_spritelayout.
#define LWINGS_ROMS(g)                                                                                       \
    const RomModule rom_##g[] = {                                                                            \
        LW_PROGRAM(g),                                                                                       \
        ROM_REGION(0x04000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(#g ".89.0", 0x00000, 0x4000, 0),             \
        ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE), EIGHT(g, "8a"),                                      \
        ROM_REGION(0x20000, MEMREGION_GFX3 | DISPOSE),                                                      \
        ROM_LOAD(#g ".8b.0", 0x00000, 0x8000, 0), ROM_LOAD(#g ".8b.1", 0x08000, 0x8000, 0),                  \
        ROM_LOAD(#g ".8b.2", 0x10000, 0x8000, 0), ROM_LOAD(#g ".8b.3", 0x18000, 0x8000, 0),                  \
        ROM_LIST_END(),                                                                                      \
    };
// samples is the length of the voice file, 0x4000 for Trojan and 0x8000 for Avengers. GFX5 has
// neither a DISPOSE flag nor a decode row: it stays in memory as raw map data for the far
// background.
#define TROJAN_ROMS(g, samples)                                                                              \
    const RomModule rom_##g[] = {                                                                            \
        LW_PROGRAM(g),                                                                                       \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD(#g ".83.0", 0x00000, samples, 0),                      \
        ROM_REGION(0x04000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(#g ".89.0", 0x00000, 0x4000, 0),             \
        ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE), EIGHT(g, "8a"),                                      \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE), EIGHT(g, "8b"),                                      \
        ROM_REGION(0x10000, MEMREGION_GFX4 | DISPOSE),                                                      \
        ROM_LOAD(#g ".8c.0", 0x00000, 0x8000, 0), ROM_LOAD(#g ".8c.1", 0x08000, 0x8000, 0),                  \
        ROM_REGION(0x08000, MEMREGION_GFX5), ROM_LOAD(#g ".8d.0", 0x00000, 0x8000, 0),                      \
        ROM_LIST_END(),                                                                                      \
    };

// The names must equal those given to VORN_GAME below, which pastes rom_ and the name together to
// find the list. The macros end in a semicolon, so none follows here.
LWINGS_ROMS(lwings)
LWINGS_ROMS(lwings2)
LWINGS_ROMS(lwingsjp)
LWINGS_ROMS(sectionz)
LWINGS_ROMS(sctionza)
TROJAN_ROMS(trojan, 0x4000)
TROJAN_ROMS(trojanr, 0x4000)
TROJAN_ROMS(trojanj, 0x4000)
TROJAN_ROMS(avengers, 0x8000)
TROJAN_ROMS(avenger2, 0x8000)
#undef LW_PROGRAM
#undef EIGHT
#undef LWINGS_ROMS
#undef TROJAN_ROMS

constexpr uint32_t TURNED_LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"lwings", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom_##name, flags};

// Parents stand before their clones, which take their address. Orientation belongs to the entry,
// not the machine: Section Z shares machine_lwings but passes 0, while Legendary Wings passes
// TURNED_LEFT.
VORN_GAME(&driver_root, lwings, "Legendary Wings (US set 1)", "1986", "Capcom", machine_lwings, input_ports_lwings,
          TURNED_LEFT)
VORN_GAME(&driver_lwings, lwings2, "Legendary Wings (US set 2)", "1986", "Capcom", machine_lwings,
          input_ports_lwings, TURNED_LEFT)
VORN_GAME(&driver_lwings, lwingsjp, "Ales no Tsubasa (Japan)", "1986", "Capcom", machine_lwings, input_ports_lwings,
          TURNED_LEFT)
VORN_GAME(&driver_root, sectionz, "Section Z (set 1)", "1985", "Capcom", machine_lwings, input_ports_sectionz, 0)
VORN_GAME(&driver_sectionz, sctionza, "Section Z (set 2)", "1985", "Capcom", machine_lwings, input_ports_sectionz,
          0)
VORN_GAME(&driver_root, trojan, "Trojan (US)", "1986", "Capcom", machine_trojan, input_ports_trojan, 0)
VORN_GAME(&driver_trojan, trojanr, "Trojan (Romstar)", "1986", "Capcom (Romstar license)", machine_trojan,
          input_ports_trojanls, 0)
VORN_GAME(&driver_trojan, trojanj, "Tatakai no Banka (Japan)", "1986", "Capcom", machine_trojan,
          input_ports_trojanls, 0)
VORN_GAME(&driver_root, avengers, "Avengers (set 1)", "1987", "Capcom", machine_avengers, input_ports_avengers,
          TURNED_LEFT | GAME_BROKEN | GAME_COLOURS_WRONG)
VORN_GAME(&driver_avengers, avenger2, "Avengers (set 2)", "1987", "Capcom", machine_avengers, input_ports_avengers,
          TURNED_LEFT | GAME_BROKEN | GAME_COLOURS_WRONG)

#undef VORN_GAME
