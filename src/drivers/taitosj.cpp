// Taito SJ system: a main Z80 with one AY-3-8910 on the dip switches, a sound
// Z80 with three more and a DAC, characters and sprites in RAM, three
// scrolling playfields and a collision detector; some games add a 68705
// linked through a latch. Eighteen games on two machines. No checksums are
// known for these files; the loader checks names and lengths.
#include "drivers/taitosj.h"

#include "boardlogic/taitosj.h"
#include "boardvideo/taitosj.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes one board in two variants, from memory maps and input ports down to ROM lists and game
// entries. Address ranges common to both main CPU maps are macros, and make_machine picks the maps
// and adds a third CPU when asked. Inputs reach the programs by port number, partly through the
// main read map and partly through the first AY-3-8910, so the order of ports in a list matters.
// The entries at the end join a machine, an input list and a ROM list by pasted names, so a name
// without its definition fails to compile.
#define SJ_COMMON_READ                                                                                          \
    {0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x7FFF, MAP_BANK1}, {0x8000, 0x87FF, MAP_RAM},                           \
        {0xC400, 0xCFFF, MAP_RAM}, {0xD100, 0xD17F, MAP_RAM}, {0xD400, 0xD403, taitosj_collision_reg_r},        \
        {0xD404, 0xD404, taitosj_gfxrom_r}, {0xD408, 0xD408, read_input_port_0_r},                              \
        {0xD409, 0xD409, read_input_port_1_r}, {0xD40A, 0xD40A, read_input_port_5_r},                           \
        {0xD40B, 0xD40B, read_input_port_2_r}, {0xD40C, 0xD40C, read_input_port_3_r},                           \
        {0xD40D, 0xD40D, read_input_port_4_r}, {0xD40F, 0xD40F, AY8910_data_0_r}, {0xE000, 0xEFFF, MAP_ROM}

// Trailing pointers in an entry name the variable, and for some ranges the size, that belongs to
// that memory. The ranges 0x9000-0xBFFF and 0xD200-0xD27F have handlers here but no entry in the
// read maps. ROM runs unbroken to 0x7FFF, although reads split it at 0x6000 for the bank window.
#define SJ_COMMON_WRITE                                                                                         \
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {0x9000, 0xBFFF, taitosj_characterram_w, &taitosj_characterram}, \
        {0xC400, 0xC7FF, generic_videoram_w, &videoram, &videoram_size},                                        \
        {0xC800, 0xCBFF, taitosj_videoram2_w, &taitosj_videoram2},                                              \
        {0xCC00, 0xCFFF, taitosj_videoram3_w, &taitosj_videoram3}, {0xD000, 0xD05F, MAP_RAM, &taitosj_colscrolly}, \
        {0xD100, 0xD17F, MAP_RAM, &spriteram, &spriteram_size}, {0xD200, 0xD27F, taitosj_palette_ram_w, &palette_ram}, \
        {0xD300, 0xD300, MAP_RAM, &taitosj_video_priority}, {0xD40E, 0xD40E, AY8910_address_0_w},               \
        {0xD40F, 0xD40F, AY8910_data_0_w}, {0xD500, 0xD505, MAP_RAM, &taitosj_scroll},                           \
        {0xD506, 0xD507, taitosj_colorbank_w}, {0xD508, 0xD508, taitosj_collision_reset_w},                      \
        {0xD509, 0xD50A, MAP_RAM, &taitosj_gfxpointer}, {0xD50B, 0xD50B, taitosj_soundcommand_w},               \
        {0xD50E, 0xD50E, taitosj_bankswitch_w}, {0xD600, 0xD600, taitosj_videoenable_w}, {0xE000, 0xEFFF, MAP_ROM}

// The extra ranges do not overlap the shared ones, so their place after the macro has no effect on
// decoding. The empty entry ends the list and has to stay last.
const ReadRange sj_readmem[] = {SJ_COMMON_READ, {0xD000, 0xD015, MAP_RAM}, {}};
// Address 0xD50D is plain RAM on this variant, while the variant with the 68705 kicks the watchdog
// there.
const WriteRange sj_writemem[] = {SJ_COMMON_WRITE, {0xD50D, 0xD50D, MAP_RAM}, {0xD50F, 0xD50F, MAP_NOP}, {}};

