// The Galaxian board family: a Z80 at 3.072 MHz taking an NMI (on some boards
// an IRQ) every frame, the Galaxian video, and either the discrete Galaxian
// sound board, an AY-3-8910, or a second Z80 driving an AY-3-8910 or a DAC.
// Game entries, machine descriptions, memory and port maps, graphics layouts,
// ROM lists, input ports and the small board handlers (coin lock, sound
// commands, the Zig Zag bank swap and AY latch, the King & Balloon speech
// interface).
//
// Only galaxian comes with a ROM list. The other entries are listed but
// refuse to start with a message. The inits of checkman, checkmaj, mooncrst
// and moonqsr are not described and are left out; scramblb's reads of
// 0x8102 and 0x8202 and Jump Bug's reads of 0xB000-0xBFFF are not described
// either and read as unmapped memory. Those entries are flagged not working.
#include "drivers/galaxian.h"

#include <cstdio>

#include "boardsound/galaxian.h"
#include "boardvideo/galaxian.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/galaxian_layouts.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Set by writes to 0xB003 and tested by kingball_port0_r; any non-zero value changes what port 0
// returns.
int32_t kingball_speech_switch = 0;
// Built from two separate writes: bit 0 comes from 0xB000 and bit 1 from 0xB002. The second write
// also sends the byte to the sound CPU.
int32_t kingball_sound_byte = 0;
// Holds the byte that the next write to 0x4801 or 0x4803 hands to the AY-3-8910.
int32_t zigzag_ay_latch = 0;

namespace {

// ---------------------------------------------------------------------------
// Board handlers

void galaxian_lamps_w(uint32_t offset, uint32_t data) { host_led_set(static_cast<int32_t>(offset), data & 1); }

// Bit 0 = 1 releases the coin lock.
void galaxian_coin_lock_w(uint32_t offset, uint32_t data) { coin_slot_lock_all_w(offset, (data ^ 1) & 0xFF); }

// The coin lock is installed at start rather than listed in galaxian_writemem, because other
// machines share that map: on Pisces the same address selects a graphics bank, and others leave it
// unmapped.
void galaxian_machine_start() { install_new_write_handler(0, 0x6002, 0x6002, galaxian_coin_lock_w); }

uint32_t galapx_ff_r(uint32_t) { return 0xFF; }

// The new handler covers 0x7800, where galaxian_readmem has the watchdog, so on this machine a
// read there returns 0xFF and no longer reaches watchdog_kick_r. The coin lock is still wanted,
// hence the call to the common start.
void galapx_machine_start() {
    install_new_read_handler(0, 0x7800, 0x78FF, galapx_ff_r);
    galaxian_machine_start();
}

// Normally this is plain port 0. With the speech switch set, the Speech DIP in bit 7 is returned
// in bit 6 and all other bits read 0: a port value of 0x81 gives 0x40, which hides the coin input
// in bit 0.
uint32_t kingball_port0_r(uint32_t) {
    const uint32_t port = read_input_port(0);
    return kingball_speech_switch ? (port & 0x80) >> 1 : port;
}

// Replaces the plain port read that mooncrst_readmem has at 0xA000, since this machine borrows
// that map.
void kingball_machine_start() { install_new_read_handler(0, 0xA000, 0xA000, kingball_port0_r); }

void kingball_speech_switch_w(uint32_t, uint32_t data) { kingball_speech_switch = static_cast<int32_t>(data); }

// Stores the low bit and sends nothing: the sound CPU sees it once kingball_sound_w runs, so the
// game must write 0xB000 before 0xB002.
void kingball_speech_latch_w(uint32_t, uint32_t data) {
    kingball_sound_byte = (kingball_sound_byte & ~1) | static_cast<int32_t>(data);
    logerror("kingball_sample latch: %02x (%02x)\n", data, kingball_sound_byte);
}

// Adds bit 1 to the stored byte and passes the result on. With 1 latched at 0xB000 and then 1
// written here, the byte is 1 | 2 = 3 and the latch receives 0xF3.
void kingball_sound_w(uint32_t, uint32_t data) {
    kingball_sound_byte = (kingball_sound_byte & ~2) | static_cast<int32_t>(data << 1);
    logerror("kingball_sample play: %02x (%02x)\n", data, kingball_sound_byte);
    // No interrupt is raised with the command. The sound CPU finds it by reading port 0, and its
    // own IRQ comes once a frame. The upper four bits are forced to 1.
    write_sound_latch1_w(0, static_cast<uint32_t>(kingball_sound_byte | 0xF0));
}

// The sound CPU produces speech by writing one sample after another here; the mask keeps the value
// within the DAC's 8 bits.
void kingball_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }

void checkman_sound_command_w(uint32_t, uint32_t data) {
    // The latch must be filled before the NMI is raised, or the sound CPU could wake up and read
    // the previous command.
    write_sound_latch1_w(0, data);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

// The value is carried by the address, not the data: a write of anything to 0x4938 latches 0x38.
// Nothing reaches the sound chip yet.
void zigzag_ay_latch_w(uint32_t offset, uint32_t) { zigzag_ay_latch = static_cast<int32_t>(offset & 0xFF); }
// To set register 7 to 0x38 the game writes to 0x4907, then 0x4803 to select the register, then
// 0x4938, and last 0x4801 to store the value. The data written at 0x4801 and 0x4803 is ignored;
// the latch supplies the byte.
void zigzag_ay_data_w(uint32_t, uint32_t) { AY8910_data_0_w(0, static_cast<uint32_t>(zigzag_ay_latch)); }
void zigzag_ay_address_w(uint32_t, uint32_t) { AY8910_address_0_w(0, static_cast<uint32_t>(zigzag_ay_latch)); }

// Any non-zero value exchanges the two 4 KB halves of 0x2000-0x3FFF.
void zigzag_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // Both banks point up to 0x4000 into the program ROM, so a region that is absent or shorter
    // leaves the banks as they are instead of pointing past its end.
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x4000) return;
    // The two banks must be switched together, so that both halves stay visible at any time. After
    // a write of 1, a read of 0x2010 comes from ROM offset 0x3010 and a read of 0x3010 from
    // 0x2010.
    set_memory_bank(1, rom + ((data & 0xFF) ? 0x3000 : 0x2000));
    set_memory_bank(2, rom + ((data & 0xFF) ? 0x2000 : 0x3000));
}

// ---------------------------------------------------------------------------
// Maps

const ReadRange galaxian_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x5000, 0x53FF, MAP_RAM},
    {0x5400, 0x57FF, generic_videoram_r},
    {0x5800, 0x5FFF, MAP_RAM},
    {0x6000, 0x6000, read_input_port_0_r},
    {0x6800, 0x6800, read_input_port_1_r},
    {0x7000, 0x7000, read_input_port_2_r},
    {0x7800, 0x7800, watchdog_kick_r},
    {},
};

// Video RAM is written at 0x5000 and can be read there or at 0x5400. The object RAM at 0x5800 is
// split into 0x40 bytes of column attributes, 0x20 of sprites and 0x20 of bullets, and the
// pointers tell the video code where each part lies. Address 0x6002 is left open for handlers
// installed at start.
const WriteRange galaxian_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x5000, 0x53FF, generic_videoram_w, &videoram, &videoram_size},
    {0x5800, 0x583F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x5840, 0x585F, MAP_RAM, &spriteram, &spriteram_size},
    {0x5860, 0x587F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x5880, 0x58FF, MAP_RAM},
    {0x6000, 0x6001, galaxian_lamps_w},
    {0x6004, 0x6007, galaxian_lfo_w},
    {0x6800, 0x6802, galaxian_background_w},
    {0x6803, 0x6803, galaxian_noise_w},
    {0x6805, 0x6805, galaxian_shoot_w},
    {0x6806, 0x6807, galaxian_tone_volume_w},
    {0x7001, 0x7001, irq_enable_latch_w},
    {0x7004, 0x7004, galaxian_stars_w},
    {0x7006, 0x7006, galaxian_flip_x_w},
    {0x7007, 0x7007, galaxian_flip_y_w},
    {0x7800, 0x7800, galaxian_tone_pitch_w},
    {},
};

