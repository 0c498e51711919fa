// Turbo board logic.
//
// PPI 0 holds the road line offset, split and bank; PPI 1 the left and
// right road selects and the background colours; PPI 2 the sound triggers,
// the engine speed, the tachometer and the accelerator; PPI 3 reads the
// wheel and a dip bank and holds the palette banks. The 8279 keeps 16 bytes
// of display RAM as 32 digits; its command 0x80-0x9F sets the address (bit
// 4 turns on auto-increment) and 0xC0-0xDF clears the display. The engine
// is one looping sample whose rate follows the speed, silent while the
// accelerator is fully pressed (state 3).
#include "boardlogic/turbo.h"

#include <cstring>

#include "boardlogic/8255ppi.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/samples.h"

// Decodes the board's port writes into turbo_regs and plays sounds from them as they arrive.
// turbo_machine_init hands the PPI handlers to the 8255 code, and each handler gets the chip
// number and switches on it. PPI 2 writes call turbo_update_engine_sound once the new values are
// stored, so the engine channel follows speed and accelerator whichever port changed. The 8279
// handlers keep an address and an auto-increment flag between writes, so a command has to come
// before data meant for a given digit pair.
TurboRegisters turbo_regs{};

namespace {

int32_t engine_frequency = 0;

const Ppi8255Interface turbo_ppi_interface = {
    4, turbo_ppi_porta_r, turbo_ppi_portb_r, nullptr, turbo_ppi_porta_w, turbo_ppi_portb_w, turbo_ppi_portc_w,
};

// Ten bytes for each digit 0-9, a column of 8 pixels each.
constexpr uint8_t digit_font[100] = {
    0x3E, 0x41, 0x41, 0x41, 0x00, 0x41, 0x41, 0x41, 0x3E, 0x00, 0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01,
    0x01, 0x00, 0x00, 0x3E, 0x01, 0x01, 0x01, 0x3E, 0x40, 0x40, 0x40, 0x3E, 0x00, 0x3E, 0x01, 0x01, 0x01,
    0x3E, 0x01, 0x01, 0x01, 0x3E, 0x00, 0x00, 0x41, 0x41, 0x41, 0x3E, 0x01, 0x01, 0x01, 0x00, 0x00, 0x3E,
    0x40, 0x40, 0x40, 0x3E, 0x01, 0x01, 0x01, 0x3E, 0x00, 0x3E, 0x40, 0x40, 0x40, 0x3E, 0x41, 0x41, 0x41,
    0x3E, 0x00, 0x3E, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x00, 0x00, 0x3E, 0x41, 0x41, 0x41, 0x3E,
    0x41, 0x41, 0x41, 0x3E, 0x00, 0x3E, 0x41, 0x41, 0x41, 0x3E, 0x01, 0x01, 0x01, 0x3E, 0x00,
};

}  // namespace

// A region shorter than 0x102 bytes is left alone, since the last byte written is at 0x101; the
// test also keeps a negative size out of the cast. Earlier contents of the region are wiped before
// the font goes in.
void turbo_game_init() {
    uint8_t* r = memory_region_base(MEMREGION_GFX4);
    const int32_t size = memory_region_size(MEMREGION_GFX4);
    if (!r || size < 0x102) return;
    std::memset(r, 0, static_cast<size_t>(size));
    std::memcpy(r, digit_font, sizeof digit_font);
    r[0x100] = 0xFF;
    r[0x101] = 0x00;
}

void turboa_game_init() { turbo_game_init(); }

// Only the 8279 address state is reset here; the other registers and the digits keep their values
// until the program writes them.
void turbo_machine_init() {
    ppi8255_start(&turbo_ppi_interface);
    turbo_regs.address = 0;
    turbo_regs.auto_increment = 0;
}

int32_t turbo_ppi_porta_r(int32_t chip) { return chip == 3 ? static_cast<int32_t>(read_input_port(4)) : 0; }
int32_t turbo_ppi_portb_r(int32_t chip) { return chip == 3 ? static_cast<int32_t>(read_input_port(2)) : 0; }

