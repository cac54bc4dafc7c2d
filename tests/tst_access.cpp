// The image folder and the windows around the login: where the folder lives, what a first start and
// a damaged folder give, the password compare, changing the password, the company name and the login
// picture, and writes that fail without losing the old file.
#include "access/imagefolder.h"
#include "access/passwordform.h"
#include "access/remarksform.h"
#include "accessfixtures.h"
#include "editor/windowfit.h"
#include "files/atomicfile.h"
#include "filesizelimit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScreen>
#include <memory>
#include <sys/stat.h>

using namespace AccessFixtures;

namespace {

// Title expected on the program's message boxes; it is compared whole, so it must change here
// whenever the program's wording does.
const QString kHint = QStringLiteral("提示");
// Text of the box a refused login shows; passwordChange expects it as well, but there under
// appTitle() as title rather than kHint.
const QString kWrongPassword = QStringLiteral("密码错误!");
// Text shown when a new password or a company name is left empty.
const QString kMustNotBeEmpty = QStringLiteral("不能为空");
// The same password twice: kSecret is what a password file holds and kSecretText what is typed, so
// a test can write one, type the other, and expect them to match.
const QByteArray kSecret = QByteArrayLiteral("Secret9");
const QString kSecretText = QStringLiteral("Secret9");

// "title|text" of each message box met, for comparing with a table column.
QStringList messagesOf(const QList<Met> &met)
{
    // Forms, file dialogs and any other modal windows are dropped, so the list holds only message
    // boxes, in the order they appeared.
    QStringList messages;
    for (const Met &m : met) {
        if (m.name == QStringLiteral("QMessageBox"))
            messages << m.title + QLatin1Char('|') + m.text;
    }
    return messages;
}

QStringList filesIn(const QString &path)
{
    // Hidden and system entries are listed too, so a leftover temporary file with a dot name would
    // also make the listing differ; sorting by name lets it be compared with a fixed list.
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The permission bits of path for owner, group and others, as "0600".
QString modeOf(const QString &path)
{
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    // The order matters: owner, group, others, each as read, write, execute, running from the
    // highest bit of the octal mode down to the lowest.
    const QFileDevice::Permission bits[] = {
        QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
        QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
        QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther};
    int mode = 0;
    // Each flag shifts in as one bit. With owner read and write only, the nine bits are 110 000
    // 000, which is 384, or 600 in octal.
    for (const QFileDevice::Permission bit : bits)
        mode = (mode << 1) | (permissions.testFlag(bit) ? 1 : 0);
    // Printed in base 8, padded to three digits, with a leading "0": 384 becomes "0600", and no
    // permissions at all give "0000".
    return QStringLiteral("0%1").arg(mode, 3, 8, QLatin1Char('0'));
}

// What may stand at a file's name instead of a file that can be read; a marker in a table column
// that otherwise holds the file's bytes.
const QByteArray kPipe = QByteArrayLiteral("<pipe>");
// The markers are compared with the bytes column by value; plantUnreadable makes the real thing,
// and the marker itself is never written to a file.
const QByteArray kHuge = QByteArrayLiteral("<huge>");

// Puts at path something that is there but cannot be read as a file: "pipe", "folder", "huge" (a
// sparse file of a gigabyte), "link loop" or "no permission". False when it cannot be made here.
bool plantUnreadable(const QString &path, const QString &kind)
{
    // Each kind returns at once. Any kind not handled before the file is opened ("huge", "no
    // permission" or an unknown word) starts as an ordinary file opened for writing.
    if (kind == QStringLiteral("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QStringLiteral("folder"))
        return QDir().mkdir(path);
    // A symbolic link to its own name, so following it never ends and opening it fails.
    if (kind == QStringLiteral("link loop"))
        return QFile::link(path, path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An empty file grown to 1 << 30 = 1073741824 bytes without any of them being written.
    if (kind == QStringLiteral("huge"))
        return file.resize(qint64(1) << 30);
    // Every kind other than "huge" ends here and is handled as "no permission": the file gets some
    // content, then only the owner's write bit is left.
    file.write("Secret9");
    file.close();
    // Root reads it all the same: the case cannot be made for it.
    return file.setPermissions(QFileDevice::WriteOwner) && !QFileInfo(path).isReadable();
}

// What stands at path, without following a link: "file <bytes>", "link", "folder", "pipe", ...
QString whatIsAt(const QString &path)
{
    const QFileInfo info(path);
    // The link check comes first because QFileInfo's other checks follow the link: a link to a
    // folder would read as "folder", and a broken or looping link as "nothing".
    if (info.isSymLink())
        return QStringLiteral("link");
    if (info.isDir())
        return QStringLiteral("folder");
    if (info.isFile())
        return QStringLiteral("file of %1 bytes").arg(info.size());
    // Anything else that exists, such as a pipe, is "something else". The tests only compare one
    // call with another, so what matters is that the answer stays the same.
    return info.exists() ? QStringLiteral("something else") : QStringLiteral("nothing");
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { prepareAccessTests(); }

    void folderLocation_data()
    {
        QTest::addColumn<QString>("beside"); // what stands at <program folder>/image
        QTest::addColumn<QString>("system"); // what stands at the system preset folder
        QTest::addColumn<bool>("usesBeside");
        QTest::addColumn<QString>("preset"); // which folder seeds the one in the data folder
        const QString none;
        const QString folder = QStringLiteral("folder");
        const QString nothing = QStringLiteral("nothing");
        // A writable folder beside the program is used as it is, and no preset is named, whether
        // or not the system preset exists.
        QTest::newRow("a folder: portable install") << folder << nothing << true << none;
        QTest::newRow("a folder wins over the system preset") << folder << folder << true << none;
        QTest::newRow("nothing: the data folder") << nothing << nothing << false << none;
        // A file called image beside the program is not a folder, so the data folder is used, with
        // no preset.
        QTest::newRow("a file of that name") << QStringLiteral("file") << nothing << false << none;
        // A folder beside the program that cannot be written is not used, but it still seeds the
        // data folder, and it is preferred over an existing system preset.
        QTest::newRow("a folder that cannot be written: a preset")
            << QStringLiteral("read-only folder") << folder << false << QStringLiteral("beside");
        // With nothing beside the program, the system preset seeds the data folder.
        QTest::newRow("packaged: the system preset")
            << nothing << folder << false << QStringLiteral("system");
        // A file at the system preset's path is neither used nor named as a preset.
        QTest::newRow("a file at the system preset") << nothing << QStringLiteral("file") << false << none;
    }
    void folderLocation()
    {
        QFETCH(QString, beside);
        QFETCH(QString, system);
        QFETCH(bool, usesBeside);
        QFETCH(QString, preset);
        // Everything lives under one temporary folder that is removed with root. "program", "data"
        // and "etc/radioprog/image" stand for the install folder, the user's data folder and the
        // system preset.
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("program"));
        const QString data = root.filePath(QStringLiteral("data"));
        const QString image = program + QStringLiteral("/image");
        const QString systemImage = root.filePath(QStringLiteral("etc/radioprog/image"));
        QDir().mkpath(program);
        QDir().mkpath(root.filePath(QStringLiteral("etc/radioprog")));
        // "file" writes a plain file and "nothing" leaves the path absent; every other word,
        // "read-only folder" included, makes a folder.
        const auto place = [](const QString &what, const QString &path) {
            if (what == QStringLiteral("file"))
                writeBytes(path, "not a folder");
            else if (what != QStringLiteral("nothing"))
                QDir().mkpath(path);
        };
        place(beside, image);
        place(system, systemImage);
        // Only the owner's read and search bits are kept. If the folder can still be written after
        // that, the user ignores permissions and the row cannot be tested.
        if (beside == QStringLiteral("read-only folder")) {
            QFile::setPermissions(image, QFile::ReadOwner | QFile::ExeOwner);
            if (QFileInfo(image).isWritable())
                QSKIP("this user may write anywhere (root)");
        }
        // locate takes the program folder, the data folder and the system preset path; the test
        // checks both the folder chosen and the preset it names.
        const ImageFolder chosen = ImageFolder::locate(program, data, systemImage);
        // Both sides go through cleanPath so that stray separators in what locate returns do not
        // count; the data folder always has "/image" appended.
        QCOMPARE(QDir::cleanPath(chosen.path()), usesBeside ? image : data + QStringLiteral("/image"));
        // "beside" and "system" name the expected preset path; any other value means no preset, an
        // empty path.
        const QString expectedPreset = preset == QStringLiteral("beside")   ? image
                                       : preset == QStringLiteral("system") ? systemImage
                                                                            : QString();
        QCOMPARE(QDir::cleanPath(chosen.presetPath()), expectedPreset);
    }

    // A packaged install: the dealer's files in the system folder become the user's on the first
    // start, and the user's own changes are never overwritten by them afterwards.
    void systemPresetSeedsTheUsersFolder()
    {
        QTemporaryDir root;
        const QString systemImage = root.filePath(QStringLiteral("etc/radioprog/image"));
        // The system folder gets only a password file 1.txt and a company name file 2.txt. The
        // program folder has no image folder, so locate falls back to the data folder seeded from
        // the system preset.
        QDir().mkpath(systemImage);
        writeBytes(systemImage + QStringLiteral("/1.txt"), "dealer99");
        writeBytes(systemImage + QStringLiteral("/2.txt"), "Acme Radio");
        const QString program = root.filePath(QStringLiteral("usr/bin"));
        QDir().mkpath(program);
        ImageFolder folder = ImageFolder::locate(
            program, root.filePath(QStringLiteral("home/.local/share/radioprog")), systemImage);
        // The first prepare copies the preset and reports seeded, with no error.
        const ImageFolder::Preparation first = folder.prepare();
        QVERIFY(first.seeded);
        QCOMPARE(first.status.error, QString());
        QCOMPARE(fileBytes(folder.passwordFile()), QByteArrayLiteral("dealer99"));
        QCOMPARE(fileBytes(folder.companyNameFile()), QByteArrayLiteral("Acme Radio"));

        // After the user changes the name, a second prepare does not seed again: the user's name
        // stays, and the system preset keeps its own text.
        QCOMPARE(folder.setCompanyName(QStringLiteral("My shop")).error, QString());
        QVERIFY(!folder.prepare().seeded);
        QCOMPARE(fileBytes(folder.companyNameFile()), QByteArrayLiteral("My shop"));
        QCOMPARE(fileBytes(systemImage + QStringLiteral("/2.txt")), QByteArrayLiteral("Acme Radio"));
    }

    void firstStartSeedsTheFolder()
    {
        QTemporaryDir root;
        // With no preset path, the folder is seeded with the program's own defaults.
        ImageFolder folder(root.filePath(QStringLiteral("data/radioprog/image")));
        const ImageFolder::Preparation first = folder.prepare();
        QVERIFY(first.seeded);
        // A first start seeds the default password; that does not count as restoring a lost one.
        QVERIFY(!first.passwordRestored);
        QCOMPARE(first.status.error, QString());
        QCOMPARE(fileBytes(folder.passwordFile()), QByteArrayLiteral("123456"));
        QCOMPARE(fileBytes(folder.companyNameFile()), appTitle().toLatin1());
        QVERIFY(fileBytes(folder.pictureFile()).startsWith("\xFF\xD8\xFF")); // a JPEG, as its name says
        // 360 by 240 is the size of the picture the program makes when it has none given.
        QCOMPARE(folder.picture().size(), QSize(360, 240));
        // The password is the user's alone, and so is the folder this program made for it.
        QCOMPARE(modeOf(folder.path()), QStringLiteral("0700"));
        QCOMPARE(modeOf(folder.passwordFile()), QStringLiteral("0600"));

        // What the user changed afterwards survives the next start.
        writeBytes(folder.companyNameFile(), "Acme Radio");
        const ImageFolder::Preparation second = folder.prepare();
        QVERIFY(!second.seeded);
        QVERIFY(!second.passwordRestored);
        QCOMPARE(fileBytes(folder.companyNameFile()), QByteArrayLiteral("Acme Radio"));

        // The documented default password opens the program.
        AccessController access(folder);
        // Logs in with the default password; the caption then shows the name the user wrote, not
        // appTitle().
        MainWindow *main = startAndLogin(access, QStringLiteral("123456"));
        QVERIFY(main);
        QCOMPARE(shownTitle(main), QStringLiteral("Acme Radio"));
    }

    void damagedFolderNeverEndsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("companyName");
        QTest::addColumn<QByteArray>("picture");
        // True when start must put the default password back and tell the user in one OK box.
        QTest::addColumn<bool>("restored");
        // The caption expected on both the login window and the main window.
        QTest::addColumn<QString>("caption");
        // Whether the login window's label holds a picture at all.
        QTest::addColumn<bool>("pictureShown");
        QTest::addColumn<QString>("loginWith");
        // A null QByteArray stands for a missing file, and QByteArray("") for one that is there
        // but empty; each file gets a row of each kind.
        const QByteArray missing;
        const QByteArray jpeg = pictureBytes(QSize(90, 60), "JPG");
        const QString acme = QStringLiteral("Acme Radio");
        const QString byDefault = QStringLiteral("123456");
        // Nothing is damaged: no message appears, and the stored password opens.
        QTest::newRow("intact") << kSecret << acme.toLatin1() << jpeg << false << acme << true << kSecretText;
        // A missing or empty password file is rewritten as 123456 with a message, and from then on
        // only the default opens.
        QTest::newRow("password missing")
            << missing << acme.toLatin1() << jpeg << true << acme << true << byDefault;
        QTest::newRow("password empty")
            << QByteArray("") << acme.toLatin1() << jpeg << true << acme << true << byDefault;
        // A missing, empty or oversized company name falls back to appTitle() as the caption; the
        // password file is left untouched.
        QTest::newRow("company name missing")
            << kSecret << missing << jpeg << false << appTitle() << true << kSecretText;
        QTest::newRow("company name empty")
            << kSecret << QByteArray("") << jpeg << false << appTitle() << true << kSecretText;
        // With no usable picture the label's pixmap is null. A PNG stored under the .jpg name is
        // still shown, so the picture is recognised by its content, not its name.
        QTest::newRow("picture missing")
            << kSecret << acme.toLatin1() << missing << false << acme << false << kSecretText;
        QTest::newRow("picture is text") << kSecret << acme.toLatin1() << QByteArray("not a picture") << false
                                         << acme << false << kSecretText;
        QTest::newRow("picture is a PNG called 1.jpg")
            << kSecret << acme.toLatin1() << pictureBytes(QSize(90, 60), "PNG") << false << acme << true
            << kSecretText;
        // An empty folder combines the password restore with both fallbacks.
        QTest::newRow("empty folder")
            << missing << missing << missing << true << appTitle() << false << byDefault;
        // 200 * 1024 = 204800 bytes of 'A', far more than any caption takes.
        QTest::newRow("company name far too long for one")
            << kSecret << QByteArray(200 * 1024, 'A') << jpeg << false << appTitle() << true << kSecretText;
    }
    void damagedFolderNeverEndsTheProgram()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, companyName);
        QFETCH(QByteArray, picture);
        QFETCH(bool, restored);
        QFETCH(QString, caption);
        QFETCH(bool, pictureShown);
        QFETCH(QString, loginWith);
        Folder f(password, companyName, picture);
        AccessController access(f.folder);
        // An OK answer is scripted only when a restore message is expected; any other modal window
        // would then appear in met and fail the name check below.
        const QList<Met> met =
            answerModals(restored ? QList<Answer>{okBox()} : QList<Answer>{}, [&] { access.start(); });
        if (restored) {
            QCOMPARE(namesOf(met), QStringList{QStringLiteral("QMessageBox")});
            QCOMPARE(met[0].title, kHint);
            // The message names the password file by its native path and gives the new password,
            // and the file then holds those six digits.
            QVERIFY2(met[0].text.contains(QDir::toNativeSeparators(f.folder.passwordFile())),
                     qPrintable(met[0].text));
            QVERIFY2(met[0].text.contains(QStringLiteral("123456")), qPrintable(met[0].text));
            QCOMPARE(fileBytes(f.folder.passwordFile()), QByteArrayLiteral("123456"));
        } else {
            QCOMPARE(namesOf(met), QStringList());
            // Without a restore, the password file keeps exactly the bytes the row gave it.
            QCOMPARE(fileBytes(f.folder.passwordFile()), password);
        }
        LoginWindow *login = access.loginWindow();
        QVERIFY(login && login->isVisible());
        QCOMPARE(shownTitle(login), caption);
        // A shown picture must keep its stored size of 90 by 60, so it is not scaled up to the
        // label.
        QCOMPARE(!login->pictureLabel()->pixmap().isNull(), pictureShown);
        if (pictureShown)
            QCOMPARE(login->pictureLabel()->pixmap().size(), QSize(90, 60));
        // After logging in with the row's password, the main window must carry the same caption as
        // the login window.
        typeLogin(login, loginWith);
        QVERIFY(access.mainWindow());
        QCOMPARE(shownTitle(access.mainWindow()), caption);
    }

    // A dealer's read-only preset folder stands in for the public defaults: it seeds a new data
    // folder and fills in what is missing later, but never overrides the user's own files, and a
    // preset password that cannot be read is never swapped for the default.
    void presetFolder_data()
    {
        QTest::addColumn<bool>("firstStart");        // the data folder does not exist yet
        QTest::addColumn<QByteArray>("ownPassword"); // the data folder's files (null: missing)
        QTest::addColumn<QByteArray>("ownName");
        QTest::addColumn<QByteArray>("presetPassword"); // the preset's files (null: missing)
        QTest::addColumn<QByteArray>("presetName");
        QTest::addColumn<QByteArray>("presetPicture");
        QTest::addColumn<QByteArray>("storedPassword"); // the data folder's password file afterwards
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("notice"); // held by the start-up message; "" for none
        QTest::addColumn<QString>("login");  // the password that opens; "" for none
        // Null, meaning the file is missing, in every column that takes file contents.
        const QByteArray none;
        const QByteArray dealer("Dealer42");
        const QByteArray dealerCo("Dealer Co");
        const QByteArray photo = pictureBytes(QSize(90, 60), "JPG");
        // The size of the program's own picture, used when the preset offers nothing that reads as
        // one.
        const QSize drawn(360, 240);
        const QSize preset(90, 60);
        // A first start copies all three of the dealer's files, and the dealer's password opens.
        QTest::newRow("first start: the dealer's three files")
            << true << none << none << dealer << dealerCo << photo << dealer << QStringLiteral("Dealer Co")
            << preset << QString() << QStringLiteral("Dealer42");
        // Only the preset password comes from the preset; the name falls back to appTitle() and
        // the picture to the drawn one.
        QTest::newRow("first start: a preset password alone")
            << true << none << none << dealer << none << none << dealer << appTitle() << drawn << QString()
            << QStringLiteral("Dealer42");
        // An empty preset password is not taken: 123456 is stored instead, with no message, and
        // the preset's text "picture" gives way to the drawn one.
        QTest::newRow("first start: empty preset password, text as picture")
            << true << none << none << QByteArray("") << dealerCo << QByteArray("no picture")
            << QByteArray("123456") << QStringLiteral("Dealer Co") << drawn << QString()
            << QStringLiteral("123456");
        // A preset password that is a pipe leaves no password file at all and a message that
        // contains "cannot be checked"; no password opens, not even the default.
        QTest::newRow("first start: preset password is a pipe")
            << true << none << none << kPipe << dealerCo << none << none << QStringLiteral("Dealer Co")
            << drawn << QStringLiteral("cannot be checked") << QString();
        // On a later start the data folder's own password and name win, while the picture, which
        // the data folder lacks, still comes from the preset.
        QTest::newRow("later start: the user's own files win")
            << false << QByteArray("Mine1") << QByteArray("My Co") << dealer << dealerCo << photo
            << QByteArray("Mine1") << QStringLiteral("My Co") << preset << QString()
            << QStringLiteral("Mine1");
        // A lost password comes back from the preset, with a message that contains "the one preset
        // in". With no picture anywhere the pixmap is null, and a null pixmap reports 0 by 0.
        QTest::newRow("later start: a lost password comes back from the preset")
            << false << none << QByteArray("My Co") << dealer << dealerCo << none << dealer
            << QStringLiteral("My Co") << QSize(0, 0) << QStringLiteral("the one preset in")
            << QStringLiteral("Dealer42");
    }
    void presetFolder()
    {
        QFETCH(bool, firstStart);
        QFETCH(QByteArray, ownPassword);
        QFETCH(QByteArray, ownName);
        QFETCH(QByteArray, presetPassword);
        QFETCH(QByteArray, presetName);
        QFETCH(QByteArray, presetPicture);
        QFETCH(QByteArray, storedPassword);
        QFETCH(QString, caption);
        QFETCH(QSize, picture);
        QFETCH(QString, notice);
        QFETCH(QString, login);
        QTemporaryDir root;
        // The preset sits under program/image and the data folder under data/image; the data
        // folder is not created here, so first-start rows begin without it.
        const QString presetPath = root.filePath(QStringLiteral("program/image"));
        QVERIFY(QDir().mkpath(presetPath));
        ImageFolder folder(root.filePath(QStringLiteral("data/image")), presetPath);
        const QString presetPasswordFile = QDir(presetPath).filePath(QStringLiteral("1.txt"));
        // The pipe marker plants a real fifo; any other non-null value is written as the file's
        // bytes.
        if (presetPassword == kPipe)
            QVERIFY(plantUnreadable(presetPasswordFile, QStringLiteral("pipe")));
        else if (!presetPassword.isNull())
            writeBytes(presetPasswordFile, presetPassword);
        if (!presetName.isNull())
            writeBytes(QDir(presetPath).filePath(QStringLiteral("2.txt")), presetName);
        if (!presetPicture.isNull())
            writeBytes(QDir(presetPath).filePath(QStringLiteral("1.jpg")), presetPicture);
        // Installed where the user may not write; writable again at the end, so that it can go.
        QVERIFY(QFile::setPermissions(presetPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The guard runs when the function returns, after a failed check too, so that
        // QTemporaryDir can delete what lies inside the read-only folder.
        const auto writableAgain = qScopeGuard([&] {
            QFile::setPermissions(presetPath,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        // A later start gets an existing data folder holding whichever of the user's own files the
        // row gives.
        if (!firstStart) {
            QVERIFY(QDir().mkpath(folder.path()));
            if (!ownPassword.isNull())
                writeBytes(folder.passwordFile(), ownPassword);
            if (!ownName.isNull())
                writeBytes(folder.companyNameFile(), ownName);
        }
        // Taken before the start, to prove afterwards that nothing was added to or removed from
        // the read-only preset.
        const QStringList presetBefore = filesIn(presetPath);

        AccessController access(folder);
        const QList<Met> met = answerModals(notice.isEmpty() ? QList<Answer>{} : QList<Answer>{okBox()},
                                            [&] { access.start(); });
        if (notice.isEmpty()) {
            QCOMPARE(namesOf(met), QStringList());
        } else {
            QCOMPARE(namesOf(met), QStringList{QStringLiteral("QMessageBox")});
            QVERIFY2(met[0].text.contains(notice), qPrintable(met[0].text));
        }
        QCOMPARE(fileBytes(folder.passwordFile()), storedPassword);
        // Existence is checked as well as bytes: a null expected password means no file at all,
        // not an empty one.
        QCOMPARE(QFileInfo::exists(folder.passwordFile()), !storedPassword.isNull());
        QCOMPARE(filesIn(presetPath), presetBefore); // read, never written
        LoginWindow *window = access.loginWindow();
        QCOMPARE(shownTitle(window), caption);
        QCOMPARE(window->pictureLabel()->pixmap().size(), picture);

        // The public default opens nothing that a preset or the user has set.
        if (login != QStringLiteral("123456")) {
            // Typing the default raises exactly one message box and opens no main window.
            const QList<Met> refused =
                answerModals({okBox()}, [&] { typeLogin(window, QStringLiteral("123456")); });
            QCOMPARE(namesOf(refused), QStringList{QStringLiteral("QMessageBox")});
            QVERIFY(!access.mainWindow());
        }
        // An empty login column means no password opens, so the login step is skipped.
        if (!login.isEmpty()) {
            typeLogin(window, login);
            QVERIFY(access.mainWindow());
            QCOMPARE(shownTitle(access.mainWindow()), caption);
        }
    }

    // The login window opens whole and centred on its screen with the window manager's frame
    // allowed for, already before it is shown: a start-up message is centred over it.
    void loginWindowOpensCentredWithItsFrame()
    {
        QTemporaryDir root;
        // An empty preset path: there is no preset folder at all.
        ImageFolder folder(root.filePath(QStringLiteral("image")), QString());
        AccessController access(folder);
        // No modal window is expected during start, so the window's position is checked with no
        // message box in the way.
        QCOMPARE(namesOf(answerModals({}, [&] { access.start(); })), QStringList());
        LoginWindow *window = access.loginWindow();
        QVERIFY(window);
        const QRect available = window->screen()->availableGeometry();
        // kWindowFrameAllowance adds what the frame takes to the window's size, so it is the
        // framed rectangle, not the bare window, that must fit inside the available area.
        const QRect framed(window->pos(), window->size() + kWindowFrameAllowance);
        QVERIFY(available.contains(framed));
        // One pixel of slack on each axis allows for halving an odd size: with a framed width of
        // 801 inside 1920, the two centres cannot coincide exactly.
        QVERIFY(qAbs(framed.center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(framed.center().y() - available.center().y()) <= 1);
    }

    // An emptied name or picture is filled in from the preset at the next start; one the user
    // has is kept as it is.
    void emptiedFilesComeBackFromThePreset_data()
    {
        QTest::addColumn<QByteArray>("own"); // the data folder's name and picture before
        QTest::addColumn<bool>("fromPreset");
        QTest::newRow("emptied") << QByteArray("") << true;
        QTest::newRow("the user's own") << QByteArray("Mine") << false;
    }
    void emptiedFilesComeBackFromThePreset()
    {
        QFETCH(QByteArray, own);
        QFETCH(bool, fromPreset);
        QTemporaryDir root;
        const QString presetPath = root.filePath(QStringLiteral("program/image"));
        QVERIFY(QDir().mkpath(presetPath));
        ImageFolder folder(root.filePath(QStringLiteral("data/image")), presetPath);
        // The preset has a name and a picture but no password, so only those two can be refilled.
        const QByteArray photo = pictureBytes(QSize(90, 60), "JPG");
        writeBytes(QDir(presetPath).filePath(QStringLiteral("2.txt")), QByteArray("Dealer Co"));
        writeBytes(QDir(presetPath).filePath(QStringLiteral("1.jpg")), photo);
        QVERIFY(QDir().mkpath(folder.path()));
        // The user's password is set and stays the same, so only the name and the picture vary.
        writeBytes(folder.passwordFile(), QByteArray("Mine1"));
        writeBytes(folder.companyNameFile(), own);
        // The same bytes go into the picture file. "Mine" is not a picture, yet a non-empty file
        // is kept as it stands.
        writeBytes(folder.pictureFile(), own);
        const ImageFolder::Preparation prepared = folder.prepare();
        QCOMPARE(prepared.status.error, QString());
        // An empty name and picture are refilled from the preset's 2.txt and 1.jpg; non-empty ones
        // keep their bytes.
        QCOMPARE(fileBytes(folder.companyNameFile()), fromPreset ? QByteArray("Dealer Co") : own);
        QCOMPARE(fileBytes(folder.pictureFile()), fromPreset ? photo : own);
    }

    // A password file that is there but cannot be read is the user's still: start-up says so and
    // leaves it alone, and nothing logs in, the default least of all. Deleting it is the way out.
    void unreadablePasswordIsNeverReset_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // a part of the message
        QTest::newRow("a pipe") << QStringLiteral("pipe") << QStringLiteral("pipe");
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("folder");
        // A sparse gigabyte; the message is expected to say it is too large.
        QTest::newRow("a gigabyte") << QStringLiteral("huge") << QStringLiteral("too large");
        QTest::newRow("a link to itself") << QStringLiteral("link loop") << QStringLiteral("symbolic links");
        // "ermission denied" leaves off the first letter, so the text matches whether that letter
        // is upper or lower case.
        QTest::newRow("no permission")
            << QStringLiteral("no permission") << QStringLiteral("ermission denied");
    }
    void unreadablePasswordIsNeverReset()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // A null password leaves the file's name free for plantUnreadable.
        Folder f({}, "Acme Radio", {});
        const QString file = f.folder.passwordFile();
        // Skipped when the case cannot be made; for "no permission" that means a user who may read
        // any file.
        if (!plantUnreadable(file, kind))
            QSKIP("this user may read any file (root)");
        // Recorded so it can be shown that neither the start nor any later step replaced or
        // removed what stands there.
        const QString planted = whatIsAt(file);

        AccessController access(f.folder);
        QList<Met> met = answerModals({okBox()}, [&] { access.start(); });
        QCOMPARE(namesOf(met), QStringList{QStringLiteral("QMessageBox")});
        const QString message = met[0].text;
        QCOMPARE(met[0].title, kHint);
        QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        // The message must also say that nobody can log in.
        QVERIFY2(message.contains(QStringLiteral("nobody can log in")), qPrintable(message));
        QCOMPARE(whatIsAt(file), planted);

        // The default opens nothing; the refusal says why, not that the password was wrong.
        LoginWindow *login = access.loginWindow();
        // The refusal repeats the start-up message word for word under kHint, instead of the
        // wrong-password text.
        met = answerModals({okBox()}, [&] { typeLogin(login, QStringLiteral("123456")); });
        QCOMPARE(messagesOf(met), QStringList{kHint + QLatin1Char('|') + message});
        QVERIFY(!access.mainWindow());
        // The typed password is cleared after the refusal.
        QCOMPARE(login->passwordBox()->text(), QString());

        // Nor can the password be changed over it.
        PasswordForm form(f.folder);
        form.show();
        met = answerModals({okBox()}, [&] {
            typeText(form.oldPasswordBox(), QStringLiteral("123456"));
            typeText(form.newPasswordBox(), QStringLiteral("mine"));
            click(form.sureButton());
        });
        QCOMPARE(messagesOf(met), QStringList{kHint + QLatin1Char('|') + message});
        // The form stays open after the message.
        QVERIFY(form.isVisible());
        QCOMPARE(whatIsAt(file), planted);

        // Deleted, it is set afresh at the next start, as a lost one is.
        QVERIFY(kind == QStringLiteral("folder") ? QDir(file).removeRecursively() : QFile::remove(file));
        AccessController restarted(f.folder);
        // A fresh controller on the same folder: exactly one message, and then the default logs
        // in.
        met = answerModals({okBox()}, [&] { restarted.start(); });
        QVERIFY2(met.size() == 1 && met[0].text.contains(QStringLiteral("The password is the default again")),
                 qPrintable(messagesOf(met).join(QLatin1Char('\n'))));
        typeLogin(restarted.loginWindow(), QStringLiteral("123456"));
        QVERIFY(restarted.mainWindow());
    }

    // Whatever a start cannot read is told at once, a paragraph each; the way out of an unreadable
    // password names the password that waits behind it, the preset's when there is one.
    void unreadableFilesAreToldTogether()
    {
        QTemporaryDir root;
        const QString presetPath = root.filePath(QStringLiteral("program/image"));
        QVERIFY(QDir().mkpath(presetPath));
        // The preset's password can be read, but its name file is planted as a folder.
        writeBytes(QDir(presetPath).filePath(QStringLiteral("1.txt")), "Dealer42");
        const QString presetName = QDir(presetPath).filePath(QStringLiteral("2.txt"));
        QVERIFY(plantUnreadable(presetName, QStringLiteral("folder")));
        ImageFolder folder(root.filePath(QStringLiteral("data/image")), presetPath);
        QVERIFY(QDir().mkpath(folder.path()));
        // The data folder's password file is a folder too, so prepare meets two files it cannot
        // read.
        QVERIFY(plantUnreadable(folder.passwordFile(), QStringLiteral("folder")));

        const ImageFolder::Preparation prepared = folder.prepare();
        // The messages are joined with a blank line between them: first the data folder's
        // password, then the preset's name.
        const QStringList paragraphs = prepared.status.error.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 2);
        // The way out of the first problem uses the preset password, because the preset holds one
        // that can be read.
        QVERIFY2(paragraphs[0].endsWith(QStringLiteral("start over with the preset password.")),
                 qPrintable(paragraphs[0]));
        // displayPath gives the path as messages show it; the second paragraph is compared whole.
        QCOMPARE(paragraphs[1],
                 QStringLiteral("Cannot read %1: it is a folder").arg(displayPath(presetName)));
        // A preset name that cannot be read is not copied, and no name file is made in its place.
        QVERIFY(!QFileInfo::exists(folder.companyNameFile()));

        // readPassword fails with the same paragraph start-up showed, which lets a later login
        // refusal repeat it.
        const Result<QString> password = folder.readPassword();
        QVERIFY(!password.ok());
        QCOMPARE(password.error, paragraphs[0]);
    }

    // A link planted at a file's name is replaced by the file written, never written through: the
    // file it points to stays as it was.
    void writesReplacePlantedLinks_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QByteArray>("victim"); // what the link points to holds
        // The victim holds kSecret, so the old password typed through the link is accepted.
        QTest::newRow("password change") << QStringLiteral("password") << kSecret;
        // The victim is empty, so start-up reads an empty password through the link and puts the
        // default back.
        QTest::newRow("lost password put back") << QStringLiteral("start") << QByteArray("");
        QTest::newRow("company name") << QStringLiteral("company name") << QByteArray("Victim Co");
        // The victim is a PNG; the picture chosen is a larger JPEG.
        QTest::newRow("login picture")
            << QStringLiteral("login picture") << pictureBytes(QSize(64, 48), "PNG");
    }
    void writesReplacePlantedLinks()
    {
        QFETCH(QString, what);
        QFETCH(QByteArray, victim);
        // The folder starts with a password, a name and a small PNG. A second temporary folder
        // outside it holds the victim and the photo to be chosen.
        Folder f(kSecret, "Old Co", pictureBytes(QSize(32, 32), "PNG"));
        QTemporaryDir elsewhere;
        const QString victimFile = elsewhere.filePath(QStringLiteral("victim"));
        writeBytes(victimFile, victim);
        const QString photo = elsewhere.filePath(QStringLiteral("photo.jpg"));
        const QByteArray photoBytes = pictureBytes(QSize(200, 120), "JPG");
        writeBytes(photo, photoBytes);

        QString file;
        QByteArray expected;
        std::unique_ptr<QWidget> window;
        QList<Answer> script;
        std::function<void()> action;
        // Each case picks the file that gets the link and the bytes it must hold after the write.
        if (what == QStringLiteral("password") || what == QStringLiteral("start")) {
            file = f.folder.passwordFile();
            expected = what == QStringLiteral("start") ? QByteArray("123456") : QByteArray("n3w");
        } else if (what == QStringLiteral("company name")) {
            file = f.folder.companyNameFile();
            expected = "New Co";
        } else {
            file = f.folder.pictureFile();
            expected = photoBytes;
        }
        // The real file is removed, and a symbolic link to the victim is put at its name.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(victimFile, file));

        // The controller is made for every case, but only "start" uses it.
        AccessController access(f.folder);
        // Forms are made on the heap and owned by window, so the lambda can hold the raw pointer
        // and the form is deleted when the test returns.
        if (what == QStringLiteral("password")) {
            auto *form = new PasswordForm(f.folder);
            window.reset(form);
            action = [form] {
                typeText(form->oldPasswordBox(), kSecretText); // read through the link
                typeText(form->newPasswordBox(), QStringLiteral("n3w"));
                click(form->sureButton());
            };
        } else if (what == QStringLiteral("company name")) {
            auto *form = new RemarksForm(f.folder);
            window.reset(form);
            action = [form] {
                typeText(form->nameBox(), QStringLiteral("New Co"));
                click(form->sureButton());
            };
        } else if (what == QStringLiteral("login picture")) {
            auto *login = new LoginWindow(f.folder);
            window.reset(login);
            // The picture dialog is answered by choosing the photo from the other folder.
            script << Answer{QStringLiteral("pictureFileDialog"), [photo](QWidget *w) {
                                 chooseFile(w, photo);
                             }};
            action = [login] {
                click(login->imageButton());
            };
        } else {
            script << okBox(); // the password was empty and is the default again
            action = [&access] {
                access.start();
            };
        }
        // The "start" case has no window; the others show theirs so that clicks reach them.
        if (window)
            window->show();
        const QList<Met> met = answerModals(script, action);
        // Only the "start" case shows a message box.
        QCOMPARE(messagesOf(met).size(), what == QStringLiteral("start") ? 1 : 0);
        // The link's target keeps its bytes: the write did not go through the link.
        QCOMPARE(fileBytes(victimFile), victim);
        // A regular file of the expected size now stands at the name, not a link.
        QCOMPARE(whatIsAt(file), QStringLiteral("file of %1 bytes").arg(expected.size()));
        QCOMPARE(fileBytes(file), expected);
        // A password file written in place of a link is made private as well.
        if (file == f.folder.passwordFile())
            QCOMPARE(modeOf(file), QStringLiteral("0600"));
        // The other folder still holds only its two files, so nothing was written beside the
        // victim either.
        QCOMPARE(filesIn(elsewhere.path()),
                 (QStringList{QStringLiteral("photo.jpg"), QStringLiteral("victim")}));
    }

    void loginComparesExactly_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("submit"); // "Return", "Enter" (keypad) or "click" (the Login button)
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("retry"); // typed after a refusal, and then accepted; "" for none
        const QString enter = QStringLiteral("Return");
        const QString click = QStringLiteral("click");
        // Three ways of submitting the exact password; all are accepted, with no message.
        QTest::newRow("exact, Return") << kSecret << kSecretText << enter << true << QString();
        QTest::newRow("exact, keypad Enter")
            << kSecret << kSecretText << QStringLiteral("Enter") << true << QString();
        QTest::newRow("exact, Login button") << kSecret << kSecretText << click << true << QString();
        // Changed case, a blank at either end, one character missing or extra, and an empty box
        // are all refused. The retry with the exact text then opens, which also shows the box was
        // cleared.
        QTest::newRow("lower case") << kSecret << QStringLiteral("secret9") << enter << false << kSecretText;
        QTest::newRow("upper case") << kSecret << QStringLiteral("SECRET9") << click << false << kSecretText;
        QTest::newRow("trailing blank")
            << kSecret << QStringLiteral("Secret9 ") << enter << false << kSecretText;
        QTest::newRow("leading blank")
            << kSecret << QStringLiteral(" Secret9") << enter << false << kSecretText;
        QTest::newRow("shorter") << kSecret << QStringLiteral("Secret") << enter << false << kSecretText;
        QTest::newRow("longer") << kSecret << QStringLiteral("Secret99") << click << false << kSecretText;
        QTest::newRow("empty box") << kSecret << QString() << enter << false << kSecretText;
        // The file's line end is part of the password; the one-line box cannot take it.
        QTest::newRow("file ends in CR LF")
            << QByteArray("Secret9\r\n") << kSecretText << enter << false << QString();
        // Three blanks, stored and typed, are accepted: nothing is trimmed on either side.
        QTest::newRow("blanks only") << QByteArray("   ") << QStringLiteral("   ") << enter << true
                                     << QString();
        // The file holds UTF-8, the code page of this system.
        const QByteArray chinese("\xE5\x8F\xA3\xE4\xBB\xA4\xC3\x84"
                                 "9");
        // The stored bytes are the UTF-8 form of the typed text, so the two match.
        QTest::newRow("non-ASCII") << chinese << QStringLiteral("口令Ä9") << enter << true << QString();
        // A letter without its accent is refused; the retry with the accent opens.
        QTest::newRow("non-ASCII, accent missing")
            << chinese << QStringLiteral("口令A9") << enter << false << QStringLiteral("口令Ä9");
    }
    void loginComparesExactly()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, typed);
        QFETCH(QString, submit);
        QFETCH(bool, accepted);
        QFETCH(QString, retry);
        Folder f(stored, "Acme Radio", {});
        AccessController access(f.folder);
        // No answers are scripted: a readable password raises no start-up message.
        access.start();
        LoginWindow *login = access.loginWindow();
        // The window must be active and the password box focused, so typed keys land there without
        // a click.
        QVERIFY(QTest::qWaitForWindowActive(login));
        QVERIFY(login->passwordBox()->hasFocus());
        typeText(login->passwordBox(), typed);
        QCOMPARE(login->passwordBox()->text(), typed);
        // Echo hides each character as one asterisk: seven typed, seven shown.
        QCOMPARE(login->passwordBox()->displayText(), QString(typed.size(), QLatin1Char('*')));

        // A refusal must raise exactly one message box, answered with OK.
        const QList<Met> met = answerModals(accepted ? QList<Answer>{} : QList<Answer>{okBox()}, [&] {
            // "click" presses Login; otherwise the key goes to the password box, as Key_Enter for
            // the keypad and Key_Return for the main key.
            if (submit == QStringLiteral("click"))
                click(login->loginButton());
            else
                QTest::keyClick(login->passwordBox(),
                                submit == QStringLiteral("Enter") ? Qt::Key_Enter : Qt::Key_Return);
        });
        if (accepted) {
            QCOMPARE(namesOf(met), QStringList());
            MainWindow *main = access.mainWindow();
            QVERIFY(main);
            // The main window is identified by its object name.
            QCOMPARE(main->objectName(), QStringLiteral("mainWindow"));
            QVERIFY(main->isVisible());
            QCOMPARE(shownTitle(main), QStringLiteral("Acme Radio"));
            QVERIFY(access.loginWindow()); // kept, hidden, until the program closes
            QVERIFY(!access.loginWindow()->isVisible());
            return;
        }
        QCOMPARE(messagesOf(met), QStringList{kHint + QLatin1Char('|') + kWrongPassword});
        QVERIFY(!access.mainWindow());
        QVERIFY(login->isVisible());
        // After a refusal the box is empty.
        QCOMPARE(login->passwordBox()->text(), QString());
        // The box the keys go to once the window is active again (offscreen, nothing re-activates it);
        // a click on Login would otherwise have left the focus on the button.
        QCOMPARE(login->focusWidget(), login->passwordBox());
        // The success rows and the CR LF row have no retry.
        if (retry.isEmpty())
            return;
        // The box was emptied, so the next attempt is the retry alone.
        typeLogin(login, retry);
        QVERIFY(access.mainWindow());
        QVERIFY(!login->isVisible());
    }