// The galaxian_readmem layout moved up by 0x4000: RAM at 0x8000, video at 0x9000 and inputs from
// 0xA000. Work RAM is half as long, 0x400 bytes.
const ReadRange mooncrst_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9400, 0x97FF, generic_videoram_r},
    {0x9800, 0x9FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, watchdog_kick_r},
    {},
};

// Besides the shift by 0x4000, two things differ from galaxian_writemem: 0xA000-0xA002 set the
// graphics extend bits in place of the lamps, and the interrupt enable answers at 0xB000 as well
// as 0xB001.
const WriteRange mooncrst_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x983F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x9840, 0x985F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9860, 0x987F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x9880, 0x98FF, MAP_RAM},
    {0xA000, 0xA002, mooncrst_gfx_extend_w},
    {0xA004, 0xA007, galaxian_lfo_w},
    {0xA800, 0xA802, galaxian_background_w},
    {0xA803, 0xA803, galaxian_noise_w},
    {0xA805, 0xA805, galaxian_shoot_w},
    {0xA806, 0xA807, galaxian_tone_volume_w},
    {0xB000, 0xB001, irq_enable_latch_w},
    {0xB004, 0xB004, galaxian_stars_w},
    {0xB006, 0xB006, galaxian_flip_x_w},
    {0xB007, 0xB007, galaxian_flip_y_w},
    {0xB800, 0xB800, galaxian_tone_pitch_w},
    {},
};

// Checkman sends its sound commands through an I/O port, so it can keep the Moon Cresta memory map
// unchanged.
const PortWriteRange checkman_writeport[] = {
    {0x00, 0x00, checkman_sound_command_w},
    {},
};

// Follows mooncrst_writemem, but 0xB000, 0xB002 and 0xB003 go to the speech interface, so the
// interrupt enable must stay at 0xB001 alone. The graphics extend bits are ignored and no star
// control is mapped.
const WriteRange kingball_writemem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x983F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x9840, 0x985F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9860, 0x987F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x9880, 0x98FF, MAP_RAM},
    {0xA000, 0xA003, MAP_NOP},
    {0xA004, 0xA007, galaxian_lfo_w},
    {0xA800, 0xA802, galaxian_background_w},
    {0xA803, 0xA803, galaxian_noise_w},
    {0xA805, 0xA805, galaxian_shoot_w},
    {0xA806, 0xA807, galaxian_tone_volume_w},
    {0xB000, 0xB000, kingball_speech_latch_w},
    {0xB001, 0xB001, irq_enable_latch_w},
    {0xB002, 0xB002, kingball_sound_w},
    {0xB003, 0xB003, kingball_speech_switch_w},
    {0xB006, 0xB006, galaxian_flip_x_w},
    {0xB007, 0xB007, galaxian_flip_y_w},
    {0xB800, 0xB800, galaxian_tone_pitch_w},
    {},
};

// 0x2000-0x3FFF is read through two 4 KB banks that zigzag_bank_w exchanges, so code and data
// there depend on the last write to 0x7002.
const ReadRange zigzag_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x2FFF, MAP_BANK1},
    {0x3000, 0x3FFF, MAP_BANK2},
    {0x4000, 0x47FF, MAP_RAM},
    {0x5000, 0x5FFF, MAP_RAM},
    {0x6000, 0x6000, read_input_port_0_r},
    {0x6800, 0x6800, read_input_port_1_r},
    {0x7000, 0x7000, read_input_port_2_r},
    {0x7800, 0x7800, watchdog_kick_r},
    {},
};

// The sprite area is 0x40 bytes and takes in the part that other boards use for bullets, so no
// bullet pointer is set. Writes to 0x4900-0x49FF load the AY latch; 0x4801 and 0x4803 then pass it
// on.
const WriteRange zigzag_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x4800, MAP_NOP},
    {0x4801, 0x4801, zigzag_ay_data_w},
    {0x4803, 0x4803, zigzag_ay_address_w},
    {0x4900, 0x49FF, zigzag_ay_latch_w},
    {0x4A00, 0x4A00, MAP_NOP},
    {0x5000, 0x53FF, generic_videoram_w, &videoram, &videoram_size},
    {0x5800, 0x583F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x5840, 0x587F, MAP_RAM, &spriteram, &spriteram_size},
    {0x7001, 0x7001, irq_enable_latch_w},
    {0x7002, 0x7002, zigzag_bank_w},
    {0x7006, 0x7006, galaxian_flip_x_w},
    {0x7007, 0x7007, galaxian_flip_y_w},
    {},
};

// Video RAM at 0x4800-0x4BFF is read as part of one RAM range that begins at 0x4000.
const ReadRange scramblb_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x5000, 0x507F, MAP_RAM},
    {0x6000, 0x6000, read_input_port_0_r},
    {0x6800, 0x6800, read_input_port_1_r},
    {0x7000, 0x7000, read_input_port_2_r},
    {0x7800, 0x7800, watchdog_kick_r},
    {},
};

// Video RAM moves to 0x4800 and object RAM to 0x5000, while the sound and control registers keep
// their Galaxian addresses. 0x7003 is added to switch the background gradient.
const WriteRange scramblb_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x4BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x5000, 0x503F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x5040, 0x505F, MAP_RAM, &spriteram, &spriteram_size},
    {0x5060, 0x507F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x5080, 0x50FF, MAP_RAM},
    {0x6000, 0x6001, MAP_NOP},
    {0x6004, 0x6007, galaxian_lfo_w},
    {0x6800, 0x6802, galaxian_background_w},
    {0x6803, 0x6803, galaxian_noise_w},
    {0x6805, 0x6805, galaxian_shoot_w},
    {0x6806, 0x6807, galaxian_tone_volume_w},
    {0x7001, 0x7001, irq_enable_latch_w},
    {0x7002, 0x7002, coin_meter_w},
    {0x7003, 0x7003, galaxian_gradient_enable_w},
    {0x7004, 0x7004, galaxian_stars_w},
    {0x7006, 0x7006, galaxian_flip_x_w},
    {0x7007, 0x7007, galaxian_flip_y_w},
    {0x7800, 0x7800, galaxian_tone_pitch_w},
    {},
};

// Program ROM comes in two pieces, 0x0000-0x3FFF and 0x8000-0xAFFF, and 16 bytes at the very top
// of the address space are RAM.
const ReadRange jumpbug_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x4C00, 0x4FFF, generic_videoram_r},
    {0x5000, 0x507F, MAP_RAM},
    {0x6000, 0x6000, read_input_port_0_r},
    {0x6800, 0x6800, read_input_port_1_r},
    {0x7000, 0x7000, read_input_port_2_r},
    {0x8000, 0xAFFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_RAM},
    {},
};

// 0x4C00 is a second window on video RAM and uses the same handler; the pointer and size are
// passed once, with the range at 0x4800. The AY-3-8910 takes data at 0x5800 and the register
// number at 0x5900.
const WriteRange jumpbug_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x4BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x4C00, 0x4FFF, generic_videoram_w},
    {0x5000, 0x503F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x5040, 0x505F, MAP_RAM, &spriteram, &spriteram_size},
    {0x5060, 0x507F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x5080, 0x50FF, MAP_RAM},
    {0x5800, 0x5800, AY8910_data_0_w},
    {0x5900, 0x5900, AY8910_address_0_w},
    {0x6002, 0x6006, jumpbug_gfx_bank_w},
    {0x7001, 0x7001, irq_enable_latch_w},
    {0x7002, 0x7002, coin_meter_w},
    {0x7004, 0x7004, galaxian_stars_w},
    {0x7006, 0x7006, galaxian_flip_x_w},
    {0x7007, 0x7007, galaxian_flip_y_w},
    {0x8000, 0xAFFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_RAM},
    {},
};

