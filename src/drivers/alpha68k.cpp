// The Alpha 68000 boards: a 68000 and a sound Z80 whose 16 KB ROM window
// is banked, with a YM2203 and, on the later boards, a YM2413 and an 8-bit
// DAC. Four generations: Kyros (colour PROMs, 3-plane 8 x 8 sprites), Paddle
// Mania (4-plane 8 x 8 sprites), Time Soldiers (16 x 16 sprites over a banked
// character layer, palette RAM, rotary joysticks) and Sky Adventure (4,096
// colours, 8-bit sprite colours), with the Baseball variant of the last.
#include "drivers/alpha68k.h"

#include "boardvideo/alpha68k.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes a family of 68000 plus Z80 arcade boards to the emulator core as static tables, with
// very little code that runs during play. Memory and port maps route CPU accesses to RAM, banks or
// handlers, and graphics layouts say which ROM bits make up a pixel. make_machine joins maps,
// layouts, clocks and sound chips into one machine for each board type, and the game entries at
// the end tie a machine to an input list, a ROM list and an optional init function. The tables
// depend on each other by number: region sizes, plane offsets, palette size and bank numbers have
// to agree. Init functions run against loaded ROM regions, because they point bank 8 into one of
// them.
void nop_w(uint32_t, uint32_t) {}
// Gives 0 for addresses whose read result is of no interest here, so the maps can name the address
// without it counting as unmapped.
uint32_t nop_r(uint32_t) { return 0; }
void alpha68k_video_control_nop_w(uint32_t, uint32_t) {}
// The mask keeps the low 8 bits, so the value passed on for DAC 0 is always 0 to 255 and never
// negative after the cast.
void dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, int32_t(data & 0xFF)); }

// Reads and writes have separate lists, and RAM needs an entry in both with the same bank number:
// what is written through MAP_BANK1 at 0x020000 is read back through MAP_BANK1. An empty entry
// ends the list, so new ranges go before it.
const ReadRange kyros_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x020000, 0x020FFF, MAP_BANK1},
    {0x040000, 0x041FFF, MAP_BANK2},
    {0x060000, 0x060001, nop_r},
    {0x0C0000, 0x0C0001, alpha68k_controls_r},
    {0x0E0000, 0x0E0001, kyros_coins_r},
    {},
};
// The pointers after a bank name receive the base of that memory, and for sprites its size, so the
// handlers and video code can reach the RAM directly. Here the sprite area is 0x2000 bytes,
// 0x040000 to 0x041FFF.
const WriteRange kyros_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x020000, 0x020FFF, MAP_BANK1, &alpha68k_work_ram},
    {0x040000, 0x041FFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x060000, 0x060001, nop_w},
    {},
};

// Two separate words, 0x300000 and 0x340000, go to the same controls handler. Both RAM areas are
// 16 KB here, against 4 KB and 8 KB on Kyros.
const ReadRange paddlema_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x083FFF, MAP_BANK1},
    {0x100000, 0x103FFF, MAP_BANK2},
    {0x300000, 0x300001, alpha68k_controls_r},
    {0x340000, 0x340001, alpha68k_controls_r},
    {},
};
// Program ROM is listed with nop_w, so stray writes to it are dropped without changing the loaded
// program. The sound command has its own address, 0x380000, apart from the control reads.
const WriteRange paddlema_writemem[] = {
    {0x000000, 0x03FFFF, nop_w},
    {0x080000, 0x083FFF, MAP_BANK1, &alpha68k_work_ram},
    {0x100000, 0x103FFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x180000, 0x180001, nop_w},
    {0x380000, 0x380001, alpha68k_sound_command_w},
    {},
};

// The 256 KB at 0x800000 is read through bank 8 and has no entry in the write list. The skysoldr
// and goldmedb init functions below point that bank at user region 1; a game that needs data there
// must do the same in its own init.
const ReadRange timesold_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x040FFF, MAP_BANK1},
    {0x080000, 0x080001, alpha68k_controls_r},
    {0x0C0000, 0x0C0001, timesold_dsw_rotary_r},
    {0x0C8000, 0x0C8001, alpha68k_rotary_p2_r},
    {0x0D0000, 0x0D0001, alpha68k_rotary_low_r},
    {0x0D8000, 0x0D8001, nop_r},
    {0x0E0000, 0x0E0001, nop_r},
    {0x0E8000, 0x0E8001, nop_r},
    {0x100000, 0x100FFF, alpha68k_textram_r},
    {0x200000, 0x207FFF, MAP_BANK2},
    {0x400000, 0x400FFF, read_palette_ram_word_r},
    {0x800000, 0x83FFFF, MAP_BANK8},
    {},
};
// Several addresses mean different things by direction: 0x080000 reads controls but writes the
// sound command, and 0x0C0000 reads switches and a dial but writes the character bank. Palette RAM
// is 0x1000 bytes, or 2048 words, which is the total_colors that make_machine sets for this board;
// change the two together.
const WriteRange timesold_writemem[] = {
    {0x000000, 0x03FFFF, nop_w},
    {0x040000, 0x040FFF, MAP_BANK1, &alpha68k_work_ram},
    {0x080000, 0x080001, alpha68k_sound_command_w},
    {0x0C0000, 0x0C00FF, timesold_char_bank_w},
    {0x100000, 0x100FFF, alpha68k_textram_w, &videoram},
    {0x200000, 0x207FFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x400000, 0x400FFF, alpha68k_palette_w, &palette_ram},
    {},
};

// Close to the Time Soldiers map, but work RAM grows to 16 KB, the dial addresses are gone and
// sprite RAM sits in bank 3 instead of bank 2. The read and write lists must name the same bank,
// or the program would not read back its own sprite data.
const ReadRange skyadvnt_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x080000, 0x080001, alpha68k_controls_r},
    {0x0C0000, 0x0C0001, alpha68k_dsw_r},
    {0x0D8000, 0x0D8001, nop_r},
    {0x0E0000, 0x0E0001, nop_r},
    {0x0E8000, 0x0E8001, nop_r},
    {0x100000, 0x100FFF, alpha68k_textram_r},
    {0x200000, 0x207FFF, MAP_BANK3},
    {0x400000, 0x401FFF, read_palette_ram_word_r},
    {0x800000, 0x83FFFF, MAP_BANK8},
    {},
};
// Writes to 0x0C0000 to 0x0C00FF, which choose the character bank on the Time Soldiers map, are
// accepted and dropped here. Palette RAM doubles to 0x2000 bytes, giving 4096 words for the 4096
// colours of this machine.
const WriteRange skyadvnt_writemem[] = {
    {0x000000, 0x03FFFF, nop_w},
    {0x040000, 0x043FFF, MAP_BANK1, &alpha68k_work_ram},
    {0x080000, 0x080001, skyadvnt_sound_w},
    {0x0C0000, 0x0C00FF, alpha68k_video_control_nop_w},
    {0x100000, 0x100FFF, alpha68k_textram_w, &videoram},
    {0x200000, 0x207FFF, MAP_BANK3, &spriteram, &spriteram_size},
    {0x400000, 0x401FFF, alpha68k_palette_w, &palette_ram},
    {},
};

