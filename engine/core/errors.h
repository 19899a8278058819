// The failures every layer of the engine raises: files that cannot be opened or created,
// and pictures that cannot be allocated.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace pixmora {

// A file that cannot be opened for reading; the text names it and the system's reason.
class EFOpenError : public std::runtime_error {
public:
    EFOpenError(const std::string& path, int error_number);
    int ErrorNumber() const { return error_number_; }
    const std::string& Path() const { return path_; }
    // The reason alone: the system's error text, or the program's own.
    const std::string& Reason() const { return reason_; }

protected:
    // error_number 0: a refusal of the program's own, told by reason.
    EFOpenError(const std::string& path, int error_number, const std::string& reason);

private:
    int error_number_;
    std::string path_;
    std::string reason_;
};

// A source that is a FIFO, a device, a socket or a folder: never read, since reading it
// could wait for ever or never end.
class ENotRegularFile : public EFOpenError {
public:
    explicit ENotRegularFile(const std::string& path);
};

// An output file that cannot be created or written completely.
class EFCreateError : public std::runtime_error {
public:
    EFCreateError(const std::string& path, int error_number);
    int ErrorNumber() const { return error_number_; }
    const std::string& Path() const { return path_; }

private:
    int error_number_;
    std::string path_;
};

// A picture whose pixels cannot be allocated: a zero or negative dimension, a size that
// overflows, more than the machine's memory, or a refused allocation.
class EOutOfMemory : public std::runtime_error {
public:
    EOutOfMemory();
};

// A file whose decoding needs more than the whole memory budget of its run.
class EMemoryBudgetExceeded : public EOutOfMemory {
public:
    EMemoryBudgetExceeded(uint64_t needed, uint64_t budget) : needed_(needed), budget_(budget) {}
    uint64_t Needed() const { return needed_; }
    uint64_t Budget() const { return budget_; }

private:
    uint64_t needed_;
    uint64_t budget_;
};

// A picture whose encoding is larger than the size asked for, even at quality 1.
class ESizeLimitExceeded : public std::runtime_error {
public:
    explicit ESizeLimitExceeded(uint64_t limit);
    uint64_t Limit() const { return limit_; }

private:
    uint64_t limit_;
};

}  // namespace pixmora