// The discrete sound registers are gone. 0x7800, the tone pitch on Galaxian, sends a command to
// the sound CPU, while a read of that address still kicks the watchdog through galaxian_readmem.
const WriteRange checkmaj_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x5000, 0x53FF, generic_videoram_w, &videoram, &videoram_size},
    {0x5800, 0x583F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x5840, 0x585F, MAP_RAM, &spriteram, &spriteram_size},
    {0x5860, 0x587F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x5880, 0x58FF, MAP_RAM},
    {0x7001, 0x7001, irq_enable_latch_w},
    {0x7006, 0x7006, galaxian_flip_x_w},
    {0x7007, 0x7007, galaxian_flip_y_w},
    {0x7800, 0x7800, checkman_sound_command_w},
    {},
};

// The audio CPUs.
const ReadRange checkman_sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {},
};
const WriteRange checkman_sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {},
};
// The command is read from port 3 after the NMI raised by checkman_sound_command_w.
const PortReadRange checkman_sound_readport[] = {
    {0x03, 0x03, read_sound_latch1_r},
    {0x06, 0x06, AY8910_data_0_r},
    {},
};
// The register number goes to port 4 before its value goes to port 5; reading port 6 returns the
// selected register.
const PortWriteRange checkman_sound_writeport[] = {
    {0x04, 0x04, AY8910_address_0_w},
    {0x05, 0x05, AY8910_data_0_w},
    {},
};

// This CPU has no direct entry for the sound latch. It reads the AY-3-8910 at 0xA002, and the chip
// fetches the latch through the read handler given in checkmaj_ay8910.
const ReadRange checkmaj_sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x8000, 0x81FF, MAP_RAM},
    {0xA002, 0xA002, AY8910_data_0_r},
    {},
};
const WriteRange checkmaj_sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x8000, 0x81FF, MAP_RAM},
    {0xA000, 0xA000, AY8910_address_0_w},
    {0xA001, 0xA001, AY8910_data_0_w},
    {},
};

// No RAM is mapped, so the program has to keep its state in registers.
const ReadRange kingball_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {},
};
const WriteRange kingball_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {},
};
const PortReadRange kingball_sound_readport[] = {
    {0x00, 0x00, read_sound_latch1_r},
    {},
};
// Port 0 has two meanings: reading returns the command from kingball_sound_w, writing sends a
// sample to the DAC.
const PortWriteRange kingball_sound_writeport[] = {
    {0x00, 0x00, kingball_dac_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

using namespace galaxian_layouts;

// 3 x 1 bullet, every pixel from bit 2.
constexpr GraphicsLayout make_galaxian_bullet_layout() {
    GraphicsLayout l;
    l.width = 3;
    l.height = 1;
    l.total = 1;
    l.planes = 1;
    // All three columns sample the same bit, so the bullet comes out as three equal pixels.
    for (int i = 0; i < 3; i++) l.xoffset[i] = 2;
    l.charincrement = 8;
    return l;
}

// The count and the second plane's offset are given as half of the region, so they follow the ROM
// size. For the 0x1000-byte region of rom_galaxian the second plane begins at byte 0x800, leaving
// 0x800 / 8 = 256 characters.
constexpr GraphicsLayout galaxian_charlayout = make_char_layout(gfx_fraction(1, 2), 2, 0, gfx_fraction(1, 2));
// Sprites are cut from the same bytes as the characters, which is why both layouts take the same
// fractions.
constexpr GraphicsLayout galaxian_spritelayout = make_sprite_layout(gfx_fraction(1, 2), 2, 0, gfx_fraction(1, 2));
// Fixed numbers are needed because characters and sprites have separate 0x1000-byte parts here: a
// plane is 256 characters x 64 bits = 16384 bits, and the second one starts right after it. A
// fraction of the whole region would point into the sprites.
constexpr GraphicsLayout pacmanbl_charlayout = make_char_layout(256, 2, 0, 16384);
constexpr GraphicsLayout pacmanbl_spritelayout = make_sprite_layout(64, 2, 0, 16384);
constexpr GraphicsLayout galaxian_bulletlayout = make_galaxian_bullet_layout();
constexpr GraphicsLayout scramble_bulletlayout = make_bullet_layout(false, 0, 0);
constexpr GraphicsLayout galaxian_gradientlayout = make_gradient_layout();

// Characters and sprites share colour table entries 0-31, 8 codes of 4. Bullets have 2 codes of 2
// entries at 32-35, and the gradient begins at 36. The entry numbers must agree with the sum in
// color_table_len.
const GraphicsDecodeEntry galaxian_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &galaxian_charlayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX1), 0, &galaxian_spritelayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX1), 0, &galaxian_bulletlayout, 32, 2},
    {0, 0, &galaxian_gradientlayout, 36, 1},
    {},
};

// Unlike the common table, sprites start at 0x1000, behind the characters, instead of being cut
// from the same data.
const GraphicsDecodeEntry pacmanbl_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &pacmanbl_charlayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX1), 0x1000, &pacmanbl_spritelayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX1), 0, &galaxian_bulletlayout, 32, 2},
    {0, 0, &galaxian_gradientlayout, 36, 1},
    {},
};

// Bullets use one colour code, entries 32 and 33, but the gradient stays at 36, so the colour
// table length of the base machine still fits.
const GraphicsDecodeEntry scramble_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &galaxian_charlayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX1), 0, &galaxian_spritelayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX1), 0, &scramble_bulletlayout, 32, 1},
    {0, 0, &galaxian_gradientlayout, 36, 1},
    {},
};

// ---------------------------------------------------------------------------
// Sound

const AY8910Config ay_1789750 = {1, 1789750, {50}, {}, {}, {}, {}};
// The first handler list connects the sound latch to the chip's port input; that is how the
// Checkman (Japan) sound CPU receives its commands.
const AY8910Config checkmaj_ay8910 = {1, 1620000, {50}, {read_sound_latch1_r}, {}, {}, {}};
const DACConfig kingball_dac = {1, {100}};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_galaxian_machine() {
    // This is the base that the other machines below copy, directly or through one another. A
    // change here reaches all of them unless they set the same field again.
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, galaxian_readmem, galaxian_writemem, nullptr, nullptr,
                       galaxian_vblank_nmi, 1, nullptr, 0, nullptr};
    // At 3.072 MHz this rate gives about 50,688 CPU cycles for a frame.
    m.frames_per_second = 60.6061f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    // Machines that don't want the coin lock at 0x6002 have to clear this field, as make_warofbug
    // and make_pisces do.
    m.init_machine = galaxian_machine_start;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // Of the 256 lines, 16 at the top and 16 at the bottom are hidden, leaving 224.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = galaxian_gfxdecodeinfo;
    m.total_colors = 32 + 64 + 1;
    // The sum is 8 character codes of 4, 2 bullet codes of 2, and 128 entries for the gradient: 32
    // + 4 + 128 = 164. The gradient therefore starts at 36, as the decode tables say.
    m.color_table_len = 8 * 4 + 2 * 2 + 128;
    m.vh_init_palette = galaxian_palette_init;
    m.video_attributes = 0;
    m.vh_start = galaxian_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = galaxian_draw_screen;
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &galaxian_custom_interface};
    return m;
}

// Changes nothing but the start function, which adds the 0xFF reads and then installs the usual
// coin lock.
constexpr MachineDescription make_galapx() {
    MachineDescription m = make_galaxian_machine();
    m.init_machine = galapx_machine_start;
    return m;
}

constexpr MachineDescription make_pisces() {
    MachineDescription m = make_galaxian_machine();
    // Cleared because galaxian_machine_start would claim 0x6002, the address that pisces_init
    // gives to the graphics bank.
    m.init_machine = nullptr;
    m.vh_start = pisces_video_start;
    return m;
}

// Serves as the plain Galaxian machine without a coin lock, and most of the machines below start
// from it.
constexpr MachineDescription make_warofbug() {
    MachineDescription m = make_galaxian_machine();
    m.init_machine = nullptr;
    return m;
}

constexpr MachineDescription make_pacmanbl() {
    MachineDescription m = make_warofbug();
    m.gfxdecodeinfo = pacmanbl_gfxdecodeinfo;
    return m;
}

