// A documents folder that fails under the match: a full disk, a read-only medium, a folder
// the account may not write. Nothing the operator typed is lost, each failing operation
// reports once, the scoreboard says so while it lasts, and the next good save writes all.
//
// The disks are real: a small tmpfs mounted for the test (filled up, or remounted
// read-only), and a folder without write permission for a non-root account (as root the
// permission bits stop nothing, so that case runs again in a child process as "nobody").
#include "WindowFixture.h"
#include "DurableFile.h"

#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <functional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using Action = std::function<void(WindowFixture &)>;
Q_DECLARE_METATYPE(Action)

namespace {

// Used as both the group id and the user id that the child process drops to.
constexpr uid_t NobodyId = 65534; // "nobody" and "nogroup" on Debian

// A tmpfs of a few pages mounted on a fresh folder, unmounted at the end.
class SmallDisk {
public:
    // The mount point is a fresh empty folder. The destructor body below detaches the mount before
    // this member is destroyed, so QTemporaryDir then removes an ordinary folder.
    QTemporaryDir mountPoint;
    // The system's text for the last failed mount, used in the test's failure message.
    QString error;

    bool mount()
    {
        const QByteArray where = QFile::encodeName(mountPoint.path());
        // Mounting needs root. At 256 KiB the disk fills after about 64 blocks of 4096 bytes.
        // mode=0777 makes the root of the new filesystem writable by every account.
        if (::mount("zelvano-test", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0777") != 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_mounted = true;
        return true;
    }
    bool setReadOnly(bool readOnly)
    {
        const QByteArray where = QFile::encodeName(mountPoint.path());
        // MS_REMOUNT changes the flags of the existing mount and keeps its files. The size is
        // given again along with the new flags.
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        if (::mount("zelvano-test", where.constData(), "tmpfs", flags, "size=256k") == 0)
            return true;
        qWarning("remount %s: %s", readOnly ? "ro" : "rw", std::strerror(errno));
        return false;
    }
    // Writes a filler file until the disk is full.
    bool fill()
    {
        QFile filler(path(QStringLiteral("remplissage")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        // The loop ends at the first short write or failed flush. QFile buffers its writes, and
        // flush is what hands each block to the filesystem, so a full disk shows up inside the
        // loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // Proof that it is full: not one byte more goes in.
        QFile probe(path(QStringLiteral("sonde")));
        // Any one of the three failures counts as full: the probe file cannot be created, the byte
        // is not taken, or it cannot be flushed.
        const bool full = !probe.open(QIODevice::WriteOnly) || probe.write("x", 1) != 1 || !probe.flush();
        probe.close();
        // The probe is removed in every case, so only the filler stays on the disk for unfill to
        // delete.
        probe.remove();
        return full;
    }
    void unfill() { QFile::remove(path(QStringLiteral("remplissage"))); }
    QString path(const QString &name) const { return QDir(mountPoint.path()).filePath(name); }
    ~SmallDisk()
    {
        // MNT_DETACH unmounts lazily, so the mount goes away even if a file on it is still open.
        if (m_mounted)
            ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH);
    }

private:
    bool m_mounted = false;
};

// Same grid edit as in the bad-input tests: opens the cell's editor on the tools tab, commits the
// text with Return, waits for the editor to go, then returns to the scoreboard.
void editCell(WindowFixture &f, int row, int column, const QString &text)
{
    QTest::mouseClick(f.ui().btnAffichTabTools, Qt::LeftButton);
    f.w->show();
    const QModelIndex cell = f.ui().StringGrid1->model()->index(row, column);
    f.ui().StringGrid1->setCurrentIndex(cell);
    f.ui().StringGrid1->edit(cell);
    QPointer<QLineEdit> editor = f.ui().StringGrid1->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(editor.isNull());
    QTest::mouseClick(f.ui().btnAffichTabFeuille, Qt::LeftButton);
}

// Selects a cell in the given row (counted from 0) and presses the delete button, then returns to
// the scoreboard.
void deleteRow(WindowFixture &f, int row)
{
    QTest::mouseClick(f.ui().btnAffichTabTools, Qt::LeftButton);
    f.ui().StringGrid1->setCurrentIndex(f.ui().StringGrid1->model()->index(row, 1));
    // Queued before the click because the confirmation is asked for during it.
    f.dialogs.answers = {DlgButton::Yes};
    QTest::mouseClick(f.ui().btnDel, Qt::LeftButton);
    QTest::mouseClick(f.ui().btnAffichTabFeuille, Qt::LeftButton);
}

// Both input dialogs and dialogs of other kinds are left out, so each failed save is counted by
// its error message alone.
QStringList errorsShown(const WindowFixture &f)
{
    QStringList errors;
    for (const auto &d : f.dialogs.shown) {
        if (!d.isInput && d.kind == DlgKind::Error)
            errors << d.text;
    }
    return errors;
}

QStringList filesIn(const QString &folder)
{
    // Hidden and system entries are included so that dotted leftovers are seen too. The sort makes
    // the list comparable with a sorted expected list.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// What every failing-disk match shares: 7, 5, 3 saved; then the disk fails; `during` is
// played operation by operation (each must report once and keep the sheet in memory);
// then the disk comes back and one more run is validated, which must save everything.
struct FailingMatch {
    // breakDisk runs once after the good saves and may fail the test through QVERIFY. repairDisk
    // runs once, before the final run is validated.
    std::function<void()> breakDisk, repairDisk;
    std::vector<std::pair<QString, Action>> during; // name of the operation, what it does
    QString sheetDuring;  // the sheet in memory once every operation ran
    QString reasonStart;  // the notice reads "Sauvegarde impossible : " + this...
};

// Checks, in this order: a clean start saves 7, 5, 3 with no notice. Each operation in during then
// adds exactly one error starting with the create-file message and leaves the notice showing the
// reason. The sheet in memory ends as sheetDuring while the backup is still the last good one.
// After the repair, one more validated run shows no new error, hides the notice, saves the whole
// sheet, leaves no temporary file, and survives a restart.
void playFailingMatch(WindowFixture &f, const FailingMatch &m)
{
    f.start();
    f.play({7, 5, 3});
    QCOMPARE(f.savedSheet(), QStringLiteral("(7,5) (3,-)"));
    QVERIFY(f.ui().lblSauvegarde->isHidden());

    m.breakDisk();
    // A failed QVERIFY in breakDisk only leaves its lambda. Stopping here keeps the operations
    // from running on a disk that did not break.
    if (QTest::currentTestFailed())
        return;
    for (const auto &[name, action] : m.during) {
        const QStringList before = errorsShown(f);
        action(f);
        if (QTest::currentTestFailed())
            return;
        // Keeps only the errors this one operation added, by cutting off the ones shown before it.
        const QStringList errors = errorsShown(f).mid(before.size());
        QVERIFY2(errors.size() == 1, qPrintable(name + QStringLiteral(": %1 errors shown: ").arg(errors.size())
                                                + errors.join(QStringLiteral(" | "))));
        QVERIFY2(errors.first().startsWith(QStringLiteral("Impossible de créer le fichier")),
                 qPrintable(errors.first()));
        QVERIFY2(!f.ui().lblSauvegarde->isHidden(), qPrintable(name));
        QVERIFY2(f.ui().lblSauvegarde->text().startsWith(QStringLiteral("Sauvegarde impossible : ") + m.reasonStart),
                 qPrintable(f.ui().lblSauvegarde->text()));
    }
    QCOMPARE(f.sheet(), m.sheetDuring);
    QCOMPARE(f.savedSheet(), QStringLiteral("(7,5) (3,-)")); // the last good save, whole

    m.repairDisk();
    const int errorsBefore = int(errorsShown(f).size());
    // A single validated run is enough to save the whole sheet, including everything kept only in
    // memory while the disk failed.
    f.play({8});
    QCOMPARE(int(errorsShown(f).size()), errorsBefore);
    QVERIFY(f.ui().lblSauvegarde->isHidden());
    QCOMPARE(f.savedSheet(), f.sheet());
    // Nothing left of the failed attempts but the files of the program.
    for (const QString &name : filesIn(f.dir.path()))
        QVERIFY2(!name.contains(QLatin1String(DurableFile::TemporaryMark)), qPrintable(name));
    // And a restart finds it all.
    const QString saved = f.sheet();
    // restart destroys the window and builds a new one on the same folder, so the sheet has to be
    // read back from the saved files.
    f.restart();
    QCOMPARE(f.sheet(), saved);
}

// The operations a failing disk must not spoil, from (7,5) (3,-) with player 2 to play.
std::vector<std::pair<QString, Action>> everyOperation()
{
    // Seven operations, each of which saves on its own. Deleting row 1 removes (3,4), leaving
    // (9,5) (2,-), so the final 6 completes (2,6) and opens (-,-). That is
    // SheetAfterEveryOperation.
    return {
        {QStringLiteral("validation"), [](WindowFixture &f) { f.type(QStringLiteral("4\n")); }},   // (3,4) (-,-)
        {QStringLiteral("validation again"), [](WindowFixture &f) { f.type(QStringLiteral("12\n")); }}, // (12,-)
        {QStringLiteral("undo"), [](WindowFixture &f) { f.key(Qt::Key_Backspace); }},               // (-,-)
        {QStringLiteral("point by point"), [](WindowFixture &f) { f.type(QStringLiteral("++\n")); }},   // (2,-)
        {QStringLiteral("grid edit"), [](WindowFixture &f) { editCell(f, 0, 1, QStringLiteral("9")); }}, // (9,5)
        {QStringLiteral("delete"), [](WindowFixture &f) { deleteRow(f, 1); }},                    // row 2 gone
        {QStringLiteral("validation after the delete"), [](WindowFixture &f) { f.type(QStringLiteral("6\n")); }},
    };
}
const QString SheetAfterEveryOperation = QStringLiteral("(9,5) (2,6) (-,-)");

bool runningAsRoot()
{
    // Mounting a tmpfs and dropping to another account both need root, so the tests that do either
    // check this first.
    return ::geteuid() == 0;
}

} // namespace

// Every test that mounts a SmallDisk skips itself when not run as root. withoutWritePermission
// instead reruns itself as another account.
class tst_failing_disk : public QObject {
    Q_OBJECT
private slots:
    void durableWrite_fullDisk_keepsTheOldFileAndNoTemporary();
    void failingSave_keepsEveryPoint_data();
    void failingSave_keepsEveryPoint();
    void newMatch_historyCannotBeWritten_sheetKept();
    void newMatch_backupCannotBeWritten_matchStarts();
    void startUp_removesOnlyOurTemporaryFiles();
    void documentsFolder_choice_data();
    void documentsFolder_choice();
    void documentsFolder_sharedUnusable_saysSoAtStart();
    void withoutWritePermission();
    void saveNotice_fitsTheCentreColumn_data();
    void saveNotice_fitsTheCentreColumn();
};

// DurableFile::write returns an empty string on success and a French sentence on failure. On a
// full disk the old content must stay and no temporary file may be left. A later replacement must
// keep the permission bits of the file it replaces.
void tst_failing_disk::durableWrite_fullDisk_keepsTheOldFileAndNoTemporary()
{
    if (!runningAsRoot())
        QSKIP("mounting a small disk needs root (CI runs as root)");
    SmallDisk disk;
    QVERIFY2(disk.mount(), qPrintable(disk.error));
    const QString target = disk.path(QStringLiteral("FeuilleMatch.ini"));
    QCOMPARE(DurableFile::write(target, "ancien\n"), QString());
    ::chmod(QFile::encodeName(target).constData(), 0640);
    QVERIFY(disk.fill());
    QCOMPARE(DurableFile::write(target, QByteArray(10000, 'n')), QStringLiteral("Le disque est plein."));
    QFile old(target);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("ancien\n"));
    old.close();
    // Only the target and the filler are present: the failed write left no temporary file beside
    // them.
    QCOMPARE(filesIn(disk.mountPoint.path()), (QStringList{QStringLiteral("FeuilleMatch.ini"), QStringLiteral("remplissage")}));
    disk.unfill();
    QCOMPARE(DurableFile::write(target, "nouveau\n"), QString());
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0640); // the replacement keeps the file's permissions
    QVERIFY(disk.setReadOnly(true));
    // Remounted read-only with the file still present; the write fails with its own sentence, and
    // the disk is then made writable again.
    QCOMPARE(DurableFile::write(target, "x"), QStringLiteral("Le support est en lecture seule."));
    QVERIFY(disk.setReadOnly(false));
}

void tst_failing_disk::failingSave_keepsEveryPoint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("full disk") << "full";
    QTest::newRow("read-only medium") << "readonly";
}

void tst_failing_disk::failingSave_keepsEveryPoint()
{
    QFETCH(QString, kind);
    if (!runningAsRoot())
        QSKIP("mounting a small disk needs root (CI runs as root)");
    SmallDisk disk;
    QVERIFY2(disk.mount(), qPrintable(disk.error));
    // The fixture's documents folder is created on the small disk, so every save the window makes
    // lands on the tmpfs.
    WindowFixture f(disk.mountPoint.path());
    QVERIFY(f.dir.isValid());

    FailingMatch m;
    if (kind == QLatin1String("full")) {
        // The lambdas capture disk by reference. It outlives playFailingMatch, which is what calls
        // them.
        m.breakDisk = [&] { QVERIFY(disk.fill()); };
        m.repairDisk = [&] { disk.unfill(); };
        m.reasonStart = QStringLiteral("le disque est plein");
    } else {
        m.breakDisk = [&] { QVERIFY(disk.setReadOnly(true)); };
        m.repairDisk = [&] { QVERIFY(disk.setReadOnly(false)); };
        m.reasonStart = QStringLiteral("le support est en lecture seule");
    }
    m.during = everyOperation();
    m.sheetDuring = SheetAfterEveryOperation;
    playFailingMatch(f, m);
}

void tst_failing_disk::newMatch_historyCannotBeWritten_sheetKept()
{
    if (!runningAsRoot())
        QSKIP("mounting a small disk needs root (CI runs as root)");
    SmallDisk disk;
    QVERIFY2(disk.mount(), qPrintable(disk.error));
    WindowFixture f(disk.mountPoint.path());
    QVERIFY(f.dir.isValid());
    f.start();
    f.play({7, 5, 3});
    // The disk fills after 7, 5, 3 were saved, so the new match asked for with F2 cannot write the
    // history.
    QVERIFY(disk.fill());
    f.dialogs.answers = {DlgButton::Yes};
    f.key(Qt::Key_F2);
    const QStringList errors = errorsShown(f);
    QCOMPARE(errors.size(), 1);
    // The one error names the history file.
    QVERIFY2(errors.first().contains(QStringLiteral("FeuilleMatch.txt")), qPrintable(errors.first()));
    QCOMPARE(f.sheet(), QStringLiteral("(7,5) (3,-)")); // not emptied
    // It is still player 2's turn, as after the 3, so the new match did not start.
    QVERIFY(!f.session().joueur1());
    disk.unfill();
    f.dialogs.answers = {DlgButton::Yes};
    f.key(Qt::Key_F2);
    // Still only the first error: with space again, the second F2 reports nothing.
    QCOMPARE(errorsShown(f).size(), 1);
    // The backup now holds the empty first inning of the new match, and the history file exists.
    QCOMPARE(f.savedSheet(), QStringLiteral("(-,-)"));
    QVERIFY(QFile::exists(f.path(QStringLiteral("FeuilleMatch.txt"))));
}

// The history can be written but the backup cannot (a folder stands in its place): the
// new match starts in memory; the finished sheet is in the history.
void tst_failing_disk::newMatch_backupCannotBeWritten_matchStarts()
{
    WindowFixture f;
    f.start();
    f.play({7, 5, 3});
    // Cumulative timing is turned on and 61000 ms are put on player 1's clock, so the new match's
    // reset of the clock can be seen.
    QTest::mouseClick(f.ui().btnClockSum, Qt::LeftButton);
    f.session().setCumulativeTime(0, 61000);
    QVERIFY(QFile::remove(f.backup()));
    // With a folder in place of the backup, the history is written but the backup is not.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("FeuilleMatch.bin")));
    f.dialogs.answers = {DlgButton::Yes};
    f.key(Qt::Key_F2);
    const QStringList errors = errorsShown(f);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Impossible de créer le fichier")), qPrintable(errors.first()));
    QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
    QVERIFY(f.session().joueur1());
    // The new match reset player 1's time to 0 ms and 00:00 even though its save failed.
    QCOMPARE(f.session().chrono(0), 0);
    QCOMPARE(f.ui().Chrono1Lbl->text(), QStringLiteral("00:00"));
    QCOMPARE(f.ui().lblSauvegarde->text(), QStringLiteral("Sauvegarde impossible : un dossier porte ce nom"));
    QVERIFY(!f.ui().lblSauvegarde->isHidden());
    QFile history(f.path(QStringLiteral("FeuilleMatch.txt")));
    QVERIFY(history.open(QIODevice::ReadOnly));
    // The finished sheet reached the history: the bytes searched for are as the history file
    // writes them, with player 1's 3 and nothing after the tab.
    QVERIFY(history.readAll().contains("3\t\r\r\n"));
    QVERIFY(QDir(f.dir.path()).rmdir(QStringLiteral("FeuilleMatch.bin")));
    // With the folder gone, the next validated run saves the new match and hides the notice.
    f.play({4});
    QVERIFY(f.ui().lblSauvegarde->isHidden());
    QCOMPARE(f.savedSheet(), QStringLiteral("(4,-)"));
}

// kept holds names close to the temporary pattern (upper-case hex digits, eleven digits, another
// base name) as well as ordinary files; ours holds names that startup must delete. Only ours may
// go, and every kept file must keep its content.
void tst_failing_disk::startUp_removesOnlyOurTemporaryFiles()
{
    WindowFixture f;
    const QStringList kept = {
        QStringLiteral("FeuilleMatch.txt.backup"),  QStringLiteral("FeuilleMatch.bin.ancien"),
        QStringLiteral("FeuilleMatch.ini.saison"),  QStringLiteral("FeuilleMatch.txt.Ab12Cd"),
        QStringLiteral("notes du club.txt"),        QStringLiteral("FeuilleMatch.bin.zelvano-tmp-0123456789AB"),
        QStringLiteral("FeuilleMatch.bin.zelvano-tmp-0123456789a"), QStringLiteral("Autre.bin.zelvano-tmp-0123456789ab"),
        QStringLiteral(".cache"),
    };
    const QStringList ours = {
        QStringLiteral("FeuilleMatch.bin.zelvano-tmp-0123456789ab"), QStringLiteral("FeuilleMatch.txt.zelvano-tmp-ffffffffffff"),
        QStringLiteral("FeuilleMatch.ini.zelvano-tmp-a1b2c3d4e5f6"), QStringLiteral("tmp.txt.zelvano-tmp-000000000000"),
        QStringLiteral(".zelvano-probe.zelvano-tmp-9876543210fe"),
    };
    for (const QString &name : kept + ours) {
        QFile file(f.path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    f.start();
    QStringList expected = kept;
    expected << QStringLiteral("FeuilleMatch.bin"); // the first start writes the backup
    expected.sort();
    QCOMPARE(filesIn(f.dir.path()), expected);
    for (const QString &name : kept) {
        QFile file(f.path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), name.toUtf8());
    }
}

void tst_failing_disk::documentsFolder_choice_data()
{
    QTest::addColumn<QString>("shared"); // what stands at the shared folder's place
    QTest::addColumn<bool>("chosen");    // the shared folder is used
    QTest::addColumn<QString>("reason"); // in the warning when it is not; empty: no warning
    QTest::newRow("absent") << "absent" << false << "";
    QTest::newRow("writable folder") << "folder" << true << "";
    QTest::newRow("a file") << "file" << false << "Ce n'est pas un dossier.";
    QTest::newRow("read-only medium") << "readonly" << false << "Le support est en lecture seule.";
}

// Builds what stands at the shared place under a fresh root, then asks chooseDocumentsFolder to
// choose between it and a user folder that has not been created.
void tst_failing_disk::documentsFolder_choice()
{
    QFETCH(QString, shared);
    QFETCH(bool, chosen);
    QFETCH(QString, reason);
    QTemporaryDir root;
    const QString user = root.filePath(QStringLiteral("Documents"));
    QString sharedPath = root.filePath(QStringLiteral("zelvano"));
    SmallDisk disk;
    if (shared == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(sharedPath));
    } else if (shared == QLatin1String("file")) {
        QFile file(sharedPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (shared == QLatin1String("readonly")) {
        if (!runningAsRoot())
            QSKIP("mounting a small disk needs root (CI runs as root)");
        QVERIFY2(disk.mount(), qPrintable(disk.error));
        QVERIFY(disk.setReadOnly(true));
        // In the read-only case the shared place is the mount point itself, remounted read-only.
        sharedPath = disk.mountPoint.path();
    }
    const DocumentsFolder folder = chooseDocumentsFolder(sharedPath, user);
    // The shared folder comes back as an absolute path; the user folder comes back exactly as
    // given.
    QCOMPARE(folder.path, chosen ? QFileInfo(sharedPath).absoluteFilePath() : user);
    if (reason.isEmpty()) {
        QCOMPARE(folder.warning, QString());
    } else {
        // The warning must quote the shared path, name the user folder it falls back to, and give
        // the reason.
        QVERIFY2(folder.warning.contains(QStringLiteral("\"%1\"").arg(sharedPath)), qPrintable(folder.warning));
        QVERIFY2(folder.warning.contains(user), qPrintable(folder.warning));
        QVERIFY2(folder.warning.contains(reason), qPrintable(folder.warning));
    }
    if (shared == QLatin1String("readonly"))
        QVERIFY(disk.setReadOnly(false));
    // The probe leaves nothing behind.
    if (chosen)
        QCOMPARE(filesIn(sharedPath), QStringList());
}

// The same choice made through the window: with no documents folder given, the window picks
// between the shared and the user folders when it is built, and shows one warning if the shared
// one is unusable.
void tst_failing_disk::documentsFolder_sharedUnusable_saysSoAtStart()
{
    QTemporaryDir root;
    const QString sharedPath = root.filePath(QStringLiteral("zelvano"));
    QFile file(sharedPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString user = root.filePath(QStringLiteral("Documents"));

    WindowFixture f;
    TMainFrmEnv env = f.env();
    // An empty documentsDir makes the window choose on its own between the two folders set below.
    env.documentsDir = QString();
    env.sharedDocumentsDir = sharedPath;
    env.userDocumentsDir = user;
    f.w = std::make_unique<TMainFrm>(env);
    QCOMPARE(f.session().backupPath(), user + QStringLiteral("/FeuilleMatch.bin"));
    QCOMPARE(f.dialogs.count(), 1);
    QCOMPARE(f.dialogs.last()->kind, DlgKind::Warning);
    QVERIFY(f.dialogs.last()->text.startsWith(QStringLiteral("Le dossier partagé \"%1\"").arg(sharedPath)));
    QVERIFY(f.dialogs.last()->text.contains(user));
    // The fallback folder is used at once: the backup already exists there.
    QVERIFY(QFile::exists(f.session().backupPath()));

    // A shared folder that is fine is used silently.
    QVERIFY(file.remove());
    QVERIFY(QDir().mkpath(sharedPath));
    // Cleared so that the count below covers only the second window.
    f.dialogs.shown.clear();
    // make_unique builds the second window first; the assignment then destroys the first.
    f.w = std::make_unique<TMainFrm>(env);
    QCOMPARE(f.session().backupPath(), sharedPath + QStringLiteral("/FeuilleMatch.bin"));
    QCOMPARE(f.dialogs.count(), 0);
}

// A folder the account may not write: a documents folder made read-only in the middle of
// the match, and a shared folder left read-only by an installer. As root the permission
// bits stop no write, so root runs this same test again as "nobody".
void tst_failing_disk::withoutWritePermission()
{
    // As root: copy this test program to a folder the other account can reach, run just this test
    // in a child that drops to that account, and pass only if the child exits 0 and reports this
    // function as passed.
    if (runningAsRoot()) {
        // The program, copied where "nobody" may run it, and a folder it may write.
        QTemporaryDir place(QStringLiteral("/tmp/zelvano-nobody-XXXXXX"));
        QVERIFY(place.isValid());
        // 0755 lets the other account enter the folder and run the copy; QTemporaryDir creates it
        // private to its owner.
        QVERIFY(::chmod(QFile::encodeName(place.path()).constData(), 0755) == 0);
        const QString copy = place.filePath(QStringLiteral("tst_failing_disk"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(::chmod(QFile::encodeName(copy).constData(), 0755) == 0);
        const QString tmp = place.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(tmp));
        // 01777 (world-writable with the sticky bit) lets the child create its own temporary
        // folders there.
        QVERIFY(::chmod(QFile::encodeName(tmp).constData(), 01777) == 0);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // TMPDIR and HOME point into that folder so the child's temporary folders land where it
        // may write. offscreen needs no display, and root's XDG_RUNTIME_DIR is dropped.
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("HOME"), tmp);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(tmp);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Runs in the child after fork and before exec. Supplementary groups go first, then the
        // group, then the user, because once setuid succeeds the process can no longer change its
        // groups. Any failure exits with 126, which makes the exit-code check fail.
        child.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
                ::_exit(126);
        });
        // The argument makes QTest run only this function. In the child geteuid is no longer 0, so
        // it takes the code below.
        child.start(copy, {QStringLiteral("withoutWritePermission")});
        QVERIFY2(child.waitForFinished(120000), "the run as nobody did not end");
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("as nobody (exit %1):\n").arg(child.exitCode()) + output));
        // The pass line is checked as well, so a child that skipped or ran no test does not count
        // as a pass even with exit code 0.
        QVERIFY2(output.contains(QStringLiteral("PASS   : tst_failing_disk::withoutWritePermission()")),
                 qPrintable(output));
        return;
    }

