// The two languages: the .ts files complete and consistent, the translations built in and chosen
// as the system or the user says, and the windows and the command line speaking them.
#include "access/passwordform.h"
#include "access/userguidewindow.h"
#include "accessfixtures.h"
#include "codec/imageencoder.h"
#include "editor/fleetdialog.h"
#include "editor/mainwindow.h"
#include "sheet/channelsheet.h"
#include "translations/language.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace AccessFixtures;

namespace {

const QString kTranslations = QStringLiteral(RADIOPROG_TEST_DATA "/../../translations");

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: "unfinished", "vanished", ... or empty
};

QList<TsMessage> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = {context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

bool hasChinese(const QString &text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return text.contains(cjk);
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Only the program's translators for choice, as a fresh start with that language would have them.
void useLanguage(Language::Choice choice)
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Language::install(qApp, choice);
}

QMenu *menuNamed(QWidget *window, const QString &name)
{
    return window->findChild<QMenu *>(name);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareAccessTests(); }
    void cleanup()
    {
        useLanguage(Language::Choice::English);
        QSettings().remove(QStringLiteral("ui/language"));
    }

    void tsFilesComplete_data();
    void tsFilesComplete();
    void translatorsInstalled_data();
    void translatorsInstalled();
    void windowsSpeakTheLanguage();
    void laterWindowsSpeakTheLanguage();
    void channelSheetSpeaksTheLanguage_data();
    void channelSheetSpeaksTheLanguage();
    void systemTextsKeptInEnglish();
    void languageMenuRemembersTheChoice();
    void userGuideInEachLanguage_data();
    void userGuideInEachLanguage();
    void cliFollowsTheSystem_data();
    void cliFollowsTheSystem();
};

void TestTranslations::tsFilesComplete_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << QStringLiteral("radioprog_en.ts") << true;
    QTest::newRow("Chinese") << QStringLiteral("radioprog_zh_CN.ts") << false;
}

// Every entry finished and fit to show: the same placeholders, the English window texts translated
// for Chinese, and the radio software's own Chinese texts kept word for word in both languages (in
// English with their meaning after them), so that whatever looks for them still finds them.
void TestTranslations::tsFilesComplete()
{
    QFETCH(QString, file);
    QFETCH(bool, english);
    QString error;
    const QList<TsMessage> messages = readTs(kTranslations + QLatin1Char('/') + file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(messages.size() > 100);
    QStringList faults;
    for (const TsMessage &m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\": ");
        if (!m.type.isEmpty())
            faults << where + m.type;
        else if (m.translation.trimmed().isEmpty())
            faults << where + QStringLiteral("empty");
        else if (placeholders(m.translation) != placeholders(m.source))
            faults << where + QStringLiteral("placeholders differ in \"%1\"").arg(m.translation);
        else if (hasChinese(m.source) && english &&
                 !(m.translation.startsWith(m.source) && m.translation.contains(QLatin1Char('('))))
            faults << where + QStringLiteral("English must keep the text and add its meaning in brackets");
        else if (hasChinese(m.source) && !english && m.translation != m.source)
            faults << where + QStringLiteral("the Chinese text must stay as it is");
        else if (!hasChinese(m.source) && !english && !hasChinese(m.translation))
            faults << where + QStringLiteral("not translated into Chinese");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::translatorsInstalled_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("wrongPassword");
    QTest::addColumn<QString>("cancelButton"); // Qt's own texts follow the program's
    QTest::newRow("English") << int(Language::Choice::English) << QStringLiteral("en")
                             << QStringLiteral("Read") << QStringLiteral("密码错误! (Wrong password!)")
                             << QStringLiteral("Cancel");
    QTest::newRow("Chinese") << int(Language::Choice::Chinese) << QStringLiteral("zh_CN")
                             << QStringLiteral("读频") << QStringLiteral("密码错误!")
                             << QStringLiteral("取消");
}

void TestTranslations::translatorsInstalled()
{
    QFETCH(int, choice);
    QFETCH(QString, code);
    QFETCH(QString, read);
    QFETCH(QString, wrongPassword);
    QFETCH(QString, cancelButton);
    useLanguage(Language::Choice(choice));
    QCOMPARE(Language::current(), code);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Read"), read);
    QCOMPARE(QCoreApplication::translate("PasswordForm", "密码错误!"), wrongPassword);
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_zh_CN.qm")))
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelButton);
}

