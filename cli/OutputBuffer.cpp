#include "cli/OutputBuffer.h"

#include <algorithm>
#include <utility>

namespace cli {

void OutputBuffer::grow(std::size_t bytes) {
    const std::size_t capacity = std::max(size_ + bytes, 2 * capacity_);
    // Not value-initialised: room is written before it is read.
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (size_ != 0) {
        std::memcpy(grown.get(), bytes_.get(), size_);
    }
    bytes_ = std::move(grown);
    capacity_ = capacity;
}

}  // namespace cli