    void passwordChange_data()
    {
        QTest::addColumn<QString>("oldTyped");
        QTest::addColumn<QString>("newTyped");
        QTest::addColumn<QString>("submit"); // "Sure", "Return" in the new password's box, or "Cancel"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("focusAfter"); // the box with the focus after the message
        QTest::addColumn<bool>("emptied");       // both boxes emptied after the message
        QTest::addColumn<QByteArray>("stored");  // the password file afterwards
        const QString sure = QStringLiteral("Sure");
        const QStringList none;
        // A wrong old password is reported under the program's title, not kHint.
        const QStringList wrong{appTitle() + QLatin1Char('|') + kWrongPassword};
        const QStringList empty{kHint + QLatin1Char('|') + kMustNotBeEmpty};
        const QString oldBox = QStringLiteral("oldPasswordEdit");
        const QString newBox = QStringLiteral("newPasswordEdit");
        // A correct old password and a non-empty new one store the new text and show nothing.
        QTest::newRow("stored") << kSecretText << QStringLiteral("n3w Pass") << sure << none << QString()
                                << false << QByteArray("n3w Pass");
        // Return in the new password's box acts as Sure.
        QTest::newRow("Return presses Sure")
            << kSecretText << QStringLiteral("abc") << QStringLiteral("Return") << none << QString() << false
            << QByteArray("abc");
        // Blanks are stored as typed, leading and trailing ones included.
        QTest::newRow("blanks kept") << kSecretText << QStringLiteral("  a b  ") << sure << none << QString()
                                     << false << QByteArray("  a b  ");
        // The new password is stored as its UTF-8 bytes.
        QTest::newRow("non-ASCII as UTF-8")
            << kSecretText << QStringLiteral("密码Ä") << sure << none << QString() << false
            << QByteArray("\xE5\xAF\x86\xE7\xA0\x81\xC3\x84");
        // A wrong old password, in any form, empties both boxes and moves the focus to the old
        // one; the file keeps kSecret.
        QTest::newRow("old in lower case") << QStringLiteral("secret9") << QStringLiteral("abc") << sure
                                           << wrong << oldBox << true << kSecret;
        QTest::newRow("old empty") << QString() << QStringLiteral("abc") << sure << wrong << oldBox << true
                                   << kSecret;
        // With a wrong old password and an empty new one, the wrong old password is the one
        // reported.
        QTest::newRow("old wrong and new empty")
            << QStringLiteral("x") << QString() << sure << wrong << oldBox << true << kSecret;
        // An empty new password with the right old one keeps both boxes' text and moves the focus
        // to the new box.
        QTest::newRow("new empty") << kSecretText << QString() << sure << empty << newBox << false << kSecret;
        // Cancel writes nothing and shows nothing.
        QTest::newRow("Cancel") << kSecretText << QStringLiteral("abc") << QStringLiteral("Cancel") << none
                                << QString() << false << kSecret;
    }
    void passwordChange()
    {
        QFETCH(QString, oldTyped);
        QFETCH(QString, newTyped);
        QFETCH(QString, submit);
        QFETCH(QStringList, messages);
        QFETCH(QString, focusAfter);
        QFETCH(bool, emptied);
        QFETCH(QByteArray, stored);
        Session s(kSecret, "Acme Radio");
        MainWindow *main = s.main;
        QVERIFY(main);
        // As an earlier version left it: readable by everybody.
        QVERIFY(QFile::setPermissions(s.files.folder.passwordFile(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther));

        // Filled in by the scripted answers and read after answerModals returns.
        QString stars;
        QString oldAfter;
        QString newAfter;
        QString focusedAfter;
        // The first answer fills both boxes and records what they display before submitting.
        QList<Answer> script{{QStringLiteral("passwordForm"), [&](QWidget *w) {
                                  auto *form = qobject_cast<PasswordForm *>(w);
                                  typeText(form->oldPasswordBox(), oldTyped);
                                  typeText(form->newPasswordBox(), newTyped);
                                  stars = form->oldPasswordBox()->displayText() +
                                          form->newPasswordBox()->displayText();
                                  if (submit == QStringLiteral("Cancel"))
                                      click(form->cancelButton());
                                  else if (submit == QStringLiteral("Return"))
                                      QTest::keyClick(form->newPasswordBox(), Qt::Key_Return);
                                  else
                                      click(form->sureButton());
                              }}};
        if (!messages.isEmpty()) {
            script << okBox();
            // The form stays open after a message; look at it, then leave by Cancel.
            script << Answer{QStringLiteral("passwordForm"), [&](QWidget *w) {
                                 auto *form = qobject_cast<PasswordForm *>(w);
                                 oldAfter = form->oldPasswordBox()->text();
                                 newAfter = form->newPasswordBox()->text();
                                 if (QWidget *focused = form->focusWidget())
                                     focusedAfter = focused->objectName();
                                 click(form->cancelButton());
                             }};
        }
        // The form is opened from the main window's Password command.
        const QList<Met> met =
            answerModals(script, [&] { clickToolbar(main, MainWindow::Command::Password); });
        // The expected modal order: the form, then, for a refused change, a message box and the
        // form once more.
        QStringList expectedNames{QStringLiteral("passwordForm")};
        if (!messages.isEmpty())
            expectedNames << QStringLiteral("QMessageBox") << QStringLiteral("passwordForm");
        QCOMPARE(namesOf(met), expectedNames);
        // The form's own title.
        QCOMPARE(met[0].title, QStringLiteral("Modify password"));
        QCOMPARE(stars, QString(oldTyped.size() + newTyped.size(), QLatin1Char('*')));
        QCOMPARE(messagesOf(met), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(focusedAfter, focusAfter);
            // For rows that empty, both boxes must be empty; for "new empty" at least one keeps
            // its text.
            QCOMPARE(oldAfter.isEmpty() && newAfter.isEmpty(), emptied);
        }
        QCOMPARE(fileBytes(s.files.folder.passwordFile()), stored);
        // Only the password and name files remain, so the write leaves no temporary file behind.
        QCOMPARE(filesIn(s.files.folder.path()),
                 (QStringList{QStringLiteral("1.txt"), QStringLiteral("2.txt")}));
        // A password written is private, also in place of a file that was readable by all.
        QCOMPARE(modeOf(s.files.folder.passwordFile()),
                 stored == kSecret ? QStringLiteral("0644") : QStringLiteral("0600"));

        // The next start reads the file back: only what it holds opens the program.
        AccessController restarted(s.files.folder);
        restarted.start();
        // After a change, the old password is refused on the next start.
        if (stored != kSecret) {
            const QList<Met> refused =
                answerModals({okBox()}, [&] { typeLogin(restarted.loginWindow(), kSecretText); });
            QCOMPARE(messagesOf(refused), QStringList{kHint + QLatin1Char('|') + kWrongPassword});
            QVERIFY(!restarted.mainWindow());
        }
        // The stored bytes, decoded as UTF-8 and typed, must open: the file holds exactly the text
        // typed.
        typeLogin(restarted.loginWindow(), QString::fromUtf8(stored));
        QVERIFY(restarted.mainWindow());
    }

    void remarks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored"); // the company name file afterwards
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << QStringLiteral("Acme Radio") << QByteArray("Acme Radio") << false;
        QTest::newRow("Chinese, as UTF-8")
            << QStringLiteral("无线电") << QByteArray("\xE6\x97\xA0\xE7\xBA\xBF\xE7\x94\xB5") << false;
        // Blanks only are accepted and stored as typed, unlike an empty box.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QByteArray("   ") << false;
        // "[*]" is where Qt's window title puts the modified mark; the name must still be stored
        // exactly as typed.
        QTest::newRow("holds the caption placeholder")
            << QStringLiteral("A[*]B") << QByteArray("A[*]B") << false;
        // An empty name is refused with a message, and the old name stays.
        QTest::newRow("empty") << QString() << QByteArray("Old Co") << true;
    }
    void remarks()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(bool, refused);
        Session s(kSecret, "Old Co");
        MainWindow *main = s.main;
        QVERIFY(main);
        // The Remarks form is opened through this action, found by its object name.
        QAction *remarksItem = main->findChild<QAction *>(QStringLiteral("remarksAction"));
        QVERIFY(remarksItem);

