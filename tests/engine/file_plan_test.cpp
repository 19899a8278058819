// A file's plan: its output path, its target by the ratio or the box as shown, and the
// refusals the run and the dry run both take from it.
#include "engine/run/file_plan.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/jpeg_maker.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

// Only the box is set here; the ratio and every other field keep the defaults of FileSettings, so
// each row below is planned by the box alone.
FileSettings Fit(int32_t width, int32_t height) {
    FileSettings settings;
    settings.fit_width = width;
    settings.fit_height = height;
    return settings;
}

// Only the ratio, a percentage, is set and the box keeps its defaults; the rows of the next two
// tests show what this means, for example Ratio(50) on a 2 x 2 source giving 1 x 1.
FileSettings Ratio(int32_t ratio) {
    FileSettings settings;
    settings.ratio = ratio;
    return settings;
}

TEST(FilePlan, TheBoxHoldsThePictureAsShownWithItsProportions) {
    // One case: the stored source with its EXIF orientation, the box it must fit, and the stored
    // target size expected back.
    struct Row {
        const char* name;
        int32_t width, height;  // stored
        int orientation;
        int32_t box_width, box_height;
        int32_t want_width, want_height;  // stored
    };
    // Worked rows: 4000 x 3000 in a 1600 box scales by 0.4 to 1600 x 1200. With orientation 3
    // nothing turns, the height limits at 1/3, and 1333.3 gives 1333. A 4000 x 10 source in a 100
    // box scales to 100 x 0.25, kept at one pixel. Yet a 0 x 0 source stays 0 x 0 and is not
    // raised to one. In the box, 1000 x 333 gives 500 x 166.5, which becomes 167.
    const Row rows[] = {
        {"landscape", 4000, 3000, 0, 1600, 1600, 1600, 1200},
        {"portrait", 3000, 4000, 1, 1600, 1600, 1200, 1600},
        {"height limits a wide box", 4000, 3000, 0, 1600, 900, 1200, 900},
        {"same proportions as the box", 4000, 3000, 0, 400, 300, 400, 300},
        // Shown 3000 x 4000 in a 1600 x 1000 box: 750 x 1000, stored the other way round.
        {"orientation 6", 4000, 3000, 6, 1600, 1000, 1000, 750},
        {"orientation 8", 4000, 3000, 8, 1600, 1000, 1000, 750},
        {"orientation 5", 4000, 3000, 5, 1600, 1000, 1000, 750},
        {"orientation 3 does not turn", 4000, 3000, 3, 1600, 1000, 1333, 1000},
        {"already inside: not enlarged", 800, 600, 0, 1600, 1600, 800, 600},
        {"exactly the box", 1600, 1200, 0, 1600, 1200, 1600, 1200},
        {"one side inside, the other not", 1000, 2000, 0, 1600, 1600, 800, 1600},
        {"inside once turned", 1200, 1600, 6, 1600, 1200, 1200, 1600},
        {"a side under one pixel stays one", 4000, 10, 0, 100, 100, 100, 1},
        {"a tall sliver", 3, 9000, 0, 100, 100, 1, 100},
        {"halves round up", 1000, 333, 0, 500, 500, 500, 167},
        {"below a half rounds down", 1000, 331, 0, 500, 500, 500, 166},
        {"largest sides", 65500, 65499, 0, 1, 65500, 1, 1},
        {"a picture without pixels", 0, 0, 0, 100, 100, 0, 0},
    };
    for (const Row& row : rows) {
        // SCOPED_TRACE adds the row's name to any failure inside the loop, so a failing row can be
        // told apart from the others.
        SCOPED_TRACE(row.name);
        // The source is given as stored: width, height, then the EXIF orientation value.
        const TargetPlan plan = PlanTarget(Fit(row.box_width, row.box_height),
                                           {row.width, row.height, row.orientation});
        EXPECT_EQ(plan.size.width, row.want_width);
        EXPECT_EQ(plan.size.height, row.want_height);
    }
}

