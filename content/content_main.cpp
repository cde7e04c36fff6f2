// Writes the demo content tree into the application folder given as the only argument.

#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "content/tree.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s APPLICATION_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        content::writeContentTree(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content: %s\n", e.what());
        return 1;
    }
    return 0;
}
