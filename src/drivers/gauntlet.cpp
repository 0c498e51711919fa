// Gauntlet board: Gauntlet (four sets), Gauntlet II and Vindicators Part II.
//
// Program-ROM window: 0x038000-0x03FFFF shows one of the four 8 KB banks of
// the 32 KB loaded there, repeated over the range (the Atari support's
// program-ROM window): bank 0 after every reset, writes dropped. On the real
// board a protection chip picks the bank through accesses that are not
// documented here, so the entries are marked as not working; tests choose the
// bank with atari_rom_window_set_bank.
#include "drivers/gauntlet.h"

#include <cstring>
#include <utility>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/gauntlet.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "soundchips/tms5220.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Runs the Gauntlet board: a 68010 main CPU and a 6502 sound CPU that pass bytes through the Atari
// support code. Game init sets the mode, installs extra handlers and rearranges the ROM data.
// Machine start resets the state below and registers two callbacks: one turns pending video and
// sound requests into a 68010 interrupt level, the other times the 6502 interrupt by scanline. The
// memory maps lead to handlers for inputs, volumes, speech and sound reset, and the six games
// share one machine description. This byte waits here until a strobe sends it to the TMS5220.
uint8_t speech_latch = 0;
// Last value written to the speech strobe, of which bit 7 counts. Starting high means a write with
// bit 7 clear must come before the first byte can be sent.
uint8_t last_speech_strobe = 0x80;
// Bit 0 set lets the 6502 run, clear holds it in reset. The whole word is kept so that byte writes
// can be merged into it.
uint16_t audio_reset_value = 1;
// Cycle count at the last read of the idle word, moved back by 1000 on a write to it.
int32_t idle_cycles = 0;
// Memory behind 0x904002, handed back when the write handler is installed. Null for Vindicators
// Part II, which has no idle check.
uint8_t* idle_word = nullptr;
// Totals since machine start, exposed through the getters further down.
int32_t speech_bytes = 0, speech_resets = 0;
int32_t irq_level = 0;

