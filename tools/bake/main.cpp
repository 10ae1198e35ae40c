#include <iostream>

#include "previews.h"

int main(int argc, char** argv) {
    try {
        if (argc != 4 || argv[1] != std::string_view("sheet"))
            throw std::runtime_error("usage: bake sheet SOURCE OUT.png");
        zimblora::bake::DrawPreview(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
