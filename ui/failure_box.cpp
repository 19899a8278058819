// Error boxes.
#include "ui/failure_box.h"

#include "engine/text/failure_text.h"
#include "ui/failure_words.h"

#include <QApplication>
#include <QMessageBox>

namespace pixmora {

void ShowErrorBox(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

// Meant to be called inside a catch block: the bare throw rethrows the exception being handled, so
// a std::exception is worded by FailureText with a final stop, and anything else gets the generic
// unknown-failure text.
void ShowCurrentFailure(QWidget* parent) {
    try {
        throw;
    } catch (const std::exception& failure) {
        ShowErrorBox(parent, WithFinalStop(FailureText(failure).toStdString()));
    } catch (...) {
        ShowErrorBox(parent, UnknownFailureText().toStdString());
    }
}

}  // namespace pixmora
