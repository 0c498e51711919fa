/*
 * Turns device paths into host paths below one root folder and answers folder and file questions
 * about them. device_fs_host_path does the mapping; the other path functions call it and treat an
 * empty result as failure. The root is settled once, by device_fs_set_root or by the first call
 * that needs it, and stays until set again.
 */
#include "device/device_fs.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
std::string root_folder;

std::string default_root() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/vornce3";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/vornce3";
}

// Empty parts vanish, so leading, doubled and trailing separators make no difference: "\A\\B\"
// gives A and B.
std::vector<std::string> split_device_path(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// Finds an entry of `folder` whose name equals `name` ignoring case.
std::string match_case(const std::string& folder, const std::string& name) {
    struct stat st;
    std::string exact = folder + "/" + name;
    // An exact match wins, so of two entries differing only in case the one spelled as asked is
    // found.
    if (::stat(exact.c_str(), &st) == 0) return name;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return name;
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}
}  // namespace

bool device_fs_set_root(const std::string& host_folder) {
    std::error_code ec;
    std::filesystem::create_directories(host_folder, ec);
    // Asks for the folder itself, since create_directories also returns false when the folder
    // already exists. On failure the former root stays.
    if (!std::filesystem::is_directory(host_folder, ec)) return false;
    root_folder = host_folder;
    return true;
}

const std::string& device_fs_root() {
    if (root_folder.empty()) {
        root_folder = default_root();
        std::error_code ec;
        std::filesystem::create_directories(root_folder, ec);
    }
    return root_folder;
}

const char* device_program_folder() { return "\\Program Files\\VornCE3\\"; }

std::string device_fs_host_path(const std::string& device_path) {
    std::string host = device_fs_root();
    for (const std::string& part : split_device_path(device_path)) {
        if (part == "..") return "";
        if (part == ".") continue;
        // Matched inside the host path built so far, so each step searches the parent's real
        // spelling. "\program files\x" becomes ROOT/Program Files/x if only that folder exists.
        const std::string name = match_case(host, part);
        host += '/';
        host += name;
    }
    return host;
}

bool device_fs_make_folder(const std::string& device_path) {
    std::string host = device_fs_host_path(device_path);
    if (host.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(host, ec);
    return std::filesystem::is_directory(host, ec);
}

bool device_fs_is_folder(const std::string& device_path) {
    std::string host = device_fs_host_path(device_path);
    std::error_code ec;
    return !host.empty() && std::filesystem::is_directory(host, ec);
}

bool device_fs_is_file(const std::string& device_path) {
    std::string host = device_fs_host_path(device_path);
    std::error_code ec;
    return !host.empty() && std::filesystem::is_regular_file(host, ec);
}