// The lower 32 KB is fixed ROM and 0xC000 to 0xFFFF is a 16 KB window onto bank 7. The window has
// no entry in the write list, since it shows ROM.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC000, 0xFFFF, MAP_BANK7},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {},
};
// Port 0 works both ways: a read fetches the command the 68000 left in the latch, and a write to
// the same port clears it. The clear ignores which value is written, so the program must read
// first.
const PortReadRange sound_readport[] = {{0x00, 0x00, read_sound_latch1_r}, {}};
// Each FM chip has an address port followed by a data port: 0x0A and 0x0B for the YM2413, 0x0C and
// 0x0D for the YM2203. The address write selects the register that the next data write fills, so
// crossing the two handlers of a pair would garble the sound.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, clear_sound_latch1_w},
    {0x08, 0x08, dac_w},
    {0x0A, 0x0A, YM2413_address_0_w},
    {0x0B, 0x0B, YM2413_data_0_w},
    {0x0C, 0x0C, YM2203_address_0_w},
    {0x0D, 0x0D, YM2203_data_0_w},
    {0x0E, 0x0E, alpha68k_z80_bank_w},
    {},
};
// Kyros and Paddle Mania have no YM2413 or DAC: those writes go nowhere.
const PortWriteRange early_sound_writeport[] = {
    {0x00, 0x00, clear_sound_latch1_w},
    {0x08, 0x08, nop_w},
    {0x0A, 0x0B, nop_w},
    {0x0C, 0x0C, YM2203_address_0_w},
    {0x0D, 0x0D, YM2203_data_0_w},
    {0x0E, 0x0E, alpha68k_z80_bank_w},
    {},
};

// 8 x 8 layouts: x offsets 67-64 then 3-0, rows a byte apart, 128 bits each.
constexpr GraphicsLayout layout8(uint32_t total, int planes, const uint32_t (&po)[4]) {
    // No initialiser is given, so the entries that stay unset, such as x offsets 8 and up, rely on
    // defaults in the type itself. Without those defaults the constexpr layouts below would not
    // compile.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = uint16_t(planes);
    // The left four pixels come from byte 8 of the cell and the right four from byte 0, each taken
    // from bit 3 of a nibble down to bit 0. Row 7 of the leftmost pixel is bit 67 + 56 = 123,
    // still inside the 128-bit cell. A plane offset of 4 selects the other nibble of the same
    // bytes.
    const uint32_t xs[8] = {67, 66, 65, 64, 3, 2, 1, 0};
    // Copies as many offsets as there are planes, so the fourth value in the three-plane KYROS
    // arrays is filler that is never used.
    for (int p = 0; p < planes; p++) l.planeoffset[p] = po[p];
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        l.yoffset[i] = 8u * uint32_t(i);
    }
    // 128 bits are 16 bytes: 8 rows of two bytes, holding two planes as two nibbles per byte. A
    // set of 2048 cells therefore covers 2048 x 16 = 0x8000 bytes.
    l.charincrement = 128;
    return l;
}
// Layout for 16 x 16 sprites in which each plane has a block of its own, unlike layout8, where two
// planes can share a byte. The caller supplies the distance between the blocks, which must match
// the tile total and the ROM load offsets.
constexpr GraphicsLayout layout16(uint32_t total, const uint32_t (&po)[4]) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = po[p];
    for (uint32_t i = 0; i < 8; i++) {
        // The left half of a row lies in the second 16 bytes of the tile and the right half in the
        // first. For i = 0 the offsets are 135 and 7, for i = 7 they are 128 and 0. The last row
        // adds 120, so the highest bit used is 255.
        l.xoffset[i] = 135 - i;
        l.xoffset[8 + i] = 7 - i;
    }
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // One plane of a tile takes 256 bits, or 32 bytes. With 16384 tiles that makes 0x80000 bytes
    // per plane, and with 20480 tiles 0xA0000 bytes.
    l.charincrement = 256;
    return l;
}
// Packed characters: the four planes of a pixel are four neighbouring bits, so one byte holds two
// pixels. This differs from layout8, which takes the planes from separate nibbles, so the two
// cannot be swapped.
constexpr GraphicsLayout sky_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 2048;
    l.planes = 4;
    // Pixel pairs come from bytes 16, 24, 0 and 8 of the cell in that order, and within each byte
    // the higher nibble number is drawn first. Pixel 0 starts at bit 132, which is byte 16, bit 4.
    // The largest bit used is 196 + 3 + 56 = 255, matching the 256-bit step.
    const uint32_t xs[8] = {132, 128, 196, 192, 4, 0, 68, 64};
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        l.yoffset[i] = 8u * uint32_t(i);
    }
    l.charincrement = 256;
    return l;
}

// Plane offsets count bits, not bytes: 0x40000 bits are 0x8000 bytes. This layout takes one plane
// from a nibble at its start address and two from the block 0x8000 bytes further on.
constexpr uint32_t KYROS_A[4] = {4, 0x40004, 0x40000, 0};
// Takes the other nibble of the block KYROS_A starts in, and its remaining two planes 0x140000
// bits, or 0x28000 bytes, further on.
constexpr uint32_t KYROS_B[4] = {0, 0x140000, 0x140004, 0};
// Used with a start of 0x10000, so its 0x80000 bits, or 0x10000 bytes, lead to the block at
// 0x20000.
constexpr uint32_t KYROS_C[4] = {0, 0x80000, 0x80004, 0};
// Two planes lie 0x200000 bits, or 0x40000 bytes, above the other two. That is half of the
// 0x80000-byte graphics region and exactly what 16384 cells of 16 bytes take up.
constexpr uint32_t PADDLEMA[4] = {0x200004, 0x200000, 4, 0};
// 0x40000 bits are 0x8000 bytes, so planes 0 and 1 come from the first 0x8000-byte character file
// and planes 2 and 3 from the second.
constexpr uint32_t CHARS[4] = {0, 4, 0x40000, 0x40004};
// Each step of 0x400000 bits is 0x80000 bytes, the size of one plane for 16384 tiles. The ROM
// lists for this board start a new group of sprite data at the same multiples.
constexpr uint32_t TIMESOLD_SPRITES[4] = {0, 0x400000, 0x800000, 0xC00000};
// Here a step is 0x500000 bits, or 0xA0000 bytes, enough for 20480 tiles of 32 bytes. Four such
// planes fill the 0x280000-byte sprite region exactly.
constexpr uint32_t SKY_SPRITES[4] = {0, 0x500000, 0xA00000, 0xF00000};

constexpr GraphicsLayout kyros_a = layout8(2048, 3, KYROS_A);
constexpr GraphicsLayout kyros_b = layout8(2048, 3, KYROS_B);
constexpr GraphicsLayout kyros_c = layout8(2048, 3, KYROS_C);
constexpr GraphicsLayout paddlema_layout = layout8(16384, 4, PADDLEMA);
constexpr GraphicsLayout charlayout = layout8(2048, 4, CHARS);
constexpr GraphicsLayout timesold_spritelayout = layout16(16384, TIMESOLD_SPRITES);
constexpr GraphicsLayout sky_charlayout = sky_char_layout();
constexpr GraphicsLayout sky_spritelayout = layout16(20480, SKY_SPRITES);

