// The two languages: the .ts files complete and consistent, the translations built in and chosen
// as the system or the user says, and the windows and the command line speaking them.
#include "access/passwordform.h"
#include "access/userguidewindow.h"
#include "accessfixtures.h"
#include "codec/imageencoder.h"
#include "codec/tonetable.h"
#include "editor/channeltablemodel.h"
#include "editor/choicebox.h"
#include "editor/commandaction.h"
#include "editor/documentstore.h"
#include "editor/fleetdialog.h"
#include "editor/mainwindow.h"
#include "editor/optionpanels.h"
#include "files/csvdocument.h"
#include "files/documentdiff.h"
#include "files/jsondocument.h"
#include "gridfixture.h"
#include "sheet/channelsheet.h"
#include "translations/language.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

// The .ts sources, found relative to the test data folder.
const QString kTranslations = QStringLiteral(RADIOPROG_TEST_DATA "/../../translations");

// One message of a .ts file, as readTs collects it.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: "unfinished", "vanished", ... or empty
};

// Streams through the XML and looks only at start elements. A name element sets the context, and a
// message element starts a fresh entry within it. The entry is appended only once its translation
// is read, so a message without a translation element is not collected. error is written only on
// failure, so the caller must pass an empty string. After a parse error the messages read up to
// that point are still returned.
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
            // A new message keeps the current context and clears source, translation and type.
            message = {context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            // IncludeChildElements joins the text of child elements, such as numerus forms,
            // instead of stopping with an error.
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

// True for any character in U+4E00–U+9FFF, the CJK unified ideographs. Full-width punctuation
// alone, such as "：", does not count.
bool hasChinese(const QString &text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return text.contains(cjk);
}

// Collects %1 to %9, sorted and without repeats, so order and repetition do not matter. "%2 of %1,
// %1" gives ["%1", "%2"]. "%10" is read as "%1".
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
    // Removes and deletes every translator parented to the application before installing the
    // choice. Without this, translators from an earlier test would stack up and could still
    // answer.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Language::install(qApp, choice);
}

QMenu *menuNamed(QWidget *window, const QString &name)
{
    // Finds the menu by object name. Returns nullptr when no menu has that name.
    return window->findChild<QMenu *>(name);
}

