#include "mainwindow/core/OutputHistory.h"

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
    if (!entries_.empty() && entries_.back().text == text) {
        return;
    }
    keep(std::u16string(text), kEditedByHand, madeAt);
}

}  // namespace mainwindow::core
