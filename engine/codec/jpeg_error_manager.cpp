// libjpeg error handler that jumps back to the guarded call instead of exiting.
#include "engine/codec/jpeg_error_manager.h"

#include <jerror.h>

#include "engine/codec/jpeg_errors.h"
#include "engine/core/errors.h"

namespace pixmora {

namespace {

// The code and text are saved before the jump, since the failing call's state is left behind;
// longjmp returns to the setjmp in CallGuarded, so libjpeg never exits the process.
void ErrorExit(j_common_ptr info) {
    auto* manager = static_cast<TJPEGErrorManager*>(info->err);
    manager->code = manager->msg_code;
    manager->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Drops the text libjpeg would otherwise print.
void OutputNothing(j_common_ptr) {}

// Level -1 is a warning, the others are traces.
void CountWarnings(j_common_ptr info, int level) {
    if (level >= 0) return;
    auto* manager = static_cast<TJPEGErrorManager*>(info->err);
    // num_warnings is libjpeg's counter and warnings this manager's; only the first increment
    // formats, so first_warning holds the earliest warning.
    ++manager->num_warnings;
    if (manager->warnings++ == 0) manager->format_message(info, manager->first_warning);
}

}  // namespace

TJPEGErrorManager* OwnErrorManager(jpeg_error_mgr* err) {
    // A manager is recognised as installed by InstallErrorManager through its error_exit pointer;
    // any other gives null.
    if (err == nullptr || err->error_exit != ErrorExit) return nullptr;
    return static_cast<TJPEGErrorManager*>(err);
}

jpeg_error_mgr* InstallErrorManager(TJPEGErrorManager& manager) {
    // jpeg_std_error sets every handler, so the overrides must follow it.
    jpeg_error_mgr* base = jpeg_std_error(&manager);
    manager.error_exit = ErrorExit;
    manager.output_message = OutputNothing;
    manager.emit_message = CountWarnings;
    manager.code = 0;
    manager.message[0] = '\0';
    manager.warnings = 0;
    manager.first_warning[0] = '\0';
    return base;
}

bool CallGuarded(TJPEGErrorManager& manager, void (*step)(void*), void* context) {
    // setjmp returns nonzero only when ErrorExit jumps back; the jump skips destructors of objects
    // created inside step.
    if (setjmp(manager.jump)) return false;
    step(context);
    return true;
}

void ThrowJPEGError(const TJPEGErrorManager& manager) {
    // Both memory codes become EOutOfMemory; every other code becomes EJPEG with the saved text.
    if (manager.code == JERR_OUT_OF_MEMORY || manager.code == JERR_NO_BACKING_STORE)
        throw EOutOfMemory();
    throw EJPEG(manager.code, manager.message);
}

std::string JPEGMessageText(int code) {
    jpeg_error_mgr manager = {};
    jpeg_std_error(&manager);
    // Codes outside libjpeg's message table give "".
    if (code <= 0 || code > manager.last_jpeg_message) return {};
    jpeg_common_struct common = {};
    common.err = &manager;
    manager.msg_code = code;
    char text[JMSG_LENGTH_MAX] = {};
    manager.format_message(&common, text);
    return text;
}

}  // namespace pixmora
