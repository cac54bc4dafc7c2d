#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// What the small windows of this folder share.

// The title of the program's message boxes: "提示".
QString messageTitle();
// Shows text in a modal box with an OK button, titled title.
void showAccessMessage(QWidget *parent, const QString &text, const QString &title = messageTitle());
// Makes a box show "*" for every character, whatever the style would use.
void makePasswordBox(QLineEdit *box);
