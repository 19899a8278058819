// Benchmark driver: the check Start makes of an enlarging ratio, over the files given (each
// listed COPIES times), timed, with the bytes its header reads take from the files.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/file_entry.h"
#include "engine/run/header_probe.h"
#include "engine/run/ratio_check.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RATIO COPIES FILE...\n", argv[0]);
        return 2;
    }
    const long long ratio = std::atoll(argv[1]);
    const int copies = std::atoi(argv[2]);
    std::vector<pixmora::TListe_File> files;
    unsigned long long bytes = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int i = 3; i < argc; ++i) {
            files.push_back({argv[i], "", "", "", "", ""});
            bytes += pixmora::ProbeJPEGHeader(argv[i]).bytes_read;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const pixmora::RatioRefusal refusal = pixmora::CheckRunRatio(ratio, files);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%zu files at %lld %%: %.1f ms, %.1f KiB read per file on average; %s\n",
                files.size(), ratio, took.count(), bytes / 1024.0 / files.size(),
                refusal.kind == pixmora::RatioRefusalKind::None
                    ? "accepted"
                    : pixmora::RatioRefusalText(refusal).c_str());
    return 0;
}
