// Reading and writing whole files: only regular files, never blocked by a FIFO, never grown into
// memory by a device, never writing through a planted link where that is not wanted.

#include "files/atomicfile.h"
#include "files/displaytext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>
#endif

// Each test slot starts from a fresh temporary folder made by init, so the entry-count checks see
// only what that test made.
class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readLimit_data();
    void readLimit();
    void writeReplacesWholeUnderAnyName_data();
    void writeReplacesWholeUnderAnyName();
    void displayPathEscapesAndShortens_data();
    void displayPathEscapesAndShortens();
#ifdef Q_OS_UNIX
    void readRefusesSpecialFiles_data();
    void readRefusesSpecialFiles();
    void writeRefusesSpecialTargets_data();
    void writeRefusesSpecialTargets();
    void writeFollowsOrReplacesLinks_data();
    void writeFollowsOrReplacesLinks();
    void writeSetsPermissions();
    void writeKeepsModeAndFollowsChains_data();
    void writeKeepsModeAndFollowsChains();
    void nativePathKeepsEveryByte_data();
    void nativePathKeepsEveryByte();
#endif
#ifdef Q_OS_WIN
    void writeKeepsPrivateFilesToTheirOwner();
    void writeLeavesReadOnlyFilesAlone();
#endif

private:
    // Joins name onto the current temporary folder, so it is only meaningful after init has run.
    QString path(const QString &name) const
    {
        return m_dir->filePath(name);
    }
    // Sets up existing content with plain QFile rather than the code under test. A failing QVERIFY
    // or QCOMPARE here returns only from this helper, so the calling test carries on.
    void writeRaw(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Replaced in init before every test and every data row. The folder held before is removed
    // when its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAtomicFile::init()
{
    // Qt Test calls init before each row of a data-driven test too, so rows never see each other's
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAtomicFile::readLimit_data()
{
    // The rows bracket the limit of 100 bytes passed below: 0 and 100 are taken and 101 is
    // refused, so the limit is inclusive.
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty") << 0 << true;
    QTest::newRow("at the limit") << 100 << true;
    QTest::newRow("one byte over") << 101 << false;
}

void TestAtomicFile::readLimit()
{
    QFETCH(int, size);
    QFETCH(bool, taken);
    const QByteArray bytes(size, 'x');
    writeRaw(QStringLiteral("f"), bytes);
    // The second argument caps the size in bytes that may be read.
    const Result<QByteArray> read = readWholeFile(path(QStringLiteral("f")), 100);
    QCOMPARE(read.ok(), taken);
    if (taken)
        QCOMPARE(read.value, bytes);
    else
        QVERIFY2(read.error.contains(QStringLiteral("too large")), qPrintable(read.error));
    // Measuring under the same cap must agree with reading. For 101 bytes the error is the same
    // "too large" text and the value is 0. For 100 bytes the error is empty and the value is 100.
    const Result<qint64> measured = readableFileSize(path(QStringLiteral("f")), 100);
    QCOMPARE(measured.error, read.error);
    QCOMPARE(measured.value, taken ? qint64(size) : 0);
}

void TestAtomicFile::displayPathEscapesAndShortens_data()
{
    // Expected texts are written with '/' and converted to native separators in the test, so
    // displayPath must give native separators too.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "/tmp/a.dat"
                           << "/tmp/a.dat";
    // A newline is shown as \x0a and ESC as \x1b, with two lowercase hex digits. The printable
    // "[2J" after ESC stays as it is.
    QTest::newRow("control characters")
        << QStringLiteral("/tmp/a\nb\x1b[2J.dat") << "/tmp/a\\x0ab\\x1b[2J.dat";
    // Three hundred characters shorten to 58 + "..." + 58, which is 119 characters.
    QTest::newRow("long") << QString(300, QLatin1Char('x'))
                          << QString(58, QLatin1Char('x')) + QStringLiteral("...") +
                                 QString(58, QLatin1Char('x'));
    QTest::newRow("C1 control and bidi override") << QStringLiteral("a\u0085b\u202ec") << "a\\x85b\\u202ec";
    // Cut where a character beyond U+FFFF straddles the cut: it goes whole, never half.
    QTest::newRow("no half character at the cut")
        << QString(57, QLatin1Char('x')) + QStringLiteral("\U0001F4FB") + QString(200, QLatin1Char('x'))
        << QString(57, QLatin1Char('x')) + QStringLiteral("...") + QString(58, QLatin1Char('x'));
}

void TestAtomicFile::displayPathEscapesAndShortens()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    // Only the expected text is converted, because displayPath is meant to produce the native
    // separators itself.
    QCOMPARE(displayPath(path), QDir::toNativeSeparators(shown));
}

// Plan names in any script, and bytes that a text mode would change: the file holds exactly what
// was written, the old content is replaced whole, and nothing is left beside it.
void TestAtomicFile::writeReplacesWholeUnderAnyName_data()
{
    // Each name is used in a folder of its own, so the final listing must hold exactly that one
    // name.
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("plan.dat");
    QTest::newRow("Chinese with a space") << QStringLiteral("\u9891\u9053 \u8ba1\u5212.dat");
    QTest::newRow("beyond U+FFFF") << QStringLiteral("\U0001F4FB radio.dat");
    QTest::newRow("accents") << QStringLiteral("caf\u00e9-\u00c5se.dat");
}

void TestAtomicFile::writeReplacesWholeUnderAnyName()
{
    QFETCH(QString, name);
    const QString file = path(name);
    // Holds CR LF, a lone LF, 0x1a and an embedded NUL. These are bytes a text-mode write or read
    // could change or stop at.
    static constexpr char kBytes[] = "line one\r\nline two\nthree\r\n\x1a\0end";
    // Subtracting one from sizeof drops only the terminating NUL and keeps the inner one.
    // QByteArray built from a bare const char* would stop at that inner NUL.
    const QByteArray bytes(kBytes, sizeof kBytes - 1);
    // The first content is longer than the second, so a write that did not truncate would leave
    // trailing bytes behind.
    QCOMPARE(writeFileAtomically(file, "an older and longer content").error, QString());
    QCOMPARE(writeFileAtomically(file, bytes).error, QString());
    const Result<QByteArray> read = readWholeFile(file);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.value, bytes);
    // Hidden and System are included so that a leftover temporary file with a dot name would also
    // be listed.
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        QStringList{name});
}

