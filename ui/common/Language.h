// The window language: chosen from the user's interface languages or the command line, installed as translators.
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace kazura {

// "ja" or "en": the first of the two in uiLanguages (BCP 47 tags, most wanted first), unless languageOverride
// names one of them; English when the list names only other languages, Japanese when it names none (C, POSIX).
QString ChooseLanguage(const QStringList& uiLanguages, const QString& languageOverride = {});

// The language of this user's windows, help and messages: ChooseLanguage with the system's interface languages.
QString UserLanguage(const QString& languageOverride = {});

// Installs the program's and Qt's translations for "ja" or "en" in place of any installed before.
void InstallLanguage(const QString& language);

// The language last installed; "ja" before any.
QString CurrentLanguage();

// The resource stem of a picture that carries writing, in the installed language: "help/operation" gives
// ":/help/operation" or ":/en/help/operation".
QString WrittenPicture(const QString& path);

// The option --lang ja|en of the command line.
void AddLanguageOption(QCommandLineParser& parser);
// A value --lang accepts: empty (not given), "ja" or "en".
bool IsLanguage(const QString& value);

} // namespace kazura