// Same graphics split as the Pac-Man board; what changes is that the frame interrupt is an IRQ in
// place of the NMI.
constexpr MachineDescription make_devilfsg() {
    MachineDescription m = make_pacmanbl();
    m.cpu[0].vblank_interrupt = devilfsg_vblank_irq;
    return m;
}

// Derived from the Pac-Man board for its separate sprite data. Putting the AY-3-8910 into sound
// slot 0 replaces the custom Galaxian sound, whose registers zigzag_writemem doesn't map.
constexpr MachineDescription make_zigzag() {
    MachineDescription m = make_pacmanbl();
    m.cpu[0].read_map = zigzag_readmem;
    m.cpu[0].write_map = zigzag_writemem;
    m.cpu[0].vblank_interrupt = interrupt_gen_nmi;
    m.vh_start = zigzag_video_start;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay_1789750};
    return m;
}

// The gradient, bullets and interrupt are those of the Scramble type, but sound slot 0 is
// untouched, so the discrete Galaxian sound remains.
constexpr MachineDescription make_scramblb() {
    MachineDescription m = make_warofbug();
    m.cpu[0].read_map = scramblb_readmem;
    m.cpu[0].write_map = scramblb_writemem;
    m.cpu[0].vblank_interrupt = scramble_vblank_nmi;
    m.gfxdecodeinfo = scramble_gfxdecodeinfo;
    m.vh_start = scramble_video_start;
    return m;
}

// Keeps the Galaxian frame interrupt and graphics table. The AY-3-8910 takes over slot 0, matching
// the absence of the discrete sound registers in jumpbug_writemem.
constexpr MachineDescription make_jumpbug() {
    MachineDescription m = make_warofbug();
    m.cpu[0].read_map = jumpbug_readmem;
    m.cpu[0].write_map = jumpbug_writemem;
    m.vh_start = jumpbug_video_start;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay_1789750};
    return m;
}

// Takes only the graphics table from the Scramble type, which changes the bullets; maps, video
// start and interrupt stay Galaxian.
constexpr MachineDescription make_azurian() {
    MachineDescription m = make_warofbug();
    m.gfxdecodeinfo = scramble_gfxdecodeinfo;
    return m;
}

// No init_machine is set, as 0x6002 is ROM-free space on this map and the coin lock has no place
// there.
constexpr MachineDescription make_mooncrst() {
    MachineDescription m = make_warofbug();
    m.cpu[0].read_map = mooncrst_readmem;
    m.cpu[0].write_map = mooncrst_writemem;
    m.vh_start = mooncrst_video_start;
    return m;
}

// The AY-3-8910 goes into slot 1, so it plays beside the discrete sound inherited in slot 0. The
// second Z80 gets one IRQ a frame in addition to the NMI sent with a command.
constexpr MachineDescription make_checkman() {
    MachineDescription m = make_mooncrst();
    m.cpu[0].port_write_map = checkman_writeport;
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1620000, checkman_sound_readmem, checkman_sound_writemem,
                       checkman_sound_readport, checkman_sound_writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.sound[1] = SoundSlot{SOUND_AY8910, &ay_1789750};
    return m;
}

// Here the AY-3-8910 replaces the discrete sound in slot 0. The sound CPU takes 32 IRQs a frame,
// about 1,939 a second at 60.6061 Hz.
constexpr MachineDescription make_checkmaj() {
    MachineDescription m = make_warofbug();
    m.cpu[0].write_map = checkmaj_writemem;
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1620000, checkmaj_sound_readmem, checkmaj_sound_writemem, nullptr,
                       nullptr, interrupt_gen_irq, 32, nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_AY8910, &checkmaj_ay8910};
    return m;
}

// Moon Cresta on a Galaxian board: the memory maps stay those of Galaxian, and just the video
// start differs.
constexpr MachineDescription make_mooncrgx() {
    MachineDescription m = make_warofbug();
    m.vh_start = mooncrgx_video_start;
    return m;
}

constexpr MachineDescription make_moonqsr() {
    MachineDescription m = make_mooncrst();
    m.vh_start = moonqsr_video_start;
    return m;
}

// Based on Moon Cresta for its read map; the write map, start function and video start are then
// replaced. Leaving out the start function would leave the speech switch without effect on port 0.
constexpr MachineDescription make_kingball() {
    MachineDescription m = make_mooncrst();
    m.cpu[0].write_map = kingball_writemem;
    m.init_machine = kingball_machine_start;
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2500000, kingball_sound_readmem, kingball_sound_writemem,
                       kingball_sound_readport, kingball_sound_writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // Puts the plain Galaxian video back, since make_mooncrst has set its own and
    // kingball_writemem ignores the graphics extend bits.
    m.vh_start = galaxian_video_start;
    // The DAC takes slot 1 next to the discrete sound in slot 0.
    m.sound[1] = SoundSlot{SOUND_DAC, &kingball_dac};
    return m;
}

MachineDescription machine_galaxian_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 16, 239}, 60.6061f);

}  // namespace

// Game entries with no ROM list point to machine_galaxian_unknown_roms, so of these machines just
// this one is named by an entry below.
MachineDescription machine_galaxian = make_galaxian_machine();
MachineDescription machine_galapx = make_galapx();
MachineDescription machine_pisces = make_pisces();
MachineDescription machine_warofbug = make_warofbug();
MachineDescription machine_pacmanbl = make_pacmanbl();
MachineDescription machine_devilfsg = make_devilfsg();
MachineDescription machine_zigzag = make_zigzag();
MachineDescription machine_scramblb = make_scramblb();
MachineDescription machine_jumpbug = make_jumpbug();
MachineDescription machine_azurian = make_azurian();
MachineDescription machine_checkman = make_checkman();
MachineDescription machine_checkmaj = make_checkmaj();
MachineDescription machine_mooncrst = make_mooncrst();
MachineDescription machine_mooncrgx = make_mooncrgx();
MachineDescription machine_moonqsr = make_moonqsr();
MachineDescription machine_kingball = make_kingball();

// ---------------------------------------------------------------------------
// Inits

void pisces_init() { install_new_write_handler(0, 0x6002, 0x6002, pisces_gfx_bank_w); }

// The gfx extend bits stay 0.
void moonal2_init() { install_new_write_handler(0, 0xA000, 0xA002, MAP_NOP); }

// ---------------------------------------------------------------------------
// Input ports (every bit reads 1 when pressed or set)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// The default is 0, which means Off. Switches that start set or have the opposite sense need their
// own label, as zigzag and levers show.
#define DIP_OFF_ON(mask, name) label(mask, 0, name), choice(0, "Off"), choice(mask, "On")
#define DIP_UNKNOWN(mask) DIP_OFF_ON(mask, "Unknown")
// 0 means Upright. The zigzag and blkhole lists write the switch out because there 0 means
// Cocktail.
#define CABINET(mask) label(mask, 0, "Cabinet"), choice(0, "Upright"), choice(mask, "Cocktail")
// The key flips the switch on a press and it stays that way, instead of acting while held.
#define SERVICE_MODE(mask) \
    label(mask, 0, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0, "Off"), choice(mask, "On")
#define GALAXIAN_IN0                                                                                          \
    PORT_START, bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_JOYSTICK_LEFT),            \
        bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), CABINET(0x20), SERVICE_MODE(0x40),        \
        bit(0x80, 0, IPT_COIN3)
// Describes bits 0-5 and leaves 0xC0 open, so the list using it must add entries for those two
// bits before the next PORT_START.
#define GALAXIAN_IN1_BITS                                                                                     \
    PORT_START, bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),     \
        bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1 | P2), bit(0x20, 0, IPT_UNKNOWN)
// One of the fillers for the open bits 6 and 7; it has no PORT_START of its own.
#define GALAXIAN_COINAGE                                                                                      \
    label(0xC0, 0, "Coinage"), choice(0x40, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),            \
        choice(0x80, "1 Coin/2 Credits"), choice(0xC0, "Free Play")
// Also fills bits 6 and 7, but as two separate switches with both bits set by default. The
// mooncrgx list uses it too.
#define PACMANBL_COINS                                                                                        \
    label(0x40, 0x40, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x40, "1 Coin/1 Credit"),          \
        label(0x80, 0x80, "Coin B"), choice(0x80, "1 Coin/3 Credits"), choice(0x00, "1 Coin/5 Credits")

