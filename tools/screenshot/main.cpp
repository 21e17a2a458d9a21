// kazura-screenshot: renders the main window in play and every secondary window offscreen, in one language;
// usage: kazura-screenshot ja|en OUTPUT_DIR (writes main.png, end.png, notes-beside-main.png, settings.png, rules.png,
// ... there).
#include "tools/screenshot/WindowGallery.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/main/NotesWindow.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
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
    if (args.size() != 3 || (args[1] != QStringLiteral("ja") && args[1] != QStringLiteral("en"))) {
        std::fprintf(stderr, "usage: kazura-screenshot ja|en OUTPUT_DIR\n");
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
    save(QStringLiteral("end"), *MainWindowAtEnd(records.path()));
    {
        // The notes beside the board with a hint asked for on the human's turn, as the player sees them.
        const auto hinted = MainWindowOnHisTurn(records.path());
        hinted->GiveHint();
        const QPixmap board = hinted->grab();
        const QPixmap notes = hinted->notesWindow()->grab();
        QPixmap both(board.width() + 8 + notes.width(), std::max(board.height(), notes.height()));
        both.fill(QColor(64, 64, 64));
        QPainter painter(&both);
        painter.drawPixmap(0, 0, board);
        painter.drawPixmap(board.width() + 8, 0, notes);
        painter.end();
        const QString file = out.filePath(QStringLiteral("notes-beside-main.png"));
        if (!both.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    ForEachSecondaryWindow(*main, [&](const QString& name, QDialog& window) { save(name, window); });
    if (ok)
        std::printf("windows in %s written to %s\n", qPrintable(args[1]), qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