// Four sets of 2048 cells divide the 0x30000-byte region between them. Sets 0 and 1 share the
// block at 0, one nibble each, and add the blocks at 0x8000 and 0x28000; sets 2 and 3 share the
// block at 0x10000 and add those at 0x18000 and 0x20000. Moving a ROM file means checking all four
// entries.
const GraphicsDecodeEntry kyros_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &kyros_a, 0, 256},
    {int(MEMREGION_GFX1), 0, &kyros_b, 0, 256},
    {int(MEMREGION_GFX1), 0x10000, &kyros_a, 0, 256},
    {int(MEMREGION_GFX1), 0x10000, &kyros_c, 0, 256},
    {},
};
const GraphicsDecodeEntry paddlema_gfxdecodeinfo[] = {{int(MEMREGION_GFX1), 0, &paddlema_layout, 0, 128}, {}};
// The last two numbers are the first colour and the number of 16-colour groups. Sprites use 128 x
// 16 = 2048 colours, the full palette, while characters use 16 x 16 = 256, so they share the first
// 256 with the sprites.
const GraphicsDecodeEntry timesold_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {int(MEMREGION_GFX2), 0, &timesold_spritelayout, 0, 128},
    {},
};
// Twice as many sprite colour groups as on the Time Soldiers board: 256 x 16 = 4096, the whole
// palette. Characters again share its first 256 entries.
const GraphicsDecodeEntry skyadvnt_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &sky_charlayout, 0, 16},
    {int(MEMREGION_GFX2), 0, &sky_spritelayout, 0, 256},
    {},
};

const YM2203Config ym2203_interface = {{1, 3000000, {0x00190019}, {}, {}, {}, {}}, {nullptr}};
// Described with the YM3812 configuration type rather than one of its own. There is one chip, so
// the second slot of each pair stays at 0 or null.
const YM3812Config ym2413_interface = {1, 4000000, {30, 0}, {nullptr, nullptr}};
const DACConfig dac_interface = {1, {60}};

// Selects the branches in make_machine. SBASEBAL differs from SKYADVNT in nothing but the video
// update function.
enum class Board { KYROS, PADDLEMA, TIMESOLD, SKYADVNT, SBASEBAL };

// Builds a complete machine by value. The first switch picks the main CPU with its clock, maps and
// interrupt; the second picks graphics, palette and drawing. What depends on the sound hardware
// hangs on the single flag early, so both switches and that flag need attention when a board is
// added.
constexpr MachineDescription make_machine(Board b) {
    MachineDescription m;
    // True for the two boards without a YM2413 and a DAC. The flag decides both the Z80's port
    // list and whether the two extra chips are registered; the two choices must stay in step, or
    // port writes would reach chips that were never set up.
    const bool early = b == Board::KYROS || b == Board::PADDLEMA;
    switch (b) {
        case Board::KYROS:
            // The only board whose 68000 interrupt function is called twice per frame, and it has
            // a function of its own for that. The other boards raise one fixed level once per
            // frame.
            m.cpu[0] = CpuSlot{CPU_M68000, 6000000, kyros_readmem, kyros_writemem, nullptr, nullptr, kyros_vblank_irq, 2,
                               nullptr, 0, nullptr};
            break;
        case Board::PADDLEMA:
            m.cpu[0] = CpuSlot{CPU_M68000, 6000000, paddlema_readmem, paddlema_writemem, nullptr, nullptr,
                               interrupt_gen_level1, 1, nullptr, 0, nullptr};
            break;
        case Board::TIMESOLD:
            m.cpu[0] = CpuSlot{CPU_M68000, 8000000, timesold_readmem, timesold_writemem, nullptr, nullptr,
                               interrupt_gen_level3, 1, nullptr, 0, nullptr};
            break;
        // Takes SKYADVNT and SBASEBAL together. A new enumerator without a case of its own would
        // also land here and in the second switch's default, without an error.
        default:
            m.cpu[0] = CpuSlot{CPU_M68000, 10000000, skyadvnt_readmem, skyadvnt_writemem, nullptr, nullptr,
                               interrupt_gen_level3, 1, nullptr, 0, nullptr};
            break;
    }
    // The early boards run the Z80 at half the later clock (3579545 against 7159090) with one
    // ordinary interrupt per frame. The later ones get 112 NMIs per frame, or 112 x 60 = 6720 per
    // second, which leaves about 1065 Z80 cycles for each. Changing the frame rate therefore
    // changes the sound timing too.
    m.cpu[1] = early ? CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, sound_readmem, sound_writemem, sound_readport,
                               early_sound_writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr}
                     : CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 7159090, sound_readmem, sound_writemem, sound_readport,
                               sound_writeport, interrupt_gen_nmi, 112, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Bounds are inclusive and given as left, right, top, bottom. Rows 16 to 239 leave 224 visible
    // lines of the 256.
    m.visible_area = {0, 255, 16, 239};
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    switch (b) {
        case Board::KYROS:
        case Board::PADDLEMA:
            m.gfxdecodeinfo = b == Board::KYROS ? kyros_gfxdecodeinfo : paddlema_gfxdecodeinfo;
            m.total_colors = 256;
            m.color_table_len = 256;
            // These two boards get their colours from an init function, and their maps have no
            // palette RAM. The later boards have no such function and take their colours from what
            // the program writes to palette RAM.
            m.vh_init_palette = kyros_palette_init;
            m.vh_update = b == Board::KYROS ? kyros_video_update : paddlema_video_update;
            break;
        case Board::TIMESOLD:
            m.gfxdecodeinfo = timesold_gfxdecodeinfo;
            m.total_colors = 2048;
            m.color_table_len = 2048;
            // Tells the core that colours change while the game runs. It is needed because the
            // memory map sends palette writes to alpha68k_palette_w during play.
            m.video_attributes = VIDEO_MODIFIES_PALETTE;
            m.vh_update = timesold_video_update;
            break;
        default:
            m.gfxdecodeinfo = skyadvnt_gfxdecodeinfo;
            m.total_colors = 4096;
            m.color_table_len = 4096;
            m.video_attributes = VIDEO_MODIFIES_PALETTE;
            m.vh_update = b == Board::SKYADVNT ? skyadvnt_video_update : sbasebal_video_update;
            break;
    }
    // Slots 1 and 2 follow the YM2203 in slot 0. On the early boards they stay at their defaults,
    // which suits early_sound_writeport, where the matching ports do nothing.
    if (!early) {
        m.sound[1] = SoundSlot{SOUND_YM2413, &ym2413_interface};
        m.sound[2] = SoundSlot{SOUND_DAC, &dac_interface};
    }
    return m;
}

// Idle loops and the extra 68000 ROM at 0x800000.
void timesold_game_init() { install_new_read_handler(0, 0x040008, 0x040009, timesold_idle_r); }
// Deliberately leaves the maps as they are: unlike timesold_game_init, it installs no read handler
// at 0x040008, so reads of that word come from plain work RAM.
void btlfield_game_init() {}
// Overlays a single word of the 68000's work RAM with a read handler. Writes to 0x040008 still go
// to the RAM through bank 1, since the read side alone is replaced.
void skysoldr_game_init() {
    install_new_read_handler(0, 0x040008, 0x040009, skysoldr_idle_r);
    uint8_t* user = memory_region_base(MEMREGION_USER1);
    // User region 1 holds a second copy of the 0x80000-byte program. Its upper half, from 0x40000,
    // is what the 68000 sees at 0x800000, and its length equals the 0x40000-byte window. If the
    // region is absent, bank 8 is left untouched.
    if (user) set_memory_bank(8, user + 0x40000);
}
// Points the window at the start of the region, not its middle: this ROM list makes user region 1
// just 0x40000 bytes long. It needs that region to be loaded, as there is no null test here.
void goldmedb_game_init() { set_memory_bank(8, memory_region_base(MEMREGION_USER1)); }
// The same two steps as skysoldr_game_init, but the watched word is 0x040206, inside the 16 KB
// work RAM of the Sky Adventure map, and the window starts at the beginning of user region 1.
void gangwars_game_init() {
    install_new_read_handler(0, 0x040206, 0x040207, gangwars_idle_r);
    set_memory_bank(8, memory_region_base(MEMREGION_USER1));
}
// The bootleg needs the same setup. It works because rom_gangwarb also supplies a 0x40000-byte
// user region 1, from its own files.
void gangwarb_game_init() { gangwars_game_init(); }

}  // namespace

