// Vindicators board: a 68010, the JSA I sound board (YM2151, POKEY), an
// EEPROM, two tank controls, a 2,048-colour palette. The four RAM areas show
// at two addresses each (3Fxxxx and FFxxxx); both reach the same words.
#include "drivers/vindictr.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/vindictr.h"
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

// Last level worked out by vindictr_interrupt_update, kept so that vindictr_irq_level can report
// it from outside.
int32_t irq_level = 0;
// Set from the 3F5000 row of main_writemem when memory is set up. It is null before that, which
// load and store allow for.
uint8_t* work_ram = nullptr;

// Registered by vindictr_machine_start to turn the two pending flags into one CPU level. Sound is
// tested last so that it wins: with both pending the level is 6, and once sound is served a new
// call gives 4. The line is cleared only when neither flag is set.
void vindictr_interrupt_update(int32_t) {
    int32_t level = 0;
    if (atari_video_int_state) level = 4;
    if (atari_sound_int_state) level = 6;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Reports no interrupt to the CPU core itself, because the request travels through the shared
// video flag and the level logic. Returning a real interrupt here would bypass the priority
// between video and sound.
int32_t vindictr_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

// Combines a player's real controls with that player's extra joystick port, both cut to the 16
// bits of the bus.
uint32_t tread_input(int32_t tread_port, int32_t stick_port) {
    return vindictr_tread_value(read_input_port(tread_port) & 0xFFFF, read_input_port(stick_port) & 0xFFFF);
}

// Address bit 4 picks the player, so 260000-26000F is player 1 and 260010-26001F player 2. The
// second word also carries status: its two sound flags rest at 1 and drop to 0 when set, and bit
// 10 is flipped from 0 to 1. An idle FFEE with both flags set becomes FFE2, then FFF2.
uint32_t vindictr_input_r(uint32_t offset) {
    if (!(offset & 0x10)) return tread_input(0, 3);
    uint32_t v = tread_input(1, 4);
    if (atari_sound_to_main_ready) v ^= 4;
    if (atari_main_to_sound_ready) v ^= 8;
    return v ^ 0x10;
}

// Mirror rows: the FFxxxx addresses reach the memory of the 3Fxxxx rows.
uint16_t load(const uint8_t* ram, uint32_t offset) {
    // All ones is the answer while the memory has no address yet. Copying with memcpy avoids an
    // unaligned or wrongly typed access.
    uint16_t v = 0xFFFF;
    if (ram) std::memcpy(&v, ram + offset, 2);
    return v;
}
void store(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram) return;
    // The high half of data marks bits to leave alone, which is how byte writes arrive. With 3456
    // in memory, data 00FF1200 keeps 56 and stores 12, giving 1256.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t v = uint16_t((load(ram, offset) & keep) | (data & ~keep & 0xFFFFu));
    std::memcpy(ram + offset, &v, 2);
}
// The mask clears bit 0 and keeps the offset within 8K. There is no matching write function,
// because mirror writes to this area go to vindictr_pf_ram_w, the same handler as at 3F0000, so
// playfield changes are handled alike at both addresses.
uint32_t pf_mirror_r(uint32_t offset) { return load(vindictr_pf_ram, offset & 0x1FFE); }
uint32_t mo_mirror_r(uint32_t offset) { return load(vindictr_mo_ram, offset & 0x1FFE); }
void mo_mirror_w(uint32_t offset, uint32_t data) { store(vindictr_mo_ram, offset & 0x1FFE, data); }
uint32_t alpha_mirror_r(uint32_t offset) { return load(vindictr_alpha_ram, offset & 0xFFE); }
void alpha_mirror_w(uint32_t offset, uint32_t data) { store(vindictr_alpha_ram, offset & 0xFFE, data); }
// Work RAM is 3000 hex bytes, not a power of two, so the mask alone would let offsets up to 3FFE
// through. The comparison is what keeps the access inside the area.
uint32_t work_mirror_r(uint32_t offset) { return offset < 0x3000 ? load(work_ram, offset & 0x3FFE) : 0xFFFF; }
void work_mirror_w(uint32_t offset, uint32_t data) {
    if (offset < 0x3000) store(work_ram, offset & 0x3FFE, data);
}

// Clears the stored level before anything can raise an interrupt, then installs the level callback
// and a scanline tick every 8 lines.
void vindictr_machine_start() {
    irq_level = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(vindictr_interrupt_update);
    atari_scanline_timer_reset(vindictr_scanline_tick, 8);
    atarijsa_reset();
}

// The 3Fxxxx rows read through bank pointers and the FFxxxx rows through the mirror functions.
// Both groups have the same spacing, so FFD010 reaches the word at 3F5010.
const ReadRange main_readmem[] = {
    {0x000000, 0x09FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_r},
    {0x260000, 0x26001F, vindictr_input_r},
    {0x260020, 0x26002F, read_input_port_2_r},
    {0x260030, 0x260031, atari_sound_r},
    {0x3E0000, 0x3E0FFF, MAP_BANK1},
    {0x3F0000, 0x3F1FFF, MAP_BANK2},
    {0x3F2000, 0x3F3FFF, MAP_BANK3},
    {0x3F4000, 0x3F4FFF, MAP_BANK4},
    {0x3F5000, 0x3F7FFF, MAP_BANK5},
    {0xFF8000, 0xFF9FFF, pf_mirror_r},
    {0xFFA000, 0xFFBFFF, mo_mirror_r},
    {0xFFC000, 0xFFCFFF, alpha_mirror_r},
    {0xFFD000, 0xFFFFFF, work_mirror_r},
    {},
};

