#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // Read before the toolkit starts, so --help and --version need no display; the toolkit's
    // own options stay in argv for it.
    const CommandLine command = parseCommandLine(argumentList(argc, argv));
    if (command.action != CommandLine::Action::Play) return answerCommandLine(command);
    Application app(argc, argv);
    return app.run(command.picture);
}
