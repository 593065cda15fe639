/*
 * Reads the delivered graph file into ordered JSON.
 */
#include "FakeBreathMachine.h"

#include <fstream>
#include <stdexcept>

namespace pneumora::testing {

nlohmann::ordered_json deliveredGraphs() {
    std::ifstream file(PNEUMORA_CONTENT_FOLDER "/graphs/breath-modes.json");
    if (!file) {
        throw std::runtime_error("the delivered graph file is missing");
    }
    // parse throws on malformed text; ordered_json keeps the keys in file order.
    return nlohmann::ordered_json::parse(file);
}

} // namespace pneumora::testing