#ifdef Q_OS_UNIX
void TestAtomicFile::readRefusesSpecialFiles_data()
{
    // The kind values are interpreted by readRefusesSpecialFiles: "fifo", "link-fifo",
    // "/dev/zero", "link-/dev/zero", "folder" and "missing".
    QTest::addColumn<QString>("kind"); // what is made at the path
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "fifo"
                          << "pipe (FIFO)";
    QTest::newRow("link to a fifo") << "link-fifo"
                                    << "pipe (FIFO)";
    QTest::newRow("device") << "/dev/zero"
                            << "device";
    QTest::newRow("link to a device") << "link-/dev/zero"
                                      << "device";
    QTest::newRow("folder") << "folder"
                            << "folder";
    // For "missing" nothing is made, so "input" does not exist.
    QTest::newRow("missing") << "missing"
                             << "No such file";
}

void TestAtomicFile::readRefusesSpecialFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The target defaults to "input" in the temporary folder. The link kinds make "input" itself
    // the link.
    QString target = path(QStringLiteral("input"));
    if (kind == QStringLiteral("fifo") || kind == QStringLiteral("link-fifo")) {
        // Nothing ever opens this pipe for writing.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
        if (kind == QStringLiteral("fifo"))
            target = path(QStringLiteral("pipe"));
        else
            QVERIFY(QFile::link(path(QStringLiteral("pipe")), target));
    } else if (kind == QStringLiteral("/dev/zero")) {
        // The system device is only read here. Its content never ends, so an unbounded read would
        // keep growing in memory.
        target = kind;
    } else if (kind == QStringLiteral("link-/dev/zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
    } else if (kind == QStringLiteral("folder")) {
        // "input" becomes a directory.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("input")));
    }
    // A FIFO with no writer would block a plain open for ever; the test would time out.
    const Result<QByteArray> read = readWholeFile(target);
    QVERIFY(!read.ok());
    // A refusal also leaves the value empty.
    QCOMPARE(read.value, QByteArray());
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    // Measuring refuses what reading refuses, in the same words.
    QCOMPARE(readableFileSize(target).error, read.error);
}

