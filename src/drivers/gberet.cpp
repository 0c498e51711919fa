// Green Beret board: one Z80 at 3.072 MHz that writes its SN76496 itself, a
// row-scrolled split tilemap and 16 x 16 sprites. Green Beret and Rush'n
// Attack (30 frames a second, 32 interrupt calls a frame), the bootleg
// (its own layouts, 64-sprite RAM and one scroll register) and Mr. Goemon
// (a 2 KB ROM bank at 0xF800). No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/gberet.h"

#include "boardlogic/capbank.h"
#include "boardvideo/gberet.h"
#include "boardvideo/konami_palette.h"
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

// Describes three related Z80 machines as tables of memory ranges, graphics layouts, switches and
// ROM files, with a few small handlers between them. A game entry ties together a machine, an
// input list, an init function and a ROM list, and make_gberet builds the machine from the parts
// that differ. While a game runs, the function below chooses the interrupt for each call within a
// frame, and gberet_nmi_enable gates the NMIs. Read maps and input lists depend on each other,
// because the maps fetch ports by their position in the list.
int32_t gberet_frame_interrupt() {
    const int index = interrupt_loop_index();
    // Index 0 gives the frame's single IRQ, whether or not NMIs are enabled.
    if (index == 0) return interrupt_gen_irq();
    // With NMIs enabled the odd indexes give 16 of them in a frame of 32 calls and 8 in a frame of
    // 16. At 30 and 60 frames a second both come to 480 a second, while the IRQ comes 30 or 60
    // times.
    if ((index & 1) && gberet_nmi_enable) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

// The zero is written explicitly so that a game started after the bootleg in the same process does
// not inherit its 1. Mr. Goemon uses this init too.
void gberet_game_init() { gberet_bootleg = 0; }
void gberetb_game_init() { gberet_bootleg = 1; }

namespace {

// The bits are masked but not shifted, so the second meter is handed 0 or 2 rather than 0 or 1.
void gberet_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
}

// Eight 2 KB windows from 0x10000, all inside the 0x14000-byte region.
void mrgoemon_rom_bank_w(uint32_t offset, uint32_t data) {
    // One register serves two purposes: bits 0 and 1 go to the coin meters, bits 5 to 7 pick the
    // bank, and bits 2 to 4 have no effect.
    gberet_coin_counter_w(offset, data);
    // Writing 0xA1 gives bank 5, so the window shows 0x12800 to 0x12FFF. Bank 7 starts at 0x13800
    // and ends exactly at the region's end. The first argument is the bank that mrgoemon_readmem
    // maps as MAP_BANK1.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + ((data >> 5) & 7) * 0x800, 0x800);
}

// Gives 0xF800 a fixed value on the machines that have no ROM bank there.
uint32_t read_zero(uint32_t) { return 0; }

// Green Beret and the bootleg share this map although their input lists are ordered differently.
// At 0xF601, for example, port 1 is player 2 in input_ports_gberet but the coinage switches in
// input_ports_gberetb. Moving a port in either list changes what the game reads here.
const ReadRange gberet_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xE03F, MAP_RAM},
    {0xF200, 0xF200, read_input_port_4_r},
    {0xF400, 0xF400, read_input_port_5_r},
    {0xF600, 0xF600, read_input_port_3_r},
    {0xF601, 0xF601, read_input_port_1_r},
    {0xF602, 0xF602, read_input_port_0_r},
    {0xF603, 0xF603, read_input_port_2_r},
    {0xF800, 0xF800, read_zero},
    {},
};

