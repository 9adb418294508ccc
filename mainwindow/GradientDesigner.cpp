/*
 * Lets the user edit a colour gradient and hand it on for colouring text. The stop bar, the fields
 * and the option boxes work on one design held in model_. Edits made here end in designEdited and
 * edits made on the bar arrive as its designChanged signal; both lead to followDesign, which
 * colours the sample line again and refreshes the fields. The input box is followed while the
 * window is visible, and its first line is the sample. The design leaves through the Build and Add
 * signals, a shell command line or a design file, and comes back from the last two through
 * takeDesign.
 */
#include "mainwindow/GradientDesigner.h"

#include "editor/ColourWell.h"
#include "editor/ShownNames.h"
#include "editor/WellGrid.h"
#include "editor/cmmnDia.h"
#include "mainwindow/GameCanvas.h"
#include "mainwindow/StopBar.h"
#include "mainwindow/UnitsOf.h"
#include "mainwindow/core/CommandDesign.h"
#include "markup/ColourNames.h"
#include "markup/ColourPlan.h"
#include "markup/DesignFile.h"
#include "markup/Reader.h"
#include "toolkit/Clipboard.h"
#include "toolkit/EntryMark.h"
#include "toolkit/TextBox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace mainwindow {
namespace {

// The drawn line is the input's first line, cut where no window is wide enough to show more.
constexpr qsizetype kDrawnLineUnits = 300;
// One row of the game's text with the canvas's margins.
constexpr int kDrawnLineHeight = 36;

// The colour spaces in the order the space box lists them.
constexpr markup::ColourSpace kSpaces[] = {markup::ColourSpace::Rgb, markup::ColourSpace::Oklab,
                                           markup::ColourSpace::Hsv, markup::ColourSpace::Oklch,
                                           markup::ColourSpace::Lab, markup::ColourSpace::Lch,
                                           markup::ColourSpace::Hsl};
// The hue box lists the ways round in this order.
constexpr markup::HueDirection kHues[] = {markup::HueDirection::Shorter,
                                          markup::HueDirection::Longer};
// The player palette: the 24 player colours and the gold text colour in two rows.
constexpr int kPaletteColumns = 13;
// The grid has 2 x 13 = 26 places for 25 colours, so the last place stays empty. A longer palette
// needs more rows or columns here, since createControls derives the cell from the running index
// alone.
constexpr int kPaletteRows = 2;
// The shells the command line is copied for and pasted from, in the order the box lists them.
constexpr core::Shell kShells[] = {core::Shell::Posix, core::Shell::Cmd, core::Shell::PowerShell};
// A design file is a few hundred bytes; anything far larger is not one, and is not read whole.
constexpr qint64 kLargestDesignFile = 1 << 20;
// The macro marks the literal for translation and leaves it as it is; tr(kDesignFilter) looks it
// up when a dialog opens. The context named here must stay the class's own, or that lookup finds
// no translation.
constexpr const char* kDesignFilter =
    QT_TRANSLATE_NOOP("mainwindow::GradientDesigner", "Gradient designs (*.json);;All files (*)");

// More bands than this would be narrower than a character of any text the game shows.
constexpr int kMostSteps = 999;

// Returning the control with its own type lets a freshly made widget be named, given its tool tip
// and stored in a typed member in one expression.
template <class Control>
Control* named(Control* control, const char* name, const QString& toolTip) {
    control->setObjectName(QString::fromLatin1(name));
    control->setToolTip(toolTip);
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& toolTip) {
    return named(new QPushButton(caption, parent), name, toolTip);
}

QCheckBox* option(QWidget* parent, const char* name, const QString& caption,
                  const QString& toolTip) {
    return named(new QCheckBox(caption, parent), name, toolTip);
}

// The buddy makes the letter after & in the text a shortcut that moves the focus to the control.
// The control must therefore exist already, which is why placeControls runs after createControls.
QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Red sits in the lowest byte and blue in the third, the reverse of #RRGGBB. 0x336699 gives red
// 0x99, green 0x66 and blue 0x33; bits above the third byte are dropped.
markup::Rgb rgbOfDialog(std::uint32_t bgr) {
    return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

// Cuts to kDrawnLineUnits first, so a huge line costs no long search, then stops at the first CR
// or LF. "ab\r\ncd" gives "ab"; a text that is empty or begins with a line break gives an empty
// string. The result is a copy and does not depend on the argument's lifetime.
QString firstLine(const QString& start) {
    const QStringView shown = QStringView(start).left(kDrawnLineUnits);
    qsizetype end = 0;
    while (end < shown.size() && shown[end] != u'\r' && shown[end] != u'\n') {
        ++end;
    }
    return shown.left(end).toString();
}

}  // namespace

// Qt::Window makes this a window of its own although it has an owner. The order of the calls
// matters: layouts and connections need the controls to exist, and connecting last keeps the
// filling of the boxes from reaching the slots as if the user had edited. followDesign then brings
// the fields in line with the model's first design.
GradientDesigner::GradientDesigner(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("GradientDesigner"));
    setWindowTitle(tr("Gradient Designer"));
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    createControls();
    placeControls();
    connectControls();
    followDesign();
}

