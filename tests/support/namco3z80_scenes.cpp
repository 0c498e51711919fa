/*
 * Assembles one Z80 program per CPU and packs them into ROM images, with helpers for sprite blocks
 * and 16-bit reads of the results. The programs talk through counters in shared RAM whose base
 * depends on the board family. CPU 0 clears that area and loads the scene data before it releases
 * the other two, so their counts start from zero. After that the work is done in interrupt
 * routines, while the main loops idle.
 */
#include "namco3z80_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {


// Matches by the start of the name, so clones follow their parent; any name not recognised counts
// as galaga.
std::string family_of(const std::string& g) {
    if (g.rfind("bosco", 0) == 0) return "bosco";
    if (g.rfind("dig", 0) == 0 || g == "dzigzag") return "digdug";
    if (g.rfind("xev", 0) == 0 || g == "sxevious") return "xevious";
    return "galaga";
}

// Overwrites A but leaves the flags alone.
void poke(Z80Emitter& e, uint16_t address, uint8_t value) {
    e.ld_a_n(value);
    e.ld_mem_a(address);
}

void copy_blocks(Z80Emitter& e, const std::vector<DataBlock>& blocks, uint16_t& data_at, std::vector<uint8_t>& rom) {
    for (const DataBlock& b : blocks) {
        // An empty block must be skipped: LDIR with BC = 0 would copy 65536 bytes.
        if (b.bytes.empty()) continue;
        for (size_t i = 0; i < b.bytes.size(); i++) rom[data_at + i] = b.bytes[i];
        e.ld_hl_nn(data_at);
        e.ld_de_nn(b.address);
        e.ld_bc_nn(static_cast<uint16_t>(b.bytes.size()));
        e.ldir();
        data_at = static_cast<uint16_t>(data_at + b.bytes.size());
    }
}

