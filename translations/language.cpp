/*
 * Maps the language choice to a code, stores it in the settings by a fixed text, and installs the
 * program's and Qt's translators. install records the code that current() reports later.
 */
#include "translations/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace Language {

namespace {

const QString kChoiceKey = QStringLiteral("ui/language");
// Holds "en" until install runs, since the source texts are English.
QString g_current = QStringLiteral("en");

// How the choice is written in the settings: readable, and stable whatever the enum becomes.
struct StoredChoice {
    Choice choice;
    const char *text;
};
// Both savedChoice and saveChoice go through this table, so a stored text keeps its meaning even
// if the enum is reordered.
constexpr StoredChoice kStoredChoices[] = {
    {Choice::System, "system"},
    {Choice::English, "en"},
    {Choice::Chinese, "zh_CN"},
};

QString systemCode()
{
    // uiLanguages() follows LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
    for (const QString &name : QLocale::system().uiLanguages()) {
        // The first system language that matches either code wins. For example, ["de-DE", "zh-CN"]
        // gives "zh_CN", because "de" matches neither code.
        if (name.startsWith(QLatin1String("zh"), Qt::CaseInsensitive))
            return QStringLiteral("zh_CN");
        if (name.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
            return QStringLiteral("en");
    }
    return QStringLiteral("en");
}

} // namespace

QString code(Choice choice)
{
    switch (choice) {
    case Choice::English:
        return QStringLiteral("en");
    case Choice::Chinese:
        return QStringLiteral("zh_CN");
    case Choice::System:
        break;
    }
    return systemCode();
}

Choice savedChoice()
{
    const QString stored = QSettings().value(kChoiceKey).toString();
    for (const StoredChoice &entry : kStoredChoices) {
        if (stored == QLatin1String(entry.text))
            return entry.choice;
    }
    // A missing setting or an unknown text both fall back to System.
    return Choice::System;
}

void saveChoice(Choice choice)
{
    for (const StoredChoice &entry : kStoredChoices) {
        if (entry.choice == choice)
            QSettings().setValue(kChoiceKey, QLatin1String(entry.text));
    }
}

void install(QCoreApplication *app, Choice choice)
{
    const QString language = code(choice);
    g_current = language;
    // The translator is parented to app so that it lives as long as the application. One that
    // fails to load is deleted rather than installed.
    auto *own = new QTranslator(app);
    if (own->load(QStringLiteral(":/i18n/radioprog_%1.qm").arg(language)))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    // Qt's own texts (the buttons of message boxes, the file dialog), where the system has them.
    auto *qt = new QTranslator(app);
    // Qt's translations are loaded from Qt's installed translations folder, not from the program's
    // resources.
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

QString current()
{
    return g_current;
}

} // namespace Language