// The children outlive this part of the window: a field that loses the focus while they are
// destroyed still finishes its editing, and must not reach a designer that is gone.
GradientDesigner::~GradientDesigner() {
    // findChildren searches the whole tree, so the swatches inside the palette are covered too.
    // Lambdas connected with this as their context count as connections to this and are cut as
    // well; connections between two children stay.
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

// Qt's Tab order follows the order in which widgets are constructed, and no setTabOrder is called
// here. Moving a creation therefore moves its place in the Tab order, whatever placeControls does
// with it.
void GradientDesigner::createControls() {
    // The bar is given the model the designer edits, so it has to be made before anything asks it
    // for the selected stop.
    bar_ = named(new StopBar(model_, this), "StopBar",
                 tr("Click the strip to add a stop, drag a handle to move it,\n"
                    "double-click it to choose its colour.\n"
                    "Keys: Left and Right select, Shift moves by 0.01,\n"
                    "Insert adds, Delete removes, Enter chooses the colour"));
    bar_->setAccessibleName(tr("Gradient stops"));
    position_ =
        named(new QLineEdit(this), "StopPosition", tr("The selected stop's position, from 0 to 1"));
    position_->setAccessibleName(tr("Stop position"));
    colour_ = named(new QLineEdit(this), "StopColour",
                    tr("The selected stop's colour: #RRGGBB, a CSS colour name or "
                       "player:NAME"));
    colour_->setAccessibleName(tr("Stop colour"));
    pick_ = button(this, "PickColour", tr("Choose\u2026"),
                   tr("Choose the selected stop's colour in the colour dialog"));
    remove_ = button(this, "RemoveStop", tr("Remove"),
                     tr("Remove the selected stop; the last one stays"));
    space_ = named(new QComboBox(this), "ColourSpace",
                   tr("The colour space the gradient runs through between stops"));
    // The row number is the key: the handler of space_ uses it as an index into kSpaces, and
    // takeDesign searches kSpaces to find the row. A new space needs its place in both lists and
    // its own tool tip index below.
    space_->addItems({QStringLiteral("RGB"), QStringLiteral("Oklab"), QStringLiteral("HSV"),
                      QStringLiteral("OkLCh"), QStringLiteral("CIELAB"), QStringLiteral("CIE LCh"),
                      QStringLiteral("HSL")});
    space_->setItemData(0, tr("Straight between the bytes, as Build It"), Qt::ToolTipRole);
    space_->setItemData(1, tr("Even lightness, no muddy middle"), Qt::ToolTipRole);
    space_->setItemData(2, tr("Round the hue circle, brightness as value"), Qt::ToolTipRole);
    space_->setItemData(3, tr("Round the hue circle at an even lightness"), Qt::ToolTipRole);
    space_->setItemData(4, tr("Even lightness as CSS lab() measures it"), Qt::ToolTipRole);
    space_->setItemData(5, tr("Round the hue circle as CSS lch() measures it"), Qt::ToolTipRole);
    space_->setItemData(6, tr("Round the hue circle, brightness as lightness"), Qt::ToolTipRole);
    space_->setAccessibleName(tr("Colour space"));
    // The list that pops up is an object of its own to a screen reader, which reads its name.
    space_->view()->setAccessibleName(tr("Colour spaces"));
    hue_ = named(new QComboBox(this), "HueDirection",
                 tr("Which way round the hue circle the gradient turns between two "
                    "stops, in OkLCh, CIE LCh, HSL and HSV"));
    // Row 0 is read as kHues[0] and row 1 as kHues[1], so these captions must keep the order of
    // that array.
    hue_->addItems({tr("shorter way"), tr("longer way")});
    hue_->setAccessibleName(tr("Hue direction"));
    hue_->view()->setAccessibleName(tr("Hue directions"));
    steps_ = named(new QSpinBox(this), "Steps",
                   tr("Hard steps: the text in this many bands of one colour each, "
                      "the first in the first stop's colour and the last in the "
                      "last's"));
    // Qt shows the special text in place of the minimum, so the range has to begin at 1 for "none"
    // to appear. The valueChanged handler stores 1 as 0 steps, and takeDesign turns 0 back into 1.
    steps_->setRange(1, kMostSteps);
    // 1 stands for no steps: a single band would have to be both the first and the last colour.
    steps_->setSpecialValueText(tr("none"));
    steps_->setAccessibleName(tr("Steps"));
    preset_ = named(new QComboBox(this), "Preset", tr("Replace the stops with a named gradient"));
    // Row 0 is a prompt and not a preset, which shifts the presets by one: presets()[0] is in row
    // 1. choosePreset undoes the shift.
    preset_->addItem(tr("Preset\u2026"));
    for (const markup::Preset& preset : markup::presets()) {
        preset_->addItem(editor::shownName(preset.name));
        preset_->setItemData(preset_->count() - 1, editor::shownName(preset.description),
                             Qt::ToolTipRole);
    }
    preset_->setAccessibleName(tr("Preset"));
    preset_->view()->setAccessibleName(tr("Presets"));
    reverse_ = button(this, "Reverse", tr("&Reverse"),
                      tr("Mirror the stops: the last colour comes first"));
    spread_ = button(this, "SpreadEvenly", tr("Spread &evenly"),
                     tr("Put the stops at even distances from 0 to 1"));
    fromEditors_ = button(this, "FromEditors", tr("From e&ditors"),
                          tr("Start again from the main window's two colours and "
                             "transparency"));

    // One Tab stop, its wells walked by the arrows, Home and End as the colour dialog's are.
    auto* wells = new editor::WellGrid(kPaletteRows, kPaletteColumns, this);
    palette_ =
        named(wells, "PlayerPalette", tr("The game's player colours and its gold text colour"));
    palette_->setAccessibleName(tr("Player colours"));
    // The colours are copied into a vector so that the gold text colour can follow the player
    // colours and share the loop below.
    std::vector<markup::NamedColour> colours = {markup::playerColours().begin(),
                                                markup::playerColours().end()};
    colours.push_back(markup::goldTextColour());
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const markup::NamedColour colour = colours[k];
        auto* swatch = new editor::ColourWell(palette_);
        const QString key = QString::fromStdString(markup::keyOf(colour));
        // The object name is built from the colour's key and not from its shown name, so it does
        // not depend on how the name is displayed.
        swatch->setObjectName(QStringLiteral("Swatch_") + key);
        swatch->setColour(QColor(colour.rgb.red, colour.rgb.green, colour.rgb.blue));
        const QString name = editor::shownName(colour.name);
        // One arg call with three strings fills the places in a single pass, so a % inside a name
        // is not taken for another place marker.
        swatch->setToolTip(QStringLiteral("%1 (%2, %3)").arg(name, key, colourText(colour.rgb)));
        swatch->setAccessibleName(name);
        swatch->setAccessibleDescription(tr("Give the selected stop the colour %1").arg(name));
        // Dividing by the column count gives the row and the remainder gives the column: index 12
        // lands in row 0, column 12; index 13 in row 1, column 0; and the gold at index 24 in row
        // 1, column 11.
        wells->place(swatch, static_cast<int>(k) / kPaletteColumns,
                     static_cast<int>(k) % kPaletteColumns);
        // The colour is captured by value because the loop's copy is gone by the time of the
        // click. The stop to be coloured is looked up at the click, so a swatch acts on whichever
        // stop is selected then.
        connect(swatch, &editor::ColourWell::clicked, this,
                [this, rgb = colour.rgb] { setSelectedColour(rgb); });
    }

    toEnd_ = option(this, "ToEnd", tr("last character on the last colour"),
                    tr("The last character gets the last stop's colour exactly"));
    skipSpace_ = option(this, "SkipSpace", tr("no code on spaces"),
                        tr("Leave spaces, tabs and line breaks without a colour code"));
    compact_ = option(this, "CompactForm", tr("compact"),
                      tr("Write a code only where the colour changes"));
    perLine_ = option(this, "PerLine", tr("each line its own gradient"),
                      tr("Run the gradient over each line of the input anew"));

    line_ = named(new GameCanvas(this), "DesignerLine",
                  tr("The input's first line as the game draws it with this "
                     "gradient"));
    line_->setAccessibleName(tr("Drawn line"));
    copy_ = button(this, "CopyCommandLine", tr("Copy as co&mmand line"),
                   tr("Put the tintwright-cli command that writes the same output "
                      "on the clipboard"));
    shell_ = named(new QComboBox(this), "CommandShell",
                   tr("The shell the command line is copied for and pasted from"));
    shell_->addItems({tr("POSIX shell"), QStringLiteral("cmd.exe"), QStringLiteral("PowerShell")});
    // The box starts on the shell that core::platformShell names, found by its place in kShells.
    // The captions above must keep that array's order, since the row chosen here later selects the
    // shell for copying and pasting.
    shell_->setCurrentIndex(
        static_cast<int>(std::find(std::begin(kShells), std::end(kShells), core::platformShell()) -
                         std::begin(kShells)));
    shell_->setAccessibleName(tr("Shell"));
    shell_->view()->setAccessibleName(tr("Shells"));
    paste_ = button(this, "PasteCommandLine", tr("Paste command &line"),
                    tr("Take the design from a tintwright-cli command line on the "
                       "clipboard, written for the shell beside it"));
    save_ = button(this, "SaveDesign", tr("Sa&ve Design\u2026"),
                   tr("Save the stops, the space, the steps and the options to a "
                      "file; tintwright-cli --design FILE writes what Build writes"));
    open_ = button(this, "OpenDesign", tr("Ope&n Design\u2026"),
                   tr("Replace the design by one saved to a file"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("DesignerMessage"));
    // A reason may quote a < or a path, which must not be read as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setToolTip(tr("What the last save, open, copy or paste did"));
    message_->setAccessibleName(tr("Designer message"));
    build_ = button(this, "Build", tr("&Build"),
                    tr("Colour the input with this gradient into the output; Undo "
                       "brings the previous output back"));
    add_ = button(this, "Add", tr("&Add"),
                  tr("Append the input coloured with this gradient to the output; "
                     "Undo brings the previous output back"));
}

// Rows are built first and then stacked from top to bottom in one column. The nested layouts start
// without a parent; addLayout makes the column their owner.
void GradientDesigner::placeControls() {
    auto* stopRow = new QHBoxLayout;
    stopRow->addWidget(caption(this, tr("&Position:"), position_));
    stopRow->addWidget(position_);
    stopRow->addWidget(caption(this, tr("C&olour:"), colour_));
    stopRow->addWidget(colour_, 1);
    stopRow->addWidget(pick_);
    stopRow->addWidget(remove_);

    auto* gradientRow = new QHBoxLayout;
    gradientRow->addWidget(caption(this, tr("&Space:"), space_));
    gradientRow->addWidget(space_);
    gradientRow->addWidget(caption(this, tr("&Hue:"), hue_));
    gradientRow->addWidget(hue_);
    gradientRow->addWidget(caption(this, tr("S&teps:"), steps_));
    gradientRow->addWidget(steps_);
    gradientRow->addWidget(preset_);
    gradientRow->addWidget(reverse_);
    gradientRow->addWidget(spread_);
    gradientRow->addStretch(1);
    gradientRow->addWidget(fromEditors_);

    auto* options = new QGridLayout;
    options->addWidget(toEnd_, 0, 0);
    options->addWidget(skipSpace_, 0, 1);
    options->addWidget(compact_, 1, 0);
    options->addWidget(perLine_, 1, 1);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(copy_);
    commandRow->addWidget(caption(this, tr("&for:"), shell_));
    commandRow->addWidget(shell_);
    commandRow->addWidget(paste_);
    commandRow->addWidget(save_);
    commandRow->addWidget(open_);
    commandRow->addStretch(1);
    commandRow->addWidget(build_);
    commandRow->addWidget(add_);

    // The canvas grows by every row a long line wraps into; the designer shows the first row and
    // keeps its size, where the Game Preview shows them all.
    auto* lineView = new QScrollArea(this);
    lineView->setObjectName(QStringLiteral("DesignerLineView"));
    lineView->setFrameShape(QFrame::NoFrame);
    // Without this, Tab would stop at a scroll area that offers nothing to do from the keyboard.
    lineView->setFocusPolicy(Qt::NoFocus);
    lineView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lineView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The canvas takes the width of the view, so a line wraps at the window's edge. With both
    // scroll bars off, the rows below the first are simply cut away by the fixed height.
    lineView->setWidgetResizable(true);
    lineView->setWidget(line_);
    lineView->setFixedHeight(kDrawnLineHeight);

    auto* column = new QVBoxLayout(this);
    column->addWidget(bar_);
    column->addWidget(lineView);
    column->addLayout(stopRow);
    column->addLayout(gradientRow);
    auto* paletteRow = new QHBoxLayout;
    paletteRow->addWidget(caption(this, tr("Pla&yer colours:"), palette_), 0, Qt::AlignTop);
    paletteRow->addWidget(palette_);
    paletteRow->addStretch(1);
    column->addLayout(paletteRow);
    column->addLayout(options);
    column->addLayout(commandRow);
    column->addWidget(message_);
}

// Sorts the controls by how they act. The bar's signals mean the model has already changed and
// need a refresh; the boxes change the design through changeDesign; the buttons call a method,
// edit the model or emit a signal for the owner.
void GradientDesigner::connectControls() {
    connect(bar_, &StopBar::designChanged, this, &GradientDesigner::followDesign);
    connect(bar_, &StopBar::selectionChanged, this, &GradientDesigner::followSelection);
    connect(bar_, &StopBar::colourRequested, this, &GradientDesigner::chooseColour);
    connect(position_, &QLineEdit::editingFinished, this, &GradientDesigner::takeTypedPosition);
    connect(colour_, &QLineEdit::editingFinished, this, &GradientDesigner::takeTypedColour);
    connect(pick_, &QPushButton::clicked, this, &GradientDesigner::chooseColour);
    connect(remove_, &QPushButton::clicked, bar_, &StopBar::removeSelected);
    connect(space_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when it has no current row, and that would read before the start
        // of kSpaces.
        if (index < 0) {
            return;
        }
        changeDesign([index](markup::GradientDesign& design) { design.space = kSpaces[index]; });
    });
    connect(hue_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) {
            return;
        }
        changeDesign([index](markup::GradientDesign& design) { design.hue = kHues[index]; });
    });
    connect(steps_, &QSpinBox::valueChanged, this, [this](int steps) {
        // A value of 1 is the box's "none" and becomes 0, the design's way of saying no steps; 2
        // and above are stored as they are.
        changeDesign(
            [steps](markup::GradientDesign& design) { design.steps = steps > 1 ? steps : 0; });
    });
    // activated fires when the user picks a row, and not when code sets one. That lets
    // choosePreset put the box back on its prompt without choosing again.
    connect(preset_, &QComboBox::activated, this, &GradientDesigner::choosePreset);
    // The model is changed directly here, without changeDesign, so designEdited has to be called
    // for the bar, the line and the fields to follow.
    connect(reverse_, &QPushButton::clicked, this, [this] {
        model_.reverse();
        designEdited();
    });
    connect(spread_, &QPushButton::clicked, this, [this] {
        model_.spreadEvenly();
        designEdited();
    });
    // The designer does not know the main window's colours, so the button passes the wish on as a
    // signal. takeEditorColours is the way in for them.
    connect(fromEditors_, &QPushButton::clicked, this, &GradientDesigner::editorColoursRequested);
    // Ties a check box to one bool of the design through a pointer to member. The slot captures
    // flag by value because it outlives this helper's call; the inner lambda may capture by
    // reference, since changeDesign runs it before returning.
    const auto optionOf = [this](QCheckBox* box, bool markup::GradientDesign::*flag) {
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            changeDesign([&](markup::GradientDesign& design) { design.*flag = on; });
        });
    };
    optionOf(toEnd_, &markup::GradientDesign::toEnd);
    optionOf(skipSpace_, &markup::GradientDesign::skipSpace);
    optionOf(compact_, &markup::GradientDesign::compact);
    optionOf(perLine_, &markup::GradientDesign::perLine);
    connect(copy_, &QPushButton::clicked, this, &GradientDesigner::copyCommandLine);
    connect(paste_, &QPushButton::clicked, this, &GradientDesigner::pasteCommandLine);
    connect(save_, &QPushButton::clicked, this, &GradientDesigner::saveDesign);
    connect(open_, &QPushButton::clicked, this, &GradientDesigner::openDesign);
    // The design is read when the button is pressed, so the signal carries the state of that
    // moment and not the one from when the connection was made.
    connect(build_, &QPushButton::clicked, this, [this] { emit buildRequested(model_.design()); });
    connect(add_, &QPushButton::clicked, this, [this] { emit addRequested(model_.design()); });
}

