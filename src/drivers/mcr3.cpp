// Midway MCR-III boards: a 5 MHz Z80 main CPU with the MCR board logic, a
// background of 16 x 16 tiles with 10-bit codes and 32 x 32 sprites whose
// pen 8 lets the background through, and one of the MCR sound boards.
// Tapper, Timber, Demolition Derby, Sarge, Rampage, Power Drive and Max RPM.
// Game entries, machine descriptions, maps, graphics layouts, ROM lists and
// input ports, and the games' own input handlers. No checksums are known for
// these files; the loader checks their names and lengths.
#include "boardlogic/mcr.h"
#include "boardlogic/z80fmly.h"
#include "boardsound/mcr.h"
#include "boardvideo/mcr.h"
#include "core/cpuint.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/mcr.h"
#include "drivers/mcr_ports.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Defines the games of this board family and the small amount of logic they add to it. Each init
// resets mcr_config through mcr3_setup, then installs its port handlers and, for some boards,
// inverts the background ROM data before it is decoded. mcr3_machine builds the machine
// descriptions from a write map, a sound board and an update function. The handlers share the
// state declared here: a write to an output port changes mcr3_input_select, and later reads of an
// input port depend on it.
uint8_t mcr3_input_select = 0;
// Two shifters, each holding a gear from 0 to 4 that is used directly as an index into GEAR_CODE,
// so a value outside that range would read past the table.
int8_t maxrpm_gear[2] = {0, 0};
// Port 10 as it was at the previous read, with a pressed button as 0. Starting at 0 means that the
// first read after a reset reports no new presses, even if a button is held.
uint8_t maxrpm_last_buttons = 0;

// mcr3_setup does not touch these variables, so without this call they carry over from one game to
// the next.
void mcr3_reset_file_state() {
    mcr3_input_select = 0;
    maxrpm_gear[0] = maxrpm_gear[1] = 0;
    maxrpm_last_buttons = 0;
}

// ---------------------------------------------------------------------------
// Game inits

namespace {

// The reset to defaults comes first, so callers install their handlers after this returns. The
// masks are one less than a power of two and follow from the ROM sizes: a tile takes 16 bytes in
// each half of its region, so 8 KB per half gives 512 tiles and mask 511, and 16 KB gives 1023.
void mcr3_setup(uint16_t nvram_offset, uint16_t nvram_size, uint8_t boards, uint16_t tile_mask,
                uint16_t sprite_mask) {
    mcr_config_defaults();
    mcr_config.nvram_offset = nvram_offset;
    mcr_config.nvram_size = nvram_size;
    mcr_sound_boards = boards;
    mcr3_tile_code_mask = tile_mask;
    mcr3_sprite_code_mask = sprite_mask;
}

}  // namespace

// Flips the bits of the raw tile ROM in place, 0xFF becoming 0x00. It must run once per load and
// before the tiles are decoded: a second call would restore the original data.
void mcr3_invert_background() {
    uint8_t* base = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    // The base pointer is tested in the loop condition, so a missing region leaves the loop
    // without a pass. The cast is needed because ~ works on int.
    for (int32_t i = 0; base && i < size; i++) base[i] = static_cast<uint8_t>(~base[i]);
}

// 0xE000 with 2048 bytes covers 0xE000-0xE7FF, the full work RAM.
void tapper_init() { mcr3_setup(0xE000, 2048, MCR_SOUND_TWO_AY, 1023, 255); }

// The sound CPU's 0x3000-0x3FFF is RAM over its ROM.
void timber_init() {
    mcr3_setup(0xE000, 2048, MCR_SOUND_TWO_AY, 1023, 255);
    // The first argument is the CPU index, 1 being the sound CPU. Timber loads three sound files
    // that end at 0x2FFF, which leaves this range free; Tapper has a fourth ROM there and must not
    // get these handlers.
    install_new_read_handler(1, 0x3000, 0x3FFF, MAP_RAM);
    install_new_write_handler(1, 0x3000, 0x3FFF, MAP_RAM);
}

// The mono board set (its background ROMs start with 0xFF) keeps nothing and
// sends its sound commands on port 6.
void destderb_init() {
    mcr3_setup(0xE000, 2048, MCR_SOUND_DAC6809, 511, 255);
    // The default for the colour board version, with sound commands on output 0. The mono branch
    // below moves them to output 2 and silences 0 and 1.
    mcr_config.output_handlers[0] = mcr_dac6809_command_w;
    const uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    // One init serves both sets, told apart by the first tile byte. The test has to come before
    // the inversion, which turns that 0xFF into 0x00; on data already inverted the wrong branch
    // would be taken.
    if (gfx && memory_region_size(MEMREGION_GFX1) > 0 && gfx[0] == 0xFF) {
        mcr_config.nvram_offset = 0;
        mcr_config.nvram_size = 0;
        mcr_config.output_handlers[0] = mcr_output_none_w;
        mcr_config.output_handlers[1] = mcr_output_none_w;
        mcr_config.output_handlers[2] = mcr_dac6809_command_w;
        mcr3_invert_background();
    }
}

// An offset and size of 0 mean no saved memory. Inputs 1 and 2 go through handlers that mix in the
// cheat directions from port 6.
void sarge_init() {
    mcr3_setup(0, 0, MCR_SOUND_DAC6809, 511, 255);
    mcr_config.input_handlers[1] = sarge_stick1_r;
    mcr_config.input_handlers[2] = sarge_stick2_r;
    mcr_config.output_handlers[2] = mcr_dac6809_command_w;
    mcr3_invert_background();
}

