// The "Gradient Designer" window: a gradient of up to 16 stops on a stop bar, the selected stop's
// position and colour typed or picked (the colour dialog, the game's player colours), the colour
// space and the way its hue turns, hard steps, presets, Reverse, Spread evenly, the writing
// options, designs saved to and opened from a file the user names, a tintwright-cli command line
// copied for a POSIX shell, cmd.exe or PowerShell and pasted back, and a line of the input drawn as
// the game draws it with the gradient. The design lives in a DesignModel that the stop bar and the
// fields show and edit. The main window owns the designer, hands it the editors' colours and the
// input box, and runs its Build and Add, which carry the design, as commands beside Build It and
// Add To. Escape closes it.
#pragma once

#include "editor/ColorPickResult.h"
#include "mainwindow/core/DesignModel.h"
#include "mainwindow/core/ShellLines.h"
#include "markup/Colour.h"
#include "markup/GradientDesign.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tk {
class TextBox;
}

namespace mainwindow {

class GameCanvas;
class StopBar;

class GradientDesigner : public QWidget {
    Q_OBJECT
public:
    // The name tintwright-cli goes by on the copied command line.
    static constexpr const char* kProgram = "tintwright-cli";

    explicit GradientDesigner(QWidget* owner);
    ~GradientDesigner() override;

    // Two stops, at 0 and 1, and the alpha; the colour space and the options stay as they are.
    void takeEditorColours(markup::Rgb start, markup::Rgb end, std::uint8_t alpha);
    // The input box whose first line is drawn and whose text the copied command line carries.
    // Only while the designer is shown does it follow the box, and then it reads no more of the
    // text than the line it draws; the whole text is read for a copy alone. The box outlives the
    // designer.
    void followInput(const tk::TextBox* input);

    const markup::GradientDesign& design() const;
    QString markupFor(const QString& text) const;
    // The tintwright-cli command, for the shell chosen beside "Copy as command line", that writes
    // markupFor(text); a text that shell cannot carry gives the reason instead.
    core::ShellLine commandLineFor(const QString& text) const;
    // The last thing the designer said: a file saved or opened, a line refused.
    QString message() const;

    // Which file to save the design to or open one from; empty for none. A file dialog by
    // default; tests give their own.
    enum class FileUse { Save, Open };
    using FileChooser = std::function<QString(QWidget* owner, FileUse use)>;
    void setFileChooser(FileChooser chooser);

    // How a stop's colour is chosen: the colour dialog module by default; tests give their own.
    using ColourRequest =
        std::function<editor::ColorPickResult(QWidget* owner, std::int16_t centreFlag)>;
    void setColourRequest(ColourRequest request);

signals:
    // The design to colour the input with, into the output or appended to it.
    void buildRequested(const markup::GradientDesign& design);
    void addRequested(const markup::GradientDesign& design);
    void editorColoursRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void placeControls();
    void connectControls();

    // The fields and the drawn line follow the design and the selection.
    void followDesign();
    void followSelection();
    void drawLine();
    void followShownInput();
    void readShownInput();
    // The bar and the fields show a change of the model made outside the bar.
    void designEdited();
    void changeDesign(const std::function<void(markup::GradientDesign&)>& change);
    void setSelectedColour(markup::Rgb colour);
    void takeTypedPosition();
    void takeTypedColour();
    void chooseColour();
    void choosePreset(int index);
    void copyCommandLine();
    void pasteCommandLine();
    void saveDesign();
    void openDesign();
    void takeDesign(const markup::GradientDesign& design);
    void say(const QString& message);

    StopBar* bar_ = nullptr;
    QLineEdit* position_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QPushButton* pick_ = nullptr;
    QPushButton* remove_ = nullptr;
    QComboBox* space_ = nullptr;
    QComboBox* hue_ = nullptr;
    QSpinBox* steps_ = nullptr;
    QComboBox* preset_ = nullptr;
    QPushButton* reverse_ = nullptr;
    QPushButton* spread_ = nullptr;
    QPushButton* fromEditors_ = nullptr;
    QWidget* palette_ = nullptr;
    QCheckBox* toEnd_ = nullptr;
    QCheckBox* skipSpace_ = nullptr;
    QCheckBox* compact_ = nullptr;
    QCheckBox* perLine_ = nullptr;
    GameCanvas* line_ = nullptr;
    QPushButton* copy_ = nullptr;
    QComboBox* shell_ = nullptr;
    QPushButton* paste_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* open_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* build_ = nullptr;
    QPushButton* add_ = nullptr;

    core::DesignModel model_;
    const tk::TextBox* input_ = nullptr;
    QMetaObject::Connection inputChange_;
    // The input's first line as the designer draws it.
    QString drawnLine_;
    ColourRequest requestColour_;
    FileChooser fileChooser_;
};

}  // namespace mainwindow
