// KAZURA: a tile-deduction game against computer players.
#include "ui/common/Language.h"
#include "ui/main/Application.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <vector>

namespace {

// Qt's own options, taken out by QApplication: accepted here, not shown in the help.
void AddQtOptions(QCommandLineParser& parser)
{
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowicon",
          "icon", "qwindowtitle", "title", "session", "display", "name", "style", "stylesheet", "qmljsdebugger"}) {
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

// The value of --lang as given, before anything is printed: the help and the errors are in its language.
QString LanguageOption(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    kazura::AddLanguageOption(parser);
    AddQtOptions(parser);
    // Other options and errors are for the second reading.
    parser.parse(arguments);
    return parser.value(QStringLiteral("lang"));
}

// Reads the command line before any window: -1 to go on, otherwise the status the program ends with at once.
// language: the --lang value, empty when not given.
int ReadCommandLine(int argc, char** argv, QString& language)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The translations need an application object, the help and the errors no display; the window's own
    // application comes after this one has gone, with the arguments untouched.
    std::vector<char*> coreArgv(argv, argv + argc + 1);
    int coreArgc = argc;
    const QCoreApplication core(coreArgc, coreArgv.data());
    kazura::InstallLanguage(kazura::UserLanguage(LanguageOption(arguments)));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "KAZURA: コンピューターを相手に、自分のタイルの数字を推理して当てるゲームです。"));
    // Qt's own words for its options, so that they come from Qt's translations.
    static const char* const qtContext = "QCommandLineParser";
    static const char* const helpText = "Displays this help.";
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate(qtContext, helpText));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    kazura::AddLanguageOption(parser);
    AddQtOptions(parser);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!kazura::IsLanguage(language = parser.value(QStringLiteral("lang"))))
        error = QCoreApplication::translate("main", "--lang に指定できるのは ja か en です: %1").arg(language);
    else if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        error = QCoreApplication::translate("main", "余分な引数があります: %1", nullptr, int(extra.size()))
                    .arg(extra.join(u' '));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "kazura: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    if (!parser.isSet(help) && !parser.isSet(version))
        return -1;
    // The help names the program as it was called.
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