const markup::GradientDesign& GradientDesigner::design() const {
    return model_.design();
}

// Replaces the stops by two, at 0 and 1, and sets the transparency. The space, the hue, the steps
// and the options stay as they were, so their controls need no update. The first stop is selected
// afterwards.
void GradientDesigner::takeEditorColours(markup::Rgb start, markup::Rgb end, std::uint8_t alpha) {
    changeDesign([&](markup::GradientDesign& design) {
        design.stops = {{0, start}, {1, end}};
        design.alpha = alpha;
    });
    bar_->select(0);
}

// The old box is let go before the new one is stored; otherwise its changes would still arrive. In
// a hidden window the connection waits for showEvent. Null is accepted and gives an empty sample
// line. The pointer alone is kept, so the box must live for as long as it is followed.
void GradientDesigner::followInput(const tk::TextBox* input) {
    QObject::disconnect(inputChange_);
    input_ = input;
    if (isVisible()) {
        followShownInput();
    }
}

void GradientDesigner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followShownInput();
}

// A window can receive show events more than once without being hidden by the program, for
// instance when it is restored, and the test of inputChange_ keeps the box from being connected
// twice. The text is read at once because changes made while the window was hidden were not
// reported.
void GradientDesigner::followShownInput() {
    if (input_ != nullptr && !inputChange_) {
        inputChange_ =
            connect(input_, &tk::TextBox::Change, this, &GradientDesigner::readShownInput);
    }
    readShownInput();
}

