// The single-step test runner: reading the staged files, the fixture machine,
// and the comparison of one instruction's result with the file's.
#include "support/sst_runner.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <nlohmann/json.hpp>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"

namespace sst {

using nlohmann::json;

// ---------------------------------------------------------------------------
// Registers.

bool find_reg(const RegList& regs, std::string_view name, uint32_t* value) {
    // The first match wins. When the name is absent *value is left alone, so callers can preset a
    // default; a null pointer asks only whether the register exists.
    for (const Reg& r : regs) {
        if (r.name == name) {
            if (value) *value = r.value;
            return true;
        }
    }
    return false;
}

// Gives 0 for a register the state does not list, so a caller that must tell the two apart uses
// find_reg.
uint32_t State::reg(std::string_view name) const {
    uint32_t v = 0;
    find_reg(regs, name, &v);
    return v;
}

// ---------------------------------------------------------------------------
// Inflating.

bool inflate_file(const std::string& path, std::string& out, std::string& error, size_t limit) {
    // Reads the whole compressed file into memory, then inflates it in 64K pieces. On failure
    // `out` may hold the part inflated so far.
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": cannot open";
        return false;
    }
    std::string packed;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) packed.append(buf, n);
    // Taken before fclose, after which the stream can no longer be asked.
    bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (read_error) {
        error = path + ": read error";
        return false;
    }
    z_stream zs{};
    // 15 is the largest window, and adding 16 makes zlib expect a gzip header and trailer.
    if (inflateInit2(&zs, 15 + 16) != Z_OK) {
        error = path + ": cannot start inflating";
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    int rc = Z_OK;
    // Each pass offers an empty buffer. Once the input is used up without an end mark, inflate can
    // make no progress and returns Z_BUF_ERROR, which ends the loop; an empty file ends this way
    // on the first pass.
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof(buf);
        rc = inflate(&zs, Z_NO_FLUSH);
        size_t got = sizeof(buf) - zs.avail_out;
        // Checked before appending, so `out` never grows past the limit; a file of exactly `limit`
        // bytes is accepted.
        if (out.size() + got > limit) {
            inflateEnd(&zs);
            error = path + ": inflates past " + std::to_string(limit) + " bytes";
            return false;
        }
        out.append(buf, got);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // input ended early
    }
    inflateEnd(&zs);
    // Only Z_STREAM_END proves that the whole stream was read and its check value matched.
    if (rc != Z_STREAM_END) {
        error = path + (rc == Z_BUF_ERROR || rc == Z_OK ? ": truncated (the compressed stream ends early)"
                                                         : ": corrupt compressed data");
        if (zs.msg) error += std::string(" (") + zs.msg + ")";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Reading tests.

namespace {

// Accepts whole numbers from 0 to 0xFFFFFFFF held in either of the library's integer forms.
// Negative numbers, fractions and strings fail, and *out is then left unset.
bool to_u32(const json& v, uint32_t* out) {
    if (v.is_number_unsigned()) {
        uint64_t x = v.get<uint64_t>();
        if (x > 0xFFFFFFFFull) return false;
        *out = uint32_t(x);
        return true;
    }
    if (v.is_number_integer()) {
        int64_t x = v.get<int64_t>();
        if (x < 0 || x > 0xFFFFFFFFll) return false;
        *out = uint32_t(x);
        return true;
    }
    return false;
}

// As to_u32, but limited to 0-255: 255 passes and 256 fails.
bool to_byte(const json& v, uint8_t* out) {
    uint32_t x;
    if (!to_u32(v, &x) || x > 0xFF) return false;
    *out = uint8_t(x);
    return true;
}

// A state object: registers are its numbers (or those of its `regs` member),
// `ram` the [address, byte] pairs, `prefetch` or `queue` a list of numbers.
bool read_state(const json& obj, State& st, std::string& why) {
    // Entries are appended to `st`, so the caller passes a fresh one. On failure `why` holds the
    // reason and `st` may be partly filled.
    if (!obj.is_object()) {
        why = "state is not an object";
        return false;
    }
    const json* regs = &obj;
    if (auto it = obj.find("regs"); it != obj.end()) {
        if (!it->is_object()) {
            why = "regs is not an object";
            return false;
        }
        regs = &*it;
    }
    // Members that are not numbers are passed over, which lets `ram` and `prefetch` sit beside the
    // registers in the same object. A fraction does count as a number, so it is reported as out of
    // range.
    for (auto it = regs->begin(); it != regs->end(); ++it) {
        if (it->is_number()) {
            uint32_t v;
            if (!to_u32(*it, &v)) {
                why = "register " + it.key() + " out of range";
                return false;
            }
            st.regs.push_back({it.key(), v});
        }
    }
    if (auto it = obj.find("ram"); it != obj.end()) {
        if (!it->is_array()) {
            why = "ram is not a list";
            return false;
        }
        for (size_t i = 0; i < it->size(); i++) {
            const json& pair = (*it)[i];
            uint32_t a;
            uint8_t b;
            if (!pair.is_array() || pair.size() != 2 || !to_u32(pair[0], &a) || !to_byte(pair[1], &b)) {
                why = "ram entry " + std::to_string(i) + " is not [address, byte]";
                return false;
            }
            st.ram.push_back({a, b});
        }
    }
    // Both names feed the same list, so later code need not know which one the file used.
    for (const char* key : {"prefetch", "queue"}) {
        auto it = obj.find(key);
        if (it == obj.end()) continue;
        if (!it->is_array()) {
            why = std::string(key) + " is not a list";
            return false;
        }
        for (size_t i = 0; i < it->size(); i++) {
            uint32_t v;
            if (!to_u32((*it)[i], &v)) {
                why = std::string(key) + " entry " + std::to_string(i) + " is not a number";
                return false;
            }
            st.prefetch.push_back(v);
        }
    }
    return true;
}

bool read_case(const json& t, Layout layout, uint32_t flags_mask, Case& c, std::string& why) {
    // Reads the optional parts first and checks what the layout requires at the end. The name is
    // stored early so that read_file can quote it when a later part fails.
    if (!t.is_object()) {
        why = "test is not an object";
        return false;
    }
    auto name = t.find("name");
    if (name != t.end() && name->is_string()) c.name = name->get<std::string>();
    auto ini = t.find("initial");
    auto fin = t.find("final");
    if (ini == t.end() || fin == t.end()) {
        why = "initial or final missing";
        return false;
    }
    if (!read_state(*ini, c.initial, why) || !read_state(*fin, c.final, why)) return false;
    if (c.initial.regs.empty()) {
        // Tested before the final state is completed, since that step copies from these registers.
        why = "initial has no registers";
        return false;
    }
    // A final state that lists only what changed is completed from the initial one.
    for (const Reg& r : c.initial.regs)
        if (!find_reg(c.final.regs, r.name, nullptr)) c.final.regs.push_back(r);
    if (auto it = t.find("length"); it != t.end()) {
        // A `cycles` list, read further down, replaces this value.
        uint32_t v;
        if (!to_u32(*it, &v)) {
            why = "length is not a count";
            return false;
        }
        c.length = v;
    }
    if (auto it = t.find("ports"); it != t.end()) {
        if (!it->is_array()) {
            why = "ports is not a list";
            return false;
        }
        for (size_t i = 0; i < it->size(); i++) {
            // The size is tested before the elements are indexed, and the direction must be a
            // string before its text is compared.
            const json& p = (*it)[i];
            PortAccess pa;
            if (!p.is_array() || p.size() != 3 || !to_u32(p[0], &pa.address) || !to_byte(p[1], &pa.value) ||
                !p[2].is_string() || (p[2] != "r" && p[2] != "w")) {
                why = "port entry " + std::to_string(i) + " is not [address, value, \"r\"|\"w\"]";
                return false;
            }
            pa.dir = p[2].get<std::string>()[0];
            c.ports.push_back(pa);
        }
    }
    if (auto it = t.find("cycles"); it != t.end()) {
        if (!it->is_array()) {
            why = "cycles is not a list";
            return false;
        }
        // Entries are checked for their form but not kept; only their number matters. A list of
        // four gives a length of 4.
        for (size_t i = 0; i < it->size(); i++) {
            const json& e = (*it)[i];
            uint32_t a;
            uint8_t v;
            if (!e.is_array() || e.size() != 3 || !to_u32(e[0], &a) || !to_byte(e[1], &v) || !e[2].is_string() ||
                (e[2] != "read" && e[2] != "write")) {
                why = "cycle " + std::to_string(i) + " is not [address, value, \"read\"|\"write\"]";
                return false;
            }
        }
        c.length = int64_t(it->size());
    }
    if (auto it = t.find("bytes"); it != t.end()) {
        if (!it->is_array()) {
            why = "bytes is not a list";
            return false;
        }
        for (size_t i = 0; i < it->size(); i++) {
            uint8_t v;
            if (!to_byte((*it)[i], &v)) {
                why = "bytes entry " + std::to_string(i) + " is not a byte";
                return false;
            }
            c.bytes.push_back(v);
        }
    }
    // Runs after everything is read, so a length may have come from either `length` or `cycles`. A
    // negative length means that neither was given.
    switch (layout) {
    case Layout::Z80:
        if (!find_reg(c.initial.regs, "pc", nullptr) || c.length < 0) {
            why = "pc or length missing";
            return false;
        }
        break;
    case Layout::M68000:
        // Both states need exactly two prefetch words. The final ones are not filled in from the
        // initial state, as the registers are.
        if (!find_reg(c.initial.regs, "pc", nullptr) || !find_reg(c.initial.regs, "sr", nullptr) ||
            c.initial.prefetch.size() != 2 || c.final.prefetch.size() != 2) {
            why = "pc, sr or the two prefetch words missing";
            return false;
        }
        break;
    case Layout::M6502:
        for (const char* r : {"pc", "s", "a", "x", "y", "p"}) {
            // The final registers have already been completed from the initial ones, so one left
            // out there as unchanged still passes.
            if (!find_reg(c.initial.regs, r, nullptr) || !find_reg(c.final.regs, r, nullptr)) {
                why = std::string("register ") + r + " missing";
                return false;
            }
        }
        if (c.length < 0) {
            why = "cycles missing";
            return false;
        }
        break;
    case Layout::I8086:
        if (!find_reg(c.initial.regs, "ip", nullptr) || !find_reg(c.initial.regs, "cs", nullptr) ||
            !find_reg(c.initial.regs, "flags", nullptr) || c.bytes.empty()) {
            why = "cs, ip, flags or bytes missing";
            return false;
        }
        // A mask of 0xFFFF would compare all sixteen flag bits anyway, so no entry is added for
        // it.
        if (flags_mask != 0xFFFF) c.masks.push_back({"flags", flags_mask});
        break;
    }
    return true;
}

int hex_value(std::string_view s) {
    // Accepts exactly two digits in either case and gives -1 for anything else: "8F" is 8 x 16 +
    // 15 = 143.
    if (s.size() != 2) return -1;
    int v = 0;
    for (char ch : s) {
        int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

}  // namespace

FlagMasks::FlagMasks() {
    // With 0xFFFF everywhere, all flag bits are compared until the metadata narrows an entry.
    for (int i = 0; i < 256; i++) {
        opcode[i] = 0xFFFF;
        for (int r = 0; r < 8; r++) group[i][r] = 0xFFFF;
    }
}

bool read_flag_masks(const std::string& path, FlagMasks& out, std::string& error) {
    // Starts again from the defaults, so masks from an earlier file do not linger. On an error
    // `out` may already hold some of the new masks.
    out = FlagMasks();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": cannot open";
        return false;
    }
    std::string text;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) text.append(buf, n);
    std::fclose(f);
    // With exceptions turned off, bad text gives a discarded value, which the next test catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("opcodes") || !doc["opcodes"].is_object()) {
        error = path + ": not a metadata file (no opcodes object)";
        return false;
    }
    // An entry without a mask counts as good and leaves *m at its default; only a mask that is not
    // a number up to 0xFFFF fails.
    auto mask_of = [](const json& entry, uint32_t* m) {
        if (!entry.is_object()) return true;
        auto it = entry.find("flags-mask");
        if (it == entry.end()) return true;
        return to_u32(*it, m) && *m <= 0xFFFF;
    };
    for (auto it = doc["opcodes"].begin(); it != doc["opcodes"].end(); ++it) {
        int op = hex_value(it.key());
        if (op < 0) {
            error = path + ": opcode key '" + it.key() + "' is not two hex digits";
            return false;
        }
        if (!mask_of(*it, &out.opcode[op])) {
            error = path + ": bad flags-mask of opcode " + it.key();
            return false;
        }
        if (it->is_object() && it->contains("reg")) {
            const json& regs = (*it)["reg"];
            if (!regs.is_object()) {
                error = path + ": reg of opcode " + it.key() + " is not an object";
                return false;
            }
            for (auto r = regs.begin(); r != regs.end(); ++r) {
                // The length and range tests come first, so the digit is a valid index from 0 to 7
                // by the time mask_of uses it. A reg entry without a mask keeps 0xFFFF and does
                // not take over its opcode's mask.
                if (r.key().size() != 1 || r.key()[0] < '0' || r.key()[0] > '7' ||
                    !mask_of(*r, &out.group[op][r.key()[0] - '0'])) {
                    error = path + ": bad reg entry " + r.key() + " of opcode " + it.key();
                    return false;
                }
            }
        }
    }
    return true;
}