// A Chinese start: the menus, pages, columns and captions of the main window in Chinese.
void TestTranslations::windowsSpeakTheLanguage()
{
    useLanguage(Language::Choice::Chinese);
    MainWindow window;
    QCOMPARE(menuNamed(&window, QStringLiteral("fileMenu"))->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(menuNamed(&window, QStringLiteral("helpMenu"))->title(), QStringLiteral("帮助(&H)"));
    QCOMPARE(window.action(MainWindow::Command::Write)->text(), QStringLiteral("写频"));
    QCOMPARE(window.pages()->tabText(0), QStringLiteral("信道编辑(&C)"));
    QCOMPARE(window.pages()->tabText(1), QStringLiteral("功能选项(&O)"));
    auto *grid = window.findChild<QAbstractItemView *>(QStringLiteral("channelGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString().trimmed(), QStringLiteral("接收频率"));
}

// The commands and dialogs added after the first windows: the sort menu names the columns, and the
// dialog for several radios speaks Chinese down to its message for a start with no port ticked.
void TestTranslations::laterWindowsSpeakTheLanguage()
{
    useLanguage(Language::Choice::Chinese);
    MainWindow window;
    QCOMPARE(window.action(MainWindow::Command::ProgramSeveral)->text(), QStringLiteral("批量写频..."));
    QCOMPARE(window.action(MainWindow::Command::CompareWithFile)->text(), QStringLiteral("与文件比较..."));
    QMenu *sort = menuNamed(&window, QStringLiteral("sortMenu"));
    QVERIFY(sort);
    QCOMPARE(sort->actions().first()->text(), QStringLiteral("接收频率"));
    auto *grid = window.findChild<QAbstractItemView *>(QStringLiteral("channelGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->headerData(int(ChannelColumn::Name), Qt::Horizontal).toString().trimmed(),
             QStringLiteral("名称"));

    FleetDialog fleet({QStringLiteral("/dev/ttyUSB0")}, encodeImage(RadioDocument::startup()).value);
    fleet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fleet));
    QCOMPARE(fleet.windowTitle(), QStringLiteral("批量写频"));
    QCOMPARE(fleet.findChild<QCheckBox *>(QStringLiteral("changedOnly"))->text(),
             QStringLiteral("只写有改动的数据块"));
    QCOMPARE(fleet.findChild<QCheckBox *>(QStringLiteral("repeat"))->text(), QStringLiteral("一台接一台"));
    auto *start = fleet.findChild<QPushButton *>(QStringLiteral("startButton"));
    QCOMPARE(start->text(), QStringLiteral("开始"));
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(fleet.findChild<QLabel *>(QStringLiteral("fleetStatus"))->text(),
             QStringLiteral("请至少勾选一个端口。"));
}

void TestTranslations::channelSheetSpeaksTheLanguage_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("otherLanguage"); // a heading of the other language, never shown
    QTest::newRow("English") << int(Language::Choice::English)
                             << QStringList{QStringLiteral("File: (not saved)"),
                                            QStringLiteral("Date: 2026-01-02"),
                                            QStringLiteral("Channels (1 in use)"),
                                            QStringLiteral("Receiving frequency"),
                                            QStringLiteral("Name"),
                                            QStringLiteral("Voice switch"),
                                            QStringLiteral("Dual audio groups"),
                                            QStringLiteral("Group 8")}
                             << QStringLiteral("接收频率");
    QTest::newRow("Chinese") << int(Language::Choice::Chinese)
                             << QStringList{QStringLiteral("文件： （未保存）"),
                                            QStringLiteral("日期： 2026-01-02"),
                                            QStringLiteral("信道（使用中 1 个）"),
                                            QStringLiteral("接收频率"),
                                            QStringLiteral("名称"),
                                            QStringLiteral("语音开关"),
                                            QStringLiteral("双音组"),
                                            QStringLiteral("组8")}
                             << QStringLiteral("Receiving frequency");
}

// The sheet a dealer hands over is in the program's language: its headings and the column captions
// as the grid shows them; the channels' values stay as the radio holds them.
void TestTranslations::channelSheetSpeaksTheLanguage()
{
    QFETCH(int, choice);
    QFETCH(QStringList, texts);
    QFETCH(QString, otherLanguage);
    useLanguage(Language::Choice(choice));
    RadioDocument document = RadioDocument::startup();
    document.channels.setText(1, ChannelColumn::Receive, QStringLiteral("438.50000"));
    document.channels.setText(1, ChannelColumn::Bandwidth, QStringLiteral("Wide"));
    document.channels.setText(1, ChannelColumn::Name, QStringLiteral("Gate"));
    QTextDocument page;
    page.setHtml(ChannelSheet::html(document, {QStringLiteral("Demo"), {}, QDate(2026, 1, 2)}));
    const QString text = page.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    QVERIFY2(!text.contains(otherLanguage), qPrintable(text));
    // A label sits in its own column: the colon it has in the window is left out, wide or not.
    QVERIFY2(!text.contains(QStringLiteral("Voice switch:")) && !text.contains(QStringLiteral("语音开关：")),
             qPrintable(text));
    for (const QString &value : {QStringLiteral("438.50000"), QStringLiteral("Wide"), QStringLiteral("Gate")})
        QVERIFY2(text.contains(value), qPrintable(value));
}

// English: the radio software's own message, as the user meets it, still begins with the original.
void TestTranslations::systemTextsKeptInEnglish()
{
    useLanguage(Language::Choice::English);
    Folder files("Secret9", "Company", {});
    PasswordForm form(files.folder);
    form.show();
    typeText(form.oldPasswordBox(), QStringLiteral("wrong"));
    const QList<Met> met = answerModals({okBox()}, [&] { clickNamed(&form, QStringLiteral("sureButton")); });
    QCOMPARE(met.size(), 1);
    QCOMPARE(met.first().text, QStringLiteral("密码错误! (Wrong password!)"));
}

// Help > Language, picked with the mouse: remembered, and a change of language is announced for the
// next start in the language chosen; the language already shown needs no word.
void TestTranslations::languageMenuRemembersTheChoice()
{
    useLanguage(Language::Choice::English);
    MainWindow window;
    window.show();
    QMenu *languages = menuNamed(&window, QStringLiteral("languageMenu"));
    QVERIFY(languages);
    QCOMPARE(languages->actions().size(), 3);
    QVERIFY(languages->actions().at(2)->isChecked()); // nothing chosen yet: as the system

    const auto pick = [languages](const QString &text) {
        QAction *action = nullptr;
        for (QAction *a : languages->actions()) {
            if (a->text() == text)
                action = a;
        }
        QVERIFY2(action, qPrintable(text));
        languages->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(languages));
        QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(action).center());
    };

    QList<Met> met = answerModals({okBox()}, [&] { pick(QStringLiteral("中文")); });
    QCOMPARE(namesOf(met), QStringList{QStringLiteral("languageNotice")});
    QVERIFY2(hasChinese(met.first().text), qPrintable(met.first().text));
    QCOMPARE(Language::savedChoice(), Language::Choice::Chinese);
    QCOMPARE(Language::code(Language::savedChoice()), QStringLiteral("zh_CN"));

    met = answerModals({}, [&] { pick(QStringLiteral("English")); });
    QVERIFY(met.isEmpty()); // the window is in English already
    QCOMPARE(Language::savedChoice(), Language::Choice::English);
    QCOMPARE(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("en"));

    MainWindow reopened; // the menu shows what was chosen
    QVERIFY(menuNamed(&reopened, QStringLiteral("languageMenu"))->actions().at(0)->isChecked());
}

