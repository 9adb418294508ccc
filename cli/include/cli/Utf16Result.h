// A result made from the text's UTF-16 units, as markup/ reads and plans them: the stripped text,
// the decoded listing (a table or JSON), or a build through a colour plan, cut into chat lines
// with --split, shown with --preview or made a literal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/ResultContext.h"
#include "markup/Reader.h"

namespace cli {

class Utf16Result {
public:
    explicit Utf16Result(ResultContext& context) : context_(context) {}

    // Makes the result of `bytes`, which start at `offset` in the input, followed by `after`, the
    // line break that ends it there, into the sink. Nothing is written of bytes that are not
    // UTF-8.
    ExitStatus take(std::string_view bytes, std::size_t offset, std::string_view after);

private:
    ResultContext& context_;
    std::u16string text_;
    // A decoded listing, a preview or a result for a literal, made whole before it joins the
    // output.
    std::string listing_;
    std::string literalText_;

    markup::GameReading read(std::u16string_view text) const;
    ExitStatus appendStripped();
    ExitStatus appendRuns();
    ExitStatus appendBuilt();
    ExitStatus appendLines();
};

}  // namespace cli
