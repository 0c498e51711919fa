// Bombjack Twin (1993): a 68000 at 16 MHz (level 4 once a frame, level 1
// 102 times a second) and two OKIM6295s. Game entry, machine, map, graphics
// layouts, input list and ROM list.
#include "drivers/bjtwin.h"

#include "boardvideo/bjtwin.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Describes a single 68000 board to the core through two address tables, three graphics layouts,
// an input list and a ROM list, which the machine description and the game entry tie together. The
// program reads its controls and switches as words, and its writes go to the palette, the
// background, the flip control and the two sound chips. Sprites and tiles are decoded from the ROM
// regions by the layouts, so region sizes, tile totals and colour ranges must agree.
const ReadRange readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x080000, 0x080001, read_input_port_0_r},
    {0x080002, 0x080003, read_input_port_1_r},
    {0x080008, 0x080009, read_input_port_2_r},
    {0x08000A, 0x08000B, read_input_port_3_r},
    {0x084000, 0x084001, OKIM6295_status_0_r},
    {0x084010, 0x084011, OKIM6295_status_1_r},
    {0x088000, 0x0887FF, read_palette_ram_word_r},
    {0x094000, 0x09CDFF, MAP_BANK2},
    {0x09CE00, 0x09DDFF, bjtwin_background_r},
    {0x0F0000, 0x0FFFFF, MAP_BANK1},
    {},
};
// The background window, 0x1000 bytes, is cut out of the middle of the RAM area so that its writes
// pass through a handler. The trailing pointers give the video code direct access to the ranges
// beside them.
const WriteRange writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x080014, 0x080015, bjtwin_flipscreen_w},
    {0x084000, 0x084001, OKIM6295_data_0_w},
    {0x084010, 0x084011, OKIM6295_data_1_w},
    {0x084020, 0x08402F, bjtwin_oki_bank_w},
    {0x088000, 0x0887FF, bjtwin_palette_ram_w, &palette_ram},
    {0x094000, 0x09CDFF, MAP_BANK2, &bjtwin_workram},
    {0x09CE00, 0x09DDFF, bjtwin_background_w, &bjtwin_videoram, &bjtwin_videoram_size},
    {0x0F0000, 0x0FFFFF, MAP_BANK1, &bjtwin_mainram},
    {},
};

constexpr GraphicsLayout make_layout(bool sprites, uint32_t total) {
    GraphicsLayout l;
    l.width = l.height = sprites ? 16 : 8;
    l.total = total;
    l.planes = 4;
    // The four planes are adjacent bits, so a pixel is one nibble and a row of eight takes 32
    // bits.
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    if (sprites) {
        // The bytes of each pair are swapped: the first two pixels come from bits 8 and 12, in
        // byte 1, and the next two from bits 0 and 4, in byte 0. The last eight entries repeat the
        // pattern 512 bits on, since the left 8 x 16 half is stored whole before the right.
        const uint32_t xs[16] = {8, 12, 0, 4, 24, 28, 16, 20, 520, 524, 512, 516, 536, 540, 528, 532};
        for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32 * i;
        l.charincrement = 1024;
    } else {
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
        l.charincrement = 256;
    }
    return l;
}
// The totals fill their regions exactly: 2048 x 256 bits is 0x10000 bytes, while 32768 x 256 and
// 8192 x 1024 are both 0x100000.
constexpr GraphicsLayout charlayout = make_layout(false, 2048);
constexpr GraphicsLayout tilelayout = make_layout(false, 32768);
constexpr GraphicsLayout spritelayout = make_layout(true, 8192);

// Characters and tiles share colours 0 to 255, and sprites use 256 to 511, 16 codes of 16 colours
// each.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 256, 16},
    {},
};

