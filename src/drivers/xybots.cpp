// Xybots board: a 68000 at 7.16 MHz, the JSA I sound board with its YM2151
// (outputs swapped), an EEPROM, 336 x 240.
//
// 008000-00FFFF: the program sees the 32 KB of ROM there through an 8 KB
// window repeated over the range, onto one of four 8 KB banks. A protection
// chip picks the bank through accesses nothing here models, so the window
// shows bank 0 after every reset; tests pick other banks with
// atari_rom_window_set_bank. Writes there are dropped. The game needs the
// real bank switching to run, hence its not-working flag.
#include "drivers/xybots.h"

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/xybots.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

int32_t irq_level = 0;
uint32_t toggle_word = 0x400;  // from program start; no reset restores it

// Callback for atari_interrupt_reset that folds the two state flags into one 68000 level. Sound is
// tested first: with both flags set the level is 2, once the sound flag drops it is 1, and with
// neither it is 0. Level 0 is no request on a 68000, so that case clears the line instead of
// asserting.
void xybots_interrupt_update(int32_t) {
    int32_t level = 0;
    if (atari_sound_int_state) level = 2;
    else if (atari_video_int_state) level = 1;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

int32_t xybots_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

// Runs as init_machine. xybots_game_init has to come first, since it describes the ROM window that
// is reset here.
void xybots_machine_start() {
    irq_level = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(xybots_interrupt_update);
    atari_scanline_timer_reset(xybots_scanline_tick, 8);
    atarijsa_reset();
    atari_rom_window_reset();
}

// Bank numbers must agree with main_writemem, or the program would not read back what it wrote.
// xybots_game_init lays a window handler over 008000-00FFFF, so the ROM entry does not serve that
// part. A read of FFE200 changes state, because xybots_special_input_r flips a bit.
const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFF8000, 0xFF8FFF, MAP_BANK3},
    {0xFF9000, 0xFFADFF, MAP_BANK2},
    {0xFFAE00, 0xFFAFFF, MAP_BANK4},
    {0xFFB000, 0xFFBFFF, MAP_BANK5},
    {0xFFC000, 0xFFC7FF, read_palette_ram_word_r},
    {0xFFD000, 0xFFDFFF, atari_eeprom_r},
    {0xFFE000, 0xFFE0FF, atari_sound_r},
    {0xFFE100, 0xFFE1FF, read_input_port_0_r},
    {0xFFE200, 0xFFE2FF, xybots_special_input_r},
    {},
};

const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFF8000, 0xFF8FFF, MAP_BANK3, &xybots_alpha_ram},
    {0xFF9000, 0xFFADFF, MAP_BANK2},
    {0xFFAE00, 0xFFAFFF, MAP_BANK4, &xybots_mo_ram},
    {0xFFB000, 0xFFBFFF, xybots_pf_ram_w, &xybots_pf_ram},
    {0xFFC000, 0xFFC7FF, palette_ram_irgb_word_w, &palette_ram},
    {0xFFD000, 0xFFDFFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFFE800, 0xFFE8FF, atari_eeprom_enable_w},
    {0xFFE900, 0xFFE9FF, atari_sound_w},
    {0xFFEA00, 0xFFEAFF, watchdog_kick_w},
    {0xFFEB00, 0xFFEBFF, atari_video_int_ack_w},
    {0xFFEE00, 0xFFEEFF, atari_sound_reset_w},
    {},
};

// 8 x 8 tiles of 4 planes packed in nibbles, 32 bits a row.
constexpr GraphicsLayout make_tile_layout(uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    // Offsets count bits: pixel x of row y starts at y * 32 + x * 4, so pixel 3 of row 2 takes
    // bits 76 to 79.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = x * 4;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 32;
    l.charincrement = 256;
    return l;
}

// Four pixels share a byte, with the second plane four bits after the first. Pixels 4 to 7 lie in
// the next byte, hence x + 8: pixel 5 has its two bits at 9 and 13 of the row.
constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    for (uint32_t x = 0; x < 4; x++) {
        l.xoffset[x] = x;
        l.xoffset[x + 4] = x + 8;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

// The totals fill their ROM regions exactly: 8192 tiles of 32 bytes make 0x40000, 16384 make
// 0x80000, and 512 characters of 16 bytes make 0x2000. Change one side and the other must follow.
constexpr GraphicsLayout pf_layout = make_tile_layout(8192);
constexpr GraphicsLayout mo_layout = make_tile_layout(16384);
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// The last two numbers are the first colour and the count of colour sets. Characters take 64 sets
// of 4, colours 0 to 255; the playfield takes 512 to 767; the sprites take 256 to 1023 and so
// share the playfield's range.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &pf_layout, 512, 16},
    {int(MEMREGION_GFX2), 0, &mo_layout, 256, 48},
    {int(MEMREGION_GFX3), 0, &alpha_layout, 0, 64},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       xybots_vblank_gen, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_speech,
                       atarijsa_writemem_speech, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = xybots_machine_start;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // One colour per word of palette RAM: FFC000-FFC7FF holds 0x800 bytes, or 1024 words.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = xybots_video_start;
    m.vh_stop = xybots_video_stop;
    m.vh_update = xybots_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_stereo_reversed};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// The order of the PORT_START entries sets the port numbers. Port 0 holds both players, active