void rampage_init() {
    // Only a small part of work RAM is kept: 63 bytes from 0xE631 to 0xE66F.
    mcr3_setup(0xE631, 63, MCR_SOUND_DAC68K_B, 1023, 511);
    mcr_config.output_handlers[2] = mcr_dac68k_b_command_w;
    mcr3_invert_background();
}

void powerdrv_init() {
    mcr3_setup(0, 0, MCR_SOUND_DAC68K_B, 1023, 511);
    // Input 2 and output 3 work as a pair: writes to the output flip a flag that the input returns
    // in bit 7.
    mcr_config.input_handlers[2] = powerdrv_port2_r;
    mcr_config.output_handlers[2] = mcr_dac68k_b_command_w;
    mcr_config.output_handlers[3] = powerdrv_toggle_w;
    mcr3_invert_background();
}

void maxrpm_init() {
    mcr3_setup(0, 0, MCR_SOUND_DAC6809, 1023, 511);
    // Output 1 selects which analog control input 1 returns, and input 2 returns the gear code.
    // These handlers rely on ports 6-10 of input_ports_maxrpm.
    mcr_config.input_handlers[1] = maxrpm_analog_r;
    mcr_config.input_handlers[2] = maxrpm_shifter_r;
    mcr_config.output_handlers[1] = maxrpm_select_w;
    mcr_config.output_handlers[2] = mcr_dac6809_command_w;
    mcr3_invert_background();
}

// ---------------------------------------------------------------------------
// Input handlers

namespace {

// One cheat direction (up, down, left, right) as the pair of tank-stick bits
// it stands for.
constexpr uint8_t SARGE_STICKS[16] = {0, 5, 10, 0, 6, 4, 8, 0, 9, 1, 2, 0, 0, 0, 0, 0};

// Indexed by gear 0-4, one four-bit code per gear; maxrpm_shifter_r inverts the result.
constexpr uint8_t GEAR_CODE[5] = {0x00, 0x05, 0x06, 0x01, 0x02};

// Keeps the gear within 0-4. With both flags set, up is applied before down: gear 2 ends at 2, but
// gear 4 cannot rise and ends at 3.
void shift(int8_t& gear, bool up, bool down) {
    if (up && gear < 4) gear++;
    if (down && gear > 0) gear--;
}

}  // namespace

uint32_t sarge_stick1_r(uint32_t) {
    // A pressed switch reads as 0, so the table's bits are cleared, not set. Cheat up is index 1,
    // which gives 5, both sticks up: 0xFF becomes 0xFA. Left is index 4 and gives 6, left stick
    // down and right stick up, as a tank turns. Up with left gives 4, the right stick alone.
    // Opposite directions together give 0 and change nothing.
    return read_input_port(1) & ~static_cast<uint32_t>(SARGE_STICKS[read_input_port(6) & 0x0F]) & 0xFF;
}

uint32_t sarge_stick2_r(uint32_t) {
    // Player 2's cheat directions are in the high four bits of port 6, so they are shifted down to
    // use the same table.
    return read_input_port(2) & ~static_cast<uint32_t>(SARGE_STICKS[(read_input_port(6) >> 4) & 0x0F]) & 0xFF;
}

// Bit 7 comes from the toggle and the other seven from the real port, whose own bit 7 is masked
// off.
uint32_t powerdrv_port2_r(uint32_t) { return (read_input_port(2) & 0x7F) | (mcr3_input_select & 0x80); }

// The written value is ignored; the write itself flips the flag. From 0 the first write gives 0x80
// and the second gives 0 again.
void powerdrv_toggle_w(uint32_t, uint32_t) { mcr3_input_select = (mcr3_input_select & 0x80) ? 0 : 0x80; }

// Trigger 2 of the CTC is pulsed at every call; the last call of the frame
// also pulses trigger 3.
int32_t powerdrv_interrupt() {
    // The line is raised and lowered at once, so that the next call produces a fresh edge.
    CTC_chip0_trigger2_w(0, 1);
    CTC_chip0_trigger2_w(0, 0);
    // The loop index is 0 on the last call of the frame. machine_powerdrv asks for two calls, so
    // trigger 2 is pulsed twice per frame and the vblank handler runs once.
    if (interrupt_loop_index() != 0) return interrupt_gen_none();
    return mcr_z80_vblank_interrupt();
}

// The selection is in bits 1-2 of the data: writing 0x04 gives 2, which makes the next analog read
// use port 8, player 2's paddle.
void maxrpm_select_w(uint32_t, uint32_t data) { mcr3_input_select = static_cast<uint8_t>((data >> 1) & 3); }

// Maps selections 0-3 to ports 6-9. The mask is repeated because the variable is shared with Power
// Drive, which stores 0x80 in it; unmasked, that would address a port far outside the list.
uint32_t maxrpm_analog_r(uint32_t) { return read_input_port(6 + (mcr3_input_select & 3)); }