// Adds the main CPU's side of the link to the 68705: data at 0x8800 and status at 0x8801. The RAM
// at 0xD000 is readable up to 0xD05F here, not just to 0xD015.
const ReadRange sj_mcu_readmem[] = {SJ_COMMON_READ, {0xD000, 0xD05F, MAP_RAM}, {0x8800, 0x8800, taitosj_mcu_data_r},
                                    {0x8801, 0x8801, taitosj_mcu_status_r}, {}};
// Only the data address of the link is writable; 0x8801 is for reading status.
const WriteRange sj_mcu_writemem[] = {SJ_COMMON_WRITE, {0xD50D, 0xD50D, watchdog_kick_w},
                                      {0x8800, 0x8800, taitosj_mcu_data_w}, {}};

#undef SJ_COMMON_READ
#undef SJ_COMMON_WRITE

// The sound CPU reaches chips 1 to 3 only, because chip 0 is on the main CPU at 0xD40E and 0xD40F.
// Commands from the main CPU arrive through the latch at 0x5000, which has no write entry on this
// side.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},         {0x4000, 0x43FF, MAP_RAM},         {0x4801, 0x4801, AY8910_data_1_r},
    {0x4803, 0x4803, AY8910_data_2_r}, {0x4805, 0x4805, AY8910_data_3_r}, {0x5000, 0x5000, read_sound_latch1_r},
    {0xE000, 0xEFFF, MAP_ROM},         {},
};

// Each chip has an even address that selects a register and the odd one after it for data, so the
// select has to be written first. Chip 2, for example, uses 0x4802 and then 0x4803.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},           {0x4000, 0x43FF, MAP_RAM},        {0x4800, 0x4800, AY8910_address_1_w},
    {0x4801, 0x4801, AY8910_data_1_w},   {0x4802, 0x4802, AY8910_address_2_w}, {0x4803, 0x4803, AY8910_data_2_w},
    {0x4804, 0x4804, AY8910_address_3_w}, {0x4805, 0x4805, AY8910_data_3_w}, {},
};

// The three ports come first, then RAM from 0x003 and ROM from 0x080. The map ends at 0x7FF, which
// matches the 0x800 bytes reserved for this CPU in the ROM lists.
const ReadRange mcu_readmem[] = {
    {0x000, 0x000, taitosj_68705_portA_r}, {0x001, 0x001, taitosj_68705_portB_r},
    {0x002, 0x002, taitosj_68705_portC_r}, {0x003, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},               {},
};

// Port C at 0x002 has no write entry, unlike ports A and B.
const WriteRange mcu_writemem[] = {
    {0x000, 0x000, taitosj_68705_portA_w}, {0x001, 0x001, taitosj_68705_portB_w},
    {0x003, 0x07F, MAP_RAM},               {0x080, 0x7FF, MAP_ROM},
    {},
};

// Three planes 0x800 bytes apart, the first at the highest address.
constexpr GraphicsLayout make_layout(bool sprite) {
    GraphicsLayout l;
    l.width = sprite ? 16 : 8;
    l.height = l.width;
    // Both counts cover the same 0x800 bytes of a plane: 256 characters of 8 bytes, or 64 sprites
    // of 32 bytes. The same memory can therefore be decoded either way.
    l.total = sprite ? 64 : 256;
    l.planes = 3;
    // Offsets are in bits, so 0x4000 is 0x800 bytes. Three planes take 0x1800 bytes, which is why
    // the second set in the decode list starts at 0x9000 + 0x1800 = 0xA800 and ends at 0xBFFF, the
    // end of character RAM.
    l.planeoffset[0] = 0x8000, l.planeoffset[1] = 0x4000, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        // Column 0 takes bit offset 7 and column 7 takes offset 0, so each row is stored mirrored.
        l.xoffset[i] = 7 - i;
        l.yoffset[i] = 8 * i;
        // A sprite is four 8x8 cells stored in the order top left, top right, bottom left, bottom
        // right, at bits 0, 64, 128 and 192. The pixel at column 8, row 8 is at 71 + 128 = 199,
        // which lies in the fourth cell.
        if (sprite) l.xoffset[8 + i] = 71 - i, l.yoffset[8 + i] = 128 + 8 * i;
    }
    // One sprite advances by 256 bits, the room of four characters, so sprite n shares its bytes
    // with characters 4n to 4n + 3.
    l.charincrement = sprite ? 256 : 64;
    return l;
}

constexpr GraphicsLayout charlayout = make_layout(false);
constexpr GraphicsLayout spritelayout = make_layout(true);