// Every field with a list: the grid's columns, the function options and the frequency mode.
QList<const FieldInfo *> listFields()
{
    // Gathers every channel column, function option and frequency-mode field, then drops those
    // that are not lists.
    QList<const FieldInfo *> fields;
    for (int c = 0; c < kChannelColumnCount; ++c)
        fields << &OptionLists::channelColumn(static_cast<ChannelColumn>(c));
    for (int i = 0; i < kFunctionOptionCount; ++i)
        fields << &OptionLists::functionOption(static_cast<FunctionOption>(i));
    for (int i = 0; i < kFrequencyModeFieldCount; ++i)
        fields << &OptionLists::frequencyModeField(static_cast<FrequencyModeField>(i));
    fields.removeIf([](const FieldInfo *field) { return !field->isList(); });
    return fields;
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A channel in use with an entry of each kind, and a name that spells an entry.
ChannelTable channelOfEveryKind()
{
    using C = ChannelColumn;
    ChannelTable table;
    // The name "High" reads like the power entry "High", so a test can tell a list cell from the
    // user's own text. "0FF" starts with a zero, and the silent mode keeps its two blanks.
    const std::pair<C, const char *> cells[] = {
        {C::Receive, "438.50000"},
        {C::Transmit, "431.50000"},
        {C::Decode, "67.0HZ"},
        {C::Encode, "0FF"},
        {C::Bandwidth, "Narrow"},
        {C::Power, "Low"},
        {C::Scan, "ON"},
        {C::BusyLockout, "OFF"},
        {C::SilentMode, "QT/DQT or  Receives signaling"},
        {C::RxSignaling, "Dual audio group 3"},
        {C::TxStartSignaling, "OFF"},
        {C::TxEndSignaling, "Dual audio group 8"},
        {C::Name, "High"},
    };
    for (const auto &[column, text] : cells)
        table.setText(1, column, QString::fromUtf8(text));
    return table;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test.
    void initTestCase() { prepareAccessTests(); }
    void cleanup()
    {
        // Each test starts in English with no saved language, so the next one sees the system
        // default again.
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
    void entriesShownInTheLanguage_data();
    void entriesShownInTheLanguage();
    void everyWordEntryHasItsChinese();
    void gridShowsEntriesStoresThemAsTheyAre_data();
    void gridShowsEntriesStoresThemAsTheyAre();
    void openListShowsAndFindsShownEntries_data();
    void openListShowsAndFindsShownEntries();
    void panelsShowEntriesStoreThemAsTheyAre_data();
    void panelsShowEntriesStoreThemAsTheyAre();
    void differencesShowEntriesInTheLanguage();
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
    // The English file keeps Chinese sources with their meaning; the Chinese file translates the
    // English texts.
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
    // A guard against a file that was read but is nearly empty, or is the wrong file.
    QVERIFY(messages.size() > 100);
    QStringList faults;
    for (const TsMessage &m : messages) {
        // Each fault names its context and source, so the report points at the entry.
        const QString where = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\": ");
        // Only the first broken rule of a message is reported. Any type at all, such as
        // "unfinished", "vanished" or "obsolete", already counts. For a Chinese source such as
        // "密码错误!", English must start with that text and contain "(", like "密码错误! (Wrong
        // password!)". Chinese must repeat the source unchanged. Any other source must get at
        // least one CJK character in Chinese.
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
    // All faults in one message, one per line.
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
    // Language::current gives the installed language's code, such as "zh_CN".
    QCOMPARE(Language::current(), code);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Read"), read);
    QCOMPARE(QCoreApplication::translate("PasswordForm", "密码错误!"), wrongPassword);
    // Qt's own "Cancel" is checked only when Qt ships its Chinese base translation. Without that
    // file both rows skip it, the English row included.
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
    // Column 1 is the receive frequency. The caption is trimmed because the header text may carry
    // padding.
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString().trimmed(), QStringLiteral("接收频率"));
}

// The commands and dialogs added after the first windows: the sort menu names the columns, and the
// dialog for several radios speaks Chinese down to its message for a start with no port ticked.
void TestTranslations::laterWindowsSpeakTheLanguage()
{
    useLanguage(Language::Choice::Chinese);
    MainWindow window;
    // Command texts keep their Chinese mnemonic markers, such as "(&V)".
    QCOMPARE(window.action(MainWindow::Command::ProgramSeveral)->text(), QStringLiteral("批量写频(&V)..."));
    QCOMPARE(window.action(MainWindow::Command::CompareWithFile)->text(),
             QStringLiteral("与文件比较(&C)..."));
    QMenu *sort = menuNamed(&window, QStringLiteral("sortMenu"));
    QVERIFY(sort);
    // The first sort action is named after the receive column and given its own mnemonic.
    QCOMPARE(sort->actions().first()->text(), QStringLiteral("接收频率(&A)"));
    auto *grid = window.findChild<QAbstractItemView *>(QStringLiteral("channelGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->headerData(int(ChannelColumn::Name), Qt::Horizontal).toString().trimmed(),
             QStringLiteral("名称"));

    // One port offered. Starting with no port ticked must give the Chinese request to tick one.
    FleetDialog fleet({QStringLiteral("/dev/ttyUSB0")}, encodeImage(RadioDocument::startup()).value);
    fleet.show();
    // The dialog must be on screen before the button is clicked.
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
    // Each text here must be absent. The Chinese row lists "Dual audio group" without a number,
    // which rules out every group.
    QTest::addColumn<QStringList>("otherLanguage"); // texts of the other language, never shown
    QTest::newRow("English") << int(Language::Choice::English)
                             << QStringList{QStringLiteral("File: (not saved)"),
                                            QStringLiteral("Date: 2026-01-02"),
                                            QStringLiteral("Channels (1 in use)"),
                                            QStringLiteral("Receiving frequency"),
                                            QStringLiteral("Name"),
                                            QStringLiteral("Voice switch"),
                                            QStringLiteral("Dual audio groups"),
                                            QStringLiteral("Group 8"),
                                            QStringLiteral("Wide"),
                                            QStringLiteral("Dual audio group 2"),
                                            QStringLiteral("Channel mode"),
                                            QStringLiteral("Step frequency 25K")}
                             << QStringList{QStringLiteral("接收频率"), QStringLiteral("宽带")};
    QTest::newRow("Chinese") << int(Language::Choice::Chinese)
                             << QStringList{QStringLiteral("文件： （未保存）"),
                                            QStringLiteral("日期： 2026-01-02"),
                                            QStringLiteral("信道（使用中 1 个）"),
                                            QStringLiteral("接收频率"),
                                            QStringLiteral("名称"),
                                            QStringLiteral("语音开关"),
                                            QStringLiteral("双音组"),
                                            QStringLiteral("组8"),
                                            QStringLiteral("宽带"),
                                            QStringLiteral("双音组 2"),
                                            QStringLiteral("信道模式"),
                                            QStringLiteral("步进频率 25K")}
                             << QStringList{QStringLiteral("Receiving frequency"), QStringLiteral("Wide"),
                                            QStringLiteral("Dual audio group"),
                                            QStringLiteral("Channel mode")};
}

// The sheet a dealer hands over is in the program's language: its headings, the column captions and
// the list entries as the window shows them; frequencies, steps and names stay as they are.
void TestTranslations::channelSheetSpeaksTheLanguage()
{
    QFETCH(int, choice);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, otherLanguage);
    useLanguage(Language::Choice(choice));
    RadioDocument document = RadioDocument::startup();
    document.channels.setText(1, ChannelColumn::Receive, QStringLiteral("438.50000"));
    document.channels.setText(1, ChannelColumn::Bandwidth, QStringLiteral("Wide"));
    document.channels.setText(1, ChannelColumn::RxSignaling, QStringLiteral("Dual audio group 2"));
    // A name is the user's own text, even where it spells an entry.
    document.channels.setText(1, ChannelColumn::Name, QStringLiteral("Gate High"));
    // The sheet's HTML is laid out as a text document and turned into plain text. Non-breaking
    // spaces become blanks and whitespace runs are collapsed, so "双音组 2" matches however the sheet
    // spaces it.
    QTextDocument page;
    // The title "Demo" and a fixed date, which the expected "Date: 2026-01-02" line relies on.
    page.setHtml(ChannelSheet::html(document, {QStringLiteral("Demo"), {}, QDate(2026, 1, 2)}));
    const QString text = page.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    for (const QString &other : otherLanguage)
        QVERIFY2(!text.contains(other), qPrintable(other + QStringLiteral(" in ") + text));
    // A label sits in its own column: the colon it has in the window is left out, wide or not.
    QVERIFY2(!text.contains(QStringLiteral("Voice switch:")) && !text.contains(QStringLiteral("语音开关：")),
             qPrintable(text));
    // The frequency and the name come out exactly as stored, in both languages.
    for (const QString &value : {QStringLiteral("438.50000"), QStringLiteral("Gate High")})
        QVERIFY2(text.contains(value), qPrintable(value));
}

// English: the radio software's own message, as the user meets it, still begins with the original.
void TestTranslations::systemTextsKeptInEnglish()
{
    useLanguage(Language::Choice::English);
    Folder files("Secret9", "Company", {});
    PasswordForm form(files.folder);
    form.show();
    // A wrong old password makes the form report it in a message box.
    typeText(form.oldPasswordBox(), QStringLiteral("wrong"));
    // okBox answers that one box, and the box's text is recorded.
    const QList<Met> met = answerModals({okBox()}, [&] { clickNamed(&form, QStringLiteral("sureButton")); });
    QCOMPARE(met.size(), 1);
    QCOMPARE(met.first().text, QStringLiteral("密码错误! (Wrong password!)"));
}

void TestTranslations::entriesShownInTheLanguage_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    // Turns UTF-8 literals into a data row of language, stored entry and expected display.
    const auto row = [](const char *name, Language::Choice choice, const char *entry, const char *shown) {
        QTest::newRow(name) << int(choice) << QString::fromUtf8(entry) << QString::fromUtf8(shown);
    };
    const auto zh = Language::Choice::Chinese;
    row("Wide", zh, "Wide", "宽带");
    row("Narrow", zh, "Narrow", "窄带");
    row("High", zh, "High", "高");
    row("Low", zh, "Low", "低");
    row("ON", zh, "ON", "开");
    row("OFF", zh, "OFF", "关");
    row("Automatic", zh, "Automatic", "自动");
    row("Highlight", zh, "Highlight", "高亮");
    row("Channel mode", zh, "Channel mode", "信道模式");
    row("Plus", zh, "Plus", "正向");
    row("Reduction", zh, "Reduction", "负向");
    row("QT/DQT", zh, "QT/DQT", "亚音");
    row("or signaling", zh, "QT/DQT or  Receives signaling", "亚音或接收信令");
    row("and signaling", zh, "QT/DQT and Receives signaling", "亚音与接收信令");
    row("group 1", zh, "Dual audio group 1", "双音组 1");
    row("group 8", zh, "Dual audio group 8", "双音组 8");
    // The radio's codes and numbers read the same in every language.
    row("tone off", zh, "0FF", "0FF");
    row("tone", zh, "67.0HZ", "67.0HZ");
    row("code", zh, "D023N", "D023N");
    row("step", zh, "12.5K", "12.5K");
    row("timeout", zh, "30", "30");
    // A spelling that is in no list passes through unchanged.
    row("no entry", zh, "Dual audio group 9", "Dual audio group 9");
    // English: the radio software's own spellings, blanks and all.
    const auto en = Language::Choice::English;
    row("English two blanks", en, "QT/DQT or  Receives signaling", "QT/DQT or  Receives signaling");
    row("English group", en, "Dual audio group 3", "Dual audio group 3");
    row("English OFF", en, "OFF", "OFF");
    row("English zero", en, "0FF", "0FF");
}