void TestAtomicFile::writeRefusesSpecialTargets_data()
{
    // The target column names a kind of node to make. With throughLink set, the write goes to
    // out.dat, a link to that node.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    // Devices are made in the test's own folder: a fault here must never cost the machine its
    // /dev/null.
    QTest::newRow("device") << "device" << false << "device";
    QTest::newRow("link to a device") << "device" << true << "device";
    QTest::newRow("fifo") << "fifo" << false << "pipe (FIFO)";
    QTest::newRow("folder") << "folder" << false << "folder";
}

void TestAtomicFile::writeRefusesSpecialTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    if (target == QStringLiteral("fifo")) {
        target = path(target);
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (target == QStringLiteral("folder")) {
        target = path(target);
        QVERIFY(QDir().mkdir(target));
    } else if (target == QStringLiteral("device")) {
        // Every node is made inside the temporary folder, never at a system path.
        target = path(target);
        // The null device's numbers; making a node needs a privilege a build machine may lack.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this process may not make a device node");
    }
    // The path that is handed to the writer.
    QString written = target;
    if (throughLink) {
        written = path(QStringLiteral("out.dat"));
        QVERIFY(QFile::link(target, written));
    }
    struct stat before {};
    // lstat records the link itself when throughLink is set, not what it points to.
    QCOMPARE(::lstat(QFile::encodeName(written).constData(), &before), 0);
    // Both policies must refuse with the same reason and must leave the node untouched. A rename
    // over it would change its inode, and a replaced link would change its mode.
    for (const LinkPolicy links : {LinkPolicy::Follow, LinkPolicy::Replace}) {
        const QString error = writeFileAtomically(written, "data", {links}).error;
        QVERIFY2(error.contains(reason), qPrintable(error));
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(written).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode); // the node is still what it was
        QCOMPARE(after.st_ino, before.st_ino);
    }
    // No temporary file is left beside what was there.
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .size(),
             throughLink ? 2 : 1);
}

void TestAtomicFile::writeFollowsOrReplacesLinks_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("follow") << false;
    QTest::newRow("replace") << true;
}

