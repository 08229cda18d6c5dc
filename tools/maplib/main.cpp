// zr-maplib FILE          writes the built-in terrain library to FILE
// zr-maplib --check FILE  fails unless FILE holds exactly what it would write
#include "tools/maplib/MapLibGenerator.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Anything but the two accepted forms exits with 2; a mismatch or a failed write exits with 1.
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: zr-maplib [--check] FILE\n");
        return 2;
    }
    // FILE is the last argument in both forms.
    const std::string path = argv[argc - 1];
    const std::vector<uint8_t> bytes = GenerateMapLib().ToBytes();
    if (check) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as empty, so it is reported as different rather than
        // as missing.
        const std::vector<uint8_t> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (stored != bytes) {
            std::fprintf(stderr, "%s differs from the generator's output; run zr-maplib %s\n", path.c_str(), path.c_str());
            return 1;
        }
        return 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers it.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
