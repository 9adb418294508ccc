// Built against the old sources, whose namespace the build renames to oldmarkup so that they sit
// beside today's markup library in one program. The owner is BenchOwner's, spelled for the old
// interface.
#include "OldBuilder.h"

#include <cstdint>

#include "markup/BuilderOwner.h"
#include "markup/Characters.h"
#include "markup/GameMarkup.h"
#include "markup/GradientCaptions.h"

namespace oldbuilder {

namespace {

class Owner : public oldmarkup::BuilderOwner {
public:
    Owner(bool gradient, std::u16string_view text)
        : gradient_(gradient), length_(oldmarkup::characterCount(text)) {}

    std::u16string gradientCaption() const override {
        return std::u16string(gradient_ ? oldmarkup::kGradientsOn : oldmarkup::kGradientsOff);
    }
    std::int16_t channel(oldmarkup::Editor editor, oldmarkup::Channel channel) const override {
        if (editor == oldmarkup::Editor::Start || channel == oldmarkup::Channel::Blue) {
            return 1;
        }
        return channel == oldmarkup::Channel::Red ? 256 : 128;
    }
    std::int64_t inputLength() const override { return length_; }

private:
    bool gradient_;
    std::int64_t length_;
};

}  // namespace

std::u16string builtIT(bool gradient, std::u16string_view text) {
    return oldmarkup::builtIT(Owner(gradient, text), text, 1, 1, 1, 256);
}

}  // namespace oldbuilder