// A gear shifter built from buttons: a gear moves once per press.
uint32_t maxrpm_shifter_r(uint32_t) {
    const uint32_t start = read_input_port(0);
    const uint8_t buttons = static_cast<uint8_t>(read_input_port(10));
    // A read of this port has side effects: it compares the buttons with the last read and stores
    // them. An extra read from elsewhere would consume a press.
    if (!(start & 0x08)) maxrpm_gear[0] = 0;
    // Start buttons read 0 when pressed, and holding one puts its shifter back to gear 0. Bit 0x08
    // is player 1's start here and bit 0x04 player 2's, matching the swapped order in
    // input_ports_maxrpm.
    if (!(start & 0x04)) maxrpm_gear[1] = 0;
    // Finds bits that went from 1 to 0 since the last read. Example: last 0xFF and now 0xFE gives
    // 0x01, one shift up for the first shifter. If the button stays down, the next read finds last
    // 0xFE and gives 0, so the gear does not move on.
    const uint8_t pressed = static_cast<uint8_t>(~buttons & maxrpm_last_buttons);
    shift(maxrpm_gear[0], pressed & 0x01, pressed & 0x02);
    shift(maxrpm_gear[1], pressed & 0x04, pressed & 0x08);
    maxrpm_last_buttons = buttons;
    // The first shifter fills the high four bits and the second the low four, then the byte is
    // inverted. With gears 2 and 0 the codes are 0x06 and 0x00, giving 0x60 and a result of 0x9F.
    return ~static_cast<uint32_t>(GEAR_CODE[maxrpm_gear[0]] * 16 + GEAR_CODE[maxrpm_gear[1]]) & 0xFF;
}

// ---------------------------------------------------------------------------
// Maps

const ReadRange mcr3_readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xE9FF, MAP_RAM},
    {0xF000, 0xF7FF, MAP_RAM},
    {},
};

// Video RAM is 2048 bytes, enough for two bytes for each of the 32 x 30 tiles, which codes of 10
// bits require. The palette range occurs only here and not in the read map.
const WriteRange mcr3_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xE9FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF000, 0xF7FF, mcr3_videoram_w, &videoram, &videoram_size},
    {0xF800, 0xF8FF, mcr3_palette_w},
    {},
};

namespace {

// The mono boards have 1024 bytes of sprite RAM, twice the amount above, and their palette at
// 0xEC00. Only writes get a map of their own; mcr3_machine gives these boards mcr3_readmem as
// well.
const WriteRange mono_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xEBFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xEC00, 0xECFF, mcr3_palette_w},
    {0xF000, 0xF7FF, mcr3_videoram_w, &videoram, &videoram_size},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout tile_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 1024;
    l.planes = 4;
    // 0x20000 bits are 16 KB, half of the 32 KB tile region and exactly 1024 tiles of 128 bits.
    // Boards with 8 KB files fill only the first 512 tiles of each half, which is why their inits
    // pass mask 511.
    l.planeoffset[0] = 0x20000;
    l.planeoffset[1] = 0x20001;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 1;
    // Pixel pairs share a source position, doubling the tile both ways: x = 6 and x = 7 read bit
    // 6, y = 4 and y = 5 the row at bit 32.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = (i / 2) * 2, l.yoffset[i] = (i / 2) * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = 512;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // A quarter is 0x80000 bits, or 64 KB. Example: x = 22 has (22 >> 1) & 3 = 3, 22 >> 3 = 2 and
    // an even x, so it reads bit 3 * 0x80000 + 16 = 0x180010.
    for (uint32_t x = 0; x < 32; x++) l.xoffset[x] = ((x >> 1) & 3) * 0x80000 + (x >> 3) * 8 + (x & 1) * 4;
    for (uint32_t y = 0; y < 32; y++) l.yoffset[y] = 32 * y;
    // 32 rows of 32 bits in each quarter; 512 such sprites fill the 0x80000 bits.
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout mcr3_tiles = tile_layout();
constexpr GraphicsLayout mcr3_sprites = sprite_layout();

}  // namespace

// Tiles and sprites share four sets of 16 colours starting at colour 0. The table has external
// linkage because the Discs of Tron board uses it too.
const GraphicsDecodeEntry mcr3_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mcr3_tiles, 0, 4},
    {MEMREGION_GFX2, 0, &mcr3_sprites, 0, 4},
    {},
};

namespace {

// ---------------------------------------------------------------------------
// Machines

enum class Sound { two_ay, dac6809, dac_b };

MachineDescription mcr3_machine(const WriteRange* writemem, Sound sound, void (*update)(Bitmap*, int32_t),
                                InterruptGenerator vblank = mcr_z80_vblank_interrupt, int32_t per_frame = 1) {
    MachineDescription m;
    // The vblank handler and the calls per frame must fit each other: a handler that acts on the
    // last call only, like powerdrv_interrupt, needs to know nothing else about the count.
    m.cpu[0] = CpuSlot{CPU_Z80, 5000000, mcr3_readmem, writemem, mcr_z80_readport, mcr3_z80_writeport,
                       vblank, per_frame, nullptr, 0, mcr_daisy_chain};
    // Each case sets the sound CPU and the matching sound chip as a pair. There is no default, so
    // a new enumerator without a case would leave both slots as MachineDescription initialises
    // them.
    switch (sound) {
    case Sound::two_ay:
        m.cpu[1] = mcr_two_ay_cpu_slot;
        m.sound[0] = SoundSlot{SOUND_AY8910, &mcr_two_ay_config};
        break;
    case Sound::dac6809:
        m.cpu[1] = mcr_dac6809_cpu_slot;
        m.sound[0] = SoundSlot{SOUND_DAC, &mcr_one_dac_config};
        break;
    case Sound::dac_b:
        m.cpu[1] = mcr_dac68k_b_cpu_slot;
        // Both DAC boards use the same one-DAC configuration and differ only in the CPU slot.
        m.sound[0] = SoundSlot{SOUND_DAC, &mcr_one_dac_config};
        break;
    }
    m.frames_per_second = 30.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = mcr_z80_machine_start;
    m.screen_width = 512;
    m.screen_height = 480;
    m.visible_area = {0, 511, 0, 479};
    m.gfxdecodeinfo = mcr3_gfxdecodeinfo;
    m.total_colors = 128;
    m.color_table_len = 128;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = update;
    m.sound_attributes = SOUND_STEREO;
    m.nvram_handler = mcr_board_nvram_io;
    return m;
}

}  // namespace

