// Program-wide set-up of KAZURA.
#include "ui/main/Application.h"

#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Pictures.h"
#include "ui/common/PlayerChoices.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace kazura {

namespace {

// A problem with the settings file never stops the game: one line on standard error.
void TellChoicesProblem(const QString& problem)
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "kazura: %s\n", problem.toLocal8Bit().constData());
}

// A whole decimal number from the environment within [0, most]; none when unset or not such a number.
std::optional<qulonglong> TestSetting(const char* name, qulonglong most)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok && value <= most ? std::optional(value) : std::nullopt;
}

} // namespace

std::unique_ptr<MainWindow> OpenMainWindow(const QString& languageOverride)
{
    InstallLanguage(UserLanguage(languageOverride));
    QApplication::setApplicationName(QStringLiteral("KAZURA"));
    // Lets the desktop match the window with its installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KAZURA_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    RegisterFontSubstitutes();
    // Menus and captions in the same Japanese face as the labels: one font to load, and no boxes.
    QApplication::setFont(GothicFont(9, false));
    // For the end-to-end tests alone: a game dealt from a fixed seed, at a shorter pace.
    const auto seed = TestSetting("KAZURA_TEST_SEED", ~0ULL);
    auto window = std::make_unique<MainWindow>(seed ? std::make_unique<SplitMix64>(*seed) : nullptr);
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
    if (const auto pause = TestSetting("KAZURA_TEST_PAUSE_MS", 10000))
        window->setPauseLength(static_cast<int>(*pause));
    return window;
}

} // namespace kazura