// The order of the ports matters: the memory maps read port 0 at 0x6000, port 1 at 0x6800 and port
// 2 at 0x7000. Lives defaults to 0x04, which is 3.
const InputPortTemplate input_ports_galaxian[] = {
    GALAXIAN_IN0,
    GALAXIAN_IN1_BITS, GALAXIAN_COINAGE,
    PORT_START,
    label(0x03, 0x00, "Bonus Life"), choice(0x00, "7000"), choice(0x01, "10000"), choice(0x02, "12000"),
    choice(0x03, "20000"),
    label(0x04, 0x04, "Lives"), choice(0x00, "2"), choice(0x04, "3"),
    DIP_UNKNOWN(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// The lists differ in the bonus default: superg and redufo start at 0x01, 4000 points, and moonal2
// at 0x00, no bonus.
#define SUPERG_IN2(bonus_default)                                                                            \
    PORT_START, label(0x03, bonus_default, "Bonus Life"), choice(0x01, "4000"), choice(0x02, "5000"),         \
        choice(0x03, "7000"), choice(0x00, "None"), label(0x04, 0x00, "Lives"), choice(0x00, "3"),             \
        choice(0x04, "5"), DIP_UNKNOWN(0x08), bit(0xF0, 0, IPT_UNUSED)

const InputPortTemplate input_ports_superg[] = {
    GALAXIAN_IN0, GALAXIAN_IN1_BITS, GALAXIAN_COINAGE, SUPERG_IN2(0x01), LIST_END,
};

// Value 0 means no bonus life here, while in input_ports_galaxian it means 7000.
const InputPortTemplate input_ports_swarm[] = {
    GALAXIAN_IN0,
    GALAXIAN_IN1_BITS, GALAXIAN_COINAGE,
    PORT_START,
    label(0x03, 0x00, "Bonus Life"), choice(0x01, "10000"), choice(0x02, "20000"), choice(0x03, "40000"),
    choice(0x00, "None"),
    label(0x04, 0x00, "Lives"), choice(0x00, "3"), choice(0x04, "4"),
    DIP_UNKNOWN(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

const InputPortTemplate input_ports_moonal2[] = {
    GALAXIAN_IN0, GALAXIAN_IN1_BITS, GALAXIAN_COINAGE, SUPERG_IN2(0x00), LIST_END,
};

// One two-bit switch sets the prices of both coin slots, so each choice names a pair: value 0x40
// is 2 coins a credit in slot A and 3 credits a coin in slot B.
const InputPortTemplate input_ports_redufo[] = {
    GALAXIAN_IN0,
    GALAXIAN_IN1_BITS,
    label(0xC0, 0x00, "Coinage"), choice(0x40, "A 2C/1C  B 1C/3C"), choice(0x00, "A 1C/1C  B 1C/6C"),
    choice(0x80, "A 1C/2C  B 1C/12C"), choice(0xC0, "Free Play"),
    SUPERG_IN2(0x01),
    LIST_END,
};

// Compared with Galaxian, the two coin bits are exchanged, and Lives and Cabinet move to bits 6
// and 7 of the second port. Coinage is a single bit in the third.
const InputPortTemplate input_ports_pisces[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN2), bit(0x02, 0, IPT_COIN1), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1),
    DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1 | P2),
    DIP_UNKNOWN(0x20),
    label(0x40, 0x00, "Lives"), choice(0x00, "3"), choice(0x40, "4"),
    CABINET(0x80),
    PORT_START,
    label(0x01, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x01, "20000"),
    label(0x02, 0x00, "Coinage"), choice(0x02, "A 2C/1C  B 1C/2C 2C/5C"), choice(0x00, "A 1C/1C  B 1C/5C"),
    label(0x04, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x04, "Hard"),
    DIP_UNKNOWN(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Up and down take bits 6 and 7 of the first port, so coins 2 and 3 move to the second. Coinage
// lists three of its four values; 0x80 has no choice.
const InputPortTemplate input_ports_warofbug[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_UNKNOWN), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_UNKNOWN),
    bit(0x40, 0, IPT_JOYSTICK_DOWN), bit(0x80, 0, IPT_JOYSTICK_UP),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_UNKNOWN), bit(0x08, 0, IPT_COIN2),
    bit(0x10, 0, IPT_COIN3), bit(0x20, 0, IPT_UNKNOWN),
    label(0xC0, 0x00, "Coinage"), choice(0x40, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0xC0, "Free Play"),
    PORT_START,
    label(0x03, 0x02, "Lives"), choice(0x00, "1"), choice(0x01, "2"), choice(0x02, "3"), choice(0x03, "4"),
    DIP_UNKNOWN(0x04),
    label(0x08, 0x08, "Bonus Life"), choice(0x08, "500000"), choice(0x00, "750000"),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// The argument supplies bit 4, which is the fire button on Devil Fish and unknown on Pac-Man, and
// it must use mask 0x10. Up appears on bits 6 and 7, so one movement sets both.
#define PACMANBL_IN0(b)                                                                                        \
    PORT_START, bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_JOYSTICK_LEFT | WAY4),       \
        bit(0x08, 0, IPT_JOYSTICK_RIGHT | WAY4), b, bit(0x20, 0, IPT_JOYSTICK_DOWN | WAY4),                     \
        bit(0x40, 0, IPT_JOYSTICK_UP | WAY4), bit(0x80, 0, IPT_JOYSTICK_UP | WAY4)
// Bit 4 again comes from the caller. Bits 6 and 7 are used by the coin switches.
#define PACMANBL_IN1(b)                                                                                        \
    PORT_START, bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | WAY4 | P2), \
        bit(0x08, 0, IPT_JOYSTICK_RIGHT | WAY4 | P2), b, bit(0x20, 0, IPT_JOYSTICK_DOWN | WAY4 | P2),           \
        PACMANBL_COINS

const InputPortTemplate input_ports_pacmanbl[] = {
    PACMANBL_IN0(bit(0x10, 0, IPT_UNKNOWN)),
    PACMANBL_IN1(bit(0x10, 0, IPT_UNKNOWN)),
    PORT_START,
    label(0x01, 0x00, "Bonus Life"), choice(0x00, "15000"), choice(0x01, "20000"),
    label(0x02, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x02, "Hard"),
    label(0x04, 0x00, "Lives"), choice(0x00, "3"), choice(0x04, "5"),
    CABINET(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Uses the Pac-Man port pieces with a fire button for each player passed in as bit 4. Lives value
// 0 gives 4 here, against 3 in the Pac-Man list.
const InputPortTemplate input_ports_devilfsg[] = {
    PACMANBL_IN0(bit(0x10, 0, IPT_BUTTON1)),
    PACMANBL_IN1(bit(0x10, 0, IPT_BUTTON1 | P2)),
    PORT_START,
    label(0x01, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x01, "15000"),
    DIP_UNKNOWN(0x02),
    label(0x04, 0x00, "Lives"), choice(0x00, "4"), choice(0x04, "5"),
    CABINET(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Down is wired to bits 6 and 7 together. The cabinet default is 0x02 because Upright is the set
// position on this board.
const InputPortTemplate input_ports_zigzag[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_UNKNOWN), bit(0x04, 0, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | WAY4), bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_JOYSTICK_UP | WAY4),
    bit(0x40, 0, IPT_JOYSTICK_DOWN | WAY4), bit(0x80, 0, IPT_JOYSTICK_DOWN | WAY4),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | WAY4 | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | WAY4 | P2), bit(0x10, 0, IPT_BUTTON1 | P2),
    bit(0x20, 0, IPT_JOYSTICK_UP | WAY4 | P2), GALAXIAN_COINAGE,
    PORT_START,
    label(0x01, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"),
    label(0x02, 0x02, "Cabinet"), choice(0x02, "Upright"), choice(0x00, "Cocktail"),
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "10000 60000"), choice(0x04, "20000 60000"),
    choice(0x08, "30000 60000"), choice(0x0C, "40000 60000"),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Down appears on bits 1 and 6 of the first port. The choice of 255 lives is marked as a cheat, so
// it is kept apart from the normal ones.
const InputPortTemplate input_ports_scramblb[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_JOYSTICK_DOWN), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_BUTTON2),
    bit(0x40, 0, IPT_JOYSTICK_DOWN), bit(0x80, 0, IPT_JOYSTICK_UP),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1 | P2), bit(0x20, 0, IPT_BUTTON2 | P2),
    CABINET(0x40), bit(0x80, 0, IPT_JOYSTICK_UP | P2),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"), choice(0x03, "1 Coin/4 Credits"),
    label(0x0C, 0x00, "Lives"), choice(0x00, "3"), choice(0x04, "4"), choice(0x08, "5"),
    choice(0x0C, "255", IPF_CHEAT_ONLY),
    DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80),
    LIST_END,
};