// Decoded from character RAM (the main CPU's region, the first one).
const GraphicsDecodeEntry sj_gfxdecodeinfo[] = {
    {0, 0x9000, &charlayout, 0, 16},
    {0, 0x9000, &spritelayout, 0, 16},
    {0, 0xA800, &charlayout, 0, 16},
    {0, 0xA800, &spritelayout, 0, 16},
    {},
};

// Feeds channel 0, the only one dac_interface sets up. It is called as an output port of AY chip
// 1, not through a memory map, so the sound program plays a sample by writing that chip's port
// register.
void dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }

// Within each braced group the position is the chip number. Chip 0 returns input ports 6 and 7,
// chip 1 drives the DAC, and chip 3 passes its port output to taitosj_sndnmi_msk_w. Moving an
// entry would attach the handler to a different chip.
const AY8910Config ay8910_interface = {
    4,
    1500000,
    {15, 15, 15, 0x40F},
    {read_input_port_6_r, nullptr, nullptr, nullptr},
    {read_input_port_7_r, nullptr, nullptr, nullptr},
    {nullptr, dac_w, nullptr, nullptr},
    {nullptr, nullptr, nullptr, taitosj_sndnmi_msk_w},
};

const DACConfig dac_interface = {1, {15}};

// The mcu flag affects just two things: which pair of main CPU maps is used and whether the third
// CPU slot is filled. Timing, video and sound are the same for both variants.
constexpr MachineDescription make_machine(bool mcu) {
    MachineDescription m;
    // The main CPU gets one IRQ per frame from the handler and count in this slot.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, mcu ? sj_mcu_readmem : sj_readmem, mcu ? sj_mcu_writemem : sj_writemem,
                       nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // The per-frame handler is null with a count of 0 here. The IRQ handler sits in the second
    // pair with its own number, so the sound CPU's interrupt is not tied to the frame.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       interrupt_gen_irq, 27306667, nullptr};
    // Without the flag this slot keeps its default value. A game on the variant with the 68705
    // needs a ROM list that fills the third CPU's region, so SJ_MCU_ROMS and taitosj_mcu go
    // together.
    if (mcu)
        m.cpu[2] = CpuSlot{CPU_M68705, 1500000, mcu_readmem, mcu_writemem, nullptr, nullptr, nullptr, 0, nullptr, 0,
                           nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // With one slice per frame the CPUs are not finely interleaved by this setting, so a handler
    // that relies on a quick answer from another CPU has to see to that itself.
    m.cpu_slices_per_frame = 1;
    m.init_machine = taitosj_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 16 to 239 are shown, 224 of the 256 that are drawn.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = sj_gfxdecodeinfo;
    m.total_colors = 64;
    // Three planes give 8 pens, and the decode entries each use 16 colour sets from 0, so the
    // table needs 16 * 8 = 128 entries. They all pick from the 64 colours above.
    m.color_table_len = 128;
    m.vh_init_palette = taitosj_palette_from_prom;
    // Needed because the program changes colours while it runs, through the palette RAM at 0xD200.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = taitosj_video_start;
    m.vh_stop = taitosj_video_stop;
    m.vh_update = taitosj_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

using namespace port_templates;

// Or'ed into an input type to hand it to the second player; the macros below take 0 for the first
// player.
constexpr uint32_t P2 = IPF_PLAYER2;

// Repeats the mask as the default, so unused bits read as 1, like an input that is not pressed.
#define UNK(m) bit(m, m, IPT_UNKNOWN)
// Starts a new port and fills all eight bits: 0x01 to 0x20 for controls and 0xC0 for the rest.
// Each default equals its mask, so a control reads 1 at rest and 0 when held.
#define PLAYER(p)                                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (p)),            \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (p)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (p)),                       \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), UNK(0xC0)
#define PLAYER_RIGHT_STICK(p)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICKRIGHT_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICKRIGHT_RIGHT | (p)),  \
        bit(0x04, 0x04, IPT_JOYSTICKRIGHT_DOWN | (p)), bit(0x08, 0x08, IPT_JOYSTICKRIGHT_UP | (p)),             \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), UNK(0xC0)
// Has no PORT_START because it fills just the low four bits; the caller starts the port and
// supplies the high four.
#define LEFT_STICK(p)                                                                                           \
    bit(0x01, 0x01, IPT_JOYSTICKLEFT_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICKLEFT_RIGHT | (p)),               \
        bit(0x04, 0x04, IPT_JOYSTICKLEFT_DOWN | (p)), bit(0x08, 0x08, IPT_JOYSTICKLEFT_UP | (p))
// This and the next three macros keep the bit positions of PLAYER and mark the absent directions
// or button as unknown, so each port still covers 0xFF.
#define PLAYER_LR_B1(p)                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (p)), UNK(0x0C), \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), UNK(0xE0)
#define PLAYER_LR_B2(p)                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (p)), UNK(0x0C), \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), UNK(0xC0)
#define PLAYER_UD_B1(p)                                                                                         \
    PORT_START, UNK(0x03), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (p)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (p)),    \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), UNK(0xE0)
