// The fuzz targets as one plain program: `fuzz_replay TARGET INPUT...` runs the target once
// on every file named, or found in a folder named. ctest replays the committed seed corpus
// and reproducers so.
#include "fuzz/FuzzReplayTargets.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    const auto& targets = fuzz::ReplayTargets();
    const auto target = argc > 1
        ? std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.name == argv[1]; })
        : targets.end();
    if (target == targets.end()) {
        std::cerr << "usage: fuzz_replay TARGET INPUT...; targets:";
        for (const auto& t : targets)
            std::cerr << " " << t.name;
        std::cerr << "\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        std::filesystem::path path = argv[i];
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(path, ec)) {
            files.push_back(path);
        } else {
            std::cerr << "no such file or folder: " << path << "\n";
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A copy of exactly its size, so that the sanitizers see reads past the end.
        auto copy = std::make_unique<uint8_t[]>(std::max<size_t>(bytes.size(), 1));
        std::copy(bytes.begin(), bytes.end(), copy.get());
        target->run(copy.get(), bytes.size());
    }
    std::cout << files.size() << " inputs replayed\n";
    return files.empty() ? 1 : 0;
}
