// Makes the events that the session logic asks for, with what only the game knows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/util/Guid.h"

namespace zezavedi::analytics::corvanta {

class IVantorBusinessLayerDelegate {
public:
    virtual ~IVantorBusinessLayerDelegate() = default;

    virtual void ReportInitEvent() = 0;
    virtual void ReportClientInitEvent() = 0;
    /// One stretch of a match in the foreground, to the second and to the hundredth.
    virtual void ReportMatchEvent(const Guid& matchId, std::int64_t wholeSeconds, double seconds) = 0;
    virtual void ReportSessionEvent(std::int64_t lengthInSeconds) = 0;
};

class VantorBusinessLayerDelegate final : public IVantorBusinessLayerDelegate {
public:
    VantorBusinessLayerDelegate(std::function<float()> getLevelIndex, std::string countryCode)
        : _getLevelIndex(std::move(getLevelIndex)), _countryCode(std::move(countryCode)) {}

    void ReportInitEvent() override;
    void ReportClientInitEvent() override;
    /// This game reports its rounds from the bus instead.
    void ReportMatchEvent(const Guid& /*matchId*/, std::int64_t /*wholeSeconds*/,
                          double /*seconds*/) override {}
    void ReportSessionEvent(std::int64_t lengthInSeconds) override;

private:
    std::function<float()> _getLevelIndex;
    std::string _countryCode;
};

/// Drops the fraction. What an int cannot hold gives its nearest limit.
int ToLevelIndex(float level);

}  // namespace zezavedi::analytics::corvanta