// Bits 4 and 5 are passed in by the list: the arguments must carry masks 0x10 and 0x20 or the port
// would have doubled or empty bits. Up is on bits 1 and 7.
#define JUMPBUG_IN0(b4, b5)                                                                                     \
    PORT_START, bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_JOYSTICK_UP), bit(0x04, 0, IPT_JOYSTICK_LEFT),        \
        bit(0x08, 0, IPT_JOYSTICK_RIGHT), b4, b5, bit(0x40, 0, IPT_JOYSTICK_DOWN), bit(0x80, 0, IPT_JOYSTICK_UP)

// The four unknown switches read 0 for On, the reverse of DIP_UNKNOWN, and are therefore written
// out. Lives 0x00 means Infinite, so the default has to be 0x01, 3 lives.
const InputPortTemplate input_ports_jumpbug[] = {
    JUMPBUG_IN0(bit(0x10, 0, IPT_BUTTON1), CABINET(0x20)),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1 | P2), bit(0x20, 0, IPT_COIN2),
    label(0x40, 0x00, "Difficulty ?"), choice(0x00, "Hard?"), choice(0x40, "Easy?"),
    bit(0x80, 0, IPT_JOYSTICK_DOWN | P2),
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    choice(0x00, "Infinite", IPF_CHEAT_ONLY),
    label(0x0C, 0x00, "Coinage"), choice(0x04, "2/1 2/1"), choice(0x08, "2/1 1/3"), choice(0x00, "1/1 1/1"),
    choice(0x0C, "1/1 1/6"),
    label(0x10, 0x00, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x00, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// 0 means On and is the default; this is the opposite of DIP_UNKNOWN.
#define DIP_ON_DEFAULT(mask) label(mask, 0, "Unknown"), choice(mask, "Off"), choice(0, "On")
// Has the same sense as DIP_ON_DEFAULT, but starts with the bit set, which is Off.
#define DIP_OFF_DEFAULT_SET(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")

// The third port starts as 0x03: the first two switches are set, which means Off, and the others
// are 0. For Free Play 0 means Off, unlike its neighbours.
const InputPortTemplate input_ports_levers[] = {
    JUMPBUG_IN0(bit(0x10, 0, IPT_UNKNOWN), bit(0x20, 0, IPT_UNUSED)),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_UNKNOWN), bit(0x20, 0, IPT_COIN2),
    bit(0x40, 0, IPT_UNKNOWN), bit(0x80, 0, IPT_JOYSTICK_DOWN | P2),
    PORT_START,
    DIP_OFF_DEFAULT_SET(0x01), DIP_OFF_DEFAULT_SET(0x02), DIP_ON_DEFAULT(0x04),
    label(0x08, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x08, "On"),
    DIP_ON_DEFAULT(0x10), DIP_ON_DEFAULT(0x20), DIP_ON_DEFAULT(0x40), DIP_ON_DEFAULT(0x80),
    LIST_END,
};

// The stick takes bits 0-3 and the coin moves to bit 4, so no Galaxian port piece fits. Bits 5 and
// 6 both carry the fire button.
const InputPortTemplate input_ports_azurian[] = {
    PORT_START,
    bit(0x01, 0, IPT_JOYSTICK_DOWN), bit(0x02, 0, IPT_JOYSTICK_UP), bit(0x04, 0, IPT_JOYSTICK_RIGHT),
    bit(0x08, 0, IPT_JOYSTICK_LEFT), bit(0x10, 0, IPT_COIN1), bit(0x20, 0, IPT_BUTTON1), bit(0x40, 0, IPT_BUTTON1),
    bit(0x80, 0, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_DOWN | P2),
    bit(0x08, 0, IPT_JOYSTICK_UP | P2), bit(0x10, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x20, 0, IPT_JOYSTICK_LEFT | P2),
    DIP_UNKNOWN(0x40),
    label(0x80, 0x00, "Lives"), choice(0x00, "3"), choice(0x80, "5"),
    PORT_START,
    label(0x01, 0x00, "Coinage"), choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    DIP_UNKNOWN(0x02), DIP_UNKNOWN(0x04), CABINET(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Down is on bits 5 and 6. Lives has the reverse sense of most lists: 0 gives 3 and the set bit
// gives 2.
const InputPortTemplate input_ports_orbitron[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_JOYSTICK_DOWN),
    bit(0x40, 0, IPT_JOYSTICK_DOWN), bit(0x80, 0, IPT_JOYSTICK_UP),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1 | P2), DIP_UNKNOWN(0x20),
    label(0x40, 0x40, "Coinage"), choice(0x00, "A 2C/1C  B 1C/3C"), choice(0x40, "A 1C/1C  B 1C/6C"),
    bit(0x80, 0, IPT_JOYSTICK_UP | P2),
    PORT_START,
    DIP_UNKNOWN(0x01), DIP_UNKNOWN(0x02),
    label(0x04, 0x00, "Lives"), choice(0x04, "2"), choice(0x00, "3"),
    CABINET(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Covers bits 0-3 of the third port. The lists write PORT_START before it and describe bits 4-7
// after it, because these differ between the two Checkman versions.
#define CHECKMAN_IN2                                                                                           \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),     \
        label(0x04, 0x00, "Bonus Life"), choice(0x00, "100000"), choice(0x04, "200000"),                        \
        label(0x08, 0x00, "Difficulty Increases At Level"), choice(0x08, "3"), choice(0x00, "5")
#define CHECKMAN_IN1_DIPS                                                                                      \
    label(0x40, 0x00, "Coinage"), choice(0x00, "A 1/1 B 1/6"), choice(0x40, "A 2/1 B 1/3"), CABINET(0x80)

// The two buttons are spread over two ports: button 2 is bit 4 of the first and button 1 is bit 4
// of the second.
const InputPortTemplate input_ports_checkman[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN2), bit(0x02, 0, IPT_COIN1), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON2), bit(0x20, 0, IPT_JOYSTICK_DOWN),
    bit(0x40, 0, IPT_JOYSTICK_UP), bit(0x80, 0, IPT_JOYSTICK_UP),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_JOYSTICK_DOWN | P2),
    CHECKMAN_IN1_DIPS,
    PORT_START,
    CHECKMAN_IN2,
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Button 1 is in bit 5 of the second port and button 2 in bit 5 of the first. Player 2 has buttons
// of his own in bits 4 and 5 of the third port, so 0xC0 is all that remains unused there.
const InputPortTemplate input_ports_checkmaj[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_JOYSTICK_UP), bit(0x20, 0, IPT_BUTTON2),
    bit(0x40, 0, IPT_JOYSTICK_DOWN), bit(0x80, 0, IPT_JOYSTICK_DOWN),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_JOYSTICK_UP | P2), bit(0x20, 0, IPT_BUTTON1),
    CHECKMAN_IN1_DIPS,
    PORT_START,
    CHECKMAN_IN2,
    bit(0x10, 0, IPT_BUTTON2 | P2), bit(0x20, 0, IPT_BUTTON1 | P2), bit(0xC0, 0, IPT_UNUSED),
    LIST_END,
};

