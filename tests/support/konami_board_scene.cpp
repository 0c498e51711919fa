/*
 * Assembles a complete program image from a scene's step lists, ending in the CPU's vectors. Block
 * tables are stacked downward from the vectors before any code is emitted, since the code loads
 * their addresses; the code then grows upward from the origin, and the two must not meet. The step
 * lists become straight-line code in the reset, IRQ, FIRQ and NMI routines, which share the
 * counters at the start of the scene's RAM. Table bytes and vectors are written last, when the
 * labels are known.
 */
#include "konami_board_scene.h"

#include <stdexcept>
#include <string>

#include "konami_emitter.h"

namespace vt {

namespace {

constexpr uint16_t VECTORS = 0xFFF2;

class Writer {
public:
    Writer(KonamiEmitter& e, uint16_t table_end) : e_(e), table_(table_end) {}

    // Places every block table of the steps below the vectors, last first.
    void place_tables(const std::vector<KonamiStep>& steps) {
        for (const KonamiStep& st : steps) {
            if (st.kind != KonamiStep::Kind::Block) continue;
            // Keeps table_ at 0x100 or above, so the subtraction below can't wrap. From 0xFFF2, a
            // first block of 16 bytes lands at 0xFFE2.
            if (st.bytes.size() > table_ - 0x100u) throw std::length_error("konami scene: block tables too long");
            table_ = static_cast<uint16_t>(table_ - st.bytes.size());
            tables_.push_back(table_);
            // Just a pointer is kept, so the step lists must stay alive and unchanged until
            // write_tables() has copied the bytes.
            data_.push_back(&st.bytes);
        }
    }
    uint16_t lowest_table() const { return table_; }

    void run(const std::vector<KonamiStep>& steps) {
        for (const KonamiStep& st : steps) {
            switch (st.kind) {
            case KonamiStep::Kind::Write:
                e_.lda_imm(st.value);
                e_.post(0x3A, KonamiPost::extended(st.to));  // STA
                break;
            case KonamiStep::Kind::Copy:
                e_.post(0x12, KonamiPost::extended(st.from));  // LDA
                e_.post(0x3A, KonamiPost::extended(st.to));
                break;
            case KonamiStep::Kind::SetLines:
                e_.immediate8(0x38, st.value);
                break;
            case KonamiStep::Kind::Call:
                e_.post(0xA9, KonamiPost::extended(st.to));  // JSR
                break;
            case KonamiStep::Kind::Block: {
                if (st.bytes.empty()) break;
                const std::string loop = "block" + std::to_string(next_block_);
                e_.ldx_imm(tables_.at(next_block_++));
                e_.ldu_imm(st.to);
                e_.ldy_imm(static_cast<uint16_t>(st.bytes.size()));
                e_.label(loop);
                e_.post(0x12, KonamiPost::inc1(KonamiIndex::X));   // LDA ,X+
                e_.post(0x3A, KonamiPost::inc1(KonamiIndex::U));   // STA ,U+
                e_.post(0x09, KonamiPost::off8(KonamiIndex::Y, -1));  // LEAY -1,Y
                e_.bne(loop);
                break;
            }
            }
        }
    }

    void write_tables() {
        for (size_t i = 0; i < tables_.size(); i++) {
            e_.org(tables_[i]);
            for (uint8_t b : *data_[i]) e_.byte(b);
        }
    }

private:
    KonamiEmitter& e_;
    uint16_t table_;
    std::vector<uint16_t> tables_;
    std::vector<const std::vector<uint8_t>*> data_;
    size_t next_block_ = 0;
};

// A 16-bit counter, high byte first.
void count(KonamiEmitter& e, uint16_t at) {
    // D and the flags are lost here, which is why the FIRQ routine pushes its registers before it
    // counts.
    e.post(0x41, KonamiPost::extended(at));  // LDD
    e.immediate16(0x54, 1);                  // ADDD #1
    e.post(0x58, KonamiPost::extended(at));  // STD
}

}  // namespace

std::vector<uint8_t> build_konami_scene(const KonamiBoardScene& s) {
    KonamiEmitter e(s.origin);
    Writer w(e, VECTORS);
    // Tables in the order the code uses them.
    for (const auto* list : {&s.steps, &s.late_steps, &s.irq_steps, &s.firq_steps, &s.nmi_steps}) w.place_tables(*list);
    const uint16_t late = static_cast<uint16_t>(s.ram + 6);

    e.label("reset");
    e.immediate8(0x3D, 0x50);  // ORCC: both masks set
    e.lds_imm(static_cast<uint16_t>(s.ram + 0x400));
    e.ldd_imm(0);
    // Four words: the three counts, then the word whose first byte is the late-step counter.
    for (uint16_t a = s.ram; a < s.ram + 8; a += 2) e.post(0x58, KonamiPost::extended(a));
    w.run(s.steps);
    if (s.setup) s.setup(e);
    uint8_t clear = 0xFF;
    // With both enabled the mask is 0xFF AND 0xEF AND 0xBF = 0xAF, which clears the two bits that
    // ORCC set.
    if (s.enable_irq) clear &= 0xEF;
    if (s.enable_firq) clear &= 0xBF;
    if (clear != 0xFF) e.immediate8(0x3C, clear);  // ANDCC
    e.label("idle");
    e.bra("idle");

    e.label("irq");
    count(e, konami_irq_count(s));
    for (size_t i = 0; i < s.reads.size(); i++) {
        e.post(0x12, KonamiPost::extended(s.reads[i]));
        e.post(0x3A, KonamiPost::extended(konami_read_copy(s, i)));
    }
    e.post(0x8B, KonamiPost::extended(late));  // INC
    e.post(0x12, KonamiPost::extended(late));
    // The counter is a byte and the test is for equality: with late_irq 3, the late steps run on
    // IRQ 3 and again on IRQ 259.
    e.immediate8(0x34, s.late_irq);  // CMPA
    e.beq("irq_late");
    // The late steps may be longer than a short branch can cross, so BEQ hops over an absolute
    // jump.
    e.jmp("irq_done");
    e.label("irq_late");
    w.run(s.late_steps);
    e.label("irq_done");
    w.run(s.irq_steps);
    e.inherent(0x9F);  // RTI

    e.label("firq");
    e.pshs(0x76);  // A, B, X, Y, U: the FIRQ stacks only CC and PC
    count(e, konami_firq_count(s));
    w.run(s.firq_steps);
    e.puls(0x76);
    e.inherent(0x9F);

    e.label("nmi");
    count(e, konami_nmi_count(s));
    w.run(s.nmi_steps);
    e.inherent(0x9F);

    e.label("swi");
    e.inherent(0x9F);
    // Must come before write_tables(), which moves the output address. Equality is allowed, as
    // pc() is the first free byte.
    if (e.pc() > w.lowest_table()) throw std::length_error("konami scene: the program runs into its tables");

    w.write_tables();
    e.org(VECTORS);
    // Words from 0xFFF2 up: FIRQ lands at 0xFFF6, IRQ at 0xFFF8, NMI at 0xFFFC and reset at
    // 0xFFFE.
    for (const char* v : {"swi", "swi", "firq", "irq", "swi", "nmi", "reset"}) e.word(e.address_of(v));
    std::vector<uint8_t> image = e.image();
    image.resize(0x10000 - s.origin, 0);
    return image;
}

}  // namespace vt
