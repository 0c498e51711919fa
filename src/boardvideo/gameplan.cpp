// Video and VIA blocks of the GamePlan board: see the header.
#include "boardvideo/gameplan.h"

#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/generic.h"

int gameplan_video_cmd = 0;
uint8_t gameplan_colour = 0;
uint8_t gameplan_xpos = 0, gameplan_ypos = 0;
int gameplan_clear_colour = 0;
// Register 3 can set this to 0-6 only; clear_screen puts it back to -1, so a fixed colour lasts
// until the next clear.
int gameplan_fixed_colour = -1;
int gameplan_video_counter = 0;
int gameplan_current_port = 0;
// gameplan_cb2 starts at 0, and gameplan_sound_w drops commands while it is 0, so a control write
// must come before the first command.
int gameplan_sound_cmd = 0, gameplan_sound_reply = 0, gameplan_cmd_pending = 0, gameplan_cb2 = 0;
int gameplan_is_kaos = 0, gameplan_is_megatack = 0;

namespace {

constexpr const char* colour_names[8] = {"WHITE", "CYAN", "MAGENTA", "BLUE", "YELLOW", "GREEN", "RED", ".BLACK"};
constexpr uint8_t colours[8][3] = {{255, 255, 255}, {32, 255, 255}, {255, 32, 255}, {32, 32, 255},
                                   {255, 255, 32},  {32, 255, 32},  {255, 32, 32},  {0, 0, 0}};

// The mask keeps the index within the eight pens, and 0 stands in while Machine has no pen table.
uint32_t pen_of(int colour) { return Machine->pens ? Machine->pens[colour & 7] : 0; }

// Both bitmaps are painted because plots also go to both; painting one alone would let old pixels
// return from the other.
void clear_screen() {
    logerror("  clearing the screen to colour %d (%s)\n", gameplan_clear_colour, colour_names[gameplan_clear_colour & 7]);
    if (video_temp_bitmap) bitmap_paint_rect(video_temp_bitmap, pen_of(gameplan_clear_colour), nullptr);
    if (Machine->scrbitmap) bitmap_paint_rect(Machine->scrbitmap, pen_of(gameplan_clear_colour), nullptr);
    gameplan_fixed_colour = -1;
}

}  // namespace

// This also drops the two game flags, which only gameplan_vh_start works out again from the driver
// name.
void gameplan_reset_state() {
    gameplan_video_cmd = 0;
    gameplan_colour = 0;
    gameplan_xpos = gameplan_ypos = 0;
    gameplan_clear_colour = 0;
    gameplan_fixed_colour = -1;
    gameplan_video_counter = 0;
    gameplan_current_port = 0;
    gameplan_sound_cmd = gameplan_sound_reply = gameplan_cmd_pending = gameplan_cb2 = 0;
    gameplan_is_kaos = gameplan_is_megatack = 0;
}

// Copies 24 bytes, so the palette must have room for eight RGB triples; the order matches
// colour_names, from 0 white to 7 black.
void gameplan_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    std::memcpy(palette, colours, sizeof colours);
}

int32_t gameplan_vh_start() {
    const char* name = Machine->gamedrv && Machine->gamedrv->name ? Machine->gamedrv->name : "";
    gameplan_is_kaos = std::strcmp(name, "kaos") == 0;
    gameplan_is_megatack = std::strcmp(name, "megatack") == 0;
    return generic_vh_start_temp_bitmap();
}

int32_t gameplan_interrupt() { return 1; }

// The counter is raised before it is read: the first read after a reset gives 1, and the 256th
// gives 0.
uint32_t gameplan_video_r(uint32_t) { return static_cast<uint32_t>(++gameplan_video_counter & 0xFF); }

