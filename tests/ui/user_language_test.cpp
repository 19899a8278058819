// The window in the user's language: which translation is chosen, that the texts stay the
// program's own without one, that a German window reads German, and the failures' wording.
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include "collect/form_placement.h"
#include "engine/codec/jpeg_errors.h"
#include "engine/codec/picture_kind.h"
#include "engine/core/errors.h"
#include "engine/run/failure_reason.h"
#include "tests/ui/qt_printing.h"
#include "ui/browse_edit.h"
#include "ui/failure_words.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/panel_fill.h"
#include "ui/placeholder_text.h"
#include "ui/radio_button.h"
#include "ui/speed_button.h"
#include "ui/uf_main.h"
#include "ui/uf_update.h"
#include "ui/user_language.h"
#include "ui/window_texts.h"

namespace pixmora {
namespace {

const char* const kLanguages[] = {"en", "fr", "de", "es", "it", "pt_BR"};

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(UserLanguageTest, EveryTranslationIsBuiltIntoTheProgram) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(QFile::exists(QString(":/i18n/pixmora_%1.qm").arg(language)));
        const TUserLanguage installed({QString::fromLatin1(language)});
        EXPECT_EQ(installed.Language(), QString::fromLatin1(language));
    }
}

TEST(UserLanguageTest, ACLocaleAsksForNoLanguageWhateverLanguageSays) {
    const ScopedEnvironment language("LANGUAGE", "de");
    const ScopedEnvironment messages("LC_MESSAGES", nullptr);
    for (const char* locale : {"C", "C.UTF-8", "POSIX", ""}) {
        SCOPED_TRACE(locale);
        const ScopedEnvironment all("LC_ALL", nullptr);
        const ScopedEnvironment lang("LANG", locale);
        EXPECT_TRUE(UserUiLanguages().isEmpty());
    }
    // LC_ALL decides before LANG.
    const ScopedEnvironment all("LC_ALL", "C");
    const ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    EXPECT_TRUE(UserUiLanguages().isEmpty());
}