#define PLAYER_B1(p)                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (p)),            \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (p)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (p)),                       \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), UNK(0xE0)
// Covers the top three bits of port 2. The second coin is left to the caller, since it sits at
// 0x10 for some games and at 0x01 for others.
#define COINS_STARTS bit(0x20, 0x20, IPT_COIN1), bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2)
#define PORT2 PORT_START, UNK(0x0F), bit(0x10, 0x10, IPT_COIN2), COINS_STARTS
#define PORT2_COIN2_LOW PORT_START, bit(0x01, 0x01, IPT_COIN2), UNK(0x1E), COINS_STARTS
// The third coin has default 0x00, so it reads 0 at rest and 1 when inserted, the opposite of the
// other inputs. The macro covers 0xF0 and leaves the low four bits to the caller.
#define PORT3_TAIL bit(0x10, 0x00, IPT_COIN3), bit(0x20, 0x20, IPT_TILT), UNK(0xC0)
#define PORT3 PORT_START, UNK(0x0F), PORT3_TAIL
// Carries no input but has to stay in the list: without it the dip switch ports after it would
// move down by one and the handlers would read the wrong ones.
#define PORT4 PORT_START, UNK(0xFF)

// The mask doubles as the value for Off, and On is the bit cleared. A default of 0x00 therefore
// means that the switch starts On.
#define OFFON(m, d, name) label(m, d, name), choice(m, "Off"), choice(0x00, "On")
#define UNKSW(m, d) OFFON(m, d, "Unknown")
// The shift s has to be the position of the mask's lowest bit. With mask 0x18 and shift 3, setting
// 2 is stored as 2 << 3 = 0x10.
#define NUM4(m, s, d, name)                                                                                     \
    label(m, d, name), choice(0 << (s), "0"), choice(1 << (s), "1"), choice(2 << (s), "2"), choice(3 << (s), "3")
// Extends NUM4 to a three-bit field by adding the choices 4 to 7 after it, which works because
// choices attach to the label before them.
#define NUM8(m, s, d, name)                                                                                     \
    NUM4(m, s, d, name), choice(4 << (s), "4"), choice(5 << (s), "5"), choice(6 << (s), "6"), choice(7 << (s), "7")
#define FINISH_BONUS                                                                                            \
    label(0x03, 0x03, "Finish Bonus"), choice(0x03, "None"), choice(0x02, "Timer x1"), choice(0x01, "Timer x2"), \
        choice(0x00, "Timer x3")
// The coding is inverted: each step of 0x08 downwards adds a life. A default of 0x18 gives 3 lives
// and 0x08 gives 5.
#define LIVES(d) label(0x18, d, "Lives"), choice(0x18, "3"), choice(0x10, "4"), choice(0x08, "5"), choice(0x00, "6")
#define SERVICE                                                                                                 \
    label(0x20, 0x20, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x20, "Off"), choice(0x00, "On")
#define FLIP(d) label(0x40, d, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On")
#define CABINET(d) label(0x80, d, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail")
#define BONUS_LIFE                                                                                              \
    label(0x03, 0x03, "Bonus Life"), choice(0x02, "10000"), choice(0x01, "20000"), choice(0x00, "30000"),       \
        choice(0x03, "None")
