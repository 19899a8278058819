// Writes the seed files of the JPEG image fuzzer into the folder given: small files of
// every kind the decoder meets, each behind the ratio byte the fuzzer reads first, some of
// them behind the bytes that choose the other consumers, their sizes and the budget.
// Usage: make_jpeg_corpus FOLDER
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/codec/exif_orientation.h"
#include "support/jpeg_maker.h"

namespace {

using namespace pixmora::test;

void Write(const std::string& folder, const std::string& name, int ratio, const std::string& jpeg) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << static_cast<char>(ratio) << jpeg;
    if (!out) std::fprintf(stderr, "cannot write %s\n", name.c_str());
}

// The consumers' byte's bits, as the fuzzer reads them.
enum : uint8_t { kNearest = 0, kLanczos = 1, kBoxFirst = 2, kBoxOnly = 4 };

// What follows the ratio byte to choose the consumers: a target and a box side below 128
// is that part in 128ths of the source's, from 128 on 1 + 2 * (choice - 128) pixels; the
// budget is 1 GiB shifted right by its byte.
struct Chosen {
    uint8_t consumers;
    uint8_t target_width, target_height;
    uint8_t box_width, box_height;
    uint8_t budget_shift;
};

void WriteChosen(const std::string& folder, const std::string& name, const Chosen& chosen,
                 bool keep_metadata, const std::string& jpeg) {
    const char choices[] = {static_cast<char>(keep_metadata ? 126 + 50 : 50),
                            static_cast<char>(chosen.consumers),
                            static_cast<char>(chosen.target_width),
                            static_cast<char>(chosen.target_height),
                            static_cast<char>(chosen.box_width),
                            static_cast<char>(chosen.box_height),
                            static_cast<char>(chosen.budget_shift)};
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(choices, sizeof choices);
    out << jpeg;
    if (!out) std::fprintf(stderr, "cannot write %s\n", name.c_str());
}

std::string ReadProfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return bytes;
}

JpegOptions WithProfile(JpegOptions options, std::string profile) {
    options.icc_profile = std::move(profile);
    return options;
}

JpegOptions Restarts(JpegOptions options, int interval) {
    options.restart_interval = interval;
    return options;
}