void TestAtomicFile::writeFollowsOrReplacesLinks()
{
    QFETCH(bool, replace);
    // Stands for a file of someone else's that the link points to.
    writeRaw(QStringLiteral("elsewhere.txt"), "someone else's file");
    // A replaced link takes nothing of the file it pointed at: not its read-only mode either.
    if (replace)
        QVERIFY(QFile::setPermissions(path(QStringLiteral("elsewhere.txt")), QFileDevice::ReadOwner));
    // 1.txt is a symbolic link to elsewhere.txt.
    QVERIFY(QFile::link(path(QStringLiteral("elsewhere.txt")), path(QStringLiteral("1.txt"))));
    QCOMPARE(writeFileAtomically(path(QStringLiteral("1.txt")), "new",
                                 {replace ? LinkPolicy::Replace : LinkPolicy::Follow})
                 .error,
             QString());

    QFile other(path(QStringLiteral("elsewhere.txt")));
    QVERIFY(other.open(QIODevice::ReadOnly));
    // Follow writes through the link into elsewhere.txt, while Replace leaves elsewhere.txt with
    // its old bytes.
    QCOMPARE(other.readAll(), replace ? QByteArray("someone else's file") : QByteArray("new"));
    const QFileInfo written(path(QStringLiteral("1.txt")));
    // Replace leaves a regular file at 1.txt in place of the link.
    QCOMPARE(written.isSymLink(), !replace);
    if (replace)
        QVERIFY(written.permissions().testFlag(QFileDevice::WriteOwner));
    QFile file(path(QStringLiteral("1.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Either way, 1.txt reads "new": through the link for Follow, and as its own file for Replace.
    QCOMPARE(file.readAll(), QByteArray("new"));
}

void TestAtomicFile::writeSetsPermissions()
{
    // Read and write for the owner only, which is expected to come out as mode 0600.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const LinkPolicy links : {LinkPolicy::Follow, LinkPolicy::Replace}) {
        // Each policy uses its own fresh file, a or b.
        const QString file = path(links == LinkPolicy::Follow ? QStringLiteral("a") : QStringLiteral("b"));
        QCOMPARE(writeFileAtomically(file, "secret", {links, owner}).error, QString());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        // Masking with 0777 leaves out the file-type bits.
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }
}

void TestAtomicFile::writeKeepsModeAndFollowsChains_data()
{
    // The setup values are interpreted by writeKeepsModeAndFollowsChains: "none", "file 0640",
    // "chain" and "dangling".
    QTest::addColumn<QString>("setup");   // what is at out.dat before the write
    QTest::addColumn<QString>("written"); // the file that must then hold the new bytes
    QTest::addColumn<int>("mode");        // its mode afterwards
    // A new file gets the usual mode less the umask (022 here).
    QTest::newRow("new file") << "none"
                              << "out.dat" << 0644;
    // An existing file keeps 0640 instead of getting the 0644 a new file would get.
    QTest::newRow("existing file keeps its mode") << "file 0640"
                                                  << "out.dat" << 0640;
    // The write lands two links deep and keeps real.dat's mode of 0600.
    QTest::newRow("relative link chain") << "chain"
                                         << "sub/real.dat" << 0600;
    // The missing target of the link is created with the mode of a new file: 0666 less 022 is
    // 0644.
    QTest::newRow("dangling link makes its target") << "dangling"
                                                    << "made.dat" << 0644;
}

void TestAtomicFile::writeKeepsModeAndFollowsChains()
{
    QFETCH(QString, setup);
    QFETCH(QString, written);
    QFETCH(int, mode);
    // A fixed umask makes the expected modes independent of the environment the test runs in.
    const mode_t oldMask = ::umask(022);
    const QString out = path(QStringLiteral("out.dat"));
    if (setup == QStringLiteral("file 0640")) {
        writeRaw(QStringLiteral("out.dat"), "old");
        QVERIFY(::chmod(QFile::encodeName(out).constData(), 0640) == 0);
    } else if (setup == QStringLiteral("chain")) {
        // out.dat -> sub/link.dat -> real.dat (relative to sub/)
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        writeRaw(QStringLiteral("sub/real.dat"), "old");
        QVERIFY(::chmod(QFile::encodeName(path(QStringLiteral("sub/real.dat"))).constData(), 0600) == 0);
        // link.dat's target is relative to sub/. Resolving it against out.dat's folder would miss
        // real.dat.
        QCOMPARE(::symlink("real.dat", QFile::encodeName(path(QStringLiteral("sub/link.dat"))).constData()),
                 0);
        // out.dat's target is relative to the temporary folder.
        QCOMPARE(::symlink("sub/link.dat", QFile::encodeName(out).constData()), 0);
    } else if (setup == QStringLiteral("dangling")) {
        // made.dat does not exist yet.
        QCOMPARE(::symlink("made.dat", QFile::encodeName(out).constData()), 0);
    }
    // The umask is restored before the first check, because a failing QCOMPARE returns at once and
    // would otherwise skip the restore.
    const QString error = writeFileAtomically(out, "new").error;
    ::umask(oldMask);
    QCOMPARE(error, QString());
    QFile file(path(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path(written)).constData(), &status), 0);
    // Masking with 07777 keeps the setuid, setgid and sticky bits, so a stray one would fail the
    // comparison.
    QCOMPARE(int(status.st_mode & 07777), mode);
}

void TestAtomicFile::nativePathKeepsEveryByte_data()
{
    // Each row is a raw native name. Rows whose bytes are not valid UTF-8 are shown byte by byte
    // as \xNN.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown"); // in a message
    QTest::newRow("ASCII") << QByteArray("/tmp/plan.dat") << "/tmp/plan.dat";
    QTest::newRow("UTF-8") << QByteArray("/tmp/caf\xc3\xa9 \xe9\xa2\x91.dat")
                           << QStringLiteral("/tmp/caf\u00e9 \u9891.dat");
    QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x93\xbb.dat")
                                     << QStringLiteral("\U0001F4FB.dat");
    // A real U+FFFD in a name must come back as these same three bytes.
    QTest::newRow("a replacement character as such")
        << QByteArray("\xef\xbf\xbd.dat") << QStringLiteral("\uFFFD.dat");
    QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xe9.dat") << "/tmp/caf\\xe9.dat";
    QTest::newRow("cut sequence") << QByteArray("a\xe9\xa2") << "a\\xe9\\xa2";
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << "a\\xc0\\xaf";
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << "\\xed\\xa0\\x80";
    QTest::newRow("control character") << QByteArray("a\x1b.dat") << "a\\x1b.dat";
}

void TestAtomicFile::nativePathKeepsEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString path = pathFromNative(bytes);
    // The round trip from bytes to QString and back must be exact.
    QCOMPARE(nativePath(path), bytes);
    QCOMPARE(displayPath(path), shown);

    // Written and read under that very name.
    const QByteArray name = QFile::encodeName(m_dir->path()) + "/x" + bytes.mid(bytes.lastIndexOf('/') + 1);
    QCOMPARE(writeFileAtomically(pathFromNative(name), "data").error, QString());
    // access checks with the raw bytes that the file exists under exactly that byte name.
    QVERIFY(::access(name.constData(), F_OK) == 0);
    const Result<QByteArray> read = readWholeFile(pathFromNative(name));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.value, QByteArray("data"));
}
#endif