    // Mid-match: the documents folder becomes read-only.
    {
        WindowFixture f;
        const QByteArray folder = QFile::encodeName(f.dir.path());
        FailingMatch m;
        // 0555 takes write permission away from the folder, so a non-root account can create no
        // file in it and every save fails.
        m.breakDisk = [&] { QVERIFY(::chmod(folder.constData(), 0555) == 0); };
        m.repairDisk = [&] { QVERIFY(::chmod(folder.constData(), 0755) == 0); };
        m.reasonStart = QStringLiteral("accès refusé");
        m.during = everyOperation();
        m.sheetDuring = SheetAfterEveryOperation;
        playFailingMatch(f, m);
        // The shared-folder part is not run once the first part has failed.
        if (QTest::currentTestFailed())
            return;
    }

    // The shared folder exists but this account may not write it.
    QTemporaryDir root;
    const QString shared = root.filePath(QStringLiteral("zelvano"));
    QVERIFY(QDir().mkpath(shared));
    // The shared folder exists, but this account cannot create anything in it.
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0555) == 0);
    const QString user = root.filePath(QStringLiteral("Documents"));
    const DocumentsFolder folder = chooseDocumentsFolder(shared, user);
    QCOMPARE(folder.path, user);
    // The folder warning writes the reason with a capital A, unlike the lower-case notice on the
    // scoreboard.
    QVERIFY2(folder.warning.contains(QStringLiteral("Accès refusé")), qPrintable(folder.warning));
    QVERIFY2(folder.warning.contains(shared) && folder.warning.contains(user), qPrintable(folder.warning));
}

