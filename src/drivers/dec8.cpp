// Data East's 8-bit boards. The Real Ghostbusters board: an HD6309 at
// 3 MHz with 16 KB ROM banks at 0x4000, the microcontroller link counting
// coins, a PROM palette, and a 6502 audio CPU with a YM2203 and a YM3812.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/dec8.h"

#include "boardlogic/dec8mcu.h"
#include "boardvideo/dec8.h"
#include "boardvideo/pcktgal.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

const ReadRange ghostb_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x27FF, dec8_pf_r},
    {0x2800, 0x2DFF, MAP_RAM},
    {0x3000, 0x37FF, MAP_RAM},
    {0x3800, 0x3800, read_input_port_0_r},
    {0x3801, 0x3801, read_input_port_1_r},
    {0x3802, 0x3802, read_input_port_2_r},
    {0x3803, 0x3803, read_input_port_3_r},
    {0x3820, 0x3820, read_input_port_5_r},
    {0x3840, 0x3840, dec8_mcu_high_r},
    {0x3860, 0x3860, dec8_mcu_low_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange ghostb_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x17FF, MAP_RAM},
    {0x1800, 0x1FFF, MAP_RAM, &videoram, &videoram_size},
    {0x2000, 0x27FF, dec8_pf_w},
    {0x2800, 0x2BFF, MAP_RAM},
    {0x2C00, 0x2DFF, MAP_RAM, &ghostb_row_scroll},
    {0x2E00, 0x2FFF, MAP_RAM},
    {0x3000, 0x37FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3800, 0x3800, dec8_sound_w},
    {0x3820, 0x3827, dec8_pf2_control_log_w},
    {0x3830, 0x3833, dec8_pf2_scroll_w},
    {0x3840, 0x3840, ghostb_bank_w},
    {0x3860, 0x3861, ghostb_mcu_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x2000, 0x2000, YM2203_address_0_w},
    {0x2001, 0x2001, YM2203_data_0_w},
    {0x4000, 0x4000, YM3812_address_0_w},
    {0x4001, 0x4001, YM3812_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// 8 x 8 text, three planes 0x2000 bytes apart.
constexpr GraphicsLayout make_text3() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 3;
    l.planeoffset[0] = 0x6000 * 8;
    l.planeoffset[1] = 0x4000 * 8;
    l.planeoffset[2] = 0x2000 * 8;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// 16 x 16, four planes at the given byte offsets; the columns' two halves
// 16 bytes apart, in either order.
constexpr GraphicsLayout make_tiles(uint32_t total, const uint32_t (&planes)[4], bool ghostb) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p] * 8;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = ghostb ? 7 - i : 128 + i;
        l.xoffset[8 + i] = ghostb ? 135 - i : i;
    }
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr uint32_t tile_planes[4] = {0x60000, 0x40000, 0x20000, 0};
constexpr uint32_t ghostb_planes[4] = {0x20000, 0, 0x30000, 0x10000};
constexpr GraphicsLayout text3 = make_text3();
constexpr GraphicsLayout tiles = make_tiles(4096, tile_planes, false);
constexpr GraphicsLayout ghostbtiles = make_tiles(2048, ghostb_planes, true);

const GraphicsDecodeEntry ghostb_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text3, 0, 4},
    {MEMREGION_GFX2, 0, &tiles, 256, 16},
    {MEMREGION_GFX3, 0, &ghostbtiles, 512, 16},
    {},
};

const YM2203Config dec8_ym2203 = {{1, 1500000, {(20 << 16) | 23}, {}, {}, {}, {}}, {nullptr}};
const YM3812Config dec8_ym3812 = {1, 3000000, {35}, {dec8_sound_irq}};

constexpr MachineDescription make_ghostb() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, ghostb_readmem, ghostb_writemem, nullptr, nullptr, ghostb_interrupt, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1500000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr,
                       0, nullptr, 0, nullptr};
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.init_machine = dec8_init_machine;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = ghostb_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.vh_init_palette = ghostb_palette_from_prom;
    m.video_attributes = VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_eof_callback = dec8_end_of_frame;
    m.vh_start = dec8_video_start;
    m.vh_stop = dec8_video_stop;
    m.vh_update = ghostb_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &dec8_ym2203};
    m.sound[1] = SoundSlot{SOUND_YM3812, &dec8_ym3812};
    return m;
}

