/*
 * Shows the string tables of one open map as a filterable list and edits their texts through an
 * undo stack. Opening a map fills the table chooser, then the list, then the file filter. An edit
 * gathers each chosen entry's text before and after, has it checked, and goes onto the stack as
 * one command, which writes to the map and has the list built anew. The stack's clean mark doubles
 * as the record of unsaved changes, so opening, saving and closing all depend on it. The input
 * box, output box and gradient are reached only through the callbacks in owner_.
 */
#include "mainwindow/MapStringsWindow.h"

#include "mainwindow/GameCanvas.h"
#include "mainwindow/UnitsOf.h"
#include "mainwindow/core/MapEntryFilter.h"
#include "mapstrings/Files.h"
#include "mapstrings/Label.h"
#include "mapstrings/StringTable.h"
#include "markup/Reader.h"
#include "markup/Writers.h"
#include "toolkit/FocusRingFrame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QUndoCommand>
#include <QVBoxLayout>

#include <set>
#include <utility>

namespace mainwindow {
namespace {

// The order is the list's column order, so the header labels and the column count set in the
// constructor have to change along with it.
enum Column { IdColumn, LabelColumn, TextColumn, SizeColumn };
// The entry's text, codes and all.
constexpr int kTextRole = Qt::UserRole;

// Marks a size above its limit in the list and also colours the problem messages in the state
// line.
constexpr QColor kOverColour{176, 0, 0};

// The length is passed along, so a text holding a zero character is not cut short there.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The text without its codes: what the list shows, what the word filter searches and what the
// designer is given to colour.
QString drawnTextOf(const QString& text) {
    return stringOf(markup::stripMarkup(unitsOf(text)));
}

// The text column: the entry's first lines as the game draws them, in their colours on the game's
// dark background, the line breaks shown as ↵.
class DrawnTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole cell itself without calling the base class, so the background and the mark
    // of a selected row have to be drawn here too.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data(kTextRole).toString();
        // The view hands the same painter to other cells; pen and clip are put back by the restore
        // at the end.
        painter->save();
        painter->fillRect(option.rect, GameCanvas::kBackground);
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(option.palette.highlight(), 2));
            // A pen two pixels wide straddles its line, so the rectangle is drawn one pixel in to
            // keep the frame inside the cell. The clip is set only afterwards and so does not cut
            // the frame.
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        // This is only a view, and the runs below are positions in it, so the text is held in a
        // local of its own until painting is done.
        const std::u16string_view units = unitsOf(text);
        const markup::DrawnText drawn = markup::readDrawnText(units, {200, 20});
        const QFontMetrics metrics(option.font);
        int x = option.rect.left() + 4;
        // Centres the text from ascent to descent. In a row 20 high with ascent 12 and descent 4
        // the baseline is (20 + 12 - 4) / 2 = 14 below the top, so the text reaches from 2 to 18.
        const int baseline =
            option.rect.top() + (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
        painter->setClipRect(option.rect.adjusted(2, 0, -2, 0));
        // Lines follow one another on a single row, with x carried from piece to piece; a line
        // that would begin at or past the right edge is not drawn.
        for (std::size_t line = 0; line < drawn.lines.size() && x < option.rect.right(); ++line) {
            if (line > 0) {
                painter->setPen(QColor(140, 140, 140));
                painter->drawText(x, baseline, QStringLiteral(" \u21B5 "));
                x += metrics.horizontalAdvance(QStringLiteral(" \u21B5 "));
            }
            for (const markup::DrawnRun& run : drawn.lines[line]) {
                const QString piece = stringOf(units.substr(run.begin, run.length));
                // A run without a colour of its own takes the game's default one.
                painter->setPen(run.colour
                                    ? QColor(run.colour->red, run.colour->green, run.colour->blue)
                                    : GameCanvas::kDefaultColour);
                painter->drawText(x, baseline, piece);
                x += metrics.horizontalAdvance(piece);
            }
        }
        painter->restore();
    }
};

}  // namespace