void TestTranslations::entriesShownInTheLanguage()
{
    QFETCH(int, choice);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    useLanguage(Language::Choice(choice));
    // shownEntry translates any known entry, whichever field it comes from.
    QCOMPARE(OptionLists::shownEntry(entry), shown);
    // A list shows it so; a name or a frequency is the user's own text and never changes.
    QCOMPARE(OptionLists::shownText(OptionLists::frequencyModeField(FrequencyModeField::SilentMode), entry),
             OptionLists::silentModes().contains(entry) ? shown : entry);
    // The name column never translates, even "High" or "Wide".
    QCOMPARE(OptionLists::shownText(OptionLists::channelColumn(ChannelColumn::Name), entry), entry);
}

// A list entry in words that has no Chinese would show in English in a Chinese window; the English
// window shows each entry exactly as the list spells it.
void TestTranslations::everyWordEntryHasItsChinese()
{
    // Entries that read the same in every language: numbers with an optional K or HZ, such as
    // "12.5K" and "67.0HZ"; D, three digits 0–7 and N or I, such as "D023N"; and "0FF".
    static const QRegularExpression code(QStringLiteral("^[0-9.]+(K|HZ)?$|^D[0-7]{3}[NI]$|^0FF$"));
    for (const FieldInfo *field : listFields()) {
        // English is checked first for each field; then Chinese is installed for the rest of that
        // field's checks.
        useLanguage(Language::Choice::English);
        QCOMPARE(OptionLists::shownEntries(field->entries), field->entries);
        useLanguage(Language::Choice::Chinese);
        const QStringList shown = OptionLists::shownEntries(field->entries);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QString &entry = field->entries.at(i);
            const QString context = field->control + QLatin1Char(' ') + entry;
            // A code must come back unchanged. Every other entry must show at least one CJK
            // character.
            if (code.match(entry).hasMatch())
                QVERIFY2(shown.at(i) == entry, qPrintable(context));
            else
                QVERIFY2(hasChinese(shown.at(i)), qPrintable(context + QStringLiteral(": ") + shown.at(i)));
        }
        // Two entries of a list never read alike: the user could not tell them apart.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    }
}

