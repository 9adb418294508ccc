#include "cli/Colouring.h"

#include "markup/BuilderOwner.h"
#include "markup/Characters.h"
#include "markup/GradientCaptions.h"
#include "markup/PlanWriters.h"
#include "markup/Utf8Length.h"
#include "markup/WindowPlan.h"

namespace cli {

namespace {

// The window as the builders see it: the two colour editors and the gradient switch.
class StopsOwner : public markup::BuilderOwner {
public:
    StopsOwner(const ColouringRequest& request, std::u16string_view text)
        : start_(request.stops.front().rgb),
          end_(request.stops.back().rgb),
          gradient_(request.stops.size() > 1),
          length_(markup::characterCount(text)) {}

    std::u16string gradientCaption() const override {
        return std::u16string(gradient_ ? markup::kGradientsOn : markup::kGradientsOff);
    }
    std::int16_t channel(markup::Editor editor, markup::Channel channel) const override {
        const markup::Rgb& colour = editor == markup::Editor::Start ? start_ : end_;
        switch (channel) {
            case markup::Channel::Red:
                return static_cast<std::int16_t>(colour.red + 1);
            case markup::Channel::Green:
                return static_cast<std::int16_t>(colour.green + 1);
            case markup::Channel::Blue:
                return static_cast<std::int16_t>(colour.blue + 1);
        }
        return 1;
    }
    std::int64_t inputLength() const override { return length_; }

private:
    markup::Rgb start_, end_;
    bool gradient_;
    std::int64_t length_;
};

}  // namespace

std::optional<std::string> requestProblem(const ColouringRequest& request) {
    if (request.preset) {
        return "unknown preset \"" + *request.preset + "\"";
    }
    if (request.stops.empty()) {
        return "no colour given: use -c/--color or --preset";
    }
    if (request.stops.size() > 2 || request.space != Space::Rgb || request.toEnd) {
        return "this build writes one or two colours in rgb, without --to-end";
    }
    return std::nullopt;
}

Colouring colourText(const ColouringRequest& request, std::u16string_view text) {
    const StopsOwner owner(request, text);
    const markup::Rgb& start = request.stops.front().rgb;
    const auto trans = static_cast<std::int16_t>(request.stops.front().alpha + 1);
    const auto red = static_cast<std::int16_t>(start.red + 1);
    const auto green = static_cast<std::int16_t>(start.green + 1);
    const auto blue = static_cast<std::int16_t>(start.blue + 1);
    const markup::ColourPlan plan = markup::windowPlan(owner, text, red, blue, green, trans);
    const markup::WriteOptions options{.skipWhitespace = request.skipSpace};
    Colouring result;
    switch (request.form) {
        case Form::Classic:
            result.markup = markup::writeClassic(plan, options);
            break;
        case Form::Html:
            result.markup = markup::writeHtml(plan, options);
            break;
        case Form::Compact:
            result.markup = markup::writeCompact(plan);
            break;
    }
    result.fits = !request.maxBytes || markup::utf8Bytes(result.markup) <= *request.maxBytes;
    return result;
}

}  // namespace cli