void TestTranslations::userGuideInEachLanguage_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("virtualRadio");
    QTest::addColumn<QString>("fleet");
    QTest::newRow("English") << int(Language::Choice::English)
                             << QStringLiteral("Writing, the check and backups")
                             << QStringLiteral("Virtual radio") << QStringLiteral("Program several radios");
    QTest::newRow("Chinese") << int(Language::Choice::Chinese) << QStringLiteral("写频、校验和备份")
                             << QStringLiteral("虚拟对讲机") << QStringLiteral("批量写频");
}

// The guide comes from the program itself, in the program's language, with its pictures.
void TestTranslations::userGuideInEachLanguage()
{
    QFETCH(int, choice);
    QFETCH(QString, heading);
    QFETCH(QString, virtualRadio);
    QFETCH(QString, fleet);
    useLanguage(Language::Choice(choice));
    UserGuideWindow guide;
    const QString text = guide.browser()->toPlainText();
    for (const QString &topic : {heading, virtualRadio, fleet, QStringLiteral("radioprog-cli")})
        QVERIFY2(text.contains(topic), qPrintable(topic));
    int pictures = 0;
    for (QTextBlock block = guide.browser()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            QVERIFY2(!guide.browser()->loadResource(QTextDocument::ImageResource, QUrl(name)).isNull(),
                     qPrintable(name));
            ++pictures;
        }
    }
    QCOMPARE(pictures, 6);
}