MachineDescription machine_mcr3 = mcr3_machine(mcr3_writemem, Sound::two_ay, mcr3_video_update);
MachineDescription machine_destderb = mcr3_machine(mcr3_writemem, Sound::dac6809, mcr3_video_update);
// Serves three games, the mono Demolition Derby, Sarge and Max RPM; their differences lie in the
// inits and port lists.
MachineDescription machine_mono6809 = mcr3_machine(mono_writemem, Sound::dac6809, mcr3_mono_video_update);
MachineDescription machine_rampage = mcr3_machine(mono_writemem, Sound::dac_b, mcr3_mono_video_update);
// The only machine with two interrupt calls per frame, which is what pulses trigger 2 twice.
MachineDescription machine_powerdrv =
    mcr3_machine(mono_writemem, Sound::dac_b, mcr3_mono_video_update, powerdrv_interrupt, 2);

// ---------------------------------------------------------------------------
// Input ports

namespace {

using namespace mcr_ports;

#define TAPPER_PORT_0                                                                                          \
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2), nc(0x10),  \
        lo(0x20, IPT_TILT), nc(0x40), MCR_SERVICE(0x80)
#define STICK_4WAY(player)                                                                                     \
    lo(0x01, IPT_JOYSTICK_RIGHT | WAY4 | (player)), lo(0x02, IPT_JOYSTICK_LEFT | WAY4 | (player)),               \
        lo(0x04, IPT_JOYSTICK_DOWN | WAY4 | (player)), lo(0x08, IPT_JOYSTICK_UP | WAY4 | (player))
#define DEMO_SOUNDS_04 label(0x04, 0x00, "Demo Sounds"), choice(0x04, "Off"), choice(0x00, "On")
// Differs from TAPPER_PORT_0 in the service switch, here on bit 0x20, and the tilt, on 0x40.
#define DD_PORT_0                                                                                              \
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2), nc(0x10),  \
        MCR_SERVICE(0x20), lo(0x40, IPT_TILT), nc(0x80)
// One port holds two buttons in the low bits and the dial in the upper six, hence the mask 0xFC.
#define DD_DIAL(player)                                                                                        \
    PORT_START, lo(0x01, IPT_BUTTON1 | (player)), lo(0x02, IPT_BUTTON2 | (player)),                              \
        bit(0xFC, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | (player)), analog(0, 0, 50, 10)
// Uses bit 0x08, and COINAGE_SARGE uses 0x30. Lists that combine the two fill the remaining bits
// with unk(0xC7).
#define FREE_PLAY_08 label(0x08, 0x08, "Free Play"), choice(0x08, "Off"), choice(0x00, "On")
#define COINAGE_SARGE                                                                                          \
    label(0x30, 0x30, "Coinage"), choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),             \
        choice(0x10, "1 Coin/2 Credits")
// Shares its name with the table used by the stick handlers. That works because a macro with
// parameters expands only before an opening parenthesis, while the table is followed by a bracket.
// The order of the low four bits is the one the table's values assume, and each button drives two
// bits at once.
#define SARGE_STICKS(player)                                                                                   \
    PORT_START, lo(0x01, IPT_JOYSTICKLEFT_UP | (player)), lo(0x02, IPT_JOYSTICKLEFT_DOWN | (player)),            \
        lo(0x04, IPT_JOYSTICKRIGHT_UP | (player)), lo(0x08, IPT_JOYSTICKRIGHT_DOWN | (player)),                   \
        lo(0x30, IPT_BUTTON1 | (player)), lo(0xC0, IPT_BUTTON2 | (player))
// The way argument restricts the stick to four directions; players 1 and 2 pass 0 and player 3
// passes WAY4.
#define RAMPAGE_PLAYER(player, way)                                                                            \
    PORT_START, lo(0x01, IPT_JOYSTICK_UP | (way) | (player)), lo(0x02, IPT_JOYSTICK_RIGHT | (way) | (player)),     \
        lo(0x04, IPT_JOYSTICK_DOWN | (way) | (player)), lo(0x08, IPT_JOYSTICK_LEFT | (way) | (player)),           \
        lo(0x10, IPT_BUTTON1 | (player)), lo(0x20, IPT_BUTTON2 | (player)), nc(0xC0)
#define RACK_ADVANCE                                                                                           \
    label(0x80, 0x80, "Rack Advance", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x80, "Off"), choice(0x00, "On")
#define UNKNOWN_PORT PORT_START, unk(0xFF)
// The default 0x30 is 48, the lower limit of the range, so a released pedal rests at its end stop.
#define PEDAL(player) PORT_START, bit(0xFF, 0x30, IPT_PEDAL | IPF_REVERSE_DIRECTION | (player)), analog(48, 255, 100, 10)
// The default 0x74 is 116, halfway between the limits 52 and 180, so the paddle starts centred.
#define PADDLE(player) PORT_START, bit(0xFF, 0x74, IPT_PADDLE | IPF_REVERSE_DIRECTION | (player)), analog(52, 180, 40, 10)

}  // namespace

