// What each control of the window says when the pointer rests on it, so that a newcomer finds
// the commands, the Game Preview (F2) and the Gradient Designer (F3) without the README.
#include "mainwindow/COlorMain.h"

#include "editor/ColorControl.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

namespace mainwindow {

void COlorMain::describeControls() {
    Text1->setToolTip(tr("The text to colour. Right-click: Remove Colour Codes"));
    Text2->setToolTip(
        tr("The markup to paste into the game. F2: Game Preview, "
           "F3: Gradient Designer, Ctrl+Shift+H: Build HTML"));
    ColorControl1->setToolTip(
        tr("The start colour: the whole text's colour, or where a gradient starts"));
    ColorControl2->setToolTip(tr("The end colour, where a gradient goes when gradients are on"));
    Command1->setToolTip(
        tr("Colour the input into the output; Undo brings the "
           "previous output back"));
    Command2->setToolTip(tr("Append the coloured input to the output"));
    Command3->setToolTip(tr("Bring back the output from before the last command"));
    Command4->setToolTip(tr("Bring back the output that Undo replaced"));
    Command5->setToolTip(
        tr("Switch between one colour and a gradient from the start "
           "colour to the end colour"));
    Command6->setToolTip(tr("Copy the start colour to the end colour"));
    Command7->setToolTip(tr("Copy the end colour to the start colour"));
    Command8->setToolTip(tr("Empty the output"));
    Command9->setToolTip(tr("Put the whole output on the clipboard"));
    HScroll2->setToolTip(tr("The transparency byte of the colour codes"));
    Text3->setToolTip(tr("The transparency slider's position"));
    Label4->setToolTip(tr("Click for the output as HTML font tags, or press Ctrl+Shift+H"));
}

}  // namespace mainwindow
