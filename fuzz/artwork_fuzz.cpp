// libFuzzer target for artwork: the input is a game's artwork PNG, read
// through the file layer from "artwork\<game>\", scaled over the screen, its
// palette built into a vector overlay's shades (chunk CRCs made right first).
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "fuzz_rig.h"
#include "video/artwork.h"

namespace {

MachineDescription drv{};
GameEntry game{};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    const std::vector<uint8_t> file = fuzz::png_with_good_crcs(data, size);
    fuzz::write_device_file(std::string(device_program_folder()) + "artwork\\fuzzart", "art.png", file.data(), file.size());
    drv.screen_width = 40;
    drv.screen_height = 32;
    drv.visible_area = {0, 39, 0, 31};
    drv.total_colors = 16;
    drv.video_attributes = size > 0 && (data[size - 1] & 1) ? VIDEO_VECTOR_DISPLAY : 0;
    game.name = "fuzzart";
    game.drv = &drv;
    Machine->drv = &drv;
    Machine->gamedrv = &game;
    Machine->color_depth = 8;
    Machine->orientation = size > 1 ? data[size - 2] & 7 : 0;
    pixel_access_select();
    Bitmap* screen = host_bitmap_alloc(40, 32, 8);
    Machine->scrbitmap = screen;
    core_options.artwork_enabled = 1;
    if (Artwork* a = artwork_read_png_fullscreen("art.png", 8, 64)) {
        uint8_t palette[3 * 256] = {};
        overlay_build_vector_palette(a, palette, 16);
        artwork_release(a);
    }
    core_options.artwork_enabled = 0;
    Machine->scrbitmap = nullptr;
    host_bitmap_free(screen);
    return 0;
}
