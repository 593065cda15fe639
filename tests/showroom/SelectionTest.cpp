/*
 * Checks the table of devices and software versions that can be chosen, and the state in which the
 * selection begins.
 */
#include "VentilatorOptions.h"
#include "mdlPneumoraManager.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

using Id = mdlVentilatorId;
using Version = mdlVentilatorSoftwareVersion;

TEST(SelectionTest, ElevenOptionsWithTwoVersionsForFourModels) {
    // Three models without a version and four with two versions each make 3 + 4 * 2 = 11.
    EXPECT_EQ(VentilatorOptions().size(), 11U);
    for (Id id : {Id::Z9, Id::Y6, Id::W8}) {
        EXPECT_TRUE(IsVentilatorOption(id, Version::None));
        EXPECT_FALSE(HasSelectableSoftwareVersion(id));
    }
    for (Id id : {Id::Y7, Id::QK7, Id::N7K, Id::N7}) {
        EXPECT_TRUE(IsVentilatorOption(id, Version::Two));
        EXPECT_TRUE(IsVentilatorOption(id, Version::Three));
        // A model with selectable versions is not an option without one, so None is refused here
        // though it is the only choice above.
        EXPECT_FALSE(IsVentilatorOption(id, Version::None));
        EXPECT_TRUE(HasSelectableSoftwareVersion(id));
    }
    EXPECT_FALSE(IsVentilatorOption(Id::None, Version::None));
}

TEST(SelectionTest, TheRunStartsOnTheZ9WithoutAVersion) {
    mdlPneumoraManager selection;
    // The selection holds the id as a plain int, hence the casts.
    EXPECT_EQ(selection.SelectedVentilatorId, static_cast<int>(Id::Z9));
    EXPECT_EQ(selection.SelectedSoftwareVersion, Version::None);
    EXPECT_TRUE(selection.ShowPatientActiveSwitchDialog);
    selection.setSelectedVentilatorId(static_cast<int>(Id::N7K));
    selection.SetSelectedSoftwareVersion(Version::Three);
    EXPECT_EQ(selection.selectedVentilatorName(), QStringLiteral("N7K"));
    EXPECT_EQ(selection.selectedSoftwareVersionName(), QStringLiteral("Three"));
}

} // namespace
} // namespace pneumora
