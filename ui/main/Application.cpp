// Program-wide set-up of KAZURA.
#include "ui/main/Application.h"

#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Pictures.h"
#include "ui/common/PlayerChoices.h"
#include "ui/game/GameDriver.h"

#include <QApplication>

#include <cstdio>

namespace kazura {

namespace {

// A problem with the settings file never stops the game: one line on standard error.
void TellChoicesProblem(const QString& problem)
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "kazura: %s\n", problem.toLocal8Bit().constData());
}

} // namespace

std::unique_ptr<MainWindow> OpenMainWindow(const QString& languageOverride, std::unique_ptr<SplitMix64> random,
                                           const QString& recordFolder, std::unique_ptr<PauseClock> pauses)
{
    InstallLanguage(UserLanguage(languageOverride));
    QApplication::setApplicationName(QStringLiteral("KAZURA"));
    // Lets the desktop match the window with its installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KAZURA_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    RegisterFontSubstitutes();
    // Menus and captions in the same Japanese face as the labels: one font to load, and no boxes.
    QApplication::setFont(GothicFont(9, false));
    auto window =
        std::make_unique<MainWindow>(std::make_unique<GameDriver>(std::move(random), std::move(pauses)), recordFolder);
    window->show();
    // The player's own choices come back from the last run and are kept for the next.
    const QString choicesFile = DefaultChoicesFile();
    QString problem;
    window->ApplyChoices(LoadChoices(choicesFile, problem));
    TellChoicesProblem(problem);
    QObject::connect(window.get(), &MainWindow::quitting, window.get(), [window = window.get(), choicesFile] {
        QString problem;
        SaveChoices(window->Choices(), choicesFile, problem);
        TellChoicesProblem(problem);
    });
    return window;
}

} // namespace kazura
