// pixmora-batch: resizes JPEG files from the command line with the engine's parallel run.
#include <string>
#include <vector>

#include "cli/batch_process.h"

int main(int argc, char** argv) {
    pixmora::RunBatchProcess(std::vector<std::string>(argv + 1, argv + argc));
}
