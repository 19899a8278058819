// Choosing and installing the window's translations.
#include "ui/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace pixmora {

namespace {

// The locale that messages follow, as setlocale would pick it.
QByteArray MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) return value;
    }
    return {};
}

bool IsPlainCLocale(const QByteArray& locale) {
    return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

}  // namespace

QStringList UserUiLanguages() {
    if (IsPlainCLocale(MessagesLocale())) return {};
    return QLocale::system().uiLanguages();
}

TUserLanguage::TUserLanguage(const QStringList& languages) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        // "C" and the like name no language; an unknown name falls back to C as well.
        if (locale.language() == QLocale::C) continue;
        if (!program_.load(locale, QStringLiteral("pixmora"), QStringLiteral("_"),
                           QString::fromLatin1(kTranslationsFolder))) {
            continue;
        }
        // Qt's texts in the same language, where Qt has them.
        const QLocale chosen(program_.language());
        if (qt_.load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt_);
        }
        QCoreApplication::installTranslator(&program_);
        return;
    }
}

}  // namespace pixmora