// One undo step over any number of entries. It holds both texts of each entry, so undo and redo
// write stored texts and never work out a colouring again. The command's own label is handed to
// writeTexts for the state line.
class MapStringsWindow::TextsCommand : public QUndoCommand {
public:
    TextsCommand(MapStringsWindow* window, const QString& what, std::vector<Change> changes)
        : QUndoCommand(what), window_(window), changes_(std::move(changes)) {}
    // QUndoStack::push calls this at once, so the first write of an edit happens here too, and
    // code that pushes a command must not write the texts itself.
    void redo() override { window_->writeTexts(text(), changes_, true); }
    void undo() override { window_->writeTexts(text(), changes_, false); }

private:
    MapStringsWindow* window_;
    std::vector<Change> changes_;
};

// Builds the widgets, names them, lays them out and connects them, then fills the empty list.
// Qt::Window makes this a window of its own even when it has a parent.
MapStringsWindow::MapStringsWindow(QWidget* parent, Owner owner)
    : QWidget(parent, Qt::Window),
      owner_(std::move(owner)),
      open_(new QPushButton(tr("&Open\u2026"), this)),
      openFolder_(new QPushButton(tr("Open &Folder Map\u2026"), this)),
      save_(new QPushButton(tr("&Save"), this)),
      saveAs_(new QPushButton(tr("Save &As\u2026"), this)),
      pathCaption_(new QLabel(tr("&Map:"), this)),
      path_(new QLineEdit(this)),
      locale_(new QComboBox(this)),
      filterWords_(new QLineEdit(this)),
      filterFile_(new QComboBox(this)),
      overLimit_(new QCheckBox(tr("O&ver its limit"), this)),
      list_(new QTreeWidget(this)),
      toInput_(new QPushButton(tr("To &Input"), this)),
      toDesigner_(new QPushButton(tr("Colour with the &Designer"), this)),
      putBack_(new QPushButton(tr("&Put Back"), this)),
      colourChosen_(new QPushButton(tr("&Colour Chosen"), this)),
      removeCodes_(new QPushButton(tr("&Remove Codes"), this)),
      state_(new QLabel(this)) {
    setObjectName(QStringLiteral("MapStrings"));
    setWindowTitle(tr("Map Strings"));
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    setAcceptDrops(true);
    resize(760, 480);

    // The tip also serves as the accessible description, so a screen reader gets the same
    // explanation as the mouse pointer.
    const auto named = [](QWidget* widget, const char* name, const QString& tip) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setToolTip(tip);
        widget->setAccessibleDescription(tip);
    };
    named(open_, "OpenMap", tr("Opens a map (.w3m, .w3x) or a string table (.wts)"));
    named(openFolder_, "OpenFolderMap",
          tr("Opens a folder map: a folder holding "
             "the map's files"));
    named(save_, "SaveMap",
          tr("Writes the changed texts into the map; before the first save a "
             "backup of the map as it was goes beside it (NAME.bak)"));
    named(saveAs_, "SaveMapAs", tr("Writes the map with its changes to a new file"));
    named(path_, "MapPath",
          tr("The map open; type or paste the path of a map, a folder map or a "
             "string table and press Enter to open it"));
    path_->setAccessibleName(tr("Map path"));
    path_->setPlaceholderText(
        tr("No map open: type its path, Open, Open Folder Map or drop one here"));
    pathCaption_->setBuddy(path_);
    named(locale_, "MapLocale", tr("Which of the map's string tables is listed"));
    locale_->setAccessibleName(tr("String table"));
    // Both lists are filled when a map opens, long after the window first showed: they grow with
    // what they hold, so that "The map's own table" and a file's name read whole.
    locale_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filterFile_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The list that pops up is an object of its own to a screen reader, which reads its name.
    locale_->view()->setAccessibleName(tr("String tables"));
    named(filterWords_, "MapFilterWords",
          tr("Lists the entries whose label or drawn "
             "text holds these words"));
    filterWords_->setPlaceholderText(tr("Filter by text or label"));
    filterWords_->setAccessibleName(tr("Filter by text or label"));
    named(filterFile_, "MapFilterFile",
          tr("Lists the entries that this file of the map refers to"));
    filterFile_->setAccessibleName(tr("Filter by file"));
    filterFile_->view()->setAccessibleName(tr("Files of the map"));
    named(overLimit_, "MapFilterOverLimit",
          tr("Lists only the entries longer than the game takes"));
    named(list_, "MapEntries",
          tr("The entries of the string table; the text as the game draws it, its "
             "size against its limit in UTF-8 bytes"));
    list_->setAccessibleName(tr("Entries"));
    named(toInput_, "MapToInput",
          tr("Puts the chosen entry's text, codes and all, in the input box"));
    named(toDesigner_, "MapToDesigner",
          tr("Puts the chosen entry's drawn text in the input box and opens the "
             "Gradient Designer"));
    named(putBack_, "MapPutBack",
          tr("Writes the output box's text into the chosen entry (Ctrl+Z here "
             "takes it back)"));
    named(colourChosen_, "MapColourChosen",
          tr("Colours the drawn text of each chosen entry on its own with the "
             "Gradient Designer's gradient"));
    named(removeCodes_, "MapRemoveCodes", tr("Takes the colour codes out of every chosen entry"));
    named(state_, "MapState", QString());
    state_->setWordWrap(true);

    list_->setColumnCount(4);
    list_->setHeaderLabels({tr("Id"), tr("Label"), tr("Text"), tr("Size")});
    list_->setRootIsDecorated(false);
    // Lets the view take one row's height for all of them instead of measuring each, which matters
    // in a table with many entries.
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setItemDelegateForColumn(TextColumn, new DrawnTextDelegate(list_));
    list_->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    // Size is the last column and would otherwise stretch as well, taking room from the text
    // column.
    list_->header()->setStretchLastSection(false);
    list_->setColumnWidth(IdColumn, 60);
    list_->setColumnWidth(LabelColumn, 180);
    list_->setColumnWidth(SizeColumn, 100);
    // The style marks a focused list only by the dotted frame of its current row, which the text
    // column's own painting hides: the ring goes round the whole list.
    new tk::FocusRingFrame(list_);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(open_);
    fileRow->addWidget(openFolder_);
    fileRow->addWidget(save_);
    fileRow->addWidget(saveAs_);
    fileRow->addWidget(pathCaption_);
    fileRow->addWidget(path_, 1);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(locale_);
    filterRow->addWidget(filterWords_, 1);
    filterRow->addWidget(filterFile_);
    filterRow->addWidget(overLimit_);
    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(toInput_);
    actionRow->addWidget(toDesigner_);
    actionRow->addWidget(putBack_);
    actionRow->addStretch(1);
    actionRow->addWidget(colourChosen_);
    actionRow->addWidget(removeCodes_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(fileRow);
    column->addLayout(filterRow);
    column->addWidget(list_, 1);
    column->addLayout(actionRow);
    column->addWidget(state_);

    QAction* undoAction = undo_.createUndoAction(this, tr("&Undo"));
    undoAction->setObjectName(QStringLiteral("MapUndo"));
    undoAction->setShortcut(QKeySequence::Undo);
    undoAction->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; no menu or button holds this one,
    // so the window does.
    addAction(undoAction);
    QAction* redoAction = undo_.createRedoAction(this, tr("&Redo"));
    redoAction->setObjectName(QStringLiteral("MapRedo"));
    redoAction->setShortcut(QKeySequence::Redo);
    redoAction->setShortcutContext(Qt::WindowShortcut);
    addAction(redoAction);

    connect(open_, &QPushButton::clicked, this, &MapStringsWindow::chooseAndOpen);
    connect(openFolder_, &QPushButton::clicked, this, &MapStringsWindow::chooseFolderAndOpen);
    connect(path_, &QLineEdit::returnPressed, this, &MapStringsWindow::openTypedPath);
    connect(save_, &QPushButton::clicked, this, &MapStringsWindow::save);
    connect(saveAs_, &QPushButton::clicked, this, &MapStringsWindow::chooseAndSaveAs);
    connect(locale_, &QComboBox::currentIndexChanged, this, &MapStringsWindow::listEntries);
    connect(filterWords_, &QLineEdit::textChanged, this, &MapStringsWindow::applyFilter);
    connect(filterFile_, &QComboBox::currentIndexChanged, this, &MapStringsWindow::applyFilter);
    connect(overLimit_, &QCheckBox::toggled, this, &MapStringsWindow::applyFilter);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &MapStringsWindow::showState);
    connect(list_, &QTreeWidget::itemActivated, this, &MapStringsWindow::sendToInput);
    connect(toInput_, &QPushButton::clicked, this, &MapStringsWindow::sendToInput);
    connect(toDesigner_, &QPushButton::clicked, this, &MapStringsWindow::sendToDesigner);
    connect(putBack_, &QPushButton::clicked, this, &MapStringsWindow::putBack);
    connect(colourChosen_, &QPushButton::clicked, this, &MapStringsWindow::colourChosen);
    connect(removeCodes_, &QPushButton::clicked, this, &MapStringsWindow::removeCodesOfChosen);
    // Saving, or undoing back to the saved state, changes the title's asterisk without any change
    // of selection, so the stack has to report it.
    connect(&undo_, &QUndoStack::cleanChanged, this, &MapStringsWindow::showState);

    // Kept as a replaceable callable. Its answer is compared with the Save and Discard buttons in
    // settleUnsaved, and any other value counts as Cancel.
    askToSave = [this] {
        return QMessageBox::question(
            this, tr("Map Strings"), tr("The map has changes that are not saved. Save them?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    };
    // With no map this leaves the list empty, puts "Every file" in the file filter and disables
    // the buttons that need a map or a chosen entry.
    listEntries();
}

MapStringsWindow::~MapStringsWindow() {
    // The commands write through the window: they go before it does.
    undo_.clear();
}

// Undoing back to the last saved point counts as unchanged: after a save, one edit and one undo
// leave nothing to ask about.
bool MapStringsWindow::hasUnsavedChanges() const {
    return map_.has_value() && !undo_.isClean();
}

// The colour stays on the label until someone resets it, which is why each success message first
// sets a default palette.
void MapStringsWindow::showProblem(const QString& message) {
    state_->setText(message);
    QPalette colours = state_->palette();
    colours.setColor(QPalette::WindowText, kOverColour);
    state_->setPalette(colours);
}

// Returns true when the caller may go on. A save that fails gives false, like Cancel, so the open
// map and its changes are kept.
bool MapStringsWindow::settleUnsaved() {
    if (!hasUnsavedChanges()) {
        return true;
    }
    const int answer = askToSave();
    if (answer == QMessageBox::Save) {
        return save();
    }
    return answer == QMessageBox::Discard;
}

void MapStringsWindow::chooseAndOpen() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open a Map"), QString(),
        tr("Maps and string tables (*.w3m *.w3x *.wts);;All files (*)"));
    // The dialog returns an empty path when it is cancelled.
    if (!path.isEmpty()) {
        openMap(path);
    }
}