// unk(0xBB) covers what the two switches on 0x04 and 0x40 leave over, so the byte is fully
// described.
const InputPortTemplate input_ports_tapper[] = {
    TAPPER_PORT_0,
    PORT_START, STICK_4WAY(0), lo(0x10, IPT_BUTTON1), nc(0xE0),
    PORT_START, STICK_4WAY(IPF_PLAYER2), lo(0x10, IPT_BUTTON1 | IPF_PLAYER2), nc(0xE0),
    PORT_START, DEMO_SOUNDS_04, label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"),
    unk(0xBB),
    PORT_START, nc(0xFF),
    UNKNOWN_PORT,
    LIST_END,
};

const InputPortTemplate input_ports_timber[] = {
    TAPPER_PORT_0,
    PORT_START, STICK_4WAY(0), lo(0x10, IPT_BUTTON1), lo(0x20, IPT_BUTTON2), nc(0xC0),
    PORT_START, STICK_4WAY(IPF_PLAYER2), lo(0x10, IPT_BUTTON1 | IPF_PLAYER2), lo(0x20, IPT_BUTTON2 | IPF_PLAYER2),
    nc(0xC0),
    PORT_START, DEMO_SOUNDS_04, unk(0xFB),
    PORT_START, nc(0xFF),
    UNKNOWN_PORT,
    LIST_END,
};

// Players 3 and 4 have their coins, starts and buttons in port 4. The mono set is given this same
// list.
const InputPortTemplate input_ports_destderb[] = {
    DD_PORT_0,
    DD_DIAL(0),
    DD_DIAL(IPF_PLAYER2),
    PORT_START,
    label(0x01, 0x01, "Cabinet"), choice(0x01, "2P Upright"), choice(0x00, "4P Cocktail"),
    label(0x02, 0x02, "Difficulty"), choice(0x02, "Normal"), choice(0x00, "Harder"),
    label(0x04, 0x04, "Free Play"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Reward Screen"), choice(0x08, "Expanded"), choice(0x00, "Limited"),
    label(0x30, 0x30, "Coinage"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "2 Coins/2 Credits"),
    choice(0x30, "1 Coin/1 Credit"), choice(0x10, "1 Coin/2 Credits"),
    unk(0xC0),
    PORT_START, lo(0x01, IPT_COIN3), lo(0x02, IPT_COIN4), lo(0x04, IPT_START3), lo(0x08, IPT_START4),
    lo(0x10, IPT_BUTTON1 | IPF_PLAYER3), lo(0x20, IPT_BUTTON2 | IPF_PLAYER3), lo(0x40, IPT_BUTTON1 | IPF_PLAYER4),
    lo(0x80, IPT_BUTTON2 | IPF_PLAYER4),
    UNKNOWN_PORT,
    LIST_END,
};

// Port 6 is not a board input but the source for the stick handlers. Its order of up, down, left,
// right in four bits per player is the index of the direction table; changing it would turn the
// tank the wrong way.
const InputPortTemplate input_ports_sarge[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),
    lo(0x10, IPT_TILT), MCR_SERVICE(0x20), nc(0xC0),
    SARGE_STICKS(0),
    SARGE_STICKS(IPF_PLAYER2),
    PORT_START, FREE_PLAY_08, COINAGE_SARGE, unk(0xC7),
    UNKNOWN_PORT,
    UNKNOWN_PORT,
    PORT_START, hi(0x01, IPT_JOYSTICK_UP | IPF_CHEAT_ONLY), hi(0x02, IPT_JOYSTICK_DOWN | IPF_CHEAT_ONLY),
    hi(0x04, IPT_JOYSTICK_LEFT | IPF_CHEAT_ONLY), hi(0x08, IPT_JOYSTICK_RIGHT | IPF_CHEAT_ONLY),
    hi(0x10, IPT_JOYSTICK_UP | IPF_CHEAT_ONLY | IPF_PLAYER2), hi(0x20, IPT_JOYSTICK_DOWN | IPF_CHEAT_ONLY | IPF_PLAYER2),
    hi(0x40, IPT_JOYSTICK_LEFT | IPF_CHEAT_ONLY | IPF_PLAYER2),
    hi(0x80, IPT_JOYSTICK_RIGHT | IPF_CHEAT_ONLY | IPF_PLAYER2),
    LIST_END,
};

// Free Play is one of the four values of the difficulty switch, so choosing it takes the place of
// a difficulty level.
const InputPortTemplate input_ports_rampage[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), nc(0x0C), lo(0x10, IPT_TILT), MCR_SERVICE(0x20), nc(0xC0),
    RAMPAGE_PLAYER(0, 0),
    RAMPAGE_PLAYER(IPF_PLAYER2, 0),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Free Play"),
    label(0x04, 0x04, "Score Option"), choice(0x04, "Keep score when continuing"),
    choice(0x00, "Lose score when continuing"),
    label(0x08, 0x08, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x08, "1 Coin/1 Credit"),
    label(0x70, 0x70, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x70, "1 Coin/1 Credit"), choice(0x60, "1 Coin/2 Credits"), choice(0x50, "1 Coin/3 Credits"),
    choice(0x40, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"), choice(0x20, "1 Coin/6 Credits"),
    RACK_ADVANCE,
    RAMPAGE_PLAYER(IPF_PLAYER3, WAY4),
    UNKNOWN_PORT,
    LIST_END,
};