// A closed designer draws nothing, so the input box's changes no longer reach it.
void GradientDesigner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A disconnected handle tests as false, which is what lets followShownInput connect again at
    // the next showing.
    QObject::disconnect(inputChange_);
}

// Runs at each change of the input while the window is shown. Comparing with drawnLine_ spares the
// colouring when the edit lies elsewhere: typing in the second line leaves the first line equal,
// and nothing is drawn again.
void GradientDesigner::readShownInput() {
    const QString line =
        input_ != nullptr ? firstLine(input_->textStart(kDrawnLineUnits)) : QString();
    if (line != drawnLine_) {
        drawnLine_ = line;
        drawLine();
    }
}

// Colours the given text with the current design and returns the markup, changing nothing. The
// text goes in as the markup module's units and the result is turned back into a QString.
QString GradientDesigner::markupFor(const QString& text) const {
    return stringOf(markup::designMarkup(design(), unitsOf(text)));
}

// Builds the command for the shell chosen in the box. The result holds either a line or the
// problem that prevents one, so callers must test line before using it. An unselected box reports
// -1, which max turns into the first shell.
core::ShellLine GradientDesigner::commandLineFor(const QString& text) const {
    return core::shellLine(kShells[std::max(shell_->currentIndex(), 0)], kProgram,
                           markup::commandLineArguments(design(), text.toStdString()));
}