void TestTranslations::gridShowsEntriesStoresThemAsTheyAre_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    using C = ChannelColumn;
    QTest::newRow("rx") << int(C::Receive) << QStringLiteral("438.50000");
    QTest::newRow("decode") << int(C::Decode) << QStringLiteral("67.0HZ");
    QTest::newRow("encode") << int(C::Encode) << QStringLiteral("0FF");
    QTest::newRow("bandwidth") << int(C::Bandwidth) << QStringLiteral("窄带");
    QTest::newRow("power") << int(C::Power) << QStringLiteral("低");
    QTest::newRow("scan") << int(C::Scan) << QStringLiteral("开");
    QTest::newRow("busy") << int(C::BusyLockout) << QStringLiteral("关");
    QTest::newRow("silent") << int(C::SilentMode) << QStringLiteral("亚音或接收信令");
    QTest::newRow("rx signaling") << int(C::RxSignaling) << QStringLiteral("双音组 3");
    QTest::newRow("tx start") << int(C::TxStartSignaling) << QStringLiteral("关");
    QTest::newRow("tx end") << int(C::TxEndSignaling) << QStringLiteral("双音组 8");
    // The name is the user's text: "High" stays English in a Chinese grid.
    QTest::newRow("name") << int(C::Name) << QStringLiteral("High");
}