// These objects are not const and are shared: the kyros machine serves two game entries and the
// timesold machine six. A change made to one at run time would affect each game that uses it.
MachineDescription machine_kyros = make_machine(Board::KYROS);
MachineDescription machine_paddlema = make_machine(Board::PADDLEMA);
MachineDescription machine_timesold = make_machine(Board::TIMESOLD);
MachineDescription machine_skyadvnt = make_machine(Board::SKYADVNT);
MachineDescription machine_sbasebal = make_machine(Board::SBASEBAL);

// ---------------------------------------------------------------------------
// Input ports (active low unless said)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// Carries the settings of the analog control listed just before it, not a control of its own,
// hence the zero mask and default. As the type says that keys follow, DIALS lists its two keys
// entries directly after it.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}
}  // namespace

// low: active low (each bit's default its mask), else active high.
#define ALPHA_PLAYER(f, bit6, start, low)                                                                      \
    PORT_START, bit(0x01, 0x01 * low, IPT_JOYSTICK_UP | (f)), bit(0x02, 0x02 * low, IPT_JOYSTICK_DOWN | (f)),   \
        bit(0x04, 0x04 * low, IPT_JOYSTICK_LEFT | (f)), bit(0x08, 0x08 * low, IPT_JOYSTICK_RIGHT | (f)),        \
        bit(0x10, 0x10 * low, IPT_BUTTON1 | (f)), bit(0x20, 0x20 * low, IPT_BUTTON2 | (f)),                     \
        bit(0x40, 0x40 * low, bit6), bit(0x80, 0x80 * low, start)
// The last argument multiplies each mask to give the bit's default: with 1, bit 0x40 rests at 0x40
// (active low), with 0 it rests at 0 (active high). Other values would put defaults on the wrong
// bits.
#define PLAYERS_UNUSED6 ALPHA_PLAYER(0, IPT_UNUSED, IPT_START1, 0x01), ALPHA_PLAYER(P2, IPT_UNUSED, IPT_START2, 0x01)
// ALPHA_PLAYER adds the player flag to directions and the first two buttons but not to bit 6 or
// start. That is why the second player's button 3 carries P2 explicitly here.
#define PLAYERS_BUTTON3 \
    ALPHA_PLAYER(0, IPT_BUTTON3, IPT_START1, 0x01), ALPHA_PLAYER(P2, IPT_BUTTON3 | P2, IPT_START2, 0x01)
#define COINS_PORT PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0xFC, 0xFC, IPT_UNUSED)
// The label opens a switch and the choices after it belong to it until the next label. The default
// must equal either the off or the on value, or the switch would start in a state with no name.
#define OFF_ON(m, def, off, on, name) label(m, def, name), choice(off, "Off"), choice(on, "On")
// Emits two ports, not one. The caller supplies the entry for bit 0x40 of the first, and together
// with it the masks 0x01, 0x02, 0x04, 0x18, 0x20 and 0x80 cover the whole byte. In the second port
// 0x07, 0x08, 0x30 and 0xC0 do the same.
#define DSW_A(bit40)                                                                                           \
    PORT_START, bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2),     \
        OFF_ON(0x04, 0x04, 0x04, 0x00, "Flip Screen"), label(0x18, 0x18, "Difficulty"), choice(0x00, "Easy"),    \
        choice(0x18, "Normal"), choice(0x10, "Difficult"), label(0x20, 0x00, "Language"),                       \
        choice(0x00, "English"), choice(0x20, "Japanese"), bit40, label(0x80, 0x80, "Invulnerability"),          \
        choice(0x80, "Off", IPF_CHEAT_ONLY), choice(0x00, "On", IPF_CHEAT_ONLY),                                \
        PORT_START, label(0x07, 0x07, "Coinage"), choice(0x00, "A 3C/2C B 8C/1C"),                              \
        choice(0x01, "A 2C/3C B 7C/1C"), choice(0x07, "A 1C/1C B 1C/1C"), choice(0x06, "A 1C/2C B 2C/1C"),       \
        choice(0x05, "A 1C/3C B 3C/1C"), choice(0x04, "A 1C/4C B 4C/1C"), choice(0x03, "A 1C/5C B 5C/1C"),       \
        choice(0x02, "A 1C/6C B 6C/1C"), label(0x08, 0x00, "Demo Sounds"), choice(0x08, "Off"),                 \
        choice(0x00, "On"), label(0x30, 0x30, "Lives"), choice(0x30, "3"), choice(0x20, "4"), choice(0x10, "5"),  \
        choice(0x00, "6"), bit(0xC0, 0xC0, IPT_UNKNOWN)
// One of the two fillers for DSW_A's open bit. Whatever is passed there has to stay within mask
// 0x40, because the neighbouring bits are already taken.
#define UNKNOWN_40 OFF_ON(0x40, 0x40, 0x40, 0x00, "Unknown")
#define MANUFACTURER label(0x40, 0x40, "Manufacturer"), choice(0x40, "SNK"), choice(0x00, "Romstar")
// Two ports, one dial for each player, using the full byte with a rest value of 0. Each dial entry
// is followed by its settings and then its two keys, and that order must be kept.
#define DIALS                                                                                                  \
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION), analog(25, 8), keys(KEYCODE_Z),              \
        keys(KEYCODE_X), PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | P2), analog(25, 8),     \
        keys(KEYCODE_N), keys(KEYCODE_M)
// Stands in for DIALS with two ports that rest at 0xFF. This keeps the port count the same, so
// port numbers used by the shared read handlers still exist in games without dials.
#define NO_DIALS PORT_START, bit(0xFF, 0xFF, IPT_UNUSED), PORT_START, bit(0xFF, 0xFF, IPT_UNUSED)
// Sky Adventure switches; the defaults of Gang Wars differ.
#define DSW_E(unk10, diff, demo, flip, freeze)                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2),     \
        label(0x0C, 0x0C, "Lives"), choice(0x08, "2"), choice(0x0C, "3"), choice(0x04, "4"), choice(0x00, "5"),  \
        OFF_ON(0x10, unk10, 0x10, 0x00, "Unknown"), label(0x60, diff, "Difficulty"), choice(0x40, "Easy"),       \
        choice(0x60, "Normal"), choice(0x20, "Hard"), choice(0x00, "Hardest"), label(0x80, demo, "Demo Sounds"),  \
        choice(0x00, "Off"), choice(0x80, "On"), PORT_START, OFF_ON(0x01, 0x01, 0x01, 0x00, "Unknown"),         \
        label(0x0E, 0x0E, "Coinage"), choice(0x00, "A 3C/2C B 8C/1C"), choice(0x06, "A 2C/3C B 7C/1C"),         \
        choice(0x0E, "A 1C/1C B 1C/1C"), choice(0x0C, "A 1C/2C B 2C/1C"), choice(0x0A, "A 1C/3C B 3C/1C"),       \
        choice(0x08, "A 1C/4C B 4C/1C"), choice(0x04, "A 1C/5C B 5C/1C"), choice(0x02, "A 1C/6C B 6C/1C"),       \
        OFF_ON(0x10, flip, 0x10, 0x00, "Flip Screen"), OFF_ON(0x20, freeze, 0x20, 0x00, "Freeze"),              \
        bit(0xC0, 0xC0, IPT_UNKNOWN)

