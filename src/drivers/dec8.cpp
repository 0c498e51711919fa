// Data East's 8-bit boards: a 6809 or HD6309 main CPU with 16 KB ROM banks
// at 0x4000, on four boards a second 6809 sharing RAM, palette and video
// with the first, the microcontroller link counting coins, and a 6502
// audio CPU with a YM2203 and a YM3812 or YM3526 (Captain Silver adds an
// ADPCM voice). The Real Ghostbusters board has a PROM palette, the others
// palette RAM.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/dec8.h"

#include "boardlogic/dec8.h"
#include "boardlogic/dec8mcu.h"
#include "boardvideo/dec8.h"
#include "boardvideo/pcktgal.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Read and write maps are separate tables, each closed by the empty row. Input ports are picked by
// handler number, not address: 0x3802 returns port 3 and 0x3A00 port 2, so reordering the ports in
// input_ports_cobracom would change what the game sees at these addresses.
const ReadRange cobracom_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x17FF, dec8_pf_r},
    {0x1800, 0x2FFF, MAP_RAM},
    {0x3000, 0x31FF, read_palette_ram_r},
    {0x3800, 0x3800, read_input_port_0_r},
    {0x3801, 0x3801, read_input_port_1_r},
    {0x3802, 0x3802, read_input_port_3_r},
    {0x3803, 0x3803, read_input_port_4_r},
    {0x3A00, 0x3A00, read_input_port_2_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The rows with pointers also publish RAM to the video code: videoram and spriteram get base and
// size (0x800 each) from here. They split the stretch 0x1800-0x2FFF, which the read map covers as
// one RAM row. The palette's 0x200 bytes at two bytes a colour give 256 colours, the number
// make_cobracom passes on.
const WriteRange cobracom_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x17FF, dec8_pf_w},
    {0x1800, 0x1FFF, MAP_RAM},
    {0x2000, 0x27FF, MAP_RAM, &videoram, &videoram_size},
    {0x2800, 0x2FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x31FF, palette_ram_xbgr_be_w, &palette_ram},
    {0x3200, 0x37FF, MAP_RAM},
    {0x3800, 0x381F, dec8_pf1_control_w},
    {0x3A00, 0x3A1F, dec8_pf2_control_w},
    {0x3C00, 0x3C00, dec8_bank_w},
    {0x3C02, 0x3C02, generic_spriteram_buffer_w},
    {0x3E00, 0x3E00, dec8_sound_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Port 4, the coin inputs, has no row: the program learns of coins through the two microcontroller
// reads at 0x3840 and 0x3860. Address 0x3820 therefore skips to port 5, the second set of
// switches.
const ReadRange ghostb_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x27FF, dec8_pf_r},
    {0x2800, 0x2DFF, MAP_RAM},
    {0x3000, 0x37FF, MAP_RAM},
    {0x3800, 0x3800, read_input_port_0_r},
    {0x3801, 0x3801, read_input_port_1_r},
    {0x3802, 0x3802, read_input_port_2_r},
    {0x3803, 0x3803, read_input_port_3_r},
    {0x3820, 0x3820, read_input_port_5_r},
    {0x3840, 0x3840, dec8_mcu_high_r},
    {0x3860, 0x3860, dec8_mcu_low_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// No row here triggers generic_spriteram_buffer_w and none writes a palette; make_ghostb
// accordingly sets a frame-end callback and a PROM palette. The row scroll area is published
// through ghostb_row_scroll, so its 0x200 bytes must stay a row of their own inside the
// surrounding RAM.
const WriteRange ghostb_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x17FF, MAP_RAM},
    {0x1800, 0x1FFF, MAP_RAM, &videoram, &videoram_size},
    {0x2000, 0x27FF, dec8_pf_w},
    {0x2800, 0x2BFF, MAP_RAM},
    {0x2C00, 0x2DFF, MAP_RAM, &ghostb_row_scroll},
    {0x2E00, 0x2FFF, MAP_RAM},
    {0x3000, 0x37FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3800, 0x3800, dec8_sound_w},
    {0x3820, 0x3827, dec8_pf2_control_log_w},
    {0x3830, 0x3833, dec8_pf2_scroll_w},
    {0x3840, 0x3840, ghostb_bank_w},
    {0x3860, 0x3861, ghostb_mcu_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The switches are read at 0x3800 and 0x3803, the players between them, so the port numbers run 2,
// 0, 1, 3. Port 4 holds the coin switch and has no address here. The palette has no read row
// either.
const ReadRange srdarwin_readmem[] = {
    {0x0000, 0x13FF, MAP_RAM},
    {0x1400, 0x17FF, srdarwin_bg_r},
    {0x2000, 0x2000, dec8_mcu_high_r},
    {0x2001, 0x2001, dec8_mcu_low_r},
    {0x3800, 0x3800, read_input_port_2_r},
    {0x3801, 0x3801, read_input_port_0_r},
    {0x3802, 0x3802, read_input_port_1_r},
    {0x3803, 0x3803, read_input_port_3_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The video RAM row's size is the sprite RAM's: the buffer copies 2 KB.
const WriteRange srdarwin_writemem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x0600, 0x07FF, MAP_RAM, &spriteram},
    {0x0800, 0x0FFF, MAP_RAM, &videoram, &spriteram_size},
    {0x1000, 0x13FF, MAP_RAM},
    {0x1400, 0x17FF, srdarwin_bg_w, &srdarwin_bgvideoram},
    {0x1800, 0x1801, srdarwin_mcu_w},
    {0x1802, 0x1802, srdarwin_mcu_clear_w},
    {0x1803, 0x1803, MAP_NOP},
    {0x1804, 0x1804, generic_spriteram_buffer_w},
    {0x1805, 0x1806, srdarwin_control_w},
    {0x2000, 0x2000, dec8_sound_w},
    {0x2001, 0x2001, srdarwin_flip_w},
    {0x2800, 0x288F, palette_ram_xbgr_lo_w, &palette_ram},
    {0x3000, 0x308F, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Rows common to gondo and garyoret. The palette is read back in two halves, low bytes at 0x2800
// and high bytes at 0x2C00, matching the two write handlers in GONDO_WRITE_HEAD.
#define GONDO_READ_HEAD                                                                           \
    {0x0000, 0x1FFF, MAP_RAM}, {0x2000, 0x27FF, dec8_pf_r}, {0x2800, 0x2BFF, read_palette_ram_r}, \
        {0x2C00, 0x2FFF, read_palette_ram_upper_r}, {0x3000, 0x37FF, MAP_RAM}
// Contains the closing empty row, so it has to be the last thing in a table; rows placed after it
// would lie beyond the end mark.
#define GONDO_READ_TAIL {0x4000, 0x7FFF, MAP_BANK1}, {0x8000, 0xFFFF, MAP_ROM}, {}

// Sticks and dials (ports 0, 1, 5 and 6) have no plain port rows: each player has a two-address
// handler instead. Coins, port 4, have no row. Buttons and starts are read in reverse order, port
// 3 at 0x380E and port 2 at 0x380F.
const ReadRange gondo_readmem[] = {
    GONDO_READ_HEAD,
    {0x3800, 0x3800, read_input_port_7_r},
    {0x3801, 0x3801, read_input_port_8_r},
    {0x380A, 0x380B, gondo_player_1_r},
    {0x380C, 0x380D, gondo_player_2_r},
    {0x380E, 0x380E, read_input_port_3_r},
    {0x380F, 0x380F, read_input_port_2_r},
    {0x3838, 0x3838, dec8_mcu_high_r},
    {0x3839, 0x3839, dec8_mcu_low_r},
    GONDO_READ_TAIL,
};

// Differs from gondo in the input rows and in the microcontroller reads, which sit two addresses
// higher at 0x383A. Player 2 (port 1) comes before player 1 (port 0), and the coin port 2 has no
// row.
const ReadRange garyoret_readmem[] = {
    GONDO_READ_HEAD,
    {0x3800, 0x3800, read_input_port_3_r},
    {0x3801, 0x3801, read_input_port_4_r},
    {0x3808, 0x3808, MAP_NOP},
    {0x380A, 0x380A, read_input_port_1_r},
    {0x380B, 0x380B, read_input_port_0_r},
    {0x383A, 0x383A, dec8_mcu_high_r},
    {0x383B, 0x383B, dec8_mcu_low_r},
    GONDO_READ_TAIL,
};

#undef GONDO_READ_HEAD
#undef GONDO_READ_TAIL

// Colour n has its low byte at 0x2800 + n and its high byte at 0x2C00 + n; 0x400 addresses in each
// half give the 1024 colours of make_gondo. Both base pointers are needed, as a colour is put
// together from the two arrays.
#define GONDO_WRITE_HEAD                                                                                          \
    {0x0000, 0x17FF, MAP_RAM}, {0x1800, 0x1FFF, MAP_RAM, &videoram, &videoram_size}, {0x2000, 0x27FF, dec8_pf_w}, \
        {0x2800, 0x2BFF, palette_ram_xbgr_lo_w, &palette_ram},                                                   \
        {0x2C00, 0x2FFF, palette_ram_xbgr_hi_w, &palette_ram_upper},                                             \
        {0x3000, 0x37FF, MAP_RAM, &spriteram, &spriteram_size}, {0x3810, 0x3810, dec8_sound_w},                  \
        {0x3818, 0x382F, gondo_scroll_w}, {0x3830, 0x3830, ghostb_bank_w}

// The link is written at 0x383A-0x383B but read back at 0x3838-0x3839, so the two directions must
// not be merged into one range.
const WriteRange gondo_writemem[] = {
    GONDO_WRITE_HEAD,
    {0x383A, 0x383B, gondo_mcu_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange garyoret_writemem[] = {
    GONDO_WRITE_HEAD,
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

#undef GONDO_WRITE_HEAD

// CPU 0's view. The 256 bytes at 0x0F00 are plain RAM in both CPUs' maps and so private to each,
// while the areas on both sides of them go through the shared handlers. That is why the low 8 KB
// needs three rows.
const ReadRange oscar_readmem[] = {
    {0x0000, 0x0EFF, dec8_share_r},
    {0x0F00, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, dec8_share2_r},
    {0x2000, 0x27FF, MAP_RAM},
    {0x2800, 0x2FFF, dec8_pf_r},
    {0x3000, 0x37FF, MAP_RAM},
    {0x3800, 0x3BFF, read_palette_ram_r},
    {0x3C00, 0x3C00, read_input_port_0_r},
    {0x3C01, 0x3C01, read_input_port_1_r},
    {0x3C02, 0x3C02, read_input_port_2_r},
    {0x3C03, 0x3C03, read_input_port_3_r},
    {0x3C04, 0x3C04, read_input_port_4_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// This map gives dec8_shared_ram and dec8_shared_ram_2 their memory; the second CPU's map names
// the same handlers without pointers and depends on these rows. The palette's 0x400 bytes at two
// bytes a colour give 512 colours, as make_oscar states.
const WriteRange oscar_writemem[] = {
    {0x0000, 0x0EFF, dec8_share_w, &dec8_shared_ram},
    {0x0F00, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, dec8_share2_w, &dec8_shared_ram_2},
    {0x2000, 0x27FF, MAP_RAM, &videoram, &videoram_size},
    {0x2800, 0x2FFF, dec8_pf_w},
    {0x3000, 0x37FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3800, 0x3BFF, palette_ram_xbgr_be_w, &palette_ram},
    {0x3C10, 0x3C13, dec8_pf2_scroll_w},
    {0x3C80, 0x3C80, generic_spriteram_buffer_w},
    {0x3D00, 0x3D00, dec8_bank_w},
    {0x3D80, 0x3D80, dec8_sound_cpu2_w},
    {0x3E00, 0x3E00, MAP_NOP},
    {0x3E80, 0x3E83, oscar_int_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The second CPU sees shared RAM, its private 256 bytes and ROM, with no video, palette or input
// rows. Its ROM is unbanked from 0x4000 up, so CPU 0 has to hand it whatever it needs through the
// shared areas.
const ReadRange oscar_sub_readmem[] = {
    {0x0000, 0x0EFF, dec8_share_r},
    {0x0F00, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, dec8_share2_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Both CPUs have the oscar_int_w row at 0x3E80-0x3E83, so either side can act on the interrupt
// lines. No base pointers appear, because oscar_writemem already sets them.
const WriteRange oscar_sub_writemem[] = {
    {0x0000, 0x0EFF, dec8_share_w},
    {0x0F00, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, dec8_share2_w},
    {0x3E80, 0x3E83, oscar_int_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The rows the two CPUs of lastmiss, shackled and csilver have in common.
#define TWIN_READ_HEAD                                                                                  \
    {0x0000, 0x0FFF, dec8_share_r}, {0x1000, 0x13FF, read_palette_ram_r},                                \
        {0x1400, 0x17FF, read_palette_ram_upper_r}
// Stops before the ROM rows and the end mark, unlike the gondo tail: CPU 0 continues with a bank
// at 0x4000 and CPU 1 with fixed ROM, so each table must add its own ROM rows and its own empty
// row.
#define TWIN_READ_TAIL                                                                                  \
    {0x3000, 0x37FF, dec8_share2_r}, {0x3800, 0x3FFF, dec8_pf_r}
// Ports 0 to 4 at consecutive addresses, for both CPUs of lastmiss and shackled. Captain Silver
// wires its inputs in another order and has separate rows.
#define TWIN_INPUTS_0_TO_4                                                                                   \
    {0x1800, 0x1800, read_input_port_0_r}, {0x1801, 0x1801, read_input_port_1_r},                             \
        {0x1802, 0x1802, read_input_port_2_r}, {0x1803, 0x1803, read_input_port_3_r},                         \
        {0x1804, 0x1804, read_input_port_4_r}

// CPU 0 owns the text and sprite RAM here, so 0x2000-0x2FFF is plain RAM, and it also holds the
// microcontroller reads. In shackled both belong to CPU 1.
const ReadRange lastmiss_readmem[] = {
    TWIN_READ_HEAD,
    TWIN_INPUTS_0_TO_4,
    {0x1806, 0x1806, dec8_mcu_high_r},
    {0x1807, 0x1807, dec8_mcu_low_r},
    {0x2000, 0x2FFF, MAP_RAM},
    TWIN_READ_TAIL,
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Gives the shared RAM, palette, text and sprite pointers for the whole machine. CPU 1's map
// reaches the same memory through handlers, so removing a pointer here would take the memory from
// both CPUs.
const WriteRange lastmiss_writemem[] = {
    {0x0000, 0x0FFF, dec8_share_w, &dec8_shared_ram},
    {0x1000, 0x13FF, palette_ram_xbgr_lo_w, &palette_ram},
    {0x1400, 0x17FF, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x1800, 0x1804, lastmiss_int_w},
    {0x1805, 0x1805, generic_spriteram_buffer_w},
    {0x1807, 0x1807, MAP_NOP},
    {0x1809, 0x1809, dec8_pf2_scroll_x_w},
    {0x180B, 0x180B, dec8_pf2_scroll_y_w},
    {0x180C, 0x180C, dec8_sound_cpu2_w},
    {0x180D, 0x180D, lastmiss_control_w},
    {0x180E, 0x180F, lastmiss_mcu_w},
    {0x2000, 0x27FF, MAP_RAM, &videoram, &videoram_size},
    {0x2800, 0x2FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x37FF, dec8_share2_w, &dec8_shared_ram_2},
    {0x3800, 0x3FFF, dec8_pf_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The range 0x2000-0x2FFF has no read row: in this game CPU 1 has only write handlers for text and
// sprite RAM.
const ReadRange lastmiss_sub_readmem[] = {
    TWIN_READ_HEAD,
    TWIN_INPUTS_0_TO_4,
    TWIN_READ_TAIL,
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// These rows carry no base pointers, since CPU 0's map supplies them for the shared RAM and the
// palette. Both CPUs get the interrupt row and the sprite buffer trigger, so either one can signal
// the other or start the sprite copy.
#define TWIN_SUB_WRITE_HEAD                                                                             \
    {0x0000, 0x0FFF, dec8_share_w}, {0x1000, 0x13FF, palette_ram_xbgr_lo_w},                           \
        {0x1400, 0x17FF, palette_ram_xbgr_hi_w}, {0x1800, 0x1804, lastmiss_int_w},                     \
        {0x1805, 0x1805, generic_spriteram_buffer_w}

// Text and sprite writes go through dec8_video_w and dec8_sprite_w rather than MAP_RAM. Plain RAM
// here would be CPU 1's own memory, and what it wrote would not reach the RAM that
// lastmiss_writemem publishes to the video code.
const WriteRange lastmiss_sub_writemem[] = {
    TWIN_SUB_WRITE_HEAD,
    {0x1807, 0x1807, MAP_NOP},
    {0x180C, 0x180C, dec8_sound_cpu2_w},
    {0x2000, 0x27FF, dec8_video_w},
    {0x2800, 0x2FFF, dec8_sprite_w},
    {0x3000, 0x37FF, dec8_share2_w},
    {0x3800, 0x3FFF, dec8_pf_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// CPU 0 reads text and sprite RAM through handlers because the memory is CPU 1's, the reverse of
// lastmiss. The microcontroller reads are absent here as well, being in CPU 1's map.
const ReadRange shackled_readmem[] = {
    TWIN_READ_HEAD,
    TWIN_INPUTS_0_TO_4,
    {0x2000, 0x27FF, dec8_video_r},
    {0x2800, 0x2FFF, dec8_sprite_r},
    TWIN_READ_TAIL,
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// CPU 0 of shackled and csilver reaches the text and sprite RAM that CPU 1 owns.
const WriteRange shackled_writemem[] = {
    {0x0000, 0x0FFF, dec8_share_w, &dec8_shared_ram},
    {0x1000, 0x13FF, palette_ram_xbgr_lo_w, &palette_ram},
    {0x1400, 0x17FF, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x1800, 0x1804, lastmiss_int_w},
    {0x1805, 0x1805, generic_spriteram_buffer_w},
    {0x1809, 0x1809, dec8_pf2_scroll_x_w},
    {0x180B, 0x180B, dec8_pf2_scroll_y_w},
    {0x180C, 0x180C, dec8_sound_cpu2_w},
    {0x180D, 0x180D, lastmiss_control_w},
    {0x2000, 0x27FF, dec8_video_w},
    {0x2800, 0x2FFF, dec8_sprite_w},
    {0x3000, 0x37FF, dec8_share2_w, &dec8_shared_ram_2},
    {0x3800, 0x3FFF, dec8_pf_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// CPU 1 has plain RAM at 0x2000-0x2FFF and the microcontroller reads. Its program is not banked,
// while CPU 0's is.
const ReadRange shackled_sub_readmem[] = {
    TWIN_READ_HEAD,
    TWIN_INPUTS_0_TO_4,
    {0x1806, 0x1806, dec8_mcu_high_r},
    {0x1807, 0x1807, dec8_mcu_low_r},
    {0x2000, 0x2FFF, MAP_RAM},
    TWIN_READ_TAIL,
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Video and sprite pointers are set in this CPU's map, the shared RAM and palette pointers in CPU
// 0's, so the machine needs both tables to be complete. Scroll and control rows are in both maps,
// and either CPU may write them.
const WriteRange shackled_sub_writemem[] = {
    TWIN_SUB_WRITE_HEAD,
    {0x1809, 0x1809, dec8_pf2_scroll_x_w},
    {0x180B, 0x180B, dec8_pf2_scroll_y_w},
    {0x180C, 0x180C, dec8_sound_cpu2_w},
    {0x180D, 0x180D, lastmiss_control_w},
    {0x180E, 0x180F, shackled_mcu_w},
    {0x2000, 0x27FF, MAP_RAM, &videoram, &videoram_size},
    {0x2800, 0x2FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x37FF, dec8_share2_w},
    {0x3800, 0x3FFF, dec8_pf_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The inputs both CPUs can read: coins, starts and vblank at 0x1803, then the second switch port
// before the first. The player ports are left to CPU 0's table.
#define CSILVER_INPUTS                                                                               \
    {0x1803, 0x1803, read_input_port_2_r}, {0x1804, 0x1804, read_input_port_4_r},                    \
        {0x1805, 0x1805, read_input_port_3_r}

// Player 2 is at 0x1800 and player 1 at 0x1801, the opposite of lastmiss and shackled. The
// microcontroller's two bytes are far apart, at 0x1C00 and 0x1E00. Text and sprite RAM belong to
// CPU 1, as in shackled, hence the handlers.
const ReadRange csilver_readmem[] = {
    TWIN_READ_HEAD,
    {0x1800, 0x1800, read_input_port_1_r},
    {0x1801, 0x1801, read_input_port_0_r},
    CSILVER_INPUTS,
    {0x1C00, 0x1C00, dec8_mcu_high_r},
    {0x1E00, 0x1E00, dec8_mcu_low_r},
    {0x2000, 0x27FF, dec8_video_r},
    {0x2800, 0x2FFF, dec8_sprite_r},
    TWIN_READ_TAIL,
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// An address can mean different things in each direction: reading 0x1805 gives input port 3,
// writing it copies the sprites. Bank selection at 0x180D has its own handler here, while CPU 1
// uses lastmiss_control_w at the same address.
const WriteRange csilver_writemem[] = {
    {0x0000, 0x0FFF, dec8_share_w, &dec8_shared_ram},
    {0x1000, 0x13FF, palette_ram_xbgr_lo_w, &palette_ram},
    {0x1400, 0x17FF, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x1800, 0x1804, lastmiss_int_w},
    {0x1805, 0x1805, generic_spriteram_buffer_w},
    {0x1807, 0x1807, MAP_NOP},
    {0x1808, 0x180B, dec8_pf2_scroll_w},
    {0x180C, 0x180C, dec8_sound_cpu2_w},
    {0x180D, 0x180D, csilver_bank_w},
    {0x180E, 0x180F, csilver_mcu_w},
    {0x2000, 0x27FF, dec8_video_w},
    {0x2800, 0x2FFF, dec8_sprite_w},
    {0x3000, 0x37FF, dec8_share2_w, &dec8_shared_ram_2},
    {0x3800, 0x3FFF, dec8_pf_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// No player ports and no microcontroller reads: CPU 0 has to pass those on through shared RAM. CPU
// 1 does see coins, starts, vblank and both switch ports.
const ReadRange csilver_sub_readmem[] = {
    TWIN_READ_HEAD,
    CSILVER_INPUTS,
    {0x2000, 0x2FFF, MAP_RAM},
    TWIN_READ_TAIL,
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Publishes the text and sprite RAM for the video code. The scroll registers have no row here,
// unlike in shackled's second CPU, so all scrolling is written by CPU 0.
const WriteRange csilver_sub_writemem[] = {
    TWIN_SUB_WRITE_HEAD,
    {0x180C, 0x180C, dec8_sound_cpu2_w},
    {0x180D, 0x180D, lastmiss_control_w},
    {0x2000, 0x27FF, MAP_RAM, &videoram, &videoram_size},
    {0x2800, 0x2FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x37FF, dec8_share2_w},
    {0x3800, 0x3FFF, dec8_pf_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

#undef CSILVER_INPUTS
#undef TWIN_SUB_WRITE_HEAD
#undef TWIN_INPUTS_0_TO_4
#undef TWIN_READ_TAIL
#undef TWIN_READ_HEAD

// For the boards with one main CPU. The RAM from address 0 is essential to a 6502, whose zero page
// and stack (0x0100-0x01FF) live there, and the ROM must reach 0xFFFF for its reset and interrupt
// vectors.
const ReadRange sound_readmem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Each FM chip has a register address port followed by a data port. The gondo and garyoret
// machines use this map with a YM3526, which is reached through the same YM3812 handlers.
const WriteRange sound_writemem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x2000, 0x2000, YM2203_address_0_w},
    {0x2001, 0x2001, YM2203_data_0_w},
    {0x4000, 0x4000, YM3812_address_0_w},
    {0x4001, 0x4001, YM3812_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The twin boards' audio map: the same RAM and ROM as above, but the sound latch is at 0x3000
// instead of 0x6000.
const ReadRange twin_sound_readmem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The FM chips sit at 0x0800 and 0x1000 rather than 0x2000 and 0x4000. A sound program for one of
// the two board types would write to unmapped addresses on the other, so the maps cannot be
// exchanged.
const WriteRange twin_sound_writemem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x0800, 0x0800, YM2203_address_0_w},
    {0x0801, 0x0801, YM2203_data_0_w},
    {0x1000, 0x1000, YM3812_address_0_w},
    {0x1001, 0x1001, YM3812_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Audio ROM is banked at 0x4000 through bank 3, since bank 1 is already the main CPU's window. RAM
// runs to 0x07FF, 0x200 bytes more than on the other boards, and reading 0x3400 has a side effect:
// it calls the ADPCM reset.
const ReadRange csilver_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x3400, 0x3400, csilver_adpcm_reset_r},
    {0x4000, 0x7FFF, MAP_BANK3},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The FM ports match the other twin boards. ADPCM bytes go to 0x1800, and the ROM they come from
// is chosen by writing 0x2000, which moves the window at 0x4000.
const WriteRange csilver_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0800, YM2203_address_0_w},
    {0x0801, 0x0801, YM2203_data_0_w},
    {0x1000, 0x1000, YM3812_address_0_w},
    {0x1001, 0x1001, YM3812_data_0_w},
    {0x1800, 0x1800, csilver_adpcm_data_w},
    {0x2000, 0x2000, csilver_sound_bank_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// 8 x 8 text: the planes' byte offsets, x offsets 0-7.
constexpr GraphicsLayout make_text(int planes, const uint32_t (&offsets)[3]) {
    // Fields not set here keep the defaults of GraphicsLayout. The sizes below must agree with the
    // region: 1024 characters of 8 bytes are 0x2000 bytes for each plane, so text3's planes, the
    // highest at 0x6000, end exactly at 0x8000.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = planes;
    // Layout offsets count bits, the arguments count bytes: 0x4000 becomes bit 0x20000. Only the
    // first planes entries are read, so the third value of text2_planes has no effect.
    for (int p = 0; p < planes; p++) l.planeoffset[p] = offsets[p] * 8;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    // Eight rows of eight bits: the next character starts 8 bytes on, within each plane.
    l.charincrement = 64;
    return l;
}

// Super Real Darwin's text: two planes in the nibbles of a byte, the left
// four pixels 0x2000 bytes on.
constexpr GraphicsLayout make_darwintext() {
    // Both planes come from one byte, so the plane offsets 0 and 4 are bits, not multiples of 8 as
    // in make_text.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Fills both halves in one pass. Pixel 5 of the top row has x offset 1, so its planes are bits
    // 1 and 5 of byte 0; pixel 1 has the same bits of byte 0x2000. That distance equals 1024
    // characters of 8 bytes, so the halves lie end to end.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = 0x2000 * 8 + i, l.xoffset[4 + i] = i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// 16 x 16 with the planes at the given byte offsets; the columns' two halves
// 16 bytes apart (right half first), or mirrored as ghostb stores them.
constexpr GraphicsLayout make_tiles(uint32_t total, int planes, const uint32_t (&offsets)[4], bool ghostb) {
    // One tile takes 32 bytes in each plane. The 4096 tiles of the usual layout therefore fill
    // 0x20000 bytes a plane and 0x80000 for four; ghostb's 2048 tiles fill 0x10000 a plane and
    // 0x40000 in all, the sizes of their ROM regions.
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = planes;
    // Copies just the planes in use: darwinsprites has three, and the fourth value in its array is
    // padding.
    for (int p = 0; p < planes; p++) l.planeoffset[p] = offsets[p] * 8;
    for (uint32_t i = 0; i < 8; i++) {
        // Left half. Normally columns 0 to 7 are bits 128 to 135, the second 16 bytes; for ghostb
        // they are bits 7 down to 0 of the first byte, so the pixels run backwards.
        l.xoffset[i] = ghostb ? 7 - i : 128 + i;
        // Right half. Column 8 is bit 0 in the usual layout and bit 135 for ghostb, whose column
        // 15 is bit 128.
        l.xoffset[8 + i] = ghostb ? 135 - i : i;
    }
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // Two halves of 16 rows by 8 bits, 256 bits or 32 bytes.
    l.charincrement = 256;
    return l;
}

// Super Real Darwin's tiles: four planes in nibbles, each 16-pixel row from
// four groups of four pixels.
constexpr GraphicsLayout make_darwintiles() {
    // A set has 256 tiles of 32 bytes, 0x2000 bytes for each half of the data. Together with the
    // 0x8000 distance between plane pairs this limits one layout to 256 tiles, so
    // srdarwin_gfxdecodeinfo applies it four times, 0x10000 apart.
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    // Already in bits, unlike the byte offsets passed to make_tiles: two planes 0x8000 bytes on
    // and two at the start, each pair in the two nibbles of one byte.
    const uint32_t planes[4] = {0x8000 * 8, 0x8000 * 8 + 4, 0, 4};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // Start of each group of four columns. Column 6 is group 1, pixel 2, so bit 0x2000 * 8 + 2;
    // column 13 is group 3, pixel 1, so bit 0x2000 * 8 + 129. The 128 steps over the 16 one-byte
    // rows of the left half.
    const uint32_t groups[4] = {0, 0x2000 * 8, 128, 0x2000 * 8 + 128};
    for (uint32_t g = 0; g < 4; g++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * g + i] = groups[g] + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

// Byte offsets of the planes. The arrays have a fixed length because the layout builders take them
// by reference to an array of that size; spare places are filled with 0.
constexpr uint32_t text2_planes[3] = {0x4000, 0, 0};
constexpr uint32_t text3_planes[3] = {0x6000, 0x4000, 0x2000};
constexpr uint32_t oscartext_planes[3] = {0x3000, 0x2000, 0x1000};
constexpr uint32_t tile_planes[4] = {0x60000, 0x40000, 0x20000, 0};
// Not in descending order as in tile_planes: the order of this array is the order of the colour
// bits, so sorting it would scramble the colours without moving a pixel.
constexpr uint32_t ghostb_planes[4] = {0x20000, 0, 0x30000, 0x10000};
constexpr uint32_t darwinsprite_planes[4] = {0x10000, 0x20000, 0, 0};
constexpr GraphicsLayout text2 = make_text(2, text2_planes);
constexpr GraphicsLayout text3 = make_text(3, text3_planes);
constexpr GraphicsLayout oscartext = make_text(3, oscartext_planes);
constexpr GraphicsLayout darwintext = make_darwintext();
constexpr GraphicsLayout tiles = make_tiles(4096, 4, tile_planes, false);
constexpr GraphicsLayout ghostbtiles = make_tiles(2048, 4, ghostb_planes, true);
constexpr GraphicsLayout darwinsprites = make_tiles(2048, 3, darwinsprite_planes, false);
constexpr GraphicsLayout darwintiles = make_darwintiles();

// The last two numbers are the first colour and the count of colour codes. Text uses 8 codes of 4
// colours, 0 to 31; each 16-colour tile set takes 64: GFX2 64-127, GFX4 128-191 and GFX3 192-255,
// which ends the palette of 256.
const GraphicsDecodeEntry cobracom_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text2, 0, 8},
    {MEMREGION_GFX2, 0, &tiles, 64, 4},
    {MEMREGION_GFX3, 0, &tiles, 192, 4},
    {MEMREGION_GFX4, 0, &tiles, 128, 4},
    {},
};

// Text has 4 codes of 8 colours, 0 to 31. GFX2 covers 256-511 and GFX3 512-767. The third region
// needs its own layout because its planes and pixel order differ.
const GraphicsDecodeEntry ghostb_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text3, 0, 4},
    {MEMREGION_GFX2, 0, &tiles, 256, 16},
    {MEMREGION_GFX3, 0, &ghostbtiles, 512, 16},
    {},
};

// Tiles use 8 codes of 16 colours, 0-127, and text 4 codes of 4, 128-143, the end of the 144
// colours. Sprites have 8 colours to a code and cover 64-127, the same entries as tile codes 4 to
// 7. Entries 2 to 5 are one tile bank each, so drawing code must choose the entry as well as the
// tile.
const GraphicsDecodeEntry srdarwin_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &darwintext, 128, 4},
    {MEMREGION_GFX2, 0, &darwinsprites, 64, 8},
    {MEMREGION_GFX3, 0x00000, &darwintiles, 0, 8},
    {MEMREGION_GFX3, 0x10000, &darwintiles, 0, 8},
    {MEMREGION_GFX3, 0x20000, &darwintiles, 0, 8},
    {MEMREGION_GFX3, 0x30000, &darwintiles, 0, 8},
    {},
};

// Text takes 16 codes of 8 colours, 0-127. GFX2 has twice the usual number of codes, 32 of 16
// colours, and so reaches from 256 to 767, where GFX3 begins.
const GraphicsDecodeEntry gondo_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text3, 0, 16},
    {MEMREGION_GFX2, 0, &tiles, 256, 32},
    {MEMREGION_GFX3, 0, &tiles, 768, 16},
    {},
};

// The palette is half as large as on the other twin boards, so the ranges are packed differently:
// GFX2 0-255, text 256-319 and GFX3 384-511.
const GraphicsDecodeEntry oscar_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &oscartext, 256, 8},
    {MEMREGION_GFX2, 0, &tiles, 0, 16},
    {MEMREGION_GFX3, 0, &tiles, 384, 8},
    {},
};

// Shared by lastmiss, shackled and csilver. GFX2 covers 256-511 and GFX3 768-1023, so a change to
// a start colour affects all three games.
const GraphicsDecodeEntry lastmiss_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text3, 0, 4},
    {MEMREGION_GFX2, 0, &tiles, 256, 16},
    {MEMREGION_GFX3, 0, &tiles, 768, 16},
    {},
};

// The YM2203 has the audio CPU's clock, 1.5 MHz, and is the same on all nine machines. The
// interrupt of the audio CPU is tied to the second FM chip below.
const YM2203Config dec8_ym2203 = {{1, 1500000, {(20 << 16) | 23}, {}, {}, {}, {}}, {nullptr}};
const YM3812Config dec8_ym3812 = {1, 3000000, {35}, {dec8_sound_irq}};
// Same values as the YM3812's; the chip type is chosen by the SoundSlot that points here, not by
// this structure.
const YM3812Config dec8_ym3526 = {1, 3000000, {35}, {dec8_sound_irq}};
// On twin boards the audio processor is CPU 2, not CPU 1, so the chip needs a different interrupt
// callback. Using dec8_ym3526 there would aim the interrupt at the second main CPU.
const YM3812Config dec8_ym3526_cpu2 = {1, 3000000, {35}, {dec8_sound_irq_cpu2}};
// The S48 setting divides the clock by 48: 384000 / 48 is 8000 samples a second. At 4 bits a
// sample, one data byte lasts two samples, so the program has to supply about 4000 bytes a second.
const MSM5205Config csilver_msm5205 = {1, 384000, {csilver_adpcm_vclk}, {MSM5205_S48_4B}, {88}};

// A null vblank means that the CPU gets no interrupt from the frame timing. lastmiss and shackled
// pass null for both CPUs, oscar for its second and csilver for its first.
constexpr CpuSlot main_cpu(uint32_t type, int32_t clock, const ReadRange* r, const WriteRange* w,
                           InterruptGenerator vblank) {
    // The interrupt count follows from the pointer, 1 or 0, so a null handler is not paired with a
    // count that would ask for it to be called.
    return CpuSlot{type, clock, r, w, nullptr, nullptr, vblank, vblank ? 1 : 0, nullptr, 0, nullptr};
}

// No frame interrupt: the timing comes from the FM chip's callback. The audio flag marks the CPU
// as one that serves sound alone.
constexpr CpuSlot audio_cpu(const ReadRange* r, const WriteRange* w) {
    return CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1500000, r, w, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr};
}

// What the nine machines share: 58 frames a second, the screen, the audio
// 6502 and the YM2203, the playfield video.
constexpr MachineDescription make_machine(const GraphicsDecodeEntry* gfx, int colours,
                                          void (*update)(Bitmap*, int32_t)) {
    // The caller must still fill in the CPUs and sound slot 1, and may replace any field
    // afterwards, since the description is returned by value.
    MachineDescription m;
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    // Enough for boards with a single main CPU; make_twin raises it.
    m.cpu_slices_per_frame = 1;
    m.init_machine = dec8_init_machine;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = gfx;
    m.total_colors = colours;
    // The colour table is as long as the palette, so the start colours in the decode tables can be
    // read directly as palette entries.
    m.color_table_len = colours;
    // Buffered sprite RAM provides the copy that generic_spriteram_buffer_w fills. The second flag
    // says that colours change while running, which make_ghostb takes back.
    m.video_attributes = VIDEO_BUFFERED_SPRITE_RAM | VIDEO_MODIFIES_PALETTE;
    m.vh_start = dec8_video_start;
    m.vh_stop = dec8_video_stop;
    m.vh_update = update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &dec8_ym2203};
    return m;
}

// The main CPU takes one NMI a frame. Audio is CPU 1, which is what dec8_ym3812's callback relies
// on.
constexpr MachineDescription make_cobracom() {
    MachineDescription m = make_machine(cobracom_gfxdecodeinfo, 256, cobracom_draw_screen);
    m.cpu[0] = main_cpu(CPU_M6809, 2000000, cobracom_readmem, cobracom_writemem, interrupt_gen_nmi);
    m.cpu[1] = audio_cpu(sound_readmem, sound_writemem);
    m.sound[1] = SoundSlot{SOUND_YM3812, &dec8_ym3812};
    return m;
}

// Sets the PROM palette, the frame-end callback and its own vblank handler, as ghostb's hardware
// differs from cobracom in all three.
constexpr MachineDescription make_ghostb() {
    MachineDescription m = make_machine(ghostb_gfxdecodeinfo, 1024, ghostb_draw_screen);
    m.cpu[0] = main_cpu(CPU_HD6309, 3000000, ghostb_readmem, ghostb_writemem, ghostb_interrupt);
    m.cpu[1] = audio_cpu(sound_readmem, sound_writemem);
    m.vh_init_palette = ghostb_palette_from_prom;
    // A plain assignment, to drop VIDEO_MODIFIES_PALETTE: the colours are computed once from the
    // PROMs and the map has no palette writes.
    m.video_attributes = VIDEO_BUFFERED_SPRITE_RAM;
    // Set on the ghostb and gondo machines, whose maps have no row for generic_spriteram_buffer_w;
    // on the others the program starts the sprite copy itself.
    m.vh_eof_callback = dec8_end_of_frame;
    m.sound[1] = SoundSlot{SOUND_YM3812, &dec8_ym3812};
    return m;
}

// 144 colours, matching the 0x90 addresses of each palette half in srdarwin_writemem.
constexpr MachineDescription make_srdarwin() {
    MachineDescription m = make_machine(srdarwin_gfxdecodeinfo, 144, srdarwin_draw_screen);
    m.cpu[0] = main_cpu(CPU_M6809, 2000000, srdarwin_readmem, srdarwin_writemem, interrupt_gen_nmi);
    m.cpu[1] = audio_cpu(sound_readmem, sound_writemem);
    m.vh_start = srdarwin_video_start;
    // The shared stop function belongs with dec8_video_start. As this machine starts its video
    // with a function of its own, both have to be replaced together.
    m.vh_stop = nullptr;
    m.sound[1] = SoundSlot{SOUND_YM3812, &dec8_ym3812};
    return m;
}

// gondo and garyoret differ in their two memory maps and their screen update; everything else,
// including the vblank handler and the colour layout, must suit both.
constexpr MachineDescription make_gondo(const ReadRange* r, const WriteRange* w, void (*update)(Bitmap*, int32_t)) {
    MachineDescription m = make_machine(gondo_gfxdecodeinfo, 1024, update);
    m.cpu[0] = main_cpu(CPU_HD6309, 3000000, r, w, gondo_interrupt);
    m.cpu[1] = audio_cpu(sound_readmem, sound_writemem);
    m.vh_eof_callback = dec8_end_of_frame;
    m.sound[1] = SoundSlot{SOUND_YM3526, &dec8_ym3526};
    return m;
}

// Two main CPUs and the audio CPU as CPU 2.
constexpr MachineDescription make_twin(const GraphicsDecodeEntry* gfx, int colours, CpuSlot cpu0, CpuSlot cpu1,
                                       int slices, void (*update)(Bitmap*, int32_t)) {
    // Takes complete CPU slots because the two main CPUs differ in maps and interrupts from game
    // to game.
    MachineDescription m = make_machine(gfx, colours, update);
    m.cpu[0] = cpu0;
    m.cpu[1] = cpu1;
    m.cpu[2] = audio_cpu(twin_sound_readmem, twin_sound_writemem);
    // The CPUs wait on each other through shared RAM and interrupts, so they must be switched
    // often. At 2 MHz and 58 frames a second a CPU has about 34480 cycles a frame: 200 slices give
    // turns of about 172 cycles, 40 slices about 862. Too few slices can make one CPU miss what
    // the other sends.
    m.cpu_slices_per_frame = slices;
    m.sound[1] = SoundSlot{SOUND_YM3526, &dec8_ym3526_cpu2};
    return m;
}

// Only CPU 0 gets a vblank handler. CPU 1 depends on the interrupt writes at 0x3E80-0x3E83.
constexpr MachineDescription make_oscar() {
    return make_twin(oscar_gfxdecodeinfo, 512,
                     main_cpu(CPU_HD6309, 2000000, oscar_readmem, oscar_writemem, oscar_interrupt),
                     main_cpu(CPU_HD6309, 2000000, oscar_sub_readmem, oscar_sub_writemem, nullptr), 40,
                     oscar_draw_screen);
}

// Neither CPU has a frame interrupt. Both can read the vblank bit in port 2 and signal through
// lastmiss_int_w, and the machine has the finest slicing of the four twin boards, 200.
constexpr MachineDescription make_lastmiss() {
    return make_twin(lastmiss_gfxdecodeinfo, 1024,
                     main_cpu(CPU_M6809, 2000000, lastmiss_readmem, lastmiss_writemem, nullptr),
                     main_cpu(CPU_M6809, 2000000, lastmiss_sub_readmem, lastmiss_sub_writemem, nullptr), 200,
                     lastmiss_draw_screen);
}

// Differs from lastmiss in its maps and in running 80 slices; graphics, colours and screen update
// are the same.
constexpr MachineDescription make_shackled() {
    return make_twin(lastmiss_gfxdecodeinfo, 1024,
                     main_cpu(CPU_M6809, 2000000, shackled_readmem, shackled_writemem, nullptr),
                     main_cpu(CPU_M6809, 2000000, shackled_sub_readmem, shackled_sub_writemem, nullptr), 80,
                     lastmiss_draw_screen);
}

// Here the second CPU has the frame NMI, and the first has no frame interrupt.
constexpr MachineDescription make_csilver() {
    MachineDescription m = make_twin(
        lastmiss_gfxdecodeinfo, 1024, main_cpu(CPU_M6809, 2000000, csilver_readmem, csilver_writemem, nullptr),
        main_cpu(CPU_M6809, 2000000, csilver_sub_readmem, csilver_sub_writemem, interrupt_gen_nmi), 60,
        lastmiss_draw_screen);
    // Overwrites the audio slot made by make_twin, whose map has neither the ADPCM ports nor the
    // ROM bank. This must come after the call.
    m.cpu[2] = audio_cpu(csilver_sound_readmem, csilver_sound_writemem);
    m.init_machine = csilver_init_machine;
    // Added to the shared flags, not assigned, so that sprite buffering and the changing palette
    // stay in force.
    m.video_attributes |= VIDEO_DRAW_AT_VBLANK_END;
    m.sound[2] = SoundSlot{SOUND_MSM5205, &csilver_msm5205};
    return m;
}

using namespace port_templates;

// Covers no bits of its own; it carries the settings of a dial and goes directly after that dial's
// row, as in input_ports_gondo.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// Mask and default are equal, so an unconnected bit reads 1, the same as a released switch.
#define SPARE(m) bit(m, m, IPT_UNKNOWN)
// A switch that is on when its bit is 0. The default d is m for Off or 0 for On: OFF_ON(0x10,
// 0x00, name) starts switched on.
#define OFF_ON(m, d, name) label(m, d, name), choice(m, "Off"), choice(0x00, "On")
// Opposite sense to OFF_ON: the set bit means On. lastmiss has its demo sound switch the other way
// round and uses OFF_ON for it.
#define DEMO_SOUNDS label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On")
#define FLIP_SCREEN label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On")
// The default is a parameter because srdarwin starts as a cocktail table, 0x80, while the others
// using this macro start upright.
#define CABINET(d) label(0x80, d, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail")
// The values do not rise with difficulty: both bits set is Normal, and 0x04 is Easy while 0x08 is
// Hard.
#define DIFFICULTY                                                                                        \
    label(0x0C, 0x0C, "Difficulty"), choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"), \
        choice(0x00, "Hardest")
// The argument names the setting with both bits clear, which differs by game: "28" in srdarwin,
// "Infinite" in gondo, oscar and csilver.
#define LIVES_1_3_5(last)                                                                                  \
    label(0x03, 0x03, "Lives"), choice(0x01, "1"), choice(0x03, "3"), choice(0x02, "5"), choice(0x00, last)
#define LIVES_3_4_5                                                                                         \
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "Infinite")
// A set bit allows continuing. gondo has the reverse meaning for this bit and therefore writes its
// rows out.
#define CONTINUE(name) label(0x10, 0x10, name), choice(0x00, "No"), choice(0x10, "Yes")
// The default, all bits of m set, is one coin for one credit. The other values have to be given
// already shifted: Coin B, with mask 0x0C, uses 0x00, 0x04 and 0x08 where Coin A uses 0x00, 0x01
// and 0x02.
#define COINS(name, m, a, b, c)                                                                         \
    label(m, m, name), choice(a, "3 Coins/1 Credit"), choice(b, "2 Coins/1 Credit"), choice(m, "1 Coin/1 Credit"), \
        choice(c, "1 Coin/2 Credits")
// Active low: the bits rest at 1 and a pressed direction clears its own. srdarwin has its
// directions in another order and lists them itself.
#define DIRECTIONS(p)                                                                                      \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | p), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | p)
#define BUTTONS_2(p) bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p)

#define DEC8_PLAYER(p) PORT_START, DIRECTIONS(p), BUTTONS_2(p), SPARE(0x40), SPARE(0x80)

// Ends in the middle of port 5, after the lives and difficulty bits. The table using it has to go
// on with bits 0x10 to 0x80 at once; a PORT_START there would put them in a port 6 that the memory
// map does not read.
#define GHOSTB_COMMON                                                                                         \
    DEC8_PLAYER(IPF_PLAYER1), DEC8_PLAYER(IPF_PLAYER2), DEC8_PLAYER(IPF_PLAYER3), PORT_START,                \
        bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_START3),               \
        bit(0x08, 0x00, IPT_VBLANK), label(0x10, 0x00, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"), \
        label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),                            \
        label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),                            \
        label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"), PORT_START,                   \
        bit(0x01, 0x01, IPT_COIN4), bit(0x02, 0x02, IPT_COIN3), bit(0x04, 0x04, IPT_COIN2),                   \
        bit(0x08, 0x08, IPT_COIN1), PORT_START, label(0x03, 0x03, "Lives"), choice(0x01, "1"),              \
        choice(0x03, "3"), choice(0x02, "5"), choice(0x00, "Infinite"), label(0x0C, 0x0C, "Difficulty"),      \
        choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"), choice(0x00, "Hardest")

// lastmiss, shackled, csilver: coins, starts and vblank.
#define TWIN_PORT_2                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_START1),         \
        bit(0x08, 0x08, IPT_START2), SPARE(0x10), SPARE(0x20), SPARE(0x40), bit(0x80, 0x00, IPT_VBLANK)
// Bits 5 to 7, all starting Off, so that together they read 0xE0.
#define THREE_UNKNOWN OFF_ON(0x20, 0x20, "Unknown"), OFF_ON(0x40, 0x40, "Unknown"), OFF_ON(0x80, 0x80, "Unknown")
#define SHACKLED_PLAYER(p) PORT_START, DIRECTIONS(p), BUTTONS_2(p), SPARE(0x40), SPARE(0x80)

}  // namespace

// A port's number is its place among the PORT_START rows, so these five are 0 to 4 as
// cobracom_readmem expects. The vblank bit rests at 1 here, whereas on the other boards its
// default is 0.
const InputPortTemplate input_ports_cobracom[] = {
    PORT_START, DIRECTIONS(IPF_PLAYER1), BUTTONS_2(IPF_PLAYER1), SPARE(0x40), bit(0x80, 0x80, IPT_START1),
    PORT_START, DIRECTIONS(IPF_PLAYER2), BUTTONS_2(IPF_PLAYER2), SPARE(0x40), bit(0x80, 0x80, IPT_START2),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), SPARE(0x08),
    SPARE(0x10), SPARE(0x20), SPARE(0x40), bit(0x80, 0x80, IPT_VBLANK),
    PORT_START, COINS("Coin A", 0x03, 0x00, 0x01, 0x02), COINS("Coin B", 0x0C, 0x00, 0x04, 0x08),
    OFF_ON(0x10, 0x00, "Unknown"), DEMO_SOUNDS, FLIP_SCREEN, CABINET(0x00),
    PORT_START, LIVES_3_4_5, DIFFICULTY, CONTINUE("Allow Continue"), OFF_ON(0x20, 0x00, "Unknown"),
    OFF_ON(0x40, 0x00, "Unknown"), OFF_ON(0x80, 0x00, "Unknown"),
    LIST_END,
};

// Continues port 5 with the upper switches. Scene Time takes two bits, and its values do not rise
// evenly: 0x30 is the default 5.00 and 0x20 the longest time.
const InputPortTemplate input_ports_ghostb[] = {
    GHOSTB_COMMON,
    label(0x30, 0x30, "Scene Time"),
    choice(0x00, "4.00"),
    choice(0x10, "4.30"),
    choice(0x30, "5.00"),
    choice(0x20, "6.00"),
    label(0x40, 0x00, "Allow Continue"),
    choice(0x40, "No"),
    choice(0x00, "Yes"),
    label(0x80, 0x80, "Beam Energy Pickup"),
    choice(0x00, "Up 1.5%"),
    choice(0x80, "Normal"),
    LIST_END,
};

// Same hardware as ghostb, but the upper half of port 5 has other meanings: bit 0x10 alone instead
// of the two-bit Scene Time, and Freeze in place of the energy setting.
const InputPortTemplate input_ports_meikyuh[] = {
    GHOSTB_COMMON,
    label(0x10, 0x00, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x00, "Allow Continue"),
    choice(0x40, "No"),
    choice(0x00, "Yes"),
    label(0x80, 0x80, "Freeze"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

// Both start buttons are in player 1's port and vblank is in player 2's. Port 4 has only the coin
// bit; the program gets at it through the microcontroller.
const InputPortTemplate input_ports_srdarwin[] = {
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT), bit(0x02, 0x02, IPT_JOYSTICK_LEFT),
    bit(0x04, 0x04, IPT_JOYSTICK_UP), bit(0x08, 0x08, IPT_JOYSTICK_DOWN), BUTTONS_2(IPF_PLAYER1),
    bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    BUTTONS_2(IPF_PLAYER2), bit(0x40, 0x00, IPT_VBLANK), SPARE(0x80),
    PORT_START, SPARE(0x01), SPARE(0x02), SPARE(0x04), SPARE(0x08), OFF_ON(0x10, 0x00, "Unused"), DEMO_SOUNDS,
    FLIP_SCREEN, CABINET(0x80),
    PORT_START, LIVES_1_3_5("28"), DIFFICULTY, OFF_ON(0x10, 0x00, "Unknown"), OFF_ON(0x20, 0x00, "Unknown"),
    OFF_ON(0x40, 0x00, "Unknown"), label(0x80, 0x80, "Continues"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START, bit(0x01, 0x01, IPT_COIN1),
    LIST_END,
};

// Nine ports. The four buttons share port 2, and each dial fills a whole port, its position being
// an 8-bit number. The dials' analog rows must stay next to them. Ports 7 and 8 are the switches.
const InputPortTemplate input_ports_gondo[] = {
    PORT_START, DIRECTIONS(IPF_PLAYER1),
    PORT_START, DIRECTIONS(IPF_PLAYER2),
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_BUTTON2), bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_BUTTON2 | IPF_PLAYER2), SPARE(0x10), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), SPARE(0x04), SPARE(0x08), SPARE(0x10),
    SPARE(0x20), SPARE(0x40), bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | IPF_PLAYER1), analog(25, 10),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | IPF_PLAYER2), analog(25, 10),
    PORT_START, OFF_ON(0x10, 0x10, "Unknown"), DEMO_SOUNDS, FLIP_SCREEN, OFF_ON(0x80, 0x00, "Unknown"),
    PORT_START, LIVES_1_3_5("Infinite"), DIFFICULTY, label(0x10, 0x10, "Allow Continue"), choice(0x10, "No"),
    choice(0x00, "Yes"), THREE_UNKNOWN,
    LIST_END,
};

// "Demo Freeze Mode" and "Demo Sounds" share their switch.
const InputPortTemplate input_ports_oscar[] = {
    PORT_START, DIRECTIONS(IPF_PLAYER1), BUTTONS_2(IPF_PLAYER1), bit(0x40, 0x40, IPT_BUTTON3),
    bit(0x80, 0x80, IPT_START1),
    PORT_START, DIRECTIONS(IPF_PLAYER2), BUTTONS_2(IPF_PLAYER2), bit(0x40, 0x40, IPT_BUTTON3 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_START2),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), SPARE(0x08),
    SPARE(0x10), SPARE(0x20), SPARE(0x40), bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, label(0x03, 0x03, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"), label(0x0C, 0x0C, "Coin B"),
    choice(0x00, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"),
    choice(0x04, "1 Coin/3 Credits"), label(0x20, 0x20, "Demo Freeze Mode"), choice(0x20, "Off"), choice(0x00, "On"),
    DEMO_SOUNDS, FLIP_SCREEN, CABINET(0x00),
    PORT_START, LIVES_1_3_5("Infinite"), DIFFICULTY, label(0x30, 0x30, "Bonus Life"), choice(0x30, "Every 40000"),
    choice(0x20, "Every 60000"), choice(0x10, "Every 90000"), choice(0x00, "50000 only"), OFF_ON(0x40, 0x00, "Unknown"),
    label(0x80, 0x80, "Allow Continue"), choice(0x00, "No"), choice(0x80, "Yes"),
    LIST_END,
};

// The switch ports have no coin settings in their low bits; the lower four bits of port 3 are left
// undefined.
const InputPortTemplate input_ports_lastmiss[] = {
    PORT_START, DIRECTIONS(IPF_PLAYER1), BUTTONS_2(IPF_PLAYER1), bit(0x40, 0x40, IPT_BUTTON3), SPARE(0x80),
    PORT_START, DIRECTIONS(IPF_PLAYER2), BUTTONS_2(IPF_PLAYER2), bit(0x40, 0x40, IPT_BUTTON3 | IPF_PLAYER2),
    SPARE(0x80),
    TWIN_PORT_2,
    PORT_START, OFF_ON(0x10, 0x00, "Demo Sounds"), OFF_ON(0x20, 0x00, "Unknown"), OFF_ON(0x40, 0x40, "Invulnerability"),
    label(0x80, 0x00, "Cabinet?"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START, LIVES_3_4_5, DIFFICULTY, CONTINUE("Allow Continue?"), THREE_UNKNOWN,
    LIST_END,
};

// Two buttons a player, where lastmiss has three. The rest follows the shared port order, so
// TWIN_INPUTS_0_TO_4 suits both games.
const InputPortTemplate input_ports_shackled[] = {
    SHACKLED_PLAYER(IPF_PLAYER1), SHACKLED_PLAYER(IPF_PLAYER2), TWIN_PORT_2,
    PORT_START, OFF_ON(0x10, 0x10, "Unknown"), DEMO_SOUNDS, FLIP_SCREEN, OFF_ON(0x80, 0x80, "Freeze"),
    PORT_START, LIVES_3_4_5, DIFFICULTY, CONTINUE("Allow Continue"), THREE_UNKNOWN,
    LIST_END,
};

// The ports are listed in the same order as in shackled; the different wiring is handled by the
// addresses in csilver_readmem.
const InputPortTemplate input_ports_csilver[] = {
    SHACKLED_PLAYER(IPF_PLAYER1), SHACKLED_PLAYER(IPF_PLAYER2), TWIN_PORT_2,
    PORT_START, OFF_ON(0x10, 0x00, "Unknown"), DEMO_SOUNDS, FLIP_SCREEN, CABINET(0x00),
    PORT_START, LIVES_1_3_5("Infinite"), DIFFICULTY, CONTINUE("Allow Continue"), THREE_UNKNOWN,
    LIST_END,
};

// Both start buttons are in port 0 and vblank in port 1, because the map has no port just for
// them. Lives use a single bit, leaving 0x02 free, so the two-bit lives macros do not fit.
const InputPortTemplate input_ports_garyoret[] = {
    PORT_START, DIRECTIONS(IPF_PLAYER1), BUTTONS_2(IPF_PLAYER1), bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),
    PORT_START, DIRECTIONS(IPF_PLAYER2), BUTTONS_2(IPF_PLAYER2), SPARE(0x40), bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2),
    PORT_START, OFF_ON(0x10, 0x10, "Unused"), DEMO_SOUNDS, FLIP_SCREEN, OFF_ON(0x80, 0x80, "Unused"),
    PORT_START, label(0x01, 0x01, "Lives"), choice(0x01, "3"), choice(0x00, "5"), OFF_ON(0x02, 0x02, "Unused"),
    DIFFICULTY, OFF_ON(0x10, 0x10, "Unused"), OFF_ON(0x20, 0x20, "Unused"), OFF_ON(0x40, 0x40, "Unused"),
    OFF_ON(0x80, 0x80, "Unused"),
    LIST_END,
};

MachineDescription machine_cobracom = make_cobracom();
MachineDescription machine_ghostb = make_ghostb();
MachineDescription machine_srdarwin = make_srdarwin();
MachineDescription machine_gondo = make_gondo(gondo_readmem, gondo_writemem, gondo_draw_screen);
// Shares make_gondo with the line above, so a change there alters both machines.
MachineDescription machine_garyoret = make_gondo(garyoret_readmem, garyoret_writemem, garyoret_draw_screen);
MachineDescription machine_oscar = make_oscar();
MachineDescription machine_lastmiss = make_lastmiss();
MachineDescription machine_shackled = make_shackled();
MachineDescription machine_csilver = make_csilver();

namespace {

// Main program: a 0x8000 file at 0x8000 and the banks from 0x10000 to the end.
#define MAIN_ROMS(g, size)                                                 \
    ROM_REGION(size, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x08000, 0x8000, 0), \
        ROM_LOAD(g ".81.1", 0x10000, size - 0x10000, 0)
// The 0x8000 bytes go to the upper half of a 64 KB region, where the audio maps have ROM. The
// region is a parameter because audio is CPU 1 on some boards and CPU 2 on others.
#define AUDIO_ROMS(g, region) ROM_REGION(0x10000, region), ROM_LOAD(g ".82.0", 0x8000, 0x8000, 0)
// The second CPU's file of 0xC000 bytes fills 0x4000-0xFFFF, its unbanked ROM range, and audio
// moves to the third CPU region.
#define SUB_AND_AUDIO_ROMS(g)                                                                            \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x4000, 0xC000, 0),                        \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD(g ".83.0", 0x8000, 0x8000, 0)
// Disposable: the region is needed until the characters have been decoded at start-up. The same
// holds for the tile regions.
#define TEXT_ROMS(g) ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0)
#define TILE_ROMS(g)                                                                                     \
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x80000, 0),   \
        ROM_REGION(0x80000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x80000, 0)

// The main region of 0x30000 leaves 0x20000 after 0x10000, eight banks of 0x4000. Names are formed
// by joining string literals, "cobracom" and ".81.0", so g must be a literal and not a variable.
#define COBRACOM_ROMS(g)                                                                                 \
    MAIN_ROMS(g, 0x30000), AUDIO_ROMS(g, MEMREGION_CPU2), TEXT_ROMS(g), TILE_ROMS(g),                   \
        ROM_REGION(0x80000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD(g ".8c.0", 0x00000, 0x80000, 0), \
        ROM_LIST_END()

// The size is a parameter, as ghostb has 16 banks (0x50000) and meikyuh 12 (0x40000). The third
// graphics region is half the usual size, to suit ghostbtiles, and the colour PROMs are two parts
// of 0x400 bytes, one byte in each for 1024 colours.
#define GHOSTB_ROMS(g, size)                                                                                    \
    MAIN_ROMS(g, size), AUDIO_ROMS(g, MEMREGION_CPU2), TEXT_ROMS(g),                                            \
        ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x80000, 0),      \
        ROM_REGION(0x40000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x40000, 0),      \
        ROM_REGION(0x0800, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0400, 0),                            \
        ROM_LOAD(g ".91.1", 0x0400, 0x0400, 0), ROM_LIST_END()

// The first file's halves go to 0x20000 and 0x8000.
#define SRDARWIN_ROMS(g)                                                                                        \
    ROM_REGION(0x28000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x20000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000), \
        ROM_LOAD(g ".81.1", 0x10000, 0x10000, 0), AUDIO_ROMS(g, MEMREGION_CPU2), TEXT_ROMS(g),                  \
        ROM_REGION(0x30000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x30000, 0),      \
        ROM_REGION(0x40000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x40000, 0),      \
        ROM_LIST_END()

// For gondo, makyosen and garyoret. garyoret's 0x58000 gives 18 banks, the other two have 12.
#define ONE_CPU_ROMS(g, size) \
    MAIN_ROMS(g, size), AUDIO_ROMS(g, MEMREGION_CPU2), TEXT_ROMS(g), TILE_ROMS(g), ROM_LIST_END()
// The bank space depends on the size: 0x20000 gives oscar and lastmiss 4 banks, 0x48000 gives
// shackled 14.
#define TWIN_ROMS(g, size) MAIN_ROMS(g, size), SUB_AND_AUDIO_ROMS(g), TEXT_ROMS(g), TILE_ROMS(g), ROM_LIST_END()

// Captain Silver's audio region holds two banks from 0x10000.
#define CSILVER_ROMS(g)                                                                                         \
    MAIN_ROMS(g, 0x48000), ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x4000, 0xC000, 0),        \
        ROM_REGION(0x18000, MEMREGION_CPU3), ROM_LOAD(g ".83.0", 0x8000, 0x8000, 0),                            \
        ROM_LOAD(g ".83.1", 0x10000, 0x8000, 0), TEXT_ROMS(g), TILE_ROMS(g), ROM_LIST_END()

const RomModule rom_cobracom[] = {COBRACOM_ROMS("cobracom")};
const RomModule rom_cobracmj[] = {COBRACOM_ROMS("cobracmj")};
const RomModule rom_ghostb[] = {GHOSTB_ROMS("ghostb", 0x50000)};
const RomModule rom_ghostb3[] = {GHOSTB_ROMS("ghostb3", 0x50000)};
// Smaller than ghostb's main region by 0x10000, four banks, because its second program file is
// shorter.
const RomModule rom_meikyuh[] = {GHOSTB_ROMS("meikyuh", 0x40000)};
const RomModule rom_srdarwin[] = {SRDARWIN_ROMS("srdarwin")};
const RomModule rom_gondo[] = {ONE_CPU_ROMS("gondo", 0x40000)};
const RomModule rom_makyosen[] = {ONE_CPU_ROMS("makyosen", 0x40000)};
const RomModule rom_oscar[] = {TWIN_ROMS("oscar", 0x20000)};
const RomModule rom_oscarj[] = {TWIN_ROMS("oscarj", 0x20000)};
const RomModule rom_lastmiss[] = {TWIN_ROMS("lastmiss", 0x20000)};
const RomModule rom_lastmss2[] = {TWIN_ROMS("lastmss2", 0x20000)};
const RomModule rom_shackled[] = {TWIN_ROMS("shackled", 0x48000)};
const RomModule rom_breywood[] = {TWIN_ROMS("breywood", 0x48000)};
const RomModule rom_csilver[] = {CSILVER_ROMS("csilver")};
const RomModule rom_garyoret[] = {ONE_CPU_ROMS("garyoret", 0x58000)};

#undef CSILVER_ROMS
#undef TWIN_ROMS
#undef ONE_CPU_ROMS
#undef SRDARWIN_ROMS
#undef GHOSTB_ROMS
#undef COBRACOM_ROMS
#undef TILE_ROMS
#undef TEXT_ROMS
#undef SUB_AND_AUDIO_ROMS
#undef AUDIO_ROMS
#undef MAIN_ROMS

// Flips vertically and swaps the axes, for the games with an upright monitor.
constexpr uint32_t ORIENTATION_6 = ORIENTATION_FLIP_Y | ORIENTATION_SWAP_XY;

}  // namespace

// Builds the entry's name, its ROM table and its input table from the bare words, so a set called
// x needs a rom_x. A const object would be local to this source file without extern, and the game
// list could not refer to it. The parent must be declared before the line that uses its address.
#define DEC8_ENTRY(name, parent, description, year, maker, machine, inputs, init, flags)                   \
    extern const GameEntry driver_##name = {"dec8",   parent,          #name, description, year, maker, \
                                            &machine, input_ports_##inputs, init, rom_##name, flags}

DEC8_ENTRY(cobracom, &driver_root, "Cobra-Command (World revision 5)", "1988", "Data East Corporation",
           machine_cobracom, cobracom, nullptr, GAME_NO_COCKTAIL_FLIP);
// A variant of cobracom: same machine and inputs, different ROM files. The parent pointer ties the
// two together.
DEC8_ENTRY(cobracmj, &driver_cobracom, "Cobra-Command (Japan)", "1988", "Data East Corporation", machine_cobracom,
           cobracom, nullptr, GAME_NO_COCKTAIL_FLIP);
// One of the three entries with an init function; the others pass null and need no extra set-up
// before running.
DEC8_ENTRY(ghostb, &driver_root, "The Real Ghostbusters (US 2 Players)", "1987", "Data East USA", machine_ghostb,
           ghostb, ghostb_game_init, GAME_NO_COCKTAIL_FLIP);
DEC8_ENTRY(ghostb3, &driver_ghostb, "The Real Ghostbusters (US 3 Players)", "1987", "Data East USA", machine_ghostb,
           ghostb, ghostb_game_init, GAME_NO_COCKTAIL_FLIP);
// Has its own init function and inputs although it runs on the ghostb machine.
DEC8_ENTRY(meikyuh, &driver_ghostb, "Meikyuu Hunter G (Japan)", "1987", "Data East Corporation", machine_ghostb,
           meikyuh, meikyuh_game_init, GAME_NO_COCKTAIL_FLIP);
// The one entry without GAME_NO_COCKTAIL_FLIP; its write map has a flip register at 0x2001.
DEC8_ENTRY(srdarwin, &driver_root, "Super Real Darwin (Japan)", "1987", "Data East Corporation", machine_srdarwin,
           srdarwin, nullptr, ORIENTATION_6);
DEC8_ENTRY(gondo, &driver_root, "Gondomania (US)", "1987", "Data East USA", machine_gondo, gondo, nullptr,
           ORIENTATION_6 | GAME_NO_COCKTAIL_FLIP);
// Uses gondo's inputs and machine unchanged, including the dials.
DEC8_ENTRY(makyosen, &driver_gondo, "Makyou Senshi (Japan)", "1987", "Data East Corporation", machine_gondo, gondo,
           nullptr, ORIENTATION_6 | GAME_NO_COCKTAIL_FLIP);
DEC8_ENTRY(oscar, &driver_root, "Psycho-Nics Oscar (US)", "1988", "Data East USA", machine_oscar, oscar, nullptr,
           GAME_NO_COCKTAIL_FLIP);
DEC8_ENTRY(oscarj, &driver_oscar, "Psycho-Nics Oscar (Japan)", "1987", "Data East Corporation", machine_oscar, oscar,
           nullptr, GAME_NO_COCKTAIL_FLIP);
DEC8_ENTRY(lastmiss, &driver_root, "Last Mission (US revision 6)", "1986", "Data East USA", machine_lastmiss, lastmiss,
           nullptr, ORIENTATION_6 | GAME_NO_COCKTAIL_FLIP);
DEC8_ENTRY(lastmss2, &driver_lastmiss, "Last Mission (US revision 5)", "1986", "Data East USA", machine_lastmiss,
           lastmiss, nullptr, ORIENTATION_6 | GAME_NO_COCKTAIL_FLIP);
DEC8_ENTRY(shackled, &driver_root, "Shackled (US)", "1986", "Data East USA", machine_shackled, shackled, nullptr,
           GAME_NO_COCKTAIL_FLIP);
// Its inputs are named shackled, while the ROM table comes from its own name: the two need not
// match.
DEC8_ENTRY(breywood, &driver_shackled, "Breywood (Japan revision 2)", "1986", "Data East Corporation",
           machine_shackled, shackled, nullptr, GAME_NO_COCKTAIL_FLIP);
DEC8_ENTRY(csilver, &driver_root, "Captain Silver (Japan)", "1987", "Data East Corporation", machine_csilver, csilver,
           nullptr, GAME_NO_COCKTAIL_FLIP);
// An independent game, not a variant of gondo, although both machines come from make_gondo. It has
// no rotated screen, so the orientation flag is left out.
DEC8_ENTRY(garyoret, &driver_root, "Garyo Retsuden (Japan)", "1987", "Data East Corporation", machine_garyoret,
           garyoret, nullptr, GAME_NO_COCKTAIL_FLIP);

#undef DEC8_ENTRY
