// Opening web and store pages outside the app.
#pragma once

#include <string>
#include <vector>

namespace daybook {

class Engine;

class Links {
public:
    explicit Links(Engine& engine) : pEngine(engine) {}

    /// Addresses may come from the network: any but a web or store address is refused. No shell sees them.
    bool open(const std::string& address);

    /// What an engine that is not interactive was asked to open.
    const std::vector<std::string>& recorded() const { return pRecorded; }

private:
    Engine& pEngine;
    std::vector<std::string> pRecorded;
};

} // namespace daybook
