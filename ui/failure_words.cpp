// Failures worded for the window's boxes.
#include "ui/failure_words.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

#include "collect/form_placement.h"
#include "engine/codec/jpeg_errors.h"
#include "engine/codec/picture_kind.h"
#include "engine/core/errors.h"
#include "engine/run/file_plan.h"
#include "ui/placeholder_text.h"
#include "ui/window_texts.h"

namespace pixmora {

namespace {

// Treats the bytes as UTF-8, as QString::fromStdString does.
QString Text(const std::string& bytes) { return QString::fromStdString(bytes); }
QString Number(uint64_t number) { return QString::number(number); }

// The system's own words for an error number, in the language of the user's locale when
// the system has them.
QString SystemText(int error_number) { return Text(std::strerror(error_number)); }

// Shared by OutputFolder and CannotWrite so that both read alike, with the path first and then the
// system's reason for the error number.
QString CannotWriteText(const FailureReason& reason, int error_number) {
    return FilledText(QCoreApplication::translate("FailureWords", "cannot write %1: %2",
                                                  "%1 the output's path, %2 the system's reason"),
                      {Text(reason.path), SystemText(error_number)});
}

}  // namespace

// Gives each failure kind a short translated phrase, filling in the reason's fields where the
// phrase needs them; FilledText puts each value in place of its %n marker.
QString ReasonWords(const FailureReason& reason) {
    switch (reason.kind) {
        case FailureKind::CannotOpen:
            return FilledText(QCoreApplication::translate("FailureWords", "cannot open: %1",
                                                          "%1 the system's reason"),
                              {SystemText(reason.error_number)});
        case FailureKind::NotRegularFile:
            return QCoreApplication::translate("FailureWords", "not a regular file");
        case FailureKind::NotJpeg:
            return QCoreApplication::translate("FailureWords", "not a JPEG file");
        case FailureKind::DamagedData:
            return FilledText(QCoreApplication::translate("FailureWords", "damaged data: %1",
                                                          "%1 the decoder's own words"),
                              {Text(reason.message)});
        case FailureKind::OverBudget:
            return FilledText(
                QCoreApplication::translate(
                    "FailureWords",
                    "needs %1 MiB, over the memory budget of %2 MiB (--max-memory)"),
                {Text(NeedMebibytes(reason.needed)), Text(BudgetMebibytes(reason.budget))});
        case FailureKind::OutOfMemory:
            return QCoreApplication::translate("FailureWords", "not enough memory");
        case FailureKind::NoPixels:
            // A ratio of 0 gets the wording without a percentage; any other value, such as 25,
            // reads "no pixels at 25 %".
            if (reason.ratio == 0) {
                return QCoreApplication::translate("FailureWords", "no pixels in the source");
            }
            return FilledText(QCoreApplication::translate("FailureWords", "no pixels at %1 %",
                                                          "%1 the ratio in percent"),
                              {Number(reason.ratio)});
        case FailureKind::OverJpegLimit:
            return FilledText(
                QCoreApplication::translate("FailureWords",
                                            "refused: %1 x %2 is over the %3-pixel limit of JPEG",
                                            "%1 x %2 the picture's width and height"),
                {Number(reason.width), Number(reason.height), Number(kJpegMaxDimension)});
        case FailureKind::OwnSource:
            return QCoreApplication::translate("FailureWords", "the output is the source itself");
        case FailureKind::ReadOnlyOutput:
            return FilledText(QCoreApplication::translate("FailureWords", "read-only output %1"),
                              {Text(reason.path)});
        case FailureKind::OutputFolder:
            // Said as the writer says it when it meets the folder.
            return CannotWriteText(reason, EISDIR);
        case FailureKind::CannotWrite:
            return CannotWriteText(reason, reason.error_number);
        case FailureKind::CannotEncode:
            return FilledText(QCoreApplication::translate("FailureWords", "cannot encode: %1",
                                                          "%1 the encoder's own words"),
                              {Text(reason.message)});
        case FailureKind::OverSizeLimit:
            return FilledText(
                QCoreApplication::translate("FailureWords", "does not fit in %1 even at quality 1",
                                            "%1 a size such as 300 KiB"),
                {Text(ByteSizeText(reason.size_limit))});
        // These kinds have no phrase of their own and fall through to the reason's message below.
        case FailureKind::None:
        case FailureKind::Other:
            break;
    }
    // Reached only by None and Other: the reason's own message when it has one, otherwise the bare
    // translated "failed".
    return reason.message.empty() ? QCoreApplication::translate("FailureWords", "failed")
                                  : Text(reason.message);
}

// The file prefix, the path, a line break and then the reason's words; a path "a.jpg" with NotJpeg
// ends "a.jpg\nnot a JPEG file".
std::string RunFailureText(const std::string& path, const FailureReason& reason) {
    return FileErrorPrefix() + path + "\n" + ReasonWords(reason).toStdString();
}

// Tries the library's exception types one after another, so a failure matching more than one takes
// the first branch that fits; a type matching none is shown with its own what() text.
QString FailureText(const std::exception& failure) {
    // The most derived types first.
    if (const auto* jpeg = dynamic_cast<const EJPEG*>(&failure)) {
        // A preview's failure: the code as the runtime gives it, and a translation may add
        // why, worded as the run's boxes word it.
        return FilledText(
            QCoreApplication::translate("FailureWords", "Erreur JPEG #%1",
                                        "%1 libjpeg's error code; %2, which the source text "
                                        "leaves out, says why (\"not a JPEG file\")"),
            {Number(jpeg->Code()),
             ReasonWords(FailureReasonOf(failure, FailureStage::Load, std::string()))});
    }
    // An ENotRegularFile is worded here only when it is also an EFOpenError, and then it reads as
    // "not a regular file" in place of the system's reason.
    if (const auto* open = dynamic_cast<const EFOpenError*>(&failure)) {
        const bool own = dynamic_cast<const ENotRegularFile*>(&failure) != nullptr;
        FailureReason not_regular;
        not_regular.kind = FailureKind::NotRegularFile;
        return FilledText(
            QCoreApplication::translate("FailureWords", "Impossible d'ouvrir le fichier \"%1\". %2",
                                        "%1 the file's path, %2 the system's reason"),
            {Text(open->Path()), own ? ReasonWords(not_regular) : Text(open->Reason())});
    }
    // Unlike the open branch, the reason comes from the stored error number through strerror.
    if (const auto* create = dynamic_cast<const EFCreateError*>(&failure)) {
        return FilledText(
            QCoreApplication::translate("FailureWords", "Impossible de créer le fichier \"%1\". %2",
                                        "%1 the file's path, %2 the system's reason"),
            {Text(create->Path()), SystemText(create->ErrorNumber())});
    }
    if (dynamic_cast<const EOutOfMemory*>(&failure)) {
        return QCoreApplication::translate("FailureWords", "Mémoire insuffisante");
    }
    if (const auto* unknown = dynamic_cast<const EUnknownPictureKind*>(&failure)) {
        return FilledText(
            QCoreApplication::translate("FailureWords", "Extension de fichier image inconnue (.%1)",
                                        "%1 the file's extension"),
            {Text(unknown->Extension())});
    }
    // Only the settings file's path is shown; the failure carries no reason here.
    if (const auto* settings = dynamic_cast<const ESettingsWriteError*>(&failure)) {
        return FilledText(QCoreApplication::translate("FailureWords", "Impossible d'écrire dans %1",
                                                      "%1 the settings file's path"),
                          {Text(settings->File())});
    }
    // Worded from the file's size against the picture's claimed width and height, so the numbers
    // show that the data is too short.
    if (const auto* damaged = dynamic_cast<const EDamagedData*>(&failure)) {
        return FilledText(
            QCoreApplication::translate("FailureWords", "%1 bytes cannot hold a %2 x %3 picture"),
            {Number(damaged->FileBytes()), Number(damaged->Width()), Number(damaged->Height())});
    }
    return Text(failure.what());
}

// The words for a failure that is not a std::exception, as used by ShowCurrentFailure.
QString UnknownFailureText() {
    return QCoreApplication::translate("FailureWords", "Exception inconnue.");
}

}  // namespace pixmora
