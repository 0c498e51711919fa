// Tetris board: a 6502 at 1.75 MHz, two POKEYs that also read the controls
// through their all-pots registers, 512 bytes of battery-backed RAM, a 64 x 32
// screen of 8 x 8 characters (42 columns visible) and a 256-colour RGB332
// palette in RAM.
//
// The 4000-7FFF window shows one of two 16 KB program banks. On the real
// board a protection chip on the program ROM's bus switches them through
// access sequences that are not documented here, so the window shows the
// first bank after every reset; atetris_select_bank switches it for tests.
// The entries carry the not-working flag for that reason.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/atetris.h"

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"

namespace {

// Five sets share one machine description and one init routine, which rearranges the program ROM
// so that both 16 KB banks lie outside the RAM and I/O addresses. Machine start then points the
// window at its bank. CPU writes go through the write map, whose entries also hand out the video,
// palette and non-volatile RAM pointers that the handlers below rely on. Each frame the video
// update redraws just the character cells marked dirty into a kept bitmap, then copies that bitmap
// to the screen.
uint8_t* atetris_nvram = nullptr;
int32_t atetris_nvram_size = 0;

}  // namespace

// Any nonzero bank selects region offset 0x10000, which holds valid code only after
// atetris_game_init has copied it there; bank 0 is offset 0x4000, where the ROM file already put
// it. The number 1 passed on must match MAP_BANK1 in the read map.
void atetris_select_bank(int32_t bank) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // 0x14000 is the end of the second bank (0x10000 + 0x4000), so a smaller region would leave
    // the window running past its memory.
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x14000) return;
    set_memory_bank(1, rom + (bank ? 0x10000 : 0x4000));
}

namespace {

void atetris_machine_start() { atetris_select_bank(0); }

// The 64 KB file loads at offset 0, so its first 16 KB sit under the addresses of RAM and I/O.
// They move to the spare space at 0x10000 and the old place is zeroed. The copy must come before
// the clear, and the routine must run once per ROM load: a second run would copy zeros over the
// bank.
void atetris_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x14000) return;
    std::memcpy(rom + 0x10000, rom, 0x4000);
    std::memset(rom, 0, 0x4000);
}

// Saving with no file does nothing. When loading fails, the RAM is filled with 0xFF, so the game
// starts from a known state rather than a partial read. The pointer and size come from the 0x2400
// entry of the write map, hence the guard for when they are unset.
void atetris_nvram_io(HostFile* file, int32_t write) {
    if (!atetris_nvram || atetris_nvram_size <= 0) return;
    if (write) {
        if (file) host_file_write(file, atetris_nvram, atetris_nvram_size);
        return;
    }
    if (nvram_read_exact(file, atetris_nvram, atetris_nvram_size)) return;
    std::memset(atetris_nvram, 0xFF, static_cast<size_t>(atetris_nvram_size));
}

void atetris_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap) return;
    // The kept bitmap holds cells drawn under the old colours, so a reported palette change marks
    // all of them for redrawing.
    if (palette_apply_changes()) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
    const ClipRect& visible = Machine->drv->visible_area;
    // A cell is two bytes, code then attribute, and a write to either one makes it dirty.
    for (int32_t i = 0; i + 1 < videoram_size; i += 2) {
        if (!video_dirty_cells[i] && !video_dirty_cells[i + 1]) continue;
        // The flags are cleared before the column test, so cells right of the visible area are not
        // examined again until the next write.
        video_dirty_cells[i] = video_dirty_cells[i + 1] = 0;
        // A row is 64 cells or 128 bytes: offset 0x186 gives x = 6 * 4 = 24 and y = 3 * 8 = 24.
        // Rows 30 and 31 start at y = 240 and 248, and the clip rectangle drops them.
        const int32_t x = (i & 0x7F) * 4, y = (i >> 7) * 8;
        if (x >= 336) continue;
        // The attribute's low three bits extend the code to 11 bits, matching the 2048 decoded
        // characters, and its high four choose the colour set. Bytes 0x41, 0x52 give character
        // 0x241 in colour 5.
        const uint32_t code = videoram[i] | ((videoram[i + 1] & 7u) << 8);
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, videoram[i + 1] >> 4, 0, 0, x, y, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
}

