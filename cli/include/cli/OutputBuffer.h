// The output gathered before it is written: bytes appended, or written in place from a pointer
// into room made for them beforehand. The room is not filled first, unlike a string's resize, and
// the buffer keeps its memory when it is emptied, so a line written into it costs its bytes alone.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace cli {

class OutputBuffer {
public:
    // Where `bytes` more bytes may be written; they count once commit is given their end.
    char* room(std::size_t bytes) {
        if (capacity_ - size_ < bytes) {
            grow(bytes);
        }
        return bytes_.get() + size_;
    }

    // The bytes up to `end`, written from room(), belong to the output.
    void commit(const char* end) { size_ = static_cast<std::size_t>(end - bytes_.get()); }

    void append(std::string_view bytes) {
        char* const to = room(bytes.size());
        if (!bytes.empty()) {
            std::memcpy(to, bytes.data(), bytes.size());
        }
        size_ += bytes.size();
    }

    // The same for a line break or another piece of a few bytes, copied without a call.
    void appendFew(std::string_view bytes) {
        char* to = room(bytes.size());
        for (const char byte : bytes) {
            *to++ = byte;
        }
        commit(to);
    }

    std::string_view view() const { return {bytes_.get(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char back() const { return bytes_[size_ - 1]; }
    void clear() { size_ = 0; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;

    void grow(std::size_t bytes);
};

}  // namespace cli