uint32_t flag_mask_for(const FlagMasks& masks, std::string_view stem) {
    // "F6.7" gives group[0xF6][7] and "F6" gives opcode[0xF6]. A stem that does not start with two
    // hex digits compares every flag.
    int op = hex_value(stem.substr(0, 2));
    if (op < 0) return 0xFFFF;
    if (stem.size() == 4 && stem[2] == '.' && stem[3] >= '0' && stem[3] <= '7') return masks.group[op][stem[3] - '0'];
    return masks.opcode[op];
}

bool read_file(const std::string& path, Layout layout, const FlagMasks* masks, std::vector<Case>& out,
               std::string& error) {
    // All or nothing: one bad test empties `out` and fails the whole file, with its index and name
    // in the message.
    out.clear();
    std::string text;
    if (!inflate_file(path, text, error)) return false;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        error = path + ": not JSON: " + e.what();
        return false;
    }
    if (!doc.is_array()) {
        error = path + ": not a list of tests";
        return false;
    }
    // The file's name carries the opcode, so one mask serves every test in it. The other layouts
    // ignore `masks`.
    uint32_t flags_mask = layout == Layout::I8086 && masks ? flag_mask_for(*masks, stem_of(path)) : 0xFFFF;
    out.reserve(doc.size());
    for (size_t i = 0; i < doc.size(); i++) {
        Case c;
        std::string why;
        if (!read_case(doc[i], layout, flags_mask, c, why)) {
            error = path + ": test " + std::to_string(i) + (c.name.empty() ? "" : " '" + c.name + "'") + ": " + why;
            out.clear();
            return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

std::string stem_of(const std::string& path) {
    // Drops the folder and a known ending: "v1/F6.7.json.gz" becomes "F6.7". A name that is
    // nothing but the ending is kept whole.
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const char* ext : {".json.gz", ".json"}) {
        size_t n = std::strlen(ext);
        if (base.size() > n && base.compare(base.size() - n, n, ext) == 0) return base.substr(0, base.size() - n);
    }
    return base;
}

std::vector<std::string> list_files(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> files;
    // A folder that cannot be opened gives an empty list, the same as one with no matching files.
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
                files.push_back(folder + "/" + n);
        }
        closedir(d);
    }
    // readdir promises no order, so sorting keeps runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// ---------------------------------------------------------------------------
