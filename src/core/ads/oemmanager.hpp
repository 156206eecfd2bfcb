// The ads manager of an edition without ads: it shows nothing and calls back at once.
#pragma once

#include "core/ads/adshook.hpp"
#include "engine/base/log.hpp"

namespace daybook {

class OemManager : public AdsHook {
public:
    explicit OemManager(Log& log) : pLog(log) {}

    void show(const std::string&, const std::string&, std::function<void()> callback) override {
        if (callback)
            callback();
    }
    void hide() {}
    void init() { pLog.print("[OEM ADS MANAGER] - INIT"); }

private:
    Log& pLog;
};

} // namespace daybook
