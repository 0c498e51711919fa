// PNG reading and writing through the platform's file handles, with zlib for
// inflating, deflating and the chunk CRCs.
#include "video/png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"

const char png_version_text[] = "0.1 (" __DATE__ ")";

namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The chunk codes are the four ASCII letters of the name read as one big-endian number, the way
// png_read_u32 reads them from the file: I, H, D, R are 0x49, 0x48, 0x44, 0x52.
constexpr uint32_t PNG_CN_IHDR = 0x49484452;
constexpr uint32_t PNG_CN_PLTE = 0x504C5445;
constexpr uint32_t PNG_CN_IDAT = 0x49444154;
constexpr uint32_t PNG_CN_IEND = 0x49454E44;
constexpr uint32_t PNG_CN_gAMA = 0x67414D41;
constexpr uint32_t PNG_CN_pHYs = 0x70485973;
constexpr uint32_t PNG_CN_tEXt = 0x74455874;
constexpr uint32_t PNG_CN_tIME = 0x74494D45;
constexpr uint32_t PNG_CN_tRNS = 0x74524E53;

constexpr int MAX_IDAT_CHUNKS = 256;
// Limits that keep every size computation far from overflow: no artwork or
// snapshot comes near them.
constexpr uint32_t MAX_DIMENSION = 0x8000;
// Compared with the inflated size, which counts one filter byte per row on top of the pixel bytes.
constexpr uint64_t MAX_RAW_BYTES = 64u << 20;
constexpr int32_t MAX_FILE_BYTES = 64 << 20;

// PNG numbers are big-endian. The bytes are widened to 32 bits before shifting, so a first byte of
// 0x80 or more does not shift into the sign of an int.
uint32_t png_read_u32(const uint8_t* v) {
    return (uint32_t{v[0]} << 24) | (uint32_t{v[1]} << 16) | (uint32_t{v[2]} << 8) | v[3];
}

void png_write_u32(uint8_t* v, uint32_t n) {
    v[0] = static_cast<uint8_t>(n >> 24);
    v[1] = static_cast<uint8_t>(n >> 16);
    v[2] = static_cast<uint8_t>(n >> 8);
    v[3] = static_cast<uint8_t>(n);
}

// The name is only for log lines. Bytes outside printable ASCII become '?', so a damaged type
// cannot put control characters in the log.
void chunk_name(uint32_t type, char out[5]) {
    for (int i = 0; i < 4; i++) {
        const char c = static_cast<char>(type >> (24 - 8 * i));
        out[i] = (c >= 32 && c < 127) ? c : '?';
    }
    out[4] = 0;
}

// Unknown colour types give 0. The reader calls depth_allowed before it computes a row size from
// this number, and that rejects the same types.
int samples_per_pixel(int color_type) {
    switch (color_type) {
        case 0: return 1;
        case 2: return 3;
        case 3: return 1;
        case 4: return 2;
        case 6: return 4;
        default: return 0;
    }
}

