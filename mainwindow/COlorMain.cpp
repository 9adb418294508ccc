/*
 * Sets up the main window and answers what a build asks of it. The constructor makes the controls,
 * places them in twips and then wires them, each step relying on the controls made first. builtIT
 * and builtIThtml hand the window itself to a core::WindowBuild, for which gradientCaption,
 * channel and inputLength read the controls, and stringOfBuild turns the build into one string.
 * building_ and inputLengthOfBuild_ are shared by these methods, so that a build need not count
 * the input more than once.
 */
#include "mainwindow/COlorMain.h"

#include "editor/ColorControl.h"
#include "mainwindow/BuildString.h"
#include "mainwindow/GradientSwitch.h"
#include "mainwindow/ProgramIcon.h"
#include "mainwindow/UnitsOf.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/FocusOrder.h"
#include "toolkit/Label.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

#include <QScopedValueRollback>

#include <string_view>

namespace mainwindow {
namespace {

tk::Label* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new tk::Label(caption, parent);
    label->setObjectName(name);
    return label;
}

tk::Button* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new tk::Button(caption, parent);
    button->setObjectName(name);
    return button;
}

tk::TextBox* makeTextBox(QWidget* parent, const QString& name, tk::TextBoxKind kind,
                         const QString& text) {
    auto* box = new tk::TextBox(kind, parent);
    box->setObjectName(name);
    box->setText(text);
    return box;
}

// The window stores nothing for its editors but their extent, so each loads from an empty bag.
editor::ColorControl* makeEditor(QWidget* parent, const QString& name) {
    auto* control = tk::hostComponent<editor::ColorControl>(tk::PropertyBag{}, parent);
    control->setObjectName(name);
    return control;
}

}  // namespace

COlorMain::COlorMain(QWidget* parent) : tk::Form(parent) {
    setObjectName(QStringLiteral("COlorMain"));
    setTitle(QStringLiteral("Quillfen's Tintwright"));
    setIcon(programIcon());
    setClientSizeTwips(9060, 6405);
    // Goes first, since the steps below use the control pointers it sets. The slider also gets its
    // starting position here, before connectCommands, so showTransparency does not run and Text3
    // keeps its "0".
    createControls();
    placeControls();
    connectCommands();
    describeControls();
    nameForAccess();
    connectPreview();
    connectDesigner();
    connectHistory();
    connectMapStrings();
    connectLiterals();
    // The editors' swatch clicks open the colour dialog over this window.
    makeMainForm();
}

// Made in tab-index order, so where two rectangles overlap by a pixel the later control lies on
// top; the labels, drawn without a window of their own, lie under everything.
void COlorMain::createControls() {
    Label1 = makeLabel(this, QStringLiteral("Label1"), tr("Warcaft3 Tintwright:"));
    Label2 = makeLabel(this, QStringLiteral("Label2"), tr("transparency:"));
    ColorControl1 = makeEditor(this, QStringLiteral("ColorControl1"));
    Label3 =
        makeLabel(this, QStringLiteral("Label3"), tr("recommended you keep transperency at 0"));
    Text1 = makeTextBox(this, QStringLiteral("Text1"), tk::TextBoxKind::MultiLine, QString());
    Command1 = makeButton(this, QStringLiteral("Command1"), tr("Build It"));
    Text2 = makeTextBox(this, QStringLiteral("Text2"), tk::TextBoxKind::MultiLine, QString());
    Command2 = makeButton(this, QStringLiteral("Command2"), tr("Add To"));
    Command3 = makeButton(this, QStringLiteral("Command3"), tr("Undo"));
    Command4 = makeButton(this, QStringLiteral("Command4"), tr("Redo"));
    // The caption doubles as the state of the switch: toggleGradients rewrites it, and
    // gradientCaption reads it for a build.
    Command5 = makeButton(this, QStringLiteral("Command5"), shownGradientsOff());
    ColorControl2 = makeEditor(this, QStringLiteral("ColorControl2"));

    HScroll2 = new tk::ScrollBar(this);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    HScroll2->setMinimum16(0);
    HScroll2->setMaximum16(255);
    HScroll2->setLargeChange(5);
    HScroll2->setSmallChange(1);
    // The read-out's design text stays "0" until the slider first moves.
    HScroll2->setPosition(1);

    Text3 = makeTextBox(this, QStringLiteral("Text3"), tk::TextBoxKind::SingleLine,
                        QStringLiteral("0"));
    Command6 = makeButton(this, QStringLiteral("Command6"), tr("Sync ->"));
    Command7 = makeButton(this, QStringLiteral("Command7"), tr("<- Sync"));
    Command8 = makeButton(this, QStringLiteral("Command8"), tr("Clear"));
    Command9 = makeButton(this, QStringLiteral("Command9"), tr("Copy"));
    Label4 = makeLabel(this, QStringLiteral("Label4"), QString());

    // Each lower() puts its label beneath all its siblings, so Label4, lowered last, ends up at
    // the very bottom.
    for (tk::Label* label : {Label1, Label2, Label3, Label4}) {
        label->lower();
    }
    // The same order in which the controls are made above; a control added there needs its place
    // in this list too.
    tk::applyTabOrder({Label1, Label2, ColorControl1, Label3, Text1, Command1, Text2, Command2,
                       Command3, Command4, Command5, ColorControl2, HScroll2, Text3, Command6,
                       Command7, Command8, Command9, Label4});
}