TEST(FilePlan, WithoutABoxTheRatioScalesAsBefore) {
    // Rounded once from extended precision, whatever the orientation.
    const TargetPlan large = PlanTarget(Ratio(140), {10245, 3, 6});
    // 10245 x 1.4 is exactly 14343, and 3 x 1.4 = 4.2 gives 4; under a ratio the orientation 6
    // swaps no sides.
    EXPECT_EQ(large.size.width, 14343);
    EXPECT_EQ(large.size.height, 4);
    EXPECT_EQ(large.refusal.kind, FailureKind::None);
    // At 50 % a width of 1 gives 0.5 and a height of 7 gives 3.5. The expected 0 and 3 show that
    // ratio halves do not go up, unlike the box's 166.5 becoming 167. The plan still reports the
    // size here, and the next test shows this one is refused.
    const TargetPlan small = PlanTarget(Ratio(50), {1, 7, 0});
    EXPECT_EQ(small.size.width, 0);
    EXPECT_EQ(small.size.height, 3);
}

TEST(FilePlan, ATargetWithoutPixelsOrOverJpegsLimitIsRefusedWithItsWords) {
    struct Row {
        const char* name;
        FileSettings settings;
        SourcePicture source;
        FailureKind kind;
        const char* text;  // FailureReasonText; empty for None
    };
    // The limit rows are worked out from the source: 32751 x 2 = 65502 is wide enough to be
    // refused. 3853 x 17 = 65501 is one over in height, while 227 x 17 = 3859. The text names the
    // target size, not the source size.
    const Row rows[] = {
        {"a side scaled to nothing",
         Ratio(50),
         {1, 7, 0},
         FailureKind::NoPixels,
         "no pixels at 50 %"},
        {"both sides scaled to nothing",
         Ratio(1),
         {40, 40, 0},
         FailureKind::NoPixels,
         "no pixels at 1 %"},
        {"a fitted source without pixels",
         Fit(100, 100),
         {0, 0, 0},
         FailureKind::NoPixels,
         "no pixels in the source"},
        {"one pixel stays", Ratio(50), {2, 2, 0}, FailureKind::None, ""},
        {"exactly the limit", Ratio(100), {65500, 100, 0}, FailureKind::None, ""},
        {"wider than the limit",
         Ratio(200),
         {32751, 100, 0},
         FailureKind::OverJpegLimit,
         "refused: 65502 x 200 is over the 65500-pixel limit of JPEG"},
        {"taller than the limit",
         Ratio(1700),
         {227, 3853, 0},
         FailureKind::OverJpegLimit,
         "refused: 3859 x 65501 is over the 65500-pixel limit of JPEG"},
        // A side that wrapped below zero is left to fail as an allocation.
        {"a negative side", Ratio(2147483647), {0, 60000, 0}, FailureKind::None, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TargetPlan plan = PlanTarget(row.settings, row.source);
        EXPECT_EQ(plan.refusal.kind, row.kind);
        // Only refusals are checked against a text, because rows with no refusal carry an empty
        // one.
        if (row.kind != FailureKind::None) {
            EXPECT_EQ(FailureReasonText(plan.refusal), row.text);
        }
    }
    // 60000 times 2147483647 % goes past the int32 range. The height that comes back is negative,
    // yet as the row above shows it is not refused.
    EXPECT_LT(PlanTarget(Ratio(2147483647), {0, 60000, 0}).size.height, 0);
}

TEST(FilePlan, TheOutputGoesToASubFolderNamedAfterTheSourceFolder) {
    test::TempFolder temp;
    // The folder is created because a fixed folder that does not exist gets the source's own
    // folder instead, as the last row shows.
    const std::string out = temp.Slash() + "Out";
    std::filesystem::create_directory(out);
    struct Row {
        const char* name;
        bool mode;
        std::string fixed;
        const char* want_folder;  // nullptr: out + "/Trip/"
    };
    // The output folder is a subfolder named after the source folder: under the source's own
    // folder, or under a fixed folder when the mode is on and that folder exists. A trailing
    // separator on the fixed folder gives no doubled slash. An empty name or a missing folder
    // falls back to the own-folder case.
    const Row rows[] = {
        {"own folder", false, "", "/photos/Trip/Trip/"},
        {"fixed folder", true, out, nullptr},
        {"fixed folder with its separator", true, out + "/", nullptr},
        {"fixed folder while the mode is off", false, out, "/photos/Trip/Trip/"},
        {"no fixed folder named", true, "", "/photos/Trip/Trip/"},
        {"a fixed folder that is not there", true, "/no/such/folder", "/photos/Trip/Trip/"},
    };
    TListe_File entry;
    entry.FullName = "/photos/Trip/a.jpg";
    // The names are derived once from FullName, before the loop, since every row plans the same
    // entry.
    DeriveEntryNames(entry);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FileSettings settings;
        settings.fixed_folder_mode = row.mode;
        settings.fixed_folder = row.fixed;
        const FilePlan plan = PlanFile(entry, settings);
        const std::string folder = row.want_folder ? row.want_folder : out + "/Trip/";
        EXPECT_EQ(plan.folder, folder);
        EXPECT_EQ(plan.output, folder + "a.jpg");
    }
}