void tst_failing_disk::saveNotice_fitsTheCentreColumn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("timing");
    // Four screen sizes, each with lap timing off and on, give eight rows.
    for (const QSize size : {QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}) {
        const QByteArray name = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow(name + ", timing off") << size << false;
        QTest::newRow(name + ", timing on") << size << true;
    }
}

void tst_failing_disk::saveNotice_fitsTheCentreColumn()
{
    QFETCH(QSize, size);
    QFETCH(bool, timing);
    WindowFixture f;
    f.start();
    f.w->resize(size);
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    if (timing)
        QTest::mouseClick(f.ui().btnClock, Qt::LeftButton); // the lap time shows below the notice
    QVERIFY(QFile::remove(f.backup()));
    // A folder in place of the backup makes the save after 7 fail, which shows the notice.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("FeuilleMatch.bin")));
    f.type(QStringLiteral("7\n"));
    QLabel *notice = f.w->findChild<QLabel *>(QStringLiteral("lblSauvegarde"));
    QVERIFY(notice && notice->isVisible());
    // Lets pending layout and paint events run, so the geometries read below are final.
    QApplication::processEvents();

    // Inside the centre column, above the lap-time block, and its text inside the label.
    QWidget *fond = f.ui().RectangleFondTab;
    // The notice and LayoutCentre are compared in the coordinates given by geometry(). The other
    // widgets are mapped into RectangleFondTab's coordinates before being tested against the
    // notice.
    const QRect r = notice->geometry();
    const QRect centre = f.ui().LayoutCentre->geometry();
    QVERIFY2(centre.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    // What shows of the lap-time block while timing is on, the innings count, the run panel.
    for (QWidget *other : {static_cast<QWidget *>(f.ui().LayoutImgChrono), static_cast<QWidget *>(f.ui().lblChronoPoint),
                           static_cast<QWidget *>(f.ui().ReprisesLbl), static_cast<QWidget *>(f.ui().RectangleSerieLbl)}) {
        // The lap-time picture and its label show only with timing on; the innings count and the
        // run panel show in both cases. Hidden widgets are skipped.
        QCOMPARE(other->isVisible(), timing || (other != f.ui().LayoutImgChrono && other != f.ui().lblChronoPoint));
        if (!other->isVisible())
            continue;
        const QRect o(other->mapTo(fond, QPoint(0, 0)), other->size());
        QVERIFY2(!r.intersects(o), qPrintable(other->objectName()));
    }
    const int m = notice->margin();
    const QRect inside = notice->contentsRect().adjusted(m, m, -m, -m);
    // The space the text needs when wrapped and centred inside the label's margins must fit within
    // them, so no line is cut off.
    const QRect need = notice->fontMetrics().boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, notice->text());
    QVERIFY2(inside.contains(need), qPrintable(notice->text()));
    QVERIFY(notice->font().pixelSize() >= 16);
    // For the two smallest sizes a screenshot is saved in the temporary folder and its path
    // printed, so the layout can be checked by eye.
    if (size == QSize(1280, 720) || size == QSize(1024, 768)) {
        const QString shot = QDir::temp().filePath(
            QStringLiteral("zelvano-save-notice-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(timing));
        f.w->grab().save(shot);
        qInfo("screenshot: %s", qPrintable(shot));
    }
}

QTEST_MAIN(tst_failing_disk)
#include "tst_failing_disk.moc"