// The WAY4 flag is set on all stick inputs, both players. Bonus Life fills the two upper bits of
// the second port, and Lives counts down as its value rises: 0x0C is 1 and 0x00 is 5.
const InputPortTemplate input_ports_streakng[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_JOYSTICK_UP | WAY4), bit(0x04, 0, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | WAY4), bit(0x10, 0, IPT_UNUSED), CABINET(0x20),
    bit(0x40, 0, IPT_JOYSTICK_DOWN | WAY4), bit(0x80, 0, IPT_JOYSTICK_UP | WAY4),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | WAY4 | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | WAY4 | P2), bit(0x10, 0, IPT_UNUSED),
    bit(0x20, 0, IPT_JOYSTICK_DOWN | WAY4 | P2),
    label(0xC0, 0x40, "Bonus Life"), choice(0x00, "None"), choice(0x40, "10000"), choice(0x80, "15000"),
    choice(0xC0, "20000"),
    PORT_START,
    label(0x03, 0x02, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x02, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"), choice(0x03, "Free Play"),
    label(0x0C, 0x04, "Lives"), choice(0x0C, "1"), choice(0x08, "2"), choice(0x04, "3"), choice(0x00, "5"),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Coinage values don't follow the usual Galaxian ones: 0xC0 is 2 Coins/1 Credit here and Free Play
// there. Cabinet has its set position as Upright.
const InputPortTemplate input_ports_blkhole[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_UNKNOWN), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_UNKNOWN),
    bit(0x40, 0, IPT_UNKNOWN), bit(0x80, 0, IPT_COIN3),
    GALAXIAN_IN1_BITS,
    label(0xC0, 0x00, "Coinage"), choice(0xC0, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x40, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"),
    PORT_START,
    DIP_UNKNOWN(0x01),
    label(0x02, 0x02, "Cabinet"), choice(0x02, "Upright"), choice(0x00, "Cocktail"),
    DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// The last bit varies: coin 3 for Moon Cresta and Moon Quasar, unknown for the Eagle lists. The
// argument must use mask 0x80.
#define MOONCRST_IN0(b7)                                                                                       \
    PORT_START, bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_JOYSTICK_LEFT),             \
        bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), CABINET(0x20), bit(0x40, 0, IPT_UNKNOWN), b7
#define MOONCRST_IN1_BITS                                                                                      \
    PORT_START, bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),     \
        bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1 | P2), bit(0x20, 0, IPT_UNKNOWN)
// Completes the second port after MOONCRST_IN1_BITS. Language defaults to 0x80, English.
#define MOONCRST_IN1_DIPS                                                                                      \
    label(0x40, 0x00, "Bonus Life"), choice(0x00, "30000"), choice(0x40, "50000"),                             \
        label(0x80, 0x80, "Language"), choice(0x80, "English"), choice(0x00, "Japanese")
// For Coin A the value plus one is the number of coins for a credit: 0x02 means 3 coins. Free Play
// is the last choice of Coin B.
#define MOONCRST_IN2                                                                                           \
    PORT_START, label(0x03, 0x00, "Coin A"), choice(0x03, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), \
        choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), label(0x0C, 0x00, "Coin B"),           \
        choice(0x00, "1 Coin/1 Credit"), choice(0x04, "1 Coin/2 Credits"), choice(0x08, "1 Coin/3 Credits"),     \
        choice(0x0C, "Free Play"), bit(0xF0, 0, IPT_UNUSED)

const InputPortTemplate input_ports_mooncrst[] = {
    MOONCRST_IN0(bit(0x80, 0, IPT_COIN3)), MOONCRST_IN1_BITS, MOONCRST_IN1_DIPS, MOONCRST_IN2, LIST_END,
};

const InputPortTemplate input_ports_eagle[] = {
    MOONCRST_IN0(bit(0x80, 0, IPT_UNKNOWN)),
    MOONCRST_IN1_BITS, MOONCRST_IN1_DIPS,
    PORT_START,
    DIP_UNKNOWN(0x01), DIP_UNKNOWN(0x02),
    label(0x0C, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x04, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/3 Credits"), choice(0x0C, "Free Play"),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// Bits 2 and 3 choose a game type rather than a second price, though their last value, 0x0C, is
// still Free Play.
const InputPortTemplate input_ports_eagle2[] = {
    MOONCRST_IN0(bit(0x80, 0, IPT_UNKNOWN)),
    MOONCRST_IN1_BITS, MOONCRST_IN1_DIPS,
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x03, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"),
    choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    label(0x0C, 0x00, "Game Type"), choice(0x00, "Normal 1?"), choice(0x04, "Normal 2?"), choice(0x08, "Normal 3?"),
    choice(0x0C, "Free Play"),
    bit(0xF0, 0, IPT_UNUSED),
    LIST_END,
};

// The first two coins and the sideways stick are as on Moon Cresta, but Cabinet moves to bit 3 of
// the third port. Bits 6 and 7 of the second port hold the two coin switches.
const InputPortTemplate input_ports_mooncrgx[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), bit(0x20, 0, IPT_UNKNOWN),
    bit(0x40, 0, IPT_UNKNOWN), bit(0x80, 0, IPT_UNKNOWN),
    MOONCRST_IN1_BITS, PACMANBL_COINS,
    PORT_START,
    label(0x01, 0x01, "Bonus Life"), choice(0x01, "30000"), choice(0x00, "50000"),
    bit(0x02, 0, IPT_UNKNOWN),
    bit(0x04, 0, IPT_UNUSED),
    CABINET(0x08),
    bit(0x10, 0, IPT_UNKNOWN), bit(0x20, 0, IPT_UNKNOWN), bit(0x40, 0, IPT_UNKNOWN), bit(0x80, 0, IPT_UNKNOWN),
    LIST_END,
};

// Uses the Moon Cresta pieces but fills the two upper bits of the second port with Difficulty, in
// place of Bonus Life and Language.
const InputPortTemplate input_ports_moonqsr[] = {
    MOONCRST_IN0(bit(0x80, 0, IPT_COIN3)),
    MOONCRST_IN1_BITS,
    label(0xC0, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Medium"), choice(0x80, "Hard"),
    choice(0xC0, "Hardest"),
    MOONCRST_IN2,
    LIST_END,
};

// The Speech switch must stay in bit 7 of the first port, because kingball_port0_r looks for it
// there. Bit 5 of the second port reports the vertical blank, and the default coinage is 0x40, as
// 0x00 means Free Play. The last switch covers five bits, 0xF8, that change together.
const InputPortTemplate input_ports_kingball[] = {
    PORT_START,
    bit(0x01, 0, IPT_COIN1), bit(0x02, 0, IPT_COIN2), bit(0x04, 0, IPT_JOYSTICK_LEFT),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT), bit(0x10, 0, IPT_BUTTON1), CABINET(0x20), SERVICE_MODE(0x40),
    label(0x80, 0x80, "Speech"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0, IPT_START1), bit(0x02, 0, IPT_START2), bit(0x04, 0, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0, IPT_JOYSTICK_RIGHT | P2), bit(0x10, 0, IPT_BUTTON1 | P2), bit(0x20, 0, IPT_VBLANK),
    label(0xC0, 0x40, "Coinage"), choice(0xC0, "2 Coins/1 Credit"), choice(0x40, "1 Coin/1 Credit"),
    choice(0x80, "1 Coin/2 Credits"), choice(0x00, "Free Play"),
    PORT_START,
    label(0x03, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x01, "12000"), choice(0x02, "15000"),
    choice(0x03, "None"),
    label(0x04, 0x04, "Lives"), choice(0x00, "2"), choice(0x04, "3"),
    DIP_UNKNOWN(0xF8),
    LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// Five 2 KB files fill 0x0000-0x27FF of the program space. The two graphics files are one colour
// plane each: 1k loads at 0x0800, the half where the layouts expect the second plane, so they
// can't be exchanged. The 32-byte colour PROM is kept, as its region has no dispose flag.
const RomModule rom_galaxian[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("galmidw.u", 0x0000, 0x0800, 0x745E2D61),
    ROM_LOAD("galmidw.v", 0x0800, 0x0800, 0x9C999A40),
    ROM_LOAD("galmidw.w", 0x1000, 0x0800, 0xB5894925),
    ROM_LOAD("galmidw.y", 0x1800, 0x0800, 0x6B3CA10B),
    ROM_LOAD("7l", 0x2000, 0x0800, 0x1B933207),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("1h", 0x0000, 0x0800, 0x39FB43A4),
    ROM_LOAD("1k", 0x0800, 0x0800, 0x7E3F56A2),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("galaxian.clr", 0x0000, 0x0020, 0xC3AC9467),
    ROM_LIST_END(),
};
}  // namespace

#undef DIP_OFF_ON
#undef DIP_UNKNOWN
#undef CABINET
#undef SERVICE_MODE
#undef GALAXIAN_IN0
#undef GALAXIAN_IN1_BITS
#undef GALAXIAN_COINAGE
#undef PACMANBL_COINS
#undef SUPERG_IN2
#undef PACMANBL_IN0
#undef PACMANBL_IN1
#undef JUMPBUG_IN0
#undef DIP_ON_DEFAULT
#undef DIP_OFF_DEFAULT_SET
#undef CHECKMAN_IN2
#undef CHECKMAN_IN1_DIPS
#undef MOONCRST_IN0
#undef MOONCRST_IN1_BITS
#undef MOONCRST_IN1_DIPS
#undef MOONCRST_IN2

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_pacman;
// Defined outside this file; the entry for scramblb takes its address as parent, as devilfsg does
// with the one below.
extern const GameEntry driver_scramble;
extern const GameEntry driver_devilfsh;

// Unlike the macro of a driver with a single machine, this one also takes the machine, init
// function, ROM list and flags. The name is turned into the driver_ variable and the short game
// name.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, rom, flags)                          \
    extern const GameEntry driver_##name = {"galaxian", parent, #name, desc, year, maker, &machine, ports, init, rom, \
                                            flags};
