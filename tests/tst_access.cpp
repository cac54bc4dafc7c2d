// The image folder and the windows around the login: where the folder lives, what a first start and
// a damaged folder give, the password compare, changing the password, the company name and the login
// picture, and writes that fail without losing the old file.
#include "accessfixtures.h"
#include "filesizelimit.h"

#include "access/imagefolder.h"
#include "access/passwordform.h"
#include "access/remarksform.h"

#include <QFileDialog>
#include <QFileInfo>

#include <memory>

using namespace AccessFixtures;

namespace {

const QString kHint = QStringLiteral("提示");
const QString kWrongPassword = QStringLiteral("密码错误!");
const QString kMustNotBeEmpty = QStringLiteral("不能为空");
const QByteArray kSecret = QByteArrayLiteral("Secret9");
const QString kSecretText = QStringLiteral("Secret9");

// "title|text" of each message box met, for comparing with a table column.
QStringList messagesOf(const QList<Met> &met)
{
    QStringList messages;
    for (const Met &m : met) {
        if (m.name == QStringLiteral("QMessageBox"))
            messages << m.title + QLatin1Char('|') + m.text;
    }
    return messages;
}

QStringList filesIn(const QString &path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareAccessTests(); }

    void folderLocation_data()
    {
        QTest::addColumn<QString>("beside"); // what stands at <program folder>/image
        QTest::addColumn<bool>("usesBeside");
        QTest::newRow("a folder: portable install") << QStringLiteral("folder") << true;
        QTest::newRow("nothing: the data folder") << QStringLiteral("nothing") << false;
        QTest::newRow("a file of that name") << QStringLiteral("file") << false;
        QTest::newRow("a folder that cannot be written") << QStringLiteral("read-only folder") << false;
    }
    void folderLocation()
    {
        QFETCH(QString, beside);
        QFETCH(bool, usesBeside);
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("program"));
        const QString data = root.filePath(QStringLiteral("data"));
        const QString image = program + QStringLiteral("/image");
        QDir().mkpath(program);
        if (beside == QStringLiteral("file")) {
            writeBytes(image, "not a folder");
        } else if (beside != QStringLiteral("nothing")) {
            QDir().mkpath(image);
            if (beside == QStringLiteral("read-only folder")) {
                QFile::setPermissions(image, QFile::ReadOwner | QFile::ExeOwner);
                if (QFileInfo(image).isWritable())
                    QSKIP("this user may write anywhere (root)");
            }
        }
        const QString chosen = ImageFolder::locate(program, data);
        QCOMPARE(QDir::cleanPath(chosen), usesBeside ? image : data + QStringLiteral("/image"));
    }

    void firstStartSeedsTheFolder()
    {
        QTemporaryDir root;
        ImageFolder folder(root.filePath(QStringLiteral("data/radioprog/image")));
        const ImageFolder::Preparation first = folder.prepare();
        QVERIFY(first.seeded);
        QVERIFY(!first.passwordRestored);
        QCOMPARE(first.error, QString());
        QCOMPARE(fileBytes(folder.passwordFile()), QByteArrayLiteral("123456"));
        QCOMPARE(fileBytes(folder.companyNameFile()), appTitle().toLatin1());
        QVERIFY(fileBytes(folder.pictureFile()).startsWith("\xFF\xD8\xFF")); // a JPEG, as its name says
        QCOMPARE(folder.picture().size(), QSize(360, 240));

        // What the user changed afterwards survives the next start.
        writeBytes(folder.companyNameFile(), "Acme Radio");
        const ImageFolder::Preparation second = folder.prepare();
        QVERIFY(!second.seeded);
        QVERIFY(!second.passwordRestored);
        QCOMPARE(fileBytes(folder.companyNameFile()), QByteArrayLiteral("Acme Radio"));

        // The documented default password opens the program.
        AccessController access(folder);
        MainWindow *main = startAndLogin(access, QStringLiteral("123456"));
        QVERIFY(main);
        QCOMPARE(shownTitle(main), QStringLiteral("Acme Radio"));
    }

    void damagedFolderNeverEndsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("companyName");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("pictureShown");
        QTest::addColumn<QString>("loginWith");
        const QByteArray missing;
        const QByteArray jpeg = pictureBytes(QSize(90, 60), "JPG");
        const QString acme = QStringLiteral("Acme Radio");
        const QString byDefault = QStringLiteral("123456");
        QTest::newRow("intact") << kSecret << acme.toLatin1() << jpeg << false << acme << true << kSecretText;
        QTest::newRow("password missing") << missing << acme.toLatin1() << jpeg << true << acme << true << byDefault;
        QTest::newRow("password empty") << QByteArray("") << acme.toLatin1() << jpeg << true << acme << true
                                        << byDefault;
        QTest::newRow("company name missing") << kSecret << missing << jpeg << false << appTitle() << true
                                              << kSecretText;
        QTest::newRow("company name empty") << kSecret << QByteArray("") << jpeg << false << appTitle() << true
                                            << kSecretText;
        QTest::newRow("picture missing") << kSecret << acme.toLatin1() << missing << false << acme << false
                                         << kSecretText;
        QTest::newRow("picture is text") << kSecret << acme.toLatin1() << QByteArray("not a picture") << false << acme
                                         << false << kSecretText;
        QTest::newRow("picture is a PNG called 1.jpg")
            << kSecret << acme.toLatin1() << pictureBytes(QSize(90, 60), "PNG") << false << acme << true << kSecretText;
        QTest::newRow("empty folder") << missing << missing << missing << true << appTitle() << false << byDefault;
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
        const QList<Met> met = answerModals(restored ? QList<Answer>{okBox()} : QList<Answer>{}, [&] { access.start(); });
        if (restored) {
            QCOMPARE(namesOf(met), QStringList{QStringLiteral("QMessageBox")});
            QCOMPARE(met[0].title, kHint);
            QVERIFY2(met[0].text.contains(QDir::toNativeSeparators(f.folder.passwordFile())), qPrintable(met[0].text));
            QVERIFY2(met[0].text.contains(QStringLiteral("123456")), qPrintable(met[0].text));
            QCOMPARE(fileBytes(f.folder.passwordFile()), QByteArrayLiteral("123456"));
        } else {
            QCOMPARE(namesOf(met), QStringList());
            QCOMPARE(fileBytes(f.folder.passwordFile()), password);
        }
        LoginWindow *login = access.loginWindow();
        QVERIFY(login && login->isVisible());
        QCOMPARE(shownTitle(login), caption);
        QCOMPARE(!login->pictureLabel()->pixmap().isNull(), pictureShown);
        if (pictureShown)
            QCOMPARE(login->pictureLabel()->pixmap().size(), QSize(90, 60));
        typeLogin(login, loginWith);
        QVERIFY(access.mainWindow());
        QCOMPARE(shownTitle(access.mainWindow()), caption);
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
        QTest::newRow("exact, Return") << kSecret << kSecretText << enter << true << QString();
        QTest::newRow("exact, keypad Enter") << kSecret << kSecretText << QStringLiteral("Enter") << true << QString();
        QTest::newRow("exact, Login button") << kSecret << kSecretText << click << true << QString();
        QTest::newRow("lower case") << kSecret << QStringLiteral("secret9") << enter << false << kSecretText;
        QTest::newRow("upper case") << kSecret << QStringLiteral("SECRET9") << click << false << kSecretText;
        QTest::newRow("trailing blank") << kSecret << QStringLiteral("Secret9 ") << enter << false << kSecretText;
        QTest::newRow("leading blank") << kSecret << QStringLiteral(" Secret9") << enter << false << kSecretText;
        QTest::newRow("shorter") << kSecret << QStringLiteral("Secret") << enter << false << kSecretText;
        QTest::newRow("longer") << kSecret << QStringLiteral("Secret99") << click << false << kSecretText;
        QTest::newRow("empty box") << kSecret << QString() << enter << false << kSecretText;
        // The file's line end is part of the password; the one-line box cannot take it.
        QTest::newRow("file ends in CR LF") << QByteArray("Secret9\r\n") << kSecretText << enter << false << QString();
        QTest::newRow("blanks only") << QByteArray("   ") << QStringLiteral("   ") << enter << true << QString();
        // The file holds UTF-8, the code page of this system.
        const QByteArray chinese("\xE5\x8F\xA3\xE4\xBB\xA4\xC3\x84" "9");
        QTest::newRow("non-ASCII") << chinese << QStringLiteral("口令Ä9") << enter << true << QString();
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
        access.start();
        LoginWindow *login = access.loginWindow();
        QVERIFY(QTest::qWaitForWindowActive(login));
        QVERIFY(login->passwordBox()->hasFocus());
        typeText(login->passwordBox(), typed);
        QCOMPARE(login->passwordBox()->text(), typed);
        QCOMPARE(login->passwordBox()->displayText(), QString(typed.size(), QLatin1Char('*')));

        const QList<Met> met = answerModals(accepted ? QList<Answer>{} : QList<Answer>{okBox()}, [&] {
            if (submit == QStringLiteral("click"))
                click(login->loginButton());
            else
                QTest::keyClick(login->passwordBox(), submit == QStringLiteral("Enter") ? Qt::Key_Enter : Qt::Key_Return);
        });
        if (accepted) {
            QCOMPARE(namesOf(met), QStringList());
            MainWindow *main = access.mainWindow();
            QVERIFY(main);
            QCOMPARE(main->objectName(), QStringLiteral("Form1"));
            QVERIFY(main->isVisible());
            QCOMPARE(shownTitle(main), QStringLiteral("Acme Radio"));
            QVERIFY(access.loginWindow()); // kept, hidden, until the program closes
            QVERIFY(!access.loginWindow()->isVisible());
            return;
        }
        QCOMPARE(messagesOf(met), QStringList{kHint + QLatin1Char('|') + kWrongPassword});
        QVERIFY(!access.mainWindow());
        QVERIFY(login->isVisible());
        QCOMPARE(login->passwordBox()->text(), QString());
        // The box the keys go to once the window is active again (offscreen, nothing re-activates it);
        // a click on Login would otherwise have left the focus on the button.
        QCOMPARE(login->focusWidget(), login->passwordBox());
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
        const QStringList wrong{appTitle() + QLatin1Char('|') + kWrongPassword};
        const QStringList empty{kHint + QLatin1Char('|') + kMustNotBeEmpty};
        const QString oldBox = QStringLiteral("txtUserName");
        const QString newBox = QStringLiteral("txtPassword");
        QTest::newRow("stored") << kSecretText << QStringLiteral("n3w Pass") << sure << none << QString() << false
                                << QByteArray("n3w Pass");
        QTest::newRow("Return presses Sure") << kSecretText << QStringLiteral("abc") << QStringLiteral("Return") << none
                                             << QString() << false << QByteArray("abc");
        QTest::newRow("blanks kept") << kSecretText << QStringLiteral("  a b  ") << sure << none << QString() << false
                                     << QByteArray("  a b  ");
        QTest::newRow("non-ASCII as UTF-8") << kSecretText << QStringLiteral("密码Ä") << sure << none << QString()
                                            << false << QByteArray("\xE5\xAF\x86\xE7\xA0\x81\xC3\x84");
        QTest::newRow("old in lower case") << QStringLiteral("secret9") << QStringLiteral("abc") << sure << wrong
                                           << oldBox << true << kSecret;
        QTest::newRow("old empty") << QString() << QStringLiteral("abc") << sure << wrong << oldBox << true << kSecret;
        QTest::newRow("old wrong and new empty") << QStringLiteral("x") << QString() << sure << wrong << oldBox << true
                                                 << kSecret;
        QTest::newRow("new empty") << kSecretText << QString() << sure << empty << newBox << false << kSecret;
        QTest::newRow("Cancel") << kSecretText << QStringLiteral("abc") << QStringLiteral("Cancel") << none << QString()
                                << false << kSecret;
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

        QString stars;
        QString oldAfter;
        QString newAfter;
        QString focusedAfter;
        QList<Answer> script{{QStringLiteral("form_password"), [&](QWidget *w) {
                                  auto *form = qobject_cast<PasswordForm *>(w);
                                  typeText(form->oldPasswordBox(), oldTyped);
                                  typeText(form->newPasswordBox(), newTyped);
                                  stars = form->oldPasswordBox()->displayText() + form->newPasswordBox()->displayText();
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
            script << Answer{QStringLiteral("form_password"), [&](QWidget *w) {
                                 auto *form = qobject_cast<PasswordForm *>(w);
                                 oldAfter = form->oldPasswordBox()->text();
                                 newAfter = form->newPasswordBox()->text();
                                 if (QWidget *focused = form->focusWidget())
                                     focusedAfter = focused->objectName();
                                 click(form->cancelButton());
                             }};
        }
        const QList<Met> met = answerModals(script, [&] { clickToolbar(main, QStringLiteral("xiugaimima")); });
        QStringList expectedNames{QStringLiteral("form_password")};
        if (!messages.isEmpty())
            expectedNames << QStringLiteral("QMessageBox") << QStringLiteral("form_password");
        QCOMPARE(namesOf(met), expectedNames);
        QCOMPARE(met[0].title, QStringLiteral("Modify password"));
        QCOMPARE(stars, QString(oldTyped.size() + newTyped.size(), QLatin1Char('*')));
        QCOMPARE(messagesOf(met), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(focusedAfter, focusAfter);
            QCOMPARE(oldAfter.isEmpty() && newAfter.isEmpty(), emptied);
        }
        QCOMPARE(fileBytes(s.files.folder.passwordFile()), stored);
        QCOMPARE(filesIn(s.files.folder.path()), (QStringList{QStringLiteral("1.txt"), QStringLiteral("2.txt")}));

        // The next start reads the file back: only what it holds opens the program.
        AccessController restarted(s.files.folder);
        restarted.start();
        if (stored != kSecret) {
            const QList<Met> refused =
                answerModals({okBox()}, [&] { typeLogin(restarted.loginWindow(), kSecretText); });
            QCOMPARE(messagesOf(refused), QStringList{kHint + QLatin1Char('|') + kWrongPassword});
            QVERIFY(!restarted.mainWindow());
        }
        typeLogin(restarted.loginWindow(), QString::fromUtf8(stored));
        QVERIFY(restarted.mainWindow());
    }

    void remarks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored"); // the company name file afterwards
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << QStringLiteral("Acme Radio") << QByteArray("Acme Radio") << false;
        QTest::newRow("Chinese, as UTF-8") << QStringLiteral("无线电") << QByteArray("\xE6\x97\xA0\xE7\xBA\xBF\xE7\x94\xB5")
                                           << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << QByteArray("   ") << false;
        QTest::newRow("holds the caption placeholder") << QStringLiteral("A[*]B") << QByteArray("A[*]B") << false;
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
        QAction *remarksItem = main->findChild<QAction *>(QStringLiteral("beizhu"));
        QVERIFY(remarksItem);

        QString boxAtOpening = QStringLiteral("not looked at");
        QList<Answer> script{{QStringLiteral("form_beizhu"), [&](QWidget *w) {
                                  auto *form = qobject_cast<RemarksForm *>(w);
                                  boxAtOpening = form->nameBox()->text();
                                  typeText(form->nameBox(), typed);
                                  click(form->sureButton());
                              }}};
        if (refused)
            script << okBox() << closeBoxOf(QStringLiteral("form_beizhu"));
        const QList<Met> met = answerModals(script, [&] { remarksItem->trigger(); });
        QCOMPARE(met[0].title, appTitle());
        QCOMPARE(boxAtOpening, QString()); // never the current name
        QCOMPARE(messagesOf(met), (refused ? QStringList{kHint + QLatin1Char('|') + kMustNotBeEmpty} : QStringList()));
        QCOMPARE(fileBytes(s.files.folder.companyNameFile()), stored);
        QCOMPARE(shownTitle(main), QStringLiteral("Old Co")); // open windows keep their caption

        // Opened again, the box is empty once more.
        boxAtOpening = QStringLiteral("not looked at");
        answerModals({{QStringLiteral("form_beizhu"),
                       [&](QWidget *w) {
                           boxAtOpening = qobject_cast<RemarksForm *>(w)->nameBox()->text();
                           pressCloseBox(w);
                       }}},
                     [&] { remarksItem->trigger(); });
        QCOMPARE(boxAtOpening, QString());
        QCOMPARE(fileBytes(s.files.folder.companyNameFile()), stored);

        // The next start captions both windows with the file's text.
        const QString name = QString::fromUtf8(stored);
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
        const QSize stored(360, 240);
        QTest::newRow("a JPEG") << QStringLiteral("photo.jpg") << pictureBytes(QSize(200, 120), "JPG") << true
                                << QSize(200, 120);
        QTest::newRow("a PNG named .jpg") << QStringLiteral("other.jpg") << pictureBytes(QSize(120, 90), "PNG") << true
                                          << QSize(120, 90);
        QTest::newRow("larger than the window: shown smaller, kept whole")
            << QStringLiteral("big.jpg") << pictureBytes(QSize(1200, 600), "JPG") << true << QSize(360, 180);
        QTest::newRow("the stored picture itself") << QStringLiteral("stored") << QByteArray() << true << stored;
        QTest::newRow("text named .jpg") << QStringLiteral("notes.jpg") << QByteArray("no picture here") << false
                                         << stored;
        QTest::newRow("empty file") << QStringLiteral("empty.jpg") << QByteArray("") << false << stored;
        QTest::newRow("cancelled") << QString() << QByteArray() << false << stored;
    }
    void choosingPicture()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        QFETCH(QSize, shown);
        Folder f(kSecret, "Acme Radio", {});
        QTemporaryDir elsewhere;
        const QByteArray before = pictureBytes(QSize(360, 240), "JPG", Qt::blue);
        writeBytes(f.folder.pictureFile(), before);
        QString path = source;
        if (source == QStringLiteral("stored")) {
            path = f.folder.pictureFile();
            bytes = before;
        } else if (!source.isEmpty()) {
            path = elsewhere.filePath(source);
            writeBytes(path, bytes);
        }

        LoginWindow login(f.folder);
        login.show();
        QStringList filters;
        const QList<Met> met = answerModals({{QStringLiteral("CommonDialog1"), [&](QWidget *w) {
                                                  auto *dialog = qobject_cast<QFileDialog *>(w);
                                                  filters = dialog->nameFilters();
                                                  if (path.isEmpty()) {
                                                      dialog->reject();
                                                      return;
                                                  }
                                                  chooseFile(dialog, path);
                                              }}},
                                            [&] { click(login.imageButton()); });
        QCOMPARE(namesOf(met), QStringList{QStringLiteral("CommonDialog1")});
        QCOMPARE(filters, QStringList{QStringLiteral("Batch Files (*.jpg)")});
        QCOMPARE(fileBytes(f.folder.pictureFile()), taken ? bytes : before);
        QCOMPARE(login.pictureLabel()->pixmap().size(), shown);
        QCOMPARE(filesIn(f.folder.path()),
                 (QStringList{QStringLiteral("1.jpg"), QStringLiteral("1.txt"), QStringLiteral("2.txt")}));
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
        const QByteArray oldPicture = pictureBytes(QSize(64, 48), "PNG");
        Folder f(kSecret, "Old Co", oldPicture);
        QTemporaryDir elsewhere;
        const QString photo = elsewhere.filePath(QStringLiteral("photo.jpg"));
        writeBytes(photo, pictureBytes(QSize(200, 120), "JPG"));
        const QString longText = QStringLiteral("far longer than the limit");

        std::unique_ptr<QWidget> window;
        std::function<void()> action;
        QString file;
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
            action = [login] { click(login->imageButton()); };
        }
        window->show();
        const QByteArray before = fileBytes(file);
        QList<Answer> script;
        if (what == QStringLiteral("login picture")) {
            script << Answer{QStringLiteral("CommonDialog1"), [photo](QWidget *w) {
                                 auto *dialog = qobject_cast<QFileDialog *>(w);
                                 chooseFile(dialog, photo);
                             }};
        }
        script << okBox();
        QList<Met> met;
        {
            FileSizeLimit limit(4);
            QVERIFY(limit.ok());
            met = answerModals(script, action);
        }
        const QStringList messages = messagesOf(met);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(kHint + QStringLiteral("|Cannot write ")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(file), qPrintable(messages[0]));
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(filesIn(f.folder.path()),
                 (QStringList{QStringLiteral("1.jpg"), QStringLiteral("1.txt"), QStringLiteral("2.txt")}));
        QVERIFY(window->isVisible());
        if (auto *login = qobject_cast<LoginWindow *>(window.get()))
            QCOMPARE(login->pictureLabel()->pixmap().size(), QSize(64, 48));
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