// Handlers address ports by position, so the order matters: players are ports 0 and 1, coins 2,
// switches 3 and 4, dials 5 and 6. Inserting a port in the middle would renumber those after it.
const InputPortTemplate input_ports_alpha68k_a[] = {PLAYERS_UNUSED6, COINS_PORT, DSW_A(UNKNOWN_40), DIALS, LIST_END};

// Active high, and a second copy of player 1's controls; no switches.
const InputPortTemplate input_ports_sstingry[] = {
    ALPHA_PLAYER(0, IPT_BUTTON3, IPT_START1, 0x00),
    ALPHA_PLAYER(P2, IPT_BUTTON3 | P2, IPT_START2, 0x00),
    ALPHA_PLAYER(0, IPT_BUTTON3, IPT_START1, 0x00),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0xFC, 0xFC, IPT_UNUSED),
    LIST_END,
};

// Same seven ports as input_ports_alpha68k_a, with a manufacturer switch in bit 0x40 and unused
// ports in place of the dials.
const InputPortTemplate input_ports_skysoldr[] = {PLAYERS_UNUSED6, COINS_PORT, DSW_A(MANUFACTURER), NO_DIALS, LIST_END};

// Four players' buttons in ports 0 and 1.
const InputPortTemplate input_ports_goldmedl[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_BUTTON2), bit(0x04, 0x04, IPT_BUTTON1 | P2),
    bit(0x08, 0x08, IPT_BUTTON2 | P2), bit(0x10, 0x10, IPT_BUTTON3), bit(0x20, 0x20, IPT_BUTTON3 | P2),
    bit(0x40, 0x40, IPT_START3), bit(0x80, 0x80, IPT_START1),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER3), bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER3),
    bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER4), bit(0x08, 0x08, IPT_BUTTON2 | IPF_PLAYER4),
    bit(0x10, 0x10, IPT_BUTTON3 | IPF_PLAYER3), bit(0x20, 0x20, IPT_BUTTON3 | IPF_PLAYER4),
    bit(0x40, 0x40, IPT_START4), bit(0x80, 0x80, IPT_START2),
    COINS_PORT, DSW_A(MANUFACTURER), NO_DIALS, LIST_END,
};

// Five ports, with no dial ports, as the Sky Adventure map has no dial addresses. The arguments
// choose defaults: unknown off, Normal difficulty (0x60), demo sounds on (0x80), flip screen off
// and freeze off.
const InputPortTemplate input_ports_skyadvnt[] = {
    PLAYERS_UNUSED6, COINS_PORT, DSW_E(0x10, 0x60, 0x80, 0x10, 0x20), LIST_END,
};
const InputPortTemplate input_ports_gangwars[] = {
    PLAYERS_BUTTON3, COINS_PORT, DSW_E(0x00, 0x00, 0x00, 0x00, 0x00), LIST_END,
};
// Same switch bits and defaults as the Sky Adventure list, written out because the second switch
// port is listed in the opposite order. The order changes how the switches are listed, not which
// bit each one drives.
const InputPortTemplate input_ports_sbasebal[] = {
    PLAYERS_BUTTON3,
    COINS_PORT,
    PORT_START,
    bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2),
    label(0x0C, 0x0C, "Lives"), choice(0x08, "2"), choice(0x0C, "3"), choice(0x04, "4"), choice(0x00, "5"),
    OFF_ON(0x10, 0x10, 0x10, 0x00, "Unknown"),
    label(0x60, 0x60, "Difficulty"), choice(0x40, "Easy"), choice(0x60, "Normal"), choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,  // listed from bit 7 down
    bit(0xC0, 0xC0, IPT_UNKNOWN),
    OFF_ON(0x20, 0x20, 0x20, 0x00, "Freeze"),
    OFF_ON(0x10, 0x10, 0x10, 0x00, "Flip Screen"),
    label(0x0E, 0x0E, "Coinage"), choice(0x00, "A 3C/2C B 8C/1C"), choice(0x06, "A 2C/3C B 7C/1C"),
    choice(0x0E, "A 1C/1C B 1C/1C"), choice(0x0C, "A 1C/2C B 2C/1C"), choice(0x0A, "A 1C/3C B 3C/1C"),
    choice(0x08, "A 1C/4C B 4C/1C"), choice(0x04, "A 1C/5C B 5C/1C"), choice(0x02, "A 1C/6C B 6C/1C"),
    OFF_ON(0x01, 0x01, 0x01, 0x00, "Unknown"),
    LIST_END,
};

