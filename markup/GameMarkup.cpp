#include "markup/GameMarkup.h"

#include "markup/UnitBuilder.h"

namespace markup {

namespace {

struct GameColourCode {
    static constexpr std::u16string_view kOpening = u"|c";
    static constexpr bool kWritesAlpha = true;
    static constexpr std::u16string_view kBeforeText = u"";
    static constexpr std::u16string_view kClosing = u"|r";
};

}  // namespace

std::u16string builtIT(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                       std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    return detail::buildUnits<GameColourCode>(owner, text, Red, blue, green, trans);
}

}  // namespace markup