        // A sentinel, so the check can show that the scripted answer really ran.
        QString boxAtOpening = QStringLiteral("not looked at");
        QList<Answer> script{{QStringLiteral("remarksForm"), [&](QWidget *w) {
                                  auto *form = qobject_cast<RemarksForm *>(w);
                                  boxAtOpening = form->nameBox()->text();
                                  typeText(form->nameBox(), typed);
                                  click(form->sureButton());
                              }}};
        // For a refused name the form stays open after the OK box and is then closed by its close
        // box.
        if (refused)
            script << okBox() << closeBoxOf(QStringLiteral("remarksForm"));
        const QList<Met> met = answerModals(script, [&] { remarksItem->trigger(); });
        // The form is titled with appTitle().
        QCOMPARE(met[0].title, appTitle());
        QCOMPARE(boxAtOpening, QString()); // never the current name
        QCOMPARE(messagesOf(met),
                 (refused ? QStringList{kHint + QLatin1Char('|') + kMustNotBeEmpty} : QStringList()));
        QCOMPARE(fileBytes(s.files.folder.companyNameFile()), stored);
        QCOMPARE(shownTitle(main), QStringLiteral("Old Co")); // open windows keep their caption

        // Opened again, the box is empty once more.
        boxAtOpening = QStringLiteral("not looked at");
        // Opened again and closed without typing; the file must not change.
        answerModals({{QStringLiteral("remarksForm"),
                       [&](QWidget *w) {
                           boxAtOpening = qobject_cast<RemarksForm *>(w)->nameBox()->text();
                           pressCloseBox(w);
                       }}},
                     [&] { remarksItem->trigger(); });
        QCOMPARE(boxAtOpening, QString());
        QCOMPARE(fileBytes(s.files.folder.companyNameFile()), stored);