// Reads and writes at one address reach different hardware: 0xF400 reads a switch bank but writes
// the sound chip. There are two sprite RAM areas of 0xC0 bytes, and the size recorded in
// spriteram_size is that of the one at 0xD100.
const WriteRange gberet_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, gberet_attr_ram_w, &gberet_attr_ram},
    {0xC800, 0xCFFF, gberet_code_ram_w, &gberet_code_ram},
    {0xD000, 0xD0BF, MAP_RAM, &spriteram2},
    {0xD100, 0xD1BF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD200, 0xDFFF, MAP_RAM},
    {0xE000, 0xE03F, gberet_row_scroll_w, &gberet_scroll_ram},
    {0xE043, 0xE043, MAP_RAM, &gberet_sprite_bank},
    {0xE044, 0xE044, gberet_video_control_w},
    {0xF000, 0xF000, gberet_coin_counter_w},
    {0xF200, 0xF200, MAP_NOP},
    {0xF400, 0xF400, SN76496_data_0_w},
    {},
};

// Here 0xD000 to 0xDFFF is plain RAM and the sprites sit in 0x100 bytes at 0xE900, which
// gberet_readmem does not map for reading. Scroll arrives through 0xF900 and 0xF901, so 0xE000 to
// 0xE03F has no handler. The entries are out of address order, which is harmless because none of
// them overlap.
const WriteRange gberetb_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, gberet_attr_ram_w, &gberet_attr_ram},
    {0xC800, 0xCFFF, gberet_code_ram_w, &gberet_code_ram},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE03F, MAP_RAM},
    {0xE900, 0xE9FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF800, 0xF800, MAP_NOP},
    {0xF900, 0xF901, gberetb_row_scroll_w},
    {0xE044, 0xE044, gberet_video_control_w},
    {0xF400, 0xF400, SN76496_data_0_w},
    {},
};

// Matches gberet_readmem up to 0xF603; the last 2 KB show the bank chosen by mrgoemon_rom_bank_w
// instead of a constant zero.
const ReadRange mrgoemon_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xE03F, MAP_RAM},
    {0xF200, 0xF200, read_input_port_4_r},
    {0xF400, 0xF400, read_input_port_5_r},
    {0xF600, 0xF600, read_input_port_3_r},
    {0xF601, 0xF601, read_input_port_1_r},
    {0xF602, 0xF602, read_input_port_0_r},
    {0xF603, 0xF603, read_input_port_2_r},
    {0xF800, 0xFFFF, MAP_BANK1},
    {},
};

// Differs from gberet_writemem in two places: 0xF000 also selects the ROM bank, and the window at
// 0xF800 is mapped as ROM.
const WriteRange mrgoemon_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, gberet_attr_ram_w, &gberet_attr_ram},
    {0xC800, 0xCFFF, gberet_code_ram_w, &gberet_code_ram},
    {0xD000, 0xD0BF, MAP_RAM, &spriteram2},
    {0xD100, 0xD1BF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD200, 0xDFFF, MAP_RAM},
    {0xE000, 0xE03F, gberet_row_scroll_w, &gberet_scroll_ram},
    {0xE043, 0xE043, MAP_RAM, &gberet_sprite_bank},
    {0xE044, 0xE044, gberet_video_control_w},
    {0xF000, 0xF000, mrgoemon_rom_bank_w},
    {0xF200, 0xF200, MAP_NOP},
    {0xF400, 0xF400, SN76496_data_0_w},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Four bits a pixel, two pixels a byte (high nibble second); the bootleg
// turns its characters' bytes and stores its sprites as planes.
constexpr GraphicsLayout packed_layout(uint16_t size, bool bootleg_chars) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    // 512 items fill the regions exactly: characters take 32 bytes each, 0x4000 in total, and
    // sprites 128 bytes each, 0x10000 in total.
    l.total = 512;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p);
    for (int i = 0; i < 8; i++) {
        // Offsets are in bits, so a row of eight pixels is 32 bits. A 16 x 16 sprite is four 8 x 8
        // blocks: the right half lies 256 bits on and the lower half 512. Pixel x = 9, y = 10 is
        // at 260 + 576 = 836 bits, in byte 104.
        l.xoffset[i] = 4u * i;
        if (size == 16) l.xoffset[8 + i] = 256 + 4u * i;
        l.yoffset[i] = 32u * i;
        if (size == 16) l.yoffset[8 + i] = 512 + 32u * i;
    }
    if (bootleg_chars) {
        // The row's four bytes are rotated by one: pixels 0 and 1 come from the last byte and
        // pixels 2 to 7 from the first three. Replacing eight entries is enough because this
        // option is used with size 8.
        const uint32_t order[8] = {24, 28, 0, 4, 8, 12, 16, 20};
        for (int i = 0; i < 8; i++) l.xoffset[i] = order[i];
    }
    // The step to the next item is its size in bits: 8 x 8 x 4 = 256, or 16 x 16 x 4 = 1024.
    l.charincrement = size == 8 ? 256 : 1024;
    return l;
}

