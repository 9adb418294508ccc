// The lines of a --per-line build, written straight from the input's UTF-8 bytes to the output's
// by markup's slot writer (markup/CodeStream.h), so no line goes through UTF-16 or a colour plan.
// The colours of a gradient depend on the length of a line alone, so the slots are made once per
// length and kept for the short lengths of a list. Writes what the plan writers write for the
// same line; in the compact form a line with a bar, whose drawing the compact writer must keep
// from reading as markup, goes through the plan and that writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Colouring.h"
#include "cli/OutputBuffer.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace cli {

class DirectLines {
public:
    DirectLines(markup::Gradient gradient, Form form, bool skipWhitespace);

    // Appends the markup of `line` (no line break in it; empty stays empty) to `out`. False,
    // having appended nothing, for a line that is not UTF-8 (countUtf8 tells where it stops).
    bool append(std::string_view line, OutputBuffer& out);

private:
    // Lines up to this many characters keep their codes for the next line of their length; a
    // list of names or tooltips stays below it, and the codes of all lengths take at most 1 MB.
    static constexpr std::size_t kKeptLengths = 256;

    markup::Gradient gradient_;
    markup::CodeForm form_;
    bool compact_;
    bool skipWhitespace_;
    std::int16_t alpha_;
    std::string closing_;
    // For each kept length, the slots of its codes (see DirectLines.cpp), made when first needed.
    std::vector<std::string> kept_;
    std::string longLine_;

    std::string slotsOf(std::size_t characters) const;
    const std::string& slotsFor(std::size_t characters) {
        if (characters <= kKeptLengths && !kept_[characters].empty()) {
            return kept_[characters];
        }
        return slotsMade(characters);
    }
    const std::string& slotsMade(std::size_t characters);
    void appendSolid(std::string_view line, OutputBuffer& out);
    bool appendThroughThePlan(std::string_view line, OutputBuffer& out) const;
};

}  // namespace cli