// A Chinese grid shows the entries in Chinese; the document, the copied cells, the JSON and the CSV
// keep the entries as the radio software spells them, so that a paste and a spreadsheet round-trip.
void TestTranslations::gridShowsEntriesStoresThemAsTheyAre()
{
    QFETCH(int, column);
    QFETCH(QString, shown);
    useLanguage(Language::Choice::Chinese);
    const ChannelTable channels = channelOfEveryKind();
    GridFixture f(channels);
    const auto c = static_cast<ChannelColumn>(column);
    const QString stored = channels.text(1, c);
    const QModelIndex cell = f.grid.model()->index(0, column);
    // The display role shows the translated entry, and the edit role keeps the stored spelling.
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), shown);
    QCOMPARE(cell.data(Qt::EditRole).toString(), stored);
    QCOMPARE(f.table().text(1, c), stored);

    // Only this cell is selected, so the copy below takes that one cell.
    f.click(1, column);
    f.grid.copy();
    // The clipboard gets the stored spelling, ending with a newline.
    QCOMPARE(QApplication::clipboard()->text(), stored + QLatin1Char('\n'));

    RadioDocument document = RadioDocument::startup();
    document.channels = f.table();
    const QByteArray json = JsonDocument::write(document);
    const QByteArray csv = CsvDocument::write(document);
    QVERIFY(json.contains(stored.toUtf8()));
    // When translation changes the text, the translated form must appear in neither the JSON nor
    // the CSV.
    if (shown != stored)
        QVERIFY(!json.contains(shown.toUtf8()) && !csv.contains(shown.toUtf8()));
    // Each format is read back into a startup document and must give back the stored entry.
    RadioDocument fromJson = RadioDocument::startup();
    QVERIFY(JsonDocument::read(json, fromJson).ok());
    QCOMPARE(fromJson.channels.text(1, c), stored);
    RadioDocument fromCsv = RadioDocument::startup();
    QVERIFY(CsvDocument::read(csv, fromCsv).ok());
    QCOMPARE(fromCsv.channels.text(1, c), stored);
}

void TestTranslations::openListShowsAndFindsShownEntries_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    using C = ChannelColumn;
    QTest::newRow("shown") << int(C::Bandwidth) << QStringLiteral("宽带") << QStringLiteral("Wide");
    // Typing the stored spelling in lower case still finds "Wide".
    QTest::newRow("stored") << int(C::Bandwidth) << QStringLiteral("wide") << QStringLiteral("Wide");
    QTest::newRow("group") << int(C::RxSignaling) << QStringLiteral("双音组 5")
                           << QStringLiteral("Dual audio group 5");
    // The Chinese group name is found with or without the blank before its number.
    QTest::newRow("group without blank")
        << int(C::TxEndSignaling) << QStringLiteral("双音组5") << QStringLiteral("Dual audio group 5");
    QTest::newRow("off") << int(C::BusyLockout) << QStringLiteral("开") << QStringLiteral("ON");
    // A bare "100" chooses the tone entry "100.0HZ".
    QTest::newRow("tone") << int(C::Decode) << QStringLiteral("100") << QStringLiteral("100.0HZ");
}

