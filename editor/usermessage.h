#pragma once

class QString;
class QWidget;

// The window's message boxes.
namespace UserMessage {

// Their title.
QString title();
// A message in the window's own box (that title, no icon, OK), over parent; returns once it is read.
void show(QWidget *parent, const QString &text);

} // namespace UserMessage