constexpr GraphicsLayout planar_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 512;
    l.planes = 4;
    // 131072 bits are 0x4000 bytes, so each plane comes from its own ROM file; rom_gberetb must
    // keep its four sprite files 0x4000 apart.
    for (int p = 0; p < 4; p++) l.planeoffset[p] = 131072u * p;
    // The right half of a sprite follows 16 bytes after the left half, once the left half's 16
    // one-byte rows are over.
    for (int i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128u + i;
    for (int i = 0; i < 16; i++) l.yoffset[i] = 8u * i;
    // 256 bits are 32 bytes per sprite within one plane, so 512 sprites use up the plane's 0x4000
    // bytes.
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout char_layout = packed_layout(8, false);
constexpr GraphicsLayout sprite_layout = packed_layout(16, false);
constexpr GraphicsLayout bootleg_char_layout = packed_layout(8, true);
constexpr GraphicsLayout bootleg_sprite_layout = planar_sprite_layout();

// Characters use colour table entries 0 to 255 and sprites 256 to 511, as 16 sets of 16 each.
// Together they make up the 512 entries of color_table_len.
const GraphicsDecodeEntry gberet_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 16 * 16, 16},
    {},
};

const GraphicsDecodeEntry gberetb_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &bootleg_char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &bootleg_sprite_layout, 16 * 16, 16},
    {},
};

// The sound chip runs at half the Z80's clock.
const SN76496Config gberet_sn76496_interface = {1, {1536000}, {100}};

constexpr MachineDescription make_gberet(const ReadRange* rd, const WriteRange* wr, int calls, float fps,
                                         const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    // The clock is the same for both frame rates: 3072000 / 30 / 32 and 3072000 / 60 / 16 both
    // leave 3200 cycles between interrupt calls. Change the frame rate and the call count together
    // to keep that spacing.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, rd, wr, nullptr, nullptr, gberet_frame_interrupt, calls, nullptr, 0, nullptr};
    m.frames_per_second = fps;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both ends are inclusive, so the picture is 240 pixels wide and 224 high.
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = gfx;
    // These sizes match the PROM region: 0x20 bytes for 32 colours, then two tables of 0x100 bytes
    // for the 512 lookup entries.
    m.total_colors = 32;
    m.color_table_len = 2 * 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.vh_start = gberet_video_start;
    m.vh_update = gberet_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &gberet_sn76496_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t NO_INPUT = IPT_UNUSED | IPF_IGNORED;

// Idle inputs read as 1, since each default equals its mask. The macro opens a port of its own, so
// where it is used in a list decides the port number.
#define GBERET_PLAYER(p, way)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p | way), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p | way),  \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p | way), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p | way),              \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),     \
        bit(0x80, 0x80, IPT_UNKNOWN)

#define GBERET_SYSTEM                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),           \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),               \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)

// Two coin slots share one byte, slot A in the low nibble and slot B in the high one; Free Play is
// offered for slot A.
#define GBERET_COINAGE                                                                                        \
    PORT_START, label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"), label(0xF0, 0xF0, "Coin B"),       \
        KONAMI_COIN_LIST(4)

// The bonus texts are parameters because Mr. Goemon awards lives at other scores. The defaults add
// up to 0x7A: 3 lives (0x02), the first bonus choice (0x18), Easy (0x60), and zeros for Upright
// and Demo Sounds on.
#define GBERET_DSW1(b1, b2, b3, b4)                                                                           \
    PORT_START, label(0x03, 0x02, "Lives"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "5"),          \
        choice(0x00, "7"), label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"),   \
        label(0x18, 0x18, "Bonus Life"), choice(0x18, b1), choice(0x10, b2), choice(0x08, b3),                \
        choice(0x00, b4), label(0x60, 0x60, "Difficulty"), choice(0x60, "Easy"), choice(0x40, "Medium"),      \
        choice(0x20, "Hard"), choice(0x00, "Hardest"), label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), \
        choice(0x00, "On")

// This opens the port and GBERET_DSW2_TAIL finishes it. A list must define switch 0x04 between the
// two, as its meaning differs between the games.
#define GBERET_DSW2_HEAD                                                                                     \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                   \
        label(0x02, 0x02, "Controls"), choice(0x02, "Single"), choice(0x00, "Dual")

#define GBERET_DSW2_TAIL                                                                                     \
    label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"), bit(0xF0, 0xF0, NO_INPUT)

}  // namespace