// The open list of a cell shows its entries in Chinese; what is typed in Chinese, as an input method
// hands it over, or in English chooses the entry, and the store takes the entry itself.
void TestTranslations::openListShowsAndFindsShownEntries()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    useLanguage(Language::Choice::Chinese);
    GridFixture f(channelOfEveryKind());
    f.click(1, column);
    // Clicking the cell opens a ChoiceBox as the index widget of the current cell.
    auto *box = qobject_cast<ChoiceBox *>(f.grid.indexWidget(f.grid.currentIndex()));
    QVERIFY(box);
    const FieldInfo &field = OptionLists::channelColumn(static_cast<ChannelColumn>(column));
    // The open list's items are the column's entries in their shown form, and the line edit shows
    // the cell's stored entry the same way.
    QCOMPARE(itemsOf(box), OptionLists::shownEntries(field.entries));
    QCOMPARE(box->lineEdit()->text(),
             OptionLists::shownEntry(f.table().text(1, static_cast<ChannelColumn>(column))));

    // The typed text arrives as an input method's committed string, not as key presses.
    QInputMethodEvent commit;
    commit.setCommitString(typed);
    QCoreApplication::sendEvent(box->lineEdit(), &commit);
    QVERIFY(box->isTyping());
    // Return accepts the match, and the table receives the stored entry, not what was typed.
    GridFixture::press(Qt::Key_Return);
    QCOMPARE(f.table().text(1, static_cast<ChannelColumn>(column)), stored);
}

void TestTranslations::panelsShowEntriesStoreThemAsTheyAre_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("backlight"); // the function option's items
    QTest::addColumn<QStringList>("direction"); // the frequency mode's offset direction
    // Only the first two items of the start signaling list are compared.
    QTest::addColumn<QStringList>("signaling"); // the first two of the frequency mode's start signaling
    QTest::newRow("Chinese") << int(Language::Choice::Chinese)
                             << QStringList{QStringLiteral("关"), QStringLiteral("开"),
                                            QStringLiteral("自动")}
                             << QStringList{QStringLiteral("关"), QStringLiteral("正向"),
                                            QStringLiteral("负向")}
                             << QStringList{QStringLiteral("关"), QStringLiteral("双音组 1")};
    QTest::newRow("English") << int(Language::Choice::English)
                             << QStringList{QStringLiteral("OFF"), QStringLiteral("ON"),
                                            QStringLiteral("Automatic")}
                             << QStringList{QStringLiteral("OFF"), QStringLiteral("Plus"),
                                            QStringLiteral("Reduction")}
                             << QStringList{QStringLiteral("OFF"), QStringLiteral("Dual audio group 1")};
}

