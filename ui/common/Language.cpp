// Chooses the window language and installs the program's translation and Qt's own for it.
#include "ui/common/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kazura {

namespace {

const QString kJapanese = QStringLiteral("ja");
const QString kEnglish = QStringLiteral("en");

QString& Installed()
{
    static QString language = kJapanese;
    return language;
}

} // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QString& languageOverride)
{
    if (languageOverride == kJapanese || languageOverride == kEnglish)
        return languageOverride;
    bool namesALanguage = false;
    for (const QString& tag : uiLanguages) {
        // The C and POSIX locales name no language the user chose.
        if (tag.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0 ||
            tag.contains(QStringLiteral("posix"), Qt::CaseInsensitive))
            continue;
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == kJapanese || language == kEnglish)
            return language;
        namesALanguage = namesALanguage || !language.isEmpty();
    }
    // English is the one a player outside Japan is likeliest to read.
    return namesALanguage ? kEnglish : kJapanese;
}

QString UserLanguage(const QString& languageOverride)
{
    return ChooseLanguage(QLocale::system().uiLanguages(), languageOverride);
}

void InstallLanguage(const QString& language)
{
    static QTranslator program;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    const QLocale locale(language == kEnglish ? QLocale::English : QLocale::Japanese);
    // The Japanese texts are the source: only English has a translation of the program's own.
    if (language == kEnglish &&
        program.load(locale, QStringLiteral("kazura"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&program);
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    Installed() = language == kEnglish ? kEnglish : kJapanese;
}

QString CurrentLanguage() { return Installed(); }

QString WrittenPicture(const QString& path)
{
    return (Installed() == kEnglish ? QStringLiteral(":/en/") : QStringLiteral(":/")) + path;
}

void AddLanguageOption(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"), QCoreApplication::translate("main", "表示言語: ja（日本語）または en（英語）。"),
        QStringLiteral("ja|en")));
}

bool IsLanguage(const QString& value) { return value.isEmpty() || value == kJapanese || value == kEnglish; }

} // namespace kazura
