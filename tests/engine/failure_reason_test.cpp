// Which reason each failure of the engine gives, from the real codec where it raises them.
#include "engine/run/failure_reason.h"

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/jpeg_errors.h"
#include "engine/codec/jpeg_image.h"
#include "engine/core/errors.h"
#include "support/jpeg_maker.h"

namespace pixmora {
namespace {

// The reason of what step throws at stage, writing "/out/a.jpg".
FailureReason ReasonOfStep(const std::function<void()>& step, FailureStage stage) {
    // Only exceptions derived from std::exception are caught and handed to FailureReasonOf with
    // the stage and the output path "/out/a.jpg". Any other thrown type leaves the test.
    try {
        step();
    } catch (const std::exception& failure) {
        return FailureReasonOf(failure, stage, "/out/a.jpg");
    }
    // If the step returns normally, the test is marked failed but goes on. The caller then
    // compares a value-initialised reason against the row.
    ADD_FAILURE() << "nothing thrown";
    return {};
}

// A fresh TJPEGImage is built and dropped on each call, so only what LoadFromMemory throws
// matters. The char data is reinterpreted as bytes without copying.
void LoadBytes(const std::string& bytes) {
    TJPEGImage image;
    image.LoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(FailureReasonTest, EachFailureGivesItsKindAndWhatItNames) {
    // A valid 32 x 32 JPEG. Only its first 30 bytes are used below, to cut the stream inside the
    // header.
    const std::string jpeg = test::MakeJpeg(test::Options(32, 32));
    struct Row {
        const char* name;
        std::function<void()> step;
        FailureStage stage;
        FailureKind kind;
        // ENOENT or ENOSPC where the failure comes from the system, 0 for every other row.
        int error_number;
        std::string path;
        // Empty where the kind is expected to carry no text of its own.
        std::string message;
    };
    const std::vector<Row> rows = {
        {"missing file", [] { TJPEGImage().LoadFromFile("/nonexistent/a.jpg"); },
         FailureStage::Load, FailureKind::CannotOpen, ENOENT, "", ""},
        {"text file", [] { LoadBytes("not a picture"); }, FailureStage::Load, FailureKind::NotJpeg,
         0, "", ""},
        // Cut inside the header: libjpeg's own text of the fatal error.
        {"cut header", [&] { LoadBytes(jpeg.substr(0, 30)); }, FailureStage::Load,
         FailureKind::DamagedData, 0, "", "JPEG datastream contains no image"},
        // Raised by the program with libjpeg's code: libjpeg's text for it all the same.
        {"no bytes", [] { throw EJPEG(42); }, FailureStage::Load, FailureKind::DamagedData, 0, "",
         "Empty input file"},
        {"short file", [] { throw EDamagedData(613, 49157, 27397); }, FailureStage::Load,
         FailureKind::DamagedData, 0, "", "613 bytes cannot hold a 49157 x 27397 picture"},
        {"over budget", [] { throw EMemoryBudgetExceeded(5 << 20, 1 << 20); }, FailureStage::Load,
         FailureKind::OverBudget, 0, "", ""},
        {"no memory", [] { throw EOutOfMemory(); }, FailureStage::Load, FailureKind::OutOfMemory, 0,
         "", ""},
        {"disk full", [] { throw EFCreateError("/out/a.jpg", ENOSPC); }, FailureStage::Save,
         FailureKind::CannotWrite, ENOSPC, "/out/a.jpg", ""},
        {"encoder", [] { throw EJPEG(41, "Maximum supported image dimension is 65500 pixels"); },
         FailureStage::Save, FailureKind::CannotEncode, 0, "",
         "Maximum supported image dimension is 65500 pixels"},
        {"anything else", [] { throw std::runtime_error("odd"); }, FailureStage::Save,
         FailureKind::Other, 0, "", "odd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows built with [&] capture jpeg, which stays alive for the whole loop.
        const FailureReason reason = ReasonOfStep(row.step, row.stage);
        EXPECT_EQ(reason.kind, row.kind);
        EXPECT_EQ(reason.error_number, row.error_number);
        EXPECT_EQ(reason.path, row.path);
        EXPECT_EQ(reason.message, row.message);
    }
    // The needed and budget fields are not in the table, so the over-budget case runs once more
    // for them: 5 << 20 is 5242880 bytes needed against a budget of 1 << 20, 1048576.
    const FailureReason over =
        ReasonOfStep([] { throw EMemoryBudgetExceeded(5 << 20, 1 << 20); }, FailureStage::Load);
    EXPECT_EQ(over.needed, 5u << 20);
    EXPECT_EQ(over.budget, 1u << 20);
}

TEST(FailureReasonTest, ACopyOverItsSizeLimitSaysTheLimitInItsUnit) {
    struct Row {
        uint64_t limit;
        std::string text;
    };
    // Each expected text names the limit in a unit where it is whole. 307200 bytes is 300 KiB.
    // 1500 is not a multiple of 1024, so it stays in bytes. A limit of 1 takes the singular
    // "byte". 5 << 40 reaches TiB.
    const std::vector<Row> rows = {
        {300u << 10, "does not fit in 300 KiB even at quality 1"},
        {2u << 20, "does not fit in 2 MiB even at quality 1"},
        {1500, "does not fit in 1500 bytes even at quality 1"},
        {1, "does not fit in 1 byte even at quality 1"},
        {uint64_t{5} << 40, "does not fit in 5 TiB even at quality 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const FailureReason reason =
            ReasonOfStep([&] { throw ESizeLimitExceeded(row.limit); }, FailureStage::Save);
        EXPECT_EQ(reason.kind, FailureKind::OverSizeLimit);
        EXPECT_EQ(FailureReasonText(reason), row.text);
    }
}

TEST(FailureReasonTest, LibjpegsMessageIsKeptBesideTheCodeText) {
    try {
        LoadBytes("not a picture");
        // Reached only if loading did not throw. An exception of a type other than EJPEG would
        // leave the test instead.
        FAIL();
    } catch (const EJPEG& failure) {
        // The window shows the code text; the message is for the command line.
        EXPECT_STREQ(failure.what(), "Erreur JPEG #53");
        // The two bytes named are the first two of "not a picture", so the message quotes the
        // input it rejected.
        EXPECT_EQ(failure.Message(), "Not a JPEG file: starts with 0x6e 0x6f");
    }
}

}  // namespace
}  // namespace pixmora