// The option page's lists show their entries in the program's language; a choice stores the entry
// itself, and the store's entry selects its item again.
void TestTranslations::panelsShowEntriesStoreThemAsTheyAre()
{
    QFETCH(int, choice);
    QFETCH(QStringList, backlight);
    QFETCH(QStringList, direction);
    QFETCH(QStringList, signaling);
    useLanguage(Language::Choice(choice));
    DocumentStore store;
    FunctionOptionPage page(&store);
    QComboBox *light = page.functionOptions()->comboBox(FunctionOption::Backlight);
    QComboBox *offset = page.frequencyMode()->comboBox(FrequencyModeField::OffsetDirection);
    QComboBox *start = page.frequencyMode()->comboBox(FrequencyModeField::TxStartSignaling);
    QCOMPARE(itemsOf(light), backlight);
    QCOMPARE(itemsOf(offset), direction);
    QCOMPARE(itemsOf(start).mid(0, 2), signaling);

    // setCurrentIndex on its own does not emit activated, the signal of a user's pick. Emitting it
    // by hand lets the page handle the pick as a user's.
    const auto pick = [](QComboBox *box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    // Index 2 is "Automatic" for the backlight and "Reduction" for the offset; index 1 of the
    // start signaling is "Dual audio group 1".
    pick(light, 2);
    pick(offset, 2);
    pick(start, 1);
    QCOMPARE(store.document().functionOptions[FunctionOption::Backlight], QStringLiteral("Automatic"));
    QCOMPARE(store.document().frequencyMode[FrequencyModeField::OffsetDirection],
             QStringLiteral("Reduction"));
    QCOMPARE(store.document().frequencyMode[FrequencyModeField::TxStartSignaling],
             QStringLiteral("Dual audio group 1"));

    // A change made in the store moves the combo box to the shown "Plus". Undoing it returns the
    // box to "Reduction", the value the earlier pick stored.
    store.setFrequencyModeField(FrequencyModeField::OffsetDirection, QStringLiteral("Plus"));
    QCOMPARE(offset->currentText(), direction.at(1));
    store.undoStack()->undo();
    QCOMPARE(offset->currentText(), direction.at(2));
}

// The differences a comparison lists show the entries as the window does; names and codes as they are.
void TestTranslations::differencesShowEntriesInTheLanguage()
{
    useLanguage(Language::Choice::Chinese);
    MainWindow window;
    RadioDocument plan = RadioDocument::startup();
    plan.channels = channelOfEveryKind();
    // The window holds the plan; the other document differs in five places.
    window.store()->replaceDocument(plan, QStringLiteral("fixture"));
    RadioDocument other = plan;
    other.channels.setText(1, ChannelColumn::Bandwidth, QStringLiteral("Wide"));
    other.channels.setText(1, ChannelColumn::RxSignaling, QStringLiteral("OFF"));
    other.channels.setText(1, ChannelColumn::Name, QStringLiteral("Low"));
    other.functionOptions[FunctionOption::Voice] = QStringLiteral("OFF");
    other.frequencyMode[FrequencyModeField::RxTone] = QStringLiteral("D023N");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.json"));
    // The other document goes to a JSON file that the window compares against.
    writeBytes(path, JsonDocument::write(other));
    QVERIFY(window.compareWithFile(path));
    QStringList lines;
    for (int i = 0; i < window.differencesList()->count(); ++i)
        lines << window.differencesList()->item(i)->text();
    // Entries appear in Chinese, while field keys, the name "High -> Low" and the code "D023N"
    // stay as they are.
    QCOMPARE(lines, (QStringList{QStringLiteral("channel 1 bandwidth: 窄带 -> 宽带"),
                                 QStringLiteral("channel 1 rx_signaling: 双音组 3 -> 关"),
                                 QStringLiteral("channel 1 name: High -> Low"),
                                 QStringLiteral("function_options.voice: 开 -> 关"),
                                 QStringLiteral("frequency_mode.rx_tone: 0FF -> D023N")}));
    // The command line's list keeps the entries: it is read by scripts as well as by people.
    QCOMPARE(DocumentDiff::compare(plan, other).first().line(),
             QStringLiteral("channel 1 bandwidth: Narrow -> Wide"));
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
    // Three actions. The third is the system choice, checked while nothing is saved; the first is
    // English, as the reopened window's check shows.
    QCOMPARE(languages->actions().size(), 3);
    QVERIFY(languages->actions().at(2)->isChecked()); // nothing chosen yet: as the system

    // Finds the action by its text without mnemonic; if two match, the last one wins. The menu is
    // opened and the action's centre clicked, so the pick takes the user's path. A failed QVERIFY
    // in the lambda leaves only the lambda.
    const auto pick = [languages](const QString &text) {
        QAction *action = nullptr;
        for (QAction *a : languages->actions()) {
            if (withoutMnemonic(a->text()) == text)
                action = a;
        }
        QVERIFY2(action, qPrintable(text));
        languages->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(languages));
        QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(action).center());
    };

    // Choosing Chinese from an English window brings one notice, named languageNotice and written
    // in Chinese.
    QList<Met> met = answerModals({okBox()}, [&] { pick(QStringLiteral("中文")); });
    QCOMPARE(namesOf(met), QStringList{QStringLiteral("languageNotice")});
    QVERIFY2(hasChinese(met.first().text), qPrintable(met.first().text));
    QCOMPARE(Language::savedChoice(), Language::Choice::Chinese);
    QCOMPARE(Language::code(Language::savedChoice()), QStringLiteral("zh_CN"));

    // Going back to English brings no notice: the window still shows English, since a pick
    // installs no translator.
    met = answerModals({}, [&] { pick(QStringLiteral("English")); });
    QVERIFY(met.isEmpty()); // the window is in English already
    QCOMPARE(Language::savedChoice(), Language::Choice::English);
    // The choice is saved under ui/language as the code "en".
    QCOMPARE(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("en"));

    // A new window reads the saved choice and checks the English action.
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
    // Each topic must appear in the guide's text, the command-line program's name among them.
    for (const QString &topic : {heading, virtualRadio, fleet, QStringLiteral("radioprog-cli")})
        QVERIFY2(text.contains(topic), qPrintable(topic));
    int pictures = 0;
    // Walks every fragment of every block. Each image must load from the browser's resources, and
    // there are exactly seven.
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
    QCOMPARE(pictures, 7);
}

