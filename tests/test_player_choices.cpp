// The player's own choices: saved and read back as they were, taken back by the window; a damaged, unreadable
// or unwritable settings file gives the defaults and one line, and the game goes on.
#include "tests/support/ChildRun.h"
#include "tests/support/PlayByClicks.h"
#include "ui/common/FileReasons.h"
#include "ui/common/Fonts.h"
#include "ui/common/Placement.h"
#include "ui/common/PlayerChoices.h"
#include "ui/side/GameLogWindow.h"
#include "ui/side/NotesWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kazura;

Q_DECLARE_METATYPE(kazura::PlayerChoices)
Q_DECLARE_METATYPE(kazura::RecordReason::Code)
Q_DECLARE_METATYPE(QList<kazura::ScreenArea>)

namespace {

PlayerChoices AllChanged()
{
    PlayerChoices choices;
    choices.pace = 250;
    choices.turnCue = true;
    // Right of the main window on the tests' desktop screen.
    choices.log = {true, QRect(1100, 30, 380, 400)};
    choices.notes = {false, QRect(1500, 40, 380, 420)};
    return choices;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Link(const QString& target, const QString& link)
{
    QVERIFY(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0);
}

// What is at `path`, without following a link: its kind, owner and permissions, a link's target, a regular
// file's first bytes and size.
QByteArray Snapshot(const QString& path)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    if (lstat(name.constData(), &info) != 0)
        return "nothing";
    QByteArray text = QByteArray::number(info.st_mode, 8) + ' ' + QByteArray::number(info.st_uid) + ' ';
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        const ssize_t n = readlink(name.constData(), target, sizeof target);
        text += QByteArray(target, n < 0 ? 0 : static_cast<qsizetype>(n));
    } else if (S_ISREG(info.st_mode)) {
        QFile file(path);
        text += QByteArray::number(info.st_size) + ' ' + (file.open(QIODevice::ReadOnly) ? file.read(256) : "?");
    }
    return text;
}

// The lines a start and a quit say about the settings file, as a child process runs them: what loading said, a
// line, then whether the save worked and what it said. A start or quit that blocks is killed after five
// seconds and gives "blocked".
QList<QByteArray> StartAndQuit(const QString& file, const PlayerChoices& choices = AllChanged())
{
    QByteArray said;
    const int status = RunInChild(
        [&](int out) {
            QString problem;
            const bool loaded = LoadChoices(file, problem) == PlayerChoices{};
            Say(out, problem.toUtf8() + '\n');
            Say(out, SaveChoices(choices, file, problem) ? "saved\n" : "refused\n");
            Say(out, problem.toUtf8());
            return loaded ? 0 : 1;
        },
        said);
    if (status < 0)
        return {"blocked"};
    return said.split('\n');
}

// What is planted at the settings file's name, its lock's or its temporary file's.
enum class Planted {
    PipeAtLock,
    DeviceLinkAtLock,
    FolderAtLock,
    StaleLockWithPipeBeside,
    PipeAtFile,
    DeviceLinkAtFile,
    FolderAtFile,
    HugeFile,
    LinkToOwnFile,
    LinkToFileElsewhere,
    LinkAtTemporary,
    ReadOnlyFile
};

// What makes the settings' folder not the player's own.
enum class Distrust { OthersMayWrite, OthersMayWriteAbove, AclNamesAnotherUser, AnotherUsersFolder };

} // namespace

Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(Distrust)

