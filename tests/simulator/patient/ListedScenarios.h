#pragma once

#include "ContentAssetMessages.h"
#include "ContentLoader.h"

#include <QList>
#include <gtest/gtest.h>

namespace pneumora::testing {

// The simulator scene's scenario assets, loaded the way its content loader loads them, in list order.
inline QList<LoadedAsset> LoadListedScenarios(platform::ContentLoader& loader) {
    QList<LoadedAsset> assets;
    const nlohmann::ordered_json list =
        loader.readJsonNow(QStringLiteral("assets/SimulatorAddressables.json"))
            .value_or(nlohmann::ordered_json::object());
    EXPECT_TRUE(list.contains("scenarios"));
    for (const auto& entry : list.value("scenarios", nlohmann::ordered_json::array())) {
        auto load = loader.loadAsset(QString::fromStdString(entry["scenarioData"].get<std::string>()));
        while (!load->isDone()) {
            loader.advance();
        }
        EXPECT_TRUE(load->succeeded()) << load->address().toStdString();
        assets.append(load);
    }
    return assets;
}

} // namespace pneumora::testing