QString GradientDesigner::message() const {
    return message_->text();
}

// Sets a function that is asked for a path in place of the file dialogs; an empty function brings
// the dialogs back. It is told whether the path is for saving or opening, and an empty path from
// it means the user gave up.
void GradientDesigner::setFileChooser(FileChooser chooser) {
    fileChooser_ = std::move(chooser);
}

// Sets a function that chooseColour calls in place of the colour dialog. It must answer as the
// dialog does, with cancelled at 0 when a colour was chosen.
void GradientDesigner::setColourRequest(ColourRequest request) {
    requestColour_ = std::move(request);
}

// The change is made on a copy that is handed to the model in one piece, so the model does not see
// a half-edited design. The window is refreshed once afterwards. The space, hue, steps and option
// controls are not set here; a caller that changes those fields from elsewhere has to set them, as
// takeDesign does.
void GradientDesigner::changeDesign(const std::function<void(markup::GradientDesign&)>& change) {
    markup::GradientDesign design = model_.design();
    change(design);
    model_.setDesign(design);
    designEdited();
}

// For changes that did not come from the bar: the bar has to be told to repaint, and then the rest
// of the window follows.
void GradientDesigner::designEdited() {
    bar_->update();
    followDesign();
}

// Brings what depends on the design up to date: the sample line, which controls make sense, and
// the fields of the selected stop. It reads the design and does not alter it, so it can be called
// repeatedly.
void GradientDesigner::followDesign() {
    drawLine();
    remove_->setEnabled(design().stops.size() > 1);
    // A space without a hue has no way round the circle to choose. The box is merely disabled; the
    // design keeps its direction for when such a space is chosen again.
    hue_->setEnabled(markup::hasHue(design().space));
    // In steps the last band carries the last stop anyway.
    toEnd_->setEnabled(design().steps == 0);
    followSelection();
}

