#include "app/CTessarinApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // Read before the toolkit starts, so --help and --version need no display; the toolkit's
    // own options stay in argv for it.
    const CommandLine command = ParseCommandLine(ArgumentList(argc, argv));
    if (command.action != CommandLine::Action::Play) return AnswerCommandLine(command);
    CTessarinApp app(argc, argv);
    return app.InitInstance();
}
