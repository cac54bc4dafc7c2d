#include "access/accesscontroller.h"

#include "access/aboutwindow.h"
#include "access/accesswidgets.h"
#include "access/closedialog.h"
#include "access/helpwindow.h"
#include "access/loginwindow.h"
#include "access/passwordform.h"
#include "access/remarksform.h"
#include "access/userguidewindow.h"
#include "editor/documentstore.h"
#include "editor/mainwindow.h"
#include "editor/plancommands.h"
#include "editor/windowfit.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

QString unsavedChangesQuestion()
{
    return QCoreApplication::translate(
        "AccessController", "The channel plan has changes that are not saved.\nSave them before closing?");
}

QString unsavedChangesReplaceQuestion()
{
    return QCoreApplication::translate("AccessController",
                                       "The channel plan has changes that are not saved.\nSave them first?");
}

AccessController::AccessController(const ImageFolder &folder, PortProviderFactory extraPorts, QObject *parent)
    : QObject(parent), m_folder(folder), m_extraPorts(std::move(extraPorts))
{
}

AccessController::~AccessController()
{
    delete m_login.data();
}

LoginWindow *AccessController::loginWindow() const
{
    return m_login.data();
}

void AccessController::start()
{
    const ImageFolder::Preparation prepared = m_folder.prepare();
    m_login = new LoginWindow(m_folder);
    // Closed with the program, or by the user before the login; either way it is done with.
    m_login->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_login, &LoginWindow::loggedIn, this, &AccessController::openMainWindow);
    // Placed before it is shown: a message at start-up is centred over the window it is about,
    // not over wherever the window would have been before the window manager placed it.
    fitWindowToScreen(m_login, m_login->sizeHint());
    m_login->show();

    QString notice;
    if (prepared.passwordRestored && prepared.fromPreset) {
        notice = tr("The password file %1 was missing or empty. The password is the one preset in %2 again.")
                     .arg(QDir::toNativeSeparators(m_folder.passwordFile()),
                          QDir::toNativeSeparators(m_folder.presetPath()));
    } else if (prepared.passwordRestored) {
        notice = tr("The password file %1 was missing or empty. The password is the default again: %2")
                     .arg(QDir::toNativeSeparators(m_folder.passwordFile()), ImageFolder::defaultPassword());
    }
    if (!prepared.status.ok()) {
        if (!notice.isEmpty())
            notice += QStringLiteral("\n\n");
        notice += prepared.status.error;
    }
    if (!notice.isEmpty())
        showAccessMessage(m_login, notice);
}

void AccessController::openMainWindow()
{
    m_main = std::make_unique<MainWindow>(m_extraPorts ? m_extraPorts() : nullptr);
    MainWindow *main = m_main.get();
    // A dealer's install may bring its customers' licence profiles along, beside the preset's files.
    if (!m_folder.presetPath().isEmpty())
        main->planCommands()->setLicencePresetFolder(
            QDir(m_folder.presetPath()).filePath(QStringLiteral("licences")));
    connect(main, &MainWindow::helpRequested, this, [main] { HelpWindow(main).exec(); });
    connect(main, &MainWindow::aboutRequested, this, [main] { AboutWindow(main).exec(); });
    connect(main, &MainWindow::userGuideRequested, this, [main] { UserGuideWindow(main).exec(); });
    connect(main, &MainWindow::remarksRequested, this, [this, main] { RemarksForm(m_folder, main).exec(); });
    connect(main, &MainWindow::passwordRequested, this,
            [this, main] { PasswordForm(m_folder, main).exec(); });
    main->setExitConfirmation([this] { return confirmExit(); });
    main->setCloseGuard([this] { return mayClose(); });
    main->setReplaceGuard([this] { return settleUnsavedChanges(unsavedChangesReplaceQuestion()); });
    main->show();
    // The login window's caption is the company name it read when it opened.
    main->setCaption(m_login ? m_login->companyName() : m_folder.companyName());
}

bool AccessController::confirmExit()
{
    // With unsaved changes the question about them, which can also go back, is the one asked.
    if (m_main->store()->isModified())
        return true;
    return CloseDialog(m_main.get()).exec() == QDialog::Accepted;
}

bool AccessController::mayClose()
{
    if (!settleUnsavedChanges(unsavedChangesQuestion()))
        return false;
    if (m_login)
        m_login->close();
    return true;
}

bool AccessController::settleUnsavedChanges(const QString &question)
{
    if (m_main->store()->isModified()) {
        QMessageBox box(QMessageBox::Warning, messageTitle(), question, QMessageBox::NoButton, m_main.get());
        box.setObjectName(QStringLiteral("unsavedChanges"));
        QPushButton *save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
        QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
        QPushButton *back = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        save->setObjectName(QStringLiteral("save"));
        discard->setObjectName(QStringLiteral("discard"));
        back->setObjectName(QStringLiteral("cancel"));
        box.setDefaultButton(save);
        box.setEscapeButton(back);
        box.exec();
        if (box.clickedButton() == save) {
            // Goes on only when everything was kept: a cancelled or failed save keeps the plan, and
            // so does a .dat written without the names the user wanted kept in a JSON copy.
            if (!m_main->save() || m_main->store()->isModified())
                return false;
        } else if (box.clickedButton() != discard) {
            return false; // "Cancel", Escape or the box's close box: back to the editor
        }
    }
    return true;
}