// Listed, refused at start: the ROM list is not known.
#define VORN_GAME_NO_ROMS(parent, name, desc, year, maker, ports, flags) \
    VORN_GAME(parent, name, desc, year, maker, machine_galaxian_unknown_roms, ports, nullptr, nullptr, flags)

// The sole entry here with a real machine and ROM list. Entries used as a parent stand above their
// clones, because a clone takes the parent's address.
VORN_GAME(&driver_root, galaxian, "Galaxian (Namco)", "1979", "Namco", machine_galaxian, input_ports_galaxian, nullptr,
          rom_galaxian, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, galmidw, "Galaxian (Midway)", "1979", "[Namco] (Midway license)",
                  input_ports_galaxian, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, superg, "Super Galaxians", "1979", "hack", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, galaxb, "Galaxian (bootleg)", "1979", "bootleg", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, galapx, "Galaxian Part X", "1979", "hack", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, galap1, "Space Invaders Galactica", "1979", "hack", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, galap4, "Galaxian Part 4", "1979", "hack", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, galturbo, "Galaxian Turbo", "1979", "hack", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_galaxian, swarm, "Swarm", "1979", "hack", input_ports_swarm, 5)
VORN_GAME_NO_ROMS(&driver_root, pisces, "Pisces", "????", "<unknown>", input_ports_pisces, 5)
VORN_GAME_NO_ROMS(&driver_root, uniwars, "UniWar S", "1980", "Irem", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_uniwars, gteikoku, "Gingateikoku No Gyakushu", "1980", "Irem", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_uniwars, spacbatt, "Space Battle", "1980", "bootleg", input_ports_superg, 5)
VORN_GAME_NO_ROMS(&driver_root, warofbug, "War of the Bugs", "1981", "Armenia", input_ports_warofbug, 5)
VORN_GAME_NO_ROMS(&driver_root, redufo, "Defend the Terra Attack on the Red UFO", "????", "Hara Industries??",
                  input_ports_redufo, 5)
VORN_GAME_NO_ROMS(&driver_pacman, pacmanbl, "Pac-Man (bootleg on Galaxian hardware)", "1981", "bootleg",
                  input_ports_pacmanbl, 6)
VORN_GAME_NO_ROMS(&driver_devilfsh, devilfsg, "Devil Fish (Galaxian hardware, bootleg?)", "1984", "Vision / Artic",
                  input_ports_devilfsg, 6)
VORN_GAME_NO_ROMS(&driver_root, zigzag, "Zig Zag (Galaxian hardware, set 1)", "1982", "LAX", input_ports_zigzag, 5)
VORN_GAME_NO_ROMS(&driver_zigzag, zigzag2, "Zig Zag (Galaxian hardware, set 2)", "1982", "LAX", input_ports_zigzag, 5)
VORN_GAME_NO_ROMS(&driver_scramble, scramblb, "Scramble (bootleg on Galaxian hardware)", "1981", "bootleg",
                  input_ports_scramblb, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, jumpbug, "Jump Bug", "1981", "Rock-ola", input_ports_jumpbug, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_jumpbug, jumpbugb, "Jump Bug (bootleg)", "1981", "bootleg", input_ports_jumpbug,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, levers, "Levers", "1983", "Rock-ola", input_ports_levers, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, azurian, "Azurian Attack", "1982", "Rait Electronics Ltd", input_ports_azurian, 5)
VORN_GAME_NO_ROMS(&driver_root, orbitron, "Orbitron", "????", "Signatron USA", input_ports_orbitron, 6)
VORN_GAME_NO_ROMS(&driver_root, checkman, "Checkman", "1982", "Zilec-Zenitone", input_ports_checkman, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_checkman, checkmaj, "Checkman (Japan)", "1982", "Jaleco", input_ports_checkmaj,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, streakng, "Streaking", "1980", "Shoei", input_ports_streakng, 5)
VORN_GAME_NO_ROMS(&driver_root, blkhole, "Black Hole", "????", "TDS", input_ports_blkhole, 5)
VORN_GAME_NO_ROMS(&driver_root, mooncrst, "Moon Cresta (Nichibutsu)", "1980", "Nichibutsu", input_ports_mooncrst,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_mooncrst, mooncrsg, "Moon Cresta (Gremlin)", "1980", "Gremlin", input_ports_mooncrst, 5)
VORN_GAME_NO_ROMS(&driver_mooncrst, smooncrs, "Super Moon Cresta", "1980?", "Gremlin", input_ports_mooncrst, 5)
VORN_GAME_NO_ROMS(&driver_mooncrst, mooncrsb, "Moon Cresta (bootleg set 1)", "1980", "bootleg", input_ports_mooncrst, 5)
VORN_GAME_NO_ROMS(&driver_mooncrst, mooncrs2, "Moon Cresta (bootleg set 2)", "1980", "Nichibutsu",
                  input_ports_mooncrst, 5)
VORN_GAME_NO_ROMS(&driver_mooncrst, fantazia, "Fantazia", "1980", "bootleg", input_ports_mooncrst, 5)
VORN_GAME_NO_ROMS(&driver_mooncrst, eagle, "Eagle (set 1)", "1980", "Centuri", input_ports_eagle, 5)
VORN_GAME_NO_ROMS(&driver_mooncrst, eagle2, "Eagle (set 2)", "1980", "Centuri", input_ports_eagle2, 5)
VORN_GAME_NO_ROMS(&driver_mooncrst, mooncrgx, "Moon Cresta (bootleg on Galaxian hardware)", "1980", "bootleg",
                  input_ports_mooncrgx, 6)
VORN_GAME_NO_ROMS(&driver_root, moonqsr, "Moon Quasar", "1980", "Nichibutsu", input_ports_moonqsr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, moonal2, "Moon Alien Part 2", "1980", "Nichibutsu", input_ports_moonal2, 5)
VORN_GAME_NO_ROMS(&driver_moonal2, moonal2b, "Moon Alien Part 2 (older version)", "1980", "Nichibutsu",
                  input_ports_moonal2, 5)
VORN_GAME_NO_ROMS(&driver_root, kingball, "King & Balloon (US)", "1980", "Namco", input_ports_kingball, 5)
VORN_GAME_NO_ROMS(&driver_kingball, kingbalj, "King & Balloon (Japan)", "1980", "Namco", input_ports_kingball, 5)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