// Bit depths the standard allows for each colour type.
bool depth_allowed(int color_type, int depth) {
    switch (color_type) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

int png_check_signature(const uint8_t* data, size_t length) {
    if (length < 8) {
        logerror("Unable to read PNG signature (EOF)\n");
        return 0;
    }
    if (std::memcmp(data, PNG_SIGNATURE, 8) != 0) {
        // Eight bytes at two hex digits plus a terminator make 17. Each snprintf writes its own
        // terminator, which the next pair overwrites.
        char found[17], expected[17];
        for (int i = 0; i < 8; i++) {
            std::snprintf(found + 2 * i, 3, "%02X", data[i]);
            std::snprintf(expected + 2 * i, 3, "%02X", PNG_SIGNATURE[i]);
        }
        logerror("PNG signature mismatch found: %s expected: %s\n", found, expected);
        return 0;
    }
    return 1;
}

// Turns zlist into fimage. The compressed stream is freed here whatever the outcome and its
// pointer cleared, so read_fail can free it again harmlessly; on failure fimage stays for
// read_fail to free.
int png_inflate(PngInfo* p) {
    // One filter byte precedes each row: 2 rows of 3 bytes need 2 * (3 + 1) = 8 bytes.
    // png_read_memory has already held this product to MAX_RAW_BYTES.
    const uint64_t out = static_cast<uint64_t>(p->height) * (static_cast<uint64_t>(p->rowbytes) + 1);
    p->fimage = static_cast<uint8_t*>(std::malloc(out));
    if (!p->fimage) {
        logerror("Out of memory\n");
        return 0;
    }
    // On entry got is the room in the buffer, on return the bytes produced. A stream holding more
    // than the header promises makes uncompress fail, one holding less is caught by the comparison
    // below.
    uLongf got = static_cast<uLongf>(out);
    const int r = uncompress(p->fimage, &got, p->zlist, static_cast<uLong>(p->zlength));
    std::free(p->zlist);
    p->zlist = nullptr;
    // Fewer rows than the header promises is as bad as a broken stream.
    if (r != Z_OK || got != out) {
        logerror("Error while inflating image\n");
        return 0;
    }
    return 1;
}

// Undoes the row filters from fimage into image, dropping the filter bytes. Rows must go top to
// bottom and bytes left to right, because predictions use bytes already restored in dst, not the
// filtered input. fimage is freed only on success; otherwise read_fail does it.
int png_unfilter(PngInfo* p) {
    const size_t rb = static_cast<size_t>(p->rowbytes);
    p->image = static_cast<uint8_t*>(std::malloc(std::max<size_t>(1, rb * p->height)));
    if (!p->image) {
        logerror("Out of memory\n");
        return 0;
    }
    const int bpp = p->bpp;
    const uint8_t* in = p->fimage;
    uint8_t* dst = p->image;
    for (uint32_t y = 0; y < p->height; y++) {
        const int filter = *in++;
        // The first row has no row above it, and its missing neighbours count as 0.
        const uint8_t* above = y ? dst - rb : nullptr;
        if (filter == 0) {
            std::memcpy(dst, in, rb);
        } else {
            // An unknown filter is logged but does not fail the read: its prediction stays 0, so
            // the row is copied as it is.
            if (filter > 4) logerror("Unknown filter type %i\n", filter);
            for (size_t i = 0; i < rb; i++) {
                // The left neighbour is the same byte of the previous pixel, bpp bytes back. With
                // 8-bit RGB, bpp is 3, so byte 3 looks at byte 0, and bytes 0 to 2 have no left
                // neighbour.
                const int a = i >= static_cast<size_t>(bpp) ? dst[i - bpp] : 0;
                const int b = above ? above[i] : 0;
                const int d = (above && i >= static_cast<size_t>(bpp)) ? above[i - bpp] : 0;
                int pred = 0;
                switch (filter) {
                    case 1: pred = a; break;
                    case 2: pred = b; break;
                    case 3: pred = (a + b) / 2; break;
                    case 4: {
                        // Picks the neighbour closest to a + b - d, with ties going to a, then b.
                        // For a = 10, b = 20, d = 12, pp is 18 and the distances are 8, 2 and 6,
                        // so b is taken. The order of the comparisons is part of the format.
                        const int pp = a + b - d;
                        const int pa = std::abs(pp - a), pb = std::abs(pp - b), pd = std::abs(pp - d);
                        pred = (pa <= pb && pa <= pd) ? a : (pb <= pd) ? b : d;
                        break;
                    }
                    default: pred = 0; break;
                }
                // The sum wraps modulo 256, as the filters require: 200 + 100 is stored as 44.
                dst[i] = static_cast<uint8_t>(in[i] + pred);
            }
        }
        in += rb;
        dst += rb;
    }
    std::free(p->fimage);
    p->fimage = nullptr;
    return 1;
}

// Frees what a failed read leaves that is not the caller's.
int read_fail(PngInfo* p, std::vector<std::pair<uint8_t*, uint32_t>>& idat) {
    // A chunk buffer not yet put in idat must be freed by the caller before coming here. Palette
    // and trans are left in the record for whoever owns it. The 0 returned lets callers fail in
    // one statement.
    for (auto& c : idat) std::free(c.first);
    idat.clear();
    std::free(p->zlist);
    std::free(p->fimage);
    p->zlist = p->fimage = nullptr;
    return 0;
}

}  // namespace