// The markup is written and then read back for drawing, so the line shows what the markup says and
// not what the design intends. designMarkup is given drawnLine_ alone, without the input's further
// lines. The reading is limited to kDrawnLineUnits and one line.
void GradientDesigner::drawLine() {
    const QString drawn = markupFor(drawnLine_);
    line_->showDrawnText(drawn, markup::readDrawnText(unitsOf(drawn), {kDrawnLineUnits, 1}));
}

// Writes the selected stop into the two fields and replaces whatever was typed there, so an old
// error mark must go too. The stop list must not be empty and the bar's index must lie within it.
// setText does not emit editingFinished, so this does not lead back into takeTypedPosition or
// takeTypedColour.
void GradientDesigner::followSelection() {
    const markup::DesignStop& stop = design().stops[bar_->selected()];
    tk::clearEntryMark(position_);
    tk::clearEntryMark(colour_);
    position_->setText(QString::fromStdString(markup::positionText(stop.position)));
    colour_->setText(colourText(stop.colour));
}

// The common end of a swatch click, a typed colour and the colour dialog. Position and
// transparency are left alone.
void GradientDesigner::setSelectedColour(markup::Rgb colour) {
    changeDesign(
        [&](markup::GradientDesign& design) { design.stops[bar_->selected()].colour = colour; });
}

