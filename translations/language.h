#pragma once

#include <QString>

class QCoreApplication;

// The language of the texts a person reads: English or Chinese, or whichever of the two the system
// asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The translations are built into the programs.
namespace Language {

enum class Choice { System, English, Chinese };

// "en" or "zh_CN": the choice, or for System the first of the two the system's languages name
// (English when they name neither).
QString code(Choice choice);

// The choice kept in the settings (Help > Language); System when none was made.
Choice savedChoice();
void saveChoice(Choice choice);

// Loads the program's and Qt's own translations for the choice into app. Call once, before any
// window is made.
void install(QCoreApplication *app, Choice choice);

// The code of the language installed, "en" before install() (the texts are written in English).
QString current();

} // namespace Language
