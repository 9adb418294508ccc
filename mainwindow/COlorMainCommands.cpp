// The window's commands: each is the handler of one event of one control and works on what the
// controls hold at that moment.
#include "editor/ColorControl.h"
#include "mainwindow/AlphaIndex.h"
#include "mainwindow/COlorMain.h"
#include "mainwindow/GradientSwitch.h"
#include "toolkit/Button.h"
#include "toolkit/Clipboard.h"
#include "toolkit/Handler.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

namespace mainwindow {
namespace {

// Each channel is read and set before the next is read, so the target's sliders and read-outs
// follow one channel at a time.
void copyColour(const editor::ColorControl& from, editor::ColorControl& to) {
    to.setRGB_red(from.RGB_red());
    to.setRGB_green(from.RGB_green());
    to.setRGB_blue(from.RGB_blue());
}

}  // namespace

void COlorMain::connectCommands() {
    tk::connectHandler(Command1, &tk::Button::Click, this, &COlorMain::buildIt);
    tk::connectHandler(Command2, &tk::Button::Click, this, &COlorMain::addTo);
    tk::connectHandler(Command3, &tk::Button::Click, this, &COlorMain::undo);
    tk::connectHandler(Command4, &tk::Button::Click, this, &COlorMain::redo);
    tk::connectHandler(Command5, &tk::Button::Click, this, &COlorMain::toggleGradients);
    tk::connectHandler(Command6, &tk::Button::Click, this, &COlorMain::syncStartToEnd);
    tk::connectHandler(Command7, &tk::Button::Click, this, &COlorMain::syncEndToStart);
    tk::connectHandler(Command8, &tk::Button::Click, this, &COlorMain::clearOutput);
    tk::connectHandler(Command9, &tk::Button::Click, this, &COlorMain::copyOutput);
    // Both signals lead to the same handler, so Text3 follows the position whichever of them the
    // slider raises.
    tk::connectHandler(HScroll2, &tk::ScrollBar::Change, this, &COlorMain::showTransparency);
    tk::connectHandler(HScroll2, &tk::ScrollBar::Scroll, this, &COlorMain::showTransparency);
    tk::connectHandler(Label4, &tk::Label::Click, this, &COlorMain::buildHtml);
}

// The index runs one above the byte it stands for: designerFromEditors takes index k as the byte k
// - 1, so 1 means byte 0. Text3 shows the slider's position, not this index.
std::int16_t COlorMain::transparencyIndex() const {
    return alphaIndexForPosition(HScroll2->position());
}

// The channels come as the editors store them, byte + 1, so a red of 255 arrives as 256 and would
// not fit in eight bits.
COlorMain::BuildArguments COlorMain::buildArguments() const {
    BuildArguments arguments{};
    arguments.red = ColorControl1->RGB_red();
    arguments.blue = ColorControl1->RGB_blue();
    arguments.green = ColorControl1->RGB_green();
    arguments.trans = transparencyIndex();
    return arguments;
}

void COlorMain::buildIt() {
    if (longWorkRunning()) {
        return;
    }
    // Long input goes to buildLong instead of being built here. Of its two flags, the first is
    // true only in addTo, which appends to the output, and the second is false only in buildHtml,
    // which leaves UndoSlot alone.
    if (isLongWork(Text1->text().size(), buildWeight(markup::CodeForm::Classic))) {
        buildLong(markup::CodeForm::Classic, Text1->text(), buildArguments(), false, true,
                  tr("Build It"));
        return;
    }
    // The old output has to be read before setText replaces it; afterwards neither Undo nor the
    // history could get it back.
    UndoSlot = Text2->text();
    keepReplacedOutput(UndoSlot);
    const QString input = Text1->text();
    const BuildArguments a = buildArguments();
    const QString built = builtIT(input, a.red, a.blue, a.green, a.trans);
    Text2->setText(built);
    keepOutput(tr("Build It"), built);
}

void COlorMain::addTo() {
    if (longWorkRunning()) {
        return;
    }
    if (isLongWork(Text1->text().size(), buildWeight(markup::CodeForm::Classic))) {
        buildLong(markup::CodeForm::Classic, Text1->text(), buildArguments(), true, true,
                  tr("Add To"));
        return;
    }
    UndoSlot = Text2->text();
    keepReplacedOutput(UndoSlot);
    const QString input = Text1->text();
    const BuildArguments a = buildArguments();
    const QString built = builtIT(input, a.red, a.blue, a.green, a.trans);
    Text2->appendText(built);
    // The history takes the whole output, not just the new part: with "ab" in the box and "cd"
    // built, the entry is "abcd". UndoSlot still holds the text from before the append.
    keepOutput(tr("Add To"), UndoSlot + built);
}

// Undo and Redo are one step deep and trade texts through the two slots. After a build turns A
// into B, UndoSlot is A; undo puts B into RedoSlot and shows A, and redo then puts A back into
// UndoSlot and shows B.
void COlorMain::undo() {
    if (longWorkRunning()) {
        return;
    }
    RedoSlot = Text2->text();
    keepReplacedOutput(RedoSlot);
    Text2->setText(UndoSlot);
}

void COlorMain::redo() {
    if (longWorkRunning()) {
        return;
    }
    UndoSlot = Text2->text();
    keepReplacedOutput(UndoSlot);
    Text2->setText(RedoSlot);
}

void COlorMain::toggleGradients() {
    Command5->setCaption(toggledGradientCaption(Command5->caption()));
}

void COlorMain::syncStartToEnd() {
    copyColour(*ColorControl1, *ColorControl2);
}

void COlorMain::syncEndToStart() {
    copyColour(*ColorControl2, *ColorControl1);
}

void COlorMain::clearOutput() {
    if (longWorkRunning()) {
        return;
    }
    // UndoSlot is not touched here, so the cleared text is kept through the history and not
    // through Undo.
    keepReplacedOutput(Text2->text());
    Text2->setText(QString());
}

void COlorMain::copyOutput() {
    if (longWorkRunning()) {
        return;
    }
    Text2->setFocus(Qt::OtherFocusReason);
    Text2->setSelStart(0);
    Text2->setSelLength(static_cast<int>(Text2->text().size()));
    tk::clearClipboard();
    tk::putClipboardText(Text2->text());
}

void COlorMain::showTransparency() {
    Text3->setText(QString::number(HScroll2->position()));
}

void COlorMain::buildHtml() {
    if (longWorkRunning()) {
        return;
    }
    // Input and arguments are read once, ahead of the choice, so the long and the short way work
    // from the same values.
    const QString input = Text1->text();
    const BuildArguments a = buildArguments();
    if (isLongWork(input.size(), buildWeight(markup::CodeForm::Html))) {
        buildLong(markup::CodeForm::Html, input, a, false, false, tr("HTML build"));
        return;
    }
    // As in clearOutput, the replaced output goes to the history only, and UndoSlot keeps what an
    // earlier command put there.
    keepReplacedOutput(Text2->text());
    const QString built = builtIThtml(input, a.red, a.blue, a.green, a.trans);
    Text2->setText(built);
    keepOutput(tr("HTML build"), built);
}

}  // namespace mainwindow