void GradientDesigner::takeTypedPosition() {
    bool number = false;
    const double position = position_->text().trimmed().toDouble(&number);
    if (!number || !(position >= 0 && position <= 1)) {
        tk::markEntryWrong(
            position_,
            tr("\"%1\" is not a position: type a number from 0 to 1").arg(position_->text()));
        return;
    }
    bar_->moveSelectedTo(position);
}

// Works like takeTypedPosition: a colour that cannot be read is marked and changes nothing. Of the
// colour that was read just the rgb part is used, because transparency is held once for the whole
// design and not per stop.
void GradientDesigner::takeTypedColour() {
    const auto colour = markup::readColour(colour_->text().trimmed().toStdString(), 0xFF);
    if (!colour) {
        tk::markEntryWrong(colour_, tr("\"%1\" is not a colour: type #RRGGBB, a CSS colour "
                                       "name such as gold, or player:NAME")
                                        .arg(colour_->text()));
        return;
    }
    setSelectedColour(colour->rgb);
}

// The dialog opens centred over the designer.
void GradientDesigner::chooseColour() {
    // A function set by setColourRequest goes before the dialog. Both return the same result type,
    // so the code below need not know which one answered.
    const editor::ColorPickResult picked =
        requestColour_ ? requestColour_(this, -1) : editor::cmmnDia::ChooseColorCentered(this, -1);
    if (picked.cancelled == 0) {
        setSelectedColour(rgbOfDialog(picked.color));
    }
}

void GradientDesigner::choosePreset(int index) {
    const auto presets = markup::presets();
    // Row 0 is the prompt, and row 3 stands for presets[2]. The upper limit includes
    // presets.size() because the rows are counted from 1.
    if (index < 1 || static_cast<std::size_t>(index) > presets.size()) {
        return;
    }
    const markup::Gradient gradient =
        markup::gradientOf(presets[static_cast<std::size_t>(index - 1)]);
    // The preset replaces the stops and keeps the space, the steps, the options and the
    // transparency. A preset brings colours without positions, so the stops enter at 0 and
    // core::spreadEvenly then places them; three stops come to lie at 0, 0.5 and 1.
    changeDesign([&](markup::GradientDesign& design) {
        design.stops.clear();
        for (const markup::Rgb& colour : gradient.stops) {
            design.stops.push_back({0, colour});
        }
        core::spreadEvenly(design.stops);
    });
    bar_->select(0);
    // Going back to the prompt keeps the box from naming a preset that later edits have moved away
    // from.
    const QSignalBlocker quiet(preset_);
    preset_->setCurrentIndex(0);
}

// A text the shell cannot carry leaves the clipboard as it was: a line that runs and writes
// something else would be worse than none.
void GradientDesigner::copyCommandLine() {
    // The command gets the whole input and not just the sample line. Without an input box it is
    // built for an empty text.
    const core::ShellLine line = commandLineFor(input_ != nullptr ? input_->text() : QString());
    if (!line.line) {
        say(tr("%1 Nothing was copied.").arg(QString::fromStdString(line.problem)));
        return;
    }
    tk::clearClipboard();
    tk::putClipboardText(QString::fromStdString(*line.line));
    say(tr("Copied the command line for %1.").arg(shell_->currentText()));
}

