// Sega G80 raster board logic.
//
// Every write of the main CPU goes through one decoder: ROM writes are
// ignored, plain RAM is stored, and video, character, colour and
// background-colour RAM go to their handlers; 0xD000-0xDFFF holds nothing.
#include "boardlogic/segar.h"

#include "boardlogic/sega.h"
#include "boardvideo/segar.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "video/generic.h"

uint8_t* segar_mem = nullptr;

int32_t segar_interrupt() { return (read_input_port(5) & 0x01) ? interrupt_gen_nmi() : interrupt_gen_irq(); }

uint32_t segar_switch_port_r(uint32_t offset) {
    if (offset >= 4) return read_input_port(4);
    return sega_switch_port_r(offset);
}

void segar_write(uint32_t offset, uint32_t data) {
    const uint32_t a = offset & 0xFFFF;
    if (a < 0xC800) return;
    if ((a >= 0xC800 && a <= 0xCFFF) || (a >= 0xE400 && a <= 0xE7FF) || (a >= 0xF080 && a <= 0xF7FF)) {
        if (segar_mem) segar_mem[a] = static_cast<uint8_t>(data);
    } else if (a >= 0xE000 && a <= 0xE3FF) {
        generic_videoram_w(a - 0xE000, data);
    } else if (a >= 0xE800 && a <= 0xEFFF) {
        segar_characterram_w(a - 0xE800, data);
    } else if (a >= 0xF000 && a <= 0xF03F) {
        segar_colortable_w(a - 0xF000, data);
    } else if (a >= 0xF040 && a <= 0xF07F) {
        segar_bcolortable_w(a - 0xF040, data);
    } else if (a >= 0xF800) {
        segar_characterram2_w(a - 0xF800, data);
    } else {
        logerror("unmapped write at %04X:%02X\n", a, data & 0xFF);
    }
}