using namespace port_templates;

#define DEC8_PLAYER(p)                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | p), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | p),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),    \
        bit(0x80, 0x80, IPT_UNKNOWN)

#define GHOSTB_COMMON                                                                                         \
    DEC8_PLAYER(IPF_PLAYER1), DEC8_PLAYER(IPF_PLAYER2), DEC8_PLAYER(IPF_PLAYER3), PORT_START,                \
        bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_START3),               \
        bit(0x08, 0x00, IPT_VBLANK), label(0x10, 0x00, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"), \
        label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),                            \
        label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),                            \
        label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"), PORT_START,                   \
        bit(0x01, 0x01, IPT_COIN4), bit(0x02, 0x02, IPT_COIN3), bit(0x04, 0x04, IPT_COIN2),                   \
        bit(0x08, 0x08, IPT_COIN1), PORT_START, label(0x03, 0x03, "Lives"), choice(0x01, "1"),              \
        choice(0x03, "3"), choice(0x02, "5"), choice(0x00, "Infinite"), label(0x0C, 0x0C, "Difficulty"),      \
        choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"), choice(0x00, "Hardest")

}  // namespace

const InputPortTemplate input_ports_ghostb[] = {
    GHOSTB_COMMON,
    label(0x30, 0x30, "Scene Time"),
    choice(0x00, "4.00"),
    choice(0x10, "4.30"),
    choice(0x30, "5.00"),
    choice(0x20, "6.00"),
    label(0x40, 0x00, "Allow Continue"),
    choice(0x40, "No"),
    choice(0x00, "Yes"),
    label(0x80, 0x80, "Beam Energy Pickup"),
    choice(0x00, "Up 1.5%"),
    choice(0x80, "Normal"),
    LIST_END,
};

const InputPortTemplate input_ports_meikyuh[] = {
    GHOSTB_COMMON,
    label(0x10, 0x00, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x00, "Allow Continue"),
    choice(0x40, "No"),
    choice(0x00, "Yes"),
    label(0x80, 0x80, "Freeze"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef GHOSTB_COMMON
#undef DEC8_PLAYER

MachineDescription machine_ghostb = make_ghostb();

namespace {

#define GHOSTB_ROMS(g, size)                                                                                    \
    ROM_REGION(size, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x08000, 0x8000, 0),                                  \
        ROM_LOAD(g ".81.1", 0x10000, size - 0x10000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x8000, 0x8000, 0), ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),         \
        ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0), ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".8a.0", 0x00000, 0x80000, 0), ROM_REGION(0x40000, MEMREGION_GFX3 | MEMREGION_DISPOSE),      \
        ROM_LOAD(g ".8b.0", 0x00000, 0x40000, 0), ROM_REGION(0x0800, MEMREGION_PROMS),                          \
        ROM_LOAD(g ".91.0", 0x0000, 0x0400, 0), ROM_LOAD(g ".91.1", 0x0400, 0x0400, 0), ROM_LIST_END()

const RomModule rom_ghostb[] = {GHOSTB_ROMS("ghostb", 0x50000)};
const RomModule rom_ghostb3[] = {GHOSTB_ROMS("ghostb3", 0x50000)};
const RomModule rom_meikyuh[] = {GHOSTB_ROMS("meikyuh", 0x40000)};

#undef GHOSTB_ROMS

}  // namespace

extern const GameEntry driver_ghostb = {"dec8",           &driver_root,     "ghostb",
                                        "The Real Ghostbusters (US 2 Players)", "1987", "Data East USA",
                                        &machine_ghostb,  input_ports_ghostb, ghostb_game_init,
                                        rom_ghostb,       GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_ghostb3 = {"dec8",          &driver_ghostb,   "ghostb3",
                                         "The Real Ghostbusters (US 3 Players)", "1987", "Data East USA",
                                         &machine_ghostb, input_ports_ghostb, ghostb_game_init,
                                         rom_ghostb3,     GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_meikyuh = {"dec8",          &driver_ghostb,   "meikyuh",
                                         "Meikyuu Hunter G (Japan)", "1987", "Data East Corporation",
                                         &machine_ghostb, input_ports_meikyuh, meikyuh_game_init,
                                         rom_meikyuh,     GAME_NO_COCKTAIL_FLIP};