// Work, video and palette RAM are read directly as one span, because only writes to the latter two
// need handlers. Reads at 0x8000 and up see the ROM file at its own offsets, unaffected by
// banking.
const ReadRange atetris_readmem[] = {
    {0x0000, 0x20FF, MAP_RAM},
    {0x2400, 0x25FF, MAP_RAM},
    {0x2800, 0x280F, POKEY_registers_0_r},
    {0x2810, 0x281F, POKEY_registers_1_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The extra pointer arguments receive the base, and in two entries the size, of each range.
// Resizing the 0x1000 range therefore changes the loop in atetris_video_update, and resizing
// 0x2400 changes the length of the saved file.
const WriteRange atetris_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x2000, 0x20FF, palette_ram_rgb332_w, &palette_ram},
    {0x2400, 0x25FF, MAP_RAM, &atetris_nvram, &atetris_nvram_size},
    {0x2800, 0x280F, POKEY_registers_0_w},
    {0x2810, 0x281F, POKEY_registers_1_w},
    {0x3000, 0x3000, watchdog_kick_w},
    {0x3400, 0x3400, MAP_NOP},
    {0x3800, 0x3800, MAP_NOP},
    {0x3C00, 0x3C00, MAP_NOP},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Pixels are packed as 4-bit nibbles: 32 bits a row and 256 bits, or 32 bytes, a character, so
// 2048 characters fill the 0x10000-byte graphics region exactly. Pixel 5 of row 2 starts at bit 2
// * 32 + 5 * 4 = 84.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 2048;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = 4 * x;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = 32 * y;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout atetris_charlayout = make_charlayout();

// 16 colour sets of 16 pens cover the 256 palette entries, one for each byte at 0x2000-0x20FF.
const GraphicsDecodeEntry atetris_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &atetris_charlayout, 0, 16},
    {},
};

// The two port readers sit in the all-pots slot, one per chip. That register is number 8 on a
// POKEY, so the CPU reads port 0 at 0x2808 and port 1 at 0x2818.
const POKEYConfig atetris_pokey_interface = {
    2,
    1789790,
    {50, 50},
    {},
    {read_input_port_0_r, read_input_port_1_r},
    {},
    {},
    {},
};

constexpr MachineDescription make_atetris() {
    MachineDescription m;
    // Four IRQs a frame at 60 frames a second make 240 a second.
    m.cpu[0] = CpuSlot{CPU_M6502, 1750000, atetris_readmem, atetris_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = atetris_machine_start;
    m.screen_width = 336;
    m.screen_height = 256;
    // Bounds are inclusive: 336 x 240 pixels, or 42 columns by 30 rows. The column limit in
    // atetris_video_update must follow any change of width.
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = atetris_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = atetris_video_update;
    m.sound[0] = SoundSlot{SOUND_POKEY, &atetris_pokey_interface};
    m.nvram_handler = atetris_nvram_io;
    return m;
}

using namespace port_templates;

}  // namespace

// Bits 0x10 and 0x20 of port 0 are left open; each list must fill them between this macro and the
// next. All inputs are active high, resting at 0.
#define ATETRIS_PORT0_LOW                                                                  \
    PORT_START, bit(0x01, 0x00, IPT_COIN2), bit(0x02, 0x00, IPT_COIN1),                   \
        label(0x04, 0x00, "Freeze", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_5), choice(0x00, "Off"), \
        choice(0x04, "On"), bit(0x08, 0x00, IPT_SERVICE, "Freeze Step"), keys(KEYCODE_6)

