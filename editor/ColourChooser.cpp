/*
 * Builds a colour dialog in which every way of choosing a colour ends in showColour: palette
 * wells, field and strip, number boxes, the HTML entry and the old swatch. showColour stores the
 * colour with its hue, saturation and value, then refreshes the controls except the group the user
 * is typing in. The make functions create the controls, so they must run before the constructor
 * connects signals or shows a first colour. Custom colours live as packed numbers beside their
 * wells, and both are indexed alike.
 */
#include "editor/ColourChooser.h"

#include "editor/ShownNames.h"

#include "editor/ColourField.h"
#include "editor/ColourWell.h"
#include "editor/WellGrid.h"
#include "markup/ColourNames.h"
#include "toolkit/ColorValue.h"
#include "toolkit/EntryMark.h"
#include "toolkit/FocusRingFrame.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace editor {
namespace {

// The custom wells lie in two rows and eight columns, numbered down each column first.
constexpr int kCustomRows = 2;
// The player colours and the gold fill five rows of five.
constexpr int kBasicColumns = 5;

// Only marked for translation here; tr(kHexHint) looks it up at run time, so the context string
// must stay the class name that tr uses.
constexpr auto kHexHint = QT_TRANSLATE_NOOP(
    "editor::ColourChooser",
    "Six hex digits for red, green and blue, as in #FF8040, or a colour name such as orange or "
    "player:teal");

QColor qColourOf(markup::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Red sits in the lowest byte, then green, then blue: 0x004080FF gives red 255, green 128, blue
// 64. The top byte is ignored.
QColor qColourOfValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

RgbBytes bytesOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

QColor qColourOf(RgbBytes rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// "#RRGGBB" or "RRGGBB" in either case, with blanks around it as a paste may bring, or a colour
// name the command line takes as well.
std::optional<QColor> readHexEntry(const QString& text) {
    const QString trimmed = text.trimmed();
    // Static, so the pattern is compiled once and not on each keystroke. It wants exactly six
    // digits: "#FF80" does not match and goes on to the name lookup.
    static const QRegularExpression kHex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch hex = kHex.match(trimmed);
    if (hex.hasMatch()) {
        // The capture leaves out any "#" the user typed, so adding one here gives QColor the same
        // form for "FF8040" and "#FF8040".
        return QColor(QLatin1Char('#') + hex.captured(1));
    }
    if (const auto named = markup::colourNamed(trimmed.toStdString())) {
        return qColourOf(*named);
    }
    return std::nullopt;
}

ColourWell* makeWell(QWidget* parent, const QString& name, const QString& accessibleName,
                     const QColor& colour) {
    auto* well = new ColourWell(parent);
    well->setObjectName(name);
    well->setAccessibleName(accessibleName);
    well->setColour(colour);
    return well;
}

}  // namespace

ColourChooser::ColourChooser(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Select Colour"));
    // Zero unpacks to black, so the custom colours are black until setCustomColours brings others.
    custom_.fill(0);

    auto* left = new QVBoxLayout;
    left->addWidget(makeBasicPalette());
    left->addWidget(makeCustomPalette());
    add_ = new QPushButton(tr("&Add to Custom Colours"), this);
    add_->setObjectName(QStringLiteral("AddToCustomColours"));
    add_->setAccessibleDescription(
        tr("Puts the new colour into the chosen custom well, then moves to the next"));
    // Enter always means OK, whichever button has the focus; Space presses this one.
    add_->setAutoDefault(false);
    left->addWidget(add_);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(makeEntries(), 1);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The style frames the default button as it frames the focused one, and a button that takes
    // the focus becomes the default: without a ring of their own the dialog's buttons look the
    // same focused as when the focus is in an entry.
    for (QAbstractButton* button : buttons->buttons()) {
        new tk::FocusRingFrame(button);
    }
    // The rings lie outside the buttons, and a child is cut to its parent: the row gives them room.
    const int ringRoom = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, buttons);
    buttons->setContentsMargins(ringRoom, ringRoom, ringRoom, ringRoom);
    new tk::FocusRingFrame(add_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add_, &QPushButton::clicked, this, &ColourChooser::addToCustomColours);
    // The field changes hue and saturation and keeps the value. The picked numbers are handed on
    // as they are, because bytes cannot always give them back: at value 0 every hue and saturation
    // is the same black. Source::Program has all the entries rewritten, since none of them is
    // being typed in.
    connect(field_, &HueSaturationField::picked, this, [this](int hue, int saturation) {
        const Hsv hsv{hue, saturation, hsv_.value};
        showColour(qColourOf(rgbOf(hsv)), Source::Program, hsv);
    });
    // The counterpart for the strip: hue and saturation stay, so pulling the value down to 0 and
    // up again returns to the same colour and not to a grey.
    connect(strip_, &ValueStrip::picked, this, [this](int value) {
        const Hsv hsv{hsv_.hue, hsv_.saturation, value};
        showColour(qColourOf(rgbOf(hsv)), Source::Program, hsv);
    });
    for (QSpinBox* box : {red_, green_, blue_}) {
        connect(box, &QSpinBox::valueChanged, this, &ColourChooser::takeRgbEntries);
    }
    for (QSpinBox* box : {hue_, saturation_, value_}) {
        connect(box, &QSpinBox::valueChanged, this, &ColourChooser::takeHsvEntries);
    }
    // textEdited reports only what the user does, unlike textChanged, so the setText in showColour
    // does not come back here as a new entry.
    connect(hex_, &QLineEdit::textEdited, this, &ColourChooser::takeHexEntry);
    connect(oldSwatch_, &ColourWell::clicked, this,
            [this] { setCurrentColour(oldSwatch_->colour()); });

    // The wells were made with an invalid colour; this paints them from custom_.
    setCustomColours(custom_);
    // Gives the old swatch, the entries and current_ a defined colour even if the caller never
    // calls openOn.
    openOn(Qt::black);
    // A keyboard user types or pastes a colour first; the rest is a Tab away.
    hex_->setFocus(Qt::OtherFocusReason);
}

QWidget* ColourChooser::makeBasicPalette() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* caption = new QLabel(tr("&Basic colours"), box);
    const int count = static_cast<int>(markup::playerColours().size()) + 1;
    // The division rounds up, so a last row that is only partly filled still counts: 25 wells make
    // (25 + 4) / 5 = 5 rows, 26 would make 6.
    auto* grid = new WellGrid((count + kBasicColumns - 1) / kBasicColumns, kBasicColumns, box);
    grid->setObjectName(QStringLiteral("BasicColours"));
    grid->setAccessibleName(tr("Basic colours"));
    int index = 0;
    // Captures by reference, which is fine for a helper used only while this function runs. The
    // click handler inside it outlives the function and therefore captures the well by value.
    const auto addPlayerWell = [&](const markup::NamedColour& named, const QString& tip) {
        const QString name = shownName(named.name);
        ColourWell* well =
            makeWell(grid, QStringLiteral("BasicColour%1").arg(index), name, qColourOf(named.rgb));
        well->setToolTip(tip.isEmpty() ? name : tip);
        connect(well, &ColourWell::clicked, this,
                [this, well] { setCurrentColour(well->colour()); });
        // Fills the grid row by row: index 7 goes to row 1, column 2.
        grid->place(well, index / kBasicColumns, index % kBasicColumns);
        ++index;
    };
    for (const markup::NamedColour& player : markup::playerColours()) {
        addPlayerWell(player, QString());
    }
    addPlayerWell(markup::goldTextColour(), tr("Gold, as the game writes gold text"));
    caption->setBuddy(grid);
    column->addWidget(caption);
    column->addWidget(grid);
    return box;
}

