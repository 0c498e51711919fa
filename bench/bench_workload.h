// The workload of the Z80 and 8080 benchmarks: a program that, pass after
// pass, fills a 2 KiB buffer from a 16-bit generator (x = 5x + 0x3B29, the
// high byte stored), copies it, runs a CRC-16 (polynomial 0x1021, start
// 0xFFFF) over the copy through a subroutine called per byte, and stores each
// pass's CRC in a table; then it branches to itself at `done`. Loads, stores,
// 8- and 16-bit arithmetic, conditional and relative branches, calls and the
// stack. The Z80 form uses the Z80's own instructions where the chip has
// them (relative jumps, DJNZ, LDI, the CB shifts, IX and IY); both compute
// the same table, which the benchmarks check against `workload_crcs`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "bench_cpu.h"

namespace benchwork {

constexpr uint16_t ORIGIN = 0x0100;
constexpr uint16_t SOURCE = 0x4000, COPY = 0x8000, LENGTH = 0x0800;
constexpr uint16_t RESULTS = 0xC000;  // one CRC word per pass
constexpr uint16_t VARS = 0xE000;     // the 8080 form's generator, table pointer and pass count
constexpr uint16_t STACK = 0xF000;
constexpr uint16_t SEED = 0x1D2B, STEP = 0x3B29, POLY = 0x1021;

// The CRC of each pass, as the program computes it.
inline std::vector<uint16_t> workload_crcs(int passes) {
    std::vector<uint16_t> crcs;
    uint16_t x = SEED;
    for (int p = 0; p < passes; p++) {
        uint16_t crc = 0xFFFF;
        for (int i = 0; i < LENGTH; i++) {
            x = uint16_t(x * 5 + STEP);
            crc ^= uint16_t((x >> 8) << 8);
            for (int b = 0; b < 8; b++) crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ POLY : crc << 1);
        }
        crcs.push_back(crc);
    }
    return crcs;
}

// True when the table in `ram` holds every pass's CRC.
inline bool workload_ok(const uint8_t* ram, int passes) {
    std::vector<uint16_t> crcs = workload_crcs(passes);
    for (int p = 0; p < passes; p++)
        if ((ram[RESULTS + 2 * p] | ram[RESULTS + 2 * p + 1] << 8) != crcs[size_t(p)]) return false;
    return true;
}