#define FREE_PLAY OFFON(0x04, 0x04, "Free Play")
#define YEAR label(0x20, 0x20, "Year Display"), choice(0x00, "No"), choice(0x20, "Yes")
// Shown only when cheats are allowed. The default leaves bit 0x40 set, which is the off text.
#define CHEAT_SWITCH(name, off, on) label(0x40, 0x40, name, IPF_CHEAT_ONLY), choice(0x40, off), choice(0x00, on)
#define INVULNERABILITY CHEAT_SWITCH("Invulnerability", "Off", "On")
#define COINAGE label(0x80, 0x80, "Coinage"), choice(0x80, "A and B"), choice(0x00, "A only")
// Values 0 to 7 give one more credit than the value for one coin, and 8 to 15 ask for the value
// less 6 coins per credit. For the upper field, 11 << 4 = 0xB0 means 5 coins for 1 credit. The
// choices run from dearest to cheapest, not in numeric order.
#define COIN_FIELD(m, s, name)                                                                                  \
    label(m, 0x00, name), choice(15 << (s), "9 Coins/1 Credit"), choice(14 << (s), "8 Coins/1 Credit"),          \
        choice(13 << (s), "7 Coins/1 Credit"), choice(12 << (s), "6 Coins/1 Credit"),                           \
        choice(11 << (s), "5 Coins/1 Credit"), choice(10 << (s), "4 Coins/1 Credit"),                           \
        choice(9 << (s), "3 Coins/1 Credit"), choice(8 << (s), "2 Coins/1 Credit"), choice(0, "1 Coin/1 Credit"), \
        choice(1 << (s), "1 Coin/2 Credits"), choice(2 << (s), "1 Coin/3 Credits"),                             \
        choice(3 << (s), "1 Coin/4 Credits"), choice(4 << (s), "1 Coin/5 Credits"),                             \
        choice(5 << (s), "1 Coin/6 Credits"), choice(6 << (s), "1 Coin/7 Credits"),                             \
        choice(7 << (s), "1 Coin/8 Credits")
#define PORT6 PORT_START, COIN_FIELD(0x0F, 0, "Coin A"), COIN_FIELD(0xF0, 4, "Coin B")
// Same four switches as UNK_0F_CLEAR; only the defaults differ, set here and clear there.
#define UNK_0F_SET UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), UNKSW(0x04, 0x04), UNKSW(0x08, 0x08)
#define UNK_0F_CLEAR UNKSW(0x01, 0x00), UNKSW(0x02, 0x00), UNKSW(0x04, 0x00), UNKSW(0x08, 0x00)
#define PORT7_TAIL YEAR, INVULNERABILITY, COINAGE
// Begins at bit 0x04 without a PORT_START, so the caller has to start port 7 and define bits 0x01
// and 0x02 first.
#define PORT7_DISPLAY UNKSW(0x04, 0x04), UNKSW(0x08, 0x08), OFFON(0x10, 0x10, "Coinage Display"), PORT7_TAIL

}  // namespace

// Shows the order that the lists keep: players in ports 0 and 1, coins and starts in 2, ports 3
// and 4, then switches in 5, 6 and 7. The main CPU reads port 5 at 0xD40A, between ports 1 and 2,
// and gets 6 and 7 through AY chip 0.
const InputPortTemplate input_ports_junglek[] = {
    PLAYER(0), PLAYER(P2), PORT2, PORT3, PORT4,
    PORT_START, FINISH_BONUS, UNKSW(0x04, 0x04), LIVES(0x18), SERVICE, FLIP(0x40), CABINET(0x00),
    PORT6,
    PORT_START, BONUS_LIFE, UNKSW(0x04, 0x04), UNKSW(0x08, 0x08), UNKSW(0x10, 0x10), YEAR,
    CHEAT_SWITCH("Infinite Lives", "No", "Yes"), COINAGE, LIST_END,
};

// Lives is written out because its order is the reverse of LIVES: 0x18, the default, means 6 here
// and 3 there.
const InputPortTemplate input_ports_spaceskr[] = {
    PLAYER(0), PLAYER(P2), PORT2, PORT3, PORT4,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), UNKSW(0x04, 0x04), label(0x18, 0x18, "Lives"),
    choice(0x00, "3"), choice(0x08, "4"), choice(0x10, "5"), choice(0x18, "6"), SERVICE, UNKSW(0x40, 0x40),
    CABINET(0x00),
    PORT6,
    PORT_START, UNK_0F_SET, UNKSW(0x10, 0x10), YEAR, UNKSW(0x40, 0x40), COINAGE, LIST_END,
};

#define ALPINE_PORT7                                                                                            \
    PORT_START, NUM4(0x03, 0, 0x03, "1st Extended Time"), NUM8(0x1C, 2, 0x1C, "Extended Time Every"), YEAR,    \
        INVULNERABILITY, COINAGE

