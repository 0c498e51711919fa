#include "device/device_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

constexpr char LOCK_NAME[] = "/vornce3.lock";
constexpr char PIPE_NAME[] = "/vornce3.pipe";

int lock_fd = -1;
int pipe_fd = -1;

// The pipe at `path`, made anew when something else is there.
bool make_pipe(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0) {
        if (S_ISFIFO(st.st_mode)) return true;
        if (unlink(path.c_str()) != 0) return false;
    }
    return mkfifo(path.c_str(), 0600) == 0 || errno == EEXIST;
}

// Asks the copy listening on the pipe to come to the front. Without a
// listener (a copy without a window) there is nobody to ask.
void ask_to_raise(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    const char request = 'R';
    ssize_t ignored = write(fd, &request, 1);
    (void)ignored;
    close(fd);
}

}  // namespace

DeviceInstance device_instance_claim(const char* root) {
    device_instance_release();
    if (!root || !*root) return DeviceInstance::unchecked;
    const std::string base(root);
    const int fd = open((base + LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return DeviceInstance::unchecked;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        if (errno != EWOULDBLOCK) return DeviceInstance::unchecked;
        ask_to_raise(base + PIPE_NAME);
        return DeviceInstance::another_running;
    }
    lock_fd = fd;
    // Opened for reading without blocking, the pipe takes requests whenever
    // a second copy writes one; this copy reads them as events are taken.
    if (make_pipe(base + PIPE_NAME)) pipe_fd = open((base + PIPE_NAME).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return DeviceInstance::first;
}

void device_instance_release() {
    if (pipe_fd >= 0) close(pipe_fd);
    if (lock_fd >= 0) close(lock_fd);  // closing releases the lock
    pipe_fd = lock_fd = -1;
}

bool device_instance_raise_requested() {
    if (pipe_fd < 0) return false;
    char buffer[64];
    bool asked = false;
    ssize_t n;
    while ((n = read(pipe_fd, buffer, sizeof buffer)) > 0) asked = true;
    return asked;
}
