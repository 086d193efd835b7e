// Prints the languages the game picks for the window and the terminal in the locale this
// process was started in, for the language tests to run under locale variables of their own.
#include <QCoreApplication>
#include <cstdio>

#include "app/Language.h"

namespace {

const char* nameOf(Language language) {
    switch (language) {
        case Language::SimplifiedChinese:
            return "zh_CN";
        case Language::TraditionalChinese:
            return "zh_TW";
        case Language::English:
            break;
    }
    return "en";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("%s %s\n", nameOf(systemLanguage(TextPlace::Window)),
                nameOf(systemLanguage(TextPlace::Terminal)));
    return 0;
}
