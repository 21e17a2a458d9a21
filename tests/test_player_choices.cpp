// The player's own choices: saved and read back as they were, taken back by the window; a damaged, unreadable
// or unwritable settings file gives the defaults and one line, and the game goes on.
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/common/PlayerChoices.h"
#include "ui/side/GameLogWindow.h"
#include "ui/side/NotesWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kazura;

Q_DECLARE_METATYPE(kazura::PlayerChoices)

namespace {

PlayerChoices AllChanged()
{
    PlayerChoices choices;
    choices.pace = 250;
    choices.turnCue = true;
    choices.log = {true, QRect(20, 30, 380, 400)};
    choices.notes = {false, QRect(420, 40, 300, 280)};
    return choices;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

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

    // A file no save wrote gives the defaults and one line naming it; saving then replaces it whole.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe\x01garbage\x00\x7f", 14);
        QTest::newRow("pace not offered") << QByteArray("pace=777\nturnCue=true\n");
        QTest::newRow("pace not a number") << QByteArray("pace=fast\n");
        QTest::newRow("cue not a flag") << QByteArray("turnCue=2\n");
        QTest::newRow("geometry cut short") << QByteArray("[log]\nopen=true\ngeometry=10, 20\n");
        QTest::newRow("geometry of no size") << QByteArray("[notes]\ngeometry=10, 20, 0, 5\n");
        QTest::newRow("open not a flag") << QByteArray("[notes]\nopen=maybe\n");
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kazura.conf"));
        Write(file, bytes);
        QString problem;
        QCOMPARE(LoadChoices(file, problem), PlayerChoices{});
        QVERIFY(problem.contains(file));
        QVERIFY(!problem.contains(u'\n'));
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

    // The window takes the choices back: the pace and cue items checked and in force, the log and notes open
    // where they were left; and it reports them the same.
    void windowTakesThemBack()
    {
        auto window = MakeWindow(1, 1000);
        QCOMPARE(window->Choices(), PlayerChoices{});
        PlayerChoices choices = AllChanged();
        choices.notes.open = true;
        window->ApplyChoices(choices);
        QCOMPARE(GameOf(*window).playback().pace(), 250);
        QVERIFY(BoardOf(*window).turnCueShown());
        QVERIFY(LogWindowOf(*window)->isVisible());
        QCOMPARE(LogWindowOf(*window)->geometry(), choices.log.geometry);
        QVERIFY(NotesWindowOf(*window)->isVisible());
        QCOMPARE(NotesWindowOf(*window)->size(), choices.notes.geometry.size());
        QCOMPARE(window->Choices(), choices);
        // A pause held for another length by the timer is not the player's pace.
        (*window.pauses).setLength(0);
        QCOMPARE(window->Choices().pace, 250);
        // Waiting for speech, a checked item of the same menu, is no pace either.
        window->findChild<QAction*>(QStringLiteral("メニュー速さ読み上げ"))->setChecked(true);
        QCOMPARE(window->Choices().pace, 250);
    }
};

QTEST_MAIN(TestPlayerChoices)
#include "test_player_choices.moc"