// Bit 7 of port 2 is declared unconnected because powerdrv_port2_r supplies it from the toggle.
const InputPortTemplate input_ports_powerdrv[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_COIN3), nc(0x08), lo(0x10, IPT_TILT),
    MCR_SERVICE(0x20), lo(0x40, IPT_COIN4), nc(0x80),
    PORT_START, lo(0x01, IPT_BUTTON3), lo(0x02, IPT_BUTTON4 | IPF_TOGGLE_ON_PRESS), lo(0x04, IPT_BUTTON1),
    lo(0x08, IPT_BUTTON2), lo(0x10, IPT_BUTTON3 | IPF_PLAYER2),
    lo(0x20, IPT_BUTTON4 | IPF_TOGGLE_ON_PRESS | IPF_PLAYER2), lo(0x40, IPT_BUTTON1 | IPF_PLAYER2),
    lo(0x80, IPT_BUTTON2 | IPF_PLAYER2),
    PORT_START, lo(0x01, IPT_BUTTON3 | IPF_PLAYER3), lo(0x02, IPT_BUTTON4 | IPF_TOGGLE_ON_PRESS | IPF_PLAYER3),
    lo(0x04, IPT_BUTTON1 | IPF_PLAYER3), lo(0x08, IPT_BUTTON2 | IPF_PLAYER3), nc(0xF0),
    PORT_START,
    label(0x03, 0x03, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    nc(0x0C),
    label(0x30, 0x30, "Difficulty"), choice(0x20, "Easy"), choice(0x30, "Factory"), choice(0x10, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    RACK_ADVANCE,
    PORT_START, bit(0xFF, 0x00, IPT_UNKNOWN),
    UNKNOWN_PORT,
    LIST_END,
};

// Ports 1 and 2 are placeholders whose values come from handlers. The order of ports 6-9, pedals
// and then paddles with player 2 first in each pair, is what the selection in maxrpm_analog_r
// counts on, and port 10 holds the shift buttons.
const InputPortTemplate input_ports_maxrpm[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START2), lo(0x08, IPT_START1),
    lo(0x10, IPT_TILT), unk(0x20), unk(0x40), MCR_SERVICE(0x80),
    UNKNOWN_PORT,
    UNKNOWN_PORT,
    PORT_START, FREE_PLAY_08, COINAGE_SARGE, unk(0xC7),
    UNKNOWN_PORT,
    UNKNOWN_PORT,
    PEDAL(IPF_PLAYER2),
    PEDAL(0),
    PADDLE(IPF_PLAYER2),
    PADDLE(0),
    PORT_START, lo(0x01, IPT_BUTTON1), lo(0x02, IPT_BUTTON2), lo(0x04, IPT_BUTTON1 | IPF_PLAYER2),
    lo(0x08, IPT_BUTTON2 | IPF_PLAYER2), unk(0xF0),
    LIST_END,
};

#undef TAPPER_PORT_0
#undef STICK_4WAY
#undef DEMO_SOUNDS_04
#undef DD_PORT_0
#undef DD_DIAL
#undef FREE_PLAY_08
#undef COINAGE_SARGE
#undef SARGE_STICKS
#undef RAMPAGE_PLAYER
#undef RACK_ADVANCE
#undef UNKNOWN_PORT
#undef PEDAL
#undef PADDLE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

constexpr uint32_t ALTERNATE = LOADFLAG_ALTERNATE;

#define L(name, at, size) ROM_LOAD(name, at, size, 0)
#define PROGRAM(size) ROM_REGION(size, MEMREGION_CPU1)
#define SOUND(size) ROM_REGION(size, MEMREGION_CPU2)
#define TILES ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE)
#define SPRITES ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE)
// Three 16 KB files and one of 8 KB end at 0xDFFF, the top of the ROM range in the map.
#define TAPPER_PROGRAM(a, b, c, d) PROGRAM(0x10000), L(a, 0x0000, 0x4000), L(b, 0x4000, 0x4000), L(c, 0x8000, 0x4000), L(d, 0xC000, 0x2000)
#define SOUND4(a, b, c, d) SOUND(0x10000), L(a, 0x0000, 0x1000), L(b, 0x1000, 0x1000), L(c, 0x2000, 0x1000), L(d, 0x3000, 0x1000)
// The second file begins at 0x4000, where the layout expects planes 0 and 1. Swapping the files
// would swap the plane pairs and so the colours.
#define TILES_16K(a, b) TILES, L(a, 0x0000, 0x4000), L(b, 0x4000, 0x4000)
// Eight 16 KB sprite files, two in each quarter of the region.
#define SPRITES_8(a, b, c, d, e, f, g, h)                                                                     \
    SPRITES, L(a, 0x00000, 0x4000), L(b, 0x04000, 0x4000), L(c, 0x10000, 0x4000), L(d, 0x14000, 0x4000),      \
        L(e, 0x20000, 0x4000), L(f, 0x24000, 0x4000), L(g, 0x30000, 0x4000), L(h, 0x34000, 0x4000)
