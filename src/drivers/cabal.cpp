// Cabal (1988): a 68000 at 12 MHz (level 1 once a frame) and a Z80 sound
// CPU with a YM2151 and two ADPCM voices. The first two sets' machine has
// no sound chips (their sound board is not emulated: the Z80 runs and takes
// the latches, its chip writes do nothing); the bootleg's has both. Game
// entries, machines, maps, graphics layouts, input list and ROM lists.
//
// cabal2's and cabalbl's files beyond those listed have no known names and
// use <game>.<region>.<n> at cabal's places.
#include "drivers/cabal.h"

#include "boardvideo/cabal.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Sets up a 68000 game whose main CPU draws through text, background, sprite and palette memory
// and passes sound commands to a Z80 by latches at 0x0E8000, which the Z80 reads at 0x4000. One
// make_machine builds both machines, and a flag decides whether the sound chips are fitted.
// Graphics layouts, ROM regions and palette ranges depend on each other: the plane offsets assume
// the order in which CABAL_GFX loads its files, and the colour bases divide the 1024 palette
// entries that the 68000 writes.
const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x04FFFF, MAP_RAM},
    {0x060000, 0x0607FF, MAP_BANK1},
    {0x080000, 0x0801FF, cabal_background_r},
    {0x080200, 0x0803FF, MAP_BANK2},
    {0x0A0000, 0x0A0012, cabal_input_r},
    {0x0E0000, 0x0E07FF, read_palette_ram_word_r},
    {0x0E8000, 0x0E800F, cabal_coin_r},
    {},
};
// The work RAM is split in three only so the 1 KB at 0x043800 can be published as spriteram; the
// read map covers it in one entry. Addresses from 0x060000 up lie beyond the 0x50000-byte CPU
// region, so the plain memory there uses banks, and the bank numbers must match the read map or
// reads would not see what was written. The palette's 0x800 bytes are 1024 words, one for each
// colour of the machine.
const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x0437FF, MAP_RAM},
    {0x043800, 0x043BFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x043C00, 0x04FFFF, MAP_RAM},
    {0x060000, 0x0607FF, MAP_BANK1, &cabal_text_ram},
    {0x080000, 0x0801FF, cabal_background_w, &videoram, &videoram_size},
    {0x080200, 0x0803FF, MAP_BANK2},
    {0x0C0040, 0x0C0041, MAP_NOP},
    {0x0C0080, 0x0C0081, MAP_NOP},
    {0x0E0000, 0x0E07FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x0E8000, 0x0E800F, cabal_sound_latch_w},
    {},
};

// Direction matters at 0x4000-0x400D: reads fetch the latches from the 68000, while writes to the
// same addresses drive the ADPCM voices.
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x4000, 0x400D, cabal_sound_latch_r},
    {0x400F, 0x400F, YM2151_status_0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x4000, 0x400D, cabal_adpcm_w},
    {0x400E, 0x400E, YM2151_register_port_0_w},
    {0x400F, 0x400F, YM2151_data_port_0_w},
    {0x6000, 0x6000, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Each byte holds four pixels, with plane 0 in one nibble and plane 1 in the other. The leftmost
// pixel therefore takes bits 3 and 7 of a row, and pixel 5 takes bits 10 and 14. A character is
// 128 bits, so 1024 of them fill the 0x4000-byte region exactly.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    const uint32_t xs[8] = {3, 2, 1, 0, 11, 10, 9, 8};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 128;
    return l;
}
// Tiles and sprites share size, count and planes and differ only in how pixels are ordered within
// the 64 bytes each one takes in either half of its region.
constexpr GraphicsLayout make_tiles(bool sprites) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 4096, l.planes = 4;
    // Offsets count bits: 0x200000 bits is 0x40000 bytes, the middle of the 0x80000-byte region.
    // Planes 0 and 1 thus come from the first four files and planes 2 and 3 from the last four.
    const uint32_t planes[4] = {0, 4, 0x200000, 0x200004};
    // A tile is stored as two columns of 8 by 16 pixels. The right column starts at bit 256, after
    // 16 rows of 16 bits.
    const uint32_t tile_x[16] = {3, 2, 1, 0, 11, 10, 9, 8, 259, 258, 257, 256, 267, 266, 265, 264};
    // A sprite row is 32 bits in one piece, so its right half follows at bit 16 instead.
    const uint32_t sprite_x[16] = {3, 2, 1, 0, 11, 10, 9, 8, 19, 18, 17, 16, 27, 26, 25, 24};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) {
        l.xoffset[i] = sprites ? sprite_x[i] : tile_x[i];
        // For example, row 0 of a sprite starts at bit 480 and row 15 at bit 0, while row 1 of a
        // tile starts at bit 16.
        l.yoffset[i] = sprites ? 32u * (15 - i) : 16u * i;  // sprite rows stored bottom first
    }
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout tilelayout = make_tiles(false);
constexpr GraphicsLayout spritelayout = make_tiles(true);

