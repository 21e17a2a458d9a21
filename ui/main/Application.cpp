// Program-wide set-up of KAZURA.
#include "ui/main/Application.h"

#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Pictures.h"

#include <QApplication>

namespace kazura {

std::unique_ptr<MainWindow> OpenMainWindow(const QString& languageOverride, std::unique_ptr<RandomSource> random,
                                           const QString& recordFolder)
{
    InstallLanguage(UserLanguage(languageOverride));
    QApplication::setApplicationName(QStringLiteral("KAZURA"));
    // Lets the desktop match the window with its installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KAZURA_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    RegisterFontSubstitutes();
    // Menus and captions in the same Japanese face as the labels: one font to load, and no boxes.
    QApplication::setFont(GothicFont(9, false));
    auto window = std::make_unique<MainWindow>(std::move(random), recordFolder);
    window->show();
    return window;
}

} // namespace kazura
