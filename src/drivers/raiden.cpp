// Raiden: two V30s (main and sub) sharing 4 KB, the Seibu sound board with
// its Z80 as CPU 2, three tilemaps and 512 sprites. Game entries, the
// standard and alternate machines, the input list and the ROM lists.
//
// Program ROMs come in pairs of alternate bytes; raidena and raidenk have no
// known file names and use <game>.<region>.<n> at raiden's places.
#include "drivers/raiden.h"

#include "boardsound/seibu.h"
#include "boardvideo/raiden.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// ---------------------------------------------------------------------------
// Maps

#define MAIN_READ(shared, inputs, sound)                                                                         \
    {0x00000, 0x06FFF, MAP_RAM}, {0x07000, 0x07FFF, MAP_RAM}, {shared, shared + 0xFFF, raiden_shared_r},         \
        {inputs, inputs, read_input_port_0_r}, {inputs + 1, inputs + 1, read_input_port_1_r},                   \
        {inputs + 2, inputs + 2, read_input_port_2_r}, {inputs + 3, inputs + 3, read_input_port_3_r},           \
        {sound, sound + 0xF, raiden_sound_r}, {0xA0000, 0xFFFFF, MAP_ROM}, {}
// The parameters are the addresses that move between the two boards; control registers at 0x0B000
// and text RAM at 0x0C000 stay put, so neither map may place another range there. Sprite RAM has
// its own entry, apart from the work RAM below it, so that spriteram and spriteram_size describe
// just those 0x1000 bytes.
#define MAIN_WRITE(shared, sound, scroll, scroll_end, text)                                                      \
    {0x00000, 0x06FFF, MAP_RAM}, {0x07000, 0x07FFF, MAP_RAM, &spriteram, &spriteram_size},                      \
        {shared, shared + 0xFFF, raiden_shared_w, &raiden_shared_ram}, {0x0B000, 0x0B007, raiden_control_w},    \
        {0x0C000, 0x0C7FF, text, &raiden_text_ram}, {sound, sound + 0xF, seibu_main_w},                         \
        {scroll, scroll_end, MAP_RAM, &raiden_scroll_ram}, {0xA0000, 0xFFFFF, MAP_ROM}, {}

// Reads at 0x0B000 to 0x0B003 give the input ports, while writes at the same addresses reach
// raiden_control_w.
const ReadRange main_readmem[] = {MAIN_READ(0x0A000, 0x0B000, 0x0D000)};
const WriteRange main_writemem[] = {MAIN_WRITE(0x0A000, 0x0D000, 0x0D060, 0x0D067, raiden_text_w)};
// Sound sits at 0x0A000 here, where the standard board has shared RAM, so a read map must be used
// with the write map of the same board.
const ReadRange alt_readmem[] = {MAIN_READ(0x08000, 0x0E000, 0x0A000)};
// Text RAM keeps its address but needs a different writer, and the scroll range grows from 8 bytes
// to 0x36.
const WriteRange alt_writemem[] = {MAIN_WRITE(0x08000, 0x0A000, 0x0F000, 0x0F035, raidena_text_w)};

