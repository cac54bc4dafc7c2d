/*
 * Adds a Language submenu with one checkable, mutually exclusive action per choice, ticking the
 * choice the settings hold. Picking one saves it at once; when its language code differs from the
 * running one, a notice in that language says the change takes effect at the next start.
 */
#include "editor/languagemenu.h"

#include "editor/commandaction.h"
#include "translations/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

QMenu *addLanguageMenu(QMenu *parentMenu, QWidget *messageParent)
{
    QMenu *menu = parentMenu->addMenu(QCoreApplication::translate("MainWindow", "&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    // A QActionGroup is exclusive by default, so only one choice stays ticked.
    auto *group = new QActionGroup(menu);
    // Each language is named in itself, so that a user who cannot read the current one finds theirs.
    const std::pair<Language::Choice, QString> choices[] = {
        {Language::Choice::English, QStringLiteral("English")},
        {Language::Choice::Chinese, QStringLiteral("中文")},
        {Language::Choice::System, QCoreApplication::translate("MainWindow", "As the system")},
    };
    const Language::Choice saved = Language::savedChoice();
    for (const auto &[choice, name] : choices) {
        QAction *action = menu->addAction(name);
        action->setCheckable(true);
        action->setChecked(choice == saved);
        // The choice is stored as an int so that it can be read back from the action.
        action->setData(int(choice));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [choice, messageParent] {
            // The choice is saved even when its code equals the running language; only the notice
            // is skipped then.
            Language::saveChoice(choice);
            if (Language::code(choice) == Language::current())
                return;
            // In the language chosen: the user may not read the one the window is in now.
            const QString text = Language::code(choice) == QLatin1String("zh_CN")
                                     ? QStringLiteral("界面语言将在下次启动 radioprog 时改为中文。")
                                     : QStringLiteral("radioprog will be in English from its next start.");
            QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MainWindow", "Language"),
                            text, QMessageBox::Ok, messageParent);
            box.setObjectName(QStringLiteral("languageNotice"));
            box.exec();
        });
    }
    addMnemonics(menu);
    return menu;
}