// The fixture machine.

namespace {

// The port handlers are plain functions with no fixture argument, so the script and the log live
// here. These objects are shared by every Fixture, which means only one can be started at a time.
MachineDescription fixture_drv;
// Points at the caller's list without owning it; null means there is no script.
const std::vector<PortAccess>* port_script = nullptr;
size_t port_script_read = 0;
std::vector<PortAccess> port_trace;

uint32_t fixture_port_r(uint32_t port) {
    uint8_t v = 0xFF;
    if (port_script) {
        // The next read of the list gives its value, whatever the address.
        size_t seen = 0;
        // Counts only the reads. In the list w, r, r the second read of a run (port_script_read =
        // 1) takes the third entry; past the last read the value stays 0xFF.
        for (const PortAccess& p : *port_script) {
            if (p.dir != 'r') continue;
            if (seen++ == port_script_read) {
                v = p.value;
                break;
            }
        }
    }
    // Reads beyond the script are still counted and logged, so they show up when the accesses are
    // compared.
    port_script_read++;
    port_trace.push_back({port, v, 'r'});
    return v;
}

void fixture_port_w(uint32_t port, uint32_t data) { port_trace.push_back({port, uint8_t(data), 'w'}); }

// Filled in by Fixture::start, because their end address depends on the CPU's bus. The empty
// second entry ends each map.
ReadRange fixture_read_map[2];
WriteRange fixture_write_map[2];
const PortReadRange fixture_port_read_map[] = {{0x0000, 0xFFFF, fixture_port_r}, {}};
const PortWriteRange fixture_port_write_map[] = {{0x0000, 0xFFFF, fixture_port_w}, {}};

}  // namespace

