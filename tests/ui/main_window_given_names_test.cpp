// Names given on the command line, or handed over by a later start: listed as a drop of them
// lists them, once the settings are loaded, the first line previewed.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/ui/qt_printing.h"
#include "tests/ui/window_harness.h"
#include "ui/image_list_box.h"
#include "ui/mask_edit.h"
#include "ui/uf_main.h"

namespace pixmora {
namespace {

using test::WindowTest;
using test::WritePhoto;

class GivenNames : public WindowTest {
protected:
    std::vector<std::string> FullNames() const {
        std::vector<std::string> names;
        for (const TListe_File& entry : window->Files) names.push_back(entry.FullName);
        return names;
    }
    // Handles events until the list holds `count` lines and their preview is shown.
    void WaitForLines(std::size_t count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Files.size() >= count; }, 20000));
        WaitForPreview();
    }
};

TEST_F(GivenNames, NamesGivenAtStartComeAfterTheSettingsAsADropOfThem) {
    const std::string a = WritePhoto(photos, "a.jpg", 64, 48);
    WritePhoto(photos, "Trip/x.jpg", 40, 32);
    WritePhoto(photos, "Trip/Sub/y.jpg", 40, 32);
    WritePhoto(photos, "Trip/Sub/Deep/z.jpg", 40, 32);
    const std::vector<std::string> names = {a, photos.Slash() + "Trip/",
                                            photos.Slash() + "missing.jpg"};
    // The settings hold 25 %: the first line's preview is made at that ratio.
    std::filesystem::create_directories(home.DataDir());
    std::ofstream(home.SettingsFile()) << "[integer]\r\nratio=25\r\n";

    window->AddGivenNames(names);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Files.empty()) << "listed before the settings were loaded";
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    // The first activation lists the JPEG files of "/" (the empty source folder box) first.
    const std::size_t scanned = window->Files.size();
    WaitForLines(scanned + 3);
    EXPECT_EQ(window->EDT_Ratio->Text(), "25");
    const std::vector<std::string> all = FullNames();
    const std::vector<std::string> given(all.begin() + static_cast<long>(scanned), all.end());
    EXPECT_EQ(given, (std::vector<std::string>{a, photos.Slash() + "Trip/x.jpg",
                                               photos.Slash() + "Trip/Sub/y.jpg"}));
    EXPECT_EQ(window->SelectedLine(), 0);
    if (scanned == 0) {
        EXPECT_EQ(Labels()[3], "Width : 16");
        EXPECT_EQ(Labels()[4], "Height : 12");
    }
    EXPECT_TRUE(boxes.ErrorTexts().empty());

    // A drop of the same names lists the same lines.
    window->BTN_Clear_ListeClick();
    Drop(names);
    EXPECT_EQ(FullNames(), given);
}

TEST_F(GivenNames, NamesHandedOverLaterAreADropWithTheRefusedOnesInOneBox) {
    ShowEmpty();
    const std::string a = WritePhoto(photos, "a.jpg", 16, 16);
    const std::string too_long = photos.Slash() + std::string(300, 'n') + ".jpg";
    std::vector<std::string> listed_while_shown;
    boxes.WhileShown([&] { listed_while_shown = ItemTexts(); });

    window->TakeHandedNames({too_long, a});
    WaitForLines(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.ErrorTexts().empty(); }, 20000));
    EXPECT_EQ(FullNames(), std::vector<std::string>{a});
    ASSERT_EQ(boxes.ErrorTexts().size(), 1u);
    EXPECT_NE(boxes.ErrorTexts()[0].find(std::string(300, 'n').substr(0, 30)), std::string::npos);
    EXPECT_NE(boxes.ErrorTexts()[0].find("File name too long"), std::string::npos);
    // The box comes once the list is built, as after a drop.
    EXPECT_EQ(listed_while_shown, std::vector<std::string>{a + "|0"});

    // Names handed over add to what is listed; none changes nothing.
    window->TakeHandedNames({a});
    WaitForLines(2);
    window->TakeHandedNames({});
    QCoreApplication::processEvents();
    EXPECT_EQ(FullNames(), (std::vector<std::string>{a, a}));
}

}  // namespace
}  // namespace pixmora
