// The window's builders: builtIT writes Warcraft III colour codes "|cAARRGGBB" + text + "|r", one
// around the whole text or, with gradients on, one per character stepping from the start colour
// towards the end colour; builtIThtml writes the same colouring as HTML font tags
// "<font color='#RRGGBB'>" + text + "</font>". Both read the window that owns them through
// BuilderOwner, which the main window implements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace mainwindow::core {

// The two captions of the gradient toggle. The toggle's caption is the gradient switch: the
// builders write one code per character exactly when it reads kGradientsOn.
inline constexpr std::u16string_view kGradientsOff = u"Gradients are OFF";
inline constexpr std::u16string_view kGradientsOn = u"Gradients are ON";

// ColorControl1 holds the start colour, ColorControl2 the end colour.
enum class Editor { Start, End };

// RGB_red, RGB_green, RGB_blue of a colour editor.
enum class Channel { Red, Green, Blue };

// What a builder reads of the window that owns it: the gradient switch, the channels of the two
// colour editors and the length of the input text.
class BuilderOwner {
public:
    virtual ~BuilderOwner() = default;

    // Caption of the gradient toggle Command5.
    virtual std::u16string gradientCaption() const = 0;

    // Stored channel value of one editor: the channel byte + 1, so 1..256.
    virtual std::int16_t channel(Editor editor, Channel channel) const = 0;

    // Length of Text1's text in characters, counted as characterCount counts them.
    virtual std::int64_t inputLength() const = 0;
};

// Red, blue, green are stored channel values (byte + 1) of the start colour, in that order;
// trans is the alpha index, looked up like a stored value. Never throws: a part of the work that
// fails is left out of the result.
std::u16string builtIT(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                       std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept;

// Same parameters, in the same order, as builtIT; HTML has no alpha, so trans is accepted and
// never read.
std::u16string builtIThtml(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
                           std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept;

// builtIT (markup::CodeForm::Classic) or builtIThtml (markup::CodeForm::Html) in two steps, for a
// caller that holds the result in storage of its own: the build makes every read of the owner and
// plans the codes when it is made, size() is the length of the result in code units, and writeTo
// writes the result into storage of exactly that length (and nothing into any other). Never throws:
// a build that fails is one of size 0, as the builders return nothing for it. The build points into
// `text`, which must outlive it.
class WindowBuild {
public:
    WindowBuild(markup::CodeForm form, const BuilderOwner& owner, std::u16string_view text,
                std::int16_t Red, std::int16_t blue, std::int16_t green,
                std::int16_t trans) noexcept;

    std::size_t size() const noexcept { return size_; }
    void writeTo(std::span<char16_t> storage) const noexcept;

private:
    markup::CodeForm form_;
    markup::RunPlan plan_;
    std::size_t size_ = 0;
};

}  // namespace mainwindow::core