Fixture::~Fixture() { stop(); }

bool Fixture::start(uint32_t cpu_type, std::string& error) {
    // Ends any earlier run first, so a fixture can be started again for another CPU.
    stop();
    // Only the low byte selects the table row; the slot below still gets the full value.
    uint32_t row_index = cpu_type & 0xFF;
    if (row_index == CPU_DUMMY || row_index >= uint32_t(CPU_TYPE_COUNT) || !cpu_type_table[row_index]) {
        error = "no CPU-type row " + std::to_string(row_index);
        return false;
    }
    const CpuCoreOps* row = cpu_type_table[row_index];
    int bits = row->address_bits;
    // The whole bus becomes one block of RAM, so its width is bounded at 24 bits, or 16 MB. A
    // nonzero address shift is refused as well.
    if (bits < 8 || bits > 24 || row->address_shift != 0) {
        error = std::string("no fixture for a bus of ") + std::to_string(bits) + " address bits";
        return false;
    }
    // A 16-bit bus gives 0xFFFF. Region size, maps and address wrapping all follow from this mask.
    address_mask = uint32_t((1ull << bits) - 1);
    fixture_drv = MachineDescription{};
    fixture_read_map[0] = {0, address_mask, MAP_RAM};
    fixture_read_map[1] = {};
    fixture_write_map[0] = {0, address_mask, MAP_RAM};
    fixture_write_map[1] = {};
    CpuSlot& slot = fixture_drv.cpu[0];
    slot.cpu_type = cpu_type;
    slot.clock = 4000000;
    slot.read_map = fixture_read_map;
    slot.write_map = fixture_write_map;
    slot.port_read_map = fixture_port_read_map;
    slot.port_write_map = fixture_port_write_map;
    Machine->drv = &fixture_drv;
    // This call reports failure with a nonzero result, while memory_system_init below reports it
    // with a false one.
    if (memory_region_create(0, int32_t(address_mask + 1)) != 0) {
        Machine->drv = nullptr;
        error = "cannot allocate the fixture's memory";
        return false;
    }
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    if (!memory_system_init()) {
        memory_region_free_all();
        Machine->drv = nullptr;
        error = "memory system set-up failed";
        return false;
    }
    switch_memory_context(0);
    cpu = row;
    // Set only when everything is in place. Until then stop() does nothing, so the failure paths
    // above release what they took themselves.
    started_ = true;
    poked_.clear();
    port_script = nullptr;
    port_trace.clear();
    // A fresh context, as a machine's start gives its CPUs: lines a test
    // before left raised, or registers it set, do not carry over.
    std::vector<uint8_t> fresh(cpu->get_context(nullptr));
    if (!fresh.empty()) cpu->set_context(fresh.data());
    cpu->reset(nullptr);
    return true;
}