void gauntlet_interrupt_update(int32_t) {
    int32_t level = 0;
    if (atari_video_int_state) level = 4;
    if (atari_sound_int_state) level = 6;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Returns no interrupt of its own, because the level has to come from gauntlet_interrupt_update,
// which weighs the video request against the sound one.
int32_t gauntlet_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

// Called in steps of 8 lines. The 6502 interrupt follows bit 5 of the line number: raised at 32,
// 96, 160 and 224, dropped at 0, 64, 128 and 192. A step that does not divide 32 would miss some
// of these lines.
void gauntlet_scanline_tick(int32_t scanline) {
    gauntlet_mo_band_capture(scanline);
    if ((scanline & 0x1F) == 0) {
        if (scanline & 0x20) atari_6502_irq_gen();
        else atari_6502_irq_ack_r(0);
    }
}

// Offset 0 is the status word. Port 5 keeps bits 0x30 at 0, so the XORs set them: 0x20 while a
// command waits for the 6502, 0x10 while a reply waits for the main CPU. Offset 6, at 0x80300E,
// fetches that reply.
uint32_t gauntlet_status_input_r(uint32_t offset) {
    if (offset == 0) {
        uint32_t v = read_input_port(5) & 0xFFFF;
        if (atari_main_to_sound_ready) v ^= 0x20;
        if (atari_sound_to_main_ready) v ^= 0x10;
        return v;
    }
    if (offset == 6) return atari_sound_r(0);
    return 0xFFFF;
}

// Uses memcpy because idle_word is a byte pointer that need not suit a 16-bit access. Gives 0 when
// there is no backing memory.
uint16_t idle_value() {
    uint16_t v = 0;
    if (idle_word) std::memcpy(&v, idle_word, 2);
    return v;
}

// Spots the main program spinning on a zero word and gives up the rest of its timeslice. Reads at
// cycles 5000 and 5040 are 40 apart, so the second one yields if the word is 0. A negative
// distance, as after a counter restart, never yields. The value returned is the same either way.
uint32_t gauntlet_idle_check_r(uint32_t) {
    const uint16_t word = idle_value();
    const int32_t now = active_cpu_total_cycles();
    const int32_t distance = now - idle_cycles;
    idle_cycles = now;
    if (distance >= 0 && distance <= 100 && word == 0) suspend_active_cpu_for_timeslice();
    return word;
}

void gauntlet_idle_check_w(uint32_t, uint32_t data) {
    // Makes the next read look far from the last one, so the program gets at least one full look
    // at the new value. With the last read at 5040 this leaves 4040, and a read at 5060 is 1020
    // away, beyond the limit of 100.
    idle_cycles -= 1000;
    if (!idle_word) return;
    // The high half of data marks the bits to keep, which is how byte writes arrive. With 0x1234
    // stored, data 0xFF000056 gives 0x1256. The handler stands in for the plain RAM write, so it
    // must store the word itself.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t v = uint16_t((idle_value() & keep) | (data & ~keep & 0xFFFFu));
    std::memcpy(idle_word, &v, 2);
}

// Bit 7 is set while a main CPU command waits and bit 6 while a reply is still unread. Bits 5 and
// 4 start at 1 and are cleared by a nonzero speech ready line and by service mode. A waiting
// command with a nonzero ready line reads 0xB0 ^ 0x20 = 0x90.
uint32_t gauntlet_audio_status_r(uint32_t) {
    uint32_t v = atari_main_to_sound_ready ? 0xB0 : 0x30;
    if (atari_sound_to_main_ready) v ^= 0x40;
    if (TMS5220_ready_line_r()) v ^= 0x20;
    if (!(read_input_port(5) & 0x08)) v ^= 0x10;
    return v;
}

// One byte packs three volumes, scaled to percent with integer division. For 0x2B the fields are
// 3, 1 and 1, giving 42 for the YM2151, 33 for the POKEY and 14 for the TMS5220.
void gauntlet_audio_volume_w(uint32_t, uint32_t data) {
    atari_set_ym2151_volume(int32_t(data & 7) * 100 / 7);
    atari_set_pokey_volume(int32_t((data >> 3) & 3) * 100 / 3);
    atari_set_tms5220_volume(int32_t((data >> 5) & 7) * 100 / 7);
}

// Brings the variables back to their initial values so a second start behaves like the first.
// idle_word is left alone because game init sets it. The 8 is the scanline step that
// gauntlet_scanline_tick depends on.
void gauntlet_machine_start() {
    idle_cycles = 0;
    last_speech_strobe = 0x80;
    audio_reset_value = 1;
    speech_bytes = speech_resets = 0;
    irq_level = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(gauntlet_interrupt_update);
    atari_scanline_timer_reset(gauntlet_scanline_tick, 8);
    atari_sound_io_reset(1);
    atari_rom_window_reset();
}

// ---------------------------------------------------------------------------
// Memory maps.

const ReadRange main_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x800000, 0x801FFF, MAP_BANK1},
    {0x802000, 0x802FFF, atari_eeprom_r},
    {0x803000, 0x803007, gauntlet_player_input_r},
    {0x803008, 0x80300F, gauntlet_status_input_r},
    {0x900000, 0x901FFF, MAP_BANK2},
    {0x902000, 0x903FFF, MAP_BANK3},
    {0x904000, 0x904FFF, MAP_BANK4},
    {0x905000, 0x905EFF, MAP_BANK5},
    {0x905F00, 0x905FFF, MAP_BANK6},
    {0x910000, 0x9107FF, read_palette_ram_word_r},
    {0x930000, 0x930003, MAP_BANK7},
    {},
};