std::vector<uint8_t> cpu0_program(const Namco3Scene& s, const Namco3Counters& c, bool cpu0_enables_cpu1) {
    std::vector<uint8_t> rom(0x4000, 0);
    Z80Emitter e(0);
    e.di();
    // This stack grows down from base + 0x140 towards the map reads at base + 0xC0, so long
    // map_reads lists eat into it.
    e.ld_sp_nn(static_cast<uint16_t>(c.base + 0x140));
    e.jp("main");

    // IRQ: count, keep the NMI count, read the credits, start and stop the chip.
    e.org(0x38);
    // Only 46 bytes lie between here and the NMI entry at 0x66, too few for the routine, so it
    // lives at 0x200.
    e.jp("irq");
    e.org(0x200);
    e.label("irq");
    e.push_af();
    e.push_hl();
    e.byte(0xD5);  // push de
    e.ld_hl_mem(c.cpu0_irqs());
    e.inc_hl();
    e.ld_mem_hl(c.cpu0_irqs());
    poke(e, 0x6830, 0);  // watchdog
    // IY holds the running NMI count, so no other code on this CPU may use it.
    e.byte(0xFD), e.byte(0x22), e.word(c.cpu0_nmis());  // ld (nn),iy
    // The word at base + 0x0A points to the next table slot. The table runs from base + 0x20 to
    // base + 0x9F, 64 words, and recording stops once the pointer's low byte reaches 0xA0.
    e.ld_hl_mem(static_cast<uint16_t>(c.base + 0x0A));
    e.byte(0x7D);  // ld a,l
    e.cp_n(static_cast<uint8_t>((c.base + 0xA0) & 0xFF));
    e.jp_nc("no_table");
    e.byte(0xED), e.byte(0x5B), e.word(c.cpu0_nmis());  // ld de,(nn)
    e.byte(0x73), e.inc_hl(), e.byte(0x72), e.inc_hl();  // ld (hl),e; inc hl; ld (hl),d; inc hl
    e.ld_mem_hl(static_cast<uint16_t>(c.base + 0x0A));
    e.label("no_table");
    e.ld_a_mem(0x7000);
    // A reply of 0xFF is not stored, so the last real credit value stays readable.
    e.cp_n(0xFF);
    e.jp_z("no_credits");
    e.ld_mem_a(c.credits());
    e.label("no_credits");
    // Only the low byte of the count is compared, so start_frame 3 matches frame 3 and again frame
    // 259.
    e.ld_a_mem(c.cpu0_irqs());
    e.cp_n(static_cast<uint8_t>(s.start_frame));
    e.jp_nz("not_start");
    for (const Poke& p : s.chip_setup) poke(e, p.address, p.value);
    poke(e, 0x7100, 0x71);
    e.label("not_start");
    if (s.stop_frame > 0) {
        e.ld_a_mem(c.cpu0_irqs());
        e.cp_n(static_cast<uint8_t>(s.stop_frame));
        e.jp_nz("not_stop");
        poke(e, 0x7100, 0x10);
        e.label("not_stop");
    }
    e.byte(0xD1);  // pop de
    e.pop_hl();
    e.pop_af();
    // EI takes effect after the next instruction, so RETI finishes before another IRQ can enter.
    e.ei();
    e.reti();

    // NMI: count and copy the replies of offsets 1 and 2.
    e.org(0x66);
    e.push_af();
    e.ld_a_mem(0x7001);
    e.ld_mem_a(c.reply1());
    e.ld_a_mem(0x7002);
    e.ld_mem_a(c.reply2());
    e.pop_af();
    // INC IY changes no flags, so it can follow the restored AF.
    e.byte(0xFD), e.byte(0x23);  // inc iy
    e.retn();

    e.org(0x400);
    e.label("main");
    e.im(1);
    e.byte(0xFD), e.byte(0x21), e.word(0);  // ld iy,0
    e.ld_a_mem(c.boots());
    e.byte(0x3C);  // inc a
    e.ld_mem_a(c.boots());
    // The boot count is stepped above and skipped here, so it survives a reset while the rest
    // starts at 0.
    for (uint16_t a = c.base; a < c.base + 0x20; a++)
        if (a != c.boots()) poke(e, a, 0);
    // Must follow the clearing loop, which also zeroes this pointer.
    e.ld_hl_nn(static_cast<uint16_t>(c.base + 0x20));
    e.ld_mem_hl(static_cast<uint16_t>(c.base + 0x0A));
    for (const Poke& p : s.setup) poke(e, p.address, p.value);
    // Code stays below 0x1000 and block data starts there, leaving 0x3000 bytes for all blocks
    // together.
    uint16_t data_at = 0x1000;
    copy_blocks(e, s.blocks, data_at, rom);
    for (size_t i = 0; i < s.map_reads.size(); i++) {
        poke(e, 0xF000, s.map_reads[i].first);
        poke(e, 0xF001, s.map_reads[i].second);
        e.ld_a_mem(0xF000);
        e.ld_mem_a(static_cast<uint16_t>(c.map_reads() + 2 * i));
        e.ld_a_mem(0xF001);
        e.ld_mem_a(static_cast<uint16_t>(c.map_reads() + 2 * i + 1));
    }
    // Comes after all the clearing and copying, because the other CPUs write their counters as
    // soon as they run.
    poke(e, 0x6820, 1);
    if (cpu0_enables_cpu1) poke(e, 0x6821, 1);
    poke(e, 0x6823, 1);
    for (const Poke& p : s.after_release) poke(e, p.address, p.value);
    e.ei();
    e.label("loop");
    e.halt();
    e.jr("loop");
    const auto& img = e.image();
    // Stops at 0x1000 so the block data already placed in rom is not overwritten.
    for (size_t i = 0; i < img.size() && i < 0x1000; i++) rom[i] = img[i];
    return rom;
}

std::vector<uint8_t> cpu1_program(const Namco3Scene& s, const Namco3Counters& c, bool enables_own_irq) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(static_cast<uint16_t>(c.base + 0x1C0));
    e.jp("main");
    e.org(0x38);
    e.push_af();
    e.push_hl();
    e.ld_hl_mem(c.cpu1_irqs());
    e.inc_hl();
    e.ld_mem_hl(c.cpu1_irqs());
    e.pop_hl();
    e.pop_af();
    e.ei();
    e.reti();
    e.org(0x66);
    e.retn();
    e.org(0x100);
    e.label("main");
    e.im(1);
    if (enables_own_irq) poke(e, 0x6821, 1);
    for (const Poke& p : s.cpu1_setup) poke(e, p.address, p.value);
    if (s.speech) {
        poke(e, 0x9100, 0x82);
        poke(e, 0x9000, 1);
        poke(e, 0x9002, 0);
        poke(e, 0x9100, 0x10);
    }
    e.ei();
    // The load takes 2 bytes and the store 3, so starting 5 bytes early makes the store end at the
    // requested address: 0x1005 puts the loop at 0x1000. The address must lie beyond the code
    // emitted so far. This loop never halts, so passes keep being counted between IRQs.
    if (s.cpu1_idle_write_end) {
        const uint16_t at = static_cast<uint16_t>(s.cpu1_idle_write_end - 5);
        e.jp("idle");
        e.org(at);
        e.label("idle");
        e.ld_a_n(0);
        e.ld_mem_a(0x9B3D);  // ends at cpu1_idle_write_end
        e.ld_hl_mem(c.cpu1_loops());
        e.inc_hl();
        e.ld_mem_hl(c.cpu1_loops());
        e.jp("idle");
        return e.image();
    }
    e.label("loop");
    e.halt();
    e.jr("loop");
    return e.image();
}