// Works in two stages: the loop walks the chunks, checks them and collects their contents, then
// the header is validated and the image data joined, inflated and unfiltered. Nothing is sized
// from the header until the loop has ended.
int png_read_memory(const uint8_t* data, size_t length, PngInfo* p) {
    // The pointers are overwritten without being freed, so a record used before must have had its
    // buffers released. Gamma and resolution are not reset and keep their earlier values if the
    // file lacks those chunks.
    p->num_palette = p->num_trans = 0;
    p->palette = p->trans = nullptr;
    p->image = p->zlist = p->fimage = nullptr;
    p->zlength = 0;
    if (!png_check_signature(data, length)) return 0;
    size_t pos = 8;
    std::vector<std::pair<uint8_t*, uint32_t>> idat;
    bool have_header = false;
    for (;;) {
        // pos never exceeds length: the signature check guarantees the first 8 bytes and each
        // later advance is tested first. The unsigned subtraction therefore cannot wrap, and the
        // tests stay in the form length - pos for that reason.
        if (length - pos < 4) {
            logerror("Unexpected EOF in PNG\n");
            return read_fail(p, idat);
        }
        const uint32_t n = png_read_u32(data + pos);
        pos += 4;
        if (length - pos < 4) {
            logerror("Unexpected EOF in PNG file\n");
            return read_fail(p, idat);
        }
        const uint32_t type = png_read_u32(data + pos);
        const uint8_t* type_bytes = data + pos;
        pos += 4;
        char name[5];
        chunk_name(type, name);
        // n is compared with what remains rather than added to pos, where a huge length could wrap
        // on a 32-bit size_t.
        if (n > 0x7FFFFFFFu || n > length - pos) {
            logerror("Unexpected EOF in PNG file\n");
            return read_fail(p, idat);
        }
        uint8_t* buf = nullptr;
        if (n > 0) {
            // The chunk gets its own buffer so that palette, transparency and image data can be
            // kept by handing over the pointer. The extra zero byte ends the strings of a text
            // chunk. An empty chunk has a null buf, so the cases below test n before reading.
            buf = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(n) + 1));
            if (!buf) {
                logerror("Out of memory\n");
                return read_fail(p, idat);
            }
            std::memcpy(buf, data + pos, n);
            buf[n] = 0;
            pos += n;
        }
        if (length - pos < 4) {
            std::free(buf);
            logerror("Unexpected EOF in PNG\n");
            return read_fail(p, idat);
        }
        const uint32_t stored_crc = png_read_u32(data + pos);
        pos += 4;
        // The CRC covers the type and the data but not the length field, so it is started on the
        // four type bytes and continued over buf.
        uLong crc = crc32(0, type_bytes, 4);
        if (n > 0) crc = crc32(crc, buf, n);
        if (crc != stored_crc) {
            std::free(buf);
            logerror("CRC check failed while reading PNG chunk %s\n", name);
            logerror("Found: %08X  Expected: %08X\n", static_cast<unsigned>(crc), static_cast<unsigned>(stored_crc));
            return read_fail(p, idat);
        }
        logerror("Reading PNG chunk %s\n", name);

        // keep means buf now belongs to the record or to idat; otherwise it is freed after the
        // switch. bad postpones the failure until then, so a rejected chunk's buffer is not lost.
        bool keep = false;
        bool bad = false;
        switch (type) {
            case PNG_CN_IHDR: {
                // The exact length makes the fixed offsets up to buf[12] valid. A second header is
                // refused, so the sizes cannot change once read.
                if (n != 13 || have_header) {
                    logerror("Invalid PNG header chunk\n");
                    bad = true;
                    break;
                }
                have_header = true;
                p->width = png_read_u32(buf);
                p->height = png_read_u32(buf + 4);
                p->bit_depth = buf[8];
                p->color_type = buf[9];
                p->compression_method = buf[10];
                p->filter_method = buf[11];
                p->interlace_method = buf[12];
                logerror("PNG IHDR information:\n");
                logerror("Width: %i, Height: %i\n", static_cast<int>(p->width), static_cast<int>(p->height));
                logerror("Bit depth %i, color type: %i\n", p->bit_depth, p->color_type);
                logerror("Compression method: %i, filter: %i, interlace: %i\n", p->compression_method,
                         p->filter_method, p->interlace_method);
                break;
            }
            case PNG_CN_PLTE:
                // 1 to 256 entries of three bytes.
                if (n == 0 || n % 3 != 0 || n / 3 > 256 || p->palette) {
                    logerror("Invalid PNG palette (%u bytes)\n", n);
                    bad = true;
                    break;
                }
                p->num_palette = static_cast<int>(n / 3);
                // The record takes over the buffer. A second palette is refused above, since
                // storing it would lose the pointer to the first.
                p->palette = buf;
                keep = true;
                logerror("%i palette entries\n", p->num_palette);
                break;
            case PNG_CN_tRNS:
                if (n > 256 || p->trans) {
                    logerror("Invalid PNG transparency table (%u bytes)\n", n);
                    bad = true;
                    break;
                }
                p->num_trans = static_cast<int>(n);
                p->trans = buf;
                keep = true;
                logerror("%i transparent palette entries\n", p->num_trans);
                break;
            case PNG_CN_IDAT:
                // Empty chunks are not stored and so do not count towards the limit.
                if (idat.size() >= MAX_IDAT_CHUNKS) {
                    logerror("Too many image data chunks in PNG\n");
                    bad = true;
                    break;
                }
                if (n > 0) {
                    idat.emplace_back(buf, n);
                    keep = true;
                }
                break;
            case PNG_CN_gAMA:
                if (n >= 4) {
                    // The file stores gamma times 100000, so 45455 becomes 0.45455.
                    p->source_gamma = png_read_u32(buf) / 100000.0;
                    logerror("Source gamma: %f\n", p->source_gamma);
                }
                break;
            case PNG_CN_pHYs:
                if (n >= 9) {
                    p->xres = png_read_u32(buf);
                    p->yres = png_read_u32(buf + 4);
                    p->resolution_unit = buf[8];
                    logerror("Pixel per unit, X axis: %i\n", static_cast<int>(p->xres));
                    logerror("Pixel per unit, Y axis: %i\n", static_cast<int>(p->yres));
                    logerror(p->resolution_unit == 1 ? "Unit is meter\n" : "Unit is unknown\n");
                }
                break;
            case PNG_CN_tEXt:
                if (n > 0) {
                    // A zero byte separates keyword and text. If there is none, key equals n and
                    // the text is logged as empty; if it is the last data byte, key + 1 lands on
                    // the added terminator.
                    const size_t key = strnlen(reinterpret_cast<const char*>(buf), n);
                    logerror("Keyword: %s\n", reinterpret_cast<const char*>(buf));
                    logerror("Text: %s\n", key < n ? reinterpret_cast<const char*>(buf + key + 1) : "");
                }
                break;
            case PNG_CN_tIME:
                if (n >= 7)
                    logerror("Image last-modification time: %i/%i/%i (%i:%i:%i) GMT\n", (buf[0] << 8) | buf[1],
                             buf[2], buf[3], buf[4], buf[5], buf[6]);
                break;
            case PNG_CN_IEND: break;
            default:
                // This is the lower-case bit of the first letter, which marks a chunk as
                // ancillary: 'g' is 0x67 and has it, 'I' is 0x49 and does not. Unknown critical
                // chunks are skipped too, with only the message differing.
                if (type & 0x20000000)
                    logerror("Ignoring ancillary chunk %s\n", name);
                else
                    logerror("Ignoring critical chunk %s!\n", name);
                break;
        }
        if (!keep) std::free(buf);
        if (bad) return read_fail(p, idat);
        // Placed after the switch because a break inside it would leave just the switch. Bytes
        // following the end chunk are not looked at.
        if (type == PNG_CN_IEND) break;
    }

    // Transparency is kept per palette entry: no more entries than the
    // palette has (none without one).
    if (p->num_trans > p->num_palette) {
        // Greyscale and RGB files without a palette end up with a count of 0 here, while the trans
        // buffer stays in the record for the caller to free.
        logerror("PNG transparency table cut from %i to %i entries\n", p->num_trans, p->num_palette);
        p->num_trans = p->num_palette;
    }
    // The header decides every size that follows; check it whole first.
    if (!have_header) {
        logerror("Missing PNG header chunk\n");
        return read_fail(p, idat);
    }
    const int samples = samples_per_pixel(p->color_type);
    if (!depth_allowed(p->color_type, p->bit_depth)) {
        logerror("Invalid PNG bit depth %i for color type %i\n", p->bit_depth, p->color_type);
        return read_fail(p, idat);
    }
    // Computed in 64 bits because the width is still unchecked; even the largest 32-bit width at
    // 64 bits per pixel fits. Rows are rounded up to whole bytes: 5 pixels of 4 bits are 20 bits,
    // so 3 bytes.
    const uint64_t bits_per_row = static_cast<uint64_t>(p->width) * p->bit_depth * samples;
    const uint64_t rowbytes = (bits_per_row + 7) / 8;
    // The order matters: both sides are held to MAX_DIMENSION before the product is evaluated, so
    // it cannot overflow.
    if (p->width == 0 || p->height == 0 || p->width > MAX_DIMENSION || p->height > MAX_DIMENSION ||
        (rowbytes + 1) * p->height > MAX_RAW_BYTES) {
        logerror("Invalid PNG image size %u x %u\n", static_cast<unsigned>(p->width),
                 static_cast<unsigned>(p->height));
        return read_fail(p, idat);
    }
    if (idat.empty()) {
        logerror("No image data in PNG\n");
        return read_fail(p, idat);
    }

    uint64_t total = 0;
    for (auto& c : idat) total += c.second;
    // zlength is an int, so the joined stream must fit one.
    if (total > 0x7FFFFFFF) {
        logerror("Out of memory\n");
        return read_fail(p, idat);
    }
    p->zlist = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(total)));
    if (!p->zlist) {
        logerror("Out of memory\n");
        return read_fail(p, idat);
    }
    size_t at = 0;
    // Chunk boundaries mean nothing to zlib, so the pieces are joined in file order into one
    // stream. Each is freed once copied, and idat is cleared before the next step that can fail,
    // or read_fail would free them twice.
    for (auto& c : idat) {
        std::memcpy(p->zlist + at, c.first, c.second);
        at += c.second;
        std::free(c.first);
    }
    idat.clear();
    p->zlength = static_cast<int>(total);

    // Filters work on whole bytes, so pixels smaller than a byte use a distance of 1: 1-bit
    // greyscale gives 0, raised to 1, while 16-bit RGB gives 6.
    p->bpp = std::max(1, (samples * p->bit_depth) / 8);
    p->rowbytes = static_cast<int>(rowbytes);
    if (!png_inflate(p)) return read_fail(p, idat);
    if (!png_unfilter(p)) return read_fail(p, idat);
    return 1;
}

