#pragma once

#include <QList>
#include <QString>

class QWidget;

// Naming a file to save, for every command that writes one: the name always ends in the extension
// of the type it is written as, so that a file of one format never lands under another's name (an
// export over the plan it came from), and an existing file is replaced only when the user says so.
namespace SaveName {

struct Type {
    QString filter; // as the file dialog lists it: "CSV channel tables (*.csv)"
    QString suffix; // without the dot: "csv"
};

// The name as it is written when the user chose types[chosen]: kept when it ends in one of the
// types' extensions (typing "radio.dat" under the JSON filter asks for a .dat file), else with the
// chosen type's extension added ("copy" -> "copy.json", "copy.txt" -> "copy.txt.json").
QString completed(const QString &name, const QList<Type> &types, qsizetype chosen);

// A name to offer: the folder and base name of near with the type's extension ("plan.json" ->
// "plan.csv"), so that Enter never picks the file the command started from; "" for "".
QString proposal(const QString &near, const Type &type);

// Where the first file dialog opens: the user's documents, else the home folder, ending in "/".
QString firstFolder();

enum class Existing {
    Replace, // an existing file is replaced, after a question
    Append,  // lines are added to it: nothing to ask
};

// Asks for a name in the file dialog, offering proposal(near, types[chosen]); the answer is
// completed(). A completed name that exists is replaced only when the user says so; refused, the
// dialog comes back. "" when the user cancels.
QString ask(QWidget *parent, const QString &title, const QString &near, const QList<Type> &types,
            qsizetype chosen, Existing existing = Existing::Replace);

} // namespace SaveName
