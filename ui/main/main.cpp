// KAZURA: a tile-deduction game against computer players.
#include "ui/main/Application.h"
#include "ui/common/Language.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

// Qt's own options, taken out by QApplication: accepted here, not shown in the help.
void AddQtOptions(QCommandLineParser& parser)
{
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
                             "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name", "style",
                             "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Reads the command line before any window: -1 to go on, otherwise the status the program ends with at once.
// language: the --lang value, empty when not given.
int ReadCommandLine(int argc, char** argv, QString& language)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "KAZURA: コンピューターを相手に、自分の手の数を当て合うゲームです。"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    kazura::AddLanguageOption(parser);
    AddQtOptions(parser);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!kazura::IsLanguage(language = parser.value(QStringLiteral("lang"))))
        error = QStringLiteral("--lang takes ja or en, not \"%1\"").arg(language);
    else if (!parser.positionalArguments().isEmpty())
        error = QCoreApplication::translate("main", "余分な引数があります: %1").arg(parser.positionalArguments().join(u' '));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "kazura: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    if (!parser.isSet(help) && !parser.isSet(version))
        return -1;
    // The help names the program as it was called; no display is needed for it.
    const QCoreApplication core(argc, argv);
    const QString text = parser.isSet(help) ? parser.helpText()
                                            : QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                                           QCoreApplication::applicationVersion());
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("KAZURA"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KAZURA_VERSION));
    QString language;
    if (const int status = ReadCommandLine(argc, argv, language); status >= 0)
        return status;
    QApplication app(argc, argv);
    const auto window = kazura::OpenMainWindow(language);
    return QApplication::exec();
}