void TestTranslations::cliFollowsTheSystem_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unknownVerb");
    QTest::addColumn<QString>("notADataFile");
    QTest::addColumn<QString>("titleWithoutText");
    // The Chinese errors end without an English meaning: the content error is followed directly by
    // its newline.
    QTest::addColumn<QString>("wide"); // the entry Wide as show prints it
    const QString english = QStringLiteral("unknown verb 'frobnicate'");
    const QString chinese = QStringLiteral("未知的命令 'frobnicate'");
    const QString contentEnglish = QStringLiteral("文件内容出错! (The file content is wrong!)");
    const QString contentChinese = QStringLiteral("文件内容出错!\n");
    const QString titleEnglish =
        QStringLiteral("radioprog-cli: --title needs a text\nUsage: radioprog-cli print");
    const QString titleChinese =
        QStringLiteral("radioprog-cli: --title 需要一段文字\n用法：radioprog-cli print");
    const QString wideEnglish = QStringLiteral("Wide");
    const QString wideChinese = QStringLiteral("宽带");
    QTest::newRow("English") << QStringLiteral("en_US.UTF-8") << QString() << english << contentEnglish
                             << titleEnglish << wideEnglish;
    QTest::newRow("Chinese") << QStringLiteral("zh_CN.UTF-8") << QString() << chinese << contentChinese
                             << titleChinese << wideChinese;
    // LANGUAGE comes before LANG: zh_CN in LANGUAGE gives Chinese although LANG is English.
    QTest::newRow("LANGUAGE first") << QStringLiteral("en_US.UTF-8") << QStringLiteral("zh_CN:en") << chinese
                                    << contentChinese << titleChinese << wideChinese;
    // A system language that is neither one gives English, and so does the C locale.
    QTest::newRow("neither: English") << QStringLiteral("de_DE.UTF-8") << QString() << english
                                      << contentEnglish << titleEnglish << wideEnglish;
    QTest::newRow("C locale") << QStringLiteral("C") << QString() << english << contentEnglish << titleEnglish
                              << wideEnglish;
}

void TestTranslations::cliFollowsTheSystem()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, unknownVerb);
    QFETCH(QString, notADataFile);
    QFETCH(QString, titleWithoutText);
    QFETCH(QString, wide);
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("garbage.dat"));
    writeBytes(garbage, "not a data file");

    // The four locale variables are removed first, so only the row's LANG and LANGUAGE can decide.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    // Each run gets the temporary folder as its home.
    env.insert(QStringLiteral("HOME"), dir.path());
    QString shown; // what the last run printed
    // Returns standard error and keeps standard output in shown. After 60 s without an exit it
    // returns an empty string and leaves shown as it was.
    const auto run = [&](const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(RADIOPROG_CLI_PATH), arguments);
        if (!process.waitForFinished(60000))
            return QString();
        shown = QString::fromUtf8(process.readAllStandardOutput());
        return QString::fromUtf8(process.readAllStandardError());
    };
    const QString verbError = run({QStringLiteral("frobnicate")});
    QVERIFY2(verbError.contains(unknownVerb), qPrintable(verbError));
    // A file that is not data gives the radio software's content error.
    const QString fileError = run({QStringLiteral("show"), garbage});
    QVERIFY2(fileError.contains(notADataFile), qPrintable(fileError));
    // The sheet's verb, which starts with fonts and no display.
    const QString titleError = run({QStringLiteral("print"), garbage,
                                    dir.filePath(QStringLiteral("sheet.html")), QStringLiteral("--title")});
    QVERIFY2(titleError.contains(titleWithoutText), qPrintable(titleError));

    // show is read by people: its entries in their language, a name as it is.
    RadioDocument plan = RadioDocument::startup();
    plan.channels = channelOfEveryKind();
    plan.channels.setText(1, ChannelColumn::Bandwidth, QStringLiteral("Wide"));
    const QString planPath = dir.filePath(QStringLiteral("plan.json"));
    writeBytes(planPath, JsonDocument::write(plan));
    // The plan reads without errors, so standard error stays empty.
    QVERIFY(run({QStringLiteral("show"), planPath}).isEmpty());
    // The shown entry stands between two-space gaps as a column value, and the name "High" ends
    // its line unchanged.
    QVERIFY2(shown.contains(QStringLiteral("  ") + wide + QStringLiteral("  ")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("  High\n")), qPrintable(shown));
    // "Wide" appears in the output only when the English spelling is expected, so a Chinese run
    // prints none.
    QCOMPARE(shown.contains(QStringLiteral("Wide")), wide == QStringLiteral("Wide"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
