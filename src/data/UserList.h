#pragma once

#include "data/Status.h"
#include "data/TextFile.h"

#include <QString>
#include <QStringList>

// The list of users as user.dat keeps it: one name per line, in the order the users were
// added, written back in the encoding the file came in.
class UserList
{
public:
    static constexpr const char *FileName = "user.dat";
    // The user list file in a data folder that ends with "/".
    static QString pathIn(const QString &dataFolder);

    // A missing file gives an empty list. Entries that cannot serve as a user name (a
    // hand-edited file) are left out and listed in ignoredEntries(); blank lines are skipped
    // silently. On failure the list is unchanged.
    Status load(const QString &path);
    Status save(const QString &path) const;

    const QStringList &names() const { return m_names; }
    qsizetype count() const { return m_names.size(); }
    bool isEmpty() const { return m_names.isEmpty(); }
    const QString &at(qsizetype index) const { return m_names.at(index); }

    // Names are the same when they are equal without regard to case.
    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    qsizetype indexOf(const QString &name) const;

    // The callers check the name first (UserNameProblem, contains).
    void append(const QString &name) { m_names.append(name); }
    void replace(qsizetype index, const QString &name) { m_names.replace(index, name); }
    void removeAt(qsizetype index) { m_names.removeAt(index); }

    TextEncoding encoding() const { return m_encoding; }
    const QStringList &ignoredEntries() const { return m_ignored; }
    // The message about ignoredEntries() for the user; empty when there are none.
    QString ignoredEntriesMessage() const;

private:
    QStringList m_names;
    TextEncoding m_encoding = TextEncoding::Cp1252;
    QStringList m_ignored;
    QString m_fileName;
};

// Empty when the name can serve as one folder name on every platform the data may move to,
// otherwise the German reason for refusing it. Characters the file's encoding cannot hold are
// refused as well, since the stored name must lead back to the folder.
QString UserNameProblem(const QString &name, TextEncoding encoding = TextEncoding::Cp1252);

// UserNameProblem for a name the user types in: it must also not begin like a byte-order mark,
// since as the list's first entry it would turn user.dat into a file of another encoding.
QString NewUserNameProblem(const QString &name, TextEncoding encoding = TextEncoding::Cp1252);
