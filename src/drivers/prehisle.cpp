// The Prehistoric Isle board: a 68000 at 12 MHz interrupted at level 4
// every frame; a sound Z80 at 4 MHz with a YM3812 (whose IRQ drives the Z80)
// and a uPD7759, woken by the command's NMI; a 1,024-colour RAM palette;
// background (map in ROM), foreground, sprites and text. Prehistoric Isle
// in 1930 and its US and Japanese sets.
#include "drivers/prehisle.h"

#include "boardvideo/prehisle.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/upd7759.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Three sets run on one two-CPU machine and differ in their program files and in the idle handler
// that their init function installs. A sound command written by the 68000 goes to
// prehisle_sound_command_w; the Z80 picks it up from the latch at 0xF800 and drives the music chip
// and the speech chip through its I/O ports. The music chip's interrupt returns to the Z80 by way
// of prehisle_ym3812_irq. The write map publishes the RAM areas that the board's video code draws
// from, while this empty handler absorbs writes to sound port 0x80.
void nop_w(uint32_t, uint32_t) {}

// Work, video and sprite RAM are bank ranges, and the write map uses the same bank numbers, so
// reads and writes meet in the same memory. Changing a number in one map alone would split them.
const ReadRange prehisle_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x070000, 0x073FFF, MAP_BANK1},
    {0x090000, 0x0907FF, MAP_BANK4},
    {0x0A0000, 0x0A07FF, MAP_BANK5},
    {0x0B0000, 0x0B3FFF, prehisle_fg_ram_r},
    {0x0D0000, 0x0D07FF, read_palette_ram_word_r},
    {0x0E0000, 0x0E00FF, prehisle_io_r},
    {},
};
// The 0x800 bytes at 0x0D0000 hold 1,024 colour words, the machine's whole palette, so a palette
// write takes effect through its handler and not as plain RAM.
const WriteRange prehisle_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x070000, 0x073FFF, MAP_BANK1, &prehisle_work_ram},
    {0x090000, 0x0907FF, MAP_BANK4, &videoram},
    {0x0A0000, 0x0A07FF, MAP_BANK5, &spriteram},
    {0x0B0000, 0x0B3FFF, prehisle_fg_ram_w, &prehisle_fg_ram},
    {0x0D0000, 0x0D07FF, palette_ram_rgbx_word_w, &palette_ram},
    {0x0F0070, 0x0FF071, prehisle_sound_command_w},  // first, so it wins inside the next row
    {0x0F0000, 0x0FF0FF, prehisle_io_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0xEFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, read_sound_latch1_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0xEFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {},
};
const PortReadRange sound_readport[] = {{0x00, 0x00, YM3812_status_0_r}, {}};
// The music chip takes a register number on port 0x00 and then its value on port 0x20, so the
// order of those two writes matters.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM3812_address_0_w},
    {0x20, 0x20, YM3812_data_0_w},
    {0x40, 0x40, prehisle_upd7759_w},
    {0x80, 0x80, nop_w},
    {},
};

// Nibble-packed elements.
constexpr GraphicsLayout text_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 4;
    // The four planes are the four neighbouring bits of one nibble, so a pixel is a nibble and a
    // row of eight is 32 bits.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i;
        l.yoffset[i] = 32 * i;
    }
    // 32 bytes a character; 1,024 of them fill the 0x8000-byte region.
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout tile_layout(uint32_t total) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i;
        // The right half of a tile is stored after all 16 rows of the left half, 16 times 32 = 512
        // bits on. Pixel x 9, y 2 starts at 516 + 64 = 580, the second nibble of byte 72.
        l.xoffset[8 + i] = 512 + 4 * i;
    }
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 32 * i;
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout textlayout = text_layout();
// Serves both the GFX2 and GFX3 regions: 2,048 tiles of 128 bytes are 0x40000 bytes.
constexpr GraphicsLayout tilelayout = tile_layout(2048);
// 5,120 sprites of 128 bytes make 0xA0000, the sum of the two sprite files, 0x80000 and 0x20000.
constexpr GraphicsLayout spritelayout = tile_layout(5120);

// Each row covers 16 sets of 16 pens, and together they split the palette into four blocks of 256:
// text at 0, sprites at 256, GFX3 at 512 and GFX2 at 768. Moving one start makes two layers share
// colours.
const GraphicsDecodeEntry prehisle_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &textlayout, 0, 16},
    {int(MEMREGION_GFX2), 0, &tilelayout, 768, 16},
    {int(MEMREGION_GFX3), 0, &tilelayout, 512, 16},
    {int(MEMREGION_GFX4), 0, &spritelayout, 256, 16},
    {},
};

const YM3812Config ym3812_interface = {1, 4000000, {50, 0}, {prehisle_ym3812_irq, nullptr}};
// The speech samples come from the region named here, so that region has to stay loaded while the
// game runs.
const UPD7759Config upd7759_interface = {1, 640000, {50, 0}, {int32_t(MEMREGION_SOUND1), 0}, UPD7759_STANDARD_MODE,
                                         {nullptr, nullptr}};

constexpr MachineDescription make_prehisle() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, prehisle_readmem, prehisle_writemem, nullptr, nullptr,
                       interrupt_gen_level4, 1, nullptr, 0, nullptr};
    // No per-frame interrupt is asked for: the chip's IRQ and the command's NMI are what drive
    // this CPU.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = prehisle_gfxdecodeinfo;
    m.total_colors = 1024;
    // One table entry for each colour. No palette init callback is set, since the game writes its
    // colours into palette RAM while it runs.
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = prehisle_video_start;
    m.vh_stop = prehisle_video_stop;
    m.vh_update = prehisle_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_UPD7759, &upd7759_interface};
    return m;
}

