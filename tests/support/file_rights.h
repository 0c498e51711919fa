// File permissions that hold for a test run as root too: while the object
// lives, the process gives up the rights that pass over permission bits
// (reading, writing and searching anything, changing any file's mode), so a
// mode taken away shows as it does for a user.
#pragma once
#include <filesystem>
#include <optional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vt {

class NoOverrideRights {
public:
    NoOverrideRights() {
        if (::geteuid() != 0) return;
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoOverrideRights() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    NoOverrideRights(const NoOverrideRights&) = delete;
    NoOverrideRights& operator=(const NoOverrideRights&) = delete;

    // False when the rights could not be given up (the test cannot run).
    bool in_force() const { return ::geteuid() != 0 || lowered_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A file no one may read, or a folder no one may search, while the object
// lives (the process's override rights given up meanwhile); its rights are
// given back at the end.
class Unreadable {
public:
    explicit Unreadable(const std::filesystem::path& path) : path_(path) {
        namespace fs = std::filesystem;
        fs::permissions(path_, fs::is_directory(path_) ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
        rights_.emplace();
    }
    ~Unreadable() {
        rights_.reset();
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;

    // False when the rights could not be given up (the test cannot run).
    bool in_force() const { return rights_->in_force(); }

private:
    std::filesystem::path path_;
    std::optional<NoOverrideRights> rights_;
};

}  // namespace vt