const InputPortTemplate input_ports_gberet[] = {
    GBERET_PLAYER(IPF_PLAYER1, 0),
    GBERET_PLAYER(IPF_PLAYER2, 0),
    GBERET_SYSTEM,
    GBERET_COINAGE,
    GBERET_DSW1("30000 70000", "40000 80000", "50000 100000", "50000 200000"),
    GBERET_DSW2_HEAD,
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    GBERET_DSW2_TAIL,
    LIST_END,
};

// The order differs from input_ports_gberet to suit the same read map: coinage is port 1 and
// player 2 is port 3. Coins also sit in the top bits, 0x80 and 0x40, instead of the lowest.
const InputPortTemplate input_ports_gberetb[] = {
    GBERET_PLAYER(IPF_PLAYER1, 0),
    GBERET_COINAGE,
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN),
    bit(0x02, 0x02, IPT_UNKNOWN),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    GBERET_PLAYER(IPF_PLAYER2, 0),
    GBERET_DSW1("30000 70000", "40000 80000", "50000 100000", "50000 200000"),
    GBERET_DSW2_HEAD,
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    GBERET_DSW2_TAIL,
    LIST_END,
};

// Keeps the port order of input_ports_gberet, which mrgoemon_readmem relies on. The joysticks are
// limited to four ways, and switch 0x04 is the service mode.
const InputPortTemplate input_ports_mrgoemon[] = {
    GBERET_PLAYER(IPF_PLAYER1, WAY4),
    GBERET_PLAYER(IPF_PLAYER2, WAY4),
    GBERET_SYSTEM,
    GBERET_COINAGE,
    GBERET_DSW1("20000 and every 60000", "30000 and every 70000", "40000 and every 80000", "50000 and every 90000"),
    GBERET_DSW2_HEAD,
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    GBERET_DSW2_TAIL,
    LIST_END,
};

#undef GBERET_PLAYER
#undef GBERET_SYSTEM
#undef GBERET_COINAGE
#undef GBERET_DSW1
#undef GBERET_DSW2_HEAD
#undef GBERET_DSW2_TAIL

MachineDescription machine_gberet = make_gberet(gberet_readmem, gberet_writemem, 32, 30.0f, gberet_gfxdecodeinfo);
// The bootleg pairs the standard read map with its own write map and graphics layouts.
MachineDescription machine_gberetb =
    make_gberet(gberet_readmem, gberetb_writemem, 16, 60.0f, gberetb_gfxdecodeinfo);
MachineDescription machine_mrgoemon =
    make_gberet(mrgoemon_readmem, mrgoemon_writemem, 16, 60.0f, gberet_gfxdecodeinfo);

