/*
 * Assembles Z80 test programs for a game CPU and a sound CPU, and adds helpers that encode
 * graphics and measure a tone. Both programs start at 0, take IRQs at 0x38 and NMIs at 0x66, and
 * clear their counters before EI. The finished code is copied into the ROM from address 0; the
 * game program's block tables are then written over it, so their base must lie above the code.
 */
#include "z80_board_scene.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

// Grows a ROM that is too short but does not shrink a longer one, whose bytes past the code stay
// as they were.
void place(const std::vector<uint8_t>& code, std::vector<uint8_t>& rom) {
    if (rom.size() < code.size()) rom.resize(code.size());
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
}

}  // namespace

void build_scene_program(const Z80BoardScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");

    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(scene_irq_count(s));
    z.call("copies");
    z.pop_hl();
    z.pop_af();
    // EI takes effect after the next instruction, so RETI completes before another IRQ can be
    // accepted.
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(scene_nmi_count(s));
    z.call("copies");
    z.pop_hl();
    z.pop_af();
    z.byte(0xED), z.byte(0x45);  // RETN

    // This routine has 0x180 bytes before main at 0x200, and both lists must fit: six bytes for
    // each read, and for late pokes eleven plus five for each write.
    z.org(0x80);
    z.label("copies");
    for (size_t i = 0; i < s.reads.size(); i++) {
        z.ld_a_mem(s.reads[i]);
        z.ld_mem_a(board_scene_copy(s, i));
    }
    if (!s.late_pokes.empty()) {
        const uint16_t count = static_cast<uint16_t>(s.ram + 0x3F0);
        z.ld_a_mem(count);
        z.byte(0x3C);  // INC A
        z.ld_mem_a(count);
        z.byte(0xFE), z.byte(s.late_frame);  // CP n
        // LD A,n and LD (nn),A take 2 + 3 bytes, so three writes make a jump of 15.
        z.byte(0x20), z.byte(static_cast<uint8_t>(5 * s.late_pokes.size()));  // JR NZ over the writes
        for (const auto& [address, value] : s.late_pokes) {
            z.ld_a_n(value);
            z.ld_mem_a(address);
        }
    }
    z.ret();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(scene_nmi_count(s));
    z.ld_mem_hl(scene_irq_count(s));
    z.ld_a_n(0);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x3F0));
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    if (s.irq_enable) {
        z.ld_a_n(1);
        z.ld_mem_a(s.irq_enable);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    place(z.image(), rom);
    place_scene_tables(tables, rom);
}

void build_sound_program(const SoundProgram& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    const uint16_t nmi = p.ram, irq = static_cast<uint16_t>(p.ram + 2), last = static_cast<uint16_t>(p.ram + 4),
                   pulses = static_cast<uint16_t>(p.ram + 6);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(p.ram + 0x200));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(irq);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(nmi);
    z.pop_hl();
    z.pop_af();
    z.byte(0xED), z.byte(0x45);  // RETN

    // Expects the register number or value in A; a port write uses the low byte of the address.
    auto ay_write = [&](bool address) {
        const uint16_t at = address ? p.ay_address : p.ay_data;
        if (p.ay_port)
            z.out_n_a(static_cast<uint8_t>(at));
        else
            z.ld_mem_a(at);
    };
    auto ay_reg = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        ay_write(true);
        z.ld_a_n(value);
        ay_write(false);
    };

    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(nmi);
    z.ld_mem_hl(irq);
    z.ld_mem_hl(pulses);
    if (p.irq_enable) {
        z.ld_a_n(1);
        z.ld_mem_a(p.irq_enable);
    }
    z.ei();
    z.label("loop");
    if (p.command_port)
        z.byte(0xDB), z.byte(static_cast<uint8_t>(p.command));  // IN A,(n)
    else
        z.ld_a_mem(p.command);
    if (p.shift_command) {
        z.byte(0xCB), z.byte(0x3F);  // SRL A: the pulse bit to carry
        z.jr("no_pulse");            // patched below to JR NC
        z.byte(0xF5);                // PUSH AF
        z.count_word(pulses);
        z.byte(0xF1);  // POP AF
        z.label("no_pulse");
    }
    z.ld_mem_a(last);
    // B keeps the command while A carries the register number.
    z.byte(0x47);  // LD B,A
    z.ld_a_n(0);
    ay_write(true);
    z.byte(0x78);  // LD A,B
    ay_write(false);
    // The command is the low byte of the period and the high part is cleared, so 0x28 gives period
    // 40. 0x3E enables tone A alone, and 0x0F is its full fixed volume.
    ay_reg(1, 0);
    ay_reg(7, 0x3E);
    ay_reg(8, 0x0F);
    z.jr("loop");

    std::vector<uint8_t> code = z.image();
    if (p.shift_command) {
        // The JR above becomes JR NC (0x30) over the pulse count.
        for (size_t i = 0x100; i + 3 < code.size(); i++)
            if (code[i] == 0xCB && code[i + 1] == 0x3F && code[i + 2] == 0x18) {
                // Both jumps are two bytes long, so the displacement stays valid. A command byte
                // of 0x51 shifts to 0x28 with carry set and is counted; 0x50 skips the count.
                code[i + 2] = 0x30;
                break;
            }
    }
    place(code, rom);
}

void encode_gfx_set(RegionImages& images, const GameEntry* game, int set, const PenFunction& pen) {
    const GraphicsDecodeEntry& e = game->drv->gfxdecodeinfo[set];
    encode_graphics_set(images[static_cast<uint32_t>(e.region)], e, pen);
}

double tone_period(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    const std::vector<int16_t> centred = ac_part(pcm, first, last);
    // The centred samples form a new vector, so the range restarts at 0.
    return mean_period(centred, 0, centred.size());
}

}  // namespace vt