QWidget* ColourChooser::makeCustomPalette() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* caption = new QLabel(tr("&Custom colours"), box);
    const int columns = static_cast<int>(customWells_.size()) / kCustomRows;
    auto* grid = new WellGrid(kCustomRows, columns, box);
    grid->setObjectName(QStringLiteral("CustomColours"));
    grid->setAccessibleName(tr("Custom colours"));
    // Placed row by row, so that the first well placed, the one Tab enters on, is custom colour 1.
    for (int row = 0; row < kCustomRows; ++row) {
        for (int place = 0; place < columns; ++place) {
            // The number runs down each column although the loop runs along the rows: row 1, place
            // 3 is 1 + 2 * 3 = 7, shown to the user as custom colour 8. Object names use the
            // number from 0, visible names the one from 1.
            const int index = row + kCustomRows * place;
            ColourWell* well = makeWell(grid, QStringLiteral("CustomColour%1").arg(index),
                                        tr("Custom colour %1").arg(index + 1), QColor());
            well->setTakesDrops(true);
            well->setToolTip(tr("Custom colour %1: drop a colour here").arg(index + 1));
            connect(well, &ColourWell::clicked, this, [this, index] { chooseCustomWell(index); });
            // A drop fills this well alone; the current colour and the well that the Add button
            // fills next stay as they were.
            connect(well, &ColourWell::colourDropped, this,
                    [this, index](const QColor& colour) { putCustomColour(index, colour); });
            customWells_[static_cast<std::size_t>(index)] = well;
            grid->place(well, row, place);
        }
    }
    caption->setBuddy(grid);
    column->addWidget(caption);
    column->addWidget(grid);
    return box;
}

