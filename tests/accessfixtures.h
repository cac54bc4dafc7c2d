#pragma once

// What the login, password, remarks and closing tests share: typing as a user types, answering the
// modal windows a command opens one after another, and starting the program over a folder.

#include "access/accesscontroller.h"
#include "access/loginwindow.h"
#include "editor/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>

namespace AccessFixtures {

// Key presses with the characters' text, one per character: what a keyboard or an input method
// delivers. (QTest::keyClicks only knows Latin-1.)
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void click(QAbstractButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The child button with this object name, clicked with the mouse.
inline void clickNamed(QWidget *window, const QString &name)
{
    click(window->findChild<QAbstractButton *>(name));
}

// What the window manager sends when the user clicks a window's close box.
inline bool pressCloseBox(QWidget *window)
{
    return window->windowHandle() && window->windowHandle()->close();
}

// The toolbar button of the main window for this action, clicked with the mouse.
inline void clickToolbar(MainWindow *window, QAction *action)
{
    auto *toolbar = window->findChild<QToolBar *>(QStringLiteral("mainToolbar"));
    QVERIFY(toolbar);
    auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action));
    QVERIFY(button);
    click(button);
}
inline void clickToolbar(MainWindow *window, MainWindow::Command command)
{
    clickToolbar(window, window->action(command));
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The application title the tests run under (main() of the program sets the same).
inline QString appTitle()
{
    return QStringLiteral("radioprog");
}

// Before any test of the access windows: the application title they show, and settings and data
// folders of the tests' own (saved files go on the recent list, which is not the user's).
inline void prepareAccessTests()
{
    QCoreApplication::setApplicationName(appTitle());
    QStandardPaths::setTestModeEnabled(true);
}

// An image folder in a temporary folder holding the three files as given; a null byte array leaves
// that file out.
struct Folder {
    QTemporaryDir dir;
    ImageFolder folder{dir.filePath(QStringLiteral("image"))};

    Folder(const QByteArray &password, const QByteArray &companyName, const QByteArray &picture)
    {
        QDir().mkpath(folder.path());
        if (!password.isNull())
            writeBytes(folder.passwordFile(), password);
        if (!companyName.isNull())
            writeBytes(folder.companyNameFile(), companyName);
        if (!picture.isNull())
            writeBytes(folder.pictureFile(), picture);
    }
};

// The program started over a fresh folder with this password and company name, and logged in.
struct Session {
    Folder files;
    AccessController access{files.folder};
    MainWindow *main = nullptr;

    Session(const QByteArray &password, const QByteArray &companyName) : files(password, companyName, {})
    {
        access.start();
        typeText(access.loginWindow()->passwordBox(), QString::fromUtf8(password));
        QTest::keyClick(access.loginWindow()->passwordBox(), Qt::Key_Return);
        main = access.mainWindow();
    }
};

// A plain picture of this size as the bytes of a file in format ("JPG", "PNG").
inline QByteArray pictureBytes(QSize size, const char *format, QColor colour = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A modal window as it was met: its object name (the class name when it has none), its title and,
// for a message box, its text.
struct Met {
    QString name;
    QString title;
    QString text;
};

inline QString nameOf(QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// One step of a script: the window expected next (object name, or class name such as "QMessageBox"
// or "QFileDialog"), and what the user does in it. Two steps in a row must name different windows,
// or a window that has already been answered must have given way to another one in between.
struct Answer {
    QString window;
    std::function<void(QWidget *)> act;
};

// Runs action and answers the modal windows it opens, in order. A window the script does not
// expect is recorded with the name prefixed "unexpected " and closed, so a fault ends the test
// instead of hanging it.
inline QList<Met> answerModals(const QList<Answer> &answers, const std::function<void()> &action)
{
    QList<Met> met;
    qsizetype next = 0;
    QPointer<QWidget> lastAnswered;
    // Windows whose answer is still running: a window that the answer's own modal (a message box
    // it raised) has just left is active again for a moment, and is not met a second time.
    const auto answering = std::make_shared<QList<QPointer<QWidget>>>();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == lastAnswered || !modal->isVisible() || answering->contains(modal))
            return;
        lastAnswered = modal;
        Met seen{nameOf(modal), modal->windowTitle(), {}};
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen.text = box->text();
        const bool expected = next < answers.size() &&
                              (answers[next].window == modal->objectName() ||
                               answers[next].window == QString::fromLatin1(modal->metaObject()->className()));
        if (!expected)
            seen.name.prepend(QStringLiteral("unexpected "));
        met << seen;
        // The answer runs from a timer of its own: it may open the next modal window and wait in its
        // event loop, while this timer goes on looking.
        const std::function<void(QWidget *)> act = expected ? answers[next++].act : [](QWidget *w) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        };
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, modal, [act, target, answering] {
            if (!target)
                return;
            answering->append(target);
            act(target);
            answering->removeAll(target);
        });
    });
    poll.start();
    action();
    poll.stop();
    return met;
}

inline QStringList namesOf(const QList<Met> &met)
{
    QStringList names;
    for (const Met &m : met)
        names << m.name;
    return names;
}

// Common answers.
inline Answer okBox()
{
    return {QStringLiteral("QMessageBox"), [](QWidget *w) {
                click(qobject_cast<QMessageBox *>(w)->button(QMessageBox::Ok));
            }};
}
inline Answer clickIn(const QString &window, const QString &button)
{
    return {window, [button](QWidget *w) {
                clickNamed(w, button);
            }};
}
inline Answer closeBoxOf(const QString &window)
{
    return {window, [](QWidget *w) {
                pressCloseBox(w);
            }};
}

// Enters path in a file dialog's file name box and takes it, as a user who types the whole path.
// (QFileDialog::selectFile leaves the box alone while it has the focus.)
inline void chooseFile(QWidget *fileDialog, const QString &path)
{
    auto *nameBox = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameBox);
    nameBox->setText(path);
    qobject_cast<QDialog *>(fileDialog)->accept(); // the "Open" or "Save" button
}

// File > Open as the user goes through it: the windows in before (the question about unsaved
// changes), the file dialog with path typed in, then the windows in after (what the opening says).
// Returns the windows met.
inline QList<Met> openThroughMenu(MainWindow *window, const QString &path, const QList<Answer> &before = {},
                                  const QList<Answer> &after = {})
{
    QList<Answer> script = before;
    script << Answer{QStringLiteral("QFileDialog"), [path](QWidget *dialog) {
                         chooseFile(dialog, path);
                     }};
    script << after;
    return answerModals(script, [window] { window->action(MainWindow::Command::Open)->trigger(); });
}

// Types password into the login window and presses Enter.
inline void typeLogin(LoginWindow *login, const QString &password)
{
    typeText(login->passwordBox(), password);
    QTest::keyClick(login->passwordBox(), Qt::Key_Return);
}

// Starts the program over its folder and logs in; the folder must hold password and no damage
// that would make start() tell the user something.
inline MainWindow *startAndLogin(AccessController &access, const QString &password)
{
    access.start();
    if (!access.loginWindow())
        return nullptr;
    typeLogin(access.loginWindow(), password);
    return access.mainWindow();
}

// The caption as the window system shows it: the "[*]" placeholder replaced by the mark or removed.
inline QString shownTitle(QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->title() : QString();
}

} // namespace AccessFixtures
