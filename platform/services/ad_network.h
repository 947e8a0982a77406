#pragma once

// An outside ad network, in the shape that the ad handlers need of one. A network answers later, and
// every listener call may come from a thread of its own; a listener must not touch game state there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

/// What the network says about one ad.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string format;
    std::string placement;

    /// In US dollars.
    double revenue = 0;
};

class AdNetwork {
public:
    /// The network's events. Any member may be empty. They come from the network's thread, possibly more
    /// than once for one ad.
    struct Listener {
        std::function<void(AdFormat, const AdInfo&)> loaded;
        std::function<void(AdFormat, const std::string& adUnitId, const std::string& error)> loadFailed;
        std::function<void(AdFormat, const AdInfo&)> displayed;
        std::function<void(AdFormat, const AdInfo&, const std::string& error)> displayFailed;
        std::function<void(AdFormat, const AdInfo&)> clicked;
        std::function<void(AdFormat, const AdInfo&)> hidden;
        std::function<void(AdFormat, const AdInfo&)> revenuePaid;
        std::function<void(const std::string& label, int amount)> rewardReceived;
    };

    struct Configuration {
        std::string sdkKey;
        std::vector<std::string> testDevices;
    };

    virtual ~AdNetwork() = default;

    /// `done` hears whether the network could start.
    virtual void Initialize(const Configuration& configuration, std::function<void(bool started)> done) = 0;

    /// Replaces the listener; null stops the events. Events already on their way may still arrive.
    virtual void SetListener(std::shared_ptr<const Listener> listener) = 0;

    /// Asks for one ad of the unit; the answer is `loaded` or `loadFailed`. A request that cannot be made
    /// at all, such as one for no unit, throws instead.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;

    /// Shows the loaded ad, which is then used up. A banner stays until hidden or destroyed.
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// A banner is made by its first `Load`, at the top or the bottom edge.
    virtual void SetBannerAtTop(const std::string& adUnitId, bool top) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

/// The two networks that the game can advertise through; either may be missing.
struct AdNetworks {
    std::shared_ptr<AdNetwork> mediation;
    std::shared_ptr<AdNetwork> mobileAds;
};

/// Where a network without a screen of its own puts its ads: over everything in the game's window. Used
/// on the main thread only.
class AdSurface {
public:
    enum class Kind { Banner, FullScreen, Rewarded };

    struct Showing {
        Kind kind = Kind::FullScreen;
        std::string title;
        bool atTop = false;

        /// For a rewarded ad: real seconds of watching before the reward.
        float rewardAfterSeconds = 0;
        std::function<void()> rewarded;

        /// The player closed it.
        std::function<void()> closed;
    };

    virtual ~AdSurface() = default;

    virtual void Present(Showing showing) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsFullScreenShown() const = 0;
};

} // namespace Platform