#ifdef Q_OS_WIN
namespace {

// The entries of a file's access list, as SDDL text.
QString accessOf(const QString &file)
{
    // Stays empty when the security information cannot be read.
    QString entries;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL dacl = nullptr;
    // Only the discretionary access list is requested.
    if (GetNamedSecurityInfoW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(file).utf16()),
                              SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                              &descriptor) != ERROR_SUCCESS)
        return entries;
    // The SDDL text is allocated by the call and freed with LocalFree once it has been copied.
    wchar_t *text = nullptr;
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                             DACL_SECURITY_INFORMATION, &text, nullptr)) {
        entries = QString::fromWCharArray(text);
        LocalFree(text);
    }
    // The descriptor from GetNamedSecurityInfoW is freed on the success path.
    LocalFree(descriptor);
    return entries;
}

QString currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    // This first call passes no buffer and only learns the size it needs.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(static_cast<qsizetype>(size), '\0');
    QString sid;
    wchar_t *text = nullptr;
    if (GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    }
    // The token is closed whether or not the SID could be read.
    CloseHandle(token);
    return sid;
}

} // namespace

// The password file: nobody but its owner (and the system itself) may open it, whatever the
// folder lets others do.
void TestAtomicFile::writeKeepsPrivateFilesToTheirOwner()
{
    // The test fails if the current user's SID cannot be found.
    const QString sid = currentUserSid();
    QVERIFY(!sid.isEmpty());
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const LinkPolicy links : {LinkPolicy::Follow, LinkPolicy::Replace}) {
        const QString file = path(links == LinkPolicy::Follow ? QStringLiteral("a") : QStringLiteral("b"));
        // An older file is written first, so the private write replaces an existing file whose
        // access list came from the folder.
        QCOMPARE(writeFileAtomically(file, "old").error, QString());
        QCOMPARE(writeFileAtomically(file, "secret", {links, owner}).error, QString());
        const QString entries = accessOf(file);
        // "D:P(A;;FA;;;S-1-5-21-...)" on Windows; Wine keeps the owner's rights as a file mode and
        // adds the system's.
        static const QRegularExpression entry(QStringLiteral("\\(([^)]*)\\)"));
        QStringList whom;
        for (const QRegularExpressionMatch &match : entry.globalMatch(entries))
            whom << match.captured(1).section(QLatin1Char(';'), 5);
        QVERIFY2(whom.contains(sid), qPrintable(entries));
        // Every trustee must be the current user or "SY".
        for (const QString &someone : std::as_const(whom))
            QVERIFY2(someone == sid || someone == QStringLiteral("SY"), qPrintable(entries));
        QCOMPARE(readWholeFile(file).value, QByteArray("secret"));
    }
}

// Windows will not move a file over a read-only one: the old content stays, and so does nothing
// else.
void TestAtomicFile::writeLeavesReadOnlyFilesAlone()
{
    const QString file = path(QStringLiteral("kept.dat"));
    writeRaw(QStringLiteral("kept.dat"), "old");
    // Makes the existing file read-only before the write.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    const Status written = writeFileAtomically(file, "new");
    QVERIFY(!written.ok());
    // The message names the file as displayPath shows it, then gives a reason after ": ".
    QVERIFY2(written.error.startsWith(QStringLiteral("Cannot write %1: ").arg(displayPath(file))),
             qPrintable(written.error));
    // Write permission is given back before the checks, since a failing check returns at once and
    // would skip this.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readWholeFile(file).value, QByteArray("old"));
    // The temporary file the failed write used must not be left in the folder.
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        QStringList{QStringLiteral("kept.dat")});
}
#endif

// Runs without a GUI application, since no widget is used.
QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