#undef ALPHA_PLAYER
#undef PLAYERS_UNUSED6
#undef PLAYERS_BUTTON3
#undef COINS_PORT
#undef OFF_ON
#undef DSW_A
#undef UNKNOWN_40
#undef MANUFACTURER
#undef DIALS
#undef NO_DIALS
#undef DSW_E

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// Loads a file into every other byte, so two files interleave to fill the 68000's 16-bit bus. A
// 0x4000-byte file at 0x00000 and its partner at 0x00001 together fill 0x00000 to 0x07FFF.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Marks regions that are needed just until the graphics are decoded. Regions read while the game
// runs, such as the CPU programs and user region 1 behind bank 8, must not carry it.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Each program file is split in two by ROM_CONTINUE, which carries on reading the file named just
// before it. The first 0x4000 bytes of 2.10c go to even addresses from 0x00000, the next 0x4000 to
// even addresses from 0x10000. A continue line must therefore stay right after its own load.
const RomModule rom_kyros[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("2.10c", 0x00000, 0x4000 | ALT, 0x4bd030b1), ROM_CONTINUE(0x10000, 0x4000 | ALT),
    ROM_LOAD("1.13c", 0x00001, 0x4000 | ALT, 0x75cfbc5e), ROM_CONTINUE(0x10001, 0x4000 | ALT),
    ROM_LOAD("4.10b", 0x08000, 0x4000 | ALT, 0xbe2626c2), ROM_CONTINUE(0x18000, 0x4000 | ALT),
    ROM_LOAD("3.13b", 0x08001, 0x4000 | ALT, 0xfb25e71a), ROM_CONTINUE(0x18001, 0x4000 | ALT),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("2s.1f", 0x00000, 0x4000, 0x800ceb27),
    ROM_REGION(0x30000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("8.9pr", 0x00000, 0x8000, 0xc5290944),
    ROM_LOAD("11.11m", 0x28000, 0x8000, 0xfbd44f1e),
    ROM_REGION(0x8000, MEMREGION_SOUND1),
    ROM_REGION(0x300, MEMREGION_PROMS),
    ROM_LIST_END(),
};

// No file names or checksums are known for the sets below that name none:
// <game>.<region>.<n>, checked by length.
const RomModule rom_sstingry[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sstingry.81.0", 0x00000, 0x4000 | ALT, 0), ROM_LOAD("sstingry.81.1", 0x00001, 0x4000 | ALT, 0),
    ROM_LOAD("sstingry.81.2", 0x08000, 0x4000 | ALT, 0), ROM_LOAD("sstingry.81.3", 0x08001, 0x4000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("sstingry.82.0", 0x00000, 0x4000, 0),
    ROM_LOAD("sstingry.82.1", 0x04000, 0x4000, 0),
    ROM_REGION(0x30000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("sstingry.89.0", 0x00000, 0x4000, 0),
    ROM_LOAD("sstingry.89.1", 0x08000, 0x4000, 0), ROM_LOAD("sstingry.89.2", 0x10000, 0x4000, 0),
    ROM_LOAD("sstingry.89.3", 0x18000, 0x4000, 0), ROM_LOAD("sstingry.89.4", 0x20000, 0x4000, 0),
    ROM_LOAD("sstingry.89.5", 0x28000, 0x4000, 0),
    ROM_REGION(0x300, MEMREGION_PROMS), ROM_LOAD("ic91", 0x000, 0x100, 0), ROM_LOAD("ic92", 0x100, 0x100, 0),
    ROM_LOAD("ic93", 0x200, 0x100, 0),
    ROM_LIST_END(),
};

// The eight graphics files fill 0x80000 bytes. Those from 0x00000 hold two planes and those from
// 0x40000 the other two, as the PADDLEMA offsets expect, so files may not move across that middle
// line.
const RomModule rom_paddlema[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("padlem.6g", 0x00000, 0x10000 | ALT, 0xc227a6e8), ROM_LOAD("padlem.3g", 0x00001, 0x10000 | ALT, 0xf11a21aa),
    ROM_LOAD("padlem.6h", 0x20000, 0x10000 | ALT, 0x8897555f), ROM_LOAD("padlem.3h", 0x20001, 0x10000 | ALT, 0xf0fe9b9d),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("padlem.18c", 0x00000, 0x10000, 0x9269778d),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("padlem.16m", 0x00000, 0x10000, 0x0984fb4d), ROM_LOAD("padlem.16n", 0x10000, 0x10000, 0x4249e047),
    ROM_LOAD("padlem.13m", 0x20000, 0x10000, 0xfd9dbc27), ROM_LOAD("padlem.13n", 0x30000, 0x10000, 0x1d460486),
    ROM_LOAD("padlem.9m", 0x40000, 0x10000, 0x4ee4970d), ROM_LOAD("padlem.9n", 0x50000, 0x10000, 0xa1756f15),
    ROM_LOAD("padlem.6m", 0x60000, 0x10000, 0x3f47910c), ROM_LOAD("padlem.6n", 0x70000, 0x10000, 0xfe337655),
    ROM_REGION(0x8000, MEMREGION_SOUND1), ROM_LOAD("padlem.18n", 0x00000, 0x8000, 0x06506200),
    ROM_REGION(0x300, MEMREGION_PROMS), ROM_LOAD("padlem.a", 0x000, 0x100, 0xcae6bcd6),
    ROM_LOAD("padlem.b", 0x100, 0x100, 0xb6df8dcb), ROM_LOAD("padlem.c", 0x200, 0x100, 0x39ca9b86),
    ROM_LIST_END(),
};

// The first sound file is split: 0x8000 bytes at 0 fill the Z80's fixed ROM area and the rest goes
// to 0x18000, beyond the 64 KB it can address directly. Sprites have three 0x20000-byte files for
// each plane, then a gap of 0x20000 bytes (4096 tiles), so that the next plane starts on a
// multiple of 0x80000.
const RomModule rom_timesold[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("bf.3", 0x00000, 0x10000 | ALT, 0xa491e533), ROM_LOAD("bf.4", 0x00001, 0x10000 | ALT, 0x34ebaccc),
    ROM_LOAD("bf.1", 0x20000, 0x10000 | ALT, 0x158f4cb3), ROM_LOAD("bf.2", 0x20001, 0x10000 | ALT, 0xaf01a718),
    ROM_REGION(0x80000, MEMREGION_CPU2), ROM_LOAD("bf.7", 0x00000, 0x8000, 0xf8b293b5), ROM_CONTINUE(0x18000, 0x8000),
    ROM_LOAD("bf.8", 0x30000, 0x10000, 0x8a43497b), ROM_LOAD("bf.9", 0x50000, 0x10000, 0x1408416f),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("bf.5", 0x00000, 0x8000, 0x3cec2f55),
    ROM_LOAD("bf.6", 0x08000, 0x8000, 0x086a364d),
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("bf.10", 0x000000, 0x20000, 0x613313ba), ROM_LOAD("bf.14", 0x020000, 0x20000, 0xefda5c45),
    ROM_LOAD("bf.18", 0x040000, 0x20000, 0xe886146a), ROM_LOAD("bf.11", 0x080000, 0x20000, 0x92b42eba),
    ROM_LOAD("bf.15", 0x0A0000, 0x20000, 0xba3b9f5a), ROM_LOAD("bf.19", 0x0C0000, 0x20000, 0x8994bf10),
    ROM_LOAD("bf.12", 0x100000, 0x20000, 0x7ca8bb32), ROM_LOAD("bf.16", 0x120000, 0x20000, 0x2aa74125),
    ROM_LOAD("bf.20", 0x140000, 0x20000, 0xbab6a7c5), ROM_LOAD("bf.13", 0x180000, 0x20000, 0x56a3a26a),
    ROM_LOAD("bf.17", 0x1A0000, 0x20000, 0x6b37d048), ROM_LOAD("bf.21", 0x1C0000, 0x20000, 0xbc3b3944),
    ROM_LIST_END(),
};

// The argument must be a string literal, because the file name is made by joining adjacent
// literals: "timesol1" ".89.0" becomes "timesol1.89.0". A variable would not compile.
#define TS_GFX1(g)                                                                                             \
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x8000, 0),                      \
        ROM_LOAD(g ".89.1", 0x08000, 0x8000, 0)
// Two interleaved pairs, each 0x20000 bytes long, fill the 0x40000 bytes that the memory map shows
// as program ROM.
#define TS_CPU1(g)                                                                                             \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000 | ALT, 0),                         \
        ROM_LOAD(g ".81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000 | ALT, 0),          \
        ROM_LOAD(g ".81.3", 0x20001, 0x10000 | ALT, 0)
// Follows the sound ROM placement of rom_timesold: a split first file, then 0x10000-byte files at
// 0x30000 and 0x50000. The offsets have to match what the shared bank handler selects.
#define TS_CPU2(g)                                                                                             \
    ROM_REGION(0x80000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x00000, 0x8000, 0), ROM_CONTINUE(0x18000, 0x8000), \
        ROM_LOAD(g ".82.1", 0x30000, 0x10000, 0), ROM_LOAD(g ".82.2", 0x50000, 0x10000, 0)
// Three 0x20000 files to each of the four planes.
#define TS_GFX2(g)                                                                                             \
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x000000, 0x20000, 0),                   \
        ROM_LOAD(g ".8a.1", 0x020000, 0x20000, 0), ROM_LOAD(g ".8a.2", 0x040000, 0x20000, 0),                   \
        ROM_LOAD(g ".8a.3", 0x080000, 0x20000, 0), ROM_LOAD(g ".8a.4", 0x0A0000, 0x20000, 0),                   \
        ROM_LOAD(g ".8a.5", 0x0C0000, 0x20000, 0), ROM_LOAD(g ".8a.6", 0x100000, 0x20000, 0),                   \
        ROM_LOAD(g ".8a.7", 0x120000, 0x20000, 0), ROM_LOAD(g ".8a.8", 0x140000, 0x20000, 0),                   \
        ROM_LOAD(g ".8a.9", 0x180000, 0x20000, 0), ROM_LOAD(g ".8a.10", 0x1A0000, 0x20000, 0),                  \
        ROM_LOAD(g ".8a.11", 0x1C0000, 0x20000, 0)

const RomModule rom_timesol1[] = {TS_CPU1("timesol1"), TS_CPU2("timesol1"), TS_GFX1("timesol1"), TS_GFX2("timesol1"),
                                  ROM_LIST_END()};
const RomModule rom_btlfield[] = {TS_CPU1("btlfield"), TS_CPU2("btlfield"), TS_GFX1("btlfield"), TS_GFX2("btlfield"),
                                  ROM_LIST_END()};

// Four 0x10000 files in pairs, each continued 0x40000 further up, in the
// program and again in user region 1.
#define SKYSOLDR_PROGRAM(region)                                                                               \
    ROM_REGION(0x80000, region), ROM_LOAD("skysoldr.81.0", 0x00000, 0x10000 | ALT, 0),                           \
        ROM_CONTINUE(0x40000, 0x10000 | ALT), ROM_LOAD("skysoldr.81.1", 0x00001, 0x10000 | ALT, 0),             \
        ROM_CONTINUE(0x40001, 0x10000 | ALT), ROM_LOAD("skysoldr.81.2", 0x20000, 0x10000 | ALT, 0),             \
        ROM_CONTINUE(0x60000, 0x10000 | ALT), ROM_LOAD("skysoldr.81.3", 0x20001, 0x10000 | ALT, 0),             \
        ROM_CONTINUE(0x60001, 0x10000 | ALT)

// Loads the program twice. The 68000's map shows just the first 0x40000 bytes of its own region as
// ROM, so the upper half is reached through the copy in user region 1, which skysoldr_game_init
// puts behind bank 8. Sprites have four files per plane, so there are no gaps as in rom_timesold.
const RomModule rom_skysoldr[] = {
    SKYSOLDR_PROGRAM(MEMREGION_CPU1),
    TS_CPU2("skysoldr"),
    TS_GFX1("skysoldr"),
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("skysoldr.8a.0", 0x000000, 0x20000, 0), ROM_LOAD("skysoldr.8a.1", 0x020000, 0x20000, 0),
    ROM_LOAD("skysoldr.8a.2", 0x040000, 0x20000, 0), ROM_LOAD("skysoldr.8a.3", 0x060000, 0x20000, 0),
    ROM_LOAD("skysoldr.8a.4", 0x080000, 0x20000, 0), ROM_LOAD("skysoldr.8a.5", 0x0A0000, 0x20000, 0),
    ROM_LOAD("skysoldr.8a.6", 0x0C0000, 0x20000, 0), ROM_LOAD("skysoldr.8a.7", 0x0E0000, 0x20000, 0),
    ROM_LOAD("skysoldr.8a.8", 0x100000, 0x20000, 0), ROM_LOAD("skysoldr.8a.9", 0x120000, 0x20000, 0),
    ROM_LOAD("skysoldr.8a.10", 0x140000, 0x20000, 0), ROM_LOAD("skysoldr.8a.11", 0x160000, 0x20000, 0),
    ROM_LOAD("skysoldr.8a.12", 0x180000, 0x20000, 0), ROM_LOAD("skysoldr.8a.13", 0x1A0000, 0x20000, 0),
    ROM_LOAD("skysoldr.8a.14", 0x1C0000, 0x20000, 0), ROM_LOAD("skysoldr.8a.15", 0x1E0000, 0x20000, 0),
    SKYSOLDR_PROGRAM(MEMREGION_USER1),
    ROM_LIST_END(),
};

// The same region as TS_GFX2 but one 0x80000-byte file for each plane, which matches the step in
// TIMESOLD_SPRITES and leaves no gaps.
#define GOLDMEDL_GFX2(g)                                                                                       \
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x000000, 0x80000, 0),                   \
        ROM_LOAD(g ".8a.1", 0x080000, 0x80000, 0), ROM_LOAD(g ".8a.2", 0x100000, 0x80000, 0),                   \
        ROM_LOAD(g ".8a.3", 0x180000, 0x80000, 0)

// The single sound file is 0x80000 bytes long: 0x8000 at the bottom and 0x78000 from 0x18000,
// ending exactly at the region size of 0x90000. A longer continue would run past the region.
const RomModule rom_goldmedl[] = {
    TS_CPU1("goldmedl"),
    ROM_REGION(0x90000, MEMREGION_CPU2), ROM_LOAD("goldmedl.82.0", 0x00000, 0x8000, 0), ROM_CONTINUE(0x18000, 0x78000),
    TS_GFX1("goldmedl"),
    GOLDMEDL_GFX2("goldmedl"),
    ROM_LIST_END(),
};

// The second program pair is two 0x8000 files, loaded again as user region 1
// (as long as the window at 0x800000 it is seen through: the rest reads 0).
const RomModule rom_goldmedb[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("goldmedb.81.0", 0x00000, 0x10000 | ALT, 0),
    ROM_LOAD("goldmedb.81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD("goldmedb.81.2", 0x20000, 0x8000 | ALT, 0),
    ROM_LOAD("goldmedb.81.3", 0x20001, 0x8000 | ALT, 0),
    ROM_REGION(0x88000, MEMREGION_CPU2), ROM_LOAD("goldmedb.82.0", 0x00000, 0x8000, 0), ROM_CONTINUE(0x10000, 0x78000),
    TS_GFX1("goldmedb"),
    GOLDMEDL_GFX2("goldmedb"),
    ROM_REGION(0x40000, MEMREGION_USER1), ROM_LOAD("goldmedb.81.2", 0x00000, 0x8000 | ALT, 0),
    ROM_LOAD("goldmedb.81.3", 0x00001, 0x8000 | ALT, 0),
    ROM_LIST_END(),
};

// Each sprite file is 0x80000 bytes but the planes are 0xA0000 apart, so files fill tiles 0 to
// 16383 of the 20480 and leave the last 4096 of each plane without data. Packing the files
// together would break the SKY_SPRITES offsets.
const RomModule rom_skyadvnt[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("sa_v3.1", 0x00000, 0x20000 | ALT, 0x862393b5),
    ROM_LOAD("sa_v3.2", 0x00001, 0x20000 | ALT, 0xfa7a14d1),
    ROM_REGION(0x90000, MEMREGION_CPU2), ROM_LOAD("sa.3", 0x00000, 0x8000, 0x3d0b32e0), ROM_CONTINUE(0x18000, 0x8000),
    ROM_LOAD("sa.4", 0x30000, 0x10000, 0xc2e3c30c), ROM_LOAD("sa.5", 0x50000, 0x10000, 0x11cdb868),
    ROM_LOAD("sa.6", 0x70000, 0x8000, 0x237d93fd),
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("sa.7", 0x00000, 0x8000, 0xea26e9c5),
    ROM_REGION(0x280000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD("sachr3", 0x000000, 0x80000, 0xa986b8d5),
    ROM_LOAD("sachr2", 0x0A0000, 0x80000, 0x504b07ae), ROM_LOAD("sachr1", 0x140000, 0x80000, 0xe734dccd),
    ROM_LOAD("sachr0", 0x1E0000, 0x80000, 0xe281b204),
    ROM_LIST_END(),
};

// Common start of the lists that name their files by number on the Sky Adventure board, with the
// same offsets as rom_skyadvnt. It opens three regions, and the last is graphics region 1, so a
// load placed straight after it would go there.
#define SKY_CPU1_CPU2_GFX1(g)                                                                                  \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                         \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_REGION(0x90000, MEMREGION_CPU2),                     \
        ROM_LOAD(g ".82.0", 0x00000, 0x8000, 0), ROM_CONTINUE(0x18000, 0x8000),                                 \
        ROM_LOAD(g ".82.1", 0x30000, 0x10000, 0), ROM_LOAD(g ".82.2", 0x50000, 0x10000, 0),                     \
        ROM_LOAD(g ".82.3", 0x70000, 0x8000, 0), ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),                \
        ROM_LOAD(g ".89.0", 0x00000, 0x8000, 0)
// The number is used twice, as text in the file name and as a factor for the address. SIX(g, 10)
// loads the file ending in .8a.10 at 0xA0000, the start of the second plane. It must be a plain
// decimal literal, since its spelling becomes part of the name.
#define SIX(g, n) ROM_LOAD(g ".8a." #n, 0x10000 * n, 0x10000, 0)
// Forty 0x10000 files in a row.
#define GANGWARS_GFX2(g)                                                                                       \
    ROM_REGION(0x280000, MEMREGION_GFX2 | DISPOSE), SIX(g, 0), SIX(g, 1), SIX(g, 2), SIX(g, 3), SIX(g, 4),       \
        SIX(g, 5), SIX(g, 6), SIX(g, 7), SIX(g, 8), SIX(g, 9), SIX(g, 10), SIX(g, 11), SIX(g, 12), SIX(g, 13),   \
        SIX(g, 14), SIX(g, 15), SIX(g, 16), SIX(g, 17), SIX(g, 18), SIX(g, 19), SIX(g, 20), SIX(g, 21),          \
        SIX(g, 22), SIX(g, 23), SIX(g, 24), SIX(g, 25), SIX(g, 26), SIX(g, 27), SIX(g, 28), SIX(g, 29),          \
        SIX(g, 30), SIX(g, 31), SIX(g, 32), SIX(g, 33), SIX(g, 34), SIX(g, 35), SIX(g, 36), SIX(g, 37),          \
        SIX(g, 38), SIX(g, 39)

// Two interleaved 0x20000-byte files fill user region 1 to the 0x40000 bytes of the window at
// 0x800000. gangwars_game_init depends on this region, so it must stay in the list.
const RomModule rom_gangwars[] = {
    SKY_CPU1_CPU2_GFX1("gangwars"),
    GANGWARS_GFX2("gangwars"),
    ROM_REGION(0x40000, MEMREGION_USER1), ROM_LOAD("u3", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("u4", 0x00001, 0x20000 | ALT, 0),
    ROM_LIST_END(),
};
// Same shape as rom_gangwars, with its own files in user region 1. That lets gangwarb_game_init
// reuse the parent's setup unchanged.
const RomModule rom_gangwarb[] = {
    SKY_CPU1_CPU2_GFX1("gangwarb"),
    GANGWARS_GFX2("gangwarb"),
    ROM_REGION(0x40000, MEMREGION_USER1), ROM_LOAD("gangwarb.9a.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("gangwarb.9a.1", 0x00001, 0x20000 | ALT, 0),
    ROM_LIST_END(),
};
// Spaces its four sprite files 0xA0000 apart, as rom_skyadvnt does. It has no user region 1, and
// its game entry accordingly has no init function to point bank 8.
const RomModule rom_sbasebal[] = {
    SKY_CPU1_CPU2_GFX1("sbasebal"),
    ROM_REGION(0x280000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD("sbasebal.8a.0", 0x000000, 0x80000, 0),
    ROM_LOAD("sbasebal.8a.1", 0x0A0000, 0x80000, 0), ROM_LOAD("sbasebal.8a.2", 0x140000, 0x80000, 0),
    ROM_LOAD("sbasebal.8a.3", 0x1E0000, 0x80000, 0),
    ROM_LIST_END(),
};

#undef TS_GFX1
#undef TS_CPU1
#undef TS_CPU2
#undef TS_GFX2
#undef SKYSOLDR_PROGRAM
#undef GOLDMEDL_GFX2
#undef SKY_CPU1_CPU2_GFX1
#undef SIX
#undef GANGWARS_GFX2
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_timesold, driver_goldmedl, driver_gangwars;

// The name argument forms three things: the variable driver_name, the short name as text, and the
// ROM list rom_name, so a game without a matching list fails to compile. The word extern is needed
// because a const object at namespace scope would otherwise be visible in this source file alone.
// The machine and ports arguments are joined to their prefixes in the same way.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, flags)                                \
    extern const GameEntry driver_##name = {"alpha68k", parent, #name, desc, year, maker, &machine_##machine,   \
                                            input_ports_##ports, init, rom_##name, flags};

// The first argument is the parent: driver_root for a set that stands alone, or the main set for a
// variant. A null init means the memory maps are used as they are; timesol1, for instance, shares
// the machine of timesold but gets no read handler at 0x040008.
VORN_GAME(&driver_root, kyros, "Kyros", "1987", "World Games Inc", kyros, alpha68k_a, nullptr, 0x20D)
VORN_GAME(&driver_root, sstingry, "Super Stingray", "1988", "SNK", kyros, sstingry, nullptr, 0x20D)
VORN_GAME(&driver_root, paddlema, "Paddle Mania", "1988", "SNK", paddlema, alpha68k_a, nullptr, 0x20D)
VORN_GAME(&driver_root, timesold, "Time Soldiers (Rev 3)", "1987", "SNK / Romstar", timesold, alpha68k_a,
          timesold_game_init, 0x205)
VORN_GAME(&driver_timesold, timesol1, "Time Soldiers (Rev 1)", "1987", "SNK / Romstar", timesold, alpha68k_a, nullptr,
          0x20D)
VORN_GAME(&driver_timesold, btlfield, "Battlefield (Japan)", "1987", "SNK / Romstar", timesold, alpha68k_a,
          btlfield_game_init, 0x20D)
VORN_GAME(&driver_root, skysoldr, "Sky Soldiers", "1988", "SNK / Romstar", timesold, skysoldr, skysoldr_game_init,
          0x205)
VORN_GAME(&driver_root, goldmedl, "Gold Medalist", "1988", "SNK", timesold, goldmedl, nullptr, 0x208)
VORN_GAME(&driver_goldmedl, goldmedb, "Gold Medalist (bootleg)", "1988", "bootleg", timesold, goldmedl,
          goldmedb_game_init, 0x208)
VORN_GAME(&driver_root, skyadvnt, "Sky Adventure", "1989", "SNK of America (licensed from Alpha)", skyadvnt, skyadvnt,
          nullptr, 0x205)
VORN_GAME(&driver_root, gangwars, "Gang Wars", "1989", "Alpha", skyadvnt, gangwars, gangwars_game_init, 0x308)
VORN_GAME(&driver_gangwars, gangwarb, "Gang Wars (bootleg)", "1989", "bootleg", skyadvnt, gangwars, gangwarb_game_init,
          0x300)
VORN_GAME(&driver_root, sbasebal, "Super Champion Baseball", "1989", "SNK of America (licensed from Alpha)", sbasebal,
          sbasebal, nullptr, 0x208)

#undef VORN_GAME
