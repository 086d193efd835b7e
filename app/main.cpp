#include "app/CTessarinApp.h"

int main(int argc, char** argv) {
    // The program reads no command-line arguments of its own; Qt's are passed on.
    CTessarinApp app(argc, argv);
    return app.InitInstance();
}