        // The next start captions both windows with the file's text.
        const QString name = QString::fromUtf8(stored);
        // A new controller stands for the next start.
        AccessController restarted(s.files.folder);
        restarted.start();
        QCOMPARE(shownTitle(restarted.loginWindow()), name);
        typeLogin(restarted.loginWindow(), kSecretText);
        QVERIFY(restarted.mainWindow());
        QCOMPARE(shownTitle(restarted.mainWindow()), name);
    }

    void choosingPicture_data()
    {
        QTest::addColumn<QString>("source"); // a file name in the test's folder, "stored" or "" to cancel
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QString>("message"); // a part of the message shown; "" for none
        // The size of the picture stored before each row, a blue JPEG.
        const QSize stored(360, 240);
        const QString none;
        // A JPEG, and a PNG under a .jpg name, are both taken and shown at their own size.
        QTest::newRow("a JPEG") << QStringLiteral("photo.jpg") << pictureBytes(QSize(200, 120), "JPG") << true
                                << QSize(200, 120) << none;
        QTest::newRow("a PNG named .jpg")
            << QStringLiteral("other.jpg") << pictureBytes(QSize(120, 90), "PNG") << true << QSize(120, 90)
            << none;
        // 1200 by 600 scaled by 360 / 1200 = 0.3 gives 360 by 180, which fits the 360 by 240
        // label; the file keeps every byte of the chosen picture.
        QTest::newRow("larger than the window: shown smaller, kept whole")
            << QStringLiteral("big.jpg") << pictureBytes(QSize(1200, 600), "JPG") << true << QSize(360, 180)
            << none;
        // Choosing the stored file itself is accepted and leaves its bytes as they were.
        QTest::newRow("the stored picture itself")
            << QStringLiteral("stored") << QByteArray() << true << stored << none;
        // Text, an empty file or a cancelled dialog leave the stored picture in place and show no
        // message.
        QTest::newRow("text named .jpg")
            << QStringLiteral("notes.jpg") << QByteArray("no picture here") << false << stored << none;
        QTest::newRow("empty file") << QStringLiteral("empty.jpg") << QByteArray("") << false << stored
                                    << none;
        QTest::newRow("cancelled") << QString() << QByteArray() << false << stored << none;
        // A pipe and a gigabyte are refused with a message that names the path and the reason.
        QTest::newRow("a pipe named .jpg")
            << QStringLiteral("pipe.jpg") << kPipe << false << stored << QStringLiteral("pipe");
        QTest::newRow("a gigabyte named .jpg")
            << QStringLiteral("huge.jpg") << kHuge << false << stored << QStringLiteral("too large");
    }
    void choosingPicture()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        QFETCH(QSize, shown);
        QFETCH(QString, message);
        Folder f(kSecret, "Acme Radio", {});
        QTemporaryDir elsewhere;
        const QByteArray before = pictureBytes(QSize(360, 240), "JPG", Qt::blue);
        writeBytes(f.folder.pictureFile(), before);
        QString path = source;
        // "stored" points at the folder's own picture file, whose bytes are the ones written
        // above.
        if (source == QStringLiteral("stored")) {
            path = f.folder.pictureFile();
            bytes = before;
        } else if (bytes == kPipe || bytes == kHuge) {
            path = elsewhere.filePath(source);
            QVERIFY(plantUnreadable(path, bytes == kPipe ? QStringLiteral("pipe") : QStringLiteral("huge")));
        } else if (!source.isEmpty()) {
            path = elsewhere.filePath(source);
            writeBytes(path, bytes);
        }

        LoginWindow login(f.folder);
        login.show();
        QStringList filters;
        // The dialog's answer records its name filters, then either rejects it (for an empty path)
        // or chooses the file.
        QList<Answer> script{{QStringLiteral("pictureFileDialog"), [&](QWidget *w) {
                                  auto *dialog = qobject_cast<QFileDialog *>(w);
                                  filters = dialog->nameFilters();
                                  if (path.isEmpty()) {
                                      dialog->reject();
                                      return;
                                  }
                                  chooseFile(dialog, path);
                              }}};
        // An OK answer only when a message is expected.
        if (!message.isEmpty())
            script << okBox();
        const QList<Met> met = answerModals(script, [&] { click(login.imageButton()); });
        QCOMPARE(namesOf(met).constFirst(), QStringLiteral("pictureFileDialog"));
        QCOMPARE(messagesOf(met).size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            // The message is the second modal met, after the dialog.
            QVERIFY2(met[1].text.contains(QDir::toNativeSeparators(path)), qPrintable(met[1].text));
            QVERIFY2(met[1].text.contains(message), qPrintable(met[1].text));
        }
        // The filter is compared with its exact text as the dialog shows it.
        QCOMPARE(filters, QStringList{QStringLiteral("Batch Files (*.jpg)")});
        // A taken picture's bytes replace the file whole; otherwise the earlier bytes stay.
        QCOMPARE(fileBytes(f.folder.pictureFile()), taken ? bytes : before);
        QCOMPARE(login.pictureLabel()->pixmap().size(), shown);
        // Only the three files, so no temporary file is left behind.
        QCOMPARE(filesIn(f.folder.path()),
                 (QStringList{QStringLiteral("1.jpg"), QStringLiteral("1.txt"), QStringLiteral("2.txt")}));
        // A new login window reads the file back and shows it at the same size.
        LoginWindow nextStart(f.folder);
        QCOMPARE(nextStart.pictureLabel()->pixmap().size(), shown);
    }

    // A write that fails half-way (here: beyond the file size limit, as on a full disk) leaves the
    // old file as it was, tells the user, and keeps the window open for another try.
    void failedWritesKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("password") << QStringLiteral("password");
        QTest::newRow("company name") << QStringLiteral("company name");
        QTest::newRow("login picture") << QStringLiteral("login picture");
    }
    void failedWritesKeepTheOldFile()
    {
        QFETCH(QString, what);
        // The old picture is a 64 by 48 PNG; its size is checked on the label at the end.
        const QByteArray oldPicture = pictureBytes(QSize(64, 48), "PNG");
        Folder f(kSecret, "Old Co", oldPicture);
        QTemporaryDir elsewhere;
        const QString photo = elsewhere.filePath(QStringLiteral("photo.jpg"));
        writeBytes(photo, pictureBytes(QSize(200, 120), "JPG"));
        // 25 characters, far more than the 4-byte limit set below.
        const QString longText = QStringLiteral("far longer than the limit");

        std::unique_ptr<QWidget> window;
        std::function<void()> action;
        QString file;
        // Each case builds the window that writes its file, and the action that makes it write.
        if (what == QStringLiteral("password")) {
            auto *form = new PasswordForm(f.folder);
            window.reset(form);
            file = f.folder.passwordFile();
            action = [form, longText] {
                typeText(form->oldPasswordBox(), kSecretText);
                typeText(form->newPasswordBox(), longText);
                click(form->sureButton());
            };
        } else if (what == QStringLiteral("company name")) {
            auto *form = new RemarksForm(f.folder);
            window.reset(form);
            file = f.folder.companyNameFile();
            action = [form, longText] {
                typeText(form->nameBox(), longText);
                click(form->sureButton());
            };
        } else {
            auto *login = new LoginWindow(f.folder);
            window.reset(login);
            file = f.folder.pictureFile();
            action = [login] {
                click(login->imageButton());
            };
        }
        window->show();
        // The bytes before the write, compared with the file after it.
        const QByteArray before = fileBytes(file);
        QList<Answer> script;
        if (what == QStringLiteral("login picture")) {
            script << Answer{QStringLiteral("pictureFileDialog"), [photo](QWidget *w) {
                                 auto *dialog = qobject_cast<QFileDialog *>(w);
                                 chooseFile(dialog, photo);
                             }};
        }
        // One OK answer, for the box that reports the failed write.
        script << okBox();
        QList<Met> met;
        {
            // With a limit of 4 bytes, any write past a file's fourth byte fails. The limit and
            // the ignored SIGXFSZ last only for this block, so the checks and clean-up below run
            // without them.
            FileSizeLimit limit(4);
            // False when setrlimit refused the lower limit.
            QVERIFY(limit.ok());
            met = answerModals(script, action);
        }
        const QStringList messages = messagesOf(met);
        QCOMPARE(messages.size(), 1);
        // Exactly one message, starting with "Cannot write " under kHint and naming the file.
        QVERIFY2(messages[0].startsWith(kHint + QStringLiteral("|Cannot write ")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(file), qPrintable(messages[0]));
        // The old file keeps its bytes, and no temporary file is left in the folder.
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(filesIn(f.folder.path()),
                 (QStringList{QStringLiteral("1.jpg"), QStringLiteral("1.txt"), QStringLiteral("2.txt")}));
        // The window stays open for another try.
        QVERIFY(window->isVisible());
        // The login window still shows the old picture at its size.
        if (auto *login = qobject_cast<LoginWindow *>(window.get()))
            QCOMPARE(login->pictureLabel()->pixmap().size(), QSize(64, 48));
    }
};

// QTEST_MAIN makes the application object and runs each private slot in order, with every _data
// function feeding its rows to the test of the same name.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
