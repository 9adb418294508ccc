/*
 * Makes a fixed-size window laid out in twips and remembers one form as the program's main form.
 */
#include "toolkit/Form.h"

#include "toolkit/Twips.h"

#include <QPointer>

namespace tk {
namespace {

// The QPointer turns null when its form is destroyed, so mainForm() then returns null, as it does
// before makeMainForm().
QPointer<Form>& mainFormSlot() {
    static QPointer<Form> slot;
    return slot;
}

}  // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    // CustomizeWindowHint drops the default title bar buttons, so maximise is absent because it
    // isn't listed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

Form::~Form() = default;

void Form::setClientSizeTwips(int width, int height) {
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void Form::place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsRect(left, top, width, height));
}

Form* Form::mainForm() {
    return mainFormSlot().data();
}

void Form::makeMainForm() {
    mainFormSlot() = this;
}

}  // namespace tk