void Fixture::stop() {
    // Makes a second call harmless, as when the destructor follows an explicit stop.
    if (!started_) return;
    // The core exits while its memory still exists, and `cpu` is cleared last because this call
    // needs it.
    cpu->exit();
    memory_system_free();
    memory_region_free_all();
    Machine->drv = nullptr;
    port_script = nullptr;
    started_ = false;
    cpu = nullptr;
}

void Fixture::poke(uint32_t address, uint8_t value) {
    // The address wraps to the bus, so 0x10005 on a 16-bit bus is 0x0005. It is noted so that
    // clear_poked can undo the write.
    cpu->memory_write(address & address_mask, value);
    poked_.push_back(address & address_mask);
}

void Fixture::clear_poked() {
    // Writes directly instead of through poke, which would add to the list being walked.
    for (uint32_t a : poked_) cpu->memory_write(a, 0);
    poked_.clear();
}
uint8_t Fixture::peek(uint32_t address) const { return uint8_t(cpu->memory_read(address & address_mask)); }

bool Fixture::memory_clear() const {
    // Buses wider than 16 bits are not swept and simply give true, so the check for stray writes
    // covers spaces of up to 64K.
    if (address_mask > 0xFFFF) return true;
    static const uint8_t zero[4096] = {};
    const uint8_t* base = memory_region_base(0);
    // Compares 4096 bytes at a time, with a shorter last piece when the space is smaller: an 8-bit
    // bus takes one piece of 256.
    for (uint32_t a = 0; a <= address_mask; a += sizeof(zero)) {
        uint32_t n = std::min<uint32_t>(sizeof(zero), address_mask + 1 - a);
        if (std::memcmp(base + a, zero, n) != 0) return false;
    }
    return true;
}