// Entries with a pointer also record where the video code finds that RAM. The scroll word at
// 0x905F6E is listed ahead of the range 0x905F00 to 0x905FFF that contains it; behind that range,
// a first-match lookup would treat it as plain memory. Game init later lays handlers over 0x038000
// and, for the Gauntlet games, over 0x904002.
const WriteRange main_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x800000, 0x801FFF, MAP_BANK1},
    {0x802000, 0x802FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x803100, 0x803103, watchdog_kick_w},
    {0x803120, 0x80312F, gauntlet_audio_reset_w},
    {0x803140, 0x803143, atari_video_int_ack_w},
    {0x803150, 0x803153, atari_eeprom_enable_w},
    {0x803170, 0x803173, atari_sound_w},
    {0x900000, 0x901FFF, gauntlet_pf_ram_w, &gauntlet_pf_ram},
    {0x902000, 0x903FFF, MAP_BANK3, &gauntlet_mo_ram},
    {0x904000, 0x904FFF, MAP_BANK4},
    {0x905F6E, 0x905F6F, gauntlet_yscroll_bank_w, &gauntlet_yscroll_ram},
    {0x905000, 0x905EFF, MAP_BANK5, &gauntlet_alpha_ram},
    {0x905F00, 0x905FFF, MAP_BANK6},
    {0x910000, 0x9107FF, palette_ram_irgb_word_w, &palette_ram},
    {0x930000, 0x930001, gauntlet_xscroll_w, &gauntlet_xscroll_ram},
    {},
};

// Port 4, the coin inputs, is read by this CPU and not by the main one. An access to 0x1830
// acknowledges the interrupt whether it reads or writes.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1010, 0x101F, atari_6502_sound_r},
    {0x1020, 0x102F, read_input_port_4_r},
    {0x1030, 0x103F, gauntlet_audio_status_r},
    {0x1800, 0x180F, POKEY_registers_0_r},
    {0x1811, 0x1811, YM2151_status_0_r},
    {0x1830, 0x183F, atari_6502_irq_ack_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Speech takes two steps: the byte goes to 0x1820, then a strobe in the 0x1030 range sends it.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x100F, atari_6502_sound_w},
    {0x1020, 0x102F, gauntlet_audio_volume_w},
    {0x1030, 0x103F, gauntlet_audio_control_w},
    {0x1800, 0x180F, POKEY_registers_0_w},
    {0x1810, 0x1810, YM2151_register_port_0_w},
    {0x1811, 0x1811, YM2151_data_port_0_w},
    {0x1820, 0x182F, gauntlet_speech_latch_w},
    {0x1830, 0x183F, atari_6502_irq_ack_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Graphics, sound and machine description.

constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    // A plane is 0x30000 bytes and a tile 8 bytes per plane: 0x30000 / 8 = 24576.
    l.total = 24576;
    l.planes = 4;
    // The planes are the four quarters of the 0xC0000-byte region, taken from last to first. The
    // offsets count bits, hence the factor of 8.
    l.planeoffset[0] = 0x90000 * 8;
    l.planeoffset[1] = 0x60000 * 8;
    l.planeoffset[2] = 0x30000 * 8;
    l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = i * 8;
    }
    l.charincrement = 64;
    return l;
}

// Two bits per pixel, with both planes in the same byte: bits 0 to 3 and bits 4 to 7 each cover
// four pixels. The right half of a row is in the next byte, so a row takes 16 bits and a character
// 16 bytes; 1024 of them fill the 0x4000-byte region.
constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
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

constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// Alpha uses 64 codes of 4 colours, entries 0 to 255, and tiles use 32 codes of 16, entries 256 to
// 767, so the two do not overlap.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX2), 0, &tile_layout, 256, 32},
    {int(MEMREGION_GFX1), 0, &alpha_layout, 0, 64},
    {},
};

// Percent must stay below 256, or it would spill into the pan bits above it.
constexpr int32_t level(int32_t percent, int32_t pan) { return percent | (pan << 8); }
// Packs the two YM2151 outputs into one value, the first in the low 16 bits.
constexpr int32_t pair(int32_t first, int32_t second) { return first | (second << 16); }

const YM2151Config ym2151_interface = {
    1, 3579545, {pair(level(48, MIXER_PAN_LEFT), level(48, MIXER_PAN_RIGHT))}, {}, {}};
const POKEYConfig pokey_interface = {1, 1789772, {32}, {}, {}, {}, {}, {}};
// The starting clock equals 7159090 / 11, the lower of the two rates gauntlet_audio_control_w can
// choose.
const TMS5220Config tms5220_interface = {650826, 80, nullptr};