// Puts the label in the given column and the box in the one after it, so groups side by side start
// at columns 0 and 2. The label's buddy makes the "&" letter in the caption move the focus to the
// box.
QSpinBox* ColourChooser::addEntry(QGridLayout* grid, int row, int column, const QString& caption,
                                  const QString& name, int maximum) {
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(0, maximum);
    auto* label = new QLabel(caption, this);
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

QWidget* ColourChooser::makeEntries() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    field_ = new HueSaturationField(box);
    field_->setObjectName(QStringLiteral("HueSaturationField"));
    field_->setAccessibleName(tr("Hue and saturation"));
    field_->setAccessibleDescription(
        tr("Left and right change the hue, up and down the saturation; with Shift "
           "ten steps at a time"));
    strip_ = new ValueStrip(box);
    strip_->setObjectName(QStringLiteral("ValueStrip"));
    strip_->setAccessibleName(tr("Value"));
    strip_->setAccessibleDescription(
        tr("Up and down change the brightness; Page Up and Page Down ten steps"));
    auto* surfaces = new QHBoxLayout;
    surfaces->addWidget(field_, 1);
    surfaces->addWidget(strip_);
    column->addLayout(surfaces, 1);

    // Both swatches start without a colour; openOn fills them at the end of the constructor.
    oldSwatch_ = makeWell(box, QStringLiteral("OldColour"), tr("Old colour"), QColor());
    oldSwatch_->setToolTip(tr("The colour the dialog opened on: click to go back to it"));
    newSwatch_ = makeWell(box, QStringLiteral("NewColour"), tr("New colour"), QColor());
    newSwatch_->setToolTip(tr("The new colour: drag it onto a custom well"));
    // Nothing happens on clicking the new colour, so Tab passes it by.
    newSwatch_->setFocusPolicy(Qt::NoFocus);
    auto* swatches = new QGridLayout;
    swatches->setHorizontalSpacing(0);
    swatches->setVerticalSpacing(1);
    swatches->addWidget(oldSwatch_, 0, 0);
    swatches->addWidget(newSwatch_, 0, 1);
    swatches->addWidget(new QLabel(tr("Old"), box), 1, 0, Qt::AlignHCenter);
    swatches->addWidget(new QLabel(tr("New"), box), 1, 1, Qt::AlignHCenter);
    column->addLayout(swatches);

    auto* grid = new QGridLayout;
    hue_ = addEntry(grid, 0, 0, tr("Hu&e:"), QStringLiteral("Hue"), 359);
    hue_->setAccessibleName(tr("Hue"));
    // Hue is a circle: a step up from 359 goes to 0.
    hue_->setWrapping(true);
    saturation_ = addEntry(grid, 1, 0, tr("&Sat:"), QStringLiteral("Saturation"), 255);
    saturation_->setAccessibleName(tr("Saturation"));
    value_ = addEntry(grid, 2, 0, tr("&Val:"), QStringLiteral("Val"), 255);
    value_->setAccessibleName(tr("Value"));
    red_ = addEntry(grid, 0, 2, tr("&Red:"), QStringLiteral("Red"), 255);
    red_->setAccessibleName(tr("Red"));
    green_ = addEntry(grid, 1, 2, tr("&Green:"), QStringLiteral("Green"), 255);
    green_->setAccessibleName(tr("Green"));
    blue_ = addEntry(grid, 2, 2, tr("Bl&ue:"), QStringLiteral("Blue"), 255);
    blue_->setAccessibleName(tr("Blue"));
    hex_ = new QLineEdit(box);
    hex_->setObjectName(QStringLiteral("Hex"));
    hex_->setAccessibleName(tr("HTML colour"));
    hex_->setAccessibleDescription(tr(kHexHint));
    auto* hexLabel = new QLabel(tr("&HTML:"), box);
    hexLabel->setBuddy(hex_);
    grid->addWidget(hexLabel, 3, 0);
    grid->addWidget(hex_, 3, 1, 1, 3);
    column->addLayout(grid);
    return box;
}

// The one place that sets the old swatch after it is made, so it keeps the opening colour through
// all later changes and a click on it can go back.
void ColourChooser::openOn(const QColor& colour) {
    oldSwatch_->setColour(colour.toRgb());
    setCurrentColour(colour);
}

