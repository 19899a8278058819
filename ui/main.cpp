// Pixmora's window program: lists the files and folders named on its command line, or hands
// them to the window already open on the display, and runs until the window is closed, or
// until a logout, a shutdown or `kill` closes it the same way.
#include <iostream>

#include "collect/window_command_line.h"
#include "collect/window_socket_path.h"
#include "ui/pixmora_application.h"
#include "ui/single_window.h"
#include "ui/termination_signals.h"
#include "ui/uf_main.h"
#include "ui/user_language.h"
#include "update/app_identity.h"

int main(int argc, char** argv) {
    const pixmora::WindowCommandLine command_line = pixmora::ReadWindowCommandLine(argc, argv);
    if (command_line.command != pixmora::WindowCommand::kOpenWindow) {
        return pixmora::AnswerWindowCommandLine(
            command_line,
            std::string("pixmora (") + pixmora::kAppName + ") " + pixmora::kAppVersion, std::cout,
            std::cerr);
    }
    // The arguments are names of the program's own, none of them Qt's options.
    int qt_argc = 1;
    pixmora::TPixmoraApplication app(qt_argc, argv);
    const pixmora::TUserLanguage language;
    const pixmora::WindowSocketPlace socket = pixmora::WindowSocketPath(
        pixmora::WindowSocketEnvironment::FromProcess(), pixmora::IsPrivateFolder);
    if (!socket.why_none.empty()) {
        std::cerr << "pixmora: each start opens its own window: " << socket.why_none << '\n';
    }
    pixmora::TSingleWindow single_window(socket.path);
    if (const std::optional<int> status = single_window.HandOver(command_line.names))
        return *status;
    pixmora::TF_Main window;
    single_window.Serve(
        [&window](const std::vector<std::string>& names) { window.TakeHandedNames(names); });
    window.AddGivenNames(command_line.names);
    const pixmora::TTerminationSignals termination([&window] { window.close(); });
    window.show();
    return pixmora::TPixmoraApplication::exec();
}