// The sub CPU sees the shared RAM at 0x04000 through the same handlers as the main CPU. Byte 0x10
// of it is 0x04010 here, 0x0A010 on the standard main map and 0x08010 on the alternate one.
const ReadRange sub_readmem[] = {
    {0x00000, 0x01FFF, MAP_RAM},        {0x02000, 0x027FF, raiden_bg_r},     {0x02800, 0x02FFF, raiden_fg_r},
    {0x03000, 0x03FFF, MAP_RAM},        {0x04000, 0x04FFF, raiden_shared_r}, {0xC0000, 0xFFFFF, MAP_ROM},
    {},
};
// Only this CPU can write the two scrolling layers and the palette. The palette's 0x1000 bytes
// hold 2048 colours of two bytes, which is the machine's total_colors. The shared RAM entry gives
// no base pointer, since the main map already sets raiden_shared_ram.
const WriteRange sub_writemem[] = {
    {0x00000, 0x01FFF, MAP_RAM},
    {0x02000, 0x027FF, raiden_bg_w, &raiden_back_data},
    {0x02800, 0x02FFF, raiden_fg_w, &raiden_fore_data},
    {0x03000, 0x03FFF, palette_ram_xbgr_w, &palette_ram},
    {0x04000, 0x04FFF, raiden_shared_w},
    {0x07FFE, 0x0AFFF, MAP_NOP},
    {0xC0000, 0xFFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 2048, l.planes = 4;
    // Offsets are in bits. 0x40000 bits are 0x8000 bytes, so two planes come from the region's
    // first file and two from the second, loaded at 0x08000.
    const uint32_t planes[4] = {4, 0, 0x40004, 0x40000};
    // Each byte holds four pixels of two planes, so a row takes two bytes and the second group of
    // four starts at bit 8. Pixel 5 of row 2 in character 1 has its lower plane bit at 128 + 32 +
    // 9 = 169.
    const uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    // 128 bits are 16 bytes a character, and 2048 characters use the 0x8000 bytes of each file.
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 4096, l.planes = 4;
    const uint32_t planes[4] = {12, 8, 4, 0};
    // The jump of 512 bits shows that a tile is stored as two columns, each 8 pixels wide and 16
    // rows of four bytes. Pixel 9 of row 3 starts from 96 + 513 = 609, to which the plane offsets
    // are added.
    const uint32_t xs[16] = {0, 1, 2, 3, 16, 17, 18, 19, 512, 513, 514, 515, 528, 529, 530, 531};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32u * i;
    // 1024 bits are 128 bytes a tile, so 4096 tiles take 0x80000 bytes, the length of each tile
    // file.
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout tilelayout = make_tiles();

// Each set has 16 colour codes of 16 pens and so owns 256 palette entries; the bases 0, 256, 512
// and 768 keep the sets apart. Code 3, pen 5 of the GFX3 set is entry 256 + 48 + 5 = 309. Drawing
// code picks a set by its position, so the order matters.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &tilelayout, 512, 16},
    {},
};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_raiden(const ReadRange* read, const WriteRange* write, int slices) {
    // Both boards are built here, and only the main CPU's maps and the slice count differ. Any
    // other change affects all three games.
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_V30, 19000000, read, write, nullptr, nullptr, raiden_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_V30, 19000000, sub_readmem, sub_writemem, nullptr, nullptr, raiden_interrupt, 1, nullptr,
                       0, nullptr};
    // With no interrupt callback and a count of 0, the frame timing never interrupts this CPU.
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, seibu_sound_readmem_port4, seibu_sound_writemem, nullptr,
                       nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    // Slices set how finely the CPUs take turns, which matters because they talk through shared
    // RAM. At 70 a frame each V30 runs about 4,524 cycles before the others catch up, and at 60
    // about 5,278.
    m.cpu_slices_per_frame = slices;
    m.init_machine = seibu_sound_init_2;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    // The palette flag is needed because the sub CPU rewrites colours while the game runs.
    // Buffered sprite RAM goes together with the end-of-frame callback set below.
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_eof_callback = raiden_eof;
    m.vh_start = raiden_video_start;
    m.vh_update = raiden_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &seibu_ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &seibu_okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_raiden = make_raiden(main_readmem, main_writemem, 70);
// Serves both raidena and raidenk, whose entries differ in init function and ROM list.
MachineDescription machine_raidena = make_raiden(alt_readmem, alt_writemem, 60);

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// Mask and default are equal, so these inputs are active low: a port at rest reads 0xFF, and
// pressing up gives 0xFE. Passing 0 for pl adds no player flag and means player 1.
#define PLAYER(pl, start)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, start)

// The main maps read ports 0 to 3 at four addresses in a row, so the order of these blocks decides
// what each address returns. Port 4, the coins, is in neither V30's map and is active high, unlike
// the joysticks. Both switch ports default to 0xFF, and the coinage field 0x1E has a choice for
// each of its 16 values.
const InputPortTemplate input_ports_raiden[] = {
    PLAYER(0, IPT_START1),
    PLAYER(IPF_PLAYER2, IPT_START2),
    PORT_START,
    label(0x01, 0x01, "Coin Mode"), choice(0x01, "A"), choice(0x00, "B"),
    label(0x1E, 0x1E, "Coinage"), choice(0x14, "6 Coins/1 Credit"), choice(0x16, "5 Coins/1 Credit"),
    choice(0x18, "4 Coins/1 Credit"), choice(0x1A, "3 Coins/1 Credit"), choice(0x02, "8 Coins/3 Credits"),
    choice(0x1C, "2 Coins/1 Credit"), choice(0x04, "5 Coins/3 Credits"), choice(0x06, "3 Coins/2 Credits"),
    choice(0x1E, "1 Coin/1 Credit"), choice(0x08, "2 Coins/3 Credits"), choice(0x12, "1 Coin/2 Credits"),
    choice(0x10, "1 Coin/3 Credits"), choice(0x0E, "1 Coin/4 Credits"), choice(0x0C, "1 Coin/5 Credits"),
    choice(0x0A, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0x20, 0x20, "Credits to Start"), choice(0x20, "1"), choice(0x00, "2"),
    label(0x40, 0x40, "Unused"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x02, "1"), choice(0x01, "2"), choice(0x03, "3"), choice(0x00, "5"),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x08, "80000 300000"), choice(0x0C, "150000 400000"),
    choice(0x04, "300000 1000000"), choice(0x00, "1000000 5000000"),
    label(0x30, 0x30, "Difficulty"), choice(0x20, "Easy"), choice(0x30, "Normal"), choice(0x10, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_UNKNOWN), bit(0x08, 0x00, IPT_UNKNOWN),
    bit(0x10, 0x00, IPT_UNKNOWN), bit(0x20, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// The flag travels in the length argument and makes the loader fill every second address.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Disposable regions are only needed until the graphics are decoded, after which their memory can
// be released.
#define GFX(size, code) ROM_REGION(size, (code) | MEMREGION_DISPOSE)

// Each CPU region spans the V30's full 1 MB, so load offsets equal CPU addresses. The rai1 and
// rai2 pair covers 0xA0000 to 0xBFFFF, and rai3 and rai4 run up to 0xFFFFF, which must be filled
// because a V30 starts at 0xFFFF0. The second half of rai6.bin goes to 0x10000, beyond the Z80's
// 64 KB, so the program can reach it only through a bank.
const RomModule rom_raiden[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("rai1.bin", 0xA0001, 0x10000 | ALT, 0xA4B12785),
    ROM_LOAD("rai2.bin", 0xA0000, 0x10000 | ALT, 0x17640BD5),
    ROM_LOAD("rai3.bin", 0xC0001, 0x20000 | ALT, 0x9D735BF5),
    ROM_LOAD("rai4.bin", 0xC0000, 0x20000 | ALT, 0x8D184B99),
    ROM_REGION(0x100000, MEMREGION_CPU2),
    ROM_LOAD("rai5.bin", 0xC0001, 0x20000 | ALT, 0x7ACA6D61),
    ROM_LOAD("rai6a.bin", 0xC0000, 0x20000 | ALT, 0xE3D35CC2),
    ROM_REGION(0x18000, MEMREGION_CPU3),
    ROM_LOAD("rai6.bin", 0x00000, 0x8000, 0x723A483B),
    ROM_CONTINUE(0x10000, 0x8000),
    GFX(0x10000, MEMREGION_GFX1),
    ROM_LOAD("rai9.bin", 0x00000, 0x8000, 0x1922B25E),
    ROM_LOAD("rai10.bin", 0x08000, 0x8000, 0x5F90786A),
    GFX(0x80000, MEMREGION_GFX2),
    ROM_LOAD("raiu0919.bin", 0, 0x80000, 0xDA151F0B),
    GFX(0x80000, MEMREGION_GFX3),
    ROM_LOAD("raiu0920.bin", 0, 0x80000, 0xAC1F57AC),
    GFX(0x90000, MEMREGION_GFX4),
    ROM_LOAD("raiu165.bin", 0, 0x80000, 0x946D7BDE),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    ROM_LOAD("rai7.bin", 0, 0x10000, 0x8F927822),
    ROM_LIST_END(),
};

// Repeats the regions, offsets and sizes of rom_raiden, including the odd byte file before the
// even one, so a change of layout must be made in both. A checksum of 0 stands for an unknown one.
#define SCHEME_LIST(game)                                                                                      \
    ROM_REGION(0x100000, MEMREGION_CPU1), ROM_LOAD(game ".81.0", 0xA0001, 0x10000 | ALT, 0),                    \
        ROM_LOAD(game ".81.1", 0xA0000, 0x10000 | ALT, 0), ROM_LOAD(game ".81.2", 0xC0001, 0x20000 | ALT, 0),   \
        ROM_LOAD(game ".81.3", 0xC0000, 0x20000 | ALT, 0), ROM_REGION(0x100000, MEMREGION_CPU2),                \
        ROM_LOAD(game ".82.0", 0xC0001, 0x20000 | ALT, 0), ROM_LOAD(game ".82.1", 0xC0000, 0x20000 | ALT, 0),   \
        ROM_REGION(0x18000, MEMREGION_CPU3), ROM_LOAD(game ".83.0", 0x00000, 0x8000, 0),                        \
        ROM_CONTINUE(0x10000, 0x8000), GFX(0x10000, MEMREGION_GFX1), ROM_LOAD(game ".89.0", 0x00000, 0x8000, 0), \
        ROM_LOAD(game ".89.1", 0x08000, 0x8000, 0), GFX(0x80000, MEMREGION_GFX2),                               \
        ROM_LOAD(game ".8a.0", 0, 0x80000, 0), GFX(0x80000, MEMREGION_GFX3), ROM_LOAD(game ".8b.0", 0, 0x80000, 0), \
        GFX(0x90000, MEMREGION_GFX4), ROM_LOAD(game ".8c.0", 0, 0x80000, 0), ROM_REGION(0x10000, MEMREGION_SOUND1), \
        ROM_LOAD(game ".92.0", 0, 0x10000, 0), ROM_LIST_END()

const RomModule rom_raidena[] = {SCHEME_LIST("raidena")};
const RomModule rom_raidenk[] = {SCHEME_LIST("raidenk")};

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_raiden = {"raiden", &driver_root, "raiden", "Raiden", "1990", "Seibu Kaihatsu",
                                        &machine_raiden, input_ports_raiden, raiden_init, rom_raiden, 0x6};
// Names driver_raiden as its parent and pairs the alternate machine with its own init function.
// The explicit extern is needed because a const at namespace scope is otherwise local to its file.
extern const GameEntry driver_raidena = {"raiden",
                                         &driver_raiden,
                                         "raidena",
                                         "Raiden (Alternate Hardware)",
                                         "1990",
                                         "Seibu Kaihatsu",
                                         &machine_raidena,
                                         input_ports_raiden,
                                         raidena_init,
                                         rom_raidena,
                                         0x46};
// Runs on the alternate machine too, so edits to the alt maps must suit this ROM set as well.
extern const GameEntry driver_raidenk = {"raiden",
                                         &driver_raiden,
                                         "raidenk",
                                         "Raiden (Korea)",
                                         "1990",
                                         "Seibu Kaihatsu (IBL Corporation license)",
                                         &machine_raidena,
                                         input_ports_raiden,
                                         raidenk_init,
                                         rom_raidenk,
                                         0x6};