// The player ports are swapped, with the second player's controls in port 0 and the first player's
// in port 1.
const InputPortTemplate input_ports_alpine[] = {
    PLAYER_LR_B1(P2), PLAYER_LR_B1(0), PORT2_COIN2_LOW, PORT3, PORT4,
    PORT_START, NUM4(0x03, 0, 0x03, "Jump Bonus"), NUM4(0x18, 3, 0x18, "Time"), UNKSW(0x20, 0x00), FLIP(0x40),
    CABINET(0x80),
    PORT6, ALPINE_PORT7, LIST_END,
};

// Differs from the list above in the bit of the second coin, 0x10 instead of 0x01, and in having a
// service switch at 0x20 of port 5.
const InputPortTemplate input_ports_alpinea[] = {
    PLAYER_LR_B1(P2), PLAYER_LR_B1(0), PORT2, PORT3, PORT4,
    PORT_START, NUM4(0x03, 0, 0x03, "Jump Bonus"), NUM4(0x18, 3, 0x18, "Time"), SERVICE, FLIP(0x40),
    CABINET(0x80),
    PORT6, ALPINE_PORT7, LIST_END,
};

const InputPortTemplate input_ports_timetunl[] = {
    PLAYER_UD_B1(0), PLAYER_UD_B1(P2), PORT2, PORT3, PORT4,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), FREE_PLAY, LIVES(0x18), UNKSW(0x20, 0x20), FLIP(0x00),
    CABINET(0x00),
    PORT6,
    PORT_START, UNK_0F_CLEAR, UNKSW(0x10, 0x00), PORT7_TAIL, LIST_END,
};

// Makes two ports at once: port 3 with the first player's left stick below the usual high bits,
// and port 4 with the second player's. The right sticks are in ports 0 and 1, so a list that uses
// this macro must not add PORT3 or PORT4.
#define TWIN_STICK_PORTS_3_4                                                                                    \
    PORT_START, LEFT_STICK(0), PORT3_TAIL, PORT_START, LEFT_STICK(P2), UNK(0xF0)

// Bit 0x20 of port 7 is an unknown switch instead of the year display, so PORT7_TAIL cannot be
// used here.
const InputPortTemplate input_ports_wwestern[] = {
    PLAYER_RIGHT_STICK(0), PLAYER_RIGHT_STICK(P2), PORT_START, bit(0x01, 0x01, IPT_COIN2), UNK(0x1E), COINS_STARTS,
    TWIN_STICK_PORTS_3_4,
    PORT_START, BONUS_LIFE, OFFON(0x04, 0x00, "High Score Table"), LIVES(0x18), SERVICE, FLIP(0x40), CABINET(0x00),
    PORT6,
    PORT_START, UNK_0F_SET, UNKSW(0x10, 0x10), UNKSW(0x20, 0x20), INVULNERABILITY, COINAGE, LIST_END,
};

const InputPortTemplate input_ports_frontlin[] = {
    PLAYER_RIGHT_STICK(0), PLAYER_RIGHT_STICK(P2), PORT2, TWIN_STICK_PORTS_3_4,
    PORT_START, BONUS_LIFE, FREE_PLAY, LIVES(0x18), SERVICE, FLIP(0x40), CABINET(0x00),
    PORT6,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), PORT7_DISPLAY, LIST_END,
};

// The default for lives is 0x10, which selects 4.
const InputPortTemplate input_ports_tinstar[] = {
    PLAYER_RIGHT_STICK(0), PLAYER_RIGHT_STICK(P2), PORT2, TWIN_STICK_PORTS_3_4,
    PORT_START, NUM4(0x03, 0, 0x03, "Bonus Life?"), FREE_PLAY, LIVES(0x10), UNKSW(0x20, 0x20), FLIP(0x00),
    CABINET(0x00),
    PORT6,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), PORT7_DISPLAY, LIST_END,
};

// Serves two entries that run on different machines, elevator with the 68705 and elevatob without
// it, so a change here reaches both.
const InputPortTemplate input_ports_elevator[] = {
    PLAYER(0), PLAYER(P2), PORT2, PORT3, PORT4,
    PORT_START, BONUS_LIFE, FREE_PLAY, LIVES(0x18), UNKSW(0x20, 0x20), FLIP(0x40), CABINET(0x00),
    PORT6,
    PORT_START, NUM4(0x03, 0, 0x03, "Difficulty"), PORT7_DISPLAY, LIST_END,
};

