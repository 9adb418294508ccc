#include "markup/HtmlMarkup.h"

#include "markup/UnitBuilder.h"

namespace markup {

namespace {

struct HtmlFontTag {
    static constexpr std::u16string_view kOpening = u"<font color='#";
    static constexpr bool kWritesAlpha = false;
    static constexpr std::u16string_view kBeforeText = u"'>";
    static constexpr std::u16string_view kClosing = u"</font>";
};

}  // namespace

std::u16string builtIThtml(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                           std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    return detail::buildUnits<HtmlFontTag>(owner, text, Red, blue, green, trans);
}

}  // namespace markup
