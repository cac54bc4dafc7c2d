#pragma once

#include "access/imagefolder.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window (loginWindow), the first window of the program: the login picture, the company
// name as caption, the password box, "Login" and "Image". After the right password it hides itself
// and says so; it stays, hidden, until the program closes.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoginWindow(const ImageFolder &folder, QWidget *parent = nullptr);

    // The company name read when the window opened: its caption, handed on to the main window.
    QString companyName() const { return m_companyName; }
    QLabel *pictureLabel() const { return m_picture; }
    QLineEdit *passwordBox() const { return m_password; }
    QPushButton *loginButton() const { return m_login; }
    QPushButton *imageButton() const { return m_image; }

    // Compares the box with the stored password; a refusal empties the box and says so.
    void login();
    // Lets the user choose a new login picture in the open dialog.
    void chooseImage();

signals:
    void loggedIn();

private:
    void showPicture(const QImage &image);

    ImageFolder m_folder;
    QString m_companyName;
    QLabel *m_picture;
    QLineEdit *m_password;
    QPushButton *m_login;
    QPushButton *m_image;
};