void MapStringsWindow::chooseFolderAndOpen() {
    const QString path = QFileDialog::getExistingDirectory(this, tr("Open a Folder Map"));
    if (!path.isEmpty()) {
        openMap(path);
    }
}

void MapStringsWindow::chooseAndSaveAs() {
    if (!map_) {
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the Map As"));
    if (!path.isEmpty()) {
        saveAs(path);
    }
}

void MapStringsWindow::openTypedPath() {
    const QString typed = path_->text();
    if (!typed.isEmpty()) {
        openMap(QDir::fromNativeSeparators(typed));
    }
}

void MapStringsWindow::showPath(const QString& path) {
    path_->setText(QDir::toNativeSeparators(path));
    // Shows the beginning of a path too long for the field rather than its end.
    path_->setCursorPosition(0);
}

// Replaces the open map only once the new one has been read. Until then the old map, its undo
// steps and its list are untouched, so a path that cannot be opened costs nothing but a message.
bool MapStringsWindow::openMap(const QString& path) {
    if (!settleUnsaved()) {
        return false;
    }
    auto opened = mapstrings::Map::open(mapstrings::pathOf(toUtf8(path)));
    if (auto* failure = std::get_if<mapstrings::Failure>(&opened)) {
        showProblem(fromUtf8(failure->message));
        return false;
    }
    // The commands hold ids and texts of the old map and must not be run on the new one. Clearing
    // also leaves the stack clean, so the new map starts without unsaved changes.
    undo_.clear();
    map_.emplace(std::get<mapstrings::Map>(std::move(opened)));
    backedUp_ = false;
    showPath(path);
    {
        // Clearing and filling change the current index, and each change would run listEntries on
        // a half-filled chooser. It is called once below instead.
        const QSignalBlocker quiet(locale_);
        locale_->clear();
        for (const mapstrings::MapTable& table : map_->tables()) {
            locale_->addItem(table.locale.empty() ? tr("The map's own table")
                                                  : fromUtf8(table.locale));
        }
        locale_->setEnabled(locale_->count() > 1);
    }
    listEntries();
    state_->setPalette(QPalette());
    state_->setText(tr("Opened %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

// Returns true only when the map was written. A backup that fails stops the save before the map's
// file is touched.
bool MapStringsWindow::save() {
    if (!map_) {
        return false;
    }
    if (!backedUp_) {
        if (auto failure = map_->backup()) {
            showProblem(
                tr("Not saved: the backup could not be made: %1").arg(fromUtf8(failure->message)));
            return false;
        }
        // Set before the save is tried, so a retry after a failed save makes no second backup, and
        // neither do later saves of the same open map.
        backedUp_ = true;
    }
    if (auto failure = map_->save()) {
        showProblem(tr("Not saved: %1").arg(fromUtf8(failure->message)));
        return false;
    }
    // Moves the clean mark to this point of the history; the undo steps stay, and undoing past it
    // makes the map count as changed again.
    undo_.setClean();
    state_->setPalette(QPalette());
    state_->setText(tr("Saved; the map as it was is in %1")
                        .arg(QDir::toNativeSeparators(
                            QString::fromStdU16String(map_->backupPath().u16string()))));
    return true;
}

// Makes no backup here. When it fails, the path shown, the clean mark and the backup flag stay as
// they were.
bool MapStringsWindow::saveAs(const QString& path) {
    if (!map_) {
        return false;
    }
    if (auto failure = map_->saveAs(mapstrings::pathOf(toUtf8(path)))) {
        showProblem(tr("Not saved: %1").arg(fromUtf8(failure->message)));
        return false;
    }
    // The map is now the new file; its first save in this window makes a backup of it.
    backedUp_ = false;
    undo_.setClean();
    showPath(path);
    state_->setPalette(QPalette());
    state_->setText(tr("Saved as %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

// The chooser's index is -1 while it is empty, which becomes 0; that alone does not mean table 0
// exists, so listEntries checks the range.
std::size_t MapStringsWindow::tableIndex() const {
    return locale_->currentIndex() < 0 ? 0 : static_cast<std::size_t>(locale_->currentIndex());
}

// Rebuilds every row from the map, then the file filter, and finally applies the filters. Rows are
// matched by id, so the same ids are selected again after an edit or a change of table.
void MapStringsWindow::listEntries() {
    // Has to be read before the list is cleared. Rows hidden by the filter are not among them, so
    // they lose their selection here.
    const std::vector<std::uint32_t> chosen = chosenIds();
    list_->clear();
    // A set, since several entries may refer to one file: each name is offered once, in sorted
    // order.
    std::set<std::string> files;
    if (map_ && tableIndex() < map_->tables().size()) {
        const auto& entries = map_->tables()[tableIndex()].table.entries();
        for (const mapstrings::TableEntry& entry : entries) {
            const std::size_t limit = map_->limitOf(entry.id);
            // Given the list as parent, the item is added to it and owned by it; the clear above
            // deletes the items of the last filling.
            auto* item = new QTreeWidgetItem(list_);
            item->setData(IdColumn, Qt::DisplayRole, QString::number(entry.id));
            QString label = fromUtf8(mapstrings::labelOf(entry.comment));
            if (entry.shadowed) {
                label = tr("(a later entry of this id, not used) ") + label;
                // Edits go by id, and this row shares its id with an earlier one, so it may be
                // read but not chosen.
                item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            }
            item->setText(LabelColumn, label);
            const QString text = fromUtf8(entry.text);
            item->setText(TextColumn, drawnTextOf(text));
            // The visible text has lost its codes; the full text is kept beside it for the
            // painting and for the size filter.
            item->setData(TextColumn, kTextRole, text);
            item->setText(SizeColumn, QStringLiteral("%1 / %2").arg(entry.text.size()).arg(limit));
            item->setToolTip(SizeColumn,
                             tr("UTF-8 bytes of the text / the most the game takes "
                                "(%1)")
                                 .arg(limit == 1023 ? tr("object data") : tr("other strings")));
            // A text exactly at its limit still fits: 1023 / 1023 stays plain, 1024 / 1023 is
            // coloured.
            if (entry.text.size() > limit) {
                item->setForeground(SizeColumn, kOverColour);
            }
            for (const mapstrings::Reference& reference : map_->referencesTo(entry.id)) {
                files.insert(reference.file);
            }
            if (!entry.shadowed &&
                std::find(chosen.begin(), chosen.end(), entry.id) != chosen.end()) {
                item->setSelected(true);
            }
        }
    }
    {
        // Read before clearing so that the same file can be chosen again; if no entry of the new
        // listing refers to it, the filter falls back to "Every file".
        const QString chosenFile = filterFile_->currentData().toString();
        const QSignalBlocker quiet(filterFile_);
        filterFile_->clear();
        // Its empty data is what applyFilter takes as no filter by file.
        filterFile_->addItem(tr("Every file"), QString());
        for (const std::string& file : files) {
            filterFile_->addItem(fromUtf8(file), fromUtf8(file));
        }
        const int again = filterFile_->findData(chosenFile);
        filterFile_->setCurrentIndex(again < 0 ? 0 : again);
    }
    applyFilter();
}

// Hides rows rather than removing them, so typing in the filter does not rebuild the list. Words
// are compared with case folded on both sides, against the label and the drawn text.
void MapStringsWindow::applyFilter() {
    core::MapEntryFilter filter;
    filter.foldedWords = toUtf8(filterWords_->text().toCaseFolded());
    const QString file = filterFile_->currentData().toString();
    if (!file.isEmpty()) {
        filter.file = toUtf8(file);
    }
    filter.overLimitOnly = overLimit_->isChecked();
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        const std::uint32_t id = item->text(IdColumn).toUInt();
        core::MapEntryFacts facts;
        facts.foldedLabel = toUtf8(item->text(LabelColumn).toCaseFolded());
        facts.foldedDrawnText = toUtf8(item->text(TextColumn).toCaseFolded());
        // No check for an open map is needed: without one the list has no rows and this loop is
        // never entered.
        for (const mapstrings::Reference& reference : map_->referencesTo(id)) {
            facts.files.push_back(reference.file);
        }
        // Measures the full text, codes and all, although the words above are sought in the drawn
        // text: codes take up bytes of the limit too.
        facts.bytes =
            static_cast<std::size_t>(item->data(TextColumn, kTextRole).toString().toUtf8().size());
        facts.limit = map_->limitOf(id);
        item->setHidden(!filter.shows(facts));
    }
    // Hiding a row changes what counts as chosen without a selection signal, so the buttons are
    // brought up to date here.
    showState();
}

// Ids in the order of the rows. A selected row that the filter hides is left out, so an action on
// the chosen entries never changes one the user cannot see.
std::vector<std::uint32_t> MapStringsWindow::chosenIds() const {
    std::vector<std::uint32_t> ids;
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list_->topLevelItem(row);
        if (item->isSelected() && !item->isHidden()) {
            ids.push_back(item->text(IdColumn).toUInt());
        }
    }
    return ids;
}

// Gives an id only when exactly one entry is chosen; with none or several, the actions meant for a
// single entry do nothing.
std::optional<std::uint32_t> MapStringsWindow::chosenId() const {
    const std::vector<std::uint32_t> ids = chosenIds();
    if (ids.size() != 1) {
        return std::nullopt;
    }
    return ids.front();
}

// Needs an open map and a listed table, which an id taken from the list implies. An id not found
// gives an empty text.
QString MapStringsWindow::textOf(std::uint32_t id) const {
    const mapstrings::TableEntry* entry = map_->tables()[tableIndex()].table.find(id);
    return entry == nullptr ? QString() : fromUtf8(entry->text);
}

// Enables the buttons by the number of chosen entries: one for the actions that pass a single
// text, at least one for those that work on many.
void MapStringsWindow::showState() {
    const bool open = map_.has_value();
    const std::size_t chosen = open ? chosenIds().size() : 0;
    save_->setEnabled(open);
    saveAs_->setEnabled(open);
    toInput_->setEnabled(chosen == 1);
    toDesigner_->setEnabled(chosen == 1);
    putBack_->setEnabled(chosen == 1);
    colourChosen_->setEnabled(chosen > 0);
    removeCodes_->setEnabled(chosen > 0);
    const bool unsaved = hasUnsavedChanges();
    setWindowTitle(unsaved ? tr("Map Strings*") : tr("Map Strings"));
}

void MapStringsWindow::sendToInput() {
    if (const auto id = chosenId()) {
        owner_.toInput(textOf(*id));
    }
}

void MapStringsWindow::sendToDesigner() {
    if (const auto id = chosenId()) {
        owner_.toDesigner(drawnTextOf(textOf(*id)));
    }
}

void MapStringsWindow::putBack() {
    if (const auto id = chosenId()) {
        applyChanges(tr("Put Back into %1").arg(*id),
                     {{*id, toUtf8(textOf(*id)), toUtf8(owner_.output())}});
    }
}

// Each entry is coloured separately, so the gradient is worked out for its own text and not across
// the whole selection. All entries go into one command, and a single undo takes them all back.
void MapStringsWindow::colourChosen() {
    std::vector<Change> changes;
    for (const std::uint32_t id : chosenIds()) {
        const QString text = textOf(id);
        // The designer gets the drawn text, so codes already in the entry are not carried into the
        // new colouring.
        changes.push_back({id, toUtf8(text), toUtf8(owner_.colourWithDesigner(drawnTextOf(text)))});
    }
    // Named before the changes are handed on: an argument moved from first would count none.
    const QString what = changes.size() == 1 ? tr("Colour entry %1").arg(changes.front().id)
                                             : tr("Colour %1 entries").arg(changes.size());
    applyChanges(what, std::move(changes));
}

void MapStringsWindow::removeCodesOfChosen() {
    std::vector<Change> changes;
    for (const std::uint32_t id : chosenIds()) {
        const QString text = textOf(id);
        changes.push_back({id, toUtf8(text), toUtf8(drawnTextOf(text))});
    }
    const QString what = changes.size() == 1
                             ? tr("Remove the codes of entry %1").arg(changes.front().id)
                             : tr("Remove the codes of %1 entries").arg(changes.size());
    applyChanges(what, std::move(changes));
}

// The way in for all edits. Every new text is checked before anything is pushed, so it is all or
// nothing: if the second of three is refused, the first is not written either.
void MapStringsWindow::applyChanges(const QString& what, std::vector<Change> changes) {
    if (!map_ || changes.empty()) {
        return;
    }
    for (const Change& change : changes) {
        if (auto refusal = mapstrings::StringTable::refusal(change.after)) {
            showProblem(tr("Entry %1 cannot hold that text: %2")
                            .arg(change.id)
                            .arg(fromUtf8(refusal->message)));
            return;
        }
    }
    // The push runs the command's redo, which writes the texts and rebuilds the list before this
    // returns.
    undo_.push(new TextsCommand(this, what, std::move(changes)));
}

void MapStringsWindow::writeTexts(const QString& what, const std::vector<Change>& changes,
                                  bool forward) {
    for (const Change& change : changes) {
        if (auto failure =
                map_->setText(tableIndex(), change.id, forward ? change.after : change.before)) {
            showProblem(fromUtf8(failure->message));
        }
    }
    // The rows hold copies of the texts and sizes, so they are made anew from the map.
    listEntries();
    state_->setPalette(QPalette());
    state_->setText(forward ? what : tr("Undone: %1").arg(what));
}

// Ignoring the event keeps the window open, after Cancel as well as after a save that failed.
void MapStringsWindow::closeEvent(QCloseEvent* event) {
    if (settleUnsaved()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MapStringsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Goes through closeEvent, so Escape asks about unsaved changes just as the window's close
        // button does.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MapStringsWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only the first of the dragged items counts, here and in the drop, as one map is open at a
    // time. hasUrls comes first because front needs a list that is not empty.
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().front().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void MapStringsWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) {
        event->acceptProposedAction();
        openMap(urls.front().toLocalFile());
    }
}

}  // namespace mainwindow