const InputPortTemplate input_ports_waterski[] = {
    PLAYER_LR_B2(0), PLAYER_LR_B2(P2), PORT2, PORT3, PORT4,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), FREE_PLAY, NUM4(0x18, 3, 0x18, "Time"), UNKSW(0x20, 0x20),
    FLIP(0x00), CABINET(0x00),
    PORT6,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), PORT7_DISPLAY, LIST_END,
};

const InputPortTemplate input_ports_bioatack[] = {
    PLAYER_B1(0), PLAYER_B1(P2), PORT2, PORT3, PORT4,
    PORT_START, BONUS_LIFE, UNKSW(0x04, 0x00), LIVES(0x18), UNKSW(0x20, 0x00), FLIP(0x00), CABINET(0x00),
    PORT6,
    PORT_START, UNK_0F_CLEAR, UNKSW(0x10, 0x00), PORT7_TAIL, LIST_END,
};

// The default for lives is 0x08, which selects 5.
const InputPortTemplate input_ports_sfposeid[] = {
    PLAYER(0), PLAYER(P2), PORT2, PORT3, PORT4,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), UNKSW(0x04, 0x04), LIVES(0x08), UNKSW(0x20, 0x00),
    FLIP(0x40), CABINET(0x00),
    PORT6,
    PORT_START, UNK_0F_SET, UNKSW(0x10, 0x10), PORT7_TAIL, LIST_END,
};

// The first switch of port 7 is listed with mask 0x01 and default 0x03; it
// is taken as the two-bit field 0x03 so that its default is a setting.
const InputPortTemplate input_ports_hwrace[] = {
    PLAYER(0), PLAYER(P2), PORT2, PORT3, PORT4,
    PORT_START, UNKSW(0x01, 0x01), UNKSW(0x02, 0x02), FREE_PLAY, UNKSW(0x08, 0x08), UNKSW(0x10, 0x10), SERVICE,
    FLIP(0x40), CABINET(0x00),
    PORT6,
    PORT_START, NUM4(0x03, 0, 0x03, "Unknown"), PORT7_DISPLAY, LIST_END,
};

#undef UNK
#undef PLAYER
#undef PLAYER_RIGHT_STICK
#undef LEFT_STICK
#undef PLAYER_LR_B1
#undef PLAYER_LR_B2
#undef PLAYER_UD_B1
#undef PLAYER_B1
#undef COINS_STARTS
#undef PORT2
#undef PORT2_COIN2_LOW
#undef PORT3_TAIL
#undef PORT3
#undef PORT4
#undef OFFON
#undef UNKSW
#undef NUM4
#undef NUM8
#undef FINISH_BONUS
#undef LIVES
#undef SERVICE
#undef FLIP
#undef CABINET
#undef BONUS_LIFE
#undef FREE_PLAY
#undef YEAR
#undef CHEAT_SWITCH
#undef INVULNERABILITY
#undef COINAGE
#undef COIN_FIELD
#undef PORT6
#undef UNK_0F_SET
#undef UNK_0F_CLEAR
#undef PORT7_TAIL
#undef PORT7_DISPLAY
#undef ALPINE_PORT7
#undef TWIN_STICK_PORTS_3_4

MachineDescription machine_taitosj = make_machine(false);
MachineDescription machine_taitosj_mcu = make_machine(true);