void Fixture::clear_memory() const { std::memset(memory_region_base(0), 0, size_t(address_mask) + 1); }

void Fixture::script_ports(const std::vector<PortAccess>& accesses) {
    // Only the address is kept, so the list must outlive its use. The read position and the log
    // both start afresh.
    port_script = &accesses;
    port_script_read = 0;
    port_trace.clear();
}

// This is the live log, which the next script_ports empties; copy it to keep it, as run_one does.
const std::vector<PortAccess>& Fixture::port_log() const { return port_trace; }

// ---------------------------------------------------------------------------
// Running.

namespace {

std::string hex(uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof(b), "0x%llX", static_cast<unsigned long long>(v));
    return b;
}

std::string ports_text(const std::vector<PortAccess>& ps) {
    // Writes accesses in the form [r 0x10=0xFF, w 0x20=0x1].
    std::string s = "[";
    for (size_t i = 0; i < ps.size(); i++) {
        if (i) s += ", ";
        s += std::string(1, ps[i].dir) + " " + hex(ps[i].address) + "=" + hex(ps[i].value);
    }
    return s + "]";
}

bool is_ignored(const Adapter& a, const std::string& name) {
    // A null list ignores nothing; otherwise the list must end with a null pointer.
    if (!a.ignored) return false;
    for (const char* const* p = a.ignored; *p; p++)
        if (name == *p) return true;
    return false;
}

// Lasts as long as the program, so the script pointer does not go on pointing at a finished case's
// list.
const std::vector<PortAccess> no_ports;

