// PNG reading and writing. The reader takes palette, greyscale and RGB images
// (every row filter, any number of image-data chunks up to 256), checks each
// chunk's CRC and every length, size and count before using it, and leaves
// the unfiltered rows in the record; two helpers prepare palette images for
// the artwork code. The writer stores a bitmap as a palette image (8-bit
// bitmaps) or an RGB image (16-bit bitmaps); it is the snapshot format.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/gfxtypes.h"

struct HostFile;

struct PngInfo {
    uint32_t width = 0, height = 0;
    uint32_t xres = 0, yres = 0;
    uint8_t resolution_unit = 0;  // 1 = metre
    double source_gamma = 0.0;
    uint8_t bit_depth = 0, color_type = 0, compression_method = 0, filter_method = 0, interlace_method = 0;
    int num_palette = 0;
    uint8_t* palette = nullptr;  // num_palette RGB triplets
    int num_trans = 0;
    uint8_t* trans = nullptr;    // one alpha byte per palette entry
    uint8_t* image = nullptr;    // height rows of rowbytes, unfiltered
    int bpp = 0;                 // filter distance in bytes
    int rowbytes = 0;
    uint8_t* zlist = nullptr;    // the compressed stream
    int zlength = 0;
    uint8_t* fimage = nullptr;   // inflated rows, each after its filter byte
};

// Reads a PNG image from the file; 1 on success, 0 on failure (logged). The
// caller frees image, palette and trans with std::free (also after a failure
// for whatever was handed over).
int png_read_file(HostFile* file, PngInfo* info);
// The same from bytes in memory (the file reader reads the file whole first).
int png_read_memory(const uint8_t* data, size_t length, PngInfo* info);

// Bit depths below 8: one byte per pixel (1, or 0 when memory runs out).
int png_expand_low_depth(PngInfo* info);
// Palette images of one byte per pixel: drops palette entries no pixel uses.
void png_remove_spare_pens(PngInfo* info);

// Writes the bitmap as a PNG file; 1 on success, 0 on failure.
int png_write_bitmap(HostFile* file, Bitmap* bitmap);

// The text written after "VORN " in the Software text chunk.
extern const char png_version_text[];
