#include "app/Application.h"

int main(int argc, char** argv) {
    // The program reads no command-line arguments of its own; Qt's are passed on.
    Application app(argc, argv);
    return app.run();
}
