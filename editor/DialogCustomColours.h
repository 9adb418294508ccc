// Qt's colour dialog keeps its 16 custom colours in one array for the whole program, and once any
// of them was set through QColorDialog::setCustomColor (which its own "Add to Custom Colors"
// button calls too) it saves them to the user's settings when a dialog goes: a file on Linux,
// the registry on Windows, a property list on macOS. The program keeps nothing between runs, so
// the colours reach that array directly and the dialog's add button is rewired to do the same:
// nothing ever marks them for saving.
#pragma once

#include <QObject>
#include <QRgb>

#include <array>

class QColorDialog;
class QWidget;

namespace editor {

using CustomColours = std::array<QRgb, 16>;

// What the next dialog shows as its custom colours, and what the last one left there.
void showCustomColours(const CustomColours& colours);
CustomColours shownCustomColours();

// For the life of one non-native dialog: "Add to Custom Colors" puts the current colour into the
// chosen custom well, or the one after the well last added to, as Qt's own button does.
class CustomColourAdding : public QObject {
    Q_OBJECT
public:
    explicit CustomColourAdding(QColorDialog* dialog);

private slots:
    void add();
    void chooseWell(int row, int column);

private:
    // The dialog outlives this, and its add button and wells with it.
    QColorDialog* dialog_;
    QWidget* wells_ = nullptr;
    int next_ = 0;
};

}  // namespace editor
