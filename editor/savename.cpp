#include "editor/savename.h"

#include "files/displaytext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace SaveName {

namespace {

qsizetype typeOfFilter(const QList<Type> &types, const QString &filter, qsizetype fallback)
{
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (types.at(i).filter == filter)
            return i;
    }
    return fallback;
}

} // namespace

// Not the working folder, which for a program started from a menu is often its own install folder
// (on Windows under Program Files, where a plan cannot be saved).
QString firstFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QFileInfo(documents).isDir() ? documents : QDir::homePath()) + QLatin1Char('/');
}

QString completed(const QString &name, const QList<Type> &types, qsizetype chosen)
{
    const QString suffix = QFileInfo(name).suffix();
    for (const Type &type : types) {
        if (suffix.compare(type.suffix, Qt::CaseInsensitive) == 0)
            return name;
    }
    return name + QLatin1Char('.') + types.at(chosen).suffix;
}

QString proposal(const QString &near, const Type &type)
{
    if (near.isEmpty())
        return {};
    const QFileInfo info(near);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + type.suffix);
}

QString ask(QWidget *parent, const QString &title, const QString &near, const QList<Type> &types,
            qsizetype chosen, Existing existing)
{
    QStringList filters;
    for (const Type &type : types)
        filters << type.filter;
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(types.at(chosen).filter);
    // The dialog would ask about the name as typed, which may not be the file that is written
    // ("plan.json" typed for an export asks about the plan): the question is asked below, about
    // the completed name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(types.at(chosen).suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &types](const QString &filter) {
                         dialog.setDefaultSuffix(types.at(typeOfFilter(types, filter, 0)).suffix);
                     });
    QString offered = proposal(near, types.at(chosen));
    for (;;) {
        if (!offered.isEmpty()) {
            dialog.setDirectory(QFileInfo(offered).absolutePath());
            dialog.selectFile(QFileInfo(offered).fileName());
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString answered = dialog.selectedFiles().constFirst();
        const QString path =
            completed(answered, types, typeOfFilter(types, dialog.selectedNameFilter(), chosen));
        if (existing == Existing::Append || !QFileInfo::exists(path))
            return path;
        QMessageBox box(
            QMessageBox::Warning, title,
            QCoreApplication::translate("SaveName", "%1 already exists.\nDo you want to replace it?")
                .arg(displayText(QFileInfo(path).fileName())),
            QMessageBox::Yes | QMessageBox::No, parent);
        box.setObjectName(QStringLiteral("replaceBox"));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() == QMessageBox::Yes)
            return path;
        offered = path; // another name, from the one that was refused
    }
}

} // namespace SaveName