// The last two numbers are the first colour and the count of colour sets. Tiles use 16 sets of 16
// from 512 (512-767) and sprites 16 sets from 256 (256-511). Characters have 256 sets of 4 from 0,
// so they span the whole palette and overlap the other two.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 256},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 256, 16},
    {},
};

// The level takes the low eight bits, so it has to stay within 0-255 or it would spill into the
// side.
constexpr int32_t pan(int32_t side, int32_t level) { return side << 8 | level; }
// Two pan values are packed into one number, right output in the upper 16 bits and left in the
// lower, both at level 80.
const YM2151Config ym2151_interface = {
    1, 3579580, {pan(MIXER_PAN_RIGHT, 80) << 16 | pan(MIXER_PAN_LEFT, 80)}, {nullptr}, {nullptr}};
const ADPCMConfig adpcm_interface = {2, 8000, static_cast<int32_t>(MEMREGION_SOUND1), nullptr, {40, 40}};

// CPUs, maps, video and timing are the same for both machines; the flag changes only the slice
// count and the sound setup.
constexpr MachineDescription make_machine(bool bootleg) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_level1, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // With one slice, a CPU runs a whole frame, 200000 cycles for the 68000, before the other gets
    // its turn. Ten slices cut that to 20000, so latch traffic between the two CPUs is seen
    // sooner.
    m.cpu_slices_per_frame = bootleg ? 10 : 1;
    m.init_machine = cabal_sound_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 224 of the 256 lines, hiding 16 at the top and 16 at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = cabal_video_update;
    // Both machines use the same sound maps, so what makes one silent is the empty sound slots and
    // not the address decoding.
    if (bootleg) {
        m.sound_attributes = SOUND_STEREO;
        m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
        m.sound[1] = SoundSlot{SOUND_ADPCM, &adpcm_interface};
    }
    return m;
}

}  // namespace

MachineDescription machine_cabal = make_machine(false);
MachineDescription machine_cabalbl = make_machine(true);

using namespace port_templates;

// A set bit means Off and is also the default. Demo Sounds is written out by hand because its set
// bit means On.
#define SWITCH(mask, name) label(mask, mask, name), choice(mask, "Off"), choice(0x00, "On")

