// Prints what a screen reader must hear in a seeded game, as the game itself tells it, and the human's keys:
// "say TEXT" for each notification followed by "speak MS", the time a screen reader needs to say it at the
// default pace, "key N" where the human declares N, and "hint TEXT" for the hint they are to ask for at their
// first turn. Used by the Orca test.
// Usage: expected_speech PLAYERS SEED LANGUAGE
#include "players/HumanPolicy.h"
#include "ui/common/Language.h"
#include "ui/main/MainWindow.h"
#include "ui/main/NotesTable.h"
#include "ui/main/SpeechPace.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace kazura;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    InstallLanguage(args[3]);
    QTemporaryDir records;
    MainWindow window(std::make_unique<SplitMix64>(args[2].toULongLong()), records.path(),
                      std::make_unique<ScaledPauseTimer>(0));
    window.settings().playerCount = args[1].toInt();
    window.show();
    // Each notification with the time the speaking-time rule gives it at the default pace.
    const auto say = [](const QString& text) {
        std::printf("say %s\nspeak %d\n", text.toUtf8().constData(), SpeakingTime(text));
    };
    QObject::connect(&window.announcer(), &Announcer::notified, say);
    window.StartGame();
    HumanPolicy human;
    const auto caughtUp = [&] {
        return (window.AcceptsDeclaration() || window.GameOverShown()) && window.announcer().Pending().isEmpty();
    };
    for (int declarations = 0; declarations < 500; ++declarations) {
        if (!QTest::qWaitFor(caughtUp, 10000))
            return 1;
        if (window.GameOverShown())
            return std::fflush(stdout) == 0 ? 0 : 1;
        if (declarations == 0)
            std::printf("hint %s\n", window.notes().HintText().toUtf8().constData());
        const int number = human.Next(window.game());
        std::printf("key %d\n", number);
        window.Declare(number);
    }
    return 1;
}
