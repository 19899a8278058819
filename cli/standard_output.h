// Standard output as pixmora-batch writes it: through its own buffer straight to the
// descriptor, keeping the reason of the first write that failed (a full disk, a closed
// pipe), so that the exit status can tell it.
#pragma once

#include <streambuf>
#include <vector>

namespace pixmora {

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // Writes out what waits and closes the descriptor. 0 when every byte reached it, else
    // the system's error number of the first failure. A descriptor that was never open is
    // no failure while nothing is written to it.
    int Close();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes the buffer out; false once a write has failed.
    bool WriteOut();

    int fd_;
    std::vector<char> buffer_;
    int error_number_ = 0;
    bool closed_ = false;
};

}  // namespace pixmora