namespace {

// The parent's list; a clone names its own files at the same places.
#define GBERET_SET(p1, p2, p3, c1, s1, s2)                                                                   \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(p1, 0x0000, 0x4000, 0), ROM_LOAD(p2, 0x4000, 0x4000, 0),   \
        ROM_LOAD(p3, 0x8000, 0x4000, 0), ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),             \
        ROM_LOAD(c1, 0x0000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),            \
        ROM_LOAD(s1, 0x0000, 0x4000, 0), ROM_LOAD(s2, 0x4000, 0x4000, 0),                                    \
        ROM_LOAD("f04_l08.bin", 0x8000, 0x4000, 0), ROM_LOAD("e03_l04.bin", 0xC000, 0x4000, 0),             \
        ROM_REGION(0x0220, MEMREGION_PROMS), ROM_LOAD("577h09", 0x0000, 0x0020, 0),                          \
        ROM_LOAD("577h10", 0x0020, 0x0100, 0), ROM_LOAD("577h11", 0x0120, 0x0100, 0)

const RomModule rom_gberet[] = {
    GBERET_SET("c10_l03.bin", "c08_l02.bin", "c07_l01.bin", "f03_l07.bin", "e05_l06.bin", "e04_l05.bin"),
    ROM_LIST_END()};
// Shares the second sprite file with its parent, as well as the last two sprite files and the
// PROMs, which are fixed in the macro.
const RomModule rom_rushatck[] = {
    GBERET_SET("rush_h03.10c", "rush_h02.8c", "rush_h01.7c", "rush_h07.3f", "e05_l06.bin", "rush_h05.4e"),
    ROM_LIST_END()};

#undef GBERET_SET

// Two program files cover the same 0xC000 bytes that the parent loads from three.
const RomModule rom_gberetb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("2-ic82.10g", 0x0000, 0x8000, 0),
    ROM_LOAD("3-ic81.10f", 0x8000, 0x4000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("1-ic92.12c", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("7-1c8.2b", 0x0000, 0x4000, 0),
    ROM_LOAD("6-ic9.2c", 0x4000, 0x4000, 0),
    ROM_LOAD("5-ic10.2d", 0x8000, 0x4000, 0),
    ROM_LOAD("4-ic11.2e", 0xC000, 0x4000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("577h09", 0x0000, 0x0020, 0),
    ROM_LOAD("577h10", 0x0020, 0x0100, 0),
    ROM_LOAD("577h11", 0x0120, 0x0100, 0),
    ROM_LIST_END(),
};

// The second program file is split: its first 0x4000 bytes go to 0x8000, and the rest to 0x10000,
// beyond the Z80's address space, where mrgoemon_rom_bank_w picks its windows.
const RomModule rom_mrgoemon[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("621d01.10c", 0x0000, 0x8000, 0),
    ROM_LOAD("621d02.12c", 0x8000, 0x4000, 0),
    ROM_CONTINUE(0x10000, 0x4000),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("621a05.6d", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("621d03.4d", 0x0000, 0x8000, 0),
    ROM_LOAD("621d04.5d", 0x8000, 0x8000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("621a06.5f", 0x0000, 0x0020, 0),
    ROM_LOAD("621a07.6f", 0x0020, 0x0100, 0),
    ROM_LOAD("621a08.7f", 0x0120, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope has internal linkage by default, so extern is needed for other
// source files to reach the entry.
extern const GameEntry driver_gberet = {"gberet", &driver_root, "gberet", "Green Beret", "1985", "Konami",
                                        &machine_gberet, input_ports_gberet, gberet_game_init, rom_gberet, 0};
extern const GameEntry driver_rushatck = {"gberet", &driver_gberet, "rushatck", "Rush'n Attack", "1985", "Konami",
                                          &machine_gberet, input_ports_gberet, gberet_game_init, rom_rushatck, 0};
extern const GameEntry driver_gberetb = {"gberet", &driver_gberet, "gberetb", "Green Beret (bootleg)", "1985",
                                         "bootleg", &machine_gberetb, input_ports_gberetb, gberetb_game_init,
                                         rom_gberetb, 0};
// The parent is driver_root, so this is a game in its own right and not a clone of Green Beret.
extern const GameEntry driver_mrgoemon = {"gberet", &driver_root, "mrgoemon", "Mr. Goemon (Japan)", "1986", "Konami",
                                          &machine_mrgoemon, input_ports_mrgoemon, gberet_game_init, rom_mrgoemon, 0};