// What a screen reader says of each control where its caption says too little or nothing; the
// captions stay as they are, and each control's tooltip is its description.
void COlorMain::nameForAccess() {
    ColorControl1->setAccessibleName(tr("Start colour"));
    ColorControl2->setAccessibleName(tr("End colour"));
    tk::nameForAccess(Text1, tr("Input text"));
    tk::nameForAccess(Text2, tr("Output"));
    tk::nameForAccess(Text3, tr("Transparency value"));
    tk::nameForAccess(HScroll2, tr("Transparency"));
    tk::nameForAccess(Command6, tr("Sync start to end"));
    tk::nameForAccess(Command7, tr("Sync end to start"));
    tk::nameForAccess(Label4, tr("Build HTML"));
}

// Left, top, width and height in twips, 15 to a pixel at 96 dpi, inside the client area of 9060 by
// 6405. ColorControl1 ends at 0 + 3975 = 3975 while Command6 starts at 3960, so they share 15
// twips, one pixel, where Command6, made later, lies on top.
void COlorMain::placeControls() {
    place(Label1, 240, 240, 1695, 255);
    place(Label2, 3840, 720, 975, 375);
    place(ColorControl1, 0, 1080, 3975, 855);
    place(Label3, 4920, 360, 3135, 255);
    place(Text1, 120, 2040, 8895, 1455);
    place(Command1, 3360, 3600, 1215, 375);
    place(Text2, 120, 4080, 8895, 2295);
    place(Command2, 2160, 3600, 1095, 375);
    place(Command3, 240, 3600, 855, 375);
    place(Command4, 1200, 3600, 855, 375);
    place(Command5, 2520, 240, 1455, 375);
    place(ColorControl2, 4800, 1080, 3975, 855);
    place(HScroll2, 5280, 720, 2895, 255);
    place(Text3, 4800, 720, 375, 285);
    place(Command6, 3960, 1200, 735, 255);
    place(Command7, 3960, 1560, 735, 255);
    place(Command8, 7200, 3600, 855, 375);
    place(Command9, 6360, 3600, 855, 375);
    place(Label4, 4680, 3600, 1575, 375);
}

// Blue comes before green in the parameters. As all four numbers are std::int16_t, the compiler
// accepts a swapped pair, so callers have to keep to this order.
QString COlorMain::builtIT(const QString& text, std::int16_t Red, std::int16_t blue,
                           std::int16_t green, std::int16_t trans) const {
    // The rollback restores building_ on every way out, an exception included. The reset below
    // drops the count of an earlier build, which may belong to a different input.
    const QScopedValueRollback building(building_, true);
    inputLengthOfBuild_.reset();
    return stringOfBuild(core::WindowBuild(markup::CodeForm::Classic, *this, unitsOf(text), Red,
                                           blue, green, trans));
}

QString COlorMain::builtIThtml(const QString& text, std::int16_t Red, std::int16_t blue,
                               std::int16_t green, std::int16_t trans) const {
    const QScopedValueRollback building(building_, true);
    inputLengthOfBuild_.reset();
    return stringOfBuild(
        core::WindowBuild(markup::CodeForm::Html, *this, unitsOf(text), Red, blue, green, trans));
}

std::u16string COlorMain::gradientCaption() const {
    return builderGradientCaption(Command5->caption()).toStdU16String();
}

// Whatever is not Start reads ColorControl2, and whatever is neither Red nor Green reads blue, so
// a new enumerator would need a branch of its own. The values are the stored ones, byte + 1.
std::int16_t COlorMain::channel(core::Editor which, core::Channel channel) const {
    const editor::ColorControl* control =
        which == core::Editor::Start ? ColorControl1 : ColorControl2;
    if (channel == core::Channel::Red) {
        return control->RGB_red();
    }
    if (channel == core::Channel::Green) {
        return control->RGB_green();
    }
    return control->RGB_blue();
}

// Counts the characters of Text1, not of the text handed to builtIT. During a build the first call
// keeps its count and later calls return it, which spares reading the whole input again; outside a
// build each call counts afresh, since the input may have changed.
std::int64_t COlorMain::inputLength() const {
    if (building_ && inputLengthOfBuild_) {
        return *inputLengthOfBuild_;
    }
    const QString text = Text1->text();
    const std::int64_t length = markup::characterCount(unitsOf(text));
    if (building_) {
        inputLengthOfBuild_ = length;
    }
    return length;
}

}  // namespace mainwindow