void TestTranslations::cliFollowsTheSystem_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unknownVerb");
    QTest::addColumn<QString>("notADataFile");
    QTest::addColumn<QString>("titleWithoutText");
    const QString english = QStringLiteral("unknown verb 'frobnicate'");
    const QString chinese = QStringLiteral("未知的命令 'frobnicate'");
    const QString contentEnglish = QStringLiteral("文件内容出错! (The file content is wrong!)");
    const QString contentChinese = QStringLiteral("文件内容出错!\n");
    const QString titleEnglish =
        QStringLiteral("radioprog-cli: --title needs a text\nUsage: radioprog-cli print");
    const QString titleChinese =
        QStringLiteral("radioprog-cli: --title 需要一段文字\n用法：radioprog-cli print");
    QTest::newRow("English") << QStringLiteral("en_US.UTF-8") << QString() << english << contentEnglish
                             << titleEnglish;
    QTest::newRow("Chinese") << QStringLiteral("zh_CN.UTF-8") << QString() << chinese << contentChinese
                             << titleChinese;
    QTest::newRow("LANGUAGE first") << QStringLiteral("en_US.UTF-8") << QStringLiteral("zh_CN:en") << chinese
                                    << contentChinese << titleChinese;
    QTest::newRow("neither: English")
        << QStringLiteral("de_DE.UTF-8") << QString() << english << contentEnglish << titleEnglish;
    QTest::newRow("C locale") << QStringLiteral("C") << QString() << english << contentEnglish
                              << titleEnglish;
}

void TestTranslations::cliFollowsTheSystem()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, unknownVerb);
    QFETCH(QString, notADataFile);
    QFETCH(QString, titleWithoutText);
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("garbage.dat"));
    writeBytes(garbage, "not a data file");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("HOME"), dir.path());
    const auto run = [&](const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(RADIOPROG_CLI_PATH), arguments);
        if (!process.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(process.readAllStandardError());
    };
    const QString verbError = run({QStringLiteral("frobnicate")});
    QVERIFY2(verbError.contains(unknownVerb), qPrintable(verbError));
    const QString fileError = run({QStringLiteral("show"), garbage});
    QVERIFY2(fileError.contains(notADataFile), qPrintable(fileError));
    // The sheet's verb, which starts with fonts and no display.
    const QString titleError = run({QStringLiteral("print"), garbage,
                                    dir.filePath(QStringLiteral("sheet.html")), QStringLiteral("--title")});
    QVERIFY2(titleError.contains(titleWithoutText), qPrintable(titleError));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
