#include "access/loginwindow.h"

#include "access/accesswidgets.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Large photos are shown smaller; the file keeps them as chosen.
constexpr int kPictureWidth = 360;
constexpr int kPictureHeight = 240;

} // namespace

LoginWindow::LoginWindow(const ImageFolder &folder, QWidget *parent)
    : QWidget(parent), m_folder(folder), m_companyName(m_folder.companyName()), m_picture(new QLabel(this)),
      m_password(new QLineEdit(this)), m_login(new QPushButton(tr("Login"), this)),
      m_image(new QPushButton(tr("Image"), this))
{
    setObjectName(QStringLiteral("loginWindow"));
    // "[*]" in a title is Qt's placeholder for the unsaved mark; doubled, it shows as typed.
    setWindowTitle(QString(m_companyName).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));

    m_picture->setObjectName(QStringLiteral("loginPicture")); // the login picture
    m_picture->setAlignment(Qt::AlignCenter);
    showPicture(m_folder.picture());

    auto *label = new QLabel(tr("Password:"), this);
    label->setBuddy(m_password);
    m_password->setObjectName(QStringLiteral("passwordEdit")); // the password box
    makePasswordBox(m_password);
    m_login->setObjectName(QStringLiteral("loginButton"));   // "Login"
    m_image->setObjectName(QStringLiteral("pictureButton")); // "Image": choose the login picture
    // Keeps Enter from clicking "Image": the box's own Enter runs Login.
    m_login->setAutoDefault(false);
    m_image->setAutoDefault(false);

    connect(m_login, &QPushButton::clicked, this, &LoginWindow::login);
    connect(m_password, &QLineEdit::returnPressed, this, &LoginWindow::login);
    connect(m_image, &QPushButton::clicked, this, &LoginWindow::chooseImage);

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_password, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_login);
    buttons->addWidget(m_image);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setMinimumWidth(kPictureWidth + layout->contentsMargins().left() + layout->contentsMargins().right());
    m_password->setFocus();
}

void LoginWindow::showPicture(const QImage &image)
{
    if (image.isNull()) {
        m_picture->clear();
        m_picture->hide();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.width() > kPictureWidth || pixmap.height() > kPictureHeight)
        pixmap = pixmap.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(pixmap);
    m_picture->show();
}

void LoginWindow::login()
{
    // Exact, case-sensitive, nothing trimmed; read afresh so a change made meanwhile counts.
    const Result<QString> stored = m_folder.readPassword();
    if (stored.ok() && m_password->text() == stored.value) {
        hide();
        emit loggedIn();
        return;
    }
    m_password->clear();
    m_password->setFocus();
    showAccessMessage(this, stored.ok() ? tr("密码错误!") : stored.error);
}

void LoginWindow::chooseImage()
{
    QFileDialog dialog(this, tr("Open"));
    dialog.setObjectName(QStringLiteral("pictureFileDialog")); // the login window's file dialog
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Batch Files (*.jpg)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const Result<ImageFolder::PictureChange> changed =
        m_folder.setPicture(dialog.selectedFiles().constFirst());
    if (!changed.ok()) {
        showAccessMessage(this, changed.error);
    } else if (changed.value == ImageFolder::PictureChange::Stored) {
        showPicture(m_folder.picture());
        adjustSize();
    }
    // As ever, a file that is no picture changes nothing, without a word.
}
