// The window's language: the program's translation and Qt's own (the folder picker, the
// standard buttons) for the first of the user's languages that the program speaks. With no
// translation the window shows its texts as they are written in the sources.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace pixmora {

// The user's languages, best first, as the desktop asks for them (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG). None when the messages' locale is C or POSIX: like gettext, a C
// locale means the program's own texts, whatever LANGUAGE says.
QStringList UserUiLanguages();

// Installs the translators for the first of languages that has a translation, for as long
// as it lives. The application object must exist first and outlive it.
class TUserLanguage {
public:
    explicit TUserLanguage(const QStringList& languages = UserUiLanguages());
    TUserLanguage(const TUserLanguage&) = delete;
    TUserLanguage& operator=(const TUserLanguage&) = delete;

    // The language of the translation installed ("de", "pt_BR"), empty when none.
    QString Language() const { return program_.language(); }

private:
    // Destroyed first: a translator leaves the application when it goes.
    QTranslator qt_;
    QTranslator program_;
};

// Where the program's translations lie: in its resources, so that the installed program and
// a build-tree run find them alike.
inline constexpr char kTranslationsFolder[] = ":/i18n";

}  // namespace pixmora