namespace {

// The second file lands at 0x10000, past the CPU's 64 KB address space, and its 0x2000 bytes are
// the size of the bank window at 0x6000. This region has to stay first, because graphics are
// decoded from region 0 at 0x9000 and up.
#define SJ_REGIONS(g)                                                                                          \
    ROM_REGION(0x12000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x00000, 0x8000, 0),                              \
        ROM_LOAD(#g ".81.1", 0x10000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                          \
        ROM_LOAD(#g ".82.0", 0x0000, 0x10000, 0)
#define SJ_GFX(g)                                                                                              \
    ROM_REGION(0x8000, MEMREGION_GFX1), ROM_LOAD(#g ".89.0", 0x0000, 0x8000, 0), ROM_REGION(0x100, MEMREGION_PROMS), \
        ROM_LOAD(#g ".91.0", 0x000, 0x100, 0)
// The argument serves both as the stem of the file names and as the suffix of the array, so it
// must equal the game's short name.
#define SJ_ROMS(g) const RomModule rom_##g[] = {SJ_REGIONS(g), SJ_GFX(g), ROM_LIST_END()};
// Adds 0x800 bytes for the third CPU between the program and graphics regions.
#define SJ_MCU_ROMS(g)                                                                                          \
    const RomModule rom_##g[] = {SJ_REGIONS(g), ROM_REGION(0x800, MEMREGION_CPU3),                              \
                                 ROM_LOAD(#g ".83.0", 0x000, 0x800, 0), SJ_GFX(g), ROM_LIST_END()};

SJ_ROMS(spaceskr)
SJ_ROMS(junglek)
SJ_ROMS(junglkj2)
SJ_ROMS(jungleh)
SJ_ROMS(alpine)
SJ_ROMS(alpinea)
SJ_ROMS(timetunl)
SJ_ROMS(wwestern)
SJ_ROMS(wwester1)
SJ_MCU_ROMS(frontlin)
SJ_MCU_ROMS(elevator)
SJ_ROMS(elevatob)
SJ_MCU_ROMS(tinstar)
SJ_ROMS(waterski)
SJ_ROMS(bioatack)
SJ_MCU_ROMS(sfposeid)
SJ_ROMS(hwrace)
SJ_MCU_ROMS(kikstart)

#undef SJ_REGIONS
#undef SJ_GFX
#undef SJ_ROMS
#undef SJ_MCU_ROMS

}  // namespace

// Without extern, a const object at namespace scope would have internal linkage and other sources
// could not link to the entry. The name gives the short name and picks the ROM list, while machine
// and ports are chosen separately, so clones can share them.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"taitosj", parent, #name, desc, year, maker, &machine_##machine,     \
                                            input_ports_##ports, nullptr, rom_##name, flags};

constexpr const char* TAITO = "Taito Corporation";

// A parent is passed by address and has to be declared before its clones, so junglek comes ahead
// of junglkj2 and jungleh.
VORN_GAME(&driver_root, spaceskr, "Space Seeker", "1981", TAITO, taitosj, spaceskr, 3)
VORN_GAME(&driver_root, junglek, "Jungle King (Japan)", "1982", TAITO, taitosj, junglek, 0)
VORN_GAME(&driver_junglek, junglkj2, "Jungle King (Japan, earlier)", "1982", TAITO, taitosj, junglek, 0)
VORN_GAME(&driver_junglek, jungleh, "Jungle Hunt (US)", "1982", "Taito America Corporation", taitosj, junglek, 0)
VORN_GAME(&driver_root, alpine, "Alpine Ski (set 1)", "1982", TAITO, taitosj, alpine, 6)
VORN_GAME(&driver_alpine, alpinea, "Alpine Ski (set 2)", "1982", TAITO, taitosj, alpinea, 6)
VORN_GAME(&driver_root, timetunl, "Time Tunnel", "1982", TAITO, taitosj, timetunl, 0)
VORN_GAME(&driver_root, wwestern, "Wild Western (set 1)", "1982", TAITO, taitosj, wwestern, 6)
VORN_GAME(&driver_wwestern, wwester1, "Wild Western (set 2)", "1982", TAITO, taitosj, wwestern, 6)
VORN_GAME(&driver_root, frontlin, "Front Line", "1982", TAITO, taitosj_mcu, frontlin, 6)
VORN_GAME(&driver_root, elevator, "Elevator Action", "1983", TAITO, taitosj_mcu, elevator, 0)
VORN_GAME(&driver_elevator, elevatob, "Elevator Action (bootleg)", "1983", "bootleg", taitosj, elevator, 0)
VORN_GAME(&driver_root, tinstar, "The Tin Star", "1983", TAITO, taitosj_mcu, tinstar, 0)
VORN_GAME(&driver_root, waterski, "Water Ski", "1983", TAITO, taitosj, waterski, 6)
VORN_GAME(&driver_root, bioatack, "Bio Attack", "1983", "Taito Corporation (Fox Video Games license)", taitosj,
          bioatack, 6)
VORN_GAME(&driver_root, sfposeid, "Sea Fighter Poseidon", "1984", TAITO, taitosj_mcu, sfposeid, 0)
VORN_GAME(&driver_root, hwrace, "High Way Race", "1983", TAITO, taitosj, hwrace, 6)
VORN_GAME(&driver_root, kikstart, "Kick Start Wheelie King", "1984", TAITO, taitosj_mcu, junglek, GAME_BROKEN)

#undef VORN_GAME
