// The outputs of one run of the window, oldest first, each with when and how it was made, so that
// no output is lost when a later command replaces it. Held in memory only; past a bound on the
// code units kept, the oldest entries go first, and the count of those gone is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace mainwindow::core {

struct HistoryEntry {
    std::u16string text;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t madeAt = 0;
    // What made it, as the window names its commands ("Build It", "Compact", …).
    std::string how;
};

class OutputHistory {
public:
    // 64 Mi code units: 128 MB of text.
    static constexpr std::size_t kDefaultUnits = std::size_t{64} << 20;

    explicit OutputHistory(std::size_t maxUnits = kDefaultUnits);

    // Keeps an output a command made. An empty output is nothing to bring back and is not kept.
    void keep(std::u16string text, std::string how, std::int64_t madeAt);

    // Keeps the output a command is about to replace when no entry holds it already as the newest
    // one: an output edited by hand, or one that was never kept. Read in place: the output a
    // command replaces is most often the newest entry already, and a copy of it would cost as
    // much as the command's own build.
    void keepReplaced(std::u16string_view text, std::int64_t madeAt);

    const std::deque<HistoryEntry>& entries() const { return entries_; }
    // How many of the oldest entries went to keep within the bound.
    std::size_t dropped() const { return dropped_; }
    std::size_t units() const { return units_; }

    static constexpr const char* kEditedByHand = "edited in the output box";

private:
    std::size_t maxUnits_;
    std::deque<HistoryEntry> entries_;
    std::size_t units_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace mainwindow::core
