#pragma once

class QMenu;
class QWidget;

// Help > Language: English, 中文 or as the system. The choice is kept in the settings and takes
// effect at the next start; the menu says so when it changes the language.
QMenu *addLanguageMenu(QMenu *parentMenu, QWidget *messageParent);
