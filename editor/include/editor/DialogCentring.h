// Puts a dialog in the middle of its owner window, or of the screen, at the moment it is first
// shown or activated, and then takes itself off the dialog so that nothing later is touched.
// Installed on the dialog for one showing only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace editor {

class DialogCentring : public QObject {
public:
    // A centre flag of -1 centres over the owner's window, any other value on the screen. The
    // dialog is moved by its outer frame and keeps its size.
    DialogCentring(QWidget* dialog, QWidget* owner, std::int16_t centreFlag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveIntoPlace();

    QPointer<QWidget> dialog_;
    QPointer<QWidget> owner_;
    std::int16_t centreFlag_;
};

}  // namespace editor