// Runs one case; an empty result is a pass, else the diff.
std::string run_one(Fixture& fx, const Adapter& ad, const Case& c) {
    // Pokes the initial memory, sets up the registers and steps, then compares registers, memory,
    // length and ports. Differences are gathered rather than stopping at the first, so one report
    // shows them all.
    std::string diff;
    for (const auto& [a, v] : c.initial.ram) {
        // Checked here because poke would wrap the address silently: 0x10000 on a 16-bit bus would
        // land on 0.
        if (a > fx.address_mask) return "ram address " + hex(a) + " is outside the bus";
        fx.poke(a, v);
    }
    for (const auto& [a, v] : c.final.ram)
        if (a > fx.address_mask) return "ram address " + hex(a) + " is outside the bus";
    // Must come before the step, whose port reads take their values from this list.
    fx.script_ports(c.ports);
    std::string why;
    Observed seen;
    if (!ad.load(fx, c, why)) {
        diff = "cannot set up: " + why;
    } else {
        seen.length = ad.step(fx, c);
        ad.read(fx, c, seen.regs);
        seen.ports = fx.port_log();
        // Runs before any comparison, so the adapter has its say on the observed result first.
        if (ad.mask) ad.mask(c, seen);
        for (const Reg& want : c.final.regs) {
            if (is_ignored(ad, want.name)) continue;
            uint32_t got;
            if (!find_reg(seen.regs, want.name, &got)) {
                diff += " " + want.name + ": not read back;";
                continue;
            }
            // Stays all ones unless the case lists a mask. Under a mask of 0xFF, 0x1234 and 0x5534
            // count as equal; a message prints the unmasked values.
            uint32_t m = 0xFFFFFFFF;
            find_reg(c.masks, want.name, &m);
            if ((got & m) != (want.value & m)) {
                diff += " " + want.name + " " + hex(want.value) + " != " + hex(got);
                if (m != 0xFFFFFFFF) diff += " (mask " + hex(m) + ")";
                diff += ";";
            }
        }
        for (const auto& [a, v] : c.final.ram) {
            uint8_t got = fx.peek(a);
            if (got != v) diff += " ram[" + hex(a) + "] " + hex(v) + " != " + hex(got) + ";";
        }
        // A case without a length holds a negative one and is not compared.
        if (ad.compare_length && c.length >= 0 && seen.length != c.length)
            diff += " length " + std::to_string(c.length) + " != " + std::to_string(seen.length) + ";";
        if (ad.compare_ports) {
            // Equal sizes are settled first, so the loop can index both lists; it stops at the
            // first difference.
            bool same = seen.ports.size() == c.ports.size();
            for (size_t i = 0; same && i < c.ports.size(); i++)
                same = seen.ports[i].address == c.ports[i].address && seen.ports[i].value == c.ports[i].value &&
                       seen.ports[i].dir == c.ports[i].dir;
            if (!same) diff += " ports " + ports_text(c.ports) + " != " + ports_text(seen.ports) + ";";
        }
    }
    // Back to zeroed memory for the next case.
    fx.clear_poked();
    // The instruction's own writes were never noted as poked. Poking the expected addresses with 0
    // clears them, and the second clear_poked empties the list again. Any byte still nonzero was
    // written where the case did not expect it.
    for (const auto& [a, v] : c.final.ram) fx.poke(a, 0);
    fx.clear_poked();
    if (!fx.memory_clear()) {
        diff += " wrote memory outside the expected bytes;";
        // Wipes everything, so a stray write fails this case alone and not the ones after it.
        fx.clear_memory();
    }
    fx.script_ports(no_ports);
    return diff;
}

}  // namespace

FileReport run_cases(Fixture& fixture, const Adapter& adapter, const std::string& file, const std::vector<Case>& cases,
                     std::span<const SkipEntry> skips, int max_diffs) {
    FileReport rep;
    rep.file = file;
    for (const Case& c : cases) {
        bool skip = false;
        // An entry matches by the start of the name, so one entry can cover a group of cases; a
        // name shorter than the prefix does not match.
        for (const SkipEntry& s : skips)
            if (c.name.compare(0, std::strlen(s.name_prefix), s.name_prefix) == 0) skip = true;
        if (!skip && adapter.skip && adapter.skip(c)) skip = true;
        if (skip) {
            rep.skipped++;
            continue;
        }
        rep.run++;
        std::string diff = run_one(fixture, adapter, c);
        if (diff.empty()) {
            // Failures past max_diffs lose their text but still count as run. Ten failures with a
            // limit of 3 give run 10, passed 0 and three messages.
            rep.passed++;
        } else if (int(rep.failures.size()) < max_diffs) {
            rep.failures.push_back("'" + c.name + "':" + diff);
        }
    }
    return rep;
}

FileReport run_file(Fixture& fixture, const Adapter& adapter, const std::string& path, Layout layout,
                    const FlagMasks* masks, std::span<const SkipEntry> skips, int max_diffs) {
    std::vector<Case> cases;
    std::string error;
    // A file that cannot be read runs no cases and comes back as a report carrying the error.
    if (!read_file(path, layout, masks, cases, error)) {
        FileReport rep;
        rep.file = path;
        rep.error = error;
        return rep;
    }
    return run_cases(fixture, adapter, path, cases, skips, max_diffs);
}

std::string format(const FileReport& r) {
    // Run minus passed is the number of failures, which may exceed the messages listed below it.
    std::string s = r.file + ": run " + std::to_string(r.run) + ", passed " + std::to_string(r.passed) +
                    ", skipped " + std::to_string(r.skipped);
    if (!r.error.empty()) s += "\n  error: " + r.error;
    for (const std::string& f : r.failures) s += "\n  " + f;
    return s;
}

}  // namespace sst
