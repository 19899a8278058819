// Writing standard output and checking every write, as the core utilities do at exit.
#include "cli/standard_output.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace pixmora {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd), buffer_(kBufferBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() { Close(); }

bool DescriptorOutput::WriteOut() {
    const char* data = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    while (left > 0 && error_number_ == 0) {
        const ssize_t written = write(fd_, data, left);
        if (written > 0) {
            data += written;
            left -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EAGAIN) {
            // A descriptor left non-blocking by whoever gave it: wait until it takes more.
            pollfd ready{fd_, POLLOUT, 0};
            poll(&ready, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            error_number_ = written == 0 ? ENOSPC : errno;
        }
    }
    // Bytes that cannot be written are dropped: the first failure is what is told.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_number_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (closed_ || !WriteOut()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync() { return !closed_ && WriteOut() ? 0 : -1; }

int DescriptorOutput::Close() {
    if (closed_) return error_number_;
    WriteOut();
    closed_ = true;
    if (close(fd_) != 0 && error_number_ == 0 && errno != EBADF && errno != EINTR)
        error_number_ = errno;
    return error_number_;
}

}  // namespace pixmora
