#include "mainwindow/core/OutputHistory.h"

#include <cstring>
#include <utility>

namespace mainwindow::core {

OutputHistory::OutputHistory(std::size_t maxUnits) : maxUnits_(maxUnits) {}

void OutputHistory::keep(std::u16string text, std::string how, std::int64_t madeAt) {
    if (text.empty()) {
        return;
    }
    units_ += text.size();
    entries_.push_back({std::move(text), madeAt, std::move(how)});
    // The newest entry stays even when it alone is over the bound: it is the output on screen.
    while (units_ > maxUnits_ && entries_.size() > 1) {
        units_ -= entries_.front().text.size();
        entries_.pop_front();
        ++dropped_;
    }
}

void OutputHistory::keepReplaced(std::u16string_view text, std::int64_t madeAt) {
    // Compared as bytes: the comparison of UTF-16 strings goes a unit at a time, and the texts
    // here are the window's whole outputs.
    if (!entries_.empty() && entries_.back().text.size() == text.size() &&
        std::memcmp(entries_.back().text.data(), text.data(), text.size() * sizeof(char16_t)) ==
            0) {
        return;
    }
    keep(std::u16string(text), kEditedByHand, madeAt);
}

}  // namespace mainwindow::core
