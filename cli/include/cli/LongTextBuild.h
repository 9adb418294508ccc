// The build of a text too long to be planned whole: written, previewed or made a literal a piece
// at a time, since a text planned and written whole takes about 60 times its bytes. With --fit the
// forms are counted a piece at a time, without being kept, before the first that fits is written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "cli/ResultContext.h"

namespace cli {

class LongTextBuild {
public:
    // A text of more bytes than this is long.
    static constexpr std::size_t kLongTextBytes = 256 * 1024;

    explicit LongTextBuild(ResultContext& context) : context_(context) {}

    // Whether `bytes` is built here: a long text, built whole rather than cut into chat lines.
    bool takes(std::string_view bytes) const {
        return context_.options.action == Action::Build && bytes.size() > kLongTextBytes &&
               !context_.options.split;
    }

    // Every form --fit tries holds the text at least: a long text that is over the budget on its
    // own is refused before any of them is counted or built.
    bool cannotFit(std::string_view bytes) const {
        const ColouringRequest& request = context_.request;
        return context_.options.action == Action::Build && request.fit && request.maxBytes &&
               bytes.size() > kLongTextBytes && bytes.size() > *request.maxBytes;
    }

    // Builds `bytes` (UTF-8, already checked) into the sink, flushing it as it fills.
    ExitStatus build(std::string_view bytes);

private:
    ResultContext& context_;
    // A piece of the result written as a literal.
    std::string literalText_;
    // A piece of a preview.
    std::string listing_;

    ColouringRequest unfitted(Form form) const;
    std::variant<ColouringRequest, std::string> fittingRequest(std::string_view bytes) const;
    ExitStatus previewInPieces(const ColouringRequest& request, std::string_view bytes);
};

}  // namespace cli
