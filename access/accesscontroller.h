#pragma once

#include "access/imagefolder.h"
#include "editor/portprovider.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class LoginWindow;
class MainWindow;

// Runs the program from the login to the end: shows the login window, opens the main window after
// the right password, answers the main window's Help, About, Remarks and Password commands, and
// decides whether it may close (the Exit confirmation, unsaved changes). Closing the main window
// closes the hidden login window too, so that the program ends.
class AccessController : public QObject {
    Q_OBJECT
public:
    // The ports the program serves itself, made for the main window when it opens.
    using PortProviderFactory = std::function<std::unique_ptr<PortProvider>()>;

    explicit AccessController(const ImageFolder &folder, PortProviderFactory extraPorts = {},
                              QObject *parent = nullptr);
    ~AccessController() override;

    // Prepares the image folder and shows the login window; a restored password or a folder that
    // cannot be written is told in a message box over it.
    void start();

    LoginWindow *loginWindow() const;                       // null once closed
    MainWindow *mainWindow() const { return m_main.get(); } // null before the login

private:
    void openMainWindow();
    bool confirmExit();
    bool mayClose();
    // Asks question when the plan has unsaved changes: Save (true once written), Discard (true)
    // or Cancel (false). True at once without changes.
    bool settleUnsavedChanges(const QString &question);

    ImageFolder m_folder;
    PortProviderFactory m_extraPorts;
    QPointer<LoginWindow> m_login;
    std::unique_ptr<MainWindow> m_main;
};

// The question asked when a closing window holds unsaved changes.
QString unsavedChangesQuestion();
// The same question before New or Open replaces the plan.
QString unsavedChangesReplaceQuestion();
