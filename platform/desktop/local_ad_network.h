#pragma once

// An ad network that needs no network: it "loads" an ad after a short wait, shows it on the game's own
// ad surface, and answers from a thread of its own, as a real one does. Tests steer it: loads that fail,
// answers that are held back, and answers that come twice.

#include "platform/desktop/answering_thread.h"
#include "platform/services/ad_network.h"

#include <chrono>
#include <map>
#include <mutex>

namespace Platform {

class LocalAdNetwork final : public AdNetwork {
public:
    /// `name` titles its ads. The worker stops with the launch that made the network.
    LocalAdNetwork(std::string name, std::chrono::milliseconds answerDelay);
    ~LocalAdNetwork() override;

    void Initialize(const Configuration& configuration, std::function<void(bool started)> done) override;
    void SetListener(std::shared_ptr<const Listener> listener) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;
    void SetBannerAtTop(const std::string& adUnitId, bool top) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    // Faults, for tests.
    /// The next `count` loads fail.
    void FailLoads(int count);
    void FailStart(bool fail);

    /// Its answers, which tests hold back, double or wait for.
    AnsweringThread& Answers() { return answers; }

    /// How many loads were asked for, per format.
    int LoadCount(AdFormat format) const;

private:
    using Job = std::function<void(const Listener&)>;

    /// Delivers to the listener of the moment the answer comes.
    void Post(Job job);
    AdInfo InfoOf(AdFormat format, const std::string& adUnitId) const;

    std::string name;

    mutable std::mutex mutex;
    bool failStart = false;
    int failLoads = 0;
    std::map<std::pair<AdFormat, std::string>, bool> ready;
    std::map<AdFormat, int> loadCounts;
    std::map<std::string, bool> bannerAtTop;
    std::shared_ptr<const Listener> listener;
    /// Last, so that it stops before the state its answers use goes.
    AnsweringThread answers;
};

} // namespace Platform
