// Pixmora's window program: opens the main window and runs until it is closed, or until a
// logout, a shutdown or `kill` closes it the same way.
#include "ui/pixmora_application.h"
#include "ui/termination_signals.h"
#include "ui/uf_main.h"
#include "ui/user_language.h"

int main(int argc, char** argv) {
    pixmora::TPixmoraApplication app(argc, argv);
    const pixmora::TUserLanguage language;
    pixmora::TF_Main window;
    const pixmora::TTerminationSignals termination([&window] { window.close(); });
    window.show();
    return pixmora::TPixmoraApplication::exec();
}