// low. Port 1 is read through xybots_special_input_r, which alters bits 0x0200 and 0x0400, so
// their defaults here are the values it starts from. Port 2 holds the coins, active high, and has
// no address in the 68000's map.
const InputPortTemplate input_ports_xybots[] = {
    PORT_START, bit(0x0001, 0x0001, IPT_START2), bit(0x0002, 0x0002, IPT_BUTTON1 | P2),
    bit(0x0004, 0x0004, IPT_BUTTON3 | P2, "P2 Twist Right"), keys(InputCode(0x16), InputCode(0x8002)),
    bit(0x0008, 0x0008, IPT_BUTTON2 | P2, "P2 Twist Left"), keys(InputCode(0x10), InputCode(0x8002)),
    bit(0x0010, 0x0010, IPT_JOYSTICK_RIGHT | P2), bit(0x0020, 0x0020, IPT_JOYSTICK_LEFT | P2),
    bit(0x0040, 0x0040, IPT_JOYSTICK_DOWN | P2), bit(0x0080, 0x0080, IPT_JOYSTICK_UP | P2),
    bit(0x0100, 0x0100, IPT_START1), bit(0x0200, 0x0200, IPT_BUTTON1),
    bit(0x0400, 0x0400, IPT_BUTTON3, "P1 Twist Right"), keys(InputCode(0x17), InputCode(0x8002)),
    bit(0x0800, 0x0800, IPT_BUTTON2, "P1 Twist Left"), keys(InputCode(0x19), InputCode(0x8002)),
    bit(0x1000, 0x1000, IPT_JOYSTICK_RIGHT), bit(0x2000, 0x2000, IPT_JOYSTICK_LEFT),
    bit(0x4000, 0x4000, IPT_JOYSTICK_DOWN), bit(0x8000, 0x8000, IPT_JOYSTICK_UP),
    PORT_START, bit(0x00FF, 0x00FF, IPT_UNUSED), label(0x0100, 0x0100, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x0100, "Off"), choice(0x0000, "On"), bit(0x0200, 0x0200, IPT_UNUSED),
    bit(0x0400, 0x0000, IPT_UNUSED), bit(0x0800, 0x0000, IPT_VBLANK), bit(0xF000, 0xF000, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_COIN2), bit(0x02, 0x00, IPT_COIN1), bit(0x04, 0x00, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};

// ROM list: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// ALT places a file on alternate bytes, so the pair at 0x00000 and 0x00001 interleaves to fill
// 0x00000-0x1FFFF. The sound file is split: its first 0x4000 bytes go to 0x10000 and the other
// 0xC000 to 0x4000. ROM_RELOAD repeats the 0x8000-byte playfield file to fill 0x10000 bytes.
const RomModule rom_xybots[] = {
    ROM_REGION(0x90000, MEMREGION_CPU1), ROM_LOAD("xybots.81.0", 0x00000, 0x10000 | ALT, 0),
    ROM_LOAD("xybots.81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD("xybots.81.2", 0x20000, 0x8000 | ALT, 0),
    ROM_LOAD("xybots.81.3", 0x20001, 0x8000 | ALT, 0), ROM_REGION(0x14000, MEMREGION_CPU2),
    ROM_LOAD("xybots.82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),
    ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("xybots.89.0", 0x00000, 0x8000, 0),
    ROM_RELOAD(0x08000, 0x8000), ROM_LOAD("xybots.89.1", 0x10000, 0x10000, 0),
    ROM_LOAD("xybots.89.2", 0x30000, 0x10000, 0), ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("xybots.8a.0", 0x00000, 0x10000, 0), ROM_LOAD("xybots.8a.1", 0x10000, 0x10000, 0),
    ROM_LOAD("xybots.8a.2", 0x20000, 0x10000, 0), ROM_LOAD("xybots.8a.3", 0x30000, 0x10000, 0),
    ROM_LOAD("xybots.8a.4", 0x40000, 0x10000, 0), ROM_LOAD("xybots.8a.5", 0x50000, 0x10000, 0),
    ROM_LOAD("xybots.8a.6", 0x60000, 0x10000, 0), ROM_REGION(0x2000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("xybots.8b.0", 0x0000, 0x2000, 0), ROM_LIST_END()};

void xybots_game_init() {
    atari_eeprom_default = nullptr;
    atarijsa_init(1, 2, 1, 0x100);
    atari_6502_speedup_init(1, 0x4157, 0x416F);
    atari_show_sound_warning();
    // Four banks of 0x2000 bytes cover the 32 KB from 0x8000. With bank 0 a read of 00A004 gives
    // the ROM word at 008004; with bank 2 it gives the one at 00C004. The two handlers then take
    // the range over from the ROM entries of the maps.
    atari_rom_window_init(0x8000, 4, 0x2000);
    install_new_read_handler(0, 0x008000, 0x00FFFF, atari_rom_window_r);
    install_new_write_handler(0, 0x008000, 0x00FFFF, atari_rom_window_w);
}

}  // namespace

// The toggle flips before it is used, so a read has a side effect. With the switches idle, outside
// vertical blank, port 1 is 0xF3FF: the first read after power-on gives 0xF3FF and the second
// 0xF7FF. While atari_main_to_sound_ready is set, bit 0x200 is inverted, which makes them 0xF1FF
// and 0xF5FF.
uint32_t xybots_special_input_r(uint32_t) {
    toggle_word ^= 0x400;
    uint32_t v = (read_input_port(1) & 0xFFFF) ^ toggle_word;
    if (atari_main_to_sound_ready) v ^= 0x200;
    return v;
}

void xybots_reset_toggle_for_tests() { toggle_word = 0x400; }

int32_t xybots_irq_level() { return irq_level; }

MachineDescription machine_xybots = make_machine();
const InputPortTemplate* const xybots_input_list = input_ports_xybots;

extern const GameEntry driver_xybots = {"xybots", &driver_root, "xybots", "Xybots", "1987", "Atari Games",
                                        &machine_xybots, input_ports_xybots, xybots_game_init, rom_xybots,
                                        GAME_BROKEN};
