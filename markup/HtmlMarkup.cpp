/*
 * Forwards every argument, trans included, to the shared window builder, where CodeForm::Html
 * selects the font-tag form.
 */
#include "markup/HtmlMarkup.h"

#include "markup/WindowBuild.h"

namespace markup {

std::u16string builtIThtml(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                           std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept {
    return detail::buildWindow(CodeForm::Html, owner, text, Red, blue, green, trans);
}

}  // namespace markup
