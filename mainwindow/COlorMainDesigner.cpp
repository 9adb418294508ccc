// The window's Gradient Designer: F3 anywhere in the window and the output box's menu open it;
// its Build and Add keep the previous output for Undo as Build It and Add To do and carry the
// design they build; it starts from the editors' colours and the transparency as Build It reads
// them, and follows the input while it is open.
#include "mainwindow/COlorMain.h"

#include "editor/ColorControl.h"
#include "mainwindow/BuildString.h"
#include "mainwindow/GradientDesigner.h"
#include "mainwindow/UnitsOf.h"
#include "mainwindow/core/WindowDesign.h"
#include "markup/GradientDesign.h"
#include "toolkit/TextBox.h"

#include <QAction>

namespace mainwindow {
namespace {

// A stored value (byte + 1) as the byte.
std::uint8_t byteOf(std::int16_t stored) {
    return static_cast<std::uint8_t>(stored - 1);
}

markup::Rgb colourOf(const editor::ColorControl& editor) {
    return {byteOf(editor.RGB_red()), byteOf(editor.RGB_green()), byteOf(editor.RGB_blue())};
}

}  // namespace

void COlorMain::connectDesigner() {
    auto* openDesigner = new QAction(tr("Gradient Designer\u2026"), this);
    openDesigner->setObjectName(QStringLiteral("GradientDesignerAction"));
    openDesigner->setShortcut(Qt::Key_F3);
    openDesigner->setShortcutContext(Qt::WindowShortcut);
    addAction(openDesigner);
    Text2->addContextAction(openDesigner);
    connect(openDesigner, &QAction::triggered, this, &COlorMain::openDesigner);

    Text2->setPlaceholderText(
        tr("F2: Game Preview (how the game draws the output, its byte budgets)\n"
           "F3: Gradient Designer (many colours, colour spaces, steps, presets)"));
}

void COlorMain::openDesigner() {
    madeDesigner();
    designer_->show();
    designer_->raise();
    designer_->activateWindow();
}

GradientDesigner* COlorMain::madeDesigner() {
    if (designer_ == nullptr) {
        designer_ = new GradientDesigner(this);
        connect(designer_, &GradientDesigner::buildRequested, this, &COlorMain::designerBuild);
        connect(designer_, &GradientDesigner::addRequested, this, &COlorMain::designerAdd);
        connect(designer_, &GradientDesigner::editorColoursRequested, this,
                &COlorMain::designerFromEditors);
        designerFromEditors();
        designer_->followInput(Text1);
    }
    return designer_;
}

// A design that is the window's own gradient is built as Build It builds it, in runs of one
// colour and straight into the string; the same bytes as the design's writer.
QString COlorMain::designBuilt(const markup::GradientDesign& design) const {
    const QString input = Text1->text();
    if (const auto build = core::windowBuildOf(design, unitsOf(input))) {
        return stringOfBuild(*build);
    }
    return stringOf(markup::designMarkup(design, unitsOf(input)));
}

void COlorMain::designerBuild(const markup::GradientDesign& design) {
    UndoSlot = Text2->text();
    keepReplacedOutput(UndoSlot);
    const QString built = designBuilt(design);
    Text2->setText(built);
    keepOutput(tr("Gradient Designer: Build"), built);
}

void COlorMain::designerAdd(const markup::GradientDesign& design) {
    UndoSlot = Text2->text();
    keepReplacedOutput(UndoSlot);
    const QString built = designBuilt(design);
    const QString whole = UndoSlot + built;
    Text2->setText(whole);
    keepOutput(tr("Gradient Designer: Add"), whole);
}

// The alpha index k of the slider's position writes the byte k - 1.
void COlorMain::designerFromEditors() {
    designer_->takeEditorColours(colourOf(*ColorControl1), colourOf(*ColorControl2),
                                 static_cast<std::uint8_t>(transparencyIndex() - 1));
}

}  // namespace mainwindow