// Only the design is taken; the text of the line is left to the input box.
void GradientDesigner::pasteCommandLine() {
    // The line is read in two stages, each with its own message: first it is split into words by
    // the chosen shell's quoting rules, then the words are read as a command. The current design
    // is replaced once both have succeeded, so a failed paste leaves it untouched.
    const core::ShellWords words = core::splitShellLine(
        kShells[std::max(shell_->currentIndex(), 0)], tk::clipboardText().toStdString());
    if (!words.words) {
        say(tr("The clipboard holds no command line for %1: it has %2.")
                .arg(shell_->currentText(), QString::fromStdString(words.problem)));
        return;
    }
    const core::CommandDesign read = core::designOfCommand(*words.words);
    if (!read.design) {
        say(QString::fromStdString(read.problem));
        return;
    }
    takeDesign(*read.design);
    say(tr("Took the design from the command line."));
}

// An empty path means the choice was cancelled and ends without a message. Other outcomes are
// reported through say.
void GradientDesigner::saveDesign() {
    const QString path =
        fileChooser_ ? fileChooser_(this, FileUse::Save)
                     : QFileDialog::getSaveFileName(this, tr("Save Design"), {}, tr(kDesignFilter));
    if (path.isEmpty()) {
        return;
    }
    const std::string text = markup::designFileText(design());
    // QSaveFile writes to a temporary file and puts it in place of the target at commit. The
    // conditions below run in order and stop at the first failure, so a short write does not reach
    // commit and an existing file keeps its old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        say(tr("The design was not saved to %1: %2.").arg(path, file.errorString()));
        return;
    }
    say(tr("Saved the design to %1.").arg(path));
}

void GradientDesigner::openDesign() {
    const QString path =
        fileChooser_ ? fileChooser_(this, FileUse::Open)
                     : QFileDialog::getOpenFileName(this, tr("Open Design"), {}, tr(kDesignFilter));
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(tr("%1 cannot be read: %2.").arg(path, file.errorString()));
        return;
    }
    // One byte more than the limit is asked for, which is enough to tell a file that is too large
    // from one that just fits: 1048576 bytes are accepted, and a result of 1048577 means too
    // large, however long the file is.
    const QByteArray bytes = file.read(kLargestDesignFile + 1);
    // Both branches give a DesignReading, so a file that is too large and one that cannot be
    // understood are reported by the same test below. The string_view points into bytes, which
    // lives until the end of the method.
    const markup::DesignReading reading =
        bytes.size() > kLargestDesignFile
            ? markup::DesignReading{std::nullopt, "The file is far too large for a design."}
            : markup::readDesignFile(
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.design) {
        say(tr("%1 was not opened. %2").arg(path, QString::fromStdString(reading.problem)));
        return;
    }
    takeDesign(*reading.design);
    say(tr("Opened the design %1.").arg(path));
}

// The controls that are the source of the design's space, hue, steps and options are set to it
// without each setting changing the design once more.
void GradientDesigner::takeDesign(const markup::GradientDesign& taken) {
    changeDesign([&](markup::GradientDesign& design) { design = taken; });
    bar_->select(0);
    // Finds the row that belongs to a value, the reverse of the indexing done by the box handlers:
    // for Oklch in kSpaces it gives 3. A value that is not in the list would give the list's
    // length, so a new space or direction must be added to its array.
    const auto indexIn = [](const auto& list, auto value) {
        return static_cast<int>(std::find(std::begin(list), std::end(list), value) -
                                std::begin(list));
    };
    const QSignalBlocker quietSpace(space_);
    const QSignalBlocker quietHue(hue_);
    const QSignalBlocker quietSteps(steps_);
    space_->setCurrentIndex(indexIn(kSpaces, taken.space));
    hue_->setCurrentIndex(indexIn(kHues, taken.hue));
    // The reverse of the valueChanged handler: 0 steps becomes the box's minimum 1, shown as
    // "none", while 5 stays 5.
    steps_->setValue(taken.steps == 0 ? 1 : static_cast<int>(taken.steps));
    // The first entry names std::pair so that the list's element type can be deduced; the others
    // are converted to it. A check box missing from this list would keep its old tick while the
    // design holds the new value.
    for (const auto& [box, on] : {std::pair{toEnd_, taken.toEnd},
                                  {skipSpace_, taken.skipSpace},
                                  {compact_, taken.compact},
                                  {perLine_, taken.perLine}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    followDesign();
}

// Replaces the previous message, so the label tells about the latest action alone. message() reads
// the same text back.
void GradientDesigner::say(const QString& message) {
    message_->setText(message);
}

// Escape comes here from whichever control has the focus, none of which takes it for itself.
void GradientDesigner::keyPressEvent(QKeyEvent* event) {
    // Escape together with Shift, Ctrl or another modifier is passed on like other keys. Closing
    // hides the window, and hideEvent then stops following the input box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace mainwindow
