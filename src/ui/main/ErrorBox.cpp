#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace mrkuz::ui {

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void MessageBoxReporter::report(const QString& message) {
    QPointer<QWidget> wasActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("MrKuz"), errorBoxText(message),
                    QMessageBox::Ok, wasActive);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (wasActive) {
        wasActive->raise();
        wasActive->activateWindow();
    }
}

} // namespace mrkuz::ui
