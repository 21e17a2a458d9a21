// kazura-screenshot: renders the main window in play and every secondary window offscreen, in one language;
// usage: kazura-screenshot ja|en OUTPUT_DIR (writes main.png, end.png, settings.png, rules.png, ... there,
// log-beside-main-ja.png or -en.png: the game log beside the board at the end of a whole game, and
// notes-beside-main-ja.png or -en.png: the notes beside the board with a hint on the human's turn).
// kazura-screenshot --screen FILE: a picture of the whole screen of a desktop, as its window manager draws it.
#include "harness/WindowParts.h"
#include "tools/screenshot/WindowGallery.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace kazura;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--screen")) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !screen->grabWindow(0).save(args[2], "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    if (args.size() != 3 || (args[1] != QStringLiteral("ja") && args[1] != QStringLiteral("en"))) {
        std::fprintf(stderr, "usage: kazura-screenshot ja|en OUTPUT_DIR, or kazura-screenshot --screen FILE\n");
        return 2;
    }
    InstallLanguage(args[1]);
    RegisterFontSubstitutes();
    QApplication::setFont(GothicFont(9, false));

    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(args[2]));
        return 1;
    }
    bool ok = true;
    const auto save = [&](const QString& name, QWidget& window) {
        const QString file = out.filePath(name + QStringLiteral(".png"));
        if (!window.grab().save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ok = false;
        }
    };
    QTemporaryDir records; // the scene's game must not touch a real record file
    const auto main = MainWindowInPlay(records.path());
    save(QStringLiteral("main"), *main);
    const auto sideBySide = [&](const QString& name, QWidget& board, QWidget& beside) {
        const QPixmap left = board.grab();
        const QPixmap right = beside.grab();
        const qreal ratio = left.devicePixelRatio();
        QPixmap both(QSize(left.width() + right.width(), std::max(left.height(), right.height())));
        both.setDevicePixelRatio(ratio);
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, left);
        painter.drawPixmap(int(left.width() / ratio), 0, right);
        painter.end();
        const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(name, args[1]));
        if (!both.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ok = false;
        }
    };
    const auto end = MainWindowAtEnd(records.path());
    save(QStringLiteral("end"), *end);
    // The two windows side by side, as the log opens beside the main window.
    GameLogWindow& log = OpenLog(*end);
    auto* list = log.findChild<QListView*>(QStringLiteral("GameLogList"));
    list->doItemsLayout();
    list->scrollToBottom();
    sideBySide(QStringLiteral("log-beside-main"), *end, log);
    // The notes beside the board with a hint asked for on the human's turn, as the player sees them.
    const auto hinted = MainWindowOnHisTurn(records.path());
    Choose(*hinted, "メニューヒント");
    sideBySide(QStringLiteral("notes-beside-main"), *hinted, *NotesWindowOf(*hinted));
    ForEachSecondaryWindow(*main, [&](const QString& name, QDialog& window) { save(name, window); });
    if (ok)
        std::printf("windows in %s written to %s\n", qPrintable(args[1]), qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