// The 6502 gets no interrupt routine, because its interrupts come from gauntlet_scanline_tick.
// Differences between the games are left to their init functions, ports and ROM lists.
MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68010, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       gauntlet_vblank_gen, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502, 1789772, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = gauntlet_machine_start;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // Matches the palette RAM: 0x910000 to 0x9107FF holds 1024 words, one per colour.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // Needed because the program rewrites colours through palette RAM while it runs.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = gauntlet_video_start;
    m.vh_stop = gauntlet_video_stop;
    m.vh_update = gauntlet_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_POKEY, &pokey_interface};
    m.sound[2] = SoundSlot{SOUND_TMS5220, &tms5220_interface};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

// ---------------------------------------------------------------------------
// Input lists.

using namespace port_templates;

constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, P4 = IPF_PLAYER4;
constexpr uint32_t CHEAT = IPF_CHEAT_ONLY;

// Inputs are active low. Start and button 2 are declared on the same bit, so either of them pulls
// 0x01 low and the program cannot tell which. Player 1 passes 0, the absence of a player flag.
#define GAUNTLET_PLAYER(start, player)                                                                        \
    PORT_START, bit(0x01, 0x01, start), bit(0x01, 0x01, IPT_BUTTON2 | (player)),                              \
        bit(0x02, 0x02, IPT_BUTTON1 | (player)), bit(0x0C, 0x0C, IPT_UNUSED),                                   \
        bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | (player)), bit(0x20, 0x20, IPT_JOYSTICK_LEFT | (player)),          \
        bit(0x40, 0x40, IPT_JOYSTICK_DOWN | (player)), bit(0x80, 0x80, IPT_JOYSTICK_UP | (player)),             \
        bit(0xFF00, 0xFF00, IPT_UNUSED)
// Coin slots run backwards, from coin 4 in bit 0 to coin 1 in bit 3.
#define GAUNTLET_COINS                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_COIN4), bit(0x02, 0x02, IPT_COIN3), bit(0x04, 0x04, IPT_COIN2),            \
        bit(0x08, 0x08, IPT_COIN1), bit(0xF0, 0xF0, IPT_UNUSED)
// Bits 0x30 must rest at 0, since gauntlet_status_input_r flips them to show the state of the
// sound link. Bit 0x08 is also read by the sound CPU's status handler.
#define GAUNTLET_STATUS                                                                                      \
    PORT_START, bit(0x07, 0x00, IPT_UNUSED), label(0x08, 0x08, "Service Mode", IPF_TOGGLE_ON_PRESS),          \
        keys(KEYCODE_F2), choice(0x08, "Off"), choice(0x00, "On"), bit(0x30, 0x00, IPT_UNUSED),               \
        bit(0x40, 0x00, IPT_VBLANK), bit(0xFF80, 0x00, IPT_UNUSED)

// Handlers read ports by number, so the order is fixed: players 0 to 3, coins 4, status 5 and the
// player 1 character 6.
const InputPortTemplate input_ports_gauntlet[] = {
    GAUNTLET_PLAYER(IPT_START1, 0), GAUNTLET_PLAYER(IPT_START2, P2), GAUNTLET_PLAYER(IPT_START3, P3),
    GAUNTLET_PLAYER(IPT_START4, P4), GAUNTLET_COINS, GAUNTLET_STATUS,
    PORT_START, label(0x03, 0x00, "Player 1 Plays"), choice(0x00, "Red/Warrior"), choice(0x01, "Blue/Valkyrie"),
    choice(0x02, "Yellow/Wizard"), choice(0x03, "Green/Elf"),
    LIST_END};

// Two sticks, one per tread, active low: 0x10 and 0x20 are left and right up, 0x40 and 0x80 left
// and right down. vindctr2_tread_value relies on these positions.
#define VINDCTR2_PLAYER(player)                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | (player)), bit(0x02, 0x02, IPT_BUTTON3 | (player)),             \
        bit(0x04, 0x04, IPT_BUTTON2 | (player)), bit(0x08, 0x08, IPT_BUTTON4 | (player)),                      \
        bit(0x10, 0x10, IPT_JOYSTICKLEFT_UP | (player)), bit(0x20, 0x20, IPT_JOYSTICKRIGHT_UP | (player)),     \
        bit(0x40, 0x40, IPT_JOYSTICKLEFT_DOWN | (player)), bit(0x80, 0x80, IPT_JOYSTICKRIGHT_DOWN | (player)), \
        bit(0xFF00, 0xFF00, IPT_UNUSED)
