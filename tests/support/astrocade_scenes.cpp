/*
 * Assembles a Z80 program that copies a screen image, carries out a list of port and memory steps,
 * then halts and lets interrupts do the recording. Mode 2 interrupts go through a table at 0x0F00
 * to three handlers, each with its own counter in scene RAM; two also store a port reading under
 * their count. astrocade_images places the program and the screen data it copies from, and
 * astrocade_rgb gives expected colours.
 */
#include "astrocade_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

void astrocade_count(Z80Emitter& z, uint16_t at) {
    z.ld_a_mem(at);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(at);
}

// Stores IN A,(0x0E) at base + the count byte at `count`.
void astrocade_record_line(Z80Emitter& z, uint16_t count, uint16_t base) {
    // The count becomes the low address byte, so base must start a 256-byte page. Handlers count
    // first, so the first record lands at base + 1 and the 256th at base itself.
    z.ld_a_mem(count);
    z.byte(0x6F);                                              // LD L,A
    z.byte(0x26), z.byte(static_cast<uint8_t>(base >> 8));     // LD H,n
    z.byte(0xDB), z.byte(0x0E);                                // IN A,(0x0E)
    z.ld_ihl_a();
}

}  // namespace

std::vector<uint8_t> astrocade_program(const AstrocadeScene& s) {
    const uint16_t ram = s.ram;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x1000));
    z.jp("main");

    z.org(0x100);
    z.label("scan");
    z.push_af();
    z.push_hl();
    astrocade_count(z, ram);
    astrocade_record_line(z, ram, static_cast<uint16_t>(ram + 0x100));
    z.byte(0xDB), z.byte(0x10);  // IN A,(0x10)
    z.ld_mem_a(static_cast<uint16_t>(ram + 4));
    // Each scan interrupt sets the register and the line for the next one. The first has count 1,
    // so it uses entry 1; the next, at split_lines[1], uses entry 0. The wrap from 255 to 0 keeps
    // them alternating.
    if (s.split) {
        z.ld_a_mem(ram);
        z.byte(0xE6), z.byte(1);  // AND 1
        z.jp_z("split_even");
        z.ld_a_n(s.split_values[1]);
        z.out_n_a(s.split_register);
        z.ld_a_n(s.split_lines[1]);
        z.out_n_a(0x0F);
        z.jp("scan_done");
        z.label("split_even");
        z.ld_a_n(s.split_values[0]);
        z.out_n_a(s.split_register);
        z.ld_a_n(s.split_lines[0]);
        z.out_n_a(0x0F);
    }
    z.label("scan_done");
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.label("pen");
    z.push_af();
    z.push_hl();
    astrocade_count(z, static_cast<uint16_t>(ram + 1));
    astrocade_record_line(z, static_cast<uint16_t>(ram + 1), static_cast<uint16_t>(ram + 0x200));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.label("other");
    z.push_af();
    astrocade_count(z, static_cast<uint16_t>(ram + 2));
    z.pop_af();
    z.ei();
    z.reti();

    z.label("main");
    z.ld_a_n(0);
    for (uint16_t a = ram; a < ram + 8; a++) z.ld_mem_a(a);
    // The screen image twice over: lines 0-101 and 102-203 for an image of 102 lines.
    const size_t size = std::min<size_t>(s.screen.size(), 0x2000);
    // An empty screen skips the copy, because LDIR with BC at 0 would move 65536 bytes. At the
    // 0x2000 limit the second copy ends at 0x7FFF, just below its source.
    for (int copy = 0; copy < 2 && size; copy++) {
        z.ld_hl_nn(0x8000);
        z.ld_de_nn(static_cast<uint16_t>(0x4000 + copy * size));
        z.ld_bc_nn(static_cast<uint16_t>(size));
        z.ldir();
    }
    int reads = 0;
    for (const AstrocadeStep& st : s.steps) {
        switch (st.kind) {
            case AstrocadeStep::OUT:
                z.ld_a_n(st.value);
                z.out_n_a(static_cast<uint8_t>(st.at));
                break;
            case AstrocadeStep::POKE:
                z.ld_a_n(st.value);
                z.ld_mem_a(st.at);
                break;
            case AstrocadeStep::IN:
                z.byte(0xDB), z.byte(static_cast<uint8_t>(st.at));  // IN A,(n)
                z.ld_mem_a(static_cast<uint16_t>(ram + 0x300 + reads++));
                break;
            case AstrocadeStep::PHONEME:
                // B supplies the upper half of the port address, so the value travels there; the
                // byte read is ignored.
                z.ld_bc_nn(static_cast<uint16_t>(st.value << 8 | (st.at & 0xFF)));
                z.byte(0xED), z.byte(0x78);  // IN A,(C)
                break;
        }
    }
    z.ld_a_n(0x0F);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    z.im(2);
    z.ld_a_n(s.vector);
    z.out_n_a(0x0D);
    z.ld_a_n(s.interrupt_line);
    z.out_n_a(0x0F);
    z.ld_a_n(s.interrupt_control);
    z.out_n_a(0x0E);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    // The vector table: every entry to "other" but the scan and pen vectors.
    const uint16_t other = z.address_of("other");
    for (int v = 0; v < 256; v += 2) {
        // With vector 0x1C, scan sits at 0x0F1C and pen at 0x0F10. When the low four bits are 0
        // both match and scan wins. Odd vectors have no entry, and the code emitted above must end
        // below 0x0F00.
        const uint16_t target = v == s.vector ? z.address_of("scan") : v == (s.vector & 0xF0) ? z.address_of("pen") : other;
        z.org(static_cast<uint16_t>(0x0F00 + v));
        z.word(target);
    }
    return z.image();
}

RegionImages astrocade_images(const GameEntry* game, const AstrocadeScene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    const std::vector<uint8_t> code = astrocade_program(s);
    std::copy(code.begin(), code.end(), cpu.begin());
    std::copy(s.screen.begin(), s.screen.end(), cpu.begin() + 0x8000);
    return images;
}

uint32_t astrocade_rgb(int i) {
    // The rows of the board's palette that the tests use.
    switch (i) {
        case 0: return 0x000000;
        case 0x08: return 0x000028;
        case 0x0F: return 0x0000FF;
        case 0x58: return 0xC00000;
        case 0x77: return 0xFFBB00;
        case 0x80: return 0x282800;
        case 0xC7: return 0x000000;
        case 0xCF: return 0x00FFFF;
        // Wider than 24 bits, so an unlisted index cannot match a real colour.
        default: return 0xFFFFFFFF;
    }
}

}  // namespace vt