// The idle loops: reads of the work-RAM word 0x070024.
void prehisle_game_init() { install_new_read_handler(0, 0x070024, 0x070025, prehisle_idle_r); }
void prehislu_game_init() { install_new_read_handler(0, 0x070024, 0x070025, prehislu_idle_r); }
void gensitou_game_init() { install_new_read_handler(0, 0x070024, 0x070025, gensitou_idle_r); }

}  // namespace

MachineDescription machine_prehisle = make_prehisle();

// ---------------------------------------------------------------------------
// Input ports (active low unless said)

using namespace port_templates;

// The start button takes bit 7 of the player's own port, so it is passed in as a full input type
// and gets no player flag.
#define PREHISLE_PLAYER(f, start)                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (f)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (f)),               \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (f)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (f)),                    \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, IPT_BUTTON3 | (f)), \
        bit(0x80, 0x80, start)

// The order gives ports 0 and 1 to the players, 2 to coins and service, 3 and 4 to the switches.
// Bit 7 of port 4 is no switch but the vertical blank signal, with a default of 0, so that port
// starts at 0x7F. The Service Mode key entry has to stay right behind its bit.
const InputPortTemplate input_ports_prehisle[] = {
    PREHISLE_PLAYER(IPF_PLAYER1, IPT_START1),
    PREHISLE_PLAYER(IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2), bit(0x10, 0x10, IPT_TILT),
    bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Bonus Life"), choice(0x04, "Only Twice"), choice(0x00, "Always"),
    label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "Coinage"), choice(0x00, "A 4/1 B 1/4"), choice(0x10, "A 3/1 B 1/3"),
    choice(0x20, "A 2/1 B 1/2"), choice(0x30, "1 Coin/1 Credit"),
    label(0xC0, 0xC0, "Lives"), choice(0x80, "2"), choice(0xC0, "3"), choice(0x40, "4"), choice(0x00, "5"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Game Mode"), choice(0x08, "Demo Sounds Off"), choice(0x0C, "Demo Sounds On"),
    choice(0x00, "Freeze"), choice(0x04, "Infinite Lives", IPF_CHEAT_ONLY),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "100000 200000"), choice(0x20, "150000 300000"),
    choice(0x10, "300000 500000"), choice(0x00, "None"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    bit(0x80, 0x00, IPT_VBLANK),
    LIST_END,
};

#undef PREHISLE_PLAYER

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// ORed into a load length to place a file's bytes at alternate addresses. The program's first file
// starts at 0 and fills the even addresses, the second starts at 1 and fills the odd ones: two
// files of 0x20000 bytes make the 0x40000-byte region of 16-bit words.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// ORed into a region's type for graphics needed only until they are decoded. GFX5 goes without it
// and has no decode entry.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Everything but the program, shared by the three sets.
#define PREHISLE_REST                                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("gt.1", 0x00000, 0x10000, 0x80a4c093),                        \
        ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("gt15.b15", 0x00000, 0x08000, 0xac652412),       \
        ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD("pi8914.b14", 0x00000, 0x40000, 0x207d6187),    \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD("pi8916.h16", 0x00000, 0x40000, 0x7cffe0f6),    \
        ROM_REGION(0xA0000, MEMREGION_GFX4 | DISPOSE), ROM_LOAD("pi8910.k14", 0x00000, 0x80000, 0x5a101b0b),    \
        ROM_LOAD("gt.5", 0x80000, 0x20000, 0x3d3ab273), ROM_REGION(0x10000, MEMREGION_GFX5),                    \
        ROM_LOAD("gt.11", 0x00000, 0x10000, 0xb4f0fcf0), ROM_REGION(0x20000, MEMREGION_SOUND1),                 \
        ROM_LOAD("gt.4", 0x00000, 0x20000, 0x85dfb9ec), ROM_LIST_END()

// PREHISLE_REST carries the list terminator, so it must come last.
const RomModule rom_prehisle[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("gt.2", 0x00000, 0x20000 | ALT, 0x7083245a),
    ROM_LOAD("gt.3", 0x00001, 0x20000 | ALT, 0x6d8cdf58), PREHISLE_REST,
};
// No names or checksums are known for the other sets' programs:
// <game>.<region>.<n>, checked by length.
const RomModule rom_prehislu[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("prehislu.81.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("prehislu.81.1", 0x00001, 0x20000 | ALT, 0), PREHISLE_REST,
};
// The zero in the checksum place marks a file as having no known checksum.
const RomModule rom_gensitou[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("gensitou.81.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("gensitou.81.1", 0x00001, 0x20000 | ALT, 0), PREHISLE_REST,
};

#undef PREHISLE_REST
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_prehisle;

extern const GameEntry driver_prehisle = {"prehisle", &driver_root, "prehisle", "Prehistoric Isle in 1930 (World)",
                                          "1989", "SNK", &machine_prehisle, input_ports_prehisle,
                                          prehisle_game_init, rom_prehisle, GAME_NO_COCKTAIL_FLIP};
// The init function and the ROM list form a pair and must change together, as the idle handler is
// specific to one program.
extern const GameEntry driver_prehislu = {"prehisle", &driver_prehisle, "prehislu", "Prehistoric Isle in 1930 (US)",
                                          "1989", "SNK of America", &machine_prehisle, input_ports_prehisle,
                                          prehislu_game_init, rom_prehislu, GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_gensitou = {"prehisle", &driver_prehisle, "gensitou", "Genshi-Tou 1930's", "1989",
                                          "SNK", &machine_prehisle, input_ports_prehisle, gensitou_game_init,
                                          rom_gensitou, GAME_NO_COCKTAIL_FLIP};