// A single-stick alternative, active high unlike the real controls, which is turned into tread
// bits when the player input is read.
#define VINDCTR2_STICK(player)                                                                                \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | CHEAT | (player)),                                          \
        bit(0x02, 0x00, IPT_JOYSTICK_DOWN | CHEAT | (player)), bit(0x04, 0x00, IPT_JOYSTICK_LEFT | CHEAT | (player)), \
        bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | CHEAT | (player)), bit(0xF0, 0x00, IPT_UNUSED)

// Ports 2 and 3 take the places of players 3 and 4, which keeps coins at 4 and status at 5 as in
// the Gauntlet list. Ports 6 and 7 are the single sticks.
const InputPortTemplate input_ports_vindctr2[] = {
    VINDCTR2_PLAYER(0), VINDCTR2_PLAYER(P2),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0xFFFC, 0xFFFC, IPT_UNUSED),
    PORT_START, bit(0xFFFF, 0xFFFF, IPT_UNUSED),
    GAUNTLET_COINS, GAUNTLET_STATUS, VINDCTR2_STICK(0), VINDCTR2_STICK(P2),
    LIST_END};

#undef GAUNTLET_PLAYER
#undef GAUNTLET_COINS
#undef GAUNTLET_STATUS
#undef VINDCTR2_PLAYER
#undef VINDCTR2_STICK

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Files come in pairs, one for the even and one for the odd bytes, so two 0x8000-byte files fill
// 0x10000. The pair at 0x38000 supplies the 32 KB behind the banked window. The region is still
// open at the end, so more program files can follow.
#define G_MAIN(g)                                                                                             \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000 | ALT, 0),                        \
        ROM_LOAD(g ".81.1", 0x00001, 0x8000 | ALT, 0), ROM_LOAD(g ".81.2", 0x38000, 0x4000 | ALT, 0),          \
        ROM_LOAD(g ".81.3", 0x38001, 0x4000 | ALT, 0), ROM_LOAD(g ".81.4", 0x40000, 0x8000 | ALT, 0),          \
        ROM_LOAD(g ".81.5", 0x40001, 0x8000 | ALT, 0)
// Ends by opening the tile region, so tile files have to come straight after it.
#define G_SOUND_ALPHA(g)                                                                                      \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x4000, 0x4000, 0),                               \
        ROM_LOAD(g ".82.1", 0x8000, 0x8000, 0), ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0), ROM_REGION(0xC0000, MEMREGION_GFX2 | MEMREGION_DISPOSE)
// Two files back to back cover the first 0x10000 bytes of a 0x30000-byte plane.
#define G_PLANE(g, a, b, at) ROM_LOAD(g ".8a." #a, (at), 0x8000, 0), ROM_LOAD(g ".8a." #b, (at) + 0x8000, 0x8000, 0)
#define G_TILES(g)                                                                                            \
    G_PLANE(g, 0, 1, 0x00000), G_PLANE(g, 2, 3, 0x30000), G_PLANE(g, 4, 5, 0x60000), G_PLANE(g, 6, 7, 0x90000)
// Fills the next 0x8000 bytes of a plane with a 0x4000-byte file loaded twice. The reload repeats
// the file named just before it, so the two must stay together.
#define G2_EXTRA(g, n, at) ROM_LOAD(g ".8a." #n, (at) + 0x10000, 0x4000, 0), ROM_RELOAD((at) + 0x14000, 0x4000)
#define GAUNTLET_ROMS(g) G_MAIN(g), G_SOUND_ALPHA(g), G_TILES(g), ROM_LIST_END()