QColor ColourChooser::currentColour() const {
    return current_;
}

void ColourChooser::setCurrentColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // The hue shown so far goes along because a grey has none of its own to work out.
    showColour(rgb, Source::Program, hsvOf(bytesOf(rgb), hsv_.hue));
}

// `source` names the entries the user is typing in; they are left alone so that the caret and
// half-typed text survive. `hsv` comes from the caller and is not worked out here, since the bytes
// alone can lose hue and saturation.
void ColourChooser::showColour(const QColor& colour, Source source, Hsv hsv) {
    // Rebuilt from the three bytes, which drops any alpha.
    current_ = QColor(colour.red(), colour.green(), colour.blue());
    hsv_ = hsv;
    const auto show = [](QSpinBox* box, int value) {
        // Without the blocker each box would report its change while the others still hold old
        // numbers. Going from black to 255, 128, 64, setting red would run takeRgbEntries on 255,
        // 0, 0, which would overwrite current_, and green and blue would then be shown as 0.
        const QSignalBlocker quiet(box);
        box->setValue(value);
    };
    if (source != Source::Rgb) {
        show(red_, current_.red());
        show(green_, current_.green());
        show(blue_, current_.blue());
    }
    if (source != Source::Hsv) {
        show(hue_, hsv.hue);
        show(saturation_, hsv.saturation);
        show(value_, hsv.value);
    }
    if (source != Source::Hex) {
        hex_->setText(hexNameOf(current_));
        // The text just written is a colour, so a mark left by an earlier wrong entry has to go.
        showHexValidity(true);
    }
    field_->setColour(hsv);
    strip_->setColour(hsv);
    newSwatch_->setColour(current_);
}

void ColourChooser::takeRgbEntries() {
    const RgbBytes rgb{red_->value(), green_->value(), blue_->value()};
    showColour(qColourOf(rgb), Source::Rgb, hsvOf(rgb, hsv_.hue));
}

void ColourChooser::takeHsvEntries() {
    const Hsv hsv{hue_->value(), saturation_->value(), value_->value()};
    // Passes on the numbers as typed. Working them out again from rounded bytes could shift them,
    // and at value 0 would lose hue and saturation altogether.
    showColour(qColourOf(rgbOf(hsv)), Source::Hsv, hsv);
}

// A wrong entry changes nothing but its own look until it reads as a colour again.
void ColourChooser::takeHexEntry(const QString& text) {
    // While the text does not read as a colour, as with "#FF80" on the way to six digits, current_
    // keeps the last colour shown.
    const std::optional<QColor> colour = readHexEntry(text);
    showHexValidity(colour.has_value());
    if (colour) {
        showColour(*colour, Source::Hex, hsvOf(bytesOf(*colour), hsv_.hue));
    }
}

void ColourChooser::showHexValidity(bool valid) {
    if (valid) {
        tk::clearEntryMark(hex_);
    } else {
        tk::markEntryWrong(hex_, tr("Not a colour: %1").arg(tr(kHexHint)));
    }
}

// Needs the wells from makeCustomPalette. Which well the Add button fills next is not changed.
void ColourChooser::setCustomColours(const CustomColours& colours) {
    custom_ = colours;
    for (std::size_t i = 0; i < custom_.size(); ++i) {
        customWells_[i]->setColour(qColourOfValue(custom_[i]));
    }
}

QColor ColourChooser::customColour(int index) const {
    // at() throws std::out_of_range for an index outside the array; a negative one becomes a huge
    // unsigned number and throws as well.
    return qColourOfValue(custom_.at(static_cast<std::size_t>(index)));
}

void ColourChooser::chooseCustomWell(int index) {
    // The clicked well becomes the target of the next Add, so a user can pick a well, adjust its
    // colour and store the result back in it.
    nextCustom_ = index;
    setCurrentColour(customColour(index));
}

void ColourChooser::addToCustomColours() {
    putCustomColour(nextCustom_, current_);
    // Moves on in numbering order, down a column and then to the next, and from the last well back
    // to the first: with 16 wells, (15 + 1) % 16 = 0.
    nextCustom_ = (nextCustom_ + 1) % static_cast<int>(custom_.size());
}

void ColourChooser::putCustomColour(int index, const QColor& colour) {
    const auto at = static_cast<std::size_t>(index);
    custom_[at] = tk::colorValueOf(colour);
    // Painted from the stored number and not from `colour`, so the well shows exactly what
    // customColour will return.
    customWells_[at]->setColour(qColourOfValue(custom_[at]));
}

}  // namespace editor
