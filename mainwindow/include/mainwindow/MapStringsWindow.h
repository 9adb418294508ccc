// The "Map Strings" window: opens a map (an MPQ map, a folder map or a bare war3map.wts, also by a
// drop on the window or by its path typed or pasted into the window's path field), lists the
// entries of its string tables with their labels, their texts as the game draws them and their
// sizes against their limits, filtered by words, by a referring file or by "over its limit"; sends
// a chosen entry to the main window's input box or through the Gradient Designer; puts the output
// box's text back into an entry, colours several entries with the designer's gradient or takes
// their codes out, each as one step of its own undo; saves the map (a backup of it as it was made
// before the first save) and asks before unsaved changes go.
#pragma once

#include "mapstrings/Map.h"

#include <QString>
#include <QUndoStack>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace mainwindow {

class MapStringsWindow : public QWidget {
    Q_OBJECT
public:
    // What the window asks of the main window.
    struct Owner {
        // The output box's text, for Put Back.
        std::function<QString()> output;
        // A text coloured with the Gradient Designer's gradient as its Build writes it.
        std::function<QString(const QString&)> colourWithDesigner;
        // A text into the input box.
        std::function<void(const QString&)> toInput;
        // A text into the input box with the Gradient Designer opened on it.
        std::function<void(const QString&)> toDesigner;
    };

    MapStringsWindow(QWidget* parent, Owner owner);
    ~MapStringsWindow() override;

    // Opens the map at `path`, after asking about unsaved changes; false when it was not opened
    // (the reason shown).
    bool openMap(const QString& path);
    bool save();
    bool saveAs(const QString& path);

    bool hasUnsavedChanges() const;
    QUndoStack& undoStack() { return undo_; }
    // The map open, if any.
    const mapstrings::Map* map() const { return map_ ? &*map_ : nullptr; }

    // How the window asks whether to save unsaved changes: Save, Discard or Cancel as
    // QMessageBox's buttons. Replaceable for tests.
    std::function<int()> askToSave;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class TextsCommand;
    struct Change {
        std::uint32_t id;
        std::string before;
        std::string after;
    };

    void chooseAndOpen();
    void chooseFolderAndOpen();
    void chooseAndSaveAs();
    void openTypedPath();
    void showPath(const QString& path);
    bool settleUnsaved();
    void listEntries();
    void applyFilter();
    void showState();
    void showProblem(const QString& message);
    std::size_t tableIndex() const;
    std::vector<std::uint32_t> chosenIds() const;
    std::optional<std::uint32_t> chosenId() const;
    QString textOf(std::uint32_t id) const;

    void sendToInput();
    void sendToDesigner();
    void putBack();
    void colourChosen();
    void removeCodesOfChosen();
    // Writes every change as one undoable step; refuses all of them when one cannot be held.
    void applyChanges(const QString& what, std::vector<Change> changes);
    void writeTexts(const QString& what, const std::vector<Change>& changes, bool forward);

    Owner owner_;
    std::optional<mapstrings::Map> map_;
    bool backedUp_ = false;
    QUndoStack undo_;

    QPushButton* open_;
    QPushButton* openFolder_;
    QPushButton* save_;
    QPushButton* saveAs_;
    QLabel* pathCaption_;
    QLineEdit* path_;
    QComboBox* locale_;
    QLineEdit* filterWords_;
    QComboBox* filterFile_;
    QCheckBox* overLimit_;
    QTreeWidget* list_;
    QPushButton* toInput_;
    QPushButton* toDesigner_;
    QPushButton* putBack_;
    QPushButton* colourChosen_;
    QPushButton* removeCodes_;
    QLabel* state_;
};

}  // namespace mainwindow