const RomModule rom_gauntlet[] = {GAUNTLET_ROMS("gauntlet")};
const RomModule rom_gauntir1[] = {GAUNTLET_ROMS("gauntir1")};
const RomModule rom_gauntir2[] = {GAUNTLET_ROMS("gauntir2")};
const RomModule rom_gaunt2p[] = {GAUNTLET_ROMS("gaunt2p")};
// The extra program pair stands right behind G_MAIN, while the CPU region is still the open one.
const RomModule rom_gaunt2[] = {
    G_MAIN("gaunt2"), ROM_LOAD("gaunt2.81.6", 0x50000, 0x8000 | ALT, 0),
    ROM_LOAD("gaunt2.81.7", 0x50001, 0x8000 | ALT, 0), G_SOUND_ALPHA("gaunt2"), G_TILES("gaunt2"),
    G2_EXTRA("gaunt2", 8, 0x00000), G2_EXTRA("gaunt2", 9, 0x30000), G2_EXTRA("gaunt2", 10, 0x60000),
    G2_EXTRA("gaunt2", 11, 0x90000), ROM_LIST_END()};

// Six files of 0x8000 bytes fill a plane completely.
#define V_PLANE(g, a, b, c, d, e, f, at)                                                                      \
    ROM_LOAD(g ".8a." #a, (at), 0x8000, 0), ROM_LOAD(g ".8a." #b, (at) + 0x8000, 0x8000, 0),                   \
        ROM_LOAD(g ".8a." #c, (at) + 0x10000, 0x8000, 0), ROM_LOAD(g ".8a." #d, (at) + 0x18000, 0x8000, 0),    \
        ROM_LOAD(g ".8a." #e, (at) + 0x20000, 0x8000, 0), ROM_LOAD(g ".8a." #f, (at) + 0x28000, 0x8000, 0)
// From 0x40000 on the files are twice as long, so two pairs of 0x20000 bytes reach the end of the
// region.
const RomModule rom_vindctr2[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD("vindctr2.81.0", 0x00000, 0x8000 | ALT, 0),
    ROM_LOAD("vindctr2.81.1", 0x00001, 0x8000 | ALT, 0), ROM_LOAD("vindctr2.81.2", 0x38000, 0x4000 | ALT, 0),
    ROM_LOAD("vindctr2.81.3", 0x38001, 0x4000 | ALT, 0), ROM_LOAD("vindctr2.81.4", 0x40000, 0x10000 | ALT, 0),
    ROM_LOAD("vindctr2.81.5", 0x40001, 0x10000 | ALT, 0), ROM_LOAD("vindctr2.81.6", 0x60000, 0x10000 | ALT, 0),
    ROM_LOAD("vindctr2.81.7", 0x60001, 0x10000 | ALT, 0), G_SOUND_ALPHA("vindctr2"),
    V_PLANE("vindctr2", 0, 1, 2, 3, 4, 5, 0x00000), V_PLANE("vindctr2", 6, 7, 8, 9, 10, 11, 0x30000),
    V_PLANE("vindctr2", 12, 13, 14, 15, 16, 17, 0x60000), V_PLANE("vindctr2", 18, 19, 20, 21, 22, 23, 0x90000),
    ROM_LIST_END()};

#undef V_PLANE
#undef GAUNTLET_ROMS
#undef G2_EXTRA
#undef G_TILES
#undef G_PLANE
#undef G_SOUND_ALPHA
#undef G_MAIN

// ---------------------------------------------------------------------------
// Game inits.

void gauntlet_fix_roms() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    // Swaps the two 32 KB halves of each listed 64 KB block, so the byte loaded at 0x48000 ends up
    // at 0x40000. The block holding the window at 0x38000 is not in the list and keeps its load
    // order. A second run would swap everything back, so this belongs once after loading.
    for (uint32_t at : {0x00000u, 0x40000u, 0x50000u, 0x60000u, 0x70000u}) {
        if (!rom || int64_t(at) + 0x10000 > size) continue;
        for (uint32_t i = 0; i < 0x8000; i++) std::swap(rom[at + i], rom[at + 0x8000 + i]);
    }
    uint8_t* gfx = memory_region_base(MEMREGION_GFX2);
    const int32_t gfx_size = memory_region_size(MEMREGION_GFX2);
    if (gfx && gfx_size >= 0x90000) {
        // Reorders the last 0x8000 bytes of the third plane, which among these ROM lists only the
        // Vindicators set fills. A copy is needed because the loop overwrites bytes it still has
        // to read.
        std::vector<uint8_t> buffer(gfx + 0x88000, gfx + 0x90000);
        // The low three bits of the index move up to bits 11 to 13, the bits above them move down
        // by three, and bit 14 stays. For i = 9 the source is 0x0800 + 1 = 0x0801.
        for (uint32_t i = 0; i < 0x8000; i++)
            gfx[0x88000 + i] = buffer[(i & 0x4000) | ((i << 11) & 0x3800) | ((i >> 3) & 0x7FF)];
    }
    // Inverts the whole tile region. This has to be done before the tiles are decoded, and the
    // alpha region is left as loaded.
    for (int32_t i = 0; gfx && i < gfx_size; i++) gfx[i] = uint8_t(~gfx[i]);
}

// The two program addresses go to the speedup for CPU 1 and differ per game. The window numbers
// belong together: 4 banks of 0x2000 bytes make up exactly the range 0x038000 to 0x03FFFF given to
// the handlers.
void common_init(int32_t vindctr2, int32_t pc1, int32_t pc2) {
    atari_eeprom_default = nullptr;
    gauntlet_vindctr2_mode = vindctr2;
    atari_6502_speedup_init(1, pc1, pc2);
    atari_rom_window_init(0x38000, 4, 0x2000);
    install_new_read_handler(0, 0x038000, 0x03FFFF, atari_rom_window_r);
    install_new_write_handler(0, 0x038000, 0x03FFFF, atari_rom_window_w);
}

void gauntlet_game_init() {
    common_init(0, 0x410F, 0x4127);
    // Installing the handler also yields the memory behind the address. The read and write
    // handlers need that pointer, or reads would return 0 and writes would be dropped.
    idle_word = install_new_write_handler(0, 0x904002, 0x904003, gauntlet_idle_check_w);
    install_new_read_handler(0, 0x904002, 0x904003, gauntlet_idle_check_r);
    atari_show_sound_warning();
    gauntlet_fix_roms();
}

void vindctr2_game_init() {
    common_init(1, 0x40FF, 0x4117);
    // Clears a pointer that an earlier Gauntlet game may have left behind.
    idle_word = nullptr;
    atari_show_sound_warning();
    gauntlet_fix_roms();
}

}  // namespace

// ---------------------------------------------------------------------------
// Handlers shared with the tests.

uint32_t vindctr2_tread_value(uint32_t v, uint32_t f) {
    // Directions are active high, treads active low, so a mask pulls treads low. Diagonals are
    // tested first, since a plain up test would catch them too. Up with left clears 0x20, driving
    // the right tread alone; left by itself clears 0x60, right forward and left back, to turn on
    // the spot. With v = 0xFFFF and f = 5 the result is 0xFFDF. Up wins over down, and left over
    // right.
    const bool up = f & 1, down = f & 2, left = f & 4, right = f & 8;
    if (up && left) return v & 0xFFDF;
    if (up && right) return v & 0xFFEF;
    if (up) return v & 0xFFCF;
    if (down && left) return v & 0xFF7F;
    if (down && right) return v & 0xFFBF;
    if (down) return v & 0xFF3F;
    if (left) return v & 0xFF9F;
    if (right) return v & 0xFF6F;
    return v;
}

uint32_t vindctr2_tread_input_r(int32_t tread_port, int32_t joystick_port) {
    return vindctr2_tread_value(read_input_port(tread_port) & 0xFFFF, read_input_port(joystick_port) & 0xFFFF);
}

uint32_t gauntlet_player_input_r(uint32_t offset) {
    // Words sit at even offsets 0 to 6; other offsets read as open inputs.
    if (offset > 6 || (offset & 1)) return 0xFFFF;
    // Comes before the character lookup because port 6 is a stick in this mode, not the character
    // switch.
    if (gauntlet_vindctr2_mode) {
        switch (offset) {
            case 0: return vindctr2_tread_input_r(0, 6);
            case 2: return vindctr2_tread_input_r(1, 7);
            default: return read_input_port(int32_t(offset / 2)) & 0xFFFF;
        }
    }
    // Exchanges player 1 with the chosen position. With s = 2, offset 0 reads port 2 and offset 4
    // reads port 0, while offsets 2 and 6 keep their own ports. With s = 0 nothing moves.
    const int32_t s = int32_t(read_input_port(6) & 3);
    const int32_t which = int32_t(offset / 2);
    if (which == 0) return read_input_port(s) & 0xFFFF;
    return read_input_port(s == which ? 0 : which) & 0xFFFF;
}

void gauntlet_audio_reset_w(uint32_t offset, uint32_t data) {
    // Of the 16 mapped bytes, the word at 0x80312E is the one that acts.
    if (offset != 14) return;
    const uint16_t old = audio_reset_value;
    const uint16_t keep = uint16_t(data >> 16);
    audio_reset_value = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    // Acts on a change of bit 0, so repeating the same value does not disturb a running 6502. From
    // 1, data 0xFF000000 keeps the high byte and clears bit 0, which puts the CPU in reset. The
    // sound link is reset on both changes, going in and coming out.
    if ((old ^ audio_reset_value) & 1) {
        drive_reset_line(1, (audio_reset_value & 1) ? LINE_CLEAR : LINE_ASSERT);
        atari_sound_reset();
    }
}

void gauntlet_audio_control_w(uint32_t offset, uint32_t data) {
    // The address picks the function and bit 7 of the data is its value. Only three address bits
    // count, so 0x1031 and 0x1039 do the same.
    switch (offset & 7) {
        case 1:
            // Sends the latched byte on a change of bit 7 from 0 to 1. Holding it high does not
            // send again; it has to go low in between, which is why the value is saved even when
            // nothing is sent.
            if (((data ^ last_speech_strobe) & 0x80) && (data & 0x80)) {
                TMS5220_data_byte_w(0, speech_latch);
                speech_bytes++;
            }
            last_speech_strobe = uint8_t(data);
            break;
        case 2:
            if (((data ^ last_speech_strobe) & 0x80) && (data & 0x80)) {
                TMS5220_reset_chip();
                speech_resets++;
            }
            break;
        // Bit 7 chooses between 795454 and 650826 Hz.
        case 3: TMS5220_set_clock((data & 0x80) ? 7159090 / 9 : 7159090 / 11); break;
        default: break;
    }
}

void gauntlet_speech_latch_w(uint32_t, uint32_t data) { speech_latch = uint8_t(data); }

int32_t gauntlet_speech_bytes() { return speech_bytes; }
int32_t gauntlet_speech_resets() { return speech_resets; }
int32_t gauntlet_irq_level() { return irq_level; }

MachineDescription machine_gauntlet = make_machine();
// Index 0 is the Gauntlet list, index 1 the Vindicators one.
const InputPortTemplate* const gauntlet_input_lists[2] = {input_ports_gauntlet, input_ports_vindctr2};

// ---------------------------------------------------------------------------
// Game entries.

#define G_GAME(name, parent, title, year, ports, init)                                                        \
    extern const GameEntry driver_##name = {"gauntlet", parent, #name, title, year, "Atari Games",            \
                                            &machine_gauntlet, ports, init, rom_##name, GAME_BROKEN}

// Must precede its three clones, which point to driver_gauntlet as parent.
G_GAME(gauntlet, &driver_root, "Gauntlet", "1985", input_ports_gauntlet, gauntlet_game_init);
G_GAME(gauntir1, &driver_gauntlet, "Gauntlet (Intermediate Release 1)", "1985", input_ports_gauntlet,
       gauntlet_game_init);
G_GAME(gauntir2, &driver_gauntlet, "Gauntlet (Intermediate Release 2)", "1985", input_ports_gauntlet,
       gauntlet_game_init);
G_GAME(gaunt2p, &driver_gauntlet, "Gauntlet (2 Players)", "1985", input_ports_gauntlet, gauntlet_game_init);
G_GAME(gaunt2, &driver_root, "Gauntlet II", "1986", input_ports_gauntlet, gauntlet_game_init);
// The one entry with its own inputs and init; the machine description is the same as for the
// others.
G_GAME(vindctr2, &driver_root, "Vindicators Part II", "1988", input_ports_vindctr2, vindctr2_game_init);

#undef G_GAME
