/*
 * Gives the window's message boxes one translated title and shows them modally over their parent.
 */
#include "editor/usermessage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
const char *const kMessageTitle = QT_TRANSLATE_NOOP("MainWindow", "提示");
}

QString UserMessage::title()
{
    // Translated at each call, so the current language applies.
    return QCoreApplication::translate("MainWindow", kMessageTitle);
}

void UserMessage::show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, parent);
    box.exec();
}