TEST(FilePlan, TheHeaderGivesTheTargetAndItsMemoryNeed) {
    test::TempFolder temp;
    TListe_File entry;
    // An empty file makes the path real, while the header comes from bytes held in memory, so the
    // file's contents are never read.
    entry.FullName = temp.WriteFile("P/a.jpg", "");
    DeriveEntryNames(entry);
    const std::string bytes = test::MakeJpeg(test::Progressive(test::Options(256, 192)));
    const TJPEGHeader header =
        ReadJPEGHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    FileSettings settings = Ratio(50);
    settings.filter = ResampleFilter::Lanczos;
    // Given a header, the plan also works out the target from it: 256 x 192 at 50 % gives 128 x
    // 96.
    const FilePlan plan = PlanFile(entry, settings, header);
    EXPECT_EQ(plan.output, temp.Slash() + "P/P/a.jpg");
    EXPECT_EQ(plan.target.size.width, 128);
    EXPECT_EQ(plan.target.size.height, 96);
    EXPECT_EQ(plan.target.refusal.kind, FailureKind::None);
    // The need depends on the filter: Lanczos needs more than Nearest for the same header and
    // target.
    EXPECT_EQ(plan.memory_need, FileMemoryNeed(header, 128, 96, ResampleFilter::Lanczos));
    EXPECT_GT(plan.memory_need, FileMemoryNeed(header, 128, 96, ResampleFilter::Nearest));

    // A refused target needs nothing.
    const FilePlan refused = PlanFile(entry, Ratio(100000), header);
    EXPECT_EQ(refused.target.refusal.kind, FailureKind::OverJpegLimit);
    EXPECT_EQ(refused.memory_need, 0u);
}

TEST(FilePlan, AnOutputThatIsTheSourceReadOnlyOrAFolderIsRefused) {
    test::TempFolder temp;
    const std::string source = temp.WriteFile("Trip/a.jpg", "source");
    const std::string locked = temp.WriteFile("Trip/Trip/locked.jpg", "keep");
    ::chmod(locked.c_str(), 0444);
    const std::string existing = temp.WriteFile("Trip/Trip/a.jpg", "old copy");
    // A folder with a JPEG name in the output's place gives the system's own error text, "Is a
    // directory".
    std::filesystem::create_directories(temp.Slash() + "Trip/Trip/folder.jpg");
    struct Row {
        const char* name;
        std::string output;
        FailureKind kind;
        std::string text;
    };
    // An existing ordinary file may be overwritten. The source is refused even when reached
    // through "..", so the paths are not compared as plain strings.
    const Row rows[] = {
        {"new output", temp.Slash() + "Trip/Trip/new.jpg", FailureKind::None, ""},
        {"an earlier copy is replaced", existing, FailureKind::None, ""},
        // The fixed folder is the source folder's parent: Trip/ + Trip/ + a.jpg.
        {"the source itself", source, FailureKind::OwnSource, "the output is the source itself"},
        {"the source by another path", temp.Slash() + "Trip/../Trip/a.jpg", FailureKind::OwnSource,
         "the output is the source itself"},
        {"read-only", locked, FailureKind::ReadOnlyOutput, "read-only output " + locked},
        {"a folder", temp.Slash() + "Trip/Trip/folder.jpg", FailureKind::OutputFolder,
         "cannot write " + temp.Slash() + "Trip/Trip/folder.jpg: Is a directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FailureReason refusal = RefuseOutput(source, row.output);
        EXPECT_EQ(refusal.kind, row.kind);
        if (row.kind != FailureKind::None) {
            EXPECT_EQ(FailureReasonText(refusal), row.text);
        }
    }
    // The plan names the source itself when the fixed folder is the source folder's parent.
    TListe_File entry;
    entry.FullName = source;
    DeriveEntryNames(entry);
    FileSettings settings;
    settings.fixed_folder_mode = true;
    // The temp root, then the source folder's name Trip, then a.jpg gives exactly the source's
    // path.
    settings.fixed_folder = temp.Path().string();
    EXPECT_EQ(RefuseOutput(source, PlanFile(entry, settings).output).kind, FailureKind::OwnSource);
}

}  // namespace
}  // namespace pixmora