// Completes port 0, then starts port 1, where player 2's controls are player 1's shifted up four
// bits. It also ends the list, so nothing may follow it.
#define ATETRIS_PORT0_HIGH_AND_PORT1                                                               \
    bit(0x40, 0x00, IPT_VBLANK), label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), \
        choice(0x00, "Off"), choice(0x80, "On"), PORT_START, bit(0x01, 0x00, IPT_BUTTON1),              \
        bit(0x02, 0x00, IPT_JOYSTICK_DOWN), bit(0x04, 0x00, IPT_JOYSTICK_RIGHT),                        \
        bit(0x08, 0x00, IPT_JOYSTICK_LEFT), bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER2),                 \
        bit(0x20, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2), bit(0x40, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), \
        bit(0x80, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2), LIST_END

const InputPortTemplate input_ports_atetris[] = {
    ATETRIS_PORT0_LOW,
    bit(0x30, 0x00, IPT_UNUSED),
    ATETRIS_PORT0_HIGH_AND_PORT1,
};

const InputPortTemplate input_ports_atetcktl[] = {
    ATETRIS_PORT0_LOW,
    bit(0x10, 0x00, IPT_UNUSED),
    label(0x20, 0x00, "Flip Controls"),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    ATETRIS_PORT0_HIGH_AND_PORT1,
};

#undef ATETRIS_PORT0_LOW
#undef ATETRIS_PORT0_HIGH_AND_PORT1

MachineDescription machine_atetris = make_atetris();

namespace {

// The CPU region is 16 KB larger than its file to make room for the bank that atetris_game_init
// moves. The name must be a string literal, since the file suffixes are joined to it by the
// compiler.
#define ATETRIS_ROMS(name)                                                                             \
    ROM_REGION(0x14000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x0000, 0x10000, 0),                  \
        ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(name ".89.0", 0x0000, 0x10000, 0)

const RomModule rom_atetris[] = {ATETRIS_ROMS("atetris"), ROM_LIST_END()};
const RomModule rom_atetrisa[] = {ATETRIS_ROMS("atetrisa"), ROM_LIST_END()};
// The macro leaves the list open, which lets this set add a third region before the end marker.
const RomModule rom_atetrisb[] = {ATETRIS_ROMS("atetrisb"), ROM_REGION(0x800, MEMREGION_USER1),
                                  ROM_LOAD("atetrisb.9a.0", 0x0000, 0x800, 0), ROM_LIST_END()};
const RomModule rom_atetcktl[] = {ATETRIS_ROMS("atetcktl"), ROM_LIST_END()};
const RomModule rom_atetckt2[] = {ATETRIS_ROMS("atetckt2"), ROM_LIST_END()};

#undef ATETRIS_ROMS

}  // namespace

// A const object has internal linkage by default, so extern is what makes these entries visible to
// other files. The four other sets name this one as their parent.
extern const GameEntry driver_atetris = {"atetris", &driver_root, "atetris", "Tetris (set 1)", "1988",
                                         "Atari Games", &machine_atetris, input_ports_atetris, atetris_game_init,
                                         rom_atetris, GAME_BROKEN};
extern const GameEntry driver_atetrisa = {"atetris", &driver_atetris, "atetrisa", "Tetris (set 2)", "1988",
                                          "Atari Games", &machine_atetris, input_ports_atetris, atetris_game_init,
                                          rom_atetrisa, GAME_BROKEN};
extern const GameEntry driver_atetrisb = {"atetris", &driver_atetris, "atetrisb", "Tetris (bootleg)", "1988",
                                          "bootleg", &machine_atetris, input_ports_atetris, atetris_game_init,
                                          rom_atetrisb, GAME_BROKEN};
// Both cocktail sets use the input list with the "Flip Controls" switch on bit 0x20, which the
// upright list marks as unused.
extern const GameEntry driver_atetcktl = {"atetris", &driver_atetris, "atetcktl", "Tetris (Cocktail set 1)", "1989",
                                          "Atari Games", &machine_atetris, input_ports_atetcktl, atetris_game_init,
                                          rom_atetcktl, GAME_BROKEN | 6};
extern const GameEntry driver_atetckt2 = {"atetris", &driver_atetris, "atetckt2", "Tetris (Cocktail set 2)", "1989",
                                          "Atari Games", &machine_atetris, input_ports_atetcktl, atetris_game_init,
                                          rom_atetckt2, GAME_BROKEN | 6};