// Controls are active low, so ports 0 to 3 rest at 0xFF. The switch ports default to 0xFE, where
// coinage 0x0E selects one coin per credit, and 0xFF. The maps hold no direct port reads:
// cabal_input_r and cabal_coin_r stand between these ports and the 68000, so check them before
// reordering.
const InputPortTemplate input_ports_cabal[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | IPF_PLAYER1), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | IPF_PLAYER1), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x10, 0x10, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x20, 0x20, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x80, 0x80, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER1), bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER2), bit(0x08, 0x08, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON3 | IPF_PLAYER2), bit(0x20, 0x20, IPT_BUTTON3 | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_START1),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x0F, 0x0E, "Coinage"), choice(0x0A, "3 Coins/1 Credit"), choice(0x0B, "3 Coins/1 Credit 5/2"),
    choice(0x0C, "2 Coins/1 Credit"), choice(0x0D, "2 Coins/1 Credit 3/2"), choice(0x01, "4 Coins/3 Credits"),
    choice(0x0E, "1 Coin/1 Credit"), choice(0x03, "2 Coins/2 Credits 3/4"), choice(0x02, "3 Coins/3 Credits"),
    choice(0x0F, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"), choice(0x09, "1 Coin/4 Credits"),
    choice(0x08, "1 Coin/6 Credits"), choice(0x07, "1 Coin/8 Credits"), choice(0x06, "1 Coin/10 Credits"),
    choice(0x05, "1 Coin/12 Credits"), choice(0x00, "Free 99 Credits"),
    SWITCH(0x10, "Free Play"), SWITCH(0x20, "Invert Buttons"), SWITCH(0x40, "Unknown"),
    label(0x80, 0x80, "Trackball"), choice(0x80, "Small"), choice(0x00, "Large"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "5"),
    choice(0x00, "Infinite", IPF_CHEAT_ONLY),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "20k 50k"), choice(0x08, "30k 100k"), choice(0x04, "50k 150k"),
    choice(0x00, "70K"),
    label(0x30, 0x30, "Difficulty"), choice(0x30, "Easy"), choice(0x20, "Normal"), choice(0x10, "Hard"),
    choice(0x00, "Very Hard"),
    SWITCH(0x40, "Unknown"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

#undef SWITCH

namespace {

// The loaded graphics bytes are released once decoded, so code that runs later must use the
// decoded graphics, not these regions.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;
// Puts a file's bytes at every other address, so a 0x10000-byte file spans 0x20000 addresses and
// needs a partner to fill the gaps.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// File order is what pairs the planes. Tile 1024 starts at byte 0x10000, in cabal_16.bin, and its
// other two planes at 0x50000, in cabal_14.bin. Swapping files within one half without the other
// would mix planes of different tiles. The macro ends without a comma so that lists can add one
// after it.
#define CABAL_GFX                                                                                               \
    ROM_REGION(0x4000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("t6_128.bin", 0x00000, 0x04000, 0x1CCEE214),         \
        ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD("cabal_17.bin", 0x00000, 0x10000, 0x3B6D2B09),  \
        ROM_LOAD("cabal_16.bin", 0x10000, 0x10000, 0x77BC7A60), ROM_LOAD("cabal_18.bin", 0x20000, 0x10000, 0x0BC50075), \
        ROM_LOAD("cabal_19.bin", 0x30000, 0x10000, 0x67E4FE47), ROM_LOAD("cabal_15.bin", 0x40000, 0x10000, 0x1023319B), \
        ROM_LOAD("cabal_14.bin", 0x50000, 0x10000, 0x420B0801), ROM_LOAD("cabal_12.bin", 0x60000, 0x10000, 0x543FCB37), \
        ROM_LOAD("cabal_13.bin", 0x70000, 0x10000, 0xD28D921E), ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),   \
        ROM_LOAD("cabal_05.bin", 0x00000, 0x10000, 0x4E49C28E), ROM_LOAD("cabal_06.bin", 0x10000, 0x10000, 0x6A0E739D), \
        ROM_LOAD("cabal_07.bin", 0x20000, 0x10000, 0x581A50C1), ROM_LOAD("cabal_08.bin", 0x30000, 0x10000, 0x702735C9), \
        ROM_LOAD("cabal_04.bin", 0x40000, 0x10000, 0x34D3CAC8), ROM_LOAD("cabal_03.bin", 0x50000, 0x10000, 0x7065E840), \
        ROM_LOAD("cabal_02.bin", 0x60000, 0x10000, 0x0E1EC30E), ROM_LOAD("cabal_01.bin", 0x70000, 0x10000, 0x55C44764)

// The region is larger than the 0x40000 bytes of program because 0x040000-0x04FFFF is the 68000's
// RAM. The h7 file supplies the even addresses and h6 the odd ones up to 0x1FFFF; the k7 and k6
// pair does the same from 0x20000.
const RomModule rom_cabal[] = {
    ROM_REGION(0x50000, MEMREGION_CPU1),
    ROM_LOAD("h7_512.bin", 0x00000, 0x10000 | ALT, 0x8FE16FB4),
    ROM_LOAD("h6_512.bin", 0x00001, 0x10000 | ALT, 0x6968101C),
    ROM_LOAD("k7_512.bin", 0x20000, 0x10000 | ALT, 0x562031A2),
    ROM_LOAD("k6_512.bin", 0x20001, 0x10000 | ALT, 0x4FDA2856),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("4-3n", 0x0000, 0x2000, 0x4038EFF2),
    ROM_LOAD("3-3p", 0x8000, 0x8000, 0xD9DEFCBF),
    CABAL_GFX,
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("2-1s", 0x00000, 0x10000, 0x850406B4),
    ROM_LOAD("1-1u", 0x10000, 0x10000, 0x8B3E0789),
    ROM_LIST_END(),
};

// Only the four 68000 files are this set's own; the Z80 program, graphics and samples repeat
// rom_cabal's names and checksums, so a correction there belongs here too.
const RomModule rom_cabal2[] = {
    ROM_REGION(0x50000, MEMREGION_CPU1),
    ROM_LOAD("cabal2.81.0", 0x00000, 0x10000 | ALT, 0),
    ROM_LOAD("cabal2.81.1", 0x00001, 0x10000 | ALT, 0),
    ROM_LOAD("cabal2.81.2", 0x20000, 0x10000 | ALT, 0),
    ROM_LOAD("cabal2.81.3", 0x20001, 0x10000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("4-3n", 0x0000, 0x2000, 0x4038EFF2),
    ROM_LOAD("3-3p", 0x8000, 0x8000, 0xD9DEFCBF),
    CABAL_GFX,
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("2-1s", 0x00000, 0x10000, 0x850406B4),
    ROM_LOAD("1-1u", 0x10000, 0x10000, 0x8B3E0789),
    ROM_LIST_END(),
};

// One 64 KB file fills the whole Z80 region, where the other sets load two pieces and leave a gap.
// Its bytes under the RAM and device ranges are not seen by the Z80 as ROM. The graphics are
// shared, but the samples are different files.
const RomModule rom_cabalbl[] = {
    ROM_REGION(0x50000, MEMREGION_CPU1),
    ROM_LOAD("cabalbl.81.0", 0x00000, 0x10000 | ALT, 0),
    ROM_LOAD("cabalbl.81.1", 0x00001, 0x10000 | ALT, 0),
    ROM_LOAD("cabalbl.81.2", 0x20000, 0x10000 | ALT, 0),
    ROM_LOAD("cabalbl.81.3", 0x20001, 0x10000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("cabal_11.bin", 0x0000, 0x10000, 0xD308A543),
    CABAL_GFX,
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("cabal_09.bin", 0x00000, 0x10000, 0x4FFA7FE3),
    ROM_LOAD("cabal_10.bin", 0x10000, 0x10000, 0x958789B6),
    ROM_LIST_END(),
};

#undef CABAL_GFX

// Used by the two US sets. The bootleg spells out its flags because it leaves GAME_BROKEN out.
constexpr uint32_t FLAGS = GAME_BROKEN | GAME_SOUND_INEXACT | GAME_NO_COCKTAIL_FLIP;

}  // namespace

extern const GameEntry driver_cabal = {"cabal", &driver_root, "cabal", "Cabal (US set 1)", "1988",
                                       "Tad (Fabtek license)", &machine_cabal, input_ports_cabal, nullptr, rom_cabal,
                                       FLAGS};
// Shares the parent's machine and inputs, so it is silent in the same way.
extern const GameEntry driver_cabal2 = {"cabal", &driver_cabal, "cabal2", "Cabal (US set 2)", "1988",
                                        "Tad (Fabtek license)", &machine_cabal, input_ports_cabal, nullptr,
                                        rom_cabal2, FLAGS};
// A clone by parent, yet it runs on machine_cabalbl, the machine with the YM2151 and ADPCM slots
// filled.
extern const GameEntry driver_cabalbl = {"cabal", &driver_cabal, "cabalbl", "Cabal (bootleg)", "1988", "bootleg",
                                         &machine_cabalbl, input_ports_cabal, nullptr, rom_cabalbl,
                                         GAME_SOUND_INEXACT | GAME_NO_COCKTAIL_FLIP};