void turbo_ppi_porta_w(int32_t chip, int32_t data) {
    switch (chip) {
        case 0: turbo_regs.road_offset = static_cast<uint8_t>(data); break;
        case 1: turbo_regs.left_select = static_cast<uint8_t>(data); break;
        case 2: {
            // Each row is bit, sample, channel, and a clear bit starts the sample. The first four
            // rows share channel 0 and run in order, so with bits 1 and 3 both clear sample 2 is
            // started after sample 0. Data 0xBF, with only bit 6 clear, starts just sample 4 on
            // channel 1.
            static constexpr int cues[6][3] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {6, 4, 1}, {7, 5, 2}};
            for (const auto& c : cues)
                if (!(data & (1 << c[0]))) sample_start(c[2], c[1], 0);
            turbo_update_engine_sound();
            break;
        }
        default: break;
    }
}

void turbo_ppi_portb_w(int32_t chip, int32_t data) {
    switch (chip) {
        case 0: turbo_regs.road_split = static_cast<uint8_t>(data); break;
        case 1: turbo_regs.right_select = static_cast<uint8_t>(data); break;
        case 2:
            turbo_regs.speed = static_cast<uint8_t>(data & 0x3F);
            turbo_update_engine_sound();
            if (data & 0x40) {
                sample_stop(7);
            } else if (!sample_playing(7)) {
                sample_start(7, 8, 0);
            } else {
                logerror("ambu didnt start\n");
            }
            if (!(data & 0x80)) sample_start(3, 6, 0);
            break;
        default: break;
    }
}

void turbo_ppi_portc_w(int32_t chip, int32_t data) {
    switch (chip) {
        case 0: turbo_regs.road_bank = static_cast<uint8_t>(data); break;
        case 1: turbo_regs.back_colours = static_cast<uint8_t>(data); break;
        case 2:
            // Data 0xAC gives tachometer 10 and accelerator 3, which stops the engine sample.
            turbo_regs.tachometer = static_cast<uint8_t>((data >> 4) & 0x0F);
            turbo_regs.accelerator = static_cast<uint8_t>((data >> 2) & 3);
            turbo_update_engine_sound();
            break;
        case 3:
            turbo_regs.palette_a = static_cast<uint8_t>(data & 0x0F);
            turbo_regs.palette_b = static_cast<uint8_t>((data >> 4) & 7);
            break;
        default: break;
    }
}

// The sample is started only when its channel is idle, so repeated register writes change the rate
// without starting it over.
void turbo_update_engine_sound() {
    if (turbo_regs.accelerator == 3) {
        if (sample_playing(6)) sample_stop(6);
    } else if (!sample_playing(6)) {
        sample_start(6, 7, 1);
    }
    if (sample_playing(6)) {
        // Speed 0 gives 44100, 21 gives 220500 and the top value 63 gives 573300.
        engine_frequency = static_cast<int32_t>((turbo_regs.speed * 44100.0) / 5.25 + 44100.0);
        sample_adjust_frequency(6, engine_frequency);
    }
}

int32_t turbo_engine_frequency() { return engine_frequency; }

uint32_t turbo_8279_r(uint32_t offset) {
    if (!(offset & 1)) return read_input_port(1);
    logerror("read 0xfc%02x\n", offset & 0xFF);
    return 0x10;
}

void turbo_8279_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    if (!(offset & 1)) {
        // At address 3, data 0x47 sets digit 6 to 7 and digit 7 to 4. The address is masked to
        // 0-15 wherever it is set, so the index stays below 32; with auto-increment on, 15 wraps
        // to 0.
        turbo_regs.display[2 * turbo_regs.address] = static_cast<uint8_t>(data & 0x0F);
        turbo_regs.display[2 * turbo_regs.address + 1] = static_cast<uint8_t>(data >> 4);
        turbo_regs.address = static_cast<uint8_t>((turbo_regs.address + turbo_regs.auto_increment) & 0x0F);
        return;
    }
    if ((data & 0xE0) == 0x80) {
        turbo_regs.address = static_cast<uint8_t>(data & 0x0F);
        turbo_regs.auto_increment = static_cast<uint8_t>((data >> 4) & 1);
    } else if ((data & 0xE0) == 0xC0) {
        // The clear leaves the address and the auto-increment flag as they were.
        std::memset(turbo_regs.display, 0, sizeof turbo_regs.display);
    }
}

uint32_t turbo_collision_r(uint32_t) { return read_input_port(3) | (turbo_regs.collision & 0x0F); }
void turbo_collision_clear_w(uint32_t, uint32_t) { turbo_regs.collision = 0; }

void turbo_coin_and_lamp_w(uint32_t offset, uint32_t data) {
    if (offset == 3) host_led_set(0, static_cast<int32_t>(data & 1));
}
