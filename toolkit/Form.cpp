#include "toolkit/Form.h"

#include "toolkit/Twips.h"

#include <QPointer>

namespace tk {
namespace {

QPointer<Form>& mainFormSlot() {
    static QPointer<Form> slot;
    return slot;
}

}  // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

Form::~Form() = default;

void Form::setClientSizeTwips(int width, int height) {
    const double dpi = logicalDpi();
    setFixedSize(twipsToPixels(width, dpi), twipsToPixels(height, dpi));
}

void Form::place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsRect(left, top, width, height, logicalDpi()));
}

double Form::logicalDpi() const {
    return logicalDpiX();
}

Form* Form::mainForm() {
    return mainFormSlot().data();
}

void Form::makeMainForm() {
    mainFormSlot() = this;
}

}  // namespace tk