int png_read_file(HostFile* file, PngInfo* info) {
    // The file is read whole (in pieces, as plain files report no size) and
    // then parsed from memory.
    std::vector<uint8_t> data;
    uint8_t piece[16384];
    for (;;) {
        // A null file reads as empty and then fails at the signature check.
        const int32_t got = file ? host_file_read(file, piece, sizeof piece) : 0;
        if (got <= 0) break;
        // On this failure info has not been touched, as the record is first reset in
        // png_read_memory.
        if (data.size() + got > static_cast<size_t>(MAX_FILE_BYTES)) {
            logerror("PNG file too large\n");
            return 0;
        }
        data.insert(data.end(), piece, piece + got);
        // A read shorter than the buffer is taken as the end of the file.
        if (got < static_cast<int32_t>(sizeof piece)) break;
    }
    return png_read_memory(data.data(), data.size(), info);
}

// Replaces image with width * height bytes, leaving bit_depth and rowbytes describing the packed
// rows. A second call on the same record would therefore misread the expanded image. Depths of 8
// and above, or a missing image, count as success with nothing done.
int png_expand_low_depth(PngInfo* p) {
    const int d = p->bit_depth;
    if (d >= 8 || d <= 0 || !p->image) return 1;
    const size_t w = p->width, h = p->height;
    auto* out = static_cast<uint8_t*>(std::malloc(std::max<size_t>(1, w * h)));
    if (!out) {
        logerror("Out of memory\n");
        return 0;
    }
    // k is the number of pixels in a byte. At depth 2 it is 4 and the mask is 0x03, so byte 0xB1
    // yields 2, 3, 0, 1, highest bits first.
    const int k = 8 / d;
    const uint8_t pixel_mask = static_cast<uint8_t>(0xFF >> (8 - d));
    const uint8_t* in = p->image;
    uint8_t* o = out;
    for (size_t y = 0; y < h; y++) {
        const uint8_t* row = in + y * static_cast<size_t>(p->rowbytes);
        // Counting stops at the width even in the middle of a byte, which skips the padding bits;
        // the next row starts from rowbytes again.
        size_t x = 0;
        for (size_t b = 0; x < w; b++)
            for (int n = k - 1; n >= 0 && x < w; n--, x++) *o++ = (row[b] >> (n * d)) & pixel_mask;
    }
    std::free(p->image);
    p->image = out;
    return 1;
}