#define DD_SPRITES SPRITES_8("dd_fg-0.a4", "dd_fg-4.a3", "dd_fg-1.a6", "dd_fg-5.a5", "dd_fg-2.a8", "dd_fg-6.a7", "dd_fg-3.a10", "dd_fg-7.a9")
// The two files end at 0xFFFF because a 6809 fetches its reset and interrupt vectors from the top
// of its address space.
#define TCS_SOUND SOUND(0x10000), L("tcs_u5.bin", 0xC000, 0x2000), L("tcs_u4.bin", 0xE000, 0x2000)
// The 68000 board B's program: two pairs of files of alternate bytes.
#define BOARD_B(a, b, c, d)                                                                                   \
    SOUND(0x20000), L(a, 0x00000, 0x8000 | ALTERNATE), L(b, 0x00001, 0x8000 | ALTERNATE),                     \
        L(c, 0x10000, 0x8000 | ALTERNATE), L(d, 0x10001, 0x8000 | ALTERNATE)
// One file fills each quarter completely, giving 65536 / 128 = 512 sprites, which agrees with the
// sprite mask 511 of the games that use it.
#define SPRITES_64K(a, b, c, d) SPRITES, L(a, 0x00000, 0x10000), L(b, 0x10000, 0x10000), L(c, 0x20000, 0x10000), L(d, 0x30000, 0x10000)

const RomModule rom_tapper[] = {
    TAPPER_PROGRAM("tappg0.bin", "tappg1.bin", "tappg2.bin", "tappg3.bin"),
    SOUND4("tapsnda7.bin", "tapsnda8.bin", "tapsnda9.bin", "tapsda10.bin"),
    TILES_16K("tapbg1.bin", "tapbg0.bin"),
    SPRITES_8("tapfg1.bin", "tapfg0.bin", "tapfg3.bin", "tapfg2.bin", "tapfg5.bin", "tapfg4.bin", "tapfg7.bin",
              "tapfg6.bin"),
    ROM_LIST_END(),
};

// Sound and tile files are those of the first Tapper set; program and sprites have their own
// names.
const RomModule rom_tappera[] = {
    TAPPER_PROGRAM("pr00_1c.128", "pr01_2c.128", "pr02_3c.128", "pr03_4c.64"),
    SOUND4("tapsnda7.bin", "tapsnda8.bin", "tapsnda9.bin", "tapsda10.bin"),
    TILES_16K("tapbg1.bin", "tapbg0.bin"),
    SPRITES_8("fg1_a7.128", "fg0_a8.128", "fg3_a5.128", "fg2_a6.128", "fg5_a3.128", "fg4_a4.128", "fg7_a1.128",
              "fg6_a2.128"),
    ROM_LIST_END(),
};

const RomModule rom_sutapper[] = {
    TAPPER_PROGRAM("5791", "5792", "5793", "5794"),
    SOUND4("5788", "5787", "5786", "5785"),
    TILES_16K("5790", "5789"),
    SPRITES_8("5795", "5796", "5797", "5798", "5799", "5800", "5801", "5802"),
    ROM_LIST_END(),
};

// The sound files are the ones listed for the Suntory set.
const RomModule rom_rbtapper[] = {
    TAPPER_PROGRAM("rbtpg0.bin", "rbtpg1.bin", "rbtpg2.bin", "rbtpg3.bin"),
    SOUND4("5788", "5787", "5786", "5785"),
    TILES_16K("rbtbg1.bin", "rbtbg0.bin"),
    SPRITES_8("rbtfg1.bin", "rbtfg0.bin", "rbtfg3.bin", "rbtfg2.bin", "rbtfg5.bin", "rbtfg4.bin", "rbtfg7.bin",
              "rbtfg6.bin"),
    ROM_LIST_END(),
};

// Loads three sound files and leaves 0x3000 empty for the RAM that timber_init maps there, so
// SOUND4 does not fit.
const RomModule rom_timber[] = {
    TAPPER_PROGRAM("timpg0.bin", "timpg1.bin", "timpg2.bin", "timpg3.bin"),
    SOUND(0x10000), L("tima7.bin", 0x0000, 0x1000), L("tima8.bin", 0x1000, 0x1000), L("tima9.bin", 0x2000, 0x1000),
    TILES_16K("timbg1.bin", "timbg0.bin"),
    SPRITES_8("timfg1.bin", "timfg0.bin", "timfg3.bin", "timfg2.bin", "timfg5.bin", "timfg4.bin", "timfg7.bin",
              "timfg6.bin"),
    ROM_LIST_END(),
};

// The two 8 KB tile files go to 0x0000 and 0x4000, the start of each half, and not one after the
// other; the layout takes two planes from either half.
const RomModule rom_destderb[] = {
    PROGRAM(0x10000), L("dd_pro", 0x0000, 0x4000), L("dd_pro1", 0x4000, 0x4000), L("dd_pro2", 0x8000, 0x4000),
    TCS_SOUND,
    TILES, L("dd_bg0.6f", 0x0000, 0x2000), L("dd_bg1.5f", 0x4000, 0x2000),
    DD_SPRITES,
    ROM_LIST_END(),
};

const RomModule rom_destderm[] = {
    PROGRAM(0x10000), L("pro0.3b", 0x0000, 0x8000), L("pro1.5b", 0x8000, 0x8000),
    TCS_SOUND,
    TILES, L("bg0.15a", 0x0000, 0x2000), L("bg1.14b", 0x4000, 0x2000),
    DD_SPRITES,
    ROM_LIST_END(),
};

