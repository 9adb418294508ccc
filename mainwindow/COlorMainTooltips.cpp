// What each control of the window says when the pointer rests on it, so that a newcomer finds
// the commands, the Game Preview (F2) and the Gradient Designer (F3) without the README.
#include "mainwindow/COlorMain.h"

#include "editor/ColorControl.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

namespace mainwindow {

// Only sets texts, so it has to run once the controls exist, since each pointer is used without a
// test. The shortcuts named here are plain words and bind no key: whoever changes a shortcut must
// change its mention here too.
void COlorMain::describeControls() {
    Text1->setToolTip(QStringLiteral("The text to colour. Right-click: Remove Colour Codes"));
    // The adjacent literals are joined into one line, which is why the first ends in a space:
    // without it the tip would read "Game Preview,F3".
    Text2->setToolTip(
        QStringLiteral("The markup to paste into the game. F2: Game Preview, "
                       "F3: Gradient Designer, Ctrl+Shift+H: Build HTML"));
    ColorControl1->setToolTip(
        QStringLiteral("The start colour: the whole text's colour, or where a gradient starts"));
    ColorControl2->setToolTip(
        QStringLiteral("The end colour, where a gradient goes when gradients are on"));
    Command1->setToolTip(
        QStringLiteral("Colour the input into the output; Undo brings the "
                       "previous output back"));
    Command2->setToolTip(QStringLiteral("Append the coloured input to the output"));
    Command3->setToolTip(QStringLiteral("Bring back the output from before the last command"));
    Command4->setToolTip(QStringLiteral("Bring back the output that Undo replaced"));
    // One text covers both states of the switch, so nothing has to set it again when the mode
    // changes.
    Command5->setToolTip(
        QStringLiteral("Switch between one colour and a gradient from the start "
                       "colour to the end colour"));
    Command6->setToolTip(QStringLiteral("Copy the start colour to the end colour"));
    Command7->setToolTip(QStringLiteral("Copy the end colour to the start colour"));
    Command8->setToolTip(QStringLiteral("Empty the output"));
    Command9->setToolTip(QStringLiteral("Put the whole output on the clipboard"));
    HScroll2->setToolTip(QStringLiteral("The transparency byte of the colour codes"));
    Text3->setToolTip(QStringLiteral("The transparency slider's position"));
    // Names the tags without writing one: Qt shows a tooltip that looks like markup as rich text.
    Label4->setToolTip(
        QStringLiteral("Click for the output as HTML font tags, or press Ctrl+Shift+H"));
}

}  // namespace mainwindow
