#include "access/accesswidgets.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>

QString messageTitle()
{
    return QCoreApplication::translate("AccessController", "提示");
}

void showAccessMessage(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void makePasswordBox(QLineEdit *box)
{
    box->setEchoMode(QLineEdit::Password);
    // Styles differ (a bullet on most); the radio software has always shown "*".
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42; lineedit-password-mask-delay: 0"));
}