void gameplan_video_w(uint32_t offset, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data);
    switch (offset) {
        case 0: gameplan_video_cmd = d; break;
        case 1:
            if (gameplan_video_cmd == 0) {
                // The colour arrives inverted in the low three bits: data ending in 010 gives
                // colour 5.
                if (gameplan_is_kaos) gameplan_colour = static_cast<uint8_t>(~d & 7);
                logerror("%c", colour_names[gameplan_colour & 7][0]);
                // The position steps before the plot. Bits 5 and 4 enable y and x, bits 7 and 6
                // make the step negative: 0xA0 moves y by -1. The casts wrap 0 to 255.
                if (d & 0x20) gameplan_ypos = static_cast<uint8_t>(gameplan_ypos + ((d & 0x80) ? -1 : 1));
                if (d & 0x10) gameplan_xpos = static_cast<uint8_t>(gameplan_xpos + ((d & 0x40) ? -1 : 1));
                if (Machine->scrbitmap && video_temp_bitmap)
                    pixel_plot_both(Machine->scrbitmap, video_temp_bitmap, gameplan_xpos, gameplan_ypos,
                                    pen_of(gameplan_colour));
            } else if (gameplan_video_cmd == 1) {
                gameplan_xpos = d;
                logerror("\n");
            } else if (gameplan_video_cmd == 2) {
                gameplan_ypos = d;
            } else if (gameplan_video_cmd == 3 && d == 0) {
                logerror("  clear screen\n");
                clear_screen();
            }
            break;
        case 2:
            if (d != 7) break;
            // While a fixed colour is held, the request leaves the clear colour alone.
            if (gameplan_is_megatack && gameplan_fixed_colour != -1) {
                logerror("  clear req colour %d hidden by fixed colour %d\n", gameplan_colour, gameplan_fixed_colour);
            } else {
                gameplan_clear_colour = gameplan_colour;
                logerror("  clear screen colour = %d (%s)\n", gameplan_clear_colour, colour_names[gameplan_colour & 7]);
            }
            break;
        case 3:
            // Under command 0 the data is the drawing colour. Under other commands only 0xF8-0xFE
            // count: 0xFA makes 2 both the clear and the fixed colour, while 0xFF changes nothing.
            if (gameplan_video_cmd == 0) gameplan_colour = d & 7;
            else if ((d & 0xF8) == 0xF8 && d != 0xFF) gameplan_clear_colour = gameplan_fixed_colour = d & 7;
            break;
        default: break;
    }
}

uint32_t gameplan_port_r(uint32_t) { return read_input_port(gameplan_current_port); }

void gameplan_input_via_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    switch (offset) {
        case 0:
            // One bit selects one port, but not in bit order: 0x80 is port 4 and 0x40 port 5.
            // Other values keep the last selection.
            switch (data) {
                case 0x01: gameplan_current_port = 0; break;
                case 0x02: gameplan_current_port = 1; break;
                case 0x04: gameplan_current_port = 2; break;
                case 0x08: gameplan_current_port = 3; break;
                case 0x80: gameplan_current_port = 4; break;
                case 0x40: gameplan_current_port = 5; break;
                default: break;
            }
            break;
        case 2:
        case 3: break;
        case 12:
            if (data != 0xEC && data != 0xCC)
                logerror("  VIA 2: unusual Peripheral Control Register value 0x%02x for VIA 2\n", data);
            break;
        default: logerror("  VIA 2: unexpected register written to in VIA 2: %02x -> %02x\n", data, offset); break;
    }
}

uint32_t gameplan_sound_r(uint32_t offset) { return offset == 0 ? static_cast<uint32_t>(gameplan_sound_reply) : 0; }

void gameplan_sound_w(uint32_t offset, uint32_t data) {
    if (offset == 12 && (data & 0x80)) {
        // Bits 5 and 6 choose the state when bit 7 is set: 0xE0 gives 1, 0xC0 gives 0, and 0x80 or
        // 0xA0 gives -1.
        gameplan_cb2 = (data & 0x60) == 0x60 ? 1 : (data & 0x60) == 0x40 ? 0 : -1;
    } else if (offset == 1 && gameplan_cb2 != 0) {
        gameplan_sound_cmd = static_cast<int>(data & 0xFF);
        // The old reply is cleared so that the main CPU cannot take it for the answer to this
        // command.
        gameplan_sound_reply = 0;
        gameplan_cmd_pending = 1;
    }
}

// Reading register 0 takes the command and ends the pending state, so register 5 shows 0x40 only
// from a command's arrival until that read.
uint32_t gameplan_via5_r(uint32_t offset) {
    if (offset == 0) {
        gameplan_cmd_pending = 0;
        return static_cast<uint32_t>(gameplan_sound_cmd);
    }
    if (offset == 5) return gameplan_cmd_pending ? 0x40 : 0;
    return 1;
}

void gameplan_via5_w(uint32_t offset, uint32_t data) {
    // The reply stays readable through gameplan_sound_r until the next accepted command clears it.
    if (offset == 2) gameplan_sound_reply = static_cast<int>(data & 0xFF);
}
