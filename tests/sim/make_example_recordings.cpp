// Writes the example recordings into the folder given, as the tests expect
// them: tests/sim/recordings.
#include "sim/SyntheticRecording.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const ExampleRecording &example : exampleRecordings()) {
        const std::string path = std::string(argv[1]) + "/" + example.fileName;
        std::ofstream file(path, std::ios::binary);
        file << syntheticRecordingText(example.recipe, example.format);
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