// Counts the use of each entry, closes the gaps in palette and trans, then renumbers the pixels.
// With four entries and pixels naming only 1 and 3, those become 0 and 1 and num_palette drops to
// 2. Low-depth images must be expanded first.
void png_remove_spare_pens(PngInfo* p) {
    if (!p->image || p->num_palette <= 0) return;
    const size_t pixels = static_cast<size_t>(p->width) * p->height;
    // A pixel naming an entry the palette does not have takes entry 0.
    for (size_t i = 0; i < pixels; i++)
        if (p->image[i] >= p->num_palette) p->image[i] = 0;
    int count[256] = {};
    for (size_t i = 0; i < pixels; i++) count[p->image[i]]++;
    uint8_t remap[256] = {};
    int used = 0, trans_moved = 0;
    for (int i = 0; i < p->num_palette; i++) {
        if (!count[i]) continue;
        remap[i] = static_cast<uint8_t>(used);
        // used is never above i, so entries move down or stay put, and none is overwritten before
        // it has been visited.
        std::memmove(p->palette + 3 * used, p->palette + 3 * i, 3);
        if (p->trans && i < p->num_trans) {
            p->trans[used] = p->trans[i];
            trans_moved++;
        }
        used++;
    }
    for (size_t i = 0; i < pixels; i++) p->image[i] = remap[p->image[i]];
    if (used < p->num_palette) logerror("%i unused pen(s) deleted\n", p->num_palette - used);
    p->num_palette = used;
    // Entries with an alpha byte form the start of the palette and order is kept, so the moved
    // ones still form the start of the shorter table.
    p->num_trans = trans_moved;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

namespace {

// Writes length, type, data and CRC. For an empty chunk data may be null, as it is not touched.
int png_write_chunk(HostFile* file, uint32_t type, const uint8_t* data, uint32_t length) {
    uint8_t head[8], tail[4];
    png_write_u32(head, length);
    png_write_u32(head + 4, type);
    uLong crc = crc32(0, head + 4, 4);
    if (length) crc = crc32(crc, data, length);
    png_write_u32(tail, static_cast<uint32_t>(crc));
    int64_t written = host_file_write(file, head, 8);
    if (length) written += host_file_write(file, data, static_cast<int32_t>(length));
    written += host_file_write(file, tail, 4);
    // The three writes are judged by their sum: the data plus 8 bytes of head and 4 of CRC.
    if (written < static_cast<int64_t>(length) + 12) {
        logerror("Chunk write failed\n");
        return 0;
    }
    return 1;
}

int png_write_file_chunks(HostFile* file, const PngInfo* p) {
    if (host_file_write(file, PNG_SIGNATURE, 8) != 8) {
        logerror("PNG sig write failed\n");
        return 0;
    }
    logerror("Type(%d) Color Depth(%d)\n", p->color_type, p->bit_depth);
    uint8_t ihdr[13];
    png_write_u32(ihdr, p->width);
    png_write_u32(ihdr + 4, p->height);
    ihdr[8] = p->bit_depth;
    ihdr[9] = p->color_type;
    // Zero for compression, filter and interlace means deflate, a filter byte per row and no
    // interlacing, which is what png_filter_none and png_deflate produce.
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    if (!png_write_chunk(file, PNG_CN_IHDR, ihdr, 13)) return 0;
    // The palette has to come before the image data. RGB images leave num_palette at 0 and skip
    // it.
    if (p->num_palette > 0 &&
        !png_write_chunk(file, PNG_CN_PLTE, p->palette, static_cast<uint32_t>(p->num_palette) * 3))
        return 0;
    if (!png_write_chunk(file, PNG_CN_IDAT, p->zlist, static_cast<uint32_t>(p->zlength))) return 0;
    char text[96];
    // The %c with 0 puts the zero byte between keyword and text; snprintf counts it, so tl covers
    // both parts. The limit below matters if the text was cut, since tl is then the uncut length.
    const int tl = std::snprintf(text, sizeof text, "Software%cVORN %s", 0, png_version_text);
    if (!png_write_chunk(file, PNG_CN_tEXt, reinterpret_cast<const uint8_t*>(text),
                         static_cast<uint32_t>(std::min<int>(tl, sizeof text - 1))))
        return 0;
    return png_write_chunk(file, PNG_CN_IEND, nullptr, 0);
}

// Pixels packed into bytes from the most significant bits down; rows start
// on byte boundaries.
int png_pack_low_depth(PngInfo* p) {
    // Pixel values must fit in d bits. png_write_bitmap ensures this by renumbering the pens first
    // and choosing the depth from the number left.
    const int d = p->bit_depth;
    if (d >= 8) return 1;
    const size_t rb = static_cast<size_t>(p->rowbytes);
    // Zeroed because pixels are merged in with OR, which also leaves the padding bits at 0.
    auto* out = static_cast<uint8_t*>(std::calloc(std::max<size_t>(1, rb * p->height), 1));
    if (!out) return 0;
    for (size_t y = 0; y < p->height; y++) {
        const uint8_t* in = p->image + y * p->width;
        uint8_t* o = out + y * rb;
        for (size_t x = 0; x < p->width; x++) {
            const size_t bit = x * d;
            // At depth 2, pixel 5 starts at bit 10: byte 1, shifted left by 8 - 2 - 2 = 4.
            o[bit / 8] |= static_cast<uint8_t>(in[x] << (8 - d - bit % 8));
        }
    }
    std::free(p->image);
    p->image = out;
    return 1;
}

// Builds the layout that png_inflate yields on reading, with filter type 0 before each row. image
// is kept, and the writer frees it at the end.
int png_filter_none(PngInfo* p) {
    const size_t rb = static_cast<size_t>(p->rowbytes);
    p->fimage = static_cast<uint8_t*>(std::malloc((rb + 1) * p->height));
    if (!p->fimage) return 0;
    for (size_t y = 0; y < p->height; y++) {
        p->fimage[y * (rb + 1)] = 0;
        std::memcpy(p->fimage + y * (rb + 1) + 1, p->image + y * rb, rb);
    }
    return 1;
}

// Returns 1 on success, 0 when memory runs out and -1 when zlib fails. The caller logs only the 0
// case, as the -1 case has its own message. zlist is left for the caller to free in either case.
int png_deflate(PngInfo* p) {
    const uLong in = static_cast<uLong>((static_cast<size_t>(p->rowbytes) + 1) * p->height);
    uLongf out = std::max<uLongf>(static_cast<uLongf>(in * 1.1 + 12), compressBound(in));
    p->zlist = static_cast<uint8_t*>(std::malloc(out));
    if (!p->zlist) return 0;
    // out goes in as the buffer size and comes back as the compressed size.
    if (compress(p->zlist, &out, p->fimage, in) != Z_OK) {
        logerror("Error while deflating image\n");
        return -1;
    }
    p->zlength = static_cast<int>(out);
    return 1;
}

}  // namespace

// Prepares image and palette by bitmap depth, then runs the common path: filter bytes, deflate,
// file chunks.
int png_write_bitmap(HostFile* file, Bitmap* bitmap) {
    if (!file || !bitmap || bitmap->width <= 0 || bitmap->height <= 0) return 0;
    // The record starts with null pointers, so the four frees at the end suit every path,
    // including one that stopped early.
    PngInfo p;
    p.width = static_cast<uint32_t>(bitmap->width);
    p.height = static_cast<uint32_t>(bitmap->height);
    const size_t w = p.width, h = p.height;
    int ok = 1;
    if (bitmap->depth == 8) {
        p.color_type = 3;
        p.palette = static_cast<uint8_t*>(std::calloc(768, 1));
        p.image = static_cast<uint8_t*>(std::malloc(w * h));
        if (!p.palette || !p.image) {
            ok = 0;
        } else {
            const int colors = Machine->drv ? Machine->drv->total_colors : 0;
            // The palette is indexed by pen number, since that is what the bitmap's pixels hold.
            // The mask keeps the index inside the 768 bytes, and pens not visited stay black.
            for (int i = 0; Machine->pens && i < colors; i++) {
                const int pen = Machine->pens[i] & 0xFF;
                host_pen_query(pen, &p.palette[3 * pen], &p.palette[3 * pen + 1], &p.palette[3 * pen + 2]);
            }
            // With 256 entries no 8-bit pixel is out of range, so png_remove_spare_pens changes no
            // colours. Depth, row size and packing depend on the count it leaves and must follow
            // it in this order.
            p.num_palette = 256;
            for (size_t y = 0; y < h; y++) std::memcpy(p.image + y * w, bitmap->line[y], w);
            png_remove_spare_pens(&p);
            // The smallest depth that can number the pens left: 17 need 8 bits, 16 need 4, 4 need
            // 2 and 2 need 1.
            p.bit_depth = p.num_palette > 16 ? 8 : p.num_palette > 4 ? 4 : p.num_palette > 2 ? 2 : 1;
            p.rowbytes = static_cast<int>((static_cast<size_t>(p.bit_depth) * w + 7) / 8);
            ok = png_pack_low_depth(&p);
        }
    } else {
        p.color_type = 2;
        p.bit_depth = 8;
        p.rowbytes = static_cast<int>(3 * w);
        p.image = static_cast<uint8_t*>(std::malloc(3 * w * h));
        if (!p.image) {
            ok = 0;
        } else {
            for (size_t y = 0; y < h; y++) {
                // Bitmaps of other depths are read as 16-bit pixels, each a pen number to look up.
                const uint16_t* row = reinterpret_cast<const uint16_t*>(bitmap->line[y]);
                for (size_t x = 0; x < w; x++) {
                    uint8_t* o = p.image + (y * w + x) * 3;
                    host_pen_query(row[x], &o[0], &o[1], &o[2]);
                }
            }
        }
    }
    if (ok) ok = png_filter_none(&p);
    int deflated = ok ? png_deflate(&p) : 0;
    if (!ok || deflated == 0) logerror("Out of memory\n");
    int result = 0;
    if (ok && deflated == 1) result = png_write_file_chunks(file, &p);
    std::free(p.palette);
    std::free(p.image);
    std::free(p.fimage);
    std::free(p.zlist);
    return result;
}