// Each chip plays from its own region. An OKIM6295 addresses 0x40000 bytes and each region holds
// four times that, hence the bank writes at 084020.
const OKIM6295Config okim6295_interface = {2, {22050, 22050},
                                           {static_cast<int32_t>(MEMREGION_SOUND1), static_cast<int32_t>(MEMREGION_SOUND2)},
                                           {50, 50}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // The first count is per frame and the second per second, so level 1 comes about 1.7 times a
    // frame and is not locked to the picture.
    m.cpu[0] = CpuSlot{CPU_M68000, 16000000, readmem, writemem, nullptr, nullptr, interrupt_gen_level4, 1,
                       interrupt_gen_level1, 102, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 256;
    m.visible_area = {0, 383, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = bjtwin_vh_start;
    m.vh_stop = bjtwin_vh_stop;
    m.vh_update = bjtwin_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_bjtwin = make_machine();

using namespace port_templates;

// The shift puts both players in one 16-bit port: right is 0001 for player 1 and, shifted by 8,
// 0100 for player 2.
#define PLAYER(pl, shift)                                                                                     \
    bit(0x01 << shift, 0x01 << shift, IPT_JOYSTICK_RIGHT | (pl)),                                             \
        bit(0x02 << shift, 0x02 << shift, IPT_JOYSTICK_LEFT | (pl)),                                          \
        bit(0x04 << shift, 0x04 << shift, IPT_JOYSTICK_DOWN | (pl)),                                          \
        bit(0x08 << shift, 0x08 << shift, IPT_JOYSTICK_UP | (pl)), bit(0x10 << shift, 0x10 << shift, IPT_BUTTON1 | (pl)), \
        bit(0x20 << shift, 0x20 << shift, IPT_BUTTON2 | (pl)), bit(0x40 << shift, 0x40 << shift, IPT_UNKNOWN),  \
        bit(0x80 << shift, 0x80 << shift, IPT_UNKNOWN)
// Only the choices are shifted, so the mask must be passed already in place. Free Play is 0 and
// needs no shift.
#define COINS(mask, name, s)                                                                                  \
    label(mask, mask, name), choice(0x10 << s, "4 Coins/1 Credit"), choice(0x08 << s, "3 Coins/1 Credit"),     \
        choice(0x18 << s, "2 Coins/1 Credit"), choice(0x1C << s, "1 Coin/1 Credit"),                          \
        choice(0x0C << s, "1 Coin/2 Credits"), choice(0x14 << s, "1 Coin/3 Credits"),                         \
        choice(0x04 << s, "1 Coin/4 Credits"), choice(0x00, "Free Play")

// The four PORT_START marks number the ports 0 to 3, as the read table expects. Bits 40 and 80 of
// port 0 idle low, unlike the rest, so that port reads 3F with nothing pressed.
const InputPortTemplate input_ports_bjtwin[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_UNKNOWN),
    PORT_START,
    PLAYER(IPF_PLAYER1, 0), PLAYER(IPF_PLAYER2, 8),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x0E, 0x0E, "Starting level"), choice(0x08, "  Germany"), choice(0x04, " Thailand"),
    choice(0x0C, "   Nevada"), choice(0x0E, "    Japan"), choice(0x06, "    Korea"), choice(0x0A, "  England"),
    choice(0x02, "Hong Kong"), choice(0x00, "    China"),
    label(0x30, 0x30, "Difficulty"), choice(0x20, "Easy"), choice(0x30, "Normal"), choice(0x10, "Hard"),
    choice(0x00, "Hardest"),
    label(0xC0, 0xC0, "Lives"), choice(0x00, "1"), choice(0x40, "2"), choice(0xC0, "3"), choice(0x80, "4"),
    PORT_START,
    label(0x01, 0x01, "Unknown"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Demo Sounds"), choice(0x00, "Off"), choice(0x02, "On"),
    COINS(0x1C, "Coin B", 0),
    label(0xE0, 0xE0, "Coin A"), choice(0x80, "4 Coins/1 Credit"), choice(0x40, "3 Coins/1 Credit"),
    choice(0xC0, "2 Coins/1 Credit"), choice(0xE0, "1 Coin/1 Credit"), choice(0x60, "1 Coin/2 Credits"),
    choice(0xA0, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    LIST_END,
};

#undef PLAYER
#undef COINS

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The two program files interleave: bjt.77 supplies the even bytes and bjt.76 the odd ones,
// filling 0x80000 together.
const RomModule rom_bjtwin[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("bjt.77", 0x00000, 0x40000 | ALT, 0x7830A465),
    ROM_LOAD("bjt.76", 0x00001, 0x40000 | ALT, 0x7CD4E72A),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("bjt.35", 0x00000, 0x10000, 0xAA13DF7C),
    ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("bjt.32", 0x00000, 0x100000, 0x8A4F26D0),
    ROM_REGION(0x100000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("bjt.100", 0x00000, 0x100000, 0xBB06245D),
    ROM_REGION(0x100000, MEMREGION_SOUND1),
    ROM_LOAD("bjt.130", 0x00000, 0x100000, 0x372D46DD),
    ROM_REGION(0x100000, MEMREGION_SOUND2),
    ROM_LOAD("bjt.127", 0x00000, 0x100000, 0x8DA67808),
    ROM_LIST_END(),
};

// Swapping the axes turns the 384 x 224 visible area into an upright picture 224 wide and 384
// tall.
constexpr uint32_t ROT270 = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

extern const GameEntry driver_bjtwin = {"bjtwin", &driver_root, "bjtwin", "Bombjack Twin", "1993", "NMK",
                                        &machine_bjtwin, input_ports_bjtwin, bjtwin_game_init, rom_bjtwin, ROT270};
