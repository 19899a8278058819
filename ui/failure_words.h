// The window's wording of failures, in the user's language: the engine reports facts (a
// failure's kind, its path, its codes) and the window words them through Qt's translations.
// Without a translation the words are those the engine and the runtime give.
#pragma once

#include <exception>
#include <string>

#include <QString>

#include "engine/run/failure_reason.h"

namespace pixmora {

// Why a file was not written: "not a JPEG file", "cannot open: No such file or directory".
QString ReasonWords(const FailureReason& reason);

// A run's box for a file not written: "JPEG File error : <path>" and, below, why.
std::string RunFailureText(const std::string& path, const FailureReason& reason);

// The error box's text for a failure that left a handler (before its final stop):
// "Erreur JPEG #53", "Impossible d'ouvrir le fichier ...", or the failure's own text.
QString FailureText(const std::exception& failure);

// The error box's text for a failure that is no exception of the program's.
QString UnknownFailureText();

}  // namespace pixmora