class TestPlayerChoices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    // What is saved is read back the same, also over an older file; a missing file is the defaults, quietly.
    void roundTrip_data()
    {
        QTest::addColumn<PlayerChoices>("choices");
        QTest::newRow("defaults") << PlayerChoices{};
        QTest::newRow("all changed") << AllChanged();
        PlayerChoices slow;
        slow.pace = 2000;
        slow.notes = {true, {}};
        QTest::newRow("slow, notes where they open") << slow;
    }
    void roundTrip()
    {
        QFETCH(PlayerChoices, choices);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("KAZURA/kazura.conf"));
        QString problem;
        QCOMPARE(LoadChoices(file, problem), PlayerChoices{});
        QCOMPARE(problem, QString());
        QVERIFY(SaveChoices(AllChanged(), file, problem));
        QVERIFY(SaveChoices(choices, file, problem));
        QCOMPARE(problem, QString());
        QCOMPARE(LoadChoices(file, problem), choices);
        QCOMPARE(problem, QString());
    }

    // A file no save wrote gives the defaults and one line naming it and the first line that is wrong; saving
    // then replaces it whole.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line"); // the line the problem names; 0: the whole file
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe\x01garbage\x00\x7f", 14) << 1;
        QTest::newRow("pace not offered") << QByteArray("pace=777\nturnCue=true\n") << 1;
        QTest::newRow("pace not a number") << QByteArray("pace=fast\n") << 1;
        QTest::newRow("cue not a flag") << QByteArray("turnCue=2\n") << 1;
        QTest::newRow("geometry cut short") << QByteArray("[log]\nopen=true\ngeometry=10, 20\n") << 3;
        QTest::newRow("geometry of no size") << QByteArray("[notes]\ngeometry=10, 20, 0, 5\n") << 2;
        QTest::newRow("geometry beyond any screen") << QByteArray("[notes]\ngeometry=0, 0, 100001, 5\n") << 2;
        QTest::newRow("open not a flag") << QByteArray("[notes]\nopen=maybe\n") << 2;
        QTest::newRow("unknown key") << QByteArray("[General]\npace=500\ncolour=red\n") << 3;
        QTest::newRow("line without =") << QByteArray("[log]\nopen\n") << 2;
        QTest::newRow("key without a name") << QByteArray("pace=500\n=true\n") << 2;
        QTest::newRow("unknown section") << QByteArray("pace=500\n\n[sound]\nvolume=3\n") << 3;
        QTest::newRow("section not closed") << QByteArray("[log\nopen=true\n") << 1;
        QTest::newRow("key of another section") << QByteArray("[log]\npace=500\n") << 2;
        QTest::newRow("not ASCII") << QByteArray("pace=500\n\xE3\x81\x82=1\n") << 2;
        QTest::newRow("larger than a save writes")
            << QByteArray("[General]\npace=500\n") + QByteArray(kMostChoicesBytes, ';') << 0;
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kazura.conf"));
        Write(file, bytes);
        QString problem;
        QCOMPARE(LoadChoices(file, problem), PlayerChoices{});
        QVERIFY(problem.contains(file));
        QVERIFY(!problem.contains(u'\n'));
        QVERIFY2(line == 0 || problem.contains(QStringLiteral(" %1 行目").arg(line)), qPrintable(problem));
        QVERIFY(SaveChoices(AllChanged(), file, problem));
        QCOMPARE(LoadChoices(file, problem), AllChanged());
        QCOMPARE(problem, QString());
    }

    // A folder in the file's place can be neither read nor written: defaults, one line each time, the folder
    // left as it was; so does a file under something that is no folder.
    void unreadableAndUnwritable()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kazura.conf"));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        QString problem;
        QCOMPARE(LoadChoices(file, problem), PlayerChoices{});
        QVERIFY(problem.contains(file));
        QVERIFY(!SaveChoices(AllChanged(), file, problem));
        QVERIFY(problem.contains(file));
        QVERIFY(QFileInfo(file + QStringLiteral("/inside")).isDir());

        const QString plain = folder.filePath(QStringLiteral("plain"));
        Write(plain, "not a folder");
        QVERIFY(!SaveChoices(AllChanged(), plain + QStringLiteral("/kazura.conf"), problem));
        QVERIFY(!problem.isEmpty());
    }

    // The file follows the XDG rule: an absolute XDG_CONFIG_HOME, else ~/.config; nowhere without a home.
    void fileLocation()
    {
        QCOMPARE(ChoicesFile(QStringLiteral("/x/conf"), QStringLiteral("/home/p")),
                 QStringLiteral("/x/conf/KAZURA/kazura.conf"));
        QCOMPARE(ChoicesFile(QStringLiteral("rel/conf"), QStringLiteral("/home/p")),
                 QStringLiteral("/home/p/.config/KAZURA/kazura.conf"));
        QCOMPARE(ChoicesFile({}, QStringLiteral("relative")), QString());
    }

    // The window takes the choices back: the pace and cue items checked and in force, each of the log and the
    // notes open by its own choice where it was left; and it reports them the same.
    void windowTakesThemBack_data()
    {
        QTest::addColumn<bool>("logOpen");
        QTest::addColumn<bool>("notesOpen");
        QTest::newRow("both") << true << true;
        QTest::newRow("the log alone") << true << false;
        QTest::newRow("the notes alone") << false << true;
        QTest::newRow("neither") << false << false;
    }
    void windowTakesThemBack()
    {
        QFETCH(bool, logOpen);
        QFETCH(bool, notesOpen);
        auto window = MakeWindow(1, 1000);
        QCOMPARE(window->Choices(), PlayerChoices{});
        PlayerChoices choices = AllChanged();
        choices.log.open = logOpen;
        choices.notes.open = notesOpen;
        window->ApplyChoices(choices);
        QCOMPARE(GameOf(*window).playback().pace(), 250);
        QVERIFY(BoardOf(*window).turnCueShown());
        // The windows come back once the main window is on the screen.
        QTRY_COMPARE(LogWindowOf(*window) && LogWindowOf(*window)->isVisible(), logOpen);
        QTRY_COMPARE(NotesWindowOf(*window) && NotesWindowOf(*window)->isVisible(), notesOpen);
        QTest::qWait(20);
        QCOMPARE(LogWindowOf(*window) && LogWindowOf(*window)->isVisible(), logOpen);
        QCOMPARE(NotesWindowOf(*window) && NotesWindowOf(*window)->isVisible(), notesOpen);
        if (logOpen)
            QCOMPARE(LogWindowOf(*window)->geometry(), choices.log.geometry);
        if (notesOpen)
            QCOMPARE(NotesWindowOf(*window)->size(), choices.notes.geometry.size());
        PlayerChoices reported = window->Choices();
        // A window never opened reports no place.
        if (!logOpen)
            reported.log.geometry = choices.log.geometry;
        if (!notesOpen)
            reported.notes.geometry = choices.notes.geometry;
        QCOMPARE(reported, choices);
        // A pause held for another length by the timer is not the player's pace.
        (*window.pauses).setLength(0);
        QCOMPARE(window->Choices().pace, 250);
        // Waiting for speech, a checked item of the same menu, is no pace either.
        window->findChild<QAction*>(QStringLiteral("メニュー速さ読み上げ"))->setChecked(true);
        QCOMPARE(window->Choices().pace, 250);
    }

    // What a save writes is the shape the game has always written (older versions read it), and a file written
    // by those versions reads the same; blank lines, comments and CR LF are the player's own and say nothing.
    void theFileAsItWasAlwaysWritten()
    {
        const QByteArray written = "[General]\npace=250\nturnCue=true\n\n"
                                   "[log]\ngeometry=1100, 30, 380, 400\nopen=true\n\n"
                                   "[notes]\ngeometry=1500, 40, 380, 420\nopen=false\n";
        QCOMPARE(FormatChoices(AllChanged()), written);
        int badLine = -1;
        QCOMPARE(ParseChoices(written, badLine), AllChanged());
        QCOMPARE(badLine, 0);
        QByteArray edited = "; my settings\r\n\r\n" + written;
        edited.replace("\n", "\r\n");
        QCOMPARE(ParseChoices(edited, badLine), AllChanged());
        QCOMPARE(badLine, 0);
    }

    // A file of any of these kinds at the file's, the lock's or the temporary file's name: a start and a quit
    // neither block nor read a device without end, never write through a link (nor change what it points to),
    // and never replace what is not a regular file of the player's; each refusal is one line with the reason.
    void plantedFiles_data()
    {
        QTest::addColumn<Planted>("planted");
        QTest::addColumn<QString>("where"); // the name planted in the settings' folder
        QTest::addColumn<bool>("loadTells");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<RecordReason::Code>("reason"); // why it is not read or saved
        using Code = RecordReason::Code;
        QTest::newRow("pipe at the lock")
            << Planted::PipeAtLock << "kazura.conf.lock" << false << false << Code::NotAFile;
        QTest::newRow("link to a zero device at the lock")
            << Planted::DeviceLinkAtLock << "kazura.conf.lock" << false << false << Code::Link;
        QTest::newRow("folder at the lock")
            << Planted::FolderAtLock << "kazura.conf.lock" << false << false << Code::Folder;
        QTest::newRow("stale lock, a pipe at its .rmlock")
            << Planted::StaleLockWithPipeBeside << "kazura.conf.lock.rmlock" << false << true << Code::None;
        QTest::newRow("pipe at the file") << Planted::PipeAtFile << "kazura.conf" << true << false << Code::NotAFile;
        QTest::newRow("link to a zero device at the file")
            << Planted::DeviceLinkAtFile << "kazura.conf" << true << false << Code::Link;
        QTest::newRow("folder at the file") << Planted::FolderAtFile << "kazura.conf" << true << false << Code::Folder;
        QTest::newRow("a file of 1 GiB") << Planted::HugeFile << "" << true << true << Code::TooLong;
        QTest::newRow("link to another file of his, beside")
            << Planted::LinkToOwnFile << "kazura.conf" << true << false << Code::Link;
        QTest::newRow("link to another file of his, elsewhere")
            << Planted::LinkToFileElsewhere << "kazura.conf" << true << false << Code::Link;
        QTest::newRow("link to another file of his at the temporary file")
            << Planted::LinkAtTemporary << "" << false << true << Code::None;
        QTest::newRow("read-only file") << Planted::ReadOnlyFile << "kazura.conf" << false << false << Code::ReadOnly;
    }
    void plantedFiles()
    {
        QFETCH(Planted, planted);
        QFETCH(QString, where);
        QFETCH(bool, loadTells);
        QFETCH(bool, saves);
        QFETCH(RecordReason::Code, reason);

        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QTemporaryDir devices; // a zero device of the test's own, as root
        const QString file = folder.filePath(QStringLiteral("kazura.conf"));
        const QString lock = file + QStringLiteral(".lock");
        const QString beside = folder.filePath(QStringLiteral("notes.txt"));
        const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
        Write(beside, "the player's own notes\n");
        Write(other, "another file of the player's\n");
        const auto pipeAt = [](const QString& path) {
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        };
        switch (planted) {
        case Planted::PipeAtLock:
            pipeAt(lock);
            break;
        case Planted::DeviceLinkAtLock:
            Link(ZeroDevice(devices.path()), lock);
            break;
        case Planted::FolderAtLock:
            QVERIFY(QDir().mkdir(lock));
            break;
        case Planted::StaleLockWithPipeBeside:
            Write(lock, "12345\nkazura\nsomewhere\n"); // as QLockFile leaves one
            pipeAt(lock + QStringLiteral(".rmlock"));
            break;
        case Planted::PipeAtFile:
            pipeAt(file);
            break;
        case Planted::DeviceLinkAtFile:
            Link(ZeroDevice(devices.path()), file);
            break;
        case Planted::FolderAtFile:
            QVERIFY(QDir().mkdir(file));
            break;
        case Planted::HugeFile: {
            QFile huge(file);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            huge.write("[General]\npace=250\n; ");
            QVERIFY(huge.resize(qint64{1} << 30)); // no more than a page of it on the disk
            break;
        }
        case Planted::LinkToOwnFile:
            Link(QStringLiteral("notes.txt"), file);
            break;
        case Planted::LinkToFileElsewhere:
            Link(other, file);
            break;
        case Planted::LinkAtTemporary:
            Link(beside, file + QStringLiteral(".saving"));
            break;
        case Planted::ReadOnlyFile:
            Write(file, FormatChoices(AllChanged()));
            QVERIFY(chmod(QFile::encodeName(file).constData(), 0400) == 0);
            break;
        }
        const QByteArray plantedBefore = where.isEmpty() ? QByteArray() : Snapshot(folder.filePath(where));
        const QByteArray besideBefore = Snapshot(beside);
        const QByteArray otherBefore = Snapshot(other);

        const QList<QByteArray> said = StartAndQuit(file);
        QCOMPARE(said.size(), 3);
        const QString loadLine = QString::fromUtf8(said[0]);
        const QString saveLine = QString::fromUtf8(said[2]);
        QCOMPARE(!loadLine.isEmpty(), loadTells);
        QCOMPARE(said[1], saves ? "saved" : "refused");
        QCOMPARE(saveLine.isEmpty(), saves);
        // The reason, worded as the window words it, naming the lock when it is about the lock.
        const QString lockOrNot = where.endsWith(QStringLiteral(".lock")) ? lock : QString();
        const QString why = FileReasons::Reason({reason, 0, lockOrNot});
        QVERIFY2((loadTells ? loadLine : saveLine).contains(why), qPrintable(loadLine + u'|' + saveLine));
        QVERIFY2(loadLine.contains(file) || !loadTells, qPrintable(loadLine));

        if (!where.isEmpty())
            QCOMPARE(Snapshot(folder.filePath(where)), plantedBefore);
        QCOMPARE(Snapshot(beside), besideBefore);
        QCOMPARE(Snapshot(other), otherBefore);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"other.txt"});
        if (saves) {
            QString problem;
            QCOMPARE(LoadChoices(file, problem), AllChanged());
            QCOMPARE(problem, QString());
            QCOMPARE(QFileInfo(file).size(), FormatChoices(AllChanged()).size());
            QVERIFY(!QFileInfo::exists(lock));
        }
    }

    // A settings folder that is not the player's own, or under one that is not: nothing is read from it (a file
    // there says pace 250) and nothing is written in it; each line names the folder and what to do.
    void untrustedFolder_data()
    {
        QTest::addColumn<Distrust>("distrust");
        QTest::addColumn<QString>("blamed"); // below the test's folder
        QTest::addColumn<RecordReason::Code>("reason");
        using Code = RecordReason::Code;
        QTest::newRow("others may write in it") << Distrust::OthersMayWrite << "config/KAZURA/" << Code::SharedFolder;
        QTest::newRow("others may write above it") << Distrust::OthersMayWriteAbove << "config/" << Code::SharedFolder;
        QTest::newRow("its ACL lets another user write")
            << Distrust::AclNamesAnotherUser << "config/KAZURA/" << Code::SharedByAcl;
        QTest::newRow("another user's folder")
            << Distrust::AnotherUsersFolder << "config/KAZURA/" << Code::NotOwnFolder;
    }
    void untrustedFolder()
    {
        QFETCH(Distrust, distrust);
        QFETCH(QString, blamed);
        QFETCH(RecordReason::Code, reason);
        if (distrust == Distrust::AnotherUsersFolder && !IsRoot())
            QSKIP("only root can give a folder to another user");
        QTemporaryDir base;
        const QString top = QFileInfo(base.path()).canonicalFilePath();
        const QString config = top + QStringLiteral("/config");
        const QString folder = UserConfigFolder(config, {});
        QVERIFY(QDir().mkpath(folder));
        const QString file = ChoicesFile(config, {});
        PlayerChoices slow;
        slow.pace = 250;
        Write(file, FormatChoices(slow));
        const QByteArray name = QFile::encodeName(folder);
        switch (distrust) {
        case Distrust::OthersMayWrite:
            QVERIFY(chmod(name.constData(), 0777) == 0);
            break;
        case Distrust::OthersMayWriteAbove:
            QVERIFY(chmod(QFile::encodeName(config).constData(), 0777) == 0);
            break;
        case Distrust::AclNamesAnotherUser:
            if (!SetFacl({QStringLiteral("-m"), QStringLiteral("u:%1:rwx").arg(kOtherUser), folder}))
                QSKIP("setfacl is missing or the file system keeps no ACLs");
            break;
        case Distrust::AnotherUsersFolder:
            QVERIFY(chown(name.constData(), kOtherUser, kOtherGroup) == 0);
            break;
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const QList<QByteArray> said = StartAndQuit(file);
        QCOMPARE(said.size(), 3);
        QCOMPARE(said[1], "refused");
        const QString why = FileReasons::Reason({reason, 0, top + u'/' + blamed});
        for (const QByteArray& line : {said[0], said[2]})
            QVERIFY2(QString::fromUtf8(line).contains(why), line.constData());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QCOMPARE(ReadAll(file), FormatChoices(slow));
    }

    // Root with a user's HOME (sudo -E, su -m) or config folder: the user's folders are not root's own, so a
    // link the user made at the settings file's name neither replaces a file only root may write nor turns a
    // device into a regular file.
    void rootWithAUsersHome_data()
    {
        QTest::addColumn<bool>("device"); // the link points to a device, else to a file only root may write
        QTest::addColumn<bool>("byHome"); // the user's folder comes from HOME, else from XDG_CONFIG_HOME
        QTest::newRow("link to a root-only file, HOME") << false << true;
        QTest::newRow("link to a device, HOME") << true << true;
        QTest::newRow("link to a root-only file, XDG_CONFIG_HOME") << false << false;
    }
    void rootWithAUsersHome()
    {
        QFETCH(bool, device);
        QFETCH(bool, byHome);
        if (!IsRoot())
            QSKIP("only root can play as root with another user's home");
        QTemporaryDir base;
        QVERIFY(chmod(QFile::encodeName(base.path()).constData(), 0711) == 0);
        const QString home = QFileInfo(base.path()).canonicalFilePath() + QStringLiteral("/home");
        const QString folder = UserConfigFolder({}, home);
        QVERIFY(QDir().mkpath(folder));
        for (const QString& path : {home, home + QStringLiteral("/.config"), folder})
            QVERIFY(chown(QFile::encodeName(path).constData(), kOtherUser, kOtherGroup) == 0);
        const QString target = base.filePath(device ? QStringLiteral("device") : QStringLiteral("secret"));
        if (device)
            QVERIFY(mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
        else {
            Write(target, "root's own\n");
            QVERIFY(chmod(QFile::encodeName(target).constData(), 0600) == 0);
        }
        const QString file = ChoicesFile({}, home);
        Link(target, file);
        QVERIFY(lchown(QFile::encodeName(file).constData(), kOtherUser, kOtherGroup) == 0);
        const QByteArray targetBefore = Snapshot(target);
        const QByteArray linkBefore = Snapshot(file);

        QByteArray said;
        const int status = RunInChild(
            [&](int out) {
                if (byHome) {
                    qputenv("HOME", QFile::encodeName(home));
                    qunsetenv("XDG_CONFIG_HOME");
                } else {
                    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
                }
                const QString where = DefaultChoicesFile();
                QString problem;
                LoadChoices(where, problem);
                Say(out, problem.toUtf8() + '\n');
                Say(out, SaveChoices(AllChanged(), where, problem) ? "saved\n" : "refused\n");
                Say(out, problem.toUtf8());
                return where == file ? 0 : 1;
            },
            said);
        QCOMPARE(status, 0);
        const QList<QByteArray> lines = said.split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], "refused");
        // The first folder judged that is not his: the home itself, or from the root on, the same.
        const QString why = FileReasons::Reason({RecordReason::Code::NotOwnFolder, 0, home + u'/'});
        for (const QByteArray& line : {lines[0], lines[2]})
            QVERIFY2(QString::fromUtf8(line).contains(why), line.constData());
        QCOMPARE(Snapshot(target), targetBefore);
        QCOMPARE(Snapshot(file), linkBefore);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"kazura.conf"});
    }

    // A window's place is taken back only where it would be on a screen (its centre on it) and no larger than
    // that screen's room for windows.
    void placeFitsAScreen_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("fits");
        QTest::newRow("on the first screen") << QRect(100, 100, 400, 300) << true;
        QTest::newRow("on the second screen") << QRect(2000, 100, 400, 300) << true;
        QTest::newRow("partly off the right edge") << QRect(1800, 100, 200, 200) << true;
        QTest::newRow("as large as the room") << QRect(0, 0, 1920, 1040) << true;
        QTest::newRow("taller than the room") << QRect(0, 0, 1920, 1041) << false;
        QTest::newRow("larger than its screen, the other larger") << QRect(0, 0, 1000, 1100) << false;
        QTest::newRow("off every screen") << QRect(-500, -500, 300, 300) << false;
        QTest::newRow("below the smaller screen") << QRect(100, 1100, 300, 300) << false;
        QTest::newRow("100000 square around the screens") << QRect(-49500, -49500, 100000, 100000) << false;
        QTest::newRow("no size") << QRect() << false;
    }
    void placeFitsAScreen()
    {
        QFETCH(QRect, geometry);
        QFETCH(bool, fits);
        // A laptop's screen with a panel, and a taller one to its right.
        const QList<ScreenArea> screens{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                                        {QRect(1920, 0, 1280, 1200), QRect(1920, 0, 1280, 1200)}};
        QCOMPARE(FitsAScreen(geometry, screens), fits);
    }

    // A place no screen can show, as a file may hold one: the window opens where it opens by itself, within the
    // screen, and that is what the next save keeps.
    void placeNoScreenShowsIsNotTaken()
    {
        auto window = MakeWindow(1, 1000);
        PlayerChoices choices;
        choices.log = {true, QRect(-49500, -49500, 100000, 100000)};
        choices.notes = {true, QRect(-5000, -5000, 300, 280)};
        window->ApplyChoices(choices);
        // The windows come back once the main window is on the screen.
        QTRY_VERIFY(LogWindowOf(*window) && LogWindowOf(*window)->isVisible());
        QTRY_VERIFY(NotesWindowOf(*window) && NotesWindowOf(*window)->isVisible());
        const QRect screen = window->screen()->availableGeometry();
        for (const QWidget* opened :
             {static_cast<QWidget*>(LogWindowOf(*window)), static_cast<QWidget*>(NotesWindowOf(*window))}) {
            QVERIFY(opened->isVisible());
            QVERIFY2(screen.contains(opened->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                              .arg(opened->x())
                                                                              .arg(opened->y())
                                                                              .arg(opened->width())
                                                                              .arg(opened->height())));
        }
        const PlayerChoices kept = window->Choices();
        QVERIFY(FitsAScreen(kept.log.geometry));
        QVERIFY(FitsAScreen(kept.notes.geometry));
    }
};

QTEST_MAIN(TestPlayerChoices)
#include "test_player_choices.moc"