// 32 KB per sprite quarter, at 128 bytes a sprite, makes 256 sprites and mask 255 in sarge_init.
const RomModule rom_sarge[] = {
    PROGRAM(0x10000), L("cpu_3b.bin", 0x0000, 0x8000), L("cpu_5b.bin", 0x8000, 0x8000),
    TCS_SOUND,
    TILES, L("til_15a.bin", 0x0000, 0x2000), L("til_14b.bin", 0x4000, 0x2000),
    SPRITES, L("spr_8e.bin", 0x00000, 0x8000), L("spr_6e.bin", 0x10000, 0x8000), L("spr_5e.bin", 0x20000, 0x8000),
    L("spr_4e.bin", 0x30000, 0x8000),
    ROM_LIST_END(),
};

// Contains the list terminator and so must come last; the two revisions differ only in their
// program files.
#define RAMPAGE_REST                                                                                          \
    BOARD_B("ramp_u7.snd", "ramp_u17.snd", "ramp_u8.snd", "ramp_u18.snd"), TILES_16K("bg-0", "bg-1"),          \
        SPRITES_64K("fg-0", "fg-1", "fg-2", "fg-3"), ROM_LIST_END()

const RomModule rom_rampage[] = {
    PROGRAM(0x10000), L("pro0rev3.3b", 0x0000, 0x8000), L("pro1rev3.5b", 0x8000, 0x8000), RAMPAGE_REST,
};
const RomModule rom_rampage2[] = {
    PROGRAM(0x10000), L("pro0rev2.3b", 0x0000, 0x8000), L("pro1rev2.5b", 0x8000, 0x8000), RAMPAGE_REST,
};
#undef RAMPAGE_REST

const RomModule rom_powerdrv[] = {
    PROGRAM(0x10000), L("pdrv3b.bin", 0x0000, 0x8000), L("pdrv5b.bin", 0x8000, 0x8000),
    BOARD_B("pdsndu7.bin", "pdsndu17.bin", "pdsndu8.bin", "pdsndu18.bin"),
    TILES_16K("pdrv15a.bin", "pdrv14b.bin"),
    SPRITES_64K("pdrv8e.bin", "pdrv6e.bin", "pdrv5e.bin", "pdrv4e.bin"),
    ROM_LIST_END(),
};

// "pro.1" is one file: its first 0x6000 bytes at 0x8000, the rest at 0x10000.
const RomModule rom_maxrpm[] = {
    PROGRAM(0x12000), L("pro.0", 0x0000, 0x8000), L("pro.1", 0x8000, 0x6000), ROM_CONTINUE(0x10000, 0x2000),
    SOUND(0x10000), L("turbskwk.u5", 0x8000, 0x4000), L("turbskwk.u4", 0xC000, 0x4000),
    TILES_16K("bg-0", "bg-1"),
    SPRITES, L("fg-0", 0x00000, 0x8000), L("fg-1", 0x10000, 0x8000), L("fg-2", 0x20000, 0x8000),
    L("fg-3", 0x30000, 0x8000),
    ROM_LIST_END(),
};

#undef L
#undef PROGRAM
#undef SOUND
#undef TILES
#undef SPRITES
#undef TAPPER_PROGRAM
#undef SOUND4
#undef TILES_16K
#undef SPRITES_8
#undef DD_SPRITES
#undef TCS_SOUND
#undef BOARD_B
#undef SPRITES_64K

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(id, parent, desc, year, machine, ports, init)                                                 \
    extern const GameEntry driver_##id = {"mcr3", parent, #id, desc, year, "Bally Midway", &machine, ports, init, \
                                          rom_##id, 0x0};

// The id produces the names driver_<id> and rom_<id>, so the ROM list has to match it, and a
// parent's entry must stand above its clones. The maker and the final flags value are fixed in the
// macro, unlike in the macro of the same name for the older boards; a game that needs other values
// needs another parameter.
VORN_GAME(tapper, &driver_root, "Tapper (Budweiser)", "1983", machine_mcr3, input_ports_tapper, tapper_init)
VORN_GAME(tappera, &driver_tapper, "Tapper (alternate)", "1983", machine_mcr3, input_ports_tapper, tapper_init)
VORN_GAME(sutapper, &driver_tapper, "Tapper (Suntory)", "1983", machine_mcr3, input_ports_tapper, tapper_init)
VORN_GAME(rbtapper, &driver_tapper, "Tapper (Root Beer)", "1984", machine_mcr3, input_ports_tapper, tapper_init)
VORN_GAME(timber, &driver_root, "Timber", "1984", machine_mcr3, input_ports_timber, timber_init)
VORN_GAME(destderb, &driver_root, "Demolition Derby", "1984", machine_destderb, input_ports_destderb,
          destderb_init)
VORN_GAME(destderm, &driver_destderb, "Demolition Derby (2-Player Mono Board Version)", "1984", machine_mono6809,
          input_ports_destderb, destderb_init)
VORN_GAME(sarge, &driver_root, "Sarge", "1985", machine_mono6809, input_ports_sarge, sarge_init)
VORN_GAME(rampage, &driver_root, "Rampage (revision 3)", "1986", machine_rampage, input_ports_rampage,
          rampage_init)
VORN_GAME(rampage2, &driver_rampage, "Rampage (revision 2)", "1986", machine_rampage, input_ports_rampage,
          rampage_init)
VORN_GAME(powerdrv, &driver_root, "Power Drive", "1986", machine_powerdrv, input_ports_powerdrv, powerdrv_init)
VORN_GAME(maxrpm, &driver_root, "Max RPM", "1986", machine_mono6809, input_ports_maxrpm, maxrpm_init)

#undef VORN_GAME
