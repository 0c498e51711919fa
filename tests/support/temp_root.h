// A device root folder of a test's own: a fresh, empty folder under the
// system's temporary folder, removed with everything in it when the object
// goes. Runs given it as RunOptions::root keep their files (settings, NVRAM)
// from one run to the next.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace vt {

class TempRoot {
public:
    TempRoot() {
        std::string name = (std::filesystem::temp_directory_path() / "vorn-root-XXXXXX").string();
        if (mkdtemp(name.data())) path_ = name;
    }
    ~TempRoot() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::string string() const { return path_.string(); }
    template <typename T>
    std::filesystem::path operator/(const T& part) const {
        return path_ / part;
    }
    // Where the program keeps a game's NVRAM file, and the folder of them.
    std::filesystem::path nvram_folder() const { return path_ / "Program Files" / "VornCE3" / "nvram"; }
    std::filesystem::path nvram_file(const std::string& game) const { return nvram_folder() / (game + ".nv"); }

private:
    std::filesystem::path path_;
};

}  // namespace vt