TEST(UserLanguageTest, TheFirstLanguageWithATranslationIsChosen) {
    struct Case {
        QStringList asked;
        QString chosen;
    };
    const Case cases[] = {
        {{"ru-RU", "ru", "de-DE", "de"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"pt-BR", "pt"}, "pt_BR"},
        {{"en-GB", "en"}, "en"},
        {{"C"}, ""},
        {{"ja-JP", "ja"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.join(' ').toStdString());
        const TUserLanguage installed(c.asked);
        EXPECT_EQ(installed.Language(), c.chosen);
    }
}

TEST(UserLanguageTest, QtsOwnTextsFollowTheChosenLanguage) {
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    {
        const TUserLanguage german({"de"});
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
    // Gone with the language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

// The German window, as the ctest run under LANGUAGE=de starts it, and as any run gets it
// by asking for German.
void ExpectGermanWindow() {
    TF_Main window;
    EXPECT_EQ(window.PNL_Liste_Entete->Caption(), "Liste der JPEG-Dateien");
    EXPECT_EQ(window.LBL_Dir_Source->text(), " &JPEG-Dateien aus Ordner:");
    EXPECT_EQ(window.LBL_Ratio->text(), " &Verhältnis:");
    EXPECT_EQ(window.RDG_Destination_Folder->Caption(), "Zielordner");
    EXPECT_EQ(window.RDB_Source_Folder->text(), "Unterordner im &Quellordner anlegen");
    EXPECT_EQ(window.BTN_Stop->text(), "S&topp");
    EXPECT_EQ(window.BTN_Clear_Liste->text(), "&Liste\r\nleeren");
    EXPECT_EQ(window.PNL_Titre_Before->Caption(), "Vorher ...");
    EXPECT_EQ(window.LBL_Width->text(), "Breite: ");
    EXPECT_EQ(window.PNL_Process->Caption(), "Verarbeitung 0/0");
    EXPECT_EQ(window.BTN_Update->text(), "&Neueste Version hier holen ...");
    EXPECT_EQ(window.BTN_Paypal->toolTip(), "Mit PayPal spenden (Alt+P)");
    EXPECT_EQ(window.DED_Dir_Source->findChild<QToolButton*>()->toolTip(), "Ordner wählen");
}

TEST(UserLanguageTest, TheWindowReadsGermanWhenGermanIsAsked) {
    const TUserLanguage german({"de-DE", "de"});
    ExpectGermanWindow();
}

TEST(UserLanguageFromEnvironment, AGermanDesktopGetsAGermanWindow) {
    if (qgetenv("LANGUAGE") != "de") GTEST_SKIP() << "run by ctest under LANGUAGE=de";
    ASSERT_FALSE(UserUiLanguages().isEmpty());
    const TUserLanguage language;
    EXPECT_EQ(language.Language(), "de");
    ExpectGermanWindow();
}

TEST(UserLanguageTest, WithoutATranslationTheRunsReasonsAreTheEnginesWords) {
    // The window's words and pixmora-batch's are the same text until a translation applies.
    std::vector<FailureReason> reasons;
    for (int kind = static_cast<int>(FailureKind::None);
         kind <= static_cast<int>(FailureKind::Other); ++kind) {
        FailureReason reason;
        reason.kind = static_cast<FailureKind>(kind);
        reason.error_number = ENOENT;
        reason.path = "/photos/out/a.jpg";
        reason.message = "Premature end of JPEG file";
        reason.needed = 300 << 20;
        reason.budget = 256 << 20;
        reason.ratio = 1;
        reason.width = 70000;
        reason.height = 50;
        reason.size_limit = 300 << 10;
        reasons.push_back(reason);
    }
    FailureReason no_source_pixels;
    no_source_pixels.kind = FailureKind::NoPixels;
    reasons.push_back(no_source_pixels);
    reasons.push_back(FailureReason{});  // "failed"
    for (const FailureReason& reason : reasons) {
        SCOPED_TRACE(static_cast<int>(reason.kind));
        EXPECT_EQ(ReasonWords(reason).toStdString(), FailureReasonText(reason));
    }
}

struct FailureCase {
    const char* name;
    std::exception_ptr failure;
};

std::vector<FailureCase> EngineFailures() {
    return {
        {"EJPEG", std::make_exception_ptr(EJPEG(53))},
        {"EFOpenError", std::make_exception_ptr(EFOpenError("/photos/é.jpg", ENOENT))},
        {"ENotRegularFile", std::make_exception_ptr(ENotRegularFile("/photos/fifo.jpg"))},
        {"EFCreateError", std::make_exception_ptr(EFCreateError("/photos/out/a.jpg", EACCES))},
        {"EOutOfMemory", std::make_exception_ptr(EOutOfMemory())},
        {"EMemoryBudgetExceeded", std::make_exception_ptr(EMemoryBudgetExceeded(9 << 20, 1 << 20))},
        {"EUnknownPictureKind", std::make_exception_ptr(UnknownPictureKind("/photos/notes.txt"))},
        {"ESettingsWriteError", std::make_exception_ptr(ESettingsWriteError("/ro/datas.ini"))},
        {"EDamagedData", std::make_exception_ptr(EDamagedData(100, 4000, 3000))},
        {"ESizeLimitExceeded", std::make_exception_ptr(ESizeLimitExceeded(1000))},
        {"runtime_error", std::make_exception_ptr(std::runtime_error("anything else"))},
    };
}

TEST(UserLanguageTest, WithoutATranslationTheBoxesShowTheFailuresOwnTexts) {
    for (const FailureCase& c : EngineFailures()) {
        SCOPED_TRACE(c.name);
        try {
            std::rethrow_exception(c.failure);
        } catch (const std::exception& failure) {
            EXPECT_EQ(FailureText(failure).toStdString(), failure.what());
        }
    }
    EXPECT_EQ(UnknownFailureText(), "Exception inconnue.");
}

TEST(UserLanguageTest, AnEnglishDesktopReadsTheRuntimesFrenchTextsInEnglish) {
    const TUserLanguage english({"en-US", "en"});
    const std::string missing = std::strerror(ENOENT);
    EXPECT_EQ(FailureText(EJPEG(53)), "JPEG error #53: not a JPEG file");
    EXPECT_EQ(FailureText(EFOpenError("/photos/a.jpg", ENOENT)).toStdString(),
              "Cannot open the file \"/photos/a.jpg\". " + missing);
    EXPECT_EQ(FailureText(ENotRegularFile("/photos/fifo")),
              "Cannot open the file \"/photos/fifo\". not a regular file");
    EXPECT_EQ(FailureText(EOutOfMemory()), "Not enough memory");
    EXPECT_EQ(FailureText(UnknownPictureKind("/a/notes.txt")),
              "Unknown picture file extension (.txt)");
    EXPECT_EQ(FailureText(ESettingsWriteError("/ro/datas.ini")), "Cannot write to /ro/datas.ini");
    EXPECT_EQ(UnknownFailureText(), "Unknown exception.");
    EXPECT_EQ(MeasureTextsOf(PictureMeasures{4000, 3000, 1572864}).size.substr(0, 7), "Size : ");
    EXPECT_EQ(MeasureTextsOf(PictureMeasures{4000, 3000, 1572864}).size.substr(12), " MB");
}

TEST(UserLanguageTest, APreviewThatFailsSaysWhyInTheUsersLanguage) {
    const TUserLanguage german({"de"});
    EXPECT_EQ(FailureText(EJPEG(53)), "JPEG-Fehler Nr. 53: keine JPEG-Datei");
    FailureReason not_jpeg;
    not_jpeg.kind = FailureKind::NotJpeg;
    EXPECT_EQ(RunFailureText("/photos/a.jpg", not_jpeg),
              "JPEG-Dateifehler: /photos/a.jpg\nkeine JPEG-Datei");
    EXPECT_EQ(ProcessingText(3, 10), "Verarbeitung 3 / 10");
}

TEST(UserLanguageTest, TheUpdateDialogSpeaksTheChosenLanguage) {
    const TUserLanguage french({"fr"});
    TF_Update dialog(nullptr);
    dialog.AppName = "Pixmora";
    dialog.CurrentVersion = "V2.0";
    dialog.LatestVersion = "V2.1";
    dialog.FormShow();
    EXPECT_EQ(dialog.windowTitle(), "Mise à jour ...");
    EXPECT_EQ(dialog.BTN_No->text(), "Non, plus tard...");
    EXPECT_EQ(QString::fromStdString(dialog.Message()).split('\r').value(1),
              "Version disponible : V2.1");
}

TEST(PlaceholderTextTest, PlacesAreFilledByTheirNumbers) {
    EXPECT_EQ(FilledText("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FilledText("no %2 here", {"a"}), "no %2 here");
    EXPECT_EQ(FilledText("50 %", {"a"}), "50 %");
    EXPECT_EQ(FilledText("%1%", {"7"}), "7%");
    // An argument holding a place is not filled again.
    EXPECT_EQ(FilledText("%1 %2", {"%2", "x"}), "%2 x");
}

}  // namespace
}  // namespace pixmora