// The 3Fxxxx rows also record the base pointers that the mirror functions use, so the rows must
// stay even though the mirrors reach the same words. EEPROM writes have a separate enable range at
// 1F0000.
const WriteRange main_writemem[] = {
    {0x000000, 0x09FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x1F0000, 0x1FFFFF, atari_eeprom_enable_w},
    {0x2E0000, 0x2E0001, watchdog_kick_w},
    {0x360000, 0x360001, atari_video_int_ack_w},
    {0x360010, 0x360011, MAP_NOP},
    {0x360020, 0x360021, atari_sound_reset_w},
    {0x360030, 0x360031, atari_sound_w},
    {0x3E0000, 0x3E0FFF, palette_ram_irgb_word_w, &palette_ram},
    {0x3F0000, 0x3F1FFF, vindictr_pf_ram_w, &vindictr_pf_ram},
    {0x3F2000, 0x3F3FFF, MAP_BANK3, &vindictr_mo_ram},
    {0x3F4000, 0x3F4FFF, MAP_BANK4, &vindictr_alpha_ram},
    {0x3F5000, 0x3F7FFF, MAP_BANK5, &work_ram},
    {0xFF8000, 0xFF9FFF, vindictr_pf_ram_w},
    {0xFFA000, 0xFFBFFF, mo_mirror_w},
    {0xFFC000, 0xFFCFFF, alpha_mirror_w},
    {0xFFD000, 0xFFFFFF, work_mirror_w},
    {},
};

// Each plane has its own 40000 hex byte quarter of the region, and a tile takes 8 bytes in each.
// Tile 2, row 3 is byte 19 of all four quarters.
constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32768;
    l.planes = 4;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x40000 * 8;
    l.planeoffset[2] = 0x80000 * 8;
    l.planeoffset[3] = 0xC0000 * 8;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = i * 8;
    }
    l.charincrement = 64;
    return l;
}

// Two planes share a byte, one per nibble, and a row takes two bytes. Character 1, row 2, pixel 5
// has its planes at bits 128 + 32 + 9 = 169 and 173, both in byte 21.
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

// Characters use 64 codes of 4 colours, 0-255, and tiles 32 codes of 16, 256-767.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tile_layout, 256, 32},
    {int(MEMREGION_GFX2), 0, &alpha_layout, 0, 64},
    {},
};

// The main CPU gets one vblank call per frame. The 6502 has no per-frame interrupt and runs from a
// timer with its own period, so its timing does not depend on the frame rate.
MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68010, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       vindictr_vblank_gen, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_speech,
                       atarijsa_writemem_speech, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = vindictr_machine_start;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = vindictr_video_start;
    m.vh_stop = vindictr_video_stop;
    m.vh_update = vindictr_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_stereo};
    m.sound[1] = SoundSlot{SOUND_POKEY, &atarijsa_pokey};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2, CHEAT = IPF_CHEAT_ONLY;

// Controls for one tank in the high byte, active low. The lever bits, 1000 and 2000 for up and
// 4000 and 8000 for down, are the ones vindictr_tread_value clears, so the two must change
// together.
#define VINDICTR_TANK(player)                                                                                 \
    bit(0x0100, 0x0100, IPT_BUTTON1 | (player)), bit(0x0200, 0x0200, IPT_BUTTON3 | (player)),                 \
        bit(0x0400, 0x0400, IPT_BUTTON2 | (player)), bit(0x0800, 0x0800, IPT_BUTTON4 | (player)),              \
        bit(0x1000, 0x1000, IPT_JOYSTICKLEFT_UP | (player)), bit(0x2000, 0x2000, IPT_JOYSTICKRIGHT_UP | (player)), \
        bit(0x4000, 0x4000, IPT_JOYSTICKLEFT_DOWN | (player)), bit(0x8000, 0x8000, IPT_JOYSTICKRIGHT_DOWN | (player))
// An extra port for driving with one joystick. Its bits are active high, unlike the real controls,
// and in the order up, down, left, right that vindictr_tread_value expects.
#define VINDICTR_STICK(player)                                                                                \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | CHEAT | (player)),                                          \
        bit(0x02, 0x00, IPT_JOYSTICK_DOWN | CHEAT | (player)), bit(0x04, 0x00, IPT_JOYSTICK_LEFT | CHEAT | (player)), \
        bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | CHEAT | (player)), bit(0xF0, 0x00, IPT_UNUSED)