// Bytes from ORIGIN with labels; a jump to a label not bound yet is patched
// when the label is bound.
class Emitter {
public:
    uint16_t pc() const { return uint16_t(ORIGIN + bytes_.size()); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    uint16_t at(const std::string& name) const { return labels_.at(name); }

    void op(std::initializer_list<uint8_t> b) {
        for (uint8_t x : b) bytes_.push_back(x);
    }
    void op16(uint8_t opcode, uint16_t v) { op({opcode, uint8_t(v), uint8_t(v >> 8)}); }
    // An opcode and a 16-bit address, or an 8-bit displacement from the
    // end of the instruction.
    void jump(uint8_t opcode, const std::string& target) { branch(opcode, target, false); }
    void jump_rel(uint8_t opcode, const std::string& target) { branch(opcode, target, true); }
    void label(const std::string& name) {
        labels_[name] = pc();
        for (const Use& u : uses_)
            if (u.target == name) patch(u, pc());
        std::erase_if(uses_, [&](const Use& u) { return u.target == name; });
    }

private:
    struct Use {
        size_t at;  // the operand's offset in the bytes
        std::string target;
        bool relative;
    };
    void branch(uint8_t opcode, const std::string& target, bool relative) {
        bytes_.push_back(opcode);
        Use use{bytes_.size(), target, relative};
        bytes_.resize(bytes_.size() + (relative ? 1 : 2));
        auto it = labels_.find(target);
        if (it != labels_.end()) patch(use, it->second);
        else uses_.push_back(use);
    }
    void patch(const Use& u, uint16_t address) {
        if (u.relative) {
            bytes_[u.at] = uint8_t(address - (ORIGIN + u.at + 1));
        } else {
            bytes_[u.at] = uint8_t(address);
            bytes_[u.at + 1] = uint8_t(address >> 8);
        }
    }
    std::vector<uint8_t> bytes_;
    std::map<std::string, uint16_t> labels_;
    std::vector<Use> uses_;
};

struct Workload {
    std::vector<uint8_t> image;  // from ORIGIN
    uint16_t done = 0;           // the branch to itself that ends the run
};

// The 8080 form.
inline Workload i8080_workload(int passes) {
    Emitter e;
    e.op16(0x31, STACK);               // LXI SP
    e.op16(0x21, SEED);                // LXI H
    e.op16(0x22, VARS);                // SHLD generator
    e.op16(0x21, RESULTS);             //
    e.op16(0x22, VARS + 2);            // SHLD table pointer
    e.op({0x3E, uint8_t(passes)});     // MVI A
    e.op16(0x32, VARS + 4);            // STA pass count
    e.label("pass");
    e.op16(0x11, SOURCE);              // LXI D
    e.op16(0x01, LENGTH);              // LXI B
    e.op16(0x2A, VARS);                // LHLD generator
    e.label("fill");
    e.op({0xD5, 0x54, 0x5D});          // PUSH D; MOV D,H; MOV E,L
    e.op({0x29, 0x29, 0x19});          // DAD H; DAD H; DAD D: HL * 5
    e.op16(0x11, STEP);                // LXI D
    e.op({0x19, 0xD1});                // DAD D; POP D
    e.op({0x7C, 0x12, 0x13});          // MOV A,H; STAX D; INX D
    e.op({0x0B, 0x78, 0xB1});          // DCX B; MOV A,B; ORA C
    e.jump(0xC2, "fill");              // JNZ
    e.op16(0x22, VARS);                // SHLD generator
    e.op16(0x21, SOURCE);              // LXI H
    e.op16(0x11, COPY);                // LXI D
    e.op16(0x01, LENGTH);              // LXI B
    e.label("copy");
    e.op({0x7E, 0x12, 0x23, 0x13});    // MOV A,M; STAX D; INX H; INX D
    e.op({0x0B, 0x78, 0xB1});          // DCX B; MOV A,B; ORA C
    e.jump(0xC2, "copy");              // JNZ
    e.op16(0x11, COPY);                // LXI D
    e.op16(0x01, LENGTH);              // LXI B
    e.op16(0x21, 0xFFFF);              // LXI H
    e.label("crc");
    e.op({0x1A});                      // LDAX D
    e.jump(0xCD, "crc8");              // CALL
    e.op({0x13, 0x0B, 0x78, 0xB1});    // INX D; DCX B; MOV A,B; ORA C
    e.jump(0xC2, "crc");               // JNZ
    e.op({0xEB});                      // XCHG
    e.op16(0x2A, VARS + 2);            // LHLD table pointer
    e.op({0x73, 0x23, 0x72, 0x23});    // MOV M,E; INX H; MOV M,D; INX H
    e.op16(0x22, VARS + 2);            // SHLD
    e.op16(0x3A, VARS + 4);            // LDA pass count
    e.op({0x3D});                      // DCR A
    e.op16(0x32, VARS + 4);            // STA
    e.jump(0xC2, "pass");              // JNZ
    e.label("done");
    e.jump(0xC3, "done");              // JMP
    // CRC of A into HL.
    e.label("crc8");
    e.op({0xAC, 0x67, 0xC5});          // XRA H; MOV H,A; PUSH B
    e.op({0x06, 8});                   // MVI B,8
    e.label("bit");
    e.op({0x29});                      // DAD H
    e.jump(0xD2, "skip");              // JNC
    e.op({0x7C, 0xEE, POLY >> 8, 0x67});      // MOV A,H; XRI; MOV H,A
    e.op({0x7D, 0xEE, POLY & 0xFF, 0x6F});    // MOV A,L; XRI; MOV L,A
    e.label("skip");
    e.op({0x05});                      // DCR B
    e.jump(0xC2, "bit");               // JNZ
    e.op({0xC1, 0xC9});                // POP B; RET
    return {e.bytes(), e.at("done")};
}

// The Z80 form.
inline Workload z80_workload(int passes) {
    Emitter e;
    e.op16(0x31, STACK);                   // LD SP,nn
    e.op16(0x21, SEED);                    // LD HL,nn
    e.op({0xDD}), e.op16(0x21, RESULTS);   // LD IX,nn
    e.op({0xFD}), e.op16(0x21, VARS);      // LD IY,nn
    e.op({0xFD, 0x36, 0x00, uint8_t(passes)});  // LD (IY+0),n
    e.label("pass");
    e.op16(0x11, SOURCE);                  // LD DE,nn
    e.op16(0x01, LENGTH);                  // LD BC,nn
    e.label("fill");
    e.op({0xD5, 0x54, 0x5D});              // PUSH DE; LD D,H; LD E,L
    e.op({0x29, 0x29, 0x19});              // ADD HL,HL; ADD HL,HL; ADD HL,DE
    e.op16(0x11, STEP);                    // LD DE,nn
    e.op({0x19, 0xD1});                    // ADD HL,DE; POP DE
    e.op({0x7C, 0x12, 0x13});              // LD A,H; LD (DE),A; INC DE
    e.op({0x0B, 0x78, 0xB1});              // DEC BC; LD A,B; OR C
    e.jump_rel(0x20, "fill");              // JR NZ
    e.op({0xE5});                          // PUSH HL: the generator
    e.op16(0x21, SOURCE);                  // LD HL,nn
    e.op16(0x11, COPY);                    // LD DE,nn
    e.op16(0x01, LENGTH);                  // LD BC,nn
    e.label("copy");
    e.op({0xED, 0xA0, 0xED, 0xA0});        // LDI; LDI
    e.jump(0xEA, "copy");                  // JP PE: BC not yet 0
    e.op16(0x11, COPY);                    // LD DE,nn
    e.op16(0x01, LENGTH);                  // LD BC,nn
    e.op16(0x21, 0xFFFF);                  // LD HL,nn
    e.label("crc");
    e.op({0x1A});                          // LD A,(DE)
    e.jump(0xCD, "crc8");                  // CALL
    e.op({0x13, 0x0B, 0x78, 0xB1});        // INC DE; DEC BC; LD A,B; OR C
    e.jump_rel(0x20, "crc");               // JR NZ
    e.op({0xDD, 0x75, 0x00});              // LD (IX+0),L
    e.op({0xDD, 0x74, 0x01});              // LD (IX+1),H
    e.op({0xDD, 0x23, 0xDD, 0x23});        // INC IX; INC IX
    e.op({0xE1});                          // POP HL: the generator
    e.op({0xFD, 0x35, 0x00});              // DEC (IY+0)
    e.jump(0xC2, "pass");                  // JP NZ
    e.label("done");
    e.jump_rel(0x18, "done");              // JR
    // CRC of A into HL.
    e.label("crc8");
    e.op({0xAC, 0x67, 0xC5});              // XOR H; LD H,A; PUSH BC
    e.op({0x06, 8});                       // LD B,8
    e.label("bit");
    e.op({0xCB, 0x25, 0xCB, 0x14});        // SLA L; RL H
    e.jump_rel(0x30, "skip");              // JR NC
    e.op({0x7C, 0xEE, POLY >> 8, 0x67});   // LD A,H; XOR n; LD H,A
    e.op({0x7D, 0xEE, POLY & 0xFF, 0x6F}); // LD A,L; XOR n; LD L,A
    e.label("skip");
    e.jump_rel(0x10, "bit");               // DJNZ
    e.op({0xC1, 0xC9});                    // POP BC; RET
    return {e.bytes(), e.at("done")};
}

// RAM over 64 KiB with the workload at ORIGIN; no ports.
inline const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const PortReadRange no_port_read[] = {{}};
inline const PortWriteRange no_port_write[] = {{}};

inline void load(const Workload& w, uint8_t* ram) {
    std::memset(ram, 0, 0x10000);
    std::memcpy(ram + ORIGIN, w.image.data(), w.image.size());
}

// A one-CPU machine (started once) with the workload laid anew, the CPU reset
// and PC at ORIGIN; nullptr when the memory system cannot start.
inline const CpuCoreOps* setup(uint32_t cpu_type, const Workload& w) {
    static MachineDescription machine;
    static bool ready = false;
    if (!ready) {
        benchcpu::CpuMachine m{cpu_type, 4000000, ram_read, ram_write, 0x10000, no_port_read, no_port_write};
        if (!benchcpu::start_machine(machine, m)) return nullptr;
        ready = true;
    }
    load(w, memory_region_base(0));
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[cpu_type];
    cpu->reset(nullptr);
    cpu->set_pc(ORIGIN);
    return cpu;
}

// Instructions and cycles up to `done`, single-stepped.
struct Counts {
    uint64_t instructions = 0, cycles = 0;
};
inline Counts count_to_done(const CpuCoreOps* cpu, const Workload& w) {
    Counts c;
    while (cpu->get_pc() != w.done) {
        c.cycles += uint64_t(cpu->execute(1));
        c.instructions++;
    }
    return c;
}

}  // namespace benchwork