std::vector<uint8_t> cpu2_program(const Namco3Scene& s, const Namco3Counters& c) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(static_cast<uint16_t>(c.base + 0x240));
    e.jp("main");
    e.org(0x66);
    e.push_af();
    e.push_hl();
    e.ld_hl_mem(c.cpu2_nmis());
    e.inc_hl();
    e.ld_mem_hl(c.cpu2_nmis());
    e.pop_hl();
    e.pop_af();
    e.retn();
    e.org(0x100);
    e.label("main");
    poke(e, 0x6805, 0);
    // One nibble per register, lowest first: 0x3000 writes 0, 0, 0, 3, 0.
    for (int n = 0; n < 5; n++) poke(e, static_cast<uint16_t>(0x6810 + n), static_cast<uint8_t>((s.frequency >> (4 * n)) & 0x0F));
    poke(e, 0x6815, s.volume);
    poke(e, 0x6822, 0);  // NMI on
    e.label("loop");
    e.jr("loop");
    return e.image();
}

// Bytes that don't fit the region are dropped.
void place(RegionImages& r, uint32_t region, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t>& dst = r[region];
    for (size_t i = 0; i < bytes.size() && i < dst.size(); i++) dst[i] = bytes[i];
}

}  // namespace

Namco3Counters namco3_counters(const std::string& game) {
    const std::string f = family_of(game);
    return Namco3Counters{static_cast<uint16_t>((f == "bosco" || f == "xevious") ? 0x7800 : 0x8800)};
}

RegionImages namco3_images(const Namco3Scene& s) {
    const int index = find_game(s.game.c_str());
    RegionImages r = blank_regions(index >= 0 ? game_list[index] : nullptr);
    const Namco3Counters c = namco3_counters(s.game);
    const std::string f = family_of(s.game);
    // Exactly one CPU writes 0x6821: CPU 0 on the xevious family, CPU 1 itself on the others.
    place(r, MEMREGION_CPU1, cpu0_program(s, c, f == "xevious"));
    place(r, MEMREGION_CPU2, cpu1_program(s, c, f != "xevious"));
    place(r, MEMREGION_CPU3, cpu2_program(s, c));
    std::vector<uint8_t>& wave = r[MEMREGION_SOUND1];
    for (int i = 0; i < 32 && i < static_cast<int>(wave.size()); i++) wave[i] = i < 16 ? 0x0F : 0x00;
    return r;
}

// Slot i uses bytes 2i and 2i + 1 of each block, so sprite 3 fills bytes 6 and 7. There are 64
// slots, so pass no more sprites than that.
std::vector<DataBlock> galaga_sprite_blocks(const std::vector<Namco3Sprite>& sprites) {
    std::vector<uint8_t> s1(128, 0), s2(128, 0), s3(128, 0);
    for (int i = 0; i < 64; i++) s3[2 * i + 1] = 2;  // hidden
    for (size_t i = 0; i < sprites.size(); i++) {
        s1[2 * i] = sprites[i].code;
        s1[2 * i + 1] = sprites[i].colour;
        s2[2 * i] = sprites[i].y;
        s2[2 * i + 1] = sprites[i].x;
        s3[2 * i] = sprites[i].flags;
        s3[2 * i + 1] = 0;
    }
    return {{0x8B80, s1}, {0x9380, s2}, {0x9B80, s3}};
}

// Low byte first, as the Z80 stores words; the second address wraps at 0xFFFF.
uint16_t mem16(const RunResult& r, uint16_t address) {
    return static_cast<uint16_t>(r.mem(address) | r.mem(static_cast<uint16_t>(address + 1)) << 8);
}

}  // namespace vt