// Port numbers follow from the order: 0 and 1 are the tanks, 2 the start buttons, 3 and 4 the
// joysticks, and 5 the coins. Port 1 holds the low status bits at the resting values that
// vindictr_input_r flips.
const InputPortTemplate input_ports_vindictr[] = {
    PORT_START, bit(0x00FF, 0x00FF, IPT_UNUSED), VINDICTR_TANK(0),
    PORT_START, bit(0x0001, 0x0000, IPT_VBLANK), label(0x0002, 0x0002, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x0002, "Off"), choice(0x0000, "On"), bit(0x000C, 0x000C, IPT_UNUSED),
    bit(0x0010, 0x0000, IPT_UNUSED), bit(0x00E0, 0x00E0, IPT_UNUSED), VINDICTR_TANK(P2),
    PORT_START, bit(0x00FF, 0x00FF, IPT_UNUSED), bit(0x0100, 0x0100, IPT_START1), bit(0x0200, 0x0200, IPT_START2),
    bit(0xFC00, 0xFC00, IPT_UNUSED),
    VINDICTR_STICK(0), VINDICTR_STICK(P2),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};

#undef VINDICTR_TANK
#undef VINDICTR_STICK

// ROM list: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Fills one plane's quarter: 20000 bytes from the first file, 10000 from the second, then the
// second again. Tiles 6000-7FFF thus repeat 4000-5FFF. The reload has to come straight after the
// file it repeats.
#define V_PLANE(a, b, at)                                                                                     \
    ROM_LOAD("vindictr.89." #a, (at), 0x20000, 0), ROM_LOAD("vindictr.89." #b, (at) + 0x20000, 0x10000, 0),   \
        ROM_RELOAD((at) + 0x30000, 0x10000)
// Program files load in pairs, the first on even addresses and the second on odd ones. The sound
// file is split: its first 4000 bytes go to 10000, beyond the 6502's address space, and the
// remaining C000 fill 4000-FFFF.
const RomModule rom_vindictr[] = {
    ROM_REGION(0x60000, MEMREGION_CPU1),
    ROM_LOAD("vindictr.81.0", 0x00000, 0x10000 | ALT, 0), ROM_LOAD("vindictr.81.1", 0x00001, 0x10000 | ALT, 0),
    ROM_LOAD("vindictr.81.2", 0x20000, 0x10000 | ALT, 0), ROM_LOAD("vindictr.81.3", 0x20001, 0x10000 | ALT, 0),
    ROM_LOAD("vindictr.81.4", 0x40000, 0x10000 | ALT, 0), ROM_LOAD("vindictr.81.5", 0x40001, 0x10000 | ALT, 0),
    ROM_REGION(0x14000, MEMREGION_CPU2), ROM_LOAD("vindictr.82.0", 0x10000, 0x4000, 0),
    ROM_CONTINUE(0x4000, 0xC000),
    ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE), V_PLANE(0, 1, 0x00000), V_PLANE(2, 3, 0x40000),
    V_PLANE(4, 5, 0x80000), V_PLANE(6, 7, 0xC0000),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("vindictr.8a.0", 0x0000, 0x4000, 0),
    ROM_LIST_END()};
#undef V_PLANE

void vindictr_game_init() {
    atari_eeprom_default = nullptr;
    // The numbers tie in with other tables here: CPU 1 is the 6502, port 5 the coins, and port 1
    // with bit 2 the service switch. Reordering the input list means changing them.
    atarijsa_init(1, 5, 1, 2);
    atari_6502_speedup_init(1, 0x4150, 0x4168);
    atari_show_sound_warning();
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    // Inverts the tile ROM in place, so a pixel stored as 15 across its four planes decodes as 0.
    // It has to run once only, since a second pass would undo it, and a missing region is skipped.
    for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
}

}  // namespace

// Turns joystick bits f into lever bits by clearing them in the active-low word v, so levers
// already held stay held. Diagonals are tested before single directions, up wins over down, and
// left over right. Up and left clears only 2000, the right lever: FFFF becomes DFFF. Left alone
// clears 6000, right lever up and left lever down, which turns the tank on the spot.
uint32_t vindictr_tread_value(uint32_t v, uint32_t f) {
    const bool up = f & 1, down = f & 2, left = f & 4, right = f & 8;
    if (up && left) return v & ~0x2000u;
    if (up && right) return v & ~0x1000u;
    if (up) return v & ~0x3000u;
    if (down && left) return v & ~0x8000u;
    if (down && right) return v & ~0x4000u;
    if (down) return v & ~0xC000u;
    if (left) return v & ~0x6000u;
    if (right) return v & ~0x9000u;
    return v;
}

int32_t vindictr_irq_level() { return irq_level; }

// Built by an ordinary function, so its contents may be filled in at program start. The game entry
// below stores only its address and does not depend on that moment.
MachineDescription machine_vindictr = make_machine();
// The list itself is private to this source file; this pointer is what other code can reach.
const InputPortTemplate* const vindictr_input_list = input_ports_vindictr;

extern const GameEntry driver_vindictr = {"vindictr", &driver_root, "vindictr", "Vindicators", "1988",
                                          "Atari Games", &machine_vindictr, input_ports_vindictr,
                                          vindictr_game_init, rom_vindictr, 0};