JpegOptions Tagged(JpegOptions options, std::string segment) {
    options.app_segments.push_back(std::move(segment));
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const JpegOptions small = Options(24, 16);
    Write(folder, "baseline_420", 50, MakeJpeg(small));
    Write(folder, "progressive_420", 33, MakeJpeg(Progressive(small)));
    Write(folder, "gray", 50, MakeJpeg(Options(24, 16, 1)));
    Write(folder, "gray_progressive", 29, MakeJpeg(Progressive(Options(24, 16, 1))));
    Write(folder, "cmyk", 50, MakeJpeg(Options(24, 16, 4)));
    Write(folder, "ycck", 75, MakeJpeg(Ycck(Options(24, 16, 4))));
    Write(folder, "two_components", 50, MakeJpeg(Options(24, 16, 2)));
    Write(folder, "baseline_444", 40, MakeJpeg(Sampling(small, 1, 1)));
    Write(folder, "baseline_422", 40, MakeJpeg(Sampling(small, 2, 1)));
    Write(folder, "baseline_1x4", 10, MakeJpeg(Sampling(Options(24, 40), 1, 4)));
    Write(folder, "separate_scans_4x4", 20,
          MakeJpeg(NonInterleaved(Sampling(Options(40, 40), 4, 4))));
    Write(folder, "restarts", 50, MakeJpeg(Restarts(small, 1)));
    Write(folder, "restarts_progressive", 50, MakeJpeg(Restarts(Progressive(small), 2)));
    Write(folder, "arithmetic", 50, MakeJpeg(Arithmetic(small)));
    Write(folder, "arithmetic_progressive", 50, MakeJpeg(Arithmetic(Progressive(small))));
    Write(folder, "orientation_6_little_endian", 50,
          MakeJpeg(Tagged(small, ExifOrientationSegment(6))));
    Write(folder, "orientation_3_big_endian", 50,
          MakeJpeg(Tagged(small, '\xE1' + pixmora::MakeExifOrientationPayload(3))));
    Write(folder, "one_pixel", 100, MakeJpeg(Options(1, 1)));
    Write(folder, "enlarged", 125, MakeJpeg(small));
    // Headers claiming far more pixels than the bytes behind them hold.
    Write(folder, "claims_65000x65000", 100, WithFrameSize(MakeJpeg(small), 65000, 65000));
    Write(folder, "claims_65000x65000_progressive", 1,
          WithFrameSize(MakeJpeg(Progressive(small)), 65000, 65000));
    Write(folder, "claims_47000x48000_progressive", 1,
          WithFrameSize(MakeJpeg(Progressive(Options(16, 16))), 47000, 48000));
    Write(folder, "claims_64500x32800_separate_scans", 10,
          WithFrameSize(MakeJpeg(NonInterleaved(Options(16, 16))), 64500, 32800));

    // The other consumers: reductions that skip rows (quarter sides), a Lanczos reduction
    // decoded at a quarter of the size, enlargements, the pictures for a box, and budgets
    // too small for each of them.
    const JpegOptions medium = Options(64, 48);
    WriteChosen(folder, "chosen_nearest_quarter", {kNearest, 31, 31, 0, 0, 0}, false,
                MakeJpeg(medium));
    WriteChosen(folder, "chosen_nearest_quarter_progressive", {kNearest, 31, 31, 0, 0, 0}, false,
                MakeJpeg(Progressive(medium)));
    WriteChosen(folder, "chosen_nearest_enlarged", {kNearest, 200, 150, 0, 0, 0}, false,
                MakeJpeg(small));
    WriteChosen(folder, "chosen_lanczos_eighth", {kLanczos, 7, 7, 0, 0, 0}, false,
                MakeJpeg(Options(128, 96)));
    WriteChosen(folder, "chosen_lanczos_gray", {kLanczos, 40, 40, 0, 0, 0}, false,
                MakeJpeg(Options(64, 48, 1)));
    WriteChosen(folder, "chosen_lanczos_enlarged_progressive", {kLanczos, 180, 140, 0, 0, 0}, false,
                MakeJpeg(Progressive(small)));
    WriteChosen(folder, "chosen_box_only", {kBoxOnly, 0, 0, 20, 20, 0}, false,
                MakeJpeg(Options(128, 96)));
    WriteChosen(folder, "chosen_box_larger_than_picture", {kBoxOnly, 0, 0, 250, 250, 0}, false,
                MakeJpeg(small));
    WriteChosen(folder, "chosen_box_then_nearest", {kBoxFirst, 15, 15, 45, 45, 0}, true,
                MakeJpeg(Tagged(medium, ExifOrientationSegment(6))));
    WriteChosen(folder, "chosen_box_then_lanczos_cmyk", {kBoxFirst | kLanczos, 31, 31, 63, 63, 0},
                false, MakeJpeg(Options(64, 48, 4)));
    WriteChosen(folder, "chosen_lanczos_budget_16k", {kLanczos, 63, 63, 0, 0, 16}, false,
                MakeJpeg(Progressive(medium)));
    WriteChosen(folder, "chosen_box_budget_1k", {kBoxFirst, 63, 63, 31, 31, 20}, false,
                MakeJpeg(medium));
    // Colour profiles: an RGB one carried into the copy, whole or over two segments, a gray
    // one and a damaged one left out.
    const std::string rgb_profile = ReadProfile(GhostscriptProfile("a98.icc"));
    const std::string gray_profile = ReadProfile(GhostscriptProfile("ps_gray.icc"));
    Write(folder, "profile_rgb", 50, MakeJpeg(WithProfile(small, rgb_profile)));
    WriteChosen(folder, "chosen_profile_rgb_lanczos", {kLanczos, 63, 63, 0, 0, 0}, true,
                MakeJpeg(WithProfile(medium, rgb_profile)));
    WriteChosen(folder, "chosen_profile_rgb_box", {kBoxOnly, 0, 0, 40, 40, 0}, false,
                MakeJpeg(WithProfile(medium, rgb_profile)));
    const size_t half = rgb_profile.size() / 2;
    WriteChosen(folder, "chosen_profile_rgb_two_segments", {kNearest, 31, 31, 0, 0, 0}, false,
                MakeJpeg(Tagged(Tagged(small, IccProfileSegment(2, 2, rgb_profile.substr(half))),
                                IccProfileSegment(1, 2, rgb_profile.substr(0, half)))));
    WriteChosen(folder, "chosen_profile_gray", {kNearest, 31, 31, 0, 0, 0}, false,
                MakeJpeg(WithProfile(Options(24, 16, 1), gray_profile)));
    WriteChosen(folder, "chosen_profile_missing_segment", {kNearest, 31, 31, 0, 0, 0}, false,
                MakeJpeg(Tagged(small, IccProfileSegment(1, 2, rgb_profile.substr(0, half)))));
    return 0;
}
